/*
 * Turns request parameters into text and computes the MD5 signature over them. Signing and the
 * handlers' parameter reads share one text function, so a value is signed just as a handler sees
 * it.
 */
#include "exchange-sim/core/RequestSigning.hpp"

#include <openssl/evp.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <boost/json/serialize.hpp>

#include "exchange-sim/core/Server.hpp"

#ifndef EXCHANGE_SIM_SIGN_CONSTANT
#error "EXCHANGE_SIM_SIGN_CONSTANT must be defined by the build"
#endif

namespace ExchangeSim {

std::string requestValueText(const boost::json::value& v) {
    if (v.is_string()) return std::string(v.as_string());
    if (v.is_int64()) return std::to_string(v.as_int64());
    if (v.is_uint64()) return std::to_string(v.as_uint64());
    if (v.is_bool()) return v.as_bool() ? "true" : "false";
    if (v.is_null()) return "";
    // Doubles, lists and objects take the serializer's form.
    return boost::json::serialize(v);
}

std::string requestParamText(const Request& request, std::string_view key) {
    if (!request.params.is_object()) return {};
    const auto* v = request.params.as_object().if_contains(key);
    return v ? requestValueText(*v) : std::string();
}

std::string expectedRequestSign(const boost::json::object& params, bool upperHex) {
    std::vector<std::string> keys;
    for (const auto& entry : params) {
        if (entry.key() != "sign") keys.emplace_back(entry.key());
    }
    // Sorted by bytes, so upper case goes before lower case and the order of sending has no
    // effect.
    std::sort(keys.begin(), keys.end());
    std::string text;
    // No separators: {"b": 2, "a": "x"} gives "axb2", and the constant follows.
    for (const auto& key : keys) text += key + requestValueText(params.at(key));
    text += EXCHANGE_SIM_SIGN_CONSTANT;
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr);
    std::string hex;
    // Two hex digits and the null that snprintf writes.
    char pair[3];
    for (unsigned int i = 0; i < length; ++i) {
        std::snprintf(pair, sizeof pair, upperHex ? "%02X" : "%02x", digest[i]);
        hex += pair;
    }
    return hex;
}

}  // namespace ExchangeSim
