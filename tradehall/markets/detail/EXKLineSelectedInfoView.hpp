#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIView.hpp"
#include "swap/chart/COChartItem.hpp"

namespace Tradehall {

// The box of a selected candle's figures: time, open, high, low, close,
// change, change rate and volume, a title and a value per row.
class EXKLineSelectedInfoView : public platform::UIView {
public:
    static constexpr double kWidth = 120;
    static constexpr double kHeight = 134;
    static std::shared_ptr<EXKLineSelectedInfoView> create();
    EXKLineSelectedInfoView();

    std::vector<std::string> rowItems;
    Swap::COChartItem chartItem;
    std::vector<std::shared_ptr<platform::UILabel>> titles;
    std::vector<std::shared_ptr<platform::UILabel>> contents;

    void updateInfo(const Swap::COChartItem& item, const std::string& priceDecimal, const std::string& volumeDecimal);
    void layoutSubviews() override;
};

}  // namespace Tradehall
