#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "libs/rx/BehaviorRelay.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "libs/rx/Single.hpp"
#include "platform/foundation/Value.hpp"

namespace Tradehall {

// Temporary object-storage credentials the API hands out.
struct UploadFileTokenEntity {
    std::string AccessKeyId;
    std::string AccessKeySecret;
    std::string Expiration;
    std::string SecurityToken;  // empty: no credentials yet
    std::string catalog;
    std::string ossUrl;  // with its scheme
    std::string bucketName;

    void setEntityWithDict(const platform::Value::Object& dict);
};

// The object key of uploaded data: the catalog and the upper-case MD5 of the
// data's Base64 text, ".png" whatever the format.
std::string uploadObjectKey(const UploadFileTokenEntity& entity, const std::vector<std::uint8_t>& data);
// The object's address: the endpoint's scheme, the bucket as the first label,
// the endpoint host, then the key after exactly one "/".
std::string uploadObjectURL(const UploadFileTokenEntity& entity, const std::string& objectKey);

// Credentials, object-storage puts and API uploads. One shared instance.
class UploadFileData {
public:
    static UploadFileData& shared();

    // Fills the entity with fresh credentials; the completion hears true once
    // filled, false when the request failed.
    void fetchUploadToken(std::shared_ptr<UploadFileTokenEntity> entity, const std::string& operateType,
                          std::function<void(bool)> completion = {});
    // Stores the data in the entity's bucket; success receives {"imgUrl": key,
    // "allImgUrl": address}. Both handlers run on the main queue.
    void uploadByToken(const std::vector<std::uint8_t>& data, const UploadFileTokenEntity& entity,
                       std::function<void(const std::map<std::string, std::string>&)> success,
                       std::function<void()> failure, bool showLoading);
    // Posts the parameters to the API's upload path: exactly one reply
    // object, {"data": {"": ""}} when there is none. Never fails.
    rx::Single<platform::Value> uploadImageData(platform::Value::Object params);
    rx::Single<platform::Value> uploadTempImageData(platform::Value::Object params);

    // Object-storage puts still running.
    std::size_t runningUploads() const { return running_; }

private:
    rx::Single<platform::Value> upload(const std::string& path, platform::Value::Object params);
    std::size_t running_ = 0;
};

// Uploads a picked image for a screen and publishes the server's name for it.
class EXImageUploader : public std::enable_shared_from_this<EXImageUploader> {
public:
    static std::shared_ptr<EXImageUploader> create() { return std::make_shared<EXImageUploader>(); }

    // `jpeg` is the compressed image; `resultKind` "all" wants the full
    // address, anything else the bare name. The result lands in `rx_imgUrl`.
    void upload(const std::vector<std::uint8_t>& jpeg, const std::string& operateType, const std::string& resultKind);

    rx::DisposeBag disposeBag;
    std::shared_ptr<UploadFileTokenEntity> ossEntity = std::make_shared<UploadFileTokenEntity>();
    rx::BehaviorRelay<std::string> rx_imgUrl{std::string()};

private:
    void upload(const std::vector<std::uint8_t>& jpeg, const std::string& operateType, const std::string& resultKind,
                bool afterFetch);
};

}  // namespace Tradehall
