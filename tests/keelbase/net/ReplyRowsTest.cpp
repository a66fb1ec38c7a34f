#include "keelbase/net/ReplyRows.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "keelbase/net/ReplyEnvelope.hpp"
#include "platform/foundation/Json.hpp"

namespace {

using Keelbase::ApiRequest;
using platform::Value;
using platform::ValueObject;

ApiRequest rowsRequest(const std::string& path, ValueObject params) {
    ApiRequest request;
    request.url = "https://api.example.test/appapi/" + path;
    request.params = std::move(params);
    return request;
}

// A request takes the rows of the page it asks for; every request to a
// path also takes what the API table declares for it.
TEST(ReplyRows, AReplyTakesTheRowsOfThePageItsRequestAsksForAndWhatItsPathDeclares) {
    struct Case {
        std::string name;
        ApiRequest request;
        Keelbase::ReplyRowCap cap;
    };
    const std::vector<Case> cases = {
        {"page size as text",
         rowsRequest("order/list/new", {{"pageSize", Value("20")}, {"page", Value("1")}}),
         {20, 0}},
        {"limit as a number",
         rowsRequest("order/current_order_list", {{"limit", Value(10)}, {"page", Value(1)}}),
         {10, 0}},
        {"numbered pages",
         rowsRequest("red_packet/grant_record_list", {{"pageSize", Value("15")}, {"pageNum", Value(2)}}),
         {15, 0}},
        {"a page size in small letters",
         rowsRequest("notice/notice_info_list", {{"pagesize", Value("20")}, {"page", Value("1")}}),
         {20, 0}},
        {"a limit that is no page", rowsRequest("order/list/new", {{"limit", Value(10)}}), {0, 0}},
        {"no count", rowsRequest("order/list/new", {{"pageSize", Value("")}, {"page", Value("1")}}), {0, 0}},
        {"zero", rowsRequest("order/list/new", {{"pageSize", Value(0)}, {"page", Value(1)}}), {0, 0}},
        {"not a whole count", rowsRequest("order/list/new", {{"pageSize", Value("2x")}, {"page", Value(1)}}), {0, 0}},
        {"the depth chart", rowsRequest("common/depth_map", {{"symbol", Value("btcusdt")}}), {0, 150}},
        {"the contract depth chart", rowsRequest("common/depth_map", {{"contractId", Value(1)}}), {0, 150}},
        {"the staking categories", rowsRequest("increment/index", {}), {0, 50}},
        {"a page and its path's bound",
         rowsRequest("lever/return/info", {{"page", Value("1")}, {"pageSize", Value("10")}}),
         {10, 500}},
        {"an address that ends in another path", rowsRequest("xcommon/depth_map", {}), {0, 0}},
        {"nothing declared", rowsRequest("user/login_out", {}), {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Keelbase::replyRowCap(c.request), c.cap);
    }
}

// The page cuts the lists the data holds, the path's bound every list and
// every set of rows by key; the rest of the envelope and shorter lists are
// left as they are.
TEST(ReplyRows, EachListOfTheDataIsCutToTheLimit) {
    std::string rows;
    for (int i = 0; i < 100; ++i) rows += (i ? "," : "") + std::string(R"({"id":")") + std::to_string(i) + "\"}";
    struct Case {
        std::string name;
        std::string body;
        Keelbase::ReplyRowCap cap;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"data as a list",
         R"({"code":"0","data":[)" + rows + "]}",
         {3, 0},
         R"({"code":"0","data":[{"id":"0"},{"id":"1"},{"id":"2"}]})"},
        {"lists inside data",
         R"({"code":"0","data":{"count":100,"orderList":[)" + rows + R"(],"asks":[1,2,3,4]}})",
         {2, 0},
         R"({"code":"0","data":{"count":100,"orderList":[{"id":"0"},{"id":"1"}],"asks":[1,2]}})"},
        {"deeper lists too, nothing outside the data",
         R"({"code":"0","data":{"page":{"list":[1,2,3]}},"other":[1,2,3]})",
         {1, 0},
         R"({"code":"0","data":{"page":{"list":[1]}},"other":[1,2,3]})"},
        {"lists inside rows by the path's bound",
         R"({"code":"0","data":[{"fills":[1,2,3]},{"fills":[1]},{}]})",
         {2, 2},
         R"({"code":"0","data":[{"fills":[1,2]},{"fills":[1]}]})"},
        {"rows by key",
         R"({"code":"0","data":{"total":"3","allCoinMap":{"A":{"n":"1"},"B":{"n":"2"},"C":{"n":"3"}}}})",
         {0, 2},
         R"({"code":"0","data":{"total":"3","allCoinMap":{"A":{"n":"1"},"B":{"n":"2"}}}})"},
        {"no limit", R"({"code":"0","data":[1,2,3]})", {0, 0}, R"({"code":"0","data":[1,2,3]})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Keelbase::ApiReply reply;
        reply.body = c.body;
        Keelbase::decodeReply(reply, c.cap);
        ASSERT_TRUE(reply.decoded);
        ASSERT_TRUE(reply.json);
        EXPECT_EQ(platform::json::serialize(*reply.json), c.expected);
        // The envelope reads what was cut, not the body.
        auto read = Keelbase::ReplyEnvelope::read(reply);
        ASSERT_TRUE(std::holds_alternative<Keelbase::ReplyEnvelope>(read));
        EXPECT_EQ(platform::json::serialize(std::get<Keelbase::ReplyEnvelope>(read).json()), c.expected);
    }
    // A large body read as JSON is not kept beside it; a small one, or one
    // that is no JSON, is.
    for (const bool json : {true, false}) {
        Keelbase::ApiReply large;
        large.body = (json ? R"({"code":"0","data":")" : "<html>") + std::string(Keelbase::kLargeReplyBytes, 'a') +
                     (json ? "\"}" : "");
        Keelbase::decodeReply(large, {});
        EXPECT_EQ(large.body.empty(), json);
        EXPECT_EQ(large.json != nullptr, json);
    }
    Keelbase::ApiReply small;
    small.body = R"({"code":"0"})";
    Keelbase::decodeReply(small, {});
    EXPECT_EQ(small.body, R"({"code":"0"})");

    Keelbase::ApiReply broken;
    broken.body = "<html>";
    Keelbase::decodeReply(broken, {5, 5});
    EXPECT_FALSE(broken.json);
    EXPECT_EQ(std::get<Keelbase::ReplyEnvelope::Unreadable>(Keelbase::ReplyEnvelope::read(broken)),
              Keelbase::ReplyEnvelope::Unreadable::NotJSON);
}

}  // namespace
