/*
 * Checks how the calculator's view model loads a contract's ladder, without any screen. A test
 * picks a contract with setItemModel, asks for its ladder and runs the loop until updateData has
 * counted an update. The reply fills the view model's tiers and lever table and also the contract
 * in the shared store, where the trading formulas read it. Replies that come too late, for another
 * contract or for a view model already gone, must leave no trace.
 */
#include "swap/calculator/EXSwapDataViewModel.hpp"

#include "platform/foundation/Folders.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "swap/formula/EXFormula.hpp"
#include "tests/swap/core/ContractClientFixture.hpp"

namespace {

using namespace Swap;

// The contracts have different top leverages, 100 and 20, so the size of the lever table tells
// whose ladder was applied.
class EXSwapDataViewModelTest : public contractclienttest::ContractClientFixture {
protected:
    void SetUp() override {
        ContractClientFixture::SetUp();
        platform::Folders::setDataDirectory(testsupport::makeTempDir("exswapdataviewmodel"));
        platform::UserDefaults::resetStandard();
        EXContractsModel btc, eth;
        btc.instrument_id = 1, btc.symbol = "BTC-USDT", btc.maxLever = "100", btc.minLever = "1";
        eth.instrument_id = 2, eth.symbol = "ETH-USDT", eth.maxLever = "20", eth.minLever = "1";
        btc.face_value = eth.face_value = "0.01";
        EXSwapPublicInfo::shared().setSwapInfo({btc, eth});
        // Counts into the fixture, which outlives the view model, so a late call can still be
        // noticed after the view model is gone.
        viewModel->updateData = [this] { ++updates; };
    }

    // Completes once a ladder request sent after everything before it is answered.
    void waitForLadderReplies() {
        // The test relies on replies coming in the order of the requests. Either callback ends the
        // wait, as a failed reply also proves that the earlier ones are done.
        bool answered = false;
        EXContractNetwork::getLadderInfo(
            1, [&](const EXContractLadderInfo&) { answered = true; },
            [&](const std::optional<EXSError>&) { answered = true; });
        ASSERT_TRUE(platform::RunLoop::runUntil([&] { return answered; }, testsupport::kWait));
    }

    std::shared_ptr<EXSwapDataViewModel> viewModel = std::make_shared<EXSwapDataViewModel>();
    int updates = 0;
};

TEST_F(EXSwapDataViewModelTest, LadderReplyAppliesTiersAndLeverTableAfterTheCallReturns) {
    viewModel->setItemModel(EXSwapItemModel{1, "BTC-USDT"});
    viewModel->fetchLadderInfo();
    // The loop has not run yet, so no reply may have been applied inside the call itself.
    EXPECT_EQ(updates, 0);
    ASSERT_TRUE(platform::RunLoop::runUntil([&] { return updates > 0; }, testsupport::kWait));
    EXPECT_EQ(viewModel->contractModel->ladderList.size(), 5u);
    // One entry for each whole leverage from 1 to 100.
    EXPECT_EQ(viewModel->leverAndMaxCoinDic.size(), 100u);
    EXPECT_EQ(viewModel->leverAndMaxCoinDic["100"], "100000");
}

TEST_F(EXSwapDataViewModelTest, LoadedLadderIsTheStoredContractsSoTradingEstimatesUseIt) {
    // What an estimate on the trading side reads: the contract as the store holds it.
    const auto estimate = [] {
        // The contract is read from the store again on each call, so the same lambda shows the
        // state before and after the ladder is loaded.
        const auto contract = EXSwapItemModel{1, "BTC-USDT"}.ex_contractInfo();
        EXContractOrderModel order;
        order.side = BTContractOrderWay::buy_OpenLong;
        // 27000 x 6 = 162000, the value passed to calculateIMR, and the margin of 16200 is a tenth
        // of it.
        order.px = "27000", order.qty = "6", order.im = "16200";
        return std::pair{EXFormula::calculateIMR("162000", contract ? &*contract : nullptr),
                         EXFormula::newCalculateOrderLiquidatePrice(order, contract ? &*contract : nullptr)};
    };
    // Without tiers the margin rate is an empty text and the price is two dashes.
    EXPECT_EQ(estimate().first, "");
    EXPECT_EQ(estimate().second, "--");

    viewModel->setItemModel(EXSwapItemModel{1, "BTC-USDT"});
    viewModel->fetchLadderInfo();
    ASSERT_TRUE(platform::RunLoop::runUntil([&] { return updates > 0; }, testsupport::kWait));
    const auto* stored = EXSwapPublicInfo::shared().getSwapInfo(1);
    ASSERT_TRUE(stored);
    // ASSERT, because the next check reads the tier at index 1.
    ASSERT_EQ(stored->ladderList.size(), 5u);
    EXPECT_EQ(stored->ladderList[1].minMarginRate, viewModel->contractModel->ladderList[1].minMarginRate);
    // 162000 lies in the second tier.
    EXPECT_EQ(estimate().first, "0.010");
    // Both texts that mean no price are ruled out; the price itself is not fixed here.
    EXPECT_NE(estimate().second, "--");
    EXPECT_NE(estimate().second, "");
    // Only the asked contract's.
    EXPECT_TRUE(EXSwapPublicInfo::shared().getSwapInfo(2)->ladderList.empty());
}

TEST_F(EXSwapDataViewModelTest, ReplyForAContractNoLongerChosenIsDropped) {
    viewModel->setItemModel(EXSwapItemModel{1, "BTC-USDT"});
    viewModel->fetchLadderInfo();
    viewModel->setItemModel(EXSwapItemModel{2, "ETH-USDT"});
    viewModel->fetchLadderInfo();
    ASSERT_TRUE(platform::RunLoop::runUntil([&] { return updates > 0; }, testsupport::kWait));
    // The first update proves only that one reply came. This wait makes sure BTC's has come too
    // before the updates are counted.
    waitForLadderReplies();
    // One update for two replies: ETH's was applied and BTC's dropped.
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(viewModel->contractModel->instrument_id, 2);
    // ETH's own table (levers 1 to 20), never BTC's 1 to 100.
    EXPECT_EQ(viewModel->leverAndMaxCoinDic.size(), 20u);
}

TEST_F(EXSwapDataViewModelTest, ReplyForAViewModelThatIsGoneIsDropped) {
    viewModel->setItemModel(EXSwapItemModel{1, "BTC-USDT"});
    viewModel->fetchLadderInfo();
    // Drops the fixture's reference while the request is out. If the pending request kept the view
    // model alive, its reply would still raise the count to 1.
    viewModel.reset();
    waitForLadderReplies();
    EXPECT_EQ(updates, 0);
}

}  // namespace
