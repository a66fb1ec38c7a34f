#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "keelbase/net/ApiRequest.hpp"
#include "keelbase/net/RequestCore.hpp"
#include "keelbase/net/RequestError.hpp"
#include "libs/rx/Single.hpp"
#include "platform/foundation/Value.hpp"
#include "platform/net/NetworkError.hpp"
#include "swap/core/EXContractApiEndPoint.hpp"

namespace Swap {

// The reply errors the mapping raises itself.
enum class EXSCustomNetworkError { ParseJSONError, ExpireTokenError, openOrderTipError, ParseDataError, CaptchaError };
std::string_view rawValue(EXSCustomNetworkError error);
std::optional<EXSCustomNetworkError> customNetworkErrorFromRaw(std::string_view raw);

// Why a contract request failed: the system's one request failure, read with
// the framework's names (`Kind::custom`, `server`, `transport`, `parse`;
// `EXSError::of` for a mapping's own failure).
using EXSError = Keelbase::RequestError;

// A reply as the HTTP client delivered it.
using EXSRawReply = Keelbase::ApiReply;

// What the request path shows the user, handed in by the host of the
// framework's screens; tests pass a recorder.
class EXSReplyPresenter {
public:
    virtual ~EXSReplyPresenter() = default;
    virtual void showFail(const std::string& message) = 0;
    // A one-button alert with a title.
    virtual void showSingleAlert(const std::string& title, const std::string& message, const std::string& button) = 0;
    virtual void showLoading(EXLoadingIndicator where) = 0;
    virtual void hideLoading(EXLoadingIndicator where) = 0;
};

// The kit's toasts, alerts and loading indicators.
class EXSKitPresenter : public EXSReplyPresenter {
public:
    void showFail(const std::string& message) override;
    void showSingleAlert(const std::string& title, const std::string& message, const std::string& button) override;
    void showLoading(EXLoadingIndicator where) override;
    void hideLoading(EXLoadingIndicator where) override;
};

// The framework's request provider: sends contract endpoints as signed JSON
// POSTs through the request core and brackets each with its loading
// indicator. Replies arrive on the main queue.
class EXSNetWorkService {
public:
    // The one provider, `networkApi`, of the running application.
    static std::shared_ptr<EXSNetWorkService> networkApi();
    // Hands in what the request path shows (none: the kit's own), for the
    // running application.
    static void setPresenter(std::shared_ptr<EXSReplyPresenter> presenter);
    static EXSReplyPresenter& presenter();

    EXSNetWorkService();
    // Cold: the request is built, signed and sent when subscribed; disposal
    // cancels it. An unconfigured host fails locally with a transport error.
    rx::Single<EXSRawReply> request(const EXContractApiEndPoint& endpoint) const;

private:
    std::shared_ptr<Keelbase::RequestCore> core_;
};

// The localised text of an HTTP status or transport code, or "".
std::string getResponseStr(int code);

// The forced logout: the account goes, the user's data is cleared and the
// host is told with "Logout_notification_name".
void exsForceLogout();
// The user-data clearing of every logout: the person store, the stored user
// configuration, the asset page's address and the stream's tasks.
void exsClearUserData();

// The first mapper: the envelope's data as the object a record is filled
// from, or the failure the code calls for.
rx::Single<platform::ValueObject> exs_MJObjectMap(rx::Single<EXSRawReply> reply, bool showError);
// The second mapper: the data (at the dotted `designatedPath`) as an object.
rx::Single<platform::ValueObject> exs_customObjectMap(rx::Single<EXSRawReply> reply, bool showError,
                                                      std::function<std::string()> customHandleCode = {},
                                                      std::optional<std::string> designatedPath = std::nullopt);

// The mappers with a record type filled by `Model::fromDictionary`.
template <typename Model>
rx::Single<Model> exs_MJObjectMap(rx::Single<EXSRawReply> reply, bool showError) {
    return exs_MJObjectMap(std::move(reply), showError).map([](const platform::ValueObject& object) {
        return Model::fromDictionary(object);
    });
}

template <typename Model>
rx::Single<Model> exs_customObjectMap(rx::Single<EXSRawReply> reply, bool showError,
                                      std::function<std::string()> customHandleCode = {},
                                      std::optional<std::string> designatedPath = std::nullopt) {
    return exs_customObjectMap(std::move(reply), showError, std::move(customHandleCode), std::move(designatedPath))
        .map([](const platform::ValueObject& object) { return Model::fromDictionary(object); });
}

// The reply for requests whose data is not needed.
struct EXSVoidModel {
    static EXSVoidModel fromDictionary(const platform::ValueObject&) { return {}; }
};

}  // namespace Swap
