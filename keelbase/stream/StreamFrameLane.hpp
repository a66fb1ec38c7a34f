#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "platform/foundation/Value.hpp"

namespace Keelbase {

// Inflates and parses frames off the main queue: one background job at a
// time takes the queued frames in order and hands each result to the main
// queue, which keeps that order.
class StreamFrameLane : public std::enable_shared_from_this<StreamFrameLane> {
public:
    using Done = std::function<void(std::optional<platform::ValueObject>)>;

    explicit StreamFrameLane(std::size_t maxFrameBytes, std::size_t maxBookLevels = 0)
        : maxFrameBytes_(maxFrameBytes), maxBookLevels_(maxBookLevels) {}

    void push(std::vector<std::uint8_t> bytes, Done done);

    // Cuts each side of the frame's book ("tick" asks, buys, bids) to
    // `levels`; 0 keeps them all.
    static void capBook(platform::ValueObject& frame, std::size_t levels);

private:
    struct Job {
        std::vector<std::uint8_t> bytes;
        Done done;
    };
    void drain();
    // Inflates into the lane's one buffer (one job runs at a time) and parses.
    std::optional<platform::ValueObject> decode(std::span<const std::uint8_t> bytes);

    const std::size_t maxFrameBytes_;
    const std::size_t maxBookLevels_;
    std::mutex mutex_;
    std::deque<Job> jobs_;
    bool running_ = false;
    std::vector<std::uint8_t> inflated_;
};

}  // namespace Keelbase
