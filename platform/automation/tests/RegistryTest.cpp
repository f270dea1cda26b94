#include "platform/automation/Registry.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace qof::automation {
namespace {

class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "qofreg.XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
        setenv("QOF_AUTOMATION_REGISTRY", (m_dir / "sub" / "registry.json").c_str(), 1);
    }
    void TearDown() override {
        unsetenv("QOF_AUTOMATION_REGISTRY");
        std::filesystem::remove_all(m_dir);
    }
    std::filesystem::path m_dir;
};

TEST_F(RegistryTest, LocationFollowsTheEnvironment) {
    EXPECT_EQ(Registry::location(), m_dir / "sub" / "registry.json");
    unsetenv("QOF_AUTOMATION_REGISTRY");
    setenv("XDG_DATA_HOME", "/data/home", 1);
    EXPECT_EQ(Registry::location(), "/data/home/quorvane/automation/registry.json");
    unsetenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(Registry::location(),
              std::filesystem::path(home) / ".local/share/quorvane/automation/registry.json");
}

TEST_F(RegistryTest, StoresKeysAndValuesCaseBlind) {
    ASSERT_EQ(Registry::read()->keys().size(), 0u);
    ASSERT_EQ(Registry::update([](RegistryTree& t) {
                  t.setValue("CLSID\\{X}\\InprocServer32", "", "/lib/a.so");
                  t.setValue("CLSID\\{X}\\InprocServer32", "ThreadingModel", "Apartment");
                  t.setValue("Q.x", "", "d\u00e9");
              }),
              S_OK);
    const auto tree = Registry::read();
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->value("clsid\\{x}\\inprocserver32"), "/lib/a.so");
    EXPECT_EQ(tree->value("CLSID\\{X}\\InprocServer32", "threadingmodel"), "Apartment");
    EXPECT_EQ(tree->value("Q.X"), "d\u00e9");
    EXPECT_FALSE(tree->value("CLSID\\{X}"));

    ASSERT_EQ(Registry::update([](RegistryTree& t) { t.removeKey("q.x"); }), S_OK);
    EXPECT_FALSE(Registry::read()->hasKey("Q.x"));
    // Only the registry itself and its lock file are left; no temporary files.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(m_dir / "sub")) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"registry.json", "registry.json.lock"}));
}

TEST_F(RegistryTest, LeavesAnUnreadableFileAlone) {
    std::filesystem::create_directories(m_dir / "sub");
    std::ofstream(m_dir / "sub" / "registry.json") << "{\"format\": 1";
    EXPECT_FALSE(Registry::read());
    EXPECT_EQ(Registry::update([](RegistryTree& t) { t.setValue("a", "", "b"); }),
              REGDB_E_READREGDB);
    std::ifstream in(m_dir / "sub" / "registry.json");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "{\"format\": 1");
}

TEST_F(RegistryTest, ConcurrentWritersLoseNothing) {
    constexpr int kWriters = 4;
    constexpr int kEach = 25;
    std::vector<std::thread> writers;
    for (int w = 0; w < kWriters; ++w) {
        writers.emplace_back([w] {
            for (int i = 0; i < kEach; ++i) {
                Registry::update([&](RegistryTree& t) {
                    t.setValue("K" + std::to_string(w) + "." + std::to_string(i), "", "v");
                });
            }
        });
    }
    for (std::thread& t : writers) {
        t.join();
    }
    const auto tree = Registry::read();
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->keys().size(), size_t(kWriters * kEach));
}

// Readers take no lock: while writers keep re-registering a class (and adding and removing
// other keys), every read parses and still finds the class.
TEST_F(RegistryTest, ReadersSeeTheOldOrTheNewRegistryNeverNone) {
    const auto registerClass = [](RegistryTree& t) {
        t.setValue("Q.Cls\\Clsid", "", "{1}");
        t.setValue("CLSID\\{1}\\InprocServer32", "", "/lib/q.so");
    };
    ASSERT_EQ(Registry::update(registerClass), S_OK);
    std::atomic<bool> writing = true;
    std::vector<std::thread> writers;
    for (int w = 0; w < 4; ++w) {
        writers.emplace_back([&, w] {
            for (int i = 0; i < 100; ++i) {
                Registry::update([&](RegistryTree& t) {
                    registerClass(t);
                    t.setValue("Other\\" + std::to_string(w), "", std::string(i * 10, 'x'));
                    t.removeKey("Other\\" + std::to_string((w + 1) % 4));
                });
            }
        });
    }
    std::atomic<int> reads = 0;
    std::atomic<int> misses = 0;
    std::vector<std::thread> readers;
    for (int r = 0; r < 2; ++r) {
        readers.emplace_back([&] {
            while (writing) {
                const std::optional<RegistryTree> tree = Registry::read();
                ++reads;
                if (!tree || tree->value("Q.Cls\\Clsid") != "{1}" ||
                    tree->value("CLSID\\{1}\\InprocServer32") != "/lib/q.so") {
                    ++misses;
                }
            }
        });
    }
    for (std::thread& t : writers) {
        t.join();
    }
    writing = false;
    for (std::thread& t : readers) {
        t.join();
    }
    EXPECT_GT(reads, 0);
    EXPECT_EQ(misses, 0) << "of " << reads << " reads";
}

TEST(RegistryTree, ParsesOnlyWellFormedRegistries) {
    RegistryTree tree;
    tree.setValue("A\\B", "", "x");
    tree.setValue("A\\B", "N", "y");
    const auto back = RegistryTree::parse(tree.serialize());
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, tree);

    for (const char* bad : {
             "",
             "[]",
             "{}",
             "\xff\xfe",
             R"({"format":"qof-automation-registry","version":2,"keys":{}})",
             R"({"format":"other","version":1,"keys":{}})",
             R"({"format":"qof-automation-registry","version":1,"keys":[]})",
             R"({"format":"qof-automation-registry","version":1,"keys":{"a":"b"}})",
             R"({"format":"qof-automation-registry","version":1,"keys":{"a":{"":1}}})",
             R"({"format":"qof-automation-registry","version":1,"keys":{"":{}}})",
         }) {
        EXPECT_FALSE(RegistryTree::parse(bad)) << bad;
    }
}

} // namespace
} // namespace qof::automation
