// QorvHTM.so driven as an automation client drives it: registered in a temporary registry,
// created by programmatic identifier, called by member name, with an event sink.
#include "export/server/IqvxHTML.h"
#include "export/server/QorvHTMTypeLib.h"
#include "export/server/tests/ServerFixture.h"
#include "platform/automation/ErrorInfo.h"
#include "platform/automation/EventSink.h"
#include "platform/automation/Registry.h"
#include "platform/automation/StreamedContents.h"
#include "platform/text/Windows1252.h"
#include "testsupport/RunProgram.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

namespace qof::server {
namespace {

using namespace automation;

bool contains(const std::u16string& text, std::u16string_view part) {
    return text.find(part) != std::u16string::npos;
}

std::u16string lower(std::u16string text) {
    for (char16_t& c : text) {
        if (c < 128) {
            c = static_cast<char16_t>(std::tolower(c));
        }
    }
    return text;
}

using QorvHTMServer = ServerFixture;

TEST_F(QorvHTMServer, RegistrationWritesTheEntriesAndUnregistrationRemovesThem) {
    const auto tree = Registry::read();
    ASSERT_TRUE(tree);
    const std::string clsid = "CLSID\\{CF385B31-3E93-11D6-A335-00C0DF0B4DC6}";
    const std::string path = std::filesystem::canonical(QORVHTM_PATH).string();
    EXPECT_EQ(tree->value(clsid), "qvxHTM Object");
    EXPECT_EQ(tree->value(clsid + "\\InprocServer32"), path);
    EXPECT_EQ(tree->value(clsid + "\\InprocServer32", "ThreadingModel"), "Apartment");
    EXPECT_EQ(tree->value("QorvHTM.qvxHTML"), "qvxHTM Object");
    EXPECT_EQ(tree->value("QorvHTM.qvxHTML\\Clsid"), "{CF385B31-3E93-11D6-A335-00C0DF0B4DC6}");
    EXPECT_EQ(tree->value(clsid + "\\ProgID"), "QorvHTM.qvxHTML");
    EXPECT_EQ(tree->value(clsid + "\\Version"), "1.0");
    EXPECT_EQ(tree->value(clsid + "\\TypeLib"), "{BFC1DCE0-3DB0-11D6-A335-00C0DF0B4DC6}");
    EXPECT_EQ(tree->value("TypeLib\\{BFC1DCE0-3DB0-11D6-A335-00C0DF0B4DC6}\\1.0"),
              "Quorvane - Gerador HTML");

    // Entries of other servers survive; ours all go.
    Registry::update([](RegistryTree& t) { t.setValue("Other.Class\\Clsid", "", "{x}"); });
    EXPECT_EQ(entry("DllUnregisterServer")(), S_OK);
    const auto after = Registry::read();
    ASSERT_TRUE(after);
    ASSERT_EQ(after->keys().size(), 1u);
    EXPECT_TRUE(after->hasKey("Other.Class\\Clsid"));
}

TEST_F(QorvHTMServer, ExportsOnlyTheFourEntryPoints) {
    const testsupport::ProgramResult nm =
        testsupport::runProgram({"nm", "-D", "--defined-only", QORVHTM_PATH});
    ASSERT_EQ(nm.status, 0) << nm.err;
    std::set<std::string> exported;
    std::istringstream lines(nm.out);
    std::string text;
    while (std::getline(lines, text)) {
        text.erase(text.find_last_not_of("\r\n") + 1);
        exported.insert(text.substr(text.find_last_of(' ') + 1));
    }
    const std::set<std::string> entryPoints{"DllCanUnloadNow", "DllGetClassObject",
                                            "DllRegisterServer", "DllUnregisterServer"};
    EXPECT_EQ(exported, entryPoints) << exported.size() << " symbols exported";
}

TEST_F(QorvHTMServer, QcomregReportsTheResult) {
    using testsupport::runProgram;
    EXPECT_EQ(runProgram({QCOMREG_PATH, "-u", QORVHTM_PATH}).status, 0);
    EXPECT_FALSE(Registry::read()->hasKey("QorvHTM.qvxHTML"));
    const testsupport::ProgramResult registered = runProgram({QCOMREG_PATH, QORVHTM_PATH});
    EXPECT_EQ(registered.status, 0) << registered.err;
    EXPECT_TRUE(Registry::read()->hasKey("QorvHTM.qvxHTML"));
    const std::string line = registered.out.substr(0, registered.out.find('\n'));
    EXPECT_NE(line.find("DllRegisterServer"), std::string::npos) << line;
    EXPECT_NE(line.find("0x00000000"), std::string::npos) << line;
    EXPECT_EQ(runProgram({QCOMREG_PATH, "/no/such.so"}).status, 2);
    EXPECT_EQ(runProgram({QCOMREG_PATH}).status, 2);
}

// A registry that cannot be used names its file: a damaged one for qcomreg and for a client,
// an entry whose library is gone with that library's path.
TEST_F(QorvHTMServer, RegistryFailuresNameTheFile) {
    using testsupport::runProgram;
    std::ofstream(m_registry) << "{\"format\": 1";
    const testsupport::ProgramResult damaged = runProgram({QCOMREG_PATH, QORVHTM_PATH});
    EXPECT_EQ(damaged.status, 1);
    EXPECT_EQ(damaged.err, "qcomreg: the component registry " + m_registry.string() +
                               " is damaged (not a registry file)\n");
    try {
        LateBound::create(u"QorvHTM.qvxHTML");
        ADD_FAILURE() << "created from a damaged registry";
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.code(), REGDB_E_READREGDB);
        EXPECT_EQ(text::utf16ToUtf8(e.description()), "the component registry " +
                                                          m_registry.string() +
                                                          " is damaged (not a registry file)");
    }

    std::filesystem::remove(m_registry);
    const std::filesystem::path moved = m_dir / "moved" / "QorvHTM.so";
    std::filesystem::create_directories(moved.parent_path());
    std::filesystem::copy_file(QORVHTM_PATH, moved);
    ASSERT_EQ(runProgram({QCOMREG_PATH, moved.string()}).status, 0);
    std::filesystem::remove(moved);
    try {
        LateBound::create(u"QorvHTM.qvxHTML");
        ADD_FAILURE() << "created from a library that is gone";
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.code(), CO_E_DLLNOTFOUND);
        EXPECT_EQ(text::utf16ToUtf8(e.description()),
                  "Server library not found: " + moved.string() +
                      " (registered for {CF385B31-3E93-11D6-A335-00C0DF0B4DC6} in " +
                      m_registry.string() + ")");
    }
}

TEST_F(QorvHTMServer, ConcurrentRegistrationsLeaveAValidRegistry) {
    std::vector<std::thread> runs;
    for (int i = 0; i < 6; ++i) {
        runs.emplace_back([&] {
            for (int k = 0; k < 5; ++k) {
                EXPECT_EQ(testsupport::runProgram({QCOMREG_PATH, QORVHTM_PATH}).status, 0);
            }
        });
    }
    for (std::thread& t : runs) {
        t.join();
    }
    const auto tree = Registry::read();
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->value("QorvHTM.qvxHTML\\Clsid"), "{CF385B31-3E93-11D6-A335-00C0DF0B4DC6}");
    EXPECT_NO_THROW(LateBound::create(u"QorvHTM.qvxHTML"));
}

TEST_F(QorvHTMServer, CreatesByProgIdAndHandsOutBoxIds) {
    LateBound html = LateBound::create(u"QorvHTM.qvxHTML");
    EXPECT_EQ(html.get(u"Version").toString(), u"1.1");
    EXPECT_EQ(html.call(u"AddBox", {0, 0, 100, 20}).toInt(), 0);
    EXPECT_EQ(html.call(u"addbox", {0, 20, 100, 20}).toInt(), 1);
    html.put(u"Text", {1}, u"second");
    html.call(u"Clear");
    EXPECT_EQ(html.call(u"AddBox", {5, 5, 10, 10}).toInt(), 0);
    EXPECT_EQ(html.get(u"Text", {0}).toString(), u"");
    html.put(u"Text", {0}, u"new");
    EXPECT_EQ(html.get(u"Text", {0}).toString(), u"new");
    EXPECT_THROW(html.get(u"Text", {1}), AutomationError);
}

TEST_F(QorvHTMServer, AMissingBoxFailsWithErrorInformation) {
    LateBound html = LateBound::create(u"QorvHTM.qvxHTML");
    html.call(u"AddBox", {0, 0, 10, 10});
    try {
        html.get(u"Text", {5});
        FAIL() << "Text(5) succeeded";
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.code(), E_UNEXPECTED);
        EXPECT_EQ(e.source(), u"QorvHTM.qvxHTML");
        EXPECT_FALSE(e.description().empty());
    }

    // Early bound: the result string is emptied and the thread's error information is set.
    IqvxHTML* early = nullptr;
    ASSERT_EQ(html.object()->QueryInterface(IID_IqvxHTML, reinterpret_cast<void**>(&early)), S_OK);
    BSTR text = SysAllocString(u"stale");
    BSTR stale = text;
    EXPECT_EQ(early->get_Text(5, &text), E_UNEXPECTED);
    EXPECT_EQ(text, nullptr);
    SysFreeString(stale);
    IErrorInfo* info = nullptr;
    ASSERT_EQ(GetErrorInfo(0, &info), S_OK);
    Bstr source, description;
    info->GetSource(source.out());
    info->GetDescription(description.out());
    EXPECT_EQ(source.view(), u"QorvHTM.qvxHTML");
    EXPECT_EQ(description.view(), u"Box 5 not found");
    info->Release();
    ISupportErrorInfo* support = nullptr;
    ASSERT_EQ(early->QueryInterface(IID_ISupportErrorInfo, reinterpret_cast<void**>(&support)),
              S_OK);
    EXPECT_EQ(support->InterfaceSupportsErrorInfo(IID_IqvxHTML), S_OK);
    support->Release();
    early->Release();
}

TEST_F(QorvHTMServer, ATableBeyondTheCellLimitFailsWithoutTakingItsMemory) {
    LateBound html = LateBound::create(u"QorvHTM.qvxHTML");
    // 4,500 boxes along a diagonal: a grid of 20.25 million cells, over the limit of 20 million.
    for (int i = 0; i < 4500; ++i) {
        html.call(u"AddBox", {i * 10, i * 10, 10, 10});
    }
    try {
        html.call(u"InsertTable");
        FAIL() << "InsertTable succeeded";
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.code(), E_UNEXPECTED);
        EXPECT_EQ(e.source(), u"QorvHTM.qvxHTML");
        EXPECT_EQ(e.description(),
                  u"table of 4500 rows and 4500 columns: more than 20000000 cells");
    }
    html.call(u"Clear");
    html.call(u"AddBox", {0, 0, 10, 10});
    html.call(u"InsertTable");
    const std::u16string document = html.get(u"Html").toString();
    EXPECT_EQ(document.find(u"4500"), std::u16string::npos);
    EXPECT_NE(document.find(u"<td width=\"10\" height=\"10\"></td>"), std::u16string::npos);
}

TEST_F(QorvHTMServer, BuildsTheDocument) {
    LateBound html = LateBound::create(u"QorvHTM.qvxHTML");
    html.put(u"Title", u"Report \u6771\u4eac");
    EXPECT_EQ(html.get(u"Title").toString(), u"Report \u6771\u4eac");
    const int id = html.call(u"AddBox", {0, 0, 100, 20}).toInt();
    html.call(u"SetFont", {id, u"", 10, u"B", 0, 0, false});
    html.put(u"Text", {id}, u"caf\u00e9 \u03a9 \U0001F600");
    EXPECT_EQ(html.get(u"Text", {id}).toString(), u"caf\u00e9 \u03a9 \U0001F600");
    html.call(u"InsertTable");
    html.call(u"Clear");
    html.call(u"InsertTags", {u"<div class=\"pb\"></div>"});
    const std::u16string doc = html.get(u"Html").toString();
    EXPECT_EQ(html.get(u"Html").toString(), doc);
    EXPECT_TRUE(contains(lower(doc), u"<table")) << text::utf16ToUtf8(doc);
    EXPECT_TRUE(contains(doc, u"Courier")) << text::utf16ToUtf8(doc);
    EXPECT_TRUE(contains(doc, u"caf&eacute; &#937; &#128512;")) << text::utf16ToUtf8(doc);
    EXPECT_TRUE(contains(doc, u"<div class=\"pb\"></div>"));
    EXPECT_TRUE(contains(doc, u"<title>Report &#26481;&#20140;</title>"));
    EXPECT_EQ(html.call(u"StrToLatin1", {u"\u00e9<\u0142"}).toString(), u"&eacute;&lt;&#322;");
}

// Streamed, the document is the code page's bytes of what Html returns, every byte value kept;
// a stream that refuses a piece stops the writing there.
TEST_F(QorvHTMServer, WritesItsDocumentAsTheBytesOfHtml) {
    LateBound html = LateBound::create(u"QorvHTM.qvxHTML");
    html.put(u"Title", u"Relat\u00f3rio \u6771");
    std::string everyByte;
    for (int b = 1; b < 256; ++b) {
        everyByte += static_cast<char>(b);
    }
    for (int page = 0; page < 3; ++page) {
        const int id = html.call(u"AddBox", {0, 0, 100, 20}).toInt();
        html.call(u"SetFont", {id, u"Arial", 10 + page, u"B", 0, 0, false});
        html.put(u"Text", {id}, u"p\u00e1gina \u03a9");
        html.call(page == 1 ? u"InsertLayer" : u"InsertTable");
        html.call(u"Clear");
        html.call(u"InsertTags", {text::decodeWindows1252(everyByte)});
    }
    std::string streamed;
    int pieces = 0;
    EXPECT_EQ(writeStreamedContents(html.object(),
                                    [&](std::string_view piece) {
                                        streamed += piece;
                                        ++pieces;
                                        return true;
                                    }),
              StreamedContents::Written);
    const std::u16string document = html.get(u"Html").toString();
    EXPECT_EQ(streamed, text::encodeWindows1252(document));
    EXPECT_NE(streamed.find(everyByte), std::string::npos);
    EXPECT_GE(pieces, 3);

    pieces = 0;
    EXPECT_EQ(writeStreamedContents(html.object(),
                                    [&](std::string_view) {
                                        ++pieces;
                                        return false;
                                    }),
              StreamedContents::Refused);
    EXPECT_EQ(pieces, 1);
    EXPECT_EQ(html.get(u"Html").toString(), document);
}

TEST_F(QorvHTMServer, ASinkCancelsProgressAndOnlyOneConnects) {
    LateBound html = LateBound::create(u"QorvHTM.qvxHTML");
    int events = 0;
    std::vector<int> seen;
    EventSink* sink = EventSink::create(IID_IqvxHTMLEvents, [&](DISPID id, DISPPARAMS& p) {
        ++events;
        EXPECT_EQ(id, DISPID_OnProgress);
        EXPECT_EQ(p.cArgs, 3u);
        seen.push_back(p.rgvarg[2].lVal); // Count
        EXPECT_EQ(p.rgvarg[0].vt, VT_BYREF | VT_BOOL);
        *p.rgvarg[0].pboolVal = VARIANT_TRUE;
        return S_OK;
    });
    html.call(u"AddBox", {0, 0, 100, 20});
    html.call(u"AddBox", {0, 20, 100, 20});
    const std::u16string before = html.get(u"Html").toString();
    {
        Connection connection = html.connect(IID_IqvxHTMLEvents, sink);
        EventSink* second =
            EventSink::create(IID_IqvxHTMLEvents, [](DISPID, DISPPARAMS&) { return S_OK; });
        try {
            html.connect(IID_IqvxHTMLEvents, second);
            FAIL() << "a second sink connected";
        } catch (const AutomationError& e) {
            EXPECT_EQ(e.code(), CONNECT_E_ADVISELIMIT);
        }
        second->Release();

        html.call(u"InsertTable");
        EXPECT_EQ(events, 1);
        EXPECT_EQ(seen, std::vector<int>{2});
        EXPECT_EQ(html.get(u"Html").toString(), before);

        IConnectionPointContainer* container = nullptr;
        html.object()->QueryInterface(IID_IConnectionPointContainer,
                                      reinterpret_cast<void**>(&container));
        IConnectionPoint* point = nullptr;
        ASSERT_EQ(container->FindConnectionPoint(IID_IqvxHTMLEvents, &point), S_OK);
        EXPECT_EQ(point->Unadvise(connection.cookie() + 41), CONNECT_E_NOCONNECTION);
        point->Release();
        container->Release();
    }
    // Without a sink nothing cancels: the table is appended.
    html.call(u"InsertTable");
    EXPECT_EQ(events, 1);
    EXPECT_NE(html.get(u"Html").toString(), before);
    sink->Release();
}

// The object relays progress only while a sink is connected; a sink that connects after the
// object was made, between runs, sees every call of the next runs, and the document is the same
// with a sink that lets the runs go on as without one.
TEST_F(QorvHTMServer, ASinkConnectedBetweenRunsSeesTheirWholeProgress) {
    const auto addPage = [](LateBound& html) {
        html.call(u"Clear");
        html.call(u"AddBox", {0, 0, 100, 20});
        html.call(u"AddBox", {100, 0, 50, 20});
        html.call(u"AddBox", {0, 20, 150, 20});
        html.put(u"Text", {0}, u"A");
    };
    LateBound watched = LateBound::create(u"QorvHTM.qvxHTML");
    LateBound unwatched = LateBound::create(u"QorvHTM.qvxHTML");
    for (LateBound* html : {&watched, &unwatched}) {
        addPage(*html);
        html->call(u"InsertTable"); // no sink yet
    }
    std::vector<std::pair<int, int>> seen; // Count, Value
    EventSink* sink = EventSink::create(IID_IqvxHTMLEvents, [&](DISPID, DISPPARAMS& p) {
        seen.emplace_back(p.rgvarg[2].lVal, p.rgvarg[1].lVal);
        return S_OK;
    });
    {
        Connection connection = watched.connect(IID_IqvxHTMLEvents, sink);
        for (LateBound* html : {&watched, &unwatched}) {
            addPage(*html);
            html->call(u"InsertTable");
            addPage(*html);
            html->call(u"InsertLayer");
        }
    }
    const std::vector<std::pair<int, int>> run = {{3, 0}, {0, 1}, {0, 2}, {0, 3}};
    std::vector<std::pair<int, int>> expected = run;
    expected.insert(expected.end(), run.begin(), run.end());
    EXPECT_EQ(seen, expected);
    addPage(watched);
    watched.call(u"InsertTable"); // disconnected again
    addPage(unwatched);
    unwatched.call(u"InsertTable");
    EXPECT_EQ(seen.size(), expected.size());
    EXPECT_EQ(watched.get(u"Html").toString(), unwatched.get(u"Html").toString());
    sink->Release();
}

TEST_F(QorvHTMServer, AnEventHandlerCannotPullTheObjectFromUnderARunningMember) {
    LateBound html = LateBound::create(u"QorvHTM.qvxHTML");
    html.call(u"AddBox", {0, 0, 100, 20});
    html.call(u"AddBox", {0, 20, 100, 20});
    IDispatch* object = html.object();
    object->AddRef();
    HRESULT nested = S_OK;
    int events = 0;
    Connection connection;
    // On the first event the handler calls back in, disconnects itself (dropping the sink's last
    // reference) and drops every client reference to the object.
    EventSink* sink = EventSink::create(IID_IqvxHTMLEvents, [&](DISPID, DISPPARAMS&) {
        if (++events == 1) {
            object->AddRef();
            LateBound again(object);
            try {
                again.call(u"Clear");
            } catch (const AutomationError& e) {
                nested = e.code();
            }
            connection.disconnect();
            html = LateBound();
            object->Release();
        }
        return S_OK;
    });
    connection = html.connect(IID_IqvxHTMLEvents, sink);
    sink->Release();

    std::u16string name = u"InsertTable";
    OLECHAR* names[] = {name.data()};
    DISPID id = 0;
    ASSERT_EQ(object->GetIDsOfNames(IID_NULL, names, 1, 0, &id), S_OK);
    DISPPARAMS none{nullptr, nullptr, 0, 0};
    EXPECT_EQ(entry("DllCanUnloadNow")(), S_FALSE);
    EXPECT_EQ(object->Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &none, nullptr, nullptr, nullptr),
              S_OK);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(nested, E_UNEXPECTED);
    EXPECT_EQ(entry("DllCanUnloadNow")(), S_OK); // the object went once the member ended
}

TEST_F(QorvHTMServer, ClassObjectsAndUnloading) {
    IClassFactory* factory = reinterpret_cast<IClassFactory*>(0x1234);
    const GUID other{1, 2, 3, {4, 5, 6, 7, 8, 9, 10, 11}};
    EXPECT_EQ(getClassObject()(other, IID_IClassFactory, reinterpret_cast<void**>(&factory)),
              CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(factory, nullptr);
    void* nothing = reinterpret_cast<void*>(0x1234);
    EXPECT_EQ(getClassObject()(CLSID_qvxHTML, IID_IDispatch, &nothing), E_NOINTERFACE);

    ASSERT_EQ(
        getClassObject()(CLSID_qvxHTML, IID_IClassFactory, reinterpret_cast<void**>(&factory)),
        S_OK);
    EXPECT_EQ(entry("DllCanUnloadNow")(), S_OK);
    IqvxHTML* a = nullptr;
    IqvxHTML* b = nullptr;
    ASSERT_EQ(factory->CreateInstance(nullptr, IID_IqvxHTML, reinterpret_cast<void**>(&a)), S_OK);
    ASSERT_EQ(factory->CreateInstance(nullptr, IID_IqvxHTML, reinterpret_cast<void**>(&b)), S_OK);
    EXPECT_NE(a, b);
    int32_t id = -1;
    EXPECT_EQ(a->AddBox(0, 0, 1, 1, &id), S_OK);
    EXPECT_EQ(id, 0);
    EXPECT_EQ(entry("DllCanUnloadNow")(), S_FALSE);
    a->Release();
    EXPECT_EQ(entry("DllCanUnloadNow")(), S_FALSE);
    EXPECT_EQ(b->Release(), 0u);
    EXPECT_EQ(entry("DllCanUnloadNow")(), S_OK);
    factory->LockServer(1);
    EXPECT_EQ(entry("DllCanUnloadNow")(), S_FALSE);
    factory->LockServer(0);
    EXPECT_EQ(entry("DllCanUnloadNow")(), S_OK);
    IUnknown* outer = reinterpret_cast<IUnknown*>(factory);
    EXPECT_EQ(factory->CreateInstance(outer, IID_IUnknown, reinterpret_cast<void**>(&a)),
              CLASS_E_NOAGGREGATION);
}

TEST_F(QorvHTMServer, FreeingUnusedLibrariesKeepsServersInUse) {
    LateBound html = LateBound::create(u"QorvHTM.qvxHTML");
    html.call(u"AddBox", {0, 0, 1, 1});
    CoFreeUnusedLibraries();
    EXPECT_EQ(html.call(u"AddBox", {0, 0, 1, 1}).toInt(), 1);
    html = LateBound();
    CoFreeUnusedLibraries();
    EXPECT_EQ(LateBound::create(u"QorvHTM.qvxHTML").get(u"Version").toString(), u"1.1");
}

TEST_F(QorvHTMServer, AnswersOnlyOnTheCreatingThread) {
    LateBound html = LateBound::create(u"QorvHTM.qvxHTML");
    IqvxHTML* early = nullptr;
    ASSERT_EQ(html.object()->QueryInterface(IID_IqvxHTML, reinterpret_cast<void**>(&early)), S_OK);
    HRESULT fromOther = S_OK;
    int32_t id = -1;
    std::thread([&] { fromOther = early->AddBox(0, 0, 1, 1, &id); }).join();
    EXPECT_EQ(fromOther, RPC_E_WRONG_THREAD);
    EXPECT_EQ(id, -1);
    EXPECT_EQ(early->AddBox(0, 0, 1, 1, &id), S_OK);
    early->Release();
}

TEST_F(QorvHTMServer, ServesTypeInformation) {
    LateBound html = LateBound::create(u"QorvHTM.qvxHTML");
    ITypeInfo* info = nullptr;
    ASSERT_EQ(html.object()->GetTypeInfo(0, 0, &info), S_OK);
    Bstr name, doc;
    info->GetDocumentation(DISPID_UNKNOWN, name.out(), doc.out());
    EXPECT_EQ(name.view(), u"IqvxHTML");
    EXPECT_EQ(doc.view(), u"Dispatch interface for qvxHTM Object");
    info->GetDocumentation(16, name.out(), doc.out());
    EXPECT_EQ(name.view(), u"InsertLayer");
    EXPECT_EQ(doc.view(), u"Generate and Insert HTML Layer from Boxes");
    info->Release();
    EXPECT_EQ(html.idOf(u"doctype"), 19);
    // The optional Compression takes its default: a missing file gives false, not a failure.
    EXPECT_FALSE(html.call(u"BmpToJpg", {u"/no/such.bmp", u"/tmp/x.jpg"}).toBool());
}

} // namespace
} // namespace qof::server
