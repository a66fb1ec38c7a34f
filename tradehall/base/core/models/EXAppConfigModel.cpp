/*
 * Brings a filled configuration into the form the app uses and back into the form the cache keeps.
 * afterFill puts an extra slot in front of the interval list and cacheObject takes it off again,
 * so the two must change together.
 */
#include "tradehall/base/core/models/EXAppConfigModel.hpp"

#include <algorithm>

#include "keelbase/foundation/AppService.hpp"
#include "platform/foundation/Json.hpp"

namespace Tradehall {

void IncrementConfig::setEntityWithDict(const platform::Value::Object& d) {
    // The base call must come first, as the lookups below take no dictionary and read what it
    // stored.
    SuperEntity::setEntityWithDict(d);
    status = dictContains("status", "");
    isNew = dictContains("isNew", "");
    name = dictContains("name", "");
}

std::vector<std::string> AppPersonalIcon::allIcons() const {
    std::vector<std::string> out;
    boost::mp11::mp_for_each<mapper::OwnFields<AppPersonalIcon>>([&](auto d) {
        const std::string& address = this->*d.pointer;
        if (!address.empty()) out.push_back(address);
    });
    return out;
}

std::vector<std::string> AppPersonalIcon::allIconFileName() const {
    std::vector<std::string> out;
    // Same order as allIcons, so equal indexes belong together.
    for (const auto& address : allIcons()) out.push_back(Keelbase::AppService::md5(address) + "@2x");
    return out;
}

void EXAppConfigModel::afterFill() {
    if (klineScale.empty()) {
        klineScale = {"1min", "1min", "5min", "15min", "30min", "60min", "1day", "1week", "1month"};
    } else {
        // {"5min", "1day"} becomes {"1min", "5min", "1day"}; the default above already holds its
        // extra slot. A second run on the same record would add another.
        klineScale.insert(klineScale.begin(), "1min");
    }
    incrementConfig.setEntityWithDict(exportRecord(incrementConfig));
    // Text order, as the server's packs have always been ordered: "10" before "9".
    std::stable_sort(langList.begin(), langList.end(),
                     [](const EXSLanguageModel& a, const EXSLanguageModel& b) { return a.sort < b.sort; });
    // Cleared first so that a repeated fill does not double the coins; values that make no record
    // are skipped.
    coinModelList.clear();
    for (const auto& [key, value] : coinList) {
        if (auto coin = makeRecord<CoinListEntity>(value)) coinModelList.push_back(std::move(*coin));
    }
    std::stable_sort(coinModelList.begin(), coinModelList.end(),
                     [](const CoinListEntity& a, const CoinListEntity& b) { return a.sort < b.sort; });
}

platform::Value::Object EXAppConfigModel::cacheObject() const {
    // A copy, so the live interval list keeps its front slot.
    EXAppConfigModel stored = *this;
    if (!stored.klineScale.empty()) stored.klineScale.erase(stored.klineScale.begin());
    return exportRecord(stored);
}

std::string EXAppConfigModel::cacheJson() const {
    return platform::json::serialize(platform::Value(cacheObject()));
}

EXAppConfigModel EXAppConfigModel::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXAppConfigModel>(d).value_or(EXAppConfigModel{});
}

}  // namespace Tradehall
