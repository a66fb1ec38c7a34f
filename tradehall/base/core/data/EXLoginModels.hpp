#pragma once

#include <optional>
#include <string>

#include "tradehall/base/core/models/EXBaseModel.hpp"

namespace Tradehall {

enum class EXLoginAndRegisterType { login, register_ };
enum class EXLoginAndRegisterInputType { email, phone };

// The second factor of a login; its raw value is the "checkType" sent.
enum class EXAuthCodeType { gooleCode, phoneCode, emailCode };
std::string rawValue(EXAuthCodeType type);
std::optional<EXAuthCodeType> authCodeTypeFromRaw(const std::string& raw);

// The first login step's reply.
struct EXLoginEntity : EXBaseModel {
    std::string token;
    std::string googleAuth;
    std::string type;
    static EXLoginEntity fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXLoginEntity, (EXBaseModel), (token, googleAuth, type))

// The second login step's reply and quick login's.
struct EXLoginSuccessEntity : EXBaseModel {
    std::string token;
    std::string quicktoken;
    static EXLoginSuccessEntity fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXLoginSuccessEntity, (EXBaseModel), (token, quicktoken))

// The code check of a registration.
struct EXRegistTwoEntity : EXBaseModel {
    std::string invitationCode_required = "0";
    std::string url;  // sent by the server, read by no one
    static EXRegistTwoEntity fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXRegistTwoEntity, (EXBaseModel), (invitationCode_required, url))

// The registration password step's reply: the new user is logged in.
struct EXUserConfirmPwdDataModel : EXBaseModel {
    std::string token;
    std::string quicktoken;
    static EXUserConfirmPwdDataModel fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXUserConfirmPwdDataModel, (EXBaseModel), (token, quicktoken))

}  // namespace Tradehall
