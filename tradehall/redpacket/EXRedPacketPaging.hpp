#pragma once

#include <utility>
#include <vector>

namespace Tradehall {

// The pages of a red-packet record list, 20 rows each. Every request is
// tagged with a generation: a reply to an older request than the latest is
// dropped, so a pull-down during a load-more never mixes two first pages.
// A page shorter than 20 ends the list until the next pull-down.
template <typename Row>
struct EXRedPacketPages {
    static constexpr int kPageSize = 20;
    struct Ask {
        int generation = 0;
        int page = 1;
    };

    int page = 1;
    std::vector<Row> rows;
    bool ended = false;

    // A pull-down asks for page 1 again and reopens the list.
    Ask begin(bool fromStart) {
        if (fromStart) {
            page = 1;
            ended = false;
        }
        return {++generation_, page};
    }
    bool current(const Ask& ask) const { return ask.generation == generation_; }
    // False for a stale reply, which changes nothing.
    bool apply(const Ask& ask, std::vector<Row> reply) {
        if (!current(ask)) return false;
        if (ask.page == 1) rows.clear();
        ended = static_cast<int>(reply.size()) < kPageSize;
        for (auto& row : reply) rows.push_back(std::move(row));
        page = ask.page + 1;
        return true;
    }

private:
    int generation_ = 0;
};

}  // namespace Tradehall
