/*
 * Builds one input row of a sheet from a model and keeps its key and latest text for the form. The
 * configure method swaps in a plain, verification-code or paste field, and edits then flow from
 * that field through a recorder into modelKey and modelValue, which the sheet reads as formKey and
 * formValue. Layout runs separately and works from the field and the error label that configure
 * left in the container. The models come from a general factory or from one that turns the user's
 * security settings into code rows.
 */
#include "tradehall/base/kit/sheets/EXInputFieldsSheet.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/fields/EXCountField.hpp"
#include "tradehall/base/kit/fields/EXPasteField.hpp"
#include "tradehall/base/kit/sheets/SheetUI.hpp"

namespace Tradehall {

using namespace platform;

// Title mode is derived from the title, so callers cannot set it separately here. The callbacks,
// errorTipShow and maxInput keep their defaults, which means an errorTip passed in is not shown
// until errorTipShow is also set.
std::shared_ptr<EXInputSheetModel> EXInputSheetModel::make(const std::string& title, const std::string& key,
                                                           const std::string& inputText,
                                                           const std::string& inputPlaceHoloder,
                                                           SheetFieldItemlStyle type, bool enablePrivacy,
                                                           UIKeyboardType keyboard, const std::string& unit,
                                                           const std::string& errorTip) {
    auto model = create();
    model->title = title;
    model->key = key;
    model->inputText = inputText;
    model->inputPlaceHoloder = inputPlaceHoloder;
    model->type = type;
    model->enablePrivacy = enablePrivacy;
    model->keyboard = keyboard;
    model->unit = unit;
    model->errorTip = errorTip;
    model->enableTitleMode = !title.empty();
    return model;
}

// Rows come in a fixed order: mobile, email, then the authenticator code. The list is empty when
// none of the three applies.
std::vector<EXInputSheetModelPtr> EXInputSheetModel::securityCodeFields() {
    auto user = UserInfoEntity::sharedInstance();
    auto& ui = SheetUI::shared();
    std::vector<EXInputSheetModelPtr> rows;
    // The placeholder is a localization key and is translated here, while the title is used as
    // given. That lets the phone number and the email address serve as titles, and is why the last
    // row translates its own.
    auto row = [&](const std::string& title, const std::string& key, const std::string& placeholder,
                   SheetFieldItemlStyle type) {
        rows.push_back(make(title, key, "", ui.localized(placeholder), type, false, UIKeyboardType::numberPad, "", ""));
    };
    // Any value other than "0" counts as switched on, here and for googleStatus; the email row
    // depends on an address being present.
    if (user->isOpenMobileCheck != "0") {
        row(user->mobileNumber, "mobile", "personal_tip_inputPhoneCode", SheetFieldItemlStyle::sms);
    }
    if (!user->email.empty()) {
        row(user->email, "emailValidCode", "personal_text_mailCode", SheetFieldItemlStyle::sms);
    }
    if (user->googleStatus != "0") {
        row(ui.localized("personal_text_googleCode"), "googleCode", "common_tip_googleAuth",
            SheetFieldItemlStyle::paste);
    }
    return rows;
}

std::shared_ptr<EXInputFieldsSheet> EXInputFieldsSheet::create() {
    auto row = std::make_shared<EXInputFieldsSheet>();
    // A view under construction is not yet anyone's superview: the container
    // joins once the row exists, or it would never be placed or touched.
    row->addSubview(row->container);
    return row;
}

EXInputFieldsSheet::EXInputFieldsSheet() : UIView(CGRect{0, 0, 375, 52}), container(UIView::create()) {
    errorTipLabel = UILabel::create();
    errorTipLabel->setTextColor(Keelbase::ThemeState::fail());
    errorTipLabel->setFont(Keelbase::ThemeFont::SecondaryRegular());
    errorTipLabel->setTextAlignment(NSTextAlignment::left);
    errorTipLabel->setHidden(true);
}

void EXInputFieldsSheet::layoutSubviews() {
    UIView::layoutSubviews();
    auto w = bounds().size.width;
    auto h = bounds().size.height;
    // The 15 point inset on each side turns a 375 point row into a 345 point container, the width
    // the fields are created with.
    container->setFrame({15, 0, std::max<CGFloat>(0, w - 30), h});
    // The label's presence in the container is the only sign of an error line. A row 72 high then
    // gives the field 52 points and puts the label at 57, ending at 72.
    bool errorLine = errorTipLabel->superview() == container;
    // The error line sits 5 points under the field, 15 high, at the bottom.
    auto fieldH = errorLine ? std::max<CGFloat>(0, h - 20) : h;
    if (field_) {
        field_->setFrame({0, 0, container->bounds().size.width, fieldH});
        // The field places its parts by constraints against its new size.
        field_->layoutIfNeeded();
    }
    if (errorLine) errorTipLabel->setFrame({0, fieldH + 5, container->bounds().size.width, 15});
}

// The key is read from the model again at each edit, so key and value are always stored together.
// Edits are ignored while there is no model.
void EXInputFieldsSheet::record(const std::string& text) {
    if (!model) return;
    modelKey = model->key;
    modelValue = text;
}

void EXInputFieldsSheet::configure(const EXInputSheetModelPtr& newModel) {
    // The loop walks a copy because each removal changes the container's own list. It also takes
    // out an error label left by the previous model, which brings layout back to full height.
    for (auto& view : std::vector<std::shared_ptr<UIView>>(container->subviews())) view->removeFromSuperview();
    model = newModel;
    if (!model) return;
    modelKey = model->key;
    // In a fresh row without initial text the value stays unset until the first recorded edit.
    if (!model->inputText.empty()) modelValue = model->inputText;
    // The row owns the field and the field owns its callbacks, so a strong pointer here would form
    // a cycle and neither would be freed. The cast needs the row to be held by a shared_ptr
    // already.
    std::weak_ptr<EXInputFieldsSheet> weak = std::static_pointer_cast<EXInputFieldsSheet>(shared_from_this());
    auto recorder = [weak](const std::string& text) {
        if (auto self = weak.lock()) self->record(text);
    };
    const bool titled = !model->title.empty();

    switch (model->type) {
        case SheetFieldItemlStyle::input: {
            auto field = EXTextField::create({0, 0, 345, 52});
            field->setEnableTitleModel(model->enableTitleMode);
            field->input()->setKeyboardType(model->keyboard);
            field->setEnablePrivacyModel(model->enablePrivacy);
            field->applyPrivacyMode();
            field->input()->setText(model->inputText);
            // Text set in code sends no control event in UIKit, so the event is sent by hand for
            // the field's listeners. The recorder is not attached yet; a non-empty initial text is
            // already in modelValue.
            field->input()->sendActionsForControlEvents(UIControlEventValueChanged);
            // The title text has the last word: a model filled by hand with a title but without
            // enableTitleMode still ends in title mode.
            field->setEnableTitleModel(titled);
            field->titleLabel->setText(model->title);
            field->setPlaceholderText(model->inputPlaceHoloder, 14);
            container->addSubview(field);
            field->textfieldValueChangeBlock = recorder;
            field->setExtraText(model->unit);
            // Only the plain input type has an error line; the other two types ignore errorTip.
            if (model->errorTipShow) {
                errorTipLabel->setText(model->errorTip);
                container->addSubview(errorTipLabel);
            }
            field->titleLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
            rxField = field->input();
            // Only this case replaces inputItem. For the other types use rxField, which is set in
            // each case.
            inputItem = field;
            field_ = field;
            break;
        }
        case SheetFieldItemlStyle::sms: {
            auto field = EXCountField::create({0, 0, 345, 52});
            field->input()->setText(model->inputText);
            field->enableTitleModel = titled;
            // The title flag is assigned directly here, so the margin that makes room for the
            // title is set along with it.
            field->topMarginConsaint->setConstant(titled ? EXCountField::topMargin : 0);
            field->titleLabel->setText(model->title);
            field->input()->setKeyboardType(model->keyboard);
            field->setPlaceholderText(model->inputPlaceHoloder, 14);
            field->timeLabel->setText(SheetUI::shared().localized("otc_action_sendmsg"));
            field->titleLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
            field->titleLabel->setFont(Keelbase::ThemeFont::BodyBold());
            field->timeLabel->setFont(Keelbase::ThemeFont::BodyBold());
            container->addSubview(field);
            auto key = model->key;
            // The key is copied now, but sheetTapCallback is looked up at the tap, so the sheet
            // may set it after configuring the row.
            field->resendCallback = [weak, key] {
                if (auto self = weak.lock(); self && self->sheetTapCallback) self->sheetTapCallback(key);
            };
            field->textfieldValueChangeBlock = recorder;
            rxField = field->input();
            field_ = field;
            break;
        }
        case SheetFieldItemlStyle::paste: {
            auto field = EXPasteField::create({0, 0, 345, 52});
            field->showTitle = titled;
            field->topHeight->setConstant(titled ? 22 : 0);
            field->input()->setKeyboardType(model->keyboard);
            field->input()->setText(model->inputText);
            field->titleLabel->setText(model->title);
            field->setPlaceholderText(model->inputPlaceHoloder, 14);
            container->addSubview(field);
            field->textfieldValueChangeBlock = recorder;
            rxField = field->input();
            field->titleLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
            field_ = field;
            break;
        }
    }
    // The new field still has its creation frame; the next layout pass fits it to the container.
    setNeedsLayout();
}

}  // namespace Tradehall
