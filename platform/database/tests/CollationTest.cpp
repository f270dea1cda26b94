#include "platform/database/Collation.h"

#include <gtest/gtest.h>

namespace qof::database {
namespace {

int sign(int value) {
    return (value > 0) - (value < 0);
}

TEST(Collation, PortugueseOrderBlindToCaseAndAccents) {
    struct Case {
        const char* a;
        const char* b;
        int expected;
    };
    const Case cases[] = {
        {"Águas Mornas", "Balneário Camboriú", -1},
        {"Abdon Batista", "Águas Mornas", -1},
        {"Zortéa", "Água Doce", 1},
        {"Ibirama", "Içara", -1},
        {"Içara", "Ilhota", -1},
        {"Caçador", "Caibi", -1},
        {"São José", "Santo Amaro", 1},
        {"Treze Tílias", "Treze de Maio", 1},
        {"agua", "ÁGUA", 0},
        {"São João", "SAO JOAO", 0},
        {"Lauro Müller", "lauro muller", 0},
        {"straße", "STRASSE", 0},
        {"Rio do Sul", "Rio do Sul ", -1},
        {"Bom Jesus", "Bom Jesus do Oeste", -1},
        {"", "a", -1},
        {"", "", 0},
        // Bytes that are no UTF-8 compare as themselves, consistently.
        {"a\xff", "a\xfe", 1},
        {"\xc3", "\xc3\xa1", 1}, // a cut sequence sorts after the letters
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sign(comparePortuguese(c.a, c.b)), c.expected) << c.a << " / " << c.b;
        EXPECT_EQ(sign(comparePortuguese(c.b, c.a)), -c.expected) << c.b << " / " << c.a;
    }
}

TEST(Collation, FoldAndCaseMapping) {
    EXPECT_EQ(foldPortuguese("Água Çedilha ÕES Ærø"), "agua cedilha oes aero");
    EXPECT_EQ(upperCase("água, ção; ÿ ž x1"), "ÁGUA, ÇÃO; Ÿ Ž X1");
    EXPECT_EQ(lowerCase("ÁGUA, ÇÃO; Ÿ Ž X1 ×"), "água, ção; ÿ ž x1 ×");
    EXPECT_EQ(upperCase("a\xff"
                        "b"),
              "A\xff"
              "B");
}

} // namespace
} // namespace qof::database
