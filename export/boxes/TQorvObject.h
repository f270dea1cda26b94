// The box list of one page and the font table shared by all pages of a document. Base of the
// HTML writer and of the spreadsheet writer; owned by one export object and used on its thread.
#pragma once

#include "export/boxes/BoxGeometry.h"
#include "export/boxes/FontIndex.h"
#include "export/boxes/LayoutGrid.h"
#include "export/boxes/RecordStore.h"
#include "export/boxes/SharedText.h"
#include "export/boxes/THTMFont.h"
#include "export/boxes/TShp.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qof::boxes {

class TQorvObject;

// Called once at the start of a run (Count = boxes, Value = 0), then once per element written
// (Count = 0, Value = 1, 2, ...). Setting Cancel stops the run as each writer describes.
using TProgressEvent =
    std::function<void(TQorvObject& Sender, std::int32_t Count, std::int32_t Value, bool& Cancel)>;

class TQorvObject {
    // The memory of the boxes and, apart, of their text records, each in the order they were
    // made (the passes over the boxes alone read a dense block); declared before the lists so
    // that it goes after them.
    RecordStore m_store;
    RecordStore m_textStore;

public:
    TQorvObject() = default;
    virtual ~TQorvObject() = default;
    TQorvObject(const TQorvObject&) = delete;
    TQorvObject& operator=(const TQorvObject&) = delete;

    TShp& AddBox(std::int32_t Left, std::int32_t Top, std::int32_t Width, std::int32_t Height);
    // Empties Boxes and Layers and restarts the ids at 0; the font table stays.
    virtual void Clear();
    // Boxes first, then Layers; nullptr when no box has the id. Each id since the last Clear
    // belongs to one box, so the box is found by its id without a search.
    TShp* FindBox(std::int32_t id) const;

    void SetFont(TShp& box, const std::string& FontName, std::int32_t FontSize,
                 const std::string& FontStyle, std::int32_t Color, std::int32_t Alignment,
                 bool WordWrap, std::int32_t Angle);
    void SetBox(TShp& box, std::int32_t BorderType, std::int32_t BorderColor,
                std::int32_t BorderStyle, std::int32_t BorderWidth, std::int32_t BackColor);
    std::int32_t GetFontNo(const TShp& box);
    // The record with the greatest UseCount, the first of equals; nullptr without fonts.
    const THTMFont* MostUsedFont() const;

    // Moves, for each box in list order, every later box that overlaps it to Layers: no two boxes
    // left in Boxes overlap.
    // True when Boxes were in reading order (by Top, then Left) without overlaps, so that
    // SortBoxes has nothing to do.
    bool MoveOverlapsToLayers();
    // By Top, then Left; boxes with equal Top and Left keep their relative order.
    void SortBoxes();
    // Band sizes of the grid of Boxes; sets Row, Col, RowSpan and ColSpan of every box.
    void BuildGrid(TBandList& rows, TBandList& cols);
    // Grid description, one CR LF terminated line each; sorts Boxes. Options has no effect.
    std::string TableInfo(const std::string& Options = {});

    std::int32_t NextId = 0;
    BoxList Boxes;               // boxes of the grid, in insertion order until sorted
    BoxList Layers;              // boxes the overlap pass moved out of Boxes
    std::vector<THTMFont> Fonts; // appended to by GetFontNo only
    TProgressEvent OnProgress;

protected:
    // Calls OnProgress when set; true when the callee cancelled.
    bool Progress(std::int32_t Count, std::int32_t Value);
    // MoveOverlapsToLayers, then SortBoxes unless the list was in reading order without
    // overlaps, and the geometry of Boxes as they are then; a page in reading order is read once.
    BoxGeometry arrangeForTable();

private:
    static FontKey fontKeyOf(const TShpText& t);

    // Moves Boxes[i] for each i of `moves`, in that order, to Layers and takes their entries out
    // of `geometry` (which holds an entry per box).
    void moveToLayers(const std::vector<std::size_t>& moves, BoxGeometry* geometry);
    // SortBoxes on the boxes' copies: `geometry` follows the boxes.
    void sortBoxes(BoxGeometry& geometry);

    // Fills m_boxById from the lists, unless the ids are far sparser than the boxes.
    void indexBoxes() const;

    // The box of each id from 0 up, made by AddBox since the last Clear (ids are given in that
    // order); boxes keep their place in memory when the lists move them. Made on the first
    // look-up the box list in AddBox order cannot answer (a client that sets each box just after
    // adding it needs none), then kept up by AddBox.
    mutable std::vector<TShp*> m_boxById;
    mutable bool m_indexed = false;
    // The position in Fonts of the record of each key; at most one record has each key, since
    // a record is added only when none matches.
    FontIndex m_fontByKey;
    // The font names of the boxes' text records; kept, like Fonts, for the object's life.
    SharedTextTable m_fontNames;
};

} // namespace qof::boxes
