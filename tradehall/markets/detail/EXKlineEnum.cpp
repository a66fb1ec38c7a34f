/*
 * Converts between the stored numbers and the chart's indicator choices, replacing unusable
 * numbers with a default on reading.
 */
#include "tradehall/markets/detail/EXKlineEnum.hpp"

#include "platform/foundation/UserDefaults.hpp"

namespace Tradehall {

// The range test comes before the cast, which alone would accept a number that has no enumerator.
// The bounds follow the enum's last value.
std::optional<MasterAlgorithmType> masterAlgorithmType(long long raw) {
    if (raw < 0 || raw > 3) return std::nullopt;
    return static_cast<MasterAlgorithmType>(raw);
}

std::optional<AssistantAlgorithmType> assistantAlgorithmType(long long raw) {
    if (raw < 0 || raw > 5) return std::nullopt;
    return static_cast<AssistantAlgorithmType>(raw);
}

// For example 0 and 9 both become MA, while 3 stays Hides, a deliberate choice to show no overlay.
MasterAlgorithmType restoreMaster(long long raw) {
    const auto type = masterAlgorithmType(raw);
    return !type || *type == MasterAlgorithmType::none ? MasterAlgorithmType::MA : *type;
}

AssistantAlgorithmType restoreAssistant(long long raw) {
    const auto type = assistantAlgorithmType(raw);
    return !type || *type == AssistantAlgorithmType::none ? AssistantAlgorithmType::Hides : *type;
}

MasterAlgorithmType storedMaster() {
    return restoreMaster(platform::UserDefaults::standard().integer(kKlineMasterIndexKey));
}

// A key never stored reads as 0 and so becomes Hides.
AssistantAlgorithmType storedAssistant() {
    return restoreAssistant(platform::UserDefaults::standard().integer(kKlineAssitantIndexKey));
}

void storeMaster(MasterAlgorithmType type) {
    platform::UserDefaults::standard().setInteger(kKlineMasterIndexKey, static_cast<int>(type));
}

void storeAssistant(AssistantAlgorithmType type) {
    platform::UserDefaults::standard().setInteger(kKlineAssitantIndexKey, static_cast<int>(type));
}

}  // namespace Tradehall
