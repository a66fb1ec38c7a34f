#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Swap {

// Which dated history a list or chart shows.
enum class EXContractInfoDetailTab : int { insurance = 0, fundsrate = 1 };

// Any integer other than 0 and 1 gives no case.
std::optional<EXContractInfoDetailTab> EXContractInfoDetailTabFromRaw(int raw);

// One entry of a dated history: a list row, or a chart point.
struct EXContractInfoDetailCellModel {
    std::string left;    // time text
    std::string middle;  // left empty by every producer
    std::string right;   // value text
};

// Newest first by the time text; equal times keep the reply's order.
void sortNewestFirst(std::vector<EXContractInfoDetailCellModel>& rows);

}  // namespace Swap
