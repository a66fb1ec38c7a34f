/*
 * Checks the shared store of host texts and images: what it holds before any write, that a write
 * through one shared() call shows through the next, and that EXTheme and DateTools read their flag
 * and words from it. Constructing another platform::AppContext in the middle of a test brings the
 * initial values back, and the tests use this to play a second run of the program.
 */
#include <gtest/gtest.h>

#include "keelbase/foundation/DateTools.hpp"
#include "keelbase/foundation/EXTheme.hpp"
#include "keelbase/ui/presenter/EXUIDatasource.hpp"
#include "platform/core/AppContext.hpp"

using Keelbase::EXUIDatasource;

namespace {

class EXUIDatasourceTest : public testing::Test {
protected:
};

TEST_F(EXUIDatasourceTest, BeforeTheHostWritesOnlyThreeTextsAreSetAndImagesDrawNothing) {
    const auto& d = EXUIDatasource::shared();
    EXPECT_EQ(d.confirmTitle, "Confirm");
    EXPECT_EQ(d.cancelTitle, "Cancel");
    EXPECT_EQ(d.networkError, "Network Error");
    for (const std::string* text : std::initializer_list<const std::string*>{
             &d.camecaErrorTip, &d.albumErrorTip, &d.check_network_settings, &d.common_tip_nodata, &d.check_network,
             &d.noun_date_day, &d.noun_date_hour, &d.noun_date_minute, &d.scan_tip_aimToScan, &d.check_refresh_more,
             &d.scan_photo_title, &d.scan_fail_msg, &d.no_data, &d.alertOnlyBtnTitle, &d.refresh_up_Title,
             &d.refresh_down_Title, &d.refresh_trigger, &d.refresh_refreshing, &d.refresh_noMoreData}) {
        EXPECT_TRUE(text->empty());
    }
    for (const auto* image :
         {&d.common_back_img, &d.scan_photo_img, &d.emptyImage, &d.refresh_image, &d.netFailImage}) {
        // Asserted rather than expected, because the next line dereferences the pointer and a null
        // one would crash the whole test program.
        ASSERT_TRUE(*image) << "an empty image, not an absent one";
        EXPECT_TRUE((*image)->isEmpty());
    }
    EXPECT_FALSE(d.check_img);
    EXPECT_FALSE(d.unCheck_img);
    EXPECT_FALSE(d.isDarkConfig);
    EXPECT_FALSE(d.supportVoiceCode);
}

TEST_F(EXUIDatasourceTest, WritesAreSeenByLaterReadersAndTheDarkFlagIsTheThemes) {
    EXUIDatasource::shared().confirmTitle = "OK";
    EXUIDatasource::shared().isDarkConfig = true;
    EXPECT_EQ(EXUIDatasource::shared().confirmTitle, "OK");
    EXPECT_TRUE(Keelbase::EXTheme::isDarkConfig()) << "the initial theme reads the host's wish";

    // While this context lives, shared() answers with initial values again, so the "OK" and the
    // dark flag written above are gone.
    platform::AppContext nextRun;
    EXPECT_EQ(EXUIDatasource::shared().confirmTitle, "Confirm");
    EXPECT_FALSE(Keelbase::EXTheme::isDarkConfig());
}

TEST_F(EXUIDatasourceTest, DateWordsAreTheOnesTheRunningTimeTextReads) {
    auto& d = EXUIDatasource::shared();
    d.noun_date_day = "d";
    d.noun_date_hour = "h";
    d.noun_date_minute = "m";
    // Each word follows its number directly and the spaces belong to the format, so once the new
    // context empties the words, "0d 0h 0m" becomes "0 0 0".
    EXPECT_EQ(Keelbase::DateTools::updateTimeToCurrennTime(0, false, 0, false), "0d 0h 0m");
    platform::AppContext nextRun;
    EXPECT_EQ(Keelbase::DateTools::updateTimeToCurrennTime(0, false, 0, false), "0 0 0");
}

}  // namespace
