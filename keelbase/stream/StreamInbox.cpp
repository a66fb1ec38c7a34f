#include "keelbase/stream/StreamInbox.hpp"

#include <algorithm>
#include <atomic>
#include <utility>

#include "platform/core/DispatchQueue.hpp"
#include "platform/core/AfterPicture.hpp"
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
// Each wake of a sleeping main thread costs the lane a system call; the main
// side routes a frame several times faster than the lane decodes it, so it
// keeps up and the last task of a burst stays short either way.
constexpr std::size_t kFramesPerTask = 64;
constexpr std::size_t kBytesPerTask = 256u * 1024u;
// Raw bytes a decoding buffer keeps between bursts.
constexpr std::size_t kKeptRawBytes = 256u * 1024u;
// Name slots a batch keeps between flushes.
constexpr std::size_t kKeptSlots = 4096;

// The lock the lanes and the socket's thread take once a frame, each for a
// moment: a taker that finds it held tries again for about a microsecond
// before it sleeps, as a sleep and its wake cost far more than the wait.
class ShortLock {
public:
    explicit ShortLock(std::mutex& mutex) : mutex_(mutex) {
        for (int i = 0; i < 64; ++i) {
            if (mutex_.try_lock()) return;
#if defined(__x86_64__) || defined(__i386__)
            __builtin_ia32_pause();
#endif
        }
        mutex_.lock();
    }
    ~ShortLock() {
        mutex_.unlock();
    }
    ShortLock(const ShortLock&) = delete;
    ShortLock& operator=(const ShortLock&) = delete;

private:
    std::mutex& mutex_;
};

std::string_view channelOf(const platform::ValueObject& frame) {
    const platform::Value* channel = frame.find("channel");
    const std::string* text = channel ? channel->string() : nullptr;
    return text ? std::string_view(*text) : kNoChannel;
}

}  // namespace

StreamInbox::StreamInbox(Limits limits, Replaces replaces, Deliver deliver)
    : limits_(limits),
      laneCount_(std::clamp<std::size_t>(limits.lanes, 1, kLanes)),
      replaces_(std::move(replaces)),
      deliver_(std::move(deliver)) {
    // Consecutive lane numbers land on distinct workers whatever their count.
    static std::atomic<std::size_t> next{0};
    const std::size_t first = next.fetch_add(kLanes);
    for (std::size_t i = 0; i < kLanes; ++i) lanes_[i].number = first + i;
}

// Always on the lane's own thread: a frame's nodes are then taken and given
// back by one thread, where hopping between threads made every free cross
// heaps.
void StreamInbox::startDraining(std::size_t lane) {
    platform::DispatchQueue::global().asyncOnLane(lanes_[lane].number,
                                                  [self = shared_from_this(), lane] { self->drain(lane); });
}

std::optional<std::size_t> StreamInbox::laneToStartLocked() {
    const std::size_t waiting = rawFrames_;
    std::size_t aboutToTake = 0;
    std::optional<std::size_t> idle;
    for (std::size_t i = 0; i < laneCount_; ++i) {
        if (!lanes_[i].decoding) {
            if (!idle) idle = i;
        } else if (!lanes_[i].busy) {
            ++aboutToTake;
        }
    }
    if (!idle || waiting <= aboutToTake) return std::nullopt;
    lanes_[*idle].decoding = true;
    return idle;
}

bool StreamInbox::take(std::string_view bytes, bool text) {
    bool more = true;
    if (bytes.size() <= limits_.decodeAtOnceBytes && takeAtOnce(bytes, text, more)) return more;
    bool start[kLanes] = {};
    {
        const ShortLock lock(mutex_);
        if (closed_) return true;
        ++taken_;
        const std::uint64_t seq = readingSeq_ + reading_.frames.size() + raw_.frames.size();
        if (laneCount_ > 1 && !text && bytes.size() >= kBigFrameBytes) big_.push_back(seq);
        ++rawFrames_;
        rawBytes_ += bytes.size();
        raw_.frames.push_back({raw_.bytes.size(), bytes.size(), text});
        raw_.bytes.append(bytes);
        if (const auto lane = laneToStartLocked()) {
            start[*lane] = true;
            // Frames handed back to an idle lane are freed once frames come again.
            startSpentLocked(start);
        }
        more = rawBytes_ < limits_.rawBytes;
    }
    for (std::size_t i = 0; i < kLanes; ++i)
        if (start[i]) startDraining(i);
    return more;
}

bool StreamInbox::takeAtOnce(std::string_view bytes, bool text, bool& more) {
    std::uint64_t seq = 0;
    {
        const ShortLock lock(mutex_);
        if (closed_) return true;
        if (takerDecoding_ || rawFrames_ > 0 || nextToHold_ != takenEnd_) return false;
        ++taken_;
        // Its place in the arrival order, already taken, so that a frame
        // handed in meanwhile from elsewhere still comes after it.
        seq = readingSeq_ + reading_.frames.size() + raw_.frames.size();
        raw_.frames.push_back({raw_.bytes.size(), 0, text, true});
        takenEnd_ = seq + 1;
        takerDecoding_ = true;
    }
    std::optional<Waiting> decoded = decode(bytes, takerInflated_, text);
    if (decoded) decoded->item.lane = kTakerLane;
    bool post = false;
    {
        const ShortLock lock(mutex_);
        takerDecoding_ = false;
        if (closed_) return true;
        placeLocked(seq, std::move(decoded));
        skipTakenLocked();
        post = flushDueLocked();
        more = rawBytes_ < limits_.rawBytes;
    }
    if (post) postFlush();
    return true;
}

bool StreamInbox::flushDueLocked() {
    // A burst goes to the main queue in few tasks, each waking it once: when
    // nothing more waits to be decoded or held, or every so many frames or
    // bytes, so a flood that never pauses still reaches it.
    const bool drained = rawFrames_ == 0 && nextToHold_ == takenEnd_;
    const bool post = !flushPosted_ && frames_ > 0 &&
                      (drained || decodedSincePost_ >= kFramesPerTask || decodedBytesSincePost_ >= kBytesPerTask);
    if (post) {
        flushPosted_ = true;
        decodedSincePost_ = decodedBytesSincePost_ = 0;
    }
    return post;
}

void StreamInbox::postFlush() {
    platform::DispatchQueue::main().async([weak = weak_from_this()] {
        if (auto self = weak.lock()) self->flush();
    });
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
    RawFrames raw;
    Batch batch;
    std::vector<platform::ValueObject> spent[kLanes];
    std::vector<Slot> slots;
    {
        std::lock_guard lock(mutex_);
        closed_ = true;
        std::swap(raw, raw_);
        std::swap(batch, batch_);
        for (std::size_t i = 0; i < kLanes; ++i) spent[i].swap(lanes_[i].spent);
        slots.swap(slots_);
        big_.clear();
        rawFrames_ = rawBytes_ = frames_ = frameBytes_ = parked_ = parkedBytes_ = 0;
        resume.swap(resume_);
    }
    // A paused socket is let go, so that its close is not held up.
    if (resume) resume();
}

void StreamInbox::release(platform::ValueObject frame, std::size_t lane) {
    PLATFORM_DCHECK_MAIN_THREAD();
    // A small frame its taker decoded is freed here and now.
    if (lane == kTakerLane) return;
    lane %= kLanes;
    if (delivering_) {
        releasedInFlush_[lane].push_back(std::move(frame));
        return;
    }
    std::vector<platform::ValueObject> frames[kLanes];
    frames[lane].push_back(std::move(frame));
    handBack(frames);
}

void StreamInbox::handBack(std::vector<platform::ValueObject> (&frames)[kLanes]) {
    if (std::all_of(std::begin(frames), std::end(frames), [](const auto& f) { return f.empty(); })) return;
    bool start[kLanes] = {};
    {
        std::unique_lock lock(mutex_);
        if (closed_) {
            lock.unlock();
            for (auto& f : frames) f.clear();
            return;
        }
        std::size_t waiting = 0;
        for (std::size_t i = 0; i < kLanes; ++i) {
            std::vector<platform::ValueObject>& spent = lanes_[i].spent;
            if (spent.empty()) {
                spent.swap(frames[i]);
            } else {
                std::move(frames[i].begin(), frames[i].end(), std::back_inserter(spent));
            }
            waiting += spent.size();
        }
        // A lane at work takes them between decodes; an idle one is left
        // asleep until frames come again, unless too many pile up.
        if (waiting >= limits_.spentFrames) startSpentLocked(start);
    }
    for (auto& f : frames) f.clear();
    for (std::size_t i = 0; i < kLanes; ++i)
        if (start[i]) startDraining(i);
}

void StreamInbox::startSpentLocked(bool (&start)[kLanes]) {
    for (std::size_t i = 0; i < laneCount_; ++i) {
        if (lanes_[i].decoding || lanes_[i].spent.empty()) continue;
        lanes_[i].decoding = true;
        start[i] = true;
    }
}

bool StreamInbox::isClosed() const {
    return closed_.load(std::memory_order_acquire);
}

StreamInbox::Counts StreamInbox::counts() const {
    std::lock_guard lock(mutex_);
    std::size_t spent = 0;
    for (const Lane& lane : lanes_) spent += lane.spent.size();
    return {taken_, rawFrames_, rawBytes_, frames_, dropped_, replaced_, spent, parked_};
}

std::optional<platform::ValueObject> StreamInbox::readFrame(std::string_view text, std::size_t levels) {
    auto parsed = platform::json::parse(text, platform::json::ListBounds{"tick", levels, 0});
    if (!parsed || !parsed->isObject()) return std::nullopt;
    return std::move(*parsed->object());
}

std::optional<StreamInbox::Waiting> StreamInbox::decode(Lane& lane, bool text) {
    return decode(lane.bytes, lane.inflated, text);
}

std::optional<StreamInbox::Waiting> StreamInbox::decode(std::string_view bytes, std::vector<std::uint8_t>& inflated,
                                                        bool text) const {
    if (text) {
        Waiting waiting;
        waiting.bytes = bytes.size();
        waiting.item.text = std::string(bytes);
        return waiting;
    }
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    if (bytes.empty() || platform::Compression::inflate(std::span(data, bytes.size()), inflated,
                                                        limits_.maxFrameBytes) != platform::InflateError::None)
        return std::nullopt;
    // A huge book is cut as it is read, so no one walks its levels.
    auto frame = readFrame(std::string_view(reinterpret_cast<const char*>(inflated.data()), inflated.size()),
                           limits_.maxBookLevels);
    if (!frame) return std::nullopt;
    Waiting waiting;
    waiting.bytes = inflated.size();
    waiting.item.frame = std::move(*frame);
    // A reply answers a request and is never stood in for by a push.
    const std::string_view channel = channelOf(*waiting.item.frame);
    waiting.whole = channel != kNoChannel && !waiting.item.frame->find("event_rep") && replaces_ && replaces_(channel);
    return waiting;
}

std::pair<StreamInbox::RawFrames*, StreamInbox::RawFrames::Frame*> StreamInbox::rawLocked(std::uint64_t seq) {
    const std::uint64_t at = seq - readingSeq_;
    if (at < reading_.frames.size()) return {&reading_, &reading_.frames[at]};
    return {&raw_, &raw_.frames[at - reading_.frames.size()]};
}

void StreamInbox::skipTakenLocked() {
    while (true) {
        while (nextRaw_ < reading_.frames.size() && reading_.frames[nextRaw_].taken) ++nextRaw_;
        if (nextRaw_ < reading_.frames.size() || raw_.frames.empty()) return;
        // Every frame of it was copied out, so no lane reads it. A flood's
        // buffer is not kept for good.
        readingSeq_ += reading_.frames.size();
        if (reading_.bytes.capacity() > kKeptRawBytes) reading_ = RawFrames();
        reading_.frames.clear();
        reading_.bytes.clear();
        nextRaw_ = 0;
        std::swap(reading_, raw_);
    }
}

std::optional<std::uint64_t> StreamInbox::nextToTakeLocked() {
    skipTakenLocked();
    if (nextRaw_ == reading_.frames.size()) return std::nullopt;
    const std::uint64_t next = readingSeq_ + nextRaw_;
    // A lane runs at most so far ahead of the oldest frame still decoding,
    // so what waits for it stays bounded; that lane starts this one again
    // once it has moved on. The oldest itself is always taken.
    const auto within = [&](std::uint64_t seq) {
        return seq == nextToHold_ || (seq - nextToHold_ < kAhead && parkedBytes_ < limits_.frameBytes);
    };
    if (!big_.empty() && big_.front() != next && within(big_.front())) return big_.front();
    if (!within(next)) return std::nullopt;
    return next;
}

void StreamInbox::placeLocked(std::uint64_t seq, std::optional<Waiting> decoded) {
    Slot& slot = slots_[seq % kAhead];
    if (seq != nextToHold_ && decoded) {
        ++parked_;
        parkedBytes_ += decoded->bytes;
    }
    slot.decoded = std::move(decoded);
    slot.done = true;
    while (nextToHold_ < takenEnd_) {
        Slot& next = slots_[nextToHold_ % kAhead];
        if (!next.done) break;
        if (next.decoded) {
            if (nextToHold_ != seq) {
                --parked_;
                parkedBytes_ -= next.decoded->bytes;
            }
            ++decodedSincePost_;
            decodedBytesSincePost_ += next.decoded->bytes;
            const std::string_view channel = next.decoded->item.frame ? channelOf(*next.decoded->item.frame) : kText;
            hold(std::move(*next.decoded), channel);
            next.decoded.reset();
        }
        next.done = false;
        ++nextToHold_;
    }
}

void StreamInbox::drain(std::size_t index) {
    Lane& lane = lanes_[index];
    // Frames handed back are freed one per frame decoded: each free then
    // leaves warm memory for the decode that follows, where freeing a whole
    // batch at once left the next decodes taking cold memory.
    std::optional<Waiting> decoded;
    std::optional<std::uint64_t> seq;
    while (true) {
        std::function<void()> resume;
        bool text = false;
        bool done = false;
        bool post = false;
        std::optional<std::size_t> helper;
        {
            // One lock a frame: the last one decoded is placed, the next taken.
            const ShortLock lock(mutex_);
            if (closed_) {
                lane.decoding = lane.busy = false;
                done = true;
            } else {
                if (seq) placeLocked(*seq, std::move(decoded));
                seq.reset();
                lane.busy = false;
                if (lane.handedBack.empty()) {
                    lane.handedBack.swap(lane.spent);
                } else if (!lane.spent.empty()) {
                    std::move(lane.spent.begin(), lane.spent.end(), std::back_inserter(lane.handedBack));
                    lane.spent.clear();
                }
                if (const auto next = nextToTakeLocked()) {
                    const auto [from, frame] = rawLocked(*next);
                    lane.bytes.assign(from->bytes, frame->at, frame->size);
                    text = frame->text;
                    frame->taken = true;
                    if (!big_.empty() && big_.front() == *next) big_.pop_front();
                    seq = *next;
                    takenEnd_ = std::max(takenEnd_, *next + 1);
                    lane.busy = true;
                    --rawFrames_;
                    rawBytes_ -= frame->size;
                    // Reading goes on once half the bound is free again.
                    if (resume_ && rawBytes_ <= limits_.rawBytes / 2) resume.swap(resume_);
                    helper = laneToStartLocked();
                } else {
                    lane.decoding = false;
                    done = true;
                }
                post = flushDueLocked();
            }
        }
        decoded.reset();
        if (helper) startDraining(*helper);
        if (resume) resume();
        if (post) postFlush();
        if (done) {
            lane.handedBack.clear();
            lane.nextToFree = 0;
            return;
        }
        if (lane.nextToFree < lane.handedBack.size()) lane.handedBack[lane.nextToFree++] = platform::ValueObject();
        if (lane.nextToFree == lane.handedBack.size()) {
            lane.handedBack.clear();
            lane.nextToFree = 0;
        }
        decoded = decode(lane, text);
        if (decoded) decoded->item.lane = static_cast<std::uint8_t>(index);
    }
}

std::uint32_t StreamInbox::Batch::channelFor(std::string_view name) {
    const auto next = static_cast<std::uint32_t>(channels.size());
    const auto [at, added] = index.insert(name, next);
    if (!added && channels[at].count > 0) return at;
    // A new channel, or one whose frames were all dropped, comes last.
    Channel channel;
    if (added) {
        channel.name = static_cast<std::uint32_t>(index.size() - 1);
    } else {
        channel.name = channels[at].name;
        index.set(name, next);
    }
    channels.push_back(channel);
    return next;
}

void StreamInbox::Batch::append(std::uint32_t channel, Waiting waiting) {
    const auto at = static_cast<std::uint32_t>(frames.size());
    waiting.next = kEnd;
    frames.push_back(std::move(waiting));
    Channel& c = channels[channel];
    if (c.count == 0) {
        c.first = at;
    } else {
        frames[c.last].next = at;
    }
    c.last = at;
    ++c.count;
}

StreamInbox::Item StreamInbox::Batch::remove(std::uint32_t channel, std::uint32_t previous) {
    Channel& c = channels[channel];
    const std::uint32_t at = previous == kEnd ? c.first : frames[previous].next;
    const std::uint32_t after = frames[at].next;
    if (previous == kEnd) {
        c.first = after;
    } else {
        frames[previous].next = after;
    }
    if (c.last == at) c.last = previous;
    --c.count;
    return std::exchange(frames[at].item, Item());
}

void StreamInbox::Batch::pack(std::size_t live) {
    Batch packed;
    packed.frames.reserve(live);
    for (std::size_t i = oldest; i < channels.size(); ++i) {
        if (channels[i].count == 0) continue;
        const std::uint32_t to = packed.channelFor(nameOf(channels[i]));
        for (std::uint32_t at = channels[i].first; at != kEnd; at = frames[at].next)
            packed.append(to, std::move(frames[at]));
    }
    std::swap(*this, packed);
}

void StreamInbox::Batch::clear() {
    frames.clear();
    channels.clear();
    if (index.capacity() > kKeptSlots) {
        index = NameIndex();
    } else {
        index.clear();
    }
    oldest = 0;
}

void StreamInbox::hold(Waiting waiting, std::string_view name) {
    const std::uint32_t channel = batch_.channelFor(name);
    if (waiting.whole) {
        std::uint32_t previous = kEnd;
        for (std::uint32_t at = batch_.channels[channel].first; at != kEnd;
             previous = at, at = batch_.frames[at].next) {
            if (!batch_.frames[at].whole) continue;
            frameBytes_ -= batch_.frames[at].bytes;
            --frames_;
            ++replaced_;
            spendLocked(batch_.remove(channel, previous));
            break;
        }
    }
    frameBytes_ += waiting.bytes;
    ++frames_;
    batch_.append(channel, std::move(waiting));
    if (batch_.channels[channel].count > limits_.framesPerChannel) {
        frameBytes_ -= batch_.frames[batch_.channels[channel].first].bytes;
        --frames_;
        ++dropped_;
        spendLocked(batch_.remove(channel, kEnd));
    }
    while (frames_ > limits_.frames || (frameBytes_ > limits_.frameBytes && frames_ > 1)) dropOldest();
    // Slots of dropped frames and channels are packed away once they
    // outnumber what still waits.
    if (batch_.frames.size() > 2 * frames_ + 64 || batch_.oldest > frames_ + 64) batch_.pack(frames_);
}

void StreamInbox::dropOldest() {
    while (batch_.oldest < batch_.channels.size() && batch_.channels[batch_.oldest].count == 0) ++batch_.oldest;
    if (batch_.oldest == batch_.channels.size()) return;
    const auto oldest = static_cast<std::uint32_t>(batch_.oldest);
    frameBytes_ -= batch_.frames[batch_.channels[oldest].first].bytes;
    --frames_;
    ++dropped_;
    spendLocked(batch_.remove(oldest, kEnd));
}

void StreamInbox::spendLocked(Item item) {
    if (item.frame) lanes_[item.lane % kLanes].spent.push_back(std::move(*item.frame));
}

void StreamInbox::flush() {
    PLATFORM_DCHECK_MAIN_THREAD();
    // The picture an input brings goes first; what comes meanwhile joins the
    // waiting frames (a whole state still replaces the one before it), and
    // no other flush is posted while this one is owed.
    if (platform::AfterPicture::shared().held(platform::AfterPicture::Lane::frames)) {
        platform::afterPicture([weak = weak_from_this()] {
            if (auto self = weak.lock()) self->flush();
        });
        return;
    }
    // The kept storage is taken out for this flush, so a flush started by
    // a receiver while this one delivers has storage of its own.
    Batch batch;
    std::swap(batch, flushing_);
    {
        std::lock_guard lock(mutex_);
        flushPosted_ = false;
        if (closed_) return;
        std::swap(batch, batch_);
        frames_ = frameBytes_ = 0;
    }
    std::vector<Item> items;
    items.swap(items_);
    for (std::size_t i = batch.oldest; i < batch.channels.size(); ++i) {
        const Channel& channel = batch.channels[i];
        if (channel.count == 0) continue;
        for (std::uint32_t at = channel.first; at != kEnd; at = batch.frames[at].next)
            items.push_back(std::move(batch.frames[at].item));
    }
    // One hand-back for the whole batch instead of a lock per frame.
    const bool nested = delivering_;
    delivering_ = true;
    deliver_(*this, items);
    delivering_ = nested;
    items.clear();
    batch.clear();
    items_.swap(items);
    std::swap(flushing_, batch);
    if (!nested) handBack(releasedInFlush_);
}

}  // namespace Keelbase
