#include "tradehall/network/EXHostEntity.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "tradehall/network/NetworkUI.hpp"

namespace Tradehall {

void EXHostEntity::applyStatusTexts() {
    auto& ui = NetworkUI::shared();
    if (status == EXHostStatus::testing) {
        apiRtt = wsRtt = ui.localized("customSetting_action_testing");
        rttColor = wsrttColor = Keelbase::ThemeLabel::colorMedium();
    } else if (status == EXHostStatus::unusable) {
        apiRtt = wsRtt = ui.localized("customSetting_action_unusable");
        rttColor = wsrttColor = Keelbase::ThemeState::fail();
    }
}

std::string EXHostEntity::statusText() const {
    auto& ui = NetworkUI::shared();
    switch (status) {
        case EXHostStatus::none:
            return {};
        case EXHostStatus::testing:
            return ui.localized("customSetting_action_testing");
        case EXHostStatus::success:
            return ui.localized("customSetting_action_response") + responseTimeStr;
        case EXHostStatus::unusable:
            return ui.localized("customSetting_action_unusable");
    }
    return {};
}

}  // namespace Tradehall
