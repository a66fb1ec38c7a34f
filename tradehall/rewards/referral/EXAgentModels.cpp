#include "tradehall/rewards/referral/EXAgentModels.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "keelbase/foundation/Decimal.hpp"
#include "swap/maths/EXSDecimalText.hpp"

namespace Tradehall {

std::string agentRatioPercent(std::string_view ratio) {
    if (ratio.empty()) return {};
    auto product = Swap::bigMul(ratio, "100", 12, false);
    if (product.find('.') != std::string::npos) {
        while (product.ends_with('0')) product.pop_back();
        if (product.ends_with('.')) product.pop_back();
    }
    return product;
}

std::string EXAgentContractModel::scaleRangeText() const {
    if (scaleInfo.empty()) return {};
    // Ordered as numbers, not as text: 9 comes before 10. Each ratio is read
    // once, as the decimal comparison would read it: doubles that differ
    // settle the order, equal ones or texts that are no double take the
    // exact decimals.
    struct Ratio {
        std::string_view text;
        double binary = 0;
        bool hasBinary = false;
        mutable bool parsed = false;
        mutable Keelbase::Decimal exact;
        const Keelbase::Decimal& decimal() const {
            if (!parsed) exact = Keelbase::Decimal::parse(text), parsed = true;
            return exact;
        }
    };
    // Filled in place: plain fields, since optionals copied around cost more than the reading.
    std::vector<Ratio> ratios(scaleInfo.size());
    for (std::size_t i = 0; i < ratios.size(); ++i) {
        Ratio& ratio = ratios[i];
        ratio.text = scaleInfo[i].scale;
        if (const auto binary = Swap::exsStrictDouble(ratio.text); binary && std::isfinite(*binary)) {
            ratio.binary = *binary;
            ratio.hasBinary = true;
        }
    }
    const auto less = [](const Ratio& a, const Ratio& b) {
        if (a.hasBinary && b.hasBinary && a.binary != b.binary) return a.binary < b.binary;
        return a.decimal() < b.decimal();
    };
    const auto [low, high] = std::minmax_element(ratios.begin(), ratios.end(), less);
    // 0.3 and 0.30 are one ratio.
    if (!less(*low, *high)) return agentRatioPercent(low->text) + "%";
    return agentRatioPercent(low->text) + "%\uFF5E" + agentRatioPercent(high->text) + "%";
}

std::optional<AgentStatus> agentStatusFromRaw(std::string_view raw) {
    if (raw == "1") return AgentStatus::agent;
    if (raw == "0") return AgentStatus::notAgent;
    return std::nullopt;
}

EXAgentStatus EXAgentStatus::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXAgentStatus>(d).value_or(EXAgentStatus{});
}

EXAgentContractModel EXAgentContractModel::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXAgentContractModel>(d).value_or(EXAgentContractModel{});
}

EXAgentIndexModel EXAgentIndexModel::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXAgentIndexModel>(d).value_or(EXAgentIndexModel{});
}

}  // namespace Tradehall
