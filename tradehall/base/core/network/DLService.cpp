#include "tradehall/base/core/network/DLService.hpp"

#include <atomic>
#include <system_error>

#include "platform/foundation/Folders.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/net/HTTPClient.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"

#ifndef TRADEHALL_LINE_BUCKET
#define TRADEHALL_LINE_BUCKET "https://lines.tradehall.example/"
#endif
#ifndef TRADEHALL_CUSTOM_LINE_BUCKET
#define TRADEHALL_CUSTOM_LINE_BUCKET "https://lines.tradehall.example/domain/"
#endif

namespace Tradehall {

namespace {

using platform::Value;

std::string text(const Value::Object& d, std::string_view key, std::string fallback = {}) {
    const Value* v = d.find(key);
    if (!v || v->isNull()) return fallback;
    return v->string() ? *v->string() : v->toText();
}

bool flag(const Value::Object& d, std::string_view key, bool fallback) {
    const Value* v = d.find(key);
    return v && !v->isNull() ? v->toBool() : fallback;
}

long long integer(const Value::Object& d, std::string_view key, long long fallback) {
    const Value* v = d.find(key);
    return v && !v->isNull() ? v->toInt64() : fallback;
}

template <typename T, typename F>
std::vector<T> list(const Value::Object& d, std::string_view key, F make) {
    std::vector<T> out;
    const Value* v = d.find(key);
    if (!v || !v->array()) return out;
    for (const auto& item : *v->array()) {
        if (const auto* o = item.object()) out.push_back(make(*o));
    }
    return out;
}

}  // namespace

std::string DLService::lineListBucket() {
    return TRADEHALL_LINE_BUCKET;
}
std::string DLService::customLineListBucket() {
    return TRADEHALL_CUSTOM_LINE_BUCKET;
}

std::optional<std::string> DLService::url() const {
    std::string address;
    switch (kind) {
        case Kind::downloadAsset:
            address = lineListBucket() + value;
            break;
        case Kind::downloadCustomAsset:
            address = customLineListBucket() + value;
            break;
        case Kind::downloadLan:
            address = value;
            break;
    }
    auto parsed = platform::URL::parse(address);
    if (!parsed || parsed->scheme() != "https" || !parsed->hasHost()) return std::nullopt;
    return parsed->string();
}

std::filesystem::path DLService::destinationDirectory() {
    static const std::filesystem::path dir = [] {
        auto documents = platform::Folders::documentsDirectory();
        return documents.empty() ? platform::Folders::temporaryDirectory() : documents;
    }();
    return dir;
}

bool DLService::isSafeFileName(const std::string& name) {
    if (name.empty() || name == "." || name == ".." || name.size() > 255) return false;
    return name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789._-") ==
           std::string::npos;
}

void DLService::request(Completion completion, const std::string& languagePackName) const {
    auto fail = [completion](std::string why) {
        platform::DispatchQueue::main().async([completion, why] { completion(std::nullopt, why); });
    };
    auto address = url();
    if (!address) return fail("unusable address");
    std::string name;
    if (kind == Kind::downloadCustomAsset) name = EXNetworkDoctor::shared()->customLineListFileName();
    if (kind == Kind::downloadLan) name = languagePackName;
    // The asset's name comes from the reply; the others must be safe now.
    if (kind != Kind::downloadAsset && !isSafeFileName(name)) return fail("no usable file name");

    static std::atomic<unsigned> counter{0};
    const auto dir = destinationDirectory();
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    const auto temp = dir / (".download-" + std::to_string(++counter));
    platform::HTTPRequest request = platform::HTTPRequest::get(*address);
    request.destination = temp;
    auto client = platform::HTTPClient::create();
    const Kind k = kind;
    client->send(std::move(request), [client, completion, temp, dir, name, k](const platform::HTTPResult& r) {
        std::error_code ec;
        if (!r.response || r.response->file.empty()) {
            std::filesystem::remove(temp, ec);
            completion(std::nullopt, r.error ? r.error->message : "HTTP " + std::to_string(r.response->statusCode));
            return;
        }
        const std::string finalName = k == Kind::downloadAsset ? r.response->suggestedFilename() : name;
        if (!isSafeFileName(finalName)) {
            std::filesystem::remove(temp, ec);
            completion(std::nullopt, "no usable file name");
            return;
        }
        const auto target = dir / finalName;
        std::filesystem::rename(temp, target, ec);
        if (ec) {
            std::filesystem::remove(temp, ec);
            completion(std::nullopt, "cannot store the file");
            return;
        }
        completion(target, {});
    });
}

EXNetworkHostsModel EXNetworkHostsModel::fromDictionary(const Value::Object& d) {
    EXNetworkHostsModel m;
    m.special_list = list<EXSpecialModel>(d, "special_list", [](const Value::Object& o) {
        return EXSpecialModel{text(o, "host"), text(o, "force_domain"), text(o, "cer"), flag(o, "isRoot", true)};
    });
    m.test_list = list<EXTestModel>(d, "test_list", [](const Value::Object& o) {
        return EXTestModel{text(o, "host"), text(o, "saas_domain"), text(o, "saas_cer_fileName")};
    });
    auto link = [](const Value::Object& o) { return EXLinkModel{text(o, "hostName"), text(o, "hostFileName")}; };
    m.links = list<EXLinkModel>(d, "links", link);
    m.ws_links = list<EXLinkModel>(d, "ws_links", link);
    m.saas_domain = text(d, "saas_domain");
    m.saas_cer_fileName = text(d, "saas_cer_fileName");
    m.android_on = flag(d, "android_on", false);
    m.ios_on = flag(d, "ios_on", true);
    m.retryCount = integer(d, "retryCount", 5);
    m.retryInterval = integer(d, "retryInterval", 10);
    m.differance = integer(d, "differance", 500);
    m.merge_open = text(d, "merge_open", "0");
    return m;
}

}  // namespace Tradehall
