/*
 * Shows the deposit address of a chosen coin and chain with its QR code, tag and confirmation
 * notes, and lets the user copy or save it. A chosen coin rebuilds the chain row, which sets
 * followCoinName; fetchAddress hands that to the view model, whose callbacks lead to showAddress,
 * clearAddress or the load-failed view. The allowance in UserAuthInfo comes before the fetch: a
 * missing one is asked for first, and one that forbids deposits ends it. Sections come and go
 * through kept height constraints, so buildViews must run before any of the methods that change
 * them.
 */
#include "tradehall/assets/deposits/EXCoinRechageVc.hpp"

#include <cmath>
#include <utility>

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/StringValidation.hpp"
#include "keelbase/foundation/TextMeasure.hpp"
#include "keelbase/foundation/TextTemplate.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/extensions/UIImageEx.hpp"
#include "keelbase/ui/extensions/UIViewGeometry.hpp"
#include "keelbase/ui/misc/QRCodeCreate.hpp"
#include "keelbase/ui/presenter/EXImagePHPicker.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "libs/rx/UIBindings.hpp"
#include "platform/services/PhotoAlbum.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/assets/RADovuVearchListVc.hpp"
#include "tradehall/assets/deposits/EXChargeHistoryVc.hpp"
#include "tradehall/assets/deposits/EXWalletSupport.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/NetworkUI.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/base/core/services/EXAuthenticManagerTool.hpp"
#include "tradehall/base/core/services/EXIdentityScreens.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/kit/share/SaveImageResult.hpp"
#include "tradehall/base/kit/views/alerts/EXNormalAlert.hpp"

namespace Tradehall {

namespace {
using constraints::ConstraintMaker;
using Keelbase::localized;

// Only a label text for an empty address. The address field itself stays empty, and that field is
// what decides whether there is something to copy.
constexpr const char* kNoAddress = "---";

// Completion for both ways of saving, the bare code and the screenshot. A refused photo permission
// gets the permission alert; success (no error) and the remaining errors go to the common result
// message.
void reportSave(const std::optional<platform::PhotoAlbumError>& error) {
    if (error && error->code == platform::PhotoAlbumError::Code::accessDenied) {
        Keelbase::EXCameraAlert::popAuthAlert(true);
        return;
    }
    showSaveImageResult(error);
}
}  // namespace

// Setup needs shared_from_this() for its weak handlers, which works only once a shared_ptr owns
// the view. It therefore runs here and not in a constructor, and a view made without create() has
// no subviews.
std::shared_ptr<EXQRAddressView> EXQRAddressView::create() {
    auto view = std::make_shared<EXQRAddressView>();
    view->setup();
    return view;
}

// Lays out one box that serves both the address and the tag. The title set here is the address
// one, which showAddress replaces on the tag's box; the button gets its title there too. The
// button hangs from the bottom edge, so the box needs a height from outside, which the screen
// gives it.
void EXQRAddressView::setup() {
    titleLabel = walletLabel(Keelbase::ThemeFont::SecondaryMedium(), Keelbase::ThemeLabel::colorMedium());
    titleLabel->setText(localized("charge_text_chargeAddress"));
    addressLabel = walletLabel(Keelbase::ThemeFont::Semibold(), Keelbase::ThemeLabel::colorLite());
    addressLabel->setNumberOfLines(0);
    copyBtn = EXButton::create();
    copyBtn->setColor(Keelbase::ThemeView::bgTab());
    copyBtn->titleLabel()->setFont(Keelbase::ThemeFont::SecondaryBold());
    copyBtn->setTitleColor(Keelbase::ThemeLabel::colorLite(), platform::UIControlStateNormal);
    tipIcon = platform::UIImageView::create();
    if (auto hint = Keelbase::UIImageTheme::themeImageNamed("public_hint"))
        tipIcon->setImage(Keelbase::reSizeImage(*hint, {12, 12}));
    tipIcon->setHidden(true);
    // Image views ignore touches by default, so without this the tap recognizer added below would
    // not fire.
    tipIcon->setUserInteractionEnabled(true);
    for (const auto& v : std::initializer_list<platform::UIViewPtr>{titleLabel, tipIcon, addressLabel, copyBtn})
        addSubview(v);
    const auto width = platform::UIScreen::mainScreen().bounds().size.width;
    constraints::makeConstraints(titleLabel, [&](ConstraintMaker& make) { make.left().top().equalToSuperview(); });
    constraints::makeConstraints(tipIcon, [&](ConstraintMaker& make) {
        make.left().equalTo(constraints::of(titleLabel).right()).offset(4);
        make.centerY().equalTo(constraints::of(titleLabel).centerY());
        make.width().height().equalTo(17);
    });
    constraints::makeConstraints(addressLabel, [&](ConstraintMaker& make) {
        make.left().equalToSuperview();
        // The text wraps at the same width boxHeight measures with: on a screen 375 wide that is
        // 375 - 30 = 345.
        make.width().equalTo(width - 30);
        make.top().equalTo(constraints::of(titleLabel).bottom()).offset(10);
    });
    constraints::makeConstraints(copyBtn, [&](ConstraintMaker& make) {
        make.left().equalToSuperview();
        make.bottom().equalToSuperview().offset(-4);
        make.height().equalTo(28);
        make.width().equalTo(120);
    });
    // The handlers are kept by this view or its subviews, so a strong pointer in them would form a
    // cycle and the view would not be freed.
    std::weak_ptr<EXQRAddressView> weak = std::static_pointer_cast<EXQRAddressView>(shared_from_this());
    // A tap on the box copies just as the button does, but only the button's taps pass through the
    // 3 second throttle, which keeps quick repeats from copying and announcing success again and
    // again.
    addGestureRecognizer(std::make_shared<platform::UITapGestureRecognizer>([weak](platform::UIGestureRecognizer&) {
        if (auto self = weak.lock()) self->copyAddress();
    }));
    tipIcon->addGestureRecognizer(
        std::make_shared<platform::UITapGestureRecognizer>([weak](platform::UIGestureRecognizer&) {
            auto self = weak.lock();
            if (self && !self->tipIcon->isHidden() && self->onTip) self->onTip();
        }));
    disposeBag_.insert(rx::ui::tap(copyBtn).throttle(3.0, true).subscribe([weak](const rx::Unit&) {
        if (auto self = weak.lock()) self->copyAddress();
    }));
}

// Keeps the raw text apart from the shown one: an empty text leaves address empty while the label
// reads "---". Code that writes to addressLabel directly does not change what is copied.
void EXQRAddressView::setAddress(const std::string& text) {
    address = text;
    addressLabel->setText(text.empty() ? kNoAddress : text);
}

void EXQRAddressView::copyAddress() {
    // "---" is no address: nothing to copy.
    if (address.empty()) return;
    Keelbase::copyToPasteBoard(address);
    NetworkUI::shared().showSuccess(localized("common_tip_copySuccess"));
}

std::shared_ptr<EXQRCodeView> EXQRCodeView::create() {
    auto view = std::make_shared<EXQRCodeView>();
    view->setup();
    return view;
}

// The image is a fixed square of 140 and the button closes the view at the bottom, so this view
// gets its height from its own content: 140 + 8 + 30 = 178.
void EXQRCodeView::setup() {
    qrImage = platform::UIImageView::create();
    saveBtn = EXButton::create();
    saveBtn->setColor(platform::UIColor::clearColor());
    // The brand yellow reads at 1.8:1 as text on white; its text shade does not.
    saveBtn->setTitleColor(Keelbase::ThemeLabel::colorHighlight(), platform::UIControlStateNormal);
    saveBtn->titleLabel()->setFont(Keelbase::ThemeFont::BodyMedium());
    saveBtn->setTitle(localized("charge_action_saveQR"), platform::UIControlStateNormal);
    addSubview(qrImage);
    addSubview(saveBtn);
    constraints::makeConstraints(qrImage, [&](ConstraintMaker& make) {
        make.top().equalToSuperview();
        make.centerX().equalToSuperview();
        make.width().height().equalTo(140);
    });
    constraints::makeConstraints(saveBtn, [&](ConstraintMaker& make) {
        make.top().equalTo(constraints::of(qrImage).bottom()).offset(8);
        make.centerX().equalToSuperview();
        make.height().equalTo(30);
        make.bottom().equalToSuperview();
    });
    std::weak_ptr<EXQRCodeView> weak = std::static_pointer_cast<EXQRCodeView>(shared_from_this());
    saveBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->requestSave();
        },
        platform::UIControlEventTouchUpInside);
}

// A handler in didTapedSaveImage replaces the default of saving the bare code. The deposit screen
// sets one in viewDidLoad, so there the button saves a picture of the screen instead.
void EXQRCodeView::requestSave() {
    // Nothing to save without a code.
    if (!qrImage->image()) return;
    if (didTapedSaveImage) {
        didTapedSaveImage();
        return;
    }
    platform::UIImageWriteToSavedPhotosAlbum(qrImage->image(), reportSave);
}

EXCoinRechageVc::EXCoinRechageVc() = default;

// Made on first use and then reused, with the chargeScroll held at that moment. A call before
// buildViews has made the scroll view would leave the bar without one to follow.
std::shared_ptr<EXNavigation> EXCoinRechageVc::navigation() {
    if (!navigation_) {
        navigation_ =
            EXNavigation::create("", Keelbase::ThemeLabel::colorLite(), 18, chargeScroll, shared_from_this(), true);
        navigation_->setBackgroundColor(Keelbase::ThemeView::bg());
    }
    return navigation_;
}

// The height is the whole distance from the top of the screen's view to the scroll view, as
// fullHeight() is at the start, not a change to add. Until buildViews has run there is no
// constraint to move.
void EXCoinRechageVc::largeTitleValueChanged(platform::CGFloat height) {
    if (topConstraint_) topConstraint_->updateOffset(height);
}

// Height of an address or tag box: the wrapped text plus 74 for the title, gaps and button, and at
// least 90. Text measured at 34 gives 34 + 74 = 108, while an empty text measured at 0 would give
// 74 and is raised to 90.
platform::CGFloat EXCoinRechageVc::boxHeight(const std::string& text) {
    const auto width = platform::UIScreen::mainScreen().bounds().size.width - 30;
    const auto measured = Keelbase::textSizeWithFont(text, platform::UIFont::systemFontOfSize(14), width, 0).height;
    return std::max<platform::CGFloat>(measured + 74, 90);
}

void EXCoinRechageVc::buildViews() {
    chargeScroll = platform::UIScrollView::create();
    linkNameBackView = platform::UIView::create();
    coinSelector = RADovuVelectorView::create();
    qrCodeView = EXQRCodeView::create();
    addressView = EXQRAddressView::create();
    tagView = EXQRAddressView::create();
    tagTipsView = walletLabel(Keelbase::ThemeFont::SecondaryMedium(), Keelbase::ThemeState::fail());
    tagTipsView->setNumberOfLines(0);
    tagTipsView->setText(localized("charge_tip_tagWarning"));
    tipTitleLabel = walletLabel(Keelbase::ThemeFont::SecondaryMedium(), Keelbase::ThemeLabel::colorLite());
    tipContentLabel = walletLabel(Keelbase::ThemeFont::SecondaryMedium(), Keelbase::ThemeLabel::colorMedium());
    tipContentLabel->setNumberOfLines(0);
    // The scroll view exists by now, which the bar needs when it is made. The bar is also added
    // after it, so it lies on top of content scrolled beneath.
    auto bar = navigation();
    view()->addSubview(chargeScroll);
    view()->addSubview(bar);
    constraints::makeConstraints(bar, [&](ConstraintMaker& make) {
        make.top().left().right().equalToSuperview();
        make.height().equalTo(bar->fullHeight());
    });
    topConstraint_ = constraints::makeConstraints(chargeScroll, [&](ConstraintMaker& make) {
                         make.top().equalToSuperview().offset(bar->fullHeight());
                     }).front();
    constraints::makeConstraints(chargeScroll,
                                 [&](ConstraintMaker& make) { make.left().right().bottom().equalToSuperview(); });
    const auto width = platform::UIScreen::mainScreen().bounds().size.width;
    auto column = walletScrollColumn(chargeScroll, width);
    const std::vector<platform::UIViewPtr> parts{coinSelector, linkNameBackView, qrCodeView,    addressView,
                                                 tagView,      tagTipsView,      tipTitleLabel, tipContentLabel};
    platform::UIViewPtr above;
    // Hangs each part from the one before it, so the order of the list is the order on screen. The
    // chain row has no gap above it: the selector spans 8 to 60, a collapsed row stays at 60, and
    // the code starts at 76. A part collapsed to height 0 still keeps its gap of 16, so without a
    // tag the notes' title sits 48 below the address box.
    for (const auto& part : parts) {
        column->addSubview(part);
        constraints::makeConstraints(part, [&](ConstraintMaker& make) {
            if (above) {
                make.top().equalTo(constraints::of(above).bottom()).offset(part == linkNameBackView ? 0 : 16);
            } else {
                make.top().equalToSuperview().offset(8);
            }
            make.left().equalToSuperview().offset(15);
            make.width().equalTo(width - 30);
        });
        above = part;
    }
    // The last part is tied to the column's bottom, which closes the vertical chain and lets the
    // column's height follow its parts.
    constraints::makeConstraints(tipContentLabel,
                                 [&](ConstraintMaker& make) { make.bottom().equalToSuperview().offset(-24); });
    // The notes are measured before they are laid out: wrap them at the column's width.
    tagTipsView->setPreferredMaxLayoutWidth(width - 30);
    tipContentLabel->setPreferredMaxLayoutWidth(width - 30);
    constraints::makeConstraints(coinSelector, [&](ConstraintMaker& make) { make.height().equalTo(52); });
    // Each of these calls makes a single constraint, so front() is the height itself. The chain
    // row, tag and tag warning start collapsed at 0 and are opened once there is something to
    // show.
    chainHeight_ = constraints::makeConstraints(linkNameBackView, [&](ConstraintMaker& make) {
                       make.height().equalTo(0);
                   }).front();
    addressHeight_ =
        constraints::makeConstraints(addressView, [&](ConstraintMaker& make) { make.height().equalTo(90); }).front();
    tagHeight_ =
        constraints::makeConstraints(tagView, [&](ConstraintMaker& make) { make.height().equalTo(0); }).front();
    tagTipsHeight_ =
        constraints::makeConstraints(tagTipsView, [&](ConstraintMaker& make) { make.height().equalTo(0); }).front();
}

// The order matters: buildViews makes the views and constraints used by the rest, and loadFailed
// has to exist before buildChainButtons starts the first fetch, since showLoadFailed does nothing
// without it. The symbol should be set before the view loads; an empty one leaves the coin name
// blank.
void EXCoinRechageVc::viewDidLoad() {
    BaseVC::viewDidLoad();
    buildViews();
    setupNavigation();
    chargeScroll->alwaysBounceVertical = true;
    tagView->setHidden(true);
    tagTipsView->setHidden(true);
    tagTipsView->setBackgroundColor(Keelbase::ThemeView::bg());
    tipTitleLabel->setText(localized("charge_chargeAlert_title"));
    coinSelector->coinName->setText(symbol.empty() ? std::string() : walletCoinName(symbol));
    std::weak_ptr<EXCoinRechageVc> weak = std::static_pointer_cast<EXCoinRechageVc>(shared_from_this());
    coinSelector->tapCallback = [weak] {
        if (auto self = weak.lock()) self->openCoinPicker();
    };
    tagView->onTip = [weak] {
        if (auto self = weak.lock()) self->showTagWarning();
    };
    loadFailed = Keelbase::EXLoadFailedView::create([weak] {
        if (auto self = weak.lock()) self->fetchAddress();
    });
    clearAddress();
    buildChainButtons();
    qrCodeView->didTapedSaveImage = [weak] {
        if (auto self = weak.lock()) self->saveScreenshot();
    };
}

void EXCoinRechageVc::setupNavigation() {
    auto bar = navigation();
    bar->middleTitle()->setText(localized("assets_action_chargeCoin"));
    bar->setNavtype(NavType::list);
    bar->setRightItems({localized("charge_action_chargeHistory")}, false, Keelbase::ThemeLabel::colorMedium(), false);
    std::weak_ptr<EXCoinRechageVc> weak = std::static_pointer_cast<EXCoinRechageVc>(shared_from_this());
    bar->rightItemCallback = [weak](int) {
        if (auto self = weak.lock()) self->openHistory();
    };
    bar->customBackCallback = [weak] {
        if (auto self = weak.lock()) self->goBack();
    };
}

void EXCoinRechageVc::viewDidAppear(bool animated) {
    BaseVC::viewDidAppear(animated);
    // The gate judges an allowance asked for now: the one held may be from
    // before a review was decided. On the first appearance a load that had
    // none has asked already.
    const bool first = !std::exchange(appeared_, true);
    if (first && !UserAuthInfo::shared().kycRight) return;
    refreshDepositRight();
}

// Asks for the allowance anew and runs the gate on the answer. No failure handler is passed,
// unlike in fetchAddress, so a failed refresh leaves the page as this method found it.
void EXCoinRechageVc::refreshDepositRight() {
    std::weak_ptr<EXCoinRechageVc> weak = std::static_pointer_cast<EXCoinRechageVc>(shared_from_this());
    EXDepositAddressVm::askAllowance(walletCoinName(symbol), [weak] {
        auto self = weak.lock();
        if (!self) return;
        self->checkDepositRight();
        const auto& right = UserAuthInfo::shared().kycRight;
        // Picks up a right granted since the page opened: fetchAddress had stopped at the refusal,
        // so no address was ever shown and it has to be asked for now. Once an address has been
        // shown, a refresh does not fetch again.
        if (right && right->allowsDeposit() && self->shownAddress.addressStr.empty()) self->fetchAddress();
    });
}

void EXCoinRechageVc::checkDepositRight() {
    // Before the allowance has come there is nothing to judge yet.
    if (!UserAuthInfo::shared().kycRight) return;
    std::weak_ptr<EXCoinRechageVc> weak = std::static_pointer_cast<EXCoinRechageVc>(shared_from_this());
    // One handler leaves this page and the other opens the identity levels on top of it. Both look
    // up the navigation controller when they run, so if the page is gone or no longer in a stack
    // they do nothing.
    EXAuthenticManagerTool::checkKycPermission(
        1,
        [weak] {
            auto self = weak.lock();
            if (auto nav = self ? self->navigationController() : nullptr) nav->popViewControllerAnimated(true);
        },
        [weak] {
            auto self = weak.lock();
            auto nav = self ? self->navigationController() : nullptr;
            auto levels = EXIdentityScreens::shared().levelsScreen();
            if (nav && levels) nav->pushViewController(levels, true);
        });
}

// Rebuilds the chain row for the current symbol and starts a fetch for the chain selected in it.
// It runs at load and after each coin choice; followCoinName and mainChainName are set before
// fetchAddress, which reads the first of them.
void EXCoinRechageVc::buildChainButtons() {
    // Works on a copy of the list, because removing a view changes subviews() and would upset a
    // loop running over it.
    for (const auto& sub : std::vector<platform::UIViewPtr>(linkNameBackView->subviews())) sub->removeFromSuperview();
    chainSelector.reset();
    const auto chains = EXAppMarketManager::shared()->chainsForCoin(symbol, EXAssetToolBarAction::recharge);
    if (chains.empty()) {
        chainHeight_->updateOffset(0);
        // Without chains the coin stands for itself: it is fetched under its own symbol, and the
        // empty chain name makes tipsText return the coin alone.
        followCoinName = symbol;
        mainChainName.clear();
        fetchAddress();
        return;
    }
    const auto width = platform::UIScreen::mainScreen().bounds().size.width;
    // The row is inset by 15 on both sides, so a start at -15 with the full screen width brings
    // the selector back to the screen's edges: 15 - 15 = 0.
    chainSelector = EXFollowCoinListView::initWithSymbol(chains, symbol, {-15, 0, width, 0});
    std::weak_ptr<EXCoinRechageVc> weak = std::static_pointer_cast<EXCoinRechageVc>(shared_from_this());
    chainSelector->selectCoinBlock = [weak](const CoinListEntity& chain) {
        if (auto self = weak.lock()) self->chainChosen(chain);
    };
    followCoinName = chainSelector->selectFollowCoinEntity.name;
    mainChainName = chainDisplayName(chainSelector->selectFollowCoinEntity);
    fetchAddress();
    linkNameBackView->addSubview(chainSelector);
    // The row takes the height the selector has worked out for its chains plus 20 of space: a
    // selector 40 high gives a row of 60.
    chainHeight_->updateOffset(chainSelector->frame().size.height + 20);
}

void EXCoinRechageVc::chainChosen(const CoinListEntity& chain) {
    followCoinName = chain.name;
    mainChainName = chainDisplayName(chain);
    fetchAddress();
}

// Ends in one of three ways: no allowance held, so it is asked for and this method runs again; an
// allowance that forbids deposits, so nothing is fetched; or a fetch for followCoinName. It is
// also the retry action of the load-failed view.
void EXCoinRechageVc::fetchAddress() {
    // Every chain or coin chosen asks again: the address of one no longer chosen must never show.
    addressVm->supersede();
    const auto& right = UserAuthInfo::shared().kycRight;
    std::weak_ptr<EXCoinRechageVc> weak = std::static_pointer_cast<EXCoinRechageVc>(shared_from_this());
    if (!right) {
        // The allowance has not come yet: ask for it, then for the address.
        EXDepositAddressVm::askAllowance(
            walletCoinName(symbol),
            [weak] {
                auto self = weak.lock();
                if (!self) return;
                self->checkDepositRight();
                // Calls itself again only when an allowance is now held, so the second pass skips
                // this branch and cannot loop on an answer that brought none.
                if (UserAuthInfo::shared().kycRight) self->fetchAddress();
            },
            [weak] {
                // Another request, such as the refresh on appearing, may have brought the
                // allowance meanwhile; then this failure is not shown.
                if (auto self = weak.lock(); self && !UserAuthInfo::shared().kycRight) self->showLoadFailed(true);
            });
        return;
    }
    if (!right->allowsDeposit()) return;
    addressVm->loadingScreen = std::static_pointer_cast<platform::UIViewController>(shared_from_this());
    addressVm->onAddress = [weak] {
        if (auto self = weak.lock()) self->showAddress(self->addressVm->shown);
    };
    addressVm->onCleared = [weak] {
        if (auto self = weak.lock()) self->clearAddress();
    };
    addressVm->onFailed = [weak] {
        if (auto self = weak.lock()) self->showLoadFailed(true);
    };
    addressVm->fetch(followCoinName);
}

// Empties the page before the first load and whenever the view model reports that it was cleared.
void EXCoinRechageVc::clearAddress() {
    addressVm->clear();
    qrCodeView->qrImage->setImage(nullptr);
    addressView->setAddress("");
    // setAddress("") has just put "---" in the label; while loading it should be blank, so the
    // text is overwritten.
    addressView->addressLabel->setText("");
    // Nothing to copy: no button stands there blank.
    addressView->copyBtn->setHidden(true);
    tipTitleLabel->setHidden(true);
    tipContentLabel->setHidden(true);
    // Without an address its tag must not stay either.
    tagView->setHidden(true);
    tagTipsView->setHidden(true);
    tagHeight_->updateOffset(0);
    tagTipsHeight_->updateOffset(0);
}

void EXCoinRechageVc::showLoadFailed(bool shown) {
    if (!loadFailed) return;
    // It stands where the content does, under the bar.
    view()->layoutIfNeeded();
    // The frame is read only after the pending layout has been applied; before that it could still
    // be empty or out of date, and the view would be placed wrongly.
    loadFailed->place(*view(), chargeScroll->frame(), shown);
}

// Fills the page from one answer, which may lack a tag, an address or a confirmation note; each
// missing part is hidden or emptied so that nothing from an earlier coin stays in its place.
void EXCoinRechageVc::showAddress(const EXChargeAddressModel& model) {
    showLoadFailed(false);
    shownAddress = model;
    if (model.tagAddress.empty()) {
        tagView->setHidden(true);
        tagTipsView->setHidden(true);
        tagHeight_->updateOffset(0);
        tagTipsHeight_->updateOffset(0);
    } else {
        // The warning pops up each time a tagged address arrives, not only on a tap of the hint
        // icon.
        showTagWarning();
        tagView->setAddress(model.tagAddress);
        tagView->titleLabel->setText(localized("charge_text_tagAddress"));
        tagView->copyBtn->setTitle(localized("charge_action_copyTag"), platform::UIControlStateNormal);
        tagHeight_->updateOffset(boxHeight(model.tagAddress));
        // Rounded up so the last line is not cut: a measured 33.4 becomes 34.
        tagTipsHeight_->updateOffset(
            std::ceil(tagTipsView->sizeThatFits({tagTipsView->preferredMaxLayoutWidth(), 0}).height));
        tagView->setHidden(false);
        tagTipsView->setHidden(false);
        tagView->tipIcon->setHidden(false);
    }
    addressView->setAddress(model.addressStr);
    addressView->copyBtn->setTitle(localized("charge_action_copyAddress"), platform::UIControlStateNormal);
    addressView->copyBtn->setHidden(model.addressStr.empty());
    if (model.addressStr.empty()) {
        qrCodeView->qrImage->setImage(nullptr);
    } else {
        // Drawn at 140, the side of the image view, so the code is not scaled when shown.
        qrCodeView->qrImage->setImage(Keelbase::QRCodeCreate().creteScancode(model.addressStr, 140, "H"));
        addressHeight_->updateOffset(boxHeight(model.addressStr));
    }
    if (model.depositConfirm.empty()) {
        tipTitleLabel->setHidden(true);
        tipContentLabel->setHidden(true);
        return;
    }
    tipTitleLabel->setHidden(false);
    tipContentLabel->setHidden(false);
    tipContentLabel->setAttributedText(Keelbase::lineSpacingString(
        Keelbase::formatWithArguments(localized("recharge_warning_tips"), {tipsText(), model.depositConfirm}),
        Keelbase::ThemeFont::SecondaryMedium(), Keelbase::ThemeLabel::colorMedium(), 8,
        platform::NSTextAlignment::left));
}

// Names the coin in the deposit note, with its chain in front when there is one: chain "A" and
// coin "B" give "A_B", no chain gives "B".
std::string EXCoinRechageVc::tipsText() const {
    return mainChainName.empty() ? followCoinName : mainChainName + "_" + followCoinName;
}

void EXCoinRechageVc::showTagWarning() {
    auto alert = EXNormalAlert::create();
    alert->configAlert(localized("common_text_tip"), localized("charge_tip_tagWarning"),
                       localized("alert_common_iknow"), 2);
    Keelbase::KeelbaseAlert::showAlert(alert, 20, false);
}

void EXCoinRechageVc::openCoinPicker() {
    auto picker = RADovuVearchListVc::create();
    picker->sourceType = RADovuVearchSourceType::sourceForDeposit;
    std::weak_ptr<EXCoinRechageVc> weak = std::static_pointer_cast<EXCoinRechageVc>(shared_from_this());
    picker->onEntityCallback = [weak](const CoinListEntity& coin) {
        if (auto self = weak.lock()) self->updateCoin(coin);
    };
    if (auto nav = navigationController()) nav->pushViewController(picker, true);
}

// The symbol has to change first, because buildChainButtons reads it to find the chains and then
// fetches the new address.
void EXCoinRechageVc::updateCoin(const CoinListEntity& coin) {
    symbol = coin.name;
    coinSelector->coinName->setText(walletCoinName(symbol));
    buildChainButtons();
}

void EXCoinRechageVc::openHistory() {
    auto history = EXChargeHistoryVc::create();
    history->historyScene = EXJournalListSceneKey::deposit;
    history->symbol = symbol;
    if (auto nav = navigationController()) nav->pushViewController(history, true);
}

// backLastOne makes the back button return a single step; otherwise it leaves the whole flow
// through popToAssetsOrRoot.
void EXCoinRechageVc::goBack() {
    auto nav = navigationController();
    if (!nav) return;
    if (backLastOne) {
        nav->popViewControllerAnimated(true);
        return;
    }
    popToAssetsOrRoot(nav.get());
}

// Saves the screen's whole view, bar included, rather than the code alone. Without an address, or
// if no picture could be made, it ends silently.
void EXCoinRechageVc::saveScreenshot() {
    if (shownAddress.addressStr.empty()) return;
    auto image = Keelbase::screenShot(*view());
    if (!image) return;
    platform::UIImageWriteToSavedPhotosAlbum(image, reportSave);
}

}  // namespace Tradehall
