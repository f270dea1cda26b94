// Writes a small report of three pages that uses every record kind, two fonts and a picture
// (a BMP drawn here): qof_demo_report OUT.qof
#include "engine/reportwriter/ReportFileWriter.h"

#include <QBuffer>
#include <QImage>
#include <exception>
#include <iostream>

namespace {

using namespace qof::engine;

std::string demoPicture() {
    QImage image(96, 64, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.setPixel(x, y, qRgb(x * 255 / 95, y * 255 / 63, 160));
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes.toStdString();
}

TextRecordSpec title(std::u16string text, std::int32_t top) {
    TextRecordSpec record;
    record.left = 0;
    record.top = top;
    record.width = 10466;
    record.height = 600;
    record.fontIndex = 1;
    record.fontSize = 18;
    record.bold = kTrue;
    record.alignment = 2;
    record.text = std::move(text);
    return record;
}

TextRecordSpec paragraph(std::u16string text, std::int32_t top, std::uint8_t alignment) {
    TextRecordSpec record;
    record.top = top;
    record.width = 10466;
    record.height = 1200;
    record.fontIndex = 2;
    record.fontSize = 11;
    record.alignment = alignment;
    record.wordWrap = kTrue;
    record.text = std::move(text);
    return record;
}

ReportFileWriter demoReport() {
    ReportFileWriter report;
    report.deviceName = "Demo Printer";
    report.setFonts({"Arial", "Times New Roman"});

    auto& first = report.addPage();
    first.items.push_back(title(u"Relatório de demonstração", 0));
    first.items.push_back(LineRecordSpec{0, 700, 10466, 700, 0, 2, 13, 0x000080, kTrue, {}});
    first.items.push_back(paragraph(u"Every record kind of a report file: texts in two fonts, "
                                    u"lines, shapes and a picture. Acentuação: ação, café, çà.",
                                    900, 3));
    ImageRecordSpec picture;
    picture.left = 0;
    picture.top = 2300;
    picture.width = 2880;
    picture.height = 1920;
    picture.data = demoPicture();
    first.items.push_back(picture);
    ShapeRecordSpec box;
    box.left = 3600;
    box.top = 2300;
    box.width = 2880;
    box.height = 1920;
    box.shape = 4;
    box.fillStyle = 0;
    box.fillColor = 0xE0F0FF;
    first.items.push_back(box);

    auto& second = report.addPage();
    second.items.push_back(title(u"Shapes and lines", 0));
    for (std::uint8_t shape = 0; shape < 6; ++shape) {
        ShapeRecordSpec item;
        item.left = 1700 * shape;
        item.top = 1000;
        item.width = 1500;
        item.height = shape % 2 == 0 ? 1000 : 1500;
        item.shape = shape;
        item.fillStyle = static_cast<std::uint8_t>(shape + 2);
        item.fillColor = 0x008000;
        item.foreColor = 0x800000;
        second.items.push_back(item);
    }
    for (std::uint8_t style = 0; style < 5; ++style) {
        second.items.push_back(LineRecordSpec{
            0, 3000 + 300 * style, 10466, 3000 + 300 * style, style, 1, 13, 0, kTrue, {}});
    }

    auto& third = report.addPage();
    TextRecordSpec boxed = paragraph(u"Bordered text on a coloured background, centred.", 0, 2);
    boxed.borderSides = 15;
    boxed.borderWidth = 2;
    boxed.borderColor = 0x0000C0;
    boxed.backColor = 0xC0FFFF;
    third.items.push_back(boxed);
    TextRecordSpec turned = paragraph(u"Turned text", 1500, 0);
    turned.angle = 90;
    turned.width = 600;
    turned.height = 3000;
    third.items.push_back(turned);
    return report;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: qof_demo_report OUT.qof\n";
        return 1;
    }
    try {
        demoReport().save(argv[1]);
    } catch (const std::exception& error) {
        std::cerr << "qof_demo_report: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
