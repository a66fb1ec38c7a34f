/*
 * Shows the account's security settings as a list of rows under a strength bar, and opens the
 * screen behind a tapped row. A list of text keys decides which rows exist and in what order;
 * rowsFor turns the keys into rows from the current user data, and reloadRows hands them to the
 * table. Keys for biometric login and account deletion are appended when their checks answer.
 * Value rows go through openRow and pushWithWarning, switch rows through onSwitchChanged. The
 * screen rebuilds level and rows on every appearance, so changes made on pushed screens show on
 * return.
 */
#include "tradehall/security/EXSecurityCenterVC.hpp"

#include "keelbase/foundation/TextTemplate.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/presenter/EXCommonAlert.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/services/EXAccountScreens.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/fields/EXSwitch.hpp"
#include "tradehall/base/kit/safety/EXOTCSafetyCheckVm.hpp"
#include "tradehall/base/kit/screens/NavCustomView.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"
#include "tradehall/security/EXAccountDeleteController.hpp"
#include "tradehall/security/EXChangeOTCPWVC.hpp"
#include "tradehall/security/EXChangePWVC.hpp"
#include "tradehall/security/EXEmailBindingVC.hpp"
#include "tradehall/security/EXGoogleBindingVC.hpp"
#include "tradehall/security/EXMoblieBindingVC.hpp"
#include "tradehall/security/EXMoblieOneVC.hpp"
#include "tradehall/security/EXSecuritySwitchesVm.hpp"
#include "tradehall/security/FingerPrintVerify.hpp"
#include "tradehall/security/SecurityText.hpp"

namespace Tradehall {

namespace {

using constraints::ConstraintMaker;
using constraints::of;

// A missing entry and a stored empty string both count as no gesture, so clearing the value is
// enough to turn the switch off.
bool hasGesturePassword() {
    const auto stored = XUserDefault::getGesturePassword(UserInfoEntity::sharedInstance()->gesturePwd);
    return stored && !stored->empty();
}

}  // namespace

// --- Header ---

void EXSecurityProgressView::onCreate() {
    // The constraints below tie the children to this view, which is why the three addSubview calls
    // come before them.
    auto self = shared_from_this();
    nameLabel = platform::UILabel::create();
    nameLabel->setText(securityText("personal_Center_text7"));
    nameLabel->setFont(Keelbase::ThemeFont::BodyRegular());
    nameLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    levelLabel = platform::UILabel::create();
    levelLabel->setFont(Keelbase::ThemeFont::BodyRegular());
    progress = platform::UIProgressView::create();
    progress->setTrackTintColor(Keelbase::ThemeView::seperator());
    addSubview(nameLabel);
    addSubview(levelLabel);
    addSubview(progress);
    constraints::makeConstraints(nameLabel, [&](ConstraintMaker& make) {
        make.left().equalTo(self).offset(16);
        make.top().equalTo(self).offset(8);
    });
    constraints::makeConstraints(levelLabel, [&](ConstraintMaker& make) {
        make.left().equalTo(of(nameLabel).right()).offset(6);
        make.centerY().equalTo(nameLabel);
    });
    constraints::makeConstraints(progress, [&](ConstraintMaker& make) {
        make.left().right().equalTo(self).inset(16);
        make.top().equalTo(of(nameLabel).bottom()).offset(8);
        make.height().equalTo(3);
    });
}

// Expects 1 to 3; other values get the weakest text and colour. The bar is filled to a third, two
// thirds or the whole for 1, 2 and 3.
void EXSecurityProgressView::setLevel(int level) {
    std::shared_ptr<platform::UIColor> colour;
    std::string key;
    if (level == 3) {
        key = "personal_Center_text27";
        colour = Keelbase::ThemeState::success();
    } else if (level == 2) {
        key = "personal_Center_text28";
        colour = Keelbase::ThemeView::yellow();
    } else {
        key = "personal_Center_text29";
        colour = Keelbase::ThemeState::fail();
    }
    levelLabel->setText(securityText(key));
    // The level's colour is on the bar; yellow or green text on white cannot be read.
    levelLabel->setTextColor(Keelbase::ThemeLabel::colorDark());
    // The cast keeps the fraction: integer division would give 0 for levels 1 and 2.
    progress->setProgress(static_cast<float>(level) / 3.0f, false);
    progress->setProgressTintColor(colour);
}

// --- Row ---

void EXSecurityTC::onCreate() {
    auto content = contentView();
    setBackgroundColor(Keelbase::UIColorEx().bBg1());
    content->setBackgroundColor(Keelbase::UIColorEx().bBg1());
    selectionStyle = platform::UITableViewCellSelectionStyle::none;
    nameLabel = platform::UILabel::create();
    nameLabel->setFont(Keelbase::ThemeFont::HeadRegular());
    nameLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    infoLabel = platform::UILabel::create();
    infoLabel->setFont(Keelbase::ThemeFont::BodyRegular());
    infoLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    rightBtn = platform::UIButton::create();
    rightBtn->setImage(Keelbase::UIImageTheme::themeImageNamed("transaction_enter"), platform::UIControlStateNormal);
    // With touches off, a tap on the arrow counts as a tap on the row and reaches
    // didSelectRowAtIndexPath.
    rightBtn->setUserInteractionEnabled(false);
    switchV = EXSwitch::create();
    lineV = platform::UIView::create();
    lineV->setBackgroundColor(platform::UIColor::clearColor());
    for (const auto& v : std::vector<std::shared_ptr<platform::UIView>>{nameLabel, infoLabel, rightBtn, switchV, lineV})
        content->addSubview(v);
    constraints::makeConstraints(nameLabel, [&](ConstraintMaker& make) {
        make.left().equalTo(content).offset(15);
        make.centerY().equalTo(content);
    });
    constraints::makeConstraints(rightBtn, [&](ConstraintMaker& make) {
        make.right().equalTo(content).offset(-15);
        make.centerY().equalTo(content);
        make.width().height().equalTo(16);
    });
    constraints::makeConstraints(infoLabel, [&](ConstraintMaker& make) {
        make.right().equalTo(of(rightBtn).left()).offset(-4);
        make.centerY().equalTo(content);
    });
    // The switch shares the right edge with the arrow. They do not collide because setEntity shows
    // one and hides the other.
    constraints::makeConstraints(switchV, [&](ConstraintMaker& make) {
        make.right().equalTo(content).offset(-15);
        make.centerY().equalTo(content);
        make.width().equalTo(36);
        make.height().equalTo(20);
    });
    constraints::makeConstraints(lineV, [&](ConstraintMaker& make) {
        make.left().equalTo(content).offset(15);
        make.right().bottom().equalTo(content);
        make.height().equalTo(1);
    });
    // The cell owns the switch and the switch owns this closure, so a strong pointer would keep
    // the cell alive.
    std::weak_ptr<EXSecurityTC> weak = std::static_pointer_cast<EXSecurityTC>(shared_from_this());
    switchV->onValueChangeCallback = [weak](bool on) {
        auto self = weak.lock();
        // The entity is read when the switch changes, not when the cell is built, so a reused cell
        // reports the row it shows now.
        if (self && self->onValueChangeCallback) self->onValueChangeCallback(on, self->entity);
    };
}

// An empty info makes a switch row; any other text, even blanks, makes a value row with an arrow.
// Cells are reused, so every property is set in both directions, or a former row's state would
// remain.
void EXSecurityTC::setEntity(const EXSecurityEntity& row) {
    entity = row;
    const bool noInfo = row.info.empty();
    infoLabel->setHidden(noInfo);
    switchV->setHidden(!noInfo);
    rightBtn->setHidden(noInfo);
    nameLabel->setText(row.name);
    infoLabel->setText(row.info);
    switchV->setSelected(row.switchOn);
    lineV->setHidden(row.type != EXSecurityEntityTyep::gooleAuth && row.type != EXSecurityEntityTyep::moneyPassWord);
}

// --- The list ---

std::shared_ptr<EXSecurityView> EXSecurityView::create() {
    // Setup is separate from the constructor because it calls shared_from_this, which works only
    // once a shared_ptr owns the view.
    auto view = std::make_shared<EXSecurityView>();
    view->setUp();
    return view;
}

EXSecurityView::EXSecurityView() : vm(EXOTCSafetyCheckVm::create()), switches(EXSecuritySwitchesVm::create()) {}

// One point each for a bound email, the authenticator and the SMS check. Email and authenticator
// without the SMS check give 2. With none of them the result is raised to 1, so no protection and
// one protection look the same and the bar is not empty.
int EXSecurityView::securityLevel() {
    const auto user = UserInfoEntity::sharedInstance();
    const int level =
        (user->email.empty() ? 0 : 1) + (user->googleStatus == "1" ? 1 : 0) + (user->isOpenMobileCheck == "1" ? 1 : 0);
    return level == 0 ? 1 : level;
}

// The order here is the order on screen. Each key is both the row's identity in rowsFor and the
// text key of its name, so renaming one means changing both uses.
std::vector<std::string> EXSecurityView::initialKeys() {
    std::vector<std::string> keys{"register_text_phone", "register_text_mail", "title_google_verified"};
    if (EXAppConfigManager::shared()->cfgModel().otcOpen == "1") keys.push_back("register_text_loginPwd");
    keys.push_back("otc_text_pwd");
    for (const char* key : {"title_third_account_bind", "title_third_account_verified", "login_text_gesture"})
        keys.push_back(key);
    return keys;
}

// Reads the user data at the moment of the call and keeps no link to it, so rows go stale until
// reloadRows runs again. Rows come out in the order of the keys, one for each key.
std::vector<EXSecurityEntity> EXSecurityView::rowsFor(const std::vector<std::string>& keys) {
    const auto user = UserInfoEntity::sharedInstance();
    std::vector<EXSecurityEntity> rows;
    for (const auto& key : keys) {
        EXSecurityEntity row;
        row.key = key;
        row.name = securityText(key);
        if (key == "register_text_phone") {
            row.type = EXSecurityEntityTyep::phone;
            // Three cases: no number shows the unbound text whatever the check says; a number with
            // "1" shows on; a number with any other value shows off.
            row.info = securityText(user->mobileNumber.empty()       ? "userinfo_text_mailUnbind"
                                    : user->isOpenMobileCheck == "1" ? "personal_text_safeSettingOpen"
                                                                     : "personal_text_safeSettingOff");
        } else if (key == "register_text_mail") {
            row.type = EXSecurityEntityTyep::mail;
            row.info = securityText(user->email.empty() ? "userinfo_text_mailUnbind" : "common_action_edit");
        } else if (key == "title_google_verified") {
            row.type = EXSecurityEntityTyep::gooleAuth;
            row.info =
                securityText(user->googleStatus == "1" ? "personal_text_safeSettingOpen" : "userinfo_text_mailUnbind");
        } else if (key == "register_text_loginPwd") {
            row.type = EXSecurityEntityTyep::loginPassWord;
            row.info = securityText("common_action_edit");
        } else if (key == "otc_text_pwd") {
            row.type = EXSecurityEntityTyep::moneyPassWord;
            row.info = securityText(user->isCapitalPwordSet == "0" ? "quant_order_setting_off" : "common_action_edit");
        } else if (key == "login_text_gesture") {
            row.type = EXSecurityEntityTyep::gestureLogin;
            // info stays empty here, which is what makes setEntity show the switch. The
            // fingerprint, face and third-party verification branches work the same way.
            row.switchOn = hasGesturePassword();
        } else if (key == "login_text_fingerprint" || key == "login_text_face") {
            row.type = EXSecurityEntityTyep::FingerprintOrFaceLogin;
            row.switchOn = !savedFaceIdOrTouchIdPassword().empty();
        } else if (key == "account_destory_text1") {
            row.type = EXSecurityEntityTyep::acountDelete;
            // Blanks instead of an empty string: the row has no value to show, but an empty info
            // would turn it into a switch row and hide its arrow.
            row.info = "   ";
        } else if (key == "title_third_account_verified") {
            row.type = EXSecurityEntityTyep::threePartyLoginProtection;
            row.switchOn = user->threePartyLoginAuthSwitch == 1;
        } else if (key == "title_third_account_bind") {
            row.type = EXSecurityEntityTyep::threePartyAccountBind;
            row.info = securityText("otc_action_bindpayment");
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

void EXSecurityView::setUp() {
    auto self = std::static_pointer_cast<EXSecurityView>(shared_from_this());
    bindSwitches();
    tableViewNameDatas = initialKeys();
    // A table header takes its height from its frame, so it is given here rather than through
    // constraints.
    header = EXView::create<EXSecurityProgressView>(platform::CGRect{0, 0, EXAppUIDefines::screenWidth(), 45});
    tableView = platform::UITableView::create(platform::CGRect{}, platform::UITableViewStyle::plain);
    tableView->setDataSource(std::static_pointer_cast<platform::UITableViewDataSource>(self));
    tableView->setDelegate(std::static_pointer_cast<platform::UITableViewDelegate>(self));
    tableView->separatorStyle = platform::UITableViewCellSeparatorStyle::none;
    tableView->setBackgroundColor(Keelbase::UIColorEx().bBg1());
    // The cell class has to be registered before the first reload, because cellForRowAtIndexPath
    // dequeues it by type.
    EXBaseCell::registerIn<EXSecurityTC>(*tableView);
    tableView->setTableHeaderView(header);
    addSubview(tableView);
    constraints::makeConstraints(tableView, [&](ConstraintMaker& make) { make.edges().equalTo(self); });
    std::weak_ptr<EXSecurityView> weak = self;
    // "1" adds the fingerprint row and "2" the face row; other answers add nothing. The keys and
    // the table are set up before this call, so the callback can reload whether it runs at once or
    // later.
    FingerPrintVerify::fingerIsSupportCallBack1([weak](const std::string& kind) {
        auto view = weak.lock();
        if (!view) return;
        if (kind == "1" || kind == "2") {
            view->touchOrFace = kind;
            view->tableViewNameDatas.push_back(kind == "1" ? "login_text_fingerprint" : "login_text_face");
        }
        view->reloadRows();
    });
    refreshLevel();
    reloadRows();
}

void EXSecurityView::refreshLevel() {
    header->setLevel(securityLevel());
}

// Rebuilds every row from the keys. Change the key list and call this rather than editing
// tableViewRowDatas, which is overwritten here.
void EXSecurityView::reloadRows() {
    tableViewRowDatas = rowsFor(tableViewNameDatas);
    tableView->reloadData();
}

// A key already in the list is ignored, so repeated calls do not double a row. New keys go to the
// end, so the order of the late rows depends on which check answers first.
void EXSecurityView::addRow(const std::string& key) {
    if (std::find(tableViewNameDatas.begin(), tableViewNameDatas.end(), key) != tableViewNameDatas.end()) return;
    tableViewNameDatas.push_back(key);
    reloadRows();
}

int EXSecurityView::numberOfRowsInSection(platform::UITableView&, int) {
    return static_cast<int>(tableViewRowDatas.size());
}

platform::UITableViewCellPtr EXSecurityView::cellForRowAtIndexPath(platform::UITableView& table,
                                                                   const platform::NSIndexPath& indexPath) {
    auto cell = Keelbase::dequeueReusableCell<EXSecurityTC>(table, indexPath);
    const auto row = static_cast<std::size_t>(indexPath.row);
    // The table may ask with an index from before a change to the rows; the bounds check leaves
    // the cell as it was instead of reading past the end.
    if (row < tableViewRowDatas.size()) cell->setEntity(tableViewRowDatas[row]);
    cell->setTag(indexPath.row + 1000);
    // The view holds the table, the table its cells and each cell this callback, so the pointer
    // back to the view is weak. It is set again on each dequeue because cells are reused.
    std::weak_ptr<EXSecurityView> weak = std::static_pointer_cast<EXSecurityView>(shared_from_this());
    cell->onValueChangeCallback = [weak](bool on, const EXSecurityEntity& entity) {
        if (auto self = weak.lock()) self->onSwitchChanged(on, entity);
    };
    return cell;
}

void EXSecurityView::didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) {
    const auto row = static_cast<std::size_t>(indexPath.row);
    if (row < tableViewRowDatas.size()) openRow(tableViewRowDatas[row]);
}

// Pushes at once when warn is false; otherwise the push waits for the confirm button, and any
// other answer drops the screen.
void EXSecurityView::pushWithWarning(const std::shared_ptr<platform::UIViewController>& screen, bool warn) {
    std::weak_ptr<platform::UIViewController> weakOwner = owner;
    // Captured by value, since the alert runs this after the method has returned. The closure
    // keeps the new screen alive meanwhile, while the owner is weak and its navigation is looked
    // up at push time, so nothing happens if the owner has gone.
    const auto push = [weakOwner, screen] {
        auto host = weakOwner.lock();
        auto nav = host ? host->navigationController() : nullptr;
        if (nav) nav->pushViewController(screen, true);
    };
    if (!warn) return push();
    auto alert = Keelbase::EXCommonAlert::create();
    alert->configAlert(nullptr,
                       Keelbase::formatWithArguments(securityText("login_tip_safeSettingChange"),
                                                     {EXAppConfigManager::shared()->safeWithdrawHours()}),
                       std::nullopt, std::nullopt, securityText("common_text_btnCancel"),
                       securityText("personal_Center_text32"), std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                       std::nullopt, [push](Keelbase::BottomBtnType button) {
                           if (button == Keelbase::BottomBtnType::sure) push();
                       });
    Keelbase::KeelbaseAlert::showAlert(alert, 20, false);
}

// Does nothing until owner is set and sits in a navigation controller. Conditions are read from
// the user data at the tap, not from the row, whose texts may be older.
void EXSecurityView::openRow(const EXSecurityEntity& row) {
    auto host = owner.lock();
    if (!host || !host->navigationController()) return;
    const auto user = UserInfoEntity::sharedInstance();
    switch (row.type) {
        case EXSecurityEntityTyep::phone: {
            // A bound number opens without a warning here because that screen gives its own before
            // the number is changed.
            if (!user->mobileNumber.empty()) return pushWithWarning(EXMoblieOneVC::create(), false);
            auto binding = EXMoblieBindingVC::create();
            // The closure is stored in the binding screen, which the host's navigation will own,
            // so it holds the host weakly to avoid a cycle.
            std::weak_ptr<platform::UIViewController> weakHost = host;
            binding->clickBlock = [weakHost] {
                auto screen = weakHost.lock();
                if (auto nav = screen ? screen->navigationController() : nullptr)
                    nav->pushViewController(EXGoogleBindingVC::create(), true);
            };
            return pushWithWarning(binding, false);
        }
        case EXSecurityEntityTyep::mail:
            // The warning is for replacing an address; a first binding goes straight to the
            // screen.
            return pushWithWarning(EXEmailBindingVC::create(), !user->email.empty());
        case EXSecurityEntityTyep::gooleAuth:
            if (user->googleStatus == "0") return pushWithWarning(EXGoogleBindingVC::create(), false);
            return pushWithWarning(EXGoogleOpenVC::create(), false);
        case EXSecurityEntityTyep::loginPassWord:
            // A password change needs the SMS check or the authenticator. With both "0" it stops
            // at the message; with "1" and "0" it goes on to the warning.
            if (user->isOpenMobileCheck == "0" && user->googleStatus == "0")
                return Keelbase::KeelbaseAlert::showFail(securityText("common_text_pleaseBindGoogleFirst"));
            return pushWithWarning(EXChangePWVC::create(), true);
        case EXSecurityEntityTyep::moneyPassWord:
            // A failed check ends the tap here, before the password screen is created.
            if (!vm->checkOtcBasic(host)) return;
            return pushWithWarning(EXChangeOTCPWVC::create(), user->isCapitalPwordSet == "1");
        case EXSecurityEntityTyep::acountDelete:
            return pushWithWarning(EXAccountDeleteController::create(), false);
        case EXSecurityEntityTyep::threePartyAccountBind:
            return pushWithWarning(EXAccountScreens::shared().thirdPartyBindingsScreen(), false);
        // Switch rows have no screen to open; their changes arrive through the cell callback. They
        // are listed instead of using a default, so a compiler that checks enum switches can point
        // out a newly added type.
        case EXSecurityEntityTyep::gestureLogin:
        case EXSecurityEntityTyep::FingerprintOrFaceLogin:
        case EXSecurityEntityTyep::threePartyLoginProtection:
            return;
    }
}

// --- The screen ---

EXSecurityCenterVC::EXSecurityCenterVC() : dataVm(EXAccountDeleteViewModel::create()) {}

// Created on first use, because setNavCustomV and viewDidLoad both need the view and whichever
// runs first must get the same one.
const std::shared_ptr<EXSecurityView>& EXSecurityCenterVC::mainView() {
    if (!mainView_) mainView_ = EXSecurityView::create();
    return mainView_;
}

void EXSecurityCenterVC::viewDidLoad() {
    NavCustomVC::viewDidLoad();
    // Set here and not in the constructor, where no shared_ptr owns the screen yet and the weak
    // pointer would be empty. Without it openRow ignores taps.
    mainView()->owner = weak_from_this();
    contentView()->addSubview(mainView());
    constraints::makeConstraints(mainView(), [&](ConstraintMaker& make) { make.edges().equalTo(contentView()); });
    navCustomView()->setBackgroundColor(Keelbase::UIColorEx().bBg1());
    std::weak_ptr<EXSecurityCenterVC> weak = std::static_pointer_cast<EXSecurityCenterVC>(shared_from_this());
    // The deletion row appears only after a reply of "1". The failure callback is empty, so a
    // failed request simply leaves the list without that row.
    dataVm->fetchOpenStatus(
        [weak] {
            auto self = weak.lock();
            if (self && self->dataVm->open.deleteAccount == "1") self->mainView()->addRow("account_destory_text1");
        },
        {});
}

// Runs after viewDidLoad and again on each return from a pushed screen. The key list is kept, so
// rows added late survive; their values and the level are worked out anew.
void EXSecurityCenterVC::viewWillAppear(bool animated) {
    NavCustomVC::viewWillAppear(animated);
    mainView()->refreshLevel();
    mainView()->reloadRows();
}

void EXSecurityCenterVC::setNavCustomV() {
    setTitle(securityText("personal_text_safetycenter"), nullptr, nullptr);
    // The table is created in the view's setUp, so it already exists here, even if this is the
    // first call to mainView.
    setXscrollView(mainView()->tableView);
}

}  // namespace Tradehall
