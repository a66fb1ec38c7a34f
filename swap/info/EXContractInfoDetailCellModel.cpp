#include "swap/info/EXContractInfoDetailCellModel.hpp"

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

}  // namespace Swap
