/*
 * Checks how the stored version text decides the answer of applyUpdateVersion: true comes back
 * just when a different text was already saved, and the new text is stored in each case, so the
 * calls build on one another and must stay in order.
 */
#include <gtest/gtest.h>

#include "platform/foundation/Folders.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "tests/support/TestSupport.hpp"
#include "tradehall/base/core/stores/EXAppCache.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/core/stores/EXAppVersionHandler.hpp"

using namespace Tradehall;

TEST(EXAppVersionHandler, FirstVersionIsRecordedSilentlyAndLaterChangesReloadTheMarkets) {
    platform::Folders::setDataDirectory(testsupport::makeTempDir("updateversion"));
    // Has to follow setDataDirectory, so that the standard store is opened again in the empty
    // folder and "7" meets no earlier value.
    platform::UserDefaults::resetStandard();
    EXPECT_FALSE(EXAppVersionHandler::applyUpdateVersion("7"));
    EXPECT_EQ(platform::UserDefaults::standard().string("updateVersion"), "7");
    EXPECT_FALSE(EXAppVersionHandler::applyUpdateVersion("7"));
    EXPECT_TRUE(EXAppVersionHandler::applyUpdateVersion("8"));
    EXPECT_EQ(platform::UserDefaults::standard().string("updateVersion"), "8");
    // A stored value that is not text is replaced without a reload.
    platform::UserDefaults::standard().setInteger("updateVersion", 8);
    EXPECT_FALSE(EXAppVersionHandler::applyUpdateVersion("9"));
    EXPECT_EQ(platform::UserDefaults::standard().string("updateVersion"), "9");
}
