#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITableViewCell.hpp"
#include "swap/models/EXContractOrderRecords.hpp"
#include "swap/ui/EXCOCustomBaseView.hpp"
#include "swap/ui/SLSwapDetailViews.hpp"

namespace Swap {

// What the order detail shows of one finished order, worked out from the
// record without changing it: a cancelled part-fill (status 5) and a forced
// reduction show "--" where the record's values mean nothing.
struct EXSwapOrderDetailTexts {
    std::string side;  // the direction's text
    bool sideRises = true;
    std::string priceTitle, price;
    std::string volumeTitle, volume;
    std::string profitTitle, profit;
    std::string fee;
    std::string type;
    bool typeTip = false;  // a forced reduction: the type row explains it
    std::string time;
    std::string id;

    // `totalFee` is the sum of the order's fills once they are known; the
    // record's own fee stands until then.
    static EXSwapOrderDetailTexts of(const EXContractOrderModel& order,
                                     const std::optional<std::string>& totalFee = std::nullopt);
};

// The block of eight title and value rows under the order's name.
class EXSwapLimitOrderNewDetailView : public EXCOCustomBaseView {
public:
    using EXCOCustomBaseView::EXCOCustomBaseView;

    std::optional<EXContractOrderModel> orderModel;
    std::shared_ptr<SLSwapHorDetailView> sideTypeView, priceView, volumeView, profitandlossView, withDrawView,
        typeView, timeLabelView, idLabelView;

    void updateView(const EXContractOrderModel& model, const std::optional<std::string>& totalFee = std::nullopt);
    // The type row's action: the forced-liquidation notice.
    void clickDetailButton();
    // The id row's action: the order id to the pasteboard.
    void copyOrderId();

    static constexpr platform::CGFloat kRowHeight = 18;

protected:
    void setSubView() override;
};

// The top row of the order detail: the contract, the order's status and
// the detail block, at a fixed height.
class EXSwapLimitOrderDetailCell : public platform::UITableViewCell {
public:
    static constexpr platform::CGFloat cellHeight = 424;

    EXSwapLimitOrderDetailCell(platform::UITableViewCellStyle style, const std::string& reuseIdentifier);

    const std::optional<EXContractOrderModel>& orderModel() const { return orderModel_; }
    // Fills the header from the order (clears name and status without one).
    void setOrderModel(const std::optional<EXContractOrderModel>& model,
                       const std::optional<std::string>& totalFee = std::nullopt);

    std::shared_ptr<platform::UIView> horLineView;
    std::shared_ptr<platform::UILabel> nameLabel;
    std::shared_ptr<platform::UILabel> dealTypeView;
    std::shared_ptr<EXSwapLimitOrderNewDetailView> mainView;

    void layoutSubviews() override;

private:
    std::optional<EXContractOrderModel> orderModel_;
};

}  // namespace Swap
