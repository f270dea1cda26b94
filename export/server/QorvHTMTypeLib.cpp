#include "export/server/QorvHTMTypeLib.h"

namespace qof::server {

using namespace automation;

namespace {

constexpr MemberKind Method = MemberKind::Method;
constexpr MemberKind Get = MemberKind::PropertyGet;
constexpr MemberKind Put = MemberKind::PropertyPut;

constexpr ParamData boxRect[] = {
    {"Left", VT_I4}, {"Top", VT_I4}, {"Width", VT_I4}, {"Height", VT_I4}};
constexpr ParamData indexOnly[] = {{"Index", VT_I4}};
constexpr ParamData indexAndText[] = {{"Index", VT_I4}, {"Value", VT_BSTR}};
constexpr ParamData textValue[] = {{"Value", VT_BSTR}};
constexpr ParamData optionalProperties[] = {{"Properties", VT_BSTR, true}};
constexpr ParamData properties[] = {{"Properties", VT_BSTR}};
constexpr ParamData htmlFont[] = {
    {"Index", VT_I4}, {"FontName", VT_BSTR}, {"FontSize", VT_I4},  {"FontStyle", VT_BSTR},
    {"Color", VT_I4}, {"Alignment", VT_I4},  {"WordWrap", VT_BOOL}};
constexpr ParamData xlsFont[] = {
    {"Index", VT_I4}, {"FontName", VT_BSTR}, {"FontSize", VT_I4},   {"FontStyle", VT_BSTR},
    {"Color", VT_I4}, {"Alignment", VT_I4},  {"WordWrap", VT_BOOL}, {"Angle", VT_I4}};
constexpr ParamData bmpToJpg[] = {
    {"BmpFileName", VT_BSTR}, {"JpgFileName", VT_BSTR}, {"Compression", VT_UI1, true, 90}};
constexpr ParamData tags[] = {{"Tags", VT_BSTR}};
constexpr ParamData text[] = {{"Text", VT_BSTR}};
constexpr ParamData layer[] = {{"Properties", VT_BSTR, true}, {"ClassName", VT_BSTR, true}};
constexpr ParamData box[] = {{"Index", VT_I4},           {"BorderType", VT_I4},
                             {"BorderColor", VT_I4},     {"BorderStyle", VT_I4},
                             {"BorderWidth", VT_I4},     {"BackColor", VT_I4},
                             {"BoxStyle", VT_BSTR, true}};
constexpr ParamData progress[] = {
    {"Count", VT_I4}, {"Value", VT_I4}, {"Cancel", VT_BYREF | VT_BOOL}};
constexpr ParamData insertSheet[] = {
    {"SheetName", VT_BSTR}, {"PageNumber", VT_I4}, {"Options", VT_BSTR}};
constexpr ParamData saveToFile[] = {{"FileName", VT_BSTR}, {"Options", VT_BSTR}};
constexpr ParamData options[] = {{"Options", VT_BSTR}};
constexpr ParamData variantValue[] = {{"Value", VT_VARIANT}};
constexpr ParamData shape[] = {{"Index", VT_I4},     {"ShapeType", VT_I4}, {"Color", VT_I4},
                               {"DrawWidth", VT_I4}, {"DrawMode", VT_I4},  {"DrawStyle", VT_I4},
                               {"FillStyle", VT_I4}, {"FillColor", VT_I4}};

constexpr std::string_view addBoxHelp = "Add Box to Table Generator Routine";
constexpr std::string_view clearHelp = "Clear Boxes";
constexpr std::string_view imageHelp = "Get Image File Name from Box";
constexpr std::string_view textHelp = "Get Text from Box";
constexpr std::string_view propertiesHelp = "Get Box Properties String";
constexpr std::string_view versionHelp = "Get Version of Object";
constexpr std::string_view setBoxHelp = "Set Box Properties to Text Element";
constexpr std::string_view setFontHelp = "Set Font Properties to Text Element";

constexpr MemberData htmlMembers[] = {
    {1, Method, "AddBox", boxRect, VT_I4, addBoxHelp},
    {2, Method, "Clear", {}, VT_EMPTY, clearHelp},
    {3, Method, "InsertTable", optionalProperties, VT_EMPTY,
     "Generate and Insert HTML Table from Boxes"},
    {4, Method, "SetFont", htmlFont, VT_EMPTY, setFontHelp},
    {5, Get, "Title", {}, VT_BSTR, "Get Title of HTML Document"},
    {5, Put, "Title", textValue, VT_EMPTY, "Get Title of HTML Document"},
    {6, Get, "Generator", {}, VT_BSTR, "Get Generator Meta Tag String"},
    {6, Put, "Generator", textValue, VT_EMPTY, "Get Generator Meta Tag String"},
    {7, Get, "Image", indexOnly, VT_BSTR, imageHelp},
    {7, Put, "Image", indexAndText, VT_EMPTY, imageHelp},
    {8, Get, "Text", indexOnly, VT_BSTR, textHelp},
    {8, Put, "Text", indexAndText, VT_EMPTY, textHelp},
    {9, Get, "Html", {}, VT_BSTR, "Get Generated HTML String", true},
    {10, Method, "BmpToJpg", bmpToJpg, VT_BOOL, "Convert BMP File to JPG File"},
    {11, Get, "Tag", indexOnly, VT_BSTR, "Get Tag String from Box"},
    {11, Put, "Tag", indexAndText, VT_EMPTY, "Get Tag String from Box"},
    {12, Get, "BoxProperties", indexOnly, VT_BSTR, propertiesHelp},
    {12, Put, "BoxProperties", indexAndText, VT_EMPTY, propertiesHelp},
    {13, Method, "SetBody", properties, VT_EMPTY, "Set Body Properties"},
    {14, Method, "InsertTags", tags, VT_EMPTY, "Insert Tag String to HTML Document"},
    {15, Method, "StrToLatin1", text, VT_BSTR, "Convert ANSI Text to HTML Latin1 Characters"},
    {16, Method, "InsertLayer", layer, VT_EMPTY, "Generate and Insert HTML Layer from Boxes"},
    {17, Get, "Version", {}, VT_BSTR, versionHelp},
    {18, Method, "SetBox", box, VT_EMPTY, setBoxHelp},
    {19, Get, "DocType", {}, VT_BSTR, "Get DocType definition from HTML document"},
    {19, Put, "DocType", textValue, VT_EMPTY, "Get DocType definition from HTML document"},
};

constexpr MemberData eventMembers[] = {
    {DISPID_OnProgress, Method, "OnProgress", progress, VT_EMPTY, {}},
};

constexpr MemberData xlsMembers[] = {
    {1, Method, "AddBox", boxRect, VT_I4, addBoxHelp},
    {2, Method, "Clear", {}, VT_EMPTY, clearHelp},
    {3, Method, "SetFont", xlsFont, VT_EMPTY, setFontHelp},
    {4, Get, "Image", indexOnly, VT_BSTR, imageHelp},
    {4, Put, "Image", indexAndText, VT_EMPTY, imageHelp},
    {5, Get, "Text", indexOnly, VT_BSTR, textHelp},
    {5, Put, "Text", indexAndText, VT_EMPTY, textHelp},
    {6, Method, "InsertSheet", insertSheet, VT_BOOL, "Insert New Sheet in Workbook from Boxes"},
    {7, Method, "SaveToFile", saveToFile, VT_BOOL, "Save Workbook to File"},
    {8, Get, "TableInfo", options, VT_BSTR, "Get Table Configuration from Boxes"},
    {9, Get, "Version", {}, VT_BSTR, versionHelp},
    {10, Get, "App", {}, VT_VARIANT, "Get Excel Application Object"},
    {10, Put, "App", variantValue, VT_EMPTY, "Get Excel Application Object"},
    {11, Method, "SetShape", shape, VT_EMPTY, "Set Shape Properties in a Box"},
    {12, Get, "BoxProperties", indexOnly, VT_BSTR, propertiesHelp},
    {12, Put, "BoxProperties", indexAndText, VT_EMPTY, propertiesHelp},
    {13, Get, "Error", {}, VT_BSTR, {}},
    {14, Method, "SetBox", box, VT_EMPTY, setBoxHelp},
};

constexpr uint32_t dualFlags = TYPEFLAG_FDUAL | TYPEFLAG_FOLEAUTOMATION;

} // namespace

const TypeData IqvxHTMLType{TypeKind::DualInterface,
                            "IqvxHTML",
                            IID_IqvxHTML,
                            1,
                            1,
                            dualFlags,
                            "Dispatch interface for qvxHTM Object",
                            htmlMembers};
const TypeData IqvxXLSEventsType{TypeKind::DispatchInterface,
                                 "IqvxXLSEvents",
                                 IID_IqvxXLSEvents,
                                 1,
                                 0,
                                 TYPEFLAG_FHIDDEN,
                                 {},
                                 eventMembers};
const TypeData IqvxXLSType{TypeKind::DualInterface,
                           "IqvxXLS",
                           IID_IqvxXLS,
                           1,
                           0,
                           dualFlags,
                           "Dispatch interface for qvxXLS Object",
                           xlsMembers};
const TypeData qvxXLSClass{TypeKind::Class,
                           "qvxXLS",
                           CLSID_qvxXLS,
                           1,
                           0,
                           TYPEFLAG_FCANCREATE,
                           "qvxXLS Object",
                           {},
                           &IqvxXLSType,
                           &IqvxXLSEventsType};
const TypeData IqvxHTMLEventsType{TypeKind::DispatchInterface,
                                  "IqvxHTMLEvents",
                                  IID_IqvxHTMLEvents,
                                  1,
                                  0,
                                  TYPEFLAG_FHIDDEN,
                                  {},
                                  eventMembers};
const TypeData qvxHTMLClass{TypeKind::Class,
                            "qvxHTML",
                            CLSID_qvxHTML,
                            1,
                            1,
                            TYPEFLAG_FCANCREATE,
                            "qvxHTM Object",
                            {},
                            &IqvxHTMLType,
                            &IqvxHTMLEventsType};

namespace {
constexpr const TypeData* libraryTypes[] = {&IqvxHTMLType, &IqvxXLSEventsType,  &IqvxXLSType,
                                            &qvxXLSClass,  &IqvxHTMLEventsType, &qvxHTMLClass};
} // namespace

const TypeLibraryData QorvHTMLibrary{
    "QorvHTM", LIBID_QorvHTM, 1, 0, 1033, "Quorvane - Gerador HTML", "QorvHTM.hlp", libraryTypes};

} // namespace qof::server
