/*
 * Queues compressed frames under a mutex and lets one background job work through them, decoding
 * outside the lock so that a push never waits for it. Each result is posted to the main queue in
 * arrival order; a frame that yields none still reaches its callback, as an empty optional.
 */
#include "keelbase/stream/StreamFrameLane.hpp"

#include "platform/core/DispatchQueue.hpp"
#include "platform/foundation/Compression.hpp"
#include "platform/foundation/Json.hpp"

namespace Keelbase {

void StreamFrameLane::push(std::vector<std::uint8_t> bytes, Done done) {
    bool start = false;
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back({std::move(bytes), std::move(done)});
        // Read and set under the lock in which `drain` finds the queue empty and clears it, so a
        // frame pushed as a job ends is either taken by that job or starts a new one.
        start = !running_;
        running_ = true;
    }
    // The job holds a strong reference, so the lane outlives its queued frames even if its owner
    // lets go.
    if (start) platform::DispatchQueue::global().async([self = shared_from_this()] { self->drain(); });
}

void StreamFrameLane::capBook(platform::ValueObject& frame, std::size_t levels) {
    if (levels == 0) return;
    platform::Value* tick = frame.find("tick");
    platform::ValueObject* book = tick ? tick->object() : nullptr;
    if (!book) return;
    for (const char* side : {"asks", "buys", "bids"}) {
        platform::Value* found = book->find(side);
        platform::Value::Array* rows = found ? found->array() : nullptr;
        // The front rows stay: with `levels` 20, a side of 50 loses its last 30, and one of 20 is
        // untouched.
        if (rows && rows->size() > levels)
            rows->erase(rows->begin() + static_cast<std::ptrdiff_t>(levels), rows->end());
    }
}

std::optional<platform::ValueObject> StreamFrameLane::decode(std::span<const std::uint8_t> bytes) {
    if (bytes.empty() ||
        platform::Compression::inflate(bytes, inflated_, maxFrameBytes_) != platform::InflateError::None)
        return std::nullopt;
    auto parsed =
        platform::json::parse(std::string_view(reinterpret_cast<const char*>(inflated_.data()), inflated_.size()));
    if (!parsed || !parsed->isObject()) return std::nullopt;
    return std::move(*parsed->object());
}

void StreamFrameLane::drain() {
    while (true) {
        Job job;
        {
            std::lock_guard lock(mutex_);
            if (jobs_.empty()) {
                running_ = false;
                return;
            }
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        auto frame =
            std::make_shared<std::optional<platform::ValueObject>>(decodeStreamFrame(job.bytes, maxFrameBytes_));
        // A huge book is cut here, so the main queue never walks its levels.
        if (*frame) capBook(**frame, maxBookLevels_);
        platform::DispatchQueue::main().async([done = std::move(job.done), frame] { done(std::move(*frame)); });
    }
}

}  // namespace Keelbase
