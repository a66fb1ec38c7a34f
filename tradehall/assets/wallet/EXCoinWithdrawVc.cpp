/*
 * Runs the withdrawal form, from choosing a coin to the submitted order. A coin sets its chains,
 * the chosen chain fetches the fee, limits and saved addresses, and these fill the inputs. The
 * inputs feed back through bindings into fee, amount and rx_addressItem, which the confirm step
 * reads. Confirming then goes through local checks, the server's address check, a summary sheet
 * and, unless the address is trusted, the security codes, before the order is sent.
 * requestInFlight spans the address check and the submission, and callbacks hold the screen weakly
 * so that a late reply cannot keep it alive.
 */
#include "tradehall/assets/wallet/EXCoinWithdrawVc.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/StringCaculate.hpp"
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
#include "tradehall/assets/EXAccountBalanceManager.hpp"
#include "tradehall/assets/EXAssetsPickerVc.hpp"
#include "tradehall/assets/wallet/EXChargeHistoryVc.hpp"
#include "tradehall/assets/wallet/EXCoinAddressListVc.hpp"
#include "tradehall/assets/wallet/EXCoinWithdrawVerifyVc.hpp"
#include "tradehall/assets/wallet/EXConfirmOrderSheet.hpp"
#include "tradehall/assets/wallet/EXWalletSupport.hpp"
#include "tradehall/network/AppAPIEndPoint.hpp"
#include "tradehall/network/EXNetworkDoctor.hpp"
#include "tradehall/network/EXVoidModel.hpp"
#include "tradehall/network/NetWorkService.hpp"
#include "tradehall/network/NetworkUI.hpp"
#include "tradehall/network/ResponseMapping.hpp"
#include "tradehall/placeholders/EXPlaceholderScreens.hpp"
#include "tradehall/services/BusinessTools.hpp"
#include "tradehall/sheets/EXActionSheetView.hpp"
#include "tradehall/sheets/EXInputFieldsSheet.hpp"
#include "tradehall/stores/EXAppMarketManager.hpp"
#include "tradehall/stores/UserInfoEntity.hpp"
#include "tradehall/views/base/EXAppUIDefines.hpp"

namespace Tradehall {

namespace {
using constraints::ConstraintMaker;
using Keelbase::localized;

// Precision is looked up by the coin's own name, not by the chain's; callers pass
// coinModel.coinName.
int precisionOf(const std::string& coin) {
    return EXAppMarketManager::shared()->coinShowPrecision(coin);
}
// Lets an untouched input or a missing limit take part in arithmetic and comparisons as 0.
std::string zeroIfEmpty(const std::string& text) {
    return text.empty() ? "0" : text;
}

// amount - fee cut to the coin's precision; none when it cannot be worked out.
std::optional<std::string> arrival(const std::string& amount, const std::string& fee, int decimals) {
    // Empty inputs count as 0, so an empty amount with a fee of 0.5 gives -0.5. A negative result
    // is still returned; the callers compare it with 0 themselves.
    const auto left = Keelbase::stringBySubtracting(zeroIfEmpty(amount), zeroIfEmpty(fee), decimals);
    // An empty result, or one that does not compare equal to itself, is no number, and callers get
    // none instead of a text they would show or send.
    if (left.empty() || !Keelbase::isEqualValue(left, left)) return std::nullopt;
    return left;
}
}  // namespace

EXCoinWithdrawVc::EXCoinWithdrawVc() = default;

// Builds the bar on first use and returns the same one afterwards. The bar is handed
// withdrawScroll when it is made, so that view must exist before the first call; buildViews
// creates it at the start for this reason.
std::shared_ptr<EXNavigation> EXCoinWithdrawVc::navigation() {
    if (!navigation_) {
        navigation_ =
            EXNavigation::create("", Keelbase::ThemeLabel::colorLite(), 18, withdrawScroll, shared_from_this(), true);
        navigation_->setBackgroundColor(Keelbase::ThemeView::bg());
    }
    return navigation_;
}

void EXCoinWithdrawVc::largeTitleValueChanged(platform::CGFloat height) {
    // The bar is created before topConstraint_, so a height reported in between finds no
    // constraint yet and is ignored.
    if (topConstraint_) topConstraint_->updateOffset(height);
}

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
    // The list order is the order on screen, and tops is indexed by it. Putting a part before
    // amountView, or taking one out, shifts the index used below.
    const auto tops = walletColumnParts(
        column,
        {coinSelector, linkNameBackView, emptyAddress, emptyTagView, amountView, feeView, hintTitle, hintContent}, 8,
        12, 16, 16);
    // Index 4 is amountView, counted from 0: coin, chains, address, tag, amount. This top hangs
    // the amount row under the tag row.
    amountUnderTag_ = tops[4];
    // A second top for the same row, hung directly under the address row for coins without a tag.
    // Only one of the two may be active, because the tag row lies between them and both cannot
    // hold.
    amountUnderAddress_ = constraints::makeConstraints(amountView, [&](ConstraintMaker& make) {
                              make.top().equalTo(constraints::of(emptyAddress).bottom()).offset(12);
                          }).front();
    amountUnderAddress_->deactivate();
    constraints::makeConstraints(coinSelector, [&](ConstraintMaker& make) { make.height().equalTo(52); });
    // Starts at no height, so the chain row takes no room until loadChains sets the selector's
    // height as the offset.
    chainHeight_ = constraints::makeConstraints(linkNameBackView, [&](ConstraintMaker& make) {
                       make.height().equalTo(0);
                   }).front();
    // Added after the scroll view, so the bar lies above it. Its full height gives the form its
    // first top offset, which largeTitleValueChanged adjusts later.
    root->addSubview(navigation());
    topConstraint_ = constraints::makeConstraints(withdrawScroll, [&](ConstraintMaker& make) {
                         make.top().equalToSuperview().offset(navigation()->fullHeight());
                     }).front();
    // The scroll view ends where the footer begins, so the confirm button never covers the last
    // hints.
    constraints::makeConstraints(withdrawScroll, [&](ConstraintMaker& make) {
        make.left().right().equalToSuperview();
        make.bottom().equalTo(constraints::of(footerView).top());
    });
    constraints::makeConstraints(footerView, [&](ConstraintMaker& make) {
        make.left().right().equalToSuperview();
        make.bottom().equalToSuperview().offset(-EXAppUIDefines::bottomSafeAreaInset());
        make.height().equalTo(90);
    });
    // No chain is chosen yet, so none asks for a tag.
    showTagRow(false);
}

// Both tops must exist before this runs, so buildViews calls it last.
void EXCoinWithdrawVc::showTagRow(bool shown) {
    emptyTagView->setHidden(!shown);
    // A hidden tag row gives its place to the amount row.
    (shown ? amountUnderAddress_ : amountUnderTag_)->deactivate();
    (shown ? amountUnderTag_ : amountUnderAddress_)->activate();
}

void EXCoinWithdrawVc::viewDidLoad() {
    BaseVC::viewDidLoad();
    // The views come first because the setup and binding steps below use them without checking for
    // null.
    buildViews();
    // The user cannot edit the fee. The value comes from the chain's configuration, which
    // applyWithdrawConfig writes into the field.
    feeView->setUserInteractionEnabled(false);
    feeView->feeInputView->extraLabel->setBackgroundColor(Keelbase::ThemeView::bg());
    withdrawScroll->alwaysBounceVertical = true;
    setupNavigation();
    bindCoin();
    bindFooter();
    bindInputs();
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
    // The bar's back button takes the same way out as the success alert, through goBack, instead
    // of popping a single screen.
    bar->customBackCallback = [weak] {
        if (auto self = weak.lock()) self->goBack();
    };
}

void EXCoinWithdrawVc::openWithdrawHistory() {
    auto history = EXChargeHistoryVc::create();
    history->historyScene = EXJournalListSceneKey::withdraw;
    history->symbol = coinModel.coinName;
    if (auto nav = navigationController()) nav->pushViewController(history, true);
}

void EXCoinWithdrawVc::goBack() {
    popToAssetsOrRoot(navigationController().get());
}

void EXCoinWithdrawVc::bindCoin() {
    std::weak_ptr<EXCoinWithdrawVc> weak = std::static_pointer_cast<EXCoinWithdrawVc>(shared_from_this());
    coinModelRelay.accept(coinModel);
    disposeBag_.insert(coinModelRelay.subscribe([weak](const std::optional<EXAccountCoinMapItem>& coin) {
        auto self = weak.lock();
        if (!self || !coin) return;
        // coinModel has to be replaced before the two loads, since both take the coin's name from
        // it.
        self->coinModel = *coin;
        self->loadChains();
        self->loadKycAllowance();
    }));
    // The manager is shared and outlives this screen, so the callback holds it weakly. Assigning
    // it replaces whatever callback was set before.
    EXAccountBalanceManager::shared()->accountCallback = [weak](const std::shared_ptr<EXAccountBalanceModel>& model) {
        auto self = weak.lock();
        if (self && model) self->onBalanceResult(*model);
    };
}

// Rebuilds the chain row for the current coin and ends by asking for a withdrawal configuration,
// whether or not the coin has chains.
void EXCoinWithdrawVc::loadChains() {
    // The old selector leaves the view tree before a new one is added; otherwise the previous
    // coin's chains would stay under the new ones.
    for (const auto& sub : linkNameBackView->subviews()) sub->removeFromSuperview();
    chainSelector.reset();
    const auto chains = EXAppMarketManager::shared()->chainsForCoin(coinModel.coinName, EXAssetToolBarAction::withdraw);
    std::weak_ptr<EXCoinWithdrawVc> weak = std::static_pointer_cast<EXCoinWithdrawVc>(shared_from_this());
    if (!chains.empty()) {
        const auto width = platform::UIScreen::mainScreen().bounds().size.width;
        // The width is the screen's less 32, as for the hints: on a screen 390 wide the selector
        // is laid out at 358.
        chainSelector = EXFollowCoinListView::initWithSymbol(chains, coinModel.coinName, {0, 0, width - 32, 0});
        chainSelector->selectCoinBlock = [weak](const CoinListEntity& chain) {
            if (auto self = weak.lock()) self->onChainSelected(chain);
        };
        // submitWithdraw reads this flag to decide which symbol to send, so both branches must set
        // it.
        hasFollowCoin = true;
        selectFollowCoinEntity = chainSelector->selectFollowCoinEntity;
        followCoinName = selectFollowCoinEntity.name;
        linkNameBackView->addSubview(chainSelector);
        chainHeight_->updateOffset(chainSelector->frame().size.height);
    } else {
        chainHeight_->updateOffset(0);
        // Without chains the coin stands for its own chain, so the later steps can use
        // followCoinName in either case.
        followCoinName = coinModel.coinName;
        selectFollowCoinEntity = CoinListEntity{};
        hasFollowCoin = false;
    }
    // The selector's first choice is applied here by hand. An empty entity means no chain:
    // onChainSelected then keeps the followCoinName set above and still fetches the coin's
    // configuration.
    onChainSelected(selectFollowCoinEntity.name.empty() ? CoinListEntity{} : selectFollowCoinEntity);
}

void EXCoinWithdrawVc::onChainSelected(const CoinListEntity& chain) {
    if (!chain.name.empty()) {
        followCoinName = chain.name;
        selectFollowCoinEntity = chain;
    }
    // The name is copied into the callback because followCoinName can change while the request
    // runs. If A is picked and then B, the reply for A finds B and is dropped.
    const std::string asked = followCoinName;
    std::weak_ptr<EXCoinWithdrawVc> weak = std::static_pointer_cast<EXCoinWithdrawVc>(shared_from_this());
    EXGetFollowCoinVm::shared().fetchFollowCoins(asked, [weak, asked](std::optional<EXFollowCoinModel> model) {
        auto self = weak.lock();
        // A reply for a chain or coin no longer chosen would bring its fee, limits and addresses.
        if (!self || self->followCoinName != asked) return;
        self->onWithdrawConfigLoaded(model);
    });
}

// A failed fetch still fills the form, using the error model, but configLoaded_ stays false and
// the confirm button cannot be pressed.
void EXCoinWithdrawVc::onWithdrawConfigLoaded(const std::optional<EXFollowCoinModel>& model) {
    followCoinModel = model ? *model : EXFollowCoinModel::errorFollowCoinModel();
    configLoaded_ = model.has_value();
    updateConfirmEnabled();
    applyWithdrawConfig();
}

// Both conditions for the button meet here. Code that changes configLoaded_ or requestInFlight
// must call this afterwards, or the button keeps its old state.
void EXCoinWithdrawVc::updateConfirmEnabled() {
    footerView->confirmBtn->setEnabled(configLoaded_ && !requestInFlight);
}

// Resets the form to the loaded configuration: the inputs are cleared, then the fee, the limits
// and the first saved address are filled in. What the user typed for the previous coin or chain is
// lost on purpose, as it may not fit the new one.
void EXCoinWithdrawVc::applyWithdrawConfig() {
    const auto coinTitle = walletCoinName(coinModel.coinName);
    coinSelector->coinName->setText(coinTitle);
    std::weak_ptr<EXCoinWithdrawVc> weak = std::static_pointer_cast<EXCoinWithdrawVc>(shared_from_this());
    coinSelector->tapCallback = [weak] {
        if (auto self = weak.lock()) self->openCoinPicker();
    };
    // With no saved address the destination has to be typed. This comes before the address is
    // applied below, since applyAddressItem reads the style.
    setEmptyAddressStyle(followCoinModel.userWithdrawAddrList.empty());
    emptyAddress->withdrawAddress->configText("");
    emptyTagView->tagView->configText("");
    feeView->feeInputView->extraLabel->setText(coinTitle);
    feeView->feeInputView->configText("");
    amountView->amountInputView->configText("");
    const auto decimal = std::to_string(decimalOfMainCoin);
    feeView->feeInputView->decimal = decimal;
    amountView->amountInputView->decimal = decimal;
    // The error model's fee is shown as it stands and is not passed through the number formatter.
    const auto feeText = followCoinModel.showErr
                             ? followCoinModel.defaultFee
                             : Keelbase::formatAmountUseDecimal(followCoinModel.defaultFee, decimal, false);
    feeView->feeInputView->configText(feeText);
    const int places = precisionOf(coinModel.coinName);
    amountView->setLimits(Keelbase::formatAmountUseDecimal(followCoinModel.withdraw_min, decimal, true),
                          formatCoinAmount(coinModel.coinName, true, false, places, false, coinModel.normal_balance),
                          coinTitle);
    if (!followCoinModel.userWithdrawAddrList.empty()) applyAddressItem(followCoinModel.userWithdrawAddrList.front());
    // Comes last because the hints format the limits with the decimals just given to the amount
    // input.
    updateHints();
}

// Takes fresh balances without resetting the form. The matching row goes straight into coinModel
// and not through coinModelRelay, so chains and configuration are not loaded again and typed
// inputs stay. If no row has the current coin's name, only the list for the picker changes.
void EXCoinWithdrawVc::onBalanceResult(const EXAccountBalanceModel& model) {
    allCoins = model.allCoinMapList;
    for (const auto& row : model.allCoinMapList) {
        if (row.coinName != coinModel.coinName) continue;
        coinModel = row;
        loadKycAllowance();
        const auto decimal = amountView->amountInputView->decimal;
        amountView->setLimits(Keelbase::formatAmountUseDecimal(followCoinModel.withdraw_min, decimal, false),
                              formatCoinAmount(coinModel.coinName, false, false, precisionOf(coinModel.coinName), false,
                                               coinModel.normal_balance),
                              walletCoinName(coinModel.coinName));
        return;
    }
}

void EXCoinWithdrawVc::loadKycAllowance() {
    std::weak_ptr<EXCoinWithdrawVc> weak = std::static_pointer_cast<EXCoinWithdrawVc>(shared_from_this());
    EXAuthenticManagerTool::getKycRightInfo(walletCoinName(coinModel.coinName),
                                            [weak](const EXKycUserWithdrawAmountInfo& info) {
                                                if (auto self = weak.lock()) self->kycWithdrawLimitInfo = info;
                                            });
}

void EXCoinWithdrawVc::updateHints() {
    hintTitle->setText(localized("withdraw_tip_notice"));
    // Adds a colon only where the translated text lacks one: "Minimum" becomes "Minimum:", while
    // "Minimum:" stays as it is.
    auto withColon = [](std::string text) {
        if (text.empty() || text.back() != ':') text += ":";
        return text;
    };
    const auto a = withColon(localized("charge_chargeAlert_contentA"));
    const auto b = withColon(localized("charge_chargeAlert_contentB"));
    std::string first, second;
    // The error model's limits are joined as plain text, with no number format and no coin name
    // after them.
    if (followCoinModel.showErr) {
        first = a + followCoinModel.withdraw_min;
        second = b + followCoinModel.withdraw_max;
    } else {
        const auto decimal = amountView->amountInputView->decimal;
        const auto name = walletCoinName(coinModel.coinName);
        first = a + Keelbase::formatAmountUseDecimal(followCoinModel.withdraw_min, decimal, true) + " " + name;
        second = b + Keelbase::formatAmountUseDecimal(followCoinModel.withdraw_max, decimal, true) + " " + name;
    }
    hintContent->setAttributedText(Keelbase::lineSpacingString(
        first + "\n" + second + "\n" + localized("withdraw_safety_tips"), Keelbase::ThemeFont::SecondaryMedium(),
        Keelbase::ThemeLabel::colorMedium(), 8, platform::NSTextAlignment::left));
}

// True means the destination is typed by the user, false that it comes from a saved address.
// findEmptyField checks the address inputs only in the typed case.
void EXCoinWithdrawVc::setEmptyAddressStyle(bool flag) {
    emptyAddressStyle = flag;
    // The need for a tag follows the chosen chain, so followCoinName must be current before this
    // is called.
    showTagRow(coinNeedsTag(followCoinName));
    // Texts set from code need not raise an editing event, so one is sent here to let the address
    // binding look at the input again.
    emptyAddress->withdrawAddress->input()->sendActionsForControlEvents(platform::UIControlEventEditingChanged);
}

void EXCoinWithdrawVc::applyAddressItem(const AddressItem& item) {
    if (emptyAddressStyle) setEmptyAddressStyle(false);
    // A text that is no address-and-tag pair goes whole into the address
    // input, so the inputs always show the destination that is sent.
    const auto split = splitTaggedAddress(item.address);
    emptyAddress->withdrawAddress->configText(split ? split->address : item.address);
    emptyTagView->tagView->configText(split ? split->tag : std::string());
    // Accepted last on purpose. Filling the inputs can itself report a typed destination without
    // an id, and the saved item, with its id and trust, must be the value that remains.
    rx_addressItem.accept(item);
}

// Turns the two inputs into one destination: address "abc" with tag "7" gives "abc_7", and without
// a tag it stays "abc". An empty address clears the destination, whatever the tag holds.
void EXCoinWithdrawVc::onAddressInput(const std::string& address, const std::string& tag) {
    if (address.empty()) {
        rx_addressItem.accept(std::nullopt);
        return;
    }
    const std::string typed = tag.empty() ? address : address + "_" + tag;
    const auto& chosen = rx_addressItem.value();
    // The inputs also report when a saved address is filled in. If the text still matches the
    // chosen item, that item is kept; otherwise its id and trust would be lost at once. Changing
    // one character leads to a new typed item.
    if (chosen && chosen->address == typed) return;
    // A typed destination never takes a saved one's id or trust.
    AddressItem item;
    item.address = typed;
    item.symbol = coinModel.coinName;
    rx_addressItem.accept(item);
}

void EXCoinWithdrawVc::applyScanResult(const std::string& text) {
    const auto split = splitTaggedAddress(text);
    // The code is split only if the chain needs a tag and the split finds one. Any other text goes
    // into the address input unchanged, even if it could be split.
    if (coinNeedsTag(followCoinName) && split && !split->tag.empty()) {
        emptyAddress->withdrawAddress->configText(split->address);
        emptyTagView->tagView->configText(split->tag);
    } else {
        emptyAddress->withdrawAddress->configText(text);
        // The tag is cleared so that one left from an earlier address is not joined to the scanned
        // one.
        emptyTagView->tagView->configText("");
    }
}

// Acts only when the deleted address is the saved one the form is using; a typed destination is
// left alone.
void EXCoinWithdrawVc::forgetDeletedAddress(const AddressItem& deleted) {
    // A copy, because the relay's value is replaced further down.
    const auto chosen = rx_addressItem.value();
    if (!chosen || emptyAddressStyle || chosen->id != deleted.id) return;
    // Removed from the loaded configuration too, so that it is no longer offered as the first
    // saved address.
    auto& saved = followCoinModel.userWithdrawAddrList;
    const auto it = std::find_if(saved.begin(), saved.end(), [&](const AddressItem& a) { return a.id == deleted.id; });
    if (it != saved.end()) saved.erase(it);
    // Cleared before the inputs are read again. Otherwise onAddressInput would find the same text
    // in the chosen item and keep the deleted id.
    rx_addressItem.accept(std::nullopt);
    setEmptyAddressStyle(true);
    // The inputs keep their text: it becomes a typed destination again.
    onAddressInput(emptyAddress->withdrawAddress->input()->text(), emptyTagView->tagView->input()->text());
}

void EXCoinWithdrawVc::switchToUseNewAddress() {
    // Cleared first, so that text still in the inputs is read as a new typed destination and not
    // matched with the saved one.
    rx_addressItem.accept(std::nullopt);
    setEmptyAddressStyle(true);
}

void EXCoinWithdrawVc::openCoinPicker() {
    auto picker = EXAssetsPickerVc::create();
    // The list comes from the last balance result, which onBalanceResult stores.
    picker->source = allCoins;
    picker->totalBalanceSymbol = totalBalanceSymbol;
    std::weak_ptr<EXCoinWithdrawVc> weak = std::static_pointer_cast<EXCoinWithdrawVc>(shared_from_this());
    picker->didSelectedCoin = [weak](const EXAccountCoinMapItem& coin) {
        // Going through the relay makes the choice reload the chains and the withdrawal
        // configuration, just as for the starting coin.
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

void EXCoinWithdrawVc::openAddressBook() {
    auto book = EXCoinAddressListVc::create();
    book->selectAddressItem = rx_addressItem.value();
    // The book gets the chain's name here and the coin's own name below. For a coin without chains
    // the two are equal, because loadChains copies one into the other.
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

void EXCoinWithdrawVc::bindInputs() {
    std::weak_ptr<EXCoinWithdrawVc> weak = std::static_pointer_cast<EXCoinWithdrawVc>(shared_from_this());
    // fee and amount mirror the inputs. The checks and the confirmation read these members, not
    // the fields.
    disposeBag_.insert(
        rx::ui::text(feeView->feeInputView->input()).distinctUntilChanged().subscribe([weak](const std::string& text) {
            if (auto self = weak.lock()) self->fee = text;
        }));
    disposeBag_.insert(rx::ui::text(amountView->amountInputView->input())
                           .distinctUntilChanged()
                           .subscribe([weak](const std::string& text) {
                               if (auto self = weak.lock()) self->amount = text;
                           }));
    // Address and tag are observed as a pair, so a change in either one rebuilds the whole
    // destination with the other's latest text.
    disposeBag_.insert(
        rx::combineLatest(rx::Observable<std::string>(rx::ui::text(emptyAddress->withdrawAddress->input())),
                          rx::Observable<std::string>(rx::ui::text(emptyTagView->tagView->input())))
            .subscribe([weak](const std::tuple<std::string, std::string>& pair) {
                if (auto self = weak.lock()) self->onAddressInput(std::get<0>(pair), std::get<1>(pair));
            }));
}

void EXCoinWithdrawVc::bindFooter() {
    std::weak_ptr<EXCoinWithdrawVc> weak = std::static_pointer_cast<EXCoinWithdrawVc>(shared_from_this());
    // The footer depends on both amount and fee, so it is worked out again when either changes,
    // including when the configuration fills in the fee.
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
        auto self = weak.lock();
        if (self && !self->requestInFlight) self->onConfirmTapped();
    }));
}

// Gives the footer text, never below zero: an amount of 1.5 with a fee of 0.2 leaves 1.3, while
// 0.1 with the same fee leaves -0.1 and shows 0. It also stores the coin's precision in
// decimalOfMainCoin, which applyWithdrawConfig reads for the decimals of both inputs.
std::string EXCoinWithdrawVc::receivedAmountText(const std::string& amountText, const std::string& feeText) {
    decimalOfMainCoin = precisionOf(coinModel.coinName);
    const auto name = walletCoinName(coinModel.coinName);
    const auto left = arrival(amountText, feeText, decimalOfMainCoin);
    if (left && Keelbase::isBig(*left, "0")) return *left + " " + name;
    return "0 " + name;
}

void EXCoinWithdrawVc::onConfirmTapped() {
    const auto& right = UserAuthInfo::shared().kycRight;
    // Missing rights count as not allowed. The permission check below may then lead to the
    // identity screen, and the withdrawal does not go on by itself; the user has to tap confirm
    // again.
    if (right && right->allowsWithdrawal()) {
        checkAndConfirm();
        return;
    }
    std::weak_ptr<EXCoinWithdrawVc> weak = std::static_pointer_cast<EXCoinWithdrawVc>(shared_from_this());
    EXAuthenticManagerTool::checkKycPermission(2, {}, [weak] {
        auto self = weak.lock();
        if (auto nav = self ? self->navigationController() : nullptr)
            nav->pushViewController(EXIDAuthenticViewController::create(), true);
    });
}

// Marks the first empty input from top to bottom and stops there, so one error shows at a time.
// Returns true when something is missing.
bool EXCoinWithdrawVc::findEmptyField() {
    std::vector<EXTextFieldConfigurable*> checks;
    if (emptyAddressStyle) {
        checks.push_back(emptyAddress->withdrawAddress.get());
        if (coinNeedsTag(followCoinName)) checks.push_back(emptyTagView->tagView.get());
    }
    checks.push_back(amountView->amountInputView.get());
    checks.push_back(feeView->feeInputView.get());
    // The raw pointers are only borrowed for this loop; the row views own the fields.
    for (auto* field : checks) {
        if (field->input()->text().empty()) {
            field->showError();
            return true;
        }
    }
    return false;
}

void EXCoinWithdrawVc::checkAndConfirm() {
    const auto& right = UserAuthInfo::shared().kycRight;
    // The right is tested again here, so this method holds to it whoever calls it.
    if (!right || !right->allowsWithdrawal()) return;
    if (findEmptyField()) return;
    const auto item = rx_addressItem.value();
    if (!item) return;
    bool failed = false;
    // An empty limit compares as 0. With withdraw_max empty, an amount of 5 is over the limit and
    // is refused, while an empty withdraw_min holds back no positive amount.
    const auto big = [](const std::string& a, const std::string& b) {
        return Keelbase::isBig(zeroIfEmpty(a), zeroIfEmpty(b));
    };
    // The three limit checks all run, and each shows its own message. An amount of 10 against a
    // maximum of 8 and a balance of 9 reports both the maximum and the balance.
    if (big(amount, followCoinModel.withdraw_max)) {
        NetworkUI::shared().showFail(Keelbase::formatWithArguments(localized("withdraw_tip_withdrawMaxValueError"),
                                                                   {followCoinModel.withdraw_max}));
        failed = true;
    }
    if (big(followCoinModel.withdraw_min, amount)) {
        NetworkUI::shared().showFail(Keelbase::formatWithArguments(localized("withdraw_tip_withdrawMinValueError"),
                                                                   {followCoinModel.withdraw_min}));
        failed = true;
    }
    // The fee is not added here because it is taken out of the amount. With a balance of 10.5, an
    // amount of 10 and a fee of 1 are accepted, and 9 arrives.
    if (big(amount, coinModel.normal_balance)) {
        NetworkUI::shared().showFail(localized("common_tip_balanceNotEnough"));
        failed = true;
    }
    const auto left = arrival(amount, fee, precisionOf(coinModel.coinName));
    // The fee must leave something to arrive: an amount of 1 with a fee of 1 leaves 0 and ends
    // here.
    if (left && !Keelbase::isBig(*left, "0")) {
        NetworkUI::shared().showFail(localized("withdraw_tip_withdrawMinArrivalError"));
        return;
    }
    if (failed) return;
    validateAddress(item->address, followCoinName);
}

// Asks the server about the destination for this chain and opens the summary sheet if it agrees.
// Until the reply, the confirm button is disabled.
void EXCoinWithdrawVc::validateAddress(const std::string& address, const std::string& coin) {
    requestInFlight = true;
    updateConfirmEnabled();
    std::weak_ptr<EXCoinWithdrawVc> weak = std::static_pointer_cast<EXCoinWithdrawVc>(shared_from_this());
    // Shared by the success and error paths, so the button is released in both.
    auto done = [weak] {
        auto self = weak.lock();
        if (!self) return;
        self->requestInFlight = false;
        self->updateConfirmEnabled();
    };
    disposeBag_.insert(mapModel<EXVoidModel>(withLoadingHud(NetWorkService<AppAPIEndPoint>::shared()->request(
                                                                AppAPIEndPoint::validateWithDrawAddr(address, coin)),
                                                            shared_from_this()))
                           .subscribe(
                               [weak, done](const EXVoidModel&) {
                                   // Has to run before the sheet opens, because submitWithdraw
                                   // returns at once while requestInFlight is set.
                                   done();
                                   auto self = weak.lock();
                                   if (!self) return;
                                   const auto item = self->rx_addressItem.value();
                                   if (!item) return;
                                   // Address, fee and amount are copied into one record here. The
                                   // sheet shows this record and submitWithdraw sends from it, so
                                   // later edits of the amount or fee fields do not alter the
                                   // order.
                                   self->confirmAddressItem =
                                       EXWithDrawConfirmModel{*item, self->fee, self->amount, self->followCoinName};
                                   self->showConfirmSheet();
                               },
                               [done](const rx::Error&) { done(); }));
}

void EXCoinWithdrawVc::showConfirmSheet() {
    // Stays empty when no chain was chosen, as for a coin without chains.
    const auto mainNet = selectFollowCoinEntity.mainChainName.empty()
                             ? std::string()
                             : walletCoinName(selectFollowCoinEntity.mainChainName);
    auto sheet = EXConfirmOrderSheet::create();
    sheet->configureWithdraw(makeConfirmRecord(confirmAddressItem, mainNet));
    std::weak_ptr<EXCoinWithdrawVc> weak = std::static_pointer_cast<EXCoinWithdrawVc>(shared_from_this());
    sheet->confirmCallback = [weak] {
        // The summary is closed first, because the code sheet is shown through the same presenter.
        Keelbase::KeelbaseAlert::dismiss();
        if (auto self = weak.lock()) self->askSecurityCodes();
    };
    Keelbase::KeelbaseAlert::showSheet(sheet, true, true, false);
}

// Asks only for the codes the account has set up, in the order SMS, email, authenticator. The keys
// of these rows are the ones submitWithdraw looks up in the returned map.
std::vector<std::shared_ptr<EXInputSheetModel>> EXCoinWithdrawVc::codeRows() {
    const auto user = UserInfoEntity::sharedInstance();
    std::vector<std::shared_ptr<EXInputSheetModel>> rows;
    if (user->isOpenMobileCheck == "1") rows.push_back(smsCodeRow());
    if (!user->email.empty()) rows.push_back(emailCodeRow());
    if (user->googleStatus == "1")
        rows.push_back(EXInputSheetModel::make(user->mobileNumber, "googleValidCode", "",
                                               localized("personal_text_googleCode"), SheetFieldItemlStyle::paste,
                                               false, platform::UIKeyboardType::numberPad, "", ""));
    return rows;
}

void EXCoinWithdrawVc::askSecurityCodes() {
    const auto item = rx_addressItem.value();
    if (!item) return;
    // Trusted only as the server marked the saved address; a typed one never is.
    if (item->isTrust() && !item->id.empty()) {
        // No codes are entered on this path, so the map is empty and no trust type is sent. The
        // path below sends 0 along with the codes.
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
    const bool sms = key == "smsValidCode";
    // The authenticator row has a paste button and no code to send, so its key, like any unknown
    // one, is ignored.
    if (!sms && key != "emailValidCode") return;
    std::weak_ptr<EXCoinWithdrawVc> weak = std::static_pointer_cast<EXCoinWithdrawVc>(shared_from_this());
    // The screen may close during the delay, so it is looked up again when the block runs and
    // nothing is requested if it is gone.
    platform::DispatchQueue::main().asyncAfter(0.4, [weak, sms] {
        auto self = weak.lock();
        if (!self) return;
        auto service = NetWorkService<AppAPIEndPoint>::shared();
        service->plugin->needLoading = false;
        auto request =
            sms ? AppAPIEndPoint::getsmsValidCode("", "13", "", "") : AppAPIEndPoint::getemailVallidCode("", "17", "");
        self->disposeBag_.insert(mapModel<EXVoidModel>(service->request(request))
                                     .subscribe([](const EXVoidModel&) {}, [](const rx::Error&) {}));
    });
}

void EXCoinWithdrawVc::submitWithdraw(const std::map<std::string, std::string>& codes,
                                      std::optional<long long> trustType) {
    // A second confirmation while a request is running is dropped, so one order is not sent twice.
    if (requestInFlight) return;
    const auto& model = confirmAddressItem;
    // The request carries what arrives, not what was typed: an amount of 10 with a fee of 1 is
    // sent as 9 plus the fee of 1. If no arrival can be worked out, nothing is sent.
    const auto left = arrival(model.amount, model.fee, precisionOf(coinModel.coinName));
    if (!left) return;
    const auto symbol = hasFollowCoin ? followCoinName : model.symbol;
    requestInFlight = true;
    updateConfirmEnabled();
    std::weak_ptr<EXCoinWithdrawVc> weak = std::static_pointer_cast<EXCoinWithdrawVc>(shared_from_this());
    const auto& item = model.addreeItem;
    // A typed destination has an empty id and is sent without one; a saved address is sent with
    // its id.
    disposeBag_.insert(mapModel<EXWithdrawSuccessModel>(
                           withLoadingHud(NetWorkService<AppAPIEndPoint>::shared()->request(AppAPIEndPoint::doWithDraw(
                                              item.address, trustType, item.label, symbol, model.fee, *left,
                                              walletCode(codes, "smsValidCode"), walletCode(codes, "googleValidCode"),
                                              walletCode(codes, "emailValidCode"),
                                              item.id.empty() ? std::nullopt : std::optional(item.id))),
                                          shared_from_this()))
                           .subscribe(
                               [weak](const EXWithdrawSuccessModel& reply) {
                                   auto self = weak.lock();
                                   if (!self) return;
                                   // Released before the result is handled, so the button works
                                   // again if the user returns to this form.
                                   self->requestInFlight = false;
                                   self->updateConfirmEnabled();
                                   self->handleSubmitResult(reply);
                               },
                               [weak](const rx::Error&) {
                                   // The mapper has shown the server's message; codes are never logged.
                                   auto self = weak.lock();
                                   if (!self) return;
                                   self->requestInFlight = false;
                                   self->updateConfirmEnabled();
                               }));
}

// Chooses the next screen from the reply. Without a user check the order is done; otherwise the
// user goes to the face verification page or to the code verification screen.
void EXCoinWithdrawVc::handleSubmitResult(const EXWithdrawSuccessModel& reply) {
    auto nav = navigationController();
    if (reply.isOpenUserCheck != "1") {
        showWithdrawSuccess();
        return;
    }
    // The face page opens only if faceVerificationAddress returns an address, and it is given a
    // test for the app's own hosts to judge by. With no address the flow falls through to the
    // verification screen below, so the order can still be confirmed.
    if (reply.isOpenCompanyCheck == "1") {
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
    // The verification screen needs the order's id from this reply to know which withdrawal it
    // confirms.
    verify->withdrawID = reply.withdrawId;
    if (nav) nav->pushViewController(verify, true);
}

void EXCoinWithdrawVc::showWithdrawSuccess() {
    auto alert = Keelbase::EXCommonAlert::create();
    std::weak_ptr<EXCoinWithdrawVc> weak = std::static_pointer_cast<EXCoinWithdrawVc>(shared_from_this());
    alert->configAlert(nullptr, localized("withdraw_tip_withdrawSuccess"), std::nullopt, std::nullopt, std::nullopt,
                       std::nullopt, Keelbase::EXUIDatasource::shared().alertOnlyBtnTitle, std::nullopt, std::nullopt,
                       std::nullopt, true, [weak](Keelbase::BottomBtnType) {
                           // The alert is dismissed before the screen leaves, and this happens
                           // even if the screen is already gone.
                           Keelbase::KeelbaseAlert::dismiss();
                           if (auto self = weak.lock()) self->goBack();
                       });
    Keelbase::KeelbaseAlert::showAlert(alert, 20, false);
}

}  // namespace Tradehall
