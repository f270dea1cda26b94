// One field of a section: where the value of one data column is drawn inside each detail.
// Positions and sizes are twips inside the section; the font size is points.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace qof::report {

struct FieldFont {
    std::string name = "Arial";
    double size = 8.25; // points; the report file keeps whole points (rounded, halves to even)
    bool bold = false;
    bool italic = false;
};

class ReportField {
public:
    // Twips from the section's left and top edges; a field passing the section's right or
    // bottom edge is cut there.
    double Left() const { return m_left; }
    void setLeft(double twips) { m_left = twips; }
    double Top() const { return m_top; }
    void setTop(double twips) { m_top = twips; }
    double Width() const { return m_width; }
    void setWidth(double twips) { m_width = twips; }
    double Height() const { return m_height; }
    void setHeight(double twips) { m_height = twips; }

    // The data column the field shows: passed to FormulaCampo, which supplies the value.
    const std::string& Campo() const { return m_campo; }
    void setCampo(std::string campo) { m_campo = std::move(campo); }
    // How the value is written: "" as it is, ">" upper case, "<" lower case, or a numeric
    // pattern of 0, #, "." and "," ("0.00", "#,##0", "000") for numbers and numeric texts.
    const std::string& Formato() const { return m_formato; }
    void setFormato(std::string formato) { m_formato = std::move(formato); }

    const FieldFont& font() const { return m_font; }
    void setFont(FieldFont font) { m_font = std::move(font); }
    // 0x00BBGGRR, or a system colour (0x80000000 | index, e.g. 0x80000012 button text), resolved
    // when the report is written.
    std::int32_t forecolor() const { return m_forecolor; }
    void setForecolor(std::int32_t colour) { m_forecolor = colour; }
    // Kept as set; the engine lays every field out as text.
    std::int16_t tipocampo() const { return m_tipocampo; }
    void setTipocampo(std::int16_t type) { m_tipocampo = type; }

private:
    double m_left = 0;
    double m_top = 0;
    double m_width = 1440;
    double m_height = 240;
    std::string m_campo;
    std::string m_formato;
    FieldFont m_font;
    std::int32_t m_forecolor = 0;
    std::int16_t m_tipocampo = 0;
};

} // namespace qof::report
