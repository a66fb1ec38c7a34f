#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/DispatchQueue.hpp"
#include "platform/foundation/Value.hpp"
#include "platform/net/NetworkError.hpp"

namespace platform {

namespace net {
class ConnectionPool;
}

using HTTPHeaders = std::vector<std::pair<std::string, std::string>>;

// The value of the first header of that name (names compare without case).
std::optional<std::string> findHeader(const HTTPHeaders& headers, std::string_view name);

// A local error naming the first header that cannot go on the wire as it
// stands: a name that is not a plain token, or a value with a line break or
// NUL (which would start a header or a request of its own). Nothing when all are fine.
std::optional<NetworkError> invalidHeader(const HTTPHeaders& headers);

struct HTTPRequest {
    std::string method = "GET";
    std::string url;
    HTTPHeaders headers;
    std::string body;
    // Real seconds for the whole exchange; unset takes the client's.
    std::optional<TimeInterval> timeout;
    // When set, a 2xx body is written to this file (replacing it) instead of
    // `body`; other statuses keep their body in the response as usual.
    std::filesystem::path destination;
    // Whether sending it twice does no harm (it only reads). Only such a
    // request goes on a connection kept from an earlier one, and it is sent
    // once more, on a fresh connection, when the kept one turns out closed
    // before any reply came. Unset: by its method (GET, HEAD, OPTIONS).
    std::optional<bool> replaySafe;

    bool mayReplay() const;

    // Replaces any header of that name.
    void setHeader(std::string name, std::string value);

    // GET with `query` appended, each name and value percent-encoded.
    static HTTPRequest get(std::string url, const std::vector<std::pair<std::string, std::string>>& query = {});
    // POST with the value as its JSON body.
    static HTTPRequest postJSON(std::string url, const Value& body);
    // PUT of raw bytes, as object storage takes uploads.
    static HTTPRequest put(std::string url, std::string body, std::string contentType);
};

struct HTTPResponse {
    int statusCode = 0;
    HTTPHeaders headers;
    std::string body;
    std::string url;
    // The file written for a request with a destination and a 2xx status.
    std::filesystem::path file;

    std::optional<std::string> header(std::string_view name) const { return findHeader(headers, name); }
    // The file name the server suggests (Content-Disposition, else the last
    // path segment of the URL), reduced to a plain base name; "" when none is safe.
    std::string suggestedFilename() const;
};

// Exactly one of the two is set: every HTTP reply, 4xx and 5xx included, is a
// response; only transport failures are errors.
struct HTTPResult {
    std::optional<HTTPResponse> response;
    std::optional<NetworkError> error;

    bool ok() const { return response.has_value(); }
};

// The completion may take what it keeps of the result (a large body) rather than copy it.
using HTTPCompletion = std::function<void(HTTPResult&)>;

// One request in flight. Its completion runs once on the main queue, unless
// the task is cancelled first: after `cancel` on the main thread the
// completion never runs.
class HTTPTask {
public:
    void cancel();
    bool isCancelled() const;
    // The completion has run.
    bool isFinished() const;

    struct State;
    explicit HTTPTask(std::shared_ptr<State> state) : state_(std::move(state)) {}

private:
    std::shared_ptr<State> state_;
};

// Sends HTTP and HTTPS requests on the network thread and answers on the main
// queue. Certificates and host names are always verified.
class HTTPClient : public std::enable_shared_from_this<HTTPClient> {
public:
    struct Configuration {
        TimeInterval timeout = 60;
        // Sent with every request unless the request sets the same header.
        HTTPHeaders defaultHeaders;
        // Connections kept open after a reply, per host and port, for the
        // next request that may go on one; each is closed after this many
        // idle seconds, before a server's own idle limit (often 5 s) closes it.
        std::size_t idleConnectionsPerHost = 2;
        TimeInterval idleConnectionTimeout = 2;
    };

    static std::shared_ptr<HTTPClient> create(Configuration configuration);
    static std::shared_ptr<HTTPClient> create() { return create(Configuration{}); }

    // A bad URL, another scheme, or an empty or placeholder host fails with
    // a local error (on the main queue as well); nothing is sent.
    std::shared_ptr<HTTPTask> send(HTTPRequest request, HTTPCompletion completion);

    std::shared_ptr<HTTPTask> get(std::string url, const std::vector<std::pair<std::string, std::string>>& query,
                                  HTTPHeaders headers, HTTPCompletion completion);
    std::shared_ptr<HTTPTask> postJSON(std::string url, const Value& body, HTTPHeaders headers,
                                       HTTPCompletion completion);

    // Cancels every task of this client that has not finished.
    void cancelAll();
    // Closes the connections kept open for later requests (the program goes
    // to the background); requests under way keep theirs.
    void closeIdleConnections();
    // The same for every client of the program.
    static void closeAllIdleConnections();
    const Configuration& configuration() const { return configuration_; }

    explicit HTTPClient(Configuration configuration);
    // No kept connection outlives its client.
    ~HTTPClient();
    HTTPClient(const HTTPClient&) = delete;
    HTTPClient& operator=(const HTTPClient&) = delete;

private:
    Configuration configuration_;
    std::shared_ptr<net::ConnectionPool> pool_;
    std::mutex mutex_;
    std::vector<std::weak_ptr<HTTPTask::State>> tasks_;
};

// Trusts the certificates of a PEM file besides the system's authorities,
// for local TLS tests. Verification itself stays on.
bool addTrustedCertificateFile(const std::filesystem::path& pemFile);

}  // namespace platform
