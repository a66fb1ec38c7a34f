/*
 * Turns stored settings into indicator and interval choices, and finds an interval's place and
 * title in kSwapKlineIntervals. The stored indicator readers go through the range-checked
 * converters, so an unknown number ends as a default and not as an enum value without a name.
 */
#include "swap/marketdetail/EXSKLineFilterMenuAction.hpp"

#include "platform/foundation/UserDefaults.hpp"
#include "swap/core/EXLanguageTools.hpp"

namespace Swap {

std::optional<EXSMasterAlgorithmType> masterAlgorithmType(std::int64_t raw) {
    // Tested before the cast, which would itself accept any number: 3 gives `Hides`, 4 gives
    // nullopt.
    if (raw < 0 || raw > 3) return std::nullopt;
    return static_cast<EXSMasterAlgorithmType>(raw);
}

std::optional<EXSAssistantAlgorithmType> assistantAlgorithmType(std::int64_t raw) {
    if (raw < 0 || raw > 5) return std::nullopt;
    return static_cast<EXSAssistantAlgorithmType>(raw);
}

EXSMasterAlgorithmType storedMasterAlgorithm() {
    const auto type = masterAlgorithmType(platform::UserDefaults::standard().integer(kKlineMasterIndexKey));
    // A stored 0 passes the converter as `none`, hence the second test.
    return type && *type != EXSMasterAlgorithmType::none ? *type : EXSMasterAlgorithmType::MA;
}

EXSAssistantAlgorithmType storedAssistantAlgorithm() {
    const auto type = assistantAlgorithmType(platform::UserDefaults::standard().integer(kKlineAssitantIndexKey));
    return type && *type != EXSAssistantAlgorithmType::none ? *type : EXSAssistantAlgorithmType::Hides;
}

std::string storedKlineScale() {
    auto scale = platform::UserDefaults::standard().string(kExKlineScaleKey);
    return scale ? *scale : std::string(kDefaultKlineScale);
}

std::optional<std::size_t> swapKlineIntervalIndex(std::string_view key) {
    // The position is the index in the full list, so "4h" gives 6.
    for (std::size_t i = 0; i < kSwapKlineIntervals.size(); ++i)
        if (kSwapKlineIntervals[i].key == key) return i;
    return std::nullopt;
}

std::string swapKlineIntervalTitle(std::string_view key) {
    const auto index = swapKlineIntervalIndex(key);
    return index ? EXLanguageTools::getString(kSwapKlineIntervals[*index].titleKey) : std::string();
}

}  // namespace Swap
