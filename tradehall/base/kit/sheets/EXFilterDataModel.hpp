#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/UITextField.hpp"

namespace Tradehall {

// The kinds of filter section, by the cell that shows each.
enum class AppFilterStyle : int {
    fold = 0,       // a grid of choices, three to a row, folded to one row
    textInput = 1,  // one text field
    switcher = 2,   // an on/off switch
    datePair = 3,   // start and end dates
    mix = 4,        // a text field beside a choice grid
    selector = 5,   // a read-only field whose tap the screen handles
    none = 6,       // an empty row that writes nothing
};

// The kind of a raw value; none outside 0-6.
std::optional<AppFilterStyle> appFilterStyleFromRaw(int raw);

// The value "all" of a mix section's choices.
inline constexpr const char* kFilterForceAll = "ForceALL";

// One choice of a section (or the placeholder carrier of a field).
class EXFilterItem {
public:
    static std::shared_ptr<EXFilterItem> create() { return std::make_shared<EXFilterItem>(); }

    std::string valueKey;
    std::string text;
    bool isSelected = false;
    std::string inputPlaceHolder;
    std::string unit;
};
using EXFilterItemPtr = std::shared_ptr<EXFilterItem>;

// One section (one row) of the filter panel. Screens keep the sections;
// the panel may mark them forced; items are shared by reference.
class EXFilterDataModel {
public:
    static std::shared_ptr<EXFilterDataModel> create() { return std::make_shared<EXFilterDataModel>(); }

    std::string leftKey;
    std::string rightKey;
    std::string title;
    AppFilterStyle filterType = AppFilterStyle::textInput;
    platform::UIKeyboardType keyBoardType = platform::UIKeyboardType::defaultType;
    std::vector<EXFilterItemPtr> items;
    std::vector<EXFilterItemPtr> extraItems;
    bool forceFilterItem = false;
    bool itemListHiddenAll = false;

    // A text-input section; its placeholder is looked up as a text key.
    static std::shared_ptr<EXFilterDataModel> inputFilter(const std::string& leftKey, const std::string& title,
                                                          const std::string& placeholder,
                                                          const std::optional<std::string>& unit,
                                                          platform::UIKeyboardType keyboard);
    // A start/end date section.
    static std::shared_ptr<EXFilterDataModel> dateRange(const std::string& leftKey, const std::string& rightKey,
                                                        const std::string& title);
    // A mix section: a text field and a grid of `extraItems`.
    static std::shared_ptr<EXFilterDataModel> makeInputFilterSection(const std::string& title,
                                                                     const std::string& leftKey,
                                                                     const std::string& rightKey,
                                                                     const std::string& placeholder,
                                                                     std::vector<EXFilterItemPtr> extraItems);
    // The trading-pair section of the order filters: one choice per quote
    // market, in display order, named by the coin list's `showName` when it
    // lists the market (`showNameOf` answers that lookup).
    static std::shared_ptr<EXFilterDataModel> makeCoinPairFilter(
        const std::vector<std::string>& marketSort,
        const std::function<std::optional<std::string>(const std::string& name)>& showNameOf);
    // The same section from the market store's current catalogue.
    static std::shared_ptr<EXFilterDataModel> makeCoinPairFilter();
};
using EXFilterDataModelPtr = std::shared_ptr<EXFilterDataModel>;

}  // namespace Tradehall
