/*
 * Checks a pop-up menu that builds one row for each model and reports taps through two blocks, one
 * given the row's action and one its index. The tests size the menu with menuFrame(), fill it with
 * setData(), and then reach the rows through the stack view to tap or measure them. Blocks write
 * into local logs, so the order of the calls is checked as well as their content. Further tests
 * cover action equality, the ready-made contract menu list and the release of a menu whose row
 * lives on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "swap/core/EXSThemeImage.hpp"
#include "swap/ui/EXSBouncedView.hpp"
#include "tests/swap/ui/SwapUIFixture.hpp"

using namespace Swap;
using Action = EXSBouncedModelAction;
using Kind = Action::Kind;

namespace {

class EXSBouncedViewTest : public swapui::SwapUIFixture {
protected:
    // An empty img makes a row without an icon, which moves the start of its text.
    std::shared_ptr<EXSBouncedModel> model(const std::string& name, Action action, const std::string& img = "") {
        auto m = EXSBouncedModel::create();
        m->name = name;
        m->action = action;
        m->img = img;
        return m;
    }
    // The cast is unchecked, so it holds only while the stack arranges nothing but detail rows;
    // at() throws for an index past the last row.
    std::shared_ptr<EXSBouncedDetailView> row(const EXSBouncedView& menu, std::size_t i) {
        return std::static_pointer_cast<EXSBouncedDetailView>(menu.struckView->arrangedSubviews().at(i));
    }
};

}  // namespace

TEST_F(EXSBouncedViewTest, RowsAreTaggedAndReportTheirActionThenTheirIndex) {
    auto menu = EXSBouncedView::create(EXSBouncedView::menuFrame(3, 36));
    std::vector<std::string> log;
    menu->clickViewBlock = [&](const Action& a) {
        log.push_back("action " + std::to_string(static_cast<int>(a.kind())));
    };
    menu->clickViewIndexBlock = [&](int i) { log.push_back("index " + std::to_string(i)); };
    // A bare Kind converts to an Action, while changeOrderType() makes one that also carries a
    // text.
    auto models = std::vector{model("Limit", Kind::tradeOrderWayLimit), model("Market", Kind::tradeOrderWayMarket),
                              model("Plan", Action::changeOrderType("plan"))};
    menu->setData(models, 36);
    window->addSubview(menu);
    for (int i = 0; i < 3; ++i) {
        // Model and row share the tag, 1000 plus the position. The index reported to the block is
        // the bare position: the second row is tagged 1001 and reports 1.
        EXPECT_EQ(models[static_cast<std::size_t>(i)]->tag, 1000 + i);
        EXPECT_EQ(row(*menu, static_cast<std::size_t>(i))->tag(), 1000 + i);
    }
    tapCentre(*row(*menu, 1));
    EXPECT_EQ(log, (std::vector<std::string>{"action " + std::to_string(static_cast<int>(Kind::tradeOrderWayMarket)),
                                             "index 1"}));
    window->layoutIfNeeded();
    // Rows stack without gaps: the third starts at 2 x 36 = 72 and takes the menu's default width
    // of 130.
    EXPECT_EQ(row(*menu, 2)->frame(), (platform::CGRect{0, 72, 130, 36}));
}

// The menu's height rules: rows x row height, anchor width or 130.
TEST_F(EXSBouncedViewTest, MenuHeightIsRowsTimesRowHeight) {
    struct Row {
        std::size_t rows;
        double cellHeight, anchor, width, height;
    };
    for (const auto& r : std::vector<Row>{{1, 36, 130, 130, 36}, {3, 36, 130, 130, 108}, {6, 44, 200, 200, 264}}) {
        const auto frame = EXSBouncedView::menuFrame(r.rows, r.cellHeight, r.anchor);
        EXPECT_EQ(frame.size.width, r.width);
        EXPECT_EQ(frame.size.height, r.height);
    }
    EXPECT_EQ(EXSBouncedView::menuFrame(2, 36).size.width, 130);
}

TEST_F(EXSBouncedViewTest, ValueRowShowsAnInformationButtonThatReportsOnlyIndicator) {
    auto menu = EXSBouncedView::create(EXSBouncedView::menuFrame(1, 36, 200));
    std::vector<std::string> log;
    menu->clickViewBlock = [&](const Action& a) { log.push_back(a == Kind::indicator ? "indicator" : "row"); };
    menu->clickViewIndexBlock = [&](int i) { log.push_back("index " + std::to_string(i)); };
    auto value = model("Value", Action::changeCoinMap("value"));
    value->openType = EXOpenOrderType::value;
    menu->setData({value}, 36);
    window->addSubview(menu);
    window->layoutIfNeeded();
    auto r = row(*menu, 0);
    EXPECT_FALSE(r->container->isHidden());
    EXPECT_EQ(r->container->frame().size.height, 20);
    // Half of the menu's width of 200 is 100; the half point of tolerance allows for rounding of
    // the measured text.
    EXPECT_NEAR(r->container->frame().midX(), 100, 0.5) << "text and button sit together in the centre";
    tapCentre(*r->indicatorBtn);
    // The button's tap must stop at the button. If the row also handled it, "row" and "index 0"
    // would follow in the log.
    EXPECT_EQ(log, std::vector<std::string>{"indicator"});
    log.clear();
    tapCentre(*r->label);
    EXPECT_EQ(log, (std::vector<std::string>{"row", "index 0"}));
}

TEST_F(EXSBouncedViewTest, TextStartsAfterTheIconOrAtTwelvePoints) {
    auto menu = EXSBouncedView::create(EXSBouncedView::menuFrame(2, 36, 200));
    menu->setData(
        {model("Plain", Kind::recharge), model("Icon", Kind::transfer, "contract_icon_morefunctions_calculator")}, 36);
    window->addSubview(menu);
    window->layoutIfNeeded();
    EXPECT_EQ(row(*menu, 0)->label->frame().origin.x, 12);
    // The icon stands at 16 and pushes the text to 45, where a row without an icon starts its text
    // at 12.
    EXPECT_EQ(row(*menu, 1)->label->frame().origin.x, 45);
    EXPECT_LE(row(*menu, 1)->label->frame().size.width, 100);
    EXPECT_EQ(row(*menu, 1)->imgV->frame().origin.x, 16);
    EXPECT_TRUE(row(*menu, 0)->seprator->isHidden());
    EXPECT_TRUE(row(*menu, 0)->arrowIcon->isHidden());
}

TEST_F(EXSBouncedViewTest, ActionsCompareByCaseAndText) {
    EXPECT_EQ(Action::changeCoinMap("a"), Action::changeCoinMap("a"));
    EXPECT_FALSE(Action::changeCoinMap("a") == Action::changeCoinMap("b"));
    // The same text under another kind is a different action, so comparing the texts alone would
    // not do.
    EXPECT_FALSE(Action::changeCoinMap("a") == Action::changeOrderType("a"));
    EXPECT_EQ(Action(Kind::like), Action(Kind::like));
}

TEST_F(EXSBouncedViewTest, MoreFunctionsListHasSixSeparatedEntriesInOrder) {
    const auto list = EXSBouncedModel::getContractMenulist();
    const std::vector<Kind> order = {Kind::contractTransfer,  Kind::contractRecord,   Kind::contractSetting,
                                     Kind::contractCaculator, Kind::contractSwapInfo, Kind::contractGuideLine};
    ASSERT_EQ(list.size(), order.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i]->action.kind(), order[i]);
        EXPECT_TRUE(list[i]->showSeperator);
        // rfind with position 0 can match only at the very start, which makes this a prefix test:
        // "cp_" further along in a text would pass.
        EXPECT_EQ(list[i]->name.rfind("cp_", 0), std::string::npos) << "a shipped text, not a key";
        EXPECT_NE(svg_themeImageNamed(list[i]->img), nullptr) << list[i]->img;
    }
}

// Rows reach the menu weakly: a dropped menu goes, and its rows do nothing.
TEST_F(EXSBouncedViewTest, ADroppedMenuIsReleasedAndItsRowsGoQuiet) {
    auto menu = EXSBouncedView::create(EXSBouncedView::menuFrame(1, 36));
    int calls = 0;
    menu->clickViewBlock = [&](const Action&) { ++calls; };
    menu->setData({model("One", Kind::recharge)}, 36);
    // Holding the row past its menu is the point of the test: a strong reference from row to menu
    // would then keep the menu alive and the weak pointer would not expire.
    auto kept = row(*menu, 0);
    std::weak_ptr<EXSBouncedView> weak = menu;
    window->addSubview(menu);
    menu->removeFromSuperview();
    menu.reset();
    EXPECT_TRUE(weak.expired());
    kept->clickView();
    EXPECT_EQ(calls, 0);
}
