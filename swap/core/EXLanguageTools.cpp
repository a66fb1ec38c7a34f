/*
 * Turns text keys into words of the current language and remembers the chosen language in the user
 * defaults. A lookup tries the dictionary in memory, then the stored download, then the built-in
 * table with the English one behind it. Changing the language empties the dictionary before a new
 * source is chosen, then may start a download. Its reply goes to a file, is read back, saved in
 * the defaults and takes the dictionary's place. One instance per AppContext holds this state.
 */
#include "swap/core/EXLanguageTools.hpp"

#include "swap/models/EXContractOrderEnums.hpp"

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include "keelbase/foundation/LanguageHandler.hpp"
#include "keelbase/foundation/TextTemplate.hpp"
#include "keelbase/ui/presenter/EXUIDatasource.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/core/Log.hpp"
#include "platform/foundation/AtomicFile.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/Folders.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/net/HTTPClient.hpp"
#include "swap/models/EXSwapPrivateConfig.hpp"
#include "swap/models/EXSwapPublicInfo.hpp"

namespace Swap {

namespace {

using platform::LogLevel;

// The value stored here has several forms: a resource name from initUserLanguage, a server name or
// plain code from setLanguage, and "en-US" from setToEnglish. A reader has to match it against the
// language list, not compare it with one form.
constexpr const char* kUserLanguageKey = "Contract_UserLanguage";
// Serves both as the defaults key and as the file name of a download, each followed by the
// language code.
constexpr const char* kDownloadPrefix = "swap_dl_";

std::string kitLanguage() {
    return Keelbase::LanguageHandler::priviatePhoneLanguage();
}

// A language code that may name a file and a setting: letters, digits, "_" and "-".
bool isPlainCode(std::string_view code) {
    // The code becomes part of a path, so dots and slashes must not pass: "zh_CN" is accepted,
    // "../x" is not. Empty codes and those above 32 characters are refused too.
    if (code.empty() || code.size() > 32) return false;
    for (char c : code) {
        const bool ok =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

// The parsed string tables, by file, kept for the run.
struct SwapStringTables {
    std::map<std::string, std::shared_ptr<const EXTextMap>> byFile;
};

// Returns null just when the folder has no Localizable.json. A file that cannot be read or parsed
// gives an empty table, which is kept like a good one, so it is not tried again during the run.
std::shared_ptr<const EXTextMap> stringTable(const platform::Bundle& folder) {
    auto* tables = &platform::AppContext::current().get<SwapStringTables>().byFile;
    auto file = folder.path("Localizable", "json");
    if (!file) return nullptr;
    const std::string name = file->string();
    if (auto found = tables->find(name); found != tables->end()) return found->second;
    auto table = std::make_shared<EXTextMap>();
    if (auto text = platform::AtomicFile::read(*file); text) {
        if (auto parsed = platform::json::parse(*text); parsed && parsed->object()) {
            // Values that are not strings are left out, so their keys count as missing.
            for (const auto& [key, value] : *parsed->object())
                if (value.isString()) table->emplace(key, *value.string());
        }
    }
    tables->emplace(name, table);
    return table;
}

// The platform's table lookup: the key itself when the table lacks it.
std::string tableText(const platform::Bundle& folder, std::string_view key) {
    if (auto table = stringTable(folder)) {
        if (auto found = table->find(key); found != table->end()) return found->second;
    }
    return std::string(key);
}

// Null when the framework folder or its English table is missing; callers have to test for it.
std::shared_ptr<platform::Bundle> englishTable(const std::shared_ptr<platform::Bundle>& local) {
    return local ? local->localization("en") : nullptr;
}

bool isLoopbackHost(const std::string& host) {
    return host == "127.0.0.1" || host == "::1" || host == "localhost";
}

// Only https addresses are fetched; plain http only from this machine, where
// the local exchange serves its file.
bool isAllowedDownload(const std::string& address) {
    auto url = platform::URL::parse(address);
    if (!url || url->host().empty()) return false;
    if (url->scheme() == "https") return true;
    return url->scheme() == "http" && isLoopbackHost(url->host());
}

}  // namespace

// If one of the nested folders is missing, localBundle stays null and initUserLanguage returns
// without choosing a table. Built-in lookups then give empty texts.
EXLanguageTools::EXLanguageTools() {
    if (auto framework = platform::Bundle::framework("Swap")) {
        if (auto swap = framework->bundle("Swap")) localBundle = swap->bundle("RERorezezuVAZ");
    }
    // The shipped texts from the first word on: a start that never comes (its
    // configuration failed) leaves no page of the framework without them.
    initUserLanguage();
}

EXLanguageTools::~EXLanguageTools() {
    // A download in flight ends with the run that asked for it.
    if (client_) client_->cancelAll();
}

// The instance is built on the first call, so reading the saved language and choosing a table
// happen inside that call.
EXLanguageTools& EXLanguageTools::shareInstance() {
    return platform::AppContext::current().get<EXLanguageTools>(
        [] { return std::shared_ptr<EXLanguageTools>(new EXLanguageTools()); });
}

// The download is both written and read through this path, so the two sides agree even when the
// temporary folder stands in for a missing documents folder.
std::filesystem::path EXLanguageTools::downloadDirectory() {
    auto documents = platform::Folders::documentsDirectory();
    return documents.empty() ? platform::Folders::temporaryDirectory() : documents;
}

std::string EXLanguageTools::getString(std::string_view key) {
    return shareInstance().lookup(key);
}

std::string ex_localized(std::string_view key) {
    return EXLanguageTools::getString(key);
}

// Skips the stored download but not the dictionary, so a downloaded text that is already cached is
// still returned.
std::string EXLanguageTools::getDfString(std::string_view key) {
    return shareInstance().builtIn(key);
}

std::string EXLanguageTools::getFilledString(std::string_view key, const std::vector<std::string>& arguments) {
    std::string templ = getString(key);
    // The cache may hold the downloaded text, so the shipped one is read afresh.
    const std::string shipped = shareInstance().shippedText(key);
    // Arguments are filled in by placeholder, so a translation whose placeholders differ from the
    // shipped text could misplace or lose a value. If one text has two placeholders and the
    // shipped one has a single one, the shipped text is used whole.
    if (Keelbase::findPlaceholders(templ) != Keelbase::findPlaceholders(shipped)) templ = shipped;
    return Keelbase::formatWithArguments(templ, arguments);
}

std::string EXLanguageTools::lookup(std::string_view key) {
    // Cached texts are already normalised.
    if (auto found = currentLanDic.find(key); found != currentLanDic.end() && !found->second.empty()) {
        return found->second;
    }
    // The stored download is found by the phone language from kitLanguage, not by the choice saved
    // under kUserLanguageKey.
    const std::string language = kitLanguage();
    if (auto stored = platform::UserDefaults::standard().objectRef(kDownloadPrefix + language)) {
        if (const auto* map = stored->object()) {
            if (const platform::Value* text = map->find(key); text && text->isString()) {
                // Stored downloads keep their raw form, so the text is normalised here and the
                // result cached; later calls return it without repeating the work.
                std::string normalised = Keelbase::newReplaceString(*text->string());
                currentLanDic.insert_or_assign(std::string(key), normalised);
                return normalised;
            }
        }
    }
    return builtIn(key);
}

std::string EXLanguageTools::builtIn(std::string_view key) {
    if (auto found = currentLanDic.find(key); found != currentLanDic.end() && !found->second.empty()) {
        return found->second;
    }
    // The table is null when a language runs on its download alone. A key that the download lacks
    // then gives an empty text, which is not cached.
    if (!bundle) return {};
    std::string normalised = shippedText(key);
    // The key itself is cached when no table has a text for it. It then answers until the
    // dictionary is cleared or replaced.
    currentLanDic.insert_or_assign(std::string(key), normalised);
    return normalised;
}

// Leaves the dictionary alone, which lets getFilledString compare a cached text with the shipped
// one.
std::string EXLanguageTools::shippedText(std::string_view key) const {
    if (!bundle) return {};
    std::string answer = tableText(*bundle, key);
    // tableText signals a missing entry by returning the key, so equality is the sign to try
    // English. If English lacks it too, the key remains the answer.
    if (answer == key) {
        if (auto english = englishTable(localBundle)) answer = tableText(*english, key);
    }
    return Keelbase::newReplaceString(answer);
}

// Picks the language by falling back from the saved choice to the phone language and then to the
// first system language, and opens its table.
void EXLanguageTools::initUserLanguage() {
    currentLanDic.clear();
    auto& defaults = platform::UserDefaults::standard();
    const auto stored = defaults.object(kUserLanguageKey);
    std::string chosen = stored && stored->isString() ? *stored->string() : std::string();
    if (chosen.empty()) chosen = kitLanguage();
    if (chosen.empty()) {
        if (auto preferred = defaults.array("AppleLanguages"); preferred && !preferred->empty()) {
            if (const std::string* first = preferred->front().string()) chosen = *first;
        }
    }
    // The match is by substring: a saved "en-US" matches an entry whose server or key is "en". The
    // first match in list order wins, and the loop must stop there because chosen has been
    // overwritten. Empty names are skipped since an empty text is found in any string.
    for (const auto& item : Keelbase::SupportLanguageList::allLanguages()) {
        const bool byServer = !item.server.empty() && chosen.find(item.server) != std::string::npos;
        const bool byKey = !item.key.empty() && chosen.find(item.key) != std::string::npos;
        if (byServer || byKey) {
            chosen = item.resource;
            break;
        }
    }
    // Returning here leaves the saved choice untouched when the framework folder is missing.
    if (!localBundle) return;
    if (auto table = localBundle->localization(chosen)) {
        bundle = table;
        EXStoreData::setStoreObjectAndKey(platform::Value(chosen), kUserLanguageKey);
        platform::log(LogLevel::Info, "Contract=====》init set lan " + chosen);
    } else {
        platform::log(LogLevel::Info, "Contract=====》init unsupporst lan" + chosen + " setEnglish");
        setToEnglish();
    }
}

// Switches to a built-in table if the code is supported and its table opens, to downloaded texts
// if the code is not supported, and to English when the path taken yields nothing.
void EXLanguageTools::setLanguage(std::string_view langeuage) {
    const std::string code(langeuage);
    // Cleared before a source is chosen, because lookups try the dictionary first and would go on
    // answering in the old language.
    currentLanDic.clear();
    platform::log(LogLevel::Info, "Contract=====》change to" + code);
    auto& list = Keelbase::SupportLanguageList::shareInstance();
    const auto supported = list.getLocalKeys(true);
    if (std::find(supported.begin(), supported.end(), code) != supported.end()) {
        auto item = list.getLanItem(code);
        std::shared_ptr<platform::Bundle> table =
            item && localBundle ? localBundle->localization(item->resource) : nullptr;
        if (table) {
            platform::log(LogLevel::Info, "Contract=====》change local lan to" + code);
            bundle = table;
            EXStoreData::setStoreObjectAndKey(platform::Value(item->server), kUserLanguageKey);
        } else {
            platform::log(LogLevel::Info, "Contract=====》set lan " + code + " error");
            setToEnglish();
        }
    } else {
        // A language without a built-in table is served by its downloaded texts, if any.
        std::string server = code;
        // Downloads are looked up with underscores, so "zh-TW" is sought as "zh_TW". The
        // plain-code test runs on the changed form.
        std::replace(server.begin(), server.end(), '-', '_');
        std::optional<platform::ValueObject> stored =
            isPlainCode(server) ? platform::UserDefaults::standard().dictionary(kDownloadPrefix + server)
                                : std::nullopt;
        EXTextMap texts;
        if (stored) {
            for (const auto& [key, text] : *stored)
                if (text.isString()) texts.emplace(key, Keelbase::newReplaceString(*text.string()));
        }
        // A stored download without a single text counts as none, so the switch falls to English.
        if (!texts.empty()) {
            platform::log(LogLevel::Info, "Contract=====set to download lan " + code);
            // Dropping the table keeps keys missing from the download from being answered in the
            // previous language.
            bundle.reset();
            currentLanDic = std::move(texts);
            EXStoreData::setStoreObjectAndKey(platform::Value(code), kUserLanguageKey);
        } else {
            setToEnglish();
        }
    }
    tryDownloadCurrentLan();
}

// "en-US" is saved even when no English table was found and the current table stays in use.
void EXLanguageTools::setToEnglish() {
    // Without the framework's English table the texts stay as they are.
    if (auto english = englishTable(localBundle)) bundle = english;
    EXStoreData::setStoreObjectAndKey(platform::Value("en-US"), kUserLanguageKey);
}

// Starts a download for the phone language if the public info lists that exact langKey with an
// address; otherwise it ends without a request.
void EXLanguageTools::tryDownloadCurrentLan() {
    const std::string language = kitLanguage();
    const EXSLanguageModel* entry = nullptr;
    for (const auto& model : EXSwapPublicInfo::shared().languages) {
        if (model.langKey == language) {
            entry = &model;
            break;
        }
    }
    if (!entry || entry->nowFileAddress.empty()) return;
    if (!isPlainCode(language)) return;
    if (!isAllowedDownload(entry->nowFileAddress)) {
        platform::log(LogLevel::Warning, "Contract=====》language file refused: not https");
        return;
    }
    // The client is made for the first download and reused, which lets the destructor cancel
    // whatever is still running.
    if (!client_) client_ = platform::HTTPClient::create();
    // The closure captures the ticket and not this object, then finds the tools again through the
    // context. A reply whose ticket is no longer current changes nothing.
    client_->get(entry->nowFileAddress, {}, {}, [ticket = download_.begin()](const platform::HTTPResult& result) {
        // A current ticket means these tools are alive: the ticket dies with them.
        auto* tools = platform::AppContext::current().find<EXLanguageTools>();
        if (!tools || !ticket.current()) return;
        // Counted before the reply is examined, so failed and rejected downloads count as finished
        // too.
        ++tools->finishedDownloads_;
        if (!result.ok()) return;
        const auto& response = *result.response;
        if (response.statusCode < 200 || response.statusCode >= 300) return;
        if (response.body.size() > kMaxLanguageFileBytes) return;
        // The phone language is read again because it may have changed since the request. The file
        // takes the new name, and readLocalFile then looks inside for a member of that language.
        const std::string lang = kitLanguage();
        if (!isPlainCode(lang)) return;
        // Written beside its place and renamed, so a reader never sees half a file.
        const auto file = downloadDirectory() / (kDownloadPrefix + lang);
        // The error is not examined; if the folder could not be made, the write fails and ends the
        // work there.
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(), ec);
        if (!platform::AtomicFile::write(file, response.body).ok()) return;
        tools->readLocalFile();
    });
}

// Expects an object with the language code as a member that holds the texts, such as {"en_US":
// {"key": "text"}}. Each early return leaves both the dictionary and the stored download as they
// were.
void EXLanguageTools::readLocalFile() {
    const std::string language = kitLanguage();
    if (!isPlainCode(language)) return;
    const auto file = downloadDirectory() / (kDownloadPrefix + language);
    platform::AtomicFile::ReadOptions options;
    options.maxBytes = kMaxLanguageFileBytes;
    auto text = platform::AtomicFile::read(file, nullptr, options);
    if (!text) return;
    auto parsed = platform::json::parse(*text);
    if (!parsed || !parsed->object()) return;
    const platform::Value* member = parsed->object()->find(language);
    if (!member || !member->object()) return;
    platform::ValueObject kept;
    // Affects the wording of the log line alone; entries that are not strings are dropped either
    // way.
    bool allTexts = true;
    for (const auto& [key, value] : *member->object()) {
        if (value.isString()) {
            kept.set(key, value);
        } else {
            allTexts = false;
        }
    }
    platform::log(LogLevel::Info,
                  "lankey =" + language + (allTexts ? " tranform [String:String]" : " tranform NSDictionary"));
    platform::log(LogLevel::Info, "lankey =" + language + " downlown");
    EXTextMap texts;
    texts.reserve(kept.size());
    for (const auto& [key, value] : kept) texts.emplace(key, Keelbase::newReplaceString(*value.string()));
    // The raw texts are stored, and lookup and setLanguage normalise them on reading. The
    // normalised copy has to be built first because kept is moved away here.
    EXStoreData::setStoreObjectAndKey(platform::Value(std::move(kept)), kDownloadPrefix + language);
    // The whole dictionary is replaced, including built-in texts cached earlier. Keys the download
    // lacks are looked up afresh on their next use.
    currentLanDic = std::move(texts);
}

// Copies the texts into the shared UI source. A later language change reaches these fields when
// this runs again, since they hold words and not keys.
void updateContractLan() {
    auto& texts = Keelbase::EXUIDatasource::shared();
    texts.alertOnlyBtnTitle = EXLanguageTools::getString("cp_extra_text28");
    texts.cancelTitle = EXLanguageTools::getString("cp_overview_text56");
    texts.confirmTitle = EXLanguageTools::getString("cp_calculator_text16");
    texts.refresh_refreshing = EXLanguageTools::getString("cp_loadmore_loading");
}

}  // namespace Swap
