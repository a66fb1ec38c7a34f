/*
 * Turns an advert's window times into seconds and decides whether the pop-up may show now. The
 * decision takes the clock, login, last show and time zone as a value, and a short overload fills
 * that value from the running program.
 */
#include "tradehall/home/EXHomeAdModel.hpp"

#include <charconv>
#include <cmath>

#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Calendar.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/core/stores/EXAppCache.hpp"

namespace Tradehall {

namespace {

// The first ten characters of a millisecond text longer than twelve, as seconds.
std::optional<std::int64_t> secondsOf(std::string_view text) {
    // "1700000000123" has 13 characters and gives 1700000000; a text of 12 or fewer gives nothing.
    if (text.size() <= 12) return std::nullopt;
    std::int64_t value = 0;
    const auto head = text.substr(0, 10);
    const auto [end, ec] = std::from_chars(head.data(), head.data() + head.size(), value);
    // All ten characters must be digits of the number, so a stray letter among them rejects the
    // text instead of giving a shorter number.
    if (ec != std::errc() || end != head.data() + head.size()) return std::nullopt;
    return value;
}

}  // namespace

void EXHomeAdModel::setStartTime(std::string text) {
    startTime = std::move(text);
    // A text that gives no seconds still replaces startTime but leaves the earlier interval as it
    // was.
    if (auto seconds = secondsOf(startTime)) startTimeInterval = *seconds;
}

void EXHomeAdModel::setEndTime(std::string text) {
    endTime = std::move(text);
    if (auto seconds = secondsOf(endTime)) endTimeInterval = *seconds;
}

// Passes the stored texts through the setters so that the second-based intervals are derived from
// them.
void EXHomeAdModel::afterFill() {
    setStartTime(startTime);
    setEndTime(endTime);
}

bool EXHomeAdModel::isNeedShowToday(std::int64_t start, std::int64_t end, std::string_view code, const Moment& moment) {
    const auto now = static_cast<std::int64_t>(std::floor(moment.now));
    // The end is exclusive: a window of 100 to 200 shows at 199 and not at 200.
    if (now < start || now >= end) return false;
    bool onceADay = false;
    if (moment.loggedIn) {
        if (code == "0" || code == "1") return true;
        if (code != "2" && code != "3") return false;
        onceADay = true;
    } else {
        if (code == "0") return true;
        if (code != "3") return false;
        onceADay = true;
    }
    if (!onceADay || !moment.lastShown) return true;
    const platform::Calendar calendar(moment.zone);
    // The count runs from today to the last show, so a show yesterday gives -1 and passes, and one
    // today gives 0 and does not. Days start at midnight in the given zone: a show at 23:50 allows
    // another at 00:10.
    return calendar.daysBetween(calendar.startOfDay(moment.now), calendar.startOfDay(*moment.lastShown)) < 0;
}

bool EXHomeAdModel::isNeedShowToday(std::int64_t start, std::int64_t end, std::string_view code) {
    return isNeedShowToday(start, end, code,
                           Moment{.now = platform::RunLoop::wallTime(),
                                  .loggedIn = savedLoginToken().has_value(),
                                  .lastShown = EXAppCache::shared().appAdGuideShowTime(),
                                  .zone = platform::TimeZone::current()});
}

EXHomeAdModel EXHomeAdModel::fromDictionary(const platform::Value::Object& d) {
    // A record that cannot be read becomes a default advert whose window is 0 to 0, which contains
    // no moment, so it does not show.
    return makeRecord<EXHomeAdModel>(d).value_or(EXHomeAdModel{});
}

}  // namespace Tradehall
