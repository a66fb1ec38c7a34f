#pragma once

#include <memory>

#include "libs/rx/Single.hpp"
#include "platform/foundation/Value.hpp"

namespace Tradehall {

// The model of a request whose success is all that matters; "data" is dropped.
struct EXVoidModel {
    static EXVoidModel fromDictionary(const platform::Value::Object&) { return {}; }
};

// A reply whose "data" is a bare list of objects: the entries as they came.
struct CommonAryModel {
    platform::Value::Array dictAry;

    static CommonAryModel fromDictionary(const platform::Value::Object& dict);
};

// A screen that can show and hide its loading indicator.
class LoadingHudHost {
public:
    virtual ~LoadingHudHost() = default;
    virtual void showLoadingHud() = 0;
    // Hides the indicator a moment later; harmless when none is shown.
    virtual void hideLoadingHud() = 0;
};

// Shows the host's indicator while the request runs and hides it after a
// success, a failure or a disposal. The host is kept until then. Without a
// host the request runs as it is, with no indicator.
template <typename T>
rx::Single<T> withLoadingHud(const rx::Single<T>& single, std::shared_ptr<LoadingHudHost> host) {
    if (!host) return single;
    auto onMain = [host](void (LoadingHudHost::*action)()) {
        return [host, action] { platform::DispatchQueue::main().async([host, action] { (host.get()->*action)(); }); };
    };
    auto hide = onMain(&LoadingHudHost::hideLoadingHud);
    return single.doOn(rx::SingleHooks<T>{
        .onSuccess = [hide](const T&) { hide(); },
        .onError = [hide](const rx::Error&) { hide(); },
        .onSubscribe = onMain(&LoadingHudHost::showLoadingHud),
        .onSubscribed = {},
        .onDispose = hide,
    });
}

}  // namespace Tradehall
