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

class EXSendOutRedPacketListCell;
class EXReceivedRedPacketListTC;
class EXSendOutRedPacketDetailVC;
class EXReceivedRedPacketDetailVC;

// What tells the two record lists apart: their model, totals, row, the
// detail a row opens, their title and the other list's place in the menu.
struct EXSentRedPacketKind {
    using Vm = EXSentRedPacketRecordsVm;
    using Head = EXSendOutRedPacketListHeadView;
    using Cell = EXSendOutRedPacketListCell;
    using Detail = EXSendOutRedPacketDetailVC;
    static constexpr const char* kTitle = "redpacket_sendout_sendPackets";
    static constexpr int kOtherList = 1;
    static std::shared_ptr<Vm> records() { return sentRedPacketRecords(); }
};
struct EXReceivedRedPacketKind {
    using Vm = EXReceivedRedPacketRecordsVm;
    using Head = EXReceivedRedPacketListHeadView;
    using Cell = EXReceivedRedPacketListTC;
    using Detail = EXReceivedRedPacketDetailVC;
    static constexpr const char* kTitle = "redpacket_received_received";
    static constexpr int kOtherList = 0;
    static std::shared_ptr<Vm> records() { return receivedRedPacketRecords(); }
};

// One record list of its kind; a row opens its packet's detail, its request already on the way.
template <typename Kind>
class EXRedPacketRecordListOf : public EXRedPacketRecordListView {
public:
    using EXRedPacketRecordListView::EXRedPacketRecordListView;
    const std::shared_ptr<typename Kind::Vm> vm = Kind::records();
    decltype(Kind::Vm::pages)& pages = vm->pages;

    void loadHead() override { vm->loadHead(); }
    void loadList(bool fromStart) override { vm->loadList(fromStart); }
    int numberOfRowsInSection(platform::UITableView&, int) override { return static_cast<int>(pages.rows.size()); }
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    void didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) override;

protected:
    std::shared_ptr<platform::UIView> headView() override;
    void registerCells(platform::UITableView& table) override;
    void bindModel() override;

private:
    std::shared_ptr<typename Kind::Head> head_;
};

class EXSendOutRedPacketListView final : public EXRedPacketRecordListOf<EXSentRedPacketKind> {
public:
    using EXRedPacketRecordListOf::EXRedPacketRecordListOf;
};

class EXReceivedRedPacketListView final : public EXRedPacketRecordListOf<EXReceivedRedPacketKind> {
public:
    using EXRedPacketRecordListOf::EXRedPacketRecordListOf;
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

// A record list's screen of its kind.
template <typename Kind, typename List>
class EXRedPacketRecordListVCOf : public EXRedPacketRecordListVC {
public:
    const std::shared_ptr<EXRedPacketRecordListView>& listView() override {
        if (!mainView_) mainView_ = EXView::create<List>();
        return mainView_;
    }
    std::shared_ptr<List> mainView() { return std::static_pointer_cast<List>(listView()); }

protected:
    int otherListIndex() const override { return Kind::kOtherList; }
    std::string listTitle() const override;

private:
    std::shared_ptr<EXRedPacketRecordListView> mainView_;
};

class EXSendOutRedPacketListVC final
    : public EXRedPacketRecordListVCOf<EXSentRedPacketKind, EXSendOutRedPacketListView> {
public:
    static std::shared_ptr<EXSendOutRedPacketListVC> create() { return std::make_shared<EXSendOutRedPacketListVC>(); }
};

class EXReceivedRedPacketListVC final
    : public EXRedPacketRecordListVCOf<EXReceivedRedPacketKind, EXReceivedRedPacketListView> {
public:
    static std::shared_ptr<EXReceivedRedPacketListVC> create() { return std::make_shared<EXReceivedRedPacketListVC>(); }
};

}  // namespace Tradehall
