#pragma once

#include <memory>
#include <vector>

#include "platform/ui/UIViewController.hpp"
#include "tradehall/safety/EXOTCSafetyCheckVm.hpp"
#include "tradehall/views/alerts/SafeSetItem.hpp"

namespace Tradehall {

// What the OTC view model offers other screens: the sheet of safety items a
// step still needs, each row opening its setting.
class EXOTCVm : public std::enable_shared_from_this<EXOTCVm> {
public:
    static std::shared_ptr<EXOTCVm> create() { return std::make_shared<EXOTCVm>(); }
    void showSafetySheet(const std::shared_ptr<platform::UIViewController>& vc, const std::vector<SafetyTypes>& types);

private:
    std::shared_ptr<EXOTCSafetyCheckVm> check_ = EXOTCSafetyCheckVm::create();
};

}  // namespace Tradehall
