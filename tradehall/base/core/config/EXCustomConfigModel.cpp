/*
 * Decodes the custom configuration's JSON text into a typed record and replaces the nested model
 * only when decoding succeeds.
 */
#include "tradehall/base/core/config/EXCustomConfigModel.hpp"

namespace Tradehall {

std::optional<EXCustomConfigModel> EXCustomConfigModel::fromJsonText(std::string_view text) {
    return makeRecordFromJson<EXCustomConfigModel>(text);
}

void EXCustomJsonModel::afterFill() {
    if (auto decoded = EXCustomConfigModel::fromJsonText(custom_congfig)) customModel = std::move(*decoded);
}

}  // namespace Tradehall
