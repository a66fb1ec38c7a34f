#include "keelbase/net/RequestCore.hpp"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <mutex>

#include "keelbase/api/ApiTable.hpp"
#include "keelbase/net/MoneyAction.hpp"
#include "keelbase/net/ReplyEnvelope.hpp"
#include "keelbase/net/ReplyRows.hpp"
#include "platform/core/AfterPicture.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/core/Log.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/net/HTTPClient.hpp"

namespace Keelbase {

namespace {

// One request in flight: its task and its end, run exactly once.
struct InFlight {
    std::shared_ptr<platform::HTTPTask> task;
    std::function<void()> ended;
    bool done = false;

    void end() {
        done = true;
        if (ended) ended();
    }
};

// Requests are logged by method, case and address only: parameters and
// headers carry tokens, signatures, passwords and codes.
void logLine(std::string_view what, const ApiRequest& request, const std::string& address, std::string_view tail) {
    if (platform::logLevel() > platform::LogLevel::Debug) return;
    std::string line;
    line.reserve(what.size() + request.name.size() + address.size() + tail.size() + 12);
    line.append(what).append(" ").append(request.methodText()).append(" ");
    if (!request.name.empty()) line.append(request.name).append(" ");
    line.append(address);
    if (!tail.empty()) line.append(" ").append(tail);
    platform::log(platform::LogLevel::Debug, line);
}

// A request the API table marks as a money action goes only while the
// money-action component holds one out; any other path is refused before
// anything is sent.
bool admittedByMoneyGate(const ApiRequest& request, const std::string& logged) {
    const auto url = platform::URL::parse(request.url);
    if (!url || !ApiTable::isMoneyActionAt(url->path())) return true;
    return MoneyGate::current().admits(url->path(), request.name.empty() ? logged : request.name + " " + logged);
}

// Why a success reply does not answer the request: "data", or one of the
// keys its row says it must carry, is missing, null or of the wrong shape.
// Nothing when it answers, or when the row asks for nothing.
std::optional<std::string> unanswered(const ApiReply& reply, const std::vector<std::string>& answers) {
    if (answers.empty() || reply.statusCode != 200 || !reply.json) return std::nullopt;
    auto read = ReplyEnvelope::read(reply);
    const auto* envelope = std::get_if<ReplyEnvelope>(&read);
    if (!envelope || !envelope->isSuccess()) return std::nullopt;
    const auto* data = envelope->data();
    if (!data || data->isNull()) return std::string("no data");
    for (const auto& answer : answers) {
        if (answer == "data") continue;
        const bool list = answer.ends_with("[]");
        const std::string key = list ? answer.substr(0, answer.size() - 2) : answer;
        const auto* value = data->object() ? data->find(key) : nullptr;
        if (!value || value->isNull() || (list && !value->isArray())) return "no " + key;
    }
    return std::nullopt;
}

// Once a large body and what was read from it are gone, the heap they took
// goes back to the system: freed, it stays with the allocator's arenas, and
// a run of such replies leaves the process hundreds of megabytes larger. One
// trim at a time, off the main queue; replies that end meanwhile share it.
void releaseFreedHeap() {
    static std::atomic<bool> pending{false};
    if (pending.exchange(true)) return;
    platform::DispatchQueue::global().async([] {
        pending = false;
        malloc_trim(0);
    });
}

// Blocks of 16 MB or more (a large body as it is read, its copies) are
// mapped apart and go back to the system whole when freed. Left to itself the
// allocator raises that bound to the size of the first large block freed, and
// every body after it lands in the arenas. Pictures of a screen stay below
// it: mapping each one apart costs a page fault per page on every frame.
void mapLargeBlocksApart() {
    static std::once_flag once;
    std::call_once(once, [] { mallopt(M_MMAP_THRESHOLD, 16 * 1024 * 1024); });
}

}  // namespace

std::shared_ptr<RequestCore> RequestCore::create() {
    mapLargeBlocksApart();
    return std::make_shared<RequestCore>(platform::HTTPClient::create());
}

rx::Single<ApiReply> RequestCore::send(Prepare prepare) const {
    auto client = client_;
    return rx::Single<ApiReply>::create([client, prepare](const rx::SingleObserver<ApiReply>& observer) {
        auto prepared = prepare();
        if (auto* refused = std::get_if<RequestError>(&prepared)) {
            observer.onFailure(refused->wrapped());
            return rx::Disposable();
        }
        auto& ready = std::get<Prepared>(prepared);
        auto flight = std::make_shared<InFlight>();
        flight->ended = std::move(ready.ended);
        auto request = std::make_shared<const ApiRequest>(std::move(ready.request));
        const std::string logged = loggableURL(request->url);
        if (!admittedByMoneyGate(*request, logged)) {
            flight->end();
            observer.onFailure(RequestError::layer(RequestError::Kind::RequestMapping, 0,
                                                   "A money action goes out only through its component", logged)
                                   .wrapped());
            return rx::Disposable();
        }
        auto tally = largeReplyTally();
        logLine("request", *request, logged, {});
        // The path read once: for whether it may go twice, the rows its reply
        // may take and what that reply must answer.
        std::optional<std::string> path;
        if (const auto url = platform::URL::parse(request->url)) path = url->path();
        auto wire = request->httpRequest();
        // A load the table declares a read may go on a kept connection, and
        // again when that one turns out closed; nothing else may.
        if (path && ApiTable::onlyReadsAt(*path)) wire.replaySafe = true;
        // The completion holds the client, so a request outlives whoever dropped its core.
        flight->task = client->send(
            std::move(wire), [client, flight, request, logged, observer, tally,
                              path = std::move(path)](platform::HTTPResult& r) {
                if (flight->done) return;
                if (r.response) {
                    auto reply = std::make_shared<ApiReply>();
                    reply->statusCode = r.response->statusCode;
                    // Taken, not copied: a large body is megabytes on the main queue.
                    reply->body = std::move(r.response->body);
                    reply->url = request->url;
                    reply->method = request->methodText();
                    reply->sessionToken = platform::findHeader(request->headers, "exchange-token").value_or("");
                    const ReplyRowCap cap = replyRowCap(*request, path);
                    auto deliver = [flight, request, logged, observer, path](std::shared_ptr<ApiReply> reply) {
                        // Disposed while its body was read.
                        if (flight->done) return;
                        flight->end();
                        logLine("reply", *request, logged, std::to_string(reply->statusCode));
                        if (auto missing = path ? unanswered(*reply, ApiTable::answersAt(*path)) : std::nullopt) {
                            // A success that carries none of what was asked is no answer,
                            // least of all for a refresh that would free a money action.
                            observer.onFailure(RequestError::layer(RequestError::Kind::JSONDecoding, 0,
                                                                   "The reply carries " + *missing, logged)
                                                   .wrapped());
                            return;
                        }
                        observer.onSuccess(std::move(*reply));
                    };
                    if (reply->body.size() < kLargeReplyBytes) {
                        decodeReply(*reply, cap, tally.get());
                        deliver(std::move(reply));
                        return;
                    }
                    // A large body is read and cut off the main queue; what
                    // comes back holds only the rows the request may take.
                    platform::DispatchQueue::global().async(
                        [reply = std::move(reply), cap, tally, deliver = std::move(deliver)]() mutable {
                            decodeReply(*reply, cap, tally.get());
                            platform::replyOnMain(
                                [reply = std::move(reply), deliver = std::move(deliver)]() mutable {
                                    deliver(std::move(reply));
                                    releaseFreedHeap();
                                });
                        });
                    return;
                }
                flight->end();
                const auto& error = *r.error;
                logLine("failure", *request, logged, std::to_string(error.code));
                observer.onFailure(
                    RequestError::layer(RequestError::Kind::Transport, error.code, error.message, logged).wrapped());
            });
        return rx::Disposable::create([flight] {
            if (flight->done) return;
            flight->task->cancel();
            // A cancelled request ends for its stack too, so its indicator goes.
            flight->end();
        });
    });
}

std::string loggableURL(std::string_view url) {
    url = url.substr(0, url.find_first_of("?#"));
    const auto scheme = url.find("://");
    const auto authority = scheme == std::string_view::npos ? 0 : scheme + 3;
    const auto pathStart = std::min(url.find('/', authority), url.size());
    const auto at = url.substr(authority, pathStart - authority).rfind('@');
    if (at == std::string_view::npos) return std::string(url);
    return std::string(url.substr(0, authority)) + std::string(url.substr(authority + at + 1));
}

}  // namespace Keelbase
