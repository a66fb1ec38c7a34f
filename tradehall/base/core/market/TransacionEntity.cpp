/*
 * Turns deal and ticker dictionaries into display texts. Absent keys are read as empty texts,
 * which a deal row keeps, while the header shows most of them as "--".
 */
#include "tradehall/base/core/market/TransacionEntity.hpp"

#include <algorithm>

#include "keelbase/foundation/DateTools.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"

namespace Tradehall {

namespace {

std::string headPrice(const std::string& value, int decimals) {
    return value.empty() ? "--" : Keelbase::DecimalString(value, decimals);
}

// The ratio as a percentage cut to two decimals; a fall that cuts to zero
// loses its sign.
std::string headChange(const std::string& ratio) {
    if (ratio.empty()) return "--";
    if (ratio.find('-') == std::string::npos) return Keelbase::stringByMultiplyingBy(ratio, "100", 2);
    std::string magnitude = ratio;
    // Cutting works on the magnitude and the sign is put back after: "-0.01234" gives "-1.23",
    // while "-0.00001" cuts to zero and stays unsigned.
    std::erase(magnitude, '-');
    const std::string percent = Keelbase::stringByMultiplyingBy(magnitude, "100", 2);
    return Keelbase::isEqualValue(percent, "0") ? percent : "-" + percent;
}

}  // namespace

void TransacionEntity::setEntityWithDict(const platform::Value::Object& d) {
    SuperEntity::setEntityWithDict(d);
    const std::string ts = dictContains("ts", "");
    // The first ten digits of a millisecond stamp are its seconds: "1700000000123" gives
    // "1700000000". A shorter text leaves time unchanged.
    if (ts.size() > 9) time = Keelbase::DateTools::strToTimeString(ts.substr(0, 10), "HH:mm:ss");
    side = dictContains("side", "");
    price = dictContains("price", "");
    vol = dictContains("vol", "");
    // Without a precision the received text stays uncut.
    if (auto decimals = coinMapEntity.pricePrecision()) price = Keelbase::DecimalString(price, *decimals);
    if (auto decimals = coinMapEntity.volumePrecision()) vol = Keelbase::DecimalString(vol, *decimals);
}

void TransactionHeadEntity::setEntityWithDict(const platform::Value::Object& d) {
    SuperEntity::setEntityWithDict(d);
    // Taken as received: unlike the figures below, an absent amount becomes empty, not "--".
    amount = dictContains("amount", "");
    close = headPrice(dictContains("close", ""), precision);
    high = headPrice(dictContains("high", ""), precision);
    low = headPrice(dictContains("low", ""), precision);
    open = headPrice(dictContains("open", ""), precision);
    rose = headChange(dictContains("rose", ""));
    // The volume is shown uncut, since precision covers only the prices.
    const std::string volume = dictContains("vol", "");
    vol = volume.empty() ? "--" : volume;
    // Without a change the header stays on the rising side: "--" is no fall.
    riseorfail = rose == "--" || rose.find('-') == std::string::npos;
}

}  // namespace Tradehall
