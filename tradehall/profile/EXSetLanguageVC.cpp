/*
 * Shows the configured languages as a card and switches to the one tapped. A tap stores the item
 * in currentLan, and reload_app then applies it and has the root controller made again once the
 * alert is dismissed. The same reload_app also runs when either language download notification
 * arrives, so currentLan must be set before it is called. The card's height and the table's rows
 * are both worked out from the list in the app configuration.
 */
#include "tradehall/profile/EXSetLanguageVC.hpp"

#include <algorithm>

#include "keelbase/foundation/LanguageHandler.hpp"
#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/events/EXAppNoti.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/kit/fields/SvgIconImage.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"
#include "tradehall/base/kit/views/hud/UIViewLoadingHud.hpp"
#include "tradehall/profile/EXProfileHost.hpp"
#include "tradehall/profile/EXSetLanguageVm.hpp"

namespace Tradehall {

namespace {

// Turns "en_US" into "en-US", so that the kit's code can be compared with the configured ids.
std::string hyphened(std::string code) {
    std::replace(code.begin(), code.end(), '_', '-');
    return code;
}

// Parsed from the configuration on every call. The rows and the card's height both start from it,
// so they count the same languages.
std::vector<AppCfgLanListItem> configuredLanguages() {
    return AppConfigLan::fromLan(EXAppConfigManager::shared()->cfgModel().lan).lanList;
}

}  // namespace

// --- EXSetLanguageTC ---

EXSetLanguageTC::EXSetLanguageTC(platform::UITableViewCellStyle style, std::string reuseIdentifier)
    : platform::UITableViewCell(style, std::move(reuseIdentifier)) {
    setBackgroundColor(Keelbase::UIColorEx().bBg1());
    selectionStyle = platform::UITableViewCellSelectionStyle::none;
    nameLabel = platform::UILabel::create();
    nameLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    nameLabel->setFont(Keelbase::ThemeFont::HeadRegular());
    rightImgV = platform::UIImageView::create(svgIconImage("public_checked", true));
    rightImgV->setContentMode(platform::UIViewContentMode::scaleAspectFit);
    lineV = platform::UIView::create();
    lineV->setBackgroundColor(Keelbase::ThemeView::seperator());
    contentView()->addSubview(nameLabel);
    contentView()->addSubview(rightImgV);
    contentView()->addSubview(lineV);
}

void EXSetLanguageTC::layoutSubviews() {
    platform::UITableViewCell::layoutSubviews();
    const auto size = contentView()->bounds().size;
    // In a row 60 high the label and the check mark both span 20 to 40, centred on the same line.
    nameLabel->setFrame({15, size.height / 2 - 10, 200, 20});
    rightImgV->setFrame({size.width - 15 - 20, size.height / 2 - 10, 20, 20});
    lineV->setFrame({15, size.height - 0.5, size.width - 15, 0.5});
}

// --- EXSetLanguageV ---

std::shared_ptr<EXSetLanguageV> EXSetLanguageV::create() {
    // Made in two steps because setup calls shared_from_this, which works only once a shared_ptr
    // owns the view; calling it from the constructor would fail.
    auto view = std::make_shared<EXSetLanguageV>();
    view->setup();
    return view;
}

std::vector<AppCfgLanListItem> EXSetLanguageV::markedLanguages() {
    auto items = configuredLanguages();
    const auto& selected = LanguageTools::shareInstance().selectedLan;
    const std::string code = hyphened(Keelbase::LanguageHandler::priviatePhoneLanguage());
    // The kit's code counts only while nothing has been picked in this run. If no id matches,
    // every row stays unmarked and the list shows no check.
    for (auto& item : items) item.selected = selected.id.empty() ? item.id == code : item.id == selected.id;
    return items;
}

void EXSetLanguageV::setup() {
    setBackgroundColor(Keelbase::ThemeView::bg());
    // The observers and the button hold the view weakly, so none of these closures keeps it alive,
    // and a late notification finds nothing to call.
    std::weak_ptr<EXSetLanguageV> weak = std::static_pointer_cast<EXSetLanguageV>(shared_from_this());
    auto& center = platform::NotificationCenter::defaultCenter();
    successToken_ =
        center.addObserver(AppNotification::lanDownloadSuccess, nullptr, [weak](const platform::Notification&) {
            if (auto self = weak.lock()) self->reload_app();
        });
    failToken_ = center.addObserver(AppNotification::lanDownloadFail, nullptr, [weak](const platform::Notification&) {
        if (auto self = weak.lock()) self->handleError();
    });
    dataArray = markedLanguages();

    titleLabel = platform::UILabel::create();
    titleLabel->setText(Keelbase::localized("customSetting_action_language"));
    titleLabel->setFont(Keelbase::ThemeFont::HeadBold());
    titleLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    cancelbtn = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    cancelbtn->titleLabel()->setFont(Keelbase::ThemeFont::BodyMedium());
    // Both states get the title and colour because the button is set to selected just below, and
    // would otherwise depend on the normal state's look.
    for (auto state : {platform::UIControlStateNormal, platform::UIControlStateSelected}) {
        cancelbtn->setTitle(Keelbase::localized("common_text_btnCancel"), state);
        cancelbtn->setTitleColor(Keelbase::ThemeLabel::colorMedium(), state);
    }
    cancelbtn->setSelected(true);
    cancelbtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->cancel();
        },
        platform::UIControlEventTouchUpInside);
    tableView = platform::UITableView::create();
    // The table belongs to this view, so it gets weak references back; strong ones would form a
    // cycle.
    tableView->setDataSource(std::weak_ptr<platform::UITableViewDataSource>(weak.lock()));
    tableView->setDelegate(std::weak_ptr<platform::UITableViewDelegate>(weak.lock()));
    tableView->separatorStyle = platform::UITableViewCellSeparatorStyle::none;
    tableView->setBackgroundColor(Keelbase::UIColorEx().bBg1());
    tableView->registerClass<EXSetLanguageTC>(EXSetLanguageTC::kIdentifier);
    addSubview(titleLabel);
    addSubview(cancelbtn);
    addSubview(tableView);
}

void EXSetLanguageV::select(const AppCfgLanListItem& item) {
    // Before any pick the stored id is empty, so tapping the row marked from the kit's language
    // still goes through and makes it an explicit pick.
    if (item.id == LanguageTools::shareInstance().selectedLan.id) return;
    currentLan = item;
    reload_app();
    showLoadingHud(shared_from_this());
}

// May run more than once for a single pick: straight from select, then again from a download
// notification. It takes no argument and reads currentLan, so each run applies the same language.
void EXSetLanguageV::reload_app() {
    EXSetLanguageVm::speak(currentLan);
    EXProfileHost::shared().fillUiDatasource();
    // The whole interface is made again, this card too: once its window has
    // gone, so the program's window gets the new root.
    Keelbase::KeelbaseAlert::dismissEnd([] { BusinessTools::resetRootViewController(); }, 0);
}

// A failed download still rebuilds the interface in the picked language, after the loading hud is
// taken off this view.
void EXSetLanguageV::handleError() {
    hideLoadingHud(shared_from_this());
    reload_app();
}

void EXSetLanguageV::cancel() {
    Keelbase::KeelbaseAlert::dismiss();
}

void EXSetLanguageV::layoutSubviews() {
    const auto size = bounds().size;
    // The huge width lets the title be measured on one line, whatever the translation's length.
    const auto cancelWidth = cancelbtn->titleLabel()->sizeThatFits({1e6, 20}).width;
    cancelbtn->setFrame({size.width - 10 - cancelWidth, 16 + 4, cancelWidth, 20});
    // With a width of 375 and a cancel title of 50, the title runs from 16 to 305 and the button
    // from 315 to 365, leaving 10 between them. The max keeps the width from going negative in a
    // narrow view.
    titleLabel->setFrame({16, 16, std::max<platform::CGFloat>(0, size.width - 16 - cancelWidth - 20), 28});
    // The 64 above the table and the 60 below it make up the 124 that cardHeight adds to the rows,
    // so change them together.
    tableView->setFrame({0, 16 + 28 + 20, size.width, std::max<platform::CGFloat>(0, size.height - 64 - 60)});
}

platform::UITableViewCellPtr EXSetLanguageV::cellForRowAtIndexPath(platform::UITableView& table,
                                                                   const platform::NSIndexPath& indexPath) {
    auto cell =
        std::static_pointer_cast<EXSetLanguageTC>(table.dequeueReusableCell(EXSetLanguageTC::kIdentifier, indexPath));
    const auto& item = dataArray[static_cast<std::size_t>(indexPath.row)];
    cell->nameLabel->setText(item.name);
    cell->rightImgV->setHidden(!item.selected);
    return cell;
}

void EXSetLanguageV::didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) {
    const auto i = static_cast<std::size_t>(indexPath.row);
    if (i < dataArray.size()) select(dataArray[i]);
}

// --- EXSetLanguageVC ---

platform::CGFloat EXSetLanguageVC::cardHeight(std::size_t languages, bool bottomInset, platform::CGFloat screenHeight) {
    // On a screen of 800, five languages over a bottom inset want 300 + 124 + 34 = 458 and get it.
    // Ten want 758 and are cut to 720, where the table scrolls. An empty list asks for 800 and is
    // cut to 720 as well.
    const platform::CGFloat wanted =
        languages == 0 ? screenHeight : 60.0 * static_cast<platform::CGFloat>(languages) + 124 + (bottomInset ? 34 : 0);
    return std::min(wanted, 0.9 * screenHeight);
}

void EXSetLanguageVC::present() {
    const auto height =
        cardHeight(configuredLanguages().size(), EXAppUIDefines::bottomSafeAreaInset() > 0, Keelbase::Device_H());
    // The height is passed as a share of the screen, not in points: 458 of 800 gives 0.5725.
    Keelbase::KeelbaseAlert::showVc(create(), true, height / Keelbase::Device_H());
}

const std::shared_ptr<EXSetLanguageV>& EXSetLanguageVC::mainView() {
    // Built on first use and kept, so later calls return the same view.
    if (!mainView_) mainView_ = EXSetLanguageV::create();
    return mainView_;
}

void EXSetLanguageVC::viewDidLoad() {
    view()->setBackgroundColor(Keelbase::UIColorEx().bBg1());
    view()->addSubview(mainView());
    constraints::makeConstraints(mainView(), [&](constraints::ConstraintMaker& make) { make.edges().equalTo(view()); });
}

}  // namespace Tradehall
