/*
 * Keeps a typed leverage, two step buttons and a slider on one value, with the slider as the
 * meeting point. Typing and stepping do not notify the owner themselves: they set the slider,
 * whose callback arrives in `sliderReported`, and from there the level goes to
 * `sliderChangedValue`, to the field and to `valueHasChangedBlock`. `create` must be used, because
 * the subviews and their handlers are made after construction.
 */
#include "swap/positions/EXSwapLeverageTableViewCell.hpp"

#include <algorithm>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/maths/EXSDecimalText.hpp"
#include "swap/ui/EXNewLeverageSliderView.hpp"
#include "swap/ui/EXSGeometry.hpp"
#include "swap/ui/EXSStepInputView.hpp"

namespace Swap {

using constraints::ConstraintMaker;
using constraints::of;

// The order matters: `layoutCustomViews` makes the field and the slider, so the buttons can be
// connected and the starting level set only after it. `valueHasChangedBlock` is still unset at
// that point, so an owner cannot hear of the initial 20.
std::shared_ptr<EXSwapLeverageTableViewCell> EXSwapLeverageTableViewCell::create(const std::string& reuseIdentifier) {
    auto cell = std::make_shared<EXSwapLeverageTableViewCell>(reuseIdentifier);
    cell->layoutCustomViews();
    cell->setBackgroundColor(Keelbase::ThemeView::bg());
    std::weak_ptr<EXSwapLeverageTableViewCell> weak = cell;
    for (const auto& button : {cell->leverageInput->minusBtn(), cell->leverageInput->plusBtn()})
        button->addTarget(
            [weak](platform::UIControl& sender, const platform::UIEvent*) {
                if (auto self = weak.lock()) self->stepChangeAction(static_cast<platform::UIButton&>(sender));
            },
            platform::UIControlEventTouchUpInside);
    cell->slider->setSliderValue(20);
    return cell;
}

EXSwapLeverageTableViewCell::EXSwapLeverageTableViewCell(const std::string& reuseIdentifier)
    : platform::UITableViewCell(platform::UITableViewCellStyle::defaultStyle, reuseIdentifier) {
    selectionStyle = platform::UITableViewCellSelectionStyle::none;
}

// Must run under shared ownership, for `shared_from_this()`, and before the slider is added to the
// content view. The width, screen minus 30, matches the side insets of 15 that the constraints
// apply later.
void EXSwapLeverageTableViewCell::generateSlider() {
    slider = EXNewLeverageSliderView::create({0, 0, EXSCREEN_WIDTH() - 30, 50}, EXNewLeverageSliderView::wholeLevel(minLevel, 1),
                                             EXNewLeverageSliderView::wholeLevel(maxLevel, 100), 0, false);
    // The slider belongs to the cell and stores both callbacks, so they hold the cell weakly to
    // avoid a cycle.
    std::weak_ptr<EXSwapLeverageTableViewCell> weak =
        std::static_pointer_cast<EXSwapLeverageTableViewCell>(shared_from_this());
    slider->valueChangedCallback = [weak](int level) {
        if (auto self = weak.lock()) self->sliderReported(level);
    };
    // Gives up the field's focus when the slider starts to be used. `sliderReported` writes the
    // level into the field only while it is not being edited, so without this the field could keep
    // an old number.
    slider->startEdit = [weak] {
        if (auto self = weak.lock()) self->leverageInput->input()->resignFirstResponder();
    };
}

void EXSwapLeverageTableViewCell::layoutCustomViews() {
    std::weak_ptr<EXSwapLeverageTableViewCell> weak =
        std::static_pointer_cast<EXSwapLeverageTableViewCell>(shared_from_this());
    lineView = platform::UIView::create();
    lineView->setBackgroundColor(Keelbase::ThemeView::seperator());
    maxCoinTipLabel = platform::UILabel::create();
    maxCoinTipLabel->setFont(Keelbase::ThemeFont::SecondaryRegular());
    maxCoinTipLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    maxCoinTipLabel->setNumberOfLines(0);
    leverageInputTitle = platform::UILabel::create();
    leverageInputTitle->setText(EXLanguageTools::getString("cp_content_text17"));
    leverageInputTitle->setFont(Keelbase::ThemeFont::SecondaryRegular());
    leverageInputTitle->setTextColor(Keelbase::ThemeLabel::colorMedium());
    leverageInput = EXCOCustomBaseView::create<EXSStepInputView>();
    leverageInput->textValueChangeBLock = [weak](const std::optional<std::string>&) {
        if (auto self = weak.lock()) self->leveageConTextChange();
    };
    generateSlider();

    const auto& content = contentView();
    contentView()->setBackgroundColor(Keelbase::ThemeView::bg());
    for (const auto& part : std::vector<std::shared_ptr<platform::UIView>>{leverageInputTitle, leverageInput, slider,
                                                                           maxCoinTipLabel, lineView})
        content->addSubview(part);
    // From the top the parts take 20 + 44 + 20 + 50 + 5 + 30 = 169, while the separator is pinned
    // to the bottom of the row. Nothing ties the hint to that bottom, so the constraints yield no
    // row height; it has to be given from outside and leave room for 169 plus the line.
    of(leverageInputTitle).makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(content);
        make.left().equalTo(content).offset(15);
        make.right().equalTo(content).offset(-15);
        make.height().equalTo(20);
    });
    of(leverageInput).makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(of(leverageInputTitle).bottom());
        make.left().equalTo(content).offset(15);
        make.right().equalTo(content).offset(-15);
        make.height().equalTo(44);
    });
    of(slider).makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(of(leverageInput).bottom()).offset(20);
        make.left().equalTo(content).offset(15);
        make.right().equalTo(content).offset(-15);
        make.height().equalTo(50);
    });
    of(maxCoinTipLabel).makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(of(slider).bottom()).offset(5);
        make.left().equalTo(content).offset(15);
        make.right().equalTo(content).offset(-25);
        make.height().equalTo(30);
    });
    of(lineView).makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(content).offset(15);
        make.right().equalTo(content).offset(-15);
        make.bottom().equalTo(content);
        make.height().equalTo(0.5);
    });
}

// Single exit for a level, whether it came from a drag, a step or typing. With a slider minimum of
// 1, a reported 0 is stored, shown and passed on as 1.
void EXSwapLeverageTableViewCell::sliderReported(int level) {
    // The owner never hears of a level below the slider's minimum.
    level = std::max(level, slider->minLevel);
    sliderChangedValue = static_cast<float>(level);
    // A field being edited is left alone, so that the text does not change under the user's
    // cursor.
    if (!leverageInput->input()->isEditing()) leverageInput->input()->setText(std::to_string(level));
    if (valueHasChangedBlock) valueHasChangedBlock(std::to_string(level));
}

// Caps the text first and then sets the slider from it. With `maxLevel` "50", a typed "75" turns
// into "50" in the field and the slider is set to 50.
void EXSwapLeverageTableViewCell::leveageConTextChange() {
    const auto& input = leverageInput->input();
    const std::string typed = input->hasText() ? input->text() : "0";
    // A `maxLevel` that does not parse as a number switches the cap off. An empty field is
    // compared as "0".
    if (exsStrictDouble(maxLevel) && greaterThan(typed, maxLevel)) input->setText(maxLevel);
    // Reads the field again instead of using `typed`, so that a capped value is the one that
    // counts. Text that is not a number becomes 0, and `sliderReported` lifts a reported 0 to the
    // slider's minimum.
    const double value = exsStrictDouble(input->text()).value_or(0);
    // The slider ends the typing and reports the level it holds: the owner
    // hears that level only, as the field then shows it.
    slider->setSliderValue(static_cast<float>(value));
}

// Tells the buttons apart by address and ignores any other sender. The step starts from the last
// reported level, not from the field's text: at 20, minus asks the slider for 19 and plus for 21.
// `sliderChangedValue` is not touched here; it follows when the slider reports back.
void EXSwapLeverageTableViewCell::stepChangeAction(const platform::UIButton& sender) {
    if (&sender == leverageInput->minusBtn().get())
        slider->setSliderValue(sliderChangedValue - 1);
    else if (&sender == leverageInput->plusBtn().get())
        slider->setSliderValue(sliderChangedValue + 1);
}

}  // namespace Swap
