#pragma once

#include <cstdint>
#include <optional>

namespace Keelbase {

// A page whose oldest bar is no older than the held first one adds nothing
// to a history loaded backwards: a repeated or late page. Nothing is held,
// or the page came empty: it adds nothing stale.
constexpr bool addsNoOlderBars(std::optional<std::int64_t> oldestNew, std::optional<std::int64_t> oldestHeld) {
    return oldestNew && oldestHeld && *oldestNew >= *oldestHeld;
}

// The pages asked for of a history loaded newest first, each older page put
// in front: which answer counts for an ask and when the ask is used up. A
// page nobody asked for (a stream pushing pages, another chart's of the same
// channel) is not taken; a repeated page (the first page asked again as the
// screen took its hold comes twice) leaves the ask to its own page.
class HistoryPageAsks {
public:
    enum class Answer {
        // No page is asked for: the page is dropped.
        unasked,
        // The history was whole already: the ask is used up, nothing taken.
        pastEnd,
        // Nothing older than what is held: the ask still waits.
        stale,
        // The ask is used up and the page goes in front of the held bars.
        taken,
    };

    void ask() { ++asked_; }
    // The answers in flight are forgotten (another interval, a fresh start).
    void forget() { asked_ = 0; }
    int asked() const { return asked_; }

    Answer answer(bool historyWhole, std::optional<std::int64_t> oldestNew, std::optional<std::int64_t> oldestHeld) {
        if (asked_ == 0) return Answer::unasked;
        if (historyWhole) {
            --asked_;
            return Answer::pastEnd;
        }
        if (addsNoOlderBars(oldestNew, oldestHeld)) return Answer::stale;
        --asked_;
        return Answer::taken;
    }

    // The oldest id of bars held oldest first (any type with `id()`).
    template <typename Bars>
    static std::optional<std::int64_t> firstId(const Bars& bars) {
        if (bars.empty()) return std::nullopt;
        return static_cast<std::int64_t>(bars.front().id());
    }

private:
    int asked_ = 0;
};

}  // namespace Keelbase
