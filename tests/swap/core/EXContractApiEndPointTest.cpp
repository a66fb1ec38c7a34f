/*
 * Checks what each contract endpoint turns into before it is sent: path, serialized parameters,
 * loading indicator, reuse key, full URL and the final task fields. The first test runs one table
 * through a single loop and compares the whole body text of each row. The later tests cover what
 * the table leaves out: how query flags pick a path, which parameters tell reuse keys apart, which
 * hosts give a URL, and what task() adds. The URL test writes the shared private configuration
 * before each check, so it does not rely on a host set elsewhere.
 */
#include "swap/core/EXContractApiEndPoint.hpp"

#include <gtest/gtest.h>

#include "platform/foundation/Json.hpp"
#include "swap/models/EXSwapPrivateConfig.hpp"

namespace {

using Swap::EXContractApiEndPoint;
using Swap::EXLoadingIndicator;

// Comparing the serialized text instead of single fields also fixes key order and value types: 5
// and "5" give different bodies, and so do false and "false".
std::string bodyOf(const EXContractApiEndPoint& endpoint) {
    return platform::json::serialize(platform::Value(endpoint.parameters()));
}

struct EndpointCase {
    EXContractApiEndPoint endpoint;
    std::string path;
    std::string params;
    // A row that leaves this out still asserts something: its endpoint must show no indicator.
    EXLoadingIndicator indicator = EXLoadingIndicator::none;
};

// The rows also fix when a parameter is dropped. An optional without a value leaves its key out
// instead of sending null, and a contract id of 0 vanishes from the position history body while 1
// is sent. A start time of "100" without an end time gives no startTime, whereas "100" with "200"
// sends both.
TEST(ContractApiEndPointTest, EachCaseHasItsPathParametersAndIndicator) {
    // Just the fields set here may reach the body besides the page and limit, so the expected text
    // for this query also proves that its unset members stay out.
    Swap::EXContractQueryCurrentOrderList query;
    query.contractId = 9;
    query.page = 1;
    query.limit = 20;
    query.isKline = "1";
    Swap::EXSQueryTransactionRecordList records;
    records.symbol = "USDT";
    records.page = 1;
    records.limit = 20;
    records.beginTime = "1";
    // Ids such as 1234567890123 do not fit in 32 bits, so those rows fail if an id is narrowed on
    // its way into the body.
    const std::vector<EndpointCase> cases = {
        {EXContractApiEndPoint::leverMagrinInfo(5), "common/public_futures_contract_info", R"({"contractId":5})",
         EXLoadingIndicator::screen},
        {EXContractApiEndPoint::publicMarketInfo("E-BTC-USDT", 5), "common/public_market_info",
         R"({"symbol":"E-BTC-USDT","contractId":5})"},
        {EXContractApiEndPoint::createContractAccount("tok"), "user/create_co_id", R"({"token":"tok"})",
         EXLoadingIndicator::screen},
        {EXContractApiEndPoint::editUserConfig(5, "1", "2", "7", std::nullopt), "user/edit_user_page_config",
         R"({"contractId":5,"positionModel":"1","coUnit":"2","pcSecondConfirm":"1","expireTime":"7"})"},
        {EXContractApiEndPoint::editUserConfig(5, "1", "2", "7", "0"), "user/edit_user_page_config",
         R"({"contractId":5,"positionModel":"1","coUnit":"2","pcSecondConfirm":"1","expireTime":"7","priceBasis":"0"})"},
        {EXContractApiEndPoint::editUserConfig(5, std::nullopt, "2", std::nullopt, std::nullopt),
         "user/edit_user_page_config", R"({"contractId":5,"coUnit":"2","pcSecondConfirm":"1"})"},
        {EXContractApiEndPoint::getUserPositionOrAsset_new("1", "USDT"), "/position/close_or_open_position",
         R"({"onlyAccount":"1","marginCoin":"USDT"})"},
        {EXContractApiEndPoint::getUserPositionOrAsset("1", std::nullopt), "position/get_assets_list",
         R"({"onlyAccount":"1"})"},
        {EXContractApiEndPoint::getUserHistoryPosition(0, "BUY", 1, 20), "position/history_position_list",
         R"({"page":1,"limit":20,"side":"BUY"})"},
        {EXContractApiEndPoint::getUserHistoryPosition(1, "BUY", 1, 20), "position/history_position_list",
         R"({"contractId":1,"page":1,"limit":20,"side":"BUY"})"},
        {EXContractApiEndPoint::changePositionMargin(5, 77, "1.5", "1"), "position/change_position_margin",
         R"({"id":5,"positionId":77,"amount":"1.5","type":"1"})", EXLoadingIndicator::waiting},
        {EXContractApiEndPoint::cancelOrder(5, std::nullopt, false), "order/order_cancel",
         R"({"contractId":5,"isConditionOrder":false})", EXLoadingIndicator::waiting},
        {EXContractApiEndPoint::cancelOrder(5, 1234567890123, true), "order/order_cancel",
         R"({"contractId":5,"orderId":1234567890123,"isConditionOrder":true})", EXLoadingIndicator::waiting},
        // Cancelling all is the cancel without an order id.
        {EXContractApiEndPoint::cancelAllOrders(5, true), "order/order_cancel",
         R"({"contractId":5,"isConditionOrder":true})", EXLoadingIndicator::waiting},
        {EXContractApiEndPoint::cancelAllOrders(1234567890123, false), "order/order_cancel",
         R"({"contractId":1234567890123,"isConditionOrder":false})", EXLoadingIndicator::waiting},
        {EXContractApiEndPoint::closeAllOrder(std::nullopt), "order/close_all_position", "{}",
         EXLoadingIndicator::waiting},
        {EXContractApiEndPoint::currentOrderList(query), "order/current_order_list",
         R"({"contractId":9,"page":1,"limit":20,"isKline":"1"})"},
        {EXContractApiEndPoint::getTransactionRecordList(records), "record/get_transaction_list",
         R"({"symbol":"USDT","page":1,"limit":20,"beginTime":"1"})"},
        {EXContractApiEndPoint::transfer("USDT", "2", "1"), "assets/saas_trans/co_to_ex",
         R"({"coinSymbol":"USDT","amount":"2","transferType":"1"})", EXLoadingIndicator::waiting},
        {EXContractApiEndPoint::transferList(std::nullopt, "transfer", "100", std::nullopt, "3"),
         "record/get_transfer_record", R"({"transactionScene":"transfer","page":"3","pageSize":"20"})"},
        {EXContractApiEndPoint::transferList("USDT", "transfer", "100", "200", "1"), "record/get_transfer_record",
         R"({"transactionScene":"transfer","page":"1","pageSize":"20","startTime":"100","endTime":"200","coinSymbol":"USDT"})"},
        {EXContractApiEndPoint::riskBalanceList("USDT", 1, 20), "common/risk_balance_list",
         R"({"symbol":"USDT","page":1,"limit":20})"},
        {EXContractApiEndPoint::get_risk_account("USDT"), "common/get_risk_account", R"({"coinSymbol":"USDT"})",
         EXLoadingIndicator::screen},
        {EXContractApiEndPoint::fundingRateList(5, 1, 20), "common/funding_rate_list",
         R"({"contractId":5,"page":1,"limit":20})"},
        {EXContractApiEndPoint::publicInfo(), "common/public_info", "{}"},
        {EXContractApiEndPoint::price_list(), "common/price_list", "{}"},
        {EXContractApiEndPoint::receiveCoupon(), "user/receive_coupon", "{}"},
        {EXContractApiEndPoint::symbol_rate_list(), "common/symbol_rate_list", "{}"},
        {EXContractApiEndPoint::contract_optional_list(), "contract_optional_list", "{}"},
    };
    for (const auto& c : cases) {
        // The rows share the same assertion lines, so without the trace a failure would not tell
        // which endpoint it belongs to.
        SCOPED_TRACE(c.endpoint.caseName());
        // These are EXPECT checks so that one wrong row does not hide the rows after it.
        EXPECT_EQ(c.endpoint.path(), c.path);
        EXPECT_EQ(bodyOf(c.endpoint), c.params);
        EXPECT_EQ(c.endpoint.indicator(), c.indicator);
        // A money action's wait holds no touch of the screen's bar, nor the window.
        if (c.endpoint.row().moneyAction) {
            // This reads the endpoint's own moneyAction mark, not the table's column, so a money
            // action fails here even if its row was written with another indicator to match the
            // code.
            EXPECT_EQ(c.endpoint.indicator(), EXLoadingIndicator::waiting);
        }
    }
}

// The two flags are independent, which gives four paths. A flag that was never set counts as
// false: the first row, with neither set, lands on the current list.
TEST(ContractApiEndPointTest, OrderQueryFlagsChooseOneOfFourPaths) {
    struct Row {
        std::optional<bool> trigger;
        std::optional<bool> history;
        const char* path;
    };
    const Row rows[] = {{std::nullopt, std::nullopt, "order/current_order_list"},
                        {false, true, "order/history_order_list"},
                        {true, false, "order/trigger_order_list"},
                        {true, true, "order/history_trigger_order_list"}};
    for (const auto& row : rows) {
        Swap::EXContractQueryCurrentOrderList query;
        query.needTrigger = row.trigger;
        query.isHistory = row.history;
        query.type = "1";
        EXPECT_EQ(EXContractApiEndPoint::currentOrderList(query).path(), row.path);
        // The flags pick the path and must not appear in the body. A contractId of 0 and a limit
        // of 0 are sent here as they are, unlike the zero contract id that the position history
        // drops.
        EXPECT_EQ(bodyOf(EXContractApiEndPoint::currentOrderList(query)),
                  R"({"contractId":0,"page":1,"limit":0,"type":"1"})");
    }
}

// A key is the case name followed by its distinguishing values, so contract 12 gives
// "getUserConfig12". The symbol "s" takes no part in the market information key.
TEST(ContractApiEndPointTest, ReuseKeysNameEveryParameter) {
    EXPECT_EQ(EXContractApiEndPoint::getUserConfig(12).reuseKey(), "getUserConfig12");
    EXPECT_EQ(EXContractApiEndPoint::publicMarketInfo("s", 12).reuseKey(), "publicMarketInfo12");
    // The two calls differ just in margin coin. With equal keys, the balance of one coin could not
    // be told from that of the other.
    EXPECT_NE(EXContractApiEndPoint::getUserPositionOrAsset("1", "USDT").reuseKey(),
              EXContractApiEndPoint::getUserPositionOrAsset("1", "BTC").reuseKey());
    // This variant has no key at all, although it takes the same arguments as the call above.
    EXPECT_FALSE(EXContractApiEndPoint::getUserPositionOrAsset_new("1", "BTC").reuseKey());
}

TEST(ContractApiEndPointTest, RequestsGoOnlyToAConfiguredHost) {
    auto& config = Swap::EXSwapPrivateConfig::shared();
    // An empty host, text that is no URL and a scheme other than http(s) must each give no URL, so
    // that nothing is sent to a half-built address.
    for (const char* host : {"", "not a url", "ftp://files.example/"}) {
        config.base_host = host;
        EXPECT_FALSE(EXContractApiEndPoint::publicInfo().url()) << host;
    }
    // The base ends in a slash and one of the two paths begins with one. Both results must have
    // exactly one slash at the join.
    config.base_host = "https://futures.example/";
    EXPECT_EQ(EXContractApiEndPoint::publicInfo().url(), "https://futures.example/common/public_info");
    EXPECT_EQ(EXContractApiEndPoint::getUserPositionOrAsset_new("1", std::nullopt).url(),
              "https://futures.example/position/close_or_open_position");
    // A base with its own path keeps it. Resolving the endpoint as a relative link would replace
    // the last segment and lose "api".
    config.base_host = "https://futures.example/api";
    EXPECT_EQ(EXContractApiEndPoint::price_list().url(), "https://futures.example/api/common/price_list");
}

TEST(ContractApiEndPointTest, TaskAddsTimeAndSignToTheCaseParameters) {
    const auto task = EXContractApiEndPoint::closeAllOrder(std::nullopt).task();
    // This case has no parameters of its own, so the two entries are exactly the time and the
    // sign.
    EXPECT_EQ(task.size(), 2u);
    EXPECT_TRUE(task.contains("time"));
    EXPECT_TRUE(task.contains("sign"));
    const auto order = EXContractApiEndPoint::cancelOrder(3, 4, true).task();
    // Three parameters of the case (contractId, orderId, isConditionOrder) plus time and sign make
    // five.
    EXPECT_EQ(order.size(), 5u);
    // Signing must not turn values into text: the flag is still a boolean in what is sent.
    EXPECT_TRUE(order.find("isConditionOrder")->isBool());
}

}  // namespace
