/*
 * Declares the assets page for the contract account together with its header, toolbar, row and
 * open-account card. The header combines the totals and the toolbar and sits on top of the page's
 * table, and the table's rows come from the view model. Each view passes taps outwards through a
 * std::function that its user sets and that may stay empty. Info view, icon button, header and
 * card are completed by their static factories; their constructors alone leave the child views
 * null.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "libs/segmentedtitle/ListContainerView.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITableView.hpp"
#include "swap/assets/EXSwapAssetListVm.hpp"
#include "swap/assets/EXSwapAssetRecords.hpp"
#include "swap/ui/EXSBaseVC.hpp"
#include "swap/ui/SLSwapDetailViews.hpp"

namespace Swap {

// The header figures, display texts the host computes.
struct EXContractBlance {
    // Shown as they come, except that the two account figures are masked while amounts are hidden.
    // No arithmetic is done on them, so they may hold currency signs or separators.
    std::string title, btcAccount, rmbAccount;
};

enum class EXContractAssetToolBarAction { none = 0, co_transfer = 1, co_journalAccount = 2, co_swapGift = 3 };

// Copied into the closure of its button and handed back on a tap, so the receiver can tell the
// actions apart by `action` and needs no index into the list.
struct EXContractAssetToolBarItem {
    std::string title;
    std::string iconImageName;
    EXContractAssetToolBarAction action = EXContractAssetToolBarAction::none;
    // Transfer and journal; the coupon page only with an address and its switch "1".
    static std::vector<EXContractAssetToolBarItem> getSwapToolbars();
};

// Display precision of a coin (8 when unknown) and an amount cut to it.
std::string exsAssetAmount(const std::string& amount, const std::string& coin);

// The account's title, its total and the total in fiat money.
class EXCOAssetsInfoView : public platform::UIView {
public:
    static std::shared_ptr<EXCOAssetsInfoView> create(const platform::CGRect& frame = {});
    explicit EXCOAssetsInfoView(const platform::CGRect& frame = {});
    std::shared_ptr<platform::UILabel> titleLabel, assetsLabel, assetsSubLabel;
    std::shared_ptr<platform::UIButton> pieChartButton;
    std::shared_ptr<platform::UIView> earningsView;
    void bindAssetModel(const EXContractBlance& model);

private:
    void onCreate();
};

// One toolbar action: an icon over its title, with an optional "NEW" badge.
class EXSCoTopIconBtn : public platform::UIView {
public:
    static std::shared_ptr<EXSCoTopIconBtn> create(const platform::CGRect& frame = {});
    explicit EXSCoTopIconBtn(const platform::CGRect& frame = {});
    std::shared_ptr<platform::UIImageView> topIcon;
    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::UILabel> newLabel;
    // Set by the toolbar for each button; tapAction checks it first, so a button without a handler
    // ignores taps.
    std::function<void()> onTapGesture;
    void tapAction();

private:
    void onCreate();
};

// A row of equally wide buttons, rebuilt on each call of bindToolBarItems. iconBtnsContainer and
// toolbarItems run in step: the button at an index shows the item at that index, so change them
// through bindToolBarItems and not one by one.
class SLAssetToolBar : public platform::UIView {
public:
    static std::shared_ptr<SLAssetToolBar> create(const platform::CGRect& frame = {});
    explicit SLAssetToolBar(const platform::CGRect& frame = {});
    std::vector<std::shared_ptr<EXSCoTopIconBtn>> iconBtnsContainer;
    std::vector<EXContractAssetToolBarItem> toolbarItems;
    std::function<void(const EXContractAssetToolBarItem&)> onToolBarSelected;
    void bindToolBarItems(std::vector<EXContractAssetToolBarItem> items);
    void layoutSubviews() override;
};

// Sized once from the frame passed to create: 72 points for the figures and the remainder for the
// toolbar, both as wide as the frame.
class SLSwapTableHeader : public platform::UIView {
public:
    static std::shared_ptr<SLSwapTableHeader> create(const platform::CGRect& frame);
    explicit SLSwapTableHeader(const platform::CGRect& frame);
    std::shared_ptr<SLAssetToolBar> toolBar;
    std::shared_ptr<EXCOAssetsInfoView> assetsInfoView;

private:
    void build();
};

// One margin-coin account: available and equity, masked while amounts are hidden.
class EXContractAssetInfoCell : public platform::UITableViewCell {
public:
    EXContractAssetInfoCell(platform::UITableViewCellStyle style, const std::string& reuseIdentifier);
    std::shared_ptr<platform::UILabel> coinLabel, depositBalance, accountNum, depositNum;
    std::shared_ptr<SLSwapVerDetailView> accountRights;
    std::shared_ptr<platform::UIView> lineView;
    // Must write each value that depends on the account, because the same cell is reused for other
    // rows.
    void setAssetModel(const EXContractAssetModel& model);
};

// The card asking to open a contract account; 1 confirms, 0 cancels, each
// reported 0.4 seconds after the card has gone.
class EXSwapAssetAlertView : public platform::UIView {
public:
    static std::shared_ptr<EXSwapAssetAlertView> createAlert(const std::string& contentStr, const std::string& btnTitle,
                                                             const platform::CGRect& frame);
    explicit EXSwapAssetAlertView(const platform::CGRect& frame);
    // Set it before the user can answer. It is not called when the card is closed by a tap on the
    // backdrop, so it cannot serve as a general sign that the card has gone.
    std::function<void(int)> alertCallback;
    std::shared_ptr<platform::UIView> mainView, headBg;
    std::shared_ptr<platform::UIImageView> iconView;
    std::shared_ptr<platform::UILabel> contentLabel;
    std::shared_ptr<platform::UIButton> confirm, cancel;
    void show();
    // Static, so that the backdrop's tap handler can pass in the view it has just locked; it
    // removes the view without reporting an answer.
    static void dismiss(const std::shared_ptr<platform::UIView>& v);
    void clickBuyCoin();
    void clickCancel();

private:
    void build(const platform::CGRect& frame);
};

// The contract account's page of the assets tab.
class EXSwapAssetListVC : public EXSBaseVC,
                          public platform::UITableViewDataSource,
                          public platform::UITableViewDelegate,
                          public segmentedtitle::ListContainerList {
public:
    static constexpr const char* reuseID = "SLSwapAssetListCell_ID";
    // In seconds, and used by the card for both answers, which gives it time to leave the screen
    // before the next step starts.
    static constexpr double kAlertCallbackDelay = 0.4;

    static std::shared_ptr<EXSwapAssetListVC> create() { return std::make_shared<EXSwapAssetListVC>(); }
    ~EXSwapAssetListVC() override;

    std::function<void(platform::UIScrollView&)> listViewDidScrollCallback;
    // The open check and the accounts; this page draws them.
    std::shared_ptr<EXSwapAssetListVm> vm = EXSwapAssetListVm::create();
    // Called for the transfer action, and only once the view model reports an open contract
    // account.
    std::function<void()> actionBlock;
    // Called when the user confirms the card that offers to open an account.
    std::function<void()> openContactBlock;
    // Asks the host for fresh totals, which are expected back through setAssetModel. It is called
    // when the page appears and on a pull while an account is active, and also after a logout.
    std::function<void()> accountBlaceCallBlock;

    const EXContractBlance& assetModel() const { return assetModel_; }
    void setAssetModel(EXContractBlance model);
    // This and swapAssetTable() create their view on the first call and return the same one
    // afterwards.
    const std::shared_ptr<SLSwapTableHeader>& toolbarHeader();
    const std::shared_ptr<platform::UITableView>& swapAssetTable();

    void updatePrivacy();
    void refresh();
    void handleToolbar();
    void handleToolbarAction(const EXContractAssetToolBarItem& item);
    void refreshLogout();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    std::shared_ptr<platform::UIView> listView() override { return view(); }

    // Counts straight from the view model, so whenever vm->accounts changes the table has to be
    // reloaded to keep its rows in step.
    int numberOfRowsInSection(platform::UITableView&, int) override { return static_cast<int>(vm->accounts.size()); }
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath&) override {
        return 100;
    }
    std::optional<platform::CGFloat> heightForHeaderInSection(platform::UITableView&, int) override { return 10; }
    std::shared_ptr<platform::UIView> viewForHeaderInSection(platform::UITableView&, int) override;
    void didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) override;
    void scrollViewDidScroll(platform::UIScrollView& scrollView) override;

private:
    void bindModel();
    void offerOpening();
    void endRefreshing();
    // The totals last received, kept so that they can be masked or unmasked without asking the
    // host again.
    EXContractBlance assetModel_;
    std::shared_ptr<SLSwapTableHeader> toolbarHeader_;
    // Null until swapAssetTable() is first called; endRefreshing relies on that to tell whether a
    // table exists.
    std::shared_ptr<platform::UITableView> table_;
};

}  // namespace Swap
