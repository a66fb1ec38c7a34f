#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tradehall/base/core/models/EXAppConfigModel.hpp"

namespace Tradehall {

// One language the server offers; `id` in the hyphen form ("zh-Hant").
struct AppCfgLanListItem {
    std::string name;
    bool selected = false;
    std::string id;

    // From a dictionary by key name; every "_" of the id becomes "-".
    static AppCfgLanListItem fromDictionary(const platform::Value::Object& dict);
    static AppCfgLanListItem fromLanItem(const LanItem& item);
    bool operator==(const AppCfgLanListItem&) const = default;
};

// The configuration's "lan" member.
struct AppConfigLan {
    std::string defLan;
    std::vector<AppCfgLanListItem> lanList;

    static AppConfigLan fromLan(const Lan& lan);
};

// The tab titles of one language.
struct AppPersonalTitleItem {
    std::string assets, contract, fiat, exchange, home, quotes;

    static AppPersonalTitleItem fromDictionary(const platform::Value::Object& dict);
    bool operator==(const AppPersonalTitleItem&) const = default;
};

// The applied configuration seen through the current language.
class EXAppConfigVM {
public:
    EXAppConfigModel cfgModel;
    std::optional<AppConfigLan> languageModel;
    // Registration methods offered for the language, as decimal texts.
    std::vector<std::string> registTypes;
    // The margin agreement's address for the language.
    std::string leverProtocolUrl;

    // Applies a configuration for the kit's current language.
    void updateCfgModel(const EXAppConfigModel& model);
    // The same for a given language code in the pack-key form.
    void updateCfgModel(const EXAppConfigModel& model, const std::string& languageCode);
};

}  // namespace Tradehall
