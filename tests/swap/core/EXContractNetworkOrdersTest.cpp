/*
 * Follows orders, fills, positions and balances from the network calls into the shared person
 * store, and checks which calls may write there. ContractOrderCalls prepares a logged-in account
 * with one known contract, and ContractStopOrders adds a filled long position on top. Their
 * helpers wrap callback calls into steps that wait for the answer, so a test can look at the store
 * right after each one. Within a test the server keeps its orders, which is why the expected
 * counts depend on the steps before them.
 */
#include "tests/support/PlainMoneyAction.hpp"
#include <gtest/gtest.h>

#include "swap/core/RERorezezuVAZ.hpp"
#include "tests/swap/core/ContractClientFixture.hpp"

namespace {

using Swap::EXContractNetwork;
using Swap::EXContractOrderModel;
using Swap::EXContractQueryCurrentOrderList;

// Orders need all of this in place: a login, a contract in the public store that supplies the
// price step, and an opened contract account.
class ContractOrderCalls : public contractclienttest::ContractClientFixture {
protected:
    void SetUp() override {
        ContractClientFixture::SetUp();
        logIn("tok-o");
        Swap::EXContractsModel btc;
        btc.instrument_id = 1;
        btc.symbol = "BTC-USDT";
        // One decimal place, which is why prices of this contract are expected as "0.0" and
        // "27000.0" further down.
        btc.coinResultVo.symbolPricePrecision = "1";
        btc.afterFill();
        Swap::EXSwapPublicInfo::shared().setSwapInfo({btc});
        // A fatal failure here keeps the test body from running, so an account that could not be
        // opened is not reported as a string of order errors.
        ASSERT_EQ(awaitCompletion<bool>([](auto done) { EXContractNetwork::creatContractAccount("tok-o", done); }),
                  true);
    }
    // Type "1" rests at its price and stays open, while "2" fills at the market price and passes
    // "0" as price. The type has to be a number in text form, because std::stoi throws on anything
    // else.
    void place(const char* type, const char* side, const char* price, const char* volume) {
        Swap::EXContractCreatOrder order;
        order.contractId = 1;
        order.open = "OPEN";
        order.side = side;
        order.type = std::stoi(type);
        order.price = price;
        order.volume = volume;
        order.leverageLevel = "20";
        auto placed = await<bool>([&](auto success, auto failure) {
            EXContractNetwork::creatOrder(
                *testsupport::plainMoneyAction("creatOrder"), order, [success] { success(true); }, failure);
        });
        // ASSERT leaves just this helper, not the calling test, so a refused order is reported
        // here with the server's message and the test goes on.
        ASSERT_TRUE(placed.value) << (placed.error ? placed.error->message : "");
    }
    // The two flags choose between open, finished and plan orders. The defaulted contract id is 1,
    // the one set up above; pass 0 to ask without a contract.
    std::vector<EXContractOrderModel> query(std::optional<bool> history, std::optional<bool> trigger,
                                            std::int64_t contractId = 1) {
        EXContractQueryCurrentOrderList model;
        model.isHistory = history;
        model.needTrigger = trigger;
        model.contractId = contractId;
        model.page = 1;
        model.limit = 100;
        auto outcome = await<std::vector<EXContractOrderModel>>([&](auto success, auto failure) {
            EXContractNetwork::queryCurrentOrderList(
                model, [success](const auto& orders, const auto&) { success(orders); }, failure);
        });
        // ASSERT cannot be used in a function that returns a value. A failed query is therefore
        // recorded here and yields an empty list, which keeps the access below valid.
        EXPECT_TRUE(outcome.value);
        return outcome.value.value_or(std::vector<EXContractOrderModel>{});
    }
    // Returns a reference to the live store, keyed by contract id, so each call shows the state
    // after the latest query.
    const auto& openOrders() { return Swap::EXSwapPersonInfo::shared().swapOrderDict; }
};

TEST_F(ContractOrderCalls, OnlyOpenOrdinaryQueriesWriteTheOpenOrderList) {
    place("1", "BUY", "26000", "5");
    const auto open = query(false, false);
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0].avg_px, "0.0");  // normalised, then to the price step
    EXPECT_EQ(open[0].statusDisplay, Swap::EXLanguageTools::getString("cp_extra_text70"));
    ASSERT_EQ(openOrders().at(1).size(), 1u);

    // A market order fills; neither the history nor the chart's query replaces the open orders.
    place("2", "BUY", "0", "81");  // a market opening is sized by value: 3 contracts
    const auto finished = query(true, false);
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0].avg_px, "27000.0");  // to the contract's price step
    EXPECT_EQ(finished[0].statusDisplay, Swap::EXLanguageTools::getString("cp_status_text1"));
    ASSERT_EQ(openOrders().at(1).size(), 1u);
    // The stored order still has the status text of the open query. Had the history query written
    // to the store, the text for a finished order would be here.
    EXPECT_EQ(openOrders().at(1)[0].find("statusDisplay")->toText(), open[0].statusDisplay);

    // The plan order is put on the server directly, so the one open order must still be alone in
    // the store after the plan query.
    users->addPlanOrder("tok-o", 1, "30000");
    const auto plans = query(false, true);
    ASSERT_EQ(plans.size(), 1u);
    EXPECT_EQ(plans[0].statusDisplay, Swap::EXLanguageTools::getString("cp_extra_text162"));
    ASSERT_EQ(openOrders().at(1).size(), 1u);

    // The chart's marks come from finished orders and are then answered from the store.
    std::vector<platform::ValueObject> marks;
    EXContractNetwork::getHistoryOrderKlineData(
        1, [&](const auto& orders) { marks = orders; }, nullptr);
    // The first call has nothing stored and goes to the server, so its marks arrive later through
    // the run loop.
    ASSERT_TRUE(platform::RunLoop::runUntil([&] { return !marks.empty(); }, testsupport::kWait));
    EXPECT_EQ(marks.size(), 1u);
    ASSERT_EQ(openOrders().at(1).size(), 1u);
    const auto sent = api->acceptedCount();
    marks.clear();
    EXContractNetwork::getHistoryOrderKlineData(
        1, [&](const auto& orders) { marks = orders; }, nullptr);
    // Checked without running the loop: the stored marks are delivered before the call returns,
    // and the server's count stays the same.
    EXPECT_EQ(marks.size(), 1u);
    EXPECT_EQ(api->acceptedCount(), sent);

    // Cancelling the last open order removes the contract's list.
    const auto id = open[0].raw.find("id")->toInt64();
    auto cancelled = await<bool>([&](auto success, auto failure) {
        EXContractNetwork::cancelOrder(
            *testsupport::plainMoneyAction("cancelOrder"), 1, id, false, [success] { success(true); }, failure);
    });
    ASSERT_TRUE(cancelled.value);
    // The store changes through this query, whose empty result removes the key. An empty list left
    // under contract 1 would fail the contains check below.
    EXPECT_TRUE(query(false, false).empty());
    EXPECT_FALSE(openOrders().contains(1));

    // An unknown order fails and leaves the store alone.
    auto unknown = await<bool>([&](auto success, auto failure) {
        EXContractNetwork::cancelOrder(
            *testsupport::plainMoneyAction("cancelOrder"), 1, 1, false, [success] { success(true); }, failure);
    });
    EXPECT_TRUE(unknown.error);
}

TEST_F(ContractOrderCalls, AContractOfZeroNormalisesButNeitherFormatsNorStores) {
    place("1", "SELL", "28000", "1");
    // Asking with contract 0 still returns the order placed on contract 1.
    const auto all = query(false, false, 0);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].instrument_id, 0);
    // Plain "0", where the same kind of open order reads "0.0" under contract 1: without a
    // contract there is no price step to format with.
    EXPECT_EQ(all[0].avg_px, "0");
    // With no contract id there is no key to file the orders under, so the store stays untouched.
    EXPECT_TRUE(openOrders().empty());
}

TEST_F(ContractOrderCalls, FillsPositionsAndBalancesReachTheStoresAndLogoutClearsThem) {
    // 108 / 27000 = 0.004, at 0.001 per contract 4 contracts, which is the volume the single fill
    // must report.
    place("2", "BUY", "0", "108");  // 4 contracts at 27000
    const auto finished = query(true, false);
    ASSERT_EQ(finished.size(), 1u);
    auto fills = await<std::vector<Swap::EXContractTradeDetailItem>>([&](auto success, auto failure) {
        EXContractNetwork::queryTradeDetailList(1, finished[0].raw.find("id")->toInt64(), success, failure);
    });
    ASSERT_TRUE(fills.value);
    ASSERT_EQ(fills.value->size(), 1u);
    EXPECT_EQ((*fills.value)[0].volume, "4");
    EXPECT_EQ((*fills.value)[0].feeCoinPrecision, 6);

    // One reply feeds three places: the positions by contract id, the balances by coin, and the
    // profit address in the private configuration.
    auto assets = await<Swap::EXSPositionOrAssetModel>([](auto success, auto failure) {
        EXContractNetwork::getUserPositionOrAsset(false, "USDT", std::nullopt, success, failure);
    });
    ASSERT_TRUE(assets.value);
    auto& person = Swap::EXSwapPersonInfo::shared();
    ASSERT_EQ(person.positionDict.at(1).size(), 1u);
    EXPECT_EQ(person.swapAssetDict.at("USDT").coin_code, "USDT");
    EXPECT_EQ(Swap::EXSwapPrivateConfig::shared().profitUrl, "https://contract.invalid/profit");
    EXPECT_EQ(api->lastRequest("position/get_assets_list")->textParam("marginCoin"), "USDT");

    // Only the account: positions stay as they were.
    person.positionDict[9] = {platform::ValueObject{}};
    auto onlyAccount = await<Swap::EXSPositionOrAssetModel>([](auto success, auto failure) {
        EXContractNetwork::getUserPositionOrAsset(true, std::nullopt, true, success, failure);
    });
    ASSERT_TRUE(onlyAccount.value);
    EXPECT_TRUE(person.positionDict.contains(9));
    EXPECT_TRUE(api->lastRequest("/position/close_or_open_position"));

    users->addPlanOrder("tok-o", 1, "30000");
    query(false, true);
    // Placed by hand so that there is surely a plan order to clear, whatever the query above
    // stored.
    person.swapPlanOrderDict[1] = {platform::ValueObject{}};
    Swap::RERorezezuVAZ::alreadLogout();
    // empty() speaks for the whole person store, so positions and balances from the steps above
    // must be gone as well.
    EXPECT_TRUE(person.empty());
}

TEST(ContractOrderFormat, PriceStepsGiveTheirDecimals) {
    // Trailing zeros do not count: "0.0100" has two decimals and "1.000" none. Empty text counts
    // as no decimals.
    const struct {
        const char* step;
        int decimals;
    } steps[] = {{"0.0100", 2}, {"1", 0}, {"", 0}, {"0.5", 1}, {"1.000", 0}, {"0.00000001", 8}};
    for (const auto& s : steps) EXPECT_EQ(Swap::exsPriceDecimals(s.step), s.decimals) << s.step;
    EXPECT_EQ(Swap::exsFormatAmount("27000", 2), "27000.00");
    // Rounds half up on the decimal digits. As a double, 1.005 lies slightly below its written
    // value and would round to "1.00".
    EXPECT_EQ(Swap::exsFormatAmount("1.005", 2), "1.01");
    EXPECT_EQ(Swap::exsFormatAmount("12.3456", 0), "12");
    // Text that is no number passes through unchanged, so a placeholder is not turned into a zero.
    EXPECT_EQ(Swap::exsFormatAmount("x", 2), "x");
}

}  // namespace

namespace {

// Deriving from the order fixture reuses its setup and helpers; its tests are not run again for
// this class.
class ContractStopOrders : public ContractOrderCalls {
protected:
    // The orders guard a long position the server holds.
    void SetUp() override {
        // Has to come first, because placing an order needs the login, contract and account it
        // prepares.
        ContractOrderCalls::SetUp();
        place("2", "BUY", "0", "108");
        auto assets = await<Swap::EXSPositionOrAssetModel>([](auto success, auto failure) {
            EXContractNetwork::getUserPositionOrAsset(false, "USDT", std::nullopt, success, failure);
        });
        ASSERT_TRUE(assets.value);
        ASSERT_EQ(assets.value->positionList.size(), 1u);
        // The server assigns the position id, and the stop orders must carry it to be tied to this
        // position.
        pid = assets.value->positionList[0].find("id")->toInt64();
    }
    // 0 accepted, 1 refused by the server, 2 the request failed.
    int createStops(std::optional<platform::ValueObject> profit, std::optional<platform::ValueObject> loss) {
        Swap::EXSwapPositionModel position;
        position.instrument_id = 1;
        position.pid = pid;
        position.leverageLevel = "20";
        position.side = Swap::BTPositionType::openMore;
        // -1 stands for "no answer yet". The callbacks write to this local variable, so the
        // function waits for one of them before it returns.
        int result = -1;
        Swap::EXContractNetwork::creatOrderStopProfitOrStopLossOrder(
            *testsupport::plainMoneyAction("creatOrderForStopProfitOrStopLoss"), position, profit, loss,
            [&] { result = 0; }, [&](bool refused) { result = refused ? 1 : 2; });
        EXPECT_TRUE(platform::RunLoop::runUntil([&] { return result >= 0; }, testsupport::kWait));
        return result;
    }
    std::int64_t pid = 0;
    static platform::ValueObject stop(const char* type, const char* trigger) {
        return platform::ValueObject{{"type", type}, {"triggerPrice", trigger}, {"price", ""}};
    }
};

TEST_F(ContractStopOrders, RefusedOrdersAreShownTogetherAndTellRefusalFromFailure) {
    EXPECT_EQ(createStops(stop("TAKE_PROFIT", "30000"), stop("STOP_LOSS", "25000")), 0);
    const auto sent = api->lastRequest("order/condition_create");
    // The position is long, so the orders that close it must sell.
    EXPECT_EQ(sent->textParam("side"), "SELL");
    auto lists = await<Swap::EXContractProfitAndLossListModel>(
        [](auto success, auto failure) { EXContractNetwork::queryProfitAndLossList(1, "BUY", success, failure); });
    ASSERT_TRUE(lists.value);
    EXPECT_EQ(lists.value->takeProfitList.size(), 1u);
    EXPECT_EQ(lists.value->stopLossList.size(), 1u);

    // Both orders travel in one request and both are refused. Their messages are joined with a
    // full-width comma into a single toast instead of two.
    EXPECT_EQ(createStops(stop("TAKE_PROFIT", "0"), stop("STOP_LOSS", "-1")), 1);
    EXPECT_EQ(toasts->failures, std::vector<std::string>{"Trigger price invalid\uFF0CTrigger price invalid"});
    // The request still goes out, with "[]" as its list, and counts as accepted because no order
    // in it was turned down.
    EXPECT_EQ(createStops(std::nullopt, std::nullopt), 0);  // an empty list is no refusal
    EXPECT_EQ(api->lastRequest("order/condition_create")->textParam("orderListStr"), "[]");
    EXPECT_EQ(createStops(std::nullopt, stop("STOP_LOSS", "1")), 0);

    // Here the request as a whole fails, which must give 2 and not the 1 that stands for orders
    // the server looked at and refused.
    api->forceCode("1", "busy", "order/condition_create");
    EXPECT_EQ(createStops(stop("TAKE_PROFIT", "30000"), std::nullopt), 2);

    // The ids come from the lists read before the later stops were created, so there are exactly
    // two, the take-profit first, and the joined text below follows that order.
    std::vector<std::string> ids;
    for (const auto& order : lists.value->takeProfitList) ids.push_back(order.id);
    for (const auto& order : lists.value->stopLossList) ids.push_back(order.id);
    auto revoked = await<bool>([&](auto success, auto failure) {
        EXContractNetwork::revokeOrderForStopProfitOrStopLoss(
            *testsupport::plainMoneyAction("revokeOrderForStopProfitOrStopLoss"), 1, ids, [success] { success(true); },
            failure);
    });
    ASSERT_TRUE(revoked.value);
    EXPECT_EQ(api->lastRequest("order/order_tpsl_cancel")->textParam("orderIds"), ids[0] + "," + ids[1]);
}

}  // namespace
