#include "tradehall/assets/EXLeverageAccountListModel.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <type_traits>

#include <boost/mp11/algorithm.hpp>

#include "tradehall/stores/EXAppMarketManager.hpp"

namespace Tradehall {

namespace {

using ItemFields = mapper::AllFields<EXLeverageCoinMapItem>;
constexpr std::size_t kItemFields = boost::mp11::mp_size<ItemFields>::value;

// The item's field names, shortest first, with each one's place among the
// fields: most keys are told apart by their length alone.
struct ItemField {
    std::string_view name;
    std::size_t at;
};
bool shorterField(const ItemField& a, const ItemField& b) {
    return a.name.size() != b.name.size() ? a.name.size() < b.name.size() : a.name < b.name;
}
std::array<ItemField, kItemFields> sortedItemFields() {
    std::array<ItemField, kItemFields> out{};
    std::size_t at = 0;
    boost::mp11::mp_for_each<ItemFields>([&](auto d) {
        out[at] = {d.name, at};
        ++at;
    });
    std::sort(out.begin(), out.end(), shorterField);
    return out;
}

// Two keys of the same length, compared by word loads: a call to memcmp per
// key cost more than the compare itself.
bool sameKey(std::string_view a, std::string_view b) {
    const std::size_t n = a.size();
    if (n < 8 || n > 24) return a == b;
    const auto word = [](const char* p) {
        std::uint64_t w;
        std::memcpy(&w, p, sizeof w);
        return w;
    };
    if (word(a.data()) != word(b.data()) || word(a.data() + n - 8) != word(b.data() + n - 8)) return false;
    return n <= 16 || word(a.data() + 8) == word(b.data() + 8);
}

// Fills the item from its dictionary. `hints` remembers which field each
// key position named last time: accounts of one reply list their keys in
// the same order, so a key is mostly told by one comparison.
void fillItem(EXLeverageCoinMapItem& item, const platform::Value::Object& d, std::vector<std::size_t>* hints) {
    static const auto fields = sortedItemFields();
    std::size_t position = 0;
    for (const auto& [key, value] : d) {
        const std::string_view name = key;
        std::size_t found = kItemFields;
        if (hints && position < hints->size() && (*hints)[position] < kItemFields &&
            fields[(*hints)[position]].name.size() == name.size() && sameKey(fields[(*hints)[position]].name, name)) {
            found = (*hints)[position];
        } else {
            const auto at = std::lower_bound(fields.begin(), fields.end(), ItemField{name, 0}, shorterField);
            if (at != fields.end() && at->name == name) found = static_cast<std::size_t>(at - fields.begin());
            if (hints) {
                if (hints->size() <= position) hints->resize(position + 1, kItemFields);
                (*hints)[position] = found;
            }
        }
        ++position;
        if (found == kItemFields) continue;
        boost::mp11::mp_with_index<kItemFields>(fields[found].at, [&](auto index) {
            auto& field = item.*boost::mp11::mp_at_c<ItemFields, index>::pointer;
            // Text goes straight in; anything else by the mapper's own conversion.
            if constexpr (std::is_same_v<std::decay_t<decltype(field)>, std::string>) {
                if (const auto* text = value.string()) {
                    field = *text;
                    return;
                }
            }
            (void)mapper::assign(field, value);
        });
    }
}

}  // namespace

EXLeverageCoinMapItem EXLeverageCoinMapItem::fromMember(const platform::Value::Object& d) {
    EXLeverageCoinMapItem item;
    item.fillMember(d);
    return item;
}

void EXLeverageCoinMapItem::fillMember(const platform::Value::Object& d) {
    fillItem(*this, d, nullptr);
}

EXLeverageAccountListModel& EXLeverageAccountListModel::shareInstance() {
    // Lives for the process, as the asset page's memory of the last list.
    static auto* instance = new EXLeverageAccountListModel();
    return *instance;
}

EXLeverageAccountListModel EXLeverageAccountListModel::fromDictionary(const platform::Value::Object& d) {
    EXLeverageAccountListModel model;
    mapper::fill(model, d);
    if (const auto* map = d.find("leverMap")) model.setLeverMap(*map);
    return model;
}

void EXLeverageAccountListModel::setLeverMap(const platform::Value& map) {
    const auto* members = map.object();
    if (!members) return;
    const auto& vm = *EXAppMarketManager::shared()->marketVm;
    // Each account's sort value from its name alone, then the accounts are
    // filled once, straight into their places.
    struct Place {
        double sort;
        const platform::Value::Object* fields;
    };
    std::vector<Place> places;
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
        if (const auto* pair = !name.empty() ? vm.pairNamed(name) : nullptr; pair && *pair) {
            sort = (*pair)->doubleSort;
        } else {
            for (; !sortValue && at != fields->end(); ++at)
                if (std::string_view(at->first) == "doubleSort") sortValue = &at->second;
            if (sortValue) (void)mapper::assign(sort, *sortValue);
        }
        places.push_back({sort, fields});
    }
    std::stable_sort(places.begin(), places.end(), [](const Place& a, const Place& b) { return a.sort < b.sort; });
    leverCoinMapListArr.reserve(leverCoinMapListArr.size() + places.size());
    std::vector<std::size_t> hints;
    for (const auto& place : places) {
        auto& item = leverCoinMapListArr.emplace_back();
        fillItem(item, *place.fields, &hints);
        item.doubleSort = place.sort;
    }
}

}  // namespace Tradehall
