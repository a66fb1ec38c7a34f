#pragma once

#include <string>
#include <utility>

#include "platform/graphics/UIColor.hpp"

namespace Tradehall {

// What a tap on an order row's action button does.
enum class OTCOrderInfoActionType { actionCopy, actionQRCode, actionContact, none };

// One label-and-value row of an OTC order, label localised and value
// formatted by its builder; views only show it.
struct OTCOrderInfoModel {
    std::string title;
    platform::UIColorPtr titleColor;
    std::string value;
    platform::UIColorPtr valueColor;
    OTCOrderInfoActionType actionType = OTCOrderInfoActionType::none;
    std::string titleIcon;  // header rows: an image address before the label
    std::string valueIcon;  // QR rows: the QR image address; header rows: a theme image after the value

    // The theme's medium and lite label colours, read now.
    OTCOrderInfoModel();
    // Those colours as a builder of many rows read them once.
    OTCOrderInfoModel(platform::UIColorPtr title, platform::UIColorPtr value)
        : titleColor(std::move(title)), valueColor(std::move(value)) {}
};

}  // namespace Tradehall
