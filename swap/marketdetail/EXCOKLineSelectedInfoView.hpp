#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIView.hpp"
#include "swap/chart/COChartItem.hpp"

namespace Swap {

struct EXContractsModel;

// The box over a contract chart while a bar is held selected: time, open,
// high, low, close, change, change rate and volume, one row each. Its
// owner places and sizes it; the rows share the height.
class EXCOKLineSelectedInfoView : public platform::UIView {
public:
    static constexpr std::size_t kRows = 8;
    static std::shared_ptr<EXCOKLineSelectedInfoView> create(const platform::CGRect& frame = {});
    explicit EXCOKLineSelectedInfoView(const platform::CGRect& frame);

    bool isSmallKline = false;
    std::vector<std::string> swapRowItems;
    COChartItem chartItem;
    std::vector<std::shared_ptr<platform::UILabel>> titles;
    std::vector<std::shared_ptr<platform::UILabel>> contents;

    bool isSwap() const { return isSwap_; }
    // Applies the day colours of a contract box (the night theme keeps its own).
    void setIsSwap(bool isSwap);
    void updateItems(const COChartItem& item, const std::string& priceDecimal, const std::string& volumeDecimal,
                     const EXContractsModel* contractM);
    void layoutSubviews() override;

private:
    void onCreate();
    bool isSwap_ = false;
};

}  // namespace Swap
