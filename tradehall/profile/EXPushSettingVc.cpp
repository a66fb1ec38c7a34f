/*
 * Shows the push settings as a list in which the row of type "all" tells the system's notification
 * permission and the other rows are switches saved through the view model. Two sources feed it
 * independently: getSettings fills rowData, and refreshPermission fills notificationsAllowed from
 * the profile host. Each reloads the table when its answer lands, in either order. The permission
 * is asked again whenever the application becomes active, since it can be changed outside the
 * program.
 */
#include "tradehall/profile/EXPushSettingVc.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/ui/lists/EXEmptyDataSet.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/services/DeviceServices.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/kit/screens/NavCustomView.hpp"
#include "tradehall/base/kit/sheets/EXFilterCells.hpp"
#include "tradehall/base/kit/sheets/EXFilterDataModel.hpp"
#include "tradehall/profile/EXProfileHost.hpp"
#include "tradehall/profile/EXSetVC.hpp"

namespace Tradehall {

// Made on first use because both setNavCustomV and viewDidLoad ask for it, and because
// shared_from_this works only once a shared_ptr owns the screen, so not in the constructor. Data
// source and delegate are weak, as the screen owns the table.
const std::shared_ptr<platform::UITableView>& EXPushSettingVc::tableView() {
    if (!tableView_) {
        tableView_ = platform::UITableView::create({}, platform::UITableViewStyle::grouped);
        auto self = std::static_pointer_cast<EXPushSettingVc>(shared_from_this());
        tableView_->setDataSource(std::weak_ptr<platform::UITableViewDataSource>(self));
        tableView_->setDelegate(std::weak_ptr<platform::UITableViewDelegate>(self));
        tableView_->separatorStyle = platform::UITableViewCellSeparatorStyle::none;
        tableView_->setBackgroundColor(Keelbase::ThemeView::bg());
        tableView_->registerClass<EXSetTC>(EXSetTC::kIdentifier);
        tableView_->registerCell(
            EXSwitchFilterCell::identifier,
            [](const std::string&) -> platform::UITableViewCellPtr { return EXSwitchFilterCell::create(); });
    }
    return tableView_;
}

void EXPushSettingVc::setNavCustomV() {
    setTitle(Keelbase::localized("customSetting_action_pushSetting"), nullptr, nullptr);
    setXscrollView(tableView());
    navCustomView()->setBackgroundColor(Keelbase::ThemeView::bg());
}

void EXPushSettingVc::viewDidLoad() {
    NavCustomVC::viewDidLoad();
    contentView()->addSubview(tableView());
    constraints::makeConstraints(tableView(),
                                 [&](constraints::ConstraintMaker& make) { make.edges().equalTo(contentView()); });
    getSettings();
    refreshPermission();
    std::weak_ptr<EXPushSettingVc> weak = std::static_pointer_cast<EXPushSettingVc>(shared_from_this());
    // The notification centre outlives the screen, so the observer holds it weakly and does
    // nothing once it is gone.
    activeToken_ = platform::NotificationCenter::defaultCenter().addObserver(
        platform::kApplicationDidBecomeActiveNotification, nullptr, [weak](const platform::Notification&) {
            if (auto self = weak.lock()) self->becomeActive();
        });
}

void EXPushSettingVc::getSettings() {
    std::weak_ptr<EXPushSettingVc> weak = std::static_pointer_cast<EXPushSettingVc>(shared_from_this());
    vm->getSettings(
        [weak](const EXPushSettingModel& model) {
            auto self = weak.lock();
            if (!self) return;
            // The whole model is replaced, so indexes taken from the earlier list may no longer
            // fit; handleSwitchOption checks for that.
            self->rowData = model;
            Keelbase::setListLoad(*self->tableView(), Keelbase::EXListLoad::answered);
            self->tableView()->reloadData();
        },
        [weak] {
            auto self = weak.lock();
            if (!self) return;
            // The retry runs this same method again; it is weak because the table belongs to the
            // screen.
            Keelbase::setListLoad(*self->tableView(), Keelbase::EXListLoad::failed, [weak] {
                if (auto again = weak.lock()) again->getSettings();
            });
        });
}

void EXPushSettingVc::refreshPermission() {
    // The answer comes on the main queue later; the list never waits for it.
    std::weak_ptr<EXPushSettingVc> weak = std::static_pointer_cast<EXPushSettingVc>(shared_from_this());
    EXProfileHost::shared().isNotificationAuthorized([weak](bool allowed) {
        auto self = weak.lock();
        if (!self) return;
        self->notificationsAllowed = allowed;
        self->tableView()->reloadData();
    });
}

// The first reload shows what is known now; the second comes from refreshPermission once the host
// has answered.
void EXPushSettingVc::becomeActive() {
    tableView()->reloadData();
    refreshPermission();
}

// The index serves only to read the row's type at the moment of the switch, and one past the end
// is ignored. The type is copied into the callback, since the row may have moved or gone when the
// save is settled. If no row has that type any more, the loop changes nothing and the table is
// just reloaded.
void EXPushSettingVc::handleSwitchOption(bool isOn, std::size_t index) {
    if (index >= rowData.list.size()) return;
    const auto type = rowData.list[index].type;
    std::weak_ptr<EXPushSettingVc> weak = std::static_pointer_cast<EXPushSettingVc>(shared_from_this());
    // The row is found again by its kind: the list may have been replaced meanwhile.
    auto settle = [weak, type](const std::string& value) {
        auto self = weak.lock();
        if (!self) return;
        for (auto& item : self->rowData.list)
            if (item.type == type) item.value = value;
        // The reload configures each shown cell from the stored values, so the switch ends up
        // showing the value the save settled on.
        self->tableView()->reloadData();
    };
    vm->save(type, isOn, settle);
}

platform::UITableViewCellPtr EXPushSettingVc::cellForRowAtIndexPath(platform::UITableView& table,
                                                                    const platform::NSIndexPath& indexPath) {
    const auto index = static_cast<std::size_t>(indexPath.row);
    // Read without a check, so the row count given to the table has to match this list.
    const auto& item = rowData.list[index];
    if (item.type == "all") {
        auto cell = std::static_pointer_cast<EXSetTC>(table.dequeueReusableCell(EXSetTC::kIdentifier, indexPath));
        EXSetEntity entity;
        entity.name = item.title;
        // Until the host has first answered, the optional is empty and the row reads as off.
        entity.rightName = Keelbase::localized(notificationsAllowed.value_or(false) ? "personal_text_safeSettingOpen"
                                                                                    : "personal_text_safeSettingOff");
        cell->configure(entity);
        return cell;
    }
    auto cell = std::static_pointer_cast<EXSwitchFilterCell>(
        table.dequeueReusableCell(EXSwitchFilterCell::identifier, indexPath));
    EXFilterDataModel model;
    model.title = item.title;
    // Set for every row in both directions because cells are reused: a status of "0" hides the
    // switch and leaves the title, and any other status shows it again.
    cell->exSwitch->setHidden(rowData.status == "0");
    std::weak_ptr<EXPushSettingVc> weak = std::static_pointer_cast<EXPushSettingVc>(shared_from_this());
    // Replaced each time a cell is filled, so a reused cell reports the index of the row it shows
    // now.
    cell->itemDidSwitchBlock = [weak, index](bool on) {
        if (auto self = weak.lock()) self->handleSwitchOption(on, index);
    };
    cell->configure(model, item.value);
    return cell;
}

void EXPushSettingVc::didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) {
    const auto index = static_cast<std::size_t>(indexPath.row);
    // Only the "all" row answers a tap; the others are changed by their switch.
    if (index >= rowData.list.size() || rowData.list[index].type != "all") return;
    const std::string settings = platform::UIApplicationURLs::openSettingsURLString;
    if (platform::UIApplicationURLs::canOpenURL(settings)) {
        platform::UIApplicationURLs::open(settings);
        // Nothing more to do here: when the person comes back from the settings, becomeActive asks
        // for the permission again.
        return;
    }
    // No settings page to send the person to: the permission is asked here, and the row follows the answer.
    std::weak_ptr<EXPushSettingVc> weak = std::static_pointer_cast<EXPushSettingVc>(shared_from_this());
    // The granted flag is ignored; refreshPermission asks the host instead, so the row's text has
    // a single source.
    platform::UNUserNotificationCenter::current().requestAuthorization([weak](bool) {
        if (auto self = weak.lock()) self->refreshPermission();
    });
}

EXPushSettingModel EXPushSettingModel::fromDictionary(const platform::Value::Object& d) {
    // If no record can be made from the dictionary, the result is a default model rather than an
    // error.
    return makeRecord<EXPushSettingModel>(d).value_or(EXPushSettingModel{});
}

}  // namespace Tradehall
