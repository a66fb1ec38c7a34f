#include "tradehall/redpacket/EXSendRedPacketView.hpp"

#include <algorithm>

#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/ReadableColor.hpp"
#include "keelbase/foundation/TextJoin.hpp"
#include "keelbase/foundation/TextTemplate.hpp"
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
#include "tradehall/base/fields/EXTextField.hpp"
#include "tradehall/base/fields/SvgIconImage.hpp"
#include "tradehall/base/language/LanguageTools.hpp"
#include "tradehall/base/network/AppAPIEndPoint.hpp"
#include "tradehall/base/network/EXVoidModel.hpp"
#include "tradehall/base/network/NetWorkService.hpp"
#include "tradehall/base/network/ResponseMapping.hpp"
#include "tradehall/base/settings/XUserDefault.hpp"
#include "tradehall/base/sheets/EXActionSheetView.hpp"
#include "tradehall/base/sheets/EXInputFieldsSheet.hpp"
#include "tradehall/base/sheets/EXSelectionField.hpp"
#include "tradehall/base/stores/UserInfoEntity.hpp"
#include "tradehall/base/views/base/EXAppUIDefines.hpp"
#include "tradehall/base/views/buttons/EXButton.hpp"
#include "tradehall/base/views/entry/EXAlert.hpp"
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

bool formHas(const std::vector<std::string>& list, const char* value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

std::string formValue(const std::map<std::string, std::string>& form, const char* key) {
    const auto it = form.find(key);
    return it == form.end() ? std::string() : it->second;
}

}  // namespace

std::shared_ptr<EXSendRedPacketView> EXSendRedPacketView::self() {
    return std::static_pointer_cast<EXSendRedPacketView>(shared_from_this());
}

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
    availableLabel->setText(Keelbase::joinedText(tr("redpacket_send_availableBalance"), "--"));
    numTextField =
        formField("redpacket_send_num", tr("redpacket_send_enterNumber"), platform::UIKeyboardType::numberPad);
    totalAmountLabel = formLabel(Keelbase::ThemeFont::SecondaryRegular());
    wishTextField = formField("redpacket_send_wishes", "", platform::UIKeyboardType::defaultType);
    chooseBtn = platform::UIButton::create();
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
    const double noteTop = tall ? height - 30 - EXAppUIDefines::bottomSafeAreaInset() - 36
                                : wishTextField->frame().maxY() + 100 + 22 + 12 + 44 + 10;
    refundPromptLabel->setFrame({inset, noteTop, width - 2 * inset, 36});
    sendBtn->setFrame({inset, noteTop - 10 - 44, width - 2 * inset, 44});
    chooseBtn->setFrame({inset, sendBtn->frame().minY() - 12 - 16, 16, 16});
    promptLabel->setFrame({inset + 24, sendBtn->frame().minY() - 12 - 18, width - 2 * inset - 24, 18});
    refreshTotal();
    const auto user = UserInfoEntity::sharedInstance();
    if (user->isOpenMobileCheck == "1") bindType.push_back("2");
    if (user->googleStatus == "1") bindType.push_back("1");
}

void EXSendRedPacketView::onBind() {
    std::weak_ptr<EXSendRedPacketView> weak = self();
    // A creation or a payment whose reply is lost may have gone through: the
    // balance the exchange holds says whether the packet was paid.
    submit_ = Keelbase::MoneyAction::create(
        Keelbase::MoneyConcern::of("red-packets"),
        [weak](Keelbase::MoneyAction::Answered answered) {
            if (auto s = weak.lock()) s->reloadBalance(std::move(answered));
        },
        [](const std::string& text) { EXAlert::showFail(text, false); });
    submit_->onChange = [weak](Keelbase::MoneyAction::State) {
        if (auto s = weak.lock()) s->updateSendEnabled();
    };
    coinTextField->textfieldValueChangeBlock = [weak](const std::string&) {
        if (auto s = weak.lock()) s->updateSendEnabled();
    };
    coinTextField->textfieldDidTapBlock = [weak] {
        if (auto s = weak.lock()) s->showCoinChoice();
    };
    const auto edited = [weak](const std::string&) {
        if (auto s = weak.lock()) {
            s->updateSendEnabled();
            s->refreshTotal();
        }
    };
    totalAmountTextField->textfieldValueChangeBlock = edited;
    numTextField->textfieldValueChangeBlock = edited;
    wishTextField->textfieldValueChangeBlock = [weak](const std::string& text) {
        auto s = weak.lock();
        if (!s) return;
        const auto cut = EXRedPacketFormRules::cutWish(text);
        if (cut != text) s->wishTextField->input()->setText(cut);
    };
    chooseBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto s = weak.lock()) s->clickChooseBtn();
        },
        platform::UIControlEventTouchUpInside);
    sendBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto s = weak.lock()) s->clickSendBtn();
        },
        platform::UIControlEventTouchUpInside);
}

void EXSendRedPacketView::applyType() {
    if (type == EXSendRedPacketType::spellLuck) {
        totalAmountLabel->setHidden(true);
        auto frame = wishTextField->frame();
        frame.origin.y = numTextField->frame().maxY() + 8;
        wishTextField->setFrame(frame);
        totalAmountTextField->setTitleText(tr("redpacket_send_total"));
    } else {
        totalAmountTextField->setTitleText(tr("redpacket_send_each"));
    }
    if (EXAppUIDefines::screenHeight() <= 568) {
        const double h = type == EXSendRedPacketType::spellLuck ? 541 : 563;
        auto frame = backView->frame();
        frame.size.height = h;
        backView->setFrame(frame);
        scrollView->setContentSize({frame.width(), h});
    }
}

void EXSendRedPacketView::setCoinEntity(const std::shared_ptr<EXRedPakcetPublicInfoManagerEntity>& coin) {
    entity = coin ? coin : std::make_shared<EXRedPakcetPublicInfoManagerEntity>();
    const auto name = redPacketCoinName(entity->coinSymbol);
    coinTextField->setInputText(name);
    wishTextField->setPlaceholderText(redPakcetPublicInfoEntity->defaultTip, 14);
    availableLabel->setText(Keelbase::joinedText({tr("redpacket_send_availableBalance"), entity->fmsAmount(), name}));
    refundPromptLabel->setText(Keelbase::formatWithArguments(tr("redpacket_send_prompt"), {entity->expiredHour}));
    totalAmountTextField->setExtraText(name);
    totalAmountTextField->decimal = std::to_string(entity->precision);
    // The amount may hold more decimals than the new coin allows: cut it, and
    // recompute the total under the new name and precision.
    const auto typed = totalAmountTextField->input()->text();
    if (!typed.empty()) {
        const auto cut = Keelbase::decimalStringAlwaysRounding(typed, entity->precision, false);
        if (cut != "NaN" && cut != typed && typed.find('.') != std::string::npos)
            totalAmountTextField->input()->setText(cut);
    }
    refreshTotal();
}

std::vector<std::shared_ptr<EXRedPakcetPublicInfoManagerEntity>> EXSendRedPacketView::offeredCoins() const {
    std::vector<std::shared_ptr<EXRedPakcetPublicInfoManagerEntity>> offered;
    for (const auto& coin : EXRedPakcetPublicInfo::shared().entity->symbolList) {
        const auto& status = type == EXSendRedPacketType::spellLuck ? coin->randomStatus : coin->generalStatus;
        if (status == "1") offered.push_back(coin);
    }
    return offered;
}

void EXSendRedPacketView::showCoinChoice() {
    auto sheet = EXRedPacketChooseCoinView::create();
    sheet->setRowDatas(offeredCoins());
    std::weak_ptr<EXSendRedPacketView> weak = self();
    sheet->clickConfirmBlock = [weak](const std::shared_ptr<EXRedPakcetPublicInfoManagerEntity>& chosen) {
        if (auto s = weak.lock()) s->setCoinEntity(chosen);
        EXAlert::dismiss();
    };
    sheet->clickCancelBlock = [] { EXAlert::dismiss(); };
    EXAlert::showSheet(sheet, true, true, false);
}

void EXSendRedPacketView::refreshTotal() {
    if (type == EXSendRedPacketType::spellLuck) return;
    totalAmountLabel->setText(
        EXRedPacketFormRules::totalLine(totalAmountTextField->input()->text(), numTextField->input()->text(), *entity));
}

void EXSendRedPacketView::updateSendEnabled() {
    sendBtn->setEnabled(!coinTextField->input()->text().empty() && !totalAmountTextField->input()->text().empty() &&
                        !numTextField->input()->text().empty() &&
                        // While the outcome is unknown the button still takes a tap, to say so.
                        !(submit_ && submit_->state() == Keelbase::MoneyAction::State::inFlight));
}

void EXSendRedPacketView::clickChooseBtn() {
    chooseBtn->setSelected(!chooseBtn->isSelected());
}

bool EXSendRedPacketView::checkInput() {
    const auto verdict = EXRedPacketFormRules::checkInput(type, totalAmountTextField->input()->text(),
                                                          numTextField->input()->text(), *entity);
    if (verdict.message) EXAlert::showFail(*verdict.message, false);
    return verdict.passes;
}

void EXSendRedPacketView::clickSendBtn() {
    // Held, the action says so again.
    if (submit_->refuseWhileHeld()) return;
    if (!checkInput()) return;
    confirmSend();
}

void EXSendRedPacketView::reloadBalance(Keelbase::MoneyAction::Answered answered) {
    std::weak_ptr<EXSendRedPacketView> weak = self();
    // Behind the form: no loading cover over it while the balance comes.
    NetWorkService<RedPacketAPIEndPoint>::shared()->plugin->needLoading = false;
    EXRedPakcetPublicInfo::shared().requestPublicInfo([weak, answered](bool fetched) {
        if (auto s = weak.lock(); s && fetched)
            s->setCoinEntity(EXRedPakcetPublicInfo::shared().entryFor(s->entity->coinSymbol));
        answered(fetched);
    });
}

std::vector<EXConfirmPayAlertModel> EXSendRedPacketView::payItems() const {
    const auto amount = EXRedPacketFormRules::amountSent(type, totalAmountTextField->input()->text(),
                                                         numTextField->input()->text(), entity->precision);
    if (!amount) return {};
    EXConfirmPayAlertModel sum, kind, account;
    sum.title = tr("redpacket_payment_amount");
    sum.value = Keelbase::joinedText(*amount, redPacketCoinName(entity->coinSymbol));
    sum.valueColor = Keelbase::ThemeRedPacket::text();
    kind.title = tr("redpacket_payment_type");
    kind.value = tr("redpacket_redpacket");
    account.title = tr("redpacket_payment_account");
    account.value = tr("redpacket_send_exchangeAccount");
    return {sum, kind, account};
}

void EXSendRedPacketView::confirmSend() {
    auto alert = EXConfirmPayAlert::create();
    alert->configure(tr("redpacket_payment_payment"), "", payItems(), tr("common_text_btnCancel"),
                     tr("common_text_btnConfirm"));
    std::weak_ptr<EXSendRedPacketView> weak = self();
    alert->alertCallback = [weak](int tag) {
        if (tag != 0 || !weak.lock()) return;
        platform::DispatchQueue::main().asyncAfter(0.4, [weak] {
            if (auto again = weak.lock()) again->createRedPacket();
        });
    };
    EXAlert::showAlert(alert, 20, false);
}

std::optional<std::vector<std::string>> EXSendRedPacketView::createValues() const {
    const auto amount = EXRedPacketFormRules::amountSent(type, totalAmountTextField->input()->text(),
                                                         numTextField->input()->text(), entity->precision);
    if (!amount) return std::nullopt;
    return std::vector<std::string>{type == EXSendRedPacketType::spellLuck ? "1" : "0",
                                    entity->coinSymbol,
                                    *amount,
                                    numTextField->input()->text(),
                                    wishTextField->input()->text(),
                                    chooseBtn->isSelected() ? "1" : "0"};
}

void EXSendRedPacketView::createRedPacket() {
    const auto values = createValues();
    if (!values) return;
    const auto& v = *values;
    const std::string amount = v[2];
    std::weak_ptr<EXSendRedPacketView> weak = self();
    (void)submit_->run<EXCreateRedPacketEntity>(
        mapModel<EXCreateRedPacketEntity>(NetWorkService<RedPacketAPIEndPoint>::shared()->request(
            RedPacketAPIEndPoint::createRedpacket(v[0], v[1], v[2], v[3], v[4], v[5]))),
        [weak, amount](const EXCreateRedPacketEntity& created) {
            auto s = weak.lock();
            if (!s) return;
            s->createEntity = created;
            s->showSafetySheet(created, amount);
        },
        {});
}

std::vector<std::shared_ptr<EXInputSheetModel>> EXSendRedPacketView::safetyRows() const {
    std::vector<std::shared_ptr<EXInputSheetModel>> rows;
    if (formHas(bindType, "2"))
        rows.push_back(EXInputSheetModel::make(UserInfoEntity::sharedInstance()->mobileNumber, "moblie", "",
                                               tr("personal_tip_inputPhoneCode"), SheetFieldItemlStyle::sms, false,
                                               platform::UIKeyboardType::numberPad, "", ""));
    if (formHas(bindType, "1"))
        rows.push_back(EXInputSheetModel::make(tr("personal_text_googleCode"), "googleCode", "",
                                               tr("common_tip_googleAuth"), SheetFieldItemlStyle::paste, false,
                                               platform::UIKeyboardType::numberPad, "", ""));
    return rows;
}

void EXSendRedPacketView::showSafetySheet(const EXCreateRedPacketEntity& created, const std::string& amount) {
    auto sheet = EXActionSheetView::create();
    sheet->showInputFields(tr("common_text_safetyAuth"), safetyRows());
    std::weak_ptr<EXSendRedPacketView> weak = self();
    sheet->itemBtnCallback = [weak](const std::string& key) {
        if (key != "moblie") return;
        if (auto s = weak.lock()) s->sendSmsCode();
    };
    sheet->actionFormCallback = [weak, created, amount](const std::map<std::string, std::string>& form) {
        if (auto s = weak.lock()) s->submitSafetyForm(form, created, amount);
    };
    Keelbase::KeelbaseAlert::showSheet(sheet, true, true, false);
}

void EXSendRedPacketView::sendSmsCode() {
    const auto token = savedLoginToken().value_or("");
    disposeBag_.insert(
        mapModel<EXVoidModel>(NetWorkService<AppAPIEndPoint>::shared()->request(AppAPIEndPoint::getsmsValidCode(
                                  token, redPakcetPublicInfoEntity->operationType, "", "")))
            .subscribe([](const EXVoidModel&) {}, [](const rx::Error&) {}));
}

void EXSendRedPacketView::submitSafetyForm(const std::map<std::string, std::string>& form,
                                           const EXCreateRedPacketEntity& created, const std::string& amount) {
    std::string google, sms;
    if (formHas(bindType, "1")) {
        google = formValue(form, "googleCode");
        if (google.empty()) {
            EXAlert::showFail(tr("common_tip_googleAuth"), false);
            return;
        }
    }
    if (formHas(bindType, "2")) {
        sms = formValue(form, "moblie");
        if (sms.empty()) {
            EXAlert::showFail(tr("personal_tip_inputPhoneCode"), false);
            return;
        }
    }
    const auto optional = [](const std::string& code) {
        return code.empty() ? std::nullopt : std::optional<std::string>(code);
    };
    if (created.isVersion2 == "1") {
        pay(RedPacketAPIEndPoint::newVersionToPay(created.orderNum, optional(google), optional(sms)), amount);
        return;
    }
    RequestParams params;
    ParamBuilder p;
    p.add("appKey", created.appKey);
    p.add("userId", created.userId);
    p.add("assetType", created.assetType);
    p.add("orderNum", created.orderNum);
    p.ifPresent("googleCode", optional(google));
    p.ifPresent("smsAuthCode", optional(sms));
    const auto endpoint = RedPacketAPIEndPoint::toPayUrl(created.toPayUri, p.take());
    // The address comes from the reply: only an https address of the
    // exchange's own hosts gets the codes and the signed headers.
    if (RedPacketAPIEndPoint::baseURL(endpoint).empty()) {
        EXAlert::showFail(tr("redpacket_pay_refused"), false);
        return;
    }
    pay(endpoint, amount);
}

void EXSendRedPacketView::pay(const RedPacketAPIEndPoint& endpoint, const std::string& amount) {
    std::weak_ptr<EXSendRedPacketView> weak = self();
    (void)submit_->run<EXPlatformPEntity>(
        mapModel<EXPlatformPEntity>(NetWorkService<RedPacketAPIEndPoint>::shared()->request(endpoint)),
        [weak, amount](const EXPlatformPEntity& paid) {
            if (auto s = weak.lock()) s->paySucceeded(paid, amount);
        },
        {});
}

void EXSendRedPacketView::paySucceeded(const EXPlatformPEntity& paid, const std::string& amount) {
    outOrderId = paid.outOrderId;
    if (onPaid) onPaid(createEntity, outOrderId);
    const auto left = Keelbase::stringBySubtracting(entity->amount, amount, entity->precision);
    if (!left.empty() && left != "NaN") {
        auto shared = EXRedPakcetPublicInfo::shared().entryFor(entity->coinSymbol);
        if (shared) shared->amount = left;
        setCoinEntity(shared ? shared : std::make_shared<EXRedPakcetPublicInfoManagerEntity>());
    }
    // That packet is sent: the next starts from an empty form, so a second
    // tap cannot send the same figures again unseen.
    clearInputs();
}

void EXSendRedPacketView::clearInputs() {
    for (const auto& field : {totalAmountTextField, numTextField, wishTextField}) field->input()->setText("");
    chooseBtn->setSelected(false);
    refreshTotal();
    updateSendEnabled();
}

}  // namespace Tradehall
