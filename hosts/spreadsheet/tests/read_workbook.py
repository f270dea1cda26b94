"""Prints a workbook as an independent reader sees it, as one JSON object.

Cells come from openpyxl (values, types, formats); the drawing parts, which openpyxl does not
expose, are read from the package's XML directly.
"""
import json
import posixpath
import sys
import zipfile
import xml.etree.ElementTree as ET

import openpyxl

NS = {
    "xdr": "http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing",
    "a": "http://schemas.openxmlformats.org/drawingml/2006/main",
}


def colour(c):
    if c is None or c.type != "rgb":
        return None
    return c.rgb


def side(s):
    return {"style": s.style, "color": colour(s.color)} if s is not None and s.style else None


def cell_info(cell):
    f = cell.font
    return {
        "value": cell.value,
        "type": cell.data_type,
        "number_format": cell.number_format,
        "font": {"name": f.name, "size": f.sz, "bold": bool(f.b), "italic": bool(f.i),
                 "underline": f.u, "strike": bool(f.strike), "color": colour(f.color)},
        "fill": {"pattern": cell.fill.patternType, "color": colour(cell.fill.fgColor)},
        "border": {k: side(getattr(cell.border, k)) for k in ("left", "right", "top", "bottom")},
        "alignment": {"horizontal": cell.alignment.horizontal,
                      "vertical": cell.alignment.vertical,
                      "wrap": bool(cell.alignment.wrap_text),
                      "rotation": cell.alignment.textRotation},
    }


def marker(node):
    return {k: int(node.find("xdr:" + k, NS).text) for k in ("col", "colOff", "row", "rowOff")}


def drawing(xml_bytes, targets):
    shapes = []
    for anchor in ET.fromstring(xml_bytes).findall("xdr:twoCellAnchor", NS):
        item = {"edit_as": anchor.get("editAs"), "from": marker(anchor.find("xdr:from", NS)),
                "to": marker(anchor.find("xdr:to", NS))}
        sp = anchor.find("xdr:sp", NS)
        pic = anchor.find("xdr:pic", NS)
        if sp is not None:
            item["kind"] = "rectangle"
            pr = sp.find("xdr:spPr", NS)
            fill = pr.find("a:solidFill/a:srgbClr", NS)
            alpha = pr.find("a:solidFill/a:srgbClr/a:alpha", NS)
            item["fill"] = fill.get("val") if fill is not None else None
            item["alpha"] = int(alpha.get("val")) if alpha is not None else None
            item["line"] = pr.find("a:ln/a:noFill", NS) is None
            body = sp.find("xdr:txBody", NS)
            item["anchor"] = body.find("a:bodyPr", NS).get("anchor")
            paragraphs = body.findall("a:p", NS)
            item["align"] = paragraphs[0].find("a:pPr", NS).get("algn")
            item["text"] = "\n".join("".join(t.text or "" for t in p.iter("{%s}t" % NS["a"]))
                                     for p in paragraphs)
            run = body.find("a:p/a:r/a:rPr", NS)
            if run is not None:
                item["font"] = {"size": run.get("sz"), "bold": run.get("b"),
                                "italic": run.get("i"), "underline": run.get("u"),
                                "strike": run.get("strike"),
                                "color": run.find("a:solidFill/a:srgbClr", NS).get("val"),
                                "name": run.find("a:latin", NS).get("typeface")}
        elif pic is not None:
            item["kind"] = "picture"
            item["embed"] = pic.find("xdr:blipFill/a:blip", NS).get(
                "{http://schemas.openxmlformats.org/officeDocument/2006/relationships}embed")
            item["media"] = targets.get(item["embed"])
        ext = anchor.find(".//a:xfrm/a:ext", NS)
        item["size"] = [int(ext.get("cx")), int(ext.get("cy"))]
        shapes.append(item)
    return shapes


def relationship_targets(package, part):
    """Relationship id -> the part it names, for the relationships of `part`."""
    folder, name = posixpath.split(part)
    rels = posixpath.join(folder, "_rels", name + ".rels")
    if rels not in package.namelist():
        return {}
    root = ET.fromstring(package.read(rels))
    return {r.get("Id"): posixpath.normpath(posixpath.join(folder, r.get("Target")))
            for r in root}


def main(path):
    book = openpyxl.load_workbook(path)
    package = zipfile.ZipFile(path)
    result = {"active": book.index(book.active), "sheets": []}
    drawings = sorted(n for n in package.namelist() if n.startswith("xl/drawings/drawing"))
    result["drawings"] = [drawing(package.read(n), relationship_targets(package, n))
                          for n in drawings]
    result["media"] = sorted(n for n in package.namelist() if n.startswith("xl/media/"))
    for ws in book.worksheets:
        cells = {}
        for row in ws.iter_rows():
            for cell in row:
                if cell.value is not None or cell.has_style:
                    cells[cell.coordinate] = cell_info(cell)
        result["sheets"].append({
            "name": ws.title,
            # An absent attribute means shown.
            "gridlines": ws.sheet_view.showGridLines is not False,
            "cells": cells,
            "merges": sorted(str(r) for r in ws.merged_cells.ranges),
            "widths": {k: d.width for k, d in ws.column_dimensions.items()
                       if d.customWidth or d.hidden},
            "hidden_columns": sorted(k for k, d in ws.column_dimensions.items() if d.hidden),
            "heights": {str(k): d.height for k, d in ws.row_dimensions.items()
                        if d.height is not None},
        })
    json.dump(result, sys.stdout)


if __name__ == "__main__":
    main(sys.argv[1])
