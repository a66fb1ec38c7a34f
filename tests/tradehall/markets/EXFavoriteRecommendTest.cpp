/*
 * Checks which pairs and contracts are offered as favourites, and that the hot search list arrives
 * from the exchange. The offers are read from shared managers, so a test first fills the market
 * catalogue or the contract information, from literal JSON or from a reply of the local exchange,
 * and then asks for the list. The online tests set the host on the shared network doctor before
 * they send their request and run the run loop until the reply is there.
 */
#include <gtest/gtest.h>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/contract/ContractEndpoints.hpp"
#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/core/Server.hpp"
#include "exchange-sim/catalogue/Catalogue.hpp"
#include "platform/core/RunLoop.hpp"
#include "tests/support/ExchangeParts.hpp"
#include "tests/tradehall/base/network/NetworkTestSupport.hpp"
#include "tests/tradehall/markets/MarketTestSupport.hpp"
#include "tradehall/base/core/models/contract/ContractPublicInfoManager.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/ContractAPIEndPoint.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/markets/list/EXFavoriteRecommend.hpp"

using namespace Tradehall;

namespace {

// Ten pairs are listed. BBB with isShow "0" and DDD with an empty isShow are kept out, while pairs
// without the field count as shown. Eight remain, and the offer stops at six.
TEST(EXFavoriteRecommend, OffersTheFirstSixListedPairsAllSelected) {
    markettest::loadCatalogue("recommend", R"({
      "marketSort": ["USDT"],
      "market": {"USDT": {
        "1": {"symbol": "aaausdt", "name": "AAA/USDT", "showName": "AAA/USDT", "longName": "Alpha", "sort": "1"},
        "2": {"symbol": "bbbusdt", "name": "BBB/USDT", "showName": "BBB/USDT", "isShow": "0", "sort": "2"},
        "3": {"symbol": "cccusdt", "name": "CCC/USDT", "showName": "CCC/USDT", "sort": "3"},
        "4": {"symbol": "dddusdt", "name": "DDD/USDT", "showName": "DDD/USDT", "isShow": "", "sort": "4"},
        "5": {"symbol": "eeeusdt", "name": "EEE/USDT", "showName": "EEE/USDT", "sort": "5"},
        "6": {"symbol": "fffusdt", "name": "FFF/USDT", "showName": "FFF/USDT", "sort": "6"},
        "7": {"symbol": "gggusdt", "name": "GGG/USDT", "showName": "GGG/USDT", "sort": "7"},
        "8": {"symbol": "hhhusdt", "name": "HHH/USDT", "showName": "HHH/USDT", "sort": "8"},
        "9": {"symbol": "iiiusdt", "name": "III/USDT", "showName": "III/USDT", "sort": "9"},
        "10": {"symbol": "jjjusdt", "name": "JJJ/USDT", "showName": "JJJ/USDT", "sort": "10"}}}
    })");
    const auto& listed = EXAppMarketManager::shared()->marketVm->marketList;
    // The expected names follow the order of the manager's own list, so this test does not fix how
    // that list is sorted. Only pairs whose isShow reads "1" are taken, up to six.
    std::vector<std::string> expected;
    for (const auto& pair : listed) {
        if (pair->isShow == "1" && expected.size() < 6) expected.push_back(pair->name);
    }
    const auto items = EXFavoriteRecommend::getCoinRecommandList();
    ASSERT_EQ(items.size(), 6u);
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The index is the pair's name without the slash and in lower case: AAA/USDT becomes
        // aaausdt. The cast to unsigned char matters because std::tolower is undefined for
        // negative char values.
        std::string index;
        for (char c : expected[i]) {
            if (c != '/') index.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
        }
        EXPECT_EQ(items[i]->index, index);
        EXPECT_TRUE(items[i]->isSelected);
        EXPECT_EQ(items[i]->attrtitle->string(), expected[i]);
    }
    for (const auto& item : items) {
        EXPECT_NE(item->index, "bbbusdt");
        EXPECT_NE(item->index, "dddusdt");
        // The subtitle is the long name where the catalogue has one, and otherwise the title
        // again: Alpha for AAA/USDT, but CCC/USDT for CCC/USDT.
        EXPECT_EQ(item->subtitle, item->index == "aaausdt" ? "Alpha" : item->attrtitle->string());
    }

    // An empty model replaces the shared catalogue, and the offer becomes an empty list. The names
    // compared above were copied out before this, so they do not depend on the replaced list.
    EXAppMarketManager::shared()->marketVm->setMarketModel(EXAppMarketModel{});
    EXPECT_TRUE(EXFavoriteRecommend::getCoinRecommandList().empty());
}

TEST(EXSearchRecommedModel, HotListArrivesFromTheExchangeInItsOrder) {
    storetest::freshDataFolder("hotlist");
    nettest::UIRecorder ui;
    ui.install();
    ExchangeSim::Exchange exchange{
        {.seed = 4, .marketStream = ExchangeSim::kStillStream, .contractStream = ExchangeSim::kStillStream}};
    ExchangeSim::Server& server = exchange.server();
    ASSERT_TRUE(exchange.start());
    EXNetworkDoctor::shared()->appApihost = server.httpUrl("/");

    // Declared before the bag, so the subscription that writes to it is disposed of first.
    std::optional<EXSearchRecommedModel> reply;
    rx::DisposeBag bag;
    // No error handler is passed, so a failed request shows up as the wait below running out.
    mapModel<EXSearchRecommedModel>(
        NetWorkService<AppAPIEndPoint>::shared()->request(AppAPIEndPoint::recommendSearchSymbol()))
        .subscribe([&](const EXSearchRecommedModel& m) { reply = m; })
        .disposed(bag);
    ASSERT_TRUE(platform::RunLoop::runUntil([&] { return reply.has_value(); }, testsupport::kWait));
    // The reply has been copied by now and the catalogue belongs to the exchange object, so both
    // can still be read once the exchange has stopped.
    exchange.stop();

    ASSERT_EQ(reply->recommendSymbolList.size(), 6u);
    // The exchange's own recommendCoin text is the measure: a delivered symbol has to occur
    // somewhere in it. The symbol is streamed into the failure message to show which one did not.
    const std::string hot = exchange.catalogue().recommendReply().at("recommendCoin").as_string().c_str();
    for (const auto& ticker : reply->recommendSymbolList) {
        EXPECT_NE(hot.find(ticker.symbol), std::string::npos) << ticker.symbol;
        EXPECT_FALSE(ticker.close.empty());
    }
}

// Collects the contract ids in the order they are offered and checks the properties the items
// share on the way. The checks are EXPECT and not ASSERT because gtest's fatal assertions need a
// function that returns void.
std::vector<std::string> recommendedIndexes() {
    std::vector<std::string> indexes;
    for (const auto& item : EXFavoriteRecommend::getSwapRecommandList()) {
        EXPECT_TRUE(item->isSelected);
        EXPECT_TRUE(item->sigle);
        // A contract has no separate long name here, so title and subtitle are the same text.
        EXPECT_EQ(item->attrtitle->string(), item->subtitle);
        indexes.push_back(item->index);
    }
    return indexes;
}

// In stored order the weights are 1, 7, 8, 2 for ids 5 to 8 and then 9, 3, 3, x for ids 1 to 4.
// Sorted, that gives 5, 8, 2, 3, 6, 7, 1, 4, and the first six are offered. Ids 2 and 3 both weigh
// 3 and must keep their stored order, so the sort has to be stable.
TEST(EXFavoriteRecommend, OffersSixContractsByWeightEqualWeightsInStoredOrder) {
    storetest::freshDataFolder("swaprecommend");
    // Without any contract information the offer is empty, which callers must be ready for.
    EXPECT_TRUE(EXFavoriteRecommend::getSwapRecommandList().empty());

    ContractPublicInfoManager::shared().publicinfo = ContractPublicInfo::fromDictionary(*platform::json::parse(R"({
      "market": {
        "USDT": [{"id": 1, "symbol": "E-BTC-USDT", "sort": "9"}, {"id": 2, "symbol": "E-ETH-USDT", "sort": "3"},
                 {"id": 3, "symbol": "E-SOL-USDT", "sort": "3"}, {"id": 4, "symbol": "E-XRP-USDT", "sort": "x"}],
        "USD": [{"id": 5, "symbol": "E-BTC-USD", "sort": "1"}, {"id": 6, "symbol": "E-ETH-USD", "sort": "7"},
                {"id": 7, "symbol": "E-LTC-USD", "sort": "8"}, {"id": 8, "symbol": "E-DOT-USD", "sort": "2"}]}
    })")
                                                                                             ->object());
    // Markets in stored order (USD before USDT); a weight that is no number comes last.
    EXPECT_EQ(recommendedIndexes(), (std::vector<std::string>{"5", "8", "2", "3", "6", "7"}));
}

// Contract requests go to a host setting of their own, contractApiV2, so setting appApihost would
// not lead them to the local exchange.
TEST(EXFavoriteRecommend, ContractsOfTheExchangesPublicInformation) {
    storetest::freshDataFolder("swaprecommend-online");
    nettest::UIRecorder ui;
    ui.install();
    ExchangeSim::Exchange exchange{
        {.marketStream = ExchangeSim::kStillStream, .contractStream = ExchangeSim::kStillStream}};
    ExchangeSim::Server& server = exchange.server();
    ASSERT_TRUE(exchange.start());
    EXNetworkDoctor::shared()->contractApiV2 = server.httpUrl("/");

    std::optional<ContractPublicInfo> reply;
    rx::DisposeBag bag;
    mapModel<ContractPublicInfo>(
        NetWorkService<ContractAPIEndPoint>::shared()->request(ContractAPIEndPoint::contractPublicInfo()))
        .subscribe([&](const ContractPublicInfo& info) { reply = info; })
        .disposed(bag);
    ASSERT_TRUE(platform::RunLoop::runUntil([&] { return reply.has_value(); }, testsupport::kWait));
    exchange.stop();

    // The offer is read from the shared manager and not from the reply, so the information has to
    // be stored there before recommendedIndexes is called.
    ContractPublicInfoManager::shared().publicinfo = std::move(reply);
    const auto indexes = recommendedIndexes();
    ASSERT_EQ(indexes.size(), 6u);
    // The exchange weighs its contracts by id: the six lowest ids, in order.
    EXPECT_EQ(indexes, (std::vector<std::string>{"101", "102", "103", "104", "105", "106"}));
}

}  // namespace
