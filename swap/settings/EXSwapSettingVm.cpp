/*
 * Builds the contract settings' rows from the device's stored values and carries edits to the
 * exchange. An edit appears on screen by being stored and read back through reloadRows, which then
 * tells the screen. choose sends one setting at a time and stores the option's index after a
 * successful answer, while the confirmation switch is stored directly. Options travel by index, so
 * the order in optionTitles has to agree with choose and with the texts in getSetDatalist.
 */
#include "swap/settings/EXSwapSettingVm.hpp"

#include "platform/foundation/UserDefaults.hpp"
#include "swap/core/EXContractNetwork.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/models/EXContractAccountRecords.hpp"
#include "swap/models/EXContractOrderEnums.hpp"
#include "swap/models/EXStoreData.hpp"
#include "swap/ui/EXCharSetAlert.hpp"

namespace Swap {

namespace {

// The first three hold an option's index, the last the text 1 or 0. Under a renamed key an earlier
// choice is no longer found, and an index then reads as option 0.
constexpr const char* kHoldModeKey = "SL_HOLD_MODE";
constexpr const char* kUnitKey = "EXS_UNIT_VOL";
constexpr const char* kPeriodKey = "EX_DATE_CYCLE";
constexpr const char* kConfirmKey = "swapComfirmAlert";

std::string settingText(const char* key) {
    return EXLanguageTools::getString(key);
}

// A stored integer; a missing key or anything that is not a whole number is 0.
std::int64_t storedIndex(const char* key) {
    // The kind is checked first: a stored true gives 1, the number 2 gives 2, and the text "2"
    // gives 0.
    const auto value = platform::UserDefaults::standard().object(key);
    if (!value) return 0;
    if (const bool* flag = value->boolean()) return *flag ? 1 : 0;
    if (value->number()) return platform::UserDefaults::standard().integer(key);
    return 0;
}

// The key a row's choice is stored under.
const char* storeKey(ContractSetType type) {
    switch (type) {
        case ContractSetType::positonMode:
            return kHoldModeKey;
        case ContractSetType::unit:
            return kUnitKey;
        // For choose this means the period, since it returns before storing for the confirmation
        // and chart rows.
        default:
            return kPeriodKey;
    }
}

}  // namespace

std::vector<EXSContractSetItem> EXSContractSetItem::getSetDatalist() {
    auto& defaults = platform::UserDefaults::standard();
    std::vector<EXSContractSetItem> rows;
    rows.push_back(
        {ContractSetType::positonMode, settingText("cp_contract_setting_text14"), "",
         settingText(storedIndex(kHoldModeKey) != 0 ? "cp_contract_setting_text16" : "cp_contract_setting_text15"),
         false});
    rows.push_back({ContractSetType::unit, settingText("cp_contract_setting_text17"), "",
                    settingText(storedIndex(kUnitKey) != 0 ? "cp_extra_text82" : "cp_overview_text9"), false});
    rows.push_back({ContractSetType::confirmAgain, settingText("cp_contract_setting_text19"), "", "",
                    EXStoreData::getOnComfirmSwapAlert()});
    // The top flag matters just while the chart is open; a closed chart shows cp_set_3 whatever
    // that flag says.
    const bool chartOpen = defaults.boolean(EXCharSetAlert::kOpenKey);
    const char* chartKey =
        chartOpen ? (defaults.boolean(EXCharSetAlert::kTopKey) ? "cp_set_1" : "cp_set_2") : "cp_set_3";
    rows.push_back(
        {ContractSetType::chart, settingText("cp_trading_area_chart_title"), "", settingText(chartKey), false});
    // Checked before the cast: 0 to 3 are the periods introducedList offers, so a stored 4 or -1
    // leaves the value empty.
    const std::int64_t period = storedIndex(kPeriodKey);
    rows.push_back(
        {ContractSetType::time, settingText("cp_contract_setting_text21"), settingText("cp_tip_text26"),
         period >= 0 && period < 4 ? introduced(static_cast<EXSwapPlanOrderValidityPeriod>(period)) : std::string(),
         false});
    return rows;
}

std::shared_ptr<EXSwapSettingVm> EXSwapSettingVm::create() {
    return std::make_shared<EXSwapSettingVm>();
}

EXSwapSettingVm::~EXSwapSettingVm() {
    configRequest_.dispose();
}

// Disposing of the earlier subscription leaves the latest call's reply to set the flag. A failed
// request keeps the flag as it was, and an answer other than 1 turns it off.
void EXSwapSettingVm::requestUserConfig() {
    std::weak_ptr<EXSwapSettingVm> weak = weak_from_this();
    auto request = EXSNetWorkService::networkApi()->request(EXContractApiEndPoint::getUserConfig(currentID));
    configRequest_.dispose();
    configRequest_ = exs_MJObjectMap<SLUserConfig>(request, true)
                         .subscribe(
                             [weak](const SLUserConfig& config) {
                                 if (auto self = weak.lock())
                                     self->isPositionModeCanSwitch = config.positionModelCanSwitch == "1";
                             },
                             [](const rx::Error&) {});
}

// The list is replaced before the callback, because the table takes its row count and contents
// from it while reloading.
void EXSwapSettingVm::reloadRows() {
    datalist = EXSContractSetItem::getSetDatalist();
    if (rowsChanged) rowsChanged();
}

// Fills one of the three texts and leaves the others empty. The code sent is not the index: the
// first unit option is sent as 2 and stored as 0, the first mode option is sent as 1 and stored as
// 0. When this returns false, answered is not called.
bool EXSwapSettingVm::choose(ContractSetType type, int idx, std::function<void(bool)> answered) {
    std::string positionModel, coUnit, expiredTime;
    switch (type) {
        case ContractSetType::positonMode:
            positionModel = idx == 0 ? "1" : "2";
            break;
        case ContractSetType::unit:
            coUnit = idx == 0 ? "2" : "1";
            break;
        case ContractSetType::time:
            expiredTime = exsValidityDaysText(idx);
            // No period to send: nothing else may go in its place.
            if (expiredTime.empty()) return false;
            break;
        default:
            return false;
    }
    std::weak_ptr<EXSwapSettingVm> weak = weak_from_this();
    EXContractNetwork::editUserConfig(currentID, positionModel, coUnit, expiredTime, std::nullopt,
                                      [weak, type, idx, answered = std::move(answered)](bool success) {
                                          auto self = weak.lock();
                                          if (!self) return;
                                          if (success) {
                                              // The order matters: the rows are built from the
                                              // store, and the listener should find both up to
                                              // date. If the model is gone by the reply, neither
                                              // the store nor the listener is reached.
                                              EXStoreData::setStoreObjectAndKey(platform::Value(idx), storeKey(type));
                                              self->reloadRows();
                                          }
                                          if (answered) answered(success);
                                      });
    return true;
}

void EXSwapSettingVm::setConfirmAgain(bool open) {
    EXStoreData::setStoreObjectAndKey(platform::Value(open ? "1" : "0"), kConfirmKey);
}

// Option 0 has to carry the same text that getSetDatalist shows for a stored 0, and option 1 the
// text for a stored 1.
std::vector<std::string> EXSwapSettingVm::optionTitles(ContractSetType type) {
    switch (type) {
        case ContractSetType::positonMode:
            return {settingText("cp_contract_setting_text15"), settingText("cp_contract_setting_text16")};
        case ContractSetType::unit:
            return {settingText("cp_overview_text9"), settingText("cp_extra_text82")};
        default:
            return introducedList();
    }
}

std::vector<std::string> EXSwapSettingVm::introducedList() {
    std::vector<std::string> titles;
    for (int raw = 0; raw < 4; ++raw) titles.push_back(introduced(static_cast<EXSwapPlanOrderValidityPeriod>(raw)));
    return titles;
}

}  // namespace Swap
