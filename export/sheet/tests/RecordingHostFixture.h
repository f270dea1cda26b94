// A scratch folder with a registry of its own in which the recording host is "Excel.Application",
// and the host's log of calls.
#pragma once

#include "platform/automation/Activation.h"
#include "testsupport/ScratchDir.h"

#include <cstdlib>
#include <dlfcn.h>
#include <sstream>
#include <string>
#include <vector>

namespace qof::sheet {

class RecordingHostTest : public testsupport::ScratchDirTest {
protected:
    void SetUp() override {
        ScratchDirTest::SetUp();
        setenv("QOF_AUTOMATION_REGISTRY", (m_dir / "registry.json").c_str(), 1);
        // The same file the registry names: the runtime's dlopen gets this very copy.
        m_host = dlopen(RECORDING_HOST_PATH, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(m_host, nullptr) << dlerror();
        ASSERT_EQ(function<automation::HRESULT()>("DllRegisterServer")(), automation::S_OK);
        function<void()>("RecordingHostReset")();
    }
    void TearDown() override {
        dlclose(m_host);
        unsetenv("QOF_AUTOMATION_REGISTRY");
        ScratchDirTest::TearDown();
    }

    template <typename Signature> Signature* function(const char* name) {
        return reinterpret_cast<Signature*>(dlsym(m_host, name));
    }

    // Every host call since the last reset.
    std::vector<std::string> log() {
        std::vector<std::string> lines;
        std::istringstream in(function<const char*()>("RecordingHostLog")());
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }
    // The writes and method calls only: the reads are visible in the objects' names. Characters
    // is a method that only reads.
    std::vector<std::string> effects() {
        std::vector<std::string> lines;
        for (std::string& line : log()) {
            const bool characters = line.size() > 11 && line.ends_with(".Characters");
            if (line.rfind("get ", 0) != 0 && !characters) {
                lines.push_back(std::move(line));
            }
        }
        return lines;
    }
    void resetLog() { function<void()>("RecordingHostReset")(); }
    void refuse(const char* member, const char* description) {
        function<void(const char*, const char*)>("RecordingHostRefuse")(member, description);
    }
    long hostObjects() { return function<long()>("RecordingHostObjects")(); }
    void unregisterHost() {
        ASSERT_EQ(function<automation::HRESULT()>("DllUnregisterServer")(), automation::S_OK);
    }

    void* m_host = nullptr;
};

} // namespace qof::sheet
