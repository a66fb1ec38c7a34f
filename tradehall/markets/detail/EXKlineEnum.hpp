#pragma once

#include <optional>

namespace Tradehall {

// The overlay of the chart's price section, stored as its number.
enum class MasterAlgorithmType { none = 0, MA = 1, BOLL = 2, Hides = 3 };
// The indicator of the chart's lower section, stored as its number.
enum class AssistantAlgorithmType { none = 0, MACD = 1, KDJ = 2, RSI = 3, WR = 4, Hides = 5 };

std::optional<MasterAlgorithmType> masterAlgorithmType(long long raw);
std::optional<AssistantAlgorithmType> assistantAlgorithmType(long long raw);

// A stored choice as the chart shows it: nothing chosen or a number we do
// not know shows MA over the prices and no lower section.
MasterAlgorithmType restoreMaster(long long raw);
AssistantAlgorithmType restoreAssistant(long long raw);

// The persisted choices themselves (0 when never stored).
inline constexpr const char* kKlineMasterIndexKey = "klineMasterIndexKey";
inline constexpr const char* kKlineAssitantIndexKey = "klineAssitantIndexKey";
MasterAlgorithmType storedMaster();
AssistantAlgorithmType storedAssistant();
void storeMaster(MasterAlgorithmType type);
void storeAssistant(AssistantAlgorithmType type);

}  // namespace Tradehall
