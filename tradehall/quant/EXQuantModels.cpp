/*
 * Turns server dictionaries into strategy records, names a strategy's status, and fills and checks
 * the form for a new strategy. Most replies go through makeRecord, while the strategy list takes a
 * faster path: fromDictionary walks each row with fillStrategy, which reads the nested parameter
 * set through walkedConfig. Both walks share hints from row to row, so key order learned on one
 * row speeds up the next. The form takes its values from a proposal through configWithAI or
 * configWithCustom, and its checks tell whether the user still has to enter something.
 */
#include "tradehall/quant/EXQuantModels.hpp"

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include <boost/mp11/algorithm.hpp>

#include "tradehall/base/core/language/LanguageTools.hpp"

namespace Tradehall {

namespace {

// Fills a record as the mapper does, walking the dictionary's keys once
// instead of hashing a lookup per field: rows of a reply write their keys in
// one order, so `hints` (the field each key position named last) mostly
// names the field at once. `take(index, value)` stores one field.
template <typename T, typename Take>
void walkFill(const platform::Value::Object& d, std::vector<std::size_t>& hints, Take&& take) {
    using Fields = mapper::AllFields<T>;
    // Also serves as the "no such field" mark in hints and found, since valid indices stop at
    // kFields - 1.
    constexpr std::size_t kFields = boost::mp11::mp_size<Fields>::value;
    // Built once per record type, in the order of Fields, so an index into keys is also the index
    // of the field.
    static const auto keys = [] {
        std::array<std::string_view, kFields> out{};
        std::size_t at = 0;
        boost::mp11::mp_for_each<Fields>([&](auto f) { out[at++] = mapper::keyFor<T>(f.name); });
        return out;
    }();
    std::size_t position = 0;
    for (const auto& [key, value] : d) {
        std::size_t found = kFields;
        // A hint is only a guess and counts only if the key really matches. If key 0 was "id" in
        // the last row and is "id" again, one comparison finds it; if the order changed, the scan
        // below finds the field and corrects the hint.
        if (position < hints.size() && hints[position] < kFields && keys[hints[position]] == key) {
            found = hints[position];
        } else {
            for (std::size_t i = 0; i < kFields; ++i)
                if (keys[i] == key) {
                    found = i;
                    break;
                }
            // New slots start as kFields, meaning nothing is known yet. A key that fits no field
            // stores kFields too, so it is scanned for again in each row and then skipped.
            if (hints.size() <= position) hints.resize(position + 1, kFields);
            hints[position] = found;
        }
        ++position;
        // Unknown keys stop here, as mp_with_index needs an index below kFields. It turns the
        // runtime index into a compile-time one, which take needs to pick a member. Fields whose
        // key is absent keep their defaults.
        if (found < kFields)
            boost::mp11::mp_with_index<kFields>(found, [&, &value = value](auto index) { take(index, value); });
    }
}

// What quantConfigOf gives, by the walk.
std::optional<EXQuantStrategyConfigParamDataModel> walkedConfig(const platform::Value& value,
                                                                std::vector<std::size_t>& hints) {
    const auto* object = value.object();
    // Null or any other non-dictionary gives no parameter set, whereas an empty dictionary gives a
    // set with empty texts.
    if (!object) return std::nullopt;
    using Fields = mapper::AllFields<EXQuantStrategyConfigParamDataModel>;
    EXQuantStrategyConfigParamDataModel config;
    walkFill<EXQuantStrategyConfigParamDataModel>(*object, hints, [&](auto index, const platform::Value& v) {
        (void)mapper::assign(config.*boost::mp11::mp_at_c<Fields, index>::pointer, v);
    });
    return config;
}

struct StrategyHints {
    // Kept apart because the indices refer to the fields of two different records.
    std::vector<std::size_t> row, config;
};

// A row as the mapper and its after-fill hook leave it: the parameter set read
// straight into its record, the raw value never copied.
void fillStrategy(EXQuantStrategyListItem& item, const platform::Value::Object& d, StrategyHints& hints) {
    using Fields = mapper::AllFields<EXQuantStrategyListItem>;
    walkFill<EXQuantStrategyListItem>(d, hints.row, [&](auto index, const platform::Value& v) {
        auto& field = item.*boost::mp11::mp_at_c<Fields, index>::pointer;
        // configParamMapValue, whose key is "configParamMap", is handled here: the record is
        // filled directly and the raw member stays untouched. afterFill reaches the same result in
        // two steps, so a change there has to be repeated here.
        if constexpr (std::is_same_v<std::decay_t<decltype(field)>, platform::Value>)
            item.configParamMap = walkedConfig(v, hints.config);
        else
            (void)mapper::assign(field, v);
    });
}

}  // namespace

std::optional<EXQuantStrategyConfigParamDataModel> quantConfigOf(const platform::Value& value) {
    const auto* object = value.object();
    if (!object) return std::nullopt;
    return makeRecord<EXQuantStrategyConfigParamDataModel>(*object);
}

EXQuantAIStrategyInfoDataModel EXQuantAIStrategyInfoDataModel::fromDictionary(const platform::Value::Object& d) {
    // A dictionary that yields no record gives one with default fields, so callers can't tell a
    // failed read from an empty reply.
    return makeRecord<EXQuantAIStrategyInfoDataModel>(d).value_or(EXQuantAIStrategyInfoDataModel{});
}

EXCalBaseModel EXCalBaseModel::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXCalBaseModel>(d).value_or(EXCalBaseModel{});
}

EXQuantStrategyList EXQuantStrategyList::fromDictionary(const platform::Value::Object& d) {
    EXQuantStrategyList list;
    // Each key is paired with the member it fills; a missing key leaves that text empty.
    for (const auto& [key, field] :
         {std::pair{"count", &list.count}, std::pair{"page", &list.page}, std::pair{"pageSize", &list.pageSize}})
        if (const auto* v = d.find(key)) (void)mapper::assign(*field, *v);
    // Rows that are no dictionary are left out, as the mapper leaves them.
    const auto* rows = d.find("strategyVoList");
    // Without an array of rows the list still carries its count and page texts.
    if (!rows || !rows->array()) return list;
    // Lives outside the loop so that the rows after the first profit from the key order already
    // learned.
    StrategyHints hints;
    for (const auto& row : *rows->array()) {
        const auto* object = row.object();
        if (!object) continue;
        // The row is filled in place. The reference from emplace_back holds because nothing is
        // appended until the fill is done.
        fillStrategy(list.strategyVoList.emplace_back(), *object, hints);
    }
    return list;
}

EXOrderingGridListModel EXOrderingGridListModel::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXOrderingGridListModel>(d).value_or(EXOrderingGridListModel{});
}

std::string EXOrderingGridListModel::priceText(const platform::Value& value) {
    // Containers are ruled out before textOf is asked, so they always give the empty text.
    if (value.isArray() || value.isObject()) return {};
    return mapper::textOf(value).value_or("");
}

EXFinishedGridList EXFinishedGridList::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXFinishedGridList>(d).value_or(EXFinishedGridList{});
}

std::string EXQuantStrategyListItem::statusKey(const std::string& status, const std::string& meta) {
    if (status == "0") return "quant_grid_order_status_start_ing";
    if (status == "1") return "quant_grid_order_status_cmd_ing";
    if (status == "2") return "quant_grid_order_status_stop_ing";
    // The reason in meta matters only for status "3"; the statuses above ignore it, and an unknown
    // status gives no key.
    if (status != "3") return {};
    static constexpr const char* kReasons[] = {
        "quant_grid_order_status_stop_user",         "quant_grid_order_status_stop_loss",
        "quant_grid_order_status_stop_profit",       "quant_grid_order_status_stop_sys",
        "quant_grid_order_status_stop_user_balance", "quant_grid_order_status_stop_sys_fix",
        "quant_grid_order_status_stop_grid_balance", "quant_grid_order_status_stop_grid_interval"};
    // The table's order is tied to the digits: meta "2" gives index 1, the stop-loss key. Anything
    // but a single digit from 1 to 8, such as "", "9" or "12", falls through to the general stop
    // key. A new reason needs both a table entry and a wider range here.
    if (meta.size() == 1 && meta[0] >= '1' && meta[0] <= '8') return kReasons[meta[0] - '1'];
    return "quant_grid_order_status_stop";
}

std::string EXQuantStrategyListItem::getStatus() const {
    const auto key = statusKey(strategyStatus, shutdownMeta);
    // An empty key is not looked up, so an unknown status shows as empty text.
    return key.empty() ? std::string() : LanguageTools::getString(key);
}

void EXQuantSaveStrategyConfig::configWithAI(const EXQuantAIStrategyInfoDataModel& model) {
    symbol = model.symbol;
    // Without a parameter set only the symbol changes; the other fields keep what they held
    // before.
    if (!model.configParamMap) return;
    const auto& params = *model.configParamMap;
    gridLineType = params.gridLineType;
    lowestPrice = params.lowestPrice;
    highestPrice = params.highestPrice;
    gridNumber = params.gridNumber;
    useOwnBase = params.useOwnBase;
    everyProfitMin = model.everyProfitMin;
    everyProfitMax = model.everyProfitMax;
    minimumOrderQuantity = model.minimumOrderQuantity;
    limitTotalMin = model.limitTotalMin;
    everyGridLimitMin = model.everyGridLimitMin;
    // Taken from the proposal's makerFee, not from the fee inside its parameter set. The total
    // amount and stop prices are not copied either, so what the user typed there survives.
    fee = model.makerFee;
}

void EXQuantSaveStrategyConfig::configWithCustom(const EXQuantAIStrategyInfoDataModel& model) {
    symbol = model.symbol;
    fee = model.makerFee;
    minimumOrderQuantity = model.minimumOrderQuantity;
    limitTotalMin = model.limitTotalMin;
    everyGridLimitMin = model.everyGridLimitMin;
    // These two are fixed here whatever the proposal says, replacing values an earlier
    // configWithAI may have left. The price range, grid number and amount are left alone.
    useOwnBase = "0";
    gridLineType = "1";
}

bool EXQuantSaveStrategyConfig::isCustomHasEmpty() const {
    // Tests for empty text only, not for valid numbers or a sensible range. The stop prices are
    // not tested, so they may stay blank.
    return lowestPrice.empty() || highestPrice.empty() || gridNumber.empty() || totalQuoteAmount.empty();
}

bool EXQuantSaveStrategyConfig::isAiHasEmpty() const {
    // Only the amount is asked for; the range and grid number are expected from configWithAI and
    // are not checked here.
    return totalQuoteAmount.empty();
}

void EXQuantSaveStrategyConfig::clearAIConfig() {
    // Clears the amount and stop prices but keeps the proposal's range and grid number, so the
    // form can be filled in again without another configWithAI.
    totalQuoteAmount.clear();
    stopLowPrice.clear();
    stopHighPrice.clear();
}

void EXQuantSaveStrategyConfig::clearCustomConfig() {
    // Adds the range and grid number to what clearAIConfig empties. Symbol, fee and the minimum
    // limits stay.
    clearAIConfig();
    lowestPrice.clear();
    highestPrice.clear();
    gridNumber.clear();
}

}  // namespace Tradehall
