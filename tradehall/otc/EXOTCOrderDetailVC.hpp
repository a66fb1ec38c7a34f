#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "keelbase/net/MoneyAction.hpp"
#include "libs/rx/BehaviorRelay.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/ui/PictureHold.hpp"
#include "platform/ui/UITableView.hpp"
#include "tradehall/base/core/network/OTCAPIEndPoint.hpp"
#include "tradehall/base/kit/screens/NavCustomVC.hpp"
#include "tradehall/otc/EXCountDownBtnFooter.hpp"
#include "tradehall/otc/EXOTCOrderDetailModel.hpp"
#include "tradehall/otc/EXOTCOrderDetailVm.hpp"
#include "tradehall/otc/EXOTCVm.hpp"

namespace Tradehall {

// An appeal opens more than 300 s after the payment, or when the payment
// time is empty or unreadable.
bool otcAppealAllowed(const std::string& payTime, double nowSeconds);

// One OTC order from placing to its end: its rows, the payee's details, the
// message under them and a footer whose buttons and countdown follow the
// status and the user's side. The server decides every state; the screen
// reloads on becoming active, and its model after each action, on the
// countdown's end and every 30 s while the other party is to act. Paying, releasing, cancelling
// and cancelling an appeal are one money action on the order: a lost reply
// holds them all until a reload has brought the order back.
class EXOTCOrderDetailVC : public NavCustomVC,
                           public platform::UITableViewDataSource,
                           public platform::UITableViewDelegate {
public:
    static constexpr double kRefreshSeconds = EXOTCOrderDetailVm::kRefreshSeconds;
    static constexpr double kAppealAfterSeconds = 300;
    // On opening, the screen's first picture waits this long for its order:
    // an order that comes within it is in that picture, not after an empty
    // one; a slower one finds the empty screen shown at its end.
    static constexpr double kFirstPictureWait = 1.0 / 120;

    static std::shared_ptr<EXOTCOrderDetailVC> create() { return std::make_shared<EXOTCOrderDetailVC>(); }

    std::shared_ptr<platform::UITableView> orderDetailTable;
    std::shared_ptr<EXCountDownBtnFooter> countDownFooter;
    std::shared_ptr<platform::UIButton> chatBtn;
    bool isFromOrderList = false;
    std::optional<std::string> sequenceId;
    std::optional<EXOTCOrderDetailModel> orderDetailModel;
    std::vector<std::vector<OTCOrderInfoModel>> sections;
    OTCTradeType tradeType = OTCTradeType::none;
    std::shared_ptr<EXOTCVm> orderVm = EXOTCVm::create();
    std::size_t currentPaymentIdx = 0;
    rx::BehaviorRelay<std::optional<EXOTCOrderDetailStatus>> rx_orderStatus{std::nullopt};

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void setNavCustomV() override;
    void navBack() override;

    // `answered`, when given, learns whether the order came back.
    void loadOrder(Keelbase::MoneyAction::Answered answered = {});
    void applyRecord(const EXOTCOrderDetailModel& record);
    void rebuildSections();
    // A payment, release or cancel is out, or its outcome is unknown.
    bool actionHeld() const { return detailVm_->actionHeld(); }

    // The handlers of the footer, the rows and the payment header.
    void leftButtonTapped();
    void rightButtonTapped();
    void paymentFlow();
    void submitPayment();
    void showFundPasswordSheet();
    void release(const std::string& fundPassword);
    void cancelFlow();
    void appealFlow();
    void cancelAppealFlow();
    void contactTapped();
    // The bar's chat button: customer service for the appellant of an appeal, else the counterparty.
    void chatTapped();
    void paymentPickerTapped();

    int numberOfSectionsInTableView(platform::UITableView&) override { return static_cast<int>(sections.size()); }
    int numberOfRowsInSection(platform::UITableView&, int section) override;
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath&) override {
        return 40;
    }
    std::optional<platform::CGFloat> heightForHeaderInSection(platform::UITableView&, int section) override {
        return section == 0 ? 47 : 57;
    }
    std::shared_ptr<platform::UIView> viewForHeaderInSection(platform::UITableView&, int section) override;

private:
    std::weak_ptr<EXOTCOrderDetailVC> weakSelf();
    void setupFooter(const EXOTCOrderDetailModel& record);

    // The order's loads and actions, for the order `sequenceId` names.
    EXOTCOrderDetailVm& vm();

    rx::DisposeBag bag_;
    platform::ObserverToken activeToken_;
    std::shared_ptr<platform::PictureHold> firstPictureHold_;
    // The views stand: an order that comes is applied to them at once.
    bool made_ = false;
    std::shared_ptr<EXOTCOrderDetailVm> detailVm_ = EXOTCOrderDetailVm::create();
};

}  // namespace Tradehall
