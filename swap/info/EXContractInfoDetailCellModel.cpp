/*
 * Maps raw tab numbers to tabs, giving nullopt for unknown ones, and orders detail rows by their
 * left field, largest first.
 */
#include "swap/info/EXContractInfoDetailCellModel.hpp"

#include <algorithm>

namespace Swap {

std::optional<EXContractInfoDetailTab> EXContractInfoDetailTabFromRaw(int raw) {
    switch (raw) {
        case 0:
            return EXContractInfoDetailTab::insurance;
        case 1:
            return EXContractInfoDetailTab::fundsrate;
        default:
            return std::nullopt;
    }
}

void sortNewestFirst(std::vector<EXContractInfoDetailCellModel>& rows) {
    // Stable, so rows with equal left values keep their incoming order; the comparison must stay
    // strict.
    std::stable_sort(
        rows.begin(), rows.end(),
        [](const EXContractInfoDetailCellModel& a, const EXContractInfoDetailCellModel& b) { return a.left > b.left; });
}

}  // namespace Swap
