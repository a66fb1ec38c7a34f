/*
 * Puts the size input of an order form in a window and drives it by taps: a text field, a button
 * that opens a menu of units, and a slider below them. The fixture supplies two units and records
 * the view's three callbacks in one list, so the tests can check their order as well as their
 * number. Menus open and close over time, so the run loop is advanced after a tap before results
 * are read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/ui/misc/EXPopover.hpp"
#include "platform/core/RunLoop.hpp"
#include "swap/orderentry/EXSliderInputView.hpp"
#include "swap/ui/EXNewLeverageSliderView.hpp"
#include "swap/ui/EXSBorderField.hpp"
#include "swap/ui/EXSBouncedView.hpp"
#include "swap/ui/EXSDirectionButton.hpp"
#include "tests/swap/ui/SwapUIFixture.hpp"

using namespace Swap;

namespace {

// Searches depth first and tests the root itself before its children, so the result is the first
// match in subview order, or null when the tree holds none.
template <typename V>
std::shared_ptr<V> findSliderPart(const std::shared_ptr<platform::UIView>& root) {
    if (auto hit = std::dynamic_pointer_cast<V>(root)) return hit;
    for (const auto& child : root->subviews())
        if (auto hit = findSliderPart<V>(child)) return hit;
    return nullptr;
}

class EXSliderInputViewTest : public swapui::SwapUIFixture {
protected:
    void SetUp() override {
        SwapUIFixture::SetUp();
        view = EXCOCustomBaseView::create<EXSliderInputView>(platform::CGRect{15, 300, 345, 90});
        window->addSubview(view);
        window->layoutIfNeeded();
        // Row order is menu order: BTC at index 0 stands for a quantity, USDT at index 1 for a
        // value. Later tests rely on these indexes.
        for (auto [name, type] : {std::pair{"BTC", EXOpenOrderType::qty}, std::pair{"USDT", EXOpenOrderType::value}}) {
            auto row = EXSBouncedModel::create();
            row->name = name;
            row->openType = type;
            rows.push_back(row);
        }
        view->popViewShowBlock = [this] { events.push_back("show"); };
        view->popViewDismissBlock = [this] { events.push_back("dismiss"); };
        view->selectedOpenType = [this](EXOpenOrderType type) {
            events.push_back(type == EXOpenOrderType::value ? "picked value" : "picked qty");
        };
    }
    // Gives a part's rectangle in the coordinates of the whole input, however deeply the part is
    // nested; its own frame would be relative to its direct parent.
    platform::CGRect inView(const platform::UIView& part) const {
        return part.convertRectToView(part.bounds(), view.get());
    }
    // Opens the unit menu by a tap on the button and waits for it to settle.
    std::shared_ptr<EXSBouncedView> openMenu() {
        tapCentre(*view->typeBtn());
        platform::RunLoop::advance(1);
        // The search starts at the window, so the menu is found wherever in the window it was
        // added. The result is null if no menu opened.
        return findSliderPart<EXSBouncedView>(window);
    }

    std::shared_ptr<EXSliderInputView> view;
    std::vector<std::shared_ptr<EXSBouncedModel>> rows;
    std::vector<std::string> events;
};

TEST_F(EXSliderInputViewTest, LaysOutTheFieldBesideAnUntitledButtonAndTheSliderBelow) {
    // The row is 345 wide: the button's 50 end at the right edge (295 + 50), and the field's 285
    // leave a gap of 10. The slider starts at 51, which is 10 below the field's bottom edge at 41.
    EXPECT_EQ(inView(*view->typeBtn()), (platform::CGRect{295, 1, 50, 40}));
    EXPECT_TRUE(view->typeBtn()->titleLabel->text().empty());
    EXPECT_EQ(inView(*view->stepInput()), (platform::CGRect{0, 1, 285, 40}));
    EXPECT_EQ(inView(*view->slider()).minY(), 51);
    EXPECT_EQ(inView(*view->slider()).minX(), 2);
    EXPECT_TRUE(view->stepInput()->onlyInput());
    EXPECT_EQ(view->stepInput()->input->keyboardType(), platform::UIKeyboardType::decimalPad);
    EXPECT_EQ(view->slider()->maxLevel, 100);
    EXPECT_TRUE(view->slider()->showTopTip);
}

TEST_F(EXSliderInputViewTest, ADecimalCountBecomesItsStepInBothPlaces) {
    struct Case {
        std::string given;
        std::string stored;
    };
    // A whole number n is read as a count of decimals and becomes the step 10^-n, so "4" gives
    // 0.0001 and "0" gives 1. "0.5" is no whole count and is kept as the step itself.
    for (const auto& c : std::vector<Case>{{"4", "0.0001"}, {"0.5", "0.5"}, {"0", "1"}, {"2", "0.01"}}) {
        view->setDecimal(c.given);
        EXPECT_EQ(view->decimal(), c.stored) << c.given;
        EXPECT_EQ(view->stepInput()->decimal, c.stored) << c.given;
    }
}

TEST_F(EXSliderInputViewTest, TheButtonTakesTheUnitsWidthAndHidingItWidensTheField) {
    // Set before the unit list arrives, because the list's row with this type supplies the
    // button's title.
    view->openOrderType = EXOpenOrderType::value;
    view->setOpenTypeUnit(rows);
    EXPECT_EQ(view->typeBtn()->titleLabel->text(), "USDT");
    EXPECT_GT(view->lastWidth, 0);
    view->updateTypeBtn(false);
    EXPECT_TRUE(view->typeBtn()->isHidden());
    EXPECT_EQ(inView(*view->stepInput()).width(), 345) << "the field spans the row";
    view->updateTypeBtn(true);
    const auto button = inView(*view->typeBtn());
    EXPECT_EQ(button.width(), view->lastWidth);
    // The field ends 10 before the button, the same gap as in the first layout, whatever width the
    // unit's name needs.
    EXPECT_EQ(inView(*view->stepInput()).maxX(), button.minX() - 10);
}

TEST_F(EXSliderInputViewTest, AskedAgainTheButtonKeepsItsPlaceUntilAUnitOfAnotherWidthComes) {
    view->setOpenTypeUnit(rows);
    view->updateTypeBtn(true);
    const auto narrow = inView(*view->typeBtn());
    EXPECT_EQ(narrow.width(), view->lastWidth);
    // Asking for the shown state again must leave the button exactly where it was.
    view->updateTypeBtn(true);
    EXPECT_EQ(inView(*view->typeBtn()), narrow);

    // Changing the name alone is not enough: the width is measured again when the list is handed
    // over, and updateTypeBtn then applies it.
    rows[0]->name = "Contracts of BTC";
    view->setOpenTypeUnit(rows);
    view->updateTypeBtn(true);
    const auto wide = inView(*view->typeBtn());
    EXPECT_GT(wide.width(), narrow.width()) << "a longer unit widens the button while it stays shown";
    EXPECT_EQ(wide.width(), view->lastWidth);
    EXPECT_EQ(inView(*view->stepInput()).maxX(), wide.minX() - 10);
}

TEST_F(EXSliderInputViewTest, PickingAUnitReportsItEvenWhenUnchanged) {
    view->setOpenTypeUnit(rows);
    // Measured for the unit selected at first, BTC, and compared again after USDT has been picked.
    const auto width = view->lastWidth;
    auto menu = openMenu();
    ASSERT_TRUE(menu);
    EXPECT_EQ(events, std::vector<std::string>{"show"});
    // The rows carry 1000 plus their index as a tag.
    EXPECT_EQ(rows[0]->tag, 1000);
    EXPECT_EQ(rows[1]->tag, 1001);
    // The highlight follows the unit in use, which is the quantity row at first.
    EXPECT_TRUE(rows[1]->titleColor->isEqual(*Keelbase::ThemeLabel::colorLite()));
    EXPECT_TRUE(rows[0]->titleColor->isEqual(*Keelbase::ThemeLabel::colorHighlight()));

    auto valueRow = findSliderPart<EXSBouncedDetailView>(menu->struckView->arrangedSubviews().at(1));
    ASSERT_TRUE(valueRow);
    tapCentre(*valueRow);
    platform::RunLoop::advance(1);
    // The menu reports its closing before the pick is reported.
    EXPECT_EQ(events, (std::vector<std::string>{"show", "dismiss", "picked value"}));
    EXPECT_EQ(view->openOrderType, EXOpenOrderType::value);
    EXPECT_EQ(view->typeBtn()->titleLabel->text(), "USDT");
    EXPECT_EQ(view->lastWidth, width) << "the width waits for the next unit list";
    // The button's checked state must fall back once the menu has closed.
    EXPECT_FALSE(view->typeBtn()->isChecked);

    events.clear();
    // The value unit is already selected here, and tapping it again must still run the whole
    // sequence.
    menu = openMenu();
    ASSERT_TRUE(menu);
    EXPECT_TRUE(rows[1]->titleColor->isEqual(*Keelbase::ThemeLabel::colorHighlight()));
    tapCentre(*menu->struckView->arrangedSubviews().at(1));
    platform::RunLoop::advance(1);
    EXPECT_EQ(events, (std::vector<std::string>{"show", "dismiss", "picked value"}));
}

TEST_F(EXSliderInputViewTest, ClosingTheMenuOutsideKeepsTheUnitAndReleasesTheMenu) {
    view->setOpenTypeUnit(rows);
    // Only a weak pointer is kept. The shared pointer returned by openMenu() dies with this
    // statement, so the test itself does not keep the menu alive.
    std::weak_ptr<EXSBouncedView> weakMenu = openMenu();
    ASSERT_FALSE(weakMenu.expired());
    std::weak_ptr<Keelbase::EXPopover> weakPopover = view->unitPopover();
    ASSERT_FALSE(weakPopover.expired());
    // The input covers y 300 to 390, so this tap lands well below it and picks no unit.
    window->tap({20, 780});
    platform::RunLoop::advance(1);
    EXPECT_EQ(events, (std::vector<std::string>{"show", "dismiss"}));
    EXPECT_EQ(view->openOrderType, EXOpenOrderType::qty);
    // Both pointers expire only if neither the view nor a callback still owns the menu or its
    // popover after closing.
    EXPECT_TRUE(weakMenu.expired());
    EXPECT_TRUE(weakPopover.expired());

    // The window and the fixture hold the known references. Once both are dropped, a view that
    // stays alive would mean an ownership cycle, for instance through a menu callback.
    std::weak_ptr<EXSliderInputView> weakView = view;
    view->removeFromSuperview();
    view.reset();
    EXPECT_TRUE(weakView.expired());
}

}  // namespace
