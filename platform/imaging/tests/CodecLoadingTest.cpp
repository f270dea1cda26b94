// The GUI toolkit is mapped by the first picture decoded, not when the program starts.
#include "platform/imaging/ImageCodec.h"

#include <gtest/gtest.h>
#include <link.h>
#include <string>

namespace qof::imaging {
namespace {

bool isMapped(const std::string& soname) {
    bool found = false;
    auto visit = [](dl_phdr_info* info, std::size_t, void* data) {
        auto& [name, hit] = *static_cast<std::pair<const std::string*, bool*>*>(data);
        if (info->dlpi_name != nullptr &&
            std::string(info->dlpi_name).find(*name) != std::string::npos) {
            *hit = true;
        }
        return 0;
    };
    std::pair<const std::string*, bool*> data{&soname, &found};
    dl_iterate_phdr(visit, &data);
    return found;
}

TEST(CodecLoading, QtIsMappedByTheFirstDecodeOnly) {
    ASSERT_FALSE(isMapped("libQt6Gui.so")) << "mapped before any picture";
    ASSERT_FALSE(isMapped("libqof_imaging_qt.so"));
    EXPECT_FALSE(decodeImage("no picture", "", AlphaHandling::Drop));
    EXPECT_TRUE(isMapped("libqof_imaging_qt.so"));
    EXPECT_TRUE(isMapped("libQt6Gui.so"));
}

} // namespace
} // namespace qof::imaging
