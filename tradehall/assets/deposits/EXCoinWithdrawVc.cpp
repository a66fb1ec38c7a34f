/*
 * Runs the form for sending a coin out, from choosing the coin to the screen that follows a
 * submitted request. A coin put into coinModelRelay loads its chains. The chosen chain goes to
 * withdrawVm, and its onConfigApplied callback refills the form from followCoinModel. Typed text
 * flows back to the model through the input bindings. A confirm tap then passes the right check,
 * the model's field check, the confirm sheet and the security codes before submitWithdraw, and the
 * reply decides which screen comes next. The views must exist before anything is bound, and the
 * model's callbacks must be set before the coin is.
 */
#include "tradehall/assets/deposits/EXCoinWithdrawVc.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/StringCaculate.hpp"
#include "keelbase/foundation/TextJoin.hpp"
#include "keelbase/foundation/TextMeasure.hpp"
#include "keelbase/foundation/TextTemplate.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/misc/EXScanVc.hpp"
#include "keelbase/ui/presenter/EXCommonAlert.hpp"
#include "keelbase/ui/presenter/EXUIDatasource.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "libs/rx/CombineLatest.hpp"
#include "libs/rx/UIBindings.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UITextField.hpp"
#include "tradehall/assets/EXAssetsPickerVc.hpp"
#include "tradehall/assets/deposits/EXChargeHistoryVc.hpp"
#include "tradehall/assets/deposits/EXCoinAddressListVc.hpp"
#include "tradehall/assets/deposits/EXCoinWithdrawVerifyVc.hpp"
#include "tradehall/assets/deposits/EXConfirmOrderSheet.hpp"
#include "tradehall/assets/deposits/EXWalletSupport.hpp"
#include "tradehall/base/core/data/EXAccountBalanceManager.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/network/EXVoidModel.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/NetworkUI.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/core/services/EXIdentityScreens.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/sheets/EXActionSheetView.hpp"
#include "tradehall/base/kit/sheets/EXInputFieldsSheet.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"
#include "tradehall/base/kit/web/WebVC.hpp"

namespace Tradehall {

namespace {
using constraints::ConstraintMaker;
using Keelbase::localized;

}  // namespace

// Nothing is wired here: the setup methods call shared_from_this(), which throws until a
// shared_ptr owns the screen, so that work waits for viewDidLoad.
EXCoinWithdrawVc::EXCoinWithdrawVc() = default;

// Built on the first call and kept. The bar holds on to the scroll view it is given then, so that
// first call has to come after withdrawScroll is created; buildViews keeps that order.
std::shared_ptr<EXNavigation> EXCoinWithdrawVc::navigation() {
    if (!navigation_) {
        navigation_ =
            EXNavigation::create("", Keelbase::ThemeLabel::colorLite(), 18, withdrawScroll, shared_from_this(), true);
        navigation_->setBackgroundColor(Keelbase::ThemeView::bg());
    }
    return navigation_;
}

// Moves the top of the form along with the height of the bar. The constraint is null until
// buildViews has made it, and a height reported before then is ignored.
void EXCoinWithdrawVc::largeTitleValueChanged(platform::CGFloat height) {
    if (topConstraint_) topConstraint_->updateOffset(height);
}

// Creates the parts, stacks them in one scrolling column and pins the footer under it. Three
// constraints are kept because they change later: the form's top, the height of the chain box, and
// the pair that places the amount row.
void EXCoinWithdrawVc::buildViews() {
    withdrawScroll = platform::UIScrollView::create();
    linkNameBackView = platform::UIView::create();
    coinSelector = RADovuVelectorView::create();
    emptyAddress = EXCoinWithDrawEmptyAddress::create();
    emptyTagView = EXCoinWithDrawEmptyTagView::create();
    amountView = EXCoinWithdrawAmountView::create();
    feeView = EXCoinWithdrawFeeView::create();
    hintTitle = walletLabel(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorDark());
    hintContent = walletLabel(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorMedium());
    hintContent->setNumberOfLines(0);
    footerView = EXCoinWithdrawFooter::create();
    auto root = view();
    root->addSubview(withdrawScroll);
    root->addSubview(footerView);
    const auto width = platform::UIScreen::mainScreen().bounds().size.width;
    // The hints are measured before they are laid out: wrap them at the column's width less its margins.
    hintContent->setPreferredMaxLayoutWidth(width - 32);
    // The parts run down a column that tells the scroll view how far the form reaches.
    auto column = walletScrollColumn(withdrawScroll, width);
    const auto tops = walletColumnParts(
        column,
        {coinSelector, linkNameBackView, emptyAddress, emptyTagView, amountView, feeView, hintTitle, hintContent}, 8,
        12, 16, 16);
    // Index 4 is amountView's place in the list above, counted from 0. Adding or moving a part
    // before it means changing this index, or showTagRow would switch the top of another row.
    amountUnderTag_ = tops[4];
    amountUnderAddress_ = constraints::makeConstraints(amountView, [&](ConstraintMaker& make) {
                              make.top().equalTo(constraints::of(emptyAddress).bottom()).offset(12);
                          }).front();
    // Two tops for the same row would conflict, so the second one is made and at once switched
    // off; showTagRow decides which of them holds.
    amountUnderAddress_->deactivate();
    constraints::makeConstraints(coinSelector, [&](ConstraintMaker& make) { make.height().equalTo(52); });
    // The chain box starts with no height. loadChains later sets the offset of this constraint,
    // and since the base is 0 the offset is the height itself.
    chainHeight_ = constraints::makeConstraints(linkNameBackView, [&](ConstraintMaker& make) {
                       make.height().equalTo(0);
                   }).front();
    root->addSubview(navigation());
    topConstraint_ = constraints::makeConstraints(withdrawScroll, [&](ConstraintMaker& make) {
                         make.top().equalToSuperview().offset(navigation()->fullHeight());
                     }).front();
    constraints::makeConstraints(withdrawScroll, [&](ConstraintMaker& make) {
        make.left().right().equalToSuperview();
        make.bottom().equalTo(constraints::of(footerView).top());
    });
    // The footer stays fixed at 90 points above the bottom safe area, and the scroll view ends at
    // its top, so the form never runs beneath the confirm button.
    constraints::makeConstraints(footerView, [&](ConstraintMaker& make) {
        make.left().right().equalToSuperview();
        make.bottom().equalToSuperview().offset(-EXAppUIDefines::bottomSafeAreaInset());
        make.height().equalTo(90);
    });
    // No chain is chosen yet, so none asks for a tag.
    showTagRow(false);
}

// Shows or hides the tag row and re-hangs the amount row to match. The old top is released before
// the new one is activated, so the two are never active together.
void EXCoinWithdrawVc::showTagRow(bool shown) {
    emptyTagView->setHidden(!shown);
    // A hidden tag row gives its place to the amount row.
    (shown ? amountUnderAddress_ : amountUnderTag_)->deactivate();
    (shown ? amountUnderTag_ : amountUnderAddress_)->activate();
}

// The order matters. buildViews comes first because every later step touches its views.
// bindViewModel comes before bindCoin because a coin leads on to withdrawVm->chooseChain, and what
// the model then reports needs its callbacks in place.
void EXCoinWithdrawVc::viewDidLoad() {
    BaseVC::viewDidLoad();
    buildViews();
    // The fee is displayed, not typed: its row takes no touches, and its text is written by
    // applyWithdrawConfig.
    feeView->setUserInteractionEnabled(false);
    feeView->feeInputView->extraLabel->setBackgroundColor(Keelbase::ThemeView::bg());
    withdrawScroll->alwaysBounceVertical = true;
    setupNavigation();
    bindViewModel();
    bindCoin();
    bindFooter();
    bindInputs();
    // The callbacks hold the screen weakly. The screen owns these views and the views own the
    // callbacks, so a strong pointer would close a circle and keep the screen alive after it is
    // popped.
    std::weak_ptr<EXCoinWithdrawVc> weak = std::static_pointer_cast<EXCoinWithdrawVc>(shared_from_this());
    emptyAddress->onQRScanCallback = [weak] {
        if (auto self = weak.lock()) self->openScanner();
    };
    emptyAddress->onAddressBookCallback = [weak] {
        if (auto self = weak.lock()) self->openAddressBook();
    };
}

void EXCoinWithdrawVc::setupNavigation() {
    auto bar = navigation();
    bar->middleTitle()->setText(localized("assets_action_withdraw"));
    // Large title while the form rests at its top; the bar sizes itself.
    bar->setNavtype(NavType::list);
    bar->setRightItems({localized("withdraw_action_withdrawHistory")}, false, Keelbase::ThemeLabel::colorMedium(),
                       false);
    std::weak_ptr<EXCoinWithdrawVc> weak = std::static_pointer_cast<EXCoinWithdrawVc>(shared_from_this());
    bar->rightItemCallback = [weak](int) {
        if (auto self = weak.lock()) self->openWithdrawHistory();
    };
    bar->customBackCallback = [weak] {
        if (auto self = weak.lock()) self->goBack();
    };
}

// Opens the history on its withdraw scene, for the coin that is chosen at the moment of the tap.
void EXCoinWithdrawVc::openWithdrawHistory() {
    auto history = EXChargeHistoryVc::create();
    history->historyScene = EXJournalListSceneKey::withdraw;
    history->symbol = coinModel.coinName;
    if (auto nav = navigationController()) nav->pushViewController(history, true);
}

// Shared by the back button and the success alert, so both leave the form for the same place.
void EXCoinWithdrawVc::goBack() {
    popToAssetsOrRoot(navigationController().get());
}

// Makes the relay the one entrance for a change of coin: the starting coin and each coin picked
// later take the same path through the subscription.
void EXCoinWithdrawVc::bindCoin() {
    std::weak_ptr<EXCoinWithdrawVc> weak = std::static_pointer_cast<EXCoinWithdrawVc>(shared_from_this());
    // The starting coin is put in before the subscription is made, so the relay already holds it
    // when the subscriber arrives.
    coinModelRelay.accept(coinModel);
    disposeBag_.insert(coinModelRelay.subscribe([weak](const std::optional<EXAccountCoinMapItem>& coin) {
        auto self = weak.lock();
        if (!self || !coin) return;
        // Stored first, because loadChains and loadKycAllowance both read coinModel rather than
        // taking the coin as an argument.
        self->coinModel = *coin;
        self->loadChains();
        self->loadKycAllowance();
    }));
    // The manager is shared and this is a single slot: assigning it replaces the callback set
    // before. The weak pointer matters here because the manager can outlive the screen.
    EXAccountBalanceManager::shared()->accountCallback = [weak](const std::shared_ptr<EXAccountBalanceModel>& model) {
        auto self = weak.lock();
        if (self && model) self->onBalanceResult(*model);
    };
}

// Rebuilds the chain box from nothing for the current coin. The old selector is removed and
// released first, so buttons of the previous coin cannot stay behind when the new coin has no
// chains.
void EXCoinWithdrawVc::loadChains() {
    for (const auto& sub : linkNameBackView->subviews()) sub->removeFromSuperview();
    chainSelector.reset();
    const auto chains = EXAppMarketManager::shared()->chainsForCoin(coinModel.coinName, EXAssetToolBarAction::withdraw);
    std::weak_ptr<EXCoinWithdrawVc> weak = std::static_pointer_cast<EXCoinWithdrawVc>(shared_from_this());
    if (!chains.empty()) {
        const auto width = platform::UIScreen::mainScreen().bounds().size.width;
        // The selector gets the screen's width less 32, so 343 on a screen 375 wide, and a height
        // of 0. Its frame is read back below for the height it has taken.
        chainSelector = EXFollowCoinListView::initWithSymbol(chains, coinModel.coinName, {0, 0, width - 32, 0});
        chainSelector->selectCoinBlock = [weak](const CoinListEntity& chain) {
            if (auto self = weak.lock()) self->onChainSelected(chain);
        };
        linkNameBackView->addSubview(chainSelector);
        chainHeight_->updateOffset(chainSelector->frame().size.height);
        // The chain the selector starts with is handed to the model here; later picks arrive
        // through selectCoinBlock.
        withdrawVm->chooseChain(chainSelector->selectFollowCoinEntity, true);
    } else {
        // Without chains the box closes to 0, and the model is still told, with no chain, so that
        // it does not keep the chain of the previous coin.
        chainHeight_->updateOffset(0);
        withdrawVm->chooseChain(std::nullopt, false);
    }
}

// A chain with an empty name is not passed on as a choice; the config is loaded again instead, and
// the model's chosen chain is left to itself.
void EXCoinWithdrawVc::onChainSelected(const CoinListEntity& chain) {
    if (chain.name.empty()) {
        withdrawVm->loadWithdrawConfig();
        return;
    }
    withdrawVm->chooseChain(chain, hasFollowCoin);
}

// Connects what the model reports to the screen: the loading HUD, the state of the confirm button,
// and the three moments that move the flow on, which are config applied, address validated and
// withdrawal sent.
void EXCoinWithdrawVc::bindViewModel() {
    std::weak_ptr<EXCoinWithdrawVc> weak = std::static_pointer_cast<EXCoinWithdrawVc>(shared_from_this());
    std::weak_ptr<platform::UIViewController> screen = shared_from_this();
    withdrawVm->onLoading = [screen](bool shown) { detail::loadingHudOnMain(screen, shown); };
    disposeBag_.insert(withdrawVm->confirmEnabled.subscribe([weak](bool enabled) {
        if (auto self = weak.lock()) self->footerView->confirmBtn->setEnabled(enabled);
    }));
    withdrawVm->onConfigApplied = [weak] {
        if (auto self = weak.lock()) self->applyWithdrawConfig();
    };
    withdrawVm->onAddressValidated = [weak] {
        if (auto self = weak.lock()) self->showConfirmSheet();
    };
    withdrawVm->onWithdrawn = [weak](const EXWithdrawSuccessModel& reply) {
        if (auto self = weak.lock()) self->handleSubmitResult(reply);
    };
}

// Refills the whole form from a freshly loaded config, discarding what was typed for the chain
// before. The inputs are emptied first and the first saved address is put in last; the other way
// round, the clearing would wipe it.
void EXCoinWithdrawVc::applyWithdrawConfig() {
    const auto coinTitle = walletCoinName(coinModel.coinName);
    coinSelector->coinName->setText(coinTitle);
    std::weak_ptr<EXCoinWithdrawVc> weak = std::static_pointer_cast<EXCoinWithdrawVc>(shared_from_this());
    coinSelector->tapCallback = [weak] {
        if (auto self = weak.lock()) self->openCoinPicker();
    };
    // No saved address means the destination has to be typed. With at least one, the flag is
    // already false when applyAddressItem runs below, so that call does not switch the style a
    // second time.
    setEmptyAddressStyle(followCoinModel.userWithdrawAddrList.empty());
    emptyAddress->withdrawAddress->configText("");
    emptyTagView->tagView->configText("");
    feeView->feeInputView->extraLabel->setText(coinTitle);
    feeView->feeInputView->configText("");
    amountView->amountInputView->configText("");
    const auto decimal = std::to_string(decimalOfMainCoin);
    // Both inputs are given the coin's decimals as text. onBalanceResult and updateHints read them
    // back from the amount input, so this has to come before updateHints at the end.
    feeView->feeInputView->decimal = decimal;
    amountView->amountInputView->decimal = decimal;
    // With showErr set, defaultFee is shown exactly as it came, without passing through the number
    // formatting. updateHints treats the two limits the same way.
    const auto feeText = followCoinModel.showErr
                             ? followCoinModel.defaultFee
                             : Keelbase::formatAmountUseDecimal(followCoinModel.defaultFee, decimal, false,
                                                                Keelbase::AmountSign::nonNegative);
    feeView->feeInputView->configText(feeText);
    const int places = EXAppMarketManager::shared()->coinShowPrecision(coinModel.coinName);
    amountView->setLimits(Keelbase::formatAmountUseDecimal(followCoinModel.withdraw_min, decimal, true,
                                                           Keelbase::AmountSign::nonNegative),
                          formatCoinAmount(coinModel.coinName, true, false, places, false, coinModel.normal_balance,
                                           Keelbase::AmountSign::nonNegative),
                          coinTitle);
    // The first entry of the list serves as the default destination.
    if (!followCoinModel.userWithdrawAddrList.empty()) applyAddressItem(followCoinModel.userWithdrawAddrList.front());
    updateHints();
}

// Takes in new balances without disturbing the form. coinModel is replaced directly and not
// through coinModelRelay, so the chains are not reloaded and the typed text stays. When no row has
// the current coin's name, only the list for the coin picker changes.
void EXCoinWithdrawVc::onBalanceResult(const EXAccountBalanceModel& model) {
    allCoins = model.allCoinMapList;
    for (const auto& row : model.allCoinMapList) {
        if (row.coinName != coinModel.coinName) continue;
        coinModel = row;
        loadKycAllowance();
        const auto decimal = amountView->amountInputView->decimal;
        // The minimum written as the form and its notice write it, whichever load came last.
        amountView->setLimits(Keelbase::formatAmountUseDecimal(followCoinModel.withdraw_min, decimal, true,
                                                               Keelbase::AmountSign::nonNegative),
                              formatCoinAmount(coinModel.coinName, false, false,
                                               EXAppMarketManager::shared()->coinShowPrecision(coinModel.coinName),
                                               false, coinModel.normal_balance, Keelbase::AmountSign::nonNegative),
                              walletCoinName(coinModel.coinName));
        return;
    }
}

// Asks for the allowance of the current coin and keeps the answer in kycWithdrawLimitInfo. It runs
// after a change of coin and again when a balance row for the coin arrives.
void EXCoinWithdrawVc::loadKycAllowance() {
    std::weak_ptr<EXCoinWithdrawVc> weak = std::static_pointer_cast<EXCoinWithdrawVc>(shared_from_this());
    EXCoinWithdrawVcViewModel::askAllowance(walletCoinName(coinModel.coinName),
                                            [weak](const EXKycUserWithdrawAmountInfo& info) {
                                                if (auto self = weak.lock()) self->kycWithdrawLimitInfo = info;
                                            });
}

// Writes the notice under the form: the lower limit, the upper limit and the safety text, one
// after the other. It depends on the decimals and limits that applyWithdrawConfig has just put in
// place.
void EXCoinWithdrawVc::updateHints() {
    hintTitle->setText(localized("withdraw_tip_notice"));
    // A caption keeps its own colon, full-width in Chinese, and stands apart from its figure.
    auto withColon = [](std::string text) {
        // A caption "Min" becomes "Min:", while "Min:" is left alone, so no caption ends in two
        // colons.
        if (!text.ends_with(':') && !text.ends_with("\xEF\xBC\x9A")) text += ":";
        return text;
    };
    const auto a = withColon(localized("charge_chargeAlert_contentA"));
    const auto b = withColon(localized("charge_chargeAlert_contentB"));
    std::string first, second;
    // With showErr set, the limits stand as they came, without formatting and without the coin's
    // name after them.
    if (followCoinModel.showErr) {
        first = Keelbase::joinedText(a, followCoinModel.withdraw_min);
        second = Keelbase::joinedText(b, followCoinModel.withdraw_max);
    } else {
        const auto decimal = amountView->amountInputView->decimal;
        const auto name = walletCoinName(coinModel.coinName);
        const auto figure = [&](const std::string& amount) {
            return Keelbase::formatAmountUseDecimal(amount, decimal, true, Keelbase::AmountSign::nonNegative);
        };
        first = Keelbase::joinedText({a, figure(followCoinModel.withdraw_min), name});
        second = Keelbase::joinedText({b, figure(followCoinModel.withdraw_max), name});
    }
    hintContent->setAttributedText(Keelbase::lineSpacingString(
        first + "\n" + second + "\n" + localized("withdraw_safety_tips"), Keelbase::ThemeFont::SecondaryMedium(),
        Keelbase::ThemeLabel::colorMedium(), 8, platform::NSTextAlignment::left));
}

// Records whether the destination is typed (true) or comes from a saved address (false). The tag
// row does not follow this flag: it depends on whether followCoinName needs a tag.
void EXCoinWithdrawVc::setEmptyAddressStyle(bool flag) {
    emptyAddressStyle = flag;
    showTagRow(coinNeedsTag(followCoinName));
    // The text may be the same as before, yet the change of style has to be noticed. Sending the
    // editing event by hand makes the observers of the address input run again, onAddressInput
    // among them.
    emptyAddress->withdrawAddress->input()->sendActionsForControlEvents(platform::UIControlEventEditingChanged);
}

// Makes a saved address the destination. It is reached with the first saved entry after a config
// load and with the entry picked in the address book.
void EXCoinWithdrawVc::applyAddressItem(const AddressItem& item) {
    if (emptyAddressStyle) setEmptyAddressStyle(false);
    // A text that is no address-and-tag pair goes whole into the address
    // input, so the inputs always show the destination that is sent.
    const auto split = splitTaggedAddress(item.address);
    // An item that splits into address A and tag 7 puts A in one input and 7 in the other. An item
    // that does not split goes whole into the address input, and the tag input is emptied so that
    // no earlier tag stays beside it.
    emptyAddress->withdrawAddress->configText(split ? split->address : item.address);
    emptyTagView->tagView->configText(split ? split->tag : std::string());
    // Published after both inputs are written, so whoever reacts to the item finds the matching
    // texts on screen.
    rx_addressItem.accept(item);
}

void EXCoinWithdrawVc::onAddressInput(const std::string& address, const std::string& tag) {
    withdrawVm->addressInput(address, tag);
}

// Splits a scanned text only when the chain needs a tag and the text holds one that is not empty.
// In every other case the whole text becomes the address and the tag is cleared. Unlike
// applyAddressItem, it asks coinNeedsTag first, so for a chain without tags the text is left in
// one piece.
void EXCoinWithdrawVc::applyScanResult(const std::string& text) {
    const auto split = splitTaggedAddress(text);
    if (coinNeedsTag(followCoinName) && split && !split->tag.empty()) {
        emptyAddress->withdrawAddress->configText(split->address);
        emptyTagView->tagView->configText(split->tag);
    } else {
        emptyAddress->withdrawAddress->configText(text);
        emptyTagView->tagView->configText("");
    }
}

// Reacts only when the deleted address is the one the form is using. Nothing happens if no item is
// chosen, if the destination is typed, or if the ids differ.
void EXCoinWithdrawVc::forgetDeletedAddress(const AddressItem& deleted) {
    const auto chosen = rx_addressItem.value();
    if (!chosen || emptyAddressStyle || chosen->id != deleted.id) return;
    auto& saved = followCoinModel.userWithdrawAddrList;
    const auto it = std::find_if(saved.begin(), saved.end(), [&](const AddressItem& a) { return a.id == deleted.id; });
    // The entry may be absent from this list, and erasing the end iterator would be undefined, so
    // the search result is tested first.
    if (it != saved.end()) saved.erase(it);
    // The chosen item is dropped before the style changes, because the style change sends an
    // editing event and its observers should no longer find the deleted address.
    rx_addressItem.accept(std::nullopt);
    setEmptyAddressStyle(true);
    // The inputs keep their text: it becomes a typed destination again.
    onAddressInput(emptyAddress->withdrawAddress->input()->text(), emptyTagView->tagView->input()->text());
}

// Leaves the saved address for a typed one. The model forgets the address first, so the editing
// event sent by setEmptyAddressStyle already finds it gone.
void EXCoinWithdrawVc::switchToUseNewAddress() {
    withdrawVm->forgetAddress();
    setEmptyAddressStyle(true);
}

// Offers the coins of the last balance result. The picked coin goes into the relay, so it sets off
// the same loading as the starting coin.
void EXCoinWithdrawVc::openCoinPicker() {
    auto picker = EXAssetsPickerVc::create();
    picker->source = allCoins;
    picker->totalBalanceSymbol = totalBalanceSymbol;
    std::weak_ptr<EXCoinWithdrawVc> weak = std::static_pointer_cast<EXCoinWithdrawVc>(shared_from_this());
    picker->didSelectedCoin = [weak](const EXAccountCoinMapItem& coin) {
        if (auto self = weak.lock()) self->coinModelRelay.accept(coin);
    };
    if (auto nav = navigationController()) nav->pushViewController(picker, true);
}

void EXCoinWithdrawVc::openScanner() {
    auto scan = Keelbase::EXScanVc::create();
    std::weak_ptr<EXCoinWithdrawVc> weak = std::static_pointer_cast<EXCoinWithdrawVc>(shared_from_this());
    scan->onScanResultCallback = [weak](const std::string& text) {
        if (auto self = weak.lock()) self->applyScanResult(text);
    };
    if (auto nav = navigationController()) nav->pushViewController(scan, true);
}

// Hands the book the item in use, which may be none. Note the pairing: coinSymbol takes
// followCoinName, the name the tag rule is also asked about, while mainChainName takes the coin's
// own name.
void EXCoinWithdrawVc::openAddressBook() {
    auto book = EXCoinAddressListVc::create();
    book->selectAddressItem = rx_addressItem.value();
    book->coinSymbol = followCoinName;
    book->mainChainName = coinModel.coinName;
    std::weak_ptr<EXCoinWithdrawVc> weak = std::static_pointer_cast<EXCoinWithdrawVc>(shared_from_this());
    book->onAddressItemCallback = [weak](const AddressItem& item) {
        if (auto self = weak.lock()) self->applyAddressItem(item);
    };
    book->onAddressDeleteCallback = [weak](const AddressItem& item) {
        if (auto self = weak.lock()) self->forgetDeletedAddress(item);
    };
    if (auto nav = navigationController()) nav->pushViewController(book, true);
}

// Carries the text of the inputs into the state that the checks and the submission work from. Fee
// and amount skip repeats of the same text.
void EXCoinWithdrawVc::bindInputs() {
    std::weak_ptr<EXCoinWithdrawVc> weak = std::static_pointer_cast<EXCoinWithdrawVc>(shared_from_this());
    disposeBag_.insert(
        rx::ui::text(feeView->feeInputView->input()).distinctUntilChanged().subscribe([weak](const std::string& text) {
            if (auto self = weak.lock()) self->fee = text;
        }));
    disposeBag_.insert(rx::ui::text(amountView->amountInputView->input())
                           .distinctUntilChanged()
                           .subscribe([weak](const std::string& text) {
                               if (auto self = weak.lock()) self->amount = text;
                           }));
    // Address and tag are delivered as a pair whenever either changes. There is no
    // distinctUntilChanged here: setEmptyAddressStyle relies on an event with unchanged text still
    // getting through.
    disposeBag_.insert(
        rx::combineLatest(rx::Observable<std::string>(rx::ui::text(emptyAddress->withdrawAddress->input())),
                          rx::Observable<std::string>(rx::ui::text(emptyTagView->tagView->input())))
            .subscribe([weak](const std::tuple<std::string, std::string>& pair) {
                if (auto self = weak.lock()) self->onAddressInput(std::get<0>(pair), std::get<1>(pair));
            }));
}

// Keeps the amount in the footer in step with both inputs and listens to the confirm button.
void EXCoinWithdrawVc::bindFooter() {
    std::weak_ptr<EXCoinWithdrawVc> weak = std::static_pointer_cast<EXCoinWithdrawVc>(shared_from_this());
    disposeBag_.insert(
        rx::combineLatest(rx::Observable<std::string>(rx::ui::text(amountView->amountInputView->input())),
                          rx::Observable<std::string>(rx::ui::text(feeView->feeInputView->input())))
            .subscribe([weak](const std::tuple<std::string, std::string>& pair) {
                auto self = weak.lock();
                if (!self) return;
                self->footerView->amountLabel->setText(self->receivedAmountText(std::get<0>(pair), std::get<1>(pair)));
            }));
    // The first tap of a burst goes at once; the rest of the second is dropped,
    // and a request of the attempt in flight holds the button.
    disposeBag_.insert(rx::ui::tap(footerView->confirmBtn).throttle(1.0, false).subscribe([weak](const rx::Unit&) {
        // Taps at 0.0, 0.3 and 0.9 seconds give one call. A tap at 1.2 passes the throttle again,
        // so requestInFlight is what stops it while a slower request is still running.
        auto self = weak.lock();
        if (self && !self->requestInFlight) self->onConfirmTapped();
    }));
}

std::string EXCoinWithdrawVc::receivedAmountText(const std::string& amountText, const std::string& feeText) {
    return withdrawVm->receivedAmountText(amountText, feeText);
}

// Lets the form go on only when the user's right is known and allows withdrawals. A right that has
// not been loaded counts as not allowed and takes the permission path below.
void EXCoinWithdrawVc::onConfirmTapped() {
    const auto& right = UserAuthInfo::shared().kycRight;
    if (right && right->allowsWithdrawal()) {
        checkAndConfirm();
        return;
    }
    std::weak_ptr<EXCoinWithdrawVc> weak = std::static_pointer_cast<EXCoinWithdrawVc>(shared_from_this());
    EXAuthenticManagerTool::checkKycPermission(2, {}, [weak] {
        auto self = weak.lock();
        auto nav = self ? self->navigationController() : nullptr;
        // The levels screen can be missing, and by the time this runs the form may be gone or off
        // its navigation stack; each case ends without a push.
        auto levels = EXIdentityScreens::shared().levelsScreen();
        if (nav && levels) nav->pushViewController(levels, true);
    });
}

// Marks the first empty field the model names and returns true if there was one. Only one field is
// marked at a time. The plain pointer merely borrows the input from its row, which keeps owning
// it.
bool EXCoinWithdrawVc::findEmptyField() {
    using Field = EXCoinWithdrawVcViewModel::EmptyField;
    const auto empty = withdrawVm->firstEmptyField(emptyAddress->withdrawAddress->input()->text(),
                                                   emptyTagView->tagView->input()->text());
    EXTextFieldConfigurable* field = nullptr;
    if (empty == Field::address) field = emptyAddress->withdrawAddress.get();
    if (empty == Field::tag) field = emptyTagView->tagView.get();
    if (empty == Field::amount) field = amountView->amountInputView.get();
    if (empty == Field::fee) field = feeView->feeInputView.get();
    if (field) field->showError();
    return field != nullptr;
}

// Runs the model's check on the texts as they stand on screen. Nothing is opened from here on
// success: the confirm sheet appears when the model calls onAddressValidated.
void EXCoinWithdrawVc::checkAndConfirm() {
    using Kind = EXCoinWithdrawVcViewModel::Checked::Kind;
    const auto checked = withdrawVm->checkAndConfirm(emptyAddress->withdrawAddress->input()->text(),
                                                     emptyTagView->tagView->input()->text());
    // An empty field shows its own look; the model has shown every refusal.
    if (checked.kind == Kind::emptyField) findEmptyField();
}

void EXCoinWithdrawVc::validateAddress(const std::string& address, const std::string& coin) {
    (void)withdrawVm->validateAddress(address, coin);
}

// Shows what is about to be sent, built from confirmAddressItem and the model's network, and waits
// for the user's agreement.
void EXCoinWithdrawVc::showConfirmSheet() {
    auto sheet = EXConfirmOrderSheet::create();
    sheet->configureWithdraw(makeConfirmRecord(confirmAddressItem, withdrawVm->network()));
    std::weak_ptr<EXCoinWithdrawVc> weak = std::static_pointer_cast<EXCoinWithdrawVc>(shared_from_this());
    sheet->confirmCallback = [weak] {
        // Dismissed before the next step, because askSecurityCodes may put up its own sheet
        // through the same KeelbaseAlert and a later dismiss could take that one down. It stands
        // outside the weak check, so the sheet closes even if the form is gone.
        Keelbase::KeelbaseAlert::dismiss();
        if (auto self = weak.lock()) self->askSecurityCodes();
    };
    Keelbase::KeelbaseAlert::showSheet(sheet, true, true, false);
}

// Builds one row for each check the account has, in the order SMS, email, Google. An account with
// the mobile check at "1", an email and googleStatus at "0" gets two rows; one with none of them
// gets an empty list.
std::vector<std::shared_ptr<EXInputSheetModel>> EXCoinWithdrawVc::codeRows() {
    const auto user = UserInfoEntity::sharedInstance();
    std::vector<std::shared_ptr<EXInputSheetModel>> rows;
    if (user->isOpenMobileCheck == "1") rows.push_back(smsCodeRow());
    if (!user->email.empty()) rows.push_back(emailCodeRow());
    // Titled by its own channel: the phone number belongs to the SMS row.
    if (user->googleStatus == "1")
        rows.push_back(EXInputSheetModel::make(localized("personal_text_googleCode"), "googleValidCode", "",
                                               localized("personal_text_googleCode"), SheetFieldItemlStyle::paste,
                                               false, platform::UIKeyboardType::numberPad, "", ""));
    return rows;
}

// Asks for the codes, or skips them when the model says none are needed. Without a chosen address
// it stops silently, since there would be no destination to send to.
void EXCoinWithdrawVc::askSecurityCodes() {
    if (!rx_addressItem.value()) return;
    if (withdrawVm->sendsWithoutCodes()) {
        // Without codes the trust type is left unset; the path through the sheet sends 0 instead,
        // so the two kinds of submission remain distinguishable.
        submitWithdraw({}, std::nullopt);
        return;
    }
    auto sheet = EXActionSheetView::create();
    std::weak_ptr<EXCoinWithdrawVc> weak = std::static_pointer_cast<EXCoinWithdrawVc>(shared_from_this());
    sheet->itemBtnCallback = [weak](const std::string& key) {
        if (auto self = weak.lock()) self->sendCodeForRow(key);
    };
    sheet->showInputFields(localized("login_action_fogetpwdSafety"), codeRows());
    sheet->actionFormCallback = [weak](const std::map<std::string, std::string>& codes) {
        if (auto self = weak.lock()) self->submitWithdraw(codes, 0);
    };
    Keelbase::KeelbaseAlert::showSheet(sheet, true, true, false);
}

void EXCoinWithdrawVc::sendCodeForRow(const std::string& key) {
    withdrawVm->sendCodeForRow(key);
}

// The model's return value is dropped on purpose of the flow: the reply comes back through
// onWithdrawn and ends in handleSubmitResult.
void EXCoinWithdrawVc::submitWithdraw(const std::map<std::string, std::string>& codes,
                                      std::optional<long long> trustType) {
    (void)withdrawVm->submitWithdraw(codes, trustType);
}

// Chooses the ending from the flags in the reply. They are strings, and anything other than "1"
// counts as off, an empty one included. No user check means the withdrawal is done; otherwise the
// user goes to the web page or to the verification screen.
void EXCoinWithdrawVc::handleSubmitResult(const EXWithdrawSuccessModel& reply) {
    auto nav = navigationController();
    if (reply.isOpenUserCheck != "1") {
        showWithdrawSuccess();
        return;
    }
    if (reply.isOpenCompanyCheck == "1") {
        // The page's address is drawn from the reply with the app's own-host test passed in. When
        // that yields no address, the code falls through to the verification screen, so the user
        // is not left without a next step.
        const auto page = faceVerificationAddress(
            reply, [](const std::string& url) { return EXNetworkDoctor::shared()->isOwnHost(url); });
        if (page) {
            auto web = WebVC::create();
            web->loadUrl(*page);
            if (nav) nav->pushViewController(web, true);
            return;
        }
    }
    auto verify = EXCoinWithdrawVerifyVc::create();
    // The verification screen works on this one withdrawal, so it is given the id from the reply
    // together with the coin's name.
    verify->withdrawID = reply.withdrawId;
    verify->coin = coinModel.coinName;
    if (nav) nav->pushViewController(verify, true);
}

// Tells the user the request went through and then leaves the form. The button type is ignored, so
// the alert's callback always ends the same way: the alert is dismissed first, and goBack follows
// if the screen still exists.
void EXCoinWithdrawVc::showWithdrawSuccess() {
    auto alert = Keelbase::EXCommonAlert::create();
    std::weak_ptr<EXCoinWithdrawVc> weak = std::static_pointer_cast<EXCoinWithdrawVc>(shared_from_this());
    alert->configAlert(nullptr, localized("withdraw_tip_withdrawSuccess"), std::nullopt, std::nullopt, std::nullopt,
                       std::nullopt, Keelbase::EXUIDatasource::shared().alertOnlyBtnTitle, std::nullopt, std::nullopt,
                       std::nullopt, true, [weak](Keelbase::BottomBtnType) {
                           Keelbase::KeelbaseAlert::dismiss();
                           if (auto self = weak.lock()) self->goBack();
                       });
    Keelbase::KeelbaseAlert::showAlert(alert, 20, false);
}

}  // namespace Tradehall
