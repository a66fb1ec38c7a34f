#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorHex.hpp"
#include "libs/progresshud/ProgressHUD.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/ui/UIPasteboard.hpp"
#include "tests/keelbase/ui/presenter/PresenterFixture.hpp"
#include "tests/tradehall/base/language/ScopedLanguageToolsTexts.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/kit/views/buttons/EXCopyInfoView.hpp"
#include "tradehall/base/kit/views/buttons/EXFlatBtn.hpp"
#include "tradehall/base/kit/views/buttons/EXIndicatorBtn.hpp"
#include "tradehall/base/kit/views/buttons/EXSingleBtnFooter.hpp"
#include "tradehall/base/kit/views/buttons/EXTitleBarItem.hpp"
#include "tradehall/base/kit/views/buttons/EXTopIconBtn.hpp"

using namespace Tradehall;
using platform::CGRect;
using platform::RunLoop;
using platform::UIControlStateDisabled;
using platform::UIControlStateHighlighted;
using platform::UIControlStateNormal;
using platform::UIControlStateSelected;
using themetest::rgba;

namespace {

class ButtonControlsTest : public presentertest::PresenterFixture {
protected:
    languagetest::ScopedLanguageToolsTexts texts;
    // Taps the middle of a view through the window, as a finger would.
    void tap(const std::shared_ptr<platform::UIView>& view) {
        appWindow->layoutIfNeeded();
        const auto frame = view->convertRectToView(view->bounds(), nullptr);
        appWindow->tap({frame.origin.x + frame.size.width / 2, frame.origin.y + frame.size.height / 2});
        // Recognisers reset after the event.
        RunLoop::runPending();
    }
    CGRect inWindow(const std::shared_ptr<platform::UIView>& view) {
        appWindow->layoutIfNeeded();
        return view->convertRectToView(view->bounds(), nullptr);
    }
    static platform::UIColorPtr red() { return platform::UIColor::colorWithRed(1, 0, 0); }
};

TEST_F(ButtonControlsTest, FlatButtonIsSquareOneColourAndLightensWhenPressed) {
    auto button = EXFlatBtn::create({0, 0, 120, 44});
    EXPECT_EQ(button->cornerRadius(), 0);
    EXPECT_EQ(button->layer()->cornerRadius(), 0) << "no colour style is applied";
    const auto normal = button->backgroundImageForState(UIControlStateNormal);
    ASSERT_TRUE(normal);
    EXPECT_DOUBLE_EQ(normal->size().width, 1) << "square corners need only a one-point image";
    EXPECT_EQ(rgba(button->color()), rgba(Keelbase::ThemeView::highlight()));
    EXPECT_EQ(rgba(button->highlightedColor()), rgba(Keelbase::overlayWhite(*Keelbase::ThemeView::highlight())));
    EXPECT_EQ(rgba(button->titleColorForState(UIControlStateNormal)), rgba(Keelbase::themeColor("bText4")));

    button->setBgColor(red());
    EXPECT_EQ(rgba(button->color()), rgba(red()));
    EXPECT_EQ(rgba(button->highlightedColor()), rgba(Keelbase::overlayWhite(*red())));
    EXPECT_NE(rgba(button->highlightedColor()), rgba(red()));
    // The first title colour stays the remembered one: a later style keeps it.
    button->setSelectStyle(EXButtonStyles::up);
    EXPECT_EQ(rgba(button->titleColorForState(UIControlStateNormal)), rgba(Keelbase::themeColor("bText4")));
}

TEST_F(ButtonControlsTest, FooterButtonTakesTheDefaultStyleThenAnyStyleItIsGiven) {
    auto footer = EXSingleBtnFooter::create();
    auto& button = footer->footerBtn;
    ASSERT_TRUE(button);
    EXPECT_EQ(button->superview()->superview(), footer) << "the interface file's content holds the button";
    EXPECT_EQ(rgba(button->color()), rgba(Keelbase::ThemeView::highlight()));
    EXPECT_EQ(rgba(button->titleColorForState(UIControlStateNormal)), rgba(Keelbase::themeColor("bText4")));
    // The footer clears the button's colours before styling it.
    EXPECT_EQ(rgba(button->selectedColor()), rgba(platform::UIColor::clearColor()));
    EXPECT_EQ(rgba(button->disabledColor()), rgba(platform::UIColor::clearColor()));
    EXPECT_EQ(button->layer()->borderWidth(), 0);

    SingleFooterBtnStyle outlined;
    outlined.bg = platform::UIColor::clearColor();
    outlined.titleColor = red();
    outlined.borderColor = red();
    footer->setStyle(outlined);
    EXPECT_EQ(rgba(button->color()), rgba(platform::UIColor::clearColor()));
    EXPECT_EQ(rgba(button->titleColorForState(UIControlStateNormal)), rgba(red()));
    EXPECT_EQ(button->layer()->borderWidth(), 1);
    EXPECT_EQ(rgba(button->layer()->borderColor()), rgba(red()));
}

TEST_F(ButtonControlsTest, TopIconButtonReportsTapsAndPutsItsHiddenBadgeOnTheIconCorner) {
    auto button = EXTopIconBtn::create({20, 100, 64, 64});
    root->view()->addSubview(button);
    int taps = 0;
    tap(button);
    EXPECT_EQ(taps, 0) << "a tap without a callback does nothing";
    button->onTapGesture = [&] { ++taps; };
    tap(button);
    EXPECT_EQ(taps, 1);

    const auto& badge = button->newLabel();
    EXPECT_EQ(badge, button->newLabel()) << "made once";
    EXPECT_EQ(badge->superview(), button);
    EXPECT_TRUE(badge->isHidden());
    EXPECT_EQ(badge->text(), "NEW");
    EXPECT_EQ(badge->font()->pointSize(), Keelbase::ThemeFont::MinimumRegular()->pointSize());
    EXPECT_EQ(badge->layer()->cornerRadius(), 1.5);
    const auto icon = inWindow(button->topIcon);
    const auto frame = inWindow(badge);
    EXPECT_DOUBLE_EQ(frame.origin.x, icon.origin.x + icon.size.width - 5);
    EXPECT_DOUBLE_EQ(frame.origin.y + frame.size.height, icon.origin.y + 8);
    EXPECT_DOUBLE_EQ(frame.size.width, 30);
    EXPECT_DOUBLE_EQ(frame.size.height, 12);
}

TEST_F(ButtonControlsTest, IndicatorButtonShowsItsUnderlineOnlyWhileSelected) {
    auto button = EXIndicatorBtn::create({0, 0, 80, 40});
    button->layoutIfNeeded();
    const auto& line = button->indicator();
    EXPECT_EQ(line->superview(), button);
    EXPECT_EQ(line->frame(), (CGRect{30, 37, 20, 3})) << "20 x 3, centred on the bottom edge";
    EXPECT_EQ(rgba(line->backgroundColor()), rgba(Keelbase::ThemeView::highlight()));
    for (bool selected : {false, true, true, false}) {
        button->setSelected(selected);
        EXPECT_EQ(line->isHidden(), !selected) << selected;
    }
}

TEST_F(ButtonControlsTest, TitleBarItemPaintsItsIndicatorByItsSelection) {
    auto item = EXTitleBarItem::create();
    ASSERT_TRUE(item->btnItem && item->indicator);
    EXPECT_EQ(item->indicator->layer()->cornerRadius(), 2);
    for (unsigned state : {unsigned(UIControlStateNormal), unsigned(UIControlStateHighlighted),
                           unsigned(UIControlStateSelected), unsigned(UIControlStateDisabled)})
        EXPECT_EQ(
            rgba(item->btnItem->backgroundImageForState(state)->pixelAt(0, 0).a == 0 ? platform::UIColor::clearColor()
                                                                                     : nullptr),
            rgba(platform::UIColor::clearColor()))
            << "see-through in state " << state;
    EXPECT_EQ(rgba(item->selectedColor), rgba(Keelbase::ThemeLabel::colorHighlight()));

    item->setIsSelected(true);
    EXPECT_TRUE(item->btnItem->isSelected());
    EXPECT_EQ(item->indicator->backgroundColor(), item->selectedColor);
    item->setIsSelected(false);
    EXPECT_FALSE(item->btnItem->isSelected());
    EXPECT_EQ(rgba(item->indicator->backgroundColor()), rgba(platform::UIColor::clearColor()));
    item->normalColor = red();
    item->setIsSelected(false);
    EXPECT_EQ(item->indicator->backgroundColor(), item->normalColor);
}

TEST_F(ButtonControlsTest, CopyViewIsStyledByItsInterfaceFile) {
    auto view = EXCopyInfoView::create();
    ASSERT_TRUE(view->leftLabel.lock() && view->copyLabel.lock() && view->copyBgView.lock() &&
                view->copyImageView.lock());
    EXPECT_EQ(rgba(view->backgroundColor()), rgba(Keelbase::ThemeView::bg()));
    EXPECT_EQ(rgba(view->copyBgView.lock()->backgroundColor()), rgba(Keelbase::themeColor("fill6")));
    EXPECT_TRUE(view->copyBgView.lock()->isUserInteractionEnabled());
    EXPECT_EQ(rgba(view->copyLabel.lock()->textColor()), rgba(Keelbase::ThemeLabel::colorLite()));
    EXPECT_EQ(rgba(view->leftLabel.lock()->textColor()), rgba(Keelbase::ThemeLabel::colorLite()));
}

// A tap on the copy button copies the value and says so; with nothing to
// copy it neither touches the pasteboard nor claims success.
TEST_F(ButtonControlsTest, CopyingReportsSuccessOnlyWhenThereWasAValueToCopy) {
    struct Case {
        std::string value;
        std::string pasteboardAfter;
        bool reportsSuccess;
    };
    const std::vector<Case> cases = {
        {"INV-7F3Q2", "INV-7F3Q2", true},
        {"https://example.invalid/r/7F3Q2", "https://example.invalid/r/7F3Q2", true},
        {"", "earlier", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("value '" + c.value + "'");
        platform::UIPasteboard::general().setString("earlier");
        auto view = EXCopyInfoView::create({15, 200, 345, 44});
        root->view()->addSubview(view);
        view->leftLabel.lock()->setText("Invitation code");
        view->copyLabel.lock()->setText(c.value);
        tap(view->copyBgView.lock());
        EXPECT_EQ(platform::UIPasteboard::general().string(), c.pasteboardAfter);
        RunLoop::advance(1.2);
        auto hud = progresshud::ProgressHUD::HUDForView(root->view());
        EXPECT_EQ(hud != nullptr, c.reportsSuccess);
        if (hud) {
            EXPECT_EQ(hud->label()->text(), LanguageTools::getString("common_tip_copySuccess"));
        }
        RunLoop::advance(4);
        view->removeFromSuperview();
    }
}

}  // namespace
