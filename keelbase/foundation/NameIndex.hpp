#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Keelbase {

// Names, each with a 32-bit value, found through an open-addressed table.
// For indexes looked up once per stream frame or ticker: the names lie back
// to back in one text and the table holds 32-bit positions beside a part of
// each hash, so a lookup allocates nothing and a miss rarely reads a name.
// Names are numbered from 0 in the order they are first added.
class NameIndex {
public:
    static constexpr std::uint32_t kNone = UINT32_MAX;

    // The value of `name`, or kNone.
    std::uint32_t find(std::string_view name) const;
    // The value of `name`; one not there yet is added with `value`. The
    // second is true when it was added.
    std::pair<std::uint32_t, bool> insert(std::string_view name, std::uint32_t value);
    // Gives `name` this value, adding it if it is new.
    void set(std::string_view name, std::uint32_t value);
    // Forgets every name; the storage stays for the next ones.
    void clear();

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    // Table slots held (a power of two, at least twice the names).
    std::size_t capacity() const { return slots_.size(); }
    // The name numbered `number`.
    std::string_view name(std::uint32_t number) const;
    // Whether the name numbered `number` (one of those held) is `name`: for a
    // caller that can guess the number, far cheaper than a lookup.
    bool named(std::uint32_t number, std::string_view name) const {
        const Entry& entry = entries_[number];
        return entry.nameSize == name.size() && sameBytes(names_.data() + entry.nameAt, name.data(), name.size());
    }

    // Sixteen bytes a step: the names are long and alike ("market_" ...
    // "_ticker"), where a byte-wise hash costs more than the rest of a lookup.
    static std::uint64_t hash(std::string_view text) {
        constexpr std::uint64_t kOdd = 0x9E3779B97F4A7C15ull;
        constexpr std::uint64_t kOther = 0xD6E8FEB86659FD93ull;
        std::uint64_t hash = text.size() ^ kOther;
        const char* p = text.data();
        std::size_t left = text.size();
        for (; left >= 16; p += 16, left -= 16) {
            std::uint64_t first, second;
            std::memcpy(&first, p, 8);
            std::memcpy(&second, p + 8, 8);
            hash = fold(first ^ kOdd ^ hash, second ^ kOther);
        }
        std::uint64_t first = 0, second = 0;
        if (left > 0) std::memcpy(&first, p, left < 8 ? left : 8);
        if (left > 8) std::memcpy(&second, p + 8, left - 8);
        return fold(hash ^ first ^ kOdd, second ^ kOther ^ hash);
    }

private:
    // Byte-wise equality by words, overlapping at the end: the names are a
    // few dozen bytes, where a call to the library's compare costs more.
    static bool sameBytes(const char* a, const char* b, std::size_t size) {
        if (size >= 8) {
            for (; size > 8; a += 8, b += 8, size -= 8)
                if (word<std::uint64_t>(a) != word<std::uint64_t>(b)) return false;
            return word<std::uint64_t>(a + size - 8) == word<std::uint64_t>(b + size - 8);
        }
        if (size >= 4)
            return word<std::uint32_t>(a) == word<std::uint32_t>(b) &&
                   word<std::uint32_t>(a + size - 4) == word<std::uint32_t>(b + size - 4);
        for (std::size_t i = 0; i < size; ++i)
            if (a[i] != b[i]) return false;
        return true;
    }
    template <typename Word>
    static Word word(const char* at) {
        Word value;
        std::memcpy(&value, at, sizeof value);
        return value;
    }
    // Two words folded through one wide product.
    static std::uint64_t fold(std::uint64_t a, std::uint64_t b) {
        __extension__ using Wide = unsigned __int128;
        const auto product = static_cast<Wide>(a) * b;
        return static_cast<std::uint64_t>(product) ^ static_cast<std::uint64_t>(product >> 64);
    }
    struct Entry {
        std::uint64_t hash = 0;
        std::uint32_t nameAt = 0;
        std::uint32_t nameSize = 0;
        std::uint32_t value = 0;
    };
    // The entry's number + 1 (0 when free) and the hash's upper half.
    struct Slot {
        std::uint32_t entry = 0;
        std::uint32_t tag = 0;
    };
    // The slot holding `name`, or the free one where it would go.
    std::size_t slotOf(std::string_view name, std::uint64_t hash) const;
    const Entry* entryOf(std::string_view name, std::uint64_t hash) const;
    void add(std::string_view name, std::uint64_t hash, std::uint32_t value);
    void grow();

    std::vector<Entry> entries_;
    std::string names_;
    std::vector<Slot> slots_;
};

// Lookups are inline: they run once per frame or ticker, where a call into
// the kit cost as much as the probe.
inline std::size_t NameIndex::slotOf(std::string_view name, std::uint64_t hash) const {
    const auto tag = static_cast<std::uint32_t>(hash >> 32);
    const std::size_t mask = slots_.size() - 1;
    std::size_t at = hash & mask;
    for (; slots_[at].entry != 0; at = (at + 1) & mask) {
        if (slots_[at].tag != tag) continue;
        const Entry& entry = entries_[slots_[at].entry - 1];
        if (entry.nameSize == name.size() && sameBytes(names_.data() + entry.nameAt, name.data(), name.size()))
            break;
    }
    return at;
}

inline const NameIndex::Entry* NameIndex::entryOf(std::string_view name, std::uint64_t hash) const {
    if (entries_.empty()) return nullptr;
    const std::uint32_t entry = slots_[slotOf(name, hash)].entry;
    return entry == 0 ? nullptr : &entries_[entry - 1];
}

inline std::uint32_t NameIndex::find(std::string_view name) const {
    const Entry* entry = entryOf(name, hash(name));
    return entry ? entry->value : kNone;
}

inline std::pair<std::uint32_t, bool> NameIndex::insert(std::string_view name, std::uint32_t value) {
    const std::uint64_t h = hash(name);
    if (const Entry* entry = entryOf(name, h)) return {entry->value, false};
    add(name, h, value);
    return {value, true};
}

}  // namespace Keelbase
