#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "libs/rx/Error.hpp"

namespace Keelbase {

// A reply mapping's own failure, kept by the raw text its enumeration gives
// it. It equals any case of such an enumeration (one offering `rawValue`)
// with the same raw text, so each stack reads it with its own names.
struct MappingFailure {
    std::string raw;

    bool operator==(const MappingFailure&) const = default;
    template <typename E>
    requires requires(E e) { rawValue(e); }
    bool operator==(E e) const { return std::string_view(raw) == std::string_view(rawValue(e)); }
};

// Every way a request of either stack fails, as one value: streams carry it
// inside rx::Error, direct requests and the contract client's closures hand
// it on as it is. The transport's own error becomes one where it arrives.
struct [[nodiscard]] RequestError {
    enum class Kind {
        Transport,       // no network, timeout, refused, cancelled, no host; for a direct request also a refused status
        RequestMapping,  // the request could not be built; nothing was sent
        JSONDecoding,    // the reply body is not JSON
        Server,          // the server's failure code (or the HTTP status) with its message
        Mapping,         // a reply mapping's own failure, in `custom`

        // The contract framework's names for the same kinds.
        transport = Transport,
        parse = JSONDecoding,
        server = Server,
        custom = Mapping,
    };
    // The domain of a server failure raised by a reply mapping.
    static constexpr const char* kServerDomain = "CustomNetworkError";

    Kind kind = Kind::Transport;
    std::string domain;
    // The transport's code, or the server's (or the HTTP status for a refused reply).
    std::int64_t code = 0;
    std::string message;
    std::optional<int> statusCode;  // the HTTP status, when a reply came
    // The address of the request that failed, without anything a log must not show.
    std::string failingURL;
    std::optional<MappingFailure> custom;

    static RequestError server(std::int64_t code, std::string message);
    static RequestError layer(Kind kind, std::int64_t code, std::string message, std::string failingURL);
    // A mapping's failure, by the raw text of its case.
    template <typename E>
    static RequestError mapping(E failure) {
        RequestError error;
        error.kind = Kind::Mapping;
        error.message = std::string(rawValue(failure));
        error.custom = MappingFailure{error.message};
        return error;
    }
    // The contract framework's name of `mapping`.
    template <typename E>
    static RequestError of(E failure) {
        return mapping(failure);
    }

    // The failure as it travels in a stream.
    rx::Error wrapped() const;
    // The request failure a stream error carries; null when it carries another.
    static const RequestError* from(const rx::Error& error) { return error.as<RequestError>(); }

    bool operator==(const RequestError&) const = default;
};

}  // namespace Keelbase
