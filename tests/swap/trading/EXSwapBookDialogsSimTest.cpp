// The order book's fair-price dialog and the funding-rate dialog filled from
// the simulator's public market figures, as the trading screen fills them,
// and opened and closed by touches.
#include <gtest/gtest.h>

#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIViewController.hpp"
#include "platform/ui/UIWindow.hpp"
#include "swap/formula/EXSAmountUnits.hpp"
#include "swap/trading/EXContractHomeViewModel.hpp"
#include "swap/trading/EXSwapMarketPriceView.hpp"
#include "swap/trading/EXSwapRateAlertView.hpp"
#include "swap/ui/EXAlert.hpp"
#include "swap/ui/SLSwapDetailViews.hpp"
#include "tests/support/TestSupport.hpp"
#include "tests/swap/core/ContractClientFixture.hpp"
#include "tests/swap/ui/SwapUIFixture.hpp"

namespace bookdialogs {

using platform::RunLoop;
using swapui::windowOf;

void tapIn(const platform::UIView& view) {
    auto in = windowOf(view);
    ASSERT_TRUE(in);
    in->layoutIfNeeded();
    const auto r = view.convertRectToView(view.bounds(), in.get());
    in->tap({r.midX(), r.midY()});
}

class BookDialogsAgainstSimulator : public contractclienttest::ContractClientFixture {
protected:
    void SetUp() override {
        platform::Bundle::setMainPath(testsupport::resourcesDir());
        ContractClientFixture::SetUp();
        Swap::EXContractsModel btc;
        btc.instrument_id = 1;
        btc.symbol = "BTC-USDT";
        btc.contractName = "BTC-USDT";
        btc.px_unit = "0.1";
        btc.coinResultVo.symbolPricePrecision = "1";
        btc.coinResultVo.depth = {"1", "0"};
        btc.afterFill();
        Swap::EXSwapPublicInfo::shared().setSwapInfo({btc});
        Swap::EXSwapPublicInfo::shared().setMarketTickers({{1, "BTC-USDT"}});
        market->followPrices([](std::int64_t) { return std::string("27123.4"); });
        // The exchange's own price is the mark and the index the figures report.
        ASSERT_TRUE(users->setPrice(1, "27123.4"));
        window = platform::UIWindow::create({0, 0, 375, 812});
        window->setRootViewController(platform::UIViewController::create());
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        Swap::EXAlert::dismiss();
        RunLoop::advance(1);
        window.reset();
        ContractClientFixture::TearDown();
        platform::Bundle::setMainPath({});
    }
    using EXAlert = Swap::EXAlert;
    std::shared_ptr<platform::UIWindow> window;
};

TEST_F(BookDialogsAgainstSimulator, DialogsShowTheSimulatorsFiguresAndCloseByTouch) {
    auto vm = Swap::EXContractHomeViewModel::create();
    vm->setCurrentItemModel(Swap::EXSwapItemModel{1, "BTC-USDT"});
    auto book = Swap::EXSwapMarketPriceView::create({0, 100, 160, 474});
    window->rootViewController()->view()->addSubview(book);
    book->maximumDataCount = 18;
    book->setItemModel(*vm->currentItemModel());
    book->updateMiddleTCRowData();
    // On screen first: the table's own middle cell is the one the figures go into.
    window->layoutIfNeeded();
    auto rates = Swap::EXSwapRateAlertView::create();

    // What the trading screen does with the public figures.
    std::optional<Swap::SLPublicMarketInfo> info;
    rx::DisposeBag bag;
    vm->wsEventSubject
        .subscribe([&](const Swap::EXContractEvent& e) {
            if (const auto* figures = e.marketInfo()) {
                info = *figures;
                book->updateData(figures->tagPrice, figures->indexPrice);
                rates->secondView->rightLabel()->setText(figures->currentFundRateDisplay());
                rates->thirdView->rightLabel()->setText(figures->nextFundRateDisplay());
            }
        })
        .disposed(bag);
    vm->p_queryPublicMarketInfo();
    ASSERT_TRUE(RunLoop::runUntil([&] { return info.has_value(); }, testsupport::kWait));
    EXPECT_EQ(info->tagPrice, "27123.4");
    EXPECT_FALSE(info->currentFundRate.empty());
    EXPECT_FALSE(info->nextFundRate.empty());

    // A tap on the middle row opens the fair-price dialog with the mark and index price.
    int rowTaps = 0;
    book->clickRightBlock = [&](const Swap::EXOrderBookModel&) { ++rowTaps; };
    auto table = book->tableView();
    const auto r = table->rectForRowAtIndexPath(platform::NSIndexPath::indexPathForRow(book->middleTCRow(), 0));
    const auto at = table->convertRectToView(r, window.get());
    window->tap({at.midX(), at.midY()});
    RunLoop::advance(1);
    const auto& fair = book->middleCell->priceAlert();
    ASSERT_TRUE(windowOf(*fair));
    EXPECT_EQ(rowTaps, 0);
    EXPECT_EQ(book->middleCell->markPriceValueLabel->text(), "27123.4");
    EXPECT_EQ(fair->titleLabel->text(), "Mark price: 27123.4");
    EXPECT_EQ(fair->secondTitle->text(), "Index price: 27123.4");
    tapIn(*fair->positiveBtn);
    RunLoop::advance(1);
    EXPECT_FALSE(windowOf(*fair));

    // The funding-rate dialog shows both rates as percentages and closes by its button.
    EXAlert::showAlert(rates, 20, false);
    RunLoop::advance(1);
    ASSERT_TRUE(windowOf(*rates));
    EXPECT_EQ(rates->secondView->rightLabel()->text(), info->currentFundRateDisplay());
    EXPECT_NE(rates->secondView->rightLabel()->text().find('%'), std::string::npos);
    EXPECT_EQ(rates->thirdView->rightLabel()->text(), info->nextFundRateDisplay());
    tapIn(*rates->confirmButton);
    RunLoop::advance(1);
    EXPECT_FALSE(windowOf(*rates));
}

}  // namespace bookdialogs
