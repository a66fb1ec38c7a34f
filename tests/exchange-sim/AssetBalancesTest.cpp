#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/core/ContractApi.hpp"
#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/core/Server.hpp"
#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/assets/AssetBalances.hpp"
#include "exchange-sim/catalogue/Catalogue.hpp"
#include "exchange-sim/contract/ContractUserState.hpp"
#include "exchange-sim/ledger/Ledger.hpp"
#include "exchange-sim/trade/SpotExchange.hpp"
#include "keelbase/foundation/Decimal.hpp"
#include "tests/support/ExchangeParts.hpp"
#include "tests/support/SignedCall.hpp"

using ExchangeSim::AssetAccount;
namespace ajson = boost::json;

namespace {

// The assets behind the main API, routed in process; each token is its own account.
class AssetBalancesFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(exchange.start());
        api = simtest::held(exchange.api());
        catalogue = simtest::held(exchange.catalogue());
        accounts = simtest::held(exchange.accounts());
        spot = simtest::held(exchange.spot());
        contract = simtest::held(exchange.contractUsers());
        assets = simtest::held(exchange.assets());
        ledger = simtest::held(exchange.ledger());
    }
    void TearDown() override {
        EXPECT_EQ(ledger->violations(), std::vector<std::string>{});
        EXPECT_EQ(ledger->check(), std::vector<std::string>{});
    }

    ajson::object call(const std::string& path, const std::string& token = "alice") {
        api->setValidToken(token);
        const auto reply = simtest::signedObject(server, {.path = path, .token = token});
        EXPECT_EQ(reply.at("code").as_string(), "0") << path;
        return reply.at("data").as_object();
    }
    static Keelbase::Decimal number(const ajson::value& text) { return Keelbase::Decimal::parse(text.as_string()); }
    static std::string text(const ajson::value& value) { return std::string(value.as_string()); }

    ExchangeSim::Exchange exchange{
        {.marketStream = ExchangeSim::kStillStream, .contractStream = ExchangeSim::kStillStream}};
    ExchangeSim::Server& server = exchange.server();
    std::shared_ptr<ExchangeSim::ApiEndpoints> api;
    std::shared_ptr<ExchangeSim::Catalogue> catalogue;
    std::shared_ptr<ExchangeSim::AccountEndpoints> accounts;
    std::shared_ptr<ExchangeSim::Ledger> ledger;
    std::shared_ptr<ExchangeSim::SpotExchange> spot;
    std::shared_ptr<ExchangeSim::ContractUserState> contract;
    std::shared_ptr<ExchangeSim::AssetBalances> assets;
};

}  // namespace

TEST_F(AssetBalancesFixture, SpotReplyIsTheSpotExchangesBalancesValuedInBtcAndAddsUp) {
    spot->setBalance("alice", "USDT", "1234.5");
    const auto reply = call("finance/v5/account_balance");
    EXPECT_EQ(text(reply.at("totalBalanceSymbol")), "BTC");
    const auto& coins = reply.at("allCoinMap").as_object();
    ASSERT_TRUE(coins.contains("USDT"));
    ASSERT_TRUE(coins.contains("BTC"));
    const auto& usdt = coins.at("USDT").as_object();
    EXPECT_EQ(text(usdt.at("normal_balance")), "1234.5");
    EXPECT_EQ(text(usdt.at("allBtcValuatin")), assets->valueInBtc("USDT", "1234.5"));
    EXPECT_EQ(text(coins.at("BTC").at("allBtcValuatin")), "10000");
    EXPECT_EQ(text(coins.at("BTC").at("sort")), "2");
    Keelbase::Decimal sum;
    for (const auto& [name, coin] : coins) sum = sum.add(number(coin.at("allBtcValuatin")));
    EXPECT_EQ(number(reply.at("totalBalance")), sum);
    // Another token is another account.
    EXPECT_EQ(text(call("finance/v5/account_balance", "bob").at("allCoinMap").at("USDT").at("normal_balance")),
              "10000");
}

TEST_F(AssetBalancesFixture, SummaryIsTheSumOfEveryAccountAndNamesTheContractPart) {
    ASSERT_TRUE(contract->transfer("alice", "USDT", "500"));
    const auto summary = call("finance/features/total_account_balance");
    const auto spotTotal = number(call("finance/v5/account_balance").at("totalBalance"));
    const auto otcTotal = number(call("finance/v4/otc_account_list").at("totalBalance"));
    const auto marginTotal = number(call("lever/finance/balance").at("netAssetBalance"));
    const auto futures = Keelbase::Decimal::parse(assets->valueInBtc("USDT", contract->balance("alice", "USDT")))
                             .add(Keelbase::Decimal::parse(contract->balance("alice", "BTC")));
    EXPECT_EQ(number(summary.at("futuresTotalBalance")), futures);
    EXPECT_EQ(number(summary.at("totalBalance")), spotTotal.add(otcTotal).add(marginTotal).add(futures));
    EXPECT_EQ(text(summary.at("totalBalanceSymbol")), "BTC");

    const auto otc = call("finance/v4/otc_account_list");
    EXPECT_EQ(text(otc.at("allCoinMap").at(0).at("coinSymbol")), "USDT");
    EXPECT_EQ(text(otc.at("allCoinMap").at(0).at("normal")), "2000");
    const auto margin = call("lever/finance/balance").at("leverMap").at("btcusdt").as_object();
    EXPECT_EQ(text(margin.at("baseCoin")), "BTC");
    EXPECT_EQ(text(margin.at("quoteNormalBalance")), "2000");
}

TEST_F(AssetBalancesFixture, MovesTakeOutFirstAndPayInExactlyWhatLeft) {
    ASSERT_TRUE(assets->move("alice", AssetAccount::spot, AssetAccount::contract, "USDT", "100.25"));
    EXPECT_EQ(spot->available("alice", "USDT"), "9899.75");
    EXPECT_EQ(assets->available("alice", AssetAccount::contract, "USDT"), contract->available("alice", "USDT"));
    const auto inContract = Keelbase::Decimal::parse(contract->balance("alice", "USDT"));

    ASSERT_TRUE(assets->move("alice", AssetAccount::otc, AssetAccount::margin, "USDT", "500", "btcusdt"));
    EXPECT_EQ(assets->available("alice", AssetAccount::otc, "USDT"), "1500");
    EXPECT_EQ(assets->available("alice", AssetAccount::margin, "USDT", "btcusdt"), "2500");
    ASSERT_TRUE(assets->move("alice", AssetAccount::margin, AssetAccount::spot, "BTC", "0.5", "btcusdt"));
    EXPECT_EQ(assets->available("alice", AssetAccount::margin, "BTC", "btcusdt"), "0");
    EXPECT_EQ(spot->available("alice", "BTC"), "10000.5");

    struct Refused {
        const char* what;
        AssetAccount from, to;
        const char* coin;
        const char* amount;
        const char* pair;
    } refused[] = {
        {"more than the source holds", AssetAccount::otc, AssetAccount::spot, "USDT", "1500.01", ""},
        {"zero", AssetAccount::spot, AssetAccount::otc, "USDT", "0", ""},
        {"negative", AssetAccount::spot, AssetAccount::otc, "USDT", "-5", ""},
        {"not a number", AssetAccount::spot, AssetAccount::otc, "USDT", "1e3", ""},
        {"a coin the margin pair does not trade", AssetAccount::spot, AssetAccount::margin, "ETH", "1", "btcusdt"},
        {"an unknown margin pair", AssetAccount::spot, AssetAccount::margin, "BTC", "1", "nopair"},
        {"a coin no contract takes", AssetAccount::spot, AssetAccount::contract, "ETH", "1", ""},
        {"into the same account", AssetAccount::spot, AssetAccount::spot, "USDT", "1", ""},
    };
    for (const auto& r : refused) {
        const auto spotBefore = spot->available("alice", r.coin);
        EXPECT_FALSE(assets->move("alice", r.from, r.to, r.coin, r.amount, r.pair)) << r.what;
        EXPECT_EQ(spot->available("alice", r.coin), spotBefore) << r.what;
    }
    EXPECT_EQ(assets->available("alice", AssetAccount::otc, "USDT"), "1500");
    EXPECT_EQ(Keelbase::Decimal::parse(contract->balance("alice", "USDT")), inContract);
}

TEST_F(AssetBalancesFixture, MoneyGoesToAnotherUserOnlyWhenThatUserExists) {
    const std::string demo(ExchangeSim::AccountEndpoints::kDemoEmail);
    spot->setBalance("alice", "ETH", "3");
    const auto demoBefore = spot->available(demo, "ETH");
    EXPECT_FALSE(assets->moveToUser("alice", "nobody@example.com", "ETH", "1"));
    EXPECT_FALSE(assets->moveToUser("alice", demo, "ETH", "3.5"));
    EXPECT_EQ(spot->available("alice", "ETH"), "3");
    ASSERT_TRUE(assets->moveToUser("alice", demo, "ETH", "1.25"));
    EXPECT_EQ(spot->available("alice", "ETH"), "1.75");
    EXPECT_EQ(Keelbase::Decimal::parse(spot->available(demo, "ETH")),
              Keelbase::Decimal::parse(demoBefore).add(Keelbase::Decimal::parse("1.25")));
}

TEST_F(AssetBalancesFixture, AContractExchangeOnBooksOfItsOwnMeetsTheSpotThroughEachBooksOutside) {
    ExchangeSim::Server elsewhere;
    auto elsewhereApi = ExchangeSim::ContractApi::create();
    elsewhereApi->install(elsewhere);
    auto separate = ExchangeSim::ContractUserState::install(elsewhere, *elsewhereApi);
    const auto spotUsdt = spot->ledgerAccount("alice", "USDT");
    const auto amount = [](const char* text) { return Keelbase::Decimal::parse(text); };

    ASSERT_TRUE(separate->moveWith("alice", "USDT", amount("100"), *ledger, spotUsdt));
    EXPECT_EQ(spot->available("alice", "USDT"), "9900");
    EXPECT_EQ(separate->balance("alice", "USDT"), "10100");
    // Neither side's refusal moves anything on the other.
    EXPECT_FALSE(separate->moveWith("alice", "USDT", amount("-10100.01"), *ledger, spotUsdt));
    EXPECT_FALSE(separate->moveWith("alice", "USDT", amount("9900.01"), *ledger, spotUsdt));
    EXPECT_EQ(spot->available("alice", "USDT"), "9900");
    EXPECT_EQ(separate->balance("alice", "USDT"), "10100");
    ASSERT_TRUE(separate->moveWith("alice", "USDT", amount("-100"), *ledger, spotUsdt));
    EXPECT_EQ(spot->available("alice", "USDT"), "10000");
    EXPECT_EQ(separate->balance("alice", "USDT"), "10000");
    EXPECT_EQ(separate->ledger().check(), std::vector<std::string>{});
    EXPECT_EQ(ledger->check(), std::vector<std::string>{});
}
