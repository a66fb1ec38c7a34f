/*
 * Draws one sending form and passes what is typed or tapped to its model. The blocks set in onBind
 * call the model, the model answers through onChange, and render writes its state back into the
 * controls, so the view keeps no figures of its own. Sending runs from the button through prepare
 * and confirmSend to createPacket; the creation reply opens the codes sheet, and a payment is
 * handed on through onPaid. The controls are made in onCreate, so applyType and render can run
 * only after they exist.
 */
#include "tradehall/redpacket/EXSendRedPacketView.hpp"

#include "keelbase/foundation/ReadableColor.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/extensions/UIButtonEx.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIScrollView.hpp"
#include "platform/ui/UITextField.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/kit/fields/EXTextField.hpp"
#include "tradehall/base/kit/fields/SvgIconImage.hpp"
#include "tradehall/base/kit/sheets/EXActionSheetView.hpp"
#include "tradehall/base/kit/sheets/EXSelectionField.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"
#include "tradehall/base/kit/views/entry/EXAlert.hpp"
#include "tradehall/redpacket/EXRedPacketChooseCoinView.hpp"

namespace Tradehall {

namespace {

using constraints::ConstraintMaker;

std::string tr(const char* key) {
    return LanguageTools::getString(key);
}

std::shared_ptr<platform::UILabel> formLabel(platform::UIFontPtr font) {
    auto label = platform::UILabel::create();
    label->setFont(std::move(font));
    label->setTextColor(Keelbase::ThemeLabel::colorMedium());
    return label;
}

// title is a language key looked up here, while placeholder is finished text; the wish field
// passes an empty one because render fills it from the model. The frame is provisional and
// onCreate replaces it.
std::shared_ptr<EXTextField> formField(const char* title, const std::string& placeholder,
                                       platform::UIKeyboardType keys) {
    auto field = EXTextField::create({0, 0, 343, 72});
    field->setEnableTitleModel(true);
    field->setTitleText(tr(title));
    field->setPlaceholderText(placeholder, 14);
    field->input()->setKeyboardType(keys);
    field->setEnablePrivacyModel(false);
    return field;
}

}  // namespace

// Needs the view to be owned by a shared_ptr already; shared_from_this throws otherwise.
std::shared_ptr<EXSendRedPacketView> EXSendRedPacketView::self() {
    return std::static_pointer_cast<EXSendRedPacketView>(shared_from_this());
}

// Builds and places the controls for the identical form, which is the default type; applyType
// later adjusts the title, the wish field and the heights for the real type. Positions are worked
// out from the screen size, not from the view's own bounds.
void EXSendRedPacketView::onCreate() {
    const double width = EXAppUIDefines::screenWidth();
    const double height = EXAppUIDefines::screenHeight() - 108;
    scrollView = platform::UIScrollView::create({0, 0, width, height});
    scrollView->setContentSize({width, height});
    addSubview(scrollView);
    constraints::makeConstraints(scrollView, [&](ConstraintMaker& make) { make.edges().equalTo(shared_from_this()); });
    backView = platform::UIView::create({0, 0, width, height});
    scrollView->addSubview(backView);

    coinTextField = EXSelectionField::create({0, 0, 343, 72});
    coinTextField->setEnableTitleModel(true);
    coinTextField->setTitleText(tr("redpacket_send_currency"));
    coinTextField->setPlaceholderText(tr("redpacket_send_inputCoin"), 14);
    totalAmountTextField =
        formField("redpacket_send_each", tr("redpacket_send_inputAmount"), platform::UIKeyboardType::decimalPad);
    availableLabel = formLabel(Keelbase::ThemeFont::SecondaryBold());
    numTextField =
        formField("redpacket_send_num", tr("redpacket_send_enterNumber"), platform::UIKeyboardType::numberPad);
    totalAmountLabel = formLabel(Keelbase::ThemeFont::SecondaryRegular());
    wishTextField = formField("redpacket_send_wishes", "", platform::UIKeyboardType::defaultType);
    chooseBtn = platform::UIButton::create();
    // The two images belong to the normal and the selected state, so render switches the tick by
    // setting selected from the model's onlyNew.
    chooseBtn->setImage(Keelbase::UIImageTheme::themeImageNamed("public_unselected_square"),
                        platform::UIControlStateNormal);
    chooseBtn->setImage(svgIconImage("public_selected_square", false), platform::UIControlStateSelected);
    Keelbase::setEnlargeEdgeWithTop(*chooseBtn, 10, 10, 10, 10);
    promptLabel = formLabel(Keelbase::ThemeFont::SecondaryRegular());
    promptLabel->setText(tr("redpacket_send_new"));
    sendBtn = EXButton::create();
    sendBtn->setCornerRadius(4);
    // The packet's red, deep enough for its white title by day and by night.
    sendBtn->setColor(Keelbase::readableShade(Keelbase::ThemeRedPacket::normalRed(), platform::UIColor::whiteColor()));
    sendBtn->setTitleColor(platform::UIColor::whiteColor(), platform::UIControlStateNormal);
    sendBtn->setTitle(tr("redpacket_send_prepare"), platform::UIControlStateNormal);
    sendBtn->titleLabel()->setFont(Keelbase::ThemeFont::HeadBold());
    sendBtn->setEnabled(false);
    refundPromptLabel = formLabel(Keelbase::ThemeFont::SecondaryRegular());
    refundPromptLabel->setTextAlignment(platform::NSTextAlignment::center);
    // Zero lifts the line limit, so a long translation can wrap inside the frame set below.
    refundPromptLabel->setNumberOfLines(0);

    for (const auto& v : std::vector<std::shared_ptr<platform::UIView>>{
             coinTextField, totalAmountTextField, availableLabel, numTextField, totalAmountLabel, wishTextField,
             chooseBtn, promptLabel, sendBtn, refundPromptLabel})
        backView->addSubview(v);
    const double inset = 16;
    const double fieldHeight = 72;
    coinTextField->setFrame({inset, 10, width - 2 * inset, fieldHeight});
    totalAmountTextField->setFrame({inset, 10 + fieldHeight + 8, width - 2 * inset, fieldHeight});
    availableLabel->setFrame({inset, 10 + 2 * fieldHeight + 26, width - 2 * inset, 18});
    numTextField->setFrame({inset, 10 + 2 * fieldHeight + 52, width - 2 * inset, fieldHeight});
    totalAmountLabel->setFrame({inset, 10 + 3 * fieldHeight + 56, width - 2 * inset, 18});
    wishTextField->setFrame({inset, 10 + 3 * fieldHeight + 82, width - 2 * inset, fieldHeight});
    // The bottom rows: anchored to the form's bottom on tall screens, after the wish on short ones.
    const bool tall = EXAppUIDefines::screenHeight() > 568;
    // The rows below are placed upwards from this value. On a screen 812 high with a bottom inset
    // of 34, height is 704 and the note starts at 604, the button at 550, the tick box at 522 and
    // its label at 520; box and label both end at 538, 12 above the button.
    const double noteTop = tall ? height - 30 - EXAppUIDefines::bottomSafeAreaInset() - 36
                                : wishTextField->frame().maxY() + 100 + 22 + 12 + 44 + 10;
    refundPromptLabel->setFrame({inset, noteTop, width - 2 * inset, 36});
    sendBtn->setFrame({inset, noteTop - 10 - 44, width - 2 * inset, 44});
    chooseBtn->setFrame({inset, sendBtn->frame().minY() - 12 - 16, 16, 16});
    promptLabel->setFrame({inset + 24, sendBtn->frame().minY() - 12 - 18, width - 2 * inset - 24, 18});
    render();
}

// Connects the controls to the model and the model to the view. The view owns both the model and
// the fields that store these blocks, so the blocks capture it weakly; a strong capture would keep
// the form alive for good.
void EXSendRedPacketView::onBind() {
    std::weak_ptr<EXSendRedPacketView> weak = self();
    model_->onChange = [weak] {
        if (auto s = weak.lock()) s->render();
    };
    model_->onFail = [](const std::string& text) { EXAlert::showFail(text, false); };
    // The codes sheet opens from the creation reply, not from the confirmation, because the
    // payment needs the order data that reply brings.
    model_->onCreated = [weak](const EXCreateRedPacketEntity&) {
        if (auto s = weak.lock()) s->showSafetySheet();
    };
    model_->onPaid = [weak](const EXCreateRedPacketEntity& created, const std::string& packetSn) {
        if (auto s = weak.lock(); s && s->onPaid) s->onPaid(created, packetSn);
    };
    // Typing here does not change the coin: render puts the chosen coin's name back, so the choice
    // is made through the sheet opened by a tap.
    coinTextField->textfieldValueChangeBlock = [weak](const std::string&) {
        if (auto s = weak.lock()) s->render();
    };
    coinTextField->textfieldDidTapBlock = [weak] {
        if (auto s = weak.lock()) s->showCoinChoice();
    };
    totalAmountTextField->textfieldValueChangeBlock = [weak](const std::string& text) {
        if (auto s = weak.lock()) s->model_->setAmount(text);
    };
    numTextField->textfieldValueChangeBlock = [weak](const std::string& text) {
        if (auto s = weak.lock()) s->model_->setCount(text);
    };
    wishTextField->textfieldValueChangeBlock = [weak](const std::string& text) {
        auto s = weak.lock();
        if (!s) return;
        // setWish returns the text it kept and does not report a change, so the shortened text has
        // to be written back here. Comparing first leaves the field alone when nothing was cut.
        const auto kept = s->model_->setWish(text);
        if (kept != text) s->wishTextField->input()->setText(kept);
    };
    chooseBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto s = weak.lock()) s->model_->toggleOnlyNew();
        },
        platform::UIControlEventTouchUpInside);
    sendBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            // prepare shows its own message when it refuses, so a false result needs nothing more
            // here.
            if (auto s = weak.lock(); s && s->model_->prepare()) s->confirmSend();
        },
        platform::UIControlEventTouchUpInside);
}

// Copies the model's whole state to the controls and may be called any number of times. The fields
// are compared before they are written: typing leads back here through the model's onChange, and
// rewriting equal text could disturb the cursor or set off another round of change blocks.
void EXSendRedPacketView::render() {
    const auto& m = *model_;
    const auto name = m.coinName();
    if (coinTextField->input()->text() != name) coinTextField->setInputText(name);
    availableLabel->setText(m.availableLine());
    refundPromptLabel->setText(m.refundPrompt());
    wishTextField->setPlaceholderText(m.wishPlaceholder(), 14);
    totalAmountTextField->setExtraText(name);
    totalAmountTextField->decimal = std::to_string(m.coin()->precision);
    // What the model keeps (cut to the coin's decimals, emptied after a payment) is what shows.
    for (const auto& [field, text] : {std::pair{totalAmountTextField, &m.amount}, std::pair{numTextField, &m.count},
                                      std::pair{wishTextField, &m.wish}})
        if (field->input()->text() != *text) field->input()->setText(*text);
    chooseBtn->setSelected(m.onlyNew);
    // The lucky form's total line is hidden by applyType and its text is empty in the model, so it
    // is left alone.
    if (type != EXSendRedPacketType::spellLuck) totalAmountLabel->setText(m.totalLine());
    // The model also answers false while a request is in flight, so the button follows the state
    // of the money action as well as the fields.
    sendBtn->setEnabled(m.sendEnabled());
}

void EXSendRedPacketView::applyType() {
    // The model is created as the identical kind, so it has to learn the type before the render
    // below and before anything is checked or sent; otherwise a lucky form would go out as an
    // identical one.
    model_->type = type;
    if (type == EXSendRedPacketType::spellLuck) {
        totalAmountLabel->setHidden(true);
        // With the total line hidden, the wish field closes the gap: the count field ends at 278,
        // so the wish moves from 308 up to 286.
        auto frame = wishTextField->frame();
        frame.origin.y = numTextField->frame().maxY() + 8;
        wishTextField->setFrame(frame);
        totalAmountTextField->setTitleText(tr("redpacket_send_total"));
    } else {
        totalAmountTextField->setTitleText(tr("redpacket_send_each"));
    }
    if (EXAppUIDefines::screenHeight() <= 568) {
        // The lucky content is 22 points shorter, the same distance the wish field moved up. On a
        // screen 568 high the scroll view was created 460 high, so either height makes the form
        // scroll.
        const double h = type == EXSendRedPacketType::spellLuck ? 541 : 563;
        auto frame = backView->frame();
        frame.size.height = h;
        backView->setFrame(frame);
        scrollView->setContentSize({frame.width(), h});
    }
    render();
}

// Only stores the information, with an empty object in place of null. Nothing is redrawn, so new
// texts appear with the next change, such as setCoinEntity.
void EXSendRedPacketView::setPublicInfo(const std::shared_ptr<EXRedPakcetPublicInfoEntity>& info) {
    model_->publicInfo = info ? info : std::make_shared<EXRedPakcetPublicInfoEntity>();
}

// Setting the coin also trims the typed amount to its decimals and redraws the form through
// onChange.
void EXSendRedPacketView::setCoinEntity(const std::shared_ptr<EXRedPakcetPublicInfoManagerEntity>& coin) {
    model_->setCoin(coin);
}

void EXSendRedPacketView::showCoinChoice() {
    auto sheet = EXRedPacketChooseCoinView::create();
    sheet->setRowDatas(model_->offeredCoins());
    std::weak_ptr<EXSendRedPacketView> weak = self();
    sheet->clickConfirmBlock = [weak](const std::shared_ptr<EXRedPakcetPublicInfoManagerEntity>& chosen) {
        // Choosing goes through the model, which redraws the form. The dismissal stands outside
        // the check, so the sheet closes even if the form has gone.
        if (auto s = weak.lock()) s->model_->setCoin(chosen);
        EXAlert::dismiss();
    };
    sheet->clickCancelBlock = [] { EXAlert::dismiss(); };
    EXAlert::showSheet(sheet, true, true, false);
}

void EXSendRedPacketView::confirmSend() {
    auto alert = EXConfirmPayAlert::create();
    alert->configure(tr("redpacket_payment_payment"), "", model_->payItems(), tr("common_text_btnCancel"),
                     tr("common_text_btnConfirm"));
    std::weak_ptr<EXSendRedPacketView> weak = self();
    alert->alertCallback = [weak](int tag) {
        // Only tag 0 goes on to create the packet; other tags leave the form and its figures as
        // they are.
        if (tag != 0 || !weak.lock()) return;
        // The form can be closed during the 0.4 second wait, so the weak pointer is checked again
        // when it ends. createPacket reads the figures at that moment, not when the alert was
        // opened.
        platform::DispatchQueue::main().asyncAfter(0.4, [weak] {
            if (auto again = weak.lock()) again->model_->createPacket();
        });
    };
    EXAlert::showAlert(alert, 20, false);
}

void EXSendRedPacketView::showSafetySheet() {
    auto sheet = EXActionSheetView::create();
    sheet->showInputFields(tr("common_text_safetyAuth"), model_->safetyRows());
    // The sheet talks to the model directly, and weakly, so an open sheet does not keep the model
    // alive.
    std::weak_ptr<EXSendRedPacketVm> weak = model_;
    sheet->itemBtnCallback = [weak](const std::string& key) {
        // The key is spelled this way in the model's safetyRows and submitCodes too. It has to
        // change in all three places together, or the message code is not requested or not found.
        if (key != "moblie") return;
        if (auto m = weak.lock()) m->sendSmsCode();
    };
    sheet->actionFormCallback = [weak](const std::map<std::string, std::string>& form) {
        if (auto m = weak.lock()) m->submitCodes(form);
    };
    Keelbase::KeelbaseAlert::showSheet(sheet, true, true, false);
}

}  // namespace Tradehall
