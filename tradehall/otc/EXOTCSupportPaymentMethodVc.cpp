#include "tradehall/otc/EXOTCSupportPaymentMethodVc.hpp"

#include <algorithm>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/extensions/UIImageViewEx.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/otc/EXOTCAvailablePaymentVc.hpp"
#include "tradehall/otc/EXOTCNewPaymentAddNewVC.hpp"

namespace Tradehall {

using constraints::ConstraintMaker;

void EXPaymentTypeCell::onCreate() {
    contentView()->setBackgroundColor(Keelbase::ThemeView::bg());
    paymentIcon = platform::UIImageView::create();
    paymentLabel = platform::UILabel::create();
    paymentLabel->setFont(Keelbase::ThemeFont::BodyRegular());
    paymentLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    arrow = platform::UIImageView::create(Keelbase::UIImageTheme::themeImageNamed("transaction_enter"));
    for (const auto& view : std::initializer_list<platform::UIViewPtr>{paymentIcon, paymentLabel, arrow})
        contentView()->addSubview(view);
    constraints::makeConstraints(paymentIcon, [&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(16);
        make.centerY().equalToSuperview();
        make.width().height().equalTo(20);
    });
    constraints::makeConstraints(paymentLabel, [&](ConstraintMaker& make) {
        make.left().equalTo(constraints::of(paymentIcon).right()).offset(10);
        make.centerY().equalToSuperview();
        make.right().lessThanOrEqualTo(constraints::of(arrow).left()).offset(-10);
    });
    constraints::makeConstraints(arrow, [&](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-16);
        make.centerY().equalToSuperview();
        make.width().height().equalTo(14);
    });
}

void EXPaymentTypeCell::configure(const OTCPaymentModel& kind) {
    if (paymentImageAddress(kind.icon)) Keelbase::loadRemoteImage(*paymentIcon, kind.icon, nullptr);
    else paymentIcon->setImage(nullptr);
    paymentLabel->setText(kind.title);
}

std::shared_ptr<EXNavigation> EXOTCSupportPaymentMethodVc::navigation() {
    if (!navigation_) {
        navigation_ =
            EXNavigation::create("", Keelbase::ThemeLabel::colorLite(), 18, paymentTable, shared_from_this(), false);
        navigation_->setBackgroundColor(Keelbase::ThemeView::bg());
    }
    return navigation_;
}

void EXOTCSupportPaymentMethodVc::largeTitleValueChanged(platform::CGFloat height) {
    if (topConstraint_) topConstraint_->updateOffset(height);
}

void EXOTCSupportPaymentMethodVc::viewDidLoad() {
    BaseVC::viewDidLoad();
    paymentTable->setBackgroundColor(Keelbase::ThemeView::bg());
    paymentTable->separatorStyle = platform::UITableViewCellSeparatorStyle::none;
    EXBaseCell::registerIn<EXPaymentTypeCell>(*paymentTable);
    auto self = std::static_pointer_cast<EXOTCSupportPaymentMethodVc>(shared_from_this());
    paymentTable->setDataSource(std::static_pointer_cast<platform::UITableViewDataSource>(self));
    paymentTable->setDelegate(std::static_pointer_cast<platform::UITableViewDelegate>(self));
    auto bar = navigation();
    bar->middleTitle()->setText(LanguageTools::getString("noun_order_paymentTerm"));
    view()->addSubview(paymentTable);
    view()->addSubview(bar);
    bar->setNavtype(NavType::list);
    topConstraint_ = constraints::makeConstraints(paymentTable, [&](ConstraintMaker& make) {
                         make.top().equalToSuperview().offset(bar->fullHeight());
                     }).front();
    constraints::makeConstraints(paymentTable,
                                 [&](ConstraintMaker& make) { make.left().right().bottom().equalToSuperview(); });
    exEmptyDataSet(*paymentTable, [] { return Keelbase::EXEmptyDataSetAttributes{}; });
    payments = OTCPulbicManager::shared()->publicInfo.payments;
    for (const auto& held : hasPayment)
        if (held) didAddPaymentKeys.push_back(held->payment);
    paymentTable->reloadData();
}

void EXOTCSupportPaymentMethodVc::openPaymentKind(std::size_t row) {
    if (row >= payments.size()) return;
    const auto& kind = payments[row];
    if (std::find(didAddPaymentKeys.begin(), didAddPaymentKeys.end(), kind.key) != didAddPaymentKeys.end()) {
        Keelbase::KeelbaseAlert::showFail(LanguageTools::getString("otc_tip_paymentLimitDeactiveError"));
        return;
    }
    auto form = EXOTCNewPaymentAddNewVC::create();
    form->payTypeKey = kind.key;
    form->navTitle = kind.title;
    form->canEdit = true;
    std::weak_ptr<EXOTCSupportPaymentMethodVc> weak =
        std::static_pointer_cast<EXOTCSupportPaymentMethodVc>(shared_from_this());
    form->onPaymentSuccess = [weak](const std::string& key) {
        if (auto screen = weak.lock()) screen->didAddPaymentKeys.push_back(key);
    };
    if (auto nav = navigationController()) nav->pushViewController(form, true);
}

platform::UITableViewCellPtr EXOTCSupportPaymentMethodVc::cellForRowAtIndexPath(platform::UITableView& table,
                                                                                const platform::NSIndexPath& indexPath) {
    auto cell = std::static_pointer_cast<EXPaymentTypeCell>(
        table.dequeueReusableCell(Keelbase::EXReusableView<EXPaymentTypeCell>::reuseIdentifier(), indexPath));
    const auto row = static_cast<std::size_t>(indexPath.row);
    if (row < payments.size()) cell->configure(payments[row]);
    return cell;
}

void EXOTCSupportPaymentMethodVc::didSelectRowAtIndexPath(platform::UITableView&,
                                                          const platform::NSIndexPath& indexPath) {
    if (indexPath.row >= 0) openPaymentKind(static_cast<std::size_t>(indexPath.row));
}

}  // namespace Tradehall
