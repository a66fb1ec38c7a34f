#include "tradehall/base/core/network/EXHostEntity.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"

namespace Tradehall {

void EXHostEntity::applyStatusTexts() {
    if (status == EXHostStatus::testing) {
        apiRtt = wsRtt = Keelbase::localized("customSetting_action_testing");
        rttColor = wsrttColor = Keelbase::ThemeLabel::colorMedium();
    } else if (status == EXHostStatus::unusable) {
        apiRtt = wsRtt = Keelbase::localized("customSetting_action_unusable");
        rttColor = wsrttColor = Keelbase::ThemeState::fail();
    }
}

std::string EXHostEntity::statusText() const {
    switch (status) {
        case EXHostStatus::none:
            return {};
        case EXHostStatus::testing:
            return Keelbase::localized("customSetting_action_testing");
        case EXHostStatus::success:
            return Keelbase::localized("customSetting_action_response") + responseTimeStr;
        case EXHostStatus::unusable:
            return Keelbase::localized("customSetting_action_unusable");
    }
    return {};
}

}  // namespace Tradehall
