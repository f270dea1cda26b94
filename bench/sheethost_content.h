// The benchmark sheet of the spreadsheet host, one definition for every way of writing it (the
// model directly, late-bound calls, libxlsxwriter; sheethost_xlsxwriter.py computes the same
// content by the same rules): 2,500 rows x 20 columns = 50,000 cells, texts in odd columns and
// numbers in even ones, 20 styles, and rows 1..500 merging their last two columns (the merge
// shows its top left cell).
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <xlsxwriter.h>

namespace sheetbench {

constexpr int kRows = 2500;
constexpr int kColumns = 20; // 50,000 cells
constexpr int kStyles = 20;
constexpr int kMerges = 500;

// Style k: bold for odd k, italic for k % 3 == 0, size 9 + k % 4, a colour and a solid fill of
// its own (0x00BBGGRR).
struct Style {
    bool bold, italic;
    double size;
    int color, fill;
};

inline Style styleOf(int k) {
    return {k % 2 == 1, k % 3 == 0, 9.0 + k % 4, (k * 0x0B0D07) & 0xFFFFFF,
            0xFFFFFF - ((k * 0x030507) & 0x3F3F3F)};
}

// Cell (r, c) from 1 has style (r + c) % kStyles.
inline int styleAt(int r, int c) {
    return (r + c) % kStyles;
}
inline bool isNumber(int c) {
    return c % 2 == 0;
}
inline double numberAt(int r, int c) {
    return r * 100.0 + c + 0.25;
}
inline std::string textAt(int r, int c) {
    return "Item " + std::to_string(r) + "-" + std::to_string(c);
}
// Rows 1..kMerges merge columns kColumns - 1 and kColumns; the hidden cell holds no value.
inline bool hiddenByMerge(int r, int c) {
    return r <= kMerges && c == kColumns;
}

// The same sheet written by libxlsxwriter; exits on failure.
inline void writeWithLibxlsxwriter(const std::string& file) {
    lxw_workbook* workbook = workbook_new(file.c_str());
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
    lxw_format* formats[kStyles];
    const auto rgb = [](int bgr) {
        return ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
    };
    for (int k = 0; k < kStyles; ++k) {
        const Style s = styleOf(k);
        formats[k] = workbook_add_format(workbook);
        format_set_font_size(formats[k], s.size);
        if (s.bold) {
            format_set_bold(formats[k]);
        }
        if (s.italic) {
            format_set_italic(formats[k]);
        }
        format_set_font_color(formats[k], rgb(s.color));
        format_set_bg_color(formats[k], rgb(s.fill));
        format_set_pattern(formats[k], LXW_PATTERN_SOLID);
    }
    for (int r = 1; r <= kRows; ++r) {
        for (int c = 1; c <= kColumns; ++c) {
            if (r <= kMerges && c >= kColumns - 1) {
                continue; // written with the merge below
            }
            lxw_format* f = formats[styleAt(r, c)];
            if (isNumber(c)) {
                worksheet_write_number(sheet, r - 1, c - 1, numberAt(r, c), f);
            } else {
                worksheet_write_string(sheet, r - 1, c - 1, textAt(r, c).c_str(), f);
            }
        }
    }
    for (int r = 1; r <= kMerges; ++r) {
        worksheet_merge_range(sheet, r - 1, kColumns - 2, r - 1, kColumns - 1,
                              textAt(r, kColumns - 1).c_str(), formats[styleAt(r, kColumns - 1)]);
    }
    if (workbook_close(workbook) != LXW_NO_ERROR) {
        std::fprintf(stderr, "libxlsxwriter failed\n");
        std::exit(1);
    }
}

} // namespace sheetbench
