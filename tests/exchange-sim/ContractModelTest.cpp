// The contract exchange's rules driven directly, without requests: what an
// order or a cancel is refused for, and what the ledger holds after it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "exchange-sim/contract/ContractExchange.hpp"

namespace {

using Impl = ExchangeSim::ContractUserState::Impl;
using ExchangeSim::ContractUserState;
using ExchangeSim::HouseAccount;
using Keelbase::Decimal;

// Amounts are parsed from text so that values such as 9999.865 compare as exact decimals, without
// the rounding of a binary double.
Decimal cmNumber(const char* text) {
    return Decimal::parse(text);
}

// A limit buy opening 10 contracts of BTC-USDT at its start price of 27000.
Impl::NewOrder cmLimitBuy() {
    Impl::NewOrder order;
    order.contractId = 1;
    order.buy = true;
    order.open = true;
    order.type = Impl::kLimit;
    order.lever = cmNumber("20");
    // At this price the order is worth 10 x 0.001 x 27000 = 270 and needs 270 / 20 = 13.5 of
    // margin. Tests lower the price when the order has to rest instead of filling at once.
    order.price = cmNumber("27000");
    order.volume = cmNumber("10");
    return order;
}

// Gives each test its own ledger and model. The model works on the same ledger object the helpers
// read, so a test can compare what the model decided with what was booked.
class ContractModelFixture : public ::testing::Test {
protected:
    void SetUp() override {
        model->ledger = ledger;
        // Opened by hand, because placeOrder refuses a user without this flag, as the test with
        // bob shows.
        model->user("alice").opened = true;
    }
    // Runs after every test, so the ledger must still pass its own check after refusals and
    // cancels as well as after fills.
    void TearDown() override { EXPECT_EQ(ledger->check(), std::vector<std::string>{}); }

    Impl::User& alice() { return model->user("alice"); }
    // This balance includes margin that is held: it still reads 9999.865 while 13.5 of it is
    // frozen. Tests on held margin read the ledger's frozen part instead.
    Decimal balance(const char* coin = "USDT") { return model->balanceOf(alice(), coin); }
    Decimal house(HouseAccount role, const char* coin = "USDT") {
        return ledger->balance(ledger->house(role, coin)).available;
    }
    std::optional<Impl::Refusal> place(const Impl::NewOrder& order) {
        auto refusal = model->placeOrder("alice", alice(), order);
        // Holding margin is a step of its own after the order is taken. A test that calls the
        // model directly has to call holdMargins itself before it reads the frozen amount.
        model->holdMargins();
        return refusal;
    }

    std::shared_ptr<ExchangeSim::Ledger> ledger = std::make_shared<ExchangeSim::Ledger>();
    std::shared_ptr<Impl> model = std::make_shared<Impl>();
};

}  // namespace

TEST_F(ContractModelFixture, RefusedOrdersNameTheirFaultAndChangeNothing) {
    using Change = void (*)(Impl::NewOrder&);
    // Each row starts from the valid limit buy and spoils it, so the code returned belongs to that
    // change. In the margin row, 8000 x 0.001 x 27000 / 20 = 10800, which is more than the balance
    // of 10000.
    const struct {
        const char* what;
        // A plain function pointer is enough because the lambdas in the table capture nothing; one
        // with a capture would not convert.
        Change change;
        std::string_view code;
    } cases[] = {
        {"unknown contract", [](Impl::NewOrder& o) { o.contractId = 99; }, ContractUserState::kUnknownContractCode},
        {"no side", [](Impl::NewOrder& o) { o.buy.reset(); }, ContractUserState::kBadNumberCode},
        {"neither open nor close", [](Impl::NewOrder& o) { o.open.reset(); }, ContractUserState::kBadNumberCode},
        {"no type", [](Impl::NewOrder& o) { o.type.reset(); }, ContractUserState::kBadNumberCode},
        {"type past post-only", [](Impl::NewOrder& o) { o.type = 6; }, ContractUserState::kBadNumberCode},
        {"plan order taking only what fills", [](Impl::NewOrder& o) { o.plan = true, o.type = Impl::kFillOrKill; },
         ContractUserState::kBadNumberCode},
        {"leverage no number", [](Impl::NewOrder& o) { o.lever = Decimal::notANumber(); },
         ContractUserState::kLeverageCode},
        {"leverage 0", [](Impl::NewOrder& o) { o.lever = cmNumber("0"); }, ContractUserState::kLeverageCode},
        {"leverage not whole", [](Impl::NewOrder& o) { o.lever = cmNumber("2.5"); }, ContractUserState::kLeverageCode},
        {"leverage past the ladder", [](Impl::NewOrder& o) { o.lever = cmNumber("101"); },
         ContractUserState::kLeverageCode},
        {"no price", [](Impl::NewOrder& o) { o.price.reset(); }, ContractUserState::kPriceCode},
        {"price past its decimals", [](Impl::NewOrder& o) { o.price = cmNumber("27000.05"); },
         ContractUserState::kPriceCode},
        {"buy far above the price", [](Impl::NewOrder& o) { o.price = cmNumber("30000"); },
         ContractUserState::kPriceCode},
        {"no volume", [](Impl::NewOrder& o) { o.volume.reset(); }, ContractUserState::kVolumeCode},
        {"part of a contract", [](Impl::NewOrder& o) { o.volume = cmNumber("1.5"); }, ContractUserState::kVolumeCode},
        {"take-profit no number", [](Impl::NewOrder& o) { o.takeProfit = Decimal::notANumber(); },
         ContractUserState::kTriggerCode},
        {"stop-loss below zero", [](Impl::NewOrder& o) { o.stopLoss = cmNumber("-1"); },
         ContractUserState::kTriggerCode},
        {"plan without trigger", [](Impl::NewOrder& o) { o.plan = true; }, ContractUserState::kTriggerCode},
        {"plan of no period",
         [](Impl::NewOrder& o) { o.plan = true, o.triggerPrice = cmNumber("26000"), o.validityDays = 3; },
         ContractUserState::kBadNumberCode},
        {"more margin than the balance", [](Impl::NewOrder& o) { o.volume = cmNumber("8000"); },
         ContractUserState::kInsufficientCode},
        {"close without a position", [](Impl::NewOrder& o) { o.open = false; },
         ContractUserState::kUnknownPositionCode},
    };
    for (const auto& row : cases) {
        auto order = cmLimitBuy();
        row.change(order);
        const auto refusal = place(order);
        // Asserted because the next line reads through the optional. It also stops the loop at an
        // order wrongly accepted, whose position or resting order would disturb later rows such as
        // the close without a position.
        ASSERT_TRUE(refusal.has_value()) << row.what;
        EXPECT_EQ(refusal->code, row.code) << row.what;
    }
    // Checked once after all rows, which share one user and one ledger: a trace left by any of
    // them would show here.
    EXPECT_EQ(balance(), cmNumber("10000"));
    EXPECT_TRUE(model->book.empty());
    EXPECT_TRUE(alice().planOrders.empty());
    EXPECT_TRUE(alice().positions.empty());
    EXPECT_TRUE(house(HouseAccount::fees).isZero());
}

TEST_F(ContractModelFixture, AnOrderWaitsForTheAccountAndAnyLeverageSentIsTheAccountsOwn) {
    model->user("bob");
    const auto refusal = model->placeOrder("bob", model->user("bob"), cmLimitBuy());
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->code, ContractUserState::kNoAccountCode);

    // A leverage of the ladder other than the account's is taken at the account's.
    auto order = cmLimitBuy();
    order.lever = cmNumber("5");
    // Below the price of 27000, so the buy rests in the book, where its leverage can be read back.
    order.price = cmNumber("26000");
    EXPECT_FALSE(place(order).has_value());
    ASSERT_EQ(model->book.size(), 1u);
    EXPECT_EQ(model->book.front().lever, 20);
    // The margin it rests on is held in the ledger's frozen part: 10 x 0.001 x 26000 / 20.
    const auto held = ledger->balance(*ledger->find("alice", ExchangeSim::AccountKind::contract, "USDT"));
    EXPECT_EQ(held.frozen, cmNumber("13"));
    // Holding margin only moves money from available to frozen, so the total stays the same.
    EXPECT_EQ(held.total(), cmNumber("10000"));
}

TEST_F(ContractModelFixture, AFilledOrderPaysItsFeeToTheHouseAndRestingOrdersCancelOneOrAll) {
    // At the price it fills at once, as taker: 270 of value, 0.135 of fee.
    EXPECT_FALSE(place(cmLimitBuy()).has_value());
    ASSERT_EQ(alice().positions.size(), 1u);
    EXPECT_EQ(alice().positions.front().volume, cmNumber("10"));
    EXPECT_EQ(balance(), cmNumber("9999.865"));
    // What left the balance arrives at the house: 10000 - 9999.865 = 0.135, a rate of 0.0005 on
    // the value of 270.
    EXPECT_EQ(house(HouseAccount::fees), cmNumber("0.135"));
    ASSERT_EQ(alice().records.size(), 1u);
    EXPECT_EQ(alice().records.front().type, Impl::kOpenFeeRecord);

    // Three resting orders, two of them on the first contract, and a plan order.
    for (const char* price : {"26000", "25000"}) {
        auto order = cmLimitBuy();
        order.price = cmNumber(price);
        ASSERT_FALSE(place(order).has_value());
    }
    auto other = cmLimitBuy();
    other.contractId = 2;
    // Derived from the model's own price for this contract, so the buy lies 5% under it and rests
    // whatever that price is. It is rounded down because a price with too many decimals is
    // refused.
    other.price =
        model->priceOf(2).multiply(cmNumber("0.95"), Keelbase::DecimalRounding{1, Keelbase::RoundingMode::Down});
    other.volume = cmNumber("1");
    ASSERT_FALSE(place(other).has_value());
    auto plan = cmLimitBuy();
    plan.plan = true;
    plan.triggerPrice = cmNumber("26500");
    plan.price = cmNumber("26500");
    ASSERT_FALSE(place(plan).has_value());
    // The plan order is not counted here: it waits in the user's planOrders, apart from the book.
    ASSERT_EQ(model->book.size(), 3u);

    // A Cancel holds the contract, the order id and whether plan orders are meant. Margins are
    // held anew after each cancel, as place does after an order.
    const auto cancel = [&](Impl::Cancel what) {
        auto refusal = model->cancelOrder("alice", alice(), what);
        model->holdMargins();
        return refusal;
    };
    EXPECT_EQ(cancel({1, 424242, false})->code, ContractUserState::kUnknownOrderCode);
    // The order id exists, yet the unknown contract is what gets reported.
    EXPECT_EQ(cancel({99, model->book.front().id, false})->code, ContractUserState::kUnknownContractCode);
    // Another user's order is as unknown as a missing one.
    EXPECT_EQ(model->cancelOrder("bob", model->user("bob"), {1, model->book.front().id, false})->code,
              ContractUserState::kUnknownOrderCode);

    // Copied before the cancel, which removes this order and leaves another at the front of the
    // book.
    const auto first = model->book.front().id;
    EXPECT_FALSE(cancel({1, first, false}).has_value());
    EXPECT_EQ(alice().finished.back().id, first);
    EXPECT_EQ(alice().finished.back().status, Impl::kCancelled);

    const auto all = model->cancelAll("alice", alice(), {1, std::nullopt, false});
    EXPECT_FALSE(all.refusal.has_value());
    // Of the two orders on contract 1, the one at 26000 is already cancelled, so only the one at
    // 25000 is counted. The order on contract 2 stays.
    EXPECT_EQ(all.count, 1u);
    ASSERT_EQ(model->book.size(), 1u);
    EXPECT_EQ(model->book.front().contractId, 2);
    // Contract 0 stands for all contracts, and the last field turns the call to plan orders,
    // leaving the book alone.
    EXPECT_EQ(model->cancelAll("alice", alice(), {0, std::nullopt, true}).count, 1u);
    EXPECT_TRUE(alice().planOrders.empty());
    EXPECT_EQ(alice().finishedPlans.back().status, Impl::kPlanCancelled);

    // With nothing resting, only the position's margin stays held: 270 / 20.
    model->cancelAll("alice", alice(), {0, std::nullopt, false});
    model->holdMargins();
    const auto held = ledger->balance(*ledger->find("alice", ExchangeSim::AccountKind::contract, "USDT"));
    EXPECT_EQ(held.frozen, cmNumber("13.5"));
    EXPECT_EQ(balance(), cmNumber("9999.865"));
}

TEST_F(ContractModelFixture, SettingsAndModesLockWhileAnythingRestsAndLeverageKeepsToTheLadder) {
    // One bad value refuses the lot.
    Impl::Settings settings;
    settings.coUnit = "2";
    settings.expireTime = "3";
    EXPECT_EQ(model->editSettings(alice(), settings)->code, ContractUserState::kBadNumberCode);
    // The valid coUnit must not be written when a later value fails; storing values one by one
    // while checking them would leave "2" here.
    EXPECT_EQ(alice().coUnit, "1");

    auto resting = cmLimitBuy();
    resting.price = cmNumber("26000");
    ASSERT_FALSE(place(resting).has_value());
    Impl::Settings twoWay;
    twoWay.positionModel = "2";
    EXPECT_EQ(model->editSettings(alice(), twoWay)->code, ContractUserState::kModeLockedCode);
    // The margin mode is locked per contract: the order rests on contract 1, so the same change on
    // contract 2 goes through below.
    EXPECT_EQ(model->setMarginMode(alice(), 1, Impl::kIsolated)->code, ContractUserState::kModeLockedCode);
    EXPECT_FALSE(model->setMarginMode(alice(), 2, Impl::kIsolated).has_value());
    EXPECT_EQ(model->setMarginMode(alice(), 2, std::nullopt)->code, ContractUserState::kBadNumberCode);

    // The first two rows step just outside the ladder at either end; the third has a usable
    // leverage, so only its contract can be at fault.
    const struct {
        std::int64_t contract;
        int lever;
        std::string_view code;
    } levers[] = {{1, 0, ContractUserState::kLeverageCode},
                  {1, 101, ContractUserState::kLeverageCode},
                  {99, 10, ContractUserState::kUnknownContractCode}};
    for (const auto& row : levers)
        EXPECT_EQ(model->setLeverage("alice", alice(), row.contract, row.lever)->code, row.code) << row.lever;
    // A lower leverage holds more of the resting order's margin: 260 / 10.
    EXPECT_FALSE(model->setLeverage("alice", alice(), 1, 10).has_value());
    // Unlike the modes, leverage may change while an order rests. The order's margin is then
    // worked out again, from 260 / 20 = 13 to 26.
    model->holdMargins();
    EXPECT_EQ(ledger->balance(*ledger->find("alice", ExchangeSim::AccountKind::contract, "USDT")).frozen,
              cmNumber("26"));
}

TEST_F(ContractModelFixture, AnIsolatedPositionsMarginAndItsStopsFollowTheirRules) {
    // Set before the order, so that the position opens as isolated and carries a margin of its
    // own, 270 / 20 = 13.5.
    ASSERT_FALSE(model->setMarginMode(alice(), 1, Impl::kIsolated).has_value());
    ASSERT_FALSE(place(cmLimitBuy()).has_value());
    const auto id = alice().positions.front().id;
    EXPECT_EQ(alice().positions.front().margin, cmNumber("13.5"));

    EXPECT_EQ(model->changeMargin("alice", alice(), 7, cmNumber("1"), true)->code,
              ContractUserState::kUnknownPositionCode);
    // The sign has to agree with the flag: a positive amount goes with true to add, a negative one
    // with false to take out. A missing flag is refused too.
    EXPECT_EQ(model->changeMargin("alice", alice(), id, cmNumber("-1"), true)->code, ContractUserState::kBadNumberCode);
    EXPECT_EQ(model->changeMargin("alice", alice(), id, cmNumber("1"), std::nullopt)->code,
              ContractUserState::kBadNumberCode);
    EXPECT_EQ(model->changeMargin("alice", alice(), id, cmNumber("20000"), true)->code,
              ContractUserState::kInsufficientCode);
    // Raises the margin from 13.5 to 23.5. Taking out 10.0001 would leave 13.4999, under the 13.5
    // needed, while taking out 4 leaves 19.5.
    EXPECT_FALSE(model->changeMargin("alice", alice(), id, cmNumber("10"), true).has_value());
    // Only what is above what the leverage needs comes out again.
    EXPECT_EQ(model->changeMargin("alice", alice(), id, cmNumber("-10.0001"), false)->code,
              ContractUserState::kMarginCode);
    EXPECT_FALSE(model->changeMargin("alice", alice(), id, cmNumber("-4"), false).has_value());
    EXPECT_EQ(alice().positions.front().margin, cmNumber("19.5"));
    model->holdMargins();
    // For an isolated position the ledger freezes the margin it actually carries, not just the
    // 13.5 its leverage needs.
    EXPECT_EQ(ledger->balance(*ledger->find("alice", ExchangeSim::AccountKind::contract, "USDT")).frozen,
              cmNumber("19.5"));

    // A long's take-profit lies above the price and its stop-loss below.
    Impl::StopLeg noTrigger, lowProfit, loss, wholeLimitWithoutPrice;
    // The same trigger serves two legs: 26000 is under the price of 27000, which is wrong for a
    // long's take-profit and right for its stop-loss.
    lowProfit.trigger = cmNumber("26000");
    loss.trigger = cmNumber("26000");
    loss.loss = true;
    wholeLimitWithoutPrice.trigger = cmNumber("28000");
    wholeLimitWithoutPrice.limit = true;
    // Legs are judged one by one, with answers in the order sent, so the valid stop-loss is kept
    // though the other three are refused. The outer refusal is for faults of the whole request.
    const auto added = model->addStops("alice", alice(), 1, false, id,
                                       std::vector<Impl::StopLeg>{noTrigger, lowProfit, loss, wholeLimitWithoutPrice});
    ASSERT_FALSE(added.refusal.has_value());
    ASSERT_EQ(added.legs.size(), 4u);
    EXPECT_EQ(added.legs[0]->code, ContractUserState::kTriggerCode);
    EXPECT_EQ(added.legs[1]->code, ContractUserState::kTriggerCode);
    EXPECT_FALSE(added.legs[2].has_value());
    EXPECT_EQ(added.legs[3]->code, ContractUserState::kBadNumberCode);
    ASSERT_EQ(alice().stopOrders.size(), 1u);
    EXPECT_EQ(alice().stopOrders.front().stopKind, "STOP_LOSS");
    // The buy side closes a short, which there is none of; a list that is none is refused whole.
    EXPECT_EQ(model->addStops("alice", alice(), 1, true, id, std::vector<Impl::StopLeg>{loss}).refusal->code,
              ContractUserState::kUnknownPositionCode);
    EXPECT_EQ(model->addStops("alice", alice(), 1, false, id, std::nullopt).refusal->code,
              ContractUserState::kBadOrderListCode);
    model->cancelStops(alice(), {alice().stopOrders.front().id});
    EXPECT_TRUE(alice().stopOrders.empty());

    EXPECT_EQ(model->closePosition("alice", alice(), 1, std::nullopt)->code, ContractUserState::kBadNumberCode);
    // Here the flag names the side of the position, so true closes the long. In addStops it is the
    // side of the closing order, where a long takes false.
    EXPECT_EQ(model->closePosition("alice", alice(), 1, false)->code, ContractUserState::kUnknownPositionCode);
    EXPECT_FALSE(model->closePosition("alice", alice(), 1, true).has_value());
    model->holdMargins();
    EXPECT_TRUE(alice().positions.empty());
    // Opened and closed at one price: two taker fees out, the margin free again.
    EXPECT_EQ(balance(), cmNumber("9999.73"));
    // Each fill costs 0.135, so the house holds 2 x 0.135 = 0.27, exactly what the balance has
    // lost.
    EXPECT_EQ(house(HouseAccount::fees), cmNumber("0.27"));
}
