#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Swap {

// What the strip of the contract detail header reports.
enum class EXSKLineFilterMenuAction { changeScale, moreScale, switchDepth, showIndex, zoom };

// Says that the indicator choice may have changed (the landscape screen hands it back).
struct EXCOMenuSelectionModel {};

// The main-chart indicator; the raw values are what the settings store.
enum class EXSMasterAlgorithmType : int { none = 0, MA = 1, BOLL = 2, Hides = 3 };
// The lower-chart indicator; `Hides` takes the lower pane away.
enum class EXSAssistantAlgorithmType : int { none = 0, MACD = 1, KDJ = 2, RSI = 3, WR = 4, Hides = 5 };

// None outside 0-3 and 0-5.
std::optional<EXSMasterAlgorithmType> masterAlgorithmType(std::int64_t raw);
std::optional<EXSAssistantAlgorithmType> assistantAlgorithmType(std::int64_t raw);

inline constexpr const char* kKlineMasterIndexKey = "klineMasterIndexKey";
inline constexpr const char* kKlineAssitantIndexKey = "klineAssitantIndexKey";
inline constexpr const char* kExKlineScaleKey = "ExKlineScaleKey";
inline constexpr const char* kDefaultKlineScale = "15min";

// The stored choices as every reader takes them: a missing value, `none` or
// one out of range is `MA`, `Hides` and "15min".
EXSMasterAlgorithmType storedMasterAlgorithm();
EXSAssistantAlgorithmType storedAssistantAlgorithm();
std::string storedKlineScale();

// The contract intervals in order, each with the key of its title. "Line"
// is the time line, sent on the stream as "1min".
struct EXSKlineInterval {
    std::string_view key;
    std::string_view titleKey;
};
inline constexpr std::array<EXSKlineInterval, 10> kSwapKlineIntervals{{
    {"Line", "cp_extra_text40"},
    {"1min", "cp_extra_text41"},
    {"5min", "cp_extra_text42"},
    {"15min", "cp_extra_text43"},
    {"30min", "cp_extra_text44"},
    {"60min", "cp_extra_text45"},
    {"4h", "cp_extra_text46"},
    {"1day", "cp_extra_text47"},
    {"1week", "cp_extra_text48"},
    {"1month", "cp_extra_text49"},
}};
// The strip's own intervals; every other one is behind the More button.
inline constexpr std::array<std::string_view, 4> kQuickKlineScales{"15min", "60min", "4h", "1day"};
inline constexpr const char* kMoreScaleTitleKey = "cp_extra_text152";

// Position of an interval key; none for an unknown key.
std::optional<std::size_t> swapKlineIntervalIndex(std::string_view key);
// The interval's localised title; empty for an unknown key.
std::string swapKlineIntervalTitle(std::string_view key);

}  // namespace Swap
