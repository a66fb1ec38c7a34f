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
    const auto read = [](std::string_view text) {
        Ratio ratio;
        ratio.text = text;
        if (const auto binary = Swap::exsStrictDouble(text); binary && std::isfinite(*binary)) {
            ratio.binary = *binary;
            ratio.hasBinary = true;
        }
        return ratio;
    };
    const auto less = [](const Ratio& a, const Ratio& b) {
        if (a.hasBinary && b.hasBinary && a.binary != b.binary) return a.binary < b.binary;
        return a.decimal() < b.decimal();
    };
    // One pass keeping the first lowest and the last highest, as a minmax
    // does, with nothing stored for the levels between.
    Ratio lowest = read(scaleInfo.front().scale);
    Ratio highest = lowest;
    for (std::size_t i = 1; i < scaleInfo.size(); ++i) {
        Ratio ratio = read(scaleInfo[i].scale);
        if (less(ratio, lowest)) {
            lowest = std::move(ratio);
        } else if (!less(ratio, highest)) {
            highest = std::move(ratio);
        }
    }
    // 0.3 and 0.30 are one ratio.
    if (!less(lowest, highest)) return agentRatioPercent(lowest.text) + "%";
    return agentRatioPercent(lowest.text) + "%\uFF5E" + agentRatioPercent(highest.text) + "%";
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
