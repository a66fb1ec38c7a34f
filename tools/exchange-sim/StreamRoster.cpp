/*
 * Keeps the connections of a simulated stream, each with the channels it asked for, and interprets
 * the text messages they send. A connection enters through open(), its messages go through take(),
 * which changes its channel set and hands back what the caller has to answer, and it leaves
 * through close(), shut() or dropAll(). The reading methods return copies made under the lock, so
 * their callers can work on them without holding it. The methods here lock the owner's mutex
 * themselves, and a std::mutex can't be locked twice by one thread, so the owner must release it
 * before calling them.
 */
#include "exchange-sim/StreamRoster.hpp"

#include <boost/json/parse.hpp>

namespace ExchangeSim {

void StreamRoster::open(const WsSessionPtr& session) {
    // After shut() a connection is neither stored nor counted. An id seen before gets a fresh
    // entry with no channels, and the accepted count still rises.
    std::lock_guard lock(mutex_);
    if (shut_) return;
    sessions[session->id()] = Entry{session, {}};
    ++accepted_;
}

// Takes a JSON integer, or a string that starts with one: "12" and "12abc" both give 12. Text
// without leading digits, a number out of range and any other JSON type give the fallback.
std::int64_t StreamMessage::integer(std::string_view key, std::int64_t fallback) const {
    const auto* v = params.if_contains(key);
    if (v && v->is_int64()) return v->as_int64();
    if (v && v->is_string()) {
        try {
            return std::stoll(std::string(v->as_string()));
        } catch (...) {
            return fallback;
        }
    }
    return fallback;
}

std::vector<std::string> splitStreamChannels(std::string_view text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        const auto comma = text.find(',', start);
        // For the last piece comma is npos, and substr cuts the huge length down to what is left.
        // Empty pieces are skipped, so "a,,b," gives "a" and "b".
        auto piece = text.substr(start, comma - start);
        if (!piece.empty()) out.emplace_back(piece);
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return out;
}

std::optional<StreamMessage> StreamRoster::take(std::uint64_t session, const std::string& text) {
    boost::system::error_code ec;
    // Parsing needs no shared state, so it runs before the lock is taken.
    const boost::json::value parsed = boost::json::parse(text, ec);
    std::lock_guard lock(mutex_);
    // Recorded before any check, so broken JSON and texts of connections already closed are kept
    // too.
    received.push_back(text);
    auto it = sessions.find(session);
    if (ec || !parsed.is_object() || it == sessions.end()) return std::nullopt;
    const auto& object = parsed.as_object();
    if (object.contains("pong")) {
        ++pongs;
        return std::nullopt;
    }
    const auto* event = object.if_contains("event");
    const auto* params = object.if_contains("params");
    if (!event || !event->is_string() || !params || !params->is_object()) return std::nullopt;
    StreamMessage message;
    message.params = params->as_object();
    // Numbers become text, so a "cb_id" of 7 and one of "7" read alike; a missing key or another
    // type gives an empty string.
    const auto textOf = [&](std::string_view key) -> std::string {
        const auto* v = message.params.if_contains(key);
        if (!v) return {};
        if (v->is_string()) return std::string(v->as_string());
        if (v->is_int64()) return std::to_string(v->as_int64());
        return {};
    };
    message.channels = splitStreamChannels(textOf("channel"));
    message.cbid = textOf("cb_id");
    const std::string_view name(event->as_string());
    auto& channels = it->second.channels;
    if (name == "sub" || name == "sub_batch") {
        channels.insert(message.channels.begin(), message.channels.end());
        message.kind = StreamMessage::Kind::subscribe;
        return message;
    }
    // An unsubscription changes the set but gives the caller no message to act on.
    if (name == "unsub" || name == "unsub_batch") {
        for (const auto& channel : message.channels) channels.erase(channel);
        return std::nullopt;
    }
    if (name == "req") {
        message.kind = StreamMessage::Kind::request;
        return message;
    }
    return std::nullopt;
}

void StreamRoster::close(std::uint64_t id) {
    std::lock_guard lock(mutex_);
    sessions.erase(id);
}

void StreamRoster::shut() {
    std::lock_guard lock(mutex_);
    shut_ = true;
    sessions.clear();
}

void StreamRoster::dropAll() {
    std::vector<WsSessionPtr> targets;
    {
        // Connections are collected under the lock and dropped after it, so a drop that leads back
        // to close() can take the mutex. Unlike shut(), this leaves the roster open to new
        // connections.
        std::lock_guard lock(mutex_);
        for (const auto& [id, entry] : sessions) targets.push_back(entry.session);
        sessions.clear();
    }
    for (const auto& session : targets) session->drop();
}

std::vector<WsSessionPtr> StreamRoster::openSessions() const {
    std::lock_guard lock(mutex_);
    std::vector<WsSessionPtr> out;
    for (const auto& [id, entry] : sessions) out.push_back(entry.session);
    return out;
}

std::vector<std::pair<WsSessionPtr, std::vector<std::string>>> StreamRoster::targets() const {
    std::lock_guard lock(mutex_);
    std::vector<std::pair<WsSessionPtr, std::vector<std::string>>> out;
    for (const auto& [id, entry] : sessions)
        out.emplace_back(entry.session, std::vector<std::string>(entry.channels.begin(), entry.channels.end()));
    return out;
}

std::size_t StreamRoster::sessionCount() const {
    std::lock_guard lock(mutex_);
    return sessions.size();
}

std::size_t StreamRoster::acceptedCount() const {
    std::lock_guard lock(mutex_);
    return accepted_;
}

std::vector<std::string> StreamRoster::receivedTexts() const {
    std::lock_guard lock(mutex_);
    return received;
}

std::vector<std::string> StreamRoster::subscribedChannels() const {
    std::lock_guard lock(mutex_);
    // The set merges channels that several connections share, so each appears once.
    std::set<std::string> all;
    for (const auto& [id, entry] : sessions) all.insert(entry.channels.begin(), entry.channels.end());
    return {all.begin(), all.end()};
}

std::size_t StreamRoster::pongCount() const {
    std::lock_guard lock(mutex_);
    return pongs;
}

}  // namespace ExchangeSim
