// The rules every printer device keeps, as one typed test suite: each backend instantiates it
// with a Backend type that makes the device and tells whether an ended job was delivered:
//
//   struct Backend {
//       std::unique_ptr<PrinterDevice> make();           // called once per test
//       bool delivered(PrinterDevice& device, int pages); // after endDoc of a job of `pages`
//   };
#pragma once

#include "platform/gdi/DrawingSurface.h"
#include "platform/printing/PrinterDevice.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <memory>

namespace qof::printing::conformance {

template <typename Backend> class PrinterConformance : public testing::Test {
protected:
    void SetUp() override {
        m_printer = m_backend.make();
        ASSERT_NE(m_printer, nullptr);
    }

    PrinterDevice& printer() { return *m_printer; }

    struct Paper {
        std::int16_t code;
        double width;
        double height;
        std::int16_t orientation;
    };
    Paper paper() {
        return {m_printer->paperSize(), m_printer->width(), m_printer->height(),
                m_printer->orientation()};
    }
    void expectPaper(const Paper& expected, const char* what) {
        const Paper now = paper();
        EXPECT_EQ(now.code, expected.code) << what;
        EXPECT_EQ(now.width, expected.width) << what;
        EXPECT_EQ(now.height, expected.height) << what;
        EXPECT_EQ(now.orientation, expected.orientation) << what;
    }

    Backend m_backend;
    std::unique_ptr<PrinterDevice> m_printer;
};

TYPED_TEST_SUITE_P(PrinterConformance);

// A4 is 210 x 297 mm: 11906 x 16838 twips, within the 0.5 twip of a size given in 0.01 mm.
TYPED_TEST_P(PrinterConformance, APaperCodeSetsItsSizeAndTheSheetTurns) {
    PrinterDevice& p = this->printer();
    p.setPaperSize(9);
    EXPECT_EQ(p.paperSize(), 9);
    EXPECT_EQ(p.orientation(), 1);
    EXPECT_NEAR(p.width(), 11906, 0.5);
    EXPECT_NEAR(p.height(), 16838, 0.5);
    EXPECT_LE(p.scaleWidth(), p.width());
    EXPECT_LE(p.scaleHeight(), p.height());

    p.setOrientation(2);
    EXPECT_EQ(p.orientation(), 2);
    EXPECT_NEAR(p.width(), 16838, 0.5);
    EXPECT_NEAR(p.height(), 11906, 0.5);
    EXPECT_LE(p.scaleWidth(), p.width());
    p.setOrientation(1);
    EXPECT_NEAR(p.width(), 11906, 0.5);
}

TYPED_TEST_P(PrinterConformance, WritingASideMakesAUserPaperInWholeTwips) {
    PrinterDevice& p = this->printer();
    p.setPaperSize(9);
    const double a4Height = p.height();
    p.setWidth(5000.4);
    EXPECT_EQ(p.paperSize(), 256);
    EXPECT_EQ(p.width(), 5000);
    EXPECT_EQ(p.height(), a4Height);
    p.setHeight(8000.6);
    EXPECT_EQ(p.height(), 8001);

    // In landscape the width is the sheet's long side.
    p.setOrientation(2);
    EXPECT_EQ(p.width(), 8001);
    p.setWidth(9000.2);
    p.setOrientation(1);
    EXPECT_EQ(p.width(), 5000);
    EXPECT_EQ(p.height(), 9000);

    p.setPaperSize(256); // the user's size stays
    EXPECT_EQ(p.width(), 5000);
    EXPECT_EQ(p.height(), 9000);
    p.setPaperSize(9); // a code applies the device's paper again
    EXPECT_NEAR(p.width(), 11906, 0.5);
    EXPECT_NEAR(p.height(), 16838, 0.5);
}

TYPED_TEST_P(PrinterConformance, RefusesWhatNoPaperCanBeAndChangesNothing) {
    PrinterDevice& p = this->printer();
    p.setPaperSize(9);
    p.setOrientation(2);
    const auto before = this->paper();
    constexpr double inf = std::numeric_limits<double>::infinity();
    for (const double side : {0.0, 0.4, -1.0, -inf, inf, std::nan("")}) {
        EXPECT_THROW(p.setWidth(side), PrinterError) << side;
        EXPECT_THROW(p.setHeight(side), PrinterError) << side;
    }
    for (const std::int16_t orientation : {0, 3, -1}) {
        EXPECT_THROW(p.setOrientation(orientation), PrinterError) << orientation;
    }
    EXPECT_THROW(p.setPaperSize(32000), PrinterError); // a code no paper has
    this->expectPaper(before, "after the refused calls");
}

TYPED_TEST_P(PrinterConformance, AJobOpensOnceAndEndsOrIsDiscarded) {
    PrinterDevice& p = this->printer();
    EXPECT_FALSE(p.isJobOpen());
    EXPECT_THROW(p.surface(), PrinterError);
    EXPECT_THROW(p.newPage(), PrinterError);
    EXPECT_THROW(p.endDoc(), PrinterError);

    p.startPage("discarded");
    EXPECT_TRUE(p.isJobOpen());
    p.surface().Line(0, 0, 1440, 1440, 0);
    p.killDoc();
    EXPECT_FALSE(p.isJobOpen());
    EXPECT_THROW(p.surface(), PrinterError);

    p.startPage("Vendas.qof");
    p.startPage("ignored: the job is open");
    p.surface().Box(720, 720, 2160, 2160, 0x0000FF);
    p.newPage();
    p.surface().Line(720, 720, 5000, 8000, 0xFF0000);
    p.endDoc();
    EXPECT_FALSE(p.isJobOpen());
    EXPECT_TRUE(this->m_backend.delivered(p, 2));
}

REGISTER_TYPED_TEST_SUITE_P(PrinterConformance, APaperCodeSetsItsSizeAndTheSheetTurns,
                            WritingASideMakesAUserPaperInWholeTwips,
                            RefusesWhatNoPaperCanBeAndChangesNothing,
                            AJobOpensOnceAndEndsOrIsDiscarded);

} // namespace qof::printing::conformance
