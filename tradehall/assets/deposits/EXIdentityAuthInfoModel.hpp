#pragma once

#include <string>

#include "tradehall/base/core/models/EXBaseModel.hpp"

namespace Tradehall {

// The legal name and identity document the user verified, as the identity
// check before a withdrawal shows them. The values are shown only masked.
struct EXIdentityAuthInfoModel : EXBaseModel {
    std::string userName;
    std::string idNumber;

    static EXIdentityAuthInfoModel fromDictionary(const platform::Value::Object& d);

    // The name with every character after the first hidden; a value the
    // server already masked is shown as it came.
    std::string displayUserName() const;
    // The number with all but its first two and last two characters hidden,
    // or wholly hidden when that short; a masked value as it came.
    std::string displayIdNumber() const;
};
BOOST_DESCRIBE_STRUCT(EXIdentityAuthInfoModel, (EXBaseModel), (userName, idNumber))

}  // namespace Tradehall
