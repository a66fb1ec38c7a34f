/*
 * Runs the transfer view model against a local exchange and compares what it sends, reports and
 * shows with tables of expected rows. The fixture starts the exchange, logs "alice" in on both
 * hosts and counts requests per path, so a test takes the counts, acts, lets the run loop turn
 * until the transferring flag falls, and looks at what changed. The static rules for accounts and
 * balances are checked from plain values. The later tests drop or fail replies to see when a new
 * transfer may go out. The configuration and the balance store are shared objects, so tests set
 * the state they depend on before acting.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/core/ContractApi.hpp"
#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/core/HttpRouter.hpp"
#include "exchange-sim/core/Server.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "platform/core/RunLoop.hpp"
#include "swap/core/EXSwapPlatformSDK.hpp"
#include "swap/models/EXSwapPrivateConfig.hpp"
#include "tests/support/ExchangeParts.hpp"
#include "tests/support/TestSupport.hpp"
#include "tests/tradehall/assets/TransferTestSupport.hpp"
#include "tests/tradehall/base/network/NetworkTestSupport.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tradehall/assets/transfer/EXTransferVm.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/data/EXAccountBalanceManager.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"

using namespace Tradehall;
using platform::RunLoop;

namespace {

// The paths served by the main host. The list drives both the handlers added in SetUp and the
// counts, so a path added here is answered and watched together; the contract host's path is
// handled apart from it.
constexpr const char* kMainPaths[] = {"app/co_transfer", "lever/finance/transfer", "finance/otc_transfer"};

// The transfer requests against a local exchange whose main and contract
// hosts both answer every transfer path with success.
class TransferVm : public ::testing::Test {
protected:
    // The order matters: the exchange must be running before its endpoints are fetched and its
    // address is handed to the app, and the token has to be known to both hosts before a test
    // sends anything.
    void SetUp() override {
        storetest::freshDataFolder("transfervm");
        ui.install();
        ASSERT_TRUE(exchange.start());
        api = simtest::held(exchange.api());
        contract = simtest::held(exchange.contractApi());
        // Transfers that only succeed: the screens' own checks are what is
        // tested. Each takes 5 USDT out of the spot account, as the
        // exchange's own would, so that a refresh shows it went through.
        for (const char* path : kMainPaths)
            api->add(
                server, path,
                [this](const ExchangeSim::Request&) {
                    takeFiveUsdt();
                    return ExchangeSim::success();
                },
                true);
        contract->add(
            server, "assets/saas_trans/co_to_ex",
            [this](const ExchangeSim::Request&) {
                // The handler keeps its own count of this path, which counts() reads in place of a
                // request count. It is atomic, so the increment and the test's read need not
                // happen on the same thread.
                ++coToEx;
                takeFiveUsdt();
                return ExchangeSim::success();
            },
            true);
        api->setValidToken("alice");
        contract->setValidToken("alice");
        ASSERT_TRUE(XUserDefault::setObject(platform::Value("alice"), "token"));
        // The app's main and contract base addresses both name the one local server, so requests
        // for either host end up there and are told apart by path.
        EXNetworkDoctor::shared()->appApihost = server.httpUrl("/");
        Swap::EXSwapPrivateConfig::shared().base_host = server.httpUrl("/");
        Swap::EXSwapPlatformSDK::shared().activeAccount = Swap::EXSwapAccount{"alice"};
    }
    // The handlers hold a pointer to this fixture, so the exchange is stopped here, before the
    // members they use are destroyed.
    void TearDown() override { exchange.stop(); }
    // Moves 5 USDT from free to frozen rather than out of the ledger, which is enough for the free
    // balance to drop. The result is discarded, so the handler answers with success whatever the
    // freeze returns.
    void takeFiveUsdt() {
        auto& ledger = exchange.ledger();
        (void)ledger.freeze(ledger.account("alice", ExchangeSim::AccountKind::spot, "USDT"),
                            Keelbase::Decimal::fromInt64(5));
    }
    // The spot balances as the form shows them before a transfer.
    void showBalances() {
        bool came = false;
        EXAccountBalanceManager::shared()->requestBalance([&](bool) { came = true; });
        // ASSERT leaves only this helper, not the test that called it: after a timeout the failure
        // is recorded and the caller carries on.
        ASSERT_TRUE(RunLoop::runUntil([&] { return came; }, testsupport::kWait));
    }
    void configure(const std::string& otc, const std::string& contractOpen, const std::string& lever,
                   const std::string& futuresType = "", const std::string& fiat = "0") {
        // A new model is built on each call, so a switch that is not passed goes in with its
        // default and not with the value of the row before.
        EXAppConfigModel model;
        model.otcOpen = otc;
        model.contractOpen = contractOpen;
        model.lever_open = lever;
        model.futuresType = futuresType;
        model.fiat_trade_open = fiat;
        EXAppConfigManager::shared()->applyConfig(model, true);
    }
    // The path whose request count went up since `before`, and what it carried.
    std::pair<std::string, std::map<std::string, std::string>> sentSince(
        const std::map<std::string, std::uint64_t>& before) {
        // Walks the paths in key order and returns the first whose count differs. If
        // "app/co_transfer" stood at 3 and now stands at 4, the result is that path with the
        // parameters of its last request. The map passed in must come from counts(), because at()
        // throws for a path it lacks. An unchanged set gives an empty path, which matches no
        // expected row.
        for (const auto& [path, count] : counts()) {
            if (count == before.at(path)) continue;
            if (path == "co_to_ex") return {path, paramsOf(*contract->lastRequest("assets/saas_trans/co_to_ex"))};
            return {path, paramsOf(*api->lastRequest(path))};
        }
        return {"", {}};
    }
    // A snapshot with an entry for each watched path, zero included, which is what lets sentSince
    // look up every path in an older snapshot.
    std::map<std::string, std::uint64_t> counts() {
        std::map<std::string, std::uint64_t> out;
        for (const char* path : kMainPaths) out[path] = api->requestCount(path);
        out["co_to_ex"] = coToEx.load();
        return out;
    }
    static std::map<std::string, std::string> paramsOf(const ExchangeSim::Request& r) {
        std::map<std::string, std::string> out;
        // Only these keys are compared, and an empty value is left out. A row's expected map
        // therefore fails when one of them is missing or unexpectedly filled, while a parameter
        // under another name goes unnoticed.
        for (const char* key : {"amount", "coinSymbol", "transferType", "fromAccount", "toAccount", "symbol"})
            if (!r.textParam(key).empty()) out[key] = r.textParam(key);
        return out;
    }

    nettest::UIRecorder ui;
    ExchangeSim::Exchange exchange{
        {.seed = 1, .marketStream = ExchangeSim::kStillStream, .contractStream = ExchangeSim::kStillStream}};
    // A reference into the exchange, so it has to stay declared after it: members are initialised
    // in the order they are declared.
    ExchangeSim::Server& server = exchange.server();
    std::shared_ptr<ExchangeSim::ApiEndpoints> api;
    std::shared_ptr<ExchangeSim::ContractApi> contract;
    std::atomic<std::uint64_t> coToEx{0};
};

// Beside spot the form offers P2P, the contract once the user has opened
// one, and margin, each only when the configuration lists it after spot.
TEST(TransferAccounts, TheOtherAccountsOfferedFollowTheListAndTheOpenedContract) {
    using K = EXAccountType;
    struct Row {
        std::vector<K> listed;
        bool opened;
        std::vector<K> offered;
    };
    // The offered accounts come in a fixed order, P2P, contract, margin, whatever the order of the
    // list: coin, leverage, otc, contract gives otc, contract, leverage. An opened contract adds
    // nothing by itself; the list must hold it too, as the row with only coin shows.
    const std::vector<Row> rows = {
        {{K::coin, K::leverage, K::otc, K::contract}, true, {K::otc, K::contract, K::leverage}},
        {{K::coin, K::leverage, K::otc, K::contract}, false, {K::otc, K::leverage}},
        {{K::coin, K::contract}, false, {}},
        {{K::coin}, true, {}},
        {{}, true, {}},
        // Spot stands first: a list led by another kind does not offer that one.
        {{K::otc, K::contract}, true, {K::contract}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(EXTransferVm::counterAccountsOffered(row.listed, row.opened), row.offered)
            << row.listed.size() << " listed, opened " << row.opened;
}

TEST_F(TransferVm, EachPairOfAccountsGoesToItsOperation) {
    using T = EXAccountType;
    struct Case {
        T from, to;
        std::string futuresType;
        std::optional<std::string> pair;
        std::string path;
        std::map<std::string, std::string> params;
    };
    // The futures type "1" changes one direction only: contract to spot then goes to the contract
    // host, while spot to contract stays on the main host. For margin and P2P the spot account is
    // sent as "1" and the other side as "2", so swapping the direction swaps the two numbers. A
    // margin pair loses its slash and is put in capitals: "btc/usdt" is sent as "BTCUSDT".
    const std::vector<Case> cases = {
        {T::contract,
         T::coin,
         "",
         {},
         "app/co_transfer",
         {{"amount", "5"}, {"coinSymbol", "USDT"}, {"transferType", "contract_to_wallet"}}},
        {T::contract,
         T::coin,
         "0",
         {},
         "app/co_transfer",
         {{"amount", "5"}, {"coinSymbol", "USDT"}, {"transferType", "contract_to_wallet"}}},
        {T::contract,
         T::coin,
         "1",
         {},
         "co_to_ex",
         {{"amount", "5"}, {"coinSymbol", "USDT"}, {"transferType", "contract_to_wallet"}}},
        {T::coin,
         T::contract,
         "1",
         {},
         "app/co_transfer",
         {{"amount", "5"}, {"coinSymbol", "USDT"}, {"transferType", "wallet_to_contract"}}},
        {T::leverage,
         T::coin,
         "",
         "btc/usdt",
         "lever/finance/transfer",
         {{"amount", "5"}, {"coinSymbol", "USDT"}, {"fromAccount", "2"}, {"toAccount", "1"}, {"symbol", "BTCUSDT"}}},
        {T::coin,
         T::leverage,
         "",
         "ETH/USDT",
         "lever/finance/transfer",
         {{"amount", "5"}, {"coinSymbol", "USDT"}, {"fromAccount", "1"}, {"toAccount", "2"}, {"symbol", "ETHUSDT"}}},
        {T::otc,
         T::coin,
         "",
         {},
         "finance/otc_transfer",
         {{"amount", "5"}, {"coinSymbol", "USDT"}, {"fromAccount", "2"}, {"toAccount", "1"}}},
        {T::coin,
         T::otc,
         "",
         {},
         "finance/otc_transfer",
         {{"amount", "5"}, {"coinSymbol", "USDT"}, {"fromAccount", "1"}, {"toAccount", "2"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path + " " + c.futuresType);
        configure("1", "1", "1", c.futuresType);
        // Counts keep growing over the rows, so the snapshot is taken anew right before each
        // transfer and only the difference is judged.
        const auto before = counts();
        auto vm = EXTransferVm::create();
        std::vector<EXAccountType> arrived;
        vm->onTransferSuccessCallback = [&](EXAccountType to) { arrived.push_back(to); };
        ASSERT_TRUE(vm->doTransfer(c.from, c.to, "5", "USDT", c.pair));
        // The flag falls once the reply has been dealt with, so the request and the callback can
        // be checked right after it.
        ASSERT_TRUE(RunLoop::runUntil([&] { return !vm->transferring.value(); }, testsupport::kWait));
        const auto [path, params] = sentSince(before);
        EXPECT_EQ(path, c.path);
        EXPECT_EQ(params, c.params);
        // Comparing the whole list checks two things at once: the callback ran exactly once, and
        // it was given the account the money went to.
        EXPECT_EQ(arrived, std::vector<EXAccountType>{c.to});
    }
}

TEST_F(TransferVm, ASecondTransferWhileOneIsInFlightIsNotSent) {
    configure("1", "1", "1");
    auto vm = EXTransferVm::create();
    int successes = 0;
    vm->onTransferSuccessCallback = [&](EXAccountType) { ++successes; };
    EXPECT_TRUE(vm->doTransfer(EXAccountType::coin, EXAccountType::contract, "5", "USDT", {}));
    // The flag is already up when doTransfer returns, before the run loop has turned. That is what
    // makes the second call below return false without waiting for the network.
    EXPECT_TRUE(vm->transferring.value());
    EXPECT_FALSE(vm->doTransfer(EXAccountType::coin, EXAccountType::contract, "5", "USDT", {}));
    ASSERT_TRUE(RunLoop::runUntil([&] { return !vm->transferring.value(); }, testsupport::kWait));
    // Gives a stray second request or callback some more time to show up before the counts are
    // read.
    RunLoop::advance(1);
    EXPECT_EQ(api->requestCount("app/co_transfer"), 1u);
    EXPECT_EQ(successes, 1);
    // Once the reply is in, the next transfer goes out.
    EXPECT_TRUE(vm->doTransfer(EXAccountType::coin, EXAccountType::contract, "5", "USDT", {}));
}

TEST_F(TransferVm, ARefusedTransferShowsTheServerMessageAndCallsNothing) {
    configure("1", "1", "1");
    api->forceCode("1001", "Balance too low", "app/co_transfer");
    auto vm = EXTransferVm::create();
    int successes = 0;
    vm->onTransferSuccessCallback = [&](EXAccountType) { ++successes; };
    ASSERT_TRUE(vm->doTransfer(EXAccountType::coin, EXAccountType::contract, "5", "USDT", {}));
    // A refusal is an answer, so the flag falls again and the user can retry. Only a reply that
    // never came keeps it up, as the tests further down show.
    ASSERT_TRUE(RunLoop::runUntil([&] { return !vm->transferring.value(); }, testsupport::kWait));
    EXPECT_EQ(successes, 0);
    ASSERT_FALSE(ui.toasts.empty());
    EXPECT_EQ(ui.toasts.back(), "Balance too low");
}

TEST_F(TransferVm, DefaultCounterAccountFollowsTheSwitches) {
    struct Case {
        std::string otc, contractOpen, lever, fiat;
        EXAccountType target;
        std::string title;
    };
    // The switches are tried in the order P2P, contract, margin, and the first one that is on
    // wins: with "0", "1", "1" the target is the contract. Only "1" counts as on, so "true" falls
    // through to spot, which has an empty title. The fiat switch alters the title of the P2P
    // account but not the target.
    const std::vector<Case> cases = {
        {"1", "1", "1", "0", EXAccountType::otc, "L:assets_text_otc"},
        {"1", "1", "1", "1", EXAccountType::otc, "L:assets_text_otc_forotc"},
        {"0", "1", "1", "0", EXAccountType::contract, "L:assets_text_contract"},
        {"0", "0", "1", "0", EXAccountType::leverage, "L:leverage_asset"},
        {"0", "0", "0", "0", EXAccountType::coin, ""},
        {"true", "0", "0", "0", EXAccountType::coin, ""},
    };
    for (const auto& c : cases) {
        configure(c.otc, c.contractOpen, c.lever, "", c.fiat);
        EXPECT_EQ(defaultTransferTarget(), c.target) << c.otc << c.contractOpen << c.lever;
        EXPECT_EQ(defaultTransferTargetTitle(), c.title);
    }
}

TEST_F(TransferVm, ConfirmTakesAPositiveAmountOnceTheCoinAndThePairAreChosen) {
    using T = EXAccountType;
    struct Row {
        std::string amount;
        bool coin, pair;
        T counter;
        bool enabled;
    };
    // The amount has to be a whole number text above zero: a leading blank or trailing letter
    // disables the button, while "1e2" is accepted. The pair counts only for margin, so "0.01"
    // passes beside P2P without one. The balance plays no part here; it is checked on submit.
    const std::vector<Row> rows = {
        {"", true, true, T::otc, false},      {"0", true, true, T::otc, false},
        {" 5", true, true, T::otc, false},    {"5x", true, true, T::otc, false},
        {"-1", true, true, T::otc, false},    {"5", false, true, T::otc, false},
        {"0.01", true, false, T::otc, true},  {"5", true, false, T::leverage, false},
        {"5", true, true, T::leverage, true}, {"1e2", true, true, T::contract, true},
    };
    auto vm = EXTransferVm::create();
    for (const auto& r : rows)
        EXPECT_EQ(vm->canConfirm(r.amount, r.coin, r.pair, r.counter), r.enabled)
            << "'" << r.amount << "' coin " << r.coin << " pair " << r.pair;
}

TEST_F(TransferVm, MoreThanTheSourceGivesIsRefusedAndATransferGoesOnce) {
    configure("1", "1", "1");
    struct Row {
        std::string amount, balance;
        EXTransferVm::Verdict verdict;
        std::string refusal;
    };
    using V = EXTransferVm::Verdict;
    // The balance is an inclusive limit: 10 of 10 is sent and 10.01 is refused. An empty amount is
    // disabled instead of refused, which means it shows no message.
    const std::vector<Row> rows = {
        {"", "10", V::disabled, ""},
        {"10.01", "10", V::refused, "L:common_tip_balanceNotEnough"},
        {"5", "", V::refused, "L:common_tip_balanceNotEnough"},  // nothing known counts as nothing held
        {"5", "--", V::refused, "L:common_tip_balanceNotEnough"},
        {"10", "10", V::sent, ""},
        {"0.5", "10", V::sent, ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.amount + " of " + r.balance);
        // Each row gets its own view model, so a transfer started by one row cannot make the next
        // one busy.
        auto vm = EXTransferVm::create();
        const auto before = api->requestCount("finance/otc_transfer");
        ui.toasts.clear();
        const auto outcome = vm->submit(EXAccountType::coin, EXAccountType::otc, r.amount, r.balance, "USDT", {});
        EXPECT_EQ(outcome.verdict, r.verdict);
        EXPECT_EQ(outcome.refusal, r.refusal);
        // The toasts were cleared for this row, so the list must hold the refusal once and nothing
        // else, or be empty when there is none.
        EXPECT_EQ(ui.toasts, r.refusal.empty() ? std::vector<std::string>{} : std::vector{r.refusal});
        if (r.verdict == V::sent) {
            EXPECT_EQ(vm->submit(EXAccountType::coin, EXAccountType::otc, r.amount, r.balance, "USDT", {}).verdict,
                      V::busy)
                << "a second tap while the first is out";
        }
        ASSERT_TRUE(RunLoop::runUntil([&] { return !vm->transferring.value(); }, testsupport::kWait));
        // Waits for the loop to settle, so that a request sent by a refused row or by the second
        // tap would have been counted by now.
        RunLoop::runUntilQuiet(0.1);
        EXPECT_EQ(api->requestCount("finance/otc_transfer") - before, r.verdict == V::sent ? 1u : 0u);
    }
}

TEST_F(TransferVm, TheSourceGivesWhatItsAccountHolds) {
    using T = EXAccountType;
    EXTransferSourceFacts margin;
    margin.counter = T::leverage;
    // Written in small letters while the base coin below is in capitals: the two still have to
    // match, or the row would take the quote figures.
    margin.marginCoin = "btc";
    margin.margin.baseCoin = "BTC";
    margin.margin.baseCanTransfer = "0.123456789";
    margin.margin.quoteCanTransfer = "250";
    margin.margin.baseExNormalBalance = "1.5";
    margin.margin.quoteEXNormalBalance = "900";
    auto quote = margin;
    // No quote coin is set in these facts. A margin coin that is not the base is enough to pick
    // the quote side.
    quote.marginCoin = "USDT";
    EXTransferSourceFacts plain;
    plain.counter = T::otc;
    plain.spotBalance = "12";
    plain.otcBalance = "7";
    auto contract = plain;
    contract.counter = T::contract;
    // Still without a contract key or balance, which stands for a user who has no contract account
    // to choose.
    auto chosen = contract;
    chosen.contractKey = "2161001";
    chosen.contractBalance = "33";
    struct Row {
        const char* name;
        T source;
        EXTransferSourceFacts facts;
        std::string key, balance;
    };
    // A margin source is cut to eight decimals, so 0.123456789 becomes 0.12345678 and 250 gains
    // eight zeros, while spot beside margin keeps its text as given. A missing P2P or spot balance
    // reads "--", but a missing contract balance stays empty. Spot beside a contract takes its key
    // from the contract account, which is why the key is empty when there is none.
    const std::vector<Row> rows = {
        {"margin base", T::leverage, margin, "2", "0.12345678"},
        {"margin quote", T::leverage, quote, "2", "250.00000000"},
        {"spot beside a margin base", T::coin, margin, "1", "1.5"},
        {"spot beside a margin quote", T::coin, quote, "1", "900"},
        {"otc", T::otc, plain, "2", "7"},
        {"otc row missing", T::otc, EXTransferSourceFacts{}, "2", "--"},
        {"spot", T::coin, plain, "1", "12"},
        {"spot row missing", T::coin, EXTransferSourceFacts{}, "1", "--"},
        {"spot beside no contract account", T::coin, contract, "", "12"},
        {"contract", T::contract, chosen, "2161001", "33"},
        {"no contract account", T::contract, contract, "", ""},
    };
    for (const auto& r : rows) {
        const auto record = EXTransferVm::sourceRecord(r.source, r.facts);
        EXPECT_EQ(record.key, r.key) << r.name;
        EXPECT_EQ(record.balance, r.balance) << r.name;
    }
    // 100 less 30.555 is 69.445, shown as 69.44: the third decimal is dropped, not rounded up, so
    // the form does not offer more than is there. A coupon as large as the balance leaves "0.00".
    EXPECT_EQ(EXTransferVm::availableBesideCoupon("100", "30.555"), "69.44");
    EXPECT_EQ(EXTransferVm::availableBesideCoupon("30", "30"), "0.00");
}

TEST_F(TransferVm, OnlyTheMarginBalanceOfThePairChosenLastLands) {
    api->add(
        server, "lever/finance/symbol/balance",
        [](const ExchangeSim::Request& r) {
            // The reply names the pair it was asked for as its base coin, so the landed list tells
            // which of the requests got through.
            return ExchangeSim::success(boost::json::object{{"baseCoin", r.textParam("symbol")}});
        },
        true);
    auto vm = EXTransferVm::create();
    std::vector<std::string> landed;
    const auto record = [&](const EXMarginPairFunds& r) { landed.push_back(r.baseCoin); };
    vm->fetchMarginPairBalance("btc/usdt", record);
    vm->fetchMarginPairBalance("eth/usdt", record);
    // Both requests must have reached the exchange before the result is judged. Otherwise a first
    // request that was never sent would look the same as a reply that was dropped.
    ASSERT_TRUE(
        RunLoop::runUntil([&] { return api->requestCount("lever/finance/symbol/balance") == 2; }, testsupport::kWait));
    RunLoop::runUntilQuiet(0.5);
    EXPECT_EQ(landed, std::vector<std::string>{"ETHUSDT"}) << "the first pair's reply was dropped";

    // Clearing the pair drops what is still out.
    vm->fetchMarginPairBalance("btc/usdt", record);
    // An empty pair sends no request of its own, so the count expected below is 3, one more than
    // the 2 from before.
    vm->fetchMarginPairBalance("", record);
    ASSERT_TRUE(
        RunLoop::runUntil([&] { return api->requestCount("lever/finance/symbol/balance") == 3; }, testsupport::kWait));
    RunLoop::runUntilQuiet(0.5);
    EXPECT_EQ(landed.size(), 1u);
}

// A transfer whose reply never came may have moved the money: the screen is
// told, the balances of both its accounts are asked for again, and no
// transfer goes out until they have answered, whatever they answered.
TEST_F(TransferVm, ALostReplyHoldsTransfersUntilBothAccountsBalancesHaveAnswered) {
    using T = EXAccountType;
    // A path together with the host that serves it, because the main and the contract endpoints
    // each keep their own request counts.
    struct Refresh {
        bool contractHost;
        const char* path;
    };
    struct Row {
        T from, to;
        std::string futuresType;
        std::optional<std::string> pair;
        Refresh transfer;
        std::vector<Refresh> refreshes;
    };
    const Refresh spotBalance{false, "finance/v5/account_balance"};
    const Refresh contractAssets{true, "position/get_assets_list"};
    // Each row lists the refreshes of its source account first and of its target account second.
    // In the margin row the pair balance stands for the margin side, which is why the pair must be
    // given.
    const std::vector<Row> rows = {
        {T::coin, T::contract, "", {}, {false, "app/co_transfer"}, {spotBalance, contractAssets}},
        {T::otc,
         T::coin,
         "",
         {},
         {false, "finance/otc_transfer"},
         {{false, "finance/v4/otc_account_list"}, spotBalance}},
        {T::contract, T::coin, "1", {}, {true, "assets/saas_trans/co_to_ex"}, {contractAssets, spotBalance}},
        {T::coin,
         T::leverage,
         "",
         "btc/usdt",
         {false, "lever/finance/transfer"},
         {spotBalance, {false, "lever/finance/symbol/balance"}}},
    };
    const auto count = [&](const Refresh& r) {
        return r.contractHost ? contract->requestCount(r.path) : api->requestCount(r.path);
    };
    const std::string unknown = "L:common_tip_outcomeUnknown";
    for (const auto& row : rows) {
        SCOPED_TRACE(row.transfer.path);
        configure("1", "1", "1", row.futuresType);
        // Removes the faults scripted for the row before, so that none of them is left to hit this
        // row's requests.
        exchange.resetFaults();
        auto vm = EXTransferVm::create();
        int successes = 0;
        vm->onTransferSuccessCallback = [&](EXAccountType) { ++successes; };
        // Has to come before the counts are taken: it asks for the spot balance itself and would
        // otherwise be counted as one of the refreshes.
        showBalances();
        const auto sent = count(row.transfer);
        std::vector<std::uint64_t> asked;
        for (const auto& refresh : row.refreshes) asked.push_back(count(refresh));
        // Only the reply is lost. The request still arrives and is counted, which is the case
        // where the money has moved and the app cannot know it.
        exchange.script({.path = row.transfer.path, .dropReply = true});
        // The balances' replies are held, so a tap can come before they answer.
        for (const auto& refresh : row.refreshes) exchange.script({.path = refresh.path, .delay = 1.0});
        ui.toasts.clear();

        ASSERT_TRUE(vm->doTransfer(row.from, row.to, "5", "USDT", row.pair));
        // Waits for the message and not for the flag, since the flag stays up until the balances
        // have answered.
        ASSERT_TRUE(
            RunLoop::runUntil([&] { return std::find(ui.toasts.begin(), ui.toasts.end(), unknown) != ui.toasts.end(); },
                              testsupport::kWait))
            << "the lost reply is never silent";
        EXPECT_EQ(count(row.transfer), sent + 1) << "the exchange took the transfer";
        EXPECT_TRUE(vm->transferring.value());
        // Confirm still takes the tap, to say that the outcome is unknown.
        EXPECT_TRUE(vm->canConfirm("5", true, true, row.to));
        ui.toasts.clear();
        EXPECT_EQ(vm->submit(row.from, row.to, "5", "10", "USDT", row.pair).verdict, EXTransferVm::Verdict::busy);
        EXPECT_EQ(ui.toasts, std::vector<std::string>{unknown}) << "a tap while held said nothing";
        // Kept well below the one second by which the balance replies are held, so the hold is
        // still on when the count is read.
        RunLoop::runUntilQuiet(0.2);
        EXPECT_EQ(count(row.transfer), sent + 1) << "a tap before the balances answered sent nothing";

        ASSERT_TRUE(RunLoop::runUntil([&] { return !vm->transferring.value(); }, testsupport::kWait));
        // Exactly one more request for each account: a missing refresh and a repeated one both
        // fail.
        for (std::size_t i = 0; i < row.refreshes.size(); ++i)
            EXPECT_EQ(count(row.refreshes[i]), asked[i] + 1) << row.refreshes[i].path;
        // The balances end the hold but do not turn the lost transfer into a success, so the
        // success callback stays silent.
        EXPECT_EQ(successes, 0);
        EXPECT_TRUE(vm->canConfirm("5", true, true, row.to));

        // Once they have answered, the next transfer goes out.
        exchange.resetFaults();
        // With the faults gone this transfer gets its reply. The total is then two sent and one
        // success, the success being from this one.
        ASSERT_TRUE(vm->doTransfer(row.from, row.to, "5", "USDT", row.pair));
        ASSERT_TRUE(RunLoop::runUntil([&] { return !vm->transferring.value(); }, testsupport::kWait));
        EXPECT_EQ(count(row.transfer), sent + 2);
        EXPECT_EQ(successes, 1);
    }
}

}  // namespace

namespace {

// A lost transfer whose balance refreshes fail too: 20 in a row, each tried
// again later; confirm stays held through all of them and the outcome is
// said to be unknown again, until a refresh brings the balances back.
TEST_F(TransferVm, ALostReplyStaysHeldWhileItsRefreshesFail) {
    configure("1", "1", "1", "");
    const char* spotBalance = "finance/v5/account_balance";
    auto vm = EXTransferVm::create();
    showBalances();
    exchange.script({.path = "app/co_transfer", .dropReply = true});
    // Only the spot balance is made to fail; the contract account's refresh is left alone. One
    // account without an answer is therefore enough to keep the hold. After 20 failures the script
    // is used up and the next request is answered normally.
    exchange.script({.path = spotBalance, .count = 20, .status = 503});
    const auto sent = api->requestCount("app/co_transfer");
    const auto failures = [&] { return api->requestCount(spotBalance); };
    const auto before = failures();
    ui.toasts.clear();
    ASSERT_TRUE(vm->doTransfer(EXAccountType::coin, EXAccountType::contract, "5", "USDT", std::nullopt));
    ASSERT_TRUE(RunLoop::runUntil([&] { return !ui.toasts.empty(); }, testsupport::kWait));
    // Turns the loop until the exchange has seen 20 more balance requests. The limit of 800 turns
    // keeps a view model that stopped retrying from hanging the test; the count check below then
    // reports it.
    for (int tries = 0; api->requestCount(spotBalance) < before + 20 && tries < 800; ++tries) {
        RunLoop::advance(1);
        RunLoop::runFor(0.01);
        EXPECT_TRUE(vm->transferring.value()) << "freed after " << failures() - before << " failed refreshes";
        // On every turn a new transfer must be turned away, which also gives the unknown-outcome
        // message its chances to appear again.
        EXPECT_FALSE(vm->doTransfer(EXAccountType::coin, EXAccountType::contract, "5", "USDT", std::nullopt));
    }
    EXPECT_GE(failures(), before + 20);
    EXPECT_EQ(api->requestCount("app/co_transfer"), sent + 1) << "the money moved a second time";
    EXPECT_GT(std::count(ui.toasts.begin(), ui.toasts.end(), "L:common_tip_outcomeUnknown"), 5)
        << "a tap while held was not told the outcome is unknown";
    // The next refresh answers: confirm takes a tap again.
    for (int tries = 0; vm->transferring.value() && tries < 60; ++tries) {
        RunLoop::advance(1);
        RunLoop::runFor(0.01);
    }
    EXPECT_FALSE(vm->transferring.value());
}

}  // namespace

namespace contractaccountsvm {

using ContractAccountsReload = transfertest::TransferOnline;

// The balance store's contract accounts are read anew from the exchange:
// what was held before is dropped, and each margin coin comes back with
// what the exchange says is free in it.
TEST_F(ContractAccountsReload, TheContractAccountsAreTheExchangesAfterAReload) {
    auto store = Tradehall::EXAccountBalanceManager::shared();
    Tradehall::EXContractAccountModel stale;
    stale.quoteSymbol = "STALE";
    stale.canUseBalance = "123";
    // Put straight into the shared store, as if left over from an earlier read. The odd symbol
    // makes it easy to tell whether it survives.
    store->swapAccountModels = {stale};
    Tradehall::EXTransferVm::reloadContractAccounts();
    // Checked before the run loop turns, so the list must be emptied by the call itself and not by
    // the reply. It also means that a filled list further down can only come from the exchange.
    EXPECT_TRUE(store->swapAccountModels.empty()) << "dropped at once";
    ASSERT_TRUE(waitFor([&] { return !store->swapAccountModels.empty(); }));
    // Records that a USDT account was seen at all; without it the loop would pass on a list that
    // holds only other coins.
    bool usdt = false;
    for (const auto& account : store->swapAccountModels) {
        EXPECT_NE(account.quoteSymbol, "STALE");
        if (account.quoteSymbol != "USDT") continue;
        usdt = true;
        EXPECT_TRUE(Keelbase::isEqualValue(account.canUseBalance, contractUsers->available(token, "USDT")))
            << account.canUseBalance;
    }
    EXPECT_TRUE(usdt);
}

}  // namespace contractaccountsvm
