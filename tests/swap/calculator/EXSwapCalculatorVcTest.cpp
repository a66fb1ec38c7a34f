/*
 * Drives the calculator screen as a user would, with taps and key strokes sent to a window, and
 * checks the texts it then shows. The fixture stores two contracts, puts the screen in a window
 * and counts requests still out through its own reply presenter. Each test first waits for the
 * chosen contract's ladder, because the leverage row and the lever table are filled from that
 * reply. It then types into a page's rows, taps start and reads the result labels. Teardown runs
 * the loop until no request is out, since the network service and the public info are shared
 * between tests.
 */
#include "swap/calculator/EXCalculatorViews.hpp"
#include "swap/calculator/EXSwapCalculatorVc.hpp"
#include "swap/ui/EXSBorderField.hpp"
#include "swap/ui/EXSButton.hpp"

#include "libs/segmentedtitle/SegmentedTitleView.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/Folders.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITableView.hpp"
#include "platform/ui/UITextField.hpp"
#include "platform/ui/UIWindow.hpp"
#include "swap/markets/EXSDrawerVC.hpp"
#include "tests/support/ContractDrawerRows.hpp"
#include "swap/ui/EXSNaviDrawerView.hpp"
#include "tests/swap/core/ContractClientFixture.hpp"

namespace {

using namespace Swap;
using platform::RunLoop;

// Builds a contract whose figures keep the sums easy: one contract is 0.01 coin, prices have two
// decimals and leverage runs from 1 to maxLever. The strings are taken by value and moved in.
EXContractsModel contract(std::int64_t id, std::string symbol, std::string maxLever) {
    EXContractsModel c;
    c.instrument_id = id;
    c.symbol = std::move(symbol);
    c.maxLever = std::move(maxLever);
    c.minLever = "1";
    c.face_value = c.qty_unit = "0.01";
    c.px_unit = "0.01";
    c.value_unit = "0.01";
    c.marginRate = "1";
    c.contractSide = "1";
    c.quote_coin = c.margin_coin = "USDT";
    c.coinResultVo.symbolPricePrecision = "2";
    c.coinResultVo.marginCoinPrecision = "2";
    c.area = BTContract_Block_Type::CONTRACT_BLOCK_USDT;
    return c;
}

// Counts the requests still out by their loading brackets.
class OutstandingRequests final : public EXSReplyPresenter {
public:
    // Zero when each showLoading has been matched by a hideLoading; TearDown waits for that.
    int out = 0;
    void showFail(const std::string&) override {}
    void showSingleAlert(const std::string&, const std::string&, const std::string&) override {}
    void showLoading(EXLoadingIndicator) override { ++out; }
    void hideLoading(EXLoadingIndicator) override { --out; }
};

// Google Test builds a new fixture for each test, so the member initializers below, the screen's
// create() among them, run before SetUp.
class CalculatorScreenTest : public contractclienttest::ContractClientFixture {
protected:
    // The order matters: the base fixture goes first, then the shared application, folders and
    // defaults are reset, then the contracts are stored. The screen gets its contract before the
    // window lays it out, so the first layout already has a title to show.
    void SetUp() override {
        ContractClientFixture::SetUp();
        EXSNetWorkService::setPresenter(outstanding);
        platform::UIApplication::shared().reset();
        platform::Bundle::setMainPath(testsupport::resourcesDir());
        platform::Folders::setDataDirectory(testsupport::makeTempDir("excalculatorscreen"));
        platform::UserDefaults::resetStandard();
        EXLanguageTools::shareInstance().initUserLanguage();
        EXSwapPublicInfo::shared().setSwapInfo({contract(1, "BTC-USDT", "100"), contract(2, "ETH-USDT", "20")});
        // The drawer lists the stored ticker rows, as the framework's start stores them.
        EXSwapPublicInfo::shared().setMarketTickers(*EXSwapPublicInfo::shared().getAllSwapTickers());
        screen->viewModel->setItemModel(EXSwapItemModel{1, "BTC-USDT"});
        window = platform::UIWindow::create({0, 0, 375, 812});
        window->setRootViewController(screen);
        window->makeKeyAndVisible();
        window->layoutIfNeeded();
    }
    // The wait is an EXPECT, not an ASSERT, so a timeout is reported but the clean-up below it
    // still runs.
    void TearDown() override {
        // Nothing of this test may answer into the next one.
        EXPECT_TRUE(RunLoop::runUntil(
            [&] {
                // Every poll also moves the clock by 0.02, so work that is due later can finish
                // while the test waits.
                RunLoop::advance(0.02);
                return outstanding->out == 0;
            },
            testsupport::kWait));
        window.reset();
        screen.reset();
        platform::UIApplication::shared().reset();
        platform::Bundle::setMainPath({});
        ContractClientFixture::TearDown();
    }

    std::shared_ptr<EXCalculatorBaseVc> page(std::size_t i) const { return screen->page(i); }
    // Taps a tab's title in the bar and waits for its page.
    void tapTab(int index) {
        // The item frames are read after a layout pass, as a pending layout could still move them.
        window->layoutIfNeeded();
        const auto& bar = screen->segmentedView();
        // The frame is in the collection view's coordinates; converting to nullptr gives window
        // coordinates, which the tap needs.
        const auto f =
            bar->collectionView()->convertRectToView(bar->itemFrames().at(static_cast<std::size_t>(index)), nullptr);
        window->tap({f.midX(), f.midY()});
        RunLoop::advance(0.5);
        window->layoutIfNeeded();
    }
    // A person waits for the ladder the screen asked for before touching.
    void waitForLadder(std::int64_t id) {
        // An ASSERT in a helper ends the helper, not the test that called it, so after a timeout
        // the test goes on and may report follow-up failures.
        ASSERT_TRUE(RunLoop::runUntil(
            [&] {
                const auto& vm = page(0)->model().viewModel;
                // The first page must share the screen's own view model, and that model must hold
                // the wanted contract with a filled lever table. The id alone is not enough, as
                // the table comes with the ladder reply.
                return vm == screen->viewModel && vm->contractModel && vm->contractModel->instrument_id == id &&
                       !vm->leverAndMaxCoinDic.empty();
            },
            testsupport::kWait));
        RunLoop::runPending();
    }
    // Taps the centre of the view in window coordinates, after a layout pass, so the view has to
    // be on the visible page.
    void tap(const std::shared_ptr<platform::UIView>& view) {
        window->layoutIfNeeded();
        const auto f = view->convertRectToView(view->bounds(), nullptr);
        window->tap({f.origin.x + f.size.width / 2, f.origin.y + f.size.height / 2});
        RunLoop::runPending();
    }
    // Adds to what the field already holds; use clearAndType where a value is prefilled, as in the
    // leverage row.
    void type(const std::shared_ptr<platform::UITextField>& field, const std::string& text) {
        tap(field);
        if (!field->isFirstResponder()) field->becomeFirstResponder();
        // Single keys let the field's limits act on each edit, which a whole text set at once
        // would not show.
        for (char c : text) platform::UIWindow::sendText(std::string(1, c));  // key by key
        RunLoop::runPending();
    }
    void clearAndType(const std::shared_ptr<platform::UITextField>& field, const std::string& text) {
        tap(field);
        if (!field->isFirstResponder()) field->becomeFirstResponder();
        // The length is read once before the first backspace, one backspace for each character of
        // the numeric text.
        for (std::size_t i = field->text().size(); i > 0; --i) platform::UIWindow::sendBackspace();
        for (char c : text) platform::UIWindow::sendText(std::string(1, c));
        RunLoop::runPending();
    }

    std::shared_ptr<OutstandingRequests> outstanding = std::make_shared<OutstandingRequests>();
    std::shared_ptr<EXSwapCalculatorVc> screen = EXSwapCalculatorVc::create();
    std::shared_ptr<platform::UIWindow> window;
};

// Follows one long and one short position through the first tab, with the same typed rows.
TEST_F(CalculatorScreenTest, ProfitTabComputesFromTypedRowsAfterTheLadderArrives) {
    EXPECT_EQ(screen->contractMenuBtn()->titleLabel()->text(), "BTC-USDT");
    EXPECT_EQ(page(0)->inputFields().front()->text(), "");
    waitForLadder(1);
    const auto& fields = page(0)->inputFields();
    // The leverage row is empty until the ladder arrives and then starts at 20, although this
    // contract allows 100.
    EXPECT_EQ(fields[0]->text(), "20");
    // Start stays disabled while the other rows are empty.
    EXPECT_FALSE(page(0)->startCarculateBtn()->isEnabled());

    clearAndType(fields[0], "10");
    type(fields[1], "100");
    type(fields[2], "110");
    type(fields[3], "200");  // contracts of 0.01: 2 coins
    ASSERT_TRUE(page(0)->startCarculateBtn()->isEnabled());
    tap(page(0)->startCarculateBtn());
    const auto& results = page(0)->resultValueLabels();
    // Margin: 100 x 2 coins / 10 times leverage = 20.
    EXPECT_EQ(results[0]->text(), "20.00 USDT");
    // Profit of the long position: (110 - 100) x 2 = 20, which is 100% of the margin of 20 in the
    // next label.
    EXPECT_EQ(results[1]->text(), "20.00 USDT");
    EXPECT_EQ(results[2]->text(), "100.00%");

    tap(page(0)->topBtnView()->orderSellBtn);
    RunLoop::advance(1.1);  // the start button takes one tap a second
    tap(page(0)->startCarculateBtn());
    // The same rows read as a short: (100 - 110) x 2 = -20. The list taken before the first tap is
    // used again, so the page has to update its labels in place.
    EXPECT_EQ(results[1]->text(), "-20.00 USDT");
    EXPECT_EQ(results[2]->text(), "-100.00%");
    // Each tab keeps its own long/short choice.
    EXPECT_FALSE(page(1)->model().transactionShowType);
}

// Uses the BTC contract, with leverage from 1 to 100 and two price decimals.
TEST_F(CalculatorScreenTest, LeverageIsHeldToTheContractsBoundsAndPriceRowsToTheirDecimals) {
    waitForLadder(1);
    const auto& fields = page(0)->inputFields();
    clearAndType(fields[0], "150");
    // 15 is within bounds, but the last key makes 150, and the field is set back to the maximum of
    // 100.
    EXPECT_EQ(fields[0]->text(), "100");
    EXPECT_EQ(screen->viewModel->leverage, "100");
    tap(page(0)->minusBtn());
    // The minus button goes down by one from the corrected 100, not from the typed 150.
    EXPECT_EQ(screen->viewModel->leverage, "99");
    type(fields[1], "1.234");
    // The keys up to 1.23 are taken; the 4 would be a third decimal and is refused.
    EXPECT_EQ(fields[1]->text(), "1.23");
    // Deleting from a full field always works.
    tap(fields[1]);
    platform::UIWindow::sendBackspace();
    EXPECT_EQ(fields[1]->text(), "1.2");
}

// Changes the contract twice in a row, then checks that the late reply changes nothing and that
// the pages start over.
TEST_F(CalculatorScreenTest, StaleLadderReplyIsDroppedAndTheChosenContractsResetsThePages) {
    waitForLadder(1);
    tapTab(2);
    type(page(2)->inputFields()[1], "100");
    ASSERT_EQ(page(2)->inputFields()[1]->text(), "100");
    // Another contract is picked before the first one's ladder comes back.
    screen->refreshData(EXSwapItemModel{1, "BTC-USDT"});
    // Nothing runs the loop between the two calls, so the BTC reply can come only when ETH is
    // already chosen.
    screen->refreshData(EXSwapItemModel{2, "ETH-USDT"});
    EXPECT_EQ(screen->contractMenuBtn()->titleLabel()->text(), "ETH-USDT");
    waitForLadder(2);
    // A request sent after both is answered last: the BTC reply has come too.
    bool answered = false;
    // Success and failure both count as answered, because only the moment of the reply matters
    // here, not its content.
    EXContractNetwork::getLadderInfo(
        1, [&](const EXContractLadderInfo&) { answered = true; },
        [&](const std::optional<EXSError>&) { answered = true; });
    ASSERT_TRUE(RunLoop::runUntil([&] { return answered; }, testsupport::kWait));
    RunLoop::runPending();
    EXPECT_EQ(screen->viewModel->contractModel->instrument_id, 2);
    EXPECT_EQ(screen->viewModel->leverAndMaxCoinDic.size(), 20u);  // ETH's levers 1 to 20
    EXPECT_EQ(page(2)->inputFields()[1]->text(), "");              // the reset cleared typed values
    // Back to the first tab, as the typing helper taps a point in the window and needs the row on
    // show.
    tapTab(0);
    clearAndType(page(0)->inputFields()[0], "50");
    // 50 is above ETH's maximum of 20. Were BTC's bound of 100 still in force, 50 would have
    // stayed.
    EXPECT_EQ(page(0)->inputFields()[0]->text(), "20");
}

// Works out one liquidation price, then raises the margin until no such price exists.
TEST_F(CalculatorScreenTest, LiquidationTabShowsThePriceOrAFailure) {
    waitForLadder(1);
    tapTab(1);
    ASSERT_EQ(screen->segmentedView()->selectedIndex(), 1);
    ASSERT_TRUE(page(1)->isViewLoaded()) << "a page loads when first shown";
    const auto& fields = page(1)->inputFields();
    // The rows are leverage 10, open price 100, 200 contracts (2 coins, worth 200) and margin 20.
    // That gives -180 / -1.9885 = 90.52.
    clearAndType(fields[0], "10");
    type(fields[1], "100");
    type(fields[2], "200");
    type(fields[3], "20");
    tap(page(1)->startCarculateBtn());
    // The simulator's first tier (to 100000) holds 0.005: (20 - 200) / ((0.00575 - 1) x 2)
    EXPECT_EQ(page(1)->resultValueLabels()[0]->text(), "90.52 USDT");
    const std::string before = page(1)->resultValueLabels()[0]->text();
    // A margin of 300 exceeds the position's value of 200, so the formula gives 100 / -1.9885, a
    // negative price. The label must then keep the earlier result.
    clearAndType(fields[3], "300");
    RunLoop::advance(1.1);  // the start button takes one tap a second
    tap(page(1)->startCarculateBtn());
    EXPECT_EQ(page(1)->resultValueLabels()[0]->text(), before);
}

// Picks a contract in the drawer by tapping, then drops the screen and checks that nothing keeps
// it or the drawer alive.
TEST_F(CalculatorScreenTest, TheDrawerPicksTheContractAndIsReleasedWithTheScreen) {
    waitForLadder(1);
    // Weak, so that the test itself does not keep the drawer alive for the last check.
    std::weak_ptr<Swap::EXSDrawerVC> weakDrawer;
    tap(screen->contractMenuBtn());
    RunLoop::advance(1);
    ASSERT_TRUE(screen->drawer());
    EXPECT_TRUE(screen->drawer()->isOpen);
    EXPECT_FALSE(screen->view()->isUserInteractionEnabled()) << "the screen waits while the drawer is open";
    weakDrawer = screen->drawer();
    RunLoop::advance(1);
    RunLoop::runPending();
    window->layoutIfNeeded();
    // The row is looked up by contract id, not by position, so the order of the list does not
    // matter.
    auto cell = testsupport::drawerRow(*screen->drawer(),
                                       [](const Swap::EXSwapItemModel& row) { return row.instrument_id == 2; });
    ASSERT_TRUE(cell);
    window->layoutIfNeeded();
    tap(cell);
    RunLoop::advance(1);
    EXPECT_FALSE(screen->drawer()->isOpen);
    EXPECT_TRUE(screen->view()->isUserInteractionEnabled());
    EXPECT_EQ(screen->contractMenuBtn()->titleLabel()->text(), "ETH-USDT") << "the title changes at once";
    // Let the new contract's ladder arrive before the screen is taken down.
    waitForLadder(2);

    std::weak_ptr<EXSwapCalculatorVc> weakScreen = screen;
    // The window owns the screen as its root controller and the fixture holds a second reference;
    // both must go before the screen can be released.
    window->setRootViewController(nullptr);
    screen.reset();
    // The tapped row belongs to the drawer's views, so this reference is dropped too before the
    // check.
    cell.reset();
    RunLoop::advance(1);
    EXPECT_TRUE(weakScreen.expired());
    EXPECT_TRUE(weakDrawer.expired());
}

}  // namespace
