#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "keelbase/stream/MarketSubscription.hpp"

namespace Keelbase {

// One of a screen's shown holds, for what renews it or adds to it: the
// screen itself, or the model that knows what it names. Does nothing once
// its screen is gone.
class ShownHold {
public:
    ShownHold() = default;

    // Takes the hold again now, if the screen is shown: what it names changed
    // (another pair, other rows in view). The new hold is taken before the old
    // one ends, so a channel both name stays on the wire.
    void renew() const;
    // Keeps `more` beside the hold until the screen goes or the hold is
    // taken again (a page asked for while it shows); when the screen is not
    // shown it ends at once. `part` names it for `dropPart`.
    void add(MarketSubscription more, const std::string& part = {}) const;
    // The same, ending what was added under `part` before, once `more` is in place.
    void put(const std::string& part, MarketSubscription more) const;
    // Ends what was added under `part`, or under each part `which` takes
    // (what the screen shows no longer needs: the candles of an interval left).
    void dropPart(const std::string& part) const;
    void dropParts(const std::function<bool(const std::string&)>& which) const;
    // Whether the screen is shown, so what is taken now is kept.
    bool shown() const;
    // Whether the hold taken names any channel now.
    bool holds() const;

private:
    friend class ShownHolds;
    struct Table;
    ShownHold(std::weak_ptr<Table> table, std::size_t index) : table_(std::move(table)), index_(index) {}

    std::weak_ptr<Table> table_;
    std::size_t index_ = 0;
};

// The stream holds a screen keeps while it is shown, and only then: each is
// taken when the screen comes into view, ended when it goes and taken again
// when it comes back. The screen base owns them, so no screen ends a hold by
// hand and none is left on the wire behind a screen no one sees.
class ShownHolds {
public:
    // Makes the hold from what the screen shows at the time it is called.
    using Take = std::function<MarketSubscription()>;

    ShownHolds();
    ~ShownHolds();
    ShownHolds(const ShownHolds&) = delete;
    ShownHolds& operator=(const ShownHolds&) = delete;

    // Keeps what `take` holds while the screen is shown: taken now if it is
    // (a take that adds parts through the handle it returns is kept before
    // the screen shows, as a screen keeps its holds when its view loads).
    ShownHold keep(Take take);
    // The screen is coming into view: what is renewed from now on is taken.
    void opening();
    // The screen came into view: every hold not taken yet is taken.
    void show();
    // The screen went: every hold ends.
    void hide();
    bool shown() const;

private:
    std::shared_ptr<ShownHold::Table> table_;
};

}  // namespace Keelbase
