// The trading screen's gates (account opening, verification, funds) and its
// actions (contract chooser, market detail, menu entries, margin mode and
// leverage).

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/presenter/EXCommonAlert.hpp"
#include "keelbase/ui/presenter/EXUIDatasource.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UITextView.hpp"
#include "platform/ui/UIWindow.hpp"
#include "swap/assets/EXSAssetsRecordVC.hpp"
#include "swap/calculator/EXSwapCalculatorVc.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/core/EXSwapPlatformSDK.hpp"
#include "swap/formula/EXSAmountUnits.hpp"
#include "swap/info/EXSwapDetailViewController.hpp"
#include "swap/info/EXSwapOpenSwapView.hpp"
#include "swap/markets/EXSDrawerVC.hpp"
#include "swap/markets/EXSwapKLineDetailVC.hpp"
#include "swap/models/EXStoreData.hpp"
#include "swap/orderentry/EXContractMakeOrderView.hpp"
#include "swap/orderentry/EXSliderInputView.hpp"
#include "swap/orderentry/EXSwapMarkOrderViewModel.hpp"
#include "swap/orders/EXSwapAllTransactionsVC.hpp"
#include "swap/positions/EXSChangeLevelSheet.hpp"
#include "swap/settings/EXSwapSettingVc.hpp"
#include "swap/tradescreen/EXContractGuide.hpp"
#include "swap/tradescreen/EXContractHomeHeaderView.hpp"
#include "swap/tradescreen/EXContractMenuSheet.hpp"
#include "swap/tradescreen/EXNewContractVc.hpp"
#include "swap/trading/EXContractHomeViewModel.hpp"
#include "swap/trading/EXContractOpenSuccessedView.hpp"
#include "swap/trading/EXSwapHeaderView.hpp"
#include "swap/trading/EXSwapMarketPriceView.hpp"
#include "swap/ui/EXAlert.hpp"
#include "swap/ui/EXCOCustomBaseView.hpp"
#include "swap/ui/EXNewLeverageSliderView.hpp"
#include "swap/ui/EXSBouncedView.hpp"
#include "swap/ui/EXSDirectionButton.hpp"
#include "swap/ui/EXSNormalAlert.hpp"
#include "swap/ui/EXSStepInputView.hpp"

namespace Swap {

namespace {

std::string flowText(const char* key) {
    return EXLanguageTools::getString(key);
}

// Shows the alert at the alert window level, above the ordinary windows. The offset is 20 unless
// the caller gives another; the account-opened card passes 32.
void flowShowCentred(const std::shared_ptr<platform::UIView>& alert, double offset = 20) {
    EXAlert::showAlert(alert, offset, false, EntryKit::WindowLevel::alerts());
}

// A one-button alert of the framework.
std::shared_ptr<EXSNormalAlert> flowSingleAlert(const std::string& title, const std::string& message) {
    auto alert = EXSNormalAlert::create();
    alert->configSigleAlert(title, message, flowText("cp_extra_text28"), std::nullopt);
    return alert;
}

// The verification alert: its positive button leads to the host's verification.
void flowVerifyAlert(const char* titleKey, const std::string& message, const char* positiveKey) {
    auto alert = EXSNormalAlert::create();
    alert->configAlert(flowText(titleKey), message, flowText("cp_overview_text56"), flowText(positiveKey));
    // Index 0 is the positive button and hands over to the host's verification. Another index does
    // nothing here, so cancelling leaves the user where they were.
    alert->alertCallback = [](int index) {
        if (index == 0) EXSwapPlatformSDK::shared().realNameAuthenticationCallBack();
    };
    flowShowCentred(alert);
}

// Two texts joined by a line break. The level3 branch of handleAgreementRegist and
// handleKycForceTip both use it, so the two alerts read the same.
std::string flowLimitMessage() {
    return flowText("cp_extra_text183") + "\n" + flowText("cp_extra_text190");
}

// The stack is looked up at the moment of the push. A screen that sits in no navigation controller
// pushes nothing, and the caller isn't told.
void flowPush(const std::shared_ptr<platform::UIViewController>& from,
              const std::shared_ptr<platform::UIViewController>& screen) {
    if (auto nav = from->navigationController()) nav->pushViewController(screen, true);
}

}  // namespace

// MARK: the access gate

bool EXNewContractVc::accessGate() {
    // The login is tested before the stored account flag, so a user who is logged out is asked to
    // log in and doesn't see the opening prompt. In both failing cases the gate itself starts the
    // next step; callers only have to return on false, and the action they stopped is not resumed
    // from here.
    if (!EXSwapPlatformSDK::shared().isLoggedIn()) {
        EXSwapPlatformSDK::shared().loginCallBack();
        return false;
    }
    if (!EXStoreData::storeBool(EXContractHomeViewModel::kHasOpenContractKey)) {
        vm->sl_showOpenContractView();
        return false;
    }
    return true;
}

// MARK: account opening, verification and funds

void EXNewContractVc::showOpenContractView() {
    // The prompt is laid over the whole key window and not just this screen's view, so it takes
    // its size from the window. With no key window nothing is shown.
    auto window = platform::UIApplication::shared().keyWindow();
    if (!window) return;
    auto prompt = EXSwapOpenSwapView::create(window->bounds());
    // The prompt holds the screen until it is removed.
    auto self = std::static_pointer_cast<EXNewContractVc>(shared_from_this());
    prompt->alertCallback = [self](std::int64_t index) {
        if (index != 0) return;
        // A login that ended while the prompt showed asks for the login instead.
        if (!EXSwapPlatformSDK::shared().isLoggedIn()) return EXSwapPlatformSDK::shared().loginCallBack();
        self->handleAgreementRegist(false);
    };
    window->addSubview(prompt);
    // Kept weakly on purpose: the prompt's callback already holds the screen strongly, and a
    // strong pointer back would make a cycle that keeps both alive.
    openPrompt_ = prompt;
}

// Decides by the verification level in the user config whether an account may be opened. Only
// level1 can reach confirmOpenSwap; level2 and level3 are offered the host's verification, level0
// and level4 get a one-button alert. A value that maps to no level ends here without a message.
void EXNewContractVc::handleAgreementRegist(bool /*kycForce*/) {
    const auto level = makeEXSUserAuthLevel(vm->currentUserConfig.authLevel);
    if (!level) return;
    switch (*level) {
        case EXSUserAuthLevel::level0:
            flowShowCentred(flowSingleAlert(flowText("cp_extra_text27"), flowText("cp_extra_text185")));
            break;
        case EXSUserAuthLevel::level1:
            // The limit is compared as text. With level1, "1" shows the alert and stops, while "0"
            // or an empty text goes on to open the account.
            if (vm->currentUserConfig.futuresLocalLimit == "1") {
                flowShowCentred(flowSingleAlert(flowText("cp_extra_text27"), flowText("cp_extra_text188")));
            } else {
                confirmOpenSwap();
            }
            break;
        case EXSUserAuthLevel::level2:
            flowVerifyAlert("cp_extra_text27", flowText("cp_extra_text187"), "cp_calculator_text16");
            break;
        case EXSUserAuthLevel::level3:
            flowVerifyAlert("cp_extra_text189", flowLimitMessage(), "cp_extra_text184");
            break;
        case EXSUserAuthLevel::level4:
            flowShowCentred(flowSingleAlert(flowText("cp_extra_text186"), std::string()));
            break;
    }
}

// Opens the account, then does two things once the view model calls back: the success card appears
// at once, and 0.2 seconds later the user config is fetched again so that the form's button title
// can follow it. Each step takes the screen through a weak pointer and stops if it has gone in the
// meantime.
void EXNewContractVc::confirmOpenSwap() {
    std::weak_ptr<EXNewContractVc> weak = weakSelf();
    vm->openContractAccount([weak] {
        auto self = weak.lock();
        if (!self) return;
        platform::DispatchQueue::main().asyncAfter(0.2, [weak] {
            auto later = weak.lock();
            if (!later) return;
            later->vm->updateUserConfig(
                [weak] {
                    auto again = weak.lock();
                    if (!again) return;
                    // The title is refreshed only inside the config's callback, because before it
                    // the form would still be reading the settings from before the account was
                    // opened.
                    if (auto form = again->makeOrderView()) form->refreshBtnTitle();
                },
                nullptr, true);
        });
        self->showOpenContractSusscessView(true);
    });
}

void EXNewContractVc::showOpenContractSusscessView(bool /*success*/) {
    auto card = EXCOCustomBaseView::create<EXContractOpenSuccessedView>();
    card->configAlert(flowText("cp_contract_opened_successfully"), nullptr, nullptr,
                      flowText("cp_contract_opened_success_msg"), Keelbase::UIFontEx::medium(12));
    std::weak_ptr<EXNewContractVc> weak = weakSelf();
    // The card's tag goes unchanged to jumpToVc, which gives 1 and 2 their meaning. The card holds
    // the screen weakly, so a tap after the screen has gone does nothing.
    card->alertCallback = [weak](int tag) {
        if (auto self = weak.lock()) self->jumpToVc(tag);
    };
    flowShowCentred(card, 32);
}

// Tag 1 opens the host's transfer for the margin coin, tag 2 the contract guide; other tags are
// ignored. The transfer is called directly here, without the accessGate() that toTransfer() goes
// through.
void EXNewContractVc::jumpToVc(int inx) {
    if (inx == 1) {
        EXSwapPlatformSDK::shared().transferOnClickedCallBack(marginCoin(), shared_from_this());
    } else if (inx == 2) {
        goContractGuideLine();
    }
}

void EXNewContractVc::handleKycForceTip() {
    // The optional is compared directly, so a config value that maps to no level equals none of
    // the cases and falls to the last branch. There the alert shows its title with an empty
    // message, where handleAgreementRegist would return silently.
    const auto level = makeEXSUserAuthLevel(vm->currentUserConfig.authLevel);
    if (level == EXSUserAuthLevel::level2 || level == EXSUserAuthLevel::level3) {
        flowVerifyAlert("cp_extra_text189", flowLimitMessage(), "cp_extra_text184");
    } else if (level == EXSUserAuthLevel::level0) {
        alertShow("cp_extra_text185");
    } else {
        alertShow(std::string());
    }
}

// Takes a text key, not a finished text: "cp_extra_text185" is looked up here, so passing an
// already translated string would look it up a second time. An empty key skips the lookup and
// leaves the message empty.
void EXNewContractVc::alertShow(const std::string& msg) {
    flowShowCentred(
        flowSingleAlert(flowText("cp_extra_text27"), msg.empty() ? std::string() : EXLanguageTools::getString(msg)));
}

void EXNewContractVc::moneyShort() {
    const auto& item = vm->currentItemModel();
    // Without a current contract, or without its contract info, this stays empty and the test
    // below fails, so the dialog with the transfer is shown. Only a contract known to be in the
    // simulation area gets the short failure message, which offers no transfer.
    const auto info = item ? item->ex_contractInfo() : std::optional<EXContractsModel>{};
    if (info && info->area == BTContract_Block_Type::CONTRACT_BLOCK_SIMULATION) {
        EXAlert::showFail(flowText("cp_str_insufficient"), true);
        return;
    }
    insufficientFundsAlert();
}

void EXNewContractVc::insufficientFundsAlert() {
    auto alert = Keelbase::EXCommonAlert::create();
    std::weak_ptr<EXNewContractVc> weak = weakSelf();
    alert->configAlert(nullptr, flowText("cp_str_insufficient"), flowText("cp_set_4"), false,
                       flowText("cp_overview_text56"), flowText("cp_contract_opened_dialog_btn1"),
                       Keelbase::EXUIDatasource::shared().alertOnlyBtnTitle, std::nullopt, std::nullopt, std::nullopt,
                       std::nullopt, [weak](Keelbase::BottomBtnType type) {
                           // Everything but the sure button only closes the dialog. Sure asks for
                           // the margin coin at the time of the tap, so the transfer opens for the
                           // contract on show then and not for the one on show when the dialog was
                           // built.
                           if (type != Keelbase::BottomBtnType::sure) {
                               EXAlert::dismiss();
                               return;
                           }
                           if (auto self = weak.lock())
                               EXSwapPlatformSDK::shared().transferOnClickedCallBack(self->marginCoin(), self);
                       });
    if (alert->contentLabel()) alert->contentLabel()->setTextAlignment(platform::NSTextAlignment::center);
    EXAlert::showAlert(alert, 20, true, EntryKit::WindowLevel::alerts());
}

// MARK: navigation

void EXNewContractVc::clickChooseBtn() {
    std::weak_ptr<EXNewContractVc> weak = weakSelf();
    // The drawer's choice comes back through this callback. It clears what belongs to the old
    // contract, sets the new one, stores its id and then refreshes what depends on it. Keep that
    // order when adding steps.
    drawer_ = openContractDrawer(shared_from_this(), disposeBag_, [weak](const EXSwapItemModel& item) {
        auto self = weak.lock();
        if (!self) return;
        const auto& shown = self->vm->currentItemModel();
        // The contract already on show keeps its book, depth step and form.
        if (shown && shown->instrument_id == item.instrument_id) return;
        // The book, the depth step and the form's last price are reset before the model changes,
        // so that no price or depth row of the previous contract is left standing beside the new
        // one.
        if (auto book = self->marketPriceView()) book->reloadView();
        self->vm->currentDepthIdx = 0;
        if (auto form = self->makeOrderView()) form->clearLastPrice();
        if (auto book = self->marketPriceView()) book->clearDepathData();
        self->vm->setCurrentItemModel(item);
        // The id is stored as decimal text, so instrument 12 is kept as "12". Code that reads this
        // key has to expect a string and not a number.
        EXStoreData::setStoreObjectAndKey(platform::Value(std::to_string(item.instrument_id)),
                                          EXContractHomeViewModel::kContractIdKey);
        // These run after setCurrentItemModel because they are about the contract now on show;
        // called earlier they would work from the one being left.
        self->applyTransferAvailability();
        self->writeAvailable();
        // The form in view shows the contract chosen, and any hold of it.
        self->vm->showingForm();
    });
    // However the drawer closes, the ticker is followed again and the screen takes touches.
    auto closed = drawer_->pullBlock;
    drawer_->pullBlock = [weak, closed] {
        if (auto self = weak.lock()) self->vm->reSubCurrentTicker();
        if (closed) closed();
    };
}

void EXNewContractVc::clickDetailBtn() {
    setEndEditing();
    // The market detail keeps the subscriptions it makes while this screen disappears.
    vm->isNeedUpdateSubscribeDepthData = false;
    vm->isNeedUnSubscribeTikcerUI = false;
    if (!vm->currentItemModel()) return;
    auto detail = EXSwapKLineDetailVC::create();
    detail->setItemModel(vm->currentItemModel());
    std::weak_ptr<EXNewContractVc> weak = weakSelf();
    // A contract switched to inside the market detail becomes this screen's contract as well, so
    // both show the same one when the user comes back.
    detail->changeItemCallback = [weak](const EXSwapItemModel& item) {
        if (auto self = weak.lock()) self->vm->setCurrentItemModel(item);
    };
    if (auto nav = navigationController()) nav->pushViewController(detail, true);
}

void EXNewContractVc::clickMoreBtn(const std::shared_ptr<platform::UIView>& /*sender*/) {
    std::weak_ptr<EXNewContractVc> weak = weakSelf();
    menuSheet_ = EXContractMenuSheet::show(
        EXSBouncedModel::getContractMenulist(), vm->currentItemModel(),
        [weak](const EXSBouncedModel& item) {
            if (auto self = weak.lock()) self->menuAction(item);
        },
        [weak](bool add) {
            auto self = weak.lock();
            // The id is read when the favourite is tapped and not when the menu opens. An id of
            // zero or below means there is no contract to mark, and the tap is dropped. With id 15
            // and add true, the store gets singleAdd with the one-element list "15".
            if (!self || self->shownId() <= 0) return;
            const std::string id = std::to_string(self->shownId());
            self->favourites_->handleCoFavorite(
                add ? EXContractFavoritesActionType::singleAdd : EXContractFavoritesActionType::singleDelete, {id},
                nullptr);
        });
}

// Maps the entry's action kind to its flow. Each flow applies its own gate, if it has one, so
// nothing is checked here; a kind without a case is ignored.
void EXNewContractVc::menuAction(const EXSBouncedModel& item) {
    switch (item.action.kind()) {
        case EXSBouncedModelAction::Kind::contractSetting:
            goSetting();
            break;
        case EXSBouncedModelAction::Kind::contractCaculator:
            goCalculator();
            break;
        case EXSBouncedModelAction::Kind::contractGuideLine:
            goContractGuideLine();
            break;
        case EXSBouncedModelAction::Kind::contractTransfer:
            toTransfer();
            break;
        case EXSBouncedModelAction::Kind::contractRecord:
            goContractRecord();
            break;
        case EXSBouncedModelAction::Kind::contractSwapInfo:
            goContractInfo();
            break;
        default:
            break;
    }
}

void EXNewContractVc::goSetting() {
    if (!accessGate()) return;
    auto settings = EXSwapSettingVc::create();
    // The switch flag is text in the config, and only "1" allows the position mode to be changed.
    // It and the contract id are copied before the push, so the settings screen starts out with
    // both.
    settings->model()->isPositionModeCanSwitch = vm->currentUserConfig.positionModelCanSwitch == "1";
    settings->model()->currentID = shownId();
    std::weak_ptr<EXNewContractVc> weak = weakSelf();
    settings->changeUserConfigCallBlock = [weak] {
        // Only raises a flag on the view model; nothing is fetched while the settings screen is
        // still in front.
        if (auto self = weak.lock()) self->vm->shouldUpdateUserConfig = true;
    };
    settings->changePositionCallBlock = [weak] {
        auto self = weak.lock();
        if (!self) return;
        if (auto book = self->marketPriceView()) book->updateHeadUnit();
        self->swapTransactionView()->updatePriceViewDataCount();
    };
    settings->selectUnitBlock = [weak] {
        auto self = weak.lock();
        if (!self) return;
        self->vm->shouldUpdateUserConfig = true;
        auto form = self->makeOrderView();
        if (form) {
            // The form and its volume field each keep an order type of their own, so both are put
            // back to quantity. The unit is written after that, read from the order view model so
            // that it matches the setting just chosen.
            form->openOrderType = EXOpenOrderType::qty;
            form->volumeTextField->openOrderType = EXOpenOrderType::qty;
            if (const auto& model = form->makeOrderViewModel())
                form->volumeTextField->setOpenTypeUnit(model->getOpenOrderQutryUnit());
        }
        if (auto book = self->marketPriceView()) book->updateDepthData(self->shownId());
        // The callback may be unset, and calling an empty function would throw, so it is tested
        // along with the form and its view model. It comes last, when the field and the book
        // already use the new unit.
        if (form && form->makeOrderViewModel() && form->makeOrderViewModel()->makerOrderUnitChangeBlock)
            form->makeOrderViewModel()->makerOrderUnitChangeBlock();
    };
    flowPush(shared_from_this(), settings);
}

// No gate here: the calculator opens without a login or a contract account. It gets a view model
// of its own, so what is entered there doesn't touch this screen's.
void EXNewContractVc::goCalculator() {
    auto calculator = EXSwapCalculatorVc::create();
    calculator->viewModel = std::make_shared<EXSwapDataViewModel>();
    calculator->viewModel->setItemModel(vm->currentItemModel());
    flowPush(shared_from_this(), calculator);
}

void EXNewContractVc::goContractInfo() {
    auto info = EXSwapDetailViewController::create();
    info->viewModel.setItemModel(vm->currentItemModel());
    flowPush(shared_from_this(), info);
}

void EXNewContractVc::goAllTransactions() {
    if (!vm->passed()) return;
    auto orders = EXSwapAllTransactionsVC::create();
    orders->itemModel = vm->currentItemModel();
    flowPush(shared_from_this(), orders);
}

void EXNewContractVc::goContractRecord() {
    if (!accessGate()) return;
    auto records = EXSAssetsRecordVC::create();
    records->isBouns = true;
    flowPush(shared_from_this(), records);
}

void EXNewContractVc::goContractGuideLine() {
    if (!vm->passed()) return;
    // Only an https page of the exchange's own hosts: the page reaches the host through its script bridge.
    const auto address = contractGuideAddress();
    // An empty address means there is no page that may be opened, and the tap then does nothing.
    if (!address.empty()) EXSwapPlatformSDK::shared().goToH5(address, std::nullopt, shared_from_this(), std::nullopt);
}

void EXNewContractVc::toTransfer() {
    if (!accessGate()) return;
    EXSwapPlatformSDK::shared().transferOnClickedCallBack(marginCoin(), shared_from_this());
}

// MARK: margin mode and leverage

void EXNewContractVc::firstButtonWillClick() {
    auto bar = headerView();
    if (!bar) return;
    // The config goes to the bar before the margin view opens, so the view starts from the present
    // settings. If the view model's check isn't passed, the bar keeps the config it had.
    if (vm->passed()) bar->currentUserConfig = vm->currentUserConfig;
    bar->alertMarginView();
}

void EXNewContractVc::clickMarginType(SLMarginMode mode) {
    vm->changeMarginMode(mode);
}

void EXNewContractVc::leverButtonClick() {
    auto bar = headerView();
    if (!bar) return;
    // The button is switched off before the sheet is built and comes back after 0.1 seconds, so a
    // quick second tap can't open a second sheet over the first. The delayed block is queued
    // whether or not the check passes, which is why it stands outside the condition.
    bar->secondButton->setUserInteractionEnabled(false);
    if (vm->passed()) changeLevel();
    // Held strongly: the button must take touches again whatever happened.
    auto self = std::static_pointer_cast<EXNewContractVc>(shared_from_this());
    platform::DispatchQueue::main().asyncAfter(0.1,
                                               [self, bar] { bar->secondButton->setUserInteractionEnabled(true); });
}

void EXNewContractVc::changeLevel() {
    const auto& config = vm->currentUserConfig;
    // Only "1" lets the leverage be changed. Otherwise the user gets an explanation, and neither a
    // sheet nor a request for fresh settings follows.
    if (config.levelCanSwitch != "1") {
        auto alert = flowSingleAlert(std::string(), flowText("cp_contract_setting_text11"));
        if (auto message = alert->msgLabel.lock()) {
            message->setTextAlignment(platform::NSTextAlignment::center);
            message->setTextColor(Keelbase::ThemeLabel::colorLite());
        }
        flowShowCentred(alert);
        return;
    }
    auto sheet = EXSChangeLevelSheet::create({0, 0, view()->bounds().width(), 380}, config.minLevel, config.maxLevel,
                                             config.userMaxLevel);
    // Kept as a member so that the answer of updateUserConfig below can find the sheet and fill it
    // a second time.
    levelSheet = sheet;
    fillLevelSheet(*sheet);
    std::weak_ptr<EXNewContractVc> weak = weakSelf();
    sheet->clickConfirmButtonBlock = [weak](const std::string& chosen) {
        EXAlert::dismiss();
        auto self = weak.lock();
        if (!self) return;
        // The choice is stored before updateLevel() is called, because that method takes no
        // argument and reads the member for both the bar's text and the request.
        self->level = chosen;
        self->updateLevel();
    };
    EXAlert::showSheet(sheet, true, true, false);
    // The sheet shows the settings as they are now, then again once refreshed.
    vm->updateUserConfig(
        [weak] {
            auto self = weak.lock();
            if (!self || !self->levelSheet) return;
            // The sheet got its highest level when it was created, and fillLevelSheet doesn't
            // write this label, so it is set separately here. A userMaxLevel of "20" ends the text
            // in "20x".
            self->levelSheet->highestLevelLabel->setText(flowText("cp_extra_text114") + " " +
                                                         self->vm->currentUserConfig.userMaxLevel + "x");
            self->fillLevelSheet(*self->levelSheet);
        },
        nullptr, false);
}

// Runs twice for a sheet, when it opens and when the refreshed config arrives, so each value is
// written anew and nothing may add up. The input and the slider both start from nowLevel: "20"
// puts 20 in the field and the slider at 20, while an empty text leaves the field empty and the
// slider at 1.
void EXNewContractVc::fillLevelSheet(EXSChangeLevelSheet& sheet) {
    const auto& config = vm->currentUserConfig;
    sheet.multiplierCoin = config.multiplierCoin;
    sheet.leverAndMaxCoinDic = config.leverAndMaxCoinDic;
    auto model = std::make_shared<EXSwapMarkOrderViewModel>();
    model->itemModel = vm->currentItemModel();
    sheet.makeOrderViewModel = model;
    sheet.leverageInput->input()->setText(config.nowLevel);
    // A level that is no number puts the slider at 1.
    const int whole = EXNewLeverageSliderView::wholeLevel(config.nowLevel, 1);
    sheet.sliderChangedValue = static_cast<float>(whole);
    sheet.slider->topTipView()->setHidden(true);
    sheet.slider->setSliderValue(static_cast<float>(whole), true);
    // Called after the slider has its value, so that what follows from a change is worked out from
    // the new level.
    sheet.slider->sliderValueChange(false);
}

// Shows the new leverage on the bar at once, before the request is answered, and takes it back if
// it is refused. Going from "10" to "20", the button reads 20 while the request runs; a refusal
// finds nowLevel still "10" and writes that again. The margin text depends on marginModel: 2 gives
// one text, any other value the other.
void EXNewContractVc::updateLevel() {
    const auto& config = vm->currentUserConfig;
    auto bar = headerView();
    if (bar) {
        bar->firstButton->text(
            flowText(config.marginModel == 2 ? "cp_contract_setting_text2" : "cp_contract_setting_text1"));
        bar->secondButton->text(leverageText(level));
    }
    std::weak_ptr<EXNewContractVc> weak = weakSelf();
    vm->changeLeverage(level, [weak](bool taken) {
        auto self = weak.lock();
        // When the change was taken, the bar already shows the right text and there is nothing
        // left to do.
        if (!self || taken) return;
        // The form still computes with the old leverage: show that one again.
        self->level = self->vm->currentUserConfig.nowLevel;
        if (auto shown = self->headerView()) shown->secondButton->text(leverageText(self->level));
    });
}

}  // namespace Swap
