#pragma once

#include <optional>
#include <string>

namespace Tradehall {

// The two trading modes the centre sheet offers, by their stored raw value.
enum class EXTradingTabSheetLayout : int { contract = 1, spot = 2 };

std::optional<EXTradingTabSheetLayout> tradingTabSheetLayout(int rawValue);
// The themed item image and the title text key of a mode.
const char* imageName(EXTradingTabSheetLayout layout);
const char* titleKey(EXTradingTabSheetLayout layout);
// The localised title.
std::string description(EXTradingTabSheetLayout layout);

// The mode chosen last, kept as {"tabSheetLayout":N} under
// "EXTradingTabSheetSettings" in the standard settings.
struct EXTradingTabSheetSettings {
    static constexpr const char* kDefaultsKey = "EXTradingTabSheetSettings";

    EXTradingTabSheetLayout tabSheetLayout = EXTradingTabSheetLayout::contract;

    // The run's value, loaded on first use.
    static const EXTradingTabSheetSettings& current();
    // Replaces the value and writes it at once.
    static void setCurrent(EXTradingTabSheetSettings settings);

    // Missing, foreign or undecodable data reads as contract.
    static EXTradingTabSheetSettings load();
    void save() const;

    bool operator==(const EXTradingTabSheetSettings&) const = default;
};

}  // namespace Tradehall
