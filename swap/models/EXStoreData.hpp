#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/Value.hpp"

namespace Swap {

// The key of the default plan-order validity index.
inline constexpr const char* EX_DATE_CYCLE = "EX_DATE_CYCLE";

// The favourite contracts as stored when it was made: a list reads them
// once for the rows one reload binds, not once a row.
class EXFavouriteIds {
public:
    EXFavouriteIds();
    // What `EXStoreData::whetherCollectionCoinMap` says of the id's text.
    bool holds(std::int64_t id) const;

private:
    std::shared_ptr<const platform::Value> stored_;
};

// The framework's persisted settings, in the standard user defaults. Every
// write synchronises at once.
struct EXStoreData {
    // Stores the value under the key (none removes it) and synchronises.
    static void setStoreObjectAndKey(const std::optional<platform::Value>& value, const std::string& key);
    static std::optional<platform::Value> storeObject(const std::string& key);
    static std::optional<std::string> stirngObject(const std::string& key);
    static bool storeBool(const std::string& key);
    static std::int64_t storeInt(const std::string& key);
    static void clearObject(const std::string& key);

    // Favourite contracts' ids, in the order added; exact text compares.
    static std::vector<std::string> getCollectionCoinMap();
    static bool whetherCollectionCoinMap(const std::string& id);
    static void collectionCoinMap(const std::string& id);
    static void cancelCollectionCoinMap(const std::string& id);
    static void renewFavorites(const std::vector<std::string>& ids);

    static void setComfirmSwapAlertStatus(bool on);
    // True when "swapComfirmAlert" is missing, not a text, empty or "1".
    static bool getOnComfirmSwapAlert();
    static void switchAssets(bool hidden);
    static bool assetPrivacyIsOn();

    static bool getSmallKlineShow();
    static bool getSmallKlineShowTop();
    static bool getSmallKlineShowBottom();
    static bool getContractNewfunctionFirstTiped();
    static void setContractNewfunctionFirstTiped();
    // Drops every downloaded-language entry.
    static void clearLocalLanguageDefaultsData();
};

// Date helpers; instants are seconds since 1970 on the platform clock.
struct EXSDateTools {
    // Texts longer than 12 characters are milliseconds; a text that is no
    // number counts as 0.
    static std::string strToTimeString(std::string_view timestamp, std::string_view dateFormat);
    // The date (now when none) in whole seconds, the fraction cut off.
    static std::int64_t getNowTimeInterval(std::optional<double> date = std::nullopt);
    // One calendar month after the timestamp (seconds as text; 0 when it does
    // not parse), the day clamped to the month's length.
    static std::optional<double> getNextMonth(std::string_view timeStamp);
    // Today at that time; an hour above 23 keeps the current hour.
    static std::optional<double> dateFor(std::int64_t hour, std::int64_t minute, std::int64_t second);
};

}  // namespace Swap
