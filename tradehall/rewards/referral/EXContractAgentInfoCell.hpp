#pragma once

#include <memory>
#include <optional>

#include "platform/ui/UITableViewCell.hpp"
#include "tradehall/rewards/referral/EXAgentModels.hpp"

namespace Tradehall {

class EXThreeColumnView;
class EXTwoByTwoContainer;
class ExThreeColumnStyle;

// The contract section's row: the agent's rebate ratio (or the range over
// the levels, with a button to the level table) over four USDT figures.
class EXContractAgentInfoCell : public platform::UITableViewCell {
public:
    static constexpr const char* kIdentifier = "EXContractAgentInfoCell";
    EXContractAgentInfoCell(platform::UITableViewCellStyle style, std::string reuseIdentifier);

    std::optional<EXAgentContractModel> model;
    std::shared_ptr<EXThreeColumnView> infoView;
    std::shared_ptr<EXTwoByTwoContainer> container;

    static std::shared_ptr<ExThreeColumnStyle> rateStyle();
    void bindModel(const EXAgentContractModel& model);
    // Opens the level table of the model's levels.
    void showRatioAlert();
    // An amount at USDT's display precision, zeros kept; "" stays "".
    static std::string usdtText(const std::string& amount);
};

}  // namespace Tradehall
