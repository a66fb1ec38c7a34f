#include "keelbase/ui/screens/ShownHolds.hpp"

#include <deque>
#include <utility>
#include <vector>

#include "keelbase/stream/MarketStream.hpp"
#include "platform/core/ThreadCheck.hpp"

namespace Keelbase {

struct ShownHold::Table {
    struct Entry {
        ShownHolds::Take take;
        // The hold `take` made, then what was added beside it, by part.
        std::vector<std::pair<std::string, MarketSubscription>> held;
        // Taken since the screen came into view.
        bool taken = false;
        // Inside its own `take`: a renewal from there would recurse.
        bool taking = false;
    };

    // Takes entry `index` again; the old hold ends once the new one is in
    // place. What `take` adds meanwhile belongs to the new one.
    void take(std::size_t index) {
        if (index >= entries.size() || entries[index].taking) return;
        entries[index].taking = true;
        auto old = std::exchange(entries[index].held, {});
        auto fresh = entries[index].take ? entries[index].take() : MarketSubscription();
        // `take` may have kept further entries: the deque keeps this one where it was.
        auto& entry = entries[index];
        entry.taking = false;
        entry.taken = true;
        entry.held.emplace(entry.held.begin(), std::string(), std::move(fresh));
        // `old` ends here, after the new hold is on the wire.
    }

    bool shown = false;
    std::deque<Entry> entries;
};

void ShownHold::renew() const {
    PLATFORM_DCHECK_MAIN_THREAD();
    auto table = table_.lock();
    if (table && table->shown) table->take(index_);
}

void ShownHold::add(MarketSubscription more, const std::string& part) const {
    PLATFORM_DCHECK_MAIN_THREAD();
    auto table = table_.lock();
    if (!table || !table->shown || index_ >= table->entries.size()) return;
    table->entries[index_].held.emplace_back(part, std::move(more));
}

void ShownHold::put(const std::string& part, MarketSubscription more) const {
    PLATFORM_DCHECK_MAIN_THREAD();
    auto table = table_.lock();
    if (!table || !table->shown || index_ >= table->entries.size()) return;
    auto& held = table->entries[index_].held;
    std::vector<MarketSubscription> ending;
    for (auto& [name, old] : held)
        if (name == part) ending.push_back(std::move(old));
    std::erase_if(held, [&part](const auto& entry) { return entry.first == part; });
    held.emplace_back(part, std::move(more));
    // `ending` ends here, after `more` is in place.
}

void ShownHold::dropPart(const std::string& part) const {
    dropParts([&part](const std::string& name) { return name == part; });
}

void ShownHold::dropParts(const std::function<bool(const std::string&)>& which) const {
    PLATFORM_DCHECK_MAIN_THREAD();
    auto table = table_.lock();
    if (!table || index_ >= table->entries.size()) return;
    auto& held = table->entries[index_].held;
    std::vector<MarketSubscription> ending;
    for (auto it = held.begin(); it != held.end();) {
        // The take's own hold has no part.
        if (!it->first.empty() && which(it->first)) {
            ending.push_back(std::move(it->second));
            it = held.erase(it);
        } else {
            ++it;
        }
    }
}

bool ShownHold::shown() const {
    auto table = table_.lock();
    return table && table->shown;
}

bool ShownHold::holds() const {
    auto table = table_.lock();
    if (!table || !table->shown || index_ >= table->entries.size()) return false;
    for (const auto& [part, held] : table->entries[index_].held)
        if (held.holds()) return true;
    return false;
}

ShownHolds::ShownHolds() : table_(std::make_shared<ShownHold::Table>()) {}

ShownHolds::~ShownHolds() = default;

ShownHold ShownHolds::keep(Take take) {
    PLATFORM_DCHECK_MAIN_THREAD();
    const std::size_t index = table_->entries.size();
    table_->entries.push_back({std::move(take), {}, false, false});
    if (table_->shown) table_->take(index);
    return ShownHold(table_, index);
}

void ShownHolds::opening() {
    PLATFORM_DCHECK_MAIN_THREAD();
    table_->shown = true;
}

void ShownHolds::show() {
    PLATFORM_DCHECK_MAIN_THREAD();
    table_->shown = true;
    // By index: a `take` may keep another hold, which is then taken too.
    for (std::size_t index = 0; index < table_->entries.size() && table_->shown; ++index)
        if (!table_->entries[index].taken) table_->take(index);
}

void ShownHolds::hide() {
    PLATFORM_DCHECK_MAIN_THREAD();
    table_->shown = false;
    std::vector<MarketSubscription> ending;
    for (auto& entry : table_->entries) {
        entry.taken = false;
        for (auto& [part, held] : entry.held) ending.push_back(std::move(held));
        entry.held.clear();
    }
    // `ending` ends here, with the table already settled.
}

bool ShownHolds::shown() const {
    return table_->shown;
}

}  // namespace Keelbase
