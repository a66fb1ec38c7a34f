/*
 * Tests the card purchase's models on their own: rate conversion, purchase limits, the currency
 * catalogue, rate replies, history paging and the mapping of replies to fields. Small builders at
 * the top give a view model with a set rate, a fiat entry with set limits, or a parsed JSON
 * object. The history test runs the real paging over a fake request that keeps its observers, so a
 * load stays open until answer() is called, while a fake table counts the callbacks. The requests
 * and replies of that test run in order on one model, so its later counts include the earlier
 * loads.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "keelbase/foundation/AmountText.hpp"
#include "platform/foundation/Json.hpp"
#include "swap/maths/EXSDecimalText.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/cardbuy/EXCreditCardViewModel.hpp"

using namespace Tradehall;

namespace {

// The text must be a valid JSON object, because both the parse result and object() are
// dereferenced without a check. The object is returned by value, so it does not depend on the
// parsed temporary.
platform::Value::Object cardbuyObject(const char* text) {
    return *platform::json::parse(text)->object();
}

// Sets only the service name "A" and the rate. The rate stays text, so tests can pass empty or
// malformed figures as a reply could carry them.
std::shared_ptr<EXCreditCardViewModel> cardbuyModel(const std::string& rate) {
    auto vm = EXCreditCardViewModel::create();
    vm->rateModel = EXCoinRate{"A", rate, "", ""};
    return vm;
}

// The conversion's trim as it was: trailing zeros and a bare point cut.
std::string cardbuyTrimmedCopy(std::string text) {
    // Without a point the zeros are digits of the whole number: "100" must stay "100", not shrink
    // to "1".
    if (text.find('.') == std::string::npos) return text;
    while (!text.empty() && text.back() == '0') text.pop_back();
    // Needed for whole results: "5.000" loses its zeros, becomes "5." and ends as "5".
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

EXCreditCoinRef cardbuyFiat(const std::string& min, const std::string& max) {
    auto f = std::make_shared<EXCreditCoin>();
    f->name = "USD";
    f->isFiat = true;
    f->limitMin = min;
    f->limitMax = max;
    return f;
}

// Records what the history paging did to its list.
struct CardbuyTable : EXPayHistoryTable {
    int headerEnds = 0, footerEnds = 0, reloads = 0;
    bool noMore = false;
    void endHeaderRefreshing(bool) override { ++headerEnds; }
    // The comma runs both steps in order. noMore holds the answer of the latest footer end only,
    // while the counters add up over the whole test.
    void endFooterRefreshing(bool noMoreData) override { ++footerEnds, noMore = noMoreData; }
    void reloadData() override { ++reloads; }
};

// The records requests of the flow's model, answered by the test.
struct CardbuyHistoryVm : EXCreditCardViewModel {
    std::vector<std::string> pages, sizes;
    std::vector<rx::SingleObserver<PayHistoryData>> replies;
    // The page and size are noted when the method is called, but the observer is kept only once
    // the returned Single is subscribed to. The closure holds a plain this, so the model must
    // outlive the request.
    rx::Single<PayHistoryData> payHistoryRequest(const std::string& page, const std::string& pageSize) override {
        pages.push_back(page);
        sizes.push_back(pageSize);
        return rx::Single<PayHistoryData>::create([this](const rx::SingleObserver<PayHistoryData>& reply) {
            replies.push_back(reply);
            return rx::Disposable();
        });
    }
    // Answers the newest request, so a load must have been sent first; replies.back() on an empty
    // list is undefined. nullopt stands for a reply with no list at all, which is not the same as
    // an empty list.
    void answer(std::optional<std::vector<EXPayRecord>> rows) {
        PayHistoryData data;
        data.orderList = std::move(rows);
        replies.back().onSuccess(data);
    }
};

// Numbers the rows from 0 behind the prefix, so a test can tell which reply a row came from: 12
// rows of "b" end at "b11".
std::vector<EXPayRecord> cardbuyRecords(int count, const std::string& prefix) {
    std::vector<EXPayRecord> out(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) out[static_cast<std::size_t>(i)].sequence = prefix + std::to_string(i);
    return out;
}

}  // namespace

TEST(CardBuyConversion, FollowsTheRateCutTowardZeroAndTrimmed) {
    struct Case {
        std::string amount, rate, want;
    } cases[] = {
        {"100", "3", "33.33333333"},  // 100/3 = 33.333…, cut, never rounded up
        {"200", "3", "66.66666666"},  // 66.666… would round to …67
        {"100", "0", ""},
        {"100", "", ""},
        {"", "3", ""},
        {"100", "0.00", "0"},  // zero but not the text "0": the kit's division answers the dividend cut
        {"0.123", "1", "0.123"},
        {"10", "2", "5"},
        {"10", "4", "2.5"},
        {"1", "43000", "0.00002325"},  // 1/43000 = 0.0000232558…
    };
    for (const auto& c : cases) {
        auto vm = cardbuyModel(c.rate);
        EXPECT_EQ(vm->convertToCoin(c.amount, 8), c.want) << c.amount << " / " << c.rate;
    }
    // Here the test sets no rate at all, which must read as nothing, like the empty rate in the
    // table.
    auto none = EXCreditCardViewModel::create();
    EXPECT_EQ(none->convertToCoin("100", 8), "");
}

// The conversion reads the rate once; it must answer what the kit's text
// division behind a zero-rate check answers, over odd texts too, but for a
// rate that is no figure or below zero: that converts to nothing, never to a
// figure of its own (a receive of "-50" for a rate of "-2").
TEST(CardBuyConversion, ReadsTheRateOnceAndAnswersAsTheTextDivision) {
    const std::vector<std::string> amounts = {"100", "0", "0.000", "-0", "+5", " 7", "abc", "1e-400", "12.5x",
                                              "-250.75", "1e30", "0.00000001", "99999999999999999999.99",
                                              // Zeros and near-zeros in other spellings.
                                              "0e5", "0E-3", ".0", "00.00", "-0.0e10", "+0", "0.", "0x0", "1e-324",
                                              "3e-324", "1e-310", "nan", "inf", "0e", "e5"};
    // The plain "0" is left out on purpose of the comparison: the table test above wants "" for
    // it, while the formula below gives "0" for a zero rate.
    const std::vector<std::string> rates = {"3",       "0.00", "-0", "1e-400", "abc",  "-2",
                                            "43017.3", " 4",   "+8", "7x",     "1e-9", "0.0000001"};
    for (const auto& rate : rates) {
        auto vm = cardbuyModel(rate);
        for (const auto& amount : amounts) {
            for (const int decimals : {8, 2, 0}) {
                const bool figure = Keelbase::isFiniteAmount(rate) &&
                                    Keelbase::isShowableAmount(rate, Keelbase::AmountSign::nonNegative);
                // The order of the checks matters: a rate that is no figure or is negative gives
                // "" first, then a zero rate gives "0", and only what is left reaches the
                // division.
                const std::string before =
                    !figure ? ""
                    : Swap::isZero(rate)
                        ? "0"
                        : cardbuyTrimmedCopy(Swap::bigDiv(amount, rate, static_cast<std::int16_t>(decimals), false));
                EXPECT_EQ(vm->convertToCoin(amount, decimals), before) << amount << " / " << rate << " at " << decimals;
            }
        }
    }
}

TEST(CardBuyConversion, CoinLimitsFollowTheFiatLimitsAndTheRate) {
    auto vm = cardbuyModel("4");
    vm->payCoin = cardbuyFiat("10", "1000");
    // Each bound is divided by the rate: 10/4 = 2.5 and 1000/4 = 250.
    EXPECT_EQ(vm->coinLimitText(), "2.5-250");
    vm->rateModel.reset();
    EXPECT_EQ(vm->coinLimitText(), "0");
    vm->rateModel = EXCoinRate{"A", "", "", ""};
    EXPECT_EQ(vm->coinLimitText(), "0");
    // The rate is still empty here, yet the answer changes from "0" to "": a missing fiat minimum
    // is decided before the rate.
    vm->payCoin = cardbuyFiat("", "1000");
    EXPECT_EQ(vm->coinLimitText(), "");
}

// "999" is the row that tells numbers from text: as text it sorts above "1000" and would be
// refused.
TEST(CardBuyLimits, BoundsIncludedComparedAsNumbers) {
    const auto usd = cardbuyFiat("10", "1000");
    struct Case {
        std::string amount;
        bool in;
    } cases[] = {{"10", true},  {"1000", true},  {"9.99", false}, {"1000.01", false},
                 {"999", true}, {"10.00", true}, {"2", false},    {"10000", false}};
    for (const auto& c : cases) EXPECT_EQ(usd->isAmountInLimit(c.amount), c.in) << c.amount;
    EXPECT_TRUE(cardbuyFiat("", "")->isAmountInLimit("123456"));
    // An entry given only a minimum, and not marked as fiat here, limits nothing: "1" passes below
    // "10" and there is no tip.
    EXCreditCoin coin;
    coin.limitMin = "10";
    EXPECT_TRUE(coin.isAmountInLimit("1"));
    EXPECT_EQ(coin.limitTipText(), "");
    EXPECT_EQ(usd->limitTipText(), LanguageTools::getString("creditCard_text10") + "10-1000 USD");
}

// A limit the exchange sent as no figure, or below zero, is not drawn as a range.
TEST(CardBuyLimits, ARangeWithABoundThatIsNoFigureReadsNoValue) {
    // The last two rows part a missing bound from a bad one. With only the maximum missing the
    // fiat range shows dashes but the coin range is empty; with both missing, both are empty.
    const struct {
        std::string least, most, range, coins;
    } cases[] = {{"10", "1000", "10-1000", "2.5-250"}, {"-1", "1000", "--", "--"}, {"10", "NaN", "--", "--"},
                 {"abc", "{}", "--", "--"},            {"10", "", "--", ""},       {"", "", "", ""}};
    for (const auto& c : cases) {
        const auto fiat = cardbuyFiat(c.least, c.most);
        EXPECT_EQ(fiat->limitRangeText(), c.range) << c.least << " " << c.most;
        auto vm = cardbuyModel("4");
        vm->payCoin = fiat;
        EXPECT_EQ(vm->coinLimitText(), c.coins) << c.least << " " << c.most;
    }
}

TEST(CardBuyViewModel, CatalogueDefaultsAndSharedEntries) {
    auto vm = EXCreditCardViewModel::create();
    vm->configData = EXCreditCoinData::fromDictionary(cardbuyObject(
        R"({"fiat_list":[{"name":"USD","isFiat":true,"limitMin":"10","limitMax":"1000"},{"name":"EUR"}],
            "coin_list":[{"name":"USDT","alias":"Tether"}]})"));
    vm->applyDefaultCoins();
    EXPECT_EQ(vm->payCoin->name, "USD");
    EXPECT_EQ(vm->recieveCoin->alias, "Tether");
    // The default is the catalogue's own entry, not a copy, so an amount written through payCoin
    // shows in fiat_list.
    vm->payCoin->amount = "50";
    EXPECT_EQ(vm->configData->fiat_list->front()->amount, "50");

    // An empty fiat list leaves the pay coin in place; the comparison is of pointers, so it must
    // be the same object. The absent coin_list stays without a value instead of becoming an empty
    // list.
    auto empty = EXCreditCardViewModel::create();
    const auto initial = empty->payCoin;
    empty->configData = EXCreditCoinData::fromDictionary(cardbuyObject(R"({"fiat_list":[]})"));
    empty->applyDefaultCoins();
    EXPECT_EQ(empty->payCoin, initial);
    EXPECT_FALSE(empty->configData->coin_list.has_value());
}

TEST(CardBuyViewModel, RateListNamesEveryServiceAndEmptyKeepsTheRate) {
    auto vm = EXCreditCardViewModel::create();
    // The names must match the reply's fiat and coin, or the reply is refused, as the next test
    // shows.
    vm->payCoin->name = "USD";
    vm->recieveCoin->name = "USDT";
    ASSERT_TRUE(vm->acceptRateReply(EXCoinRateListData::fromDictionary(cardbuyObject(
        R"({"fiat":"USD","coin":"USDT","rate_list":[{"name":"A","rate":"1.01"},{"name":"B","rate":"1.02"},{"name":"C"}]})"))));
    EXPECT_EQ(vm->serviceName, "A,B,C");
    EXPECT_EQ(vm->rateModel->rate, "1.01");
    // This reply names no pair and is still accepted. It empties the service names but leaves the
    // first entry's rate "A" in use.
    ASSERT_TRUE(vm->acceptRateReply(EXCoinRateListData::fromDictionary(cardbuyObject(R"({"rate_list":[]})"))));
    EXPECT_EQ(vm->serviceName, "");
    EXPECT_EQ(vm->rateModel->name, "A");
}

TEST(CardBuyViewModel, LateRateReplyForAnEarlierPairChangesNothing) {
    auto vm = EXCreditCardViewModel::create();
    vm->payCoin->name = "EUR";
    vm->recieveCoin->name = "USDT";
    vm->rateModel = EXCoinRate{"A", "0.92", "", ""};
    vm->serviceName = "A";
    // The reply is for USD while the pay coin is now EUR, so it is refused whole: not even
    // rateListData is stored.
    EXPECT_FALSE(vm->acceptRateReply(EXCoinRateListData::fromDictionary(
        cardbuyObject(R"({"fiat":"USD","coin":"USDT","rate_list":[{"name":"Z","rate":"1"}]})"))));
    EXPECT_EQ(vm->rateModel->rate, "0.92");
    EXPECT_EQ(vm->serviceName, "A");
    EXPECT_FALSE(vm->rateListData.has_value());
}

TEST(CardBuyViewModel, ResetClearsAmountsAndTheRateButKeepsTheService) {
    auto vm = cardbuyModel("3");
    vm->payCoin->amount = "100";
    vm->recieveCoin->amount = "33.33333333";
    vm->recieveCoin->coinPlaceHolder = "1-2";
    vm->resetAmounts();
    EXPECT_EQ(vm->payCoin->amount, "");
    EXPECT_EQ(vm->recieveCoin->amount, "");
    EXPECT_EQ(vm->recieveCoin->coinPlaceHolder, "");
    // The rate model stays and only its text is emptied, so convertToCoin answers "" until a new
    // rate is set.
    EXPECT_EQ(vm->rateModel->rate, "");
    EXPECT_EQ(vm->rateModel->name, "A");
}

TEST(CardBuyHistory, LaterPagesAppendAndPageOneReplaces) {
    auto vm = std::make_shared<CardbuyHistoryVm>();
    auto table = std::make_shared<CardbuyTable>();
    vm->loadPayHistory(true, table);
    vm->answer(cardbuyRecords(20, "a"));
    EXPECT_EQ(vm->payHistoryData.orderList->size(), 20u);
    // 20 rows fill the requested page size of 20, so more may follow; the 12 rows of the next page
    // fall short and mark the end.
    EXPECT_FALSE(table->noMore);
    EXPECT_EQ(table->headerEnds, 1);

    vm->loadPayHistory(false, table);
    vm->answer(cardbuyRecords(12, "b"));
    ASSERT_EQ(vm->payHistoryData.orderList->size(), 32u);
    EXPECT_EQ(vm->payHistoryData.orderList->back().sequence, "b11");
    EXPECT_TRUE(table->noMore);
    // Still 1, since loading a later page must end the footer and not the header.
    EXPECT_EQ(table->headerEnds, 1);

    // The last page came: a pull asks for nothing and the list stays at its end.
    vm->loadPayHistory(false, table);
    EXPECT_EQ(vm->pages, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(vm->payHistoryData.orderList->size(), 32u);
    EXPECT_TRUE(table->noMore);

    // A later page with no list adds nothing and is the last.
    vm->loadPayHistory(true, table);
    vm->answer(cardbuyRecords(20, "d"));
    vm->loadPayHistory(false, table);
    vm->answer(std::nullopt);
    EXPECT_EQ(vm->payHistoryData.orderList->size(), 20u);
    EXPECT_TRUE(table->noMore);

    vm->loadPayHistory(true, table);
    vm->answer(cardbuyRecords(3, "c"));
    ASSERT_EQ(vm->payHistoryData.orderList->size(), 3u);
    EXPECT_EQ(vm->payHistoryData.orderList->front().sequence, "c0");
    // One reload for each of the five answers, the one without a list included. The pull after the
    // last page sent no request and reloaded nothing.
    EXPECT_EQ(table->reloads, 5);
    EXPECT_EQ(vm->pages, (std::vector<std::string>{"1", "2", "1", "2", "1"}));
    EXPECT_EQ(vm->sizes, std::vector<std::string>(5, "20"));
}

TEST(CardBuyModels, RepliesMapByKeyAndLeaveDefaults) {
    const auto pay = EXPayData::fromDictionary(cardbuyObject(
        R"({"paycard_list":[{"quote_id":"Q1","rate":"1.02","arrival_time":"5-10 minutes","amount":12.5}]})"));
    // Stops the test here if the list is not one entry long, because front() on an empty list is
    // undefined.
    ASSERT_EQ(pay.paycard_list->size(), 1u);
    EXPECT_EQ(pay.paycard_list->front().arrival_time, "5-10 minutes");
    // The reply carries amount as a JSON number, and the model keeps it as the text "12.5". The
    // name is absent from the reply and reads as empty text.
    EXPECT_EQ(pay.paycard_list->front().amount, "12.5");
    EXPECT_EQ(pay.paycard_list->front().name, "");
    const auto result = EXPayResult::fromDictionary(
        cardbuyObject(R"({"data_map":{"payment_id":"7"},"html":"<p>x</p>","serviceName":"A"})"));
    EXPECT_EQ(result.data_map->payment_id, "7");
    EXPECT_EQ(result.html, "<p>x</p>");
    EXPECT_FALSE(PayHistoryData::fromDictionary(cardbuyObject("{}")).orderList.has_value());
}
