/*
 * Checks how request parameters become signed text and how a request turns into an address, a body
 * or a query. Signing is followed in layers: signText joins sorted keys and values, signature
 * hashes that text with the host's key appended, and sign sets the time before adding the hash
 * under "sign". Expected hashes are computed here from plain text, so a failure points at the
 * text, the key or the letter case. The two signers can be shared because signing returns a new
 * object and leaves its input alone.
 */
#include "keelbase/net/RequestSigner.hpp"

#include <gtest/gtest.h>

#include "keelbase/net/ApiRequest.hpp"
#include "platform/foundation/Digest.hpp"
#include "platform/foundation/Json.hpp"

using Keelbase::ApiRequest;
using Keelbase::RequestSigner;
using platform::HexCase;
using platform::Value;
using platform::ValueObject;

namespace {

// Two hosts as their adapters hand them in: the program's (upper case, an
// earlier "sign" takes part) and the contract framework's (lower case, an
// earlier "sign" is dropped).
const RequestSigner kUpper({"Abcdefghijklmn", HexCase::Upper, false});
const RequestSigner kLower({"Zyxwvutsrqponm", HexCase::Lower, true});

}  // namespace

TEST(RequestSigner, SignTextOrdersKeysByByteAndWritesValuesPlainly) {
    struct Row {
        const char* name;
        ValueObject params;
        std::string text;
    };
    const std::vector<Row> rows = {
        {"prefix key first", {{"pageSize", Value("20")}, {"page", Value("1")}}, "page1pageSize20"},
        {"upper case before lower", {{"b", Value("2")}, {"Z", Value("1")}, {"a", Value("3")}}, "Z1a3b2"},
        {"integers as digits", {{"pageSize", Value(20)}, {"uid", Value(-7)}}, "pageSize20uid-7"},
        {"flags as words",
         {{"isConditionOrder", Value(false)}, {"isOto", Value(true)}},
         "isConditionOrderfalseisOtotrue"},
        {"empty value keeps its key", {{"email", Value("")}, {"code", Value("9")}}, "code9email"},
        {"non-ASCII as UTF-8", {{"nickname", Value("交易者")}}, "nickname交易者"},
        {"nothing", {}, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The text does not depend on the host, so it is checked without a signer; the two hashes
        // then show that the key goes after the text. For empty parameters the hash covers the key
        // alone.
        EXPECT_EQ(RequestSigner::signText(row.params), row.text);
        EXPECT_EQ(kUpper.signature(row.params), platform::Digest::md5Hex(row.text + "Abcdefghijklmn", HexCase::Upper));
        EXPECT_EQ(kLower.signature(row.params), platform::Digest::md5Hex(row.text + "Zyxwvutsrqponm", HexCase::Lower));
    }
}

TEST(RequestSigner, ManyKeysSignInOrderToo) {
    ValueObject params;
    std::string expected;
    // Keys go in from last to first: i = 40 sets k79 to 40 and i = 79 sets k40 to 79. The expected
    // text starts k4079k4178, so insertion order would fail. Every suffix has two digits, which
    // makes byte order and number order agree.
    for (int i = 40; i < 80; ++i) params.set("k" + std::to_string(119 - i), Value(i));
    for (int i = 79; i >= 40; --i) expected += "k" + std::to_string(119 - i) + std::to_string(i);
    EXPECT_EQ(RequestSigner::signText(params), expected);
}

TEST(RequestSigner, SigningSetsWholeSecondsAndTheSignatureOverThem) {
    // The caller's "stale" time must be overwritten before hashing, and the .75 is cut off, not
    // rounded up to 1700000001.
    const auto signed_ = kUpper.sign({{"symbol", Value("btcusdt")}, {"time", Value("stale")}}, 1700000000.75);
    EXPECT_EQ(*signed_.find("time")->string(), "1700000000");
    EXPECT_EQ(*signed_.find("sign")->string(),
              platform::Digest::md5Hex("symbolbtcusdttime1700000000Abcdefghijklmn", HexCase::Upper));
    EXPECT_EQ(signed_.size(), 3u);
}

TEST(RequestSigner, AnEarlierSignTakesPartOnlyWhereTheHostSaysSo) {
    const ValueObject params{{"sign", Value("old")}};
    const auto kept = kUpper.sign(params, 1.0);
    // "sign" sorts before "time", so the old value is hashed as signold ahead of time1, and the
    // new hash then takes its place under the same key.
    EXPECT_EQ(*kept.find("sign")->string(), platform::Digest::md5Hex("signoldtime1Abcdefghijklmn", HexCase::Upper));
    const auto dropped = kLower.sign(params, 1.0);
    EXPECT_EQ(*dropped.find("sign")->string(), platform::Digest::md5Hex("time1Zyxwvutsrqponm", HexCase::Lower));
    // Signing again gives the same answer: a second pass never signs the first one's signature.
    EXPECT_EQ(kLower.sign(dropped, 1.0), dropped);
}

TEST(ApiRequestAddress, JoinsOneSlashAndRefusesWhatIsNoHttpHost) {
    struct Row {
        const char* base;
        const char* path;
        std::optional<std::string> url;
    };
    const std::vector<Row> rows = {
        {"https://api.example/", "common/public_info", "https://api.example/common/public_info"},
        {"https://api.example", "common/public_info", "https://api.example/common/public_info"},
        {"https://api.example//", "/position/close_or_open_position",
         "https://api.example/position/close_or_open_position"},
        {"http://127.0.0.1:9000/v1/", "x", "http://127.0.0.1:9000/v1/x"},
        {"https://api.example/", "a b", "https://api.example/a%20b"},
        {"https://api.example/", "", "https://api.example/"},
        {"", "x", std::nullopt},
        {"not a url", "x", std::nullopt},
        {"ftp://files.example/", "x", std::nullopt},
        {"https://", "x", std::nullopt},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(ApiRequest::address(row.base, row.path), row.url) << row.base << " + " << row.path;
        // The answer for a base is kept: asking again with another base still checks it.
        EXPECT_FALSE(ApiRequest::address("mailto:x@y", row.path));
    }
}

TEST(ApiRequestWire, BodyQueryAndHeadersFollowTheEncoding) {
    ApiRequest post;
    post.url = "https://api.example/order/create";
    post.params = {{"price", Value("1.5")}, {"page", Value(2)}};
    post.headers = {{"exchange-token", "t"}};
    auto http = post.httpRequest();
    EXPECT_EQ(http.method, "POST");
    // The body keeps the order in which the parameters were set, price before page, not the sorted
    // order used for signing, and the number 2 stays unquoted.
    EXPECT_EQ(http.body, R"({"price":"1.5","page":2})");
    EXPECT_EQ(platform::findHeader(http.headers, "exchange-token"), "t");
    EXPECT_EQ(platform::findHeader(http.headers, "content-type"), "application/json");

    // The copy keeps the URL and parameters, so the differences below come from the method and
    // encoding: the same two pairs leave the body and follow a question mark in the URL.
    ApiRequest get = post;
    get.method = Keelbase::ApiMethod::Get;
    get.encoding = Keelbase::ParameterEncoding::Query;
    http = get.httpRequest();
    EXPECT_EQ(http.method, "GET");
    EXPECT_TRUE(http.body.empty());
    EXPECT_EQ(http.url, "https://api.example/order/create?price=1.5&page=2");
}
