/*
 * Builds the leverage sheet and keeps its field, slider and two information rows on one level.
 * `create` stores the limits and runs `build`, which makes the parts and wires them through weak
 * pointers. Slider reports enter through `sliderReported` and typed text through
 * `leveageConTextChange`; both cap at `userMaxLevel` and refresh the rows through
 * `changeCoinValueLabel`, but a report that arrives during typing touches neither text nor rows.
 * The steppers move the slider from `sliderChangedValue`, the last capped report. Confirming hands
 * the cleaned text to `clickConfirmButtonBlock`.
 */
#include "swap/positions/EXSChangeLevelSheet.hpp"

#include <algorithm>
#include <cmath>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/ui/extensions/UILabelEx.hpp"
#include "keelbase/ui/extensions/UIViewGeometry.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/graphics/UIBezierPath.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/formula/EXSAmountUnits.hpp"
#include "swap/maths/EXSDecimalText.hpp"
#include "swap/orderentry/EXSwapMarkOrderViewModel.hpp"
#include "swap/ui/EXAlert.hpp"
#include "swap/ui/EXNewLeverageSliderView.hpp"
#include "swap/ui/EXSButton.hpp"
#include "swap/ui/EXSGeometry.hpp"
#include "swap/ui/EXSStepInputView.hpp"

namespace Swap {

using constraints::ConstraintMaker;
using constraints::of;

namespace {

std::string levelSheetText(std::string_view key) {
    return EXLanguageTools::getString(key);
}

// A maximum that is not above zero means no cap: with "0" the callers leave the level as it is.
bool levelSheetHasCap(const std::string& userMaxLevel) {
    return greaterThan(userMaxLevel, "0");
}

}  // namespace

// The limits are stored before `build` because it reads them for the slider's range and the
// maximum's caption. `build` also calls `shared_from_this()`, which works only once a shared
// pointer owns the sheet, so it cannot run in the constructor.
std::shared_ptr<EXSChangeLevelSheet> EXSChangeLevelSheet::create(const platform::CGRect& frame,
                                                                 const std::string& minLevel,
                                                                 const std::string& maxLevel,
                                                                 const std::string& availableLevel) {
    auto sheet = std::make_shared<EXSChangeLevelSheet>(frame);
    sheet->minLevel = minLevel;
    sheet->attainableMaxLevel = maxLevel;
    sheet->userMaxLevel = availableLevel;
    sheet->build();
    return sheet;
}

EXSChangeLevelSheet::EXSChangeLevelSheet(const platform::CGRect& frame) : platform::UIView(frame) {}

// The callbacks hold the sheet weakly because the sheet owns the controls that store them; a
// strong capture would form a cycle and keep it alive.
void EXSChangeLevelSheet::build() {
    std::weak_ptr<EXSChangeLevelSheet> weak = std::static_pointer_cast<EXSChangeLevelSheet>(shared_from_this());
    setBackgroundColor(Keelbase::ThemeView::bg());

    titleLabel = Keelbase::makeLabel(levelSheetText("cp_contract_setting_text8"), Keelbase::ThemeFont::HeadBold(),
                                     Keelbase::ThemeLabel::colorLite());
    cancelButton = platform::UIButton::create();
    cancelButton->setTitle(levelSheetText("cp_overview_text56"), platform::UIControlStateNormal);
    cancelButton->titleLabel()->setFont(Keelbase::ThemeFont::BodyRegular());
    cancelButton->setTitleColor(Keelbase::ThemeLabel::colorMedium(), platform::UIControlStateNormal);
    cancelButton->setContentEdgeInsets({4, 8, 4, 8});
    cancelButton->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->clickCancelButton();
        },
        platform::UIControlEventTouchUpInside);
    highestLevelLabel =
        Keelbase::makeLabel(std::nullopt, Keelbase::ThemeFont::MinimumRegular(), Keelbase::ThemeLabel::colorMedium());
    containerV = platform::UIView::create();
    maxCoinTipDescLabel =
        Keelbase::makeLabel(levelSheetText("cp_overview_text43"), platform::UIFont::systemFontOfSize(10),
                            Keelbase::ThemeLabel::colorMedium());
    maxCoinTipValueLabel =
        Keelbase::makeLabel("--", platform::UIFont::systemFontOfSize(16, platform::UIFontWeight::medium),
                            Keelbase::ThemeLabel::colorLite());
    canOpenVolValueLabel =
        Keelbase::makeLabel("--", platform::UIFont::systemFontOfSize(16, platform::UIFontWeight::medium),
                            Keelbase::ThemeLabel::colorLite());
    canOpenVolDescLabel =
        Keelbase::makeLabel(levelSheetText("cp_overview_text10"), platform::UIFont::systemFontOfSize(10),
                            Keelbase::ThemeLabel::colorMedium());
    tipLabel = Keelbase::makeLabel(levelSheetText("cp_contract_setting_text9"), Keelbase::ThemeFont::SecondaryMedium(),
                                   Keelbase::ThemeState::warning());
    tipLabel->setHidden(true);

    leverageInput = EXCOCustomBaseView::create<EXSStepInputView>();
    leverageInput->decimal = "1";
    leverageInput->precision = "0";
    leverageInput->layer()->setCornerRadius(4);
    leverageInput->textValueChangeBLock = [weak](const std::optional<std::string>&) {
        if (auto self = weak.lock()) self->leveageConTextChange();
    };
    // After the field's own step, which changes the text by one first.
    for (const auto& button : {leverageInput->minusBtn(), leverageInput->plusBtn()})
        button->addTarget(
            [weak](platform::UIControl& sender, const platform::UIEvent*) {
                if (auto self = weak.lock()) self->stepChangeAction(static_cast<platform::UIButton&>(sender));
            },
            platform::UIControlEventTouchUpInside);

    const int sliderMin = EXNewLeverageSliderView::wholeLevel(minLevel, 1);
    const int sliderMax = EXNewLeverageSliderView::wholeLevel(attainableMaxLevel, 100);
    const int available = EXNewLeverageSliderView::wholeLevel(userMaxLevel, 0);
    // The width matches the 15-point margins `initLayout` leaves on each side: 360 on a 390-point
    // screen.
    slider = EXNewLeverageSliderView::create({0, 0, EXSCREEN_WIDTH() - 30, 50}, sliderMin, sliderMax, available, false);
    slider->isLever = true;
    slider->valueChangedCallback = [weak](int level) {
        if (auto self = weak.lock()) self->sliderReported(level);
    };
    // Giving up the field's focus ends its editing, so the slider's next reports can write the
    // text again; `sliderReported` leaves the text alone while the field is being edited.
    slider->startEdit = [weak] {
        if (auto self = weak.lock()) self->leverageInput->input()->resignFirstResponder();
    };

    confirmButton = EXSButton::create();
    confirmButton->setTitle(levelSheetText("cp_calculator_text16"), platform::UIControlStateNormal);
    // On the brand face white reads at 1.8:1: the theme's text on it.
    confirmButton->setTitleColor(Keelbase::UIColorEx().bText4(), platform::UIControlStateNormal);
    confirmButton->titleLabel()->setFont(Keelbase::ThemeFont::HeadBold());
    confirmButton->setColor(Keelbase::ThemeBtn::highlight());
    confirmButton->setCornerRadius(4);
    confirmButton->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->clickConfirmButton();
        },
        platform::UIControlEventTouchUpInside);

    for (const auto& part : {maxCoinTipDescLabel, maxCoinTipValueLabel, canOpenVolDescLabel, canOpenVolValueLabel})
        containerV->addSubview(part);
    addSubview(titleLabel);
    addSubview(cancelButton);
    addSubview(highestLevelLabel);
    addSubview(containerV);
    addSubview(tipLabel);
    addSubview(leverageInput);
    addSubview(slider);
    addSubview(confirmButton);
    initLayout();

    if (const auto current = exsStrictDouble(userCurrentLeverage); current && *current > 0)
        tipLabel->setHidden(*current <= 50);
}

// Places the parts in one chain from the sheet's top to its bottom, so the constraints alone give
// its height. The fixed gaps and heights add up to 346 points, from the title's 20 and 28 down to
// the button's 24, 44 and 40; the height of the maximum's caption comes on top. A changed gap
// therefore changes the sheet's height too.
void EXSChangeLevelSheet::initLayout() {
    highestLevelLabel->setText(levelSheetText("cp_extra_text114") + " " + userMaxLevel + "x");
    auto self = shared_from_this();

    of(titleLabel).makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(self).offset(20);
        make.left().equalTo(self).offset(16);
        make.height().equalTo(28);
    });
    of(cancelButton).makeConstraints([&](ConstraintMaker& make) {
        make.right().equalTo(self).offset(-16);
        make.centerY().height().equalTo(titleLabel);
        make.width().lessThanOrEqualTo(EXSCREEN_WIDTH() / 2 - 32);
    });
    of(highestLevelLabel).makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(of(titleLabel).bottom()).offset(8);
        make.left().equalTo(self).offset(16);
        make.right().equalTo(self).offset(-16);
    });
    of(leverageInput).makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(of(highestLevelLabel).bottom()).offset(10);
        make.left().equalTo(self).offset(16);
        make.right().equalTo(self).offset(-16);
        make.height().equalTo(44);
    });
    of(slider).makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(of(leverageInput).bottom()).offset(32);
        make.left().equalTo(self).offset(15);
        make.right().equalTo(self).offset(-15);
        make.height().equalTo(16);
    });
    // The warning sits inside the 44-point gap between slider and rows and nothing is tied to it,
    // so showing or hiding it moves no other part.
    of(tipLabel).makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(of(slider).bottom()).offset(23);
        make.centerX().equalTo(self);
    });
    of(containerV).makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(of(slider).bottom()).offset(44);
        make.left().equalTo(self).offset(16);
        make.right().equalTo(self).offset(-16);
        make.height().equalTo(36);
    });
    of(maxCoinTipDescLabel).makeConstraints([&](ConstraintMaker& make) {
        make.left().top().equalTo(containerV);
        make.height().equalTo(18);
    });
    of(maxCoinTipValueLabel).makeConstraints([&](ConstraintMaker& make) {
        make.right().top().equalTo(containerV);
        make.height().equalTo(18);
    });
    of(canOpenVolDescLabel).makeConstraints([&](ConstraintMaker& make) {
        make.left().bottom().equalTo(containerV);
        make.height().equalTo(18);
    });
    of(canOpenVolValueLabel).makeConstraints([&](ConstraintMaker& make) {
        make.right().bottom().equalTo(containerV);
        make.height().equalTo(18);
    });
    of(confirmButton).makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(of(containerV).bottom()).offset(24);
        make.left().equalTo(self).offset(15);
        make.right().equalTo(self).offset(-15);
        make.height().equalTo(44);
        // The presenter sizes the sheet by its content.
        make.bottom().equalTo(self).offset(-40);
    });
}

// The corners are rounded again after each layout pass, because the sheet's height depends on its
// content and may differ from the frame it was created with.
void EXSChangeLevelSheet::layoutSubviews() {
    platform::UIView::layoutSubviews();
    Keelbase::roundCorners(*this, platform::UIRectCornerTopLeft | platform::UIRectCornerTopRight, 10);
}

// Takes a level from the slider. The warning shows from 51 up. The level is then capped and kept
// in `sliderChangedValue` even during typing, so that a later stepper tap starts from it: with a
// maximum of "20", a report of 35 is kept as 20.
void EXSChangeLevelSheet::sliderReported(int level) {
    tipLabel->setHidden(level < 51);
    if (levelSheetHasCap(userMaxLevel))
        level = std::min(level, EXNewLeverageSliderView::wholeLevel(userMaxLevel, level));
    sliderChangedValue = static_cast<float>(level);
    // During typing the field leads; writing the report back would replace what the user is still
    // entering.
    if (leverageInput->input()->isEditing()) return;
    leverageInput->input()->setText(std::to_string(level));
    changeCoinValueLabel(std::to_string(level));
}

// Text above the maximum is replaced first and then read back, so the rows and the slider get the
// capped value: with a maximum of "50", a typed "80" becomes 50 for both. Empty text counts as 0.
// The rows take the whole part, "12.5" giving "12", while the slider gets the value with its
// fraction.
void EXSChangeLevelSheet::leveageConTextChange() {
    const auto& input = leverageInput->input();
    const std::string typed = input->hasText() ? input->text() : "0";
    // Only a set maximum caps: an empty one would empty the field.
    if (levelSheetHasCap(userMaxLevel) && greaterThan(typed, userMaxLevel)) input->setText(userMaxLevel);
    const double value = exsStrictDouble(input->text()).value_or(0);
    changeCoinValueLabel(std::to_string(static_cast<long long>(std::trunc(value))));
    slider->setSliderValue(static_cast<float>(value), true);
}

// Moves the slider after the stepper's change of the text. The step counts from
// `sliderChangedValue`, not from the text, which has already moved by one: at 20, minus asks for
// 19 and plus for 21. When plus has pushed the text above the maximum, the slider goes to the
// maximum instead.
void EXSChangeLevelSheet::stepChangeAction(const platform::UIButton& sender) {
    if (&sender == leverageInput->minusBtn().get()) {
        slider->setSliderValue(sliderChangedValue - 1);
        return;
    }
    if (&sender != leverageInput->plusBtn().get()) return;
    const auto& input = leverageInput->input();
    if (levelSheetHasCap(userMaxLevel) && input->hasText() && greaterThan(input->text(), userMaxLevel)) {
        slider->setSliderValue(static_cast<float>(EXNewLeverageSliderView::wholeLevel(userMaxLevel, 0)));
        return;
    }
    slider->setSliderValue(sliderChangedValue + 1);
}

// The map is searched for `leverage` as exact text, so "20" and "20.0" are different keys; both
// callers pass a whole number as text. Without contract data the unit falls back to
// `multiplierCoin`.
void EXSChangeLevelSheet::changeCoinValueLabel(const std::string& leverage) {
    const auto& model = makeOrderViewModel;
    const std::optional<EXContractsModel> contract =
        model && model->itemModel ? model->itemModel->ex_contractInfo() : std::nullopt;
    const std::string unit = contract ? volumeUnit(*contract) : multiplierCoin;
    if (const auto found = leverAndMaxCoinDic.find(leverage); found != leverAndMaxCoinDic.end()) {
        std::string value = found->second;
        if (model && model->itemModel) {
            value = toVolumePrecision(value, contract ? contract->instrument_id : 0, true);
            // When `isCoin()` is false the amount is divided by `face_value` and cut to a whole
            // number: 25 at a face value of 10 is 2.5, shown as 2. An amount below `BTZERO` is
            // shown as `BTZERO`.
            if (!isCoin() && contract)
                value = lessThan(value, BTZERO) ? std::string(BTZERO)
                                                : exs_decimalString(bigDiv(value, contract->face_value, 12, false), 0);
        }
        maxCoinTipDescLabel->setText(levelSheetText("cp_overview_text43") + "(" + unit + ")");
        maxCoinTipValueLabel->setText(value);
    }
    if (model) {
        // The model needs the new leverage before `loadOpenOrder`, and `canOpenMore` is read only
        // after it; in another order the lower row would show the amount for the former level.
        model->leverage = leverage;
        const std::optional<std::string> last =
            model->itemModel ? std::optional<std::string>(model->itemModel->last_px) : std::nullopt;
        model->loadOpenOrder(last, last, EXOpponentPriceType::none, std::nullopt, std::nullopt, "", std::nullopt,
                             EXSwapMarketOrderType{}, EXSwapMarketOrderPriceType::limitPrice,
                             EXSwapPlanOrderPriceType::limitPlan, 0, EXOpenOrderType::qty);
    }
    canOpenVolDescLabel->setText(levelSheetText("cp_overview_text10") + "(" + unit + ")");
    canOpenVolValueLabel->setText(model ? model->canOpenMore : std::string(kNoValue));
}

// Turns the text into the level handed out, in a fixed order: an empty field counts as "10", every
// 'x' is dropped, anything below 1 becomes "1", one leading zero goes and the fraction is cut. So
// "20x" gives "20", "0.5" gives "1", "05" gives "5" and "12.7" gives "12". The test against 1
// comes before the zero is removed, or "0.5" would be shortened to ".5" first. This method does
// not close the sheet.
void EXSChangeLevelSheet::clickConfirmButton() {
    const auto& input = leverageInput->input();
    std::string chosen = input->hasText() ? input->text() : "10";
    chosen.erase(std::remove(chosen.begin(), chosen.end(), 'x'), chosen.end());
    if (lessThan(chosen, "1")) chosen = "1";
    if (!chosen.empty() && chosen.front() == '0') chosen.erase(0, 1);
    // Leverage is a whole level: a typed fraction is cut, not passed on.
    chosen = exs_decimalString(chosen, 0);
    if (clickConfirmButtonBlock) clickConfirmButtonBlock(chosen);
}

// Dismisses through `EXAlert` and leaves `clickConfirmButtonBlock` uncalled.
void EXSChangeLevelSheet::clickCancelButton() {
    EXAlert::dismiss();
}

}  // namespace Swap
