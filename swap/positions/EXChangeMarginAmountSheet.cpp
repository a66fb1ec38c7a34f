#include "swap/positions/EXChangeMarginAmountSheet.hpp"

#include "keelbase/foundation/TextJoin.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/ui/extensions/UIViewGeometry.hpp"
#include "keelbase/ui/misc/EKIndicatorSegmentDatasource.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/graphics/UIBezierPath.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/core/EXSThemeImage.hpp"
#include "swap/formula/EXFormula.hpp"
#include "swap/formula/EXSAmountUnits.hpp"
#include "swap/maths/EXSDecimalText.hpp"
#include "swap/models/EXSwapPersonInfo.hpp"
#include "swap/orderentry/EXSPersentageField.hpp"
#include "swap/ui/EXAlert.hpp"
#include "swap/ui/EXSGeometry.hpp"
#include "swap/ui/EXSInputLimitDelegate.hpp"
#include "swap/ui/SLSwapDetailViews.hpp"

namespace Swap {

using constraints::ConstraintMaker;
using constraints::of;

namespace {

std::string marginSheetText(std::string_view key) {
    return EXLanguageTools::getString(key);
}

std::shared_ptr<SLSwapHorDetailView> marginSheetRow(std::string_view key) {
    auto view = SLSwapHorDetailView::create();
    view->leftLabel()->setText(marginSheetText(key));
    return view;
}

}  // namespace

std::shared_ptr<EXChangeMarginAmountSheet> EXChangeMarginAmountSheet::create(const platform::CGRect& frame) {
    auto sheet = std::make_shared<EXChangeMarginAmountSheet>(frame);
    sheet->configSubView();
    return sheet;
}

EXChangeMarginAmountSheet::EXChangeMarginAmountSheet(const platform::CGRect& frame) : platform::UIView(frame) {}

const EXContractsModel* EXChangeMarginAmountSheet::contract() const {
    return vm->contract();
}

// Amounts of an unknown contract go without a coin rather than a guessed one.
std::string EXChangeMarginAmountSheet::unitOf(const std::string& coin) const {
    return contract() ? coin : std::string();
}

void EXChangeMarginAmountSheet::configSubView() {
    std::weak_ptr<EXChangeMarginAmountSheet> weak =
        std::static_pointer_cast<EXChangeMarginAmountSheet>(shared_from_this());
    setBackgroundColor(Keelbase::ThemeView::alertBg());
    infoVaild = std::make_shared<EXSInputLimitDelegate>();

    buildTabs(weak);
    buildAmountField(weak);
    buildRows();
    buildConfirmButton(weak);
    layoutSheet();
}

// The add / reduce tabs and the cancel button.
void EXChangeMarginAmountSheet::buildTabs(const std::weak_ptr<EXChangeMarginAmountSheet>& weak) {
    linesegmentedDataSource = std::make_shared<Keelbase::EKIndicatorSegmentDatasource>();
    linesegmentedDataSource->titles = {marginSheetText("cp_order_text20"), marginSheetText("cp_order_text21")};
    linesegmentedDataSource->titleNormalFont = Keelbase::ThemeFont::BodyMedium();
    linesegmentedDataSource->titleSelectedFont = Keelbase::ThemeFont::BodyMedium();
    lineIndicatorLienView = Keelbase::EKIndicatorSegmentIndicator::create();
    segmentedView = segmentedtitle::SegmentedTitleView::create();
    segmentedView->delegate = std::static_pointer_cast<segmentedtitle::SegmentedTitleViewDelegate>(
        std::static_pointer_cast<EXChangeMarginAmountSheet>(shared_from_this()));
    segmentedView->setIndicators({lineIndicatorLienView});
    segmentedView->setDataSource(linesegmentedDataSource);
    segmentedView->reloadData();

    cancelButton = platform::UIButton::create();
    cancelButton->setTitle(marginSheetText("cp_overview_text56"), platform::UIControlStateNormal);
    cancelButton->titleLabel()->setFont(Keelbase::ThemeFont::BodyRegular());
    cancelButton->setTitleColor(Keelbase::ThemeLabel::colorMedium(), platform::UIControlStateNormal);
    cancelButton->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->clickCancelButton();
        },
        platform::UIControlEventTouchUpInside);
}

// The amount, its steps and what they report.
void EXChangeMarginAmountSheet::buildAmountField(const std::weak_ptr<EXChangeMarginAmountSheet>& weak) {
    volumeTextField = EXSPersentageField::create();
    volumeTextField->input->setTextColor(Keelbase::ThemeLabel::colorLite());
    volumeTextField->input->setAttributedPlaceholder(platform::NSAttributedString::create(
        marginSheetText("cl_volume"),
        {.font = platform::UIFont::systemFontOfSize(14), .foregroundColor = Keelbase::ThemeLabel::colorDark()}));
    volumeTextField->symbolLabel->setText(marginSheetText("cp_overview_text9"));
    volumeTextField->decimal = "2";
    volumeTextField->maxValue = "0";
    volumeTextField->input->setKeyboardType(platform::UIKeyboardType::numberPad);
    volumeTextField->setCustomBgColor(Keelbase::ThemeView::alertBg());
    volumeTextField->textfieldValueChangeBlock = [weak](const std::string&) {
        if (auto self = weak.lock()) self->textFieldValueHasChanged();
    };
    volumeTextField->clickBtnBlock = [weak](const std::string&) {
        if (auto self = weak.lock()) self->textFieldValueHasChanged();
    };
    volumeTextField->textfieldDidBeginBlock = [weak] {
        auto self = weak.lock();
        if (!self || self->volumeTextField->input->hasText()) return;
        self->volumeTextField->lightSteps(-1);
        self->volumeTextField->total = false;
        self->confirmButton->setEnabled(false);
    };
}

// The available balance with its transfer, and the estimates.
void EXChangeMarginAmountSheet::buildRows() {
    availableLabel = platform::UILabel::create();
    availableLabel->setText(marginSheetText("cp_overview_text19"));
    availableLabel->setFont(Keelbase::ThemeFont::SecondaryRegular());
    availableLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    availableValueLabel = platform::UILabel::create();
    availableValueLabel->setFont(Keelbase::ThemeFont::SecondaryMedium());
    availableValueLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    availableValueLabel->setTextAlignment(platform::NSTextAlignment::right);
    headerSeparateView = platform::UIView::create();
    headerSeparateView->setBackgroundColor(Keelbase::ThemeView::seperator());
    priceValueView = marginSheetRow("cp_calculator_text4");
    leverValueView = marginSheetRow("cp_order_text27");
    marginValueView = marginSheetRow("cp_order_text12");
    transferBtn = platform::UIButton::create();
    transferBtn->setImage(svg_themeImageNamed("public_transfer"), platform::UIControlStateNormal);
    transferBtn->setImage(svg_themeImageNamed("public_transfer_not"), platform::UIControlStateDisabled);
}

void EXChangeMarginAmountSheet::buildConfirmButton(const std::weak_ptr<EXChangeMarginAmountSheet>& weak) {
    confirmButton = platform::UIButton::create();
    confirmButton->setTitle(marginSheetText("cp_calculator_text16"), platform::UIControlStateNormal);
    // On the brand face white reads at 1.8:1: the theme's text on it.
    confirmButton->setTitleColor(Keelbase::UIColorEx().bText4(), platform::UIControlStateNormal);
    confirmButton->setTitleColor(Keelbase::ThemeLabel::colorMedium(), platform::UIControlStateDisabled);
    confirmButton->titleLabel()->setFont(Keelbase::ThemeFont::HeadBold());
    confirmButton->setBackgroundImage(platform::UIImage::imageWithColor(Keelbase::ThemeBtn::highlight()),
                                      platform::UIControlStateNormal);
    confirmButton->setBackgroundImage(platform::UIImage::imageWithColor(Keelbase::ThemeBtn::disable()),
                                      platform::UIControlStateDisabled);
    confirmButton->layer()->setCornerRadius(4);
    confirmButton->setClipsToBounds(true);
    confirmButton->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->clickConfirmButton();
        },
        platform::UIControlEventTouchUpInside);
}

// The parts top down, spaced for the screen's height.
void EXChangeMarginAmountSheet::layoutSheet() {
    for (const auto& part : std::vector<std::shared_ptr<platform::UIView>>{
             segmentedView, cancelButton, headerSeparateView, volumeTextField, availableLabel, availableValueLabel,
             transferBtn, priceValueView, leverValueView, marginValueView, confirmButton})
        addSubview(part);

    const double h = EXS_SCREEN_HEIGHT() / 812;
    auto self = shared_from_this();
    of(segmentedView).makeConstraints([&](ConstraintMaker& make) {
        make.top().left().equalTo(self).offset(16);
        make.right().equalTo(self).offset(-100);
        make.height().equalTo(32);
    });
    of(cancelButton).makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(self).offset(16);
        make.right().equalTo(self).offset(-16);
        make.width().equalTo(60);
        make.height().equalTo(20);
    });
    of(headerSeparateView).makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(of(segmentedView).bottom()).offset(1);
        make.left().right().equalTo(self);
        make.height().equalTo(0.5);
    });
    of(volumeTextField).makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(of(headerSeparateView).bottom()).offset(16 * h);
        make.left().equalTo(segmentedView);
        make.right().equalTo(cancelButton);
        make.height().equalTo(100);
    });
    of(availableLabel).makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(of(volumeTextField).bottom()).offset(8);
        make.left().equalTo(self).offset(16);
        make.height().equalTo(20);
    });
    // The balance ends before the transfer glyph beside it, not under it.
    of(availableValueLabel).makeConstraints([&](ConstraintMaker& make) {
        make.centerY().equalTo(availableLabel);
        make.right().equalTo(of(transferBtn).left()).offset(-6);
    });
    of(transferBtn).makeConstraints([&](ConstraintMaker& make) {
        make.centerY().equalTo(availableLabel);
        make.right().equalTo(cancelButton);
    });
    std::shared_ptr<platform::UIView> above = availableLabel;
    double gap = 28;
    for (const auto& estimate : {priceValueView, leverValueView, marginValueView}) {
        of(estimate).makeConstraints([&](ConstraintMaker& make) {
            make.top().equalTo(of(above).bottom()).offset(gap * h);
            make.left().equalTo(self).offset(16);
            make.right().equalTo(self).offset(-16);
            make.height().equalTo(20 * h);
        });
        above = estimate;
        gap = 12;
    }
    of(confirmButton).makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(of(marginValueView).bottom()).offset(28 * h);
        make.left().equalTo(segmentedView);
        make.right().equalTo(cancelButton);
        make.height().equalTo(44);
        make.bottom().equalTo(self).offset(-44 * h);
    });
}

void EXChangeMarginAmountSheet::layoutSubviews() {
    platform::UIView::layoutSubviews();
    Keelbase::roundCorners(*this, platform::UIRectCornerTopLeft | platform::UIRectCornerTopRight, 10);
}

void EXChangeMarginAmountSheet::bindVm() {
    if (bound_) return;
    bound_ = true;
    std::weak_ptr<EXChangeMarginAmountSheet> weak =
        std::static_pointer_cast<EXChangeMarginAmountSheet>(shared_from_this());
    vm->onFail = [](const std::string& text) { EXAlert::showFail(text, false); };
    vm->onChanged = [weak] {
        auto self = weak.lock();
        if (self && self->confimModelCallBack) self->confimModelCallBack();
    };
    vm->onPosition = [weak] {
        if (auto self = weak.lock()) self->setPositionModel(self->vm->position);
    };
    // While the outcome is unknown the button still takes a tap, to say so.
    vm->onState = [weak](Keelbase::MoneyAction::State state) {
        if (auto self = weak.lock())
            self->confirmButton->setUserInteractionEnabled(state != Keelbase::MoneyAction::State::inFlight);
    };
    confirmButton->setUserInteractionEnabled(vm->action().state() != Keelbase::MoneyAction::State::inFlight);
}

void EXChangeMarginAmountSheet::setPositionModel(std::optional<EXSwapPositionModel> position) {
    if (!position) return;
    vm->position = std::move(position);
    // Opened while a change's outcome is unknown: held from the start, and said so.
    bindVm();
    const auto* info = contract();
    infoVaild->setDecail(info ? info->value_unit : "");
    volumeTextField->decimal = std::to_string(infoVaild->limetValue);
    volumeTextField->input->setDelegate(infoVaild);
    volumeTextField->symbolLabel->setText(info ? info->margin_coin : "");
    setMarginValue(vm->position->im);
    leverValueView->rightLabel()->setText(
        info ? leverageText(exs_decimalString(EXFormula::calculatePositionLeverage(*vm->position, *info), 1)) : "");
    setPriceValue(vm->position->calculateReducePrice());
    volumeTextField->input->setKeyboardType(platform::UIKeyboardType::decimalPad);
    if (info && info->area == BTContract_Block_Type::CONTRACT_BLOCK_SIMULATION) transferBtn->setEnabled(false);
}

void EXChangeMarginAmountSheet::setMarginValue(const std::string& value) {
    const std::int64_t id = vm->position ? vm->position->instrument_id : 0;
    marginValueView->rightLabel()->setText(
        Keelbase::joinedText(toValuePrecision(value, id, true), unitOf(contract() ? contract()->margin_coin : "")));
}

void EXChangeMarginAmountSheet::setPriceValue(const std::string& value) {
    const std::int64_t id = vm->position ? vm->position->instrument_id : 0;
    priceValueView->rightLabel()->setText(
        Keelbase::joinedText(toPricePrecision(value, id), unitOf(contract() ? contract()->quote_coin : "")));
}

void EXChangeMarginAmountSheet::didSelectedItemAt(segmentedtitle::SegmentedTitleView&, int index) {
    if (index == currentIndex) return;
    currentIndex = index;
    if (index != 0)
        clickDecreaseButton();
    else
        clickAddButton();
}

void EXChangeMarginAmountSheet::clickAddButton() {
    switchDirection(true);
}

void EXChangeMarginAmountSheet::clickDecreaseButton() {
    switchDirection(false);
}

void EXChangeMarginAmountSheet::switchDirection(bool add) {
    vm->add = add;
    of(availableValueLabel).updateConstraints([&](ConstraintMaker& make) {
        make.right().equalTo(shared_from_this()).offset(add ? -30 : -16);
    });
    transferBtn->setHidden(!add);
    volumeTextField->input->setText("");
    volumeTextField->lightSteps(-1);
    volumeTextField->total = false;
    textFieldValueHasChanged();
    if (add)
        configAdd();
    else
        configDecrease();
}

void EXChangeMarginAmountSheet::configAdd() {
    const auto* info = contract();
    const std::string available = vm->available();
    if (info) {
        availableLabel->setText(marginSheetText("cp_overview_text19"));
        availableValueLabel->setText(Keelbase::joinedText(available, info->margin_coin));
    }
    volumeTextField->maxValue = available;
}

void EXChangeMarginAmountSheet::configDecrease() {
    const auto* info = contract();
    const std::string available = vm->available();
    if (info) {
        availableLabel->setText(marginSheetText("cp_order_text23"));
        availableValueLabel->setText(Keelbase::joinedText(available, info->margin_coin));
    }
    volumeTextField->maxValue = available;
}

void EXChangeMarginAmountSheet::textFieldValueHasChanged() {
    const std::string typed = volumeTextField->input->text();
    confirmButton->setEnabled(!typed.empty());
    if (!vm->position) return;
    vm->add = currentIndex == 0;
    const auto after = vm->after(typed);
    leverValueView->rightLabel()->setText(after.leverage);
    if (after.reducePrice) setPriceValue(*after.reducePrice);
    if (after.margin) setMarginValue(*after.margin);
}

void EXChangeMarginAmountSheet::clickConfirmButton() {
    if (!vm->position) return;
    vm->add = currentIndex == 0;
    (void)vm->submit(volumeTextField->input->text());
}

void EXChangeMarginAmountSheet::clickCancelButton() {
    EXAlert::dismiss();
}

}  // namespace Swap
