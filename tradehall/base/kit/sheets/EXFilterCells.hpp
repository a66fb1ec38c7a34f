#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITableViewCell.hpp"
#include "tradehall/base/kit/fields/EXSwitch.hpp"
#include "tradehall/base/kit/fields/EXTextField.hpp"
#include "tradehall/base/kit/sheets/EXFilterDataModel.hpp"
#include "tradehall/base/kit/sheets/EXSelectionField.hpp"
#include "tradehall/base/kit/views/buttons/EXTextButton.hpp"

namespace Tradehall {

// The cells of the filter panel, one per section kind. Each shows one
// section and reports edits through callbacks; the panel installs the
// callbacks and writes the reported values into its parameters.

class EXFilterBaseCell : public platform::UITableViewCell {
public:
    using platform::UITableViewCell::UITableViewCell;
    std::function<void(bool)> cellDidExpandBlock;
    std::function<void(const std::string&)> itemDidChangeBlock;
};

// A grid of choices, three to a row, folded to its first row.
class EXFoldFilterCell : public platform::UITableViewCell {
public:
    static constexpr const char* identifier = "EXFoldFilterCell";
    static std::shared_ptr<EXFoldFilterCell> create();
    EXFoldFilterCell();

    std::shared_ptr<platform::UILabel> cellTitle;
    std::shared_ptr<platform::UIButton> expandBtn;
    std::shared_ptr<platform::UILabel> selectValueLabel;
    std::shared_ptr<platform::UIView> containerView;
    std::function<void(bool)> cellDidExpandBlock;
    std::function<void(const std::string&)> itemDidChangeBlock;
    std::string selectedItemValue;
    std::vector<std::shared_ptr<EXTextButton>> btnsAry;
    std::vector<EXFilterItemPtr> models;

    void configure(const std::vector<EXFilterItemPtr>& items, bool unfolded);
    static platform::CGFloat cellHeight(const std::vector<EXFilterItemPtr>& items, bool unfolded);
    void itemDidTapAction(platform::UIButton& sender);
    void expandAction(platform::UIButton& sender);
    void layoutSubviews() override;

private:
    void awakeFromNib();
};

// An on/off switch; "1" shows on, anything else off.
class EXSwitchFilterCell : public platform::UITableViewCell {
public:
    static constexpr const char* identifier = "EXSwitchFilterCell";
    static std::shared_ptr<EXSwitchFilterCell> create();
    EXSwitchFilterCell();

    std::shared_ptr<platform::UILabel> cellTitle;
    std::shared_ptr<EXSwitch> exSwitch;
    std::function<void(bool)> itemDidSwitchBlock;

    void configure(const EXFilterDataModel& section, const std::optional<std::string>& value);
    void layoutSubviews() override;

private:
    void awakeFromNib();
};

// One text field.
class EXInputFilterCell : public platform::UITableViewCell {
public:
    static constexpr const char* identifier = "EXInputFilterCell";
    static std::shared_ptr<EXInputFilterCell> create();
    EXInputFilterCell();

    std::shared_ptr<platform::UILabel> cellTitle;
    std::shared_ptr<EXTextField> input;
    std::optional<std::string> lastValue;
    std::function<void(const std::string&)> leftCallback;

    void configure(const EXFilterDataModel& section);
    void layoutSubviews() override;

private:
    void awakeFromNib();
};

// Start and end dates picked in a date sheet, written "yyyy-MM-dd".
class EXDateFilterCell : public EXFilterBaseCell {
public:
    static constexpr const char* identifier = "EXDateFilterCell";
    static std::shared_ptr<EXDateFilterCell> create();
    EXDateFilterCell();

    std::shared_ptr<platform::UILabel> cellTitle;
    std::shared_ptr<EXIconSelectionField> leftField;
    std::shared_ptr<EXIconSelectionField> rightField;
    std::shared_ptr<platform::UILabel> middleLabel;
    std::optional<double> startDate;
    std::optional<double> endDate;
    std::optional<std::string> lastBeginDate;
    std::optional<std::string> lastEndDate;
    std::function<void(const std::string&, const std::string&)> dateDidCallback;

    void configure(const EXFilterDataModel& section);
    // Opens the date sheet for the start (true) or the end date, bounded by the other.
    void pickDate(bool start);
    void didPickDate(double date, bool start);
    void resetBaseLines();
    void layoutSubviews() override;

private:
    void awakeFromNib();
};

// A text field beside a selection field that unfolds a grid of choices; the
// choice "ForceALL" fills and locks the text field.
class EXMixFilterCell : public EXFilterBaseCell {
public:
    static constexpr const char* identifier = "EXMixFilterCell";
    static std::shared_ptr<EXMixFilterCell> create();
    EXMixFilterCell();

    std::shared_ptr<platform::UILabel> cellTitle;
    std::shared_ptr<EXTextField> input;
    std::shared_ptr<EXSelectionField> selectionField;
    std::vector<std::shared_ptr<EXTextButton>> btnsAry;
    std::vector<EXFilterItemPtr> models;
    std::string selectedItemValue;
    std::shared_ptr<platform::UIView> containerView;
    bool isExpand = false;
    bool isForceAll = false;
    std::optional<std::string> lastLeftValue;
    std::optional<std::string> lastRightValue;
    // The gap above the grid: 0 folded, 15 unfolded.
    platform::NSLayoutConstraintPtr bottomGap;
    std::function<void(const std::string&)> leftCallback;
    std::function<void(const std::string&)> rightCallback;

    void configure(const EXFilterDataModel& section, bool unfolded);
    static platform::CGFloat cellHeight(const std::vector<EXFilterItemPtr>& extraItems, bool unfolded);
    void itemDidTapAction(platform::UIButton& sender);
    void layoutSubviews() override;

private:
    void awakeFromNib();
    void setInputText(const std::string& text);
};

// A read-only selection field whose tap the screen handles.
class EXSelectorFillterCell : public platform::UITableViewCell {
public:
    static constexpr const char* identifier = "EXSelectorFillterCell";
    static std::shared_ptr<EXSelectorFillterCell> create();
    EXSelectorFillterCell();

    std::function<void()> textfieldDidTapBlock;
    std::shared_ptr<EXSelectionField> selctor;

    void configure(const std::string& title, const std::string& value);
    void layoutSubviews() override;

private:
    void awakeFromNib();
};

}  // namespace Tradehall
