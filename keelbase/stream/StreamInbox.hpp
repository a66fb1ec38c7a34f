#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/foundation/Value.hpp"
#include "platform/net/WebSocket.hpp"

namespace Keelbase {

// Frames of one connection on their way from the socket to the main queue.
// The network thread hands them in as they arrive; one background job at a
// time inflates and parses them; they wait, per channel, until one task of
// the main queue takes them all. A frame that carries a channel's whole state
// (a book, a ticker) replaces the one of its channel still waiting; other
// frames keep their order, the oldest dropped past a bound. While more raw
// bytes wait than the bound allows, the socket stops reading, so a peer that
// sends faster than frames are decoded is held back by the transport and
// neither memory nor the main queue grow with it.
class StreamInbox : public platform::WebSocketFrameSink, public std::enable_shared_from_this<StreamInbox> {
public:
    struct Limits {
        // Inflated size of one frame; past it the frame is dropped.
        std::size_t maxFrameBytes = 2u * 1024u * 1024u;
        // A book keeps at most this many levels a side; 0 keeps them all.
        std::size_t maxBookLevels = 0;
        // Raw bytes waiting to be decoded before the socket is paused.
        std::size_t rawBytes = 4u * 1024u * 1024u;
        // Frames waiting for the main queue: per channel, and in all (also
        // counted in inflated bytes).
        std::size_t framesPerChannel = 64;
        std::size_t frames = 1024;
        std::size_t frameBytes = 16u * 1024u * 1024u;
    };
    // One frame as the main queue gets it: a text message, or a decoded
    // binary one.
    struct Item {
        std::optional<platform::ValueObject> frame;
        std::string text;
    };
    // True for a channel whose pushes each carry its whole state.
    using Replaces = std::function<bool(std::string_view channel)>;
    // Runs on the main queue with the frames that waited, in order; a
    // receiver that closes the inbox meanwhile takes no more of them.
    using Deliver = std::function<void(StreamInbox&, std::vector<Item>&)>;

    StreamInbox(Limits limits, Replaces replaces, Deliver deliver);

    // Network thread.
    bool take(std::string bytes, bool text) override;
    void whenReady(std::function<void()> resume) override;

    // Main queue: a frame the receivers are done with, freed on the
    // decoding thread. Its nodes came from that thread's heap; freed on main,
    // each would contend with the decoding of the next frames.
    void release(platform::ValueObject frame);

    // Main queue: nothing more is delivered; what waits is dropped.
    void close();
    bool isClosed() const;

    // What waits now, for tests and benchmarks.
    struct Counts {
        // Frames taken from the socket since the start.
        std::size_t taken = 0;
        std::size_t rawFrames = 0;
        std::size_t rawBytes = 0;
        std::size_t frames = 0;
        std::size_t dropped = 0;
        std::size_t replaced = 0;
    };
    Counts counts() const;

    // Cuts each side of the frame's book ("tick" asks, buys, bids) to
    // `levels`; 0 keeps them all.
    static void capBook(platform::ValueObject& frame, std::size_t levels);

private:
    struct Raw {
        std::string bytes;
        bool text = false;
    };
    struct Waiting {
        Item item;
        std::size_t bytes = 0;
        bool whole = false;
    };
    struct Channel {
        std::string name;
        std::deque<Waiting> items;
    };

    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    using SlotMap = std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>>;
    // What the main queue is done with, freed on the decoding thread whose
    // heap it came from.
    struct Spent {
        std::vector<platform::ValueObject> frames;
        std::deque<Channel> channels;
        SlotMap slots;
    };

    void startDraining();
    void drain();
    // Main queue: hands released frames, and a flush's emptied channels, to
    // the decoding thread; empties `frames`.
    void handBack(std::vector<platform::ValueObject>& frames, std::deque<Channel> channels = {}, SlotMap slots = {});
    std::optional<Waiting> decode(Raw& raw);
    // Under the lock.
    void hold(Waiting waiting, std::string_view channel);
    void dropOldest();
    void flush();

    const Limits limits_;
    const Replaces replaces_;
    const Deliver deliver_;
    const std::size_t lane_;

    mutable std::mutex mutex_;
    std::deque<Raw> raw_;
    Spent spent_;
    std::size_t rawBytes_ = 0;
    bool decoding_ = false;
    std::function<void()> resume_;
    // Channels in the order their first waiting frame came; a channel's
    // place is its index counted from the first ever held, so dropping the
    // front moves no other.
    std::deque<Channel> channels_;
    SlotMap slotOf_;
    std::size_t firstSlot_ = 0;
    std::size_t frames_ = 0;
    std::size_t frameBytes_ = 0;
    std::size_t taken_ = 0;
    std::size_t dropped_ = 0;
    std::size_t replaced_ = 0;
    bool flushPosted_ = false;
    std::size_t decodedSincePost_ = 0;
    std::size_t decodedBytesSincePost_ = 0;
    bool closed_ = false;
    // Main queue only: frames released while a flush delivers, handed back
    // together when it ends.
    bool delivering_ = false;
    std::vector<platform::ValueObject> releasedInFlush_;
    // Only the decoding job touches it.
    std::vector<std::uint8_t> inflated_;
};

}  // namespace Keelbase
