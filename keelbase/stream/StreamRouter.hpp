#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/foundation/Value.hpp"

namespace Keelbase {

// Hands each frame to the subscribers of its "channel", matched whole: a
// channel that begins another one never gets the other's frames. Frames of
// a channel nobody took go to the fallback. Main thread only.
class StreamRouter {
public:
    using Handler = std::function<void(const std::string& channel, platform::ValueObject frame)>;
    using Id = std::uint64_t;

    Id add(Handler handler);
    void remove(Id id);
    // The channels the subscriber takes from now on, instead of its earlier ones.
    void setChannels(Id id, const std::unordered_set<std::string>& channels);
    void addChannel(Id id, const std::string& channel);
    void removeChannel(Id id, const std::string& channel);
    bool takes(std::string_view channel) const;

    void setFallback(Handler handler);

    // False when the frame has no text "channel" (and nobody got it).
    bool route(platform::ValueObject frame);

private:
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    void unlink(Id id, const std::string& channel);

    Id nextId_ = 0;
    std::map<Id, std::unordered_set<std::string>> channelsOf_;
    std::map<Id, std::shared_ptr<Handler>> handlers_;
    std::unordered_map<std::string, std::vector<Id>, TextHash, std::equal_to<>> byChannel_;
    std::shared_ptr<Handler> fallback_;
};

}  // namespace Keelbase
