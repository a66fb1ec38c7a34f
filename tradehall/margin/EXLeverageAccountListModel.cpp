#include "tradehall/margin/EXLeverageAccountListModel.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "platform/core/AppContext.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"

namespace Tradehall {

namespace {

// A sort value as an unsigned word in the same order: -0 as 0, and every
// NaN after +inf, so each value has one place.
std::uint64_t orderedBits(double value) {
    if (value == 0) return std::uint64_t{1} << 63;
    if (value != value) return ~std::uint64_t{0};
    const auto bits = std::bit_cast<std::uint64_t>(value);
    return bits >> 63 ? ~bits : bits | std::uint64_t{1} << 63;
}

// A listed pair's sort value, and its rank among the catalogue's values.
struct ListedPair {
    double sort;
    std::uint32_t rank;
};

// The catalogue's pairs by name, built once per catalogue revision. A reply
// names some 300 pairs; the catalogue's own index costs ~40 ns a name, a flat
// table keyed on the length and the first and last eight bytes a few.
class PairsByName {
public:
    // The first pair of the catalogue's `marketList` with this name, as
    // `pairNamed` finds it; nothing when none has it.
    std::optional<ListedPair> find(std::string_view name) const { return find(hashed(wordsOf(name)), name); }

    // Makes room to remember the names of a reply of `accounts` accounts.
    void prepare(std::size_t accounts) {
        if (seen_.size() < accounts) seen_.resize(accounts);
    }
    // The same for the account at `position` of a reply, below what was
    // prepared. A reply mostly lists the accounts of the one before in the
    // same order, so a name is mostly confirmed against the one at its place
    // last time, read in order, and hashed only when it is not that one.
    std::optional<ListedPair> findAt(std::size_t position, std::string_view name) {
        const Key words = wordsOf(name);
        const Seen& seen = seen_[position];
        if (name.size() <= 16 && seen.words.same(words)) return seen.found;
        return findAnew(position, words, name);
    }

    // A sort value's place among the catalogue's values and 10000, when it
    // is one of them. Ranks order as the values do, equal values ranking
    // equal, and a list's ranks share more high bytes than its values'
    // bits: fewer sort passes.
    std::optional<std::uint32_t> rankOf(double sort) const {
        const std::uint64_t bits = orderedBits(sort);
        const auto at = std::lower_bound(values_.begin(), values_.end(), bits);
        if (at == values_.end() || *at != bits) return std::nullopt;
        return static_cast<std::uint32_t>(at - values_.begin());
    }
    // The rank of the sort value of a pair the catalogue does not list.
    std::uint32_t unlistedRank() const { return unlistedRank_; }

    // Builds the table again when the catalogue's indexes were built again.
    // The sort values are taken then: the catalogue sets them only before.
    void follow(const EXAppMarketVM& vm) {
        if (vm_ != &vm || generation_ != vm.indexGeneration()) rebuild(vm);
    }

private:
    [[gnu::noinline]] void rebuild(const EXAppMarketVM& vm) {
        vm_ = &vm;
        generation_ = vm.indexGeneration();
        seen_.clear();
        names_.clear();
        names_.reserve(vm.marketList.size());
        values_.clear();
        slots_.assign(std::bit_ceil(std::max<std::size_t>(16, vm.marketList.size() * 2)), Slot{});
        mask_ = slots_.size() - 1;
        for (const auto& pair : vm.marketList) {
            // The first of equal names stands, as in the catalogue's index.
            if (!pair || pair->name.empty() || find(pair->name)) continue;
            const Key key = hashed(wordsOf(pair->name));
            std::size_t at = key.hash() & mask_;
            while (slots_[at].entry) at = (at + 1) & mask_;
            names_.push_back(pair->name);
            slots_[at] = {key, {pair->doubleSort, 0}, static_cast<std::uint32_t>(names_.size())};
            values_.push_back(orderedBits(pair->doubleSort));
        }
        values_.push_back(orderedBits(EXLeverageCoinMapItem::kUnlistedSort));
        std::sort(values_.begin(), values_.end());
        values_.erase(std::unique(values_.begin(), values_.end()), values_.end());
        for (auto& slot : slots_)
            if (slot.entry) slot.listed.rank = *rankOf(slot.listed.sort);
        unlistedRank_ = *rankOf(EXLeverageCoinMapItem::kUnlistedSort);
    }

    // Up to 16 bytes the two words hold the whole name; `tag` is the hash
    // and the length, in one word.
    struct Key {
        std::uint64_t head = 0, tail = 0, tag = 0;
        std::uint32_t hash() const { return static_cast<std::uint32_t>(tag); }
        bool same(const Key& other) const { return tag == other.tag && head == other.head && tail == other.tail; }
    };
    // The words of a name, its length in the tag, not yet hashed.
    static Key wordsOf(std::string_view name) {
        const char* p = name.data();
        const std::size_t n = name.size();
        const auto word = [](const char* at, std::size_t bytes) {
            std::uint64_t w = 0;
            std::memcpy(&w, at, bytes);
            return w;
        };
        Key key;
        // Fixed-size loads only: a copy of a variable length stalls the load after it.
        if (n >= 8) {
            key.head = word(p, 8);
            key.tail = word(p + n - 8, 8);
        } else if (n >= 4) {
            key.head = word(p, 4);
            key.tail = word(p + n - 4, 4);
        } else if (n > 0) {
            key.head = static_cast<unsigned char>(p[0]) | static_cast<unsigned char>(p[n / 2]) << 8 |
                       static_cast<unsigned char>(p[n - 1]) << 16;
        }
        key.tag = static_cast<std::uint64_t>(n) << 32;
        return key;
    }
    static Key hashed(Key key) {
        const std::uint64_t n = key.tag >> 32;
        const std::uint64_t h = (key.head ^ (key.tail * 0x9E3779B97F4A7C15ULL) ^ n) * 0xFF51AFD7ED558CCDULL;
        key.tag |= static_cast<std::uint32_t>(h ^ (h >> 32));
        return key;
    }
    // Everything a lookup reads, in one place.
    struct Slot {
        Key key;
        ListedPair listed{0, 0};
        std::uint32_t entry = 0;  // place in `names_` + 1; 0 for a free slot
    };
    [[gnu::noinline]] std::optional<ListedPair> findAnew(std::size_t position, const Key& words,
                                                         std::string_view name) {
        const auto found = find(hashed(words), name);
        if (name.size() <= 16) seen_[position] = {words, found};
        return found;
    }
    // A name at a place of the reply before, its key not hashed; a place
    // never named holds the key of no name.
    struct Seen {
        Key words;
        std::optional<ListedPair> found;
    };
    std::optional<ListedPair> find(const Key& key, std::string_view name) const {
        if (slots_.empty()) return std::nullopt;
        for (std::size_t at = key.hash() & mask_;; at = (at + 1) & mask_) {
            const Slot& slot = slots_[at];
            if (!slot.entry) return std::nullopt;
            if (slot.key.same(key) && (name.size() <= 16 || names_[slot.entry - 1] == name)) return slot.listed;
        }
    }
    const EXAppMarketVM* vm_ = nullptr;
    std::uint64_t generation_ = 0;
    std::vector<std::string> names_;
    std::vector<Slot> slots_;
    std::vector<Seen> seen_;
    // The catalogue's distinct sort values and 10000 as ordered words, ascending.
    std::vector<std::uint64_t> values_;
    std::uint32_t unlistedRank_ = 0;
    std::size_t mask_ = 0;
};

// The passes of `sortByHigh`, their number fixed so that the counting runs
// unrolled with the shifts in registers.
template <int Passes>
const std::uint64_t* radixPasses(std::uint64_t* from, std::uint64_t* to, std::size_t n, int low, int bits) {
    int shifts[Passes];
    for (int p = 0; p < Passes; ++p) shifts[p] = low + p * bits;
    const std::uint64_t mask = (std::uint64_t{1} << bits) - 1;
    const std::size_t digits = std::size_t{1} << bits;
    std::uint32_t starts[Passes][256];
    std::memset(starts, 0, sizeof(starts));
    for (std::size_t i = 0; i < n; ++i)
        for (int p = 0; p < Passes; ++p) ++starts[p][from[i] >> shifts[p] & mask];
    for (int p = 0; p < Passes; ++p) {
        std::uint32_t* start = starts[p];
        std::uint32_t sum = 0;
        for (std::size_t digit = 0; digit < digits; ++digit) sum += std::exchange(start[digit], sum);
        const int shift = shifts[p];
        for (std::size_t i = 0; i < n; ++i) to[start[from[i] >> shift & mask]++] = from[i];
        std::swap(from, to);
    }
    return from;
}

// Sorts `n` words by their high half, equal halves in the order given, `to`
// being room for as many; gives where they ended. A radix sort, least
// significant digit first, each pass stable, over the bits in `varies`
// only, in digits of equal width up to a byte: against a catalogue of some
// 2,000 pairs ranks differ in their low 12 bits, two passes of 64 digits.
// A comparison sort of 300 mispredicts about a thousand branches.
const std::uint64_t* sortByHigh(std::uint64_t* from, std::uint64_t* to, std::size_t n, std::uint32_t varies) {
    if (!varies) return from;
    const int low = std::countr_zero(varies);
    const int span = std::bit_width(varies) - low;
    const int passes = (span + 7) / 8;
    const int bits = (span + passes - 1) / passes;
    switch (passes) {
        case 1:
            return radixPasses<1>(from, to, n, 32 + low, bits);
        case 2:
            return radixPasses<2>(from, to, n, 32 + low, bits);
        case 3:
            return radixPasses<3>(from, to, n, 32 + low, bits);
        default:
            return radixPasses<4>(from, to, n, 32 + low, bits);
    }
}

// Ranks the accounts' sort values among themselves, for a list whose own
// values are not all the catalogue's.
void rankAmongThemselves(std::vector<EXLeverageCoinMapList::Account>& accounts) {
    std::vector<std::uint64_t> values;
    values.reserve(accounts.size());
    for (const auto& account : accounts) values.push_back(orderedBits(account.sort));
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    for (auto& account : accounts)
        account.order = static_cast<std::uint32_t>(
            std::lower_bound(values.begin(), values.end(), orderedBits(account.sort)) - values.begin());
}

}  // namespace

std::string EXLeverageCoinMapItem::text(std::string_view key) const {
    if (!fields) return {};
    const auto* value = fields->find(key);
    if (!value) return {};
    if (const auto* text = value->string()) return *text;
    return mapper::textOf(*value).value_or(std::string());
}

EXLeverageCoinMapItem EXLeverageCoinMapItem::fromDictionary(const platform::Value::Object& d) {
    EXLeverageCoinMapItem item;
    item.fields = std::make_shared<const platform::Value::Object>(d);
    if (const auto* sort = d.find("doubleSort")) (void)mapper::assign(item.doubleSort, *sort);
    return item;
}

EXLeverageCoinMapList::EXLeverageCoinMapList(const std::vector<EXLeverageCoinMapItem>& items) {
    owners_.reserve(items.size());
    places_.reserve(items.size());
    for (const auto& item : items) {
        places_.push_back({item.doubleSort, item.fields.get(), static_cast<std::uint32_t>(owners_.size())});
        owners_.push_back(item.fields);
    }
}

EXLeverageCoinMapItem EXLeverageCoinMapList::operator[](std::size_t at) const {
    const Place& place = places_[at];
    EXLeverageCoinMapItem item;
    if (place.fields) item.fields = std::shared_ptr<const platform::Value::Object>(owners_[place.owner], place.fields);
    item.doubleSort = place.sort;
    return item;
}

void EXLeverageCoinMapList::append(std::shared_ptr<const void> owner, std::vector<Account> accounts) {
    const std::size_t n = accounts.size();
    // Each account as its key above its place, sorted as one word.
    const auto buffer = std::make_unique_for_overwrite<std::uint64_t[]>(2 * n);
    std::uint32_t any = 0, all = ~std::uint32_t{0};
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t key = accounts[i].order;
        buffer[i] = std::uint64_t{key} << 32 | i;
        any |= key;
        all &= key;
    }
    const std::uint64_t* sorted = sortByHigh(buffer.get(), buffer.get() + n, n, n ? any ^ all : 0);
    const auto from = places_.size();
    const auto index = static_cast<std::uint32_t>(owners_.size());
    owners_.push_back(std::move(owner));
    places_.resize(from + n);
    Place* out = places_.data() + from;
    for (std::size_t i = 0; i < n; ++i) {
        const Account& account = accounts[static_cast<std::uint32_t>(sorted[i])];
        out[i] = {account.sort, account.fields, index};
    }
    // A list holding accounts already takes the new ones after its own equal ones.
    if (from)
        std::inplace_merge(places_.begin(), places_.begin() + static_cast<std::ptrdiff_t>(from), places_.end(),
                           [](const Place& a, const Place& b) { return orderedBits(a.sort) < orderedBits(b.sort); });
}

EXLeverageAccountListModel& EXLeverageAccountListModel::shareInstance() {
    // The asset page's memory of the last list, a user's: it ends with the run.
    return platform::AppContext::current().get<EXLeverageAccountListModel>();
}

EXLeverageAccountListModel EXLeverageAccountListModel::fromDictionary(
    const std::shared_ptr<const platform::Value::Object>& d) {
    EXLeverageAccountListModel model;
    if (!d) return model;
    mapper::fill(model, *d);
    if (const auto* map = d->find("leverMap")) model.setLeverMap(std::shared_ptr<const platform::Value>(d, map));
    return model;
}

EXLeverageAccountListModel EXLeverageAccountListModel::fromDictionary(platform::Value::Object&& d) {
    EXLeverageAccountListModel model;
    mapper::fill(model, d);
    if (auto* map = d.find("leverMap")) model.setLeverMap(std::make_shared<const platform::Value>(std::move(*map)));
    return model;
}

EXLeverageAccountListModel EXLeverageAccountListModel::fromDictionary(const platform::Value::Object& d) {
    EXLeverageAccountListModel model;
    mapper::fill(model, d);
    if (const auto* map = d.find("leverMap")) model.setLeverMap(std::make_shared<const platform::Value>(*map));
    return model;
}

void EXLeverageAccountListModel::setLeverMap(std::shared_ptr<const platform::Value> map) {
    const auto* members = map ? map->object() : nullptr;
    if (!members) return;
    // Replies may be mapped off the main queue.
    static std::mutex lock;
    static PairsByName pairs;
    std::unique_lock held(lock);
    pairs.follow(*EXAppMarketManager::shared()->marketVm);
    // Each account's sort value from its name alone, then one sort.
    pairs.prepare(members->size());
    std::vector<EXLeverageCoinMapList::Account> places;
    places.reserve(members->size());
    std::size_t position = 0;
    bool foreign = false;
    for (const auto& [key, value] : *members) {
        const auto* fields = value.object();
        if (!fields) continue;
        // The name comes first in the server's accounts: the walk stops there,
        // and reads the reply's own sort value only for a pair the catalogue
        // does not list.
        const platform::Value* nameValue = nullptr;
        const platform::Value* sortValue = nullptr;
        auto at = fields->begin();
        for (; at != fields->end(); ++at) {
            const std::string_view k = at->first;
            if (k == "name") {
                nameValue = &at->second;
                break;
            }
            if (k == "doubleSort") sortValue = &at->second;
        }
        // The name is read in place when it is text, as it always is; other
        // kinds take the mapper's text.
        std::optional<ListedPair> listed;
        if (const auto* text = nameValue ? nameValue->string() : nullptr) {
            if (!text->empty()) listed = pairs.findAt(position, *text);
        } else if (const auto converted = nameValue ? mapper::textOf(*nameValue) : std::nullopt;
                   converted && !converted->empty()) {
            listed = pairs.findAt(position, *converted);
        }
        if (listed) {
            places.push_back({listed->sort, fields, listed->rank});
        } else {
            for (; !sortValue && at != fields->end(); ++at)
                if (std::string_view(at->first) == "doubleSort") sortValue = &at->second;
            double sort = EXLeverageCoinMapItem::kUnlistedSort;
            if (sortValue) (void)mapper::assign(sort, *sortValue);
            const auto rank = sortValue ? pairs.rankOf(sort) : pairs.unlistedRank();
            places.push_back({sort, fields, rank.value_or(0)});
            foreign = foreign || !rank;
        }
        ++position;
    }
    if (foreign) rankAmongThemselves(places);
    held.unlock();
    leverCoinMapListArr.append(std::move(map), std::move(places));
}

}  // namespace Tradehall
