/*
 * Holds the current theme and chart trend for the run and keeps both in the user defaults. On
 * first use each value comes from its stored record, else from a legacy index, else from a
 * default, and a value found by fallback is written back. Activating another value puts an
 * override in front of the initial one, stores it and then posts a notification, so observers
 * already read the new value. The state lives in the app context; one lock guards the initial
 * computation, while overrides and defaults are read and written without it.
 */
#include "keelbase/foundation/EXTheme.hpp"

#include <atomic>
#include <mutex>

#include "platform/core/AppContext.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/foundation/UserDefaults.hpp"

namespace Keelbase {

namespace {

constexpr const char* kThemeKey = "EXTheme";
constexpr const char* kTrendKey = "EXTheme.KLineTrend";
constexpr const char* kLegacyThemeKey = "lastedThemeIndex";
constexpr const char* kLegacyTrendKey = "lastedKlineIndex";

// The type-level state of the theme for the run: main-thread state, except
// that the initial values are computed once even when first asked from two threads.
struct EXThemeRuntimeState {
    // Shared by theme and trend. It is not recursive, so the compute functions that run under it
    // must not call current() of either type.
    std::mutex initLock;
    std::atomic<bool> themeReady{false};
    std::atomic<bool> trendReady{false};
    std::optional<EXTheme> initialTheme;
    std::optional<EXTheme> themeOverride;
    std::optional<EXTheme::KLineTrend> initialTrend;
    std::optional<EXTheme::KLineTrend> trendOverride;
    EXTheme defaultTheme = EXTheme::light();
    EXTheme::KLineTrend defaultTrend = EXTheme::KLineTrend::normal;
    std::vector<EXTheme::KLineTrend> trendCases{EXTheme::KLineTrend::normal, EXTheme::KLineTrend::reversed};
    bool isDarkConfig = false;
};

EXThemeRuntimeState& state() {
    return platform::AppContext::current().get<EXThemeRuntimeState>();
}

// Objects that stand for the two types in notifications, so observers can
// filter by sender.
std::shared_ptr<void> themeTypeObject() {
    static auto object = std::make_shared<int>(0);
    return object;
}
std::shared_ptr<void> trendTypeObject() {
    static auto object = std::make_shared<int>(1);
    return object;
}

void writeTheme(const EXTheme& theme) {
    auto& defaults = platform::UserDefaults::standard();
    auto text = theme.rawValue();
    if (text.empty()) {
        defaults.removeObject(kThemeKey);
        return;
    }
    defaults.set(kThemeKey, platform::Value::data(platform::Value::Data(text.begin(), text.end())));
}

void writeTrend(EXTheme::KLineTrend trend) {
    platform::UserDefaults::standard().set(kTrendKey, platform::Value(trend.rawValue()));
}

std::optional<EXTheme> storedTheme() {
    auto value = platform::UserDefaults::standard().object(kThemeKey);
    if (!value) return std::nullopt;
    if (auto bytes = value->bytes()) return EXTheme::fromRawValue(*bytes);
    return std::nullopt;
}

// A legacy index of any stored type, read as an integer.
std::optional<std::int64_t> legacyIndex(const char* key) {
    auto value = platform::UserDefaults::standard().object(key);
    if (!value || value->isNull()) return std::nullopt;
    return value->toInt64();
}

EXTheme computeInitialTheme() {
    if (auto theme = storedTheme()) return *theme;
    std::optional<EXTheme> chosen;
    if (auto index = legacyIndex(kLegacyThemeKey)) {
        // The legacy index is a position in allCases(): 2 gives the light theme with a dark chart,
        // while 3 or -1 is ignored and falls through to the default.
        if (*index >= 0 && *index < 3) chosen = EXTheme::allCases()[static_cast<std::size_t>(*index)];
    }
    // The dark flag wins over defaultTheme. The choice is saved at once, so changing either
    // afterwards has no effect on later launches while the record stays readable.
    if (!chosen) chosen = state().isDarkConfig ? EXTheme::dark() : state().defaultTheme;
    writeTheme(*chosen);
    return *chosen;
}

EXTheme::KLineTrend computeInitialTrend() {
    auto stored = platform::UserDefaults::standard().object(kTrendKey);
    if (stored) {
        if (auto trend = EXTheme::KLineTrend::fromRawValue(static_cast<int>(stored->toInt64()))) return *trend;
    }
    std::optional<EXTheme::KLineTrend> chosen;
    // Legacy indexes start at 0 and the raw values in use at 1, so 0 becomes normal (1) and 1
    // becomes reversed (2).
    if (auto index = legacyIndex(kLegacyTrendKey)) {
        if (*index == 0) chosen = EXTheme::KLineTrend::normal;
        if (*index == 1) chosen = EXTheme::KLineTrend::reversed;
    }
    if (!chosen) chosen = state().defaultTrend;
    writeTrend(*chosen);
    return *chosen;
}

}  // namespace

EXTheme::EXTheme(Configuration configuartion, int version)
    : configuartion_(std::move(configuartion)), version_(version) {
    auto global = configuartion_.find(UIColorEx::global);
    if (global == configuartion_.end()) return;
    // try_emplace leaves scopes already present alone: global light with kLine dark keeps its dark
    // chart, while global dark alone gains a dark kLine.
    for (auto scope : UIColorEx::allCases()) configuartion_.try_emplace(scope, global->second);
}

EXTheme::EXTheme(UIColorEx::Color mode) : EXTheme(Configuration{{UIColorEx::global, mode}, {UIColorEx::kLine, mode}}) {}

std::optional<EXTheme> EXTheme::fromRawValue(const std::vector<std::uint8_t>& bytes) {
    return fromRawValue(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::optional<EXTheme> EXTheme::fromRawValue(std::string_view text) {
    if (text.empty()) return std::nullopt;
    auto value = platform::json::parse(text);
    if (!value || !value->isObject()) return std::nullopt;
    auto pairs = value->find("configuartion");
    auto version = value->find("version");
    if (!pairs || !pairs->isArray() || !version || !version->isNumber() || !version->number()->isInteger) {
        return std::nullopt;
    }
    const auto& list = *pairs->array();
    // The list alternates scope and mode, so an odd length would leave the last scope without a
    // mode and send the loop past the end.
    if (list.size() % 2 != 0) return std::nullopt;
    Configuration map;
    for (std::size_t i = 0; i < list.size(); i += 2) {
        auto scopeNumber = list[i].number();
        auto modeNumber = list[i + 1].number();
        if (!scopeNumber || !modeNumber || !scopeNumber->isInteger || !modeNumber->isInteger) return std::nullopt;
        // Tested before the casts, so no number outside these ranges becomes an enum value. One
        // bad pair rejects the whole record, and storedTheme() then answers as if nothing were
        // stored.
        if (scopeNumber->integer < 0 || scopeNumber->integer > 1 || modeNumber->integer < 0 ||
            modeNumber->integer > 2) {
            return std::nullopt;
        }
        // A scope written twice takes its later pair.
        map[static_cast<UIColorEx::Case>(scopeNumber->integer)] =
            static_cast<UIColorEx::Color::Case>(modeNumber->integer);
    }
    auto v = version->number()->integer;
    if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
    // A decoded record is taken as written: missing scopes stay missing.
    EXTheme theme(Configuration{}, static_cast<int>(v));
    theme.configuartion_ = std::move(map);
    return theme;
}

UIColorEx::Color EXTheme::color(UIColorEx scope) const {
    auto it = configuartion_.find(scope);
    // An unspecified mode is looked up on the device at each call and not saved in the theme, so
    // the answer can change while the theme stays the same.
    if (it != configuartion_.end() && it->second != UIColorEx::Color::unspecified) return it->second;
    return UIColorEx::Color::device();
}

std::string EXTheme::rawValue() const {
    platform::Value::Array pairs;
    // The map is ordered by scope, so equal themes write their pairs in the same order. Two scopes
    // give a list of four numbers.
    for (const auto& [scope, mode] : configuartion_) {
        pairs.emplace_back(static_cast<int>(scope));
        pairs.emplace_back(mode.rawValue());
    }
    platform::Value record(platform::Value::Object{{"configuartion", platform::Value(std::move(pairs))},
                                                   {"version", platform::Value(version_)}});
    return platform::json::serialize(record);
}

const EXTheme& EXTheme::light() {
    static const EXTheme theme(UIColorEx::Color::light);
    return theme;
}

const EXTheme& EXTheme::dark() {
    static const EXTheme theme(UIColorEx::Color::dark);
    return theme;
}

const EXTheme& EXTheme::dayKLineNight() {
    static const EXTheme theme(
        Configuration{{UIColorEx::global, UIColorEx::Color::light}, {UIColorEx::kLine, UIColorEx::Color::dark}});
    return theme;
}

const std::vector<EXTheme>& EXTheme::allCases() {
    // The order matters: computeInitialTheme() uses the legacy index as a position in this list.
    static const std::vector<EXTheme> cases{light(), dark(), dayKLineNight()};
    return cases;
}

EXTheme& EXTheme::defaultTheme() {
    return state().defaultTheme;
}

bool& EXTheme::isDarkConfig() {
    return state().isDarkConfig;
}

// The reference points into shared state: after a first activation, the next active() assigns over
// the same object, so copy the value to keep it.
const EXTheme& EXTheme::current() {
    auto& s = state();
    if (s.themeOverride) return *s.themeOverride;
    // The acquire load pairs with the release store below: a thread that sees the flag set also
    // sees the finished theme and skips the lock. The test inside the lock stops a thread that
    // waited from computing it again.
    if (!s.themeReady.load(std::memory_order_acquire)) {
        std::lock_guard lock(s.initLock);
        if (!s.initialTheme) s.initialTheme = computeInitialTheme();
        s.themeReady.store(true, std::memory_order_release);
    }
    return *s.initialTheme;
}

bool EXTheme::isActive() const {
    return *this == current();
}

bool EXTheme::active() const {
    // The comparison covers the version as well as the modes, so the same modes under another
    // version count as a change.
    if (*this == current()) return false;
    state().themeOverride = *this;
    writeTheme(*this);
    platform::NotificationCenter::defaultCenter().post(didUpdateNotification, themeTypeObject());
    return true;
}

std::shared_ptr<void> EXTheme::notificationObject() {
    return themeTypeObject();
}

std::optional<EXTheme::KLineTrend> EXTheme::KLineTrend::fromRawValue(int raw) {
    // Raw 0 is refused, so a stored 0 sends computeInitialTrend() on to its fallbacks.
    if (raw == normal || raw == reversed) return KLineTrend(static_cast<Case>(raw));
    return std::nullopt;
}

EXTheme::KLineTrend EXTheme::KLineTrend::current() {
    auto& s = state();
    if (s.trendOverride) return *s.trendOverride;
    if (!s.trendReady.load(std::memory_order_acquire)) {
        std::lock_guard lock(s.initLock);
        if (!s.initialTrend) s.initialTrend = computeInitialTrend();
        s.trendReady.store(true, std::memory_order_release);
    }
    return *s.initialTrend;
}

EXTheme::KLineTrend& EXTheme::KLineTrend::defaultTrend() {
    return state().defaultTrend;
}

std::vector<EXTheme::KLineTrend>& EXTheme::KLineTrend::allCases() {
    return state().trendCases;
}

bool EXTheme::KLineTrend::active() const {
    // `unspecified` stands for the default convention and always announces it.
    if (value_ == current()) return false;
    // With normal as both default and current, unspecified (0) differs from current (1), so normal
    // is stored and posted again and the result is true.
    KLineTrend kept = value_ == unspecified ? defaultTrend() : *this;
    state().trendOverride = kept;
    writeTrend(kept);
    platform::NotificationCenter::defaultCenter().post(didUpdateNotification, trendTypeObject());
    return true;
}

std::shared_ptr<void> EXTheme::KLineTrend::notificationObject() {
    return trendTypeObject();
}

}  // namespace Keelbase
