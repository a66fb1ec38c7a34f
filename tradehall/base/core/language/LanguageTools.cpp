/*
 * Finds the display text for a key, first in the downloaded pack of the current language, then in
 * the string table of the current bundle, then in the English one. Lookups share one cache per
 * application context, checked against change counters on each call instead of being told of
 * changes. A download stores its pack in the user defaults, switches the language and posts the
 * outcome; the next lookup notices the change and rebuilds the labels. Language codes are turned
 * into their underscore form before they name a pack.
 */
#include "tradehall/base/core/language/LanguageTools.hpp"

#include <algorithm>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <unordered_map>
#include <vector>

#include "keelbase/foundation/LanguageHandler.hpp"
#include "keelbase/foundation/TextTemplate.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "tradehall/base/core/events/EXAppNoti.hpp"
#include "tradehall/base/core/network/DLService.hpp"
#include "tradehall/base/core/stores/EXAppCache.hpp"

namespace Tradehall {

namespace {

using platform::Value;

// Together with std::equal_to<> this lets the maps be searched by string_view, so a lookup that
// hits builds no temporary std::string.
struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};
using TextMap = std::unordered_map<std::string, std::string, StringHash, std::equal_to<>>;

// A label's text: from the pack (bundle epoch 0), or a bundle answer kept
// beside the pack so a fallback costs one lookup too; it holds while the
// bundles of its epoch are in use.
struct LabelText {
    std::string text;
    // 0 marks a pack text, which holds until the labels are cleared. The cache's own epoch starts
    // at 1 and only grows, so a bundle answer is not mistaken for one.
    std::uint64_t bundleEpoch = 0;
};
using LabelMap = std::unordered_map<std::string, LabelText, StringHash, std::equal_to<>>;

constexpr std::string_view kPackPrefix = "dl_";

// What lookups keep between calls. The pack is rebuilt only when the
// settings or the language moved and the stored pack is another value; the
// bundle answers are dropped when either bundle is replaced (a new epoch).
struct LanguageLookupCache {
    // The counters start at the largest value, which a real count is not expected to have, so the
    // first lookup finds a difference and loads.
    std::uint64_t settingsChange = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t languageGeneration = std::numeric_limits<std::uint64_t>::max();
    std::string packCode;
    std::shared_ptr<const Value> packSource;
    LabelMap labels;

    std::shared_ptr<platform::Bundle> current;
    std::shared_ptr<platform::Bundle> main;
    std::uint64_t mainGeneration = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t bundleEpoch = 1;
    TextMap answers;
    // String tables by file; shipped files do not change during a run.
    std::map<std::string, std::shared_ptr<const TextMap>> tables;
    // Keys no table knew, in the order first asked for.
    std::vector<std::string> unresolved;
};

LanguageLookupCache& lookupCache() {
    return platform::AppContext::current().get<LanguageLookupCache>();
}

platform::SeamSlot<LanguageToolsHost>& languageToolsHostSlot() {
    return platform::SeamSlot<LanguageToolsHost>::current();
}

// "zh_CN" becomes "dl_zh_CN". Reading, storing and pruning packs all rely on this one form.
std::string packSettingKey(std::string_view code) {
    std::string key(kPackPrefix);
    key += code;
    return key;
}

// A stored pack counts only as a non-empty dictionary of texts.
const Value::Object* usablePack(const std::shared_ptr<const Value>& stored) {
    // A single entry that is not text rejects the whole pack. The returned pointer looks into
    // `stored`, so it holds only while the caller keeps that value alive.
    const auto* pack = stored ? stored->object() : nullptr;
    if (!pack || pack->empty()) return nullptr;
    for (const auto& entry : *pack)
        if (!entry.second.isString()) return nullptr;
    return pack;
}

// Brings the labels in line with the stored pack of `code`. The change count is noted first, so an
// unrelated settings write costs one comparison of pointers and not a rebuild.
void refreshPack(LanguageLookupCache& cache, const std::string& code, std::uint64_t change) {
    cache.settingsChange = change;
    const bool sameCode = code == cache.packCode;
    auto stored = platform::UserDefaults::standard().objectRef(packSettingKey(code));
    // Compares identity, not content. Since packSource keeps the old value alive, a new value
    // cannot turn up at the same address and pass for it.
    if (sameCode && stored == cache.packSource) return;
    cache.packCode = code;
    cache.packSource = stored;
    // Also drops the bundle answers kept among the labels. If the new pack is missing or unusable
    // the map stays empty, and every key falls through to the bundles.
    cache.labels.clear();
    if (const auto* pack = usablePack(stored)) {
        cache.labels.reserve(pack->size());
        for (const auto& [key, text] : *pack)
            cache.labels.emplace(key, LabelText{Keelbase::newReplaceString(*text.string()), 0});
    }
}

// Loads a bundle's table once per file path. A file that cannot be read or parsed is remembered as
// an empty table and not tried again, while a bundle without the file gives null each time.
std::shared_ptr<const TextMap> stringTable(LanguageLookupCache& cache, const platform::Bundle& bundle) {
    auto file = bundle.path("Localizable", "json");
    if (!file) return nullptr;
    const std::string name = file->string();
    if (auto found = cache.tables.find(name); found != cache.tables.end()) return found->second;
    auto table = std::make_shared<TextMap>();
    std::ifstream in(*file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (auto parsed = platform::json::parse(text.str()); parsed && parsed->object()) {
        for (const auto& [key, value] : *parsed->object())
            if (value.isString()) table->emplace(key, *value.string());
    }
    cache.tables.emplace(name, table);
    return table;
}

// The platform's table lookup: the key itself when the table lacks it.
std::string tableText(LanguageLookupCache& cache, const platform::Bundle& bundle, std::string_view key) {
    auto table = stringTable(cache, bundle);
    if (table) {
        if (auto found = table->find(key); found != table->end()) return found->second;
    }
    return std::string(key);
}

// Tries the current bundle, then English. A table shows a miss by returning the key itself, so a
// translation equal to its key also goes on to English. With a current bundle the last resort is
// the key.
std::string bundleAnswer(LanguageLookupCache& cache, std::string_view key) {
    auto english = [&]() -> std::shared_ptr<platform::Bundle> {
        return cache.main ? cache.main->localization("en") : nullptr;
    };
    if (cache.current) {
        std::string text = tableText(cache, *cache.current, key);
        if (text != key) return Keelbase::newReplaceString(text);
        auto en = english();
        return Keelbase::newReplaceString(en ? tableText(cache, *en, key) : std::string(key));
    }
    auto en = english();
    // With neither a current bundle nor an English one the answer is an empty text, not the key.
    if (!en) return {};
    return Keelbase::newReplaceString(tableText(cache, *en, key));
}

// getString needs this beside the epoch: the epoch moves only inside getDfString, so after a
// bundle switch it stays the same until some key gets that far.
bool bundlesInUse(const LanguageLookupCache& cache) {
    return Keelbase::LanguageHandler::shareInstance().bundle == cache.current &&
           platform::Bundle::mainGeneration() == cache.mainGeneration;
}

}  // namespace

LanguageTools& LanguageTools::shareInstance() {
    return platform::AppContext::current().get<LanguageTools>(
        [] { return std::shared_ptr<LanguageTools>(new LanguageTools()); });
}

// Serves pack texts and remembered bundle answers from one map. Only a key with no entry, or with
// an entry from bundles no longer in use, goes on to getDfString.
std::string LanguageTools::getString(std::string_view key) {
    auto& cache = lookupCache();
    // Generations first: a change between the two reads is seen on the next lookup.
    const std::uint64_t language = Keelbase::LanguageHandler::phoneLanguageGeneration();
    const std::uint64_t change = platform::UserDefaults::standard().changeCount();
    if (change != cache.settingsChange || language != cache.languageGeneration) {
        cache.languageGeneration = language;
        refreshPack(cache, Keelbase::LanguageHandler::priviatePhoneLanguage(), change);
    }
    // Searched only after the refresh, which may clear the map and would leave an earlier iterator
    // dangling.
    auto found = cache.labels.find(key);
    if (found != cache.labels.end()) {
        const auto epoch = found->second.bundleEpoch;
        if (epoch == 0 || (epoch == cache.bundleEpoch && bundlesInUse(cache))) return found->second.text;
    }
    // getDfString changes `answers` but not `labels`, so `found` is still valid below and an
    // outdated entry can be overwritten in place.
    std::string answer = getDfString(key);
    if (found != cache.labels.end())
        found->second = LabelText{answer, cache.bundleEpoch};
    else
        cache.labels.emplace(std::string(key), LabelText{answer, cache.bundleEpoch});
    return answer;
}

// Answers from the bundles alone, without looking at the downloaded pack.
std::string LanguageTools::getDfString(std::string_view key) {
    auto& cache = lookupCache();
    // Compared in place and by generation: copying the shared pointers on
    // every label costs more than the lookup itself.
    const auto& current = Keelbase::LanguageHandler::shareInstance().bundle;
    const std::uint64_t mainGeneration = platform::Bundle::mainGeneration();
    // When either bundle is replaced, raising the epoch outdates each bundle answer held in
    // `labels` at once, without walking that map; `answers` is simply emptied.
    if (current != cache.current || mainGeneration != cache.mainGeneration) {
        cache.current = current;
        cache.main = platform::Bundle::main();
        cache.mainGeneration = mainGeneration;
        ++cache.bundleEpoch;
        cache.answers.clear();
    }
    if (auto found = cache.answers.find(key); found != cache.answers.end()) return found->second;
    std::string answer = bundleAnswer(cache, key);
    // The list is searched because `answers` is cleared on a bundle change, so the same missing
    // key can come through here again. Repeated lookups in between end at the cached answer.
    if (answer == key && std::find(cache.unresolved.begin(), cache.unresolved.end(), key) == cache.unresolved.end())
        cache.unresolved.emplace_back(key);
    cache.answers.emplace(std::string(key), answer);
    return answer;
}

std::vector<std::string> LanguageTools::unresolvedKeys() {
    return lookupCache().unresolved;
}

// "el_GR" counts as Chinese here: getPhoneLanguage maps the same code to "zh-Hant".
bool LanguageTools::isHan() {
    const std::string code = Keelbase::LanguageHandler::priviatePhoneLanguage();
    return code == "zh_CN" || code == "el_GR";
}

// With ignoreServer set, "el_GR" is replaced by "zh-Hant"; any other code comes back as it is
// stored.
std::string LanguageTools::getPhoneLanguage(bool ignoreServer) {
    std::string code = Keelbase::LanguageHandler::priviatePhoneLanguage();
    if (ignoreServer && code == "el_GR") return "zh-Hant";
    return code;
}

// The form used for settings, configuration lookups and the member name in a pack file: "zh-CN"
// becomes "zh_CN". hyphenForm goes the other way.
std::string LanguageTools::packKey(std::string_view code) {
    std::string key(code);
    std::replace(key.begin(), key.end(), '-', '_');
    return key;
}

std::string LanguageTools::hyphenForm(std::string_view code) {
    std::string id(code);
    std::replace(id.begin(), id.end(), '_', '-');
    return id;
}

bool LanguageTools::isValidLanguageCode(std::string_view code) {
    // A language of two or three letters, then any number of "-" or "_"
    // subtags of two to eight letters or digits. A plain scan: the code comes
    // from the server and may be of any length.
    const auto isAlpha = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    const auto isAlnum = [&](char c) { return isAlpha(c) || (c >= '0' && c <= '9'); };
    std::size_t i = 0;
    while (i < code.size() && isAlpha(code[i])) ++i;
    // The scan stops at the first character that is not a letter, so "en" and "zh_CN" get past
    // this point while "e" and "1en" do not.
    if (i < 2 || i > 3) return false;
    while (i < code.size()) {
        if (code[i] != '-' && code[i] != '_') return false;
        const std::size_t from = ++i;
        while (i < code.size() && isAlnum(code[i])) ++i;
        // A separator with nothing behind it gives length 0, so "en_" fails, while "zh-Hant"
        // passes with four.
        if (i - from < 2 || i - from > 8) return false;
    }
    return true;
}

// A language counts as supported when it ships with the application or when the configuration
// lists a non-empty text for it; without a configuration only the shipped ones count.
bool LanguageTools::supportLan(std::string_view code) const {
    const std::string key = packKey(code);
    const auto local = Keelbase::LanguageHandler::shareInstance().localSupportsLans();
    if (std::find(local.begin(), local.end(), key) != local.end()) return true;
    auto config = EXAppCache::shared().appConfig();
    if (!config) return false;
    const auto* listed = config->locales.find(key);
    return listed && listed->isString() && !listed->string()->empty();
}

// Returns the pack's download address, not a yes or no. Empty means that there is no configuration
// yet, that the language is not listed, or that its entry has no address.
std::string LanguageTools::isOnlineLanSupported(std::string_view code) const {
    const std::string key = packKey(code);
    auto vm = LanguageToolsHost::shared().appConfig();
    if (!vm) return {};
    for (const auto& language : vm->cfgModel.langList)
        if (language.langKey == key) return language.nowFileAddress;
    return {};
}

// A stored pack that usablePack rejects counts as not downloaded. Otherwise a download is needed
// only if the offered address starts with "http".
bool LanguageTools::needDownLandLan(std::string_view code) const {
    const std::string key = packKey(code);
    if (usablePack(platform::UserDefaults::standard().objectRef(packSettingKey(key)))) {
        platform::log(platform::LogLevel::Debug, "lan = " + key + " has downloaded");
        return false;
    }
    return isOnlineLanSupported(code).starts_with("http");
}

// Fetches the pack for `code`, stores it and makes its language the current one. On failure the
// stored pack and the language stay as they were; the outcome is posted only if postNotification
// is set.
void LanguageTools::tryDownloadCurrentLan(std::string_view code, bool postNotification) {
    const std::string address = isOnlineLanSupported(code);
    const std::string key = packKey(code);
    // The pack key names a file and a setting: only a plain language code may.
    if (address.empty() || !isValidLanguageCode(key)) {
        if (postNotification) postErrorNoti();
        return;
    }
    currentDownLoadLan = key;

    // The callback holds just a weak reference, so a reply that comes after the last owner of
    // alive_ is gone changes no settings and posts nothing.
    std::weak_ptr<bool> alive = alive_;
    LanguageToolsHost::shared().fetchPack(
        address, key, [alive, key, postNotification](std::optional<std::filesystem::path> file) {
            if (!alive.lock()) return;
            auto& tools = shareInstance();
            auto pack = file ? readPackFile(*file, key) : std::nullopt;
            if (!pack) {
                if (postNotification) tools.postErrorNoti();
                return;
            }
            // The order matters: the pack is stored before the language switches, so lookups made
            // because of the switch already find it, and observers are told once both are done.
            platform::UserDefaults::standard().set(packSettingKey(key), Value(std::move(*pack)));
            Keelbase::LanguageHandler::shareInstance().setLanguage(hyphenForm(key));
            if (postNotification) tools.postNoti();
        });
}

// Expects an object whose member named after the pack holds the texts, such as {"zh_CN": {"key":
// "text"}}. An unreadable file, an empty object or a missing member gives nullopt.
std::optional<Value::Object> LanguageTools::readPackFile(const std::filesystem::path& file,
                                                         const std::string& packKey) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    auto parsed = platform::json::parse(text.str());
    const auto* top = parsed ? parsed->object() : nullptr;
    if (!top || top->empty()) return std::nullopt;
    const auto* member = top->find(packKey);
    const auto* texts = member ? member->object() : nullptr;
    if (!texts) return std::nullopt;
    // Entries that are not text are left out one by one, since usablePack would later refuse the
    // whole pack because of a single one.
    Value::Object pack;
    for (const auto& [key, value] : *texts)
        if (value.isString()) pack.set(key, value);
    return pack;
}

// Removes the stored packs of all languages but the current one and returns how many went.
// Settings without the pack prefix are left alone.
std::size_t LanguageTools::prunePacksAtStart() {
    auto& defaults = platform::UserDefaults::standard();
    const std::string keep = packSettingKey(Keelbase::LanguageHandler::priviatePhoneLanguage());
    std::size_t removed = 0;
    for (const auto& key : defaults.keys()) {
        if (!key.starts_with(kPackPrefix) || key == keep) continue;
        defaults.removeObject(key);
        ++removed;
    }
    return removed;
}

void LanguageTools::postNoti() {
    platform::NotificationCenter::defaultCenter().post(AppNotification::lanDownloadSuccess);
}

void LanguageTools::postErrorNoti() {
    platform::NotificationCenter::defaultCenter().post(AppNotification::lanDownloadFail);
}

LanguageToolsHost& LanguageToolsHost::shared() {
    return languageToolsHostSlot().get();
}

std::shared_ptr<LanguageToolsHost> LanguageToolsHost::install(std::shared_ptr<LanguageToolsHost> host) {
    return languageToolsHostSlot().install(std::move(host));
}

// Adapts the download's reply to `done`: the second argument is dropped, so the receiver learns
// only whether there is a file, and tryDownloadCurrentLan treats an empty one as failure.
void DownloadingLanguageToolsHost::fetchPack(const std::string& url, const std::string& packName,
                                             std::function<void(std::optional<std::filesystem::path>)> done) {
    DLService::downloadLan(url).request(
        [done = std::move(done)](const std::optional<std::filesystem::path>& file, const std::string&) { done(file); },
        packName);
}

}  // namespace Tradehall
