/*
 * Hosts the list of the user's own adverts and leads to the form that publishes a new one. Each
 * appearance asks whether the user has a payment method, and the answer is kept for the next tap
 * on publish. That tap passes two local checks and then one by the view model, whose approval
 * opens the form. When the form reports a published advert, the list reloads if it shows that
 * side.
 */
#include "tradehall/otc/EXOTCManagerVC.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/extensions/RepeatButton.hpp"
#include "keelbase/ui/lists/EXEmptyDataSet.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/network/EXVoidModel.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/OTCAPIEndPoint.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/base/kit/safety/EXOTCSafetyCheckVm.hpp"
#include "tradehall/base/kit/screens/NavCustomView.hpp"
#include "tradehall/otc/EXPublishAdvertiseMarkVc.hpp"

namespace Tradehall {

const std::shared_ptr<EXOTCManagerView>& EXOTCManagerVC::mainView() {
    // Made on first use, not in the constructor, because the list's presenter comes from
    // `shared_from_this`, which needs the screen to be held by a shared pointer already.
    if (!mainView_) {
        mainView_ = EXOTCManagerView::create();
        mainView_->presenter = shared_from_this();
    }
    return mainView_;
}

void EXOTCManagerVC::viewDidLoad() {
    NavCustomVC::viewDidLoad();
    const auto& content = contentView();
    const auto& list = mainView();
    // Added before the constraints are made: edges can be tied to `content` only once both views
    // are in one hierarchy.
    content->addSubview(list);
    constraints::makeConstraints(list, [&](constraints::ConstraintMaker& make) { make.edges().equalTo(content); });
    setXscrollView(list->tableView);
    exEmptyDataSet(*list->tableView, [] { return Keelbase::EXEmptyDataSetAttributes{}; });
}

void EXOTCManagerVC::viewWillAppear(bool animated) {
    NavCustomVC::viewWillAppear(animated);
    // Asked at every appearance, so a payment method added on another screen counts when the user
    // comes back.
    checkPayment();
}

void EXOTCManagerVC::setNavCustomV() {
    setLastVC(true);
    const auto& bar = navCustomView();
    bar->middleTitle()->setText(LanguageTools::getString("otc_text_adManager"));
    auto publish = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    publish->setTitle(LanguageTools::getString("otc_publish_advertise"), platform::UIControlStateNormal);
    publish->setTitleColor(Keelbase::ThemeLabel::colorMedium(), platform::UIControlStateNormal);
    publish->titleLabel()->setFont(Keelbase::ThemeFont::BodyRegular());
    // Weak, since the screen holds the bar, the bar its button, and the button this closure.
    auto weak = std::weak_ptr<EXOTCManagerVC>(std::static_pointer_cast<EXOTCManagerVC>(shared_from_this()));
    publish->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto screen = weak.lock()) screen->releaseAd();
        },
        platform::UIControlEventTouchUpInside);
    bar->addSubview(publish);
    const auto& back = bar->popBtn();
    constraints::makeConstraints(publish, [&](constraints::ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-15);
        // A long translated title stops at 200 points instead of spreading over the bar.
        make.width().lessThanOrEqualTo(200);
        make.height().equalTo(14);
        make.centerY().equalTo(back);
    });
}

EXOTCManagerVm& EXOTCManagerVC::vm() {
    // Both requests in this class go through here, so the callbacks are in place before the first
    // one is sent. They are set once and hold the screen weakly, because the screen owns the view
    // model.
    if (!managerVm_) {
        managerVm_ = EXOTCManagerVm::create();
        auto weak = std::weak_ptr<EXOTCManagerVC>(std::static_pointer_cast<EXOTCManagerVC>(shared_from_this()));
        managerVm_->onPaymentChecked = [weak](bool hasPayment) {
            if (auto screen = weak.lock()) screen->hasPaymentType = hasPayment;
        };
        managerVm_->onPublishAllowed = [weak] {
            if (auto screen = weak.lock()) screen->openAdvertForm();
        };
    }
    return *managerVm_;
}

void EXOTCManagerVC::checkPayment() {
    vm().checkPayment();
}

void EXOTCManagerVC::releaseAd() {
    auto self = shared_from_this();
    auto& safety = EXOTCSafetyCheckVm::shared();
    // The order matters: the basic check ends the attempt first, and the payment check runs only
    // after it passes. `hasPaymentType` is the last answer received, so a tap made before a newer
    // answer lands is judged by the older one.
    if (!safety.checkOtcBasic(self)) return;
    if (!safety.showSettingAlert(self, hasPaymentType)) return;
    wantredDetailCheck();
}

void EXOTCManagerVC::wantredDetailCheck() {
    // Does not open the form itself: `openAdvertForm` runs when the view model calls
    // `onPublishAllowed`.
    vm().checkPublish();
}

void EXOTCManagerVC::openAdvertForm() {
    auto weak = std::weak_ptr<EXOTCManagerVC>(std::static_pointer_cast<EXOTCManagerVC>(shared_from_this()));
    auto form = EXPublishAdvertiseMarkVc::create();
    form->block = [weak](AdvertiseType kind, const std::string&, bool sell) {
        auto held = weak.lock();
        // The form may outlive this screen, and it reports other kinds of change through the same
        // block; neither case touches the list.
        if (!held || kind != AdvertiseType::publisAdvertise) return;
        const auto& list = held->mainView();
        // A list type other than "sell" counts as buying. A new sell advert reloads a list of type
        // "sell" and leaves a buying list as it is.
        if (sell != (list->type == "sell")) return;
        // Reset before the load is asked for, so the list starts again from its first page.
        list->page = 1;
        list->loadAdverts();
    };
    // Outside a navigation controller nothing is pushed, and the form is released on return.
    if (auto nav = navigationController()) nav->pushViewController(form, true);
}

}  // namespace Tradehall
