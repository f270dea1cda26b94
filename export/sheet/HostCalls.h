// Small helpers for late-bound calls on the spreadsheet host: object results, numbers read back,
// Windows-1252 strings passed as UTF-16, and the constants of the host's object model.
#pragma once

#include "platform/automation/LateBound.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace qof::sheet {

using automation::LateBound;
using automation::Variant;

// The object a host call returned; a host failure (AutomationError) when it returned none.
LateBound asObject(Variant value, std::u16string_view member);
// parent.member(args) read as a property that gives an object.
LateBound child(LateBound& parent, std::u16string_view member,
                std::initializer_list<Variant> args = {});
inline LateBound child(LateBound&& parent, std::u16string_view member,
                       std::initializer_list<Variant> args = {}) {
    return child(parent, member, args);
}
// A number the host returned; a host failure when it is none.
double asNumber(const Variant& value, std::u16string_view member);
// A Windows-1252 string as the UTF-16 string the host takes.
Variant ansiText(const std::string& text);
// A UTF-8 string (box texts, font names) as the UTF-16 string the host takes.
Variant unicodeText(const std::string& utf8);
// The argument for a text the writer passes call after call (font names, number formats),
// converted by `convert` (ansiText or unicodeText) only when the text changes. The host only
// reads an argument, so one string serves every call.
class ReusedText {
public:
    explicit ReusedText(Variant (*convert)(const std::string&)) : m_convert(convert) {}
    const Variant& of(const std::string& text) {
        if (!m_made || text != m_text) {
            m_value = m_convert(text);
            m_text = text;
            m_made = true;
        }
        return m_value;
    }

private:
    Variant (*m_convert)(const std::string&);
    std::string m_text;
    Variant m_value;
    bool m_made = false;
};
// A host failure's message in Windows-1252: the host's description, else the result's text.
std::string messageOf(const automation::AutomationError& failure);

// Codes of the host's object model.
namespace host {
inline constexpr std::int32_t AlignLeft = -4131;
inline constexpr std::int32_t AlignRight = -4152;
inline constexpr std::int32_t AlignCenter = -4108;
inline constexpr std::int32_t AlignJustify = -4130;
inline constexpr std::int32_t AlignTop = -4160;
inline constexpr std::int32_t AlignBottom = -4107;
inline constexpr std::int32_t EdgeTop = 8;
inline constexpr std::int32_t EdgeLeft = 7;
inline constexpr std::int32_t EdgeRight = 10;
inline constexpr std::int32_t EdgeBottom = 9;
inline constexpr std::int32_t WeightThin = 2;
inline constexpr std::int32_t WeightMedium = -4138;
inline constexpr std::int32_t WeightThick = 4;
inline constexpr std::int32_t LineContinuous = 1;
inline constexpr std::int32_t LineDash = -4115;
inline constexpr std::int32_t LineDot = -4118;
inline constexpr std::int32_t LineDashDotDot = 5; // 4 is dash-dot
inline constexpr std::int32_t PatternSolid = 1;
inline constexpr std::int32_t ShapeRectangle = 1;
inline constexpr std::int32_t PlacementFreeFloating = 3;
inline constexpr std::int32_t WorksheetTemplate = -4167;
// Booleans written as numbers (shape fills and lines).
inline constexpr std::int32_t True = -1;
inline constexpr std::int32_t False = 0;
} // namespace host

} // namespace qof::sheet
