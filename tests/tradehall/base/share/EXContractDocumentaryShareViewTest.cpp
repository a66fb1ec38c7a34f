// The trader poster, opened as the page bridge opens it with a page's
// "kolShare_dialog" JSON: its figures and their stepping, the long-press
// sheet, the picture saved or shared a second after the choice, and the
// poster leaving half a second after the sheet closes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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
#include "tradehall/base/kit/share/EXContractDocumentaryShareView.hpp"
#include "tradehall/base/kit/sheets/EXActionSheetView.hpp"

namespace {

using platform::CGPoint;
using platform::RunLoop;
using Tradehall::EXContractDocumentaryShareView;

// Drives the poster by touches sent to the window at the centre of its views, so layout, hit
// testing and gesture recognition all take part. Time moves only through RunLoop::advance, which
// lets the tests look just before and just after a delay.
class TraderPosterTest : public sharetest::ShareViewsFixture {
protected:
    static std::shared_ptr<EXContractDocumentaryShareView> shown() {
        return testsupport::shownView<EXContractDocumentaryShareView>();
    }
    // The null target asks for window coordinates, which are what the window's touch calls take.
    static CGPoint centre(const platform::UIView& view) {
        const auto f = view.convertRectToView(view.bounds(), nullptr);
        return {f.midX(), f.midY()};
    }
    void tap(const platform::UIView& view) {
        // Without this layout pass a new poster's frames could be out of date and the touch would
        // land elsewhere.
        appWindow->layoutIfNeeded();
        appWindow->tap(centre(view));
    }
    // A finger held on the card for `seconds`, then lifted.
    void hold(const EXContractDocumentaryShareView& poster, double seconds) {
        appWindow->layoutIfNeeded();
        const auto at = centre(*poster.shareContentView);
        appWindow->sendTouch(platform::UITouch::Phase::began, at);
        // The finger stays on one point while the clock moves, so the length of the hold alone
        // decides whether the press is recognised.
        RunLoop::advance(seconds);
        appWindow->sendTouch(platform::UITouch::Phase::ended, at);
    }
    // The long-press sheet's option row titled `title`, when one shows.
    static std::shared_ptr<platform::UIButton> option(const std::string& title) {
        // The sheet is looked for first, so that a button elsewhere with the same title is not
        // taken for an option while no sheet is up.
        auto sheet = testsupport::shownView<Tradehall::EXActionSheetView>();
        if (!sheet) return nullptr;
        return testsupport::shownView<platform::UIButton>([&](const platform::UIButton& b) {
            return b.titleForState(platform::UIControlStateNormal).value_or("") == title;
        });
    }
    // Joins the caption and the figure with a bar. A figure without a caption starts with the bar,
    // as in "|-3.50%".
    std::string shownFigure(const EXContractDocumentaryShareView& poster) const {
        return poster.amountTypeLabel->text() + "|" + poster.amountLabel->text();
    }
};

TEST_F(TraderPosterTest, APagesRequestShowsTheTraderAndItsFiguresInOrderWithTheirSignsAndColours) {
    struct Row {
        const char* json;
        std::vector<std::string> figures;  // caption|figure, in order
        std::vector<bool> rising;
    };
    // A key that is absent gives no entry, and numbers are taken as JSON text or as JSON numbers.
    // Figures get two decimals: win_rate_week "1200" becomes "+1200.00" without a percent sign,
    // while the other two end in "%". Zero counts as rising and gets a "+". The colour follows the
    // value before rounding, so -0.004 prints as 0.00 but still falls.
    const std::vector<Row> rows = {
        {R"({"user_name":"Ann","win_rate_week":"1200","profit_rate":"-3.5","win_rate":"0"})",
         {"Total profit|+1200.00", "|-3.50%", "Win rate|+0.00%"},
         {true, false, true}},
        {R"({"user_name":"Ann","profit_rate":"0"})", {"|+0.00%"}, {true}},
        {R"({"user_name":"Bo","win_rate":62.5})", {"Win rate|+62.50%"}, {true}},
        // Below zero, if only just: the fall colour, and no "+".
        {R"({"user_name":"Cy","win_rate_week":"-0.004"})", {"Total profit|0.00"}, {false}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.json);
        auto poster = EXContractDocumentaryShareView::showKolShareDialog(row.json);
        ASSERT_TRUE(poster);
        EXPECT_EQ(poster->superview(), appWindow);
        // Asserted, not just expected, because the loop below uses the same index for both lists.
        ASSERT_EQ(poster->amountSource.size(), row.figures.size());
        for (std::size_t i = 0; i < row.figures.size(); ++i) {
            const auto& entry = poster->amountSource[i];
            EXPECT_EQ(entry.caption + "|" + entry.figure, row.figures[i]);
            EXPECT_EQ(entry.rising, row.rising[i]);
        }
        // The poster opens on the first entry, with the colour of that entry.
        EXPECT_EQ(shownFigure(*poster), row.figures.front());
        EXPECT_TRUE(testsupport::sameColor(poster->amountLabel->textColor(), row.rising.front()
                                                                                 ? Keelbase::ThemekLine::up()
                                                                                 : Keelbase::ThemekLine::down()));
        EXPECT_EQ(poster->descLabel->text(), "");
        EXPECT_EQ(poster->sloganLabel->text(), "Tradehall-Scan the code to learn more");
        // Closing here takes effect without moving the clock, and it clears the window for the
        // next row's poster.
        poster->onCloseAction();
        EXPECT_FALSE(shown());
    }
}

TEST_F(TraderPosterTest, TheArrowsStepThroughTheFiguresAndWrapAtBothEnds) {
    auto poster = EXContractDocumentaryShareView::showKolShareDialog(
        R"({"user_name":"Ann","win_rate_week":"1200","profit_rate":"-3.5","win_rate":"55"})");
    ASSERT_TRUE(poster);
    EXPECT_EQ(poster->usernameLabel->text(), "Ann");
    std::vector<std::string> seen;
    // Three taps go through indexes 1, 2 and back to 0, so the opening figure is the last one
    // recorded.
    for (int i = 0; i < 3; ++i) {
        tap(*poster->rightButton);
        seen.push_back(shownFigure(*poster));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"|-3.50%", "Win rate|+55.00%", "Total profit|+1200.00"}));
    EXPECT_EQ(poster->sourceIndex, 0);
    // Left from index 0 goes round to index 2.
    tap(*poster->leftButton);
    EXPECT_EQ(shownFigure(*poster), "Win rate|+55.00%") << "left from the first goes to the last";
    EXPECT_EQ(poster->sourceIndex, 2);
    EXPECT_TRUE(testsupport::sameColor(poster->amountLabel->textColor(), Keelbase::ThemekLine::up()));
    // This second step lands on index 1, the -3.50% figure: the colour has to change with each
    // step and not only when the poster opens.
    tap(*poster->leftButton);
    EXPECT_TRUE(testsupport::sameColor(poster->amountLabel->textColor(), Keelbase::ThemekLine::down()));
}

TEST_F(TraderPosterTest, OneFigureStaysWhateverTheArrowsAndNoneLeavesTheInterfaceFilesTexts) {
    auto one = EXContractDocumentaryShareView::showKolShareDialog(R"({"win_rate":"40"})");
    ASSERT_TRUE(one);
    // With a single entry, wrapping in either direction comes back to the same figure.
    for (auto* button : {one->leftButton.get(), one->rightButton.get(), one->rightButton.get()}) {
        tap(*button);
        EXPECT_EQ(shownFigure(*one), "Win rate|+40.00%");
    }
    one->onCloseAction();

    auto none = EXContractDocumentaryShareView::showKolShareDialog(R"({"user_name":"Ann"})");
    ASSERT_TRUE(none);
    // A request without figures still opens the poster, with an empty list, so the labels keep the
    // texts they were loaded with.
    EXPECT_TRUE(none->amountSource.empty());
    const auto before = shownFigure(*none);
    EXPECT_EQ(before, "Total profit|--");
    // On an empty list there is no index to wrap to, so both arrows must leave the labels alone.
    tap(*none->rightButton);
    tap(*none->leftButton);
    EXPECT_EQ(shownFigure(*none), before);
}

TEST_F(TraderPosterTest, TextThatIsNoJsonObjectOrNoWindowShowsNothing) {
    // The first two do not parse at all. The last two are valid JSON but not objects, and are
    // turned down just the same.
    for (const char* data : {"", "win_rate=5", "[]", "null"}) {
        SCOPED_TRACE(data);
        EXPECT_FALSE(EXContractDocumentaryShareView::showKolShareDialog(data));
    }
    EXPECT_FALSE(shown());
    // After the reset there is no window to show the poster on, so even a well-formed request
    // gives nothing.
    platform::UIApplication::shared().reset();
    EXPECT_FALSE(EXContractDocumentaryShareView::showKolShareDialog(R"({"win_rate":"5"})"));
}

TEST_F(TraderPosterTest, ThePosterCoversTheWindowAndItsCloseButtonTakesItAway) {
    auto poster = EXContractDocumentaryShareView::showKolShareDialog(
        R"({"user_name":"Ann","win_rate_week":"1200.5","profit_rate":"38.2","win_rate":"62.5"})");
    ASSERT_TRUE(poster);
    appWindow->layoutIfNeeded();
    EXPECT_EQ(poster->frame(), appWindow->bounds());
    // The card and the controls are compared in window coordinates, since frames of views with
    // different parents cannot be compared directly.
    const auto card = poster->shareContentView->convertRectToView(poster->shareContentView->bounds(), nullptr);
    EXPECT_TRUE(poster->qrCodeImageView->image());
    for (const auto* outside : {poster->leftButton.get(), poster->rightButton.get(), poster->closeButton.get()}) {
        const auto f = outside->convertRectToView(outside->bounds(), nullptr);
        EXPECT_FALSE(card.intersects(f)) << "controls stay out of the shared picture";
    }
    root->view()->setBackgroundColor(Keelbase::ThemeView::bg());
    sharetest::docsPicture("tradehall-trader-poster.png", platform::ScreenRenderer::screenPNG(2));
    tap(*poster->closeButton);
    EXPECT_FALSE(shown());
}

TEST_F(TraderPosterTest, OnlyAHeldPressOpensTheSheetAndABackgroundTapClosesOnlyTheSheet) {
    auto poster = EXContractDocumentaryShareView::showKolShareDialog(R"({"user_name":"Ann","win_rate":"40"})");
    ASSERT_TRUE(poster);
    // 0.2 s is too short for the press and 0.6 s is long enough. The second that follows each hold
    // gives a sheet time to appear, so its absence here is not mere lateness.
    hold(*poster, 0.2);
    RunLoop::advance(1);
    EXPECT_FALSE(option("Save image")) << "a touch that ends before the press is recognised opens nothing";

    hold(*poster, 0.6);
    RunLoop::advance(1);
    ASSERT_TRUE(option("Save image"));
    ASSERT_TRUE(option("Share"));
    // The sheet's dimmed background.
    auto sheet = testsupport::shownView<Tradehall::EXActionSheetView>();
    // The sheet is shown in EntryKit's own window, so the tap that closes it must go there and not
    // to appWindow.
    auto entry = Keelbase::KeelbaseAlert::isCurrentlyDisplaying() ? EntryKit::EntryDisplay::window() : nullptr;
    ASSERT_TRUE(entry);
    // A point near the top of the window, over the dimmed part and away from the option rows.
    entry->tap({187.5, 40});
    RunLoop::advance(1);
    EXPECT_FALSE(testsupport::shownView<Tradehall::EXActionSheetView>());
    EXPECT_TRUE(shown()) << "the poster stays";
    EXPECT_TRUE(platform::DeviceStandIns::shared().savedPhotos.empty());
}

TEST_F(TraderPosterTest, SavingRendersTheCardSavesItASecondLaterAndThePosterLeavesHalfASecondAfterTheSheet) {
    struct Row {
        const char* what;
        platform::AuthorizationStatus access;
        std::size_t saved;
        const char* toast;
    };
    for (const auto& row :
         {Row{"allowed", platform::AuthorizationStatus::Authorized, 1, "Picture saved"},
          Row{"refused", platform::AuthorizationStatus::Denied, 0, "The picture could not be saved"}}) {
        SCOPED_TRACE(row.what);
        // Empties the album of the previous row, which would otherwise be counted again. The
        // access is set after it, so that the reset cannot undo it.
        platform::DeviceStandIns::reset();
        platform::DeviceStandIns::shared().photos = row.access;
        auto poster = EXContractDocumentaryShareView::showKolShareDialog(R"({"user_name":"Ann","win_rate":"40"})");
        ASSERT_TRUE(poster);
        std::shared_ptr<platform::UIImage> picture;
        // The poster's own handler is kept and called from the wrapper, so the picture can be
        // looked at while the real save still runs. The wrapper refers to locals of this loop
        // turn, so it has to fire before the turn ends.
        auto save = poster->endCaptureImage;
        poster->endCaptureImage = [&](const std::shared_ptr<platform::UIImage>& image, int option) {
            picture = image;
            save(image, option);
        };
        hold(*poster, 0.6);
        RunLoop::advance(1);
        auto saveRow = option("Save image");
        ASSERT_TRUE(saveRow);
        // The option row is in the sheet's window, not in the one the fixture's tap uses.
        testsupport::tapInItsWindow(*saveRow);
        // Counted from the tap, the clock stops at 0.41, 0.86, 1.39 and 1.42 s. The choice arrives
        // at 0.4 s, so the save is due at 1.4 s, between the last two stops. The poster is still
        // up at 0.86 s and gone by 1.39 s.
        RunLoop::advance(0.41);  // the sheet reports the choice 0.4 s after the tap
        ASSERT_TRUE(picture);
        // The picture is the card alone, at the screen's scale, without the arrows and the close
        // button around it.
        EXPECT_EQ(picture->size(), poster->shareContentView->frame().size);
        EXPECT_EQ(picture->scale(), platform::UIScreen::mainScreen().scale());
        // The code is decoded from the rendered pixels, which shows that it is legible in the
        // picture and holds the invite link.
        EXPECT_EQ(sharetest::zbarCodes(*picture), std::vector<std::string>{sharetest::kInviteLink});
        EXPECT_TRUE(shown());
        RunLoop::advance(0.45);
        EXPECT_TRUE(shown()) << "the sheet closes first, then the poster waits half a second";
        RunLoop::advance(0.53);
        EXPECT_FALSE(shown());
        EXPECT_TRUE(platform::DeviceStandIns::shared().savedPhotos.empty()) << "the save waits a second";
        RunLoop::advance(0.03);
        // With access refused nothing reaches the album, and the toast read below says so.
        EXPECT_EQ(platform::DeviceStandIns::shared().savedPhotos.size(), row.saved);
        RunLoop::advance(1.2);
        EXPECT_EQ(toast(), row.toast);
        // Long enough for the toast to go, so that the next row does not read this one's.
        RunLoop::advance(4);
    }
}

TEST_F(TraderPosterTest, SharingHandsThePictureAloneToTheSystemShareSheetASecondLater) {
    auto poster = EXContractDocumentaryShareView::showKolShareDialog(R"({"user_name":"Ann","profit_rate":"12"})");
    ASSERT_TRUE(poster);
    hold(*poster, 0.6);
    RunLoop::advance(1);
    auto shareRow = option("Share");
    ASSERT_TRUE(shareRow);
    testsupport::tapInItsWindow(*shareRow);
    // The choice takes 0.4 s to arrive and the share a second more, 1.4 s in all: nothing may show
    // at 1.3 s, and the share sheet must be up at 1.5 s.
    RunLoop::advance(1.3);
    EXPECT_FALSE(root->presentedViewController()) << "the share waits a second after the choice";
    RunLoop::advance(0.2);
    auto share = std::dynamic_pointer_cast<platform::UIActivityViewController>(root->presentedViewController());
    ASSERT_TRUE(share);
    // One item only: no text or link goes along with the picture.
    ASSERT_EQ(share->activityItems().size(), 1u);
    EXPECT_EQ(share->activityItems().front().kind, platform::UIActivityItem::Kind::image);
    EXPECT_EQ(share->excludedActivityTypes, (std::vector<std::string>{platform::UIActivityType::copyToPasteboard,
                                                                      platform::UIActivityType::assignToContact}));
    // By now, 1.5 s after the tap, the poster has left as it does after a save.
    EXPECT_FALSE(shown());
}

}  // namespace
