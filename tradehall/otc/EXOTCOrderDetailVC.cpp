/*
 * Shows one order and carries out what its user may do with it. Each loaded order arrives through
 * the view model's onOrder, is kept in orderDetailModel and is spread by applyRecord over title,
 * chat button, rows, tip and countdown footer. Button taps are turned into an action code from the
 * current order and side, go through a confirming alert where money or an appeal is at stake, and
 * end in a call on vm(). Stored callbacks hold the screen weakly and do nothing once it is gone.
 */
#include "tradehall/otc/EXOTCOrderDetailVC.hpp"

#include <chrono>

#include "keelbase/foundation/DateTools.hpp"
#include "keelbase/foundation/StringValidation.hpp"
#include "keelbase/foundation/TextTemplate.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "libs/rx/Observable.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/foundation/NumberText.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/network/OTCAPIEndPoint.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/safety/EXOTCSafetyCheckVm.hpp"
#include "tradehall/base/kit/sheets/EXActionSheetView.hpp"
#include "tradehall/base/kit/sheets/EXInputFieldsSheet.hpp"
#include "tradehall/base/kit/views/alerts/EXConfirmPayAlert.hpp"
#include "tradehall/base/kit/views/alerts/EXNormalAlert.hpp"
#include "tradehall/base/kit/views/entry/EXAlert.hpp"
#include "tradehall/otc/EXContactAlert.hpp"
#include "tradehall/otc/EXOTCHomeContainerVc.hpp"
#include "tradehall/otc/EXOTCOrderAppealVc.hpp"
#include "tradehall/otc/EXReconfirmAlertView.hpp"
#include "tradehall/otc/OTCTalkVC.hpp"
#include "tradehall/otc/OTCTradeGate.hpp"

namespace Tradehall {

namespace {

constexpr double kFooterHeight = 64;
// Seconds between the seller's confirmation and the fund password sheet, so that the sheet doesn't
// open from inside the alert's own callback.
constexpr double kAlertDelay = 0.4;

std::shared_ptr<platform::UILabel> detailLabel(const std::shared_ptr<platform::UIFont>& font,
                                               const std::shared_ptr<platform::UIColor>& color) {
    auto label = platform::UILabel::create();
    label->setFont(font);
    label->setTextColor(color);
    return label;
}

// The number put into the cancel warning. "3" stands in when the public information gives no
// number.
std::string cancelMaxText() {
    const auto& n = OTCPulbicManager::shared()->publicInfo.otc_order_cancel_max_num;
    return n.empty() ? std::string("3") : n;
}

// The order-number header: "Order No. ..." and its copy button.
std::shared_ptr<platform::UIView> orderNumberHeader(const std::string& title) {
    auto header =
        platform::UIView::create(platform::CGRect{0, 0, platform::UIScreen::mainScreen().bounds().size.width, 47});
    header->setBackgroundColor(Keelbase::ThemeView::bg());
    auto label = detailLabel(Keelbase::ThemeFont::HeadBold(), Keelbase::ThemeLabel::colorLite());
    label->setText(title);
    label->setFrame({15, 0, header->frame().size.width - 60, 47});
    auto copy = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    copy->setImage(Keelbase::UIImageTheme::themeImageNamed("trade_compared"), platform::UIControlStateNormal);
    copy->setFrame({header->frame().size.width - 40, 13, 20, 20});
    // The title is captured by value, since the handler runs long after this function has
    // returned. Before an order is there the title is empty, and a tap then copies nothing.
    copy->addTarget(
        [title](platform::UIControl&, const platform::UIEvent*) {
            if (title.empty()) return;
            Keelbase::copyToPasteBoard(title);
            Keelbase::KeelbaseAlert::showSuccess(LanguageTools::getString("common_tip_copySuccess"));
        },
        platform::UIControlEventTouchUpInside);
    header->addSubview(label);
    header->addSubview(copy);
    return header;
}

}  // namespace

// The comparison is strict: with a payment at second 1000, an appeal is refused at 1300 (300 is
// not more than 300) and allowed at 1301.
bool otcAppealAllowed(const std::string& payTime, double nowSeconds) {
    if (payTime.empty()) return true;
    const auto paid = Keelbase::DateTools::dataFromString(payTime, "yyyy-MM-dd HH:mm:ss");
    return !paid || nowSeconds - *paid > EXOTCOrderDetailVC::kAppealAfterSeconds;
}

// Works only while a shared_ptr owns the screen, so it can't be called from a constructor.
// Callbacks kept by the screen's own members take this weak pointer, because a strong one would
// form a cycle and keep the screen alive.
std::weak_ptr<EXOTCOrderDetailVC> EXOTCOrderDetailVC::weakSelf() {
    return std::static_pointer_cast<EXOTCOrderDetailVC>(shared_from_this());
}

// The title starts empty because it is the order's status text, which applyRecord sets.
void EXOTCOrderDetailVC::setNavCustomV() {
    setTitle("", nullptr, nullptr);
    setNavtype(NavType::list);
}

void EXOTCOrderDetailVC::viewDidLoad() {
    // The order is asked for before the screen is made, so that its round
    // trip runs meanwhile; an answer that comes before the table is applied
    // once it stands.
    auto weak = weakSelf();
    detailVm_->onOrder = [weak](const EXOTCOrderDetailModel& record) {
        auto s = weak.lock();
        if (!s) return;
        // Stored before the made_ test, so that an early answer is still there for the end of
        // viewDidLoad to apply.
        s->orderDetailModel = record;
        // Until then the table and footer don't exist, and applyRecord uses both without a null
        // test.
        if (!s->made_) return;
        s->applyRecord(record);
        s->firstPictureHold_.reset();
    };
    // The hold is taken only if an order will be asked for and none is at hand. Dropping the
    // pointer ends it early, once the order is on the views.
    if (sequenceId && !orderDetailModel) firstPictureHold_ = platform::PictureHold::begin(kFirstPictureWait);
    // Must follow the setting of onOrder, or an answer could find no one to take it.
    loadOrder();
    NavCustomVC::viewDidLoad();
    orderDetailTable = platform::UITableView::create({}, platform::UITableViewStyle::plain);
    orderDetailTable->setBackgroundColor(Keelbase::ThemeView::bg());
    orderDetailTable->separatorStyle = platform::UITableViewCellSeparatorStyle::none;
    // Table and screen would own each other if the table held these two roles strongly.
    auto self = std::static_pointer_cast<EXOTCOrderDetailVC>(shared_from_this());
    orderDetailTable->setDataSource(std::weak_ptr<platform::UITableViewDataSource>(self));
    orderDetailTable->setDelegate(std::weak_ptr<platform::UITableViewDelegate>(self));
    EXBaseCell::registerIn<EXOTCOrderInfoCell>(*orderDetailTable);
    orderDetailTable->registerCell(EXOTCOrderInfoCell::kIdentifier, [](const std::string& identifier) {
        return platform::UITableViewCellPtr(
            EXBaseCell::create<EXOTCOrderInfoCell>(platform::UITableViewCellStyle::defaultStyle, identifier));
    });
    countDownFooter = EXCountDownBtnFooter::create();
    // Hidden until an order in progress arrives, as its buttons mean nothing without one.
    countDownFooter->setHidden(true);
    contentView()->addSubview(orderDetailTable);
    contentView()->addSubview(countDownFooter);
    constraints::makeConstraints(orderDetailTable, [&](constraints::ConstraintMaker& make) {
        make.top().left().right().equalTo(contentView());
        // The table ends where the footer begins. A hidden footer keeps its constraints, so the
        // table's height doesn't change with the status.
        make.bottom().equalTo(constraints::of(countDownFooter).top());
    });
    constraints::makeConstraints(countDownFooter, [&](constraints::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(contentView());
        make.height().equalTo(kFooterHeight);
    });
    setXscrollView(orderDetailTable);
    countDownFooter->leftBtnCallback = [weak] {
        if (auto s = weak.lock()) s->leftButtonTapped();
    };
    countDownFooter->rightBtnCallback = [weak] {
        if (auto s = weak.lock()) s->rightButtonTapped();
    };
    // Each end of a countdown reloads; the first value is the initial "no".
    countDownFooter->countDownStopped.asObservable()
        .skip(1)
        .subscribe([weak](bool stopped) {
            auto s = weak.lock();
            if (s && stopped) s->vm().countdownEnded();
        })
        .disposed(bag_);
    // The status may have moved while the application was in the background. The token is a
    // member, so the observation is tied to the screen's life.
    activeToken_ = platform::NotificationCenter::defaultCenter().addObserver(
        platform::kApplicationDidBecomeActiveNotification, nullptr, [weak](const platform::Notification&) {
            if (auto s = weak.lock()) s->loadOrder();
        });
    // Set after every view and callback is in place, because from here on onOrder applies orders
    // directly.
    made_ = true;
    // Covers an order handed over before the screen was opened as well as one that answered early.
    if (orderDetailModel) {
        applyRecord(*orderDetailModel);
        firstPictureHold_.reset();
    }
}

// Fetches the state anew when the user comes back, for example from the chat or appeal screen.
// With no order yet, the load begun in viewDidLoad is relied on, and a finished order isn't asked
// for again here.
void EXOTCOrderDetailVC::viewDidAppear(bool animated) {
    NavCustomVC::viewDidAppear(animated);
    if (orderDetailModel && !orderDetailModel->isFinished()) loadOrder();
}

// sequenceId is a public field that may be set after construction, so it is handed over on each
// use. Loads and actions should go through here rather than through detailVm_, or they could run
// with an outdated id.
EXOTCOrderDetailVm& EXOTCOrderDetailVC::vm() {
    detailVm_->setSequenceId(sequenceId);
    return *detailVm_;
}

void EXOTCOrderDetailVC::loadOrder(Keelbase::MoneyAction::Answered answered) {
    vm().load(std::move(answered));
}

// Runs again for each reload, so every branch must also undo what an earlier status left behind:
// the chat button, the tip and the footer are each either set or taken away. It needs the views
// made and orderDetailModel already set, since rebuildSections reads the member and not the
// argument.
void EXOTCOrderDetailVC::applyRecord(const EXOTCOrderDetailModel& record) {
    rx_orderStatus.accept(otcOrderStatusFromRaw(record.status));
    setLastVC(record.isFinished());
    setTitle(record.statusText(), nullptr, nullptr);
    // Under review the order has no chat yet.
    if (record.status == "1" && record.showWarnTip == "1") {
        setRightModule({});
    } else {
        // Made once and reused, so reloads neither replace the button nor add a second tap
        // handler.
        if (!chatBtn) {
            chatBtn = platform::UIButton::create();
            chatBtn->setImage(Keelbase::UIImageTheme::themeImageNamed("personal_messagecenter")
                                  ->withTintColor(Keelbase::ThemeLabel::colorMedium()),
                              platform::UIControlStateNormal);
            auto weak = weakSelf();
            chatBtn->addTarget(
                [weak](platform::UIControl&, const platform::UIEvent*) {
                    if (auto s = weak.lock()) s->chatTapped();
                },
                platform::UIControlEventTouchUpInside);
        }
        setRightModule({chatBtn});
    }
    rebuildSections();
    if (const auto tip = EXOTCVm::orderTipText(record)) {
        const auto width = platform::UIScreen::mainScreen().bounds().size.width;
        auto footer = EXOTCOrderDetailMsgFooter::create();
        footer->msgLabel->setText(*tip);
        // As tall as the label's own lines at the footer's width.
        const auto height = footer->msgLabel->sizeThatFits({width - 30, 0}).height;
        // The text is measured 30 points narrower than the screen, and 30 points are added to its
        // height: on a 375 wide screen it is measured at 345, and a 40 high text gives a footer of
        // 70.
        footer->setFrame({0, 0, width, height + 30});
        orderDetailTable->setTableFooterView(footer);
    } else {
        orderDetailTable->setTableFooterView(nullptr);
    }
    if (EXOTCVm::isOrderInProgress(record.status)) {
        countDownFooter->setHidden(false);
        setupFooter(record);
    } else {
        // Hiding alone would leave the countdown running, and its end would ask for a reload of an
        // order no longer in progress.
        countDownFooter->stopCountDown();
        countDownFooter->setHidden(true);
    }
}

void EXOTCOrderDetailVC::setupFooter(const EXOTCOrderDetailModel& record) {
    auto& footer = *countDownFooter;
    // With no start value the footer keeps the count it has, so a reload need not set a running
    // countdown back.
    if (const auto start = detailVm_->countdownFrom()) {
        // The total, the remaining seconds and the observed value start equal: a start of 600 puts
        // 600 in all three. They are set before configOrderFooter is handed the footer.
        footer.countTime = footer.countDownSeconds = *start;
        footer.leftTime.accept(*start);
    }
    // A trade type of none is passed on as no side. The two button handlers make the same
    // conversion, so that a tap is judged by the same inputs the footer was set up with.
    const std::optional<OTCTradeType> side =
        tradeType == OTCTradeType::none ? std::nullopt : std::optional<OTCTradeType>(tradeType);
    EXOTCVm::configOrderFooter(side, record, footer);
    // Past one reload at expiry the server still says unpaid: the periodic reload takes over from a 1-s loop.
    if (detailVm_->pastExpiry()) footer.stopCountDown();
}

// Builds the table's whole content from the stored order and currentPaymentIdx, so it also serves
// after a new payment pick, with no reload from the server.
void EXOTCOrderDetailVC::rebuildSections() {
    sections.clear();
    if (!orderDetailModel) return;
    const auto& order = *orderDetailModel;
    auto rows = orderVm->modelConfiger->orderInfoModels(order);
    std::vector<OTCOrderInfoModel> payments;
    // The index passes through selectedPaymentIndex, so an entry named by payKey wins over the
    // user's own pick, as it does in the section's header.
    if (EXOTCVm::showsPaymentSection(order))
        payments = orderVm->modelConfiger->paymentInfoModels(order, order.selectedPaymentIndex(currentPaymentIdx));
    // Empty groups are left out, so the table doesn't draw a header over no rows. With both
    // present, the order rows are section 0 and the payment rows section 1.
    if (!rows.empty()) sections.push_back(std::move(rows));
    if (!payments.empty()) sections.push_back(std::move(payments));
    // A table not laid out yet (the order came before the first picture)
    // builds its rows once, at its first layout and width.
    if (orderDetailTable->bounds().size.width > 0) {
        orderDetailTable->reloadData();
    } else {
        orderDetailTable->setNeedsLayout();
    }
}

int EXOTCOrderDetailVC::numberOfRowsInSection(platform::UITableView&, int section) {
    return section < static_cast<int>(sections.size()) ? static_cast<int>(sections[section].size()) : 0;
}

platform::UITableViewCellPtr EXOTCOrderDetailVC::cellForRowAtIndexPath(platform::UITableView& table,
                                                                       const platform::NSIndexPath& indexPath) {
    auto cell = std::static_pointer_cast<EXOTCOrderInfoCell>(
        table.dequeueReusableCell(EXOTCOrderInfoCell::kIdentifier, indexPath));
    // Indexes without a range check: the section and row counts given to the table come from this
    // same vector. Code that changes sections must therefore refresh the table, as rebuildSections
    // does.
    cell->configure(sections[indexPath.section][indexPath.row]);
    auto weak = weakSelf();
    // Set on each use, because a dequeued cell may have served another row before.
    cell->actionCallback = [weak](int) {
        if (auto s = weak.lock()) s->contactTapped();
    };
    return cell;
}

// Section 0 gets the order number and its copy button, later ones the payment header. The heights
// 47 and 57 used here repeat those of heightForHeaderInSection and must change with them.
std::shared_ptr<platform::UIView> EXOTCOrderDetailVC::viewForHeaderInSection(platform::UITableView&, int section) {
    if (section == 0) {
        const auto sequence = orderDetailModel ? orderDetailModel->sequence : std::string();
        return orderNumberHeader(orderDetailModel ? LanguageTools::getString("otc_text_orderId") + " " + sequence
                                                  : std::string());
    }
    const auto width = platform::UIScreen::mainScreen().bounds().size.width;
    auto header = platform::UIView::create(platform::CGRect{0, 0, width, 57});
    header->setBackgroundColor(Keelbase::ThemeView::bg());
    if (!orderDetailModel) return header;
    const auto row = orderDetailModel->paymentInfoRow(currentPaymentIdx);
    auto title = detailLabel(Keelbase::ThemeFont::HeadBold(), Keelbase::ThemeLabel::colorLite());
    title->setText(row.title);
    title->setFrame({15, 10, width * 0.6, 47});
    auto value = detailLabel(Keelbase::ThemeFont::BodyRegular(), Keelbase::ThemeLabel::colorHighlight());
    value->setText(row.value);
    value->setTextAlignment(platform::NSTextAlignment::right);
    // On a 400 wide screen the value starts at 240 and is 145 wide, so its right-aligned text ends
    // at 385, 15 points from the edge.
    value->setFrame({width * 0.6, 10, width * 0.4 - 15, 47});
    auto tap = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    // An unseen button over the whole header, added last so that it lies above both labels and
    // takes their touches. It is there in every status; paymentPickerTapped decides whether a tap
    // does anything.
    tap->setFrame({0, 0, width, 57});
    auto weak = weakSelf();
    tap->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto s = weak.lock()) s->paymentPickerTapped();
        },
        platform::UIControlEventTouchUpInside);
    header->addSubview(title);
    header->addSubview(value);
    header->addSubview(tap);
    return header;
}

void EXOTCOrderDetailVC::leftButtonTapped() {
    if (!orderDetailModel) return;
    const std::optional<OTCTradeType> side =
        tradeType == OTCTradeType::none ? std::nullopt : std::optional<OTCTradeType>(tradeType);
    // The code is worked out at the tap from the latest order, not remembered from when the footer
    // was drawn. The last argument asks for the left button's action.
    switch (EXOTCVm::orderActionCode(side, *orderDetailModel, true)) {
        case EXOTCVm::cancelAppeal:
            return cancelAppealFlow();
        case EXOTCVm::appeal:
            return appealFlow();
        case EXOTCVm::cancelOrder:
            return cancelFlow();
        default:
            return;
    }
}

void EXOTCOrderDetailVC::rightButtonTapped() {
    if (!orderDetailModel) return;
    const std::optional<OTCTradeType> side =
        tradeType == OTCTradeType::none ? std::nullopt : std::optional<OTCTradeType>(tradeType);
    const auto code = EXOTCVm::orderActionCode(side, *orderDetailModel, false);
    // Both codes lead to one flow, which tells buyer from seller by the order's parties.
    if (code == EXOTCVm::buyerPaid || code == EXOTCVm::sellerRelease)
        paymentFlow();
    else if (code == EXOTCVm::refresh)
        loadOrder();
}

// Asks for confirmation before money moves. The buyer confirms having paid, the seller confirms
// releasing the coins, and a user who is neither gets no alert.
void EXOTCOrderDetailVC::paymentFlow() {
    if (!orderDetailModel) return;
    auto& order = *orderDetailModel;
    const auto buyer = order.isBuyer();
    if (!buyer) return;
    auto weak = weakSelf();
    auto alert = EXConfirmPayAlert::create();
    if (*buyer) {
        alert->configure(LanguageTools::getString("otc_text_didPayConfirm"),
                         LanguageTools::getString("otc_tip_remindBuyerClickDidPay"),
                         order.confirmPayRows(currentPaymentIdx), LanguageTools::getString("common_text_btnCancel"),
                         LanguageTools::getString("common_text_btnConfirm"));
    } else {
        // A release needs a fund password. Any value but "1" counts as not set, and the user is
        // then asked to set one and the flow ends, to be started again by another tap.
        if (UserInfoEntity::sharedInstance()->isCapitalPwordSet != "1") {
            auto& safety = EXOTCSafetyCheckVm::shared();
            safety.currentVc = std::static_pointer_cast<platform::UIViewController>(shared_from_this());
            (void)safety.showSafetyAlert(SafetyTypes::paypwd, "otcSafeAlert_text_settingDesc");
            return;
        }
        // Stored back because confirmPayRows takes the index as it is. The seller thus sees the
        // entry the order's payKey names, not whatever index the screen held.
        currentPaymentIdx = order.selectedPaymentIndex(currentPaymentIdx);
        alert->configure(LanguageTools::getString("otc_action_confirmSendCoinTitle"),
                         LanguageTools::getString("otc_tip_remindSellerSendCoin"),
                         order.confirmPayRows(currentPaymentIdx), LanguageTools::getString("common_text_btnCancel"),
                         LanguageTools::getString("otc_action_confirmSendCoin"));
    }
    // Index 0 is the answer that goes on; any other leaves the order as it is.
    alert->alertCallback = [weak](int index) {
        if (auto s = weak.lock(); s && index == 0) s->submitPayment();
    };
    EXAlert::showAlert(alert, 20, false);
}

// Checks order and side again, since a reload may have replaced the order while the alert was
// open.
void EXOTCOrderDetailVC::submitPayment() {
    if (!sequenceId || !orderDetailModel) return;
    const auto buyer = orderDetailModel->isBuyer();
    if (!buyer) return;
    auto weak = weakSelf();
    // For the seller nothing is sent yet: the release goes out when the password sheet is
    // answered.
    if (!*buyer) {
        platform::DispatchQueue::main().asyncAfter(kAlertDelay, [weak] {
            if (auto s = weak.lock()) s->showFundPasswordSheet();
        });
        return;
    }
    const auto& payments = orderDetailModel->payment;
    // The buyer reports the chosen entry's key, or an empty one when the index lies outside the
    // list.
    const auto key = currentPaymentIdx < payments.size() ? payments[currentPaymentIdx].payment : std::string();
    (void)vm().markPaid(key);
}

// The field's key "capitalPword" is what the form's answer is looked up by, so both places must
// use the same text.
void EXOTCOrderDetailVC::showFundPasswordSheet() {
    auto sheet = EXActionSheetView::create();
    sheet->showInputFields(
        LanguageTools::getString("otcSafeAlert_text_otcPwd"),
        {EXInputSheetModel::make("", "capitalPword", "", LanguageTools::getString("safety_tip_inputOtcPassword"),
                                 SheetFieldItemlStyle::input, true, platform::UIKeyboardType::defaultType, "", "")});
    auto weak = weakSelf();
    sheet->actionFormCallback = [weak](const std::map<std::string, std::string>& form) {
        auto s = weak.lock();
        const auto it = form.find("capitalPword");
        // A form without that field releases nothing.
        if (s && it != form.end()) s->release(it->second);
    };
    Keelbase::KeelbaseAlert::showSheet(sheet, true, true, false);
}

// The view model's return value is dropped. The screen changes when the next order comes through
// onOrder, not on the strength of this call.
void EXOTCOrderDetailVC::release(const std::string& fundPassword) {
    (void)vm().release(fundPassword);
}

void EXOTCOrderDetailVC::cancelFlow() {
    auto alert = EXReconfirmAlertView::create();
    alert->configure(LanguageTools::getString("otc_action_cancel"),
                     Keelbase::formatWithArguments(LanguageTools::getString("oct_tip_buyerCancel"), {cancelMaxText()}),
                     LanguageTools::getString("otc_tip_buyerCancelConfirm"),
                     LanguageTools::getString("common_action_thinkAgain"),
                     LanguageTools::getString("common_text_btnConfirm"));
    auto weak = weakSelf();
    alert->alertCallback = [weak](int index) {
        auto s = weak.lock();
        // Goes through vm() at the time of the answer, so the action uses the screen's current
        // sequenceId.
        if (s && index == 0) (void)s->vm().cancelOrder();
    };
    EXAlert::showAlert(alert, 20, false);
}

void EXOTCOrderDetailVC::appealFlow() {
    if (!orderDetailModel) return;
    // Compares with the device's clock, so this is an early answer for the user.
    if (!otcAppealAllowed(orderDetailModel->payTime, static_cast<double>(Keelbase::DateTools::getNowTimeInterval()))) {
        EXAlert::showFail(LanguageTools::getString("otc_tip_appealTimeLimit"));
        return;
    }
    auto appeal = EXOTCOrderAppealVc::create();
    // A copy, so reloads of this screen don't change the order under the appeal screen.
    appeal->orderDetailModel = *orderDetailModel;
    appeal->sequence = orderDetailModel->sequence;
    if (auto nav = navigationController()) nav->pushViewController(appeal, true);
}

// Withdrawing an appeal takes a second confirmation, and only index 0 sends it.
void EXOTCOrderDetailVC::cancelAppealFlow() {
    auto alert = EXNormalAlert::create();
    alert->configTwoButtons(
        LanguageTools::getString("common_text_tip"), LanguageTools::getString("otc_tip_cancleAppealConfirm"),
        LanguageTools::getString("common_text_btnCancel"), LanguageTools::getString("common_text_btnConfirm"));
    auto weak = weakSelf();
    alert->alertCallback = [weak](int index) {
        auto s = weak.lock();
        if (s && index == 0) (void)s->vm().cancelAppeal();
    };
    EXAlert::showAlert(alert, 20, false);
}

// The two values of isTwoMin choose between the other party's phone and email ("1") and a notice
// with a single button ("0"). Any other value does nothing.
void EXOTCOrderDetailVC::contactTapped() {
    if (!orderDetailModel) return;
    const auto& order = *orderDetailModel;
    if (order.isTwoMin == "1") {
        auto alert = EXContactAlert::create();
        if (const auto other = order.counterparty()) alert->configure(other->mobileNumber, other->email);
        EXAlert::showAlert(alert, 20, false);
    } else if (order.isTwoMin == "0") {
        auto alert = EXNormalAlert::create();
        alert->configAlert(std::nullopt, LanguageTools::getString("common_tip_showContactOTC"),
                           LanguageTools::getString("alert_common_iknow"), 2);
        EXAlert::showAlert(alert, 20, false);
    }
}

void EXOTCOrderDetailVC::paymentPickerTapped() {
    // The header's button can be tapped in every status, so the limits are set here: an order in
    // status 1 with at least two entries, the same case in which paymentInfoRow shows the change
    // text.
    if (!orderDetailModel || orderDetailModel->status != "1" || orderDetailModel->payment.size() < 2) return;
    std::vector<std::string> items;
    for (const auto& entry : orderDetailModel->payment)
        if (const auto kind = otcPaymentKind(entry.payment)) items.push_back(kind->title);
    auto sheet = EXActionSheetView::create();
    sheet->showOptions(std::nullopt, items, static_cast<int>(currentPaymentIdx));
    auto weak = weakSelf();
    sheet->actionIdxCallback = [weak](int index) {
        auto s = weak.lock();
        // A negative index must not reach the cast below, where -1 would become the largest
        // std::size_t.
        if (!s || index < 0) return;
        // The pick stays on the screen and isn't sent now. submitPayment reads it when the buyer
        // confirms payment.
        s->currentPaymentIdx = static_cast<std::size_t>(index);
        s->rebuildSections();
    };
    Keelbase::KeelbaseAlert::showSheet(sheet, true, true, false);
}

void EXOTCOrderDetailVC::chatTapped() {
    if (!orderDetailModel) return;
    auto talk = OTCTalkVC::create();
    // Both conditions are needed: during an appeal the other party keeps the ordinary chat, and
    // complainId is handed over for the service chat alone.
    if (orderDetailModel->status == "5" && orderDetailModel->isComplainUser == "1") {
        talk->type = OTCTalkType::service;
        talk->complainId = orderDetailModel->complainId;
    }
    talk->setDetailEntity(*orderDetailModel);
    if (auto nav = navigationController()) nav->pushViewController(talk, true);
}

void EXOTCOrderDetailVC::navBack() {
    auto nav = navigationController();
    if (!nav) return;
    // Unless opened from the order list, going back skips the screens in between: from home, order
    // form, detail it returns straight to home.
    if (!isFromOrderList) {
        for (const auto& screen : nav->viewControllers())
            if (std::dynamic_pointer_cast<EXOTCHomeContainerVc>(screen)) {
                nav->popToViewController(screen, true);
                return;
            }
    }
    // Reached from the order list, or when no home container is in the stack, and goes back one
    // screen.
    nav->popViewControllerAnimated(true);
}

}  // namespace Tradehall
