#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "libs/rx/Single.hpp"
#include "platform/foundation/Value.hpp"
#include "tradehall/base/core/network/NetError.hpp"
#include "tradehall/base/core/network/NetResponse.hpp"

namespace Tradehall {

// Options of a reply mapping.
struct MapOptions {
    bool showToast = true;
    // False for a request the user did not ask for: an expired login then
    // ends as it does in the list mapping, with no login screen of its own.
    bool promptLogin = true;
    // Lets a caller take the expiry code "10021" itself by answering "10021".
    std::function<std::string()> handledCodeCallback;
    // Receives the server message of a failure that is not shown as a toast.
    std::function<void(const std::string&)> errorCallback;
    // Receives "msg" of a successful reply; the model is then built without "data".
    std::function<void(const std::string&)> msgCallback;
    // Where self-decoding starts inside "data" (keys separated by ".").
    std::optional<std::string> dataPath;
};

// The envelope check, done in one place. Each runs its side effects (toasts,
// settings, login, alerts) and answers the object a model is filled from, or
// the failure. An object of the reply is shared with it, not copied.
struct EnvelopeResult {
    std::shared_ptr<const platform::Value::Object> object;
    std::optional<rx::Error> error;
};
struct EnvelopeListResult {
    // Null for an entry that is no object; each points into `reply`.
    std::optional<std::vector<const platform::Value::Object*>> objects;
    std::shared_ptr<const platform::Value> reply;
    std::optional<rx::Error> error;
};

EnvelopeResult checkEnvelope(const NetResponse& reply, const MapOptions& options);
// Self-decoding models: "data" must be an object; `dataPath` picks inside it.
EnvelopeResult checkDecodedEnvelope(const NetResponse& reply, const MapOptions& options);
// Lists of self-decoding models: "data" must be a list.
EnvelopeListResult checkDecodedListEnvelope(const NetResponse& reply, const MapOptions& options);

// The failure handler behind every mapping: reports transport failures and
// wakes the API link alarm, then hands the same error back.
rx::Error reportRequestFailure(const rx::Error& error);
// The list mapping's variant: reports, never wakes the alarm.
rx::Error reportRequestFailureWithoutAlarm(const rx::Error& error);

// The localised status text of an HTTP status or transport code, "" when the
// code is none of the refused ones.
std::string getResponseStr(int code);

// Reply mappings on the request provider's result. A model type T offers
// `static T fromDictionary(const platform::Value::Object&)`, or one taking the
// shared object to keep parts of the reply without copying them; a
// self-decoding one `static std::optional<T> decode(const platform::Value::Object&)`.
template <typename T>
rx::Single<T> mapModel(const rx::Single<NetResponse>& reply, MapOptions options = {}) {
    return reply
        .flatMap([options = std::move(options)](const NetResponse& r) {
            auto result = checkEnvelope(r, options);
            if (result.error) return rx::Single<T>::error(*result.error);
            if constexpr (requires { T::fromDictionary(result.object); }) {
                return rx::Single<T>::just(T::fromDictionary(result.object));
            } else {
                return rx::Single<T>::just(T::fromDictionary(*result.object));
            }
        })
        .catchError([](const rx::Error& e) { return rx::Single<T>::error(reportRequestFailure(e)); });
}

template <typename T>
rx::Single<T> mapDecodedModel(const rx::Single<NetResponse>& reply, MapOptions options = {}) {
    return reply
        .flatMap([options = std::move(options)](const NetResponse& r) {
            auto result = checkDecodedEnvelope(r, options);
            if (result.error) return rx::Single<T>::error(*result.error);
            auto model = T::decode(*result.object);
            if (!model) return rx::Single<T>::error(makeError(CustomNetworkError::ParseDataError));
            return rx::Single<T>::just(std::move(*model));
        })
        .catchError([](const rx::Error& e) { return rx::Single<T>::error(reportRequestFailure(e)); });
}

template <typename T>
rx::Single<std::vector<std::optional<T>>> mapDecodedModelList(const rx::Single<NetResponse>& reply,
                                                              MapOptions options = {}) {
    using List = std::vector<std::optional<T>>;
    return reply
        .flatMap([options = std::move(options)](const NetResponse& r) {
            auto result = checkDecodedListEnvelope(r, options);
            if (result.error) return rx::Single<List>::error(*result.error);
            List list;
            list.reserve(result.objects->size());
            for (const auto& entry : *result.objects) {
                list.push_back(entry ? T::decode(*entry) : std::nullopt);
            }
            return rx::Single<List>::just(std::move(list));
        })
        .catchError([](const rx::Error& e) { return rx::Single<List>::error(reportRequestFailureWithoutAlarm(e)); });
}

}  // namespace Tradehall
