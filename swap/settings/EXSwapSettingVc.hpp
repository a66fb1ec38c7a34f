#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/UITableView.hpp"
#include "platform/ui/UITableViewCell.hpp"
#include "platform/ui/UIViewController.hpp"
#include "swap/settings/EXSwapSettingVm.hpp"

namespace platform {
class UIButton;
class UIImageView;
class UILabel;
}  // namespace platform

namespace Swap {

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
// server, the order confirmation and the small chart on the device. The
// model sends and stores; the screen draws its rows and offers the choices.
class EXSwapSettingVc : public platform::UIViewController,
                        public platform::UITableViewDataSource,
                        public platform::UITableViewDelegate {
public:
    static std::shared_ptr<EXSwapSettingVc> create();
    ~EXSwapSettingVc() override;

    std::function<void()> selectUnitBlock;
    std::function<void()> changeUserConfigCallBlock;
    std::function<void()> changePositionCallBlock;
    const std::string cellReUseID = "SLSwapSettingCell_ID";

    const std::shared_ptr<EXSwapSettingVm>& model() const { return model_; }
    const std::shared_ptr<platform::UITableView>& contentTableView();

    void viewDidLoad() override;

    // Hands the option chosen for a row's sheet to the model; the opener
    // hears of it once the exchange took it.
    void handleSelectedRow(const EXSContractSetItem& item, int idx);
    // Stores the order confirmation.
    void switchV(bool open);

    int numberOfRowsInSection(platform::UITableView&, int) override {
        return static_cast<int>(model_->datalist.size());
    }
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView&,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath& indexPath) override;
    void didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) override;

    static constexpr double kTableTop = 16;

private:
    void showOptions(const EXSContractSetItem& item);
    void showChartSettings();
    void showPositionModeLocked();

    std::shared_ptr<EXSwapSettingVm> model_ = EXSwapSettingVm::create();
    std::shared_ptr<platform::UITableView> contentTableView_;
};

}  // namespace Swap
