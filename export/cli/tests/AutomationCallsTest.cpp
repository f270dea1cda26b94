// The box members reach the export object through its dual interface, or by name when an object
// has no such interface, with the same document and the same failures either way (the document
// streamed by the object, or read as Html from one that only answers by name).
#include "export/cli/AutomationHtmlExport.h"
#include "export/server/QorvHTMTypeLib.h"
#include "platform/automation/ComObject.h"

#include <gtest/gtest.h>

namespace qof::exportcli {
namespace {

using namespace automation;

// Forwards dispatch to an object and hides its other interfaces: a client can only call it by
// name.
class ByNameOnly final : public ComObject<ByNameOnly, IDispatch> {
public:
    explicit ByNameOnly(IDispatch* inner) : m_inner(inner) { m_inner->AddRef(); }
    ~ByNameOnly() { m_inner->Release(); }

    bool answers(REFIID iid) const { return iid == IID_IDispatch; }
    HRESULT GetTypeInfoCount(UINT* count) override { return m_inner->GetTypeInfoCount(count); }
    HRESULT GetTypeInfo(UINT index, LCID lcid, ITypeInfo** info) override {
        return m_inner->GetTypeInfo(index, lcid, info);
    }
    HRESULT GetIDsOfNames(REFIID iid, OLECHAR** names, UINT count, LCID lcid,
                          DISPID* ids) override {
        return m_inner->GetIDsOfNames(iid, names, count, lcid, ids);
    }
    HRESULT Invoke(DISPID id, REFIID iid, LCID lcid, WORD flags, DISPPARAMS* params,
                   VARIANT* result, EXCEPINFO* exception, UINT* argError) override {
        return m_inner->Invoke(id, iid, lcid, flags, params, result, exception, argError);
    }

private:
    IDispatch* m_inner;
};

TEST(AutomationCalls, BoxMembersGiveTheSameDocumentAndFailuresThroughEitherPath) {
    std::string documents[2];
    std::string failures[2];
    for (const bool byName : {false, true}) {
        LateBound object = LateBound::createFromLibrary(QORVHTM_PATH, server::CLSID_qvxHTML);
        if (byName) {
            object = LateBound(new ByNameOnly(object.object()));
        }
        AutomationHtmlExport calls(std::move(object));
        for (int i = 0; i < 3; ++i) {
            const std::int32_t id = calls.AddBox(i * 100, 0, 100, 20);
            EXPECT_EQ(id, i);
            calls.SetFont(id, u"Arial", 10 + i, i == 1 ? u"BI" : u"B", 255 * i, i, i == 2, 0);
            calls.PutText(id, u"Total € " + std::u16string(1, u'0' + i));
            calls.SetBox(id, 15, 0, i, 1, i == 0 ? 16777215 : 0xCCFFCC, u"");
            calls.PutBoxProperties(id, u"title=\"x\"");
        }
        calls.PutImage(calls.AddBox(0, 20, 50, 50), u"picture.jpg");
        calls.InsertTable(u"");
        calls.Clear();
        EXPECT_EQ(calls.AddBox(0, 0, 10, 10), 0);
        EXPECT_FALSE(calls.writeHtmlWindows1252([](std::string_view) { return false; }));
        // By name the object offers no streamed contents: its Html comes in one piece.
        EXPECT_TRUE(calls.writeHtmlWindows1252([&](std::string_view piece) {
            documents[byName] += piece;
            return true;
        }));
        try {
            calls.PutText(7, u"no such box");
            ADD_FAILURE() << "a box that is not there took a text";
        } catch (const ExportCallError& e) {
            failures[byName] = e.what();
        }
    }
    EXPECT_NE(documents[0].find("Total \x80 1"), std::string::npos) << documents[0];
    EXPECT_EQ(documents[0], documents[1]);
    EXPECT_NE(failures[0].find("7"), std::string::npos) << failures[0];
    EXPECT_EQ(failures[0], failures[1]);
}

} // namespace
} // namespace qof::exportcli
