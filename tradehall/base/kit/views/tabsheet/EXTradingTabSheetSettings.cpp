#include "tradehall/base/kit/views/tabsheet/EXTradingTabSheetSettings.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/foundation/UserDefaults.hpp"

namespace Tradehall {

namespace {

struct LoadedTabSheetSettings {
    std::optional<EXTradingTabSheetSettings> value;
};

std::optional<EXTradingTabSheetSettings>& loaded() {
    return platform::AppContext::current().get<LoadedTabSheetSettings>().value;
}

}  // namespace

std::optional<EXTradingTabSheetLayout> tradingTabSheetLayout(int rawValue) {
    switch (rawValue) {
        case 1:
            return EXTradingTabSheetLayout::contract;
        case 2:
            return EXTradingTabSheetLayout::spot;
        default:
            return std::nullopt;
    }
}

const char* imageName(EXTradingTabSheetLayout layout) {
    return layout == EXTradingTabSheetLayout::spot ? "ic_spot_trading" : "ic_contract_trading";
}

const char* titleKey(EXTradingTabSheetLayout layout) {
    return layout == EXTradingTabSheetLayout::spot ? "tab_coin2coin_trade" : "contract_trading";
}

std::string description(EXTradingTabSheetLayout layout) {
    return Keelbase::localized(titleKey(layout));
}

const EXTradingTabSheetSettings& EXTradingTabSheetSettings::current() {
    auto& value = loaded();
    if (!value) value = load();
    return *value;
}

void EXTradingTabSheetSettings::setCurrent(EXTradingTabSheetSettings settings) {
    loaded() = settings;
    settings.save();
}

EXTradingTabSheetSettings EXTradingTabSheetSettings::load() {
    EXTradingTabSheetSettings settings;
    auto data = platform::UserDefaults::standard().data(kDefaultsKey);
    if (!data) return settings;
    auto json = platform::json::parse(std::string_view(reinterpret_cast<const char*>(data->data()), data->size()));
    if (!json) return settings;
    const auto* raw = json->find("tabSheetLayout");
    const auto* number = raw ? raw->number() : nullptr;
    if (!number || !number->isInteger) return settings;
    if (auto layout = tradingTabSheetLayout(static_cast<int>(number->integer))) settings.tabSheetLayout = *layout;
    return settings;
}

void EXTradingTabSheetSettings::save() const {
    platform::ValueObject record;
    record.set("tabSheetLayout", static_cast<int>(tabSheetLayout));
    const auto text = platform::json::serialize(platform::Value(std::move(record)));
    platform::UserDefaults::standard().setData(kDefaultsKey, platform::Value::Data(text.begin(), text.end()));
}

}  // namespace Tradehall
