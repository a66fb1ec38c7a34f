#include "keelbase/foundation/NameIndex.hpp"

#include <algorithm>

namespace Keelbase {

namespace {

constexpr std::size_t kFirstSlots = 64;

}  // namespace

void NameIndex::grow() {
    std::vector<Slot> slots(slots_.empty() ? kFirstSlots : slots_.size() * 2);
    const std::size_t mask = slots.size() - 1;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        std::size_t at = entries_[i].hash & mask;
        while (slots[at].entry != 0) at = (at + 1) & mask;
        slots[at] = {static_cast<std::uint32_t>(i + 1), static_cast<std::uint32_t>(entries_[i].hash >> 32)};
    }
    slots_ = std::move(slots);
}

void NameIndex::add(std::string_view name, std::uint64_t hash, std::uint32_t value) {
    // At most half full, so a probe stays short and always meets a free slot.
    if ((entries_.size() + 1) * 2 > slots_.size()) grow();
    const std::size_t at = slotOf(name, hash);
    Entry& entry = entries_.emplace_back();
    entry.hash = hash;
    entry.nameAt = static_cast<std::uint32_t>(names_.size());
    entry.nameSize = static_cast<std::uint32_t>(name.size());
    entry.value = value;
    names_.append(name);
    slots_[at] = {static_cast<std::uint32_t>(entries_.size()), static_cast<std::uint32_t>(hash >> 32)};
}

void NameIndex::set(std::string_view name, std::uint32_t value) {
    const std::uint64_t h = hash(name);
    if (const Entry* entry = entryOf(name, h)) {
        entries_[static_cast<std::size_t>(entry - entries_.data())].value = value;
    } else {
        add(name, h, value);
    }
}

void NameIndex::clear() {
    entries_.clear();
    names_.clear();
    std::fill(slots_.begin(), slots_.end(), Slot{});
}

std::string_view NameIndex::name(std::uint32_t number) const {
    const Entry& entry = entries_[number];
    return std::string_view(names_).substr(entry.nameAt, entry.nameSize);
}

}  // namespace Keelbase
