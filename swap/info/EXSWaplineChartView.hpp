#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/UIView.hpp"
#include "swap/info/EXContractInfoDetailCellModel.hpp"

namespace Swap {

class MirovChartView;

// The history chart of the insurance-fund and funding-rate screens: one
// smooth line over the points' values with one time label per point.
class EXSWaplineChartView : public platform::UIView {
public:
    static std::shared_ptr<EXSWaplineChartView> create(const platform::CGRect& frame = {});
    explicit EXSWaplineChartView(const platform::CGRect& frame);

    // Owners set `number`, `paoPaoNumber` and `showPrecent` on it.
    std::shared_ptr<MirovChartView> chartView;
    std::optional<std::vector<EXContractInfoDetailCellModel>> lineDataArray;
    std::vector<double> valuesArray;
    std::vector<std::string> dateString;

    // Replaces the drawing with these points, left to right in the order given.
    void configChartView(const std::vector<EXContractInfoDetailCellModel>& data);

    void layoutSubviews() override;

    // A value text as a number; 0 for anything that is not a finite number.
    static double chartValue(const std::string& text);
};

}  // namespace Swap
