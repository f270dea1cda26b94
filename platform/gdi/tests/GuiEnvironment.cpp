// Every test of this executable may paint text: give them the application object fonts need.
#include "platform/gdi/GuiRuntime.h"

#include <gtest/gtest.h>

namespace {

class GuiEnvironment : public ::testing::Environment {
public:
    void SetUp() override { qof::gdi::ensureGuiApplication(); }
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

} // namespace
