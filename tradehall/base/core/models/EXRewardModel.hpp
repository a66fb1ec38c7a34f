#pragma once

#include <string>

#include "tradehall/base/core/models/EXBaseModel.hpp"

namespace Tradehall {

// The reward centre's configuration; `confSwitch` 1 while the centre is offered.
struct EXRewardModel : EXBaseModel {
    int confSwitch = 0;
    std::string suspendedShowPage;
    std::string suspendedImgUrl;
    std::string suspendedTitle;
    std::string suspendedSubTitle;
    int count = 0;
    static EXRewardModel fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXRewardModel, (EXBaseModel),
                      (confSwitch, suspendedShowPage, suspendedImgUrl, suspendedTitle, suspendedSubTitle, count))

}  // namespace Tradehall
