/*
 * Builds the rows of a filter panel: choice grids, a switch, text fields, date ranges and a plain
 * selector. Each create() makes the cell and then wires its controls; the owner installs
 * callbacks, stores the last known values in the cell's fields and calls configure, which draws
 * from them. Edits travel outwards through the callbacks. Folding works the same way: a cell
 * reports the wish to fold or unfold, and its grid changes when configure runs again with the new
 * state.
 */
#include "tradehall/base/kit/sheets/EXFilterCells.hpp"

#include <algorithm>

#include "keelbase/foundation/DateTools.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "tradehall/base/kit/sheets/ChoiceGridLayout.hpp"
#include "tradehall/base/kit/sheets/EXDatePicker.hpp"
#include "tradehall/base/kit/sheets/SheetUI.hpp"

namespace Tradehall {

using namespace platform;

namespace {

std::shared_ptr<UILabel> makeTitle() {
    auto label = UILabel::create();
    label->setFont(Keelbase::ThemeFont::BodyRegular());
    label->setTextColor(Keelbase::ThemeLabel::colorMedium());
    return label;
}

// With cellToo false the cell's own background stays as it was and just the content view is
// coloured.
void paint(UITableViewCell& cell, bool cellToo) {
    cell.contentView()->setBackgroundColor(Keelbase::ThemeView::bg());
    if (cellToo) cell.setBackgroundColor(Keelbase::ThemeView::bg());
}

// Three to a row: a title a little too long for its button shrinks rather than lose its end.
void fitChoiceTitle(UIButton& button) {
    button.titleLabel()->setAdjustsFontSizeToFitWidth(true);
    // A 14-point title may shrink to 14 * 0.8 = 11.2 points; one that is still too long at that
    // size is cut.
    button.titleLabel()->setMinimumScaleFactor(0.8);
}

// The controls' closures capture this weak pointer because the cell owns the controls: a strong
// one would form a cycle and keep the cell alive for good. shared_from_this needs an owning
// shared_ptr, which is why the create() functions call awakeFromNib after make_shared rather than
// leaving it to the constructors.
template <typename Cell>
std::weak_ptr<Cell> weakOf(Cell& cell) {
    return std::static_pointer_cast<Cell>(cell.shared_from_this());
}

}  // namespace

// --- fold ---

std::shared_ptr<EXFoldFilterCell> EXFoldFilterCell::create() {
    auto cell = std::make_shared<EXFoldFilterCell>();
    cell->awakeFromNib();
    return cell;
}

EXFoldFilterCell::EXFoldFilterCell() : UITableViewCell(UITableViewCellStyle::defaultStyle, identifier) {}

void EXFoldFilterCell::awakeFromNib() {
    paint(*this, true);
    cellTitle = makeTitle();
    expandBtn = UIButton::buttonWithType(UIButtonType::custom);
    expandBtn->setImage(Keelbase::UIImageTheme::themeImageNamed("transaction_triangle_down"), UIControlStateNormal);
    expandBtn->setImage(Keelbase::UIImageTheme::themeImageNamed("transaction_triangle_up"), UIControlStateSelected);
    selectValueLabel = UILabel::create();
    selectValueLabel->setFont(Keelbase::ThemeFont::BodyRegular());
    selectValueLabel->setTextColor(Keelbase::UIColorEx().named("main4"));
    selectValueLabel->setTextAlignment(NSTextAlignment::right);
    containerView = UIView::create();
    // The element type is spelled out because the four pointers have different types and share
    // only the UIView base.
    for (auto view : std::vector<std::shared_ptr<UIView>>{cellTitle, expandBtn, selectValueLabel, containerView}) {
        contentView()->addSubview(view);
    }
    auto weak = weakOf(*this);
    expandBtn->addTarget(
        [weak](UIControl& sender, const UIEvent*) {
            if (auto self = weak.lock()) self->expandAction(static_cast<UIButton&>(sender));
        },
        UIControlEventTouchUpInside);
}

void EXFoldFilterCell::layoutSubviews() {
    UITableViewCell::layoutSubviews();
    auto w = bounds().size.width;
    // The title takes the room the chosen value leaves it, and at least half the row when both are long.
    constexpr CGFloat kGap = 8;
    // The value ends 5 points left of the 24-point arrow, which itself sits 15 points from the
    // edge. The room left of that point is kept even when the arrow is hidden.
    const CGFloat valueRight = w - 15 - 24 - 5;
    const CGFloat room = std::max<CGFloat>(0, valueRight - 15 - kGap);
    const CGFloat valueWidth = selectValueLabel->isHidden() ? 0 : selectValueLabel->sizeThatFits({0, 20}).width;
    // With w = 375, valueRight is 331 and room is 308. A title of 200 beside a value of 80 keeps
    // its 200, since max(154, 228) allows it. A title of 250 beside a value of 200 is held to
    // max(154, 108) = 154, and the value gets the other 154.
    const CGFloat titleWidth = std::min(cellTitle->sizeThatFits({0, 20}).width, std::max(room / 2, room - valueWidth));
    cellTitle->setFrame({15, 12, titleWidth, 20});
    expandBtn->setFrame({w - 15 - 24, 10, 24, 24});
    const CGFloat valueX = 15 + titleWidth + kGap;
    selectValueLabel->setFrame({valueX, 12, std::max<CGFloat>(0, valueRight - valueX), 20});
    containerView->setFrame({0, 44, w, std::max<CGFloat>(0, bounds().size.height - 44)});
}

// Rebuilds the grid from nothing, so old buttons must leave the container first or they would pile
// up under the new ones. Set selectedItemValue beforehand, as the marks are drawn from it. The
// title and the text of selectValueLabel are not touched here.
void EXFoldFilterCell::configure(const std::vector<EXFilterItemPtr>& items, bool unfolded) {
    models = items;
    for (auto& button : btnsAry) button->removeFromSuperview();
    btnsAry.clear();
    expandBtn->setSelected(unfolded);
    // Up to three items fit in the first row, so there is nothing to unfold and the arrow and the
    // chosen value are hidden.
    bool fewItems = items.size() < 4;
    expandBtn->setHidden(fewItems);
    selectValueLabel->setHidden(fewItems);
    // Folded, seven items give three buttons and two items give two; the min keeps the loop from
    // running past a short list.
    auto shown = unfolded ? items.size() : std::min<std::size_t>(3, items.size());
    auto weak = weakOf(*this);
    for (std::size_t i = 0; i < shown; ++i) {
        auto button = EXTextButton::create(choiceFrame(i, 47, 32));
        // The tag is the index into models and is how a tap finds its item, so the buttons and
        // models must keep the same order.
        button->setTag(static_cast<int>(i));
        button->supportCheckHighlight = true;
        button->setColor(Keelbase::ThemeView::bgTab());
        button->titleLabel()->setFont(Keelbase::ThemeFont::BodyRegular());
        fitChoiceTitle(*button);
        button->setTitleColor(Keelbase::ThemeLabel::colorMedium(), UIControlStateNormal);
        button->setTitleColor(Keelbase::ThemeLabel::colorLite(), UIControlStateSelected);
        button->setTitle(items[i]->text, UIControlStateNormal);
        button->addTarget(
            [weak](UIControl& sender, const UIEvent*) {
                if (auto self = weak.lock()) self->itemDidTapAction(static_cast<UIButton&>(sender));
            },
            UIControlEventTouchUpInside);
        // An empty selectedItemValue stands for no choice yet and marks the first item. A key that
        // matches no item leaves every button unmarked.
        bool selected = selectedItemValue.empty() ? i == 0 : selectedItemValue == items[i]->valueKey;
        button->setSelected(selected);
        containerView->addSubview(button);
        btnsAry.push_back(button);
    }
}

// The 47 per row must agree with the 47 that configure passes to choiceFrame, and the 44 with the
// container's top in layoutSubviews. Folded, the height is 47 + 44 = 91; with three rows unfolded
// it is 185.
CGFloat EXFoldFilterCell::cellHeight(const std::vector<EXFilterItemPtr>& items, bool unfolded) {
    auto rows = unfolded ? choiceRows(items.size()) : 1;
    return 47 * static_cast<CGFloat>(rows) + 44;
}

// Marks the tapped button alone, then shows and reports its item. selectedItemValue stays as it
// was: the owner receives the key and has to store it there before the next configure, or the old
// mark returns.
void EXFoldFilterCell::itemDidTapAction(UIButton& sender) {
    for (auto& button : btnsAry) button->setSelected(button.get() == &sender);
    auto tag = static_cast<std::size_t>(sender.tag());
    // The cast turns a negative tag into a huge number, so this one test rejects both ends of the
    // range.
    if (tag >= models.size()) return;
    selectValueLabel->setText(models[tag]->text);
    // The new value may be wider or narrower, and the title's width depends on it.
    setNeedsLayout();
    if (itemDidChangeBlock) itemDidChangeBlock(models[tag]->valueKey);
}

// Flips the arrow at once but leaves the buttons alone; the owner answers the callback by calling
// configure and using the matching cellHeight.
void EXFoldFilterCell::expandAction(UIButton& sender) {
    sender.setSelected(!sender.isSelected());
    if (cellDidExpandBlock) cellDidExpandBlock(sender.isSelected());
}

// --- switch ---

std::shared_ptr<EXSwitchFilterCell> EXSwitchFilterCell::create() {
    auto cell = std::make_shared<EXSwitchFilterCell>();
    cell->awakeFromNib();
    return cell;
}

EXSwitchFilterCell::EXSwitchFilterCell() : UITableViewCell(UITableViewCellStyle::defaultStyle, identifier) {}

void EXSwitchFilterCell::awakeFromNib() {
    paint(*this, true);
    selectionStyle = UITableViewCellSelectionStyle::none;
    cellTitle = makeTitle();
    exSwitch = EXSwitch::create({0, 0, 40, 24});
    contentView()->addSubview(cellTitle);
    contentView()->addSubview(exSwitch);
    auto weak = weakOf(*this);
    // itemDidSwitchBlock is looked up when the switch changes, so the owner may install or replace
    // it after create().
    exSwitch->onValueChangeCallback = [weak](bool on) {
        if (auto self = weak.lock(); self && self->itemDidSwitchBlock) self->itemDidSwitchBlock(on);
    };
}

void EXSwitchFilterCell::layoutSubviews() {
    UITableViewCell::layoutSubviews();
    auto w = bounds().size.width;
    auto h = bounds().size.height;
    cellTitle->setFrame({15, 0, w - 90, h});
    exSwitch->setFrame({w - 15 - 40, (h - 24) / 2, 40, 24});
}

// A missing value counts as off. The selected state and isOn are both written so that they agree.
void EXSwitchFilterCell::configure(const EXFilterDataModel& section, const std::optional<std::string>& value) {
    bool on = value && *value == "1";
    exSwitch->setSelected(on);
    exSwitch->isOn = on;
    cellTitle->setText(section.title);
}

// --- input ---

std::shared_ptr<EXInputFilterCell> EXInputFilterCell::create() {
    auto cell = std::make_shared<EXInputFilterCell>();
    cell->awakeFromNib();
    return cell;
}

EXInputFilterCell::EXInputFilterCell() : UITableViewCell(UITableViewCellStyle::defaultStyle, identifier) {}

void EXInputFilterCell::awakeFromNib() {
    paint(*this, true);
    cellTitle = makeTitle();
    input = EXTextField::create({0, 0, 345, 41});
    contentView()->addSubview(cellTitle);
    contentView()->addSubview(input);
    auto weak = weakOf(*this);
    input->textfieldValueChangeBlock = [weak](const std::string& text) {
        if (auto self = weak.lock(); self && self->leftCallback) self->leftCallback(text);
    };
}

void EXInputFilterCell::layoutSubviews() {
    UITableViewCell::layoutSubviews();
    auto w = bounds().size.width;
    cellTitle->setFrame({15, 12, w - 30, 20});
    input->setFrame({15, 38, w - 30, 41});
}

// Set lastValue before calling this. A section without items changes the title and keyboard only,
// leaving the placeholder and text as they were.
void EXInputFilterCell::configure(const EXFilterDataModel& section) {
    cellTitle->setText(section.title);
    input->input()->setKeyboardType(section.keyBoardType);
    if (!section.items.empty()) {
        input->setPlaceholderText(section.items.front()->inputPlaceHolder, 14);
        input->input()->setText(lastValue.value_or(""));
        // Setting text in code does not count as typing, so the event is sent by hand to let the
        // field's listeners see the restored value.
        input->input()->sendActionsForControlEvents(UIControlEventEditingChanged);
    }
}

// --- dates ---

std::shared_ptr<EXDateFilterCell> EXDateFilterCell::create() {
    auto cell = std::make_shared<EXDateFilterCell>();
    cell->awakeFromNib();
    return cell;
}

EXDateFilterCell::EXDateFilterCell() : EXFilterBaseCell(UITableViewCellStyle::defaultStyle, identifier) {}

void EXDateFilterCell::awakeFromNib() {
    paint(*this, true);
    cellTitle = makeTitle();
    leftField = EXIconSelectionField::create({0, 0, 150, 41});
    rightField = EXIconSelectionField::create({0, 0, 150, 41});
    middleLabel = UILabel::create();
    middleLabel->setTextAlignment(NSTextAlignment::center);
    middleLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    middleLabel->setText(SheetUI::shared().localized("filter_text_to"));
    for (auto view : std::vector<std::shared_ptr<UIView>>{cellTitle, leftField, middleLabel, rightField}) {
        contentView()->addSubview(view);
    }
    auto weak = weakOf(*this);
    // The list holds copies of the pointers, but both still refer to the cell's own two fields.
    for (auto& field : {leftField, rightField}) {
        field->iconBtn->setImage(Keelbase::UIImageTheme::themeImageNamed("transaction_triangle_down"),
                                 UIControlStateNormal);
        field->iconBtn->setImageEdgeInsets({0, 20, 0, 0});
    }
    leftField->textfieldDidTapBlock = [weak] {
        if (auto self = weak.lock()) self->pickDate(true);
    };
    rightField->textfieldDidTapBlock = [weak] {
        if (auto self = weak.lock()) self->pickDate(false);
    };
}

void EXDateFilterCell::layoutSubviews() {
    UITableViewCell::layoutSubviews();
    auto w = bounds().size.width;
    // Takes off the two 15-point margins and the 40-point label between the fields. At w = 375
    // each field is 152.5 wide, and the right one runs from 207.5 to 360.
    auto fieldW = (w - 30 - 40) / 2;
    cellTitle->setFrame({15, 12, w - 30, 20});
    leftField->setFrame({15, 38, fieldW, 41});
    middleLabel->setFrame({15 + fieldW, 38, 40, 41});
    rightField->setFrame({15 + fieldW + 40, 38, fieldW, 41});
}

void EXDateFilterCell::configure(const EXFilterDataModel& section) {
    if (!section.items.empty() && !section.extraItems.empty()) {
        leftField->setPlaceholderText(section.items.front()->inputPlaceHolder, 14);
        rightField->setPlaceholderText(section.extraItems.front()->inputPlaceHolder, 14);
        // A range is shown only when both ends are known; with just one of them, both fields are
        // emptied.
        bool both = lastBeginDate && lastEndDate;
        leftField->input()->setText(both ? *lastBeginDate : "");
        rightField->input()->setText(both ? *lastEndDate : "");
    }
    cellTitle->setText(section.title);
}

// The opposite date, once known, becomes a bound, so a start cannot be picked after the end or an
// end before the start.
void EXDateFilterCell::pickDate(bool start) {
    auto picker = EXDatePicker::create();
    picker->datePickerView->datePickerMode = EXDateWheel::Mode::date;
    if (!start && startDate) picker->datePickerView->minimumDate = startDate;
    if (start && endDate) picker->datePickerView->maximumDate = endDate;
    // The picker took the current time when it was created, before it had bounds. Setting its own
    // date again applies them: with an end date last week, the wheel for the start opens on that
    // end date instead of today.
    picker->datePickerView->setDate(picker->datePickerView->date());
    auto weak = weakOf(*this);
    picker->dateConfirmCallback = [weak, start](double date) {
        if (auto self = weak.lock()) self->didPickDate(date, start);
    };
    // Cancelling changes no date, but the lines under the fields still have to return to their
    // normal colour.
    picker->dateCancelCallback = [weak] {
        if (auto self = weak.lock()) self->resetBaseLines();
    };
    SheetUI::shared().presentDatePicker(picker);
}

// Stores the raw seconds, which bound the next pick, and writes the formatted day into the field.
// The callback receives both texts, so after a first pick the other one may still be empty.
void EXDateFilterCell::didPickDate(double date, bool start) {
    resetBaseLines();
    (start ? startDate : endDate) = date;
    auto& field = start ? leftField : rightField;
    field->input()->setText(Keelbase::DateTools::dateToString(date, "yyyy-MM-dd"));
    if (dateDidCallback) dateDidCallback(leftField->input()->text(), rightField->input()->text());
}

void EXDateFilterCell::resetBaseLines() {
    leftField->baseLine()->setBackgroundColor(Keelbase::ThemeTextField::seperator());
    rightField->baseLine()->setBackgroundColor(Keelbase::ThemeTextField::seperator());
}

// --- mix ---

std::shared_ptr<EXMixFilterCell> EXMixFilterCell::create() {
    auto cell = std::make_shared<EXMixFilterCell>();
    cell->awakeFromNib();
    return cell;
}

EXMixFilterCell::EXMixFilterCell() : EXFilterBaseCell(UITableViewCellStyle::defaultStyle, identifier) {}

void EXMixFilterCell::awakeFromNib() {
    paint(*this, true);
    cellTitle = makeTitle();
    input = EXTextField::create({0, 0, 150, 36});
    selectionField = EXSelectionField::create({0, 0, 150, 36});
    containerView = UIView::create();
    for (auto view : std::vector<std::shared_ptr<UIView>>{cellTitle, input, selectionField, containerView}) {
        contentView()->addSubview(view);
    }
    // The frames are set by hand in layoutSubviews, which reads the gap from this constraint's
    // constant.
    bottomGap = containerView->topAnchor().constraintEqualToAnchor(input->bottomAnchor(), 0);
    auto weak = weakOf(*this);
    selectionField->textfieldDidTapBlock = [weak] {
        auto self = weak.lock();
        if (!self) return;
        // Flips the flag before reporting it, so the owner receives the wanted state; configure
        // then overwrites the flag with the state the owner settled on.
        self->isExpand = !self->isExpand;
        if (self->cellDidExpandBlock) self->cellDidExpandBlock(self->isExpand);
    };
    input->textfieldValueChangeBlock = [weak](const std::string& text) {
        if (auto self = weak.lock(); self && self->leftCallback) self->leftCallback(text);
    };
}

void EXMixFilterCell::layoutSubviews() {
    UITableViewCell::layoutSubviews();
    auto w = bounds().size.width;
    auto fieldW = (w - 30 - 20) / 2;
    cellTitle->setFrame({15, 12, w - 30, 20});
    input->setFrame({15, 38, fieldW, 36});
    selectionField->setFrame({15 + fieldW + 20, 38, fieldW, 36});
    // The fields end at 38 + 36 = 74, so the grid starts at 74 folded and at 89 unfolded.
    auto top = 74 + bottomGap->constant();
    containerView->setFrame({0, top, w, std::max<CGFloat>(0, bounds().size.height - top)});
}

// Sends the editing event along with the text, so listeners treat a value set from code like one
// the user typed.
void EXMixFilterCell::setInputText(const std::string& text) {
    input->input()->setText(text);
    input->input()->sendActionsForControlEvents(UIControlEventEditingChanged);
}

// Draws the cell from lastLeftValue and lastRightValue, which must be set first. The order
// matters: the text field gets its last value, then the chosen item decides whether that text is
// replaced and locked, and the grid comes last. leftCallback may run during this call, so the
// owner must be ready for it.
void EXMixFilterCell::configure(const EXFilterDataModel& section, bool unfolded) {
    cellTitle->setText(section.title);
    isExpand = unfolded;
    if (!unfolded) {
        bottomGap->setConstant(0);
        selectionField->normalStyle();
    } else {
        bottomGap->setConstant(15);
    }
    // The changed gap takes effect only when layoutSubviews reads it again.
    setNeedsLayout();
    if (!section.items.empty()) {
        input->setPlaceholderText(section.items.front()->inputPlaceHolder, 14);
        setInputText(lastLeftValue.value_or(""));
    }
    // Past this point models has at least one item, which the calls to models.front() rely on.
    if (section.extraItems.empty()) return;
    models = section.extraItems;
    for (auto& button : btnsAry) button->removeFromSuperview();
    btnsAry.clear();

    const std::string all = SheetUI::shared().localized("common_text_allDay");
    std::string chosen;
    if (lastRightValue && !lastRightValue->empty()) {
        selectedItemValue = *lastRightValue;
        chosen = *lastRightValue;
    } else {
        selectedItemValue.clear();
        // With no stored choice the first item counts as chosen, so a list that starts with the
        // force-all key locks the text field straight away. selectedItemValue stays empty to
        // record that nothing was picked.
        chosen = models.front()->valueKey;
    }
    if (chosen == kFilterForceAll) {
        setInputText(all);
        // Reports the localized word as the left value, so the owner's stored value matches what
        // the locked field shows.
        if (leftCallback) leftCallback(all);
        input->input()->setUserInteractionEnabled(false);
    } else {
        // The word was put there by the force-all choice, not typed. After a switch to another
        // choice it is cleared in the field and at the owner; any other text is kept.
        if (lastLeftValue == all) {
            setInputText("");
            if (leftCallback) leftCallback("");
        }
        input->input()->setUserInteractionEnabled(true);
    }
    std::string shown = models.front()->text;
    if (!selectedItemValue.empty()) {
        shown.clear();
        // If no item has the stored key, the field is left blank. If two share it, the text of the
        // later one is shown.
        for (const auto& item : models) {
            if (item->valueKey == selectedItemValue) shown = item->text;
        }
    }
    selectionField->input()->setText(shown);
    selectionField->input()->sendActionsForControlEvents(UIControlEventEditingChanged);

    // The old buttons are already gone, so a folded cell ends up with an empty grid while its
    // selection field is up to date.
    if (!isExpand) return;
    auto weak = weakOf(*this);
    for (std::size_t i = 0; i < models.size(); ++i) {
        auto button = EXTextButton::create(choiceFrame(i, 47, 32));
        button->setTag(static_cast<int>(i));
        button->supportCheckHighlight = true;
        button->setColor(Keelbase::ThemeView::bgTab());
        button->titleLabel()->setFont(Keelbase::UIFontEx::regular(14));
        fitChoiceTitle(*button);
        button->setTitle(models[i]->text, UIControlStateNormal);
        button->addTarget(
            [weak](UIControl& sender, const UIEvent*) {
                if (auto self = weak.lock()) self->itemDidTapAction(static_cast<UIButton&>(sender));
            },
            UIControlEventTouchUpInside);
        bool selected = selectedItemValue.empty() ? i == 0 : selectedItemValue == models[i]->valueKey;
        button->setSelected(selected);
        containerView->addSubview(button);
        btnsAry.push_back(button);
    }
}

// The folded 89 is the 74 down to the end of the fields plus 15. Unfolded, the grid starts at 89
// and each row adds 36, with 15 between rows: two rows give 89 + 72 + 15 = 176.
CGFloat EXMixFilterCell::cellHeight(const std::vector<EXFilterItemPtr>& extraItems, bool unfolded) {
    if (!unfolded) return 89;
    auto rows = static_cast<CGFloat>(choiceRows(extraItems.size()));
    return 89 + 36 * rows + 15 * (rows - 1);
}

void EXMixFilterCell::itemDidTapAction(UIButton& sender) {
    for (auto& button : btnsAry) button->setSelected(button.get() == &sender);
    auto tag = static_cast<std::size_t>(sender.tag());
    if (tag >= models.size()) return;
    // The callbacks may reconfigure this cell; keep the item.
    auto item = models[tag];
    selectionField->input()->setText(item->text);
    selectionField->input()->sendActionsForControlEvents(UIControlEventEditingChanged);
    // The value is reported before the fold, so an owner that reconfigures the cell on folding
    // already has the new choice to draw.
    if (rightCallback) rightCallback(item->valueKey);
    if (cellDidExpandBlock) cellDidExpandBlock(false);
}

// --- selector ---

std::shared_ptr<EXSelectorFillterCell> EXSelectorFillterCell::create() {
    auto cell = std::make_shared<EXSelectorFillterCell>();
    cell->awakeFromNib();
    return cell;
}

EXSelectorFillterCell::EXSelectorFillterCell() : UITableViewCell(UITableViewCellStyle::defaultStyle, identifier) {}

void EXSelectorFillterCell::awakeFromNib() {
    // Passes false, so unlike the other cells this one keeps its own background.
    paint(*this, false);
    selctor = EXSelectionField::create({0, 0, 345, 63});
    contentView()->addSubview(selctor);
    selctor->arrowIcon->setHidden(false);
    selctor->triangle->setHidden(true);
    auto weak = weakOf(*this);
    // Forwards the tap to the cell's own block, looked up at the time of the tap, so it can be set
    // after create() and a tap without one does nothing.
    selctor->textfieldDidTapBlock = [weak] {
        if (auto self = weak.lock(); self && self->textfieldDidTapBlock) self->textfieldDidTapBlock();
    };
}

void EXSelectorFillterCell::layoutSubviews() {
    UITableViewCell::layoutSubviews();
    // The field takes 63 points below a 10-point margin, so the row needs at least 73 to show it
    // whole.
    selctor->setFrame({15, 10, bounds().size.width - 30, 63});
}

// Takes plain strings instead of a section and keeps no copy in the cell, so call it again
// whenever the value changes.
void EXSelectorFillterCell::configure(const std::string& title, const std::string& value) {
    selctor->topMarginConstaint->setConstant(EXSelectionField::topMargin);
    selctor->titleLabel->setText(title);
    selctor->input()->setText(value);
    // Listeners of the field are told by hand here too, as the value is set from code.
    selctor->input()->sendActionsForControlEvents(UIControlEventEditingChanged);
}

}  // namespace Tradehall
