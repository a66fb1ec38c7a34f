#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Bundle;
class UserDefaults;
}  // namespace platform

namespace Keelbase {

// One supported language: the tag searched for in device language names and
// stored choices, its ".lproj" folder, and its server code ("en_US").
struct LanguageItem {
    std::string key;
    std::string resource;
    std::string server;

    // Fields from the keys "key", "resource" and "server"; a missing key gives "".
    static LanguageItem getItemFormDic(const std::map<std::string, std::string>& dic);
    bool operator==(const LanguageItem&) const = default;
};

// The built-in languages, as the contract framework reads them.
class SupportLanguageList {
public:
    // The one list; every read refills `supportLans` from the built-in table.
    static SupportLanguageList& shareInstance();

    std::vector<LanguageItem> supportLans;

    // Fresh items for the nine built-in rows, in table order.
    static std::vector<LanguageItem> allLanguages();
    // The server codes of `supportLans`, with "-" for "_" when `needFormat`.
    std::vector<std::string> getLocalKeys(bool needFormat) const;
    // The first item whose server code equals `lan` in either form.
    std::optional<LanguageItem> getLanItem(std::string_view lan) const;
};

// Decides the interface language and keeps its language bundle and server
// code. Text lookup by key is the host's: it reads `bundle` (falling back to
// the "en" folder when absent) and `priviatePhoneLanguage()`.
class LanguageHandler {
public:
    static LanguageHandler& shareInstance();

    // The server code of the current language ("" until decided).
    static std::string phoneLanguage();
    static void setPhoneLanguage(std::string code);
    // Changes with every `setPhoneLanguage`: lets per-label lookups skip
    // reading the code itself.
    static std::uint64_t phoneLanguageGeneration();
    // The code sent to the server: "zh_TC" is answered as "el_GR".
    static std::string priviatePhoneLanguage();

    // The start-up decision: the stored choice, else the device's first
    // preferred language, matched against the built-in table.
    void initUserLanguage();
    // Switches to a built-in language given by its server code in hyphen form
    // ("en-US", "zh-TC"), else to a downloaded pack "dl_<code>", else English.
    void setLanguage(std::string_view langeuage);
    void setToEnglish();
    // Records the user's pick, hyphens turned into underscores.
    void setUserSelectLan(std::string_view lan);
    // The built-in server codes in table order.
    std::vector<std::string> localSupportsLans();

    // A list callers may keep here; the kit never reads it.
    std::vector<std::string> serverSuppotsLan;
    // The current language folder; null after a switch to a downloaded language.
    std::shared_ptr<platform::Bundle> bundle;
    platform::UserDefaults& def() const;

private:
    LanguageHandler() = default;
};

}  // namespace Keelbase
