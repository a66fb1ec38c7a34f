#include "tradehall/base/core/network/EXImageUploader.hpp"

#include <ctime>

#include "keelbase/foundation/LocalizedText.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Base64.hpp"
#include "platform/foundation/Digest.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/net/HTTPClient.hpp"
#include "tradehall/base/core/network/EXLoadingPlugin.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/network/NetManager.hpp"
#include "tradehall/base/core/network/NetworkUI.hpp"

namespace Tradehall {

namespace {

using platform::Value;

constexpr double kTimeout = 10;
constexpr std::int64_t kSilentCredentialFailure = 101118;

std::string textAt(const Value::Object& dict, std::string_view key) {
    const Value* v = dict.find(key);
    return v && v->string() ? *v->string() : std::string();
}

void failToast() {
    NetworkUI::shared().showFail(Keelbase::localized("common_tip_imgUploadFail"));
}

std::string base64(const std::vector<std::uint8_t>& data) {
    return platform::base64::encode(data.data(), data.size());
}

// An RFC 1123 date of the main clock, as storage signatures take it.
std::string httpDate() {
    const auto seconds = static_cast<std::time_t>(platform::RunLoop::wallTime());
    std::tm tm{};
    gmtime_r(&seconds, &tm);
    char text[64];
    std::strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S GMT", &tm);
    return text;
}

}  // namespace

void UploadFileTokenEntity::setEntityWithDict(const Value::Object& dict) {
    AccessKeyId = textAt(dict, "AccessKeyId");
    AccessKeySecret = textAt(dict, "AccessKeySecret");
    Expiration = textAt(dict, "Expiration");
    SecurityToken = textAt(dict, "SecurityToken");
    catalog = textAt(dict, "catalog");
    bucketName = textAt(dict, "bucketName");
    ossUrl = textAt(dict, "ossUrl");
}

std::string uploadObjectKey(const UploadFileTokenEntity& entity, const std::vector<std::uint8_t>& data) {
    return entity.catalog + platform::Digest::md5Hex(base64(data), platform::HexCase::Upper) + ".png";
}

std::string uploadObjectURL(const UploadFileTokenEntity& entity, const std::string& objectKey) {
    std::string scheme;
    std::string endpoint = entity.ossUrl;
    for (const char* s : {"http://", "https://"}) {
        if (auto at = endpoint.find(s); at != std::string::npos) {
            scheme = s;
            endpoint.erase(at, std::string_view(s).size());
            break;
        }
    }
    while (!endpoint.empty() && endpoint.back() == '/') endpoint.pop_back();
    std::string key = objectKey;
    while (!key.empty() && key.front() == '/') key.erase(key.begin());
    return scheme + entity.bucketName + "." + endpoint + "/" + key;
}

UploadFileData& UploadFileData::shared() {
    return platform::AppContext::current().get<UploadFileData>();
}

void UploadFileData::fetchUploadToken(std::shared_ptr<UploadFileTokenEntity> entity, const std::string& operateType,
                                      std::function<void(bool)> completion) {
    auto manager = NetManager::sharedInstance();
    manager->request(
        EXNetworkDoctor::shared()->appApihost + "common/" + "get_image_token", std::nullopt,
        signRequestParams({{"operate_type", operateType}}), HTTPMethod::POST, false, kTimeout,
        [entity, completion](const Value& reply) {
            const Value* data = reply.find("data");
            if (!data || !data->object()) return;
            entity->setEntityWithDict(*data->object());
            if (completion) completion(true);
        },
        [completion](NetRequestResultState, const std::optional<NetError>& error) {
            if (completion) completion(false);
            if (!error || error->code != kSilentCredentialFailure) failToast();
        });
}

void UploadFileData::uploadByToken(const std::vector<std::uint8_t>& data, const UploadFileTokenEntity& entity,
                                   std::function<void(const std::map<std::string, std::string>&)> success,
                                   std::function<void()> failure, bool showLoading) {
    if (showLoading) EXLoadingOverlay::shared().acquire();
    const std::string key = uploadObjectKey(entity, data);
    const std::string address = uploadObjectURL(entity, key);
    const std::string date = httpDate();
    const std::string contentType = "image/png";
    const std::string canonical = "PUT\n\n" + contentType + "\n" + date +
                                  "\nx-oss-security-token:" + entity.SecurityToken + "\n/" + entity.bucketName + "/" +
                                  key;
    const auto mac = platform::Digest::hmacSHA1(entity.AccessKeySecret, canonical);
    auto request = platform::HTTPRequest::put(address, std::string(data.begin(), data.end()), contentType);
    request.setHeader("Date", date);
    request.setHeader("x-oss-security-token", entity.SecurityToken);
    request.setHeader("Authorization",
                      "OSS " + entity.AccessKeyId + ":" + platform::base64::encode(mac.data(), mac.size()));
    request.timeout = 60;
    ++running_;
    auto client = platform::HTTPClient::create();
    client->send(std::move(request), [this, client, showLoading, key, address, success,
                                      failure](const platform::HTTPResult& result) {
        // The client answers on the main queue, so the overlay, toasts and
        // both handlers run there.
        --running_;
        if (showLoading) EXLoadingOverlay::shared().release();
        const bool ok = result.response && result.response->statusCode >= 200 && result.response->statusCode < 300;
        if (!ok) {
            failToast();
            if (failure) failure();
            return;
        }
        auto& ui = NetworkUI::shared();
        ui.showSuccess(Keelbase::localized("common_tip_imgUploadSuccess"));
        if (success) success({{"imgUrl", key}, {"allImgUrl", address}});
    });
}

rx::Single<Value> UploadFileData::uploadImageData(Value::Object params) {
    return upload("common/upload_img", std::move(params));
}

rx::Single<Value> UploadFileData::uploadTempImageData(Value::Object params) {
    return upload("temp/common/upload_img", std::move(params));
}

rx::Single<Value> UploadFileData::upload(const std::string& path, Value::Object params) {
    return rx::Single<Value>::create([path, params](const rx::SingleObserver<Value>& observer) {
        const Value fallback(Value::Object{{"data", Value::Object{{"", ""}}}});
        NetManager::sharedInstance()->request(
            EXNetworkDoctor::shared()->appApihost + path, std::nullopt, signRequestParams(params), HTTPMethod::POST,
            false, kTimeout,
            [observer, fallback](const Value& reply) { observer.onSuccess(reply.isObject() ? reply : fallback); },
            [observer, fallback](NetRequestResultState, const std::optional<NetError>&) {
                observer.onSuccess(fallback);
            });
        return rx::Disposable();
    });
}

void EXImageUploader::upload(const std::vector<std::uint8_t>& jpeg, const std::string& operateType,
                             const std::string& resultKind) {
    upload(jpeg, operateType, resultKind, false);
}

void EXImageUploader::upload(const std::vector<std::uint8_t>& jpeg, const std::string& operateType,
                             const std::string& resultKind, bool afterFetch) {
    auto& ui = NetworkUI::shared();
    const std::string route = ui.uploadImageType();
    std::weak_ptr<EXImageUploader> weak = weak_from_this();
    if (route != "1") {
        UploadFileData::shared()
            .uploadImageData({{"imageData", base64(jpeg)}})
            .subscribe([weak, resultKind](const Value& reply) {
                auto self = weak.lock();
                if (!self) return;
                const Value* data = reply.find("data");
                if (!data || !data->object()) return;
                const Value* filename = data->find("filename");
                const Value* base = data->find("base_image_url");
                std::string result;
                if (filename && filename->string() && base && base->string()) {
                    const Value* str = data->find("filenameStr");
                    const std::string name =
                        str && str->string() && !str->string()->empty() ? *str->string() : *filename->string();
                    result = resultKind == "all" ? *base->string() + name : name;
                } else {
                    failToast();
                }
                self->rx_imgUrl.accept(result);
            })
            .disposed(disposeBag);
        return;
    }
    if (ossEntity->SecurityToken.empty()) {
        // One fetch per upload: credentials that come back without a token
        // end the attempt instead of fetching again and again.
        // Every failure publishes an empty name, so the screen waiting on it
        // unlocks instead of waiting for ever.
        if (afterFetch) {
            failToast();
            rx_imgUrl.accept(std::string());
            return;
        }
        UploadFileData::shared().fetchUploadToken(ossEntity, operateType, [weak, jpeg, resultKind](bool filled) {
            auto self = weak.lock();
            if (!self) return;
            if (filled) {
                self->upload(jpeg, "2", resultKind, true);
            } else {
                self->rx_imgUrl.accept(std::string());
            }
        });
        return;
    }
    if (ossEntity->ossUrl.empty()) {
        failToast();
        rx_imgUrl.accept(std::string());
        return;
    }
    UploadFileData::shared().uploadByToken(
        jpeg, *ossEntity,
        [weak, resultKind](const std::map<std::string, std::string>& result) {
            auto self = weak.lock();
            if (!self) return;
            auto it = result.find(resultKind == "all" ? "allImgUrl" : "imgUrl");
            if (it != result.end()) self->rx_imgUrl.accept(it->second);
        },
        [weak] {
            auto self = weak.lock();
            if (!self) return;
            self->rx_imgUrl.accept(std::string());
            UploadFileData::shared().fetchUploadToken(self->ossEntity, "2");
        },
        true);
}

}  // namespace Tradehall
