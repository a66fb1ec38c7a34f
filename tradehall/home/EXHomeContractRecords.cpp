/*
 * Converts the server's contract records into the row types of the home page, and home rows to and
 * from the swap module's items. After a record is filled, afterFill copies the contract field
 * names into the common ticker fields. The list builders skip rows they cannot read and keep the
 * rest, so one bad entry does not empty a list.
 */
#include "tradehall/home/EXHomeContractRecords.hpp"

#include "keelbase/foundation/LanguageHandler.hpp"

namespace Tradehall {

void EXContractHomeTicker::afterFill() {
    close = price;
    name = contract_name;
    showName = contract_name;
    rose = change_rate;
    // The base step runs last so that it sees the price, names and change copied above.
    EXHomeTicker::afterFill();
}

void EXContractRecommendTicker::afterFill() {
    name = name_zh;
    showName = name_zh;
    // The recommended rows carry their id as instrument_id; without this copy, mapToBtItemModel
    // would not pass that id on.
    contract_id = instrument_id;
    close = price;
    rose = change_rate;
    EXHomeTicker::afterFill();
}

EXContractHomeTickerModel EXContractHomeTickerModel::fromObject(const platform::Value::Object& object) {
    EXContractHomeTickerModel model;
    const auto* rows = object.find("list");
    // A missing list, or one that is not an array, gives an empty model and not an error.
    if (!rows || !rows->array()) return model;
    for (const auto& row : *rows->array()) {
        if (auto ticker = makeRecord<EXContractHomeTicker>(row))
            model.list.push_back(std::make_shared<EXContractHomeTicker>(std::move(*ticker)));
    }
    return model;
}

// Looks for the phone's language, then "en_US", then gives an empty title. With texts for "en_US"
// and "ja_JP" and a phone set to "ko_KR", the English one is used.
std::string EXContractRecommendList::titleFor(const std::map<std::string, std::string>& language,
                                              const std::string& phoneLanguage) {
    if (auto at = language.find(phoneLanguage); at != language.end()) return at->second;
    if (auto at = language.find("en_US"); at != language.end()) return at->second;
    return "";
}

std::optional<EXContractRecommendList> EXContractRecommendList::fromValue(const platform::Value& value) {
    const auto* object = value.object();
    if (!object) return std::nullopt;
    EXContractRecommendList out;
    // Comes first because it replaces the whole base part of the result; base fields set earlier
    // would be lost. If the base record cannot be read, its defaults stay and the languages and
    // rows are still read.
    if (auto base = makeRecord<EXRecommendList>(value)) static_cast<EXRecommendList&>(out) = std::move(*base);
    if (const auto* names = object->find("language"); names && names->object()) {
        for (const auto& [code, text] : *names->object()) {
            if (auto t = platform::mapper::textOf(text)) out.language[code] = *t;
        }
    }
    // Needs the language map filled above. The title is stored as text, so a later language change
    // does not alter it until the list is built again.
    out.title = titleFor(out.language, Keelbase::LanguageHandler::priviatePhoneLanguage());
    if (const auto* rows = object->find("contracts"); rows && rows->array()) {
        for (const auto& row : *rows->array()) {
            // Unreadable rows are dropped before ranks are given, so if the second of three rows
            // fails, the other two rank 1 and 2 with no gap.
            if (auto ticker = makeRecord<EXContractRecommendTicker>(row))
                out.list.push_back(std::make_shared<EXContractRecommendTicker>(std::move(*ticker)));
        }
    }
    // The rank a ranking row shows.
    for (std::size_t i = 0; i < out.list.size(); ++i) out.list[i]->app_serial_number = static_cast<int>(i + 1);
    return out;
}

std::vector<EXContractRecommendList> contractRecommendLists(const platform::Value::Array& lists) {
    std::vector<EXContractRecommendList> out;
    for (const auto& entry : lists) {
        if (auto list = EXContractRecommendList::fromValue(entry)) out.push_back(std::move(*list));
    }
    return out;
}

// Only the day's figures are carried over: last_px becomes the close and qty24 the volume. Other
// ticker fields keep their defaults.
EXTickerModel tickerFromSwapItem(const Swap::EXSwapItemModel& item) {
    EXTickerModel ticker;
    ticker.high = item.high;
    ticker.low = item.low;
    ticker.close = item.last_px;
    ticker.vol = item.qty24;
    ticker.rose = item.change_rate;
    return ticker;
}

// Carries the id, the price and the name as symbol. The high, low, volume and change are not
// filled, so read those from another source.
Swap::EXSwapItemModel mapToBtItemModel(const EXHomeTicker& row) {
    Swap::EXSwapItemModel item;
    item.instrument_id = row.contract_id;
    item.last_px = row.close;
    item.symbol = row.name;
    return item;
}

}  // namespace Tradehall
