// Counts the records a page walk reports, visible or not, by kind.
#pragma once

#include "qofview/reportfile/PageRecords.h"

namespace qof::reportfile {

class RecordCounter : public PageRecordVisitor {
public:
    int texts = 0, images = 0, lines = 0, shapes = 0;

    void textRecord(const TextRecord&) override { ++texts; }
    void imageRecord(const ImageRecord&) override { ++images; }
    void lineRecord(const LineRecord&) override { ++lines; }
    void shapeRecord(const ShapeRecord&) override { ++shapes; }
};

} // namespace qof::reportfile
