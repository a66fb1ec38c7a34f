/*
 * Reads and writes settings and favourite contract ids in the standard user defaults, and converts
 * dates. Writes end in a synchronise, through the general setter or the general removal. The
 * favourites are one array of texts under a single key: adding or removing an id reads the whole
 * list, changes the copy and stores it again, while membership tests read the stored array without
 * copying it. The date helpers keep no state.
 */
#include "swap/models/EXStoreData.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

#include "keelbase/foundation/DateTools.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Calendar.hpp"
#include "platform/foundation/NumberText.hpp"
#include "platform/foundation/UserDefaults.hpp"

namespace Swap {

namespace {

constexpr const char* kFavouritesKey = "contractsCollectionCoinMaySymbols";

platform::UserDefaults& defaults() {
    return platform::UserDefaults::standard();
}

void storeFavourites(const std::vector<std::string>& ids) {
    platform::Value::Array list;
    list.reserve(ids.size());
    for (const auto& id : ids) list.emplace_back(id);
    EXStoreData::setStoreObjectAndKey(platform::Value(std::move(list)), kFavouritesKey);
}

}  // namespace

void EXStoreData::setStoreObjectAndKey(const std::optional<platform::Value>& value, const std::string& key) {
    auto& store = defaults();
    // No value and a null value are treated alike: both remove the key.
    if (value && !value->isNull()) {
        store.set(key, *value);
    } else {
        store.removeObject(key);
    }
    store.synchronize();
}

std::optional<platform::Value> EXStoreData::storeObject(const std::string& key) {
    return defaults().object(key);
}

std::optional<std::string> EXStoreData::stirngObject(const std::string& key) {
    const auto value = defaults().object(key);
    // A value of another type, such as a number, is not converted to text but reported as none.
    if (!value || !value->isString()) return std::nullopt;
    return *value->string();
}

bool EXStoreData::storeBool(const std::string& key) {
    return defaults().boolean(key);
}

std::int64_t EXStoreData::storeInt(const std::string& key) {
    return defaults().integer(key);
}

void EXStoreData::clearObject(const std::string& key) {
    defaults().removeObject(key);
    defaults().synchronize();
}

std::vector<std::string> EXStoreData::getCollectionCoinMap() {
    auto list = defaults().stringArray(kFavouritesKey).value_or(std::vector<std::string>{});
    // Empty ids are dropped from the returned copy only; the stored list loses them when an add or
    // a removal next writes it.
    std::erase_if(list, [](const std::string& id) { return id.empty(); });
    return list;
}

namespace {

// Read in place. As the copy reads it: empty ids are never held, a list with
// a non-text item is none.
bool favouritesHold(const platform::Value* stored, std::string_view id) {
    if (id.empty() || !stored || !stored->isArray()) return false;
    bool held = false;
    for (const auto& item : *stored->array()) {
        // The loop goes on after a match because a later item that is no text voids the whole
        // list: with "7" followed by a number, asking for "7" gives false.
        if (!item.isString()) return false;
        held = held || *item.string() == id;
    }
    return held;
}

}  // namespace

bool EXStoreData::whetherCollectionCoinMap(const std::string& id) {
    return favouritesHold(defaults().objectRef(kFavouritesKey).get(), id);
}

EXFavouriteIds::EXFavouriteIds() : stored_(defaults().objectRef(kFavouritesKey)) {}

bool EXFavouriteIds::holds(std::int64_t id) const {
    // The longest 64-bit value, the minimum with its sign, takes 20 characters, so the conversion
    // always fits. No terminator is written, hence the length taken from the end pointer.
    char text[24];
    const auto end = std::to_chars(std::begin(text), std::end(text), id).ptr;
    return favouritesHold(stored_.get(), std::string_view(text, static_cast<std::size_t>(end - text)));
}

// A new id goes to the end, which keeps the order of adding; an id already held leaves the store
// unwritten.
void EXStoreData::collectionCoinMap(const std::string& id) {
    if (id.empty()) return;
    auto list = getCollectionCoinMap();
    if (std::find(list.begin(), list.end(), id) != list.end()) return;
    list.push_back(id);
    storeFavourites(list);
}

void EXStoreData::cancelCollectionCoinMap(const std::string& id) {
    if (id.empty()) return;
    auto list = getCollectionCoinMap();
    if (auto found = std::find(list.begin(), list.end(), id); found != list.end()) list.erase(found);
    // The list is written back even when the id was not in it.
    storeFavourites(list);
}

// Replaces the whole list with the ids as given, without filtering or merging; readers skip the
// empty ones.
void EXStoreData::renewFavorites(const std::vector<std::string>& ids) {
    storeFavourites(ids);
}

void EXStoreData::setComfirmSwapAlertStatus(bool on) {
    setStoreObjectAndKey(platform::Value(on ? "1" : "0"), "swapComfirmAlert");
}

bool EXStoreData::getOnComfirmSwapAlert() {
    const auto value = stirngObject("swapComfirmAlert");
    // The setting is on by default: only a non-empty text other than "1", such as the stored "0",
    // turns it off.
    return !value || value->empty() || *value == "1";
}

void EXStoreData::switchAssets(bool hidden) {
    setStoreObjectAndKey(platform::Value(hidden ? "1" : "0"), "swapAsset");
}

bool EXStoreData::assetPrivacyIsOn() {
    // Here a missing entry means off, since an empty optional never equals "1".
    return stirngObject("swapAsset") == std::optional<std::string>("1");
}

bool EXStoreData::getSmallKlineShow() {
    return storeBool("contract_chart_open");
}

bool EXStoreData::getSmallKlineShowTop() {
    // While the chart is open, exactly one of the top and bottom answers is true; while it is
    // closed, both are false.
    return storeBool("contract_chart_open") && storeBool("contract_chart_top");
}

bool EXStoreData::getSmallKlineShowBottom() {
    return storeBool("contract_chart_open") && !storeBool("contract_chart_top");
}

bool EXStoreData::getContractNewfunctionFirstTiped() {
    return storeBool("contract_newfunction_first");
}

void EXStoreData::setContractNewfunctionFirstTiped() {
    setStoreObjectAndKey(platform::Value(true), "contract_newfunction_first");
}

void EXStoreData::clearLocalLanguageDefaultsData() {
    for (const auto& key : defaults().keys()) {
        if (key.starts_with("swap_dl")) clearObject(key);
    }
}

std::string EXSDateTools::strToTimeString(std::string_view timestamp, std::string_view dateFormat) {
    return Keelbase::DateTools::strToTimeString(timestamp, dateFormat);
}

std::int64_t EXSDateTools::getNowTimeInterval(std::optional<double> date) {
    if (!date) return Keelbase::DateTools::getNowTimeInterval();
    // The cut goes towards zero: 12.9 gives 12 and -1.5 gives -1.
    return static_cast<std::int64_t>(std::trunc(*date));
}

std::optional<double> EXSDateTools::getNextMonth(std::string_view timeStamp) {
    const double at = platform::NumberText::parseDouble(timeStamp).value_or(0);
    const platform::Calendar calendar;
    auto parts = calendar.components(at);
    // December rolls over to January here, before the leap test, which must look at the year of
    // the resulting month.
    if (++parts.month > 12) {
        parts.month = 1;
        ++parts.year;
    }
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (parts.year % 4 == 0 && parts.year % 100 != 0) || parts.year % 400 == 0;
    const int last = parts.month == 2 && leap ? 29 : kDays[parts.month - 1];
    // Without the clamp, 31 January would ask for a 31 February: it becomes 28 February in 2023
    // and 29 February in 2024. A 15th stays the 15th.
    parts.day = std::min(parts.day, last);
    return calendar.date(parts);
}

std::optional<double> EXSDateTools::dateFor(std::int64_t hour, std::int64_t minute, std::int64_t second) {
    return Keelbase::DateTools::dateFor(hour, minute, second);
}

}  // namespace Swap
