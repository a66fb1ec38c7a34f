#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "keelbase/api/ApiTable.hpp"
#include "keelbase/net/ApiRequest.hpp"
#include "keelbase/net/ApiValues.hpp"
#include "tradehall/base/core/network/NetManager.hpp"

namespace Tradehall {

// How a request carries its parameters (Plain: no parameters, no signature,
// no common headers).
using ParameterEncoding = Keelbase::ParameterEncoding;

// One concrete request of an endpoint set, built afresh for every send.
struct Endpoint {
    std::string caseName;  // the set's case, as the set names it
    std::string baseURL;   // absolute text, read from the host holder when built
    std::string path;      // appended to the base unchanged
    HTTPMethod method = HTTPMethod::POST;
    RequestParams params;  // signed, unless Plain
    ParameterEncoding encoding = ParameterEncoding::JSONBody;
    HeaderParams headers;
    // One of the main set's cases that never show the loading indicator.
    bool quiet = false;

    // base + "/" + path, one "/" between them; nothing when the base is no
    // http(s) address with a host.
    std::optional<std::string> url() const;
    // The plugin's key of the request: base text directly followed by the path.
    std::string requestKey() const { return baseURL + path; }
};

// One case of an endpoint set before it is sent: what the set's table gives.
struct EndpointCase {
    std::string name;
    std::string path;
    HTTPMethod method = HTTPMethod::POST;
    RequestParams params;  // unsigned
    // The case merges the captcha fields of the server's captcha choice.
    bool mergesCaptcha = false;
    // The case's own base address instead of the set's.
    std::optional<std::string> ownBaseURL;
    // Which address of the selected line it goes to.
    Keelbase::ApiHost host = Keelbase::ApiHost::App;
    // The case's row of the API table; none for a case the table lacks.
    const Keelbase::ApiRow* tableRow = nullptr;

    // That row, for a money action to send the case by.
    const Keelbase::ApiRow& row() const { return tableRow ? *tableRow : Keelbase::ApiTable::noRow(); }
    bool operator==(const EndpointCase&) const = default;
};

// Builders hand values by key or in their row's order, held to their row
// (keelbase/net/ApiValues.hpp).
using Keelbase::ApiOrdered;
using Keelbase::ApiValues;
using Keelbase::nonEmpty;
using Keelbase::onlyIf;

// A case as the declared API table has it: path, method and host from the
// set's row of that name (`variant` picks among rows of one case), the
// parameters the builder's values under the row's keys.
EndpointCase declaredCase(std::string_view set, std::string name, const ApiValues& values, bool mergesCaptcha,
                          std::size_t variant = 0);
// The same with the values in the order of the row's keys.
EndpointCase orderedCase(std::string_view set, std::string name, const ApiOrdered& values, bool mergesCaptcha,
                         std::size_t variant = 0);
// The same with a map the caller wrote itself, passed through as it is.
EndpointCase declaredCaseWithMap(std::string_view set, std::string name, RequestParams params, bool mergesCaptcha,
                                 std::size_t variant = 0);
// The address of the selected line a declared host stands for, read now; ""
// for a host the case names itself.
std::string declaredHostAddress(Keelbase::ApiHost host);

}  // namespace Tradehall

namespace Tradehall {

// Writes a map for the one builder that passes its caller's map through as it
// is: the red packet's payment, made from the fields of its creation reply.
class ParamBuilder {
public:
    void add(const std::string& key, const std::string& value) { params_.set(key, value); }
    void add(const std::string& key, const char* value) { params_.set(key, std::string(value)); }
    void add(const std::string& key, long long value) { params_.set(key, value); }
    // Only when the optional value is there (an empty text counts).
    void ifPresent(const std::string& key, const std::optional<std::string>& value) {
        if (value) add(key, *value);
    }
    void ifPresent(const std::string& key, const std::optional<long long>& value) {
        if (value) add(key, *value);
    }
    void ifNotEmpty(const std::string& key, const std::string& value) {
        if (!value.empty()) add(key, value);
    }
    // Only when there and not empty.
    void ifGiven(const std::string& key, const std::optional<std::string>& value) {
        if (value && !value->empty()) add(key, *value);
    }
    RequestParams take() { return std::move(params_); }

private:
    RequestParams params_;
};

}  // namespace Tradehall
