/*
 * Shows the security settings as five tappable rows and opens the screen that fits the user's
 * present state. One table of rows drives both the building of cells and their later refresh, so a
 * cell's index is also its row's index. Row texts are read from the shared user record on each
 * reload, while a tap reads that record anew to choose its target. Both password rows have checks
 * to pass before their form is offered.
 */
#include "tradehall/placeholders/EXSecurityCenterStandIn.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "tradehall/language/LanguageTools.hpp"
#include "tradehall/placeholders/EXPlaceholderScreens.hpp"
#include "tradehall/security/EXChangeOTCPWVC.hpp"
#include "tradehall/security/EXChangePWVC.hpp"
#include "tradehall/security/EXEmailBindingVC.hpp"
#include "tradehall/security/EXGoogleBindingVC.hpp"
#include "tradehall/security/EXMoblieBindingVC.hpp"
#include "tradehall/security/EXMoblieOneVC.hpp"
#include "tradehall/security/EXSecurityFormView.hpp"
#include "tradehall/security/EXSecuritySupport.hpp"
#include "tradehall/stores/UserInfoEntity.hpp"

namespace Tradehall {

namespace {

// Display order. reloadRows pairs this table with `cells` by index, so a change of order here
// moves the text and the tap action together.
constexpr EXSecurityCenterVC::Row kStandInRows[] = {
    EXSecurityCenterVC::Row::phone, EXSecurityCenterVC::Row::mail, EXSecurityCenterVC::Row::google,
    EXSecurityCenterVC::Row::loginPassword, EXSecurityCenterVC::Row::fundPassword};

EXBindingBaseEntity standInRow(EXSecurityCenterVC::Row row) {
    auto user = UserInfoEntity::sharedInstance();
    const auto text = [](const char* key) { return LanguageTools::getString(key); };
    switch (row) {
        case EXSecurityCenterVC::Row::phone:
            // A missing number wins over the check flag: with no number the row reads as unbound
            // even if the flag is "1". With a number, "1" shows on and any other value shows off.
            return {text("register_text_phone"), "",
                    text(user->mobileNumber.empty()           ? "userinfo_text_mailUnbind"
                         : user->isOpenMobileCheck == "1" ? "personal_text_safeSettingOpen"
                                                          : "personal_text_safeSettingOff"),
                    "1"};
        case EXSecurityCenterVC::Row::mail:
            return {text("register_text_mail"), "",
                    text(user->email.empty() ? "userinfo_text_mailUnbind" : "common_action_edit"), "1"};
        case EXSecurityCenterVC::Row::google:
            return {text("title_google_verified"), "",
                    text(user->googleStatus == "1" ? "personal_text_safeSettingOpen" : "userinfo_text_mailUnbind"),
                    "1"};
        case EXSecurityCenterVC::Row::loginPassword:
            return {text("register_text_loginPwd"), "", text("common_action_edit"), "1"};
        case EXSecurityCenterVC::Row::fundPassword:
            return {text("otc_text_pwd"), "",
                    text(user->isCapitalPwordSet == "0" ? "quant_order_setting_off" : "common_action_edit"), "1"};
    }
    // A row without a case above gets an empty entity.
    return {};
}

}  // namespace

EXSecurityCenterVC::EXSecurityCenterVC() : EXStandInVC("personal_text_safetycenter") {}

const std::shared_ptr<EXSecurityFormView>& EXSecurityCenterVC::list() {
    // Built on first use, so setNavCustomV and viewDidLoad share one view whichever asks first.
    if (!list_) {
        list_ = std::make_shared<EXSecurityFormView>();
        list_->nextBtn->setHidden(true);
    }
    return list_;
}

void EXSecurityCenterVC::setNavCustomV() {
    EXStandInVC::setNavCustomV();
    setXscrollView(list()->tableView);
}

void EXSecurityCenterVC::viewDidLoad() {
    EXStandInVC::viewDidLoad();
    // This call makes sure `list_` is set; the lines below, and the password cases in open, use
    // the member directly.
    auto list = this->list();
    contentView()->addSubview(list_);
    constraints::makeConstraints(list_, [&](constraints::ConstraintMaker& make) { make.edges().equalTo(contentView()); });
    // The controller holds the cells and the cells hold their tap closures, so a strong pointer
    // here would keep the controller alive for good.
    std::weak_ptr<EXSecurityCenterVC> weak = std::static_pointer_cast<EXSecurityCenterVC>(shared_from_this());
    for (const Row row : kStandInRows) {
        auto cell = EXBindingBaseTC::create();
        cell->onRowTap([weak, row] {
            if (auto self = weak.lock()) self->open(row);
        });
        list->addRow(cell, 52, 0);
        // Must be added in table order, once per row, because reloadRows finds a cell's row by its
        // position.
        cells.push_back(cell);
    }
    reloadRows();
}

void EXSecurityCenterVC::viewWillAppear(bool animated) {
    EXStandInVC::viewWillAppear(animated);
    // Phone, mail or password state may have changed on a screen opened from here, so coming back
    // reads the texts again.
    reloadRows();
}

void EXSecurityCenterVC::reloadRows() {
    // Before viewDidLoad has filled `cells` this loop does nothing.
    for (std::size_t i = 0; i < cells.size(); ++i) cells[i]->configure(standInRow(kStandInRows[i]));
}

void EXSecurityCenterVC::open(Row row) {
    auto nav = navigationController();
    // Outside a navigation stack a tap does nothing, not even show a password warning.
    if (!nav) return;
    auto user = UserInfoEntity::sharedInstance();
    switch (row) {
        case Row::phone: {
            // A bound number leads to its own screen; without one the binding form opens, and its
            // click block goes on to the authenticator binding.
            if (!user->mobileNumber.empty()) return nav->pushViewController(EXMoblieOneVC::create(), true);
            auto binding = EXMoblieBindingVC::create();
            // The stack will own the binding screen that owns this block, so the block holds the
            // stack weakly to avoid a cycle.
            std::weak_ptr<platform::UINavigationController> weakNav = nav;
            binding->clickBlock = [weakNav] {
                if (auto held = weakNav.lock()) held->pushViewController(EXGoogleBindingVC::create(), true);
            };
            return nav->pushViewController(binding, true);
        }
        case Row::mail:
            return nav->pushViewController(EXEmailBindingVC::create(), true);
        case Row::google:
            if (user->googleStatus == "0") return nav->pushViewController(EXGoogleBindingVC::create(), true);
            return nav->pushViewController(EXGoogleOpenVC::create(), true);
        case Row::loginPassword:
            // Refused only when both checks are "0": phone "1" with authenticator "0" goes on to
            // the warning.
            if (user->isOpenMobileCheck == "0" && user->googleStatus == "0")
                return EXSecuritySupport::showFail("common_text_pleaseBindGoogleFirst");
            // The form is handed to the warning, not pushed from here.
            return showSecurityChangeWarning(*list_, EXChangePWVC::create());
        case Row::fundPassword: {
            auto self = std::static_pointer_cast<EXSecurityCenterVC>(shared_from_this());
            // The OTC basics come first, whether or not a fund password exists; a failed check
            // ends the tap here.
            if (!EXOTCSafetyCheckVm::shared().checkOtcBasic(self)) return;
            // Only "1" counts as set and brings the change warning; any other value opens the form
            // directly.
            if (user->isCapitalPwordSet != "1") return nav->pushViewController(EXChangeOTCPWVC::create(), true);
            return showSecurityChangeWarning(*list_, EXChangeOTCPWVC::create());
        }
    }
}

}  // namespace Tradehall
