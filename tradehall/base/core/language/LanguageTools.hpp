#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Seam.hpp"
#include "platform/foundation/Value.hpp"
#include "tradehall/base/core/config/EXAppConfigVM.hpp"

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

private:
    LanguageTools() = default;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Where the language store reads the applied configuration and fetches the
// packs it lists. The program hands its implementation in at start-up; before
// it does, no configuration is applied and packs come from the download service.
class LanguageToolsHost {
public:
    virtual ~LanguageToolsHost() = default;
    // The applied configuration, or none.
    virtual std::shared_ptr<const EXAppConfigVM> appConfig() = 0;
    // Fetches a pack address into a file named `packName`; `done` runs on the
    // main queue with the file, or none when the transfer failed.
    virtual void fetchPack(const std::string& url, const std::string& packName,
                           std::function<void(std::optional<std::filesystem::path> file)> done) = 0;

    // The implementation handed in; a call before one is stops the program.
    static LanguageToolsHost& shared();
    // Hands in the implementation (null: none); returns the one it replaces.
    static std::shared_ptr<LanguageToolsHost> install(std::shared_ptr<LanguageToolsHost> host);
};

class DownloadingLanguageToolsHost : public LanguageToolsHost {
public:
    std::shared_ptr<const EXAppConfigVM> appConfig() override { return nullptr; }
    void fetchPack(const std::string& url, const std::string& packName,
                   std::function<void(std::optional<std::filesystem::path> file)> done) override;
};

using ScopedLanguageToolsHost = platform::ScopedSeam<LanguageToolsHost>;

}  // namespace Tradehall
