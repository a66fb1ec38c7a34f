#include "tests/tradehall/trade/SpotTradingTouchSupport.hpp"

using spottouch::SpotTradingTouch;
using namespace Tradehall;
using platform::RunLoop;

TEST_F(SpotTradingTouch, TradesSpotFromTheCentreTabAgainstTheLocalExchange) {
    tabs->tapTab(*tabs->indexOfTab<EXTradeHubController>());
    settle(1);
    auto screen = spotScreen();
    ASSERT_EQ(screen->entity.symbol, hub()->exEntity.symbol);
    const std::string symbol = screen->entity.symbol;
    const auto quote = exchange.catalogue().pairQuotes().at(symbol);
    // The book comes live from the stream.
    auto& book = screen->depthArea();
    ASSERT_TRUE(bookIsLive());

    logInThroughTheOrderButton();
    screen = spotScreen();
    // Back on the screen, the book shows the exchange's prices of now before one is read off it.
    exchange.market().pushNow();
    settle(0.5);

    // A limit buy at the best bid rests: in the open orders and marked in the book.
    const double usdtBefore = available("USDT");
    const std::string bid = *book.firstBuy;
    typeStep(portraitForm().priceField, bid);
    typeStep(portraitForm().volumeField, "0.01");
    tap(*portraitForm().orderCreateBtn);
    ASSERT_TRUE(waitFor([&] {
        settle(0.1);
        return screen->rowDatas.size() == 1;
    })) << (watcher && !(*watcher)->toasts.empty() ? (*watcher)->toasts.back() : "");
    EXPECT_LT(available("USDT"), usdtBefore);
    ASSERT_TRUE(waitFor([&] {
        settle(0.2);
        exchange.market().pushNow();
        for (const auto& row : book.rowDatas)
            if (row->showOrder) return true;
        return false;
    }));
    // Scrolled up to the order's row, as a person would before touching it.
    window->endEditing(true);
    screen->transactionTable()->scrollToRowAtIndexPath(platform::NSIndexPath::indexPathForRow(0, 0),
                                                       platform::UITableViewScrollPosition::middle, false);
    settle(0.5);
    auto cell = findView<EXCurrentEntrustTC>([](const EXCurrentEntrustTC& c) { return !c.order().id.empty(); });
    ASSERT_TRUE(cell);

    // Cancelled from its row: the list empties and the mark goes with it.
    tap(*cell->cancelBtn);
    ASSERT_TRUE(waitFor([&] {
        settle(0.2);
        return screen->rowDatas.empty();
    }));
    settle(3.5);
    for (const auto& row : book.rowDatas) EXPECT_FALSE(row->showOrder) << row->price;
    EXPECT_NEAR(available("USDT"), usdtBefore, 1e-6);

    // Too small and too large: refused with the reasons, the input kept.
    const auto toasts = (*watcher)->toasts.size();
    typeStep(portraitForm().priceField, bid);
    // One step of the amount's own decimals, below the exchange's minimum.
    ASSERT_GE(quote.volumePrecision, 5);
    const std::string tooSmall = "0." + std::string(static_cast<std::size_t>(quote.volumePrecision - 1), '0') + "1";
    typeStep(portraitForm().volumeField, tooSmall);
    RunLoop::advance(1.1);
    tap(*portraitForm().orderCreateBtn);
    ASSERT_TRUE(waitFor([&] { return (*watcher)->toasts.size() > toasts; }));
    EXPECT_EQ((*watcher)->toasts.back(), "The amount must be at least " + quote.limitVolumeMin);
    EXPECT_EQ(portraitForm().volumeField->input()->text(), tooSmall);
    typeStep(portraitForm().volumeField, "1000000");
    RunLoop::advance(1.1);  // the button takes one tap a second
    tap(*portraitForm().orderCreateBtn);
    ASSERT_TRUE(waitFor([&] {
        settle(0.1);
        return (*watcher)->toasts.size() > toasts + 1;
    }));
    EXPECT_FALSE((*watcher)->toasts.back().empty());
    EXPECT_EQ(portraitForm().volumeField->input()->text(), "1000000");
    EXPECT_EQ(portraitForm().priceField->input()->text(), bid);
    EXPECT_TRUE(screen->rowDatas.empty());

    // The landscape layout: a market sell on its sell form fills and moves both balances.
    chooseFromMoreSheet(EXBouncedModelAction::Kind::horizontal);
    ASSERT_EQ(screen->headerLayout, TradeHeaderLayout::horizontal);
    auto& landscape = *screen->orderAreaH();
    landscape.segmentedView->selectItemAt(1);
    ASSERT_EQ(screen->orderWay, EXTradeOrderWay::market);
    const double baseBefore = available(quote.base.c_str());
    const double quoteBefore = available("USDT");
    typeStep(landscape.orderSellArea->volumeField, "0.01");
    RunLoop::advance(1.1);
    tap(*landscape.orderSellArea->orderCreateBtn);
    ASSERT_TRUE(waitFor([&] {
        settle(0.1);
        return available(quote.base.c_str()) < baseBefore;
    }));
    EXPECT_NEAR(available(quote.base.c_str()), baseBefore - 0.01, 1e-9);
    EXPECT_GT(available("USDT"), quoteBefore);
    chooseFromMoreSheet(EXBouncedModelAction::Kind::vertical);
    ASSERT_EQ(screen->headerLayout, TradeHeaderLayout::vertical);

    // Another pair through the drawer.
    tap(*hub()->navigation()->coinMapNavi()->marketBtn());
    settle(1);
    // A row a finger can reach: on the screen, not under another view.
    const auto reachable = [&](const EXTransactionDrawerTC& row) {
        auto key = platform::UIApplication::shared().keyWindow();
        const auto f = row.convertRectToView(row.bounds(), key.get());
        const platform::CGPoint p{f.origin.x + f.size.width / 2, f.origin.y + f.size.height / 2};
        for (auto v = key->hitTest(p, nullptr); v; v = v->superview())
            if (v.get() == &row) return true;
        return false;
    };
    std::shared_ptr<EXTransactionDrawerTC> other;
    ASSERT_TRUE(waitFor([&] {
        settle(0.1);
        other = findView<EXTransactionDrawerTC>([&](const EXTransactionDrawerTC& row) {
            return row.entity && !row.entity->name.empty() && row.entity->name != screen->entity.name && reachable(row);
        });
        return other != nullptr;
    }));
    const std::string chosen = other->entity->name;
    tap(*other, platform::UIApplication::shared().keyWindow());
    ASSERT_TRUE(waitFor([&] {
        settle(0.1);
        return hub()->exEntity.name == chosen;
    }));
    EXPECT_EQ(hub()->exEntity.name, chosen);
    EXPECT_EQ(screen->entity.name, chosen);

    // And back through a trade command link, on the sell side.
    EXNavigationExcute::sharedHandler().navigator->open("vorrelCommand://trade?symbol=" + symbol +
                                                        "&action=sell&tradeType=exchange");
    ASSERT_TRUE(waitFor([&] {
        settle(0.1);
        return hub()->exEntity.symbol == symbol;
    }));
    EXPECT_EQ(hub()->exEntity.symbol, symbol);
    EXPECT_EQ(screen->entity.symbol, symbol);
    EXPECT_EQ(screen->orderArea()->orderAction, EXTradeOrderAction::sell);
}
