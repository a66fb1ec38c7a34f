/*
 * Builds the assets screen, a collapsing total header above a pinned bar of account titles with
 * one page per enabled account, and a plainer page that shows a single account's total. Loading
 * the view picks the pages from the app configuration first, then builds the title bar, the paging
 * view and the navigation overlay, each step using what the one before it made. Models, pages and
 * titles sit in parallel lists, so one index means the same account in all three. Pages report new
 * figures through a callback that makes the screen load its header total again. Hiding amounts and
 * clearing the user's data run the other way, from the screen down to every page.
 */
#include "tradehall/assets/EXAssetsVc.hpp"

#include <algorithm>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "keelbase/ui/extensions/UIButtonEx.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "libs/segmentedtitle/SegmentedIndicator.hpp"
#include "libs/segmentedtitle/SegmentedTitleDataSource.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIScreen.hpp"
#include "swap/models/EXStoreData.hpp"
#include "tradehall/assets/EXAccountSummaryVm.hpp"
#include "tradehall/assets/EXAssetsHeaherView.hpp"
#include "tradehall/assets/EXAssetsListContentVc.hpp"
#include "tradehall/assets/EXContractAssetsPage.hpp"
#include "tradehall/assets/EXOTCAssetsListVc.hpp"
#include "tradehall/assets/EXSafetyAdviceAlert.hpp"
#include "tradehall/assets/transfer/EXAccountTransferVc.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/data/EXAccountBalanceManager.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/models/EXAccountType.hpp"
#include "tradehall/base/core/network/NetworkUI.hpp"
#include "tradehall/base/core/services/EXMarginScreens.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/kit/assetpage/EXAccountTableHeader.hpp"
#include "tradehall/base/kit/assetpage/EXAssetsInfoView.hpp"
#include "tradehall/base/kit/fields/SvgIconImage.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"

namespace Tradehall {

using constraints::ConstraintMaker;

namespace {

// Looks up the shown string for a key in the current language tools, so the layout code below
// passes keys and not wording.
std::string text(const char* key) {
    return LanguageTools::getString(key);
}

}  // namespace

// --- The stand-in account page ---

EXAccountSummaryPage::EXAccountSummaryPage(EXCommonAssetModel summary) : summary_(std::move(summary)) {}

std::shared_ptr<EXAccountSummaryPage> EXAccountSummaryPage::create(EXCommonAssetModel summary) {
    return std::make_shared<EXAccountSummaryPage>(std::move(summary));
}

// The header has to exist and be in the view before the first draw, because redraw skips a missing
// header without a word. The load comes last, so its reply finds a header to fill.
void EXAccountSummaryPage::viewDidLoad() {
    EXAssetBaseVc::viewDidLoad();
    header = EXAccountTableHeader::create();
    view()->addSubview(header);
    constraints::makeConstraints(header, [&](ConstraintMaker& make) {
        make.left().right().top().equalTo(view());
        make.height().equalTo(156);
    });
    redraw();
    reloadAssets();
}

// Loads again on each appearance, so a page that was covered or paged away shows fresh figures
// when it returns.
void EXAccountSummaryPage::viewWillAppear(bool animated) {
    EXAssetBaseVc::viewWillAppear(animated);
    reloadAssets();
}

// Drops pending totals before blanking the two balance strings, so that a late reply does not fill
// them again. The title and account kind stay, which lets the same page load for the next user.
// The update callback is not fired here; the screen clears its own header.
void EXAccountSummaryPage::forgetUser() {
    totals_->forget();
    summary_.totalBalance.clear();
    summary_.totalBalanceSymbol.clear();
    redraw();
}

// Can be called at any time: before the view is loaded there is no header and the call does
// nothing.
void EXAccountSummaryPage::redraw() {
    if (header && header->assetsInfoView) header->assetsInfoView->configure(summary_);
}

// Takes the reply of a load. The summary is stored before drawing and before the callback, so both
// the header and the listener get the new figures.
void EXAccountSummaryPage::apply(const std::string& total, const std::string& unit) {
    summary_.totalBalance = total;
    summary_.totalBalanceSymbol = unit;
    redraw();
    if (onAssetupdate) onAssetupdate(summary_);
}

// Draws the held figures first, so the page has content while the request runs. A summary without
// an account kind is loaded as the coin account.
void EXAccountSummaryPage::reloadAssets() {
    redraw();
    // The reply may come after the page is gone; the weak pointer then fails to lock and the reply
    // is dropped. This also requires the page to be owned by a shared pointer, as create makes it.
    std::weak_ptr<EXAccountSummaryPage> weak = std::static_pointer_cast<EXAccountSummaryPage>(shared_from_this());
    totals_->loadTotal(summary_.assetType.value_or(EXAccountType::coin),
                       [weak](const std::string& total, const std::string& unit) {
                           if (auto self = weak.lock()) self->apply(total, unit);
                       });
}

// --- The assets screen ---

std::shared_ptr<EXAssetsVc> EXAssetsVc::create(std::string title) {
    return std::make_shared<EXAssetsVc>(std::move(title));
}

EXAssetsVc::EXAssetsVc(std::string title) {
    setTitle(std::move(title));
}

// A token of zero means that no scroll observer was added, as when the view was never loaded.
// Otherwise the observer is taken off the table before the screen's members go.
EXAssetsVc::~EXAssetsVc() {
    if (pagingView && offsetObserver_) pagingView->mainTableView()->removeContentOffsetObserver(offsetObserver_);
}

// The match is exact and case-sensitive: "otc" gives the OTC account, while "OTC" or an empty word
// falls through to coin.
EXAccountType EXAssetsVc::assetTypeForAction(const std::string& action) {
    if (action == "otc") return EXAccountType::otc;
    if (action == "contract") return EXAccountType::contract;
    if (action == "b2c") return EXAccountType::b2c;
    if (action == "leverage") return EXAccountType::leverage;
    return EXAccountType::coin;
}

// The kind is stored even when no page matches. A command that arrives before the view has loaded
// finds an empty model list and returns there, leaving the selected index as it was. The same
// happens for an account that is not enabled, and for "b2c", for which configAssets adds no page.
void EXAssetsVc::handleTradeCmd(const std::string&, const std::string& action) {
    assetType = assetTypeForAction(action);
    const auto it = std::find_if(assetModels.begin(), assetModels.end(),
                                 [&](const EXCommonAssetModel& m) { return m.assetType == assetType; });
    if (it == assetModels.end()) return;
    selectIndex = static_cast<int>(it - assetModels.begin());
    if (segmentedView) segmentedView->selectItemAt(selectIndex);
}

// Without a navigation controller the answer is false, so such a screen gets the taller header and
// the back button of a pushed one.
bool EXAssetsVc::isTabRoot() const {
    auto nav = navigationController();
    return nav && nav->viewControllers().size() == 1;
}

double EXAssetsVc::pinnedHeaderHeight() const {
    // The bar and the banner: 44 + 40 while it shows.
    return hiddenSafeView ? segmentedHeight : segmentedHeight + safeAdviseViewHeight;
}

// A bottom safe area inset serves as the sign of a notched device. Without one the header loses 24
// points: 121 becomes 97 on the tab root, and 141 becomes 117 on a pushed screen.
double EXAssetsVc::headerHeight() const {
    const bool notched = EXAppUIDefines::bottomSafeAreaInset() > 0;
    const double height = isTabRoot() ? tableHeaderViewHeight : canBackTableHeaderViewHeight;
    return notched ? height : height - 24;
}

// Fills the parallel lists of models, pages and titles. The tab order comes from the order of the
// calls below, not from the configuration: if it enables OTC and then coin, coin still gets index
// 0 and OTC index 1. The lists are appended to and not cleared, so this must run once per screen.
void EXAssetsVc::configAssets() {
    const auto enabled = EXAppConfigManager::shared()->transferAccountTypes();
    const auto& config = EXAppConfigManager::shared()->cfgModel();
    // Layout 3 changes two things: the coin tab takes the general assets title, and the leverage
    // page is left out even when the configuration enables it.
    const bool fourthLayout = homeViewStatusFromInfo() == 3;
    const auto has = [&](EXAccountType type) {
        return std::find(enabled.begin(), enabled.end(), type) != enabled.end();
    };
    // Makes the model and its page, then appends to all three lists together. Keep the three
    // appends in step: an account missing from one list would shift every later index, and a title
    // would open the wrong page.
    const auto add = [&](EXAccountType type, std::string title, const char* icon, const char* segment) {
        EXCommonAssetModel model;
        model.title = std::move(title);
        model.bgIcon = icon;
        model.assetType = type;
        std::shared_ptr<EXAssetBaseVc> page;
        if (type == EXAccountType::coin) {
            auto spot = EXAssetsListContentVc::create();
            spot->accountModel = model;
            page = spot;
        } else if (type == EXAccountType::otc) {
            auto otc = EXOTCAssetsListVc::create();
            otc->accountModel = model;
            page = otc;
        } else if (type == EXAccountType::contract) {
            page = EXContractAssetsPage::create(model);
        } else if (type == EXAccountType::leverage) {
            page = EXMarginScreens::shared().makeAssetsPage(model);
        } else {
            page = EXAccountSummaryPage::create(model);
        }
        // The list gets its own copy of the model. It is used to find an account's index and kind,
        // not to read balances, and the callback below ignores the summary a page hands over.
        assetModels.push_back(model);
        controllers.push_back(page);
        segmentedTitles.push_back(text(segment));
    };
    if (has(EXAccountType::coin))
        add(EXAccountType::coin, text("assets_text_exchange") + text("assets_text_total"), "assets_exchange",
            fourthLayout ? "mainTab_text_assets" : "mainTab_text_transaction");
    if (has(EXAccountType::contract))
        add(EXAccountType::contract, text("home_text_contractTotal"), "assets_contract", "mainTab_text_contract");
    if (has(EXAccountType::otc))
        add(EXAccountType::otc,
            text(config.fiat_trade_open == "1" ? "home_text_otcTotal_forotc" : "home_text_otcTotal"), "assets_otc",
            "mainTab_text_otc");
    if (has(EXAccountType::leverage) && !fourthLayout)
        add(EXAccountType::leverage, text("leverage_total_balance"), "assets_leverage", "contract_action_lever");
    // The screen owns the pages and the pages own these callbacks, so a strong pointer here would
    // form a cycle and keep both alive.
    std::weak_ptr<EXAssetsVc> weak = std::static_pointer_cast<EXAssetsVc>(shared_from_this());
    // Any page's new figures reload the header total. bindBalance does not call back into the
    // pages, so an update cannot start a round of further updates.
    for (const auto& page : controllers) {
        page->onAssetupdate = [weak](const EXCommonAssetModel&) {
            if (auto self = weak.lock()) self->bindBalance();
        };
    }
}

// The order matters throughout. The accounts come first because the title bar and paging view read
// their lists; the title bar precedes the paging view, which links to it; and the pinned container
// must exist before the banner is added to it. This work cannot move to the constructor, where no
// shared pointer to the screen exists yet.
void EXAssetsVc::viewDidLoad() {
    BaseVC::viewDidLoad();
    std::weak_ptr<EXAssetsVc> weak = std::static_pointer_cast<EXAssetsVc>(shared_from_this());
    platform::NotificationCenter::defaultCenter().addObserver<EXAssetsVc>(
        std::static_pointer_cast<EXAssetsVc>(shared_from_this()), "EXLoginSuccess",
        [](EXAssetsVc& self, const platform::Notification&) { self.loginSuccess(); });
    configAssets();
    // The bag holds the subscription for as long as the screen lives, and the weak pointer covers
    // a signal that arrives while the screen is going away.
    bag_.insert(EXAccountBalanceManager::shared()->onUserDataCleared.subscribe([weak](const rx::Unit&) {
        if (auto self = weak.lock()) self->forgetUser();
    }));

    const auto root = view();
    const double width = platform::UIScreen::mainScreen().bounds().size.width;
    // Added to the root before anything else, so it lies behind the paging view, whose main table
    // has a clear background and lets this colour show through.
    gradientBackgroundView = platform::UIView::create();
    gradientBackgroundView->setBackgroundColor(Keelbase::UIColorEx().named("bMain"));
    root->addSubview(gradientBackgroundView);

    assetsHeaderView = EXAssetsHeaherView::create();
    if (assetsHeaderView->containerView)
        assetsHeaderView->containerView->setBackgroundColor(platform::UIColor::clearColor());
    buildTabBar();
    buildPaging();

    // The stored flag is set once the user has closed the advice with the box ticked. Either
    // branch must run before the heights below, which depend on whether the banner shows.
    if (XUserDefault::isFlagOn("safetyAdvice")) {
        hiddenSafeView = true;
    } else {
        showSafeAdvice();
    }
    segmentdContainerView->setFrame({0, 0, width, pinnedHeaderHeight()});
    // The coloured band reaches to the foot of the pinned bar: 165 is the 121 header plus the 44
    // title bar, and 185 is 141 plus 44. A pushed screen with the banner and no bottom inset gets
    // 185 + 40 - 24 = 201. These numbers are written out here, so a change to the height fields
    // has to be repeated.
    const double bandHeight =
        (isTabRoot() ? 165 : 185) + (hiddenSafeView ? 0 : 40) - (EXAppUIDefines::bottomSafeAreaInset() > 0 ? 0 : 24);
    gradientBackgroundView->setFrame({0, 0, width, bandHeight});

    if (auto eye = assetsHeaderView->eyesButton) {
        eye->addTarget(
            [weak](platform::UIControl&, const platform::UIEvent*) {
                if (auto self = weak.lock()) self->togglePrivacy();
            },
            platform::UIControlEventTouchUpInside);
    }
    // The returned token is kept for the destructor, which needs it to remove this observer.
    offsetObserver_ = pagingView->mainTableView()->addContentOffsetObserver([weak](platform::CGPoint offset) {
        if (auto self = weak.lock()) self->scrollHeaderFade(offset.y);
    });
    bindBalance();
    updatePrivacyIcon();

    // Runs last so that the back button and title are added above the paging view, which covers
    // the whole screen; added earlier they would lie beneath it.
    buildNavigation(weak);
}

// The pages under the header, the whole screen's size.
void EXAssetsVc::buildPaging() {
    const auto root = view();
    // The screen answers the paging view's questions about headers and pages, so the account lists
    // must be complete by now.
    pagingView = segmentedtitle::PagingView::create(std::static_pointer_cast<segmentedtitle::PagingViewDelegate>(
        std::static_pointer_cast<EXAssetsVc>(shared_from_this())));
    pagingView->mainTableView()->setBackgroundColor(platform::UIColor::clearColor());
    pagingView->listContainerView()->setBackgroundColor(Keelbase::ThemeView::bg());
    root->addSubview(pagingView);
    constraints::makeConstraints(pagingView, [&](ConstraintMaker& make) { make.edges().equalTo(root); });
    // Ties the title bar to the page container, so titles and pages move together. The reload
    // follows once both the data source and the container are set.
    segmentedView->setListContainer(pagingView->listContainerView());
    segmentedView->reloadData();
}

// The back button off the tab bar, and the title that shows as the header scrolls away.
void EXAssetsVc::buildNavigation(const std::weak_ptr<EXAssetsVc>& weak) {
    const auto root = view();
    const double top = Keelbase::getStatusHeight2() + 10;
    // The root of a tab has nowhere to go back to, so it gets no button.
    if (!isTabRoot()) {
        backButton = platform::UIButton::create();
        // On the brand-coloured header, as the eye beside it: the header's text colour.
        backButton->setImage(Keelbase::UIImageTheme::themeImageNamed("public_return")->withTintColor(
                                 Keelbase::UIColorEx().named("bText4")),
                             platform::UIControlStateNormal);
        Keelbase::setEnlargeEdgeWithTop(*backButton, 20, 10, 20, 20);
        backButton->addTarget(
            [weak](platform::UIControl&, const platform::UIEvent*) {
                auto self = weak.lock();
                // The navigation controller is looked up at the tap, not stored, and a screen that
                // is gone or outside a stack does nothing.
                if (auto nav = self ? self->navigationController() : nullptr) nav->popViewControllerAnimated(true);
            },
            platform::UIControlEventTouchUpInside);
        root->addSubview(backButton);
        constraints::makeConstraints(backButton, [&](ConstraintMaker& make) {
            make.left().equalTo(root).offset(15);
            make.top().equalTo(root).offset(top);
            make.width().height().equalTo(24);
        });
    }
    navTitleLabel = platform::UILabel::create();
    navTitleLabel->setText(text("mainTab_text_assets"));
    navTitleLabel->setFont(platform::UIFont::systemFontOfSize(18, platform::UIFontWeight::semibold));
    navTitleLabel->setTextColor(Keelbase::UIColorEx().named("bText4"));
    // Starts invisible, matching an unscrolled header; scrollHeaderFade brings it in.
    navTitleLabel->setAlpha(0);
    root->addSubview(navTitleLabel);
    constraints::makeConstraints(navTitleLabel, [&](ConstraintMaker& make) {
        make.centerX().equalTo(root);
        make.top().equalTo(root).offset(top);
    });
}

// The accounts' tab bar, on the brand colour.
void EXAssetsVc::buildTabBar() {
    const double width = platform::UIScreen::mainScreen().bounds().size.width;
    segmentdContainerView = platform::UIView::create();
    segmentedDataSource = std::make_shared<segmentedtitle::SegmentedTitleDataSource>();
    // The titles are in the order of the pages, so a title's position is also its page's index.
    // They are handed over here, which is why configAssets must have run.
    segmentedDataSource->titles = segmentedTitles;
    // The bar lies on the brand colour, where white reads at 1.8:1: the theme's text on it.
    const auto ink = Keelbase::UIColorEx().named("bText4");
    segmentedDataSource->titleNormalColor = ink->withAlphaComponent(0.75);
    segmentedDataSource->titleSelectedColor = ink;
    segmentedDataSource->titleNormalFont = Keelbase::ThemeFont::BodyMedium();
    segmentedDataSource->titleSelectedFont = Keelbase::ThemeFont::BodyMedium();
    segmentedDataSource->isItemSpacingAverageEnabled = false;
    indicatorLienView = segmentedtitle::SegmentedIndicatorLineView::make<segmentedtitle::SegmentedIndicatorLineView>();
    indicatorLienView->indicatorWidth = 20;
    indicatorLienView->indicatorHeight = 2;
    indicatorLienView->indicatorColor = ink;
    segmentedView = segmentedtitle::SegmentedTitleView::create({0, 0, width, segmentedHeight});
    segmentedView->setBackgroundColor(platform::UIColor::clearColor());
    segmentedView->contentEdgeInsetLeft = 16;
    segmentedView->contentEdgeInsetRight = 24;
    segmentedView->setDataSource(segmentedDataSource);
    segmentedView->setIndicators({indicatorLienView});
    segmentedView->delegate = std::static_pointer_cast<segmentedtitle::SegmentedTitleViewDelegate>(
        std::static_pointer_cast<EXAssetsVc>(shared_from_this()));
    segmentdContainerView->addSubview(segmentedView);
}

void EXAssetsVc::showSafeAdvice() {
    // Runs at load while the advice has not been dismissed for good. The banner goes into the
    // pinned container, not the scrolling header, so it stays on screen with the title bar.
    safeView = platform::UIView::create();
    safeView->setBackgroundColor(Keelbase::ThemeView::bgTab());
    auto icon = platform::UIImageView::create();
    icon->setImage(svgIconImage("assets_warning", false));
    auto label = platform::UILabel::create();
    label->setText(text("assets_security_advice"));
    const auto font = platform::UIFont::systemFontOfSize(12, platform::UIFontWeight::medium);
    // The brand yellow reads at 1.7:1 as text on this grey; its text shade does not.
    const auto color = Keelbase::ThemeLabel::colorHighlight();
    label->setFont(font);
    label->setTextColor(color);
    safeAdviceButton = platform::UIButton::create();
    safeAdviceButton->setTitle(text("otc_text_adLook"), platform::UIControlStateNormal);
    safeAdviceButton->setTitleColor(color, platform::UIControlStateNormal);
    safeAdviceButton->titleLabel()->setFont(font);
    std::weak_ptr<EXAssetsVc> weak = std::static_pointer_cast<EXAssetsVc>(shared_from_this());
    safeAdviceButton->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->showSafetyAdviceAlert();
        },
        platform::UIControlEventTouchUpInside);
    safeView->addSubview(icon);
    safeView->addSubview(label);
    safeView->addSubview(safeAdviceButton);
    segmentdContainerView->addSubview(safeView);
    // Sits directly below the title bar: it starts at 44 and is 40 high, which adds up to the 84
    // that pinnedHeaderHeight gives while the banner shows. The subviews are added before this
    // point because constraints between views need a common ancestor.
    constraints::makeConstraints(safeView, [&](ConstraintMaker& make) {
        make.left().right().equalTo(segmentdContainerView);
        make.top().equalTo(segmentdContainerView).offset(segmentedHeight);
        make.height().equalTo(safeAdviseViewHeight);
    });
    constraints::makeConstraints(icon, [&](ConstraintMaker& make) {
        make.left().equalTo(safeView).offset(15);
        make.centerY().equalTo(safeView);
        make.width().height().equalTo(15);
    });
    constraints::makeConstraints(label, [&](ConstraintMaker& make) {
        make.left().equalTo(constraints::of(icon).right()).offset(8);
        make.centerY().equalTo(safeView);
        // An upper limit, not a fixed edge: a short text keeps its natural width, and a long
        // translation stops 8 points before the button and does not run under it.
        make.right().lessThanOrEqualTo(constraints::of(safeAdviceButton).left()).offset(-8);
    });
    constraints::makeConstraints(safeAdviceButton, [&](ConstraintMaker& make) {
        make.right().equalTo(safeView).offset(-15);
        make.centerY().equalTo(safeView);
    });
}

void EXAssetsVc::bindBalance() {
    // Only the newest request may draw: an older reply landing late is dropped.
    std::weak_ptr<EXAssetsVc> weak = std::static_pointer_cast<EXAssetsVc>(shared_from_this());
    // Called at load and again for each page's update, so requests can overlap. The model is
    // stored before refreshAmount, which takes no argument and draws from the header's own state.
    totals_->loadSummary([weak](const EXHomeAssetModel& model) {
        auto self = weak.lock();
        if (!self || !self->assetsHeaderView) return;
        self->assetsHeaderView->assetsModel = model;
        self->assetsHeaderView->refreshAmount();
    });
}

// The new setting is stored, and passed on to the swap store, before anything redraws, since the
// icon and the reloaded pages follow it. The header is refreshed directly from the model it
// already holds, so it need not wait for a reply.
void EXAssetsVc::togglePrivacy() {
    const bool hidden = !XUserDefault::isAssetsHidden();
    XUserDefault::setAssetsHidden(hidden);
    Swap::EXStoreData::switchAssets(hidden);
    for (const auto& page : controllers) page->reloadAssets();
    updatePrivacyIcon();
    if (assetsHeaderView) assetsHeaderView->refreshAmount();
}

// Reads the stored setting, not a parameter, so a caller must save a change before calling this.
void EXAssetsVc::updatePrivacyIcon() {
    if (!assetsHeaderView || !assetsHeaderView->eyesButton) return;
    // In the header's text colour, as the header draws it: the artwork's grey is lost on the brand colour.
    assetsHeaderView->eyesButton->setImage(
        Keelbase::UIImageTheme::themeImageNamed(XUserDefault::isAssetsHidden() ? "assets_Invisible" : "assets_visible")
            ->withTintColor(Keelbase::UIColorEx().named("bText4")),
        platform::UIControlStateNormal);
}

// Fades the total out and the navigation title in over the first 30 points of scrolling. At offset
// 0 b is 1 and the title is invisible; at 15 both stand at 0.5; at 30 the total is gone and the
// title is solid. The line stops at 0.1, which it reaches after 3 points.
void EXAssetsVc::scrollHeaderFade(double offsetY) {
    const double b = (30 - offsetY) / 30;
    if (!assetsHeaderView) return;
    if (assetsHeaderView->assetsInfoView) assetsHeaderView->assetsInfoView->setAlpha(b);
    if (navTitleLabel) navTitleLabel->setAlpha(1 - b);
    if (assetsHeaderView->lineView) assetsHeaderView->lineView->setAlpha(std::min(1 - b, 0.1));
}

void EXAssetsVc::showSafetyAdviceAlert() {
    auto alert = EXSafetyAdviceAlert::create();
    std::weak_ptr<EXAssetsVc> weak = std::static_pointer_cast<EXAssetsVc>(shared_from_this());
    alert->didClose = [weak](bool ticked) {
        if (auto self = weak.lock()) self->onSafetyAdviceClosed(ticked);
    };
    Keelbase::KeelbaseAlert::showAlert(alert, 20, false);
}

// Closing without the tick stores nothing, so the banner stays now and is built again the next
// time the screen loads.
void EXAssetsVc::onSafetyAdviceClosed(bool ticked) {
    if (!ticked) return;
    XUserDefault::setFlag(true, "safetyAdvice");
    // Must be set before the height is asked for: pinnedHeaderHeight reads it, and here drops from
    // 84 to 44.
    hiddenSafeView = true;
    if (segmentdContainerView) {
        auto frame = segmentdContainerView->frame();
        frame.size.height = pinnedHeaderHeight();
        segmentdContainerView->setFrame(frame);
    }
    if (safeView) safeView->removeFromSuperview();
    safeView.reset();
    // The paging view has to ask for the pinned height again. Without the reload it would keep the
    // space of the removed banner.
    if (pagingView) pagingView->reloadData();
}

// Acts when the selected index points at the coin account; other kinds are left alone here. The
// bounds check covers a configuration with no accounts, and one index serves both lists because
// they are filled together.
void EXAssetsVc::loginSuccess() {
    if (selectIndex < 0 || selectIndex >= static_cast<int>(controllers.size())) return;
    if (assetModels[static_cast<std::size_t>(selectIndex)].assetType != EXAccountType::coin) return;
    // The spot page loads the new user's balances, or empties its list without a login.
    controllers[static_cast<std::size_t>(selectIndex)]->refreshAssets();
}

void EXAssetsVc::forgetUser() {
    // A header reply still on its way belongs to the user who left.
    totals_->forget();
    // Resetting the model before the refresh makes the header draw its state without a user. The
    // pages are told afterwards, and each clears its own data.
    if (assetsHeaderView) {
        assetsHeaderView->assetsModel.reset();
        assetsHeaderView->refreshAmount();
    }
    for (const auto& page : controllers) page->forgetUser();
}

void EXAssetsVc::openTransfer() {
    auto nav = navigationController();
    if (nav) nav->pushViewController(EXAccountTransferVc::create(), true);
}

std::shared_ptr<platform::UIView> EXAssetsVc::tableHeaderViewInPagingView(segmentedtitle::PagingView&) {
    return assetsHeaderView;
}

platform::CGFloat EXAssetsVc::tableHeaderViewHeightInPagingView(segmentedtitle::PagingView&) {
    return headerHeight();
}

std::shared_ptr<platform::UIView> EXAssetsVc::viewForPinSectionHeaderInPagingView(segmentedtitle::PagingView&) {
    return segmentdContainerView;
}

// The same function also sizes the container's frame at load and after the banner is dismissed, so
// the space the paging view reserves and the view inside it agree.
platform::CGFloat EXAssetsVc::heightForPinSectionHeaderInPagingView(segmentedtitle::PagingView&) {
    return pinnedHeaderHeight();
}

int EXAssetsVc::numberOfListsInPagingView(segmentedtitle::PagingView&) {
    return static_cast<int>(controllers.size());
}

// An index outside the list gives null. A page becomes a child of the screen here, when the paging
// view asks for it, and not when configAssets creates it.
std::shared_ptr<segmentedtitle::ListContainerList> EXAssetsVc::initListAtIndex(segmentedtitle::PagingView&, int index) {
    if (index < 0 || index >= static_cast<int>(controllers.size())) return nullptr;
    const auto& page = controllers[static_cast<std::size_t>(index)];
    // A child finds the tab's navigation stack: its actions push onto it.
    addChildViewController(page);
    return page;
}

std::vector<std::shared_ptr<platform::UIViewController>> EXAssetsVc::childrenForAppearanceForwarding() const {
    if (!pagingView) return {};
    const int index = pagingView->listContainerView()->currentIndex();
    if (index < 0 || index >= static_cast<int>(controllers.size())) return {};
    const auto& page = controllers[static_cast<std::size_t>(index)];
    // A page that the paging view has not asked for yet has no parent, and one whose view is not
    // loaded has nothing to show. Neither may receive appearance calls, which could otherwise
    // start a load from viewWillAppear.
    if (page->parentViewController().get() != this || !page->isViewLoaded()) return {};
    return {page};
}

}  // namespace Tradehall
