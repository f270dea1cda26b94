// Many random member calls, valid and invalid, through the dispatch interface: nothing may crash
// or leak (the sanitizer build checks), and every reference is released at the end.
#include "export/server/QorvHTMTypeLib.h"
#include "export/server/tests/ServerFixture.h"
#include "platform/automation/ErrorInfo.h"
#include "platform/automation/EventSink.h"
#include "platform/automation/TypeData.h"

#include <random>
#include <vector>

namespace qof::server {
namespace {

using namespace automation;

using RandomCalls = ServerFixture;

Variant randomValue(std::mt19937& random) {
    switch (random() % 8) {
    case 0:
        return Variant(int32_t(random() % 6) - 1);
    case 1:
        return Variant(int32_t(random()));
    case 2:
        return Variant(u"text \u00e9\u03a9 <b>&");
    case 3:
        return Variant(u"not a number");
    case 4:
        return Variant::missing();
    case 5:
        return Variant(double(random() % 100) / 3);
    case 6:
        return Variant(bool(random() % 2));
    default:
        return Variant();
    }
}

TEST_F(RandomCalls, LeakNothingAndReleaseEverything) {
    std::mt19937 random(20240611);
    int succeededCalls = 0;
    {
        LateBound html = LateBound::create(u"QorvHTM.qvxHTML");
        // The members to call come from the object's own type information.
        ITypeInfo* info = nullptr;
        ASSERT_EQ(html.object()->GetTypeInfo(0, 0, &info), S_OK);
        const TypeData* data = nullptr;
        ASSERT_EQ(info->GetTypeData(&data), S_OK);
        const TypeData& type = *data;
        int progress = 0;
        EventSink* sink = EventSink::create(IID_IqvxHTMLEvents, [&](DISPID, DISPPARAMS& p) {
            ++progress;
            if (progress % 5 == 0) {
                *p.rgvarg[0].pboolVal = VARIANT_TRUE;
            }
            return progress % 11 == 0 ? E_FAIL : S_OK;
        });
        Connection connection = html.connect(IID_IqvxHTMLEvents, sink);
        sink->Release();

        for (int call = 0; call < 3000; ++call) {
            const MemberData& m = type.members[random() % type.members.size()];
            if (m.id == 10) {
                continue; // BmpToJpg would write files
            }
            const size_t count = m.params.size() + (random() % 3) - 1;
            std::vector<Variant> reversed;
            for (size_t i = 0; i < count && i < 10; ++i) {
                // Mostly plausible box ids, so that box members often succeed.
                reversed.push_back(i + 1 == count && random() % 2 ? Variant(int32_t(random() % 4))
                                                                  : randomValue(random));
            }
            DISPID put = DISPID_PROPERTYPUT;
            const bool isPut = m.kind == MemberKind::PropertyPut && !reversed.empty();
            DISPPARAMS params{reversed.data(), isPut ? &put : nullptr, UINT(reversed.size()),
                              isPut ? 1u : 0u};
            const WORD flags = m.kind == MemberKind::Method        ? DISPATCH_METHOD
                               : m.kind == MemberKind::PropertyGet ? DISPATCH_PROPERTYGET
                                                                   : DISPATCH_PROPERTYPUT;
            Variant result;
            EXCEPINFO exception{};
            UINT argError = 0;
            const HRESULT hr = html.object()->Invoke(m.id, IID_NULL, 0, flags, &params, &result,
                                                     &exception, &argError);
            SysFreeString(exception.bstrSource);
            SysFreeString(exception.bstrDescription);
            SysFreeString(exception.bstrHelpFile);
            if (succeeded(hr)) {
                ++succeededCalls;
            }
            if (random() % 200 == 0) {
                html.call(u"Clear");
            }
        }
        EXPECT_GT(progress, 0);
        EXPECT_FALSE(html.get(u"Html").toString().empty());
        info->Release();
    }
    IErrorInfo* left = nullptr;
    if (GetErrorInfo(0, &left) == S_OK) {
        left->Release();
    }
    EXPECT_GT(succeededCalls, 300);
    EXPECT_EQ(entry("DllCanUnloadNow")(), S_OK);
}

} // namespace
} // namespace qof::server
