#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/ui/UITableViewCell.hpp"
#include "swap/models/EXCOBaseModel.hpp"
#include "swap/ui/EXShorizontalThreeLabelView.hpp"
#include "swap/ui/SLSwapDetailViews.hpp"

namespace Swap {

// The content of one three-row card: each row's title ("Top") and value
// ("Bottom"), first to third row; `available` draws the third value in the
// rise colour.
struct EXSwapHorThreeCellModel : EXCOBaseModel {
    std::string leftTop;
    std::optional<std::string> leftBottom;
    std::string middleTop;
    std::optional<std::string> middleBottom;
    std::string rightTop;
    std::optional<std::string> rightBottom;
    bool available = false;
};
BOOST_DESCRIBE_STRUCT(EXSwapHorThreeCellModel, (EXCOBaseModel),
                      (leftTop, leftBottom, middleTop, middleBottom, rightTop, rightBottom, available))

// A card of three title and value rows, inset 12.5 points from the table's sides.
class EXSwapHorThreeCell : public platform::UITableViewCell {
public:
    EXSwapHorThreeCell(platform::UITableViewCellStyle style, const std::string& reuseIdentifier);

    const std::shared_ptr<SLSwapHorDetailView>& topView() const { return topView_; }
    const std::shared_ptr<SLSwapHorDetailView>& middleView() const { return middleView_; }
    const std::shared_ptr<SLSwapHorDetailView>& bottomView() const { return bottomView_; }

    // The base card shows the titles and values as given.
    virtual void setData(const EXSwapHorThreeCellModel& data);
    void setTop(const std::string& left, const std::string& middle, const std::string& right);
    // None empties a value.
    void setBottom(const std::optional<std::string>& left, const std::optional<std::string>& middle,
                   const std::optional<std::string>& right);

    void layoutSubviews() override;

    static constexpr platform::CGFloat kSideInset = 12.5;

private:
    std::shared_ptr<SLSwapHorDetailView> topView_;
    std::shared_ptr<SLSwapHorDetailView> middleView_;
    std::shared_ptr<SLSwapHorDetailView> bottomView_;
};

// The card of one take-profit or stop-loss order attached to an order.
class EXSwapStopPLDetailCell : public EXSwapHorThreeCell {
public:
    using EXSwapHorThreeCell::EXSwapHorThreeCell;

    void setData(const EXSwapHorThreeCellModel& data) override;
    // The third value in the rise colour while the order is in force.
    void setBottom(const std::optional<std::string>& left, const std::optional<std::string>& middle,
                   const std::optional<std::string>& right, bool available);
};

// One fill of an order: price, fee and volume rows over a separator. The
// owner writes the titles and values into the rows.
class EXSHorizontalThreeLabelTableViewCell : public platform::UITableViewCell {
public:
    EXSHorizontalThreeLabelTableViewCell(platform::UITableViewCellStyle style, const std::string& reuseIdentifier);

    const std::shared_ptr<SLSwapHorDetailView>& feeView() const { return feeView_; }
    const std::shared_ptr<SLSwapHorDetailView>& priceView() const { return priceView_; }
    const std::shared_ptr<SLSwapHorDetailView>& volumeView() const { return volumeView_; }
    const std::shared_ptr<platform::UIView>& horLineView() const { return horLineView_; }

    void didMoveToSuperview() override;

private:
    bool placed_ = false;
    std::shared_ptr<SLSwapHorDetailView> feeView_;
    std::shared_ptr<SLSwapHorDetailView> priceView_;
    std::shared_ptr<SLSwapHorDetailView> volumeView_;
    std::shared_ptr<platform::UIView> horLineView_;
};

// A card holding one three-column header row.
class EXSwapTransactionDetailHeaderCell : public platform::UITableViewCell {
public:
    EXSwapTransactionDetailHeaderCell(platform::UITableViewCellStyle style, const std::string& reuseIdentifier);

    std::shared_ptr<EXShorizontalThreeLabelView> mainView;

    void layoutSubviews() override;
};

}  // namespace Swap
