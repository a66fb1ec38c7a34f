#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "libs/rx/Disposable.hpp"

namespace Swap {

enum class ContractSetType { positonMode, unit, confirmAgain, chart, time };

// One row of the contract settings list.
struct EXSContractSetItem {
    ContractSetType type = ContractSetType::positonMode;
    std::string title;
    std::string titleDes;
    std::string contentValue;
    bool open = false;

    // The five rows from the persisted settings as they are now.
    static std::vector<EXSContractSetItem> getSetDatalist();
};

// The contract settings' data: the rows as stored, whether the exchange lets
// the position mode change now, and the edits of position mode, unit and
// plan-order period, stored on the device only once the exchange took them.
// Main thread only; create with `create()`, since replies hold it weakly.
class EXSwapSettingVm : public std::enable_shared_from_this<EXSwapSettingVm> {
public:
    static std::shared_ptr<EXSwapSettingVm> create();
    ~EXSwapSettingVm();

    std::int64_t currentID = 0;
    bool isPositionModeCanSwitch = true;
    std::vector<EXSContractSetItem> datalist;
    // Runs whenever `datalist` was read again.
    std::function<void()> rowsChanged;

    // Asks the exchange whether the position mode may change now.
    void requestUserConfig();
    void reloadRows();
    // Sends option `idx` of a row's sheet. `answered` hears whether the
    // exchange took it; a taken choice is stored and the rows read again
    // first. False, with nothing sent, for a row or option with nothing to send.
    bool choose(ContractSetType type, int idx, std::function<void(bool)> answered);
    // The order confirmation stays on the device.
    void setConfirmAgain(bool open);

    // The options a row's sheet offers, by index.
    static std::vector<std::string> optionTitles(ContractSetType type);
    static std::vector<std::string> introducedList();

private:
    rx::Disposable configRequest_;
};

}  // namespace Swap
