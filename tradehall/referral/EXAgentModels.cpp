/*
 * Turns agent ratios into percent text and raw status text into a status, comparing and
 * multiplying the ratios as decimal text.
 */
#include "tradehall/referral/EXAgentModels.hpp"

#include <algorithm>

#include "swap/maths/EXSDecimalText.hpp"

namespace Tradehall {

std::string agentRatioPercent(std::string_view ratio) {
    if (ratio.empty()) return {};
    auto product = Swap::bigMul(ratio, "100", 12, false);
    // Zeros are cut only after a decimal point: "30.50" becomes "30.5" and "30.00" becomes "30",
    // while "100" keeps its zeros.
    if (product.find('.') != std::string::npos) {
        while (product.ends_with('0')) product.pop_back();
        if (product.ends_with('.')) product.pop_back();
    }
    return product;
}

std::string EXAgentContractModel::scaleRangeText() const {
    if (scaleInfo.empty()) return {};
    // Ordered as numbers, not as text: 9 comes before 10.
    const auto [low, high] = std::minmax_element(
        scaleInfo.begin(), scaleInfo.end(),
        [](const ScalceInfoItem& a, const ScalceInfoItem& b) { return Swap::lessThan(a.scale, b.scale); });
    // 0.3 and 0.30 are one ratio.
    if (!Swap::lessThan(low->scale, high->scale)) return agentRatioPercent(low->scale) + "%";
    // Ratios 0.1 and 0.3 read 10% to 30%, joined by a full-width tilde.
    return agentRatioPercent(low->scale) + "%\uFF5E" + agentRatioPercent(high->scale) + "%";
}

std::optional<AgentStatus> agentStatusFromRaw(std::string_view raw) {
    if (raw == "1") return AgentStatus::agent;
    if (raw == "0") return AgentStatus::notAgent;
    // Unknown text gives no status, not notAgent.
    return std::nullopt;
}

}  // namespace Tradehall
