/*
 * Runs the home page: it builds the table and the bar, loads the index, turns the answer into a
 * list of row types and draws one cell for each entry. Data comes by three paths: applyHomeModel
 * replaces the model and reloads the table, a repeating timer applies buffered spot ticks, and
 * contract ticks are applied as they arrive. These paths share homePageModel, pages and rankIdx.
 * viewDidLoad sets up holds and observers before it asks for the catalogue, whose arrival starts
 * the first index load. Appearing starts the timer and disappearing cancels it.
 */
#include "tradehall/home/page/EXHomepageVc.hpp"

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/ui/lists/EXEmptyNetworkCell.hpp"
#include "keelbase/ui/lists/EXLoadFailedView.hpp"
#include "keelbase/ui/misc/EXScanVc.hpp"
#include "keelbase/ui/presenter/EXImagePHPicker.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Folders.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/net/HTTPClient.hpp"
#include "platform/services/DeviceServices.hpp"
#include "platform/ui/PagerView.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIScreen.hpp"
#include "swap/core/EXSwapSocketManager.hpp"
#include "swap/models/EXContractOrderEnums.hpp"
#include "swap/models/EXSwapPublicInfo.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/events/EXAppNoti.hpp"
#include "tradehall/base/core/market/EXMarketReqVm.hpp"
#include "tradehall/base/core/market/EXMarketService.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/EXVoidModel.hpp"
#include "tradehall/base/core/network/NetworkUI.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/core/services/EXAccountScreens.hpp"
#include "tradehall/base/core/services/EXRedPacketFormScreens.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/core/stores/EXAppCache.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/kit/navigation/EXScreenNavigator.hpp"
#include "tradehall/base/kit/safety/EXOTCSafetyCheckVm.hpp"
#include "tradehall/base/kit/screens/EXPresentContainer.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"
#include "tradehall/base/kit/views/hud/EXCustomToast.hpp"
#include "tradehall/base/kit/web/EXExchangeAddress.hpp"
#include "tradehall/base/kit/web/WebVC.hpp"
#include "tradehall/home/EXCustomConfigVm.hpp"
#include "tradehall/home/EXHomeAdModel.hpp"
#include "tradehall/home/HomeGOTO.hpp"
#include "tradehall/home/page/EXHomeNavBar.hpp"
#include "tradehall/home/page/EXHomeOverlays.hpp"
#include "tradehall/home/page/EXHomeWsDataVm.hpp"
#include "tradehall/home/sections/EXHomeAccountCells.hpp"
#include "tradehall/home/sections/EXHomeBanners.hpp"
#include "tradehall/home/sections/EXHomeFuncTiles.hpp"
#include "tradehall/home/sections/EXHomeRuvoCell.hpp"
#include "tradehall/home/sections/EXNoticeCell.hpp"
#include "tradehall/home/sections/EXRankingContainerCell.hpp"

namespace Tradehall {

namespace {

constexpr double kRowTitleHeight = 28;
constexpr double kRankingLineHeight = 56;

// A contract stream ticker as the rows take tickers.
EXTickerModel tickerOfContract(const Swap::EXCOTickerModel& tick) {
    EXTickerModel ticker;
    ticker.amount = tick.amount;
    ticker.close = tick.close;
    ticker.high = tick.high;
    ticker.low = tick.low;
    ticker.open = tick.open;
    ticker.rose = tick.rose;
    ticker.ticker = tick.ticker;
    ticker.vol = tick.vol;
    // The fields are copied by hand, so the mapping step has to be called by hand as well, after
    // the last field and before the instance for the rows is made from it.
    ticker.didFinishMapping();
    return EXTickerModel::getNewInstanceFromModelWithTick(ticker);
}

// The row is settled before its fields are read, which is why it is not const. A missing value
// shows as dashes: name "BTC/USDT", close "100" and no change give "BTC/USDT   100   --".
std::string pairLine(EXHomeTicker& row) {
    row.settle();
    const std::string name = row.name.empty() ? row.symbol : row.name;
    return name + "   " + (row.close.empty() ? "--" : row.close) + "   " + (row.rose.empty() ? "--" : row.rose);
}

}  // namespace

// Row cell.

void EXHomeRowCell::onCreate() {
    contentView()->setBackgroundColor(Keelbase::themeColor("bBg1"));
    titleLab = platform::UILabel::create();
    titleLab->setFont(platform::UIFont::systemFontOfSize(16, platform::UIFontWeight::bold));
    titleLab->setTextColor(Keelbase::themeColor("bText1"));
    contentView()->addSubview(titleLab);
}

// One cell serves different row types as it is reused. Buttons and labels are made when first
// needed, then kept and hidden when a later row needs fewer: five titles followed by four leave
// the fifth button hidden with its title cleared.
void EXHomeRowCell::show(EXHomePageCellTypes rowType, const std::string& title, const std::vector<std::string>& texts,
                         double lineHeight) {
    type = rowType;
    lineHeight_ = lineHeight;
    titleLab->setText(title);
    titleLab->setHidden(title.empty());
    // Only a tool row shows buttons; other types show labels. This flag decides which pool grows,
    // while the two loops that hide and fill run for both, so what the last row type left behind
    // disappears.
    const bool entries = rowType == EXHomePageCellTypes::tool;
    while (entries && entryBtns.size() < texts.size()) {
        auto button = platform::UIButton::create();
        button->setTitleColor(Keelbase::themeColor("bText1"), platform::UIControlStateNormal);
        button->titleLabel()->setFont(platform::UIFont::systemFontOfSize(14));
        std::weak_ptr<EXHomeRowCell> weak = std::static_pointer_cast<EXHomeRowCell>(shared_from_this());
        // The index is the button's position at the time it is made, and buttons are only
        // appended, so it keeps matching its title. onEntry is read at the tap, which lets
        // plainRowCell set it after show().
        button->addTarget(
            [weak, i = entryBtns.size()](platform::UIControl&, const platform::UIEvent*) {
                if (auto self = weak.lock(); self && self->onEntry) self->onEntry(i);
            },
            platform::UIControlEventTouchUpInside);
        contentView()->addSubview(button);
        entryBtns.push_back(std::move(button));
    }
    for (std::size_t i = 0; i < entryBtns.size(); ++i) {
        const bool shown = entries && i < texts.size();
        entryBtns[i]->setHidden(!shown);
        entryBtns[i]->setTitle(shown ? texts[i] : std::string(), platform::UIControlStateNormal);
    }
    while (!entries && lines.size() < texts.size()) {
        auto label = platform::UILabel::create();
        label->setFont(platform::UIFont::systemFontOfSize(14));
        label->setTextColor(Keelbase::themeColor("bText1"));
        contentView()->addSubview(label);
        lines.push_back(std::move(label));
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const bool shown = !entries && i < texts.size();
        lines[i]->setHidden(!shown);
        lines[i]->setText(shown ? texts[i] : std::string());
    }
    // The frames depend on which views are hidden and on the line height, both of which may just
    // have changed.
    setNeedsLayout();
}

void EXHomeRowCell::layoutSubviews() {
    EXBaseCell::layoutSubviews();
    // Leaves a margin of 16 on both sides.
    const double width = contentView()->bounds().width() - 32;
    double y = 0;
    // A hidden title takes no room. With a title and a line height of 24 the lines start at 28, 52
    // and 76; without one they start at 0, 24 and 48.
    if (!titleLab->isHidden()) {
        titleLab->setFrame({16, 4, width, kRowTitleHeight - 4});
        y = kRowTitleHeight;
    }
    for (const auto& line : lines) {
        if (line->isHidden()) continue;
        line->setFrame({16, y, width, lineHeight_});
        y += lineHeight_;
    }
    // Kept as a double, so the width is split without rounding: 343 among five buttons gives 68.6
    // each. With no button shown, the loop below skips them all before it reaches the division.
    const auto shownEntries = static_cast<double>(
        std::count_if(entryBtns.begin(), entryBtns.end(), [](const auto& b) { return !b->isHidden(); }));
    double x = 16;
    for (const auto& button : entryBtns) {
        if (button->isHidden()) continue;
        button->setFrame({x, y + 20, width / shownEntries, 77});
        x += width / shownEntries;
    }
}

// Screen.

std::shared_ptr<EXHomepageVc> EXHomepageVc::create(std::string title, EXHomepageManagers managers) {
    // The page has to be owned by a shared_ptr, because viewDidLoad and the callbacks call
    // shared_from_this().
    return std::make_shared<EXHomepageVc>(std::move(title), std::move(managers));
}

// The tasks hold the page weakly and would do nothing without it; cancelling also takes them off
// the main queue.
EXHomepageVc::~EXHomepageVc() {
    auto& main = platform::DispatchQueue::main();
    if (tickTask_) main.cancel(*tickTask_);
    if (reloadTask_) main.cancel(*reloadTask_);
    if (timingTask_) main.cancel(*timingTask_);
    contractTickers_.dispose();
}

void EXHomepageVc::viewDidLoad() {
    BaseVC::viewDidLoad();
    // The home lists' batch while the page shows its spot lists; only the home batch,
    // the screens over it keep their own.
    managers().homeTickers->followBatch(holdWhileShown([tickers = managers().homeTickers] {
        // The layout is read each time the hold is taken, not once at load, so the contract layout
        // gets an empty subscription in place of the spot batch.
        return EXHomeViewModel::homeViewStatus() == HomeViewStatus::contract ? EXMarketSubscription()
                                                                             : tickers->holdBatch();
    }));
    // Stays empty until subscribeTickers sets contractTickersAsked_, so loading the page alone
    // subscribes to nothing. The stream is held weakly and may be gone, which also gives an empty
    // subscription.
    contractBatch_ = holdWhileShown([this] {
        auto stream = managers().contractStream.lock();
        return stream && contractTickersAsked_ ? stream->subscribeTickers() : Keelbase::MarketSubscription();
    });
    view()->setBackgroundColor(Keelbase::themeColor("bBg1"));
    mainTable = platform::UITableView::create(view()->bounds(), platform::UITableViewStyle::plain);
    mainTable->separatorStyle = platform::UITableViewCellSeparatorStyle::none;
    mainTable->setBackgroundColor(Keelbase::themeColor("bBg1"));
    // The top inset plus 44 for the bar: an inset of 47 gives 91, which is the bar's height and
    // the top of the table.
    navHeight_ = platform::UIScreen::mainScreen().safeAreaInsets().top + 44;
    const double top = navHeight_;
    mainTable->setFrame({0, top, view()->bounds().width(), view()->bounds().height() - top});
    mainTable->setAutoresizingMask(platform::UIViewAutoresizingFlexibleWidth |
                                   platform::UIViewAutoresizingFlexibleHeight);
    // Room below the last row, so the ranking's tabs scroll clear of the bar.
    mainTable->setContentInset({5, 0, 60, 0});
    auto self = std::static_pointer_cast<EXHomepageVc>(shared_from_this());
    mainTable->setDataSource(std::static_pointer_cast<platform::UITableViewDataSource>(self));
    mainTable->setDelegate(std::static_pointer_cast<platform::UITableViewDelegate>(self));
    // All cell classes have to be registered before the table draws its first row, since the cell
    // methods dequeue by reuse identifier and cast without a check.
    EXBaseCell::registerIn<EXHomeRowCell>(*mainTable);
    registerSectionCells();
    EXBaseCell::registerIn<EXRankingContainerCell>(*mainTable);
    EXBaseCell::registerIn<EXLoginAccountCell>(*mainTable);
    EXBaseCell::registerIn<EXNoLoginAccountCell>(*mainTable);
    EXBaseCell::registerIn<EXJapanAccountCell>(*mainTable);
    EXBaseCell::registerIn<EXHomeOffLineCell>(*mainTable);
    EXBaseCell::registerIn<EXNoticeCell>(*mainTable);
    EXBaseCell::registerIn<EXHomeRuvoCell>(*mainTable);
    EXBaseCell::registerIn<EXHomeSubBannerCell>(*mainTable);
    EXBaseCell::registerIn<EXDoubleBannerCell>(*mainTable);
    EXBaseCell::registerIn<EXOneByTwoCell>(*mainTable);
    view()->addSubview(mainTable);
    navView = EXView::create<EXHomeNavBar>();
    navView->setFrame({0, 0, view()->bounds().width(), navHeight_});
    navView->setAutoresizingMask(platform::UIViewAutoresizingFlexibleWidth);
    view()->addSubview(navView);
    {
        // The page owns the bar and the bar's buttons keep these handlers. A strong reference to
        // the page would close a cycle and neither would be freed.
        std::weak_ptr<EXHomepageVc> weak = self;
        navView->searchBar->searchBar->addTarget(
            [weak](platform::UIControl&, const platform::UIEvent*) {
                if (auto s = weak.lock()) s->clickSearch();
            },
            platform::UIControlEventTouchUpInside);
        navView->qrBtn->addTarget(
            [weak](platform::UIControl&, const platform::UIEvent*) {
                if (auto s = weak.lock()) s->clickQrBtn();
            },
            platform::UIControlEventTouchUpInside);
    }
    managers().customConfig->bindConfigStore();
    updateRedPacketButton();
    {
        std::weak_ptr<EXHomepageVc> weak = self;
        // Made before the observers are added: the marketFailed observer calls placeLoadFailure,
        // which does nothing while this view is missing.
        loadFailed_ = Keelbase::EXLoadFailedView::create([weak] {
            if (auto s = weak.lock()) s->retryLoad();
        });
    }

    // Only the spot layout listens to the spot stream. The contract layout joins its own stream in
    // viewDidAppear.
    if (EXHomeViewModel::homeViewStatus() != HomeViewStatus::contract) subscribeMarketSocket();
    addObservers();
    addAppObservers();
    setupContractMarket();
    // The coin catalogue and rates every other tab reads; its arrival starts the first index load.
    vm_->requestConfigAndCatalogue();
}

// The present button is handed in and the result stored back, so a repeated call from
// applyConfiguration works on the button already there. The lambda captures the pointer rather
// than the page, so the object behind it has to outlive the button.
void EXHomepageVc::updateRedPacketButton() {
    EXOTCSafetyCheckVm* safety = managers().safety;
    managers().redPacketButton = EXRedPacketFormScreens::shared().showEnvelope(
        managers().redPacketButton, shared_from_this(), [safety]() -> EXOTCSafetyCheckVm& { return *safety; });
}

void EXHomepageVc::scrollViewDidScroll(platform::UIScrollView& scrollView) {
    // The table gets its delegate before the bar is made in viewDidLoad, so a scroll callback can
    // come while there is no bar yet.
    if (!navView) return;
    // The banner is the screen width less 16 on both sides, times its height ratio, rounded up. A
    // width of 375 gives 343 * 0.384839, just under 132, so 132.
    const double banner = std::ceil((EXAppUIDefines::screenWidth() - 32) * 0.384839);
    navView->seperator->setAlpha(EXHomeNavBar::separatorAlpha(scrollView.contentOffset().y, banner, navHeight_));
}

// Made at the first call and hidden from the start. A finished language download may be that first
// call.
const std::shared_ptr<EXLoginTabView>& EXHomepageVc::loginTabV() {
    if (!loginTabV_) {
        loginTabV_ = EXView::create<EXLoginTabView>();
        loginTabV_->setHidden(true);
    }
    return loginTabV_;
}

void EXHomepageVc::viewDidAppear(bool animated) {
    BaseVC::viewDidAppear(animated);
    // viewWillDisappear clears contractTickersAsked_, so in the contract layout each return to the
    // page has to ask for the tickers again.
    if (EXHomeViewModel::homeViewStatus() == HomeViewStatus::contract) subscribeTickers();
    // The timing report and the advert belong to the first appearance only. The flag is set before
    // either starts.
    if (advertFlowRan_) return;
    advertFlowRan_ = true;
    handleInterfaceData();
    runAdvertFlow();
}

// Entry actions.

void EXHomepageVc::clickSearch() {
    EXScreenNavigator::shared().openCommonJump("appSearch", "", "");
}

void EXHomepageVc::clickQrBtn() {
    // Without a saved login the tap ends at the login screen and the camera permission is not
    // asked for.
    if (!savedLoginToken()) {
        BusinessTools::presentLogin("");
        return;
    }
    std::weak_ptr<EXHomepageVc> weak = std::static_pointer_cast<EXHomepageVc>(shared_from_this());
    platform::AVCaptureDevice::requestAccess([weak](bool granted) {
        if (auto self = weak.lock()) self->openScanner(granted);
    });
}

void EXHomepageVc::openScanner(bool granted) {
    if (!granted) {
        Keelbase::EXCameraAlert::popAuthAlert(false);
        return;
    }
    auto scan = Keelbase::EXScanVc::create();
    scan->tipLabel()->setText(Keelbase::localized("scan_tip_aimToScan"));
    std::weak_ptr<EXHomepageVc> weak = std::static_pointer_cast<EXHomepageVc>(shared_from_this());
    scan->onScanResultCallback = [weak](const std::string& text) {
        if (auto self = weak.lock()) self->handleScanResult(text);
    };
    // A picture from the album that gives no result ends in an alert, not in handleScanResult.
    scan->albumFailedResultCallback = [] { Keelbase::EXCameraAlert::popAuthAlert(true); };
    if (auto nav = navigationController()) nav->pushViewController(scan, true);
}

// The login is checked again because it may have ended while the scanner was open. After that the
// order decides: empty text fails with a toast, an exchange address opens as a page, and other
// text is sent to the server as a login code.
void EXHomepageVc::handleScanResult(const std::string& text) {
    if (!savedLoginToken()) {
        BusinessTools::presentLogin("");
        return;
    }
    if (text.empty()) {
        EXCustomToast::show(Keelbase::localized("scan_fail_erro"));
        return;
    }
    // A link of the exchange's own pages (a red packet's poster) opens as
    // that page; no other address is opened from a picture.
    if (isExchangeAddress(text)) {
        auto web = WebVC::create();
        web->loadUrl(text);
        if (auto nav = navigationController()) nav->pushViewController(web, true);
        return;
    }
    requestQrLoginInfo(text);
}

void EXHomepageVc::requestQrLoginInfo(const std::string& text) {
    std::weak_ptr<EXHomepageVc> weak = std::static_pointer_cast<EXHomepageVc>(shared_from_this());
    // A strong reference, unlike the one above: it goes into the lambda that puts the loading
    // display over this screen. The reply itself uses the weak one.
    auto screen = shared_from_this();
    vm_->requestQrLoginInfo(
        text, [screen](rx::Single<EXQRLoginModel> reply) { return withLoadingHud(std::move(reply), screen); },
        [weak, text](const EXQRLoginModel& model) {
            if (auto self = weak.lock()) self->presentWebLogin(text, model);
        });
}

void EXHomepageVc::presentWebLogin(const std::string& text, const EXQRLoginModel& model) {
    auto login = EXAccountScreens::shared().webLoginScreen(text, model.ipAddress, model.equipment);
    auto container = EXPresentContainer::create(login, true);
    container->modalPresentationStyle = platform::UIModalPresentationStyle::fullScreen;
    if (auto nav = navigationController()) nav->presentViewController(container, true);
}

// Advert pop-up.

std::filesystem::path EXAdDownloader::fileFor(const std::string& address) {
    // Naming the file by a hash keeps the address's own characters out of the path. The standard
    // promises equal hashes only within one run of the program; a different value in a later run
    // would be a miss here and lead to a new download.
    return platform::Folders::cachesDirectory() / kIdentifier /
           (std::to_string(std::hash<std::string>{}(address)) + ".img");
}

std::optional<std::filesystem::path> EXAdDownloader::cachedFile(const std::string& address) {
    // With an error_code the check does not throw for a file system error; an error counts as no
    // file.
    std::error_code ec;
    const auto file = fileFor(address);
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    return file;
}

void EXAdDownloader::download(const std::string& address) {
    // An address that is not a web address ends here, before a folder is made or a request is
    // sent.
    if (!HomeGOTO::isWebAddress(address)) return;
    const auto file = fileFor(address);
    std::error_code ec;
    // Made first, because the request writes its partial file into this folder.
    std::filesystem::create_directories(file.parent_path(), ec);
    auto request = platform::HTTPRequest::get(address);
    // Written beside and moved in whole, so a later run never finds half a picture.
    request.destination = file.string() + ".part";
    // The run's own client: one kept for the process would outlive a test's
    // program and carry its connections into the next.
    struct AdvertClient {
        std::shared_ptr<platform::HTTPClient> client = platform::HTTPClient::create();
    };
    auto& client = platform::AppContext::current().get<AdvertClient>().client;
    client->send(std::move(request), [file](const platform::HTTPResult& result) {
        // The rename replaces an older picture stored for the same address. Its error is dropped:
        // a failed move leaves the cache as it was, and the next run decides from what cachedFile
        // finds.
        std::error_code moved;
        if (result.response && !result.response->file.empty())
            std::filesystem::rename(result.response->file, file, moved);
    });
}

void EXHomepageVc::runAdvertFlow() {
    std::weak_ptr<EXHomepageVc> weak = std::static_pointer_cast<EXHomepageVc>(shared_from_this());
    // A fetched advert goes on to decideAdvert. The other callback has no advert to decide on and
    // shows the first display view if that is due.
    vm_->requestAdvert(
        [weak](const EXHomeAdModel& fetched) {
            if (auto self = weak.lock()) self->decideAdvert(fetched);
        },
        [] { EXHomeFirstDisplayView::showIfNeeded(); });
}

// Shows the advert saved by an earlier call, not the one just fetched. The fetched one has its
// picture downloaded and its record saved for next time, so showing never waits for a download.
// With no saved record, as on a first run, there is no advert pop-up.
void EXHomepageVc::decideAdvert(const EXHomeAdModel& fetched) {
    // Captures the fetched model by reference, so it may be called only before this method returns
    // and must not be kept by the alert's callbacks.
    const auto keepForNextRun = [this, &fetched] {
        EXAdDownloader::download(fetched.picturePath);
        managers().cache->setRecord("appAdHomeModelCache", fetched);
    };
    // Read before keepForNextRun, which writes the fetched advert under the same key.
    const auto cached = managers().cache->record<EXHomeAdModel>("appAdHomeModelCache");
    if (!cached || adIsShow || EXHomeFirstDisplayView::shouldShow() ||
        !EXHomeAdModel::isNeedShowToday(cached->startTimeInterval, cached->endTimeInterval, cached->isLogin)) {
        EXHomeFirstDisplayView::showIfNeeded();
        keepForNextRun();
        return;
    }
    // A picture that is not on disk is treated like a missing record: the first display view gets
    // its turn and the fetched advert is kept for later.
    const auto file =
        HomeGOTO::isWebAddress(cached->picturePath) ? EXAdDownloader::cachedFile(cached->picturePath) : std::nullopt;
    if (!file) {
        EXHomeFirstDisplayView::showIfNeeded();
        keepForNextRun();
        return;
    }
    std::ifstream in(*file, std::ios::binary);
    // Stream buffer iterators copy the bytes unchanged. Formatted input iterators would skip bytes
    // that look like white space and break the picture.
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto image = platform::UIImage::imageWithData(bytes);
    if (!image) {
        keepForNextRun();
        return;
    }
    // Another entry on screen: nothing now, and the new advert waits too.
    if (Keelbase::KeelbaseAlert::isCurrentlyDisplaying()) return;
    // Recorded only when the picture is decoded and no other alert is up, so an advert that could
    // not be shown does not use up its showing for the day.
    if (EXHomeAdModel::isOnceADay(cached->isLogin)) managers().cache->saveAdGuideShowTime();
    auto alert = EXView::create<EXStartAdAlert>();
    alert->adImageView->setImage(image);
    alert->href = cached->pictureUrl;
    std::weak_ptr<EXHomepageVc> weak = std::static_pointer_cast<EXHomepageVc>(shared_from_this());
    // The title is copied into the callback because the cached record is a local that is gone when
    // the user taps.
    alert->clickAdCallback = [weak, title = cached->activityTitle](const std::string& link) {
        auto self = weak.lock();
        // The link opens in the in-app page only when it is http(s).
        if (!self || !HomeGOTO::isWebAddress(link)) return;
        auto web = WebVC::create();
        web->customTitle = title;
        web->loadUrl(link);
        if (auto nav = self->navigationController()) nav->pushViewController(web, true);
    };
    Keelbase::KeelbaseAlert::showAlert(alert, 20, false);
    // From now on a further call takes the first branch above, so the advert does not pop up twice
    // while this flag is set.
    adIsShow = true;
    keepForNextRun();
}

void EXHomepageVc::subscribeMarketSocket() {
    // Binds the relays that applyHomeModel and the ranking tabs fill later. Binding again has no
    // effect.
    managers().homeTickers->bindHomeCoins();
    managers().marketReview->requestReview();
    std::weak_ptr<EXHomepageVc> weak = std::static_pointer_cast<EXHomepageVc>(shared_from_this());
    disposeBag_.insert(managers().marketStream->onwsEventCallback.subscribe([weak](const EXMarketWsMessage& m) {
        auto self = weak.lock();
        if (!self || m.event != EXMarketWsEvent::ticker) return;
        // Ticks are only buffered here. applyBufferedTickers moves them into the model and the
        // cells at the timer's pace, so a busy stream does not cause a redraw for each message.
        self->tickerReceiver.receive(m.symbol, m.model.tick);
    }));
}

void EXHomepageVc::addObservers() {
    std::weak_ptr<EXHomepageVc> weak = std::static_pointer_cast<EXHomepageVc>(shared_from_this());
    // The store's subject is shared with other screens: kept as it is, and
    // the value it holds now is passed over so the page waits for the next true.
    auto skipCurrent = std::make_shared<bool>(true);
    disposeBag_.insert(managers().markets->onMarketPublish.subscribe([weak, skipCurrent](bool published) {
        // The flag is behind a shared_ptr because a lambda that is not mutable cannot change what
        // it captured by value, and because copies of the callback then share one flag.
        if (*skipCurrent) {
            *skipCurrent = false;
            return;
        }
        if (auto self = weak.lock(); self && published) self->reloadHomeData();
    }));
    disposeBag_.insert(managers().markets->marketFailed.subscribe([weak](bool failed) {
        auto self = weak.lock();
        if (!self) return;
        // A catalogue held from before still names the index's pairs.
        if (failed && self->pages.empty() && !self->managers().markets->marketVm->marketList.empty())
            self->reloadHomeData();
        // Called for false as well, so the failure view goes away once the catalogue is no longer
        // failed.
        self->placeLoadFailure();
    }));
    auto& center = platform::NotificationCenter::defaultCenter();
    for (const char* name : {AppNotification::loginSuccessNotification, AppNotification::userLoginStatus}) {
        observers_.push_back(center.addObserver(name, nullptr, [weak](const platform::Notification&) {
            if (auto self = weak.lock()) {
                self->reloadHomeData();
                // A page out of sight asks when it appears.
                if (self->window()) self->requestHomeAssets();
            }
        }));
    }
    // Handled apart from the two login notifications: the rows are rebuilt from the model already
    // here, without a new index request.
    observers_.push_back(center.addObserver(XUserDefault::kLoginTokenRemovedNotification, nullptr,
                                            [weak](const platform::Notification&) {
                                                if (auto self = weak.lock()) self->forgetEndedLogin();
                                            }));
    // The contract stream may not have existed at viewDidAppear, where subscribeTickers then
    // returned early. The arrival of the futures data is another chance to join it.
    observers_.push_back(center.addObserver(Swap::EXContractLoadFuturesData_Notification, nullptr,
                                            [weak](const platform::Notification&) {
                                                // Held only while the page is shown: leaving it withdraws the hold.
                                                if (auto self = weak.lock(); self && self->isVisible())
                                                    self->subscribeTickers();
                                            }));
}

void EXHomepageVc::applyConfiguration() {
    updateRedPacketButton();
    setupContractMarket();
}

void EXHomepageVc::setupContractMarket() {
    // Runs at load and again whenever a configuration is published. It waits for contracts to be
    // open and then acts once, so a single reconnect observer is added however many configurations
    // follow.
    if (contractMarketSet_ || managers().config->cfgModel().contractOpen != "1") return;
    contractMarketSet_ = true;
    auto& center = platform::NotificationCenter::defaultCenter();
    observers_.push_back(center.addObserver(Swap::NOTI_CONCTRACT_WS_RECONNECTED, nullptr,
                                            [markets = managers().contractMarkets](const platform::Notification&) {
                                                markets->registerPubLicInfoSignal();
                                            }));
    managers().contractMarkets->registerPubLicInfoSignal();
    vm_->requestContractRates();
}

// Does two separate jobs: the hold makes the stream send tickers, and the callback subscription
// listens to them. Each has its own check, so the method can be called on every appearance and
// every futures update without doubling either.
void EXHomepageVc::subscribeTickers() {
    auto stream = managers().contractStream.lock();
    if (!stream) return;
    // Held by this page while it shows: asking again adds no second subscription.
    if (!contractTickersAsked_ || !contractBatch_.holds()) {
        // Has to be true before the renewal, because the hold's function reads it and would
        // otherwise return an empty subscription.
        contractTickersAsked_ = true;
        contractBatch_.renew();
    }
    // A different pointer means the stream was replaced: the old listener is dropped before the
    // new one is added. The member is weak, so the page does not keep an old stream alive.
    if (contractStream_.lock() == stream) return;
    contractTickers_.dispose();
    contractStream_ = stream;
    std::weak_ptr<EXHomepageVc> weak = std::static_pointer_cast<EXHomepageVc>(shared_from_this());
    contractTickers_ = stream->onwsEventCallback.subscribe([weak](const Swap::EXCOMarketWsMessage& message) {
        if (auto self = weak.lock()) self->applyContractTicker(message);
    });
}

// Contract ticks skip the buffer that spot ticks go through: each message updates the model at
// once, and only the one row it matched is refreshed, if the ranking is on screen.
void EXHomepageVc::applyContractTicker(const Swap::EXCOMarketWsMessage& message) {
    if (message.event != Swap::EXCOMarketWsEvent::ticker) return;
    lastContractRow =
        EXHomeLivePrices::applyContract(homePageModel, message.model.channel, tickerOfContract(message.model.tick));
    if (auto ranking = shownRankingCell(); ranking && lastContractRow) ranking->refreshContractRow(*lastContractRow);
}

void EXHomepageVc::reloadHomeData() {
    if (EXHomeViewModel::homeViewStatus() != HomeViewStatus::contract) {
        // Each spot load restarts the timing. track_end is cleared so that applyHomeModel can
        // stamp the first answer with lists; contract loads are not timed.
        track_begin = platform::RunLoop::now();
        track_end.reset();
    }
    std::weak_ptr<EXHomepageVc> weak = std::static_pointer_cast<EXHomepageVc>(shared_from_this());
    vm_->loadIndex(
        [weak](const EXHomeIndexModel& index) {
            auto self = weak.lock();
            if (!self) return;
            // Cleared before the model is applied, because applyHomeModel ends in
            // placeLoadFailure. With the old flag, an answer without rows would still count as a
            // failed load.
            self->indexFailed_ = false;
            EXHomeIndexViewModel model;
            model.applyConfig(index);
            self->applyHomeModel(model);
        },
        [weak] {
            auto self = weak.lock();
            if (!self) return;
            self->indexFailed_ = true;
            self->placeLoadFailure();
        });
}

void EXHomepageVc::retryLoad() {
    // Without a catalogue the index waits for it: its arrival loads the index.
    if (vm_->retryCatalogue()) reloadHomeData();
}

// The failure view is wanted only while the page has no rows and either the index failed, or the
// catalogue failed with no earlier one held. In other cases false is passed, so the same call also
// takes the view away. A failed reload over existing rows leaves them as they are.
void EXHomepageVc::placeLoadFailure() {
    if (!loadFailed_ || !mainTable) return;
    const auto& markets = managers().markets;
    const bool noCatalogue = markets->marketFailed.value() && markets->marketVm->marketList.empty();
    loadFailed_->place(*view(), mainTable->frame(), pages.empty() && (indexFailed_ || noCatalogue));
}

void EXHomepageVc::forgetEndedLogin() {
    vm_->forgetLogin();
    pages = EXHomePageViewModel{homePageModel}.pages();
    // pages was just replaced, so whether the sub banner row belongs in it has to be decided
    // again.
    placeSubBannerRow();
    if (mainTable) mainTable->reloadData();
}

void EXHomepageVc::refreshAccountData() {
    if (!savedLoginToken()) {
        vm_->forgetLogin();
        placeSubBannerRow();
    }
    // Only with a saved login: a login that ended elsewhere asks for nothing.
    requestHomeAssets();
    requestPersonBanner();
}

// The order matters: row types, model and selected tab are settled first, then the tick filter and
// the relays that read them, and the table is reloaded last, because its cells and heights read
// all of these.
void EXHomepageVc::applyHomeModel(const EXHomeIndexViewModel& model) {
    const bool contract = EXHomeViewModel::homeViewStatus() == HomeViewStatus::contract;
    pages = EXHomePageViewModel{model}.pages();
    // The banner reply may have come first: its row stays rather than waiting for the next reply.
    placeSubBannerRow();
    // The contract layout keeps the first lists it got: its stream updates their rows.
    if (!contract || homePageModel.home_recommend_list.empty()) homePageModel = model;
    // The ranking row opens on its default tab; later loads keep the user's.
    if (!rankTabChosen) rankIdx = homePageModel.defaultTabIndex;
    {
        // Frames of pairs no row shows stop at the buffer.
        std::vector<std::string> shown;
        // Rows of all tabs are named, not just those of the selected one, so switching tabs needs
        // no change to the filter.
        for (const auto& list : homePageModel.home_recommend_list) {
            for (const auto& row : list.list) {
                if (row) shown.push_back(EXHomeWsDataVm::streamedSymbolOf(*row));
            }
        }
        for (const auto& row : homePageModel.header_symbol) {
            if (row) shown.push_back(row->symbol);
        }
        tickerReceiver.keepOnly(shown);
    }
    // Only the first answer with lists after a reload is stamped. Later ones find track_end set
    // until reloadHomeData clears it.
    if (!contract && !track_end && !model.home_recommend_list.empty()) track_end = platform::RunLoop::now();
    if (!contract) {
        storeFollowPageUrl(model);
        auto ws = managers().homeTickers;
        // Feeding the relays updates the ticker batch. A relay that gets the same symbols again
        // leads to no renewal.
        ws->rx_recommendedV2.accept(homePageModel.header_symbol);
        const auto& lists = homePageModel.home_recommend_list;
        // An index outside the lists, as with no lists at all, leaves the ranking relay with its
        // last value.
        if (rankIdx >= 0 && static_cast<std::size_t>(rankIdx) < lists.size()) {
            // Only the selected tab's pairs are subscribed. The tab callback set in rankingCell
            // sends the other list when the user switches.
            ws->rx_rankingV2.accept(lists[static_cast<std::size_t>(rankIdx)].list);
        }
    }
    if (mainTable) mainTable->reloadData();
    placeLoadFailure();
}

// When several entries match, the last one wins. When none does, the address stored earlier is
// kept.
void EXHomepageVc::storeFollowPageUrl(const EXHomeIndexViewModel& model) {
    std::string page;
    for (const auto& item : model.cmsAppDataList)
        if (item.httpUrl.find("kolTradersListNew") != std::string::npos) page = item.httpUrl;
    if (!page.empty()) EXAppConfigManager::shared()->followPageUrl = page;
}

// The position in pages is also the row number in section 0, so callers use it directly in an
// index path. A type with no row gives nullopt, which callers take as nothing to update.
std::optional<int> EXHomepageVc::firstRow(EXHomePageCellTypes type) const {
    const auto at = std::find(pages.begin(), pages.end(), type);
    if (at == pages.end()) return std::nullopt;
    return static_cast<int>(at - pages.begin());
}

void EXHomepageVc::redrawRow(EXHomePageCellTypes type) {
    const auto row = firstRow(type);
    if (!row || !mainTable) return;
    // Only a row on screen is redrawn; the others show the data when configured next.
    auto cell = std::dynamic_pointer_cast<EXHomeRowCell>(
        mainTable->cellForRowAtIndexPath(platform::NSIndexPath::indexPathForRow(*row, 0)));
    // Null for a row out of sight, and also for a row drawn by another cell class, since the cast
    // then fails.
    if (!cell) return;
    const auto [title, texts] = rowTexts(type);
    cell->show(type, title, texts, type == EXHomePageCellTypes::ranking ? kRankingLineHeight : 24);
    ++rowRedraws;
}

void EXHomepageVc::applyBufferedTickers() {
    const auto taken = tickerReceiver.take();
    // The model is updated before any cell, so a row that is out of sight now shows the new price
    // when it is next configured.
    const auto result = EXHomeLivePrices::apply(homePageModel, rankIdx, taken);
    // Only the selected page on screen takes them: one sort and one reload.
    if (auto ranking = shownRankingCell(); ranking && !taken.empty()) ranking->updateTickers(taken);
    if (!result.headerRows.empty()) {
        // The header coins are drawn in the ruvo row, which is looked up only when one of them
        // changed. Without that row or its cell on screen, the model alone keeps the new prices.
        const auto row = firstRow(EXHomePageCellTypes::ruvo);
        auto ruvo = row && mainTable ? std::dynamic_pointer_cast<EXHomeRuvoCell>(mainTable->cellForRowAtIndexPath(
                                           platform::NSIndexPath::indexPathForRow(*row, 0)))
                                     : nullptr;
        // Each changed coin is refreshed by its index. Three changed coins still count as one
        // redraw in rowRedraws.
        for (const auto j : result.headerRows) {
            if (ruvo && homePageModel.header_symbol[j]) ruvo->refreshReferralCoin(j, *homePageModel.header_symbol[j]);
        }
        if (ruvo) ++rowRedraws;
    }
}

void EXHomepageVc::getReadyToReload() {
    restartTickerTimer();
}

// Applies what is buffered right away and then starts a full interval anew, so returning to the
// page shows current prices without waiting for the next tick.
void EXHomepageVc::restartTickerTimer() {
    applyBufferedTickers();
    // Each tick schedules the next, so a chain left running would go on beside the new one and
    // apply ticks twice per interval.
    if (tickTask_) platform::DispatchQueue::main().cancel(*tickTask_);
    scheduleTick();
}

// A one-shot task that starts itself again after its work is done, so slow drawing delays the next
// tick instead of piling ticks up. The chain ends when the page is gone or the waiting task is
// cancelled.
void EXHomepageVc::scheduleTick() {
    std::weak_ptr<EXHomepageVc> weak = std::static_pointer_cast<EXHomepageVc>(shared_from_this());
    tickTask_ = platform::DispatchQueue::main().schedule(kTickerInterval, [weak] {
        auto self = weak.lock();
        if (!self) return;
        self->applyBufferedTickers();
        self->scheduleTick();
    });
}

void EXHomepageVc::viewWillAppear(bool animated) {
    BaseVC::viewWillAppear(animated);
    NetworkUI::shared().pageBegin(kAnalyticsPage);
    auto& main = platform::DispatchQueue::main();
    // A reload still waiting from an earlier appearance is dropped, so at most one is pending.
    if (reloadTask_) main.cancel(*reloadTask_);
    reloadTask_.reset();
    // Asked at each appearance only: a page out of sight never meets a login
    // that ended elsewhere with a request of its own.
    refreshAccountData();
    // The section pagers slide only while the page is shown.
    if (mainTable) platform::PagerView::setSlidingPausedWithin(*mainTable, false);
    // The first appearance starts the tick timer at once. Later ones wait for the delay below, and
    // a page left again before it passes does no work, because viewWillDisappear cancels the task.
    if (firstTime) {
        firstTime = false;
        getReadyToReload();
        return;
    }
    std::weak_ptr<EXHomepageVc> weak = std::static_pointer_cast<EXHomepageVc>(shared_from_this());
    reloadTask_ = main.schedule(kReappearDelay, [weak] {
        if (auto self = weak.lock()) {
            self->reloadTask_.reset();
            self->getReadyToReload();
        }
    });
}

void EXHomepageVc::viewWillDisappear(bool animated) {
    BaseVC::viewWillDisappear(animated);
    NetworkUI::shared().pageEnd(kAnalyticsPage);
    auto& main = platform::DispatchQueue::main();
    if (reloadTask_) main.cancel(*reloadTask_);
    reloadTask_.reset();
    // Stops the self-repeating tick. What is left in the buffer is applied when restartTickerTimer
    // runs on the next appearance.
    if (tickTask_) main.cancel(*tickTask_);
    tickTask_.reset();
    if (mainTable) platform::PagerView::setSlidingPausedWithin(*mainTable, true);
    // The page's own hold of the contract batch ends as it goes; the next
    // visit asks again.
    contractTickersAsked_ = false;
}

void EXHomepageVc::appActiveStateChanged(bool willResignActive) {
    // A page that is out of the window or under a presented screen ignores the change: it neither
    // switches the batch nor reloads.
    if (!window() || presentedViewController()) return;
    // The home batch follows the program into the background and back.
    managers().homeTickers->setInBackground(willResignActive);
    if (!willResignActive) {
        // The buffered prices go into the rows already here, which stay on screen until the index
        // answer arrives.
        getReadyToReload();
        reloadHomeData();
    }
}

// Gives the title and lines for a plain text row. An empty title makes EXHomeRowCell hide its
// title label and start the lines at the top, and a type without text gives both empty.
std::pair<std::string, std::vector<std::string>> EXHomepageVc::rowTexts(EXHomePageCellTypes type) const {
    using T = EXHomePageCellTypes;
    const auto& m = homePageModel;
    std::vector<std::string> texts;
    switch (type) {
        case T::offLine:
            // The section's login button comes with the home sections.
            return {"OSTRELL", {Keelbase::localized("other_2")}};
        case T::onLine:
        case T::account:
        case T::japanAccount: {
            if (!savedLoginToken()) return {Keelbase::localized("home_action_notLogin"), {}};
            // Logged in but with no summary yet, the line is two dashes followed by a space. A
            // total of 12.5 with the symbol USDT gives "12.5 USDT".
            const std::string total = shownAssets() ? shownAssets()->totalBalance() : std::string("--");
            const std::string symbol = shownAssets() ? shownAssets()->assetSymbol : std::string();
            return {Keelbase::localized("home_text_assets"), {total + " " + symbol}};
        }
        case T::tool:
            for (const auto& item : m.cmsAppDataList) texts.push_back(item.title);
            return {"", texts};
        case T::notice:
            if (!m.noticeInfoList.empty()) texts.push_back(m.noticeInfoList.front().title);
            return {"", texts};
        case T::ruvo:
        case T::banner:
        case T::recommend:
            // These three types share their text: the first advert's title, if there is one, and
            // then a line for each header coin.
            if (!m.cmsAppAdvertList.empty()) texts.push_back(m.cmsAppAdvertList.front().title);
            for (const auto& row : m.header_symbol) texts.push_back(pairLine(*row));
            return {"", texts};
        case T::ranking: {
            const auto& lists = m.home_recommend_list;
            // With no lists, no index is in range and the row is drawn without text.
            if (rankIdx < 0 || static_cast<std::size_t>(rankIdx) >= lists.size()) return {"", {}};
            const auto& list = lists[static_cast<std::size_t>(rankIdx)];
            // The column headings are the first line, so a list of ten pairs gives eleven lines.
            texts.push_back(Keelbase::localized("home_action_coinPairTitle") + "   " +
                            Keelbase::localized("home_text_dealLatestPrice") + "   " +
                            Keelbase::localized("cl_market_text3"));
            for (const auto& row : list.list) texts.push_back(pairLine(*row));
            return {list.title, texts};
        }
        case T::subbanner:
        case T::gap:
        case T::bgGap:
        case T::nodata:
            break;
    }
    return {"", {}};
}

platform::UITableViewCellPtr EXHomepageVc::cellForRowAtIndexPath(platform::UITableView& table,
                                                                 const platform::NSIndexPath& indexPath) {
    using T = EXHomePageCellTypes;
    // Row n of the table is entry n of pages. With banner, sub banner and ranking in pages, row 1
    // is the sub banner.
    const auto type = pages[static_cast<std::size_t>(indexPath.row)];
    // One case per row kind, so each kind's cell class is chosen on its own line.
    switch (type) {
        case T::banner:
            return bannerRowCell(table, indexPath);
        case T::recommend:
            return plainRowCell(table, indexPath, type);
        case T::notice: {
            auto cell = std::static_pointer_cast<EXNoticeCell>(
                table.dequeueReusableCell(Keelbase::EXReusableView<EXNoticeCell>::reuseIdentifier(), indexPath));
            cell->setNoticeItems(homePageModel.noticeInfoList);
            return cell;
        }
        case T::tool:
            return toolRowCell(table, indexPath);
        case T::gap:
            return spacerRowCell(table, indexPath);
        case T::subbanner: {
            auto cell = std::static_pointer_cast<EXHomeSubBannerCell>(
                table.dequeueReusableCell(Keelbase::EXReusableView<EXHomeSubBannerCell>::reuseIdentifier(), indexPath));
            if (vm_->personBanner()) cell->setBanners(vm_->personBanner()->cmsAppDataListPcBanner);
            return cell;
        }
        case T::account:
            return accountCell(table, indexPath);
        case T::ranking:
            return rankingCell(table, indexPath);
        case T::japanAccount: {
            auto cell = std::static_pointer_cast<EXJapanAccountCell>(
                table.dequeueReusableCell(Keelbase::EXReusableView<EXJapanAccountCell>::reuseIdentifier(), indexPath));
            // An empty string stands for a summary that has not arrived.
            cell->setLoggedIn(shownAssets() ? shownAssets()->totalBalance() : std::string());
            return cell;
        }
        case T::bgGap:
            return spacerRowCell(table, indexPath);
        case T::nodata:
            return spacerRowCell(table, indexPath);
        case T::offLine:
            return table.dequeueReusableCell(Keelbase::EXReusableView<EXHomeOffLineCell>::reuseIdentifier(), indexPath);
        case T::onLine:
            return onLineRowCell(table, indexPath);
        case T::ruvo:
            return ruvoCell(table, indexPath);
    }
    // Each case above returns, so only a value without a case of its own gets here.
    return plainRowCell(table, indexPath, type);
}

platform::UITableViewCellPtr EXHomepageVc::rankingCell(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) {
    auto cell = std::static_pointer_cast<EXRankingContainerCell>(
        table.dequeueReusableCell(Keelbase::EXReusableView<EXRankingContainerCell>::reuseIdentifier(), indexPath));
    std::weak_ptr<EXHomepageVc> weak = std::static_pointer_cast<EXHomepageVc>(shared_from_this());
    // The callbacks are set on every configure, since the dequeued cell may be new. They hold the
    // page weakly because the page owns the table, and the table its cells.
    cell->onIndexChanges = [weak](int index, const std::string&) {
        auto self = weak.lock();
        if (!self) return;
        // rankIdx decides the row's height, where ticks are applied and which pairs are
        // subscribed. rankTabChosen keeps applyHomeModel from going back to the default tab at the
        // next load.
        self->rankIdx = index;
        self->rankTabChosen = true;
        const auto& lists = self->homePageModel.home_recommend_list;
        // The cast turns a negative index into a very large number, so this one comparison covers
        // both ends.
        if (static_cast<std::size_t>(index) < lists.size()) {
            self->managers().homeTickers->rx_rankingV2.accept(lists[static_cast<std::size_t>(index)].list);
        }
    };
    cell->shouldUpdateHeightBlock = [weak] {
        auto self = weak.lock();
        if (!self || !self->mainTable) return;
        // Only the ranking row is reloaded, which makes the table ask for its height again. The
        // row is looked up at call time because a sub banner row may have moved it.
        if (const auto row = self->firstRow(EXHomePageCellTypes::ranking)) {
            self->mainTable->reloadRowsAtIndexPaths({platform::NSIndexPath::indexPathForRow(*row, 0)},
                                                    platform::UITableViewRowAnimation::none);
        }
    };
    cell->onReloadTable = [weak] {
        if (auto self = weak.lock()) self->reloadHomeData();
    };
    // The lists go in before the tab is selected, because the tab index points into them.
    cell->setRowDatas(homePageModel.home_recommend_list);
    cell->selectDefaultTab(homePageModel.defaultTabIndex);
    return cell;
}

platform::UITableViewCellPtr EXHomepageVc::accountCell(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) {
    // The login state picks the cell class, so this row changes its kind only when the table
    // configures it again.
    if (!savedLoginToken()) {
        return table.dequeueReusableCell(Keelbase::EXReusableView<EXNoLoginAccountCell>::reuseIdentifier(), indexPath);
    }
    auto cell = std::static_pointer_cast<EXLoginAccountCell>(
        table.dequeueReusableCell(Keelbase::EXReusableView<EXLoginAccountCell>::reuseIdentifier(), indexPath));
    // A summary that has not arrived is drawn from an empty model, so a reused cell is configured
    // in that case too.
    cell->configure(shownAssets().value_or(EXHomeAssetModel{}));
    return cell;
}

platform::UITableViewCellPtr EXHomepageVc::ruvoCell(platform::UITableView& table,
                                                    const platform::NSIndexPath& indexPath) {
    auto cell = std::static_pointer_cast<EXHomeRuvoCell>(
        table.dequeueReusableCell(Keelbase::EXReusableView<EXHomeRuvoCell>::reuseIdentifier(), indexPath));
    cell->bannerV->reloadBanners(homePageModel.cmsAppAdvertList);
    // subBanner and referralCoins are plain fields: setting them draws nothing until the call that
    // follows each of them.
    cell->subBanner = homePageModel.cmsAppDataListOther;
    cell->updateCoinPlanBanner();
    // The cell gets copies of the coins. Later ticks change the model's rows and therefore reach
    // the cell only through refreshReferralCoin.
    std::vector<EXHomeTicker> coins;
    for (const auto& row : homePageModel.header_symbol) {
        if (row) coins.push_back(*row);
    }
    cell->referralCoins = std::move(coins);
    cell->configureReferralCoins();
    return cell;
}

// Follows the selected tab, so lists of different lengths can give different heights. Without a
// valid tab the row is 300 high.
double EXHomepageVc::rankingRowHeight() const {
    const auto& lists = homePageModel.home_recommend_list;
    if (rankIdx < 0 || static_cast<std::size_t>(rankIdx) >= lists.size()) return 300;
    return EXRankingContainerCell::rankingHeight(lists[static_cast<std::size_t>(rankIdx)]);
}

// Null when pages has no ranking row, when there is no table yet or when the row is out of sight.
// Callers take null as nothing to draw, since the model already holds the new values.
std::shared_ptr<EXRankingContainerCell> EXHomepageVc::shownRankingCell() const {
    const auto row = firstRow(EXHomePageCellTypes::ranking);
    if (!row || !mainTable) return nullptr;
    return std::dynamic_pointer_cast<EXRankingContainerCell>(
        mainTable->cellForRowAtIndexPath(platform::NSIndexPath::indexPathForRow(*row, 0)));
}

platform::UITableViewCellPtr EXHomepageVc::plainRowCell(platform::UITableView& table,
                                                        const platform::NSIndexPath& indexPath,
                                                        EXHomePageCellTypes type) {
    auto cell = std::static_pointer_cast<EXHomeRowCell>(
        table.dequeueReusableCell(Keelbase::EXReusableView<EXHomeRowCell>::reuseIdentifier(), indexPath));
    const auto [title, texts] = rowTexts(type);
    cell->show(type, title, texts, type == EXHomePageCellTypes::ranking ? kRankingLineHeight : 24);
    std::weak_ptr<EXHomepageVc> weak = std::static_pointer_cast<EXHomepageVc>(shared_from_this());
    // The cell passes the button's position. rowTexts lists the tool titles in the order of
    // cmsAppDataList, so openEntry can use that position as an index.
    cell->onEntry = [weak](std::size_t index) {
        if (auto self = weak.lock()) self->openEntry(index);
    };
    return cell;
}

void EXHomepageVc::openEntry(std::size_t index) {
    // The model may have been replaced by a shorter one between drawing the buttons and the tap.
    if (index >= homePageModel.cmsAppDataList.size()) return;
    const auto& item = homePageModel.cmsAppDataList[index];
    // A blank slot opens nothing.
    if (item.type.empty()) return;
    HomeGOTO().open(shared_from_this(), item.nativeUrl, item.fmtUrl(), item.title);
}

bool EXHomepageVc::showsNoNetworkStrip() const {
    // The strip is for a page that already has lists. An empty page is covered by the load failure
    // view instead.
    if (homePageModel.home_recommend_list.empty()) return false;
    // The counter stops at its limit, so "above the limit" alone never held:
    // the stream having given up its quick retries is what it stood for.
    const auto service = managers().marketStream;
    return service->retryTime() > EXMarketService::kRetryLimit || service->givenUpRetryDelay().has_value();
}

// Uses the same test as the height below, so the strip's view and its room come and go together at
// a reload.
std::shared_ptr<platform::UIView> EXHomepageVc::viewForHeaderInSection(platform::UITableView&, int section) {
    if (section != 0 || !showsNoNetworkStrip()) return nullptr;
    return Keelbase::EXEmptyNetworkCell::create();
}

std::optional<platform::CGFloat> EXHomepageVc::heightForHeaderInSection(platform::UITableView&, int section) {
    if (section != 0 || !showsNoNetworkStrip()) return std::nullopt;
    return kNoNetworkStripHeight;
}

std::optional<platform::CGFloat> EXHomepageVc::heightForRowAtIndexPath(platform::UITableView&,
                                                                       const platform::NSIndexPath& indexPath) {
    using T = EXHomePageCellTypes;
    const auto type = pages[static_cast<std::size_t>(indexPath.row)];
    // Beside the cell choice: one case per row kind.
    switch (type) {
        case T::banner:
            return EXHomePageHeightHelper::heightForType(type);
        case T::recommend:
            return EXHomePageHeightHelper::heightForType(type);
        case T::notice:
            return EXHomePageHeightHelper::heightForType(type);
        case T::tool:
            return EXHomePageHeightHelper::heightForType(type);
        case T::gap:
            return EXHomePageHeightHelper::heightForType(type);
        case T::subbanner:
            return EXHomePageHeightHelper::heightForType(type);
        case T::account:
            return EXHomePageHeightHelper::heightForType(type);
        case T::ranking:
            // The only row measured from its content; the other kinds take a height that is looked
            // up by type alone.
            return rankingRowHeight();
        case T::japanAccount:
            return EXHomePageHeightHelper::heightForType(type);
        case T::bgGap:
            return EXHomePageHeightHelper::heightForType(type);
        case T::nodata:
            return EXHomePageHeightHelper::heightForType(type);
        case T::offLine:
            return EXHomePageHeightHelper::heightForType(type);
        case T::onLine:
            return EXHomePageHeightHelper::heightForType(type);
        case T::ruvo:
            return EXHomePageHeightHelper::heightForType(type);
    }
    return EXHomePageHeightHelper::heightForType(type);
}

}  // namespace Tradehall
