#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIProgressView.hpp"
#include "platform/ui/UITableView.hpp"
#include "tradehall/base/core/models/EXSecurityEntity.hpp"
#include "tradehall/base/kit/screens/NavCustomVC.hpp"
#include "tradehall/base/kit/views/base/EXBaseCell.hpp"
#include "tradehall/base/kit/views/base/EXView.hpp"

namespace Tradehall {

class EXAccountDeleteViewModel;
class EXOTCSafetyCheckVm;
class EXSecuritySwitchesVm;
class EXSwitch;

// The level header: a text and a bar of 1 to 3 thirds.
class EXSecurityProgressView : public EXView {
public:
    using EXView::EXView;
    std::shared_ptr<platform::UILabel> nameLabel;
    std::shared_ptr<platform::UILabel> levelLabel;
    std::shared_ptr<platform::UIProgressView> progress;
    void setLevel(int level);

protected:
    void onCreate() override;
};

class EXSecurityTC : public EXBaseCell {
public:
    using EXBaseCell::EXBaseCell;
    EXSecurityEntity entity;
    std::function<void(bool, const EXSecurityEntity&)> onValueChangeCallback;
    std::shared_ptr<platform::UILabel> nameLabel;
    std::shared_ptr<platform::UILabel> infoLabel;
    std::shared_ptr<platform::UIButton> rightBtn;
    std::shared_ptr<EXSwitch> switchV;
    std::shared_ptr<platform::UIView> lineV;
    void setEntity(const EXSecurityEntity& row);

protected:
    void onCreate() override;
};

// The centre's content: the level header and one row per method.
class EXSecurityView : public platform::UIView,
                       public platform::UITableViewDataSource,
                       public platform::UITableViewDelegate {
public:
    static std::shared_ptr<EXSecurityView> create();
    EXSecurityView();

    std::shared_ptr<EXOTCSafetyCheckVm> vm;
    // The switches' requests and what they change.
    std::shared_ptr<EXSecuritySwitchesVm> switches;
    // The row keys in display order (their texts are the rows' names).
    std::vector<std::string> tableViewNameDatas;
    std::vector<EXSecurityEntity> tableViewRowDatas;
    std::shared_ptr<EXSecurityProgressView> header;
    std::shared_ptr<platform::UITableView> tableView;
    std::string touchOrFace = "1";
    // The screen whose stack the rows push onto.
    std::weak_ptr<platform::UIViewController> owner;

    // The level of the current user: one for each of e-mail, authenticator
    // and SMS check, at least 1.
    static int securityLevel();
    // The row keys before the device's biometric kind and the deletion status are known.
    static std::vector<std::string> initialKeys();
    // The rows of these keys for the current user and device.
    static std::vector<EXSecurityEntity> rowsFor(const std::vector<std::string>& keys);

    void refreshLevel();
    void reloadRows();
    void addRow(const std::string& key);
    void openRow(const EXSecurityEntity& row);
    // Switch changes (the gesture lock, biometric login, the wallets' login protection).
    void onSwitchChanged(bool on, EXSecurityEntity row);
    void showGestureSheet();

    int numberOfRowsInSection(platform::UITableView&, int section) override;
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath&) override {
        return 52;
    }
    void didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) override;

private:
    void setUp();
    void pushWithWarning(const std::shared_ptr<platform::UIViewController>& screen, bool warn);
    void bindSwitches();
    // The exchange opened a gesture registration: the pattern, then the pattern again.
    void pushGestureScreens(const std::string& token);
};

class EXSecurityCenterVC : public NavCustomVC {
public:
    static std::shared_ptr<EXSecurityCenterVC> create() { return std::make_shared<EXSecurityCenterVC>(); }
    EXSecurityCenterVC();

    const std::shared_ptr<EXAccountDeleteViewModel> dataVm;
    const std::shared_ptr<EXSecurityView>& mainView();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void setNavCustomV() override;

private:
    std::shared_ptr<EXSecurityView> mainView_;
};

}  // namespace Tradehall
