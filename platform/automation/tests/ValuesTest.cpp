#include "platform/automation/Interfaces.h"

#include <cstring>
#include <gtest/gtest.h>

namespace qof::automation {
namespace {

TEST(Guid, ParsesAndFormatsTheRegistryForm) {
    const auto g = parseGuid(std::string_view("{cf385b31-3E93-11D6-A335-00C0DF0B4DC6}"));
    ASSERT_TRUE(g);
    EXPECT_EQ(g->Data1, 0xCF385B31u);
    EXPECT_EQ(g->Data2, 0x3E93);
    EXPECT_EQ(g->Data4[0], 0xA3);
    EXPECT_EQ(g->Data4[7], 0xC6);
    EXPECT_EQ(formatGuid(*g), "{CF385B31-3E93-11D6-A335-00C0DF0B4DC6}");
    EXPECT_EQ(parseGuid(std::u16string_view(u"{CF385B31-3E93-11D6-A335-00C0DF0B4DC6}")), g);

    for (const char* bad :
         {"", "CF385B31-3E93-11D6-A335-00C0DF0B4DC6", "{CF385B31-3E93-11D6-A335-00C0DF0B4DC}",
          "{CF385B31-3E93-11D6-A335+00C0DF0B4DC6}", "{CF385B3G-3E93-11D6-A335-00C0DF0B4DC6}"}) {
        EXPECT_FALSE(parseGuid(std::string_view(bad))) << bad;
    }
}

TEST(Bstr, IsLengthPrefixedAndNulTerminated) {
    BSTR s = SysAllocString(u"h\u00e9llo");
    ASSERT_NE(s, nullptr);
    uint32_t prefix = 0;
    std::memcpy(&prefix, reinterpret_cast<char*>(s) - 4, 4);
    EXPECT_EQ(prefix, 10u);
    EXPECT_EQ(SysStringLen(s), 5u);
    EXPECT_EQ(s[5], 0);
    SysFreeString(s);

    const char16_t embedded[] = {u'a', 0, u'b'};
    BSTR withNul = SysAllocStringLen(embedded, 3);
    EXPECT_EQ(bstrView(withNul), std::u16string_view(embedded, 3));
    SysFreeString(withNul);

    EXPECT_EQ(SysAllocString(nullptr), nullptr);
    EXPECT_EQ(SysStringLen(nullptr), 0u);
    EXPECT_EQ(SysAllocStringLen(nullptr, 0xFFFFFFFFu), nullptr);
}

TEST(Variant, HasTheComLayout) {
    EXPECT_EQ(sizeof(VARIANT), 24u);
    EXPECT_EQ(offsetof(VARIANT, lVal), 8u);
    EXPECT_EQ(sizeof(DISPPARAMS), 24u);
    EXPECT_EQ(offsetof(DISPPARAMS, cArgs), 16u);
}

Variant changed(const Variant& v, VARTYPE type, HRESULT expected = S_OK, uint16_t flags = 0) {
    Variant out;
    EXPECT_EQ(VariantChangeType(&out, &v, flags, type), expected);
    return out;
}

TEST(Variant, CoercesBetweenTheAutomationTypes) {
    EXPECT_EQ(changed(Variant(u" 42 "), VT_I4).lVal, 42);
    EXPECT_EQ(changed(Variant(u"2.5"), VT_I4).lVal, 2); // halves to even
    EXPECT_EQ(changed(Variant(3.5), VT_I2).iVal, 4);
    EXPECT_EQ(changed(Variant(u"true"), VT_BOOL).boolVal, VARIANT_TRUE);
    EXPECT_EQ(changed(Variant(7), VT_BOOL).boolVal, VARIANT_TRUE);
    EXPECT_EQ(changed(Variant(true), VT_I4).lVal, -1);
    EXPECT_EQ(changed(Variant(200), VT_UI1).bVal, 200);
    EXPECT_DOUBLE_EQ(changed(Variant(u"1e3"), VT_R8).dblVal, 1000);
    EXPECT_EQ(changed(Variant(), VT_I4).lVal, 0);
    EXPECT_EQ(changed(Variant(-12), VT_BSTR).toString(), u"-12");
    EXPECT_EQ(changed(Variant(1.5), VT_BSTR).toString(), u"1.5");
    EXPECT_EQ(changed(Variant(true), VT_BSTR).toString(), u"-1");
    EXPECT_EQ(changed(Variant(true), VT_BSTR, S_OK, VARIANT_ALPHABOOL).toString(), u"True");
    EXPECT_EQ(changed(Variant(), VT_BSTR).toString(), u"");

    changed(Variant(u"abc"), VT_I4, DISP_E_TYPEMISMATCH);
    changed(Variant(u"12x"), VT_I4, DISP_E_TYPEMISMATCH);
    changed(Variant(u"é"), VT_R8, DISP_E_TYPEMISMATCH);
    changed(Variant(256), VT_UI1, DISP_E_OVERFLOW);
    changed(Variant(1e10), VT_I4, DISP_E_OVERFLOW);
    changed(Variant::missing(), VT_I4, DISP_E_TYPEMISMATCH);
    Variant null;
    null.vt = VT_NULL;
    changed(null, VT_BSTR, DISP_E_TYPEMISMATCH);
    changed(Variant(5), VT_DISPATCH, DISP_E_TYPEMISMATCH);
}

TEST(Variant, ResolvesByReferenceAndCopiesDeeply) {
    VARIANT_BOOL flag = VARIANT_TRUE;
    Variant ref = Variant::byRef(&flag);
    EXPECT_EQ(changed(ref, VT_I4).lVal, -1);

    Variant text(u"abc");
    Variant copy(text);
    EXPECT_NE(copy.bstrVal, text.bstrVal);
    EXPECT_EQ(copy.toString(), u"abc");

    // In-place conversion frees the old string.
    EXPECT_EQ(VariantChangeType(&text, &text, 0, VT_I4), DISP_E_TYPEMISMATCH);
    Variant number(u"17");
    EXPECT_EQ(VariantChangeType(&number, &number, 0, VT_I4), S_OK);
    EXPECT_EQ(number.vt, VT_I4);
    EXPECT_EQ(number.lVal, 17);
}

} // namespace
} // namespace qof::automation
