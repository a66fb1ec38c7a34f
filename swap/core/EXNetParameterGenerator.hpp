#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/foundation/Value.hpp"
#include "platform/net/HTTPClient.hpp"

namespace Swap {

// A request's parameters: texts, integers (JSON numbers) and booleans.
using EXRequestParams = platform::ValueObject;

// Signs the contract API's parameters and builds its header family.
class EXNetParameterGenerator {
public:
    // The parameters with "time" (whole seconds, as text) and "sign" added.
    // Every request is signed afresh: the reuse key of a few cases names the
    // request but never brings back an earlier request's time and signature.
    static EXRequestParams generateParamter(EXRequestParams params, const std::optional<std::string>& key = {});
    // Lower-case hex MD5 of the sorted key/value text and the signing constant.
    static std::string dealSign(const EXRequestParams& params);
    // The text `dealSign` digests, without the constant (tests and benchmarks; never logged).
    static std::string signText(const EXRequestParams& params);
    static std::string md5(std::string_view text);
    // The header family of one request, built afresh.
    static platform::HTTPHeaders getHeaderParams();
};

class EXBasicParameter {
public:
    // The persisted device identifier ("EX_XUUID"), made from the vendor
    // identifier on first use.
    static std::string getUUID();
};

// The signing constant of this build, shared with the server. Never print it.
const std::string& contractSigningConstant();

}  // namespace Swap
