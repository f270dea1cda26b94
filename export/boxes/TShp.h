// One box of a page: position and size in pixels (origin at the top left of the page), text with
// its font, picture, raw tag, extra style declarations, borders and background.
#pragma once

#include "export/boxes/RareText.h"
#include "export/boxes/RecordStore.h"
#include "export/boxes/SharedText.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace qof::boxes {

// Bits of TShpText::FontStyleSet.
inline constexpr std::uint8_t FontBold = 1;
inline constexpr std::uint8_t FontItalic = 2;
inline constexpr std::uint8_t FontUnderline = 4;
inline constexpr std::uint8_t FontStrikeout = 8;

// Bits of TShp::BorderSides.
inline constexpr std::uint8_t BorderTop = 1;
inline constexpr std::uint8_t BorderLeft = 2;
inline constexpr std::uint8_t BorderRight = 4;
inline constexpr std::uint8_t BorderBottom = 8;

// Values of TShp::BorderStyle.
inline constexpr std::uint8_t BorderSolid = 0;
inline constexpr std::uint8_t BorderDash = 1;
inline constexpr std::uint8_t BorderDot = 2;
inline constexpr std::uint8_t BorderDashDotDot = 3;

// BackColor value that means "no background" (a white background cannot be expressed).
inline constexpr std::int32_t NoBackColor = 16777215;

// Text of a box. Text and FontName are UTF-8, so that no character a client gives is lost; the
// box's other strings are Windows-1252. Text is stored as given and escaped on output. The
// members the table output reads come first, and the record fills one cache line.
struct TShpText {
    std::string Text;
    SharedText FontName;       // the writer's copy, shared by the boxes that name the font alike
    std::int32_t FontSize = 0; // points; 0 or less hides the text in HTML
    std::int32_t FontNo = 0;   // index of the box's record in TQorvObject::Fonts
    std::int32_t Color = 0;    // 0x00BBGGRR, negative: system colour
    std::int32_t Angle = 0;    // degrees
    std::uint8_t FontStyleSet = 0;
    std::uint8_t HAlign = 0; // 0 left, 1 right, 2 center, 3 justify
    std::uint8_t VAlign = 0; // 0 top, 1 middle, 2 bottom, 3 (written as top)
    bool WordWrap = false;
};

struct TShpImage {
    std::string ImageFile; // file name or address, exactly as the client gave it
};

// The members the table output reads lie together, before the rarely read strings.
struct TShp {
    TShp() = default;
    // Text records the box creates come from `store` (none: from the heap). The store rides in
    // the empty text record's deleter, so that it costs the box no room of its own.
    explicit TShp(RecordStore* store) : TextInfo(nullptr, RecordDeleter<TShpText>(store)) {}

    // What the passes that find the grid read, in the box's first 32 bytes.
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;
    std::int32_t Row = 0; // first grid row and column, and the bands covered
    std::int32_t Col = 0;
    std::int32_t RowSpan = 0;
    std::int32_t ColSpan = 0;
    std::int32_t Id = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::uint8_t BorderSides = 0;
    std::uint8_t BorderStyle = BorderSolid;
    std::int16_t BorderWidth = 0; // pixels; a border is drawn only above 0 with a side set
    std::int32_t BorderColor = 0;
    std::int32_t BackColor = NoBackColor;
    RecordPtr<TShpText> TextInfo;
    std::unique_ptr<TShpImage> ImageInfo;
    RareText BoxProperties; // extra CSS declarations
    RareText Tag;           // raw HTML for a box with neither text nor picture

    // The text record, created when missing.
    TShpText& textRecord() {
        if (!TextInfo) {
            if (RecordStore* store = TextInfo.get_deleter().store()) {
                TextInfo = store->make<TShpText>();
            } else {
                TextInfo = std::make_unique<TShpText>();
            }
        }
        return *TextInfo;
    }
    // Creates the text record when missing and replaces the text.
    void setText(std::string text) { textRecord().Text = std::move(text); }
    // Creates the picture record when missing and replaces the file name.
    void setImage(std::string file) {
        if (!ImageInfo) {
            ImageInfo = std::make_unique<TShpImage>();
        }
        ImageInfo->ImageFile = std::move(file);
    }
};

// Boxes in list order. A box of TQorvObject::AddBox lives in its object's storage: it may move
// between the object's lists but must not outlive the object.
using BoxList = std::vector<RecordPtr<TShp>>;

} // namespace qof::boxes
