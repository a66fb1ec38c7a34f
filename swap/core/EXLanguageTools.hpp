#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "keelbase/foundation/LatestRequest.hpp"

namespace platform {
class Bundle;
class HTTPClient;
}  // namespace platform

namespace Swap {

struct EXTextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};
using EXTextMap = std::unordered_map<std::string, std::string, EXTextHash, std::equal_to<>>;

// The framework's texts: the contract language, its built-in string tables
// with English as the floor, and the downloaded language file of the kit's
// language, which wins over the tables. Used on the main thread.
class EXLanguageTools {
public:
    // The largest language file taken; a larger one is dropped unread.
    static constexpr std::size_t kMaxLanguageFileBytes = 8u * 1024u * 1024u;

    static EXLanguageTools& shareInstance();
    ~EXLanguageTools();

    // The text of a key; the key itself when no table knows it. Texts are
    // normalised templates, to be filled only with `Keelbase::formatWithArguments`.
    static std::string getString(std::string_view key);
    // The built-in tables' text, without the downloaded texts.
    static std::string getDfString(std::string_view key);
    // The text of a key filled with the arguments. A downloaded text whose
    // placeholders differ from the built-in one's is not used as a template.
    static std::string getFilledString(std::string_view key, const std::vector<std::string>& arguments);
    // A label and its value joined as the kit's language writes them: the
    // full-width colon in Chinese and Japanese, a colon and a space elsewhere.
    static std::string labelled(std::string_view label, std::string_view value);

    void initUserLanguage();
    // Switches to a language given in hyphen form ("en-US").
    void setLanguage(std::string_view langeuage);
    void setToEnglish();
    // Downloads the language file of the kit's language when the public
    // information lists one: https only (plain http only to this machine).
    void tryDownloadCurrentLan();
    // Takes the downloaded file's texts of the kit's language.
    void readLocalFile();

    // Downloads that have ended, taken or not.
    std::uint64_t finishedDownloads() const { return finishedDownloads_; }

    // Where downloaded language files are kept.
    static std::filesystem::path downloadDirectory();

    std::shared_ptr<platform::Bundle> bundle;
    std::shared_ptr<platform::Bundle> localBundle;
    EXTextMap currentLanDic;

private:
    EXLanguageTools();
    std::string lookup(std::string_view key);
    std::string builtIn(std::string_view key);
    // The shipped tables' text, never a downloaded one, read afresh.
    std::string shippedText(std::string_view key) const;

    std::shared_ptr<platform::HTTPClient> client_;
    // Only the latest download's reply is taken.
    Keelbase::LatestRequest download_;
    std::uint64_t finishedDownloads_ = 0;
};

// The keys of the contract texts that the kit's shared table shows, applied again.
void updateContractLan();

}  // namespace Swap
