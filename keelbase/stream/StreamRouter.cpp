/*
 * Keeps two mirrored indexes, subscriber to channels and channel to subscribers, and delivers a
 * frame by looking its channel up in the second. Every change of a subscription updates both, so
 * an id listed under a channel has a handler.
 */
#include "keelbase/stream/StreamRouter.hpp"

#include <algorithm>

namespace Keelbase {

StreamRouter::Id StreamRouter::add(Handler handler) {
    const Id id = ++nextId_;
    handlers_.emplace(id, std::make_shared<Handler>(std::move(handler)));
    channelsOf_[id];
    return id;
}

void StreamRouter::remove(Id id) {
    // Takes the id out of the channel lists first: an id left there without its handler would make
    // `at` throw in `route`.
    setChannels(id, {});
    handlers_.erase(id);
    channelsOf_.erase(id);
}

void StreamRouter::unlink(Id id, const std::string& channel) {
    auto found = byChannel_.find(channel);
    if (found == byChannel_.end()) return;
    auto& ids = found->second;
    ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
    // An entry goes with its last id, because `takes` and `route` read its mere presence as a
    // subscriber.
    if (ids.empty()) byChannel_.erase(found);
}

void StreamRouter::setChannels(Id id, const std::unordered_set<std::string>& channels) {
    auto owned = channelsOf_.find(id);
    if (owned == channelsOf_.end()) return;
    for (const auto& channel : owned->second) {
        // Going from {a, b} to {b, c} unlinks a and appends c, while b keeps its place in the
        // delivery order.
        if (!channels.contains(channel)) unlink(id, channel);
    }
    for (const auto& channel : channels) {
        if (!owned->second.contains(channel)) byChannel_[channel].push_back(id);
    }
    owned->second = channels;
}

void StreamRouter::addChannel(Id id, const std::string& channel) {
    auto owned = channelsOf_.find(id);
    if (owned == channelsOf_.end() || !owned->second.insert(channel).second) return;
    byChannel_[channel].push_back(id);
}

void StreamRouter::removeChannel(Id id, const std::string& channel) {
    auto owned = channelsOf_.find(id);
    if (owned == channelsOf_.end() || owned->second.erase(channel) == 0) return;
    unlink(id, channel);
}

bool StreamRouter::takes(std::string_view channel) const {
    return byChannel_.find(channel) != byChannel_.end();
}

void StreamRouter::setFallback(Handler handler) {
    fallback_ = handler ? std::make_shared<Handler>(std::move(handler)) : nullptr;
}

bool StreamRouter::route(platform::ValueObject frame) {
    const platform::Value* channelValue = frame.find("channel");
    const std::string* text = channelValue ? channelValue->string() : nullptr;
    if (!text) return false;
    // Copied because `text` points into the frame, which is moved away below.
    const std::string channel = *text;
    auto found = byChannel_.find(std::string_view(channel));
    if (found == byChannel_.end()) {
        // Held while it runs: a handler may change the routes.
        if (auto fallback = fallback_) (*fallback)(channel, std::move(frame));
        return true;
    }
    if (found->second.size() == 1) {
        auto handler = handlers_.at(found->second.front());
        (*handler)(channel, std::move(frame));
        return true;
    }
    // The loop runs over its own list, since a handler may change `byChannel_`; one removed midway
    // still gets this frame.
    std::vector<std::shared_ptr<Handler>> takers;
    for (Id id : found->second) takers.push_back(handlers_.at(id));
    for (std::size_t i = 0; i < takers.size(); ++i) {
        (*takers[i])(channel, i + 1 == takers.size() ? std::move(frame) : frame);
    }
    return true;
}

}  // namespace Keelbase
