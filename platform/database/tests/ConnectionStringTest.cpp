#include "platform/database/ConnectionString.h"

#include "platform/database/DatabaseError.h"

#include <gtest/gtest.h>

namespace qof::database {
namespace {

struct Accepted {
    const char* text;
    const char* dataSource;
    ConnectionMode mode;
};

TEST(ConnectionString, ReadsProviderPathAndMode) {
    const Accepted cases[] = {
        // The label program's form: the program's folder, then "\..\" and the file.
        {"Provider=Microsoft.Jet.OLEDB.4.0;Persist Security Info=False;Data Source="
         "/opt/q/Exemplos/Etiquetas\\..\\Exemplo.db",
         "/opt/q/Exemplos/Exemplo.db", ConnectionMode::Read},
        {"Data Source=dir\\sub\\..\\..\\x.db", "x.db", ConnectionMode::Read},
        {"  data source = /a/b.db ; provider = sqlite ", "/a/b.db", ConnectionMode::Read},
        {"Data Source=\"/a;b/x.db\";Provider=SQLite", "/a;b/x.db", ConnectionMode::Read},
        {"Data Source='/it''s/x.db'", "/it's/x.db", ConnectionMode::Read},
        {"Data Source=/first.db;Data Source=/second.db", "/second.db", ConnectionMode::Read},
        {";;Data Source=/x.db;;", "/x.db", ConnectionMode::Read},
        {" ; ;\t;Data Source=/x.db;Mode=Write", "/x.db", ConnectionMode::ReadWrite},
        {"Data Source=/x.db;Mode=ReadWrite", "/x.db", ConnectionMode::ReadWrite},
        {"Data Source=/x.db;Mode=Read|Write", "/x.db", ConnectionMode::ReadWrite},
        {"Data Source=/x.db;Mode=Share Deny Write", "/x.db", ConnectionMode::Read},
        {"Data Source=/x.db;Mode=Read|Share Deny None", "/x.db", ConnectionMode::Read},
        {"Data Source=/x.db;Mode=Create", "/x.db", ConnectionMode::Create},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const ConnectionString parsed = parseConnectionString(c.text);
        EXPECT_EQ(parsed.dataSource, c.dataSource);
        EXPECT_EQ(parsed.mode, c.mode);
    }
}

TEST(ConnectionString, KeepsEveryPropertyInOrder) {
    const ConnectionString parsed = parseConnectionString(
        "Provider=Microsoft.Jet.OLEDB.4.0;Persist Security Info=False;Data Source=/x.db");
    EXPECT_EQ(parsed.provider, "Microsoft.Jet.OLEDB.4.0");
    ASSERT_EQ(parsed.properties.size(), 3u);
    EXPECT_EQ(parsed.properties[1].first, "Persist Security Info");
    EXPECT_EQ(parsed.properties[1].second, "False");
    EXPECT_EQ(parsed.value("persist security info"), "False");
    EXPECT_EQ(parsed.value("User ID"), "");
}

// Empty pairs between semicolons add no property, however many there are.
TEST(ConnectionString, SkipsEmptyPairs) {
    const ConnectionString parsed = parseConnectionString(
        std::string(50000, ';') + "Data Source=/x.db" + std::string(50000, ';') + "Mode=Create");
    EXPECT_EQ(parsed.dataSource, "/x.db");
    EXPECT_EQ(parsed.mode, ConnectionMode::Create);
    EXPECT_EQ(parsed.properties.size(), 2u);
}

struct Refused {
    const char* text;
    std::int32_t number;
    const char* named; // a part of the text the message must show
};

TEST(ConnectionString, RefusesWithNumberAndReason) {
    const Refused cases[] = {
        {"Provider=Other.Provider;Data Source=/x.db", errors::ProviderNotFound,
         "O provedor \"Other.Provider\" não foi encontrado"},
        {"Provider=SQLite", errors::FileNotFound,
         "não indica o arquivo do banco de dados (Data Source)"},
        {"Data Source=", errors::FileNotFound, "Data Source"},
        {"Data Source=/x.db;junk", errors::BadConnectionString, "\"junk\" não tem '='"},
        // A pair is refused by its own text, whatever pairs come after it.
        {"junk;Data Source=/x.db", errors::BadConnectionString, "\"junk\" não tem '='"},
        {"=value;Data Source=/x.db", errors::BadConnectionString, "não tem chave"},
        {"Data Source=\"/x.db", errors::BadConnectionString, "não fecha as aspas"},
        {"Data Source=\"/x.db\" tail", errors::BadConnectionString, "após o valor entre aspas"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            parseConnectionString(c.text);
            ADD_FAILURE() << "accepted";
        } catch (const DatabaseError& error) {
            EXPECT_EQ(error.number(), c.number);
            EXPECT_NE(error.description().find(c.named), std::string::npos) << error.description();
        }
    }
}

} // namespace
} // namespace qof::database
