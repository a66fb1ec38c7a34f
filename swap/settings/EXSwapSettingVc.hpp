#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "libs/rx/Disposable.hpp"
#include "platform/ui/UITableView.hpp"
#include "platform/ui/UITableViewCell.hpp"
#include "platform/ui/UIViewController.hpp"

namespace platform {
class UIButton;
class UIImageView;
class UILabel;
}  // namespace platform

namespace Swap {

enum class ContractSetType { positonMode, unit, confirmAgain, chart, time };

// One row of the contract settings list.
struct EXSContractSetItem {
    ContractSetType type = ContractSetType::positonMode;
    std::string title;
    std::string titleDes;
    std::string contentValue;
    bool open = false;

    // The five rows from the persisted settings as they are now.
    static std::vector<EXSContractSetItem> getSetDatalist();
};

// One settings row: a title (with a second line on the period row), the
// value with an arrow, or a switch on the confirmation row.
class EXSwapSettingTC : public platform::UITableViewCell {
public:
    EXSwapSettingTC(platform::UITableViewCellStyle style, const std::string& reuseIdentifier);

    std::function<void(bool)> onValueChangeCallback;
    const EXSContractSetItem& setItem() const { return setItem_; }
    void setSetItem(const EXSContractSetItem& item);

    const std::shared_ptr<platform::UILabel>& nameLabel() const { return nameLabel_; }
    const std::shared_ptr<platform::UILabel>& nameDescLabel() const { return nameDescLabel_; }
    const std::shared_ptr<platform::UILabel>& typeLabel() const { return typeLabel_; }
    const std::shared_ptr<platform::UIImageView>& arrowView() const { return arrowView_; }
    const std::shared_ptr<platform::UIButton>& switchV() const { return switchV_; }

    // The switch's touch: flips it and reports the new state.
    void openClose(platform::UIButton& btn);

    void layoutSubviews() override;

private:
    EXSContractSetItem setItem_;
    std::shared_ptr<platform::UILabel> nameLabel_, nameDescLabel_, typeLabel_;
    std::shared_ptr<platform::UIImageView> arrowView_;
    std::shared_ptr<platform::UIButton> switchV_;
};

// The contract settings: position mode, unit and plan-order period on the
// server, the order confirmation and the small chart on the device.
class EXSwapSettingVc : public platform::UIViewController,
                        public platform::UITableViewDataSource,
                        public platform::UITableViewDelegate {
public:
    static std::shared_ptr<EXSwapSettingVc> create();
    ~EXSwapSettingVc() override;

    std::function<void()> selectUnitBlock;
    std::function<void()> changeUserConfigCallBlock;
    std::function<void()> changePositionCallBlock;
    std::int64_t currentID = 0;
    bool isPositionModeCanSwitch = true;
    const std::string cellReUseID = "SLSwapSettingCell_ID";
    std::vector<EXSContractSetItem> datalist;

    const std::shared_ptr<platform::UITableView>& contentTableView();

    void viewDidLoad() override;

    // Asks the server whether the position mode may change now.
    void requestUserConfig();
    // Sends the option chosen for a row's sheet; stores it once the server took it.
    void handleSelectedRow(const EXSContractSetItem& item, int idx);
    // Stores the order confirmation.
    void switchV(bool open);
    static std::vector<std::string> introducedList();

    int numberOfRowsInSection(platform::UITableView&, int) override { return static_cast<int>(datalist.size()); }
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView&,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath& indexPath) override;
    void didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) override;

    static constexpr double kTableTop = 16;

private:
    void reloadRows();
    void showOptions(const EXSContractSetItem& item);
    void showChartSettings();
    void showPositionModeLocked();

    std::shared_ptr<platform::UITableView> contentTableView_;
    rx::Disposable configRequest_;
};

}  // namespace Swap
