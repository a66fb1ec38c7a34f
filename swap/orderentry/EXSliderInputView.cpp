/*
 * Lays out an amount field beside a unit button with a slider below, and runs the popover menu
 * that changes the unit. The rows given to setOpenTypeUnit feed both the button's title and the
 * menu, and openOrderType tells which row is current. A tap on the button opens the menu; picking
 * a row updates openOrderType, tells the owner through selectedOpenType and retitles the button.
 * The subviews are created on first use, and their handlers hold this view weakly.
 */
#include "swap/orderentry/EXSliderInputView.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/extensions/UIViewGeometry.hpp"
#include "keelbase/ui/misc/EXPopover.hpp"
#include "keelbase/ui/presenter/EXCommonAlert.hpp"
#include "keelbase/ui/presenter/EXUIDatasource.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UIWindow.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/maths/EXSDecimalText.hpp"
#include "swap/ui/EXAlert.hpp"
#include "swap/ui/EXNewLeverageSliderView.hpp"
#include "swap/ui/EXSBorderField.hpp"
#include "swap/ui/EXSBouncedView.hpp"
#include "swap/ui/EXSDirectionButton.hpp"
#include "swap/ui/EXSOrderColors.hpp"

namespace Swap {

using constraints::ConstraintMaker;
using constraints::of;

namespace {
// Shared by the unit button and the amount field, so the two stay level.
constexpr platform::CGFloat kRowHeight = 40;
constexpr platform::CGFloat kMenuRowHeight = 36;
}  // namespace

// The first call uses shared_from_this for the tap handler, so the view must already be owned by a
// shared pointer; a call from a constructor would throw.
const std::shared_ptr<EXSDirectionButton>& EXSliderInputView::typeBtn() {
    if (!typeBtn_) {
        typeBtn_ = EXSDirectionButton::create();
        typeBtn_->paddingleftRight = 10;
        typeBtn_->lableRightmargin = 6;
        typeBtn_->setAlighment(EXSHorizontalMargin::marginCenter);
        typeBtn_->setBackgroundColor(orderInputBoxColor());
        typeBtn_->container->setBackgroundColor(orderInputBoxColor());
        typeBtn_->layer()->setCornerRadius(4);
        typeBtn_->setClipsToBounds(true);
        typeBtn_->titleLabel->setFont(Keelbase::ThemeFont::BodyRegular());
        std::weak_ptr<EXSliderInputView> weak = std::static_pointer_cast<EXSliderInputView>(shared_from_this());
        typeBtn_->addTarget(
            [weak](platform::UIControl& sender, const platform::UIEvent*) {
                if (auto self = weak.lock()) self->clicktypeButton(static_cast<EXSDirectionButton&>(sender));
            },
            platform::UIControlEventTouchUpInside);
    }
    return typeBtn_;
}

const std::shared_ptr<EXSBorderField>& EXSliderInputView::stepInput() {
    if (!stepInput_) {
        stepInput_ = EXSBorderField::create();
        stepInput_->setBackgroundColor(platform::UIColor::clearColor());
        stepInput_->input->setTextColor(Keelbase::ThemeLabel::colorLite());
        stepInput_->unitLabel->setText("");
        stepInput_->setOnlyInput(true);
        stepInput_->layer()->setCornerRadius(4);
        stepInput_->bgView->layer()->setCornerRadius(4);
        stepInput_->bgView->setClipsToBounds(true);
        stepInput_->bgView->setBackgroundColor(orderInputBoxColor());
        stepInput_->input->setTextAlignment(platform::NSTextAlignment::center);
        stepInput_->input->setKeyboardType(platform::UIKeyboardType::decimalPad);
    }
    return stepInput_;
}

const std::shared_ptr<EXNewLeverageSliderView>& EXSliderInputView::slider() {
    if (!slider_) slider_ = EXNewLeverageSliderView::create({}, 0, 100, 0, true);
    return slider_;
}

// The subviews are created and added first, because the constraints below use the members directly
// and tie the views to each other. The slider begins 1 + 40 + 10 = 51 below the top.
void EXSliderInputView::setSubView() {
    addSubview(stepInput());
    addSubview(typeBtn());
    addSubview(slider());
    of(typeBtn_).makeConstraints([](ConstraintMaker& make) {
        make.right().equalToSuperview();
        make.top().equalToSuperview().offset(1);
        make.width().equalTo(50);
        make.height().equalTo(kRowHeight);
    });
    layOutStepInput(true);
    of(slider_).makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(of(stepInput_).bottom()).offset(10);
        make.left().equalToSuperview().offset(2);
        make.right().bottom().equalToSuperview();
    });
}

// Rebuilds all of the field's constraints, since its right edge is tied either to the button, with
// a gap of 10, or to the row itself. The top offset of 1 and the height match the button's, so the
// centre constraint agrees with them: both centres lie at 1 + 40 / 2 = 21.
void EXSliderInputView::layOutStepInput(bool besideButton) {
    of(stepInput_).remakeConstraints([&](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(1);
        make.left().equalToSuperview();
        if (besideButton)
            make.right().equalTo(of(typeBtn_).left()).offset(-10);
        else
            make.right().equalToSuperview();
        make.height().equalTo(kRowHeight);
        make.centerY().equalTo(typeBtn_);
    });
}

void EXSliderInputView::layoutSubviews() {
    EXCOCustomBaseView::layoutSubviews();
    Keelbase::roundCorners(*stepInput(), platform::UIRectCornerAllCorners, 4);
}

// The decimal point alone tells a step from a count, so a whole number is taken as a count: "1"
// goes through mapPrecision, while "0.1" is kept. The field gets the same converted value.
void EXSliderInputView::setDecimal(const std::string& decimal) {
    decimal_ = decimal.find('.') == std::string::npos ? mapPrecision(decimal) : decimal;
    stepInput()->decimal = decimal_;
}

void EXSliderInputView::setOpenTypeUnit(std::vector<std::shared_ptr<EXSBouncedModel>> rows) {
    openTypeUnit_ = std::move(rows);
    // Relies on the row order, quantity at 0 and value at 1. Set openOrderType before the rows, or
    // the button is titled for the earlier unit.
    const std::size_t index = openOrderType == EXOpenOrderType::value ? 1 : 0;
    // The form always hands both rows; with fewer the button keeps its title.
    if (index >= openTypeUnit_.size() || !openTypeUnit_[index]) return;
    // Setting the title also returns a width, which updateTypeBtn gives to the button the next
    // time it shows it.
    lastWidth = typeBtn()->text(openTypeUnit_[index]->name);
}

// Hiding also shrinks the button to width 0 and lets the field take the whole row. Showing it
// again restores lastWidth and the gap of 10.
void EXSliderInputView::updateTypeBtn(bool show) {
    typeBtn()->setHidden(!show);
    const platform::CGFloat width = show ? lastWidth : 0;
    // Asked again on every appearance of the form: the same button keeps its constraints.
    if (typeBtnPlaced_ != std::pair{show, width}) {
        // Nothing is recorded before the first call, so that call always places the button. Later
        // ones do so only when the visibility or the width differs.
        typeBtnPlaced_ = std::pair{show, width};
        of(typeBtn_).updateConstraints([&](ConstraintMaker& make) { make.width().equalTo(width); });
        layOutStepInput(show);
    }
    layoutIfNeeded();
}

// Opens the unit menu under this row. The owner hears of the opening before the popover is made,
// and of the closing through willDismissHandler.
void EXSliderInputView::clicktypeButton(EXSDirectionButton&) {
    // The top screen and this row both live in the key window.
    const auto keyWindow = platform::UIApplication::shared().keyWindow();
    if (keyWindow) keyWindow->endEditing(true);
    if (popViewShowBlock) popViewShowBlock();
    // Repeated because the owner's block has just run and may have moved the focus; the menu
    // should open with no keyboard up.
    if (keyWindow) keyWindow->endEditing(true);

    auto popover = Keelbase::EXPopover::create(Keelbase::EXPopover::commonTradePopOption(), nullptr, nullptr);
    popover->popoverColor = Keelbase::ThemeView::alertBg();
    std::weak_ptr<EXSliderInputView> weak = std::static_pointer_cast<EXSliderInputView>(shared_from_this());
    // Runs for any dismissal, whether or not a row was picked, so the button returns to its normal
    // look here as well.
    popover->willDismissHandler = [weak] {
        auto self = weak.lock();
        if (!self) return;
        if (self->popViewDismissBlock) self->popViewDismissBlock();
        self->typeBtn()->normalStyle();
    };
    for (const auto& row : openTypeUnit_) {
        if (!row) continue;
        // The colours are written into the shared row models, so both cases are set each time the
        // menu opens; otherwise the previously chosen row would keep its highlight.
        const bool current = row->openType == openOrderType;
        row->selectedColor = current ? platform::UIColorPtr(Keelbase::ThemeView::bgTab())
                                     : platform::UIColorPtr(Keelbase::ThemeView::alertBg());
        row->titleColor = current ? platform::UIColorPtr(Keelbase::ThemeLabel::colorHighlight())
                                  : platform::UIColorPtr(Keelbase::ThemeLabel::colorLite());
    }
    // As tall as its rows: two rows make 2 * 36 = 72.
    auto menu = EXSBouncedView::create({0, 0, bounds().width(), kMenuRowHeight * openTypeUnit_.size()});
    menu->setData(openTypeUnit_, kMenuRowHeight);
    // The menu lives inside the popover, so it reaches the popover weakly.
    std::weak_ptr<Keelbase::EXPopover> weakPopover = popover;
    menu->clickViewIndexBlock = [weak, weakPopover](int index) {
        if (auto shown = weakPopover.lock()) shown->dismiss();
        auto self = weak.lock();
        // The rows are looked up when the tap arrives, not when the menu opened, so the index is
        // checked against the current list.
        if (!self || index < 0 || index >= static_cast<int>(self->openTypeUnit_.size())) return;
        const auto& row = self->openTypeUnit_[static_cast<std::size_t>(index)];
        // Updated before the owner is told, so a callback that reads openOrderType sees the new
        // unit.
        self->openOrderType = row->openType;
        if (self->selectedOpenType) self->selectedOpenType(row->openType);
        self->typeBtn()->normalStyle();
        self->typeBtn()->text(row->name);
    };
    // Only the indicator action opens the explanation; other kinds are ignored here.
    menu->clickViewBlock = [weak](const EXSBouncedModelAction& action) {
        if (action.kind() != EXSBouncedModelAction::Kind::indicator) return;
        if (auto self = weak.lock()) self->showUnitExplanation();
    };
    // Kept weakly, so this member doesn't keep a closed popover alive and unitPopover() returns
    // null once it is gone.
    unitPopover_ = popover;
    popover->show(menu, shared_from_this());
}

void EXSliderInputView::showUnitExplanation() {
    auto alert = Keelbase::EXCommonAlert::create();
    const auto& texts = Keelbase::EXUIDatasource::shared();
    // The alert's buttons dismiss it themselves.
    alert->configAlert(nullptr, EXLanguageTools::getString("order_setting_text3"),
                       EXLanguageTools::getString("order_setting_text4"), true, texts.cancelTitle, texts.confirmTitle,
                       EXLanguageTools::getString("cp_calculator_text16"), Keelbase::BtnStyle::cancel,
                       Keelbase::BtnStyle::sure, Keelbase::BottomBtnLayoutStyle::horizontal, std::nullopt,
                       [](Keelbase::BottomBtnType) {});
    EXAlert::showAlert(alert, 20, true);
}

}  // namespace Swap
