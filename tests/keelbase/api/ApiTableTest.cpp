/*
 * Checks the declared API table through its own lookups. Rows are found by set, name and place, or
 * by hosts and path, and the tests then read their parameters, paths and caller flags. The refusal
 * test goes one step further and gives the table a whole request, expecting either no objection or
 * an exact message. The tests share no changing state, only the two host lists and the helper that
 * builds sent keys, so they can run in any order.
 */
#include <map>
#include <set>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "keelbase/api/ApiTable.hpp"

using Keelbase::ApiForm;
using Keelbase::ApiHost;
using Keelbase::ApiSentParam;
using Keelbase::ApiTable;

namespace {

// A search with this list covers both hosts at once, while naming one host narrows it:
// app/co_transfer gives two rows under App and one under Contract.
const std::vector<ApiHost> kAppHosts = {ApiHost::App, ApiHost::Contract};
// ContractSdk is a host apart from Contract: order/order_create is known here but refused when
// asked of the app hosts.
const std::vector<ApiHost> kContractHosts = {ApiHost::ContractSdk};

// Marks each key as Text, so the cases built with it are about which keys were sent, not about the
// form of their values.
std::vector<ApiSentParam> textKeys(std::initializer_list<const char*> keys) {
    std::vector<ApiSentParam> sent;
    for (const char* key : keys) sent.push_back({key, ApiForm::Text});
    return sent;
}

TEST(ApiTable, RowsAreWellFormed) {
    // The path is part of the identity because one case may have several rows: handOpen appears
    // twice, with a different path each time. Only a repeat of all three parts fails.
    std::set<std::tuple<std::string, std::string, std::string>> seen;
    for (const auto& row : ApiTable::rows()) {
        // Names the row in any failure below, since most of these expectations carry no text that
        // would tell which row broke.
        SCOPED_TRACE(row.set + "::" + row.name);
        EXPECT_FALSE(row.set.empty());
        EXPECT_FALSE(row.name.empty());
        EXPECT_FALSE(row.path.empty());
        // One row per case and path.
        EXPECT_TRUE(seen.insert({row.set, row.name, row.path}).second);
        // Made afresh for each row, so a key must be unique within its row but may appear in many
        // rows.
        std::set<std::string> keys;
        for (const auto& p : row.params) {
            EXPECT_TRUE(keys.insert(p.key).second) << p.key << " twice";
            // A row must not declare the keys that belong to the signature; they are recognised by
            // isSigningKey instead.
            EXPECT_FALSE(ApiTable::isSigningKey(p.key)) << "the signature's own key " << p.key;
            // Finding none of these characters gives npos, so a key with a space or a piece of a
            // query in it fails here.
            EXPECT_EQ(p.key.find_first_of(" ?#!"), std::string::npos) << p.key;
        }
    }
}

TEST(ApiTable, CasesAreFoundByNameAndPlace) {
    const auto* order = ApiTable::row("AppAPIEndPoint", "createOrder");
    // ASSERT rather than EXPECT, because the lines after it read through the pointer and would
    // crash on a missing row.
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->path, "order/create");
    EXPECT_EQ(order->host, ApiHost::App);
    ASSERT_NE(order->param("volume"), nullptr);
    EXPECT_TRUE(order->param("volume")->required);
    // The gesture lock goes to one of two paths.
    ASSERT_NE(ApiTable::row("AppAPIEndPoint", "handOpen", 1), nullptr);
    EXPECT_EQ(ApiTable::row("AppAPIEndPoint", "handOpen", 0)->path, "auth/app/user/open_hand");
    EXPECT_EQ(ApiTable::row("AppAPIEndPoint", "handOpen", 1)->path, "auth/app/user/open_hand_two");
    // Places count from 0, and one past the last gives null rather than falling back to an earlier
    // row: handOpen has places 0 and 1, so 2 finds nothing.
    EXPECT_EQ(ApiTable::row("AppAPIEndPoint", "handOpen", 2), nullptr);
    EXPECT_EQ(ApiTable::row("AppAPIEndPoint", "noSuchCase"), nullptr);
    // rowsOf gathers every row of a case, where row picks a single one by its place.
    EXPECT_EQ(ApiTable::rowsOf("EXContractApiEndPoint", "currentOrderList").size(), 4u);
    // Numbers and booleans are declared as such.
    const auto* contractOrder = ApiTable::row("EXContractApiEndPoint", "creatOrder");
    ASSERT_NE(contractOrder, nullptr);
    EXPECT_EQ(contractOrder->param("contractId")->form, ApiForm::Number);
    EXPECT_EQ(contractOrder->param("isConditionOrder")->form, ApiForm::Flag);
    // The leverage is declared as text although its value is a level, so its form cannot be
    // inferred from its name.
    EXPECT_EQ(contractOrder->param("leverageLevel")->form, ApiForm::Text);
    EXPECT_TRUE(contractOrder->param("leverageLevel")->required);
}

TEST(ApiTable, CancelAllIsTheOneCancelPathWithoutAnOrder) {
    EXPECT_TRUE(ApiTable::rowsAt(kContractHosts, "order/order_cancel_all").empty());
    const auto* cancel = ApiTable::row("EXContractApiEndPoint", "cancelOrder");
    ASSERT_NE(cancel, nullptr);
    // An optional orderId is what lets this path be sent without naming an order, and so lets
    // cancelAllOrders share it.
    EXPECT_FALSE(cancel->param("orderId")->required);
    EXPECT_EQ(ApiTable::row("EXContractApiEndPoint", "cancelAllOrders")->path, cancel->path);
}

TEST(ApiTable, PathsCompareWithoutTheirSlashes) {
    // The leading slash goes and the doubled one becomes single, while the slashes between the
    // parts stay.
    EXPECT_EQ(ApiTable::normalisedPath("/v6//user/login_in"), "v6/user/login_in");
    EXPECT_EQ(ApiTable::rowsAt(kAppHosts, "v6/user/login_in").size(), 1u);
    // The lookup normalises the path it is given, so callers may pass it with extra slashes.
    EXPECT_EQ(ApiTable::rowsAt(kAppHosts, "//inner_transfer/do_withdraw").size(), 1u);
    // The same path on another host is another endpoint.
    EXPECT_EQ(ApiTable::rowsAt({ApiHost::Contract}, "app/co_transfer").size(), 1u);
    EXPECT_EQ(ApiTable::rowsAt({ApiHost::App}, "app/co_transfer").size(), 2u);
    // The path exists, but on the app host; a host without it yields an empty list, not a failure.
    EXPECT_TRUE(ApiTable::rowsAt({ApiHost::Otc}, "order/create").empty());
}

TEST(ApiTable, RefusesWhatNoRowAllows) {
    struct Case {
        const char* what;
        std::vector<ApiHost> hosts;
        const char* method;
        const char* path;
        std::vector<ApiSentParam> sent;
        // Empty means the request is allowed. Otherwise the whole message is compared, so
        // rewording a refusal in the table's code means changing it here too.
        std::optional<std::string> refusal;
    };
    // Each refused case has one fault the table should name: an undeclared path, a wrong method, a
    // missing required key or an unknown key. For example, the spot order with side, type, price
    // and symbol lacks only volume, and the answer names volume.
    const std::vector<Case> cases = {
        {"a whole spot order", kAppHosts, "POST", "/order/create",
         textKeys({"side", "type", "volume", "price", "symbol", "time", "sign"}), std::nullopt},
        {"a spot order without its volume", kAppHosts, "POST", "order/create",
         textKeys({"side", "type", "price", "symbol"}), "missing parameter: volume"},
        {"a key of the client's own making", kAppHosts, "POST", "order/create",
         textKeys({"side", "type", "volume", "price", "symbol", "leverage"}), "unknown parameter: leverage"},
        {"a path nobody declared", kAppHosts, "POST", "order/create_fast", {}, "no such endpoint: order/create_fast"},
        {"the declared GET sent as POST",
         kAppHosts,
         "POST",
         "common/aboutUS",
         {},
         "POST is not how common/aboutUS is sent"},
        {"the declared GET", kAppHosts, "GET", "common/aboutUS", textKeys({"time", "sign"}), std::nullopt},
        {"optional keys left out", kAppHosts, "POST", "v4/common/smsValidCode", textKeys({"operationType"}),
         std::nullopt},
        // Two cases share the path: a key of either may come, only what both require must.
        {"the short form of a shared path", kAppHosts, "POST", "message/user_message", textKeys({"messageType"}),
         std::nullopt},
        {"the long form of a shared path", kAppHosts, "POST", "message/user_message",
         textKeys({"messageType", "pageSize", "page"}), std::nullopt},
        {"the contract order without its leverage", kContractHosts, "POST", "order/order_create",
         textKeys({"isCheckLiq", "contractId", "positionType", "open", "side", "type", "price", "volume",
                   "isConditionOrder", "isOto", "takerProfitTrigger", "takerProfitPrice", "takerProfitType",
                   "stopLossTrigger", "stopLossPrice", "stopLossType", "priceType"}),
         "missing parameter: leverageLevel"},
        {"a contract path asked of the main host",
         kAppHosts,
         "POST",
         "order/order_create",
         {},
         "no such endpoint: order/order_create"},
        {"cancel-all by its old path",
         kContractHosts,
         "POST",
         "order/order_cancel_all",
         {},
         "no such endpoint: order/order_cancel_all"},
    };
    // EXPECT lets the remaining cases run after a mismatch, and the case's description says which
    // one it was.
    for (const auto& c : cases) EXPECT_EQ(ApiTable::refusal(c.hosts, c.method, c.path, c.sent), c.refusal) << c.what;
}

TEST(ApiTable, SaysWhichDeclaredCasesNothingSendsYet) {
    // A set's pair starts at zero for both counts when it is first looked up, so the loop needs no
    // setup.
    std::map<std::string, std::pair<int, int>> bySet;  // called, later
    for (const auto& row : ApiTable::rows()) {
        auto& counts = bySet[row.set];
        (row.hasCaller() ? counts.first : counts.second) += 1;
    }
    // Of the OTC host the market's public reads are sent, and the fund password from the
    // security centre; the order desk sends its own.
    for (const char* name : {"otcchangepw", "publicInfo", "otcSearch", "personAds", "personHomePage", "paymentFind"})
        EXPECT_TRUE(ApiTable::row("OTCAPIEndPoint", name)->hasCaller()) << name;
    // The advert form and the advert manager send their own.
    for (const char* name :
         {"otcWantedSave", "otcCloseWanted", "otcWantedDetail", "wantedDetailCheck", "considerPrice", "getPersonAds"})
        EXPECT_TRUE(ApiTable::row("OTCAPIEndPoint", name)->hasCaller()) << name;
    // The payment methods and the blacklist send their own.
    for (const char* name : {"otcPaymentAdd", "otcPaymentUpdate", "otcPaymentActive", "otcPaymentDelete",
                             "personRelationship", "userContacts", "userContactsRemove"})
        EXPECT_TRUE(ApiTable::row("OTCAPIEndPoint", name)->hasCaller()) << name;
    // The pointer is used without a null check, so renaming one of these cases in the table must
    // be matched here.
    for (const char* name : {"otcBuyOrderSave", "otcSellOrderSave", "orderPayed", "otcOrderDetail", "otcConfirmOrder"})
        EXPECT_TRUE(ApiTable::row("OTCAPIEndPoint", name)->hasCaller()) << name;
    // Pins a case as not sent yet. Once the program sends it, hasCaller turns true and this
    // expectation has to move to the sent ones.
    EXPECT_FALSE(ApiTable::row("OTCAPIEndPoint", "orderPaidCancel")->hasCaller());
    // Red packets are sent and paid; the packet information is never asked for.
    for (const char* name : {"index", "createRedpacket", "newVersionToPay", "toPayUrl"})
        EXPECT_TRUE(ApiTable::row("RedPacketAPIEndPoint", name)->hasCaller()) << name;
    EXPECT_FALSE(ApiTable::row("RedPacketAPIEndPoint", "redPacketInfo")->hasCaller());
    // Both counts must be above zero: a flag that was true for all rows, or false for all, would
    // fail one of these two lines. A set missing from the table would read as zero and fail as
    // well.
    EXPECT_GT(bySet["AppAPIEndPoint"].first, 0);
    EXPECT_GT(bySet["AppAPIEndPoint"].second, 0);
    EXPECT_TRUE(ApiTable::row("EXContractApiEndPoint", "depthChart")->hasCaller());
    EXPECT_TRUE(ApiTable::row("EXContractApiEndPoint", "creatOrder")->hasCaller());
}

// What the program's code sends, as the build reads it: each way a case is
// sent, and cases that only their builders name.
TEST(ApiTable, KnowsWhatTheProgramSendsFromItsCode) {
    // The last three entries expect false, which keeps apart a case that is really sent and one
    // that is merely named in a builder.
    const struct {
        const char* set;
        const char* name;
        bool sent;
        const char* why;
    } cases[] = {
        {"EXTaskCenterApiEndpoint", "taskHome", true, "the task centre's screens ask for it"},
        {"EXTaskCenterApiEndpoint", "doWithdraw", true, "the reward withdrawal sends it"},
        {"RedPacketAPIEndPoint", "grantRecordList", true, "the red packet records page it"},
        {"EXContractApiEndPoint", "transfer", true, "named with its namespace, Swap::"},
        {"EXImageUploader", "getImageToken", true, "its path is two joined texts"},
        {"NetManager", "getVersion", true, "its path is a text with a query after it"},
        {"WebPages", "guide", true, "the web page screen opens the pages"},
        {"ContractAPIEndPoint", "takeOrder", false, "only its builder names it"},
        {"AppAPIEndPoint", "forgetPwOne", false, "only its builder names it"},
        {"EXTaskCenterApiEndpoint", "unCollectTask", false, "only its builder names it"},
    };
    for (const auto& c : cases) {
        const auto* row = ApiTable::row(c.set, c.name);
        // A missing row ends the whole test here, whereas a wrong flag below is reported and the
        // loop goes on.
        ASSERT_NE(row, nullptr) << c.set << "::" << c.name;
        EXPECT_EQ(row->hasCaller(), c.sent) << c.set << "::" << c.name << ": " << c.why;
    }
}

}  // namespace
