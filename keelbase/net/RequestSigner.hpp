#pragma once

#include <string>

#include "platform/foundation/Digest.hpp"
#include "platform/foundation/Value.hpp"

namespace Keelbase {

// The one request signing of both stacks: "time" (whole epoch seconds, as
// text) and "sign", the MD5 of every key in byte order followed by its
// value's text, then the host's signing constant. Each host's adapter hands
// in its own constant and digest case; the kit builds none in.
class RequestSigner {
public:
    struct Scheme {
        // Shared with the server. Never printed.
        std::string constant;
        platform::HexCase hexCase = platform::HexCase::Lower;
        // An earlier "sign" is dropped before signing instead of taking part.
        bool replacesSign = false;
    };

    explicit RequestSigner(Scheme scheme) : scheme_(std::move(scheme)) {}

    // The parameters with "time" and "sign" set, signed at `now` (epoch seconds).
    platform::ValueObject sign(platform::ValueObject params, double now) const;
    // The parameters signed at the clock's wall time.
    platform::ValueObject sign(platform::ValueObject params) const;
    // The signature of the parameters as they stand.
    std::string signature(const platform::ValueObject& params) const;

    // The text the signature digests, without the constant: for tests and
    // benchmarks, never for logs.
    static std::string signText(const platform::ValueObject& params);
    // A value as the signature and a query string read it: a text as it is,
    // an integer as its digits, "true" or "false", nothing for the rest.
    static void appendValueText(std::string& out, const platform::Value& value);
    static std::string valueText(const platform::Value& value);

    const std::string& constant() const { return scheme_.constant; }

private:
    Scheme scheme_;
};

}  // namespace Keelbase
