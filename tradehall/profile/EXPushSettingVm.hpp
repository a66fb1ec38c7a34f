#pragma once

#include <functional>
#include <memory>
#include <string>

#include "libs/rx/DisposeBag.hpp"

namespace Tradehall {

struct EXPushSettingModel;

// The push kinds' requests: the list of kinds with their switches, and a
// change of one kind, whose answer is the value the switch shows after.
class EXPushSettingVm {
public:
    static std::shared_ptr<EXPushSettingVm> create() { return std::make_shared<EXPushSettingVm>(); }

    // `lost` hears that the settings did not load.
    void getSettings(std::function<void(const EXPushSettingModel&)> landed, std::function<void()> lost);
    // Turns `type` on or off; `settle` hears the value it holds after: the
    // new one once accepted (with the edit's toast), the old one otherwise.
    void save(const std::string& type, bool isOn, std::function<void(const std::string& value)> settle);

private:
    rx::DisposeBag bag_;
};

}  // namespace Tradehall
