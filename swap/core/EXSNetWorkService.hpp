#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "libs/rx/Single.hpp"
#include "platform/foundation/Value.hpp"
#include "platform/net/NetworkError.hpp"
#include "swap/core/EXContractApiEndPoint.hpp"

namespace platform {
class HTTPClient;
}

namespace Swap {

// The reply errors the mapping raises itself.
enum class EXSCustomNetworkError { ParseJSONError, ExpireTokenError, openOrderTipError, ParseDataError, CaptchaError };
std::string_view rawValue(EXSCustomNetworkError error);
std::optional<EXSCustomNetworkError> customNetworkErrorFromRaw(std::string_view raw);

// Why a contract request failed, carried in the stream's error.
struct EXSError {
    enum class Kind {
        custom,     // one of EXSCustomNetworkError
        server,     // the server's code and message, domain "CustomNetworkError"
        transport,  // the request never got a reply (or got no host)
        parse,      // the reply's body is no JSON
    };
    Kind kind = Kind::custom;
    std::optional<EXSCustomNetworkError> custom;
    int code = 0;
    std::string message;
    std::string domain;
    // The address a transport failure happened on.
    std::string url;

    static EXSError of(EXSCustomNetworkError error);
    static EXSError server(int code, std::string message);
    rx::Error wrapped() const;
    // The contract error inside a stream error, if any.
    static const EXSError* from(const rx::Error& error) { return error.as<EXSError>(); }
};

// A reply as the HTTP client delivered it.
struct EXSRawReply {
    int statusCode = 0;
    std::string body;
    std::string url;
};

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
// POSTs and brackets each with its loading indicator. Replies arrive on the
// main queue.
class EXSNetWorkService {
public:
    // The one provider, `networkApi`.
    static std::shared_ptr<EXSNetWorkService> networkApi();
    static void setPresenter(std::shared_ptr<EXSReplyPresenter> presenter);
    static EXSReplyPresenter& presenter();

    EXSNetWorkService();
    // Cold: the request is built, signed and sent when subscribed; disposal
    // cancels it. An unconfigured host fails locally with a transport error.
    rx::Single<EXSRawReply> request(const EXContractApiEndPoint& endpoint) const;

private:
    std::shared_ptr<platform::HTTPClient> client_;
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
