/*
 * Draws the personal centre as a two-section table under a profile header, and opens the screen
 * behind each menu row. The row list tableViewRowDatas is the single source for cell content,
 * heights and taps, so each change to it is followed by a table reload. Banner data rebuilds the
 * list from scratch, whereas the reward and unread replies patch the rows already there. Cells
 * receive a copy of their row and lay themselves out by hand.
 */
#include "tradehall/profile/EXMEView.hpp"

#include <algorithm>

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/TextTemplate.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/kit/navigation/EXScreenNavigator.hpp"
#include "tradehall/base/kit/web/EXZenDeskManger.hpp"
#include "tradehall/base/kit/web/WebVC.hpp"
#include "tradehall/profile/EXAppMailVC.hpp"
#include "tradehall/profile/EXCapitalRateVc.hpp"
#include "tradehall/profile/EXHelpVC.hpp"
#include "tradehall/profile/EXProfileHost.hpp"
#include "tradehall/profile/EXProfileNavigation.hpp"
#include "tradehall/profile/EXSetVC.hpp"
#include "tradehall/profile/lines/EXChangeHostVC.hpp"

namespace Tradehall {

namespace {

std::string meText(const char* key) {
    return Keelbase::localized(key);
}

// Fills in what depends on the kind: a separator gets the literal name "line" and skips the text
// lookup, so its empty key is never used, and only the fee row shows the detail text.
EXMEEntity row(EXMEMenuKind kind, const char* key, const char* icon) {
    EXMEEntity entity;
    entity.kind = kind;
    entity.name = kind == EXMEMenuKind::line ? "line" : meText(key);
    entity.imgName = icon;
    entity.tip = kind == EXMEMenuKind::feeDeduction;
    return entity;
}

// Shared by menuRows and reloadRewardCenter, so the row is identical whichever of them adds it.
EXMEEntity rewardRow() {
    return row(EXMEMenuKind::rewardCenter, "menus_rewardCenter", "personal_taskcenter");
}

bool isReward(const EXMEEntity& e) {
    return e.kind == EXMEMenuKind::rewardCenter;
}

}  // namespace

// --- EXMETC ---

EXMETC::EXMETC(platform::UITableViewCellStyle style, std::string reuseIdentifier)
    : platform::UITableViewCell(style, std::move(reuseIdentifier)) {
    setBackgroundColor(Keelbase::UIColorEx().bBg1());
    selectionStyle = platform::UITableViewCellSelectionStyle::none;
    imgV = platform::UIImageView::create();
    imgV->setContentMode(platform::UIViewContentMode::scaleAspectFit);
    nameLabel = platform::UILabel::create();
    nameLabel->setFont(Keelbase::ThemeFont::HeadRegular());
    nameLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    detailTipLabel = platform::UILabel::create();
    // Initial text only; reloadEntity replaces it with the row's own detail.
    detailTipLabel->setText(meText("personal_Center_text4"));
    detailTipLabel->setFont(Keelbase::ThemeFont::SecondaryRegular());
    detailTipLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    detailTipLabel->setTextAlignment(platform::NSTextAlignment::right);
    rightImgV = platform::UIImageView::create(Keelbase::UIImageTheme::themeImageNamed("transaction_enter"));
    rightImgV->setContentMode(platform::UIViewContentMode::scaleAspectFit);
    lineV = platform::UIView::create();
    lineV->setBackgroundColor(Keelbase::ThemeView::seperator());
    redView = platform::UIView::create();
    redView->setBackgroundColor(Keelbase::ThemeView::highlight());
    // Half of the 6-point side given in layoutSubviews, which makes the dot a circle. Change the
    // two together.
    redView->layer()->setCornerRadius(3);
    for (const auto& v :
         {std::static_pointer_cast<platform::UIView>(imgV), std::static_pointer_cast<platform::UIView>(nameLabel),
          std::static_pointer_cast<platform::UIView>(detailTipLabel),
          std::static_pointer_cast<platform::UIView>(rightImgV), lineV, redView})
        contentView()->addSubview(v);
}

// Call after assigning entity. Cells are reused, so each property that varies by row is written
// every time, including the hidden flags; a value set only in one case would leak into the next
// row shown by this cell.
void EXMETC::reloadEntity() {
    nameLabel->setText(entity.name);
    lineV->setHidden(true);
    imgV->setImage(Keelbase::UIImageTheme::themeImageNamed(entity.imgName));
    // unRead is true when nothing is unread, so it is passed to setHidden without negation.
    redView->setHidden(entity.unRead);
    detailTipLabel->setText(entity.detail);
    detailTipLabel->setHidden(!entity.tip);
    // The detail label starts where the name ends, so a new name needs a new layout pass even when
    // the cell keeps its size.
    setNeedsLayout();
}

void EXMETC::layoutSubviews() {
    platform::UITableViewCell::layoutSubviews();
    const auto size = contentView()->bounds().size;
    const platform::CGFloat mid = size.height / 2;
    imgV->setFrame({17, mid - 8, 16, 16});
    // The huge width limit yields the name's natural width, which is then capped. In a 375-point
    // cell the cap is 375 - 47 - 50 = 278: a 120-point name keeps its width, and a 400-point one
    // is cut to 278.
    const auto nameWidth = std::min(nameLabel->sizeThatFits({1e6, 20}).width, size.width - 47 - 50);
    nameLabel->setFrame({47, mid - 10, nameWidth, 20});
    const platform::CGFloat detailX = 47 + nameWidth + 14;
    // Fills the space from 14 points after the name to 35 points before the right edge. At 375
    // points wide with a 120-point name, it starts at 181 and is 159 wide; with the name at its
    // cap of 278, it starts at 339 and is 1 wide.
    detailTipLabel->setFrame({detailX, mid - 10, std::max<platform::CGFloat>(0, size.width - 35 - detailX), 20});
    rightImgV->setFrame({size.width - 15 - 7, mid - 5, 7, 10});
    // Sits directly left of the arrow: at 375 points wide the dot covers 347 to 353 and the arrow
    // 353 to 360, leaving 7 points after the detail text, which ends at 340.
    redView->setFrame({size.width - 15 - 7 - 7 - 6, mid - 3, 6, 6});
    lineV->setFrame({17, size.height - 1, size.width - 17, 1});
}

// --- EXMEView ---

std::shared_ptr<EXMEView> EXMEView::create(const platform::CGRect& frame) {
    auto view = std::make_shared<EXMEView>(frame);
    // The table is attached here and not in the constructor because tableView() calls
    // shared_from_this(), which needs a shared_ptr that already owns the view.
    view->addSubview(view->tableView());
    constraints::makeConstraints(view->tableView(),
                                 [&](constraints::ConstraintMaker& make) { make.edges().equalTo(view); });
    // Gives the table its rows before any banner data has arrived.
    view->loadRowDatas(PersonCenterBanner{});
    return view;
}

EXMEView::EXMEView(const platform::CGRect& frame) : platform::UIView(frame) {}

const std::shared_ptr<EXMEInfoView>& EXMEView::infoView() {
    if (!infoView_) {
        // The height is a starting value; reloadPersonData resizes the header for a signed-in
        // user.
        infoView_ = EXMEInfoView::create({0, 0, Keelbase::Device_W(), kHeaderHeight});
        infoView_->reloadUserInfo();
        infoView_->setBackgroundColor(Keelbase::UIColorEx().bBg1());
    }
    return infoView_;
}

const std::shared_ptr<platform::UITableView>& EXMEView::tableView() {
    if (!tableView_) {
        tableView_ = platform::UITableView::create();
        auto self = std::static_pointer_cast<EXMEView>(shared_from_this());
        // The view owns the table, so the table gets weak references back to it; strong ones would
        // keep both alive.
        tableView_->setDataSource(std::weak_ptr<platform::UITableViewDataSource>(self));
        tableView_->setDelegate(std::weak_ptr<platform::UITableViewDelegate>(self));
        tableView_->separatorStyle = platform::UITableViewCellSeparatorStyle::none;
        tableView_->setBackgroundColor(platform::UIColor::clearColor());
        tableView_->rowHeight = kRowHeight;
        tableView_->bounces = false;
        // Both identifiers must be registered before cellForRowAtIndexPath dequeues them: EXMETC
        // for menu rows, the plain cell for separators and the banner row.
        tableView_->registerClass<EXMETC>(EXMETC::kIdentifier);
        tableView_->registerClass<platform::UITableViewCell>("UITableViewCell");
        tableView_->setTableHeaderView(infoView());
    }
    return tableView_;
}

// Builds the menu in display order from the two arguments plus the shared configuration and host
// list. For example, with is_open "1", confSwitch 1 and the online service, blacklist and host
// rows all off, the result is safetyCenter, rewardCenter, invite, feeDeduction, setting, line,
// helpCenter, message.
std::vector<EXMEEntity> EXMEView::menuRows(const PersonCenterBanner& banner, const EXRewardModel& reward) {
    const auto& config = EXAppConfigManager::shared()->cfgModel();
    const auto& hosts = EXNetworkDoctor::shared()->hosts;
    std::vector<EXMEEntity> rows;
    rows.push_back(row(EXMEMenuKind::safetyCenter, "personal_text_safetycenter", "personal_security"));
    rows.push_back(row(EXMEMenuKind::invite, "common_action_inviteFriend", "personal_invitefriends"));
    if (banner.is_open == "1")
        rows.push_back(row(EXMEMenuKind::feeDeduction, "personal_Center_text3", "personal_ratediscount"));
    rows.push_back(row(EXMEMenuKind::setting, "personal_text_setting", "personal_setup"));
    rows.push_back(row(EXMEMenuKind::line, "", ""));
    // Either setting is enough: a service address, or the flag set to "1" with no address.
    if (!config.online_service_url.empty() || config.online_service_config == "1")
        rows.push_back(row(EXMEMenuKind::onlineService, "personal_text_onlineservice", "personal_onlineservice"));
    rows.push_back(row(EXMEMenuKind::helpCenter, "personal_text_helpcenter", "personal_help"));
    rows.push_back(row(EXMEMenuKind::message, "personal_text_message", "personal_notice"));
    if (config.otcOpen == "1")
        rows.push_back(row(EXMEMenuKind::blacklist, "personal_text_blacklist", "personal_blacklist"));
    // hosts may be unset, so it is tested before it is dereferenced.
    if (!Keelbase::KeelbaseStanders::isOverSeasVersion() && hosts && !hosts->empty())
        rows.push_back(row(EXMEMenuKind::changeHost, "customSetting_action_changeHost", "personal_lineswitching"));
    // Position 1 always exists, because the safety centre row is added unconditionally. Inserting
    // last puts the reward row straight after it, where reloadRewardCenter also puts it.
    if (reward.confSwitch == 1) rows.insert(rows.begin() + 1, rewardRow());
    return rows;
}

// Replaces every row, so the fee row's detail and the message row's unread state go back to their
// defaults until they are set again.
void EXMEView::loadRowDatas(const PersonCenterBanner& banner) {
    tableViewRowDatas = menuRows(banner, EXAppConfigManager::shared()->rewardModel);
    tableView()->reloadData();
}

void EXMEView::reloadPersonData(const PersonCenterBanner& banner) {
    loadRowDatas(banner);
    // The search has to follow loadRowDatas, which would otherwise discard the detail set here.
    // The row is absent unless the banner's is_open is "1".
    auto fee = std::find_if(tableViewRowDatas.begin(), tableViewRowDatas.end(),
                            [](const EXMEEntity& e) { return e.kind == EXMEMenuKind::feeDeduction; });
    // A downloaded text is a template for one argument, never a format string.
    if (fee != tableViewRowDatas.end())
        fee->detail = Keelbase::formatWithArguments(meText("personal_Center_text4"), {banner.coin});
    // Whether the banner list has entries only decides the header height below; the banner section
    // keeps its single row either way.
    showBanner = !banner.cmsAppDataListPcBanner.empty();
    if (savedLoginToken()) {
        infoView()->setFrame(
            {0, 0, Keelbase::Device_W(), showBanner ? kHeaderHeightWithBanner : kHeaderHeightWithoutBanner});
        // A table reads its header's height when the header is assigned, so the same view is set
        // again after its frame changes.
        tableView()->setTableHeaderView(infoView());
    }
    // loadRowDatas reloaded the table before the fee detail was filled in, so a second reload is
    // needed to show it.
    tableView()->reloadData();
}

// Brings the list into line with the model and can be repeated: a confSwitch of 1 leaves exactly
// one reward row even if menuRows has already added it, and any other value or no model removes
// it.
void EXMEView::reloadRewardCenter(const std::optional<EXRewardModel>& model) {
    if (model && model->confSwitch == 1) {
        if (std::none_of(tableViewRowDatas.begin(), tableViewRowDatas.end(), isReward))
            tableViewRowDatas.insert(tableViewRowDatas.begin() + std::min<std::size_t>(1, tableViewRowDatas.size()),
                                     rewardRow());
    } else {
        std::erase_if(tableViewRowDatas, isReward);
    }
    tableView()->reloadData();
}

// Any text other than "0" counts as unread, an empty one included: "3" sets unRead to false and
// the dot appears. If the list has no message row, only the reload happens.
void EXMEView::applyUnreadCount(const std::string& noReadMsgCount) {
    auto message = std::find_if(tableViewRowDatas.begin(), tableViewRowDatas.end(),
                                [](const EXMEEntity& e) { return e.kind == EXMEMenuKind::message; });
    if (message != tableViewRowDatas.end()) message->unRead = noReadMsgCount == "0";
    tableView()->reloadData();
}

// Works in two stages. The first switch deals with the kinds that open without a login, or check
// for it themselves, and returns; the kinds that break go through one shared login check before
// the second switch. A new kind needs a case in the first switch, and one in the second too if it
// breaks there, or its tap opens nothing.
void EXMEView::open(const EXMEEntity& entity) {
    // Returns true after presenting the login, so the caller must stop. The tapped row is not
    // remembered, and the user has to tap it again once signed in.
    const auto needsLogin = [] {
        if (savedLoginToken()) return false;
        BusinessTools::presentLogin("");
        return true;
    };
    switch (entity.kind) {
        case EXMEMenuKind::line:
            return;
        case EXMEMenuKind::rewardCenter:
            if (!needsLogin()) EXScreenNavigator::shared().openCommonJump("reward_center", "", "");
            return;
        case EXMEMenuKind::setting:
            pushFrom(*this, EXSetVC::create());
            return;
        case EXMEMenuKind::helpCenter: {
            const auto& address = EXAppConfigManager::shared()->cfgModel().app_help_center;
            // With no help address configured, the app's own help screen opens in place of the web
            // page.
            if (address.empty()) {
                pushFrom(*this, EXHelpVC::create());
            } else {
                auto page = WebVC::create();
                pushFrom(*this, page);
                page->loadUrl(address, {});
            }
            return;
        }
        case EXMEMenuKind::onlineService:
            EXZenDeskManger::openCustomerService();
            return;
        case EXMEMenuKind::changeHost:
            pushFrom(*this, EXChangeHostVC::create());
            return;
        case EXMEMenuKind::feeDeduction:
        case EXMEMenuKind::safetyCenter:
        case EXMEMenuKind::message:
        case EXMEMenuKind::blacklist:
        case EXMEMenuKind::invite:
            break;
    }
    if (needsLogin()) return;
    switch (entity.kind) {
        case EXMEMenuKind::feeDeduction: {
            auto screen = EXCapitalRateVc::create();
            // Passes on the banner data that the controller stored in this view.
            screen->personData = personData;
            pushFrom(*this, screen);
            return;
        }
        case EXMEMenuKind::safetyCenter:
            // The host may return no screen, in which case the tap has no effect; the blacklist
            // and invite rows follow the same rule.
            if (auto centre = EXProfileHost::shared().makeSecurityCenter()) pushFrom(*this, centre);
            return;
        case EXMEMenuKind::message:
            pushFrom(*this, EXAppMailVC::create());
            return;
        case EXMEMenuKind::blacklist:
            if (auto blocked = EXProfileHost::shared().makeBlockedUsers()) pushFrom(*this, blocked);
            return;
        case EXMEMenuKind::invite:
            if (auto home = EXProfileHost::shared().makeAgentHome()) pushFrom(*this, home);
            return;
        default:
            return;
    }
}

void EXMEView::layoutSubviews() {
    platform::UIView::layoutSubviews();
}

// Section 0 is the banner's single row and section 1 is the menu, so only section 1 follows the
// list.
int EXMEView::numberOfRowsInSection(platform::UITableView&, int section) {
    return section == 0 ? 1 : static_cast<int>(tableViewRowDatas.size());
}

platform::UITableViewCellPtr EXMEView::cellForRowAtIndexPath(platform::UITableView& table,
                                                             const platform::NSIndexPath& indexPath) {
    // The range check also covers an index past the end of the list, which gets an empty cell
    // instead of an out-of-bounds read.
    if (indexPath.section == 0 || static_cast<std::size_t>(indexPath.row) >= tableViewRowDatas.size()) {
        // The banner's cell comes with the home page; until then the row stays empty and flat.
        auto cell = table.dequeueReusableCell("UITableViewCell", indexPath);
        cell->setBackgroundColor(Keelbase::UIColorEx().bBg1());
        return cell;
    }
    const auto& entity = tableViewRowDatas[static_cast<std::size_t>(indexPath.row)];
    // A separator is a blank plain cell; its look comes from the smaller height in
    // heightForRowAtIndexPath.
    if (entity.kind == EXMEMenuKind::line) {
        auto cell = table.dequeueReusableCell("UITableViewCell", indexPath);
        cell->setBackgroundColor(Keelbase::UIColorEx().bBg1());
        return cell;
    }
    // The cast relies on tableView() having registered EXMETC under this identifier.
    auto cell = std::static_pointer_cast<EXMETC>(table.dequeueReusableCell(EXMETC::kIdentifier, indexPath));
    // This is a copy, so later changes to the list reach the cell only through another reload.
    cell->entity = entity;
    cell->reloadEntity();
    return cell;
}

std::optional<platform::CGFloat> EXMEView::heightForRowAtIndexPath(platform::UITableView&,
                                                                   const platform::NSIndexPath& indexPath) {
    // A zero height keeps the banner row in the table without taking any space. In the menu,
    // separators are 18 points high and other rows 52.
    if (indexPath.section == 0) return 0;
    const auto i = static_cast<std::size_t>(indexPath.row);
    if (i < tableViewRowDatas.size() && tableViewRowDatas[i].kind == EXMEMenuKind::line) return kLineRowHeight;
    return kRowHeight;
}

// Only menu rows react. A tap on a separator does reach open, which ignores that kind.
void EXMEView::didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) {
    if (indexPath.section != 1) return;
    const auto i = static_cast<std::size_t>(indexPath.row);
    if (i < tableViewRowDatas.size()) open(tableViewRowDatas[i]);
}

}  // namespace Tradehall
