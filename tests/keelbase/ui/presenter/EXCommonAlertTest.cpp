/*
 * Checks the EXCommonAlert card: which rows and buttons its inputs produce, how they are laid out
 * and coloured, what a tap does, and how the finished card looks against golden images. Most tests
 * create a card, fill it through configAlert, present it in the entry window and then read frames
 * or tap at window points, since frames mean something only after the presentation has settled and
 * layout has run. A tap dismisses the card before the callback hears which button it was. The last
 * tests drive the camera and photo permission alert, which is built on the same card.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "keelbase/foundation/EXTheme.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/ui/presenter/EXCommonAlert.hpp"
#include "keelbase/ui/presenter/EXImagePHPicker.hpp"
#include "platform/graphics/CGContext.hpp"
#include "platform/graphics/CGPath.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIGraphics.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/text/NSAttributedString.hpp"
#include "platform/ui/CAShapeLayer.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIStackView.hpp"
#include "tests/keelbase/ui/presenter/PresenterFixture.hpp"
#include "tests/support/GoldenImage.hpp"

using EntryKit::EntryDisplay;
using Keelbase::BottomBtnLayoutStyle;
using Keelbase::BottomBtnType;
using Keelbase::BtnStyle;
using Keelbase::EXCommonAlert;
using Keelbase::KeelbaseAlert;
using platform::CGRect;
using platform::UIControlStateHighlighted;
using platform::UIControlStateNormal;
using platform::UIControlStateSelected;

namespace {

class EXCommonAlertTest : public presentertest::PresenterFixture {
protected:
    // Presents the card as the callers do: 20 points in from each side.
    static void present(const std::shared_ptr<EXCommonAlert>& card) {
        // The 20 point inset on each side turns the 375 point window into the card width of 335
        // that the expected frames are worked out from. Settling and then forcing layout has to
        // come before a test reads a frame or taps, because the card gets its width only here.
        KeelbaseAlert::showAlert(card, 20, false, EntryKit::WindowLevel::alerts());
        settle();
        entryWindow()->layoutIfNeeded();
    }
    // Gives the view's rectangle in the parent's coordinates even when other views lie between
    // them, so expected frames can be written relative to the row or the card.
    static CGRect in(const std::shared_ptr<platform::UIView>& view, const std::shared_ptr<platform::UIView>& parent) {
        return view->convertRectToView(view->bounds(), parent.get());
    }
    static std::shared_ptr<platform::UIImage> icon() {
        return platform::UIImage::imageWithColor(platform::UIColor::colorWithRed(0.2, 0.5, 0.9), {60, 60});
    }
    // The centre of a button in window points.
    static platform::CGPoint centre(const std::shared_ptr<platform::UIButton>& button) {
        const CGRect r = button->convertRectToView(button->bounds(), nullptr);
        return {r.midX(), r.midY()};
    }
};

// One set of inputs with the geometry it must give. The optional inputs keep "absent" apart from a
// set value: an absent layout puts the buttons side by side, and an absent onlyOne shows both.
struct LayoutCase {
    std::string what;
    bool image;
    std::optional<std::string> message;
    std::optional<BottomBtnLayoutStyle> layout;
    std::optional<bool> onlyOne;
    std::optional<std::string> onlyOneTitle;
    // Expected:
    double titleTop;
    // Space above the buttons, the buttons and 20 points below. Side by side it is 20 + 44 + 20 =
    // 84. Stacked, a gap of 8 lies between the two buttons, giving 20 + 44 + 8 + 44 + 20 = 136.
    // The card with neither image nor message has 32 points on top instead of 20, so 32 + 44 + 20
    // = 96.
    double rowHeight;
    CGRect cancel;  // in the button row; empty: hidden
    // Side by side, the 335 points lose 20 at each edge and 16 between the buttons: (335 - 56) / 2
    // = 139.5 each, and the second starts at 20 + 139.5 + 16 = 175.5. Stacked or alone, a button
    // takes 335 - 40 = 295.
    CGRect confirm;
    // Absent when the single button was given no title of its own: the confirm title "Sure" is
    // passed in that case too, but must not be used in its place.
    std::optional<std::string> confirmTitle;
};

TEST_F(EXCommonAlertTest, RowsAndButtonsFollowTheInputs) {
    const std::vector<LayoutCase> cases = {
        {"image, message, side by side",
         true,
         "Close every position?",
         BottomBtnLayoutStyle::horizontal,
         std::nullopt,
         std::nullopt,
         18,
         84,
         {20, 20, 139.5, 44},
         {175.5, 20, 139.5, 44},
         "Sure"},
        {"no image, no message, layout absent",
         false,
         std::nullopt,
         std::nullopt,
         std::nullopt,
         std::nullopt,
         32,
         96,
         {20, 32, 139.5, 44},
         {175.5, 32, 139.5, 44},
         "Sure"},
        {"stacked: confirm above cancel",
         true,
         "m",
         BottomBtnLayoutStyle::vertical,
         false,
         std::nullopt,
         18,
         136,
         {20, 72, 295, 44},
         {20, 20, 295, 44},
         "Sure"},
        {"one button beats side by side",
         false,
         "m",
         BottomBtnLayoutStyle::horizontal,
         true,
         "Got it",
         32,
         84,
         {},
         {20, 20, 295, 44},
         "Got it"},
        {"one button without a title",
         true,
         std::nullopt,
         std::nullopt,
         true,
         std::nullopt,
         18,
         84,
         {},
         {20, 20, 295, 44},
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto card = EXCommonAlert::create();
        // The arguments run: image, title, message, whether the message is attributed, cancel
        // title, confirm title, title of the single button, the two button styles, layout, single
        // button or not, callback. Many of them are optionals in a row, so a value put one place
        // off can still compile.
        card->configAlert(c.image ? icon() : nullptr, "Title", c.message, std::nullopt, "Cancel", "Sure",
                          c.onlyOneTitle, std::nullopt, std::nullopt, c.layout, c.onlyOne, {});
        present(card);
        EXPECT_EQ(card->frame().width(), 335);
        EXPECT_EQ(card->headImageView()->isHidden(), !c.image);
        EXPECT_EQ(card->contentView()->isHidden(), !c.message);
        EXPECT_EQ(in(card->titleLabel(), card->titleView()).minY(), c.titleTop);
        EXPECT_EQ(card->bottomBtnView()->frame().height(), c.rowHeight);
        EXPECT_EQ(card->btn1()->isHidden(), c.cancel.isEmpty());
        if (!c.cancel.isEmpty()) {
            EXPECT_EQ(in(card->btn1(), card->bottomBtnView()), c.cancel);
        }
        EXPECT_EQ(in(card->btn2(), card->bottomBtnView()), c.confirm);
        EXPECT_EQ(card->btn2()->titleForState(UIControlStateNormal), c.confirmTitle);
        // The rows stack top to bottom and the card is as tall as they are.
        const CGRect row = in(card->bottomBtnView(), card);
        // Holds only if hidden rows take no height, since the card is checked against the bottom
        // of the button row with and without the image and message rows.
        EXPECT_EQ(row.maxY(), card->bounds().height());
        if (c.image) {
            // Centred across the card: (335 - 60) / 2 = 137.5.
            EXPECT_EQ(in(card->iconImg(), card), (CGRect{137.5, 30, 60, 60}));
        }
        // Each card has to be gone before the next is presented, so that every case starts from an
        // empty entry window.
        KeelbaseAlert::dismiss();
        settle();
    }
}

TEST_F(EXCommonAlertTest, ButtonWidthsFollowTheWidthTheCardIsGivenLater) {
    auto card = EXCommonAlert::create();
    card->configAlert(nullptr, "Title", "m", std::nullopt, "No", "Yes", std::nullopt, std::nullopt, std::nullopt,
                      std::nullopt, std::nullopt, {});
    // The card is configured before it has a width, and the inset of 0 then makes it 375 wide
    // instead of 335. Each button must come out at (375 - 56) / 2 = 159.5, which a width fixed
    // while configuring would miss.
    KeelbaseAlert::showAlert(card, 0);
    settle();
    entryWindow()->layoutIfNeeded();
    EXPECT_EQ(in(card->btn1(), card->bottomBtnView()).width(), (375.0 - 56) / 2);
    EXPECT_EQ(in(card->btn2(), card->bottomBtnView()).maxX(), 375 - 20);
}

TEST_F(EXCommonAlertTest, ConfiguringAgainKeepsTheLoweredTitleAndAReplacedMessageLabelTakesTheRowInsets) {
    auto card = EXCommonAlert::create();
    card->configAlert(nullptr, "First", std::nullopt, std::nullopt, "C", "S", std::nullopt, std::nullopt, std::nullopt,
                      std::nullopt, std::nullopt, {});
    // The first call had no image, which lowered the title to 32. This one brings an image, for
    // which a fresh card would have the title at 18, yet the title stays at 32. A card that is
    // used again therefore carries layout over from earlier calls.
    card->configAlert(icon(), "Second", "Now with a message", std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                      std::nullopt, std::nullopt, std::nullopt, std::nullopt, {});
    auto replacement = platform::UILabel::create();
    replacement->setText("Replaced");
    // The label is swapped after configuring and before presenting, so the insets of 20 and 16
    // checked below must have been given to the new label by the setter or by layout, not by
    // configAlert.
    card->setContentLabel(replacement);
    present(card);
    EXPECT_FALSE(card->headImageView()->isHidden());
    EXPECT_EQ(in(card->titleLabel(), card->titleView()).minY(), 32) << "the title never moves back up";
    EXPECT_EQ(card->btn1()->titleForState(UIControlStateNormal), "C") << "absent titles leave the buttons as they were";
    EXPECT_EQ(card->contentLabel(), replacement);
    EXPECT_EQ(in(replacement, card->contentView()).minX(), 20);
    EXPECT_EQ(in(replacement, card->contentView()).minY(), 16);
}

struct StyleCase {
    std::string what;
    std::optional<BtnStyle> style;
    std::shared_ptr<platform::UIColor> background;  // null: no background image
    std::shared_ptr<platform::UIColor> title;
};

TEST_F(EXCommonAlertTest, StylesColourTheButtonWhateverItsRole) {
    // Reads one pixel, which is enough for a background of a single colour, and scales its bytes
    // to the 0 to 1 range of the expected values.
    auto color = [](const std::shared_ptr<platform::UIImage>& image) {
        const auto p = image->pixelAt(0, 0);
        return themetest::rgba(p.r / 255.0, p.g / 255.0, p.b / 255.0, p.a / 255.0);
    };
    const std::vector<StyleCase> cases = {
        {"cancel", BtnStyle::cancel, Keelbase::ThemeView::card2(), Keelbase::ThemeLabel::colorLite()},
        {"sure", BtnStyle::sure, Keelbase::UIColorEx().main2(), Keelbase::UIColorEx().text4()},
        {"other", BtnStyle::other, Keelbase::ThemeView::card2(), Keelbase::ThemeLabel::colorLite()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto card = EXCommonAlert::create();
        // The same style goes to both buttons, so a colour chosen by the button's role instead of
        // its style fails on one of them.
        card->configAlert(nullptr, "T", std::nullopt, std::nullopt, "C", "S", std::nullopt, c.style, c.style,
                          std::nullopt, std::nullopt, {});
        for (const auto& button : {card->btn1(), card->btn2()}) {
            for (const unsigned state : {UIControlStateNormal, UIControlStateHighlighted, UIControlStateSelected}) {
                auto image = button->backgroundImageForState(state);
                ASSERT_TRUE(image);
                const auto expected = themetest::rgba(c.background);
                const auto actual = color(image);
                // A pixel holds 8 bits per channel, so a colour can come back up to one step off.
                // For example 0.5 is 127.5 of 255 and is stored as 127 or 128, about 0.002 away
                // and within the 0.0039 allowed.
                for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], 1.0 / 255);
            }
            EXPECT_EQ(themetest::rgba(button->titleColorForState(UIControlStateNormal)), themetest::rgba(c.title));
            EXPECT_EQ(button->titleLabel()->font()->pointSize(), 14);
            EXPECT_TRUE(button->clipsToBounds());
        }
    }

    auto plain = EXCommonAlert::create();
    plain->configAlert(nullptr, "T", std::nullopt, std::nullopt, "C", "S", std::nullopt, std::nullopt, std::nullopt,
                       std::nullopt, std::nullopt, {});
    EXPECT_FALSE(plain->btn1()->backgroundImageForState(UIControlStateNormal));
    EXPECT_FALSE(plain->btn2()->backgroundImageForState(UIControlStateNormal));
    // Unstyled, both titles lie on the alert: white would not show, the brand yellow reads at 1.7:1.
    EXPECT_EQ(themetest::rgba(plain->btn1()->titleColorForState(UIControlStateNormal)),
              themetest::rgba(Keelbase::ThemeLabel::colorMedium()));
    EXPECT_EQ(themetest::rgba(plain->btn2()->titleColorForState(UIControlStateNormal)),
              themetest::rgba(Keelbase::ThemeLabel::colorHighlight()));
    EXPECT_EQ(plain->btn1()->layer()->cornerRadius(), 4);
}

TEST_F(EXCommonAlertTest, AttributedMessageIsLeftAlignedWithLineSpacingAndPlainOneCentred) {
    // Runs through true, false and absent, because an absent flag must act like false and give the
    // plain centred message.
    for (const std::optional<bool> attributed :
         {std::optional<bool>(true), std::optional<bool>(false), std::optional<bool>()}) {
        auto card = EXCommonAlert::create();
        card->configAlert(nullptr, "T", "Line one\nLine two", attributed, std::nullopt, std::nullopt, std::nullopt,
                          std::nullopt, std::nullopt, std::nullopt, std::nullopt, {});
        auto label = card->contentLabel();
        EXPECT_EQ(label->text(), "Line one\nLine two");
        if (attributed.value_or(false)) {
            // The spacing and alignment of an attributed message sit in the paragraph style of its
            // text, not on the label, so they are read from the first character's attributes.
            const auto style = label->attributedText()->attributesAtIndex(0).paragraphStyle;
            ASSERT_TRUE(style);
            EXPECT_EQ(style->lineSpacing, 12);
            EXPECT_EQ(style->alignment, platform::NSTextAlignment::left);
        } else {
            EXPECT_EQ(label->textAlignment(), platform::NSTextAlignment::center);
        }
    }
}

// The single button is the confirm button made wide: the test taps btn2 for it and expects the
// same report as for confirm.
struct TapCase {
    std::string what;
    bool onlyOne;
    bool cancelButton;
    BottomBtnType reported;
};

TEST_F(EXCommonAlertTest, TapDismissesTheCardFirstThenReportsTheButton) {
    const std::vector<TapCase> cases = {
        {"cancel", false, true, BottomBtnType::cancel},
        {"confirm", false, false, BottomBtnType::sure},
        {"the single button", true, false, BottomBtnType::sure},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        presentertest::SheetLog log;
        std::vector<BottomBtnType> reports;
        bool goneWhenReported = false;
        auto card = EXCommonAlert::create();
        card->configAlert(nullptr, "T", std::nullopt, std::nullopt, "C", "S", "One", std::nullopt, std::nullopt,
                          std::nullopt, c.onlyOne, [&](BottomBtnType type) {
                              // The state is taken inside the callback, since a look after the tap
                              // would find the card gone whichever came first. At this moment
                              // nothing may be displayed and the log must hold exactly one "false"
                              // entry.
                              goneWhenReported = !KeelbaseAlert::isCurrentlyDisplaying() &&
                                                 log.entries == std::vector<std::string>{"false"};
                              reports.push_back(type);
                          });
        present(card);
        entryWindow()->tap(centre(c.cancelButton ? card->btn1() : card->btn2()));
        // Compared with a list of one, so a second report from the same tap fails as well. There
        // is no settle before it: the report has to come during the tap.
        EXPECT_EQ(reports, std::vector<BottomBtnType>{c.reported});
        EXPECT_TRUE(goneWhenReported);
        settle();
    }
}

TEST_F(EXCommonAlertTest, WithoutCallbackOrWithAForeignTagATapOnlyDismisses) {
    auto card = EXCommonAlert::create();
    card->configAlert(nullptr, "T", std::nullopt, std::nullopt, "C", "S", std::nullopt, std::nullopt, std::nullopt,
                      std::nullopt, std::nullopt, {});
    present(card);
    entryWindow()->tap(centre(card->btn2()));
    EXPECT_FALSE(KeelbaseAlert::isCurrentlyDisplaying());
    settle();

    int reports = 0;
    // Set directly on the card, so the card shown before can be presented again without another
    // configAlert.
    card->alertCallBack = [&](BottomBtnType) { ++reports; };
    present(card);
    auto stranger = platform::UIButton::create();
    // Tag 7 matches no button type. The handler must still dismiss the card, but has nothing to
    // report. The conversion checked at the end gives an empty result for 2 too.
    stranger->setTag(7);
    card->onClickAction(*stranger);
    EXPECT_FALSE(KeelbaseAlert::isCurrentlyDisplaying());
    EXPECT_EQ(reports, 0);
    EXPECT_FALSE(Keelbase::bottomBtnTypeFromRawValue(2));
}

TEST_F(EXCommonAlertTest, CornersAreMaskedAgainAfterEverySizeChange) {
    auto card = EXCommonAlert::create();
    card->configAlert(nullptr, "T", std::nullopt, std::nullopt, "C", "S", std::nullopt, std::nullopt, std::nullopt,
                      std::nullopt, std::nullopt, {});
    present(card);
    // Fetches the mask anew at each call, because a size change may replace the shape layer or its
    // path. If there is none, the expectation fails and an empty path comes back, so the test goes
    // on without touching a null pointer.
    auto maskPath = [&] {
        auto shape = std::dynamic_pointer_cast<platform::CAShapeLayer>(card->layer()->mask());
        EXPECT_TRUE(shape && shape->path());
        return shape && shape->path() ? *shape->path() : platform::CGPath{};
    };
    EXPECT_EQ(maskPath().boundingBox().width(), 335);
    // For a round corner of radius r, the point (1, 1) is cut off once r is above about 3.4, and
    // (12, 12) stays inside until r is about 41. The pair shows that the corner is rounded without
    // fixing the radius.
    EXPECT_FALSE(maskPath().contains({1, 1})) << "the corner is cut off";
    EXPECT_TRUE(maskPath().contains({12, 12}));
    // The size is changed directly on the card, without presenting it again. The mask follows only
    // if it is rebuilt during layout, as a path left at 335 wide would no longer fit the 200 point
    // card.
    card->setFrame({0, 0, 200, 180});
    card->layoutIfNeeded();
    EXPECT_EQ(maskPath().boundingBox().width(), 200);
}

// The card alone, at scale 2.
std::shared_ptr<platform::UIImage> render(EXCommonAlert& card) {
    // The image has the size of the card's bounds, so the card must have been presented and laid
    // out before. At scale 2, a 335 point width becomes 670 pixels, and a change in the card's
    // height changes the image size too.
    const CGRect b = card.bounds();
    platform::UIGraphicsImageRenderer renderer(b.size, {2, false});
    return renderer.image([&](platform::CGContext&) { card.drawViewHierarchyInRect(b, true); });
}

TEST_F(EXCommonAlertTest, CardMatchesItsGoldenImagesInDayAndNightThemes) {
    struct Case {
        const char* name;
        Keelbase::EXTheme theme;
    };
    for (const auto& c : {Case{"common_alert_day", Keelbase::EXTheme::light()},
                          Case{"common_alert_night", Keelbase::EXTheme::dark()}}) {
        SCOPED_TRACE(c.name);
        // The theme is made active before the card is created, so that creating, configuring and
        // drawing the card all happen under it.
        c.theme.active();
        auto card = EXCommonAlert::create();
        card->configAlert(icon(), "Close all positions", "Every open position is closed at the market price.",
                          std::nullopt, "Cancel", "Confirm", std::nullopt, BtnStyle::cancel, BtnStyle::sure,
                          BottomBtnLayoutStyle::horizontal, false, {});
        present(card);
        // The golden folder is found from the path of this source file, so moving the file means
        // moving the folder with it.
        testsupport::expectMatchesGolden(render(*card), std::filesystem::path(__FILE__).parent_path() / "golden",
                                         c.name);
        KeelbaseAlert::dismiss();
        settle();
    }
}

// --- The permission alert built on the card ---

class EXCameraAlertTest : public EXCommonAlertTest {
protected:
    // popAuthAlert hands back no card, so the tests fetch it from the display. Null when nothing
    // is shown or the view shown is not an EXCommonAlert.
    static std::shared_ptr<EXCommonAlert> shownCard() {
        return std::dynamic_pointer_cast<EXCommonAlert>(EntryDisplay::displayedView());
    }
    static std::vector<std::string> openedURLs() {
        // Held until the list has been copied into the return value, so the caller compares its
        // own copy without the lock.
        std::lock_guard lock(platform::DeviceStandIns::mutex());
        return platform::DeviceStandIns::shared().openedURLs;
    }
};

TEST_F(EXCameraAlertTest, PermissionAlertShowsTheHostTextsAndOnlyConfirmOpensSettings) {
    auto& texts = Keelbase::EXUIDatasource::shared();
    texts.albumErrorTip = "Allow access to your photos";
    texts.camecaErrorTip = "Allow access to the camera";
    struct Case {
        std::optional<bool> album;
        std::string title;
    };
    // Only true picks the photo text. Both false and an absent value mean the camera.
    for (const auto& c : {Case{true, "Allow access to your photos"}, Case{false, "Allow access to the camera"},
                          Case{std::nullopt, "Allow access to the camera"}}) {
        SCOPED_TRACE(c.title);
        Keelbase::EXCameraAlert::popAuthAlert(c.album);
        settle();
        auto card = shownCard();
        ASSERT_TRUE(card);
        EXPECT_TRUE(EntryDisplay::isCurrentlyDisplaying("ExAlert"));
        EXPECT_EQ(card->titleLabel()->text(), c.title);
        EXPECT_TRUE(card->contentView()->isHidden());
        entryWindow()->layoutIfNeeded();
        EXPECT_LT(centre(card->btn1()).x, centre(card->btn2()).x) << "cancel on the left";
        EXPECT_EQ(card->btn1()->titleForState(UIControlStateNormal), "Cancel");
        EXPECT_EQ(card->btn2()->titleForState(UIControlStateNormal), "Confirm");

        entryWindow()->tap({5, 5});
        settle();
        EXPECT_TRUE(KeelbaseAlert::isCurrentlyDisplaying()) << "a tap outside does nothing";
        entryWindow()->tap(centre(card->btn1()));
        settle();
        EXPECT_FALSE(KeelbaseAlert::isCurrentlyDisplaying());
        // The list is not cleared between cases, so this also shows that no earlier case opened a
        // URL, and the single entry expected at the end can come only from the confirm tap.
        EXPECT_TRUE(openedURLs().empty());
    }
    Keelbase::EXCameraAlert::popAuthAlert(true);
    settle();
    entryWindow()->layoutIfNeeded();
    entryWindow()->tap(centre(shownCard()->btn2()));
    settle();
    EXPECT_EQ(openedURLs(), std::vector<std::string>{platform::UIApplicationURLs::openSettingsURLString});
}

TEST_F(EXCameraAlertTest, RefusedPhotoAccessShowsThePhotoAlertInsteadOfThePicker) {
    Keelbase::EXUIDatasource::shared().albumErrorTip = "Photos are off";
    {
        std::lock_guard lock(platform::DeviceStandIns::mutex());
        platform::DeviceStandIns::shared().photos = platform::AuthorizationStatus::NotDetermined;
        // The status starts undecided, so the picker has to ask first, and this is the answer it
        // gets. The lock ends with the block, before the picker runs.
        platform::DeviceStandIns::shared().photosGrant = platform::AuthorizationStatus::Denied;
    }
    bool called = false;
    Keelbase::EXImagePHPicker::shared().selectImageFromAlbumSuccess([&](auto) { called = true; });
    settle();
    ASSERT_TRUE(shownCard());
    EXPECT_EQ(shownCard()->titleLabel()->text(), "Photos are off");
    EXPECT_FALSE(root->presentedViewController());
    EXPECT_FALSE(called);
    // The picker is shared and outlives the test, while the stored closure refers to the local
    // variable above. Clearing it keeps a later call from writing to a variable that no longer
    // exists.
    Keelbase::EXImagePHPicker::shared().pickerSuccess = nullptr;
}

}  // namespace
