/*
 * Turns parsed market messages into records for the depth chart, the ticker and the deal lists.
 * Each fromDictionary starts from a default record and overwrites only what the frame holds in a
 * usable shape, so a partial frame gives a partial record and not a failure. Depth levels pass
 * through appendLevels, which drops unusable ones and sums each side. Deals pass through dealsOf,
 * which builds them one by one and has their texts formatted once the raw fields are in.
 */
#include "tradehall/base/core/market/ContractWsDepthModel.hpp"

#include "keelbase/foundation/AmountText.hpp"
#include "keelbase/foundation/DateTools.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/NumberHandler.hpp"

namespace Tradehall {

namespace {

// A missing member and a null one both read as empty text.
std::string depthText(const platform::Value::Object& d, std::string_view key) {
    const platform::Value* v = d.find(key);
    return v && !v->isNull() ? v->toText() : std::string();
}

// A level's price as written: a text as it is, a number by its own digits.
std::string_view depthLevelText(const platform::Value& value) {
    // The view borrows the value's own characters, so it must not outlive that value.
    if (const std::string* text = value.string()) return *text;
    if (const platform::ValueNumber* number = value.number()) return number->text;
    return {};
}

// Adds to `out` and `total` without resetting either, so both sides can share one vector while
// each keeps its own total.
void appendLevels(const platform::Value::Array& levels, COKDepthChartItemType type, std::vector<COKDepthChartItem>& out,
                  float& total) {
    for (const auto& level : levels) {
        const platform::Value::Array* entry = level.array();
        // The size test guards the two index reads below; anything after the amount is ignored.
        if (!entry || entry->size() < 2) continue;
        // A level without a positive price and amount ("inf", "-5.00", "NaN") is no level.
        const std::string_view priceText = depthLevelText((*entry)[0]);
        const auto price = Keelbase::bookLevelNumber(priceText);
        // The amount is parsed only once the price is accepted, so the single test of `amount`
        // below also covers `*price`.
        const auto amount = price ? Keelbase::bookLevelNumber(depthLevelText((*entry)[1])) : std::nullopt;
        if (!amount) continue;
        COKDepthChartItem& item = out.emplace_back();
        item.value = *price;
        item.valueText = priceText;
        item.amount = *amount;
        item.type = type;
        total += static_cast<float>(item.amount);
    }
}

// Entries that are no object are skipped, so the result can be shorter than the list; the order is
// kept.
std::vector<EXTickDataItem> dealsOf(const platform::Value* list, const CoinMapEntity& pair) {
    std::vector<EXTickDataItem> deals;
    if (!list || !list->array()) return deals;
    deals.reserve(list->array()->size());
    for (const auto& deal : *list->array()) {
        if (deal.object()) deals.push_back(EXTickDataItem::fromDictionary(*deal.object(), pair));
    }
    return deals;
}

}  // namespace

ContractWsDepthModel ContractWsDepthModel::fromDictionary(const platform::Value::Object& frame, bool keepLevels) {
    ContractWsDepthModel model;
    model.channel = depthText(frame, "channel");
    model.data = depthText(frame, "data");
    model.eventRep = depthText(frame, "eventRep");
    model.status = depthText(frame, "status");
    model.ts = depthText(frame, "ts");
    const platform::Value* tick = frame.find("tick");
    if (!tick || !tick->object()) return model;
    // A named static, so both arms of the choices below are lvalues of one type and the references
    // bind to the frame's lists without a copy.
    static const platform::Value::Array kNoLevels;
    const auto* asks = tick->find("asks");
    const auto* buys = tick->find("buys");
    const auto& askLevels = asks && asks->array() ? *asks->array() : kNoLevels;
    const auto& bidLevels = buys && buys->array() ? *buys->array() : kNoLevels;
    // `tick` is set even when the levels are not kept, then with two empty lists. Calling
    // didFinishMapping on such a model would rebuild from those and erase the chart items.
    model.tick = keepLevels ? TickModel{askLevels, bidLevels} : TickModel{};
    model.convertLevels(askLevels, bidLevels);
    return model;
}

void ContractWsDepthModel::didFinishMapping() {
    if (tick) convertLevels(tick->asks, tick->buys);
}

void ContractWsDepthModel::convertLevels(const platform::Value::Array& asks, const platform::Value::Array& buys) {
    // Cleared first, so a repeated call replaces the items and does not append to them.
    depthDatas.clear();
    depthDatas.reserve(asks.size() + buys.size());
    float askTotal = 0;
    float bidTotal = 0;
    appendLevels(asks, COKDepthChartItemType::ask, depthDatas, askTotal);
    appendLevels(buys, COKDepthChartItemType::bid, depthDatas, bidTotal);
    // With asks of 2 and 3 and one bid of 7.5 this is 7.5; with no levels it is 0.
    depthMaxAmount = bidTotal > askTotal ? bidTotal : askTotal;
}

EXKlineTictModel EXKlineTictModel::fromDictionary(const platform::Value::Object& frame) {
    EXKlineTictModel model;
    if (const platform::Value* tick = frame.find("tick"); tick && tick->object()) {
        // Read in place: a ticker comes many times a second.
        model.tick.emplace().take(*tick->object());
    }
    // Stays unset when missing or null, which a reader can tell from a text delivered empty.
    if (const platform::Value* ts = frame.find("ts"); ts && !ts->isNull()) model.ts = ts->toText();
    return model;
}

EXTickDataItem EXTickDataItem::fromDictionary(const platform::Value::Object& d, const CoinMapEntity& pair) {
    EXTickDataItem item;
    item.coinMapEntity = pair;
    const auto take = [&](std::string_view key, std::string& field) {
        // A missing or null member leaves the field's default, "--" for the shown texts.
        if (const platform::Value* v = d.find(key); v && !v->isNull()) field = v->toText();
    };
    take("time", item.time);
    take("side", item.side);
    take("price", item.price);
    take("vol", item.vol);
    take("ts", item.ts);
    // Must come last: it reads `ts` and the pair and rewrites the texts taken above.
    item.didFinishMapping();
    return item;
}

void EXTickDataItem::didFinishMapping() {
    // The first ten digits are the seconds: "1700000000123" is cut to "1700000000". A shorter `ts`
    // leaves `time` as delivered.
    if (ts.size() > 9) time = Keelbase::DateTools::strToTimeString(ts.substr(0, 10), "HH:mm:ss");
    if (auto decimals = coinMapEntity.pricePrecision()) price = Keelbase::DecimalString1(price, *decimals);
    if (auto decimals = coinMapEntity.volumePrecision()) vol = Keelbase::DecimalString1(vol, *decimals);
}

EXDealTickModel EXDealTickModel::fromDictionary(const platform::Value::Object& frame, const CoinMapEntity& pair) {
    EXDealTickModel model;
    // Only a text is taken here; a numeric channel leaves the field empty.
    if (const platform::Value* channel = frame.find("channel"); channel && channel->string()) {
        model.channel = *channel->string();
    }
    model.data = dealsOf(frame.find("data"), pair);
    if (const platform::Value* tick = frame.find("tick"); tick && tick->object()) {
        // A tick object without a deal list still sets `tick`, with no deals in it.
        model.tick = EXDealTickItem{dealsOf(tick->find("data"), pair)};
    }
    return model;
}

}  // namespace Tradehall
