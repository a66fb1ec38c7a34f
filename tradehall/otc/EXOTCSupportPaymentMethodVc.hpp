#pragma once

#include <memory>
#include <string>
#include <vector>

#include "keelbase/ui/lists/EXEmptyDataSet.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITableView.hpp"
#include "tradehall/base/kit/screens/BaseVC.hpp"
#include "tradehall/base/kit/screens/EXNavigation.hpp"
#include "tradehall/base/kit/views/base/EXBaseCell.hpp"
#include "tradehall/otc/EXOTCPaymentListModel.hpp"
#include "tradehall/otc/OTCPulbicManager.hpp"

namespace constraints {
class Constraint;
}

namespace Tradehall {

class EXPaymentTypeCell : public EXBaseCell {
public:
    using EXBaseCell::EXBaseCell;
    std::shared_ptr<platform::UIImageView> paymentIcon;
    std::shared_ptr<platform::UILabel> paymentLabel;
    std::shared_ptr<platform::UIImageView> arrow;
    void configure(const OTCPaymentModel& kind);

protected:
    void onCreate() override;
};

// The payment kinds the desk accepts: the first step of adding a method. A
// kind the user already holds is refused instead of opening a second form.
class EXOTCSupportPaymentMethodVc : public BaseVC,
                                    public NavigationPlugin,
                                    public platform::UITableViewDataSource,
                                    public platform::UITableViewDelegate,
                                    public Keelbase::EXEmptyDataSetable {
public:
    static std::shared_ptr<EXOTCSupportPaymentMethodVc> create() {
        return std::make_shared<EXOTCSupportPaymentMethodVc>();
    }

    std::shared_ptr<platform::UITableView> paymentTable = platform::UITableView::create();
    std::vector<OTCPaymentModel> payments;
    std::vector<EXOTCPaymentListPtr> hasPayment;
    std::vector<std::string> didAddPaymentKeys;

    std::shared_ptr<EXNavigation> navigation() override;
    void largeTitleValueChanged(platform::CGFloat height) override;
    void viewDidLoad() override;
    void openPaymentKind(std::size_t row);

    int numberOfRowsInSection(platform::UITableView&, int) override { return static_cast<int>(payments.size()); }
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath&) override {
        return 56;
    }
    void didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) override;

private:
    std::shared_ptr<EXNavigation> navigation_;
    std::shared_ptr<constraints::Constraint> topConstraint_;
};

}  // namespace Tradehall
