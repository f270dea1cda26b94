// A section of the report: in this engine the detail section, whose size is the size of one
// label. It owns its fields; references to them stay valid for the section's life.
#pragma once

#include "engine/report/ReportField.h"

#include <cstddef>
#include <deque>

namespace qof::report {

class ReportSection {
public:
    // Millimetres (the unit of the form the section sits on).
    double Width() const { return m_width; }
    void setWidth(double mm) { m_width = mm; }
    double Height() const { return m_height; }
    void setHeight(double mm) { m_height = mm; }

    // A new field at the end (index fieldCount() - 1).
    ReportField& addField() { return m_fields.emplace_back(); }
    std::size_t fieldCount() const { return m_fields.size(); }
    // Field `index` (from 0); throws std::out_of_range past the end.
    ReportField& field(std::size_t index) { return m_fields.at(index); }
    const ReportField& field(std::size_t index) const { return m_fields.at(index); }
    const std::deque<ReportField>& fields() const { return m_fields; }

private:
    double m_width = 0;
    double m_height = 0;
    std::deque<ReportField> m_fields;
};

} // namespace qof::report
