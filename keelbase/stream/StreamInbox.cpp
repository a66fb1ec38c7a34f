#include "keelbase/stream/StreamInbox.hpp"

#include <algorithm>
#include <atomic>

#include "platform/core/DispatchQueue.hpp"
#include "platform/core/ThreadCheck.hpp"
#include "platform/foundation/Compression.hpp"
#include "platform/foundation/Json.hpp"

namespace Keelbase {

namespace {

// Frames without a text channel (pings, text messages, replies without one)
// wait under names no channel can have.
constexpr std::string_view kNoChannel{"\x01", 1};
constexpr std::string_view kText{"\x02", 1};
// Decoded frames, or inflated bytes, that wake the main queue during a burst.
constexpr std::size_t kFramesPerTask = 32;
constexpr std::size_t kBytesPerTask = 256u * 1024u;

std::string_view channelOf(const platform::ValueObject& frame) {
    const platform::Value* channel = frame.find("channel");
    const std::string* text = channel ? channel->string() : nullptr;
    return text ? std::string_view(*text) : kNoChannel;
}

}  // namespace

StreamInbox::StreamInbox(Limits limits, Replaces replaces, Deliver deliver)
    : limits_(limits), replaces_(std::move(replaces)), deliver_(std::move(deliver)), lane_([] {
          static std::atomic<std::size_t> next{0};
          return next++;
      }()) {}

// Always on the inbox's own lane: a frame's nodes are then taken and given
// back by one thread, where hopping between threads made every free cross
// heaps.
void StreamInbox::startDraining() {
    platform::DispatchQueue::global().asyncOnLane(lane_, [self = shared_from_this()] { self->drain(); });
}

bool StreamInbox::take(std::string bytes, bool text) {
    bool start = false;
    bool more = true;
    {
        std::lock_guard lock(mutex_);
        if (closed_) return true;
        ++taken_;
        rawBytes_ += bytes.size();
        raw_.push_back({std::move(bytes), text});
        start = !decoding_;
        decoding_ = true;
        more = rawBytes_ < limits_.rawBytes;
    }
    if (start) startDraining();
    return more;
}

void StreamInbox::whenReady(std::function<void()> resume) {
    {
        std::lock_guard lock(mutex_);
        if (!closed_ && rawBytes_ >= limits_.rawBytes) {
            resume_ = std::move(resume);
            return;
        }
    }
    resume();
}

void StreamInbox::close() {
    PLATFORM_DCHECK_MAIN_THREAD();
    std::function<void()> resume;
    std::deque<Raw> raw;
    std::deque<Channel> channels;
    Spent spent;
    {
        std::lock_guard lock(mutex_);
        closed_ = true;
        raw.swap(raw_);
        std::swap(spent, spent_);
        channels.swap(channels_);
        slotOf_.clear();
        rawBytes_ = frames_ = frameBytes_ = 0;
        resume.swap(resume_);
    }
    // A paused socket is let go, so that its close is not held up.
    if (resume) resume();
}

void StreamInbox::release(platform::ValueObject frame) {
    PLATFORM_DCHECK_MAIN_THREAD();
    if (delivering_) {
        releasedInFlush_.push_back(std::move(frame));
        return;
    }
    std::vector<platform::ValueObject> one;
    one.push_back(std::move(frame));
    handBack(one);
}

void StreamInbox::handBack(std::vector<platform::ValueObject>& frames, std::deque<Channel> channels, SlotMap slots) {
    if (frames.empty() && channels.empty() && slots.empty()) return;
    bool start = false;
    {
        std::unique_lock lock(mutex_);
        if (closed_) {
            lock.unlock();
            frames.clear();
            return;
        }
        if (spent_.frames.empty()) {
            spent_.frames.swap(frames);
        } else {
            std::move(frames.begin(), frames.end(), std::back_inserter(spent_.frames));
        }
        // One flush's containers wait at a time; while an older one does,
        // these are freed here.
        if (spent_.channels.empty()) spent_.channels.swap(channels);
        if (spent_.slots.empty()) spent_.slots.swap(slots);
        start = !decoding_;
        decoding_ = true;
    }
    frames.clear();
    if (start) startDraining();
}

bool StreamInbox::isClosed() const {
    std::lock_guard lock(mutex_);
    return closed_;
}

StreamInbox::Counts StreamInbox::counts() const {
    std::lock_guard lock(mutex_);
    return {taken_, raw_.size(), rawBytes_, frames_, dropped_, replaced_};
}

void StreamInbox::capBook(platform::ValueObject& frame, std::size_t levels) {
    if (levels == 0) return;
    platform::Value* tick = frame.find("tick");
    platform::ValueObject* book = tick ? tick->object() : nullptr;
    if (!book) return;
    for (const char* side : {"asks", "buys", "bids"}) {
        platform::Value* found = book->find(side);
        platform::Value::Array* rows = found ? found->array() : nullptr;
        if (rows && rows->size() > levels)
            rows->erase(rows->begin() + static_cast<std::ptrdiff_t>(levels), rows->end());
    }
}

std::optional<StreamInbox::Waiting> StreamInbox::decode(Raw& raw) {
    if (raw.text) {
        Waiting waiting;
        waiting.bytes = raw.bytes.size();
        waiting.item.text = std::move(raw.bytes);
        return waiting;
    }
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(raw.bytes.data());
    if (raw.bytes.empty() || platform::Compression::inflate(std::span(bytes, raw.bytes.size()), inflated_,
                                                            limits_.maxFrameBytes) != platform::InflateError::None)
        return std::nullopt;
    auto parsed =
        platform::json::parse(std::string_view(reinterpret_cast<const char*>(inflated_.data()), inflated_.size()));
    if (!parsed || !parsed->isObject()) return std::nullopt;
    Waiting waiting;
    waiting.bytes = inflated_.size();
    waiting.item.frame = std::move(*parsed->object());
    // A huge book is cut here, so the main queue never walks its levels.
    capBook(*waiting.item.frame, limits_.maxBookLevels);
    // A reply answers a request and is never stood in for by a push.
    const std::string_view channel = channelOf(*waiting.item.frame);
    waiting.whole = channel != kNoChannel && !waiting.item.frame->find("event_rep") && replaces_ && replaces_(channel);
    return waiting;
}

void StreamInbox::drain() {
    // Frames handed back are freed one per frame decoded: each free then
    // leaves warm memory for the decode that follows, where freeing a whole
    // batch at once left the next decodes taking cold memory.
    std::vector<platform::ValueObject> handedBack;
    std::size_t nextToFree = 0;
    while (true) {
        Raw raw;
        std::function<void()> resume;
        Spent spent;
        {
            std::lock_guard lock(mutex_);
            std::swap(spent, spent_);
            if (raw_.empty() || closed_) {
                decoding_ = false;
                return;
            }
            raw = std::move(raw_.front());
            raw_.pop_front();
            rawBytes_ -= raw.bytes.size();
            // Reading goes on once half the bound is free again.
            if (resume_ && rawBytes_ <= limits_.rawBytes / 2) resume.swap(resume_);
        }
        if (resume) resume();
        std::move(spent.frames.begin(), spent.frames.end(), std::back_inserter(handedBack));
        spent.frames.clear();
        if (nextToFree < handedBack.size()) handedBack[nextToFree++] = platform::ValueObject();
        if (nextToFree == handedBack.size()) {
            handedBack.clear();
            nextToFree = 0;
        }
        auto waiting = decode(raw);
        bool post = false;
        {
            std::lock_guard lock(mutex_);
            if (closed_) continue;
            if (waiting) {
                ++decodedSincePost_;
                decodedBytesSincePost_ += waiting->bytes;
                const std::string_view channel = waiting->item.frame ? channelOf(*waiting->item.frame) : kText;
                hold(std::move(*waiting), channel);
            }
            // A burst goes to the main queue in few tasks, each waking it
            // once: when nothing more waits to be decoded, or every so many
            // frames or bytes, so a flood that never pauses still reaches it.
            post = !flushPosted_ && frames_ > 0 &&
                   (raw_.empty() || decodedSincePost_ >= kFramesPerTask || decodedBytesSincePost_ >= kBytesPerTask);
            if (post) {
                flushPosted_ = true;
                decodedSincePost_ = decodedBytesSincePost_ = 0;
            }
        }
        if (post) {
            platform::DispatchQueue::main().async([weak = weak_from_this()] {
                if (auto self = weak.lock()) self->flush();
            });
        }
    }
}

void StreamInbox::hold(Waiting waiting, std::string_view name) {
    auto slot = slotOf_.find(name);
    if (slot == slotOf_.end()) {
        slot = slotOf_.emplace(std::string(name), firstSlot_ + channels_.size()).first;
        channels_.push_back(Channel{slot->first, {}});
    }
    Channel& channel = channels_[slot->second - firstSlot_];
    if (waiting.whole) {
        const auto stale =
            std::find_if(channel.items.begin(), channel.items.end(), [](const Waiting& item) { return item.whole; });
        if (stale != channel.items.end()) {
            frameBytes_ -= stale->bytes;
            --frames_;
            ++replaced_;
            channel.items.erase(stale);
        }
    }
    frameBytes_ += waiting.bytes;
    ++frames_;
    channel.items.push_back(std::move(waiting));
    if (channel.items.size() > limits_.framesPerChannel) {
        frameBytes_ -= channel.items.front().bytes;
        --frames_;
        ++dropped_;
        channel.items.pop_front();
    }
    while (frames_ > limits_.frames || (frameBytes_ > limits_.frameBytes && frames_ > 1)) dropOldest();
}

void StreamInbox::dropOldest() {
    Channel& oldest = channels_.front();
    frameBytes_ -= oldest.items.front().bytes;
    --frames_;
    ++dropped_;
    oldest.items.pop_front();
    if (!oldest.items.empty()) return;
    slotOf_.erase(oldest.name);
    channels_.pop_front();
    ++firstSlot_;
}

void StreamInbox::flush() {
    PLATFORM_DCHECK_MAIN_THREAD();
    std::deque<Channel> channels;
    SlotMap slots;
    {
        std::lock_guard lock(mutex_);
        flushPosted_ = false;
        if (closed_) return;
        channels.swap(channels_);
        slots.swap(slotOf_);
        firstSlot_ = 0;
        frames_ = frameBytes_ = 0;
    }
    std::vector<Item> items;
    for (auto& channel : channels)
        for (auto& waiting : channel.items) items.push_back(std::move(waiting.item));
    // One hand-back for the whole batch instead of a lock per frame.
    delivering_ = true;
    deliver_(*this, items);
    delivering_ = false;
    // The channels' names and nodes came from the decoding thread's heap too.
    handBack(releasedInFlush_, std::move(channels), std::move(slots));
}

}  // namespace Keelbase
