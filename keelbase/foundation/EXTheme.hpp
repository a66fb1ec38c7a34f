#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "keelbase/foundation/UIColorEx.hpp"

namespace Keelbase {

// A theme: the colour mode of each colour scope. Compared by value.
class EXTheme {
public:
    using Configuration = std::map<UIColorEx::Case, UIColorEx::Color>;
    static constexpr int version = 1;

    // When the map holds the global scope, every scope it lacks takes the
    // global mode; without it the map is used as given.
    explicit EXTheme(Configuration configuartion, int version = EXTheme::version);
    // One mode for both scopes.
    explicit EXTheme(UIColorEx::Color mode);
    // The theme of a record's bytes; nothing when absent or unreadable.
    static std::optional<EXTheme> fromRawValue(const std::vector<std::uint8_t>& bytes);
    static std::optional<EXTheme> fromRawValue(std::string_view text);

    const Configuration& configuartion() const { return configuartion_; }
    int themeVersion() const { return version_; }

    // The concrete mode of a scope: the mapped one, or the device's when the
    // scope is missing or unspecified.
    UIColorEx::Color color(UIColorEx scope) const;
    UIColorEx::Color global() const { return color(UIColorEx::global); }
    UIColorEx::Color kLine() const { return color(UIColorEx::kLine); }

    // The record {"configuartion":[scope,mode,...],"version":n}.
    std::string rawValue() const;

    static const EXTheme& light();
    static const EXTheme& dark();
    static const EXTheme& dayKLineNight();
    static const std::vector<EXTheme>& allCases();
    // The theme used when nothing is stored; the host may replace it.
    static EXTheme& defaultTheme();

    // The activated theme, else the one restored at the first use.
    static const EXTheme& current();
    bool isActive() const;
    // Makes this theme current, persists it and posts "EXTheme"; false when
    // it already was current.
    bool active() const;

    static constexpr const char* didUpdateNotification = "EXTheme";
    // The sender of "EXTheme": the type itself, not a theme value.
    static std::shared_ptr<void> notificationObject();

    // The host's dark-brand flag (EXUIDatasource's `isDarkConfig`): with
    // nothing stored, a dark brand starts dark. Set it before the first colour read.
    static bool& isDarkConfig();

    bool operator==(const EXTheme& other) const = default;

    // The rising and falling colour convention of charts and prices.
    class KLineTrend {
    public:
        enum Case : int { unspecified = 0, normal = 1, reversed = 2 };

        constexpr KLineTrend(Case value = unspecified) : value_(value) {}
        // Accepts 1 and 2 only.
        static std::optional<KLineTrend> fromRawValue(int raw);
        constexpr int rawValue() const { return value_; }
        constexpr operator Case() const { return value_; }

        static KLineTrend current();
        // The convention used when nothing is stored, and the reference the
        // colour tables swap against; the host may replace it.
        static KLineTrend& defaultTrend();
        static std::vector<KLineTrend>& allCases();

        KLineTrend resolved() const { return value_ == unspecified ? current() : *this; }
        bool isActive() const { return value_ == current(); }
        // Makes this convention current (the default one for `unspecified`),
        // persists it and posts "EXTheme.KLineTrend"; false when unchanged.
        bool active() const;
        static bool isReversed() { return current() == reversed; }

        static constexpr const char* didUpdateNotification = "EXTheme.KLineTrend";
        static std::shared_ptr<void> notificationObject();

    private:
        Case value_;
    };

private:
    Configuration configuartion_;
    int version_;
};

}  // namespace Keelbase
