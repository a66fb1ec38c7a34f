#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UITableView.hpp"
#include "tradehall/base/kit/screens/NavCustomVC.hpp"
#include "tradehall/base/kit/views/base/EXView.hpp"
#include "tradehall/redpacket/EXRedPacketRecordsVm.hpp"

namespace platform {
class UIButton;
class UILabel;
}  // namespace platform

namespace Tradehall {

// The sent totals: value and count on the left, the invited and the
// claimants on the right.
class EXSendOutRedPacketListHeadView : public EXView {
public:
    using EXView::EXView;
    std::shared_ptr<platform::UILabel> amountLabel, numLabel;
    std::shared_ptr<platform::UIView> vlineV;
    std::shared_ptr<platform::UILabel> invitationRegisterLabel, receiveNumLabel;
    std::shared_ptr<platform::UIView> hlineV;
    void setData(const EXSendOutRedPacketHeadEntity& entity);

protected:
    void onCreate() override;
};

// The received totals: value over the count.
class EXReceivedRedPacketListHeadView : public EXView {
public:
    using EXView::EXView;
    std::shared_ptr<platform::UILabel> amountLabel, numLabel;
    std::shared_ptr<platform::UIView> hlineV;
    void setData(const EXReceivedRedPacketEntity& entity);

protected:
    void onCreate() override;
};

// A record list under its totals, over its model: 75-point rows, pulled down
// from page 1, pulled up for the next page. Both requests go out as soon as
// the view exists.
class EXRedPacketRecordListView : public EXView,
                                  public platform::UITableViewDataSource,
                                  public platform::UITableViewDelegate {
public:
    using EXView::EXView;
    static constexpr double kRowHeight = 75;
    static constexpr double kHeadHeight = 72;
    static constexpr int kPageSize = EXSentRedPacketRecordsVm::kPageSize;
    std::shared_ptr<platform::UITableView> tableView;

    virtual void loadHead() = 0;
    // From page 1 again, or the next page.
    virtual void loadList(bool fromStart) = 0;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath&) override {
        return kRowHeight;
    }

protected:
    void onCreate() override;
    void onBind() override;
    virtual std::shared_ptr<platform::UIView> headView() = 0;
    virtual void registerCells(platform::UITableView& table) = 0;
    // The model's totals, rows and pulls onto the view.
    virtual void bindModel() = 0;
    void pushFromHere(const std::shared_ptr<platform::UIViewController>& screen);
    rx::DisposeBag disposeBag_;
};

class EXSendOutRedPacketListView : public EXRedPacketRecordListView {
public:
    using EXRedPacketRecordListView::EXRedPacketRecordListView;
    const std::shared_ptr<EXSentRedPacketRecordsVm> vm = sentRedPacketRecords();
    Keelbase::PagedRows<EXSendOutRedPacketListDetailEntity>& pages = vm->pages;
    std::shared_ptr<EXSendOutRedPacketListHeadView> sendOutRedPacketListHeadView;

    void loadHead() override;
    void loadList(bool fromStart) override;
    int numberOfRowsInSection(platform::UITableView&, int) override { return static_cast<int>(pages.rows.size()); }
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    // Opens the packet's sent detail, its request already on the way.
    void didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) override;

protected:
    std::shared_ptr<platform::UIView> headView() override;
    void registerCells(platform::UITableView& table) override;
    void bindModel() override;
};

class EXReceivedRedPacketListView : public EXRedPacketRecordListView {
public:
    using EXRedPacketRecordListView::EXRedPacketRecordListView;
    const std::shared_ptr<EXReceivedRedPacketRecordsVm> vm = receivedRedPacketRecords();
    Keelbase::PagedRows<EXReceivedRedPacketListDetailEntity>& pages = vm->pages;
    std::shared_ptr<EXReceivedRedPacketListHeadView> receivedRedPacketListHeadView;

    void loadHead() override;
    void loadList(bool fromStart) override;
    int numberOfRowsInSection(platform::UITableView&, int) override { return static_cast<int>(pages.rows.size()); }
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    // Opens the packet's received detail, its request already on the way.
    void didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) override;

protected:
    std::shared_ptr<platform::UIView> headView() override;
    void registerCells(platform::UITableView& table) override;
    void bindModel() override;
};

// A record list's screen: the title and a menu of both lists. Picking the
// other list removes this screen and asks the opener for that one.
class EXRedPacketRecordListVC : public NavCustomVC {
public:
    std::function<void()> clickPushBlock;
    // "Sent", then "Received", taken when the screen is made.
    std::vector<std::string> arr;
    EXRedPacketRecordListVC();
    const std::shared_ptr<platform::UIButton>& rightBtn();
    virtual const std::shared_ptr<EXRedPacketRecordListView>& listView() = 0;
    void clickRightBtn();
    // What a menu entry does: the other list's index leaves for it.
    void chooseMenu(int index);
    void setNavCustomV() override;
    void viewDidLoad() override;

protected:
    virtual int otherListIndex() const = 0;
    virtual std::string listTitle() const = 0;

private:
    std::shared_ptr<platform::UIButton> rightBtn_;
};

class EXSendOutRedPacketListVC : public EXRedPacketRecordListVC {
public:
    static std::shared_ptr<EXSendOutRedPacketListVC> create() { return std::make_shared<EXSendOutRedPacketListVC>(); }
    const std::shared_ptr<EXRedPacketRecordListView>& listView() override;
    std::shared_ptr<EXSendOutRedPacketListView> mainView();

protected:
    int otherListIndex() const override { return 1; }
    std::string listTitle() const override;

private:
    std::shared_ptr<EXRedPacketRecordListView> mainView_;
};

class EXReceivedRedPacketListVC : public EXRedPacketRecordListVC {
public:
    static std::shared_ptr<EXReceivedRedPacketListVC> create() { return std::make_shared<EXReceivedRedPacketListVC>(); }
    const std::shared_ptr<EXRedPacketRecordListView>& listView() override;
    std::shared_ptr<EXReceivedRedPacketListView> mainView();

protected:
    int otherListIndex() const override { return 0; }
    std::string listTitle() const override;

private:
    std::shared_ptr<EXRedPacketRecordListView> mainView_;
};

}  // namespace Tradehall
