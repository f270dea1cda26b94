// A printer for the print-logic tests: it logs the job calls in order, accepts copies up to a
// limit, and draws onto a recording device context.
#pragma once

#include "platform/gdi/DrawingSurface.h"
#include "platform/gdi/RecordingDeviceContext.h"
#include "platform/printing/Printers.h"

#include <memory>
#include <string>
#include <vector>

namespace qof::viewerprinting::testing {

class ScriptedPrinter : public qof::printing::PrinterDevice {
public:
    explicit ScriptedPrinter(std::string name) : name_(std::move(name)) {}

    std::vector<std::string> log; // "start NAME", "new", "end", "kill", "copies N"
    std::int16_t maxCopies = 1;   // setCopies above this throws
    std::string documentName;

    std::string deviceName() const override { return name_; }
    void setTrackDefault(bool) override {}
    std::int16_t paperSize() const override { return 9; }
    void setPaperSize(std::int16_t) override {}
    double width() const override { return 11906; }
    double height() const override { return 16838; }
    void setWidth(double) override {}
    void setHeight(double) override {}
    std::int16_t orientation() const override { return 1; }
    void setOrientation(std::int16_t) override {}
    std::int16_t colorMode() const override { return 2; }
    void setColorMode(std::int16_t) override {}
    std::int16_t paperBin() const override { return 7; }
    void setPaperBin(std::int16_t) override {}
    std::int16_t printQuality() const override { return 600; }
    void setPrintQuality(std::int16_t) override {}
    void setCopies(std::int16_t copies) override {
        if (copies < 1 || copies > maxCopies) {
            throw qof::printing::PrinterError("copies refused");
        }
        log.push_back("copies " + std::to_string(copies));
    }
    double scaleWidth() const override { return 11000; }
    double scaleHeight() const override { return 16000; }
    double twipsPerPixelX() const override { return 2.4; }
    double twipsPerPixelY() const override { return 2.4; }
    int physicalOffsetX() const override { return 0; }
    int physicalOffsetY() const override { return 0; }

    void startPage(const std::string& name) override {
        if (!surface_) {
            documentName = name;
            log.push_back("start " + name);
            surface_ = std::make_unique<qof::gdi::DrawingSurface>(context_, 2.4, 2.4);
        }
    }
    void newPage() override { log.push_back("new"); }
    void endDoc() override {
        log.push_back("end");
        surface_.reset();
    }
    void killDoc() override {
        log.push_back("kill");
        surface_.reset();
    }
    bool isJobOpen() const override { return surface_ != nullptr; }
    qof::gdi::DrawingSurface& surface() override {
        if (!surface_) {
            throw qof::printing::PrinterError("no job");
        }
        return *surface_;
    }

private:
    std::string name_;
    qof::gdi::RecordingDeviceContext context_;
    std::unique_ptr<qof::gdi::DrawingSurface> surface_;
};

// A printers list over scripted printers; entry i is printer i.
class ScriptedPrinters : public qof::printing::Printers {
public:
    explicit ScriptedPrinters(const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            printers_.push_back(std::make_unique<ScriptedPrinter>(name));
        }
    }
    int count() const override { return static_cast<int>(printers_.size()); }
    qof::printing::PrinterEntry entry(int index) const override {
        if (index < 0 || index >= count()) {
            throw qof::printing::PrinterError("no such printer");
        }
        return {printers_[static_cast<std::size_t>(index)]->deviceName(),
                "port:" + std::to_string(index)};
    }
    void select(int index) override { current_ = index; }
    qof::printing::PrinterDevice& current() override {
        if (printers_.empty()) {
            throw qof::printing::PrinterError("no printer");
        }
        return *printers_[static_cast<std::size_t>(current_)];
    }

private:
    std::vector<std::unique_ptr<ScriptedPrinter>> printers_;
    int current_ = 0;
};

} // namespace qof::viewerprinting::testing
