// The page share sheet, opened as the page bridge opens it with a page's
// "share_dialog" JSON: the prompt bands, the signed return and its colour,
// the side badge, the capture handed to the share sheet 0.4 s after confirm,
// saving to the album, and the taps that close it silently.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/services/DeviceServices.hpp"
#include "platform/services/UIActivityViewController.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tests/support/ColorCompare.hpp"
#include "tests/support/ShownView.hpp"
#include "tests/tradehall/base/share/ShareViewsFixture.hpp"
#include "tradehall/base/kit/share/EXShareSheet.hpp"
#include "tradehall/base/kit/share/EXShareView.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"

namespace {

using platform::RunLoop;
using Tradehall::EXShareSheet;

// Opens sheets from page JSON and reads their labels directly, but confirms through a real tap in
// the window, so the button has to be laid out and reachable.
class EXShareSheetTest : public sharetest::ShareViewsFixture {
protected:
    static std::shared_ptr<EXShareSheet> shown() { return testsupport::shownView<EXShareSheet>(); }
    static std::string badge(const EXShareSheet& sheet) {
        return sheet.shareV->directBtn->titleForState(platform::UIControlStateNormal).value_or("");
    }
    // Null both when nothing is presented and when the presented controller is of another kind.
    std::shared_ptr<platform::UIActivityViewController> presented() const {
        return std::dynamic_pointer_cast<platform::UIActivityViewController>(root->presentedViewController());
    }
    void tapConfirm(const EXShareSheet& sheet) {
        // The button's frame is only right after layout, and the tap point is worked out from it.
        appWindow->layoutIfNeeded();
        const auto f = sheet.saveBtn->convertRectToView(sheet.saveBtn->bounds(), nullptr);
        appWindow->tap({f.midX(), f.midY()});
    }
};

TEST_F(EXShareSheetTest, ThePromptFollowsTheReturnsBandsWithTheBoundsOnTheCloserSide) {
    // A bound belongs to the band nearer zero: 50 gives winPrompt50 and 50.01 winPrompt100, while
    // -5 gives losePrompt5 and -5.01 losePrompt10. Zero is a gain, but "-0" goes to the losing
    // side, so the sign counts even when the value is zero. "1e3" is read as 1000 and lands in the
    // top band.
    const std::vector<std::pair<const char*, const char*>> rows = {
        {"50.01", "common_share_winPrompt100"}, {"50", "common_share_winPrompt50"},
        {"20.01", "common_share_winPrompt50"},  {"20", "common_share_winPrompt20"},
        {"10.01", "common_share_winPrompt20"},  {"10", "common_share_winPrompt10"},
        {"5.01", "common_share_winPrompt10"},   {"5", "common_share_winPrompt5"},
        {"0", "common_share_winPrompt5"},       {"-0", "common_share_losePrompt5"},
        {"-5", "common_share_losePrompt5"},     {"-5.01", "common_share_losePrompt10"},
        {"-10", "common_share_losePrompt10"},   {"-10.01", "common_share_losePrompt20"},
        {"-20", "common_share_losePrompt20"},   {"-20.01", "common_share_losePrompt50"},
        {"-50", "common_share_losePrompt50"},   {"-50.01", "common_share_losePrompt100"},
        {"1e3", "common_share_winPrompt100"},
    };
    for (const auto& [percent, key] : rows) EXPECT_EQ(Tradehall::shareProfitPromptKey(percent), key) << percent;
}

TEST_F(EXShareSheetTest, APagesRequestFillsTheCardWithItsPromptSignedReturnSideAndColumns) {
    // The return's colour and the badge's colour are separate columns because they come from
    // separate keys and can differ.
    struct Row {
        const char* json;
        const char* prompt;
        const char* rate;
        bool rises;
        const char* badge;
        bool longBadge;
    };
    // Only a side of 2, as text or as a number, gives "Short". "1", an empty text, a missing key
    // and "02" all give "Long", so "02" is not read as the number 2. The rate also comes as text
    // or number and is written with two decimals and a sign: 50 becomes "+50.00%". "12%" is not a
    // number, so it is treated like a missing rate.
    const std::vector<Row> rows = {
        {R"({"rate":"0","side":"1"})", "\"Every gain counts\"", "+0.00%", true, "Long", true},
        {R"({"rate":"-3.5","side":"2"})", "\"Only a small dip\"", "-3.50%", false, "Short", false},
        {R"({"rate":"12.3","side":""})", "\"A trader worth following\"", "+12.30%", true, "Long", true},
        {R"({"rate":50,"side":2})", "\"An outstanding call\"", "+50.00%", true, "Short", false},
        {R"({"rate":"-50","side":"02"})", "\"A tough round\"", "-50.00%", false, "Long", true},
        {R"({"rate":"88.8"})", "\"A trade to remember\"", "+88.80%", true, "Long", true},
        // No number: the card keeps "--%" and says nothing rather than "%" in the fall colour.
        {R"({})", "", "--%", true, "Long", true},
        {R"({"rate":"12%"})", "", "--%", true, "Long", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.json);
        auto sheet = EXShareSheet::showShareDialog(row.json);
        ASSERT_TRUE(sheet);
        EXPECT_EQ(sheet->superview(), appWindow) << "over the key window";
        const auto& card = *sheet->shareV;
        EXPECT_EQ(card.defineLabel->text(), row.prompt);
        EXPECT_EQ(card.rateLabel->text(), row.rate);
        EXPECT_TRUE(testsupport::sameColor(card.rateLabel->textColor(),
                                           row.rises ? Keelbase::ThemekLine::up() : Keelbase::ThemekLine::down()));
        EXPECT_EQ(badge(*sheet), row.badge);
        // The badge uses the same two colours as the return but follows the side: with rate 50 and
        // side 2 the return has the rise colour and the badge the fall colour.
        EXPECT_TRUE(testsupport::sameColor(card.directBtn->backgroundColor(),
                                           row.longBadge ? Keelbase::ThemekLine::up() : Keelbase::ThemekLine::down()));
        // Takes the sheet away before the next row puts up its own.
        sheet->dismiss();
    }
}

TEST_F(EXShareSheetTest, TheColumnsShowTheContractTheAverageCostAndTheTraderUnderTheirCaptions) {
    auto sheet = EXShareSheet::showShareDialog(
        R"({"rate":"7","side":"1","symbol":"BTC-USDT","avg_cost_px":"27000.5","kol_name":"Ann","instrument_id":"1"})");
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(sheet->shareDialog);
    // The id is kept with the parsed request, although none of the labels checked below shows it.
    EXPECT_EQ(sheet->shareDialog->instrument_id, "1");
    const auto& card = *sheet->shareV;
    EXPECT_EQ(card.nameLabel->text(), "Perpetual");
    EXPECT_EQ(card.swapName->text(), "BTC-USDT");
    EXPECT_EQ(card.fairLabel->text(), "Last price");
    // The price is shown as it came, "27000.5", without the two decimals the return gets.
    EXPECT_EQ(card.fairPrice->text(), "27000.5");
    EXPECT_EQ(card.openLabel->text(), "Trader");
    EXPECT_EQ(card.openPrice->text(), "Ann");
    EXPECT_EQ(sheet->saveBtn->titleForState(platform::UIControlStateNormal).value_or(""), "Share");

    // A request with no keys fills the columns with nothing but keeps the captions.
    sheet->dismiss();
    // An empty object is still an object, so the sheet opens, unlike for the texts in the next
    // test.
    sheet = EXShareSheet::showShareDialog("{}");
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->shareV->swapName->text(), "");
    EXPECT_EQ(sheet->shareV->openPrice->text(), "");
    EXPECT_EQ(sheet->shareV->openLabel->text(), "Trader");
}

TEST_F(EXShareSheetTest, TextThatIsNoJsonObjectOrNoKeyWindowShowsNothing) {
    // "[1,2]" and the quoted text are valid JSON but not objects, and the last one is an object
    // cut off after its colon. None may leave a sheet behind.
    for (const char* data : {"", "rate=5", "[1,2]", "\"rate\"", "{\"rate\":"}) {
        SCOPED_TRACE(data);
        EXPECT_FALSE(EXShareSheet::showShareDialog(data));
        EXPECT_FALSE(shown());
    }
    // After the reset there is no key window, so a good request gives nothing either.
    platform::UIApplication::shared().reset();
    EXPECT_FALSE(EXShareSheet::showShareDialog(R"({"rate":"5"})"));
}

TEST_F(EXShareSheetTest, TheCardSitsAboveTheConfirmButtonOnTheDimmedScreen) {
    auto sheet = EXShareSheet::showShareDialog(R"({"rate":"5"})");
    ASSERT_TRUE(sheet);
    appWindow->layoutIfNeeded();
    EXPECT_EQ(sheet->frame(), (platform::CGRect{0, 0, 375, 812}));
    EXPECT_TRUE(testsupport::sameColor(sheet->backgroundColor(), Keelbase::ThemeView::mask()));
    // Across, (375 - 280) / 2 is 47.5. Down, the sum centres a height of 476 plus 84, the 40-point
    // gap and the 44-point button, which gives 126. The card itself is 500 high.
    EXPECT_EQ(sheet->shareV->frame(), (platform::CGRect{47.5, (812 - 476 - 84) / 2.0, 280, 500}));
    // Starts 40 points under the card's lower edge: 126 + 500 + 40 is 666. Across, (375 - 140) / 2
    // is 117.5.
    EXPECT_EQ(sheet->saveBtn->frame(), (platform::CGRect{117.5, 126 + 500 + 40, 140, 44}));
    EXPECT_FALSE(sheet->shareV->clipsToBounds());
}

TEST_F(EXShareSheetTest, ConfirmClosesTheSheetAndHandsTheCaptureLayoutPictureToTheShareSheetAfterFourTenths) {
    // The picture keeps its size in points while its pixels follow the screen: 375 by 667 points
    // is 1125 by 2001 pixels at scale 3.
    for (const double scale : {1.0, 3.0}) {
        SCOPED_TRACE(scale);
        platform::UIScreen::mainScreen().setScale(scale);
        // Also clears the list of shares, so the count of one at the end holds for each scale
        // separately.
        platform::DeviceStandIns::reset();
        // The person picks an activity as soon as the sheet is up.
        platform::DeviceStandIns::shared().shareAnswer = platform::DeviceStandIns::ShareAnswer{"copyToPasteboard"};
        auto sheet = EXShareSheet::showShareDialog(
            R"({"rate":"-3.5","side":"2","symbol":"ETH-USDT","avg_cost_px":"3120.45","kol_name":"Ann"})");
        ASSERT_TRUE(sheet);
        // Watches the sheet's lifetime without prolonging it.
        std::weak_ptr<EXShareSheet> weak = sheet;
        // The card and the capture view are held on their own, so they can still be examined after
        // the test lets go of the sheet.
        const auto card = sheet->shareV;
        const auto capture = sheet->shareBgView();
        // With the test's own reference gone, only the window and later the pending share keep the
        // sheet alive. The lifetime checks below would prove nothing otherwise.
        sheet.reset();
        // The locked pointer lasts until the end of this statement, so the sheet stays alive
        // through a tap that takes it off the window.
        tapConfirm(*weak.lock());
        EXPECT_FALSE(shown()) << "the sheet leaves at once";
        // The stops at 0.39 s and 0.41 s close in on the 0.4 s wait from both sides.
        RunLoop::advance(0.39);
        EXPECT_FALSE(presented()) << "the picture waits 0.4 s";
        EXPECT_TRUE(weak.lock()) << "the wait keeps the sheet";
        RunLoop::advance(0.02);
        auto share = presented();
        ASSERT_TRUE(share);
        EXPECT_EQ(share->modalPresentationStyle, platform::UIModalPresentationStyle::fullScreen);
        EXPECT_EQ(share->excludedActivityTypes, (std::vector<std::string>{platform::UIActivityType::copyToPasteboard,
                                                                          platform::UIActivityType::assignToContact}));
        ASSERT_EQ(share->activityItems().size(), 1u);
        const auto image = share->activityItems().front().image;
        ASSERT_TRUE(image);
        // The capture has a layout of its own, larger than the 280 by 500 card on the screen.
        EXPECT_EQ(image->size(), (platform::CGSize{375, 667}));
        EXPECT_EQ(image->pixelWidth(), static_cast<int>(375 * scale));
        EXPECT_EQ(image->pixelHeight(), static_cast<int>(667 * scale));

        // The capture layout: a 345-point header and the 90-point code that reads back.
        EXPECT_EQ(card->superview(), capture) << "the card is not put back";
        EXPECT_EQ(card->bgView->frame().size.height, 345);
        // 90 points at scale 3 make a code 270 pixels wide, three times the detail it has at scale
        // 1.
        EXPECT_EQ(card->qrView->frame().size, (platform::CGSize{90, 90}));
        // At one pixel a point the code has two pixels a module, below what a camera reads.
        if (scale > 1) {
            EXPECT_EQ(sharetest::zbarCodes(*image), std::vector<std::string>{sharetest::kInviteLink});
        }
        // The header's top corner is the picture's, the footer under the rule the card's background.
        EXPECT_NE(image->pixelAt(2, 2), image->pixelAt(2, static_cast<int>(600 * scale)));
        if (scale == 3.0) sharetest::docsPicture("tradehall-share-card.png", image->pngData());

        RunLoop::advance(1);
        EXPECT_FALSE(presented()) << "the share sheet stand-in answers and closes";
        EXPECT_FALSE(weak.lock()) << "nothing holds the finished sheet";
        EXPECT_EQ(platform::DeviceStandIns::shared().shares.size(), 1u);
    }
}

TEST_F(EXShareSheetTest, ATapOnTheCardOrTheDimmedScreenClosesTheSheetWithoutSharing) {
    // The first point lies inside the card, which spans 47.5 to 327.5 across and 126 to 626 down.
    // The second is on the dimmed screen outside it.
    for (const platform::CGPoint point : {platform::CGPoint{187.5, 300}, platform::CGPoint{20, 20}}) {
        auto sheet = EXShareSheet::showShareDialog(R"({"rate":"5"})");
        ASSERT_TRUE(sheet);
        int calls = 0;
        // Replaces the callback with a counter. It must still be zero a second later, well past
        // the 0.4 s after which a confirmed sheet would report.
        sheet->alertCallback = [&](int, const std::shared_ptr<platform::UIImage>&) { ++calls; };
        appWindow->layoutIfNeeded();
        appWindow->tap(point);
        EXPECT_FALSE(shown());
        RunLoop::advance(1);
        EXPECT_EQ(calls, 0);
        EXPECT_FALSE(presented());
    }
}

TEST_F(EXShareSheetTest, OneConfirmTapSharesOnce) {
    auto sheet = EXShareSheet::showShareDialog(R"({"rate":"5"})");
    ASSERT_TRUE(sheet);
    std::vector<int> actions;
    // Put in place before the tap, so the action and its picture are recorded here.
    sheet->alertCallback = [&](int action, const std::shared_ptr<platform::UIImage>& image) {
        actions.push_back(action);
        EXPECT_TRUE(image);
    };
    tapConfirm(*sheet);
    // This tap comes while the first is still waiting its 0.4 s, and it must not start a second
    // share. The test's own pointer keeps the sheet alive for it.
    tapConfirm(*sheet);
    RunLoop::advance(1);
    EXPECT_EQ(actions, std::vector<int>{EXShareSheet::share});
}

TEST_F(EXShareSheetTest, SavingWritesTheAlbumAndSaysSoWhileCancellingDoesNothing) {
    struct Row {
        const char* what;
        // A pointer to the method each row calls, so saving and cancelling are run directly and
        // not through a button.
        void (EXShareSheet::*action)();
        platform::AuthorizationStatus access;
        std::size_t saved;
        const char* toast;
    };
    const std::vector<Row> rows = {
        {"save", &EXShareSheet::clickSave, platform::AuthorizationStatus::Authorized, 1, "Picture saved"},
        {"save refused", &EXShareSheet::clickSave, platform::AuthorizationStatus::Denied, 0,
         "The picture could not be saved"},
        {"cancel", &EXShareSheet::clickCancel, platform::AuthorizationStatus::Authorized, 0, "<none>"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // Empties the album before each row, so the saved count belongs to that row alone. The
        // access is set only after the reset.
        platform::DeviceStandIns::reset();
        platform::DeviceStandIns::shared().photos = row.access;
        auto sheet = EXShareSheet::showShareDialog(R"({"rate":"5"})");
        ASSERT_TRUE(sheet);
        ((*sheet).*row.action)();
        // All three actions take the sheet away at once, before the clock moves.
        EXPECT_FALSE(shown());
        // The first step passes the 0.4 s wait, and the second gives the save time to finish and
        // its toast time to show.
        RunLoop::advance(0.41);
        RunLoop::advance(1.2);
        EXPECT_EQ(platform::DeviceStandIns::shared().savedPhotos.size(), row.saved);
        EXPECT_EQ(toast(), row.toast);
        // Neither saving nor cancelling opens the share sheet.
        EXPECT_FALSE(presented());
        // Lets the toast go, or the cancel row would find the one left by the refused save.
        RunLoop::advance(4);
    }
}

}  // namespace
