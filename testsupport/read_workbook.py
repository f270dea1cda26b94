#!/usr/bin/python3
"""Prints a workbook as one JSON object, read with openpyxl (an independent reader), for tests.

  read_workbook.py FILE.xlsx

{"sheets": [{"title", "grid": bool, "merged": ["A2:B2"], "widths": {"A": chars},
             "heights": {"1": points},
             "print": {"paper", "orientation", "fit": bool, "fit_wide", "fit_tall",
                       "margins": [left, top, right, bottom] in inches},
             "cells": {"A1": {"value", "format", "font": {...}, "fill", "align": {...},
                              "border": {"top": [style, colour], ...}}}}],
 "drawings": {"xl/drawings/drawing1.xml": [{"kind": "sp" | "pic", "text", "filled"}]}}

Colours are the files' RGB hex strings; absent parts are null.
"""
import json
import sys
import zipfile
import xml.etree.ElementTree as ET

import openpyxl

NS = {
    "xdr": "http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing",
    "a": "http://schemas.openxmlformats.org/drawingml/2006/main",
}


def colour(c):
    return c.rgb if c is not None and isinstance(c.rgb, str) else None


def side(s):
    return [s.style, colour(s.color)] if s is not None and s.style else None


def cell_of(c):
    f = c.font
    fill = c.fill
    return {
        "value": c.value,
        "format": c.number_format,
        "font": {"name": f.name, "size": f.sz, "bold": bool(f.b), "italic": bool(f.i),
                 "underline": f.u, "strike": bool(f.strike), "color": colour(f.color)},
        "fill": colour(fill.fgColor) if fill is not None and fill.fill_type == "solid" else None,
        "align": {"h": c.alignment.horizontal, "v": c.alignment.vertical,
                  "wrap": bool(c.alignment.wrap_text), "rotation": c.alignment.text_rotation},
        "border": {k: side(getattr(c.border, k)) for k in ("top", "left", "right", "bottom")},
    }


def drawings(path):
    found = {}
    with zipfile.ZipFile(path) as z:
        for name in sorted(n for n in z.namelist() if n.startswith("xl/drawings/drawing")
                           and n.endswith(".xml")):
            root = ET.fromstring(z.read(name))
            items = []
            for anchor in root:
                for sp in anchor.findall("xdr:sp", NS):
                    texts = [t.text or "" for t in sp.iter("{%s}t" % NS["a"])]
                    sp_pr = sp.find("xdr:spPr", NS)
                    filled = sp_pr is not None and sp_pr.find("a:solidFill", NS) is not None
                    items.append({"kind": "sp", "text": "".join(texts), "filled": filled})
                for _ in anchor.findall("xdr:pic", NS):
                    items.append({"kind": "pic", "text": "", "filled": False})
            found[name] = items
    return found


def print_setup(ws):
    setup = ws.page_setup
    margins = ws.page_margins
    fit = ws.sheet_properties.pageSetUpPr
    return {
        "paper": None if setup.paperSize is None else int(setup.paperSize),
        "orientation": setup.orientation,
        "fit": bool(fit is not None and fit.fitToPage),
        "fit_wide": None if setup.fitToWidth is None else int(setup.fitToWidth),
        "fit_tall": None if setup.fitToHeight is None else int(setup.fitToHeight),
        "margins": [margins.left, margins.top, margins.right, margins.bottom],
    }


def main():
    path = sys.argv[1]
    with open(path, "rb") as data:  # a file object: openpyxl checks no file name extension
        book = openpyxl.load_workbook(data)
    sheets = []
    for ws in book.worksheets:
        sheets.append({
            "title": ws.title,
            "grid": ws.sheet_view.showGridLines is not False,
            "merged": sorted(str(r) for r in ws.merged_cells.ranges),
            "widths": {k: v.width for k, v in ws.column_dimensions.items()
                       if v.customWidth},
            "heights": {str(k): v.height for k, v in ws.row_dimensions.items()
                        if v.height is not None},
            "cells": {c.coordinate: cell_of(c) for row in ws.iter_rows() for c in row
                      if c.value is not None or c.has_style},
            "print": print_setup(ws),
        })
    json.dump({"sheets": sheets, "drawings": drawings(path)}, sys.stdout, default=str)


if __name__ == "__main__":
    main()
