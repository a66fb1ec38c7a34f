/*
 * Runs the form that moves a coin between the spot account and one counter account: OTC, contract
 * or margin. `transferFlow` sets the starting counter account, and from then on `canTransferType`
 * holds it and decides which coin, balance and record screen apply. Balance replies arrive through
 * callbacks on the shared balance store, which pick the matching rows into `coinModel`,
 * `otcModel`, `contractModel` or `leverModel`; `refreshForm` then redraws the fields from those.
 * Coin picks, account picks and swaps end in that same refresh. The confirm button hands the
 * amount, the sides and the coin to `transferVm`, whose success callback leads to the trade guide.
 */
#include "tradehall/assets/transfer/EXAccountTransferVc.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/StringCaculate.hpp"
#include "keelbase/foundation/TextMeasure.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "libs/rx/UIBindings.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIScrollView.hpp"
#include "platform/ui/UITextField.hpp"
#include "swap/models/EXContractAccountRecords.hpp"
#include "swap/models/EXSwapPublicInfo.hpp"
#include "tradehall/assets/deposits/EXChargeHistoryVc.hpp"
#include "tradehall/assets/transfer/EXSwapTransferRecordVc.hpp"
#include "tradehall/assets/transfer/EXTransferFormLayout.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/data/EXAccountBalanceManager.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/NetworkUI.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/core/services/EXMarginScreens.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/kit/fields/EXWithDrawAmountField.hpp"
#include "tradehall/base/kit/navigation/EXScreenNavigator.hpp"
#include "tradehall/base/kit/sheets/EXActionSheetView.hpp"
#include "tradehall/base/kit/sheets/EXSelectionField.hpp"
#include "tradehall/base/kit/views/EXKlineDetailStyle.hpp"
#include "tradehall/base/kit/views/alerts/EXNormalAlert.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"

namespace Tradehall {

namespace {

using constraints::ConstraintMaker;

// Asks the configuration at each call, so balance requests for an account kind that isn't offered
// can be skipped.
bool offersAccount(EXAccountType kind) {
    const auto kinds = EXAppConfigManager::shared()->transferAccountTypes();
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// Turns "BTC/USDT" into "BTCUSDT". Together with `lowerTransferText` it gives "btcusdt", the form
// in which `goToTrade` compares a pair with the market symbols.
std::string withoutSlash(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != '/') out.push_back(c);
    return out;
}

std::string lowerTransferText(std::string text) {
    // The `unsigned char` parameter matters: `std::tolower` is undefined for negative values,
    // which a plain `char` can hold for bytes outside ASCII.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The pair's display name from the market list, else the pair itself.
std::string pairDisplayName(const std::string& pair) {
    if (pair.empty()) return pair;
    // The lookup returns a pointer to a pointer, and either may be null, so both are tested before
    // the name is read. A pair without a display name falls back to the name passed in.
    const auto* found = EXAppMarketManager::shared()->marketVm->pairNamed(pair);
    return found && *found && !(*found)->showName.empty() ? (*found)->showName : pair;
}

std::string amountWithCoin(const std::string& coin, const std::string& value) {
    const int places = EXAppMarketManager::shared()->coinShowPrecision(coin);
    return formatCoinAmount(coin, true, false, places, false, value, Keelbase::AmountSign::nonNegative);
}

std::shared_ptr<EXSelectionField> makeSelectionField(const std::string& titleKey) {
    auto field = EXSelectionField::create({0, 0, 343, 72});
    field->setEnableTitleModel(true);
    field->setTitleText(Keelbase::localized(titleKey));
    field->arrowIcon->setHidden(false);
    field->triangle->setHidden(true);
    return field;
}

}  // namespace

EXAccountTransferVc::EXAccountTransferVc() = default;

std::shared_ptr<EXNavigation> EXAccountTransferVc::navigation() {
    // Built at the first call and kept afterwards. It takes `transferScroll` and `isPopRoot` as
    // they stand at that moment, so both have to be set before; a later change to them does not
    // reach the bar.
    if (!navigation_) {
        navigation_ = EXNavigation::create("", Keelbase::ThemeLabel::colorLite(), 18, transferScroll,
                                           shared_from_this(), isPopRoot);
        navigation_->setBackgroundColor(Keelbase::ThemeView::bg());
    }
    return navigation_;
}

void EXAccountTransferVc::largeTitleValueChanged(platform::CGFloat height) {
    // The constraint exists only after `buildViews`, so an earlier height change is ignored.
    if (topConstraint_) topConstraint_->updateOffset(height);
}

void EXAccountTransferVc::buildViews() {
    auto root = view();
    transferScroll = platform::UIScrollView::create();
    accountTransferHeader = EXAccountTransferHeaderView::create();
    coinSelector = makeSelectionField("common_text_coinsymbol");
    coinDoubleView = platform::UIView::create(platform::CGRect{});
    coinDoubleSelector = makeSelectionField("leverage_coinMap");
    coinDoubleView->addSubview(coinDoubleSelector);
    // The pair field belongs to margin transfers. It starts hidden, and is shown by `viewDidLoad`
    // for the margin flow or by `selectTargetAccount` once a margin pair is picked.
    coinDoubleView->setHidden(true);
    amountView = EXWithDrawAmountField::create({0, 0, 343, 90});
    grantsTipView = platform::UIView::create(platform::CGRect{});
    grantsTipBtn = platform::UIButton::create();
    grantsTipView->addSubview(grantsTipBtn);
    grantsTipView->setHidden(true);
    transferNoticeContentLabel = std::make_shared<platform::UILabel>(platform::CGRect{});
    // Zero means no limit on lines, so the notice can wrap to whatever length its translation
    // needs.
    transferNoticeContentLabel->setNumberOfLines(0);
    confirmBtn = EXButton::create();
    confirmBtn->setTitle(Keelbase::localized("assets_action_transfer"), platform::UIControlStateNormal);

    root->addSubview(transferScroll);
    root->addSubview(confirmBtn);
    // The top constraint that comes back is kept, because `largeTitleValueChanged` moves the form
    // with it when the title's height changes.
    topConstraint_ = placeTransferForm(transferScroll,
                                       {accountTransferHeader, coinSelector, coinDoubleView, amountView, grantsTipView,
                                        transferNoticeContentLabel},
                                       confirmBtn, confirmBtn, 12)
                         .top;
    constraints::makeConstraints(accountTransferHeader, [&](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(8);
        make.left().equalToSuperview().offset(16);
        make.right().equalToSuperview().offset(-16);
    });
    constraints::makeConstraints(coinSelector, [&](ConstraintMaker& make) {
        make.top().equalTo(constraints::of(accountTransferHeader).bottom()).offset(16);
        make.left().right().equalTo(accountTransferHeader);
        make.height().equalTo(72);
    });
    constraints::makeConstraints(coinDoubleView, [&](ConstraintMaker& make) {
        make.top().equalTo(constraints::of(coinSelector).bottom());
        make.left().right().equalTo(accountTransferHeader);
    });
    constraints::makeConstraints(coinDoubleSelector, [&](ConstraintMaker& make) {
        make.edges().equalToSuperview();
        make.height().equalTo(72);
    });
    constraints::makeConstraints(amountView, [&](ConstraintMaker& make) {
        // Two rules place the amount field. The first, at priority 750, wants it 8 points under
        // the pair field and may give way; the second is required and keeps it at least 8 points
        // under the coin field. With the pair field laid out at 72 points, the amount field sits
        // 72 + 8 = 80 points below the coin field.
        make.top().equalTo(constraints::of(coinDoubleView).bottom()).offset(8).priority(750);
        make.top().greaterThanOrEqualTo(constraints::of(coinSelector).bottom()).offset(8);
        make.left().right().equalTo(accountTransferHeader);
        make.height().equalTo(90);
    });
    constraints::makeConstraints(grantsTipView, [&](ConstraintMaker& make) {
        make.top().equalTo(constraints::of(amountView).bottom()).offset(4);
        make.left().right().equalTo(accountTransferHeader);
    });
    constraints::makeConstraints(grantsTipBtn, [&](ConstraintMaker& make) {
        // No right edge is set, so the button is as wide as its title and the tip stays aligned to
        // the left.
        make.top().left().bottom().equalToSuperview();
        make.height().equalTo(24);
    });
    constraints::makeConstraints(transferNoticeContentLabel, [&](ConstraintMaker& make) {
        make.top().equalTo(constraints::of(grantsTipView).bottom()).offset(16);
        make.left().right().equalTo(accountTransferHeader);
        // Closes the vertical chain that runs from the header down to the notice, from which the
        // scrollable height follows. A new field has to be linked into this chain.
        make.bottom().equalToSuperview().offset(-16);
    });
}

// The order matters. The views come first, as the later steps write into them; `setupFlowState`
// gives both rows an account kind, without which the `refreshForm` inside `setupCoinFields`
// returns at once; the button is bound when the fields it watches exist; and balances are
// requested last, once the form can show them.
void EXAccountTransferVc::viewDidLoad() {
    BaseVC::viewDidLoad();
    buildViews();
    setupNavigation();
    std::weak_ptr<EXAccountTransferVc> weak = std::static_pointer_cast<EXAccountTransferVc>(shared_from_this());
    if (isPopRoot) {
        // `setupNavigation` has just created the bar, so the pointer is set. The navigation
        // controller is looked up when the button is tapped, not now.
        navigation_->customBackCallback = [weak] {
            auto self = weak.lock();
            if (auto nav = self ? self->navigationController() : nullptr) nav->popToRootViewControllerAnimated(true);
        };
    }
    prepareForFlow();
    accountTransferHeader->onTransferTapCallback = [weak] {
        if (auto self = weak.lock()) self->chooseTargetAccount();
    };
    accountTransferHeader->onTransferUpsidedownCallback = [weak](bool) {
        if (auto self = weak.lock()) self->onDirectionSwapped();
    };
    setupFlowState();
    if (transferFlow == EXTransferFlow::leverageToExchagne) coinDoubleView->setHidden(false);
    setupCoinFields();
    bindConfirmButton();
    loadBalances();
    transferNoticeContentLabel->setAttributedText(
        Keelbase::lineSpacingString(Keelbase::localized("content_transfer_notice"),
                                    Keelbase::ThemeFont::getFont(12, platform::UIFontWeight::medium),
                                    Keelbase::ThemeLabel::colorMedium(), 8, platform::NSTextAlignment::left));
}

void EXAccountTransferVc::setupNavigation() {
    auto bar = navigation();
    bar->setNavtype(NavType::listtitle);
    bar->middleTitle()->setText(Keelbase::localized("assets_action_transfer"));
    bar->setRightItems({Keelbase::localized("transfer_text_record")}, false, Keelbase::ThemeLabel::colorMedium(),
                       false);
    std::weak_ptr<EXAccountTransferVc> weak = std::static_pointer_cast<EXAccountTransferVc>(shared_from_this());
    // The records are chosen when the item is tapped, so they follow the counter account and coin
    // of that moment.
    bar->rightItemCallback = [weak](int) {
        if (auto self = weak.lock()) self->openTransferRecords();
    };
    // `onDirectionSwapped` runs this method again. The bar is reused then, and this check keeps it
    // from being added and constrained a second time.
    if (!bar->superview()) {
        view()->addSubview(bar);
        constraints::makeConstraints(bar, [&](ConstraintMaker& make) {
            make.top().left().right().equalToSuperview();
            make.height().equalTo(bar->fullHeight());
        });
    }
}

void EXAccountTransferVc::prepareForFlow() {
    if (transferFlow == EXTransferFlow::contractToExchagne) {
        reloadContractAccounts();
    } else if (transferFlow == EXTransferFlow::otcToExchange || transferFlow == EXTransferFlow::leverageToExchagne) {
        EXTransferVm::reloadSpotBalances();
    }
    std::weak_ptr<EXAccountTransferVc> weak = std::static_pointer_cast<EXAccountTransferVc>(shared_from_this());
    // `transferVm` asks for the sides when it needs them, so it sees the latest swap or account
    // pick. The answer is none when the screen is gone or a row has no account kind yet, and an
    // empty pair name is passed as no pair.
    transferVm->shownSides = [weak]() -> std::optional<EXTransferVm::Sides> {
        auto self = weak.lock();
        if (!self || !self->accountTransferHeader) return std::nullopt;
        const auto from = self->accountTransferHeader->sourceType();
        const auto to = self->accountTransferHeader->destinationType();
        if (!from || !to) return std::nullopt;
        return EXTransferVm::Sides{*from, *to,
                                   self->coinMapName.empty() ? std::nullopt : std::optional(self->coinMapName)};
    };
    // `to` is the account that received the money. The owner is told first, then the guide offers
    // to trade from that account.
    transferVm->onTransferSuccessCallback = [weak](EXAccountType to) {
        auto self = weak.lock();
        if (!self) return;
        if (self->onTrasferSuccessCallback) self->onTrasferSuccessCallback();
        self->showTradeGuide(to);
    };
}

void EXAccountTransferVc::reloadContractAccounts() {
    if (!offersAccount(EXAccountType::contract)) return;
    EXTransferVm::reloadContractAccounts();
}

void EXAccountTransferVc::setupFlowState() {
    // The upper row holds the spot account in each flow, whatever the flow's name suggests; the
    // flow decides just the lower row and the coin. The direction itself is the header's
    // `upsideDown` flag.
    auto& from = *accountTransferHeader->fromAccountView;
    auto& to = *accountTransferHeader->toAccountView;
    from.accountType = EXAccountType::coin;
    from.titleLabel->setText(Keelbase::localized(
        NetworkUI::shared().homeViewStatus() == 3 ? "onlyCo_assets_text_exchange" : "assets_text_exchange"));
    switch (transferFlow) {
        case EXTransferFlow::exchangeToOther: {
            canTransferType = defaultTransferTarget();
            to.titleLabel->setText(defaultTransferTargetTitle());
            // A symbol set by the opener wins over the one from `coinModel`. If the counter
            // account is OTC and its non-empty coin list lacks that symbol, the first listed coin
            // replaces it: "ABC" against a list of USDT and BTC becomes "USDT". With an empty list
            // the symbol stays, since there is nothing to check it against.
            if (symbol.empty()) {
                symbol = coinModel ? coinModel->coinName : "";
            } else if (canTransferType == EXAccountType::otc) {
                const auto& otcCoins = EXAppMarketManager::shared()->marketVm->otcCoinList;
                const bool listed = std::any_of(otcCoins.begin(), otcCoins.end(),
                                                [&](const auto& coin) { return coin && coin->name == symbol; });
                if (!otcCoins.empty() && !listed && otcCoins.front()) symbol = otcCoins.front()->name;
            }
            break;
        }
        case EXTransferFlow::otcToExchange:
            canTransferType = EXAccountType::otc;
            symbol = otcModel ? otcModel->coinSymbol : "";
            to.titleLabel->setText(otcAccountTitle());
            break;
        case EXTransferFlow::contractToExchagne:
            canTransferType = EXAccountType::contract;
            // With no contract account handed in, the symbol stays as it was;
            // `applyContractAccounts` sets it when the accounts arrive.
            if (contractModel) symbol = contractModel->quoteSymbol;
            to.titleLabel->setText(Keelbase::localized("assets_text_contract"));
            break;
        case EXTransferFlow::leverageToExchagne:
            canTransferType = EXAccountType::leverage;
            to.titleLabel->setText(Keelbase::localized("leverage_asset"));
            // Asked once the screen is in: the window of a sheet that opened it may still be closing.
            agreementOnAppear_ = true;
            break;
    }
    to.accountType = canTransferType;
    accountTransferHeader->setAccountCount(false);
    // "BTC/USDT" has its slash at 3, giving the coins "BTC" and "USDT". A coin set by the opener
    // is kept, otherwise the first one is taken. A name without a slash can't be split, so no
    // coins are listed and no balance is asked for.
    if (canTransferType == EXAccountType::leverage && coinMapName.find('/') != std::string::npos) {
        const auto slash = coinMapName.find('/');
        coinTitleArr = {coinMapName.substr(0, slash), coinMapName.substr(slash + 1)};
        if (coinName.empty()) coinName = coinTitleArr.front();
        fetchMarginPairBalance();
    }
}

void EXAccountTransferVc::viewDidAppear(bool animated) {
    BaseVC::viewDidAppear(animated);
    if (!agreementOnAppear_) return;
    // The screen appears again each time one pushed above it is closed. Clearing the flag first
    // makes the agreement come up a single time from here.
    agreementOnAppear_ = false;
    askMarginAgreement({});
}

// `accepted` may be empty, as in `viewDidAppear`, where nothing has to follow.
// `selectTargetAccount` passes a function that resumes the choice.
void EXAccountTransferVc::askMarginAgreement(std::function<void()> accepted) {
    // Money moves into margin trading only once its agreement is accepted.
    std::weak_ptr<EXAccountTransferVc> weak = std::static_pointer_cast<EXAccountTransferVc>(shared_from_this());
    EXMarginScreens::shared().askMarginAgreement(std::move(accepted), [weak] {
        if (auto self = weak.lock()) self->closeIfOnlyMargin();
    });
}

void EXAccountTransferVc::closeIfOnlyMargin() {
    const auto kinds = EXAppConfigManager::shared()->transferAccountTypes();
    // Leaves the screen only if margin is one of exactly two kinds, because then no other counter
    // account is left to use. With spot and margin the screen closes; with spot, margin and OTC it
    // stays, and another account can still be chosen.
    if (kinds.size() != 2 || std::find(kinds.begin(), kinds.end(), EXAccountType::leverage) == kinds.end()) return;
    if (auto nav = navigationController()) nav->popViewControllerAnimated(true);
}

void EXAccountTransferVc::setupCoinFields() {
    std::weak_ptr<EXAccountTransferVc> weak = std::static_pointer_cast<EXAccountTransferVc>(shared_from_this());
    coinSelector->textfieldDidTapBlock = [weak] {
        if (auto self = weak.lock()) self->chooseCoin();
    };
    coinDoubleSelector->textfieldDidTapBlock = [weak] {
        if (auto self = weak.lock()) self->chooseMarginPair();
    };
    refreshForm();
    amountView->titleLabel->setText(Keelbase::localized("charge_text_volume"));
    amountView->rightSendAllLabel->setText(Keelbase::localized("common_action_sendall"));
    amountView->setPlaceholderText(Keelbase::localized("transfer_tip_emptyVolume"), 14);
    // `amount` mirrors the field and is what gets submitted, so text put in from code must also
    // raise the value event, as `emptyAmount` does. Repeated equal texts are dropped.
    disposeBag_.insert(
        rx::ui::text(amountView->input()).distinctUntilChanged().subscribe([weak](const std::string& text) {
            auto self = weak.lock();
            if (!self) return;
            self->amount = text;
            self->updateConfirmButton();
        }));
}

void EXAccountTransferVc::bindConfirmButton() {
    std::weak_ptr<EXAccountTransferVc> weak = std::static_pointer_cast<EXAccountTransferVc>(shared_from_this());
    confirmBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->doTransferAction();
        },
        platform::UIControlEventTouchUpInside);
    // Both fields are filled from code, so these subscriptions depend on the value events that
    // `refreshForm` sends after setting the texts.
    for (const auto& field : {coinSelector->input(), coinDoubleSelector->input()}) {
        disposeBag_.insert(rx::ui::text(field).subscribe([weak](const std::string&) {
            if (auto self = weak.lock()) self->updateConfirmButton();
        }));
    }
    // The start and the end of a transfer both change whether confirming is possible, so the
    // button is worked out again at each.
    disposeBag_.insert(transferVm->transferring.subscribe([weak](bool) {
        if (auto self = weak.lock()) self->updateConfirmButton();
    }));
    updateConfirmButton();
}

// The one test behind both the button's state and `doTransferAction`, so the two can't disagree.
// It passes the texts on as filled or empty, together with the counter account, and leaves the
// decision to `transferVm`.
bool EXAccountTransferVc::canConfirm() const {
    return transferVm->canConfirm(amount, !coinSelector->input()->text().empty(),
                                  !coinDoubleSelector->input()->text().empty(), canTransferType);
}

void EXAccountTransferVc::updateConfirmButton() {
    if (confirmBtn) confirmBtn->setEnabled(canConfirm());
}

void EXAccountTransferVc::loadBalances() {
    auto store = EXAccountBalanceManager::shared();
    // A balance the opener handed in is not asked for again here; it is already on the form.
    if (offersAccount(EXAccountType::otc) && !otcModel) EXTransferVm::reloadOtcAccounts();
    if (!coinModel) EXTransferVm::reloadSpotBalances();
    // Whether the contract account is open is asked here: what the contracts
    // tab last learned is forgotten at a logout, and that tab may not have
    // opened since the login.
    if (transferFlow != EXTransferFlow::contractToExchagne) reloadContractAccounts();
    std::weak_ptr<EXAccountTransferVc> weak = std::static_pointer_cast<EXAccountTransferVc>(shared_from_this());
    // The store is shared and these are assigned, not added, so this screen takes the place of
    // whoever set them before. The weak pointers let the store outlive the screen.
    store->accountCallback = [weak](const std::shared_ptr<EXAccountBalanceModel>&) {
        if (auto self = weak.lock()) self->applySpotCoin();
    };
    store->otcAccountCallback = [weak](const std::shared_ptr<EXOTCAccountListModel>&) {
        if (auto self = weak.lock()) self->applyOtcAccounts();
    };
    store->swapAccountCallback = [weak](const std::vector<EXContractAccountModel>&) {
        if (auto self = weak.lock()) self->applyContractAccounts();
    };
}

void EXAccountTransferVc::applySpotCoin() {
    const auto& rows = EXAccountBalanceManager::shared()->accountModel->allCoinMapList;
    // Emptied before the search, so a coin missing from the new list doesn't keep its old balance.
    coinModel.reset();
    for (const auto& row : rows)
        if (row.coinName == symbol) coinModel = row;
    // A margin transfer goes by `coinName`, not `symbol`, so its spot balance needs its own
    // search. It stays "0" when the coin isn't listed. Both fields receive the same figure,
    // because it belongs to the one coin chosen, whichever half of the pair that is.
    if (!coinName.empty() && canTransferType == EXAccountType::leverage) {
        std::string spot = "0";
        for (const auto& row : rows)
            if (row.coinName == coinName) spot = row.normal_balance;
        leverModel.quoteEXNormalBalance = spot;
        leverModel.baseExNormalBalance = spot;
    }
    refreshForm();
}

void EXAccountTransferVc::applyOtcAccounts() {
    // Cleared first for the same reason as the spot row: without a match, no old OTC balance
    // remains.
    otcModel.reset();
    for (const auto& row : EXAccountBalanceManager::shared()->otcAccountModel->allCoinMap) {
        if (row.coinSymbol == symbol) {
            otcModel = row;
            break;
        }
    }
    refreshForm();
}

void EXAccountTransferVc::applyContractAccounts() {
    contractModels = EXAccountBalanceManager::shared()->swapAccountModels;
    if (contractModels.empty()) return;
    // The first account is the default, replaced by the one whose `quoteSymbol` equals the current
    // symbol. With accounts BTC and USDT and the symbol "USDT", the second is taken; with the
    // symbol "ETH", BTC stays.
    contractModel = contractModels.front();
    if (!symbol.empty()) {
        for (const auto& account : contractModels)
            if (account.quoteSymbol == symbol) contractModel = account;
    }
    // For another counter account the contract data is just kept ready. Going on would overwrite
    // the symbol of the coin being transferred with the contract's.
    if (canTransferType != EXAccountType::contract) return;
    symbol = contractModel->quoteSymbol;
    // A contract's margin coin can go by another name than the spot coin behind it. This map leads
    // from the first to the second, and the spot balance is looked up under the mapped name.
    const auto& origins = Swap::EXSwapPublicInfo::shared().maiginOrignPair;
    const auto origin = origins.find(symbol);
    const std::string spotCoin = origin == origins.end() ? std::string() : origin->second;
    coinModel.reset();
    for (const auto& row : EXAccountBalanceManager::shared()->accountModel->allCoinMapList)
        if (row.coinName == spotCoin) coinModel = row;
    refreshForm();
}

void EXAccountTransferVc::fetchMarginPairBalance() {
    if (coinMapName.empty()) return;
    std::weak_ptr<EXAccountTransferVc> weak = std::static_pointer_cast<EXAccountTransferVc>(shared_from_this());
    transferVm->fetchMarginPairBalance(coinMapName, [weak](const EXMarginPairFunds& record) {
        auto self = weak.lock();
        if (!self) return;
        // The reply replaces the whole record, including the two spot fields that `applySpotCoin`
        // writes. Calling that right after puts them back and redraws the form.
        self->leverModel = record;
        self->applySpotCoin();
    });
}

void EXAccountTransferVc::selectCoin(const std::string& name, const std::string& originCoin, bool useOriginCoin) {
    // With `useOriginCoin` false the second name is ignored. Whichever name is taken becomes
    // `symbol`, and the three searches below all use it.
    symbol = useOriginCoin ? originCoin : name;
    auto store = EXAccountBalanceManager::shared();
    for (const auto& row : store->accountModel->allCoinMapList)
        if (row.coinName == symbol) coinModel = row;
    for (const auto& row : store->otcAccountModel->allCoinMap) {
        if (row.coinSymbol == symbol) {
            otcModel = row;
            break;
        }
    }
    for (const auto& account : store->swapAccountModels)
        if (account.quoteSymbol == symbol) contractModel = account;
    // The typed amount was meant for the previous coin, so it is dropped before the new balance is
    // shown.
    emptyAmount();
    refreshForm();
}

// Picking a pair also resets the coin to its first half: "ETH/USDT" gives "ETH" and "USDT" to
// choose from, with "ETH" selected. The form isn't redrawn here but when the balance reply
// arrives.
void EXAccountTransferVc::selectMarginPair(const std::string& pair) {
    coinMapName = pair;
    if (const auto slash = pair.find('/'); slash != std::string::npos) {
        coinTitleArr = {pair.substr(0, slash), pair.substr(slash + 1)};
        coinName = coinTitleArr.front();
    }
    fetchMarginPairBalance();
}

void EXAccountTransferVc::selectMarginCoin(std::size_t index) {
    // This is the upper bound check for the coin sheet, whose callback in `chooseCoin` rejects
    // negative indexes only. It also covers an empty coin list.
    if (index >= coinTitleArr.size()) return;
    coinName = coinTitleArr[index];
    coinSelector->setInputText(coinDisplayName(coinName));
    applySpotCoin();
    emptyAmount();
}

// Gathers what is known about each account and lets `EXTransferVm::sourceRecord` pick the balance
// for `kind`. Accounts that haven't loaded leave their facts at the defaults. The result lands in
// `fromModel`, which feeds the shown limit, the submit call and the choice in
// `reloadSourceBalance`.
void EXAccountTransferVc::fillSourceRecord(EXAccountType kind) {
    EXTransferSourceFacts facts;
    facts.counter = canTransferType;
    facts.marginCoin = coinName;
    facts.margin = leverModel;
    if (coinModel) facts.spotBalance = coinModel->normal_balance;
    if (otcModel) facts.otcBalance = otcModel->normal;
    if (contractModel) {
        facts.contractKey = contractModel->contractAccountType;
        facts.contractBalance = contractModel->canUseBalance;
    }
    const auto record = EXTransferVm::sourceRecord(kind, facts);
    fromModel.key = record.key;
    fromModel.balance = record.balance;
}

void EXAccountTransferVc::reloadSourceBalance() {
    // Key "1" stands for the spot account as the source; for other keys the counter account is
    // asked again. `fromModel` therefore has to be filled for the present direction before this is
    // called.
    if (fromModel.key == "1") {
        EXTransferVm::reloadSpotBalances();
        return;
    }
    switch (canTransferType) {
        case EXAccountType::leverage:
            fetchMarginPairBalance();
            break;
        case EXAccountType::contract:
            reloadContractAccounts();
            break;
        case EXAccountType::otc:
            EXTransferVm::reloadOtcAccounts();
            break;
        default:
            break;
    }
}

// Gives the coupon part of the spot row's balance, or an empty string for none, which
// `refreshForm` takes as no tip. It applies only after a swap, when the counter account is the
// source, and only if the coupon is bigger than zero.
std::string EXAccountTransferVc::couponAmount() const {
    if (accountTransferHeader->upsideDown && coinModel && Keelbase::isBig(coinModel->coupon_balance, "0"))
        return coinModel->coupon_balance;
    return "";
}

void EXAccountTransferVc::refreshForm() {
    const auto source = accountTransferHeader->sourceType();
    // Nothing can be drawn until both rows have an account kind.
    if (!source || !accountTransferHeader->destinationType()) return;
    // Comes first, because the balance written into the amount field below is read from
    // `fromModel`.
    fillSourceRecord(*source);
    const auto prefix = Keelbase::localized("transfer_tip_maxTransfer");
    if (canTransferType == EXAccountType::leverage) {
        grantsTipView->setHidden(true);
        coinDoubleSelector->setInputText(pairDisplayName(coinMapName));
        // Setting a text from code raises no event on the control, so it is sent by hand. Without
        // it the subscriptions in `bindConfirmButton` would miss the change and the button could
        // keep an outdated state.
        coinDoubleSelector->input()->sendActionsForControlEvents(platform::UIControlEventValueChanged);
        coinSelector->setInputText(coinDisplayName(coinName));
        coinSelector->input()->sendActionsForControlEvents(platform::UIControlEventValueChanged);
        amountView->symbol = coinName;
        amountView->leftSymbolLabel->setText(coinDisplayName(coinName));
        // Cleared for the spot side first, so that the "8" set for the margin side doesn't stay
        // behind when a swap makes spot the source again.
        amountView->decimal.clear();
        amountView->setAmountText(fromModel.balance, prefix, false);
        if (*source == EXAccountType::leverage) {
            amountView->decimal = "8";
            amountView->setAmountText(fromModel.balance, prefix, true);
        }
        // A balance that comes back while a transfer is held keeps what was typed.
        if (!transferVm->transferring.value()) emptyAmount();
        return;
    }
    // Unlike the margin branch, this part leaves the typed amount alone, so a late balance reply
    // doesn't wipe it. `selectCoin` and `onDirectionSwapped` clear it themselves.
    amountView->symbol = symbol;
    amountView->leftSymbolLabel->setText(coinDisplayName(symbol));
    coinSelector->setInputText(coinDisplayName(symbol));
    coinSelector->input()->sendActionsForControlEvents(platform::UIControlEventValueChanged);
    const auto coupon = couponAmount();
    if (coupon.empty()) {
        amountView->setAmountText(fromModel.balance, prefix, false);
        grantsTipView->setHidden(true);
        return;
    }
    // A coupon is part of the balance but can't be moved, so the tip names its amount and the
    // limit below is worked out from the balance and the coupon together.
    grantsTipView->setHidden(false);
    const std::string tip = "(" + Keelbase::localized("contract_tips_noExperience") + amountWithCoin(symbol, coupon) +
                            (contractModel ? contractModel->quoteSymbol : "") + ")";
    grantsTipBtn->setTitle(tip, platform::UIControlStateNormal);
    grantsTipBtn->setTitleColor(Keelbase::ThemeLabel::colorMedium(), platform::UIControlStateNormal);
    grantsTipBtn->titleLabel()->setFont(Keelbase::ThemeFont::SecondaryRegular());
    amountView->setAmountText(EXTransferVm::availableBesideCoupon(fromModel.balance, coupon), prefix, false);
}

void EXAccountTransferVc::emptyAmount() {
    // `amount` is cleared directly as well as through the field, so it is already empty when the
    // event makes the button check itself again.
    amount.clear();
    amountView->input()->setText("");
    amountView->input()->sendActionsForControlEvents(platform::UIControlEventValueChanged);
}

void EXAccountTransferVc::doTransferAction() {
    // Checked again at the tap, so the result doesn't rest on how recently the button was updated.
    if (!canConfirm()) return;
    const auto source = accountTransferHeader->sourceType();
    const auto destination = accountTransferHeader->destinationType();
    if (!source || !destination) return;
    // Margin transfers keep their coin in `coinName`, the others in `symbol`. The pair name is
    // passed along in either case.
    const std::string coin = canTransferType == EXAccountType::leverage ? coinName : symbol;
    (void)transferVm->submit(*source, *destination, amount, fromModel.balance, coin, coinMapName);
}

// Shows a sheet of rows and reports the index picked. Indexes outside the rows are dropped here,
// so `picked` may use its index without a check, provided its own list is as long as `rows`. The
// -1 leaves no row marked as current.
void EXAccountTransferVc::pickFrom(const std::string& titleKey, const std::vector<std::string>& rows,
                                   std::function<void(std::size_t)> picked) {
    auto sheet = EXActionSheetView::create();
    sheet->showOptions(Keelbase::localized(titleKey), rows, -1);
    sheet->actionIdxCallback = [picked = std::move(picked), count = rows.size()](int index) {
        if (index >= 0 && static_cast<std::size_t>(index) < count) picked(static_cast<std::size_t>(index));
    };
    Keelbase::KeelbaseAlert::showSheet(sheet, true, true, false);
}

void EXAccountTransferVc::chooseTargetAccount() {
    // The configured kinds are narrowed by whether a contract account is open, so the sheet can be
    // shorter than the configuration.
    const auto options = EXTransferVm::counterAccountsOffered(EXAppConfigManager::shared()->transferAccountTypes(),
                                                              Swap::SLUserConfig::checkHasOpenContract());
    std::vector<std::string> titles;
    // The titles keep the order of `options`, since the callback turns a row index back into a
    // kind. A kind that is neither OTC nor contract gets the margin title, so a new kind needs its
    // own case here.
    for (const auto kind : options)
        titles.push_back(kind == EXAccountType::otc        ? otcAccountTitle()
                         : kind == EXAccountType::contract ? Keelbase::localized("assets_text_contract")
                                                           : Keelbase::localized("leverage_asset"));
    auto sheet = EXActionSheetView::create();
    sheet->showOptions(std::nullopt, titles, -1);
    std::weak_ptr<EXAccountTransferVc> weak = std::static_pointer_cast<EXAccountTransferVc>(shared_from_this());
    sheet->actionIdxCallback = [weak, options](int index) {
        auto self = weak.lock();
        if (self && index >= 0 && static_cast<std::size_t>(index) < options.size())
            self->selectTargetAccount(options[static_cast<std::size_t>(index)]);
    };
    Keelbase::KeelbaseAlert::showSheet(sheet, true, true, false);
}

void EXAccountTransferVc::selectTargetAccount(EXAccountType kind) {
    std::weak_ptr<EXAccountTransferVc> weak = std::static_pointer_cast<EXAccountTransferVc>(shared_from_this());
    auto& lower = *accountTransferHeader->toAccountView;
    // OTC and margin need a second choice, a coin or a pair, and change the header when it is
    // made. The contract account has a default coin and switches at once.
    switch (kind) {
        case EXAccountType::otc: {
            // The counter account changes only once a coin is picked: backing
            // out keeps the header and the form as they were.
            std::vector<std::string> names;
            const auto coins = EXAppMarketManager::shared()->marketVm->otcCoinList;
            // A null coin still adds a blank row, which keeps the row indexes equal to those of
            // `coins`; the callback then refuses such a row. `coins` is a copy, so a market reload
            // while the sheet is open can't shift them.
            for (const auto& coin : coins) names.push_back(coin ? coin->name : "");
            pickFrom("charge_action_selectCoin", names, [weak, coins](std::size_t index) {
                auto self = weak.lock();
                if (!self || !coins[index]) return;
                self->canTransferType = EXAccountType::otc;
                self->coinDoubleView->setHidden(true);
                self->accountTransferHeader->toAccountView->titleLabel->setText(otcAccountTitle());
                self->accountTransferHeader->toAccountView->accountType = EXAccountType::otc;
                // Has to come last: it redraws the form, which reads the counter account and the
                // row's kind set just above.
                self->selectCoin(coins[index]->name, coins[index]->name, false);
            });
            return;
        }
        case EXAccountType::leverage: {
            // Asked first; its confirm comes back here once accepted.
            if (EXMarginScreens::shared().marginAgreementDue()) {
                askMarginAgreement([weak] {
                    if (auto self = weak.lock()) self->selectTargetAccount(EXAccountType::leverage);
                });
                return;
            }
            std::vector<std::string> names;
            const auto pairs = EXAppMarketManager::shared()->marketVm->leverMarketList;
            for (const auto& pair : pairs) names.push_back(pair ? pairDisplayName(pair->name) : "");
            pickFrom("charge_action_selectCoin", names, [weak, pairs](std::size_t index) {
                auto self = weak.lock();
                if (!self || !pairs[index]) return;
                self->canTransferType = EXAccountType::leverage;
                // Cleared right away, because the form itself is redrawn only when the new pair's
                // balance comes in.
                self->emptyAmount();
                self->coinDoubleView->setHidden(false);
                self->accountTransferHeader->toAccountView->titleLabel->setText(Keelbase::localized("leverage_asset"));
                self->accountTransferHeader->toAccountView->accountType = EXAccountType::leverage;
                self->selectMarginPair(pairs[index]->name);
            });
            return;
        }
        case EXAccountType::contract: {
            // The reply comes later, so the coin below is chosen from the accounts already stored.
            // `applyContractAccounts` then keeps that coin if the fresh list has it.
            reloadContractAccounts();
            canTransferType = EXAccountType::contract;
            emptyAmount();
            coinDoubleView->setHidden(true);
            lower.titleLabel->setText(Keelbase::localized("assets_text_contract"));
            lower.accountType = EXAccountType::contract;
            // The contract account's default coin: USDT when held, else the first.
            const auto& accounts = EXAccountBalanceManager::shared()->swapAccountModels;
            // With accounts BTC and USDT this starts as "BTC" and the loop changes it to "USDT";
            // with BTC and ETH it stays "BTC"; with no accounts it is "USDT" from the start.
            std::string coin = accounts.empty() ? "USDT" : accounts.front().quoteSymbol;
            for (const auto& account : accounts)
                if (account.quoteSymbol == "USDT") coin = "USDT";
            selectCoin(coin, coin, false);
            return;
        }
        default:
            return;
    }
}

// What can be chosen depends on the counter account: the two halves of the pair for margin, the
// loaded contract accounts for contract, and the OTC coin list otherwise.
void EXAccountTransferVc::chooseCoin() {
    coinSelector->normalStyle();
    std::weak_ptr<EXAccountTransferVc> weak = std::static_pointer_cast<EXAccountTransferVc>(shared_from_this());
    if (canTransferType == EXAccountType::leverage) {
        std::vector<std::string> names;
        int selected = 0;
        for (std::size_t i = 0; i < coinTitleArr.size(); ++i) {
            names.push_back(coinDisplayName(coinTitleArr[i]));
            // The field holds a display name, so display names are compared. For the coins BTC and
            // USDT with USDT shown, row 1 is marked; with no match it stays at row 0.
            if (names.back() == coinSelector->input()->text() && selected == 0) selected = static_cast<int>(i);
        }
        auto sheet = EXActionSheetView::create();
        sheet->showOptions(std::nullopt, names, selected);
        sheet->actionIdxCallback = [weak](int index) {
            if (auto self = weak.lock(); self && index >= 0) self->selectMarginCoin(static_cast<std::size_t>(index));
        };
        Keelbase::KeelbaseAlert::showSheet(sheet, true, true, false);
        return;
    }
    if (canTransferType == EXAccountType::contract) {
        std::vector<std::string> names;
        for (const auto& account : contractModels) names.push_back(coinDisplayName(account.quoteSymbol));
        // The callback keeps its own copy of the accounts, because a balance reply can replace
        // `contractModels` while the sheet is open.
        pickFrom("charge_action_selectCoin", names, [weak, accounts = contractModels](std::size_t index) {
            if (auto self = weak.lock())
                self->selectCoin(accounts[index].quoteSymbol, accounts[index].originalCoin, true);
        });
        return;
    }
    std::vector<std::string> names;
    const auto coins = EXAppMarketManager::shared()->marketVm->otcCoinList;
    for (const auto& coin : coins) names.push_back(coin ? coin->name : "");
    pickFrom("charge_action_selectCoin", names, [weak, coins](std::size_t index) {
        auto self = weak.lock();
        if (self && coins[index]) self->selectCoin(coins[index]->name, coins[index]->name, false);
    });
}

// Changes the pair alone. The counter account is already margin when this field is visible, so the
// header needs no update.
void EXAccountTransferVc::chooseMarginPair() {
    coinDoubleSelector->normalStyle();
    std::vector<std::string> names;
    const auto pairs = EXAppMarketManager::shared()->marketVm->leverMarketList;
    for (const auto& pair : pairs) names.push_back(pair ? pairDisplayName(pair->name) : "");
    std::weak_ptr<EXAccountTransferVc> weak = std::static_pointer_cast<EXAccountTransferVc>(shared_from_this());
    pickFrom("title_choose_symbol", names, [weak, pairs](std::size_t index) {
        auto self = weak.lock();
        if (!self || !pairs[index]) return;
        self->emptyAmount();
        self->selectMarginPair(pairs[index]->name);
    });
}

// The header has flipped its flag by now. `refreshForm` must precede `reloadSourceBalance`: it
// refills `fromModel` for the new source, and the reload reads that key to decide which account to
// ask.
void EXAccountTransferVc::onDirectionSwapped() {
    setupNavigation();
    refreshForm();
    emptyAmount();
    reloadSourceBalance();
}

void EXAccountTransferVc::showTradeGuide(EXAccountType destination) {
    auto alert = EXNormalAlert::create();
    alert->configTwoButtons(Keelbase::localized("transfer_text_guideTransaction"), "",
                            Keelbase::localized("common_text_close"),
                            Keelbase::localized("transfer_action_goTransaction"));
    std::weak_ptr<EXAccountTransferVc> weak = std::static_pointer_cast<EXAccountTransferVc>(shared_from_this());
    alert->alertCallback = [weak, destination](int index) {
        // The strong pointer keeps the screen alive through the callback, even though `goToTrade`
        // may pop it off the stack.
        auto self = weak.lock();
        if (!self) return;
        if (index == 0) self->goToTrade(destination);
        // Runs for both buttons: the transfer has changed the source balance, and the amount typed
        // for it is used up.
        self->reloadSourceBalance();
        self->emptyAmount();
    };
    Keelbase::KeelbaseAlert::showAlert(alert, 20, false);
}

void EXAccountTransferVc::goToTrade(EXAccountType destination) {
    // The pop isn't animated, so the stack is back at its root before the navigator opens the
    // trade screen.
    if (auto nav = navigationController()) nav->popToRootViewControllerAnimated(false);
    auto& navigator = EXScreenNavigator::shared();
    switch (destination) {
        case EXAccountType::leverage:
            // The pair "BTC/USDT" is opened as "btcusdt".
            navigator.openSpotTrade(lowerTransferText(withoutSlash(coinMapName)), "leverBuy");
            return;
        case EXAccountType::otc:
            navigator.openOtcTrade(symbol, "");
            return;
        case EXAccountType::coin: {
            const auto vm = EXAppMarketManager::shared()->marketVm;
            CoinMapPtr pair;
            // After a margin transfer the spot screen should open on the same pair, so the market
            // list is searched with both names in lower case and without the slash. For other
            // counter accounts there is just a coin, and the market manager supplies a pair for
            // it.
            if (canTransferType == EXAccountType::leverage) {
                const auto wanted = lowerTransferText(withoutSlash(coinMapName));
                for (const auto& p : vm->marketList)
                    if (p && lowerTransferText(p->symbol) == wanted && !p->name.empty()) pair = p;
            } else {
                pair = EXAppMarketManager::shared()->pairForCoin(symbol);
            }
            if (pair && !pair->name.empty()) {
                navigator.openSpotTrade(pair->symbol, "buy");
            } else {
                // Reached when no pair trades this coin. The stack is already at its root then, so
                // the message appears there and not on the form.
                NetworkUI::shared().showFail(Keelbase::localized("common_tip_coinTradeNotOpen"));
            }
            return;
        }
        default:
            navigator.openContractTrade(symbol, "");
            return;
    }
}

void EXAccountTransferVc::openTransferRecords() {
    if (canTransferType == EXAccountType::contract) {
        auto records = EXSwapTransferRecordVc::create();
        records->symbol = symbol;
        if (auto nav = navigationController()) nav->pushViewController(records, true);
        return;
    }
    if (canTransferType == EXAccountType::leverage) {
        // The margin screens may return no record screen; a general jump with the symbol is used
        // in that case. If there is a screen but no navigation controller, nothing opens.
        auto records = EXMarginScreens::shared().makeTransferRecords(coinMapName, coinName);
        auto nav = navigationController();
        if (records && nav) {
            nav->pushViewController(records, true);
        } else if (!records) {
            EXScreenNavigator::shared().openCommonJump("account_transfer_record", symbol, "");
        }
        return;
    }
    // What remains after contract and margin is OTC, whose transfers are listed in the general
    // history under its own scene.
    auto history = EXChargeHistoryVc::create();
    history->historyScene = EXJournalListSceneKey::otctransfer;
    history->symbol = symbol;
    if (auto nav = navigationController()) nav->pushViewController(history, true);
}

void EXAccountTransferVc::showGiftNotice() {
    auto alert = EXNormalAlert::create();
    alert->configAlert(Keelbase::localized("contract_swap_gift"), Keelbase::localized("contract_tips_experienceGold"),
                       Keelbase::localized("alert_common_iknow"), 2);
    Keelbase::KeelbaseAlert::showAlert(alert, 20, false);
}

}  // namespace Tradehall
