#include "tradehall/assets/transfer/EXCoinWithInternalTransferVc.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/StringCaculate.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "libs/rx/UIBindings.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIScrollView.hpp"
#include "platform/ui/UITextField.hpp"
#include "tradehall/assets/RADovuVearchListVc.hpp"
#include "tradehall/assets/deposits/EXChargeHistoryVc.hpp"
#include "tradehall/assets/transfer/EXTargetAccountTextFieldView.hpp"
#include "tradehall/assets/transfer/EXTransferFormLayout.hpp"
#include "tradehall/base/core/data/EXAccountBalanceManager.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/kit/fields/EXTextField.hpp"
#include "tradehall/base/kit/fields/EXWithDrawAmountField.hpp"
#include "tradehall/base/kit/sheets/EXActionSheetView.hpp"
#include "tradehall/base/kit/sheets/EXInputFieldsSheet.hpp"
#include "tradehall/base/kit/sheets/EXSelectionField.hpp"
#include "tradehall/base/kit/views/EXKlineDetailStyle.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"

namespace Tradehall {

namespace {

using constraints::ConstraintMaker;

// The catalogue coin's display precision as a field's decimal; none when
// the catalogue does not list the coin.
std::optional<std::string> catalogueDecimal(const std::string& coin) {
    const auto* entry = EXAppMarketManager::shared()->marketVm->coinNamed(coin);
    if (!entry || !entry->coin) return std::nullopt;
    return std::to_string(EXAppMarketManager::shared()->coinShowPrecision(coin));
}

}  // namespace

std::shared_ptr<EXNavigation> EXCoinWithInternalTransferVc::navigation() {
    if (!navigation_) {
        navigation_ =
            EXNavigation::create("", Keelbase::ThemeLabel::colorLite(), 18, scrollView, shared_from_this(), true);
        navigation_->setBackgroundColor(Keelbase::ThemeView::bg());
    }
    return navigation_;
}

void EXCoinWithInternalTransferVc::largeTitleValueChanged(platform::CGFloat height) {
    if (topConstraint_) topConstraint_->updateOffset(height);
}

void EXCoinWithInternalTransferVc::buildViews() {
    auto root = view();
    root->setBackgroundColor(Keelbase::ThemeView::bg());
    scrollView = platform::UIScrollView::create();
    scrollView->alwaysBounceVertical = true;
    coinSelector = EXSelectionField::create({0, 0, 343, 72});
    coinSelector->setEnableTitleModel(true);
    coinSelector->setTitleText(Keelbase::localized("common_text_coinsymbol"));
    coinSelector->arrowIcon->setHidden(false);
    coinSelector->triangle->setHidden(true);
    targetAccountView = EXTargetAccountTextFieldView::create();
    amountView = EXWithDrawAmountField::create({0, 0, 343, 90});
    amountView->titleLabel->setText(Keelbase::localized("charge_text_volume"));
    amountView->rightSendAllLabel->setText(Keelbase::localized("common_action_sendall"));
    amountView->setPlaceholderText(Keelbase::localized("common_text_limitMin"), 14);
    amountView->amountLabel->setText(Keelbase::localized("withdraw_text_available") + ":");
    feeView = EXTextField::create({0, 0, 343, 72});
    feeView->setEnableTitleModel(true);
    feeView->setTitleText(Keelbase::localized("withdraw_text_fee"));
    // The fee is the coin's transfer fee; the user does not type it.
    feeView->input()->setEnabled(false);
    feeView->privacyBtn->setHidden(true);
    targetAccountView->targetAccountField->privacyBtn->setHidden(true);
    hintTitle = platform::UILabel::create();
    hintContent = platform::UILabel::create();
    hintContent->setNumberOfLines(0);
    footerTitle = platform::UILabel::create();
    footerTitle->setFont(Keelbase::ThemeFont::BodyRegular());
    footerTitle->setTextColor(Keelbase::ThemeLabel::colorMedium());
    footerTitle->setText(Keelbase::localized("withdraw_text_moneyWithoutFee"));
    amountLabel = platform::UILabel::create();
    amountLabel->setFont(Keelbase::ThemeFont::BodyMedium());
    amountLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    confirmBtn = EXButton::create();
    confirmBtn->setTitle(Keelbase::localized("common_text_btnConfirm"), platform::UIControlStateNormal);

    root->addSubview(scrollView);
    root->addSubview(footerTitle);
    root->addSubview(amountLabel);
    root->addSubview(confirmBtn);
    topConstraint_ =
        placeTransferForm(scrollView, {coinSelector, targetAccountView, amountView, feeView, hintTitle, hintContent},
                          confirmBtn, amountLabel, 8)
            .top;
    constraints::makeConstraints(footerTitle, [&](ConstraintMaker& make) {
        make.left().equalTo(confirmBtn);
        make.centerY().equalTo(amountLabel);
    });
    constraints::makeConstraints(amountLabel, [&](ConstraintMaker& make) {
        make.right().equalTo(confirmBtn);
        make.bottom().equalTo(constraints::of(confirmBtn).top()).offset(-10);
        make.height().equalTo(24);
    });
    std::shared_ptr<platform::UIView> above;
    for (const auto& row : std::vector<std::pair<std::shared_ptr<platform::UIView>, double>>{
             {coinSelector, 72}, {targetAccountView, 72}, {amountView, 90}, {feeView, 72}}) {
        const auto& part = row.first;
        const double height = row.second;
        constraints::makeConstraints(part, [&](ConstraintMaker& make) {
            if (above) {
                make.top().equalTo(constraints::of(above).bottom()).offset(12);
            } else {
                make.top().equalToSuperview().offset(8);
            }
            make.left().equalToSuperview().offset(16);
            make.right().equalToSuperview().offset(-16);
            make.height().equalTo(height);
        });
        above = part;
    }
    constraints::makeConstraints(hintTitle, [&](ConstraintMaker& make) {
        make.top().equalTo(constraints::of(feeView).bottom()).offset(20);
        make.left().right().equalTo(feeView);
    });
    constraints::makeConstraints(hintContent, [&](ConstraintMaker& make) {
        make.top().equalTo(constraints::of(hintTitle).bottom()).offset(8);
        make.left().right().equalTo(feeView);
        make.bottom().lessThanOrEqualTo(constraints::of(hintContent->superview()).bottom()).offset(-16);
    });
}

void EXCoinWithInternalTransferVc::viewDidLoad() {
    BaseVC::viewDidLoad();
    if (auto nav = navigationController()) nav->setNavigationBarHidden(true, false);
    buildViews();
    auto bar = navigation();
    bar->setNavtype(NavType::listtitle);
    bar->middleTitle()->setText(Keelbase::localized("assets_action_internalTransfer"));
    bar->setRightItems({Keelbase::localized("internalTransfer_action_History")}, false,
                       Keelbase::ThemeLabel::colorMedium(), false);
    std::weak_ptr<EXCoinWithInternalTransferVc> weak =
        std::static_pointer_cast<EXCoinWithInternalTransferVc>(shared_from_this());
    bar->rightItemCallback = [weak](int) {
        if (auto self = weak.lock()) self->openHistory();
    };
    bar->customBackCallback = [weak] {
        auto self = weak.lock();
        if (auto nav = self ? self->navigationController() : nullptr) nav->popViewControllerAnimated(true);
    };
    view()->addSubview(bar);
    // The bar sizes itself by its kind as the form scrolls.
    bar->setNavtype(NavType::listtitle);

    flow->onSettings = [weak] {
        if (auto self = weak.lock()) self->refreshForm();
    };
    flow->onNeedCodes = [weak](const std::vector<std::shared_ptr<EXInputSheetModel>>& rows) {
        if (auto self = weak.lock()) self->showCodeSheet(rows);
    };
    flow->onBalance = [weak](const EXAccountBalanceModel& model) {
        auto self = weak.lock();
        if (!self) return;
        for (const auto& row : model.allCoinMapList) {
            if (row.coinName != self->coinModel.coinName) continue;
            self->coinModel = row;
            self->amountView->setAmountText(row.normal_balance, Keelbase::localized("withdraw_text_available") + ": ",
                                            false);
        }
    };
    flow->onSuccess = [weak] {
        auto self = weak.lock();
        if (auto nav = self ? self->navigationController() : nullptr) nav->popViewControllerAnimated(true);
    };
    disposeBag_.insert(coinModelRelay.subscribe([weak](const std::optional<EXAccountCoinMapItem>& coin) {
        auto self = weak.lock();
        if (!self || !coin) return;
        self->coinModel = *coin;
        self->flow->chooseCoin(*coin);
    }));
    coinModelRelay.accept(coinModel);
    bindFields();
    coinSelector->textfieldDidTapBlock = [weak] {
        if (auto self = weak.lock()) self->openCoinPicker();
    };
    coinSelector->setInputText(coinDisplayName(coinModel.coinName));
    feeView->extraLabel->setBackgroundColor(Keelbase::ThemeView::bg());
}

void EXCoinWithInternalTransferVc::bindFields() {
    std::weak_ptr<EXCoinWithInternalTransferVc> weak =
        std::static_pointer_cast<EXCoinWithInternalTransferVc>(shared_from_this());
    auto updateFooter = [weak] {
        auto self = weak.lock();
        if (self) self->amountLabel->setText(self->flow->form.arrivalText());
    };
    disposeBag_.insert(
        rx::ui::text(feeView->input()).distinctUntilChanged().subscribe([weak, updateFooter](const std::string& text) {
            if (auto self = weak.lock()) self->flow->form.fee = text;
            updateFooter();
        }));
    disposeBag_.insert(rx::ui::text(amountView->input())
                           .distinctUntilChanged()
                           .subscribe([weak, updateFooter](const std::string& text) {
                               if (auto self = weak.lock()) self->flow->form.amount = text;
                               updateFooter();
                           }));
    disposeBag_.insert(rx::ui::text(targetAccountView->targetAccountField->input())
                           .distinctUntilChanged()
                           .subscribe([weak](const std::string& text) {
                               if (auto self = weak.lock()) self->flow->form.targetAccount = text;
                           }));
    // Held from the recipient check to its reply, and from the codes to the
    // transfer's reply: one tap moves money once.
    disposeBag_.insert(flow->submitting.subscribe([weak](bool busy) {
        if (auto self = weak.lock()) self->confirmBtn->setEnabled(!busy);
    }));
    confirmBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->confirmBtnAction();
        },
        platform::UIControlEventTouchUpInside);
}

void EXCoinWithInternalTransferVc::refreshForm() {
    const auto& form = flow->form;
    const auto name = coinDisplayName(form.followCoinName());
    coinSelector->setInputText(name);
    feeView->setExtraText(name);
    feeView->setInputText("");
    amountView->setInputText("");
    if (auto decimal = catalogueDecimal(form.followCoinName())) {
        feeView->decimal = *decimal;
        amountView->decimal = *decimal;
    }
    feeView->setInputText(form.followCoinModel.innerTransferFee);
    // The amount row's limits: the minimum as its placeholder, the available balance below.
    amountView->symbol = form.followCoinName();
    amountView->leftSymbolLabel->setText(name);
    amountView->setPlaceholderText(
        Keelbase::localized("withdraw_text_minimumVolume") + " " +
            Keelbase::formatAmountUseDecimal(form.followCoinModel.withdraw_min, amountView->decimal, true,
                                             Keelbase::AmountSign::nonNegative),
        14);
    amountView->setAmountText(coinModel.normal_balance, Keelbase::localized("withdraw_text_available") + ": ", false);
    hintTitle->setFont(Keelbase::ThemeFont::SecondaryRegular());
    hintTitle->setTextColor(Keelbase::ThemeLabel::colorDark());
    hintTitle->setText(Keelbase::localized("transfer_tip_notice"));
    hintContent->setFont(Keelbase::ThemeFont::SecondaryRegular());
    hintContent->setTextColor(Keelbase::ThemeLabel::colorMedium());
    hintContent->setText(form.hintContent(amountView->decimal));
    amountLabel->setText(form.arrivalText());
}

void EXCoinWithInternalTransferVc::confirmBtnAction() {
    // The first empty field, in the order the form shows them, is marked.
    for (EXTextFieldConfigurable* field : std::vector<EXTextFieldConfigurable*>{
             targetAccountView->targetAccountField.get(), amountView.get(), feeView.get()}) {
        if (field->input()->text().empty()) {
            field->showError();
            return;
        }
    }
    flow->submit();
}

void EXCoinWithInternalTransferVc::showCodeSheet(const std::vector<std::shared_ptr<EXInputSheetModel>>& rows) {
    auto sheet = EXActionSheetView::create();
    sheet->showInputFields(Keelbase::localized("login_action_fogetpwdSafety"), rows);
    std::weak_ptr<EXInternalTransferFlow> weakFlow = flow;
    sheet->itemBtnCallback = [weakFlow](const std::string& key) {
        if (key != "smsValidCode") return;
        platform::DispatchQueue::main().asyncAfter(0.4, [weakFlow] {
            if (auto f = weakFlow.lock()) f->sendSmsCode();
        });
    };
    sheet->actionFormCallback = [weakFlow](const std::map<std::string, std::string>& codes) {
        if (auto f = weakFlow.lock()) f->confirmCodes(codes);
    };
    Keelbase::KeelbaseAlert::showSheet(sheet, true, true, false);
}

void EXCoinWithInternalTransferVc::openCoinPicker() {
    auto picker = RADovuVearchListVc::create();
    picker->sourceType = RADovuVearchSourceType::internalTransfer;
    std::weak_ptr<EXCoinWithInternalTransferVc> weak =
        std::static_pointer_cast<EXCoinWithInternalTransferVc>(shared_from_this());
    picker->onEntityCallback = [weak](const CoinListEntity& picked) {
        auto self = weak.lock();
        const auto model = EXAccountBalanceManager::shared()->accountModel;
        if (!self || !model) return;
        for (const auto& row : model->allCoinMapList) {
            if (row.coinName != picked.name) continue;
            self->coinModelRelay.accept(row);
            return;
        }
    };
    if (auto nav = navigationController()) nav->pushViewController(picker, true);
}

void EXCoinWithInternalTransferVc::openHistory() {
    auto history = EXChargeHistoryVc::create();
    history->historyScene = EXJournalListSceneKey::internalTransfer;
    history->symbol = coinModel.coinName;
    if (auto nav = navigationController()) nav->pushViewController(history, true);
}

}  // namespace Tradehall
