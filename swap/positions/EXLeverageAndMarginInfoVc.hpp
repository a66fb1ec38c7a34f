#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/UITableView.hpp"
#include "swap/models/EXContractPublicRecords.hpp"
#include "swap/ui/ContentBaseViewController.hpp"
#include "swap/ui/EXCOBaseContainerVc.hpp"
#include "swap/ui/EXCOCustomBaseView.hpp"

namespace platform {
class UIImageView;
class UILabel;
}  // namespace platform

namespace Swap {

// One risk tier of a contract, as the tiers reply lists it.
struct EXLeverMarginItem {
    std::string level, minPositionValue, maxPositionValue, maxLever, minMarginRate;
    static EXLeverMarginItem fromDictionary(const platform::ValueObject& object);
    // The tiers of a reply, in order; elements that are no objects are skipped.
    static std::vector<EXLeverMarginItem> itemsOf(const EXLeverMarginData& data);
};

// One tier card: value range, highest leverage and maintenance margin rate,
// each title explaining its column when tapped.
class EXLeverageAndMarginCell : public EXBaseTableViewCell {
public:
    using EXBaseTableViewCell::EXBaseTableViewCell;
    std::string coin;
    const EXLeverMarginItem& item() const { return item_; }
    void setItem(const EXLeverMarginItem& item);

    std::shared_ptr<platform::UIView> container;
    std::shared_ptr<platform::UILabel> positionNominalValueTitleLabel;
    std::shared_ptr<platform::UILabel> positionNominalValueVlaueLabel;
    std::shared_ptr<platform::UILabel> maxLeverageLabel;
    std::shared_ptr<platform::UILabel> maxLeverageValueLabel;
    std::shared_ptr<platform::UILabel> maintainMarginRatio;
    std::shared_ptr<platform::UILabel> maintainMarginRatioVlaueLabel;
    std::shared_ptr<platform::UIImageView> markImg;
    std::shared_ptr<platform::UILabel> levelLabel;

    // Explains the column of the title with tag 0, 1 or 2.
    void click(int tag);

protected:
    void setUpView() override;

private:
    EXLeverMarginItem item_;
};

// The line under the tiers.
class EXLeverageAndMarginFooter : public EXCOCustomBaseView {
public:
    using EXCOCustomBaseView::EXCOCustomBaseView;
    EXLeverMarginData dataModel;
    std::shared_ptr<platform::UILabel> titleLabel;

protected:
    void setSubView() override;
};

// A contract's risk tiers, one card each.
class EXLeverageAndMarginInfoVc : public ListBaseViewController, public platform::UITableViewDataSource {
public:
    static std::shared_ptr<EXLeverageAndMarginInfoVc> create();
    void viewDidLoad() override;

    int lastId = 0;
    EXLeverMarginData dataModel;
    const std::shared_ptr<platform::UITableView>& tableView();

    int numberOfRowsInSection(platform::UITableView&, int section) override;
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;

private:
    std::shared_ptr<platform::UITableView> tableView_;
    std::vector<EXLeverMarginItem> items_;
};

}  // namespace Swap
