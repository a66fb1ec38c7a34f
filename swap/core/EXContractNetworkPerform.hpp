#pragma once

#include "keelbase/net/MoneyAction.hpp"
#include "keelbase/net/RequestOutcome.hpp"
#include "platform/core/Log.hpp"
#include "swap/core/EXContractNetwork.hpp"

// The frame every contract operation shares; for the client's own files.
namespace Swap::contractnet {

// Maps `request` with the first mapper, hands the record to `success` and the
// error to `failure`; the subscription is returned for the caller to keep or drop.
template <typename Model>
inline rx::Disposable performMapped(const EXContractApiEndPoint& endpoint, bool showError,
                                    std::function<void(const Model&)> success, EXContractNetwork::Failure failure) {
    auto request = EXSNetWorkService::networkApi()->request(endpoint);
    return exs_MJObjectMap<Model>(request, showError)
        .subscribe(
            [success = std::move(success)](const Model& model) {
                if (success) success(model);
            },
            [failure = std::move(failure)](const rx::Error& error) {
                if (failure) failure(EXContractNetwork::contractError(error));
            });
}

// As `performMapped`, run as a money action: false, with nothing sent, while
// the action is held. A reply ends it; a lost one leaves its outcome unknown,
// and neither closure runs.
template <typename Model>
inline bool performMoney(Keelbase::MoneyAction& action, const EXContractApiEndPoint& endpoint,
                         std::function<void(const Model&)> success, EXContractNetwork::Failure failure) {
    return action.run<Model>(
        endpoint.row(), exs_MJObjectMap<Model>(EXSNetWorkService::networkApi()->request(endpoint), true),
        [success = std::move(success)](const Model& model) {
            if (success) success(model);
        },
        [failure = std::move(failure)](const rx::Error& error) {
            if (failure) failure(EXContractNetwork::contractError(error));
        });
}

template <typename Model>
inline void performCustom(const EXContractApiEndPoint& endpoint, std::function<void(const Model&)> success,
                          EXContractNetwork::Failure failure) {
    auto request = EXSNetWorkService::networkApi()->request(endpoint);
    exs_customObjectMap<Model>(request, true)
        .subscribe(
            [success = std::move(success)](const Model& model) {
                if (success) success(model);
            },
            [failure = std::move(failure)](const rx::Error& error) {
                if (failure) failure(EXContractNetwork::contractError(error));
            });
}

// Completion-style: true on a mapped reply, false otherwise; `print` writes
// the error to the console first.
inline void performCompletion(const EXContractApiEndPoint& endpoint, EXContractNetwork::Completion completion,
                              bool print) {
    auto request = EXSNetWorkService::networkApi()->request(endpoint);
    exs_MJObjectMap<EXSVoidModel>(request, true)
        .subscribe(
            [completion](const EXSVoidModel&) {
                if (completion) completion(true);
            },
            [completion, print, name = endpoint.caseName()](const rx::Error& error) {
                if (print) platform::log(platform::LogLevel::Info, name + " failed: " + error.message);
                if (completion) completion(false);
            });
}

}  // namespace Swap::contractnet
