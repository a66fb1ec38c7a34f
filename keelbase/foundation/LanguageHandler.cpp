/*
 * Settles the interface language and records the result as a folder bundle, a server code with a
 * change counter, and a stored choice in the user defaults. At start-up the stored or device
 * language is matched against a built-in table; when that leads to no folder, the name goes to the
 * explicit switch, which tries the table, then a downloaded pack, then English. The code and its
 * counter live in state owned by the app context, so the static functions need no handler
 * instance.
 */
#include "keelbase/foundation/LanguageHandler.hpp"

#include <algorithm>
#include <atomic>
#include <mutex>

#include "platform/core/AppContext.hpp"
#include "platform/core/Log.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/UserDefaults.hpp"

namespace Keelbase {

namespace {

constexpr const char* kUserLanguageKey = "UserLanguage";
constexpr const char* kUserSelectKey = "k_AppUserSelectLanguage";
constexpr const char* kDeviceLanguagesKey = "AppleLanguages";
constexpr const char* kPackPrefix = "dl_";

struct Row {
    const char* key;
    const char* resource;
    const char* server;
};

// Order matters: later rows override earlier matches (Traditional Chinese
// has two rows sharing one folder; the second code wins at start-up).
constexpr Row kTable[] = {
    {"zh-Hans", "zh-Hans", "zh_CN"}, {"zh-Hant", "zh-Hant", "el_GR"}, {"zh-Hant", "zh-Hant", "zh_TC"},
    {"en", "en", "en_US"},           {"ko", "ko-KR", "ko_KR"},        {"vi", "vi", "vi_VN"},
    {"ja", "ja", "ja_JP"},           {"th_TH", "th-TH", "th_TH"},     {"id_ID", "id-ID", "id_ID"},
};

std::string replaced(std::string_view text, char from, char to) {
    std::string out(text);
    std::replace(out.begin(), out.end(), from, to);
    return out;
}

bool contains(std::string_view text, std::string_view sub) {
    return text.find(sub) != std::string_view::npos;
}

void debugLine(const std::string& line) {
    platform::log(platform::LogLevel::Debug, line);
}

// A language name becomes a folder name: only a plain name of letters,
// digits, "-" and "_" may reach the file system.
bool isPlainLanguageName(std::string_view name) {
    if (name.empty() || name.size() > 64) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

// Null stands for a refused name, no main bundle, or a main bundle that gives no such folder;
// callers treat them alike.
std::shared_ptr<platform::Bundle> languageFolder(std::string_view name) {
    if (!isPlainLanguageName(name)) return nullptr;
    auto main = platform::Bundle::main();
    return main ? main->localization(name) : nullptr;
}

struct LanguageHandlerPhoneLanguage {
    std::mutex lock;
    std::string code;
    // Atomic so that it can be polled without taking the lock.
    std::atomic<std::uint64_t> generation{0};
};

LanguageHandlerPhoneLanguage& phoneLanguageState() {
    return platform::AppContext::current().get<LanguageHandlerPhoneLanguage>();
}

void store(const char* key, const std::string& value) {
    auto& defaults = platform::UserDefaults::standard();
    defaults.setString(key, value);
    defaults.synchronize();
}

}  // namespace

LanguageItem LanguageItem::getItemFormDic(const std::map<std::string, std::string>& dic) {
    auto field = [&dic](const char* key) {
        auto it = dic.find(key);
        return it == dic.end() ? std::string() : it->second;
    };
    return LanguageItem{field("key"), field("resource"), field("server")};
}

SupportLanguageList& SupportLanguageList::shareInstance() {
    auto& list = platform::AppContext::current().get<SupportLanguageList>();
    // Refilling replaces the items, so references and iterators into `supportLans` from an earlier
    // call do not outlive the next one.
    list.supportLans = allLanguages();
    return list;
}

std::vector<LanguageItem> SupportLanguageList::allLanguages() {
    std::vector<LanguageItem> items;
    items.reserve(std::size(kTable));
    for (const auto& row : kTable) {
        items.push_back(
            LanguageItem::getItemFormDic({{"key", row.key}, {"resource", row.resource}, {"server", row.server}}));
    }
    return items;
}

std::vector<std::string> SupportLanguageList::getLocalKeys(bool needFormat) const {
    std::vector<std::string> keys;
    for (const auto& item : supportLans) keys.push_back(needFormat ? replaced(item.server, '_', '-') : item.server);
    return keys;
}

std::optional<LanguageItem> SupportLanguageList::getLanItem(std::string_view lan) const {
    for (const auto& item : supportLans) {
        if (item.server == lan || replaced(item.server, '_', '-') == lan) return item;
    }
    return std::nullopt;
}

LanguageHandler& LanguageHandler::shareInstance() {
    // The constructor is private: the lambda, being inside a member, can call it, where
    // std::make_shared could not.
    return platform::AppContext::current().get<LanguageHandler>(
        [] { return std::shared_ptr<LanguageHandler>(new LanguageHandler); });
}

std::string LanguageHandler::phoneLanguage() {
    auto& state = phoneLanguageState();
    std::lock_guard lock(state.lock);
    return state.code;
}

void LanguageHandler::setPhoneLanguage(std::string code) {
    auto& state = phoneLanguageState();
    std::lock_guard lock(state.lock);
    state.code = std::move(code);
    // Raised after the code is written and while the lock is held. A reader that sees the new
    // number and then calls phoneLanguage() gets that code or a later one. Setting the same code
    // again still raises it.
    state.generation.fetch_add(1, std::memory_order_release);
}

std::uint64_t LanguageHandler::phoneLanguageGeneration() {
    return phoneLanguageState().generation.load(std::memory_order_acquire);
}

std::string LanguageHandler::priviatePhoneLanguage() {
    auto code = phoneLanguage();
    return code == "zh_TC" ? "el_GR" : code;
}

platform::UserDefaults& LanguageHandler::def() const {
    return platform::UserDefaults::standard();
}

void LanguageHandler::initUserLanguage() {
    std::string candidate = def().string(kUserLanguageKey).value_or("");
    // A stored value of another type counts as no choice, whatever string() makes of it, and the
    // device list is asked instead.
    if (auto stored = def().object(kUserLanguageKey); !stored || !stored->isString()) candidate.clear();
    if (candidate.empty()) {
        if (auto list = def().object(kDeviceLanguagesKey); list && list->isArray() && !list->array()->empty()) {
            if (auto first = list->array()->front().string()) candidate = *first;
        }
    }

    const auto& items = SupportLanguageList::shareInstance().supportLans;
    std::string phone = phoneLanguage();
    // There is no early exit, and a match rewrites `candidate` for the rows after it. "zh-Hant-TW"
    // matches the second row by key and becomes "zh-Hant" with "el_GR"; the third row matches that
    // again and leaves "zh_TC". Both server code and key are searched because the stored choice
    // may be either a folder name (saved below) or a server code (saved by setLanguage).
    for (const auto& item : items) {
        if (contains(candidate, item.server)) {
            candidate = item.resource;
            phone = item.server;
        }
        // Device names are written with "-" ("th-TH"), so a key written with
        // "_" is also searched in that form.
        if (contains(candidate, item.key) ||
            (contains(item.key, "_") && contains(candidate, replaced(item.key, '_', '-')))) {
            candidate = item.resource;
            phone = item.server;
        }
    }
    setPhoneLanguage(phone);

    if (auto folder = languageFolder(candidate)) {
        store(kUserLanguageKey, candidate);
        bundle = std::move(folder);
        debugLine("=====》开机设置语言" + candidate);
    } else {
        debugLine("=====》开机语言不支持" + candidate + ",设置为英文");
        // This is also how a downloaded language returns after a restart: a stored "pt_BR" matches
        // no row, and if it has no folder, setLanguage looks for the pack "dl_pt_BR". An empty
        // candidate takes the same route.
        setLanguage(candidate);
    }
}

void LanguageHandler::setLanguage(std::string_view langeuage) {
    const std::string lan(langeuage);
    debugLine("=====》将要更改到语言" + lan);
    auto& list = SupportLanguageList::shareInstance();
    auto codes = list.getLocalKeys(true);
    // Only hyphen forms are in `codes`, although getLanItem takes both: "ko-KR" is found here,
    // while "ko_KR" goes on to the pack lookup.
    if (std::find(codes.begin(), codes.end(), lan) != codes.end()) {
        auto item = list.getLanItem(lan);
        auto folder = item ? languageFolder(item->resource) : nullptr;
        if (folder) {
            bundle = std::move(folder);
            setPhoneLanguage(item->server);
            store(kUserLanguageKey, item->server);
            debugLine("=====》更改本地支持设置语言" + lan);
        } else {
            debugLine("=====》异常,英文" + lan);
            setToEnglish();
        }
        return;
    }

    debugLine("=====》本地不支持,尝试使用下载的语言," + lan);
    auto code = replaced(lan, '-', '_');
    auto pack = def().object(kPackPrefix + code);
    // A single entry that is not a string rules out the whole pack, as does an empty one.
    bool usable = pack && pack->isObject() && !pack->object()->empty() &&
                  std::all_of(pack->object()->begin(), pack->object()->end(),
                              [](const auto& entry) { return entry.second.isString(); });
    if (usable) {
        debugLine("=====》更改网络支持设置语言" + lan);
        // The previous folder must go, or lookups would keep reading the old language's texts.
        bundle = nullptr;
        setPhoneLanguage(code);
        store(kUserLanguageKey, code);
    } else {
        debugLine("=====》下载的也没有,异常,英文" + lan);
        setToEnglish();
    }
}

void LanguageHandler::setToEnglish() {
    // Without an "en" folder the bundle stays absent; the code is still English.
    bundle = languageFolder("en");
    setPhoneLanguage("en_US");
    store(kUserLanguageKey, "en_US");
}

void LanguageHandler::setUserSelectLan(std::string_view lan) {
    if (lan.empty()) return;
    // Only a record: the current language and the key read at start-up are untouched. "zh-TC" is
    // saved as "zh_TC".
    store(kUserSelectKey, replaced(lan, '-', '_'));
}

std::vector<std::string> LanguageHandler::localSupportsLans() {
    return SupportLanguageList::shareInstance().getLocalKeys(false);
}

}  // namespace Keelbase
