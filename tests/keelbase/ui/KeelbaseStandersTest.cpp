#include <gtest/gtest.h>

#include "keelbase/ui/KeelbaseStanders.hpp"
#include "platform/foundation/UserDefaults.hpp"

using Keelbase::KeelbaseStanders;

TEST(KeelbaseStanders, DeviceIdentifierIsMadeOnceAndKept) {
    const auto first = KeelbaseStanders::getUUID();
    ASSERT_EQ(first.size(), 36u);
    EXPECT_EQ(first.find_first_not_of("0123456789ABCDEF-"), std::string::npos);
    EXPECT_EQ(first[8], '-');
    EXPECT_EQ(KeelbaseStanders::getUUID(), first);
    EXPECT_EQ(platform::UserDefaults::standard().string("XUUID"), first);
}

TEST(KeelbaseStanders, StoredIdentifierWinsAndEmptyOneIsReplaced) {
    platform::UserDefaults::standard().setString("XUUID", "STORED-ID");
    EXPECT_EQ(KeelbaseStanders::getUUID(), "STORED-ID");
    platform::UserDefaults::standard().setString("XUUID", "");
    EXPECT_EQ(KeelbaseStanders::getUUID().size(), 36u);
}

TEST(KeelbaseStanders, BuildWithoutProvisioningProfileIsTestFlight) {
    EXPECT_EQ(KeelbaseStanders::getChannel(), "TestFlight");
    EXPECT_FALSE(KeelbaseStanders::getDeviceVersion().empty());
}
