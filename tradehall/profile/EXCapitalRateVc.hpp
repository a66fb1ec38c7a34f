#pragma once

#include <functional>
#include <memory>
#include <string>

#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITableView.hpp"
#include "platform/ui/UITableViewCell.hpp"
#include "tradehall/base/core/data/PersonCenterBanner.hpp"
#include "tradehall/base/core/models/EXSecurityEntity.hpp"
#include "tradehall/base/kit/fields/EXSwitch.hpp"
#include "tradehall/base/kit/screens/NavCustomVC.hpp"
#include "tradehall/profile/EXCapitalRateVm.hpp"

namespace Tradehall {

class EXCapitalRateCell : public platform::UITableViewCell {
public:
    static constexpr const char* kIdentifier = "EXCapitalRateCell";
    EXCapitalRateCell(platform::UITableViewCellStyle style, std::string reuseIdentifier);

    EXSecurityEntity entity;
    std::function<void(bool)> onValueChangeCallback;
    std::shared_ptr<platform::UILabel> nameLabel;
    std::shared_ptr<EXSwitch> switchV;
    std::shared_ptr<platform::UIView> lineV;
    std::shared_ptr<platform::UILabel> infoLabel;

    void setEntity(const EXSecurityEntity& row);
    void layoutSubviews() override;
};

// One row that switches paying trading fees with the deduction coin.
class EXCapitalRateView : public platform::UIView,
                          public platform::UITableViewDataSource,
                          public platform::UITableViewDelegate {
public:
    static std::shared_ptr<EXCapitalRateView> create();

    PersonCenterBanner personData;
    EXSecurityEntity entity;
    std::shared_ptr<platform::UITableView> tableView;
    const std::shared_ptr<EXCapitalRateVm> vm = EXCapitalRateVm::create();

    // The row from the banner; the local mirror "rate" follows its status.
    void reloadData();
    // Sends the new status; on success the row, the mirror and the banner
    // held here and in the store take it, on failure the row goes back.
    void updateFeeStatus(bool on);

    void layoutSubviews() override;
    int numberOfRowsInSection(platform::UITableView&, int) override { return 1; }
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView& table,
                                                             const platform::NSIndexPath& indexPath) override;
};

class EXCapitalRateVc : public NavCustomVC {
public:
    static std::shared_ptr<EXCapitalRateVc> create() { return std::make_shared<EXCapitalRateVc>(); }

    PersonCenterBanner personData;
    const std::shared_ptr<EXCapitalRateView>& mainView();
    void setNavCustomV() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    std::shared_ptr<EXCapitalRateView> mainView_;
};

}  // namespace Tradehall
