/*
 * Builds one leverage table row whose text field and two stepper buttons feed a single change
 * callback. Typing goes through the field's block, which stores the text without spaces in the
 * shared row model and then calls inputFieldValueChangedBlock. A button tap goes through
 * stepChangeAction, which rewrites the field text and calls the same block. No limit is applied
 * here, so a level outside the contract's range stays until the callback's owner corrects it.
 * create() must be used rather than the bare constructor, because build() makes the subviews that
 * setInputModel and stepChangeAction dereference.
 */
#include "swap/calculator/EXSCalcuLeverView.hpp"

#include <algorithm>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/info/EXSThemeImage.hpp"
#include "swap/maths/EXSDecimalText.hpp"
#include "swap/ui/EXSBorderField.hpp"

namespace Swap {

using constraints::ConstraintMaker;
using constraints::of;

std::shared_ptr<EXSCalcuLeverView> EXSCalcuLeverView::create(const std::string& reuseIdentifier) {
    // build() is a separate step because it calls shared_from_this(), which works only once a
    // shared_ptr owns the cell; inside the constructor it would throw.
    auto cell = std::make_shared<EXSCalcuLeverView>(reuseIdentifier);
    cell->build();
    return cell;
}

EXSCalcuLeverView::EXSCalcuLeverView(const std::string& reuseIdentifier)
    : platform::UITableViewCell(platform::UITableViewCellStyle::defaultStyle, reuseIdentifier) {
    selectionStyle = platform::UITableViewCellSelectionStyle::none;
}

void EXSCalcuLeverView::build() {
    std::weak_ptr<EXSCalcuLeverView> weak = std::static_pointer_cast<EXSCalcuLeverView>(shared_from_this());
    setBackgroundColor(Keelbase::ThemeView::bg());
    contentView()->setBackgroundColor(Keelbase::ThemeView::bg());

    input = EXSBorderField::create();
    input->setTitleTop(true);
    input->input->setTextColor(Keelbase::ThemeLabel::colorLite());
    input->maxLenth = 9;
    input->input->setKeyboardType(platform::UIKeyboardType::numberPad);
    input->bgView->layer()->setCornerRadius(4);
    input->setPlaceHolder(EXLanguageTools::getString("cp_content_text17"), 14);
    input->unitLabel->setHidden(true);
    input->setCustomBgColor(Keelbase::ThemeView::bg());
    input->bgView->setBackgroundColor(Keelbase::ThemeView::card2());
    // The cell owns the field and the field owns this block, so a strong capture would form a
    // cycle and the cell would never be freed. The model is written before the callback runs, so a
    // listener that reads the row sees the new text; "1 25" is stored as "125".
    input->textfieldValueChangeBlock = [weak](const std::string& text) {
        auto self = weak.lock();
        if (!self) return;
        std::string value = text;
        value.erase(std::remove(value.begin(), value.end(), ' '), value.end());
        self->inputModel_->value = value;
        if (self->inputFieldValueChangedBlock) self->inputFieldValueChangedBlock();
    };

    // The subtracting button carries "public_icon_add" and the adding one
    // "public_icon_reduce", as the framework's stepper does.
    minusBtn = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    minusBtn->setImage(svg_themeImageNamed("public_icon_add"), platform::UIControlStateNormal);
    plusBtn = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    plusBtn->setImage(svg_themeImageNamed("public_icon_reduce"), platform::UIControlStateNormal);
    // One handler serves both buttons and passes the sender on, so stepChangeAction can tell them
    // apart. The downcast holds because the handler is only ever attached to these two UIButtons.
    for (const auto& button : {minusBtn, plusBtn})
        button->addTarget(
            [weak](platform::UIControl& sender, const platform::UIEvent*) {
                if (auto self = weak.lock()) self->stepChangeAction(static_cast<platform::UIButton&>(sender));
            },
            platform::UIControlEventTouchUpInside);

    maxCoinTipLabel = platform::UILabel::create();
    maxCoinTipLabel->setText(EXLanguageTools::getString("cp_calculator_text7"));
    maxCoinTipLabel->setFont(Keelbase::ThemeFont::SecondaryRegular());
    maxCoinTipLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    maxCoinTipLabel->setNumberOfLines(0);
    vauleLabel = platform::UILabel::create();
    vauleLabel->setFont(Keelbase::ThemeFont::SecondaryRegular());
    vauleLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    vauleLabel->setTextAlignment(platform::NSTextAlignment::right);
    vauleLabel->setNumberOfLines(0);

    // Every view joins its parent before any constraint is made, since the constraints below refer
    // to superviews and to sibling views.
    contentView()->addSubview(input);
    input->bgView->addSubview(minusBtn);
    input->bgView->addSubview(plusBtn);
    contentView()->addSubview(maxCoinTipLabel);
    contentView()->addSubview(vauleLabel);
    // The vertical sizes add up to 106: 16 above the field, 66 for the field, an 8 gap and 16 for
    // the labels. The calculator page gives this row a fixed frame of that height, so a change
    // here needs the same change there.
    of(input).makeConstraints([](ConstraintMaker& make) {
        make.top().left().equalToSuperview().offset(16);
        make.right().equalToSuperview().offset(-16);
        make.height().equalTo(66);
    });
    of(input->input).remakeConstraints([this](ConstraintMaker& make) {
        make.left().equalTo(input->bgView).offset(12);
        make.right().equalTo(input->bgView).offset(-76);
        make.centerY().equalTo(input->bgView);
    });
    of(plusBtn).makeConstraints([this](ConstraintMaker& make) {
        make.right().equalTo(input->bgView);
        make.width().equalTo(44);
        make.centerY().equalTo(input->input);
        make.height().equalTo(input->bgView);
    });
    // Plus takes the last 44 points of the field's background and minus the 44 before them, so
    // minus is placed from plus's left edge.
    of(minusBtn).makeConstraints([this](ConstraintMaker& make) {
        make.right().equalTo(of(plusBtn).left());
        make.width().equalTo(44);
        make.centerY().equalTo(input->input);
        make.height().equalTo(input->bgView);
    });
    of(maxCoinTipLabel).makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(of(input).bottom()).offset(8);
        make.left().equalTo(input);
        make.height().equalTo(16);
    });
    of(vauleLabel).makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(of(input).bottom()).offset(8);
        make.right().equalToSuperview().offset(-16);
        make.height().equalTo(16);
    });
}

void EXSCalcuLeverView::setInputModel(std::shared_ptr<EXSInputItemModel> model) {
    // A null model becomes a fresh empty one, so inputModel_ is never null and the typing block
    // can write through it unchecked. Otherwise the pointer is kept, not copied: what is typed
    // lands in the very row object the caller holds.
    inputModel_ = model ? std::move(model) : std::make_shared<EXSInputItemModel>();
    input->leftLabel->setText(inputModel_->title);
    input->input->setText(inputModel_->value);
    vauleLabel->setText(inputModel_->placeHoder);
}

// The sender is matched by address, and any other button leaves the text alone but still fires the
// callback. An empty field becomes "0" on either button instead of being stepped; otherwise "20"
// goes to 19 or 21. Minus can go below the lowest level, and the calculator page then raises the
// text to the contract's minimum inside the callback.
void EXSCalcuLeverView::stepChangeAction(const platform::UIButton& sender) {
    const auto& field = input->input;
    const std::string text = field->text();
    if (&sender == minusBtn.get())
        field->setText(text.empty() ? "0" : bigSub(text, "1", 12, false));
    else if (&sender == plusBtn.get())
        field->setText(text.empty() ? "0" : bigAdd(text, "1", 12, false));
    if (inputFieldValueChangedBlock) inputFieldValueChangedBlock();
}

}  // namespace Swap
