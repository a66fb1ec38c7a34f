#pragma once

#include <atomic>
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
#include <utility>
#include <vector>

#include "keelbase/foundation/NameIndex.hpp"
#include "platform/foundation/Value.hpp"
#include "platform/net/WebSocket.hpp"

namespace Keelbase {

// Frames of one connection on their way from the socket to the main queue.
// The network thread hands them in as they arrive; one lane, or two side by
// side, inflate and parse them, each taking the next frame as it comes free
// (two lanes take a big frame first), and the frames are put back in the
// order they came; they wait, per channel, until one task of the main queue
// takes them all. A frame that carries a channel's whole state (a book, a
// ticker) replaces the one of its channel still waiting; other frames keep
// their order, the oldest dropped past a bound. While more raw bytes wait
// than the bound allows, the socket stops reading, so a peer that sends
// faster than frames are decoded is held back by the transport and neither
// memory nor the main queue grow with it. A small frame that finds nothing
// waiting ahead of it is decoded at once by the thread that hands it in: a
// lane's wake-up and its hand-off would cost it more than its decoding.
class StreamInbox : public platform::WebSocketFrameSink, public std::enable_shared_from_this<StreamInbox> {
public:
    // Lanes that decode one connection's frames side by side, and how many
    // frames one may run ahead of the oldest still decoding on the other: a
    // whole burst, so a lane that lost its processor a while holds the other
    // back neither from the burst nor into a sleep and a second wake.
    static constexpr std::size_t kLanes = 2;
    static constexpr std::size_t kAhead = 256;
    // A frame of at least this many raw bytes is taken before smaller ones
    // that came ahead of it, when more than one lane decodes: it would
    // otherwise be the last one left, decoded by one lane while the others
    // wait. It is still delivered in its place.
    static constexpr std::size_t kBigFrameBytes = 2048;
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
        // Frames handed back that wait for the next decoding to free them
        // before an idle lane is woken for them alone.
        std::size_t spentFrames = 1024;
        // Lanes decoding side by side, from 1 to `kLanes`.
        std::size_t lanes = kLanes;
        // Raw frames up to this size are decoded by the thread that hands
        // them in, while nothing older waits or decodes; 0: all go to lanes.
        std::size_t decodeAtOnceBytes = 0;
    };
    // The lane of a frame its taker decoded: it is freed where it is released.
    static constexpr std::uint8_t kTakerLane = kLanes;
    // One frame as the main queue gets it: a text message, or a decoded
    // binary one, with the lane that decoded it, to which `release` hands it
    // back.
    struct Item {
        std::optional<platform::ValueObject> frame;
        std::string text;
        std::uint8_t lane = 0;
    };
    // True for a channel whose pushes each carry its whole state.
    using Replaces = std::function<bool(std::string_view channel)>;
    // Runs on the main queue with the frames that waited, in order; a
    // receiver that closes the inbox meanwhile takes no more of them.
    using Deliver = std::function<void(StreamInbox&, std::vector<Item>&)>;

    StreamInbox(Limits limits, Replaces replaces, Deliver deliver);

    // Network thread: the bytes are copied in.
    bool take(std::string_view bytes, bool text) override;
    void whenReady(std::function<void()> resume) override;

    // Main queue: a frame the receivers are done with, freed on the lane
    // that decoded it (its `Item::lane`). Its nodes came from that thread's
    // heap; freed on main, each would contend with the decoding of the next
    // frames. An idle lane is not woken for it: the lane's next decoding
    // frees it, or the lane once `spentFrames` wait on all lanes, or `close`.
    void release(platform::ValueObject frame, std::size_t lane);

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
        // Frames handed back and not yet taken by their lanes to be freed.
        std::size_t spent = 0;
        // Frames decoded while an older one is not decoded yet.
        std::size_t parked = 0;
    };
    Counts counts() const;

    // A frame's text read as JSON, the lists of its "tick" (a book's sides,
    // a push's deals) cut to `levels` as they are read, so levels past them
    // are never built; 0 keeps them all. None unless it is an object.
    static std::optional<platform::ValueObject> readFrame(std::string_view text, std::size_t levels);

private:
    // Raw frames one after another in one buffer. The network thread fills
    // one while the lanes read the other; they trade places when the lanes
    // have taken all of it, so neither side allocates per frame or frees
    // what the other one allocated.
    struct RawFrames {
        struct Frame {
            std::size_t at = 0;
            std::size_t size = 0;
            bool text = false;
            // Taken ahead of its turn (a big frame).
            bool taken = false;
        };
        std::string bytes;
        std::vector<Frame> frames;
    };
    static constexpr std::uint32_t kEnd = UINT32_MAX;
    struct Waiting {
        Item item;
        std::size_t bytes = 0;
        // The next waiting frame of the same channel.
        std::uint32_t next = kEnd;
        bool whole = false;
    };
    struct Channel {
        // Its number in the batch's name index.
        std::uint32_t name = 0;
        std::uint32_t first = kEnd;
        std::uint32_t last = kEnd;
        // 0 once its frames are dropped: a frame of that name comes after
        // every channel then, as a new one.
        std::uint32_t count = 0;
    };
    // The frames waiting for one flush, grouped by channel in the order
    // their first frame came. Kept with its capacity from flush to flush,
    // so holding a frame allocates nothing; a dropped frame leaves its slot
    // empty until enough are empty to pack them.
    struct Batch {
        std::vector<Waiting> frames;
        std::vector<Channel> channels;
        // Each name to its newest channel.
        NameIndex index;
        // No channel before this one holds a frame.
        std::size_t oldest = 0;

        std::string_view nameOf(const Channel& channel) const { return index.name(channel.name); }
        // The live channel of that name, or a new one after all others.
        std::uint32_t channelFor(std::string_view name);
        void append(std::uint32_t channel, Waiting waiting);
        // Unlinks the frame after `previous`, or the first, and gives it up.
        Item remove(std::uint32_t channel, std::uint32_t previous);
        // Packs the frames and channels still waiting into fresh storage.
        void pack(std::size_t live);
        void clear();
    };

    // A frame taken by a lane, in arrival order, until its turn to be held.
    struct Slot {
        std::optional<Waiting> decoded;
        bool done = false;
    };
    // One decoding lane: what it is handed back under the lock, and what
    // only its own job touches, on lines of its own.
    struct alignas(64) Lane {
        std::size_t number = 0;
        // Under the lock: a job runs or is posted; it holds a frame it took.
        bool decoding = false;
        bool busy = false;
        std::vector<platform::ValueObject> spent;
        // Only its job: the frame it decodes, copied out of the shared
        // buffer, the frames handed back it frees one per decode, and the
        // inflated bytes.
        alignas(64) std::string bytes;
        std::vector<platform::ValueObject> handedBack;
        std::size_t nextToFree = 0;
        std::vector<std::uint8_t> inflated;
    };

    void startDraining(std::size_t lane);
    void drain(std::size_t lane);
    // Main queue: hands released frames, by lane, to their lanes; empties `frames`.
    void handBack(std::vector<platform::ValueObject> (&frames)[kLanes]);
    // Under the lock: marks each idle lane with frames handed back to start.
    void startSpentLocked(bool (&start)[kLanes]);
    std::optional<Waiting> decode(Lane& lane, bool text);
    std::optional<Waiting> decode(std::string_view bytes, std::vector<std::uint8_t>& inflated, bool text) const;
    // The taker's decoding of a small frame; false, having done nothing,
    // while anything older is still to be decoded or placed.
    bool takeAtOnce(std::string_view bytes, bool text, bool& more);
    // Under the lock: the buffer and frame of arrival number `seq`.
    std::pair<RawFrames*, RawFrames::Frame*> rawLocked(std::uint64_t seq);
    // Under the lock: moves past frames taken ahead of their turn, and to
    // the other buffer once this one is all taken.
    void skipTakenLocked();
    // Under the lock: the arrival number of the frame this lane takes next,
    // or none while it may not run further ahead.
    std::optional<std::uint64_t> nextToTakeLocked();
    // Under the lock. An idle lane to start while more frames wait than the
    // lanes about to take one will take, marked as decoding; or none.
    std::optional<std::size_t> laneToStartLocked();
    // Under the lock: the decoded frame (or none) of slot `seq`, and every
    // frame ready after the oldest, held in arrival order.
    void placeLocked(std::uint64_t seq, std::optional<Waiting> decoded);
    // Under the lock.
    void hold(Waiting waiting, std::string_view channel);
    void dropOldest();
    // A frame stood in for or dropped goes back to its lane to be freed.
    void spendLocked(Item item);
    // Under the lock: whether the main queue is to be woken now; marks it so.
    bool flushDueLocked();
    void postFlush();
    void flush();

    const Limits limits_;
    const std::size_t laneCount_;
    const Replaces replaces_;
    const Deliver deliver_;

    mutable std::mutex mutex_;
    RawFrames raw_;
    std::size_t rawFrames_ = 0;
    std::size_t rawBytes_ = 0;
    // The raw frames the lanes take from, the arrival number of its first,
    // and the next of them in turn.
    RawFrames reading_;
    std::uint64_t readingSeq_ = 0;
    std::size_t nextRaw_ = 0;
    // Arrival numbers of the big frames not yet taken, oldest first.
    std::deque<std::uint64_t> big_;
    // Slots of the frames taken and not yet held, by arrival number.
    std::vector<Slot> slots_ = std::vector<Slot>(kAhead);
    // One past the newest frame taken.
    std::uint64_t takenEnd_ = 0;
    std::uint64_t nextToHold_ = 0;
    std::size_t parked_ = 0;
    std::size_t parkedBytes_ = 0;
    std::function<void()> resume_;
    Batch batch_;
    std::size_t frames_ = 0;
    std::size_t frameBytes_ = 0;
    std::size_t taken_ = 0;
    std::size_t dropped_ = 0;
    std::size_t replaced_ = 0;
    bool flushPosted_ = false;
    std::size_t decodedSincePost_ = 0;
    std::size_t decodedBytesSincePost_ = 0;
    // Written under the lock; read without it by `isClosed`, which a
    // receiver asks once a frame while the lane takes the lock once a frame.
    std::atomic<bool> closed_{false};
    // Main queue only: the batch being delivered and its items, kept for
    // the next flush; frames released while a flush delivers are handed
    // back together when it ends.
    Batch flushing_;
    std::vector<Item> items_;
    bool delivering_ = false;
    std::vector<platform::ValueObject> releasedInFlush_[kLanes];
    Lane lanes_[kLanes];
    // Under the lock: a taker decodes a frame of its own; its buffer.
    bool takerDecoding_ = false;
    std::vector<std::uint8_t> takerInflated_;
};

}  // namespace Keelbase
