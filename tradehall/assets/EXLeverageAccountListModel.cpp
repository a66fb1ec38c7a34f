#include "tradehall/assets/EXLeverageAccountListModel.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "tradehall/stores/EXAppMarketManager.hpp"

namespace Tradehall {

namespace {

// The catalogue's pairs by name, built once per catalogue revision. A reply
// names some 300 pairs; the catalogue's own index costs ~40 ns a name, a flat
// table keyed on the length and the first and last eight bytes a few.
class PairsByName {
public:
    // The sort value of the first pair of the catalogue's `marketList` with
    // this name, as `pairNamed` finds it; nothing when none has it.
    std::optional<double> sortOf(std::string_view name) const { return sortOf(keyOf(name), name); }

    // The same for the account at `position` of a reply. A reply mostly
    // lists the accounts of the one before in the same order, so a name is
    // mostly confirmed against the one at its place last time, read in order.
    std::optional<double> sortAt(std::size_t position, std::string_view name) {
        const Key key = keyOf(name);
        const bool whole = name.size() <= 16;
        if (whole && position < seen_.size() && seen_[position].key.same(key)) return seen_[position].sort;
        const auto sort = sortOf(key, name);
        if (whole) {
            if (seen_.size() <= position) seen_.resize(position + 1);
            seen_[position] = {key, sort};
        }
        return sort;
    }

    // Builds the table again when the catalogue's indexes were built again.
    // The sort values are taken then: the catalogue sets them only before.
    void follow(const EXAppMarketVM& vm) {
        if (vm_ == &vm && generation_ == vm.indexGeneration()) return;
        vm_ = &vm;
        generation_ = vm.indexGeneration();
        seen_.clear();
        names_.clear();
        names_.reserve(vm.marketList.size());
        slots_.assign(std::bit_ceil(std::max<std::size_t>(16, vm.marketList.size() * 2)), Slot{});
        mask_ = slots_.size() - 1;
        for (const auto& pair : vm.marketList) {
            // The first of equal names stands, as in the catalogue's index.
            if (!pair || pair->name.empty() || sortOf(pair->name)) continue;
            const Key key = keyOf(pair->name);
            std::size_t at = key.hash() & mask_;
            while (slots_[at].entry) at = (at + 1) & mask_;
            names_.push_back(pair->name);
            slots_[at] = {key, pair->doubleSort, static_cast<std::uint32_t>(names_.size())};
        }
    }

private:
    // Up to 16 bytes the two words hold the whole name; `tag` is the hash
    // and the length, in one word.
    struct Key {
        std::uint64_t head = 0, tail = 0, tag = 0;
        std::uint32_t hash() const { return static_cast<std::uint32_t>(tag); }
        bool same(const Key& other) const { return tag == other.tag && head == other.head && tail == other.tail; }
    };
    static Key keyOf(std::string_view name) {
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
        const std::uint64_t h = (key.head ^ (key.tail * 0x9E3779B97F4A7C15ULL) ^ n) * 0xFF51AFD7ED558CCDULL;
        key.tag = static_cast<std::uint32_t>(h ^ (h >> 32)) | static_cast<std::uint64_t>(n) << 32;
        return key;
    }
    // Everything a lookup reads, in one place.
    struct Slot {
        Key key;
        double sort = 0;
        std::uint32_t entry = 0;  // place in `names_` + 1; 0 for a free slot
    };
    struct Seen {
        Key key;
        std::optional<double> sort;
    };
    std::optional<double> sortOf(const Key& key, std::string_view name) const {
        if (slots_.empty()) return std::nullopt;
        for (std::size_t at = key.hash() & mask_;; at = (at + 1) & mask_) {
            const Slot& slot = slots_[at];
            if (!slot.entry) return std::nullopt;
            if (slot.key.same(key) && (name.size() <= 16 || names_[slot.entry - 1] == name)) return slot.sort;
        }
    }
    const EXAppMarketVM* vm_ = nullptr;
    std::uint64_t generation_ = 0;
    std::vector<std::string> names_;
    std::vector<Slot> slots_;
    std::vector<Seen> seen_;
    std::size_t mask_ = 0;
};

// A sort value as an unsigned word in the same order: -0 as 0, and every
// NaN after +inf, so each value has one place.
std::uint64_t orderedBits(double value) {
    if (value == 0) return std::uint64_t{1} << 63;
    if (value != value) return ~std::uint64_t{0};
    const auto bits = std::bit_cast<std::uint64_t>(value);
    return bits >> 63 ? ~bits : bits | std::uint64_t{1} << 63;
}

// An account of a reply by its ordered sort value and its place there.
struct OrderedAccount {
    std::uint64_t key;
    std::uint64_t at;
};

// Sorts `n` accounts by key, equal keys in the order given, `to` being room
// for as many; gives where they ended. A radix sort by bytes, least
// significant first, each pass stable; a byte outside the bits in `varies`
// is the same in every key and takes no pass. A list's sort values mostly
// share their sign, exponent and low bytes, so some 300 take three passes.
// A comparison sort of them mispredicts about a thousand branches.
const OrderedAccount* sortByKey(OrderedAccount* from, OrderedAccount* to, std::size_t n, std::uint64_t varies) {
    int shifts[8];
    int passes = 0;
    for (int shift = 0; shift < 64; shift += 8)
        if (varies >> shift & 0xFF) shifts[passes++] = shift;
    std::uint32_t starts[8][256];
    std::memset(starts, 0, sizeof(starts[0]) * static_cast<std::size_t>(passes));
    for (std::size_t i = 0; i < n; ++i)
        for (int p = 0; p < passes; ++p) ++starts[p][from[i].key >> shifts[p] & 0xFF];
    for (int p = 0; p < passes; ++p) {
        std::uint32_t* start = starts[p];
        std::uint32_t sum = 0;
        for (int digit = 0; digit < 256; ++digit) sum += std::exchange(start[digit], sum);
        const int shift = shifts[p];
        for (std::size_t i = 0; i < n; ++i) to[start[from[i].key >> shift & 0xFF]++] = from[i];
        std::swap(from, to);
    }
    return from;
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
    const auto buffer = std::make_unique_for_overwrite<OrderedAccount[]>(2 * n);
    std::uint64_t any = 0, all = ~std::uint64_t{0};
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint64_t key = orderedBits(accounts[i].sort);
        buffer[i] = {key, i};
        any |= key;
        all &= key;
    }
    const OrderedAccount* sorted = sortByKey(buffer.get(), buffer.get() + n, n, n ? any ^ all : 0);
    const auto from = places_.size();
    const auto index = static_cast<std::uint32_t>(owners_.size());
    owners_.push_back(std::move(owner));
    places_.reserve(from + n);
    for (std::size_t i = 0; i < n; ++i) {
        const Account& account = accounts[sorted[i].at];
        places_.push_back({account.sort, account.fields, index});
    }
    // A list holding accounts already takes the new ones after its own equal ones.
    if (from)
        std::inplace_merge(places_.begin(), places_.begin() + static_cast<std::ptrdiff_t>(from), places_.end(),
                           [](const Place& a, const Place& b) { return orderedBits(a.sort) < orderedBits(b.sort); });
}

EXLeverageAccountListModel& EXLeverageAccountListModel::shareInstance() {
    // Lives for the process, as the asset page's memory of the last list.
    static auto* instance = new EXLeverageAccountListModel();
    return *instance;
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
    std::vector<EXLeverageCoinMapList::Account> places;
    places.reserve(members->size());
    for (const auto& [key, value] : *members) {
        const auto* fields = value.object();
        if (!fields) continue;
        double sort = EXLeverageCoinMapItem::kUnlistedSort;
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
        std::string_view name;
        std::optional<std::string> converted;
        if (nameValue) {
            if (const auto* text = nameValue->string()) {
                name = *text;
            } else {
                converted = mapper::textOf(*nameValue);
                name = converted ? std::string_view(*converted) : std::string_view();
            }
        }
        if (const auto listed = !name.empty() ? pairs.sortAt(places.size(), name) : std::nullopt) {
            sort = *listed;
        } else {
            for (; !sortValue && at != fields->end(); ++at)
                if (std::string_view(at->first) == "doubleSort") sortValue = &at->second;
            if (sortValue) (void)mapper::assign(sort, *sortValue);
        }
        places.push_back({sort, fields});
    }
    held.unlock();
    leverCoinMapListArr.append(std::move(map), std::move(places));
}

}  // namespace Tradehall
