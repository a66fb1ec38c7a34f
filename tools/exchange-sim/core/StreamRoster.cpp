/*
 * Keeps the open sessions with their subscribed channels and turns each client text into a change
 * of them. `take` parses the text and checks its channels before locking, then applies the result
 * and hands back only what needs an answer. State is guarded by a mutex shared with the owner, so
 * no method may be called with it held. Lists are returned as copies, which lets callers send
 * without the lock.
 */
#include "exchange-sim/core/StreamRoster.hpp"

#include <boost/json/parse.hpp>

namespace ExchangeSim {

void StreamRoster::open(const WsSessionPtr& session) {
    std::lock_guard lock(mutex_);
    // A connection arriving after `shut` is neither kept nor counted.
    if (shut_) return;
    sessions[session->id()] = Entry{session, {}};
    ++accepted_;
}

// Takes an integer or a string that starts with one: 12, "12" and "12abc" all give 12. Text
// without a leading number, a value out of range or another JSON type gives the fallback.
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

// Empty pieces are skipped, so "a,,b," gives a and b, and an empty text gives no channels.
// Duplicates and spaces are kept.
std::vector<std::string> splitStreamChannels(std::string_view text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        const auto comma = text.find(',', start);
        // Without a further comma the count is huge, and `substr` cuts it to the end of the text.
        auto piece = text.substr(start, comma - start);
        if (!piece.empty()) out.emplace_back(piece);
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return out;
}

namespace {

// `none` covers both unreadable text and events not known here.
enum class StreamVerb { none, pong, subscribe, unsubscribe, request };

struct ReadText {
    StreamVerb verb = StreamVerb::none;
    StreamMessage message;
};

ReadText readStreamText(const std::string& text) {
    ReadText read;
    boost::system::error_code ec;
    const boost::json::value parsed = boost::json::parse(text, ec);
    if (ec || !parsed.is_object()) return read;
    const auto& object = parsed.as_object();
    // Checked before `event`, so the key alone makes a message a pong, whatever its value.
    if (object.contains("pong")) {
        read.verb = StreamVerb::pong;
        return read;
    }
    const auto* event = object.if_contains("event");
    const auto* params = object.if_contains("params");
    if (!event || !event->is_string() || !params || !params->is_object()) return read;
    StreamMessage& message = read.message;
    message.params = params->as_object();
    // Integers become text, so a `cb_id` of 7 is returned as "7"; other types read as missing.
    const auto textOf = [&](std::string_view key) -> std::string {
        const auto* v = message.params.if_contains(key);
        if (!v) return {};
        if (v->is_string()) return std::string(v->as_string());
        if (v->is_int64()) return std::to_string(v->as_int64());
        return {};
    };
    message.channels = splitStreamChannels(textOf("channel"));
    message.cbid = textOf("cb_id");
    message.event = std::string(event->as_string());
    if (message.event == "sub" || message.event == "sub_batch") {
        read.verb = StreamVerb::subscribe;
        message.kind = StreamMessage::Kind::subscribe;
    } else if (message.event == "unsub" || message.event == "unsub_batch") {
        // `kind` is left at its default, since `take` never returns an unsubscription.
        read.verb = StreamVerb::unsubscribe;
    } else if (message.event == "req") {
        read.verb = StreamVerb::request;
        message.kind = StreamMessage::Kind::request;
    }
    return read;
}

}  // namespace

std::optional<StreamMessage> StreamRoster::take(std::uint64_t session, const std::string& text,
                                                const ChannelCheck& known) {
    ReadText read = readStreamText(text);
    StreamMessage& message = read.message;
    // The stream is asked before the lock is taken: it has a lock of its own.
    std::vector<bool> served;
    if (read.verb == StreamVerb::subscribe || read.verb == StreamVerb::request) {
        served.reserve(message.channels.size());
        // Without a check every channel counts as known. The results line up by index with
        // `message.channels`, which must not be reordered before the loop below.
        for (const auto& channel : message.channels) served.push_back(!known || known(channel));
    }
    std::lock_guard lock(mutex_);
    // Recorded before any check, so unreadable texts and those of sessions no longer listed are
    // kept too.
    received.push_back(text);
    auto it = sessions.find(session);
    if (it == sessions.end()) return std::nullopt;
    auto& channels = it->second.channels;
    switch (read.verb) {
        case StreamVerb::none:
            return std::nullopt;
        case StreamVerb::pong:
            ++pongs;
            return std::nullopt;
        case StreamVerb::unsubscribe:
            // Channels that were not subscribed are passed over without a reply.
            for (const auto& channel : message.channels) channels.erase(channel);
            return std::nullopt;
        case StreamVerb::subscribe:
        case StreamVerb::request:
            break;
    }
    std::vector<std::string> taken;
    for (std::size_t i = 0; i < message.channels.size(); ++i) {
        std::string& channel = message.channels[i];
        if (!served[i]) {
            message.refused.emplace_back(std::move(channel), kUnknownChannel);
            continue;
        }
        // Only a new subscription counts against the cap. A repeated one is taken again and so
        // gets another first frame, and a request changes nothing in the set. With one place left,
        // a batch "a,b" of new channels takes a and refuses b.
        if (read.verb == StreamVerb::subscribe && !channels.contains(channel)) {
            if (channels.size() >= kMaxChannelsPerSession) {
                message.refused.emplace_back(std::move(channel), kTooManyChannels);
                continue;
            }
            channels.insert(channel);
        }
        taken.push_back(std::move(channel));
    }
    message.channels = std::move(taken);
    // `message` is a reference into `read`, so without the explicit move it would be copied.
    return std::move(message);
}

// An id already gone, as after `dropAll`, is ignored.
void StreamRoster::close(std::uint64_t id) {
    std::lock_guard lock(mutex_);
    sessions.erase(id);
}

void StreamRoster::shut() {
    std::lock_guard lock(mutex_);
    shut_ = true;
    sessions.clear();
}

// The sessions are copied out and dropped after the lock is released, because a close callback
// takes the same mutex.
void StreamRoster::dropAll() {
    std::vector<WsSessionPtr> targets;
    {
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

// Channels are copied with their sessions, so a round may still send to a connection that
// unsubscribes or closes meanwhile.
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
    // The set merges and sorts: sessions on {b, a} and {b, c} give a, b, c.
    std::set<std::string> all;
    for (const auto& [id, entry] : sessions) all.insert(entry.channels.begin(), entry.channels.end());
    return {all.begin(), all.end()};
}

std::size_t StreamRoster::pongCount() const {
    std::lock_guard lock(mutex_);
    return pongs;
}

}  // namespace ExchangeSim
