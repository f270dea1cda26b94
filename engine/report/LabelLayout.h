// Where the labels of a run go: the page inside its margins and the place of detail k. All
// lengths twips; places are measured from the corner of the area inside the margins (the origin
// of a report file's records).
#pragma once

#include <cstdint>
#include <optional>

namespace qof::report {

constexpr double kTwipsPerMm = 1440.0 / 25.4;

struct PaperSize {
    double width = 0; // twips, portrait
    double height = 0;
};

// The sheet of a paper code (9 A4, 1 Letter, ...); none for a code without a known size.
std::optional<PaperSize> paperForCode(std::int32_t code);

struct LabelPlace {
    std::int32_t sheet = 0; // from 0
    int column = 0;         // from 0
    int row = 0;            // from 0
    double x = 0;           // left edge of the label
    double y = 0;           // top edge
};

class LabelLayout {
public:
    struct Settings {
        PaperSize paper;
        double marginLeft = 0, marginTop = 0, marginBottom = 0;
        double labelWidth = 0, labelHeight = 0;
        double columnGap = 0;   // between two columns
        double rowGap = 0;      // between two rows
        int columns = 1;        // below 1 counts as 1
        bool labelMode = false; // row by row (true) or column by column (false)
    };

    explicit LabelLayout(const Settings& settings);

    // Label rows that fit between the top and the bottom margin, a row gap between two rows.
    int rows() const { return m_rows; }
    int columns() const { return m_settings.columns; }
    // True when at least one row fits and a row of `columns` labels fits beside the left
    // margin (a rounding allowance of half a twip on each test).
    bool fits() const;

    LabelPlace place(std::int64_t k) const;

private:
    Settings m_settings;
    int m_rows = 0;
};

} // namespace qof::report
