#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "swap/positions/EXPositionSheetParts.hpp"

namespace Swap {

class EXSButton;

// The flash close: the whole of one position at market, without input. It
// shows what will be closed and the estimate of closing all of it; the close
// button only tells the owner, who sends the close for the position it
// handed over and removes the sheet. Create with
// `EXSpeedClosePositionSheet::create()`.
class EXSpeedClosePositionSheet : public EXSPositionSheet {
public:
    static constexpr platform::CGFloat kHeight = 360;

    static std::shared_ptr<EXSpeedClosePositionSheet> create(const platform::CGRect& frame = platform::CGRect{});
    explicit EXSpeedClosePositionSheet(const platform::CGRect& frame);

    std::function<void()> closePositionCallback;
    const std::optional<EXSwapPositionModel>& positionModel() const { return positionModel_; }
    // Refills the sheet; none changes nothing.
    void setPositionModel(std::optional<EXSwapPositionModel> position);
    std::shared_ptr<platform::UIView> priceContainer = platform::UIView::create();
    std::shared_ptr<platform::UIView> volumContainer = platform::UIView::create();

    std::shared_ptr<platform::UILabel> priceTitle = platform::UILabel::create();
    std::shared_ptr<platform::UILabel> newPriceTopTipTitle = platform::UILabel::create();
    std::shared_ptr<platform::UILabel> newPriceBottomTipTitle = platform::UILabel::create();
    std::shared_ptr<platform::UILabel> volmnTitle = platform::UILabel::create();
    std::shared_ptr<platform::UILabel> volmnValueLabel = platform::UILabel::create();
    std::shared_ptr<platform::UILabel> stopLP = platform::UILabel::create();
    std::shared_ptr<platform::UILabel> stopLPvalue = platform::UILabel::create();
    std::shared_ptr<EXSButton> closePositionButton;

    void clickCancelButton() { dismissSelf(); }
    void clickClosePositionButton();
    void click();
    void updateEstimated();

private:
    void build();
    std::optional<EXSwapPositionModel> positionModel_;
};

}  // namespace Swap
