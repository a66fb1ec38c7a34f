/*
 * Turns what the order form holds into order models and checks their figures: sizes in contracts,
 * prices, frozen margin, how much can still be opened or closed, and the limits set by leverage.
 * The view model gets its inputs from its own item and leverage, from the shared contract list,
 * order book and account data, and from stored settings such as the size unit. A load call builds
 * a pair of orders, one for each side, and opening also updates the capacities. Tests therefore
 * arrange the shared state first, then call load and read the models. Amounts are compared as
 * exact decimal strings, so rounding and trailing zeros count too.
 */
#include "swap/orderentry/EXSwapMarkOrderViewModel.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "keelbase/foundation/LanguageHandler.hpp"
#include "platform/foundation/Folders.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/models/EXStoreData.hpp"
#include "swap/models/EXSwapPersonInfo.hpp"
#include "swap/ui/EXSBouncedView.hpp"
#include "tests/support/TestSupport.hpp"
#include "tests/swap/orderentry/OrderEntryContracts.hpp"

namespace {

using namespace Swap;
using platform::Value;
using platform::ValueObject;
using Kind = EXSwapMarketOrderType::Kind;

// Also the last character of the key under which the margin mode is stored, as the margin mode
// test shows.
constexpr std::int64_t kId = 7;

EXContractsModel linearContract() {
    return orderentrytest::linearContract(kId);
}

// Builds a position in the form of a record, with sizes and balances as text. That makes it
// possible to give an empty balance, which is not the same input as "0".
ValueObject positionRecord(std::int64_t contract, const char* side, const char* closable, const char* balance,
                           long long pid) {
    return ValueObject{{"contractId", Value(static_cast<long long>(contract))},
                       {"id", Value(pid)},
                       {"orderSide", Value(side)},
                       {"canCloseVolume", Value(closable)},
                       {"positionBalance", Value(balance)}};
}

// The size is fixed because the tests vary only the price.
EXOrderBookModel level(const char* px) {
    EXOrderBookModel l;
    l.px = px;
    l.qty = "1";
    return l;
}

class MarkOrderViewModel : public testing::Test {
protected:
    void SetUp() override {
        // A fresh directory and fresh defaults give every test the initial settings, with sizes
        // counted in contracts rather than coin and no margin mode stored.
        platform::Folders::setDataDirectory(testsupport::makeTempDir("markorder"));
        platform::UserDefaults::resetStandard();
        Keelbase::LanguageHandler::setPhoneLanguage("en_US");
        // Account data lives in a singleton that outlives a test, so positions, orders and
        // balances are dropped here and again in TearDown.
        EXSwapPersonInfo::shared().clearUserData();
        setContract(linearContract());
        setBalance("1000");
        // The item's id links the view model to the contract, and its last price is one of the
        // inputs of the middle value.
        vm.itemModel = EXSwapItemModel{};
        vm.itemModel->instrument_id = kId;
        vm.itemModel->last_px = "25000";
        vm.itemModel->index_px = "25001";
        vm.leverage = "20";
    }
    void TearDown() override { EXSwapPersonInfo::shared().clearUserData(); }
    // Replaces the whole list, so just one contract is known at a time.
    static void setContract(const EXContractsModel& c) { EXSwapPublicInfo::shared().setSwapInfo({c}); }
    // Returns the live shared contract, so tests can change it in place. A contract with this id
    // must already be set, since the pointer is dereferenced unchecked.
    static EXContractsModel& contract() { return *EXSwapPublicInfo::shared().getSwapInfo(kId); }
    static void setBalance(const char* amount) {
        EXCItemCoinModel account;
        account.coin_code = "USDT";
        account.canUseAmount = amount;
        EXSwapPersonInfo::shared().swapAssetDict["USDT"] = account;
    }
    // On means that sizes are typed and shown in coin, off in contracts. The order models hold
    // contracts in both modes, unless the size is a value.
    static void coinMode(bool on) { platform::UserDefaults::standard().setBool("EXS_UNIT_VOL", on); }
    // The book is shared and SetUp does not reset it, so a test whose figures depend on the middle
    // value has to set both sides itself.
    static void book(std::vector<EXOrderBookModel> bids, std::vector<EXOrderBookModel> asks) {
        EXSwapPublicInfo::shared().setOrderBookBids(std::move(bids));
        EXSwapPublicInfo::shared().setOrderBookAsks(std::move(asks));
    }

    // The form's call with one price and size for both sides.
    void open(EXSwapMarketOrderType type, const char* px, const char* qty, int timeForce = 0,
              EXOpenOrderType unit = EXOpenOrderType::qty,
              EXSwapMarketOrderPriceType priceType = EXSwapMarketOrderPriceType::limitPrice,
              std::optional<std::string> perform = std::nullopt, const char* percent = "") {
        // The same price and size go to both sides, so any difference between the two orders comes
        // from the view model. For plan orders px is the trigger and perform the execution price.
        vm.loadOpenOrder(std::string(px), std::string(px), EXOpponentPriceType::none, std::string(qty),
                         std::string(qty), percent, perform, type, priceType, EXSwapPlanOrderPriceType::limitPlan,
                         timeForce, unit);
    }

    EXSwapMarkOrderViewModel vm;
};

// One row: an order as the form describes it and the figures it must give.
struct OpenCase {
    const char* name;
    EXSwapMarketOrderType type;
    int timeForce;
    bool coin;
    EXOpenOrderType unit;
    const char* px;
    const char* qty;
    // Expected.
    BTContractOrderCategory category;
    // In contracts, or in money for value and market orders, where the size is not converted.
    const char* orderQty;
    const char* orderPx;
    // The order's value divided by the leverage; empty when it cannot be worked out.
    const char* freeze;
    // Follows the size unit, so the same capacity is 80 in contracts and 0.8 in coin.
    const char* canOpen;
    const char* canOpenValue;
};

TEST_F(MarkOrderViewModel, OpeningFiguresForEveryOrderTypeAndUnit) {
    // Book 24990 / 25010 around a last price of 25000: the middle value is 25000.
    book({level("24990")}, {level("25010")});
    // Expected back as the orderCycle of plan orders.
    platform::UserDefaults::standard().setInteger(EX_DATE_CYCLE, 2);
    const auto q = EXOpenOrderType::qty;
    const auto v = EXOpenOrderType::value;
    using C = BTContractOrderCategory;
    // One contract stands for 0.01 BTC. Sizes are cut down to whole contracts, never rounded up:
    // 1.239 BTC gives 123 contracts, worth 30750, which freeze 1537.5 at 20x; 5.7 contracts become
    // 5 and freeze 62.5. A value stays as typed, so 5.7 freezes 5.7 / 20 = 0.285. A negative size
    // counts as zero. Where kind and time in force disagree, as in the post-only row with 2, the
    // time in force decides the category.
    const OpenCase cases[] = {
        // 10 contracts at 25000 are worth 2500 and freeze 125 at 20x; 1000 x 20 / 25000
        // opens 0.8 BTC, 80 contracts.
        {"limit", {Kind::limited}, 0, false, q, "25000", "10", C::normal, "10", "25000", "125", "80", "20000"},
        {"limit in coin",
         {Kind::limited},
         0,
         true,
         q,
         "25000",
         "1.239",
         C::normal,
         "123",
         "25000",
         "1537.5",
         "0.8",
         "20000"},
        {"limit negative coin size",
         {Kind::limited},
         0,
         true,
         q,
         "25000",
         "-3",
         C::normal,
         "0",
         "25000",
         "",
         "0.8",
         "20000"},
        {"limit cut to contracts",
         {Kind::limited},
         0,
         false,
         q,
         "25000",
         "5.7",
         C::normal,
         "5",
         "25000",
         "62.5",
         "80",
         "20000"},
        {"limit as value",
         {Kind::limited},
         0,
         false,
         v,
         "25000",
         "5.7",
         C::normal,
         "5.7",
         "25000",
         "0.285",
         "80",
         "20000"},
        // A market size is a value at the money step; its price is the middle value.
        {"market", {Kind::market}, 0, false, q, "1", "100.129", C::market, "100.12", "25000", "5.006", "80", "20000"},
        {"market in coin",
         {Kind::market},
         0,
         true,
         q,
         "1",
         "100.129",
         C::market,
         "100.12",
         "25000",
         "5.006",
         "0.8",
         "20000"},
        {"post only", {Kind::postOnly}, 1, false, q, "25000", "10", C::postOnly, "10", "25000", "125", "80", "20000"},
        {"post only with time in force 2",
         {Kind::postOnly},
         2,
         false,
         q,
         "25000",
         "10",
         C::FOK,
         "10",
         "25000",
         "125",
         "80",
         "20000"},
        {"IOC", {Kind::immediateOrCance}, 3, false, q, "25000", "10", C::IOC, "10", "25000", "125", "80", "20000"},
        {"FOK in coin", {Kind::fillOrKill}, 2, true, q, "25000", "0.1", C::FOK, "10", "25000", "125", "0.8", "20000"},
        {"FOK as value",
         {Kind::fillOrKill},
         2,
         true,
         v,
         "25000",
         "250",
         C::FOK,
         "250",
         "25000",
         "12.5",
         "0.8",
         "20000"},
        // Plan orders: the limit plan executes at its own price, the market plan at the middle value.
        {"limit plan", EXSwapMarketOrderType::planOrder(false), 0, false, q, "26000", "10", C::plan, "10", "20000",
         "100", "100", "20000"},
        {"market plan", EXSwapMarketOrderType::planOrder(true), 0, true, q, "26000", "100.129", C::planMarket, "100.12",
         "25000", "5.006", "0.8", "20000"},
        // A zero price opens nothing instead of the whole balance's worth.
        {"zero price", {Kind::limited}, 0, false, q, "0", "10", C::normal, "10", "0", "", "0", "20000"},
        {"zero price in coin", {Kind::limited}, 0, true, q, "0", "1", C::normal, "100", "0", "", "0", "20000"},
    };
    for (const OpenCase& c : cases) {
        SCOPED_TRACE(c.name);
        coinMode(c.coin);
        // Every case gets an execution price of 20000, but only the limit plan may use it: 10
        // contracts are then worth 2000 and freeze 100, and 1000 x 20 / 20000 opens 1 BTC, or 100
        // contracts. The other rows show that it is ignored elsewhere.
        open(c.type, c.px, c.qty, c.timeForce, c.unit, EXSwapMarketOrderPriceType::limitPrice, std::string("20000"));
        // With equal input the two sides must agree on everything but the side itself.
        for (const auto* order : {&*vm.orderLongModel, &*vm.orderShortModel}) {
            EXPECT_EQ(order->category, c.category);
            EXPECT_EQ(order->qty, c.orderQty);
            EXPECT_EQ(order->px, c.orderPx);
            EXPECT_EQ(order->freezAssets, c.freeze);
            EXPECT_EQ(order->leverage, "20");
            EXPECT_EQ(order->instrument_id, kId);
            EXPECT_EQ(order->index_px, "25001");
            EXPECT_EQ(order->openOrderType, c.unit);
        }
        EXPECT_EQ(vm.orderLongModel->side, BTContractOrderWay::buy_OpenLong);
        EXPECT_EQ(vm.orderShortModel->side, BTContractOrderWay::sell_OpenShort);
        EXPECT_EQ(vm.canOpenMore, c.canOpen);
        EXPECT_EQ(vm.canOpenShort, c.canOpen);
        // Balance times leverage, 1000 x 20, with no price involved; that is why it stays at 20000
        // even where a zero price opens no quantity.
        EXPECT_EQ(vm.canOpenMoreValue, c.canOpenValue);
        EXPECT_EQ(vm.canOpenShortValue, c.canOpenValue);
        if (c.type.kind == Kind::planOrder) {
            // The typed price becomes the trigger, while the order's price is the one it executes
            // at.
            EXPECT_EQ(vm.orderLongModel->triggerPrice, "26000");
            EXPECT_EQ(vm.orderLongModel->exec_px, c.orderPx);
            EXPECT_EQ(vm.orderLongModel->orderCycle, 2);
        } else {
            // An ordinary order must not carry a trigger price.
            EXPECT_EQ(vm.orderLongModel->triggerPrice, "");
        }
    }
}

TEST_F(MarkOrderViewModel, OpeningEdgesOfPriceTypeBalanceAndAbsentInputs) {
    // A limit order at a non-limit price type carries no price, so nothing
    // can be opened at it.
    open({Kind::limited}, "25000", "10", 0, EXOpenOrderType::qty, EXSwapMarketOrderPriceType::marketPrice);
    EXPECT_EQ(vm.orderLongModel->px, "");
    // With a price type other than the limit price, this plain limit order gets no regular
    // category.
    EXPECT_EQ(vm.orderLongModel->category, BTContractOrderCategory::unkown);
    EXPECT_EQ(vm.canOpenMore, "0");
    // Empty rather than "0": without a price there is no value from which to work out the margin.
    EXPECT_EQ(vm.orderLongModel->freezAssets, "");
    // Post-only at an optimal price keeps its category but no price.
    open({Kind::postOnly}, "25000", "10", 1, EXOpenOrderType::qty, EXSwapMarketOrderPriceType::sameSideOptimal);
    EXPECT_EQ(vm.orderLongModel->px, "");
    EXPECT_EQ(vm.orderLongModel->category, BTContractOrderCategory::postOnly);

    // An empty balance opens nothing.
    setBalance("");
    // An empty string stands for a balance that is not known, and must act as zero instead of
    // upsetting the calculation.
    open({Kind::limited}, "25000", "10");
    EXPECT_EQ(vm.canOpenMore, "0");
    EXPECT_EQ(vm.canOpenMoreValue, "0");
    // The balance for display is padded to four decimals, even when it is zero or missing.
    EXPECT_EQ(vm.canUseAmount(), "0.0000");

    // Without an account the orders are built and the capacity stays as it was.
    EXSwapPersonInfo::shared().swapAssetDict.clear();
    // A marker that no calculation would produce, so it survives only if the capacity is left
    // alone.
    vm.canOpenMore = "kept";
    open({Kind::limited}, "25000", "10");
    EXPECT_EQ(vm.orderLongModel->qty, "10");
    EXPECT_EQ(vm.canOpenMore, "kept");
    EXPECT_EQ(vm.canUseAmount(), "0.0000");
    EXPECT_EQ(vm.asset(), nullptr);

    // Absent prices and sizes count as "0".
    setBalance("1000");
    // The percentage and the opponent price are handed on to the order as given; with no size
    // typed, qty stays "0" and is not worked out from the percentage.
    vm.loadOpenOrder(std::nullopt, std::nullopt, EXOpponentPriceType::two, std::nullopt, std::nullopt, "0.25",
                     std::nullopt, {Kind::limited}, EXSwapMarketOrderPriceType::limitPrice,
                     EXSwapPlanOrderPriceType::limitPlan, 0, EXOpenOrderType::qty);
    EXPECT_EQ(vm.orderShortModel->px, "0");
    EXPECT_EQ(vm.orderShortModel->qty, "0");
    EXPECT_EQ(vm.orderShortModel->currentPercent, "0.25");
    EXPECT_EQ(vm.orderShortModel->opponentType, EXOpponentPriceType::two);
    EXPECT_EQ(vm.canOpenShort, "0");

    // The leverage sheet's call: one side priced, nothing typed.
    vm.leverage = "50";
    // Only the long side has a price: 1000 x 50 / 25000 = 2 BTC, or 200 contracts. The empty short
    // price acts like a zero price and opens nothing.
    vm.loadOpenOrder(std::string("25000"), std::string(""), EXOpponentPriceType::none, std::string(""), std::string(""),
                     "", std::string("0"), {Kind::limited}, EXSwapMarketOrderPriceType::limitPrice,
                     EXSwapPlanOrderPriceType::limitPlan, 0, EXOpenOrderType::qty);
    EXPECT_EQ(vm.canOpenMore, "200");
    EXPECT_EQ(vm.canOpenShort, "0");
}

// A leverage tier limits the total value held on a contract. What may still be opened is the
// tier's maximum less the positions and the open orders, and it applies only where it is lower
// than what the balance allows.
TEST_F(MarkOrderViewModel, LeverageTierCapsTheCapacity) {
    auto& person = EXSwapPersonInfo::shared();
    // Two positions with a balance and one without: the empty one adds nothing
    // and the sum goes on. Another contract's position never counts.
    person.positionDict[kId] = {positionRecord(kId, "BUY", "5", "3000", 1), positionRecord(kId, "SELL", "5", "", 2),
                                positionRecord(kId, "SELL", "5", "500.5", 3)};
    person.positionDict[8] = {positionRecord(8, "BUY", "5", "90000", 4)};
    // Only the opening order counts towards the tier; the 7000 of the closing order must stay out.
    person.swapOrderDict.set(kId, {ValueObject{{"open", Value("OPEN")}, {"orderBalance", Value("1000")}},
                                   ValueObject{{"open", Value("CLOSE")}, {"orderBalance", Value("7000")}}});
    // Maps a leverage to the largest value allowed at it; the entry is looked up by the view
    // model's current leverage, "20".
    contract().leverAndMaxValueDic = {{"20", "10000"}};
    // Buy and sell positions are added up whichever side is asked for: 3000 + 500.5.
    EXPECT_EQ(vm.hasOpenedPositionValue(BTPositionType::openMore), "3500.5");
    EXPECT_EQ(vm.hasOpenedOrderValue(BTContractOrderWay::sell_OpenShort), "1000");
    // 10000 - 3500.5 - 1000 = 5499.5, the same for both opening sides.
    EXPECT_EQ(vm.currentLevelMaximumCanOpenValue(BTContractOrderWay::buy_OpenLong), "5499.5");
    EXPECT_EQ(vm.currentLevelMaximumCanOpenValue(BTContractOrderWay::sell_OpenShort), "5499.5");
    // Closing reduces a position, so no tier applies and there is no figure at all, as opposed to
    // a zero.
    EXPECT_EQ(vm.currentLevelMaximumCanOpenValue(BTContractOrderWay::sell_CloseLong), std::nullopt);

    // 10000 x 20 = 200000 of value could be opened; the tier leaves 5499.5.
    setBalance("10000");
    open({Kind::limited}, "25000", "10");
    EXPECT_EQ(vm.canOpenMoreValue, "5499.5");
    EXPECT_EQ(vm.canOpenShortValue, "5499.5");
    // 5499.5 / 25000 = 0.21998 BTC: 21 contracts instead of 800.
    EXPECT_EQ(vm.canOpenMore, "21");
    coinMode(true);
    open({Kind::limited}, "25000", "10");
    // The same 21 contracts at 0.01 BTC each; the cut to whole contracts comes first, so 0.21998
    // is not shown.
    EXPECT_EQ(vm.canOpenMore, "0.21");

    // A cap keeps the quantity step's zeros, the plain capacity does not.
    person.positionDict.clear();
    person.swapOrderDict.clear();
    contract().leverAndMaxValueDic = {{"20", "62500"}};
    open({Kind::limited}, "25000", "10");
    // 62500 / 25000 = 2.5 BTC, written with the two decimals of the quantity step.
    EXPECT_EQ(vm.canOpenMore, "2.50");
    contract().leverAndMaxValueDic.clear();
    open({Kind::limited}, "25000", "10");
    // Without a tier the balance decides: 10000 x 20 / 25000 = 8 BTC, written without padding.
    EXPECT_EQ(vm.canOpenMore, "8");
    EXPECT_EQ(vm.canOpenMoreValue, "200000");

    // No tier for this leverage, or a tier already exceeded: no cap.
    contract().leverAndMaxValueDic = {{"25", "1"}};
    EXPECT_EQ(vm.currentLevelMaximumCanOpenValue(BTContractOrderWay::buy_OpenLong), std::nullopt);
    contract().leverAndMaxValueDic = {{"20", "1"}};
    person.positionDict[kId] = {positionRecord(kId, "BUY", "5", "3000", 1)};
    open({Kind::limited}, "25000", "10");
    // 1 - 3000 = -2999. The negative figure is reported as it is, but it is not used as a cap, so
    // the capacity below stays at 8.
    EXPECT_EQ(vm.currentLevelMaximumCanOpenValue(BTContractOrderWay::buy_OpenLong), "-2999");
    EXPECT_EQ(vm.canOpenMore, "8");
    // At a zero price the tier stands for no quantity and is skipped.
    EXPECT_EQ(vm.currentLevelMaximumCanOpen("0", BTContractOrderWay::buy_OpenLong), std::nullopt);
}

// Works out the smallest and largest order value from the contract's volume limits at a given
// price. The results are kept in two fields that change only when there is something to compute.
TEST_F(MarkOrderViewModel, ValueLimitsFollowTheMoneyStep) {
    EXContractsModel c = linearContract();
    c.face_value = "0.001";
    c.coinResultVo.minOrderMoney = "0.01";
    c.afterFill();
    setContract(c);
    // At 20000 a contract of 0.001 BTC is worth 20, so the limits of 20 and 20000 stand for 1 and
    // 1000 contracts.
    vm.getValueOpenOrderMaxMinLimit("20000");
    EXPECT_EQ(vm.openOrderValueMin, "20");
    EXPECT_EQ(vm.openOrderValueMax, "20000");
    // A minimum of 20.3 rises to the next whole unit, the maximum is cut.
    c.coinResultVo.minOrderMoney = "1";
    c.coinResultVo.minOrderVolume = "1.015";
    c.coinResultVo.maxLimitVolume = "1000.07";
    c.afterFill();
    setContract(c);
    vm.getValueOpenOrderMaxMinLimit("20000");
    EXPECT_EQ(vm.openOrderValueMin, "21");
    EXPECT_EQ(vm.openOrderValueMax, "20001");
    // An inverse contract at a zero price has no limits to give: they stay.
    c.contractSide = "0";
    c.afterFill();
    setContract(c);
    vm.getValueOpenOrderMaxMinLimit("0");
    EXPECT_EQ(vm.openOrderValueMin, "21");
    EXPECT_EQ(vm.openOrderValueMax, "20001");
}

// The inputs are the best bid, the best ask and the last price. Three readable prices give the
// median, two give the mean, one is returned as it stands, and none gives an empty string.
TEST_F(MarkOrderViewModel, MiddleValueIsADecimalMedianOrMeanOfTheReadablePrices) {
    struct Case {
        const char* name;
        std::vector<EXOrderBookModel> bids, asks;
        // An item with an empty last price and no item at all are different inputs, so the table
        // keeps them apart.
        std::optional<std::string> last;  // none: no item
        const char* expected;
    } cases[] = {
        {"median of three", {level("100")}, {level("103")}, "101", "101"},
        {"mean of bid and last", {level("100")}, {}, "101", "100.5"},
        {"mean cut to the price step", {level("100")}, {}, "100.25", "100.1"},
        {"one price as written", {}, {}, "0.00001234", "0.00001234"},
        {"bid and ask without an item", {level("100")}, {level("101")}, std::nullopt, "100.5"},
        {"unreadable last is skipped", {level("100")}, {level("101")}, "abc", "100.5"},
        {"empty last is skipped", {}, {level("101")}, "", "101"},
        {"no price", {}, {}, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set for every case, also when empty, because the shared book still holds the previous
        // case's prices.
        book(c.bids, c.asks);
        if (c.last) {
            vm.itemModel = EXSwapItemModel{};
            vm.itemModel->instrument_id = kId;
            vm.itemModel->last_px = *c.last;
        } else {
            vm.itemModel.reset();
        }
        EXPECT_EQ(vm.middleValue(), c.expected);
    }
    // Tiny prices without a contract stay positional, never in exponent form.
    vm.itemModel = EXSwapItemModel{};
    // No contract has this id, so there is no price step to cut to, and the exact mean of
    // 0.00001236 and 0.00001234 comes out with all its digits.
    vm.itemModel->instrument_id = 99;
    vm.itemModel->last_px = "0.00001234";
    book({level("0.00001236")}, {});
    EXPECT_EQ(vm.middleValue(), "0.00001235");
}

TEST_F(MarkOrderViewModel, MarginModeIsStoredAsItsNumberAndNamedOnlyForDisplay) {
    // Nothing has been stored yet, which reads as unknown rather than as one of the two modes.
    EXPECT_EQ(vm.leverage_type(), BTPositionOpenType::unKnow);
    vm.setLeverage_type(BTPositionOpenType::pursueType);
    // The key ends with the contract id, so the mode is kept for each contract separately, and the
    // number is stored as text.
    EXPECT_EQ(platform::UserDefaults::standard().string("BTLeveageType7"), "2");
    EXPECT_EQ(vm.leverage_type(), BTPositionOpenType::pursueType);
    // A language switch changes nothing.
    Keelbase::LanguageHandler::setPhoneLanguage("zh_CN");
    EXPECT_EQ(vm.leverage_type(), BTPositionOpenType::pursueType);
    Keelbase::LanguageHandler::setPhoneLanguage("en_US");
    open({Kind::limited}, "25000", "1");
    // Orders take the stored mode along as its number, so it has to be set before they are built.
    EXPECT_EQ(vm.orderLongModel->position_type, static_cast<int>(BTPositionOpenType::pursueType));
    vm.setLeverage_type(BTPositionOpenType::allType);
    EXPECT_EQ(vm.leverage_type(), BTPositionOpenType::allType);
    EXPECT_EQ(introduce(BTPositionOpenType::allType), EXLanguageTools::getString("cp_contract_setting_text1"));
    EXPECT_EQ(introduce(BTPositionOpenType::unKnow), "");
    // Anything else stored reads as unknown.
    platform::UserDefaults::standard().setString("BTLeveageType7", "Cross");
    EXPECT_EQ(vm.leverage_type(), BTPositionOpenType::unKnow);
}

// The menu's first row is the unit for quantities and the second the unit for values. Their names
// depend on the contract's kind and on the coin setting.
TEST_F(MarkOrderViewModel, QuantityUnitMenuRows) {
    EXContractsModel c = linearContract();
    // For an inverse contract the two currencies change places: quantities are in the quote
    // currency, USD, and values in the base, BTC.
    c.contractSide = "0";
    c.base = "BTC";
    c.quote_coin = "USD";
    c.afterFill();
    setContract(c);
    coinMode(true);
    auto rows = vm.getOpenOrderQutryUnit();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->openType, EXOpenOrderType::qty);
    EXPECT_EQ(rows[0]->name, "USD");
    EXPECT_EQ(rows[1]->openType, EXOpenOrderType::value);
    EXPECT_EQ(rows[1]->name, "BTC");
    coinMode(false);
    rows = vm.getOpenOrderQutryUnit();
    // The coin setting renames only the quantity row; the value row has the same unit in both
    // modes.
    EXPECT_EQ(rows[0]->name, EXLanguageTools::getString("cp_overview_text9"));
    EXPECT_EQ(rows[1]->name, "BTC");
    // Without an item no contract can be looked up, so both names must come out empty.
    vm.itemModel.reset();
    rows = vm.getOpenOrderQutryUnit();
    EXPECT_EQ(rows[0]->name, "");
    EXPECT_EQ(rows[1]->name, "");
}

// A short is closed against the sell position and a long against the buy position. For each, the
// first record of that side counts, and the sizes are not added up.
TEST_F(MarkOrderViewModel, ClosableSizesFollowTheFirstPositionOfEachSide) {
    auto& person = EXSwapPersonInfo::shared();
    EXPECT_EQ(vm.canCloseShort(), "0");
    EXPECT_EQ(vm.canCloseMore(), "0");
    // The second sell record of 999 must not change the 120 found first, and the 555 stored under
    // contract 8 must not count at all.
    person.positionDict[kId] = {positionRecord(kId, "SELL", "120", "1", 21), positionRecord(kId, "BUY", "7", "1", 22),
                                positionRecord(kId, "SELL", "999", "1", 23)};
    person.positionDict[8] = {positionRecord(8, "BUY", "555", "1", 24)};
    EXPECT_EQ(vm.canCloseShort(), "120");
    EXPECT_EQ(vm.canCloseMore(), "7");
    EXPECT_EQ(vm.sellPosition().pid, 21);
    EXPECT_EQ(vm.buyPosition().pid, 22);
    coinMode(true);
    // 120 contracts at 0.01 BTC each, without trailing zeros.
    EXPECT_EQ(vm.canCloseShort(), "1.2");
    EXPECT_EQ(vm.canCloseMore(), "0.07");
}

struct CloseCase {
    const char* name;
    EXSwapMarketOrderType type;
    int timeForce;
    bool coin;
    const char* qty;
    const char* percent;  // "" for none
    // Expected, close short then close long.
    BTContractOrderCategory category;
    // The two sides have separate columns because a percentage is taken of each side's own
    // position.
    const char* shortQty;
    const char* longQty;
    const char* px;
};

TEST_F(MarkOrderViewModel, ClosingFiguresForEveryOrderTypeAndUnit) {
    book({level("24990")}, {level("25010")});
    auto& person = EXSwapPersonInfo::shared();
    // Unequal and odd sizes, so that half of a position differs between the sides and has to be
    // cut to whole contracts.
    person.positionDict[kId] = {positionRecord(kId, "SELL", "3", "1", 31), positionRecord(kId, "BUY", "7", "1", 32)};
    using C = BTContractOrderCategory;
    // Half of 3 is 1.5 and becomes 1; half of 7 is 3.5 and becomes 3. The typed 9 is ignored once
    // a percentage is given. A typed size is not held to the position: 5 contracts go into the
    // closing short although only 3 are held. In coin, 0.035 / 0.01 = 3.5 is cut to 3, and a
    // negative size counts as zero.
    const CloseCase cases[] = {
        {"limit", {Kind::limited}, 0, false, "5.7", "", C::normal, "5", "5", "25000"},
        {"half of each position", {Kind::limited}, 0, false, "9", "0.5", C::normal, "1", "3", "25000"},
        {"half in coin", {Kind::limited}, 0, true, "9", "0.5", C::normal, "1", "3", "25000"},
        {"coin size", {Kind::limited}, 0, true, "0.035", "", C::normal, "3", "3", "25000"},
        {"negative coin size", {Kind::limited}, 0, true, "-1", "", C::normal, "0", "0", "25000"},
        // A closing market order is a whole number of contracts at the middle value.
        {"market", {Kind::market}, 0, false, "4.9", "", C::market, "4", "4", "25000"},
        {"post only", {Kind::postOnly}, 1, false, "2", "", C::postOnly, "2", "2", "25000"},
        {"IOC", {Kind::immediateOrCance}, 3, false, "2", "", C::IOC, "2", "2", "25000"},
        {"FOK", {Kind::fillOrKill}, 2, false, "2", "", C::FOK, "2", "2", "25000"},
        {"limit plan", EXSwapMarketOrderType::planOrder(false), 0, false, "2", "", C::plan, "2", "2", "24000"},
        {"market plan", EXSwapMarketOrderType::planOrder(true), 0, false, "2", "", C::planMarket, "2", "2", "25000"},
    };
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(c.name);
        coinMode(c.coin);
        std::optional<std::string> percent;
        // An empty string in the table becomes an absent percentage, so that the typed size is
        // used.
        if (*c.percent) percent = c.percent;
        // The price type passed here is marketPrice, yet the limit rows keep their price and
        // category. When opening, a type other than the limit price takes both away; when closing
        // it does not.
        vm.loadCloseOrder(std::string("25000"), std::string("25000"), std::string(c.qty), percent,
                          EXOpponentPriceType::none, std::string("24000"), c.type,
                          EXSwapMarketOrderPriceType::marketPrice, EXSwapPlanOrderPriceType::limitPlan, c.timeForce);
        const EXContractOrderModel& closeShort = *vm.orderCloseShortModel;
        const EXContractOrderModel& closeLong = *vm.orderCloseMoreModel;
        EXPECT_EQ(closeShort.side, BTContractOrderWay::buy_CloseShort);
        EXPECT_EQ(closeLong.side, BTContractOrderWay::sell_CloseLong);
        // Each order names the position it closes, and the ids follow the sides: buying closes the
        // sell position 31, selling the buy position 32.
        EXPECT_EQ(closeShort.pid, 31);
        EXPECT_EQ(closeLong.pid, 32);
        EXPECT_EQ(closeShort.qty, c.shortQty);
        EXPECT_EQ(closeLong.qty, c.longQty);
        for (const auto* order : {&closeShort, &closeLong}) {
            EXPECT_EQ(order->category, c.category);
            EXPECT_EQ(order->px, c.px);
            // Closing ties up no new margin, and the figure is "0", not the empty string of an
            // opening order without a price.
            EXPECT_EQ(order->freezAssets, "0");
            if (c.type.kind == Kind::planOrder) {
                // As when opening, the typed price is the trigger and the 24000 is the price at
                // which a limit plan executes.
                EXPECT_EQ(order->triggerPrice, "25000");
            }
        }
    }
    // Without positions the closing orders carry no position.
    person.positionDict.clear();
    // With every input absent and no position held, both orders are still built: the size and
    // price fall back to "0", and a pid of 0 marks that there is no position.
    vm.loadCloseOrder(std::nullopt, std::nullopt, std::nullopt, std::nullopt, EXOpponentPriceType::none, std::nullopt,
                      {Kind::limited}, EXSwapMarketOrderPriceType::limitPrice, EXSwapPlanOrderPriceType::limitPlan, 0);
    EXPECT_EQ(vm.orderCloseShortModel->pid, 0);
    EXPECT_EQ(vm.orderCloseMoreModel->pid, 0);
    EXPECT_EQ(vm.orderCloseShortModel->qty, "0");
    EXPECT_EQ(vm.orderCloseShortModel->px, "0");
}

}  // namespace
