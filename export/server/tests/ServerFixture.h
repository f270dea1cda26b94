// A temporary component registry with QorvHTM.so registered in it, and the server's own entry
// points for the checks a client cannot make through objects.
#pragma once

#include "platform/automation/LateBound.h"

#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace qof::server {

class ServerFixture : public ::testing::Test {
protected:
    using EntryPoint = automation::HRESULT (*)();
    using GetClassObject = automation::HRESULT (*)(automation::REFCLSID, automation::REFIID,
                                                   void**);

    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "qorvhtm.XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
        m_registry = m_dir / "registry.json";
        setenv("QOF_AUTOMATION_REGISTRY", m_registry.c_str(), 1);
        m_library = dlopen(QORVHTM_PATH, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(m_library, nullptr) << dlerror();
        ASSERT_EQ(entry("DllRegisterServer")(), automation::S_OK);
    }

    void TearDown() override {
        dlclose(m_library);
        unsetenv("QOF_AUTOMATION_REGISTRY");
        std::filesystem::remove_all(m_dir);
    }

    EntryPoint entry(const char* name) {
        return reinterpret_cast<EntryPoint>(dlsym(m_library, name));
    }
    GetClassObject getClassObject() {
        return reinterpret_cast<GetClassObject>(dlsym(m_library, "DllGetClassObject"));
    }

    std::filesystem::path m_dir;
    std::filesystem::path m_registry;
    void* m_library = nullptr;
};

} // namespace qof::server
