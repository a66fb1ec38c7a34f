#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "keelbase/foundation/StreamChannels.hpp"
#include "keelbase/stream/StreamRouter.hpp"

namespace Keelbase {

// The recorded subscriptions and requests of a stream, keyed
// "channels#event#cbid", and the set of channels they name (a batch record
// names several). `Item` has the texts `recordKey`, `event` and `channels`.
// Every change hands the new channel set to `onChannels`, which routes them.
template <typename Item>
class StreamRecordTable {
public:
    using Write = std::function<void(const Item&)>;

    std::function<void(const std::unordered_set<std::string>&)> onChannels;

    // Frames of the recorded channels go to `recorded`, every other frame to
    // `unrecorded`; the router follows the records as they change. The router
    // outlives the table (both belong to one stream owner).
    void routeThrough(StreamRouter& router, StreamRouter::Handler recorded, StreamRouter::Handler unrecorded) {
        const auto id = router.add(std::move(recorded));
        router.setFallback(std::move(unrecorded));
        onChannels = [&router, id](const std::unordered_set<std::string>& channels) {
            router.setChannels(id, channels);
        };
    }

    const std::map<std::string, Item>& items() const { return items_; }
    const std::unordered_set<std::string>& channels() const { return channels_; }

    void put(const Item& item) {
        items_.insert_or_assign(item.recordKey, item);
        changed();
    }

    // Cancels and forgets the records `match` picks: a subscription turns
    // into its cancellation and is written; a request has nothing to end and
    // is not written. With `keepRequests` matching requests stay.
    template <typename Match>
    void cancelWhere(Match match, const Write& write, bool keepRequests) {
        bool any = false;
        for (auto it = items_.begin(); it != items_.end();) {
            if (!match(it->first, it->second) || (keepRequests && it->second.event == "req")) {
                ++it;
                continue;
            }
            cancel(it->second, write);
            it = items_.erase(it);
            any = true;
        }
        if (any) changed();
    }
    void cancelAll(const Write& write) {
        cancelWhere([](const std::string&, const Item&) { return true; }, write, false);
    }
    void cancelChannel(std::string_view channel, const Write& write) {
        cancelWhere([channel](const std::string& key, const Item&) { return recordKeyChannels(key) == channel; }, write,
                    true);
    }
    bool erase(const std::string& key) {
        if (items_.erase(key) == 0) return false;
        changed();
        return true;
    }

    static void cancel(Item& item, const Write& write) {
        if (item.event == "sub") {
            item.event = "unsub";
        } else if (item.event == "sub_batch") {
            item.event = "unsub_batch";
        }
        if (item.event != "req") write(item);
    }

private:
    void changed() {
        channels_.clear();
        for (const auto& [key, item] : items_) addRecordedChannels(channels_, key, item.event);
        if (onChannels) onChannels(channels_);
    }

    std::map<std::string, Item> items_;
    std::unordered_set<std::string> channels_;
};

}  // namespace Keelbase
