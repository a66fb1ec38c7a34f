#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A time zone of the IANA database (or a fixed offset from GMT). Instants
// are seconds since 1970-01-01 00:00:00 UTC.
class TimeZone {
public:
    // Nothing for an identifier the database does not know ("Asia/Beijing").
    static std::optional<TimeZone> named(std::string_view identifier);
    // A fixed offset, at most 18 hours either way.
    static std::optional<TimeZone> forSecondsFromGMT(int seconds);
    static TimeZone gmt();

    // The zone the process works in: the one set with setCurrent, else the system's.
    static TimeZone current();
    // Overrides the current zone (settings, tests); nothing returns to the system's.
    static void setCurrent(std::optional<TimeZone> zone);
    // Grows at every setCurrent, as Locale::currentGeneration.
    static std::uint64_t currentGeneration();
    // The machine's zone, read once: TZ, then /etc/timezone, then the target
    // of the /etc/localtime link; GMT when none names a known zone.
    static TimeZone system();
    // The rule behind system(), on given inputs: a TZ value (nothing when
    // unset), the text of /etc/timezone and the /etc/localtime link target.
    static std::string systemIdentifier(const std::optional<std::string>& tzVariable,
                                        const std::optional<std::string>& etcTimezone,
                                        const std::optional<std::string>& localtimeTarget);

    const std::string& identifier() const { return identifier_; }
    int secondsFromGMT(double at) const;
    bool isDaylightSavingTime(double at) const;

    bool operator==(const TimeZone& other) const { return identifier_ == other.identifier_; }

    struct Impl;
    const Impl& impl() const { return *impl_; }

private:
    TimeZone(std::string identifier, std::shared_ptr<const Impl> impl)
        : identifier_(std::move(identifier)), impl_(std::move(impl)) {}

    std::string identifier_;
    std::shared_ptr<const Impl> impl_;
};

}  // namespace platform
