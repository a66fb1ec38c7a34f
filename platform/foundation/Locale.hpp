#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A locale by its ICU identifier ("en_US", "zh_Hans_CN").
class Locale {
public:
    // Accepts ICU ids, POSIX names ("zh_CN.UTF-8") and language tags ("zh-Hant-TW").
    static Locale named(std::string_view identifier);
    // Fixed formats for machine-read text, as the platform's en_US_POSIX.
    static Locale posix() { return named("en_US_POSIX"); }

    // The locale the process formats in: the one set with setCurrent, else the system's.
    static Locale current();
    static void setCurrent(std::optional<Locale> locale);
    // Grows at every setCurrent: what keeps a formatter in the current
    // locale compares, instead of fetching the locale at each use.
    static std::uint64_t currentGeneration();
    // From LC_ALL, else LANG; en_US_POSIX for "C", "POSIX" or nothing.
    static Locale system();
    static Locale fromEnvironment(const std::optional<std::string>& lcAll, const std::optional<std::string>& lang);

    // The user's languages, most preferred first, as language tags with the
    // script for Chinese ("zh-Hans-CN", "en-US"): LANGUAGE's list, else the
    // system locale's language.
    static std::vector<std::string> preferredLanguages();
    static std::vector<std::string> preferredLanguagesFrom(const std::optional<std::string>& languageVariable,
                                                           const Locale& systemLocale);

    const std::string& identifier() const { return identifier_; }
    std::string languageCode() const;  // "zh"
    std::string scriptCode() const;    // "Hans", or ""
    std::string regionCode() const;    // "CN", or ""
    std::string languageTag() const;   // "zh-Hans-CN"

    bool operator==(const Locale&) const = default;

private:
    explicit Locale(std::string identifier) : identifier_(std::move(identifier)) {}

    std::string identifier_;
};

}  // namespace platform
