/*
 * Exercises the request router without a network: requests are built by hand, routed to small
 * handlers, and the replies compared as text or parsed JSON. The first test fixes the envelope
 * that replies share, and the later ones check path matching, parameter decoding, error answers,
 * replacement of endpoints and header lookup.
 */
#include "exchange-sim/core/HttpRouter.hpp"

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <stdexcept>

namespace {

using ExchangeSim::HttpRouter;
using ExchangeSim::Request;

// Body and query default to empty, and the fields not named here keep the values a new Request
// has.
Request makeRequest(std::string method, std::string path, std::string body = {}, std::string query = {}) {
    Request request;
    request.method = std::move(method);
    request.path = std::move(path);
    request.body = std::move(body);
    request.query = std::move(query);
    return request;
}

// Returns the object by value, so it outlives the parsed document and the tests may index it with
// [].
boost::json::object bodyOf(const ExchangeSim::Reply& reply) {
    return boost::json::parse(reply.body).as_object();
}

TEST(HttpRouterTest, EnvelopesCarryCodeMsgAndData) {
    const auto ok = ExchangeSim::success(boost::json::parse(R"({"list":[1,2]})"));
    EXPECT_EQ(ok.status, 200);
    EXPECT_EQ(ok.contentType, "application/json");
    // The comparison is on exact text, so it also fixes the order of the keys and the absence of
    // spaces.
    EXPECT_EQ(ok.body, R"({"code":"0","msg":"suc","data":{"list":[1,2]}})");

    const auto empty = ExchangeSim::success();
    EXPECT_EQ(empty.body, R"({"code":"0","msg":"suc","data":null})");

    // The envelope's code and the HTTP status are independent: an expired token is still answered
    // with status 200.
    const auto failed = ExchangeSim::failure("10002", "token expired", 200);
    EXPECT_EQ(failed.status, 200);
    EXPECT_EQ(failed.body, R"({"code":"10002","msg":"token expired","data":null})");
}

TEST(HttpRouterTest, RoutesByNormalisedPathAndHandsOverParameters) {
    HttpRouter router;
    boost::json::value seen;
    // The handler keeps the parameters for the checks below and answers with the method, which
    // shows that the right request reached it. It is registered without a leading slash, yet is
    // found with one, with doubled ones and with none.
    router.registerEndpoint("common/kv", [&](const Request& request) {
        seen = request.params;
        return ExchangeSim::success(boost::json::string(request.method));
    });

    struct Case {
        Request request;
        const char* params;
    };
    // Empty and blank bodies give an empty object. In the query, %5F becomes an underscore,
    // "a+b%26c" becomes "a b&c", and a bare "flag" gets an empty value. The PUT body is not JSON,
    // yet the handler still runs and sees no parameters.
    const std::vector<Case> cases = {
        {makeRequest("POST", "/common/kv", R"({"key":"h5_url","page":1})"), R"({"key":"h5_url","page":1})"},
        {makeRequest("POST", "//common//kv", ""), "{}"},
        {makeRequest("POST", "common/kv", " \n"), "{}"},
        {makeRequest("GET", "/common/kv", "", "key=h5_url&lan=zh%5FCN&q=a+b%26c&flag"),
         R"({"key":"h5_url","lan":"zh_CN","q":"a b&c","flag":""})"},
        {makeRequest("PUT", "/common/kv", "raw bytes"), "{}"},
    };
    for (const auto& c : cases) {
        const auto reply = router.route(c.request);
        EXPECT_EQ(reply.status, 200) << c.request.path;
        EXPECT_EQ(bodyOf(reply)["data"], c.request.method.c_str());
        EXPECT_EQ(seen, boost::json::parse(c.params)) << c.request.path << " " << c.request.query;
    }
    EXPECT_TRUE(router.hasEndpoint("/common/kv"));
    // A leading part of a registered path is not itself an endpoint.
    EXPECT_FALSE(router.hasEndpoint("/common"));
}

TEST(HttpRouterTest, FailuresAnswerWithErrorEnvelopesAndStatuses) {
    HttpRouter router;
    router.registerEndpoint("/order/create", [](const Request&) { return ExchangeSim::success(); });
    // The return type is written out because a lambda that only throws would be deduced to return
    // void.
    router.registerEndpoint("/throws", [](const Request&) -> ExchangeSim::Reply { throw std::runtime_error("boom"); });
    struct Case {
        Request request;
        int status;
        const char* code;
    };
    // An unknown path and the root give 404. A POST body that is cut short or is form text gives
    // 400, and an exception thrown by a handler is turned into a 500.
    const std::vector<Case> cases = {
        {makeRequest("POST", "/order/cancel", "{}"), 404, "404"},
        {makeRequest("GET", "/", ""), 404, "404"},
        {makeRequest("POST", "/order/create", "{\"price\":"), 400, "400"},
        {makeRequest("POST", "/order/create", "price=1"), 400, "400"},
        {makeRequest("POST", "/throws", "{}"), 500, "500"},
    };
    for (const auto& c : cases) {
        const auto reply = router.route(c.request);
        EXPECT_EQ(reply.status, c.status) << c.request.path << " " << c.request.body;
        auto body = bodyOf(reply);
        EXPECT_EQ(body["code"], c.code);
        EXPECT_TRUE(body.contains("msg"));
        EXPECT_TRUE(body["data"].is_null());
    }
}

TEST(HttpRouterTest, LaterRegistrationReplacesTheEndpoint) {
    HttpRouter router;
    router.registerEndpoint("/a", [](const Request&) { return ExchangeSim::success(1); });
    // "/a" and "a" name the same endpoint, so the second handler takes the first one's place.
    router.registerEndpoint("a", [](const Request&) { return ExchangeSim::success(2); });
    EXPECT_EQ(bodyOf(router.route(makeRequest("POST", "/a")))["data"], 2);
}

TEST(HttpRouterTest, RequestHeadersAreFoundWithoutCase) {
    Request request;
    request.headers = {{"Exchange-Token", "t1"}, {"exchange-token", "t2"}};
    // Both headers match when case is ignored, and the first in the list wins. A missing header
    // reads as empty.
    EXPECT_EQ(request.header("EXCHANGE-TOKEN"), "t1");
    EXPECT_EQ(request.header("missing"), "");
}

}  // namespace
