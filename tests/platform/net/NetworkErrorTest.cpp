/*
 * Checks three helpers with tables of cases: the mapping from transport errors to platform codes,
 * the test for placeholder hosts, and the splitting of a URL into endpoint parts. Each test walks
 * its table and prints the input of a row that fails. The calls take plain values and return
 * results directly, so no server is started and no run loop is turned.
 */
#include "platform/net/NetworkError.hpp"

#include <gtest/gtest.h>

#include <boost/asio/error.hpp>
#include <boost/asio/ssl/error.hpp>
#include <boost/beast/http/error.hpp>

#include "platform/net/detail/NetworkThread.hpp"

namespace {

namespace Code = platform::NetworkErrorCode;

TEST(NetworkErrorTest, TransportFailuresMapToThePlatformCodes) {
    namespace error = boost::asio::error;
    namespace http = boost::beast::http;
    struct Case {
        boost::system::error_code ec;
        platform::net::Phase phase;
        int code;
    };
    // The phase counts as much as the error. A connection_reset is NetworkConnectionLost during
    // Transfer but CannotConnectToHost during Connect, and eof is SecureConnectionFailed during
    // Handshake but NetworkConnectionLost during Transfer. A new row therefore needs the phase in
    // which the error is met.
    const std::vector<Case> cases = {
        {error::connection_refused, platform::net::Phase::Connect, Code::CannotConnectToHost},
        {error::timed_out, platform::net::Phase::Connect, Code::TimedOut},
        {error::network_unreachable, platform::net::Phase::Connect, Code::NotConnectedToInternet},
        {error::host_unreachable, platform::net::Phase::Connect, Code::NotConnectedToInternet},
        {error::network_down, platform::net::Phase::Transfer, Code::NotConnectedToInternet},
        {error::host_not_found_try_again, platform::net::Phase::Resolve, Code::NotConnectedToInternet},
        {error::host_not_found, platform::net::Phase::Resolve, Code::CannotFindHost},
        {error::eof, platform::net::Phase::Transfer, Code::NetworkConnectionLost},
        {error::connection_reset, platform::net::Phase::Transfer, Code::NetworkConnectionLost},
        {error::broken_pipe, platform::net::Phase::Transfer, Code::NetworkConnectionLost},
        {http::error::partial_message, platform::net::Phase::Transfer, Code::NetworkConnectionLost},
        {http::error::end_of_stream, platform::net::Phase::Transfer, Code::NetworkConnectionLost},
        {error::connection_reset, platform::net::Phase::Connect, Code::CannotConnectToHost},
        {http::error::bad_version, platform::net::Phase::Transfer, Code::BadServerResponse},
        {http::error::body_limit, platform::net::Phase::Transfer, Code::DataLengthExceedsMaximum},
        {error::eof, platform::net::Phase::Handshake, Code::SecureConnectionFailed},
        {boost::asio::ssl::error::stream_truncated, platform::net::Phase::Handshake, Code::SecureConnectionFailed},
        {boost::asio::ssl::error::stream_truncated, platform::net::Phase::Transfer, Code::NetworkConnectionLost},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::net::mapTransportError(c.ec, c.phase).code, c.code) << c.ec.message();
    }
    // The code alone does not pin the wording, so one message is compared in full; changing that
    // text means changing this line.
    EXPECT_EQ(platform::net::mapTransportError(error::connection_refused, platform::net::Phase::Connect).message,
              "Could not connect to the server.");
}

TEST(NetworkErrorTest, PlaceholderHostsAreTheReservedInvalidDomain) {
    struct Case {
        const char* host;
        bool placeholder;
    };
    // The match is on the last whole label, ignoring case and one trailing dot: "API.INVALID."
    // counts. "invalid.example" has the label in the wrong place, and "notinvalid" merely ends in
    // the same letters.
    const std::vector<Case> cases = {
        {"", true},
        {"placeholder.invalid", true},
        {"API.INVALID.", true},
        {"invalid", true},
        {"appapi.exchange.test", false},
        {"invalid.example", false},
        {"notinvalid", false},
        {"127.0.0.1", false},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::isPlaceholderHost(c.host), c.placeholder) << c.host;
    EXPECT_TRUE(platform::isPlaceholderHost(platform::kPlaceholderHost));
}

TEST(NetworkErrorTest, EndpointsKeepPortPathAndQuery) {
    struct Case {
        const char* url;
        bool websocket;
        bool secure;
        const char* host;
        const char* port;
        const char* hostHeader;
        const char* target;
    };
    // The host header leaves out the scheme's default port, even when the URL spells it out:
    // ":443" on https gives a bare host, while ":8001" on http stays. IPv6 brackets are dropped
    // from the host but kept in the header, so "[::1]:9000" gives "::1" and "[::1]:9000". A URL
    // without a path gets "/", and "%20" is passed on still encoded.
    const std::vector<Case> cases = {
        {"http://127.0.0.1:8001/common/kv?key=h5_url", false, false, "127.0.0.1", "8001", "127.0.0.1:8001",
         "/common/kv?key=h5_url"},
        {"https://appapi.exchange.test", false, true, "appapi.exchange.test", "443", "appapi.exchange.test", "/"},
        {"https://appapi.exchange.test:443/a%20b", false, true, "appapi.exchange.test", "443", "appapi.exchange.test",
         "/a%20b"},
        {"wss://ws.exchange.test/kline-api/ws", true, true, "ws.exchange.test", "443", "ws.exchange.test",
         "/kline-api/ws"},
        {"ws://[::1]:9000/ws", true, false, "::1", "9000", "[::1]:9000", "/ws"},
    };
    for (const auto& c : cases) {
        const auto result = platform::net::parseEndpoint(c.url, c.websocket);
        // The checks below dereference the endpoint, so a URL that fails to parse has to end the
        // test here.
        ASSERT_TRUE(result.endpoint) << c.url;
        EXPECT_EQ(result.endpoint->secure, c.secure) << c.url;
        EXPECT_EQ(result.endpoint->host, c.host) << c.url;
        EXPECT_EQ(result.endpoint->port, c.port) << c.url;
        EXPECT_EQ(result.endpoint->hostHeader, c.hostHeader) << c.url;
        EXPECT_EQ(result.endpoint->target, c.target) << c.url;
    }
}

}  // namespace
