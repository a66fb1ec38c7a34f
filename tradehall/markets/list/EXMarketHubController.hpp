#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "libs/eventbus/EventBus.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "libs/segmentedtitle/SegmentedTitleDataSource.hpp"
#include "libs/segmentedtitle/SegmentedTitleView.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/ui/UIButton.hpp"
#include "tradehall/base/kit/navigation/EXTradeCmdProtocal.hpp"
#include "tradehall/base/kit/screens/BaseVC.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"

namespace Keelbase {
class EXLoadFailedView;
}  // namespace Keelbase

namespace Tradehall {

class EXFavoritesContainerVC;
class EXMarketListContainer;
struct EXMarketWsMessage;

// The markets tab: favourites, contract and spot pages under a bar of
// segment titles. It routes the stream's tickers into the list on screen,
// ends the lists' subscriptions when the tab is left or the program goes to
// the background, opens the pair search and the favourites editor, and shows
// a one-time guide.
class EXMarketHubController : public BaseVC,
                              public EXTradeCmdProtocal,
                              public segmentedtitle::SegmentedTitleViewDelegate {
public:
    static constexpr platform::CGFloat kBarHeight = 44;
    static constexpr platform::CGFloat kTabBarHeight = 49;
    static constexpr double kSubscribeDelay = 0.3;

    static std::shared_ptr<EXMarketHubController> create(std::string title = {});
    ~EXMarketHubController() override;

    // The pages made so far, by segment.
    std::vector<std::shared_ptr<platform::UIViewController>> vcData;
    std::vector<EXMarketSegmentType> rowDatas;
    std::vector<std::string> segmentTitles;
    int currentIdx = 0;
    bool toContract = false;
    std::optional<platform::CGFloat> startY;
    std::optional<EXTradeCmd> lastTradeCmd;
    // How often the hub took up the configuration subject; once at most.
    int configSubscriptions = 0;

    const std::shared_ptr<segmentedtitle::SegmentedTitleView>& segmentedView();
    const std::shared_ptr<platform::UIButton>& editBtn();
    const std::shared_ptr<platform::UIButton>& searchBtn();
    bool contractsOn() const { return contractsOn_; }
    // The selected segment, as the shell's tests name it.
    std::size_t selectedSegment() const { return static_cast<std::size_t>(currentIdx); }

    std::shared_ptr<EXFavoritesContainerVC> favoritesContainer() const;
    std::shared_ptr<EXMarketListContainer> spotContainer() const;

    // The page of a segment, made on first use.
    std::shared_ptr<platform::UIViewController> listContainerView(int index);

    void editClick();
    void searchBtnClick();
    // Selects a segment as a tap on the bar does.
    void selectSegment(int index);
    void handleTradeCmd(const std::string& symbol, const std::string& action) override;
    void routeTicker(const EXMarketWsMessage& message);
    void checkCatalogue();
    void showMarketGuide(const std::shared_ptr<platform::UIView>& anchor);
    // Shown over the pages that list the catalogue's pairs while the
    // catalogue failed to come and none is held.
    const std::shared_ptr<Keelbase::EXLoadFailedView>& loadFailedView() const { return loadFailed_; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void appActiveStateChanged(bool willResignActive) override;
    void didSelectedItemAt(segmentedtitle::SegmentedTitleView&, int index) override;

private:
    void chooseSegments();
    void showPage(int index);
    int segmentIndexOf(EXMarketSegmentType type) const;
    void placeLoadFailure();

    bool contractsOn_ = false;
    bool segmentsChosen_ = false;
    int shownIndex_ = -1;
    std::shared_ptr<segmentedtitle::SegmentedTitleView> segmentedView_;
    std::shared_ptr<segmentedtitle::SegmentedTitleDataSource> segmentedDataSource_;
    std::shared_ptr<platform::UIButton> editBtn_;
    std::shared_ptr<platform::UIButton> searchBtn_;
    std::shared_ptr<platform::UIView> pageContainer_;
    std::shared_ptr<Keelbase::EXLoadFailedView> loadFailed_;
    rx::DisposeBag disposeBag_;
    eventbus::Subscription networkReturn_;
    platform::ObserverToken guideObserver_;
};

}  // namespace Tradehall
