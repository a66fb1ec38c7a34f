#pragma once

#include <optional>
#include <string>

#include "platform/foundation/Value.hpp"
#include "platform/graphics/UIColor.hpp"
#include "tradehall/base/core/models/EXBaseModel.hpp"

namespace Tradehall {

// The body of a contract 24-hour ticker message; values as sent.
struct PriceTick : EXBaseModel {
    std::string amount;
    std::string open;
    std::string high;
    std::string vol;
    std::string holdVolume;
    std::string holdAmount;
    std::string rose;
    std::string close;
    // The K-line rise colour for a rise or no change, the fall colour for a fall.
    platform::UIColorPtr rose_Color;

    PriceTick();
    // Assigning the close recomputes the colour from the current change; the
    // change alone does not.
    void setClose(std::string value);

    // By key name; a "close" in the dictionary recolours after the change is set.
    static PriceTick fromDictionary(const platform::Value::Object& dict);
};
BOOST_DESCRIBE_STRUCT(PriceTick, (EXBaseModel), (amount, open, high, vol, holdVolume, holdAmount, rose, close))

// One 24-hour ticker message of the contract market stream.
struct ContractWs24HourModel : EXBaseModel {
    std::string channel;
    std::optional<PriceTick> tick;

    static ContractWs24HourModel fromDictionary(const platform::Value::Object& dict);
};
BOOST_DESCRIBE_STRUCT(ContractWs24HourModel, (EXBaseModel), (channel))

}  // namespace Tradehall
