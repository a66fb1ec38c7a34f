#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/Value.hpp"
#include "tradehall/shell/language/EXAppConfigVM.hpp"

namespace Tradehall {

// The text of every visible key: the downloaded pack of the current
// language, then the current language's bundle, then English. Packs are
// stored in the settings under "dl_<pack key>"; lookups keep the current pack
// and the bundle answers in memory and drop them when the settings, the
// language or the bundle change. Main thread.
class LanguageTools {
public:
    static LanguageTools& shareInstance();

    static std::string getString(std::string_view key);
    static std::string getStringWithKey(std::string_view key) { return getString(key); }
    // From the bundles only.
    static std::string getDfString(std::string_view key);
    // Keys the bundles had no text for since the last reset, each once: a
    // label showing one of them shows its key.
    static std::vector<std::string> unresolvedKeys();
    // The two Chinese-script languages.
    static bool isHan();
    static std::string getPhoneLanguage(bool ignoreServer);

    // The two spellings of a language code.
    static std::string packKey(std::string_view code);
    static std::string hyphenForm(std::string_view code);
    // A code that may name a file: letters, then "_" or "-" parts.
    static bool isValidLanguageCode(std::string_view code);

    bool supportLan(std::string_view code) const;
    // The pack address the configuration lists for the language, or "".
    std::string isOnlineLanSupported(std::string_view code) const;
    bool needDownLandLan(std::string_view code) const;
    // Downloads the pack, stores it, switches to the language and posts
    // "lanDownloadSuccess"; any failure posts "lanDownloadFail" (only with
    // `postNoti`) and stores nothing.
    void tryDownloadCurrentLan(std::string_view code, bool postNoti);
    void postNoti();
    void postErrorNoti();
    void changeLan(std::string_view) {}

    // The pack of a downloaded file: the member named by the pack key, with
    // its string members only. Nothing when the file does not hold one.
    static std::optional<platform::Value::Object> readPackFile(const std::filesystem::path& file,
                                                               const std::string& packKey);

    // At start-up, once the language is chosen: drops every stored pack but
    // the current language's, so a downloaded language still reads after a
    // restart. Returns how many went.
    static std::size_t prunePacksAtStart();

    AppCfgLanListItem selectedLan;
    std::string currentDownLoadLan;

    // Where the applied configuration is read (the configuration store sets it).
    using ConfigSource = std::function<std::shared_ptr<const EXAppConfigVM>()>;
    static void setConfigSource(ConfigSource source);
    // How a pack address is fetched into a file named `packName`; the default
    // is the download service. The completion runs on the main queue.
    using Fetch = std::function<void(const std::string& url, const std::string& packName,
                                     std::function<void(std::optional<std::filesystem::path> file)> done)>;
    static void setFetch(Fetch fetch);

    // A fresh instance, caches and hooks (tests).
    static void resetForTesting();

private:
    LanguageTools() = default;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Tradehall
