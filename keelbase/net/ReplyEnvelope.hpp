#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "keelbase/net/ApiRequest.hpp"
#include "keelbase/net/RequestError.hpp"
#include "platform/foundation/Value.hpp"

namespace Keelbase {

// The envelope codes the stacks act on. Which of them a mapping handles, and
// how, is that mapping's own rule.
namespace EnvelopeCode {
inline constexpr std::string_view kSuccess = "0";
inline constexpr std::string_view kCaptcha = "10055";
inline constexpr std::string_view kAccountDeleted = "110501";
inline constexpr std::string_view kIPLimited = "109109";
inline constexpr std::string_view kCredentialsReset = "10016";
inline constexpr std::string_view kSilent = "200002";
inline constexpr std::string_view kOpenOrderTip = "10065";
inline constexpr std::string_view kKicked = "109006";
inline constexpr std::string_view kContractLoginEnded = "100106";
// "10002", "10021" and "3": the login has expired.
bool isTokenExpiry(std::string_view code);
}  // namespace EnvelopeCode

// A reply body read as the {code, msg, data} envelope.
struct ReplyEnvelope {
    // An object: the request core's reading when it made one, shared, not copied.
    std::shared_ptr<const platform::Value> source;
    std::string code;                // a text as it is, an integer as its digits
    std::optional<std::string> msg;  // only when "msg" is text

    // Why a body is no envelope.
    enum class Unreadable {
        NotJSON,    // empty or no JSON: the request layer's decoding failure
        NotObject,  // JSON, but no object
        NoCode,     // no "code", or one neither text nor integer
    };
    static std::variant<ReplyEnvelope, Unreadable> read(std::string_view body);
    // The reply as the request core read it, or its body when it did not.
    static std::variant<ReplyEnvelope, Unreadable> read(const ApiReply& reply);

    const platform::Value& json() const { return *source; }
    const platform::ValueObject& object() const { return *source->object(); }
    const platform::Value* data() const { return source->find("data"); }
    bool isSuccess() const { return code == EnvelopeCode::kSuccess; }

    // The object a record is filled from on success: a list of objects as
    // {"dictAry": data}, an object as it is, a text as {"msg": data},
    // anything else as {"msg": ""}. None when "data" is missing.
    std::optional<platform::ValueObject> recordObject() const;
    // "data" when it is an object, sharing the reply instead of copying it.
    std::shared_ptr<const platform::ValueObject> dataObject() const;
    // The object at the dotted path inside "data" ("data" itself without
    // one); null when "data" or what the path names is no object.
    const platform::ValueObject* objectAt(const std::optional<std::string>& path) const;
    // The server's failure: the code as a decimal integer and a text "msg".
    // None when either is missing, for the mapping's own failure instead.
    std::optional<RequestError> serverError() const;
};

// An optional sign and digits within 64 bits, as a failure code is read.
std::optional<std::int64_t> decimalCode(std::string_view text);

// The text key a refused HTTP status (or transport code) is shown with: ""
// for a status whose body decides.
std::string_view statusTextKey(int code);

}  // namespace Keelbase
