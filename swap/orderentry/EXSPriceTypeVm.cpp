/*
 * Reads the stored price choice, picks the text that explains it, and sends a new choice to the
 * server before storing it locally.
 */
#include "swap/orderentry/EXSPriceTypeVm.hpp"

#include "swap/core/EXContractNetwork.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/models/EXStoreData.hpp"

namespace Swap {

bool EXSPriceTypeVm::latestStored() {
    return EXStoreData::storeBool(kNewPriceKey);
}

std::string EXSPriceTypeVm::explanation(bool latest) {
    return EXLanguageTools::getString(latest ? "cl_roi_4" : "cl_roi_5");
}

// The two flags run opposite ways: the latest price is sent as "0" but stored as 1, and the mark
// price is sent as "1" but stored as 0.
void EXSPriceTypeVm::save(std::int64_t id, bool latest, std::function<void(bool)> done) {
    // The setting follows the server: a refused save leaves the previous choice.
    EXContractNetwork::editUserConfig(id, "", "", "", latest ? "0" : "1", [latest, done](bool success) {
        if (success) EXStoreData::setStoreObjectAndKey(platform::Value(latest ? 1 : 0), kNewPriceKey);
        if (done) done(success);
    });
}

}  // namespace Swap
