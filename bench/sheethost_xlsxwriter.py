"""The benchmark sheet of sheethost_content.h written by python3-xlsxwriter.

usage: sheethost_xlsxwriter.py OUT.xlsx; prints the seconds it took (imports excluded).
"""
import sys
import time

import xlsxwriter

ROWS, COLUMNS, STYLES, MERGES = 2500, 20, 20, 500


def rgb(bgr):
    return "#%02X%02X%02X" % (bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF)


def main(path):
    start = time.perf_counter()
    book = xlsxwriter.Workbook(path)
    sheet = book.add_worksheet()
    formats = []
    for k in range(STYLES):
        formats.append(book.add_format({
            "bold": k % 2 == 1, "italic": k % 3 == 0, "font_size": 9 + k % 4,
            "font_color": rgb((k * 0x0B0D07) & 0xFFFFFF),
            "bg_color": rgb(0xFFFFFF - ((k * 0x030507) & 0x3F3F3F)), "pattern": 1}))
    for r in range(1, ROWS + 1):
        for c in range(1, COLUMNS + 1):
            if r <= MERGES and c >= COLUMNS - 1:
                continue
            f = formats[(r + c) % STYLES]
            if c % 2 == 0:
                sheet.write_number(r - 1, c - 1, r * 100.0 + c + 0.25, f)
            else:
                sheet.write_string(r - 1, c - 1, "Item %d-%d" % (r, c), f)
    for r in range(1, MERGES + 1):
        sheet.merge_range(r - 1, COLUMNS - 2, r - 1, COLUMNS - 1, "Item %d-%d" % (r, COLUMNS - 1),
                          formats[(r + COLUMNS - 1) % STYLES])
    book.close()
    print(time.perf_counter() - start)


if __name__ == "__main__":
    main(sys.argv[1])
