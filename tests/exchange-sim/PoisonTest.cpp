/*
 * Checks how JSON replies are turned hostile or spoiled to try a client's parsing. The first tests
 * call poisonReply directly on a sample reply and compare what changed with what has to stay, such
 * as the code, ids and plain texts. The last two start a local server, switch the same effects on
 * for one path by posting to /__control, and see them end with the reset.
 */
#include "exchange-sim/core/Poison.hpp"

#include <gtest/gtest.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/json.hpp>
#include <set>
#include <string>

#include "exchange-sim/core/Server.hpp"

namespace {

namespace json = boost::json;
using ExchangeSim::PoisonOptions;
using ExchangeSim::poisonReply;

// Holds figures both as strings and as numbers, ids of both types, a text that is no figure, and a
// list inside each row, of two entries in the first and none in the second.
constexpr const char* kAdverts = R"({"code":"0","msg":"suc","data":{"count":"2","pricePrecision":2,
    "advertList":[{"advertId":"a1","price":"7.08","volume":12.5,"otcNickName":"Bo","payments":[{"id":3},{"id":4}]},
                  {"advertId":"a2","price":"7.10","volume":3,"otcNickName":"Cy","payments":[]}]}})";

// Whether a value is one of the hostile values a figure becomes.
bool isPoisoned(const json::value& v) {
    // A double is none of the kinds accepted here, so a volume left at 12.5 fails the check, as
    // does one left at 3.
    if (v.is_int64()) return v.get_int64() == -1;
    if (v.is_string())
        return v.get_string() == "NaN" || v.get_string() == "inf" || v.get_string() == "-1" ||
               v.get_string() == "1e400" || v.get_string() == "abc";
    return v.is_object() && v.get_object().size() == 1 && v.get_object().contains("a");
}

TEST(PoisonTest, EveryFigureTurnsHostileWhileTheCodeTextsAndIdsStay) {
    // With rows at 0 the lists keep their length, so the two adverts can be compared one by one.
    const auto reply = json::parse(poisonReply("/otc/search", kAdverts, {.rows = 0, .seed = 3}));
    EXPECT_EQ(reply.at("code"), "0");
    EXPECT_EQ(reply.at("msg"), "suc");
    const auto& data = reply.at("data").as_object();
    EXPECT_TRUE(isPoisoned(data.at("count"))) << data.at("count");
    const auto precision = data.at("pricePrecision");
    // Decimal places get values of their own, one far too large and one negative, and not the mix
    // used for figures.
    EXPECT_TRUE(precision == 50 || precision == -3) << precision;
    const auto& rows = data.at("advertList").as_array();
    ASSERT_EQ(rows.size(), 2u);
    std::set<std::string> values;
    for (const auto& row : rows) {
        for (const char* figure : {"price", "volume"}) {
            EXPECT_TRUE(isPoisoned(row.at(figure))) << figure << ": " << row.at(figure);
            // Serialized, so that strings, numbers and objects can be told apart in one set.
            values.insert(json::serialize(row.at(figure)));
        }
        EXPECT_FALSE(isPoisoned(row.at("otcNickName")));
    }
    EXPECT_GT(values.size(), 1u) << "the rows meet different values";
    EXPECT_EQ(rows[0].at("advertId"), "a1");
    EXPECT_EQ(rows[0].at("payments").as_array()[1].at("id"), 4);
}

TEST(PoisonTest, OuterListsGrowWithDistinctIdsAndRowListsStay) {
    const auto reply = json::parse(poisonReply("/otc/search", kAdverts, {.rows = 1000, .seed = 3}));
    const auto& rows = reply.at("data").at("advertList").as_array();
    ASSERT_EQ(rows.size(), 1000u);
    std::set<std::string> ids;
    for (const auto& row : rows) ids.insert(std::string(row.at("advertId").as_string()));
    EXPECT_EQ(ids.size(), 1000u);
    // Rows are repeated in turn: index 999 is odd and copies the second advert, with no payments,
    // while 998 copies the first, with two.
    EXPECT_EQ(rows[999].at("payments").as_array().size(), 0u) << "a copy of the second row";
    EXPECT_EQ(rows[998].at("payments").as_array().size(), 2u) << "a row's own list keeps its rows";

    // A text list grows the same way, and each copy gets its index as a suffix: index 2 repeats
    // BTC as BTC-2, index 3 repeats ETH as ETH-3.
    const auto coins = json::parse(poisonReply("/coins", R"({"code":"0","data":["BTC","ETH"]})", {.rows = 5}));
    EXPECT_EQ(json::serialize(coins.at("data")), R"(["BTC","ETH","BTC-2","ETH-3","BTC-4"])");

    // Rows by key grow like a list; an object of objects of different shapes is no such set.
    const auto balance =
        json::parse(poisonReply("/balance", R"({"code":"0","data":{"allCoinMap":{"BTC":{"coinName":"BTC","normal":"1"},
                       "USDT":{"coinName":"USDT","normal":"2"}},"user":{"a":"x"},"config":{"b":"y"}}})",
                                {.rows = 4}));
    const auto& map = balance.at("data").at("allCoinMap").as_object();
    ASSERT_EQ(map.size(), 4u);
    EXPECT_TRUE(map.contains("BTC-2"));
    // The key gets the suffix, while the coinName inside the copied row stays as it was.
    EXPECT_EQ(map.at("USDT-3").at("coinName"), "USDT");
    // data is itself an object of objects, but their members differ, so it keeps its three entries
    // and only allCoinMap grows.
    EXPECT_EQ(balance.at("data").as_object().size(), 3u);
}

// One hostile value in every place of its kind: every figure, or every count
// (the figures left as they came), or every value of a wrong type; ids, the
// code and the addresses of pictures stay.
TEST(PoisonTest, OneValueTakesEveryFigureOrCountAndWrongTypesTakeEveryValue) {
    PoisonOptions figures{.rows = 0};
    // The option is JSON text, so the inner quotes make the value a string; without them it would
    // stand for a number.
    figures.figure = "\"1e400\"";
    const auto one = json::parse(poisonReply("/otc/search", kAdverts, figures));
    const auto& data = one.at("data").as_object();
    // count is treated as a figure here, unlike pricePrecision, which has its own option.
    EXPECT_EQ(data.at("count"), "1e400");
    for (const auto& row : data.at("advertList").as_array()) {
        EXPECT_EQ(row.at("price"), "1e400");
        EXPECT_EQ(row.at("volume"), "1e400");
    }
    EXPECT_EQ(data.at("advertList").as_array()[0].at("otcNickName"), "Bo") << "a text that is no figure stays";
    EXPECT_TRUE(data.at("pricePrecision") == 50 || data.at("pricePrecision") == -3) << "counts keep the mix";

    PoisonOptions counts{.rows = 0};
    // The reverse of the case above: the decimal places take the one value, and keepFigures leaves
    // price and volume alone.
    counts.precision = "\"1e400\"";
    counts.keepFigures = true;
    const auto places = json::parse(poisonReply("/otc/search", kAdverts, counts));
    EXPECT_EQ(places.at("data").at("pricePrecision"), "1e400");
    EXPECT_EQ(places.at("data").at("advertList").as_array()[0].at("price"), "7.08") << "figures as they came";
    EXPECT_EQ(places.at("data").at("advertList").as_array()[0].at("volume"), 12.5);

    PoisonOptions wrong{.rows = 0};
    wrong.wrongTypes = true;
    const auto typed = json::parse(poisonReply(
        "/coins",
        R"({"code":"0","data":{"coinName":"BTC","normal":"1.5","open":true,"iconUrl":"https://x/a.png","id":"c1"}})",
        wrong));
    const auto& coin = typed.at("data").as_object();
    EXPECT_EQ(typed.at("code"), "0");
    // The wrong type depends on what was there: a text becomes a number, a figure in a string
    // becomes an object, and a boolean becomes a text.
    EXPECT_EQ(coin.at("coinName"), 12345);
    EXPECT_TRUE(coin.at("normal").is_object());
    EXPECT_EQ(coin.at("open"), "yes");
    EXPECT_EQ(coin.at("iconUrl"), "https://x/a.png");
    EXPECT_EQ(coin.at("id"), "c1");
}

// Texts and keys are written back as the JSON they were, whatever they hold.
TEST(PoisonTest, TextsAndKeysNeedingEscapesComeBackAsTheyWere) {
    // Mixes quotes, a backslash, line and tab characters, a control character and non-ASCII
    // letters; the object below uses it as a value, as a key and as an id.
    const std::string odd = "say \"hi\"\\ \n\t\u0001 \u00e9\u4e2d";
    const json::object data{{"note", odd}, {odd, "plain"}, {"id", odd}};
    const auto body = json::serialize(json::object{{"code", "0"}, {"data", data}});
    const auto reply = json::parse(poisonReply("/notes", body, {.rows = 0}));
    // None of these texts is a figure, so the whole object has to come back equal.
    EXPECT_EQ(reply.at("data"), data);
}

TEST(PoisonTest, TheSameSeedAndPathGiveTheSameReply) {
    const PoisonOptions options{.rows = 10, .seed = 9};
    EXPECT_EQ(poisonReply("/otc/search", kAdverts, options), poisonReply("/otc/search", kAdverts, options));
    // Only the seed differs between the two calls.
    EXPECT_NE(poisonReply("/otc/search", kAdverts, options),
              poisonReply("/otc/search", kAdverts, {.rows = 10, .seed = 10}));
    // A body that is not JSON is passed through unchanged, even with a number in it.
    EXPECT_EQ(poisonReply("/page", "<html>1.5</html>", options), "<html>1.5</html>");
}

// Through the control path, by path, until the reset.
TEST(PoisonTest, TheControlPathPoisonsAPathUntilTheReset) {
    namespace asio = boost::asio;
    namespace http = boost::beast::http;
    ExchangeSim::Server server;
    // Both paths answer alike, so a difference between them can only come from the poison.
    for (const char* path : {"/otc/search", "/ping"})
        server.registerEndpoint(path, [](const ExchangeSim::Request&) {
            return ExchangeSim::success(json::object{{"price", "7.08"}, {"list", json::array{"x"}}});
        });
    ASSERT_TRUE(server.start());
    // Opens a new connection for each call and blocks until the reply is read. prepare_payload
    // sets the content length from the body, so it has to follow the assignment of the body.
    const auto post = [&](const std::string& target, const std::string& body) {
        asio::io_context ioc;
        asio::ip::tcp::socket socket(ioc);
        socket.connect({asio::ip::make_address("127.0.0.1"), server.port()});
        http::request<http::string_body> request(http::verb::post, target, 11);
        request.set(http::field::host, "127.0.0.1");
        request.body() = body;
        request.prepare_payload();
        http::write(socket, request);
        boost::beast::flat_buffer buffer;
        http::response<http::string_body> response;
        http::read(socket, buffer, response);
        return json::parse(response.body());
    };
    // The figure is JSON text inside JSON, hence the escaped quotes: it reaches the options as a
    // quoted NaN, a string.
    EXPECT_EQ(post("/__control", R"({"action":"poison","path":"/ping","rows":0,"figure":"\"NaN\""})").at("code"), "0");
    EXPECT_EQ(post("/ping", "{}").at("data").at("price"), "NaN") << "one value for every figure";
    // Clears /ping before /otc/search is poisoned, or the later check that /ping is left alone
    // would fail.
    EXPECT_EQ(post("/__control", R"({"action":"reset"})").at("code"), "0");
    EXPECT_EQ(post("/__control", R"({"action":"poison","path":"/otc/search","rows":3})").at("code"), "0");
    const auto poisoned = post("/otc/search", "{}");
    EXPECT_TRUE(isPoisoned(poisoned.at("data").at("price"))) << poisoned;
    // The handler's list has one entry, repeated up to the three rows asked for.
    EXPECT_EQ(poisoned.at("data").at("list").as_array().size(), 3u);
    EXPECT_EQ(post("/ping", "{}").at("data").at("price"), "7.08") << "another path is left alone";
    EXPECT_EQ(post("/__control", R"({"action":"reset"})").at("code"), "0");
    EXPECT_EQ(post("/otc/search", "{}").at("data").at("price"), "7.08");
}

// Each spoiled body as a broken proxy sends it: an HTML page, the JSON cut
// halfway (no JSON any more), or lists nested 100,000 deep; through the
// control path on one path's JSON replies, until the reset.
TEST(PoisonTest, SpoiledBodiesStandForTheJsonRepliesOfAPathUntilTheReset) {
    using ExchangeSim::SpoiledBody;
    const std::string reply = kAdverts;
    const auto html = ExchangeSim::spoiledReply(SpoiledBody::html, reply);
    EXPECT_TRUE(html.contentType.starts_with("text/html"));
    EXPECT_EQ(html.body.rfind("<!doctype html>", 0), 0u);
    const auto cut = ExchangeSim::spoiledReply(SpoiledBody::truncated, reply);
    // Integer division: for an odd size the cut falls just before the middle.
    EXPECT_EQ(cut.body, reply.substr(0, reply.size() / 2));
    boost::system::error_code ec;
    // The overload with an error code reports the failure instead of throwing.
    json::parse(cut.body, ec);
    EXPECT_TRUE(ec) << "a cut reply is no JSON";
    const auto deep = ExchangeSim::spoiledReply(SpoiledBody::deep, reply);
    // One opening and one closing bracket for each level, so the first character that is not an
    // opening one stands at index kSpoiledDepth.
    EXPECT_EQ(deep.body.size(), 2 * ExchangeSim::kSpoiledDepth);
    EXPECT_EQ(deep.body.find_first_not_of('['), ExchangeSim::kSpoiledDepth);

    ExchangeSim::Server server;
    server.registerEndpoint("/otc/search", [](const ExchangeSim::Request&) {
        return ExchangeSim::success(json::object{{"price", "7.08"}});
    });
    ASSERT_TRUE(server.start());
    namespace asio = boost::asio;
    namespace http = boost::beast::http;
    // Returns the whole response and not parsed JSON, because a spoiled body is no JSON and the
    // status and content type are checked too.
    const auto post = [&](const std::string& target, const std::string& body) {
        asio::io_context ioc;
        asio::ip::tcp::socket socket(ioc);
        socket.connect({asio::ip::make_address("127.0.0.1"), server.port()});
        http::request<http::string_body> sent(http::verb::post, target, 11);
        sent.set(http::field::host, "127.0.0.1");
        sent.body() = body;
        sent.prepare_payload();
        http::write(socket, sent);
        boost::beast::flat_buffer buffer;
        http::response<http::string_body> response;
        http::read(socket, buffer, response);
        return response;
    };
    EXPECT_EQ(post("/__control", R"({"action":"spoil","path":"/otc/search","body":"html"})").result_int(), 200);
    // An unknown kind of body is refused with 400, and the html setting made before it stays in
    // force.
    EXPECT_EQ(post("/__control", R"({"action":"spoil","body":"gravel"})").result_int(), 400);
    const auto spoiled = post("/otc/search", "{}");
    EXPECT_TRUE(std::string(spoiled[http::field::content_type]).starts_with("text/html"));
    // The page is the same as the one made from kAdverts above, though this endpoint's reply is
    // another: it does not depend on the reply it replaces.
    EXPECT_EQ(spoiled.body(), html.body);
    post("/__control", R"({"action":"reset"})");
    // Parsing would throw if the page were still being sent, so this also proves that the reset
    // took effect.
    EXPECT_EQ(json::parse(post("/otc/search", "{}").body()).at("data").at("price"), "7.08");
}

}  // namespace
