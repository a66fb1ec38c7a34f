#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "keelbase/stream/MarketStream.hpp"
#include "libs/eventbus/EventBus.hpp"
#include "libs/rx/Disposable.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/ui/UITableView.hpp"
#include "tradehall/base/core/data/EXHomeAssetModel.hpp"
#include "tradehall/base/core/data/PersonCenterBanner.hpp"
#include "tradehall/base/core/network/EXTracking.hpp"
#include "tradehall/base/kit/screens/BaseVC.hpp"
#include "tradehall/base/kit/views/base/EXBaseCell.hpp"
#include "tradehall/home/EXHomeLivePrices.hpp"
#include "tradehall/home/EXHomePageViewModel.hpp"
#include "tradehall/home/page/EXHomepageVm.hpp"

namespace platform {
class UIButton;
class UILabel;
class UIView;
}  // namespace platform

namespace Keelbase {
class EXLoadFailedView;
class EXScanVc;
}  // namespace Keelbase

namespace Swap {
struct EXCOMarketWsMessage;
class EXContractMarketReqVm;
class EXSwapPublicInfo;
class EXSwapSocketManager;
}  // namespace Swap

namespace Tradehall {

// One home row as a plain cell of its kind: a title and a few lines of text
// from the home content. The ranking row shows one line per pair; the tool
// row shows its texts as buttons side by side, one per function entry.
class EXHomeRowCell : public EXBaseCell {
public:
    using EXBaseCell::EXBaseCell;

    EXHomePageCellTypes type = EXHomePageCellTypes::gap;
    std::shared_ptr<platform::UILabel> titleLab;
    std::vector<std::shared_ptr<platform::UILabel>> lines;
    std::vector<std::shared_ptr<platform::UIButton>> entryBtns;
    // A tap on the tool row's entry at this index.
    std::function<void(std::size_t)> onEntry;

    // Sets the title and one label per line; lines beyond the texts are hidden.
    void show(EXHomePageCellTypes rowType, const std::string& title, const std::vector<std::string>& texts,
              double lineHeight);
    void layoutSubviews() override;

protected:
    void onCreate() override;

private:
    double lineHeight_ = 24;
};

class EXHomeNavBar;
class EXLoginTabView;
class EXRankingContainerCell;
struct EXHomeAdModel;
struct EXQRLoginModel;

// Advert pictures by address, in a cache folder of their own, so a later
// run finds the picture an earlier one fetched.
class EXAdDownloader {
public:
    static constexpr const char* kIdentifier = "StartUpDownLoader";
    // The file a picture's address downloads to.
    static std::filesystem::path fileFor(const std::string& address);
    // The downloaded file of the address, when there is one.
    static std::optional<std::filesystem::path> cachedFile(const std::string& address);
    // Fetches in the background into `fileFor`; nothing waits for it.
    static void download(const std::string& address);
};

// The home tab: one table of typed rows built from the home index, its
// pairs' prices kept current from the market stream every 2 seconds.
class EXHomepageVc : public BaseVC, public platform::UITableViewDataSource, public platform::UITableViewDelegate {
public:
    static constexpr double kTickerInterval = 2.0;
    static constexpr double kReappearDelay = 0.5;
    static constexpr const char* kAnalyticsPage = "HomePage";
    // After the table reload, so the sub-banner row's cell is on screen.
    static constexpr double kSubBannerDelay = 0.5;
    static constexpr double kNoNetworkStripHeight = 44;

    static std::shared_ptr<EXHomepageVc> create(std::string title, EXHomepageManagers managers);
    EXHomepageVc(std::string title, EXHomepageManagers managers)
        : vm_(EXHomepageVm::create(std::move(managers), viewModel.homepageService)) {
        setTitle(std::move(title));
    }
    ~EXHomepageVc() override;

    std::vector<EXHomePageCellTypes> pages;
    EXHomeIndexViewModel homePageModel;
    EXHomePageListViewModel viewModel;
    EXHomeAssetModel assetModel;
    EXHomeTickerBuffer tickerReceiver;
    int rankIdx = 0;
    // Once a ranking tab was selected, reloads keep it.
    bool rankTabChosen = false;
    bool firstTime = true;
    // Redraws of single rows the live prices made, for the page's own accounting.
    std::size_t rowRedraws = 0;

    std::shared_ptr<platform::UITableView> mainTable;
    std::shared_ptr<EXHomeNavBar> navView;
    bool adIsShow = false;

    // The bar's search field and scan button.
    void clickSearch();
    void clickQrBtn();
    void openScanner(bool granted);
    void handleScanResult(const std::string& text);
    void requestQrLoginInfo(const std::string& text);
    void presentWebLogin(const std::string& text, const EXQRLoginModel& model);
    // The advert flow of the first appearance: decides on the advert an
    // earlier run fetched, then keeps the new one for the next run.
    void runAdvertFlow();
    void decideAdvert(const EXHomeAdModel& fetched);
    // Created hidden on first use, never added to the screen.
    const std::shared_ptr<EXLoginTabView>& loginTabV();
    void scrollViewDidScroll(platform::UIScrollView& scrollView) override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void appActiveStateChanged(bool willResignActive) override;

    void reloadHomeData();
    // Shown over the rows while the page has none because its index, or the
    // catalogue before it, failed to come; its retry asks for both again.
    const std::shared_ptr<Keelbase::EXLoadFailedView>& loadFailedView() const { return loadFailed_; }
    void retryLoad();
    void applyHomeModel(const EXHomeIndexViewModel& model);
    // The copy-trading page is the last content item whose address names it.
    static void storeFollowPageUrl(const EXHomeIndexViewModel& model);
    void applyBufferedTickers();
    void getReadyToReload();
    // The contract layout's prices: the home page holds one ticker batch of
    // every contract and hears the stream once, however often it asks.
    void subscribeTickers();
    void applyContractTicker(const Swap::EXCOMarketWsMessage& message);
    // The contract id the last contract ticker reached, none when no row held it.
    std::optional<std::int64_t> lastContractRow;
    // The texts a row shows: its title and its lines.
    std::pair<std::string, std::vector<std::string>> rowTexts(EXHomePageCellTypes type) const;
    // Opens the tool row's function entry through the home jump handler.
    void openEntry(std::size_t index);
    // The floating red-packet entry: placed once, while the view is built.
    void updateRedPacketButton();

    // The application's notifications beyond the index load (EXHomepageObservers.cpp).
    void handleLoginSuccess();
    void lanDownloadSuccess();
    void wscontentChangeWithNotification();
    void reloadTableOnMain();
    void reloadConfigIfRecommendEmpty(bool changed);
    void refetchMarketIfMissing();
    // The index timing report, once, 3 seconds after the first appearance.
    void handleInterfaceData();
    void reportIndexTiming();
    // From the start of the latest index load to its first reply with ranking lists.
    std::optional<double> track_begin;
    std::optional<double> track_end;

    int numberOfRowsInSection(platform::UITableView&, int) override { return static_cast<int>(pages.size()); }
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath& indexPath) override;
    // The no-network strip heads the rows while the market stream has given
    // up its quick retries and ranking lists are shown; no header otherwise.
    bool showsNoNetworkStrip() const;
    std::shared_ptr<platform::UIView> viewForHeaderInSection(platform::UITableView&, int section) override;
    std::optional<platform::CGFloat> heightForHeaderInSection(platform::UITableView&, int section) override;

private:
    platform::UITableViewCellPtr rankingCell(platform::UITableView& table, const platform::NSIndexPath& indexPath);
    double rankingRowHeight() const;
    platform::UITableViewCellPtr ruvoCell(platform::UITableView& table, const platform::NSIndexPath& indexPath);
    platform::UITableViewCellPtr accountCell(platform::UITableView& table, const platform::NSIndexPath& indexPath);
    std::shared_ptr<EXRankingContainerCell> shownRankingCell() const;
    // The plain cell of a row kind no real cell draws yet.
    platform::UITableViewCellPtr plainRowCell(platform::UITableView& table, const platform::NSIndexPath& indexPath,
                                              EXHomePageCellTypes type);
    // The section cells of the banner, shortcut, recommended, spacer and
    // logged-in asset rows (EXHomepageSections.cpp).
    void registerSectionCells();
    platform::UITableViewCellPtr bannerRowCell(platform::UITableView& table, const platform::NSIndexPath& indexPath);
    platform::UITableViewCellPtr toolRowCell(platform::UITableView& table, const platform::NSIndexPath& indexPath);
    platform::UITableViewCellPtr spacerRowCell(platform::UITableView& table, const platform::NSIndexPath& indexPath);
    platform::UITableViewCellPtr onLineRowCell(platform::UITableView& table, const platform::NSIndexPath& indexPath);
    // Asks for the asset summary while logged in and hands it to the shown asset row.
    void requestHomeAssets();
    const std::optional<EXHomeAssetModel>& shownAssets() const { return vm_->shownAssets(); }
    void showHomeAssets();
    // The personal centre's banner reply fills the sub-banner row under the first row.
    void requestPersonBanner();
    void applyPersonBanner();
    void refreshSubBannerRow(bool rowsChanged);
    // Puts the sub-banner row under the first row while the held reply has pictures, else takes it out.
    void placeSubBannerRow();
    std::optional<platform::TaskId> subBannerTask_;
    void subscribeMarketSocket();
    void addObservers();
    // What the page takes from the configuration, run again as each one
    // arrives: the first start builds the page before the first configuration.
    void applyConfiguration();
    void setupContractMarket();
    bool contractMarketSet_ = false;
    void refreshAccountData();
    // A login that ended, here or elsewhere: the card and the banners of that
    // account go, and the guest's card shows at once.
    void forgetEndedLogin();
    void restartTickerTimer();
    void scheduleTick();
    void redrawRow(EXHomePageCellTypes type);
    std::optional<int> firstRow(EXHomePageCellTypes type) const;

    void addAppObservers();
    void placeLoadFailure();
    std::shared_ptr<Keelbase::EXLoadFailedView> loadFailed_;
    bool indexFailed_ = false;
    std::vector<eventbus::Subscription> busEvents_;
    std::optional<platform::TaskId> timingTask_;

    // The page's requests and the account's figures they leave, on the handed-in services.
    std::shared_ptr<EXHomepageVm> vm_;
    EXHomepageManagers& managers() const { return vm_->managers; }
    rx::DisposeBag disposeBag_;
    std::vector<platform::ObserverToken> observers_;
    std::optional<platform::TaskId> tickTask_;
    std::optional<platform::TaskId> reloadTask_;
    std::shared_ptr<EXLoginTabView> loginTabV_;
    rx::Disposable contractTickers_;
    std::weak_ptr<Swap::EXSwapSocketManager> contractStream_;
    // The contract tickers' batch, once asked for on this visit, while the page shows.
    Keelbase::ShownHold contractBatch_;
    bool contractTickersAsked_ = false;
    bool advertFlowRan_ = false;
    double navHeight_ = 0;
};

}  // namespace Tradehall
