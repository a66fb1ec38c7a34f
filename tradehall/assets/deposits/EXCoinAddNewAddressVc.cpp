/*
 * Runs the form that adds a withdrawal address. Loading builds the views, adapts them to the coin,
 * binds the inputs and fills the chain selector; typed or scanned text then flows into optional
 * fields, and input changes re-evaluate the confirm button. Confirming opens a sheet of
 * verification codes, whose answer goes to the address book model, and that model's callbacks
 * refresh the button, tell the opener and pop the screen. The coin and main chain names have to be
 * set before the view loads, because the title, tag row and selector are derived from them there.
 */
#include "tradehall/assets/deposits/EXCoinAddNewAddressVc.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/TextTemplate.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/ui/misc/EXScanVc.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "libs/rx/CombineLatest.hpp"
#include "libs/rx/UIBindings.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UITextField.hpp"
#include "tradehall/assets/deposits/EXWalletSupport.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/sheets/EXActionSheetView.hpp"
#include "tradehall/base/kit/sheets/EXInputFieldsSheet.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"
#include "tradehall/base/kit/views/buttons/EXTextButton.hpp"

namespace Tradehall {

namespace {
using constraints::ConstraintMaker;
using Keelbase::localized;

}  // namespace

EXCoinAddNewAddressVc::EXCoinAddNewAddressVc() = default;

// The bar is created once and tied to addressScroll at that moment, so the first call has to come
// after the scroll view exists. buildViews keeps that order.
std::shared_ptr<EXNavigation> EXCoinAddNewAddressVc::navigation() {
    if (!navigation_) {
        navigation_ =
            EXNavigation::create("", Keelbase::ThemeLabel::colorLite(), 18, addressScroll, shared_from_this(), false);
        navigation_->setBackgroundColor(Keelbase::ThemeView::bg());
    }
    return navigation_;
}

void EXCoinAddNewAddressVc::largeTitleValueChanged(platform::CGFloat height) {
    // A height reported before the layout exists is dropped; buildViews starts from the bar's full
    // height anyway.
    if (topConstraint_) topConstraint_->updateOffset(height);
}

void EXCoinAddNewAddressVc::buildViews() {
    addressScroll = platform::UIScrollView::create();
    linkNameBackView = platform::UIView::create();
    emptyAddressView = EXCoinWithDrawEmptyAddress::create();
    emptyTagView = EXCoinWithDrawEmptyTagView::create();
    emptyRemarkView = EXCoinWithDrawEmptyRemark::create();
    trustView = EXCoinWithdrawTrustView::create();
    footerBar = EXCoinWithdrawFooter::create();
    auto root = view();
    root->addSubview(addressScroll);
    root->addSubview(footerBar);
    const auto width = platform::UIScreen::mainScreen().bounds().size.width;
    // The trust note is measured before it is laid out: wrap it at the column's width less its margins.
    trustView->contentLabel->setPreferredMaxLayoutWidth(width - 32);
    // The parts run down a column that tells the scroll view how far the form reaches.
    auto column = walletScrollColumn(addressScroll, width);
    const auto tops = walletColumnParts(
        column, {linkNameBackView, emptyAddressView, emptyTagView, emptyRemarkView, trustView}, 0, 8, 16, 16);
    // The returned top constraints follow the order of the parts, so index 3 belongs to the remark
    // row (chain 0, address 1, tag 2, remark 3). Adding a part ahead of it shifts this index.
    remarkUnderTag_ = tops[3];
    remarkUnderAddress_ = constraints::makeConstraints(emptyRemarkView, [&](ConstraintMaker& make) {
                              make.top().equalTo(constraints::of(emptyAddressView).bottom()).offset(8);
                          }).front();
    // Two active tops would pull the remark row to two places at once, so the alternative one is
    // made here but stays off until showTagRow swaps them.
    remarkUnderAddress_->deactivate();
    // The chain row is collapsed to nothing until setupChainSelector knows how tall the selector
    // is.
    chainHeight_ = constraints::makeConstraints(linkNameBackView, [&](ConstraintMaker& make) {
                       make.height().equalTo(0);
                   }).front();
    // Added after the scroll view so that the bar is drawn above the form scrolling beneath it.
    root->addSubview(navigation());
    // Kept apart from the other edges because largeTitleValueChanged moves only this one as the
    // title grows and shrinks.
    topConstraint_ = constraints::makeConstraints(addressScroll, [&](ConstraintMaker& make) {
                         make.top().equalToSuperview().offset(navigation()->fullHeight());
                     }).front();
    constraints::makeConstraints(addressScroll, [&](ConstraintMaker& make) {
        make.left().right().equalToSuperview();
        make.bottom().equalTo(constraints::of(footerBar).top());
    });
    constraints::makeConstraints(footerBar, [&](ConstraintMaker& make) {
        make.left().right().equalToSuperview();
        // Lifts the footer clear of the bottom safe area; its 90 points of height come on top of
        // that inset.
        make.bottom().equalToSuperview().offset(-EXAppUIDefines::bottomSafeAreaInset());
        make.height().equalTo(90);
    });
}

// Hiding the view alone would leave its gap, so the remark row is hung from another neighbour. The
// old constraint is released before the new one is activated, which keeps the two from
// conflicting.
void EXCoinAddNewAddressVc::showTagRow(bool shown) {
    emptyTagView->setHidden(!shown);
    // A hidden tag row gives its place to the remark row.
    (shown ? remarkUnderAddress_ : remarkUnderTag_)->deactivate();
    (shown ? remarkUnderTag_ : remarkUnderAddress_)->activate();
}

void EXCoinAddNewAddressVc::viewDidLoad() {
    BaseVC::viewDidLoad();
    buildViews();
    auto bar = navigation();
    bar->middleTitle()->setText(Keelbase::formatWithArguments(localized("add_address_title"), {coinSymbol}));
    // Large title while the form rests at its top; the bar sizes itself.
    bar->setNavtype(NavType::list);
    // Without a coin the tag row keeps its built layout and the scan button gets no handler.
    if (!coinSymbol.empty()) {
        emptyAddressView->withdrawAddress->addressBtn->setHidden(true);
        emptyAddressView->withdrawAddress->seperatorLine->setHidden(true);
        showTagRow(coinNeedsTag(coinSymbol));
        // The address view belongs to this screen and stores the callback, so a strong capture
        // would form a cycle and keep both alive.
        std::weak_ptr<EXCoinAddNewAddressVc> weak = std::static_pointer_cast<EXCoinAddNewAddressVc>(shared_from_this());
        emptyAddressView->onQRScanCallback = [weak] {
            if (auto self = weak.lock()) self->openScanner();
        };
    }
    // Both steps use views made by buildViews, and the selector also needs chainHeight_.
    bindInputs();
    setupChainSelector();
}

void EXCoinAddNewAddressVc::bindInputs() {
    std::weak_ptr<EXCoinAddNewAddressVc> weak = std::static_pointer_cast<EXCoinAddNewAddressVc>(shared_from_this());
    footerBar->footerTitle->setHidden(true);
    auto address = rx::ui::text(emptyAddressView->withdrawAddress->input());
    auto tag = rx::ui::text(emptyTagView->tagView->input());
    auto remark = rx::ui::text(emptyRemarkView->remarkField->input());
    disposeBag_.insert(remark.subscribe([weak](const std::string& t) {
        if (auto self = weak.lock()) self->addressRemark = t;
    }));
    disposeBag_.insert(tag.subscribe([weak](const std::string& t) {
        if (auto self = weak.lock()) self->addressTag = t;
    }));
    // Repeats of the same text are filtered out before they reach newAddress.
    disposeBag_.insert(address.distinctUntilChanged().subscribe([weak](const std::string& t) {
        if (auto self = weak.lock()) self->newAddress = t;
    }));
    // combineLatest first emits once all three inputs have produced a value, and after that on a
    // change to one of them. The combined values are ignored because updateConfirm reads the
    // fields themselves.
    disposeBag_.insert(rx::combineLatest(rx::Observable<std::string>(address), rx::Observable<std::string>(tag),
                                         rx::Observable<std::string>(remark))
                           .subscribe([weak](const auto&) {
                               if (auto self = weak.lock()) self->updateConfirm();
                           }));
    // The first tap of a burst opens the sheet; a save in flight holds the button.
    disposeBag_.insert(rx::ui::tap(footerBar->confirmBtn).throttle(1.0, false).subscribe([weak](const rx::Unit&) {
        auto self = weak.lock();
        if (self && !self->book()->saving()) self->submitAddNewAddress();
    }));
}

// Runs on input changes and whenever the model reports a change in saving. With address and remark
// filled and the tag empty, a coin that needs a tag keeps the button disabled, while a coin
// without tags enables it.
void EXCoinAddNewAddressVc::updateConfirm() {
    const bool tagged = coinNeedsTag(coinSymbol);
    const bool filled = !emptyAddressView->withdrawAddress->input()->text().empty() &&
                        !emptyRemarkView->remarkField->input()->text().empty() &&
                        (!tagged || !emptyTagView->tagView->input()->text().empty());
    footerBar->confirmBtn->setEnabled(filled && !book()->saving());
}

void EXCoinAddNewAddressVc::setupChainSelector() {
    // Old selectors are cleared first, so running the setup again does not stack a second one on
    // top.
    for (const auto& sub : linkNameBackView->subviews()) sub->removeFromSuperview();
    auto chains = EXAppMarketManager::shared()->chainsForCoin(mainChainName, EXAssetToolBarAction::none);
    // No chains for this coin means there is nothing to choose: the row is hidden and its height
    // returned to 0 so it leaves no blank band.
    if (chains.empty()) {
        linkNameBackView->setHidden(true);
        chainHeight_->updateOffset(0);
        return;
    }
    // Leaves only the entry named coinSymbol, so the address is saved for the chain the screen was
    // opened with: from A, B and C with coinSymbol B, only B remains. Null entries are dropped
    // too, before their name is read.
    std::erase_if(chains, [&](const CoinListPtr& c) { return !c || c->name != coinSymbol; });
    const auto width = platform::UIScreen::mainScreen().bounds().size.width;
    // The frame starts with zero height; the selector's own height is read back at the end to size
    // the row.
    chainSelector = EXFollowCoinListView::initWithSymbol(chains, coinSymbol, {0, 0, width - 32, 0});
    std::weak_ptr<EXCoinAddNewAddressVc> weak = std::static_pointer_cast<EXCoinAddNewAddressVc>(shared_from_this());
    // Set before the tap made in code further down, so that a choice reported by it already has a
    // receiver.
    chainSelector->selectCoinBlock = [weak](const CoinListEntity& chain) {
        if (auto self = weak.lock()) self->coinSymbol = chain.name;
    };
    // Finds the button of the current coin by its tag, baseNumber plus its index, so index 0 is
    // baseNumber itself. Going through the tap handler puts the selector in the same state as a
    // user's tap, and the cast skips a view that is not a button.
    for (std::size_t i = 0; i < chainSelector->followCoinListArr.size(); ++i) {
        if (chainSelector->followCoinListArr[i] && chainSelector->followCoinListArr[i]->name == coinSymbol) {
            if (auto button = std::dynamic_pointer_cast<EXTextButton>(
                    chainSelector->viewWithTag(EXFollowCoinListView::baseNumber + static_cast<int>(i))))
                chainSelector->itemDidTapActionWithSender(*button);
            break;
        }
    }
    linkNameBackView->addSubview(chainSelector);
    chainHeight_->updateOffset(chainSelector->frame().size.height);
    linkNameBackView->setHidden(false);
}

// A trusted address asks for every contact code the account has, an untrusted one for a single
// code, with SMS ahead of email. An account with mobile, email and authenticator gets three rows
// when trusted and two otherwise: SMS and authenticator.
std::vector<std::shared_ptr<EXInputSheetModel>> EXCoinAddNewAddressVc::codeRows(bool trusted) {
    const auto user = UserInfoEntity::sharedInstance();
    std::vector<std::shared_ptr<EXInputSheetModel>> rows;
    const bool mobile = user->isOpenMobileCheck == "1";
    const bool mail = !user->email.empty();
    if (trusted) {
        if (mobile) rows.push_back(smsCodeRow());
        if (mail) rows.push_back(emailCodeRow());
    } else if (mobile) {
        rows.push_back(smsCodeRow());
    } else if (mail) {
        rows.push_back(emailCodeRow());
    }
    // The authenticator row is independent of trust and comes last. An account with none of the
    // three yields an empty list.
    if (user->googleStatus == "1")
        rows.push_back(EXInputSheetModel::make(localized("personal_text_googleCode"), "googleCode", "",
                                               localized("common_tip_googleAuth"), SheetFieldItemlStyle::paste, false,
                                               platform::UIKeyboardType::numberPad, "", ""));
    return rows;
}

// The sheet offers two ways back: a row's button asks for a code to be sent, and the completed
// form carries the codes on to the save. Both hold the screen weakly, since the sheet may outlast
// it.
void EXCoinAddNewAddressVc::submitAddNewAddress() {
    auto sheet = EXActionSheetView::create();
    std::weak_ptr<EXCoinAddNewAddressVc> weak = std::static_pointer_cast<EXCoinAddNewAddressVc>(shared_from_this());
    sheet->itemBtnCallback = [weak](const std::string& key) {
        if (auto self = weak.lock()) self->sendCode(key);
    };
    sheet->showInputFields(localized("login_action_fogetpwdSafety"), codeRows(trustView->trustSwitch->isOn));
    sheet->actionFormCallback = [weak](const std::map<std::string, std::string>& codes) {
        if (auto self = weak.lock()) self->submitWithCodes(codes);
    };
    Keelbase::KeelbaseAlert::showSheet(sheet, true, true, false);
}

// Made on first use rather than in the constructor, because shared_from_this needs a shared owner
// that does not exist yet at that point.
const std::shared_ptr<EXAddressBookVm>& EXCoinAddNewAddressVc::book() {
    if (!book_) {
        book_ = EXAddressBookVm::create();
        std::weak_ptr<EXCoinAddNewAddressVc> weak = std::static_pointer_cast<EXCoinAddNewAddressVc>(shared_from_this());
        // The flag is not used; updateConfirm asks the model for its saving state together with
        // the field contents.
        book_->onSaving = [weak](bool) {
            if (auto self = weak.lock()) self->updateConfirm();
        };
        book_->onSaved = [weak] {
            // The strong reference keeps the screen alive through the pop, which can release the
            // navigation stack's hold on it. The opener is notified first, while this screen is
            // still in place.
            auto self = weak.lock();
            if (!self) return;
            if (self->onAddressSuccessed) self->onAddressSuccessed();
            if (auto nav = self->navigationController()) nav->popViewControllerAnimated(true);
        };
    }
    return book_;
}

void EXCoinAddNewAddressVc::sendCode(const std::string& key) { book()->sendCode(key); }

void EXCoinAddNewAddressVc::submitWithCodes(const std::map<std::string, std::string>& codes) {
    // Stops when an input has never delivered a value. An empty string does pass, so emptiness is
    // kept out by the confirm button; a missing tag is sent as an empty string.
    if (!newAddress || !addressRemark) return;
    (void)book()->save(coinSymbol, {*newAddress, addressTag.value_or(""), *addressRemark, trustView->trustSwitch->isOn},
                       codes);
}

void EXCoinAddNewAddressVc::openScanner() {
    auto scan = Keelbase::EXScanVc::create();
    std::weak_ptr<EXCoinAddNewAddressVc> weak = std::static_pointer_cast<EXCoinAddNewAddressVc>(shared_from_this());
    scan->onScanResultCallback = [weak](const std::string& text) {
        auto self = weak.lock();
        if (!self) return;
        // Stored directly as well as shown, so the value does not depend on the text observable
        // firing for a change made in code.
        self->newAddress = text;
        self->emptyAddressView->setAddress(text);
    };
    if (auto nav = navigationController()) nav->pushViewController(scan, true);
}

}  // namespace Tradehall
