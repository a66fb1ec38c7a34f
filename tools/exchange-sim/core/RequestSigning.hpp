#pragma once

#include <string>
#include <string_view>

#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

namespace ExchangeSim {

struct Request;

// A parameter value as the signature and the handlers read it: texts as they
// are, numbers and booleans as written, null as "".
std::string requestValueText(const boost::json::value& value);
// A request parameter as text; "" when the request has no such parameter.
std::string requestParamText(const Request& request, std::string_view key);
// The signature a request must carry: MD5 of every parameter but "sign",
// sorted by key as key and value text, followed by the signing constant; hex
// in upper case for the main API, lower case for the contract API.
std::string expectedRequestSign(const boost::json::object& params, bool upperHex);

}  // namespace ExchangeSim
