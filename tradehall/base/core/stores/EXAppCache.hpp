#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tradehall/base/core/models/EXAppConfigModel.hpp"
#include "tradehall/base/core/models/EXAppMarketModel.hpp"
#include "tradehall/base/core/models/EXBaseModel.hpp"
#include "tradehall/base/core/stores/KeyValueCache.hpp"

namespace Tradehall {

// The program's disk cache "ExTrovaneAppCache": records too large for the
// settings or needed before the network answers. Every entry is text; records
// are their exported JSON. A store that failed to open reads as empty and
// ignores writes.
class EXAppCache {
public:
    static constexpr std::string_view kName = "ExTrovaneAppCache";

    static EXAppCache& shared();

    explicit EXAppCache(std::shared_ptr<KeyValueCache> store) : store(std::move(store)) {}

    std::shared_ptr<KeyValueCache> store;

    std::optional<std::string> string(std::string_view key) const;
    void setString(std::string_view key, std::string_view text) const;

    // The record made from the JSON text under the key; none when absent or
    // not a record.
    template <typename T>
    std::optional<T> record(std::string_view key) const {
        auto text = string(key);
        if (!text) return std::nullopt;
        return makeRecordFromJson<T>(*text);
    }
    template <typename T>
    void setRecord(std::string_view key, const T& value) const {
        setString(key, exportJson(value));
    }

    // The cached configuration ("appPbV5Cache") and market reply
    // ("appPbmarketCache"), made again by the mapper with their hooks.
    std::optional<EXAppConfigModel> appConfig() const { return record<EXAppConfigModel>("appPbV5Cache"); }
    // Stores the configuration in its cache form, which reads back unchanged.
    void setAppConfig(const EXAppConfigModel& config) const { setString("appPbV5Cache", config.cacheJson()); }
    std::optional<EXAppMarketModel> marketModel() const { return record<EXAppMarketModel>("appPbmarketCache"); }
    // "appHotCoinCache" split at every ","; empty pieces stay.
    std::optional<std::vector<std::string>> hotCoins() const;
    void saveAdGuideShowTime() const;
    // "appAdGuideShowTime" read as a number; none when it is not one.
    std::optional<double> appAdGuideShowTime() const;
    // Empties the store off the main thread; the completion runs on the main
    // queue with true when nothing failed.
    void clearAll(std::function<void(bool)> completion) const;
    static void reportClearResult(bool ok, std::function<void(bool)> completion);
};

}  // namespace Tradehall
