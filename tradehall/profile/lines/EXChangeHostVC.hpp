#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/ui/UIActivityIndicatorView.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITableView.hpp"
#include "platform/ui/UIViewController.hpp"
#include "tradehall/base/core/network/EXHostEntity.hpp"
#include "tradehall/base/core/network/EXPing.hpp"
#include "tradehall/base/kit/fields/EXSwitch.hpp"

namespace Tradehall {

// The column titles above the rows.
class EXChangeHostHeader : public platform::UIView {
public:
    static std::shared_ptr<EXChangeHostHeader> create(const platform::CGRect& frame);
    explicit EXChangeHostHeader(const platform::CGRect& frame);

    platform::CGFloat api_x_position;
    platform::CGFloat ws_x_position;
    std::shared_ptr<platform::UILabel> nodeLabel;
    std::shared_ptr<platform::UILabel> titleApi;
    std::shared_ptr<platform::UILabel> titleWs;

    void layoutSubviews() override;
};

// The automatic-selection switch above the table.
class EXChangeHostTableHeaderView : public platform::UIView {
public:
    static std::shared_ptr<EXChangeHostTableHeaderView> create(const platform::CGRect& frame);
    explicit EXChangeHostTableHeaderView(const platform::CGRect& frame);

    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<EXSwitch> lineSwitch;

    void layoutSubviews() override;
};

// The screen on which the user sees every candidate line with its measured
// response time and picks the API and websocket lines, or leaves the choice
// automatic. Measures every line when it opens and on each refresh; applies
// the chosen, successfully measured lines when it leaves its navigation stack.
class EXChangeHostVC : public platform::UIViewController,
                       public EXPingDelegate,
                       public platform::UITableViewDataSource,
                       public platform::UITableViewDelegate {
public:
    static constexpr platform::CGFloat kRowHeight = 53;
    static constexpr platform::CGFloat kSectionHeaderHeight = 36;
    static constexpr platform::CGFloat kTableHeaderHeight = 52;
    static constexpr platform::CGFloat kNavigationHeight = 44;

    static std::shared_ptr<EXChangeHostVC> create();

    std::vector<EXHostEntity> api_dataSource;
    std::vector<EXHostEntity> ws_dataSource;
    int countDownValue = 0;
    std::vector<std::shared_ptr<EXPing>> pendingPings;

    // The custom navigation bar: the back button pops the screen.
    std::shared_ptr<platform::UIView> navCustomView;
    std::shared_ptr<platform::UILabel> middleTitle;
    std::shared_ptr<platform::UIButton> popBtn;
    std::shared_ptr<platform::UIView> contentView;

    const std::shared_ptr<platform::UIButton>& refreshBtn();
    const std::shared_ptr<EXChangeHostTableHeaderView>& tableHeaderView();
    const std::shared_ptr<platform::UITableView>& tableView();
    // The loading indicator over the screen while a pass measures.
    bool isLoadingHudShown() const;

    // Opens a web page screen on the address with the extra cookies; the
    // shell installs it.
    std::function<void(const std::string& url, const std::vector<std::string>& cookies)> openWebPage;
    // The network-diagnosis page (a setting).
    static std::string networkDiagnosisAddress();

    void loadView() override;
    void viewDidLoad() override;
    void viewDidDisappear(bool animated) override;
    void setNavCustomV();

    // Fresh rows and probes from the host holder's candidate lines.
    void buildLineRows();
    void startMeasuring();
    void clickRefreshBtn() { startMeasuring(); }
    void checkProcessAndRefresh();
    void chooseLine(const EXHostEntity& entity, bool isWs, int index);
    void markChosenRow(bool isWs, int index);
    void onAutoSwitchChanged(bool on);
    void applyChosenLines();
    void clickBtn();
    void openNetworkDiagnosis() { clickBtn(); }

    // EXPingDelegate
    void pingDidSucceed(EXPing& ping, const EXPingEntity& entity) override;
    void pingDidFail(EXPing& ping, const EXPingEntity& entity) override;

    // Table
    int numberOfRowsInSection(platform::UITableView&, int section) override;
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView&,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath&) override {
        return kRowHeight;
    }
    std::optional<platform::CGFloat> heightForHeaderInSection(platform::UITableView&, int) override {
        return kSectionHeaderHeight;
    }
    std::shared_ptr<platform::UIView> viewForHeaderInSection(platform::UITableView&, int) override;

private:
    void showLoadingHud();
    void hideLoadingHud();
    void reloadTable();
    EXHostEntity* rowFor(std::vector<EXHostEntity>& list, const std::optional<std::string>& host);
    void stopProbes();
    // Counts a probe's first result of the pass only: a websocket line that
    // drops after its success reports again, and that replaces the success.
    void countOutcome(const EXPing& ping);

    std::set<const EXPing*> reportedPings_;
    std::shared_ptr<platform::UIButton> refreshBtn_;
    std::shared_ptr<EXChangeHostTableHeaderView> tableHeaderView_;
    std::shared_ptr<platform::UITableView> tableView_;
    std::shared_ptr<platform::UIActivityIndicatorView> loadingHud_;
};

}  // namespace Tradehall
