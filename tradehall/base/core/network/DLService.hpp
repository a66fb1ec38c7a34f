#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Value.hpp"

namespace Tradehall {

// A file to fetch from object storage: a line-list file of either bucket, or
// a language pack at a full address. No common headers, no signature, no
// envelope check.
struct DLService {
    enum class Kind { downloadAsset, downloadCustomAsset, downloadLan };
    Kind kind = Kind::downloadAsset;
    std::string value;  // the asset name, or the address

    static DLService downloadAsset(std::string assetName) { return {Kind::downloadAsset, std::move(assetName)}; }
    static DLService downloadCustomAsset(std::string assetName) {
        return {Kind::downloadCustomAsset, std::move(assetName)};
    }
    static DLService downloadLan(std::string url) { return {Kind::downloadLan, std::move(url)}; }

    // The two bucket addresses of this build.
    static std::string lineListBucket();
    static std::string customLineListBucket();

    // The address fetched; nothing when it cannot be used (a language pack
    // must be https).
    std::optional<std::string> url() const;

    // Where files land: the documents folder, else the temporary one.
    static std::filesystem::path destinationDirectory();
    // A name from outside that may become a file name: a plain base name of
    // letters, digits, ".", "_" and "-", neither "." nor "..".
    static bool isSafeFileName(const std::string& name);

    using Completion = std::function<void(const std::optional<std::filesystem::path>& file, const std::string& error)>;
    // Downloads and answers once on the main queue. `languagePackName` is the
    // name a language pack is stored under; the custom list takes its name
    // from the host holder.
    void request(Completion completion, const std::string& languagePackName = {}) const;
};

// A line-list file's records.
struct EXSpecialModel {
    std::string host, force_domain, cer;
    bool isRoot = true;
};
struct EXTestModel {
    std::string host, saas_domain, saas_cer_fileName;
};
struct EXLinkModel {
    std::string hostName, hostFileName;
};
struct EXNetworkHostsModel {
    std::vector<EXSpecialModel> special_list;
    std::vector<EXTestModel> test_list;
    std::vector<EXLinkModel> links;
    std::vector<EXLinkModel> ws_links;
    std::string saas_domain;
    std::string saas_cer_fileName;
    bool android_on = false;
    bool ios_on = true;
    long long retryCount = 5;
    long long retryInterval = 10;
    long long differance = 500;
    std::string merge_open = "0";

    // Fills by key name; list fields that hold anything but objects are
    // taken item by item, skipping what is not an object.
    static EXNetworkHostsModel fromDictionary(const platform::Value::Object& dict);
};

}  // namespace Tradehall
