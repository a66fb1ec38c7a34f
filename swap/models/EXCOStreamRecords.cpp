/*
 * Fills the market stream's records from a frame's dictionary and derives the values a screen
 * shows. Text fields pass through exsTakeText, which leaves a field's default in place when the
 * key is missing or of another kind. Tickers and deals then run didFinishMapping, which has to
 * come after the fields it reads. Depth messages instead turn their levels directly into chart
 * points, asks before bids, and keep the larger side's total. Malformed entries in level and deal
 * lists are skipped, so one of them does not cost the whole frame.
 */
#include "swap/models/EXCOStreamRecords.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "keelbase/foundation/AmountText.hpp"
#include "keelbase/foundation/DateTools.hpp"
#include "keelbase/foundation/DecimalPlain.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/NumberHandler.hpp"
#include "keelbase/foundation/RiseFallColor.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "swap/models/EXSCoinMapEntity.hpp"
#include "swap/models/EXSwapPublicInfo.hpp"

namespace Swap {

// Because a null, a boolean or an absent key changes nothing, defaults such as the "--" of a deal
// survive an incomplete frame.
void exsTakeText(const platform::ValueObject& object, std::string_view key, std::string& field) {
    const platform::Value* value = object.find(key);
    if (!value) return;
    if (const std::string* text = value->string()) {
        field = *text;
    } else if (const platform::ValueNumber* number = value->number()) {
        field = number->text;
    }
}

double exsDepthNumber(const platform::Value& value) {
    // For example "27135.5" is read as 271355 with one place and divided by 10. Fifteen digits
    // stay below 2^53, so the whole number fits a double exactly.
    if (const std::string* text = value.string()) {
        // Plain "digits[.digits]" of at most 15 digits: the digits as a whole
        // number and one division by an exact power of ten round exactly as
        // the full reading does, at a fraction of its cost (a frame holds 600).
        if (const auto plain = Keelbase::plainDecimal(*text); plain && !plain->negative && plain->count <= 15)
            return static_cast<double>(plain->digits) /
                   Keelbase::kExactDoublePowers[static_cast<std::size_t>(plain->places)];
        // Takes what the fast path leaves, such as negative or longer numbers. Trailing characters
        // are ignored, so "12.5x" reads as 12.5; a text with no leading number, or one out of
        // range, goes on to handleDouble.
        double number = 0;
        const char* begin = text->data();
        const char* end = begin + text->size();
        if (auto [ptr, ec] = std::from_chars(begin, end, number); ec == std::errc() && ptr != begin) return number;
    }
    return Keelbase::NumberHandler::handleDouble(value);
}

namespace {

void appendDepthPoints(const platform::Value::Array& levels, COKDepthChartItemType type,
                       std::vector<COKDepthChartItem>& out, float& total) {
    for (const auto& level : levels) {
        const platform::Value::Array* entry = level.array();
        // An entry needs a price and a quantity; further elements are ignored.
        if (!entry || entry->size() < 2) continue;
        COKDepthChartItem item;
        item.value = exsDepthNumber((*entry)[0]);
        item.amount = exsDepthNumber((*entry)[1]);
        // Checked before the total is raised, so a rejected level counts neither as a point nor in
        // the side's sum.
        if (!Keelbase::isBookLevel(item.value, item.amount)) continue;
        item.type = type;
        total += static_cast<float>(item.amount);
        out.push_back(item);
    }
}

// A missing or non-array list gives no deals, and entries that are not objects are dropped; the
// rest keep the frame's order.
std::vector<EXCOTickDataItem> dealsOf(const platform::Value* list) {
    std::vector<EXCOTickDataItem> deals;
    if (!list || !list->array()) return deals;
    for (const auto& deal : *list->array()) {
        if (const auto* object = deal.object()) deals.push_back(EXCOTickDataItem::fromDictionary(*object));
    }
    return deals;
}

}  // namespace

EXCOTickerModel EXCOTickerModel::fromDictionary(const platform::ValueObject& o) {
    EXCOTickerModel m;
    exsTakeText(o, "amount", m.amount);
    exsTakeText(o, "close", m.close);
    exsTakeText(o, "high", m.high);
    exsTakeText(o, "low", m.low);
    exsTakeText(o, "open", m.open);
    exsTakeText(o, "rose", m.rose);
    exsTakeText(o, "ticker", m.ticker);
    exsTakeText(o, "vol", m.vol);
    m.didFinishMapping();
    return m;
}

void EXCOTickerModel::didFinishMapping() {
    if (rose.empty()) return;
    char* end = nullptr;
    const float number = std::strtof(rose.c_str(), &end);
    // Text that does not start with a number leaves `showRose`, `color` and `roseNumber` as they
    // were, which on a new record is "--", no colour and 0.
    if (end == rose.c_str() || std::isnan(number)) return;
    if (number > 0) {
        // The float only decides the sign; the percentage is multiplied from the text itself, so
        // float rounding does not show. "0.0123" becomes "+1.23%".
        showRose = "+" + Keelbase::stringByMultiplyingBy1(rose, "100", 2, true) + "%";
        color = Keelbase::RiseFallColor::color(true);
    } else if (number < 0) {
        // The sign is taken off before multiplying and put back in front: "-0.0512" becomes
        // "-5.12%".
        std::string magnitude;
        for (char c : rose)
            if (c != '-') magnitude += c;
        showRose = "-" + Keelbase::stringByMultiplyingBy1(magnitude, "100", 2, true) + "%";
        color = Keelbase::RiseFallColor::color(false);
    } else {
        // `color` is not set here, so on a new record themeColor answers with the neutral colour.
        // "-0" also ends here, as negative zero is not below zero.
        showRose = "0.00%";
    }
    // Kept as the fraction received, not as the percentage shown: 0.0123 for "+1.23%".
    roseNumber = number;
}

// The neutral colour is looked up at each call and not stored in `color`, so a null `color` still
// means that no rise or fall was set.
std::shared_ptr<platform::UIColor> EXCOTickerModel::themeColor() const {
    return color ? color : Keelbase::ThemeLabel::colorMedium();
}

EXCOMarketWsModel EXCOMarketWsModel::fromDictionary(const platform::ValueObject& o) {
    EXCOMarketWsModel m;
    exsTakeText(o, "channel", m.channel);
    exsTakeText(o, "event_rep", m.event_rep);
    exsTakeText(o, "ts", m.ts);
    exsTakeText(o, "status", m.status);
    if (const platform::Value* data = o.find("data"); data && data->object()) m.data = *data->object();
    if (const platform::Value* tick = o.find("tick"); tick && tick->object())
        m.tick = EXCOTickerModel::fromDictionary(*tick->object());
    return m;
}

EXSContractWsDepthModel EXSContractWsDepthModel::fromDictionary(const platform::ValueObject& o, bool keepLevels) {
    EXSContractWsDepthModel m;
    exsTakeText(o, "channel", m.channel);
    exsTakeText(o, "data", m.data);
    exsTakeText(o, "eventRep", m.eventRep);
    exsTakeText(o, "status", m.status);
    exsTakeText(o, "ts", m.ts);
    const platform::Value* tick = o.find("tick");
    if (!tick || !tick->object()) return m;
    // An empty array that outlives the call, so a missing side can be bound by reference like a
    // present one, without copying levels.
    static const platform::Value::Array kNoLevels;
    const auto* asks = tick->find("asks");
    const auto* buys = tick->find("buys");
    const auto& askLevels = asks && asks->array() ? *asks->array() : kNoLevels;
    const auto& bidLevels = buys && buys->array() ? *buys->array() : kNoLevels;
    // With `keepLevels` off, `tick` is set but holds empty sides. Calling didFinishMapping on such
    // a record would rebuild from those and lose the chart points.
    m.tick = keepLevels ? EXSTickModel{askLevels, bidLevels} : EXSTickModel{};
    m.convertLevels(askLevels, bidLevels);
    return m;
}

void EXSContractWsDepthModel::didFinishMapping() {
    depthDatas.clear();
    depthMaxAmount = 0;
    if (tick) convertLevels(tick->asks, tick->buys);
}

// Asks must be appended first: the size after them is what shows whether any bids followed. With
// asks of 3 and 2 and bids of 4 and 4, the totals are 5 and 8 and `depthMaxAmount` is 8. Clearing
// first lets a repeated call replace the points instead of adding to them.
void EXSContractWsDepthModel::convertLevels(const platform::Value::Array& asks, const platform::Value::Array& buys) {
    depthDatas.clear();
    float askTotal = 0;
    float bidTotal = 0;
    depthDatas.reserve(asks.size() + buys.size());
    appendDepthPoints(asks, COKDepthChartItemType::ask, depthDatas, askTotal);
    const std::size_t askCount = depthDatas.size();
    appendDepthPoints(buys, COKDepthChartItemType::bid, depthDatas, bidTotal);
    const bool hasBids = depthDatas.size() > askCount;
    if (hasBids) {
        depthMaxAmount = std::max(askCount > 0 ? askTotal : 0.0f, bidTotal);
    } else {
        depthMaxAmount = askTotal >= 0 ? askTotal : 0;
    }
}

EXCOTickDataItem EXCOTickDataItem::fromDictionary(const platform::ValueObject& o) {
    EXCOTickDataItem m;
    exsTakeText(o, "time", m.time);
    exsTakeText(o, "side", m.side);
    exsTakeText(o, "price", m.price);
    exsTakeText(o, "vol", m.vol);
    exsTakeText(o, "ts", m.ts);
    // A precision sent as text is ignored and the default of 2 stays.
    if (const platform::Value* precision = o.find("precision"); precision && precision->isNumber())
        m.precision = static_cast<int>(precision->toInt64());
    // `pricePrecision` and `volumePrecision` are not read from the frame; a caller that sets them
    // has to run didFinishMapping again for price and volume to take those decimals.
    m.didFinishMapping();
    return m;
}

void EXCOTickDataItem::didFinishMapping() {
    // The first ten characters cut a millisecond stamp to its seconds: "1700000000123" becomes
    // "1700000000". The result replaces any "time" from the frame; a shorter `ts` leaves that one
    // in place.
    if (ts.size() >= 10) time = Keelbase::DateTools::strToTimeString(ts.substr(0, 10), "HH:mm:ss");
    if (auto decimals = decimalsText(pricePrecision)) price = Keelbase::DecimalString1(price, *decimals);
    if (auto decimals = decimalsText(volumePrecision)) vol = Keelbase::DecimalString1(vol, *decimals);
}

EXCODealTickModel EXCODealTickModel::fromDictionary(const platform::ValueObject& o) {
    EXCODealTickModel m;
    exsTakeText(o, "channel", m.channel);
    m.data = dealsOf(o.find("data"));
    // Deals may arrive at the top level, inside "tick", or both, and the two lists stay separate.
    // A "tick" object without a deal list still sets `tick`, with no deals in it.
    if (const platform::Value* tick = o.find("tick"); tick && tick->object()) {
        m.tick = EXCODealTickItem{dealsOf(tick->find("data"))};
    }
    return m;
}

}  // namespace Swap
