#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <utility>

namespace Keelbase {

// "Only the latest request's reply counts": a screen or model asks for data
// per selection (a coin, a page, a tab) and a slower reply to an earlier
// selection must never land over a newer one. Each `begin` starts a new
// generation; a ticket of an earlier one, or of an owner that is gone, is
// no longer current.
class LatestRequest {
public:
    class Ticket {
    public:
        Ticket() = default;
        bool current() const {
            auto generation = generation_.lock();
            return generation && generation->load(std::memory_order_acquire) == value_;
        }
        explicit operator bool() const { return current(); }

    private:
        friend class LatestRequest;
        Ticket(std::weak_ptr<std::atomic<std::uint64_t>> generation, std::uint64_t value)
            : generation_(std::move(generation)), value_(value) {}
        std::weak_ptr<std::atomic<std::uint64_t>> generation_;
        std::uint64_t value_ = 0;
    };

    // Starts a new request: replies to every earlier one are dropped.
    Ticket begin() { return Ticket(generation_, generation_->fetch_add(1, std::memory_order_acq_rel) + 1); }
    // The ticket of the request in flight now, for a second reply that
    // belongs to the same selection (a later page of it).
    Ticket latest() const { return Ticket(generation_, generation_->load(std::memory_order_acquire)); }
    // Drops every reply in flight (the screen left, the selection cleared).
    void drop() { generation_->fetch_add(1, std::memory_order_acq_rel); }

    // Starts a request and wraps its reply handler so it runs only while
    // that request is still the latest.
    template <typename Handler>
    auto guard(Handler handler) {
        return [ticket = begin(), handler = std::move(handler)](auto&&... args) mutable {
            if (ticket.current()) handler(std::forward<decltype(args)>(args)...);
        };
    }

private:
    std::shared_ptr<std::atomic<std::uint64_t>> generation_ = std::make_shared<std::atomic<std::uint64_t>>(0);
};

}  // namespace Keelbase
