#pragma once

#include <string>
#include <vector>

#include "tradehall/base/core/models/EXBaseModel.hpp"

namespace Tradehall {

// One home-page advert.
struct EXAdItem : EXBaseModel {
    std::string url;
    std::string img;
};
BOOST_DESCRIBE_STRUCT(EXAdItem, (EXBaseModel), (url, img))

// The extra switches the configuration carries as JSON text in "custom_config".
struct EXCustomConfigModel : EXBaseModel {
    std::string kyc_singapore_open;
    std::string appIndex_assets_open;
    std::string home_tool_vertical;
    std::vector<EXAdItem> appIndex_ad;

    // Nothing when the text is not a JSON object.
    static std::optional<EXCustomConfigModel> fromJsonText(std::string_view text);
};
BOOST_DESCRIBE_STRUCT(EXCustomConfigModel, (EXBaseModel),
                      (kyc_singapore_open, appIndex_assets_open, home_tool_vertical, appIndex_ad))

// The custom configuration as text and decoded.
struct EXCustomJsonModel : EXBaseModel {
    std::string custom_congfig;
    EXCustomConfigModel customModel;

    // Decodes `custom_congfig`; a text that is no JSON object keeps the record as it was.
    void afterFill();
};
BOOST_DESCRIBE_STRUCT(EXCustomJsonModel, (EXBaseModel), (custom_congfig, customModel))

}  // namespace Tradehall
