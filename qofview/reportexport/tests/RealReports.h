// Reports laid out as report programs lay out real ones, for the export tests: an invoice (a
// header, a three-line address, a ruled table in a frame, turned text, an oval, a slanted rule,
// a hatched box, a picture), a letter with the Unicode flag, and a landscape sales report with
// a shaded header, zebra-striped rows, column rules and a bar chart. Twips inside 720-twip
// margins, the A4 paper.
#pragma once

#include "engine/reportwriter/ReportFileWriter.h"
#include "testsupport/ImageBytes.h"
#include "platform/text/Windows1252.h"

#include <string>
#include <vector>

namespace qof::reportexport::reports {

using engine::kTrue;

inline engine::TextRecordSpec cell(std::u16string content, std::int32_t left, std::int32_t top,
                                   std::int32_t width, std::int32_t height = 300) {
    engine::TextRecordSpec record;
    record.text = std::move(content);
    record.left = left;
    record.top = top;
    record.width = width;
    record.height = height;
    record.vAlign = 1;
    return record;
}

inline engine::LineRecordSpec rule(std::int32_t x1, std::int32_t y1, std::int32_t x2,
                                   std::int32_t y2, std::int32_t colour = 0) {
    engine::LineRecordSpec record;
    record.x1 = x1;
    record.y1 = y1;
    record.x2 = x2;
    record.y2 = y2;
    record.foreColor = colour;
    return record;
}

inline engine::ShapeRecordSpec rectangle(std::int32_t left, std::int32_t top, std::int32_t width,
                                         std::int32_t height) {
    engine::ShapeRecordSpec record;
    record.left = left;
    record.top = top;
    record.width = width;
    record.height = height;
    return record;
}

inline engine::ShapeRecordSpec band(std::int32_t left, std::int32_t top, std::int32_t width,
                                    std::int32_t height, std::int32_t colour) {
    engine::ShapeRecordSpec record = rectangle(left, top, width, height);
    record.fillStyle = 0;
    record.fillColor = colour;
    record.foreColor = colour;
    return record;
}

// The columns of the invoice's table: left edge and width (twips), right-aligned or not.
struct Column {
    std::int32_t left, width;
    bool right;
};

inline engine::ReportFileWriter invoice() {
    engine::ReportFileWriter report;
    report.setFonts({"Arial", "Times New Roman", "Courier New"});
    auto& page = report.addPage().items;
    engine::TextRecordSpec title = cell(u"Quorvane Comercial Ltda", 0, 0, 6000, 450);
    title.fontSize = 16;
    title.bold = kTrue;
    page.push_back(title);
    engine::TextRecordSpec number = cell(u"Fatura 2027-0042", 6000, 0, 4466, 450);
    number.alignment = 1;
    number.fontSize = 12;
    page.push_back(number);
    engine::TextRecordSpec address =
        cell(u"Cliente Exemplo S.A.\r\nRua das Flores, 123 - Centro\r\n01234-567 São Paulo SP", 0,
             700, 4200, 800);
    address.vAlign = 0;
    address.wordWrap = kTrue;
    address.fontIndex = 2;
    page.push_back(address);
    // A hatched box with a remark over it.
    engine::ShapeRecordSpec hatch = rectangle(4500, 700, 2400, 700);
    hatch.fillStyle = 6;
    hatch.fillColor = 0x808080;
    page.push_back(hatch);
    engine::TextRecordSpec remark = cell(u"Entrega em 30 dias", 4600, 850, 2200, 400);
    remark.alignment = 2;
    remark.bold = kTrue;
    page.push_back(remark);
    // A stamp: an oval round a word, and a turned note beside the page's edge.
    engine::ShapeRecordSpec stamp = rectangle(7300, 650, 2200, 800);
    stamp.shape = 2;
    stamp.drawWidth = 2;
    stamp.foreColor = 0x0000C0;
    page.push_back(stamp);
    engine::TextRecordSpec paid = cell(u"PAGO", 7500, 850, 1800, 400);
    paid.alignment = 2;
    paid.fontSize = 14;
    paid.bold = kTrue;
    paid.foreColor = 0x0000C0;
    page.push_back(paid);
    engine::TextRecordSpec turned = cell(u"2a via - cliente", 10000, 700, 400, 1800);
    turned.angle = 90;
    turned.vAlign = 0;
    page.push_back(turned);
    page.push_back(rule(0, 1700, 4000, 2300));
    engine::ImageRecordSpec logo;
    logo.left = 8200;
    logo.top = 1700;
    logo.width = 1200;
    logo.height = 600;
    logo.data = testsupport::filledImageBytes(40, 20, Qt::darkGreen, "BMP");
    page.push_back(logo);

    // The table: a frame round a header and five rows, a rule under each row but the last.
    const std::vector<Column> columns{{0, 1200, false},
                                      {1200, 4300, false},
                                      {5500, 1300, true},
                                      {6800, 1800, true},
                                      {8600, 1866, true}};
    const std::int32_t top = 2700, row = 300, rows = 6;
    page.push_back(rectangle(0, top, 10466, row * rows));
    const std::vector<std::vector<std::u16string>> lines{
        {u"Item", u"Descrição", u"Qtd", u"Preço", u"Total"},
        {u"001", u"Parafuso sextavado M8", u"120", u"0,35", u"42,00"},
        {u"002", u"Arruela lisa 8 mm", u"240", u"0,08", u"19,20"},
        {u"003", u"Porca autotravante M8", u"120", u"0,22", u"26,40"},
        {u"004", u"Chave combinada 13 mm", u"2", u"18,90", u"37,80"},
        {u"005", u"Caixa organizadora", u"1", u"45,00", u"45,00"}};
    for (std::int32_t r = 0; r < rows; ++r) {
        for (std::size_t c = 0; c < columns.size(); ++c) {
            engine::TextRecordSpec t =
                cell(lines[std::size_t(r)][c], columns[c].left, top + r * row, columns[c].width);
            t.alignment = columns[c].right ? 1 : 0;
            t.bold = r == 0 ? kTrue : engine::kFalse;
            page.push_back(t);
        }
        if (r + 1 < rows) {
            page.push_back(rule(0, top + (r + 1) * row, 10466 - 15, top + (r + 1) * row));
        }
    }
    engine::TextRecordSpec total = cell(u"Total geral: 170,40", 6800, top + rows * row + 150, 3666);
    total.alignment = 1;
    total.bold = kTrue;
    page.push_back(total);
    engine::TextRecordSpec note =
        cell(u"Pagamento por boleto bancário. Após o vencimento cobrar multa de 2% e juros de "
             u"1% ao mês. Dúvidas: atendimento@quorvane.example",
             0, top + rows * row + 600, 6000, 700);
    note.wordWrap = kTrue;
    note.vAlign = 0;
    note.fontSize = 9;
    page.push_back(note);
    return report;
}

// The invoice's page three times, as a report of three pages.
inline engine::ReportFileWriter threeInvoicePages() {
    engine::ReportFileWriter report = invoice();
    report.pages.push_back(report.pages[0]);
    report.pages.push_back(report.pages[0]);
    return report;
}

inline engine::ReportFileWriter unicodeLetter() {
    engine::ReportFileWriter report;
    report.header.unicodeText = 1;
    report.setFonts({"DejaVu Sans"});
    auto& page = report.addPage().items;
    engine::TextRecordSpec heading = cell(u"Łódź 東京 Ελλάδα", 0, 0, 6000, 450);
    heading.fontSize = 16;
    page.push_back(heading);
    engine::TextRecordSpec body =
        cell(u"Уважаемый клиент,\r\nΣας ευχαριστούμε για την παραγγελία.\r\nDziękujemy — "
             u"zamówienie № 42 wysłano.",
             0, 600, 9000, 1000);
    body.vAlign = 0;
    body.wordWrap = kTrue;
    page.push_back(body);
    page.push_back(rule(0, 1700, 9000, 1700));
    engine::TextRecordSpec sign = cell(u"Zoë Ångström, Straße 5", 0, 1700, 4500);
    page.push_back(sign);
    return report;
}

// Landscape: a title, a table of twelve months with a shaded header, stripes on every other
// row, rules between the columns and under the header, and a bar chart of the totals.
inline engine::ReportFileWriter salesReport() {
    engine::ReportFileWriter report;
    report.setFonts({"Arial"});
    report.header.paperWidth = 16838;
    report.header.paperHeight = 11906;
    report.header.orientation = 2;
    auto& page = report.addPage().items;
    engine::TextRecordSpec title = cell(u"Vendas por mês - 2026", 0, 0, 9000, 450);
    title.fontSize = 14;
    title.bold = kTrue;
    title.vAlign = 0;
    page.push_back(title);
    const std::vector<Column> columns{
        {0, 1500, false}, {1500, 1700, true}, {3200, 1700, true}, {4900, 1700, true}};
    const std::int32_t top = 600, row = 270, width = 6600;
    const std::vector<std::u16string> months{u"Janeiro",  u"Fevereiro", u"Março",    u"Abril",
                                             u"Maio",     u"Junho",     u"Julho",    u"Agosto",
                                             u"Setembro", u"Outubro",   u"Novembro", u"Dezembro"};
    // The header's band, then its texts in white.
    page.push_back(band(0, top, width, row, 0x6B3A1F));
    const std::vector<std::u16string> heads{u"Mês", u"Norte", u"Sul", u"Total"};
    for (std::size_t c = 0; c < columns.size(); ++c) {
        engine::TextRecordSpec t = cell(heads[c], columns[c].left, top, columns[c].width, row);
        t.alignment = columns[c].right ? 1 : 0;
        t.bold = kTrue;
        t.foreColor = 0xFFFFFF;
        page.push_back(t);
    }
    std::vector<int> totals;
    for (std::int32_t m = 0; m < 12; ++m) {
        const std::int32_t y = top + (m + 1) * row;
        if (m % 2 == 1) {
            page.push_back(band(0, y, width, row, 0xF2E6DA));
        }
        const int north = 1000 + 137 * m % 900, south = 800 + 291 * m % 700;
        totals.push_back(north + south);
        const std::vector<std::u16string> values{
            months[std::size_t(m)], qof::text::utf8ToUtf16(std::to_string(north)),
            qof::text::utf8ToUtf16(std::to_string(south)),
            qof::text::utf8ToUtf16(std::to_string(north + south))};
        for (std::size_t c = 0; c < columns.size(); ++c) {
            engine::TextRecordSpec t = cell(values[c], columns[c].left, y, columns[c].width, row);
            t.alignment = columns[c].right ? 1 : 0;
            page.push_back(t);
        }
    }
    const std::int32_t bottom = top + 13 * row;
    page.push_back(rule(0, top + row, width - 15, top + row));
    page.push_back(rule(0, bottom - 15, width - 15, bottom - 15));
    for (std::size_t c = 1; c < columns.size(); ++c) {
        page.push_back(rule(columns[c].left, top, columns[c].left, bottom - 15, 0x808080));
    }
    // The chart: an axis, a bar a month and its value above it.
    const std::int32_t chartLeft = 7600, base = 5600, barWidth = 500, pitch = 700;
    page.push_back(rule(chartLeft, base, chartLeft + 12 * pitch, base));
    page.push_back(rule(chartLeft, 600, chartLeft, base));
    for (std::size_t m = 0; m < totals.size(); ++m) {
        const std::int32_t height = totals[m] * 3 / 2;
        const std::int32_t left = chartLeft + 100 + std::int32_t(m) * pitch;
        page.push_back(band(left, base - height, barWidth, height, m % 2 ? 0x2F8FD0 : 0x1F5FA0));
        engine::TextRecordSpec value = cell(qof::text::utf8ToUtf16(std::to_string(totals[m])),
                                            left - 100, base - height - 250, 700, 250);
        value.alignment = 2;
        value.fontSize = 8;
        page.push_back(value);
        engine::TextRecordSpec label =
            cell(months[m].substr(0, 3), left - 100, base + 30, 700, 250);
        label.alignment = 2;
        label.fontSize = 8;
        page.push_back(label);
    }
    return report;
}

} // namespace qof::reportexport::reports
