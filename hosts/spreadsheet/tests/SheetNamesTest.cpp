// Worksheet names, their order and the active sheet.
#include "hosts/spreadsheet/model/SheetError.h"
#include "hosts/spreadsheet/model/SheetName.h"
#include "hosts/spreadsheet/model/Workbook.h"

#include <gtest/gtest.h>

namespace qof::sheethost {
namespace {

struct NameCase {
    std::string_view name;
    const char* refusal; // nullptr: accepted
};

TEST(SheetName, ApplicationRules) {
    const NameCase cases[] = {
        {"Vendas 1", nullptr},
        {"Relatório de Março", nullptr},
        {"a", nullptr},
        {"1234567890123456789012345678901", nullptr}, // 31
        {"ÁÉÍÓÚáéíóúÁÉÍÓÚáéíóúÁÉÍÓÚáéíóúX", nullptr}, // 31 characters, 61 bytes
        {"It's", nullptr},
        {"", "a sheet name cannot be empty"},
        {"12345678901234567890123456789012",
         "the sheet name \"12345678901234567890123456789012\" has 32 characters; a sheet name "
         "has at most 31"},
        {"Vendas: 1", "the sheet name \"Vendas: 1\" holds \":\", which a sheet name cannot hold "
                      "(none of : \\ / ? * [ ])"},
        {"a\\b", "holds \"\\\""},
        {"a/b", "holds \"/\""},
        {"a?b", "holds \"?\""},
        {"a*b", "holds \"*\""},
        {"[a", "holds \"[\""},
        {"a]", "holds \"]\""},
        {"'a", "starts or ends with an apostrophe"},
        {"a'", "starts or ends with an apostrophe"},
        {"tab\there", "the sheet name \"tab\\x09here\" holds a control character"},
        {std::string_view("a\0b", 3), "the sheet name \"a\\x00b\" holds a control character, "
                                      "which a sheet name cannot hold"},
        {"\xff\xfe", "not valid UTF-8"},
    };
    for (const NameCase& c : cases) {
        if (!c.refusal) {
            EXPECT_NO_THROW(checkSheetName(c.name)) << c.name;
            continue;
        }
        try {
            checkSheetName(c.name);
            ADD_FAILURE() << "accepted " << c.name;
        } catch (const SheetError& e) {
            EXPECT_NE(std::string(e.what()).find(c.refusal), std::string::npos)
                << c.name << ": " << e.what();
        }
    }
}

TEST(SheetName, UniqueWithoutRegardToLetterCase) {
    Workbook book;
    Worksheet& first = book.sheet(0);
    Worksheet& second = book.addSheetAfter(first);
    first.setName("Página Única");
    EXPECT_THROW(second.setName("PÁGINA ÚNICA"), SheetError);
    EXPECT_THROW(second.setName("página única"), SheetError);
    EXPECT_EQ(second.name(), "Sheet2");
    first.setName("PÁGINA única"); // a sheet may take its own name in another case
    EXPECT_EQ(first.name(), "PÁGINA única");
    EXPECT_EQ(book.findSheet("página ÚNICA"), &first);
    EXPECT_EQ(book.findSheet("Pagina Unica"), nullptr);
    EXPECT_TRUE(sameSheetName("ŁÓDŹ Ωμέγα Москва", "łódź ωμέγα москва"));
    EXPECT_FALSE(sameSheetName("Sheet1", "Sheet1 "));
    try {
        second.setName("SHEET1");
        second.setName("página única");
        FAIL();
    } catch (const SheetError& e) {
        EXPECT_STREQ(e.what(), "the sheet name \"página única\" is already taken by another sheet "
                               "of the workbook (letter case does not tell names apart)");
    }
}

TEST(SheetName, NewSheetsTakeTheNextFreeNameAndBecomeActive) {
    Workbook book;
    ASSERT_EQ(book.sheetCount(), 1);
    EXPECT_EQ(book.sheet(0).name(), "Sheet1");
    EXPECT_EQ(&book.activeSheet(), &book.sheet(0));

    Worksheet& second = book.addSheetAfter(book.sheet(0));
    EXPECT_EQ(second.name(), "Sheet2");
    EXPECT_EQ(&book.activeSheet(), &second);
    book.sheet(0).setName("sheet3"); // taken in another case: "Sheet3" is not free
    Worksheet& before = book.addSheetBefore(second);
    EXPECT_EQ(before.name(), "Sheet1");
    Worksheet& last = book.addSheetAfter(second);
    EXPECT_EQ(last.name(), "Sheet4");

    std::vector<std::string> order;
    for (int i = 0; i < book.sheetCount(); ++i) {
        order.push_back(book.sheet(i).name());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"sheet3", "Sheet1", "Sheet2", "Sheet4"}));
    EXPECT_EQ(book.activeSheetIndex(), 3);
    book.setActiveSheet(second);
    EXPECT_EQ(book.activeSheetIndex(), 2);
    EXPECT_THROW(book.sheet(4), SheetError);
    EXPECT_THROW(book.addSheetAt(6), SheetError);

    Workbook other;
    EXPECT_THROW(book.addSheetAfter(other.sheet(0)), SheetError);
    // Every sheet knows its place as sheets come in before it.
    for (int i = 0; i < book.sheetCount(); ++i) {
        EXPECT_EQ(book.indexOf(book.sheet(i)), i);
    }
    EXPECT_THROW(book.indexOf(other.sheet(0)), SheetError);
}

TEST(SheetName, RenamedSheetsAreFoundByTheirNewNamesAndFreeTheirOldOnes) {
    Workbook book;
    for (int i = 0; i < 5; ++i) {
        book.addSheetAt(book.sheetCount());
    }
    Worksheet& sheet2 = *book.findSheet("SHEET2");
    sheet2.setName("Resumo");
    book.sheet(0).setName("Sheet01"); // "Sheet1" is free, and "Sheet01" holds no number
    book.findSheet("sheet4")->setName("sheet8");
    EXPECT_THROW(book.findSheet("Sheet5")->setName("RESUMO"), SheetError);
    EXPECT_EQ(book.findSheet("resumo"), &sheet2);
    EXPECT_EQ(book.findSheet("Sheet2"), nullptr);
    EXPECT_EQ(book.findSheet("Sheet4"), nullptr);
    EXPECT_NE(book.findSheet("Sheet5"), nullptr);

    std::vector<std::string> added;
    for (int i = 0; i < 5; ++i) {
        added.push_back(book.addSheetAt(book.sheetCount()).name());
    }
    EXPECT_EQ(added, (std::vector<std::string>{"Sheet1", "Sheet2", "Sheet4", "Sheet7", "Sheet9"}));
    for (const std::string& name : added) {
        EXPECT_EQ(book.findSheet(name)->name(), name);
    }
}

} // namespace
} // namespace qof::sheethost
