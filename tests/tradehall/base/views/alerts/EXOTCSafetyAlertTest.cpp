#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "keelbase/foundation/EXTheme.hpp"
#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/LanguageHandler.hpp"
#include "keelbase/foundation/TextMeasure.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/graphics/UIGraphics.hpp"
#include "platform/text/NSStringDrawing.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UITextView.hpp"
#include "tests/keelbase/ui/presenter/PresenterFixture.hpp"
#include "tests/support/GoldenImage.hpp"
#include "tests/tradehall/base/language/ScopedLanguageToolsTexts.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/views/alerts/EXDashLineView.hpp"
#include "tradehall/base/kit/views/alerts/EXOTCSafetyAlert.hpp"
#include "tradehall/base/kit/views/alerts/EXScrollAlertView.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"

using namespace Tradehall;
using platform::CGRect;
using platform::RunLoop;
using platform::Value;

namespace {

const std::string kLongText =
    "Before your first trade the exchange needs a few more details, so that your funds stay safe and the other "
    "side of the trade knows who they deal with.";

class SafetyAlertTest : public presentertest::PresenterFixture {
protected:
    languagetest::ScopedLanguageToolsTexts texts;
    void SetUp() override {
        PresenterFixture::SetUp();
        // A downloaded pack for the current language gives every key readable text.
        platform::UserDefaults::standard().set(
            "dl_" + LanguageTools::packKey(Keelbase::LanguageHandler::priviatePhoneLanguage()),
            Value(Value::Object{{"otcSafeAlert_action_nickname", "Set a nickname"},
                                {"otcSafeAlert_action_bindphone", "Bind a phone"},
                                {"otcSafeAlert_action_bindGoogle", "Bind the authenticator"},
                                {"otcSafeAlert_action_bindphoneOrGoogle", "Bind a phone or the authenticator"},
                                {"otcSafeAlert_action_identify", "Verify your identity"},
                                {"otcSafeAlert_text_otcPwd", "Set a fund password"},
                                {"noun_order_paymentTerm", "Payment method"},
                                {"personal_Center_text16", "Done"},
                                {"personal_Center_text17", "Go to set"},
                                {"common_text_btnCancel", "Cancel"},
                                {"customSetting_coAlert_title", "About copy trading"},
                                {"customSetting_coAlert_desc", kLongText},
                                {"alert_common_i_understand", "I understand"}}));
        user = std::make_shared<UserInfoEntity>();
        UserInfoEntity::entity() = user;
    }
    void TearDown() override {
        Keelbase::KeelbaseAlert::dismiss();
        settle();
        PresenterFixture::TearDown();
    }

    static std::shared_ptr<EXOTCSafetyAlert> shownAlert(const std::vector<SafetyTypes>& types, bool safeSet = true) {
        auto alert = EXView::create<EXOTCSafetyAlert>();
        alert->safeSet = safeSet;
        alert->configure("Complete your security settings", kLongText, types, "Close");
        Keelbase::KeelbaseAlert::showAlert(alert, 20, false, EntryKit::WindowLevel::alerts());
        settle();
        entryWindow()->layoutIfNeeded();
        return alert;
    }

    static std::vector<std::shared_ptr<EXAlertSetingCell>> settingRows(EXOTCSafetyAlert& alert) {
        std::vector<std::shared_ptr<EXAlertSetingCell>> rows;
        for (int row = 0; row < static_cast<int>(alert.items.size()); ++row) {
            rows.push_back(std::dynamic_pointer_cast<EXAlertSetingCell>(
                alert.tableView->cellForRowAtIndexPath(platform::NSIndexPath::indexPathForRow(row, 0))));
        }
        return rows;
    }

    std::shared_ptr<UserInfoEntity> user;
};

}  // namespace

// --- Items of the safety checks ---

TEST_F(SafetyAlertTest, ItemsFollowTheRequestedOrderWithTitlesAndDoneFlagsFromTheUser) {
    EXPECT_TRUE(makeSafeSetItems({}, true).empty());

    struct Case {
        const char* what;
        SafetyTypes type;
        std::function<void(UserInfoEntity&)> complete;
        std::string title;
    };
    const std::vector<Case> cases = {
        {"nickname", SafetyTypes::nickName, [](UserInfoEntity& u) { u.nickName = "kite"; }, "Set a nickname"},
        {"phone", SafetyTypes::bindPhone, [](UserInfoEntity& u) { u.isOpenMobileCheck = "1"; }, "Bind a phone"},
        {"authenticator", SafetyTypes::bindGoogle, [](UserInfoEntity& u) { u.googleStatus = "1"; },
         "Bind the authenticator"},
        {"phone or authenticator by phone", SafetyTypes::bindGoolgeOrPhone,
         [](UserInfoEntity& u) { u.isOpenMobileCheck = "1"; }, "Bind a phone or the authenticator"},
        {"phone or authenticator by authenticator", SafetyTypes::bindGoolgeOrPhone,
         [](UserInfoEntity& u) { u.googleStatus = "1"; }, "Bind a phone or the authenticator"},
        {"identity", SafetyTypes::reaName, [](UserInfoEntity& u) { u.authLevel = "1"; }, "Verify your identity"},
        {"fund password", SafetyTypes::paypwd, [](UserInfoEntity& u) { u.isCapitalPwordSet = "1"; },
         "Set a fund password"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        *user = UserInfoEntity{};
        auto before = makeSafeSetItems({c.type, SafetyTypes::payType}, false);
        ASSERT_EQ(before.size(), 2u);
        EXPECT_EQ(before[0].type, c.type);
        EXPECT_EQ(before[0].title, c.title);
        EXPECT_FALSE(before[0].isDone);
        EXPECT_EQ(before[1].type, SafetyTypes::payType);
        EXPECT_EQ(before[1].title, "Payment method");
        EXPECT_FALSE(before[1].isDone);
        c.complete(*user);
        auto after = makeSafeSetItems({c.type, SafetyTypes::payType}, true);
        EXPECT_TRUE(after[0].isDone);
        EXPECT_TRUE(after[1].isDone) << "payment methods come from the caller";
    }
}

// --- Height maths ---

TEST_F(SafetyAlertTest, HeightMathsAddsSubtitleFixedPartsAndRowsPerListMode) {
    struct Case {
        const char* what;
        double subtitle;
        std::vector<double> titles;
        bool safeSet;
        double expected;
    };
    const std::vector<Case> cases = {
        {"no subtitle, no rows: the 25 floor", 0, {}, true, 25 + 76},
        {"one-line subtitle stays on the floor", 18, {}, true, 25 + 76},
        {"subtitle exactly at the floor", 25, {}, true, 25 + 76},
        {"wrapped subtitle counts in full", 61.5, {}, true, 61.5 + 76},
        {"short titles take the 60 floor", 0, {17, 17, 17}, true, 101 + 3 * 60},
        {"a title of 30 is exactly on the floor", 0, {30}, true, 101 + 60},
        {"a wrapped title is its text plus 30", 40, {17, 51.5}, true, 40 + 76 + 60 + 81.5},
        {"check list: 52 a row plus 20, titles ignored", 0, {17, 51.5}, false, 101 + 2 * 52 + 20},
        {"empty check list still adds 20", 61.5, {}, false, 61.5 + 76 + 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_DOUBLE_EQ(EXOTCSafetyAlert::alertHeight(c.subtitle, c.titles, c.safeSet), c.expected);
    }
    EXPECT_DOUBLE_EQ(EXOTCSafetyAlert::rowHeight(0), 60);
    EXPECT_DOUBLE_EQ(EXOTCSafetyAlert::rowHeight(31), 61);
}

TEST_F(SafetyAlertTest, ShownAlertIsAsTallAsItsMathsAndItsRowsFillTheTable) {
    auto alert = shownAlert({SafetyTypes::nickName, SafetyTypes::bindGoogle, SafetyTypes::reaName});
    EXPECT_EQ(alert->frame().width(), 335);
    EXPECT_NEAR(alert->frame().height(), alert->height(), 0.5);
    const auto& heights = alert->rowHeights();
    ASSERT_EQ(heights.size(), 3u);
    auto rows = settingRows(*alert);
    double rowsTotal = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ASSERT_TRUE(rows[i]);
        EXPECT_GE(heights[i], 60);
        EXPECT_NEAR(rows[i]->frame().height(), heights[i], 0.5);
        // Rows are separated by 16 points below each card.
        EXPECT_EQ(rows[i]->container->frame().origin, (platform::CGPoint{16, 0}));
        EXPECT_EQ(rows[i]->container->frame().width(), 335 - 32);
        EXPECT_NEAR(rows[i]->container->frame().height(), heights[i] - 16, 0.5);
        rowsTotal += heights[i];
    }
    // The table ends on the alert's bottom edge and holds every row, so none
    // is cut off (the subtitle is measured a little generously).
    EXPECT_NEAR(alert->tableView->frame().maxY(), alert->bounds().height(), 0.5);
    EXPECT_GE(alert->tableView->frame().height(), rowsTotal - 0.5);
    EXPECT_LT(alert->tableView->frame().height(), rowsTotal + 10);
}

// --- Rows ---

TEST_F(SafetyAlertTest, DoneRowsShowTheDoneTextAndIgnoreTapsOpenRowsLeadToTheirSetting) {
    user->nickName = "kite";
    auto alert = shownAlert({SafetyTypes::nickName, SafetyTypes::reaName});
    std::vector<SafetyTypes> reported;
    alert->alertCallback = [&](SafetyTypes type) { reported.push_back(type); };
    auto rows = settingRows(*alert);
    ASSERT_EQ(rows.size(), 2u);

    struct Case {
        std::shared_ptr<EXAlertSetingCell> row;
        const char* title;
        platform::UIColorPtr color;
    };
    for (const auto& c : {Case{rows[0], "Done", Keelbase::ThemeLabel::colorMedium()},
                          Case{rows[1], "Go to set", Keelbase::themeColor("main4")}}) {
        SCOPED_TRACE(c.title);
        for (unsigned state : {platform::UIControlStateNormal, platform::UIControlStateSelected}) {
            EXPECT_EQ(c.row->setBtn->titleForState(state), c.title);
            EXPECT_EQ(c.row->setBtn->titleColorForState(state), c.color);
        }
        // The button is as wide as its title plus 10.
        EXPECT_GT(c.row->setBtnWidth(), 10);
        EXPECT_NEAR(c.row->setBtn->frame().width(), c.row->setBtnWidth(), 0.5);
    }

    rows[0]->setBtn->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
    RunLoop::advance(1);
    EXPECT_TRUE(reported.empty());
    EXPECT_TRUE(Keelbase::KeelbaseAlert::isCurrentlyDisplaying()) << "a done row leaves the alert up";

    rows[1]->setBtn->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
    RunLoop::advance(0.19);
    EXPECT_TRUE(reported.empty()) << "the report waits for the alert to start closing";
    RunLoop::advance(0.02);
    EXPECT_EQ(reported, std::vector<SafetyTypes>{SafetyTypes::reaName});
    settle();
    EXPECT_FALSE(Keelbase::KeelbaseAlert::isCurrentlyDisplaying());
}

TEST_F(SafetyAlertTest, RowTapReportsNothingOnceTheAlertIsGone) {
    std::shared_ptr<EXAlertSetingCell> row;
    int reports = 0;
    {
        auto alert = shownAlert({SafetyTypes::bindGoogle});
        alert->alertCallback = [&](SafetyTypes) { ++reports; };
        row = settingRows(*alert).at(0);
        Keelbase::KeelbaseAlert::dismiss();
        settle();
    }
    // The row outlives its alert; a late tap must neither report nor fail.
    row->setBtn->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
    RunLoop::advance(1);
    EXPECT_EQ(reports, 0);
}

TEST_F(SafetyAlertTest, CheckModeUsesPlainCheckRowsOfFiftyTwo) {
    auto alert = shownAlert({SafetyTypes::nickName, SafetyTypes::paypwd}, false);
    for (int row = 0; row < 2; ++row) {
        auto cell = alert->tableView->cellForRowAtIndexPath(platform::NSIndexPath::indexPathForRow(row, 0));
        auto check = std::dynamic_pointer_cast<EXAlertCheckCell>(cell);
        ASSERT_TRUE(check) << row;
        EXPECT_EQ(check->frame().height(), 52);
        EXPECT_EQ(check->line->frame().height(), 1);
        EXPECT_EQ(check->nameLabel->text(), "") << "the owner fills check rows";
    }
    EXPECT_NEAR(alert->frame().height(), alert->height(), 0.5);
}

TEST_F(SafetyAlertTest, CancelClosesTheAlertAndKeepsItsTitleInBothStates) {
    auto alert = shownAlert({SafetyTypes::nickName});
    EXPECT_TRUE(alert->cancelbtn->isSelected());
    EXPECT_EQ(alert->cancelbtn->titleForState(platform::UIControlStateNormal), "Close");
    EXPECT_EQ(alert->cancelbtn->titleForState(platform::UIControlStateSelected), "Close");
    alert->cancelbtn->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
    settle();
    EXPECT_FALSE(Keelbase::KeelbaseAlert::isCurrentlyDisplaying());
}

// The alert's title shares its line with the cancel button: a long one
// shrinks a little and stays clear of the button, whole.
TEST_F(SafetyAlertTest, ALongTitleStaysClearOfTheCancelButtonAndWhole) {
    auto alert = EXView::create<EXOTCSafetyAlert>();
    alert->configure("Finish these steps before you trade P2P.", "Complete your account", {SafetyTypes::nickName},
                     "Cancel");
    alert->setFrame({0, 0, 335, alert->height()});
    alert->layoutIfNeeded();
    EXPECT_LE(alert->titleLabel->frame().maxX() + 12, alert->cancelbtn->frame().minX());
    EXPECT_FALSE(alert->titleLabel->isTextCut());
}

// --- Golden images ---

namespace {

std::shared_ptr<platform::UIImage> renderAlert(platform::UIView& view) {
    const CGRect b = view.bounds();
    platform::UIGraphicsImageRenderer renderer(b.size, {2, false});
    return renderer.image([&](platform::CGContext&) { view.drawViewHierarchyInRect(b, true); });
}

}  // namespace

TEST_F(SafetyAlertTest, SafetyAlertMatchesItsGoldenImagesInDayAndNightThemes) {
    struct Case {
        const char* name;
        Keelbase::EXTheme theme;
    };
    user->nickName = "kite";
    user->isOpenMobileCheck = "1";
    for (const auto& c : {Case{"safety_alert_day", Keelbase::EXTheme::light()},
                          Case{"safety_alert_night", Keelbase::EXTheme::dark()}}) {
        SCOPED_TRACE(c.name);
        c.theme.active();
        auto alert = EXView::create<EXOTCSafetyAlert>();
        alert->configure(
            "Complete your security settings", "Finish these steps before your first OTC trade.",
            {SafetyTypes::nickName, SafetyTypes::bindGoolgeOrPhone, SafetyTypes::reaName, SafetyTypes::paypwd},
            "Close");
        // A fixed size keeps the picture independent of the presenter.
        alert->setFrame({0, 0, 335, alert->height()});
        alert->layoutIfNeeded();
        testsupport::expectMatchesGolden(renderAlert(*alert), std::filesystem::path(__FILE__).parent_path() / "golden",
                                         c.name);
    }
}

// --- Scroll alert ---

TEST_F(SafetyAlertTest, ScrollAlertFillsTheContentAreaBetweenTheBars) {
    // 812 high, 44 status bar, 34 home indicator: 812 - 88 - 83.
    EXPECT_EQ(EXScrollAlertView::contentHeight(), 641);
    auto alert = EXScrollAlertView::create({10, 10, 200, 200});
    EXPECT_EQ(alert->titleLabel->text(), "About copy trading");
    EXPECT_EQ(alert->actionBtn->titleForState(platform::UIControlStateNormal), "I understand");
    EXPECT_FALSE(alert->tipsView->isEditable());
    EXPECT_EQ(alert->mainView->superview(), nullptr);
    Keelbase::KeelbaseAlert::showAlert(alert, 20, false, EntryKit::WindowLevel::alerts());
    settle();
    entryWindow()->layoutIfNeeded();
    EXPECT_NEAR(alert->frame().height(), 641, 0.5);
    EXPECT_EQ(alert->titleLabel->frame(), (CGRect{20, 18, 295, 22}));
    EXPECT_NEAR(alert->tipsView->frame().height(), 641 - 131, 0.5);
    EXPECT_NEAR(alert->actionBtn->frame().minY(), 641 - 15 - 44, 0.5);
}

TEST_F(SafetyAlertTest, ScrollAlertAcknowledgementClosesThenReportsZero) {
    std::vector<int> reported;
    {
        auto alert = EXScrollAlertView::create();
        alert->alertCallback = [&](int value) { reported.push_back(value); };
        Keelbase::KeelbaseAlert::showAlert(alert, 20, false, EntryKit::WindowLevel::alerts());
        settle();
        alert->actionBtn->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
    }
    RunLoop::advance(0.3);
    EXPECT_TRUE(reported.empty());
    RunLoop::advance(1);
    EXPECT_EQ(reported, std::vector<int>{0}) << "the report must survive the presenter letting go";
    EXPECT_FALSE(Keelbase::KeelbaseAlert::isCurrentlyDisplaying());
}

TEST_F(SafetyAlertTest, DashLineStrokesDashesAlongTheTopEdgeOnly) {
    auto line = std::make_shared<EXDashLineView>(CGRect{0, 0, 24, 4});
    line->setBackgroundColor(platform::UIColor::clearColor());
    auto image = renderAlert(*line);
    const auto color = Keelbase::ThemekLine::viewbgIcon();
    int dashPixels = 0;
    int lowerPixels = 0;
    for (int x = 0; x < 48; ++x) {
        if (image->pixelAt(x, 0).a > 0) ++dashPixels;
        for (int y = 3; y < 8; ++y) {
            if (image->pixelAt(x, y).a > 0) ++lowerPixels;
        }
    }
    ASSERT_TRUE(color);
    EXPECT_GT(dashPixels, 8);
    EXPECT_LT(dashPixels, 40) << "the line is dashed, not solid";
    EXPECT_EQ(lowerPixels, 0);
}
