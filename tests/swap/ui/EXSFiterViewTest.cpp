/*
 * Drives the contract filter sheet: groups that hold contracts become named segments with a list
 * each, the search text narrows those lists, and a chosen row is published on the view model's
 * event subject. The layout and search tests create the sheet by itself, while the tests about
 * closing present it through EXAlert and step the run loop before they look at the outcome. A last
 * test covers the fill and pressed colours of the flat button.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/ui/presenter/EXCommonAlert.hpp"
#include "platform/core/RunLoop.hpp"
#include "swap/ui/EXAlert.hpp"
#include "swap/ui/EXSFiterView.hpp"
#include "tests/swap/ui/SwapUIFixture.hpp"

using namespace Swap;
using platform::RunLoop;

namespace {

class EXSFiterViewTest : public swapui::SwapUIFixture {
protected:
    static std::shared_ptr<EXSwapItemModel> contract(std::int64_t id, const std::string& symbol) {
        auto item = std::make_shared<EXSwapItemModel>();
        item->instrument_id = id;
        item->symbol = symbol;
        return item;
    }
    // Both lists point to the same contracts, so a `selected` mark set through one is visible
    // through the other.
    static EXSFiterGroup group(const std::string& name, std::vector<std::shared_ptr<EXSwapItemModel>> items) {
        return {name, items, items};
    }
    // The empty group sits in the middle so that dropping it moves "Coin" from index 2 to index 1.
    // "xbtc-USDT" has its match in lower case and not at the start, which a search for "btc" must
    // still find.
    std::vector<EXSFiterGroup> groups() {
        return {group("USDT", {contract(1, "BTC-USDT"), contract(2, "ETH-USDT"), contract(3, "xbtc-USDT")}),
                group("Empty", {}), group("Coin", {contract(4, "BTC-USD"), contract(5, "EOS-USD")})};
    }
    static std::vector<std::string> symbols(const EXFilerListView& list) {
        std::vector<std::string> out;
        for (const auto& item : list.rowDatas) out.push_back(item->symbol);
        return out;
    }
    // Shows the sheet, steps the run loop and forces a layout, so that callers can tap rows and
    // buttons straight away.
    std::shared_ptr<EXSFiterView> presented() {
        auto sheet = EXSFiterView::create(groups());
        EXAlert::showSheet(sheet, true, true, false);
        RunLoop::advance(1);
        sheet->layoutIfNeeded();
        return sheet;
    }
};

}  // namespace

TEST_F(EXSFiterViewTest, GroupsWithContractsBecomeSegmentsAndLists) {
    auto sheet = EXSFiterView::create(groups());
    EXPECT_EQ(sheet->names, (std::vector<std::string>{"USDT", "Coin"}));
    ASSERT_EQ(sheet->vcs.size(), 2u);
    EXPECT_EQ(symbols(*sheet->vcs[1]), (std::vector<std::string>{"BTC-USD", "EOS-USD"}));
    EXPECT_EQ(sheet->frame().size.height, 406) << "half the screen";
    window->addSubview(sheet);
    // The container's frame is read next, so the layout has to run before it.
    window->layoutIfNeeded();
    const auto container = sheet->listContainerView->frame();
    EXPECT_EQ(sheet->bounds().size.height - container.maxY(), 54) << "tab-bar bottom 34 + 20 on a notched phone";
}

TEST_F(EXSFiterViewTest, ASearchKeyNarrowsEveryListInAnyCase) {
    auto sheet = EXSFiterView::create(groups());
    sheet->searchBar->textField->setText("btc");
    // The test sends the editing event itself after setting the text, as a keystroke would, so
    // that the search sees the new key.
    sheet->searchBar->textField->sendActionsForControlEvents(platform::UIControlEventEditingChanged);
    EXPECT_TRUE(sheet->isSearching);
    EXPECT_EQ(symbols(*sheet->vcs[0]), (std::vector<std::string>{"BTC-USDT", "xbtc-USDT"}));
    EXPECT_EQ(symbols(*sheet->vcs[1]), (std::vector<std::string>{"BTC-USD"}));
    sheet->searchBar->textField->setText("");
    sheet->searchBar->textField->sendActionsForControlEvents(platform::UIControlEventEditingChanged);
    EXPECT_FALSE(sheet->isSearching);
    // All three contracts are back, so narrowing must not discard the rows it hides.
    EXPECT_EQ(symbols(*sheet->vcs[0]).size(), 3u);
}

// A choice reaches the caller, unmarks every contract and closes the sheet
// once: an alert the caller opens on the choice stays open.
TEST_F(EXSFiterViewTest, AChoiceClosesTheSheetOnceAndLeavesTheCallersAlertOpen) {
    auto sheet = presented();
    // Taken before the choice, this keeps the contracts at hand for reading their marks later. It
    // holds contracts and not the sheet, so it does not disturb the release check at the end.
    const auto all = sheet->dataSouce;
    std::vector<std::string> received;
    bool markedWhenTold = false;
    std::shared_ptr<Keelbase::EXCommonAlert> follow;
    rx::DisposeBag bag;
    sheet->vm->eventSubject
        .subscribe([&](const MarketEventType& event) {
            // Other kinds of event, and a finish that carries no contract, do not count as a
            // choice.
            if (event.kind != MarketEventType::Kind::selectFinsh || !event.item) return;
            received.push_back(event.item->symbol);
            // The mark has to be read inside the callback, because it is already cleared when the
            // row selection returns.
            markedWhenTold = event.item->selected;
            follow = Keelbase::EXCommonAlert::create();
            follow->configAlert(nullptr, "Next", std::nullopt, std::nullopt, std::nullopt, "OK", std::nullopt,
                                std::nullopt, std::nullopt, std::nullopt, std::nullopt, [](Keelbase::BottomBtnType) {});
            // Opened while the choice is still being handled. If the sheet closed itself a second
            // time, that dismissal would hit this alert, and the display check after the run loop
            // step would fail.
            EXAlert::showAlert(follow, 20, false);
        })
        .disposed(bag);
    auto list = sheet->vcs[0];
    // Section 0, row 1 is the second contract of the first group, ETH-USDT.
    list->didSelectRowAtIndexPath(*list->marketListTable, {0, 1});
    EXPECT_EQ(received, std::vector<std::string>{"ETH-USDT"});
    EXPECT_TRUE(markedWhenTold);
    for (const auto& g : all)
        for (const auto& item : g.originData) EXPECT_FALSE(item->selected) << item->symbol;
    RunLoop::advance(1);
    EXPECT_TRUE(EXAlert::isCurrentlyDisplaying()) << "the caller's alert is still up";
    EXAlert::dismiss();
    RunLoop::advance(1);

    // The test's own handles on the sheet and its list and the subscription all go before the
    // check, so a sheet that is still alive is being held by something else.
    std::weak_ptr<EXSFiterView> weak = sheet;
    sheet.reset();
    list.reset();
    bag = rx::DisposeBag();
    RunLoop::advance(1);
    EXPECT_TRUE(weak.expired()) << "a closed sheet is released";
}

TEST_F(EXSFiterViewTest, CancelClosesWithoutAChoice) {
    auto sheet = presented();
    int events = 0;
    rx::DisposeBag bag;
    sheet->vm->eventSubject
        .subscribe([&](const MarketEventType& e) {
            // Counts each finish event, with or without a contract, so cancelling may not send
            // even an empty one.
            if (e.kind == MarketEventType::Kind::selectFinsh) ++events;
        })
        .disposed(bag);
    sheet->searchBar->cancelBtn->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
    RunLoop::advance(1);
    EXPECT_FALSE(EXAlert::isCurrentlyDisplaying());
    EXPECT_EQ(events, 0);
}

TEST_F(EXSFiterViewTest, FlatButtonFillsWithItsColourAndLightensWhilePressed) {
    auto button = EXSFlatBtn::create({0, 0, 100, 40});
    // Compares the colours themselves and not the pointers. A new button starts with the theme's
    // highlight colour.
    EXPECT_EQ(*button->color(), *Keelbase::ThemeView::highlight());
    button->setBgColor(platform::UIColor::redColor());
    EXPECT_EQ(*button->color(), *platform::UIColor::redColor());
    platform::CGFloat r = 0, g = 0, b = 0, a = 0;
    // Pure red (1, 0, 0) becomes (1, 0.15, 0.15), as 15 percent of white mixed in would give: 0 +
    // 0.15 × (1 − 0) = 0.15, while a full channel stays at 1.
    ASSERT_TRUE(button->highlightedColor()->getRed(&r, &g, &b, &a));
    EXPECT_NEAR(r, 1, 1e-9);
    EXPECT_NEAR(g, 0.15, 1e-9);
    EXPECT_NEAR(b, 0.15, 1e-9);
    EXPECT_EQ(button->cornerRadius(), 0);
}
