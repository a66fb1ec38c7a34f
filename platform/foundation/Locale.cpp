/*
 * Turns locale names from callers and the environment into ICU identifiers and derives language
 * tags and codes from them. POSIX names, ICU ids and language tags all go through named(), so the
 * rest of the code handles one canonical form. The process-wide locale is an optional override
 * behind a mutex; without one, current() falls back to the environment's locale, which is read
 * once. A separate counter lets callers notice a changed override without taking the lock.
 */
#include "platform/foundation/Locale.hpp"

#include <unicode/locid.h>
#include <unicode/uloc.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <mutex>

namespace platform {
namespace {

std::mutex& currentMutex() {
    static std::mutex m;
    return m;
}

std::optional<Locale>& currentOverride() {
    static std::optional<Locale> locale;
    return locale;
}

// Raised under the mutex but read without it. A caller that caches should read the count before
// fetching the locale: a change in between then only causes one extra refresh, while the reverse
// order could miss it.
std::atomic<std::uint64_t> currentChanges{0};

// "zh_CN.UTF-8@euro" -> "zh_CN"; nothing for the C locale.
std::optional<std::string> posixName(std::string_view value) {
    // With neither mark present, `end` is npos and substr keeps the whole text.
    const auto end = value.find_first_of(".@");
    std::string name(value.substr(0, end));
    if (name.empty() || name == "C" || name == "POSIX") return std::nullopt;
    return name;
}

icu::Locale icuLocale(const std::string& id) {
    return icu::Locale::createCanonical(id.c_str());
}

// Chinese names its script, as the platform's language list does.
std::string tagWithScript(const Locale& locale) {
    icu::Locale l = icuLocale(locale.identifier());
    // Only Chinese without a script is rebuilt: "zh_TW" gets Hant from ICU's likely subtags and
    // becomes "zh-Hant-TW". The region comes from `l`, not `likely`, so plain "zh" gives "zh-Hans"
    // with no invented country.
    if (std::string_view(l.getLanguage()) == "zh" && std::string_view(l.getScript()).empty()) {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale likely = l;
        likely.addLikelySubtags(status);
        if (U_SUCCESS(status)) {
            std::string name = std::string(l.getLanguage()) + "_" + likely.getScript();
            if (*l.getCountry()) name += std::string("_") + l.getCountry();
            l = icu::Locale::createFromName(name.c_str());
        }
    }
    UErrorCode status = U_ZERO_ERROR;
    const std::string tag = l.toLanguageTag<std::string>(status);
    return U_SUCCESS(status) ? tag : locale.identifier();
}

}  // namespace

Locale Locale::named(std::string_view identifier) {
    const std::string raw(identifier);
    // "C" and "POSIX" have no POSIX name here and go to ICU as they are. For other input the cut
    // at '.' or '@' also drops ICU keywords.
    const std::string name = posixName(raw).value_or(raw);
    icu::Locale l = icuLocale(name);
    // A hyphen suggests a language tag, so "zh-Hant-TW" becomes "zh_Hant_TW"; if ICU rejects the
    // tag, the canonical form from above stays.
    if (name.find('-') != std::string::npos) {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale fromTag = icu::Locale::forLanguageTag(name, status);
        if (U_SUCCESS(status)) l = fromTag;
    }
    return Locale(l.getName());
}

Locale Locale::current() {
    {
        std::lock_guard lock(currentMutex());
        if (currentOverride()) return *currentOverride();
    }
    return system();
}

void Locale::setCurrent(std::optional<Locale> locale) {
    std::lock_guard lock(currentMutex());
    currentOverride() = std::move(locale);
    currentChanges.fetch_add(1, std::memory_order_release);
}

std::uint64_t Locale::currentGeneration() {
    return currentChanges.load(std::memory_order_acquire);
}

Locale Locale::fromEnvironment(const std::optional<std::string>& lcAll, const std::optional<std::string>& lang) {
    for (const auto* value : {&lcAll, &lang}) {
        // Unset and empty both pass to the next variable, but "C" in LC_ALL ends the search:
        // LANG=de_DE is then ignored and the result is en_US_POSIX.
        if (!*value || (*value)->empty()) continue;
        const auto name = posixName(**value);
        return name ? named(*name) : posix();
    }
    return posix();
}

Locale Locale::system() {
    // Evaluated on the first call only; later changes to LC_ALL or LANG have no effect in this
    // process.
    static const Locale locale = [] {
        std::optional<std::string> lcAll;
        std::optional<std::string> lang;
        if (const char* v = std::getenv("LC_ALL")) lcAll = v;
        if (const char* v = std::getenv("LANG")) lang = v;
        return fromEnvironment(lcAll, lang);
    }();
    return locale;
}

std::vector<std::string> Locale::preferredLanguagesFrom(const std::optional<std::string>& languageVariable,
                                                        const Locale& systemLocale) {
    std::vector<std::string> out;
    const auto add = [&out](const std::string& tag) {
        if (!tag.empty() && std::find(out.begin(), out.end(), tag) == out.end()) out.push_back(tag);
    };
    if (languageVariable) {
        std::string_view rest = *languageVariable;
        while (!rest.empty()) {
            const auto colon = rest.find(':');
            // "zh_CN.UTF-8:C:en_US:zh_CN" yields "zh-Hans-CN", "en-US": the C entry has no name,
            // and the repeat is dropped by `add`, which keeps the first position.
            if (const auto name = posixName(rest.substr(0, colon))) add(tagWithScript(named(*name)));
            if (colon == std::string_view::npos) break;
            rest.remove_prefix(colon + 1);
        }
    }
    if (out.empty()) {
        // Converted directly, this locale's tag would carry a POSIX variant extension, so plain
        // "en-US" is listed instead.
        if (systemLocale.identifier() == "en_US_POSIX") {
            add("en-US");
        } else {
            add(tagWithScript(systemLocale));
        }
    }
    return out;
}

std::vector<std::string> Locale::preferredLanguages() {
    std::optional<std::string> language;
    if (const char* v = std::getenv("LANGUAGE")) language = v;
    return preferredLanguagesFrom(language, system());
}

std::string Locale::languageCode() const {
    return icuLocale(identifier_).getLanguage();
}
std::string Locale::scriptCode() const {
    return icuLocale(identifier_).getScript();
}
std::string Locale::regionCode() const {
    return icuLocale(identifier_).getCountry();
}

std::string Locale::languageTag() const {
    UErrorCode status = U_ZERO_ERROR;
    const std::string tag = icuLocale(identifier_).toLanguageTag<std::string>(status);
    return U_SUCCESS(status) ? tag : identifier_;
}

}  // namespace platform
