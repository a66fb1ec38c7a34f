#include "exchange-sim/StreamRoster.hpp"

#include "exchange-sim/market/MarketStream.hpp"

namespace ExchangeSim {

void StreamRoster::open(const WsSessionPtr& session) {
    std::lock_guard lock(mutex_);
    if (shut_) return;
    sessions[session->id()] = Entry{session, {}};
    ++accepted_;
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
    std::set<std::string> all;
    for (const auto& [id, entry] : sessions) all.insert(entry.channels.begin(), entry.channels.end());
    return {all.begin(), all.end()};
}

std::size_t StreamRoster::pongCount() const {
    std::lock_guard lock(mutex_);
    return pongs;
}

std::optional<MalformedFrame> malformedFrame(std::string_view kind, std::string_view tickerChannel) {
    const std::string channel(tickerChannel);
    if (kind == "garbage") return MalformedFrame{"this is not a compressed frame"};
    if (kind == "truncated") {
        const std::string whole = MarketStream::gzip(R"({"channel":")" + channel + R"(","tick":{"close":"1"}})");
        return MalformedFrame{whole.substr(0, whole.size() / 2)};
    }
    if (kind == "notjson") return MalformedFrame{MarketStream::gzip(R"({"channel": )" + channel)};
    if (kind == "array") return MalformedFrame{MarketStream::gzip(R"([{"channel":")" + channel + R"("}])")};
    if (kind == "nochannel") return MalformedFrame{MarketStream::gzip(R"({"tick":{"close":"1"}})")};
    if (kind == "oversize") {
        // Valid JSON on a subscribed-looking channel, only too large; slow to
        // compress, so made once per channel.
        static std::mutex mutex;
        static std::map<std::string, std::string> made;
        std::lock_guard lock(mutex);
        auto [it, fresh] = made.try_emplace(channel);
        if (fresh) {
            std::string body = R"({"channel":")" + channel + R"(","tick":{"close":"1"},"pad":")";
            body.append(33u * 1024u * 1024u, 'a');
            body.append("\"}");
            it->second = MarketStream::gzip(body, 9);
        }
        return MalformedFrame{it->second};
    }
    if (kind == "text") return MalformedFrame{R"({"channel":")" + channel + R"("})", true};
    return std::nullopt;
}

}  // namespace ExchangeSim
