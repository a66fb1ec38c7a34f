/*
 * Builds the settings list, carries out what each row stands for and handles logging out. Rows are
 * made afresh from the current language, theme, trend and configuration, and a tap is dispatched
 * by the row's action rather than its position. Trend and theme go through an option sheet whose
 * index comes back to a choose method, which activates the option and then rebuilds the whole
 * interface. The controller reloads the rows on every appearance and asks for version information
 * once its view has loaded.
 */
#include "tradehall/profile/EXSetVC.hpp"

#include <algorithm>

#include "keelbase/foundation/EXTheme.hpp"
#include "keelbase/foundation/LanguageHandler.hpp"
#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/SvgConfigManger.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "keelbase/ui/presenter/EXCommonAlert.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/events/EXAppNoti.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/screens/NavCustomView.hpp"
#include "tradehall/base/kit/sheets/EXActionSheetView.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"
#include "tradehall/base/kit/views/hud/XHUDManager.hpp"
#include "tradehall/profile/EXAboutUsVC.hpp"
#include "tradehall/profile/EXProfileHost.hpp"
#include "tradehall/profile/EXProfileNavigation.hpp"
#include "tradehall/profile/EXPushSettingVc.hpp"
#include "tradehall/profile/EXSetLanguageVC.hpp"
#include "tradehall/profile/EXSetVm.hpp"
#include "tradehall/profile/lines/EXChangeHostVC.hpp"

namespace Tradehall {

namespace {

std::string setText(const char* key) {
    return Keelbase::localized(key);
}

// Only the reversed trend has its own text; any other value reads as the global one.
std::string trendText(Keelbase::EXTheme::KLineTrend trend) {
    return setText(trend == Keelbase::EXTheme::KLineTrend::reversed ? "customSetting_action_china"
                                                                    : "customSetting_action_global");
}

// A theme that is neither of the two tested here falls through to the day text.
std::string themeText(const Keelbase::EXTheme& theme) {
    if (theme == Keelbase::EXTheme::dark()) return setText("customSetting_action_themeNight");
    if (theme == Keelbase::EXTheme::dayKLineNight()) return setText("customSetting_action_themeDay_KlineNight");
    return setText("customSetting_action_themeDay");
}

std::string hyphenedCode(std::string code) {
    std::replace(code.begin(), code.end(), '_', '-');
    return code;
}

void presentSheet(const std::shared_ptr<EXActionSheetView>& sheet) {
    Keelbase::KeelbaseAlert::showSheet(sheet, true, true, false);
}

}  // namespace

// --- EXSetView ---

std::shared_ptr<EXSetView> EXSetView::create() {
    // setUp needs shared_from_this, so it runs after make_shared has given the view its owner and
    // not in the constructor.
    auto view = std::make_shared<EXSetView>();
    view->setUp();
    return view;
}

void EXSetView::setUp() {
    setBackgroundColor(Keelbase::UIColorEx().bBg1());
    auto self = std::static_pointer_cast<EXSetView>(shared_from_this());
    tableView_ = platform::UITableView::create();
    tableView_->setDataSource(std::weak_ptr<platform::UITableViewDataSource>(self));
    tableView_->setDelegate(std::weak_ptr<platform::UITableViewDelegate>(self));
    tableView_->separatorStyle = platform::UITableViewCellSeparatorStyle::none;
    tableView_->setBackgroundColor(platform::UIColor::clearColor());
    tableView_->registerClass<EXSetTC>(EXSetTC::kIdentifier);
    logoutBtn_ = EXButton::create();
    logoutBtn_->layer()->setCornerRadius(4);
    // The standard button's colours: its title reads on its fill in both themes.
    logoutBtn_->setSelectStyle(EXButtonStyles::defultColor);
    logoutBtn_->setTitle(setText("common_text_logout"), platform::UIControlStateNormal);
    std::weak_ptr<EXSetView> weak = self;
    logoutBtn_->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto view = weak.lock()) view->clickLogoutBtn();
        },
        platform::UIControlEventTouchUpInside);
    // Decided once, while the view is set up, from whether a login token is saved; reloadRows
    // leaves the button alone.
    logoutBtn_->setHidden(!savedLoginToken());
    addSubview(tableView_);
    addSubview(logoutBtn_);
    reloadRows();
}

// A pick made in this run wins. Otherwise the kit's code is looked up both as it is and hyphened,
// so "en_US" finds an item with the id "en_US" or "en-US". With no match the row's value stays
// empty.
std::string EXSetView::languageName() {
    const auto& selected = LanguageTools::shareInstance().selectedLan;
    if (!selected.id.empty()) return selected.name;
    const auto code = Keelbase::LanguageHandler::priviatePhoneLanguage();
    const auto list = AppConfigLan::fromLan(EXAppConfigManager::shared()->cfgModel().lan).lanList;
    for (const auto& item : list)
        if (item.id == code || item.id == hyphenedCode(code)) return item.name;
    return "";
}

// Four rows are always there; the change of host and the push settings join on their own
// conditions, so the list has four to six. Positions shift with them, which is why selectRow looks
// at the action.
std::vector<EXSetEntity> EXSetView::buildRows() {
    using Trend = Keelbase::EXTheme::KLineTrend;
    std::vector<EXSetEntity> rows;
    rows.push_back({setText("customSetting_action_language"), languageName(), EXSettingAction::lan});
    rows.push_back({setText("customSetting_action_kline"), trendText(Trend::current()), EXSettingAction::klineColor});
    rows.push_back(
        {setText("personal_Center_text26"), themeText(Keelbase::EXTheme::current()), EXSettingAction::theme});
    const auto& hosts = EXNetworkDoctor::shared()->hosts;
    // hosts may be unset, so it is tested before it is dereferenced; an empty list hides the row
    // too.
    if (!Keelbase::KeelbaseStanders::isOverSeasVersion() && hosts && !hosts->empty())
        rows.push_back({setText("customSetting_action_changeHost"), "", EXSettingAction::changeLine});
    rows.push_back({setText("personal_text_aboutus"), kVersionText, EXSettingAction::aboutUs});
    if (EXAppConfigManager::shared()->cfgModel().appPushSwitch == "1")
        rows.push_back({setText("customSetting_action_pushSetting"), "", EXSettingAction::push});
    return rows;
}

void EXSetView::reloadRows() {
    tableViewRowDatas = buildRows();
    tableView_->reloadData();
}

// Marks the rows in hand instead of building new ones. A later reloadRows replaces them, and the
// flag then starts again from the entity's default.
void EXSetView::showNewVersionDot() {
    for (auto& row : tableViewRowDatas)
        if (row.action == EXSettingAction::aboutUs) row.hideRedDot = false;
    tableView_->reloadData();
}

void EXSetView::selectRow(const EXSetEntity& row) {
    switch (row.action) {
        case EXSettingAction::lan:
            EXSetLanguageVC::present();
            return;
        case EXSettingAction::klineColor:
            showKLineSheet();
            return;
        case EXSettingAction::theme:
            showThemeSheet();
            return;
        case EXSettingAction::push:
            // The push settings open only with a saved login token; without one the tap leads to
            // the login instead, and the row has to be tapped again afterwards.
            if (savedLoginToken()) {
                pushFrom(*this, EXPushSettingVc::create());
            } else {
                BusinessTools::presentLogin("");
            }
            return;
        case EXSettingAction::changeLine:
            pushFrom(*this, EXChangeHostVC::create());
            return;
        case EXSettingAction::aboutUs:
            pushFrom(*this, EXAboutUsVC::create());
            return;
        default:
            return;
    }
}

void EXSetView::showKLineSheet() {
    using Trend = Keelbase::EXTheme::KLineTrend;
    const auto trends = Trend::allCases();
    std::vector<std::string> options;
    for (const auto& t : trends) options.push_back(trendText(t));
    const auto at = std::find(trends.begin(), trends.end(), Trend::current());
    auto sheet = EXActionSheetView::create();
    // The preselected option is the current trend's position in allCases: second in the list gives
    // 1. If it is not found, the first is preselected.
    sheet->showOptions(setText("customSetting_action_kline"), options,
                       at == trends.end() ? 0 : static_cast<int>(at - trends.begin()));
    std::weak_ptr<EXSetView> weak = std::static_pointer_cast<EXSetView>(shared_from_this());
    // The index refers to the order of allCases, which chooseTrend reads again, so the options
    // must be listed in that same order. The weak reference lets a late answer pass harmlessly
    // once the view has gone.
    sheet->actionIdxCallback = [weak](int index) {
        if (auto self = weak.lock()) self->chooseTrend(index);
    };
    presentSheet(sheet);
}

void EXSetView::showThemeSheet() {
    const auto themes = offeredThemes();
    std::vector<std::string> options;
    for (const auto& t : themes) options.push_back(themeText(t));
    // When the theme in use is the one left out of the offer, nothing is found and the first
    // option is preselected.
    const auto at = std::find(themes.begin(), themes.end(), Keelbase::EXTheme::current());
    auto sheet = EXActionSheetView::create();
    sheet->showOptions(setText("personal_Center_text26"), options,
                       at == themes.end() ? 0 : static_cast<int>(at - themes.begin()));
    std::weak_ptr<EXSetView> weak = std::static_pointer_cast<EXSetView>(shared_from_this());
    sheet->actionIdxCallback = [weak](int index) {
        if (auto self = weak.lock()) self->chooseTheme(index);
    };
    presentSheet(sheet);
}

// Removing the last entry leaves the other positions unchanged. The sheet and chooseTheme both
// take their list from here, so an index means the same theme in both. This relies on allCases not
// being empty and on the theme to leave out coming last.
std::vector<Keelbase::EXTheme> EXSetView::offeredThemes() {
    auto themes = Keelbase::EXTheme::allCases();
    themes.pop_back();  // the day theme with night K-lines is never offered
    return themes;
}

bool EXSetView::chooseTrend(int index) {
    const auto trends = Keelbase::EXTheme::KLineTrend::allCases();
    // The negative test has to come first: cast to size_t, -1 would turn into a huge number.
    if (index < 0 || static_cast<std::size_t>(index) >= trends.size()) return false;
    // When active() returns false the method stops here, with neither the rows nor the interface
    // rebuilt.
    if (!trends[static_cast<std::size_t>(index)].active()) return false;
    reloadRows();
    rebuildInterface();
    return true;
}

bool EXSetView::chooseTheme(int index) {
    const auto themes = offeredThemes();
    if (index < 0 || static_cast<std::size_t>(index) >= themes.size()) return false;
    if (!themes[static_cast<std::size_t>(index)].active()) return false;
    // Theme changes need these two steps and trend changes do not. They come before the rebuild,
    // so that the new screens are made after the icon colours and the profile's data have been
    // refreshed.
    Keelbase::SvgConfigManger::shared()->updateThemeColor();
    EXProfileHost::shared().fillUiDatasource();
    reloadRows();
    rebuildInterface();
    return true;
}

void EXSetView::rebuildInterface() {
    auto self = std::static_pointer_cast<EXSetView>(shared_from_this());
    // Queued on the main queue, so the sheet's callback returns before its interface is torn down.
    // The block holds the view strongly because it still needs it to find the navigation
    // controller, even if the screen lets go of it meanwhile.
    platform::DispatchQueue::main().async([self] {
        // The pop is not animated and comes before the root is replaced, so no transition is left
        // running on the old stack.
        if (auto nav = navigationOf(*self)) nav->popToRootViewControllerAnimated(false);
        // Once the sheet's window has gone, so the program's window gets the new root.
        Keelbase::KeelbaseAlert::dismissEnd(
            [] {
                BusinessTools::resetRootViewController();
                auto& hud = XHUDManager::shared();
                // The hud and its image are detached only after the new root is in place. The
                // image may not exist, hence the test.
                if (hud->imgV) hud->imgV->removeFromSuperview();
                hud->removeFromSuperview();
            },
            0);
    });
}

void EXSetView::clickLogoutBtn() {
    auto alert = Keelbase::EXCommonAlert::create();
    std::weak_ptr<EXSetView> weak = std::static_pointer_cast<EXSetView>(shared_from_this());
    alert->configAlert(nullptr, setText("common_tip_logoutDesc"), std::nullopt, std::nullopt,
                       setText("common_text_btnCancel"), setText("common_text_btnConfirm"), std::nullopt, std::nullopt,
                       std::nullopt, std::nullopt, std::nullopt, [weak](Keelbase::BottomBtnType button) {
                           // Any button other than the confirming one ends here, and the session
                           // stays as it is.
                           if (button != Keelbase::BottomBtnType::sure) return;
                           if (auto self = weak.lock()) self->logout();
                       });
    Keelbase::KeelbaseAlert::showAlert(alert, 20, false);
}

// The session ends at once, but the return to the root waits two seconds after the success message
// is shown. If the view goes away in that time, the delayed block does nothing.
void EXSetView::logout() {
    EXSetVm::logOut();
    Keelbase::KeelbaseAlert::showSuccess(setText("common_action_logout"));
    std::weak_ptr<EXSetView> weak = std::static_pointer_cast<EXSetView>(shared_from_this());
    platform::DispatchQueue::main().asyncAfter(2, [weak] {
        auto self = weak.lock();
        if (!self) return;
        if (auto nav = navigationOf(*self)) nav->popToRootViewControllerAnimated(true);
    });
}

void EXSetView::layoutSubviews() {
    const auto size = bounds().size;
    // Measured from the bottom up: a view 700 tall with an inset of 34 puts the button at 700 - 30
    // - 34 - 44 = 592, ending at 636. The table takes the 592 above it, also when the button is
    // hidden.
    const platform::CGFloat buttonY = size.height - 30 - EXAppUIDefines::bottomSafeAreaInset() - 44;
    logoutBtn_->setFrame({15, buttonY, size.width - 30, 44});
    tableView_->setFrame({0, 0, size.width, buttonY});
}

platform::UITableViewCellPtr EXSetView::cellForRowAtIndexPath(platform::UITableView& table,
                                                              const platform::NSIndexPath& indexPath) {
    auto cell = std::static_pointer_cast<EXSetTC>(table.dequeueReusableCell(EXSetTC::kIdentifier, indexPath));
    const auto i = static_cast<std::size_t>(indexPath.row);
    // A row beyond the data leaves the cell unconfigured instead of reading past the end.
    if (i < tableViewRowDatas.size()) cell->configure(tableViewRowDatas[i]);
    return cell;
}

void EXSetView::didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) {
    const auto i = static_cast<std::size_t>(indexPath.row);
    if (i < tableViewRowDatas.size()) selectRow(tableViewRowDatas[i]);
}

// --- EXSetVC ---

void EXSetVC::setNavCustomV() {
    setTitle(setText("personal_text_setting"), nullptr, nullptr);
    // The table is handed to the base screen as its scroll view, which also makes mainView() run
    // this early.
    setXscrollView(mainView()->tableView());
}

void EXSetVC::viewDidLoad() {
    EXMainViewVC::viewDidLoad();
    navCustomView()->setBackgroundColor(Keelbase::UIColorEx().bBg1());
    std::weak_ptr<EXSetVC> weak = std::static_pointer_cast<EXSetVC>(shared_from_this());
    EXProfileHost::shared().requestVersionInfo([weak](bool newer) {
        if (!newer) return;
        // The answer touches views, so it moves to the main queue whichever thread it came on. The
        // controller is held weakly across both steps, so a slow reply does not keep a closed
        // screen alive.
        platform::DispatchQueue::main().async([weak] {
            if (auto self = weak.lock()) self->mainView()->showNewVersionDot();
        });
    });
}

void EXSetVC::viewWillAppear(bool animated) {
    NavCustomVC::viewWillAppear(animated);
    // Rebuilds the values on each appearance, so changes made while another screen was in front
    // show up on return, including rows whose conditions have changed.
    mainView()->reloadRows();
}

}  // namespace Tradehall
