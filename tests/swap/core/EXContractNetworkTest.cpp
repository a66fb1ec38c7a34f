/*
 * Checks the public side of the contract network: contract information, prices, margin tiers,
 * rates, and the funding and insurance histories. The public information is scripted by each test,
 * while the other replies come from the simulated exchange's own data. A first group of tests
 * looks at what a reply changes in the shared public store and what it must leave alone. The
 * others look at the models handed to the success callback and at the request the server recorded.
 */
#include "swap/core/EXContractNetwork.hpp"

#include <mutex>

#include <gtest/gtest.h>

#include <boost/json/array.hpp>

#include "keelbase/net/ReplyRows.hpp"
#include "tests/swap/core/ContractClientFixture.hpp"

namespace {

namespace json = boost::json;
using platform::RunLoop;
using Swap::EXContractNetwork;
using Swap::EXSError;

class ContractPublicData : public contractclienttest::ContractClientFixture {
protected:
    // Scripted server times are written relative to this value, so the expected clock difference
    // is simply the offset that was added.
    static constexpr double kDeviceTime = 1'700'000'000.0;  // the test clock's start

    void SetUp() override {
        ContractClientFixture::SetUp();
        // The public information is scripted per test.
        api->add(server, "common/public_info", [this](const ExchangeSim::Request&) {
            // The server's handler reads the reply that the test replaces between calls, so both
            // take publicMutex before touching it.
            std::lock_guard lock(publicMutex);
            return ExchangeSim::success(publicReply);
        });
    }

    void scriptPublicInfo(json::object reply) {
        std::lock_guard lock(publicMutex);
        publicReply = std::move(reply);
    }
    // Seconds become whole milliseconds, so an offset of 5.5 s survives as 5500 ms. With 0
    // contracts the list is present but empty, which is the case the store treats specially.
    static json::object publicInfoReply(int contracts, double serverSeconds, const char* language) {
        json::array list;
        for (int id = 1; id <= contracts; ++id)
            list.push_back(json::object{
                {"id", id}, {"symbol", "C" + std::to_string(id)}, {"marginCoin", "USDT"}, {"originalCoin", "USDT"}});
        return json::object{{"contractList", std::move(list)},
                            {"currentTimeMillis", static_cast<std::int64_t>(serverSeconds * 1000)},
                            {"marginCoinList", json::array{"USDT"}},
                            {"langList", json::array{json::object{{"langKey", language}, {"nowFileAddress", ""}}}}};
    }

    std::mutex publicMutex;
    json::object publicReply;
};

TEST_F(ContractPublicData, PublicInformationFillsTheStoreAndAnEmptyContractListKeepsItsContracts) {
    auto& store = Swap::EXSwapPublicInfo::shared();
    // The server is 10 seconds ahead of the device, and the interval is server minus device, hence
    // +10 below.
    scriptPublicInfo(publicInfoReply(3, kDeviceTime + 10, "en_US"));
    auto first = await<Swap::EXPublicInfoModel>(
        [](auto success, auto failure) { EXContractNetwork::queryPublicInfo(success, failure, false); });
    ASSERT_TRUE(first.value);
    ASSERT_TRUE(store.getAllSwapInfo());
    EXPECT_EQ(store.getAllSwapInfo()->size(), 3u);
    EXPECT_DOUBLE_EQ(store.localAndRemoteTimeInterval, 10.0);
    EXPECT_EQ(store.marginCoinList, std::vector<std::string>{"USDT"});
    ASSERT_TRUE(store.infoModel);
    EXPECT_EQ(store.infoModel->contractList.size(), 3u);

    // No contracts: the languages and the record change, the rest stays.
    scriptPublicInfo(publicInfoReply(0, kDeviceTime - 100, "zh_CN"));
    auto empty = await<Swap::EXPublicInfoModel>(
        [](auto success, auto failure) { EXContractNetwork::queryPublicInfo(success, failure, false); });
    ASSERT_TRUE(empty.value);
    EXPECT_EQ(store.getAllSwapInfo()->size(), 3u);
    EXPECT_DOUBLE_EQ(store.localAndRemoteTimeInterval, 10.0);
    ASSERT_EQ(store.languages.size(), 1u);
    EXPECT_EQ(store.languages[0].langKey, "zh_CN");
    // The record mirrors the last reply even when it is empty, while the contract catalogue keeps
    // its 3 entries, so the two may differ in size.
    EXPECT_TRUE(store.infoModel->contractList.empty());

    // One contract is enough to count as a full answer: the interval turns to -5.5 and the
    // catalogue is replaced, not merged, going from 3 to 1.
    scriptPublicInfo(publicInfoReply(1, kDeviceTime - 5.5, "en_US"));
    await<Swap::EXPublicInfoModel>(
        [](auto success, auto failure) { EXContractNetwork::queryPublicInfo(success, failure, false); });
    EXPECT_DOUBLE_EQ(store.localAndRemoteTimeInterval, -5.5);
    EXPECT_EQ(store.getAllSwapInfo()->size(), 1u);

    // A failure leaves the store and, without show-errors, shows nothing.
    api->forceCode("1", "down", "common/public_info");
    // The last argument, false, is the show-errors choice. The failure must still reach the
    // callback with the server's code 1, while no toast appears.
    auto failed = await<Swap::EXPublicInfoModel>(
        [](auto success, auto failure) { EXContractNetwork::queryPublicInfo(success, failure, false); });
    ASSERT_TRUE(failed.error);
    EXPECT_EQ(failed.error->code, 1);
    EXPECT_EQ(store.getAllSwapInfo()->size(), 1u);
    EXPECT_TRUE(toasts->failures.empty());
}

// Ten thousand contracts: read off the main queue, the store keeps the
// catalogue's bound of them.
TEST_F(ContractPublicData, APublicInformationOfTenThousandContractsKeepsTheCataloguesBound) {
    scriptPublicInfo(publicInfoReply(10'000, kDeviceTime, "en_US"));
    // The counters keep running, so the test compares the values before and after its one call.
    const auto before = Keelbase::largeReplyReads();
    auto info = await<Swap::EXPublicInfoModel>(
        [](auto success, auto failure) { EXContractNetwork::queryPublicInfo(success, failure, false); });
    ASSERT_TRUE(info.value);
    auto& store = Swap::EXSwapPublicInfo::shared();
    ASSERT_TRUE(store.getAllSwapInfo());
    EXPECT_EQ(store.getAllSwapInfo()->size(), 2000u);
    // The bound applies to the record too, so the full ten thousand are not kept through
    // infoModel.
    EXPECT_EQ(store.infoModel->contractList.size(), 2000u);
    const auto after = Keelbase::largeReplyReads();
    // Exactly one large read happened off the main queue and none on it, so parsing this reply did
    // not block the main queue.
    EXPECT_EQ(after.offMain, before.offMain + 1);
    EXPECT_EQ(after.onMain, before.onMain);
}

TEST_F(ContractPublicData, ThePriceListMovesAndKeepsOnlyOneMemberObjectEntries) {
    auto first = await<std::vector<Swap::EXPricelistModel>>(
        [](auto success, auto failure) { EXContractNetwork::getPriceList(success, failure); });
    ASSERT_TRUE(first.value);
    ASSERT_EQ(first.value->size(), 4u);
    EXPECT_EQ((*first.value)[0].icon, "E-BTC-USDT");
    EXPECT_FALSE((*first.value)[0].priceModel.lastPrice.empty());
    EXPECT_FALSE((*first.value)[0].priceModel.tagPrice.empty());

    bool moved = false;
    // A price may stay the same from one reply to the next, so up to five further replies are read
    // and a single changed entry is enough.
    for (int round = 0; round < 5 && !moved; ++round) {
        auto next = await<std::vector<Swap::EXPricelistModel>>(
            [](auto success, auto failure) { EXContractNetwork::getPriceList(success, failure); });
        ASSERT_TRUE(next.value);
        // Entries are paired by index, which relies on the list coming back in the same order each
        // time.
        for (std::size_t i = 0; i < next.value->size(); ++i)
            moved = moved || (*next.value)[i].priceModel.lastPrice != (*first.value)[i].priceModel.lastPrice;
    }
    EXPECT_TRUE(moved);

    // The element rule, on a reply as the mapping hands it over.
    const auto elements = platform::Value::Array{
        platform::Value(platform::ValueObject{{"A", platform::Value(platform::ValueObject{{"lastPrice", "1.5"}})}}),
        platform::Value(platform::ValueObject{{"B", platform::Value(platform::ValueObject{})},
                                              {"C", platform::Value(platform::ValueObject{})}}),
        platform::Value(platform::ValueObject{{"D", platform::Value("flat")}}),
        platform::Value(platform::ValueObject{})};
    const auto entries = Swap::exsPriceEntries(elements);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].icon, "A");
    EXPECT_EQ(entries[0].priceModel.lastPrice, "1.5");
    // An empty reply gives an empty list, not an error.
    EXPECT_TRUE(Swap::exsPriceEntries({}).empty());
}

TEST_F(ContractPublicData, TiersRatesAndTheMarginTableComeWhole) {
    auto ladder = await<Swap::EXContractLadderInfo>(
        [](auto success, auto failure) { EXContractNetwork::getLadderInfo(1, success, failure); });
    ASSERT_TRUE(ladder.value);
    ASSERT_EQ(ladder.value->ladderList.ladderList.size(), 5u);
    EXPECT_EQ(ladder.value->marginRateText(), "0.50%");
    EXPECT_EQ(ladder.value->leverList.leverList.size(), 5u);
    // The ceilings are looked up by the leverage as text: "100" finds a limit of "100000".
    EXPECT_EQ(ladder.value->leverCeiling.at("100"), "100000");
    EXPECT_EQ(api->lastRequest("common/get_ladder_info")->numberParam("contractId", 0), 1);

    auto unknown = await<Swap::EXContractLadderInfo>(
        [](auto success, auto failure) { EXContractNetwork::getLadderInfo(999, success, failure); });
    // This call has no show-errors argument, and its failure goes to both the callback and a
    // toast.
    ASSERT_TRUE(unknown.error);
    EXPECT_EQ(toasts->failures, std::vector<std::string>{"No such contract"});

    auto table = await<Swap::EXLeverMarginData>(
        [](auto success, auto failure) { EXContractNetwork::queryLeverMaginInfo(4, success, failure); });
    ASSERT_TRUE(table.value);
    EXPECT_EQ(table.value->coinAlias, "BTC");
    EXPECT_TRUE(table.value->leverMarginInfo.isArray());

    auto rates = await<Swap::EXSymboRateList>(
        [](auto success, auto failure) { EXContractNetwork::querySymboRatelist(success, failure); });
    // The list is optional inside the reply, so both levels are asserted before the lines below
    // dereference them.
    ASSERT_TRUE(rates.value && rates.value->symbolRateList);
    EXPECT_EQ(rates.value->symbolRateList->size(), 3u);
    // The rate stays text, which keeps the digits exactly as sent.
    EXPECT_EQ(rates.value->usdtToUsdRate, "0.9998");
}

TEST_F(ContractPublicData, FundingAndInsuranceHistoriesPageNewestFirst) {
    auto page1 = await<Swap::EXSFundingRateModel>(
        [](auto success, auto failure) { EXContractNetwork::queryFundingRateList(2, 1, 20, success, failure); });
    auto page2 = await<Swap::EXSFundingRateModel>(
        [](auto success, auto failure) { EXContractNetwork::queryFundingRateList(2, 2, 20, success, failure); });
    ASSERT_TRUE(page1.value && page2.value);
    ASSERT_EQ(page1.value->historyList.size(), 20u);
    ASSERT_EQ(page2.value->historyList.size(), 20u);
    // The times arrive as text in milliseconds and need a 64-bit number to be subtracted.
    const auto at = [](const Swap::EXSFundingRateDetailModel& entry) { return std::stoll(entry.ctime); };
    // Newer minus older gives exactly one funding period, which proves both the order and the
    // spacing.
    EXPECT_EQ(at(page1.value->historyList[0]) - at(page1.value->historyList[1]),
              ExchangeSim::ContractMarketData::kFundingPeriodMs);
    // The last entry of page 1 and the first of page 2 are also one period apart, so the pages
    // neither overlap nor skip an entry.
    EXPECT_EQ(at(page1.value->historyList[19]) - at(page2.value->historyList[0]),
              ExchangeSim::ContractMarketData::kFundingPeriodMs);
    EXPECT_EQ(page1.value->historyList[0].contractName, "ETH-USDT");
    // The server's last record is the second call, hence page 2.
    const auto request = api->lastRequest("common/funding_rate_list");
    EXPECT_EQ(request->numberParam("contractId", 0), 2);
    EXPECT_EQ(request->numberParam("page", 0), 2);

    auto fund = await<Swap::EXSInstranceModel>(
        [](auto success, auto failure) { EXContractNetwork::queryRiskBalanceList("USDT", 1, 20, success, failure); });
    ASSERT_TRUE(fund.value);
    EXPECT_EQ(fund.value->brokenLineList.size(), 20u);
    EXPECT_EQ(fund.value->historyList.size(), 20u);
    EXPECT_EQ(api->lastRequest("common/risk_balance_list")->textParam("symbol"), "USDT");

    auto balance = await<Swap::EXSInstrunceblanceAmountModel>(
        [](auto success, auto failure) { EXContractNetwork::queryRiskBalanceAccount("BTC", success, failure); });
    ASSERT_TRUE(balance.value);
    EXPECT_FALSE(balance.value->amount.empty());

    // A coin without an insurance fund must end in the failure callback, not in a balance with an
    // empty amount.
    auto noFund = await<Swap::EXSInstrunceblanceAmountModel>(
        [](auto success, auto failure) { EXContractNetwork::queryRiskBalanceAccount("DOGE", success, failure); });
    EXPECT_TRUE(noFund.error);
    // Nothing of these replies is stored.
    EXPECT_FALSE(Swap::EXSwapPublicInfo::shared().infoModel);
}

}  // namespace
