#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "libs/rx/DisposeBag.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/ui/UITableView.hpp"
#include "tradehall/base/core/models/EXBaseModel.hpp"
#include "tradehall/base/kit/screens/NavCustomVC.hpp"
#include "tradehall/profile/EXPushSettingVm.hpp"

namespace Tradehall {

struct EXPushListItem : EXBaseModel {
    std::string title;
    // "all" is the row of the device's permission.
    std::string type;
    // "1" on, anything else off.
    std::string value;
};
BOOST_DESCRIBE_STRUCT(EXPushListItem, (EXBaseModel), (title, type, value))

struct EXPushSettingModel : EXBaseModel {
    std::vector<EXPushListItem> list;
    // "0" hides every kind's switch.
    std::string status;

    static EXPushSettingModel fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXPushSettingModel, (EXBaseModel), (list, status))

// The kinds of push the exchange offers, each with its switch, and the
// device permission's row that leads to the system settings.
class EXPushSettingVc : public NavCustomVC,
                        public platform::UITableViewDataSource,
                        public platform::UITableViewDelegate {
public:
    static constexpr platform::CGFloat kRowHeight = 48;

    static std::shared_ptr<EXPushSettingVc> create() { return std::make_shared<EXPushSettingVc>(); }

    EXPushSettingModel rowData;
    const std::shared_ptr<EXPushSettingVm> vm = EXPushSettingVm::create();
    // The device's answer, asked off the main thread's path and kept;
    // none until it has come.
    std::optional<bool> notificationsAllowed;

    const std::shared_ptr<platform::UITableView>& tableView();
    void getSettings();
    void handleSwitchOption(bool isOn, std::size_t index);
    // Asks the device again and reloads when the answer comes.
    void refreshPermission();
    void becomeActive();

    void setNavCustomV() override;
    void viewDidLoad() override;

    int numberOfRowsInSection(platform::UITableView&, int) override { return static_cast<int>(rowData.list.size()); }
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath&) override {
        return kRowHeight;
    }
    void didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) override;

private:
    std::shared_ptr<platform::UITableView> tableView_;
    platform::ObserverToken activeToken_;
};

}  // namespace Tradehall
