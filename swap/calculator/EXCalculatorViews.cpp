/*
 * Draws the calculator's parts: the long/short switch, the input rows and the result rows, plus
 * the limiter that checks typing. An input cell is bound to a row object by setInputModel; typing
 * then writes into that same object and notifies the page, which is how values reach the
 * computation. Result cells go the other way and copy the row's text when bound. The cells and the
 * switch hand weak pointers to their callbacks, because the controls they own keep those
 * callbacks.
 */
#include "swap/calculator/EXCalculatorViews.hpp"

#include <algorithm>

#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/foundation/StringValidation.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/extensions/UIButtonEx.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/graphics/UIFont.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/ui/EXSBorderField.hpp"

namespace Swap {

using constraints::ConstraintMaker;
using constraints::of;

// Asked before an edit lands; false leaves the field as it is. With decimals allowed, the edit is
// first played out on a copy, so the whole resulting text is judged and not just the typed part.
bool EXCalculatorInputLimiter::shouldChangeCharactersIn(platform::UITextField& field, platform::NSRange range,
                                                        const std::string& replacement) {
    if (replacement.empty()) return true;
    // Without decimals the replacement alone is checked, which also stops a pasted text that holds
    // a separator or a sign.
    if (limetValue <= 0)
        return std::all_of(replacement.begin(), replacement.end(), [](char c) { return c >= '0' && c <= '9'; });
    std::string next = field.text();
    // The range is cut to the text's length because std::string::replace throws when its start
    // lies past the end.
    const std::size_t at = std::min<std::size_t>(range.location, next.size());
    next.replace(at, std::min<std::size_t>(range.length, next.size() - at), replacement);
    // With limetValue 2 the text may have 12 characters. Typing 5 after "12.34" gives "12.345",
    // which is short enough but is left to the amount check below to judge by its decimals.
    if (next.size() > static_cast<std::size_t>(limetValue) + 10) return false;
    return Keelbase::isValidInputAmount(next, static_cast<int>(limetValue));
}

void EXCalculatorTopButtonView::setSubView() {
    setBackgroundColor(Keelbase::ThemeView::bg());
    const struct {
        std::shared_ptr<platform::UIButton> button;
        const char* title;
        const char* normalImage;
        const char* selectedImage;
    } sides[] = {{orderBuyBtn, "cp_overview_text13", "contract_openpositions", "contract_openlong"},
                 {orderSellBtn, "cp_overview_text14", "contract_unwind", "contract_sellshort"}};
    // The view owns the buttons and the buttons own their handlers, so a strong pointer here would
    // keep the view alive for good. shared_from_this also requires that a shared pointer already
    // owns the view, so this cannot run from a constructor.
    std::weak_ptr<EXCalculatorTopButtonView> weak =
        std::static_pointer_cast<EXCalculatorTopButtonView>(shared_from_this());
    for (const auto& side : sides) {
        const auto& button = side.button;
        button->setTitle(EXLanguageTools::getString(side.title), platform::UIControlStateNormal);
        button->titleLabel()->setFont(Keelbase::ThemeFont::BodyMedium());
        button->setTitleColor(Keelbase::ThemeLabel::colorMedium(), platform::UIControlStateNormal);
        button->setTitleColor(platform::UIColor::whiteColor(), platform::UIControlStateSelected);
        // The direction's colour marks the chosen side; the two shapes meet on a slant.
        button->setBackgroundImage(Keelbase::UIImageTheme::themeImageNamed(side.normalImage),
                                   platform::UIControlStateNormal);
        button->setBackgroundImage(Keelbase::UIImageTheme::themeImageNamed(side.selectedImage),
                                   platform::UIControlStateSelected);
        button->addTarget(
            [weak](platform::UIControl& sender, const platform::UIEvent*) {
                if (auto self = weak.lock()) self->onOrderActionChanged(static_cast<platform::UIButton&>(sender));
            },
            platform::UIControlEventTouchUpInside);
        addSubview(button);
        btnArr.push_back(button);
    }
    // Matches the initial transactionShowType of false. btnClick is not called for this starting
    // state, so the page has to begin with long as well.
    orderBuyBtn->setSelected(true);
    of(orderBuyBtn).makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(20);
        make.height().equalTo(30);
        make.left().equalToSuperview().offset(16);
    });
    // Pinned to the other button and of equal width, the two share what the margins leave: in a
    // view 375 wide, (375 - 32) / 2 = 171.5 each.
    of(orderSellBtn).makeConstraints([this](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(20);
        make.height().equalTo(30);
        make.right().equalToSuperview().offset(-16);
        make.left().equalTo(of(orderBuyBtn).right());
        make.width().equalTo(orderBuyBtn);
    });
}

void EXCalculatorTopButtonView::onOrderActionChanged(platform::UIButton& sender) {
    // Without this exit a second tap on the chosen side would call btnClick again for an unchanged
    // choice.
    if (sender.isSelected()) return;
    // Clearing both before selecting one keeps a single side selected.
    for (const auto& button : btnArr) button->setSelected(false);
    sender.setSelected(true);
    // The side is told by the identity of the button, so a sender other than the sell button
    // counts as long.
    transactionShowType = &sender == orderSellBtn.get();
    if (btnClick) btnClick(transactionShowType);
}

// Building is a step of its own because build calls shared_from_this, which does not work until
// the shared pointer exists. A cell made through the constructor alone has no field laid out and
// no typing callback.
std::shared_ptr<EXCalculatorInputCell> EXCalculatorInputCell::create(const std::string& reuseIdentifier) {
    auto cell = std::make_shared<EXCalculatorInputCell>(reuseIdentifier);
    cell->build();
    return cell;
}

EXCalculatorInputCell::EXCalculatorInputCell(const std::string& reuseIdentifier)
    : platform::UITableViewCell(platform::UITableViewCellStyle::defaultStyle, reuseIdentifier) {
    selectionStyle = platform::UITableViewCellSelectionStyle::none;
}

// Makes the field on first use and returns the same one afterwards. The decimal pad set here is a
// starting value that setInputModel replaces to suit each row.
const std::shared_ptr<EXSBorderField>& EXCalculatorInputCell::borderTF() {
    if (!borderTF_) {
        borderTF_ = EXSBorderField::create();
        borderTF_->setTitleTop(true);
        borderTF_->input->setTextColor(Keelbase::ThemeLabel::colorLite());
        borderTF_->bgView->layer()->setCornerRadius(4);
        borderTF_->setPlaceHolder(EXLanguageTools::getString("cp_content_text31"), 14);
        borderTF_->unitLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
        borderTF_->setCustomBgColor(Keelbase::ThemeView::bg());
        borderTF_->input->setKeyboardType(platform::UIKeyboardType::decimalPad);
    }
    return borderTF_;
}

void EXCalculatorInputCell::build() {
    setBackgroundColor(Keelbase::ThemeView::bg());
    contentView()->setBackgroundColor(Keelbase::ThemeView::bg());
    // This call creates the field, so borderTF_ can be used directly from here on.
    contentView()->addSubview(borderTF());
    of(borderTF_).makeConstraints([](ConstraintMaker& make) {
        make.top().left().equalToSuperview().offset(16);
        make.right().equalToSuperview().offset(-16);
        make.bottom().equalToSuperview();
    });
    std::weak_ptr<EXCalculatorInputCell> weak = std::static_pointer_cast<EXCalculatorInputCell>(shared_from_this());
    borderTF_->textfieldValueChangeBlock = [weak](const std::string& text) {
        auto self = weak.lock();
        // Typing into a cell that has no row bound is dropped.
        if (!self || !self->inputModel_) return;
        // Stored before the callback runs, so a listener that reads the row finds the new text.
        self->inputModel_->value = text;
        if (self->textChageBlock) self->textChageBlock();
    };
}

// Binds the cell to another row, as happens when a table reuses it. A null row stops typing from
// being stored but leaves the old texts on screen. Unit, value and decimals are copied at this
// moment, so after updateFieldUnit the cell has to be bound again to show them.
void EXCalculatorInputCell::setInputModel(std::shared_ptr<EXSInputItemModel> model) {
    inputModel_ = std::move(model);
    if (!inputModel_) return;
    const auto& field = borderTF();
    field->leftLabel->setText(inputModel_->title);
    field->unitLabel->setText(inputModel_->unit);
    field->input->setText(inputModel_->value);
    // Whole numbers take the number pad: digits only, without a length limit. The
    // limiter stands in for the pad's own keys, which a hardware keyboard lacks.
    volumeVaild->limetValue = inputModel_->decimal;
    // One limiter serves the cell for its whole life, and its limit changes with each bound row.
    // The cell holds it in volumeVaild, so it lasts as long as the cell does.
    field->input->setDelegate(volumeVaild);
    field->input->setKeyboardType(inputModel_->decimal > 0 ? platform::UIKeyboardType::decimalPad
                                                           : platform::UIKeyboardType::numberPad);
}

std::shared_ptr<EXCalculatorResultCell> EXCalculatorResultCell::create(const std::string& reuseIdentifier) {
    auto cell = std::make_shared<EXCalculatorResultCell>(reuseIdentifier);
    cell->build();
    return cell;
}

EXCalculatorResultCell::EXCalculatorResultCell(const std::string& reuseIdentifier)
    : platform::UITableViewCell(platform::UITableViewCellStyle::defaultStyle, reuseIdentifier) {
    selectionStyle = platform::UITableViewCellSelectionStyle::none;
}

void EXCalculatorResultCell::build() {
    setBackgroundColor(Keelbase::ThemeView::bg());
    contentView()->setBackgroundColor(Keelbase::ThemeView::bg());
    titleLabel->setFont(Keelbase::ThemeFont::BodyMedium());
    titleLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    titleLabel->setTextAlignment(platform::NSTextAlignment::left);
    valueLabel->setFont(Keelbase::ThemeFont::BodyMedium());
    valueLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    valueLabel->setTextAlignment(platform::NSTextAlignment::right);
    contentView()->addSubview(titleLabel);
    contentView()->addSubview(valueLabel);
    // The labels are pinned at the top and one side, with nothing tied to the bottom, so they do
    // not determine the row's height.
    of(titleLabel).makeConstraints([](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(16);
        make.top().equalToSuperview().offset(12);
    });
    of(valueLabel).makeConstraints([](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-16);
        make.top().equalToSuperview().offset(12);
    });
}

// The value is copied once. When a computation changes the row, the cell must be bound again
// before the new figure appears; a null row leaves the old texts in place.
void EXCalculatorResultCell::setInputModel(std::shared_ptr<EXSInputItemModel> model) {
    inputModel_ = std::move(model);
    if (!inputModel_) return;
    titleLabel->setText(inputModel_->title);
    valueLabel->setText(inputModel_->value);
}

}  // namespace Swap
