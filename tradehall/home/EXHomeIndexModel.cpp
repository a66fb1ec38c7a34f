/*
 * Builds ranking tabs from the home index reply and writes the part of that reply the page keeps
 * for its next start. The kept part has two producers, `copyable` as a model and `copyableJson` as
 * text, and they must stay in step: the same fields left out, the same clearing of header pairs,
 * the same rule for a bad header entry. Neither changes the model it reads. The small parsers
 * beside them give an empty result for input they cannot use, so callers test for that.
 */
#include "tradehall/home/EXHomeIndexModel.hpp"

#include <algorithm>

#include "keelbase/foundation/LocalizedText.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/foundation/URL.hpp"

namespace Tradehall {

std::string CmsAppDataItem::fmtUrl() const {
    // An address with a query takes the flag after "&", one without takes it after "?".
    if (httpUrl.empty()) return {};
    const auto url = platform::URL::parse(httpUrl);
    if (!url || url->scheme().empty()) return {};
    // The flag comes from the server: encoded, so it stays one query value.
    return httpUrl + (url->query() ? "&exIsOutsideUrl=" : "?exIsOutsideUrl=") + platform::percentEncode(isOutsideUrl);
}

EXRecommendList EXRecommendList::favoriteList() {
    EXRecommendList tab;
    tab.key = favorite;
    tab.title = Keelbase::localized("market_text_customZone");
    return tab;
}

// Gives none only when the value itself makes no record; a "list" that is missing or no array
// still gives a tab, without rows.
std::optional<EXRecommendList> EXRecommendList::fromValue(const platform::Value& value) {
    auto tab = makeRecord<EXRecommendList>(value);
    if (!tab) return std::nullopt;
    if (const auto* rows = value.find("list"); rows && rows->array()) {
        for (const auto& row : *rows->array()) {
            // Counts rows made, not elements read: of twelve elements with two that make no
            // record, the other ten all become rows.
            if (tab->list.size() == kMaxRows) break;
            if (auto ticker = makeRecord<EXHomeTicker>(row)) {
                tab->list.push_back(std::make_shared<EXHomeTicker>(std::move(*ticker)));
            }
        }
    }
    // Numbered after the filtering, so skipped elements leave no gap in the ranks.
    for (std::size_t i = 0; i < tab->list.size(); ++i) tab->list[i]->app_serial_number = static_cast<int>(i + 1);
    return tab;
}

// The match is exact, so "01" or an empty text gives none.
std::optional<HomeKingKongType> homeKingKongType(std::string_view raw) {
    if (raw == "1") return HomeKingKongType::singleRow;
    if (raw == "2") return HomeKingKongType::doubleRow;
    return std::nullopt;
}

std::optional<HomeSubBannerType> homeSubBannerType(std::string_view raw) {
    if (raw == "1") return HomeSubBannerType::singleColoum;
    if (raw == "2") return HomeSubBannerType::doubleColoum;
    return std::nullopt;
}

EXHomeIndexModel EXHomeIndexModel::copyable() const {
    // Fields not assigned below keep their defaults: empty ranking and contract lists, and
    // `qrCodeLoginOpen` back at "1".
    EXHomeIndexModel copy;
    copy.cmsAppAdvertList = cmsAppAdvertList;
    copy.noticeInfoList = noticeInfoList;
    copy.cmsAppDataList = cmsAppDataList;
    copy.cmsAppDataListOther = cmsAppDataListOther;
    copy.cmsAppDataStyle = cmsAppDataStyle;
    copy.cmsAppDataOtherStyle = cmsAppDataOtherStyle;
    platform::Value::Array headers;
    for (const auto& entry : header_symbol) {
        const auto* pair = entry.object();
        // The headers are assigned only after the loop, so one bad entry returns a copy with no
        // headers at all but with its content lists.
        if (!pair) return copy;
        // Cleared on a copy, as the entry still belongs to this model.
        auto cleared = *pair;
        cleared.set("close", platform::Value(""));
        cleared.set("rose", platform::Value(""));
        headers.push_back(platform::Value(std::move(cleared)));
    }
    copy.header_symbol = std::move(headers);
    return copy;
}

namespace {

// About the size a value's JSON takes, escapes aside: the copy is reserved
// once rather than grown through every doubling of a ~300 KB text.
std::size_t jsonSizeOf(const platform::Value& value) {
    // Counts two quotes for a string, brackets plus a comma per item for an array, and quotes,
    // colon and comma for each key. {"a":"bc"} gives 2 + 1 + 4 + 4 = 11 for its 10 characters.
    switch (value.type()) {
        case platform::Value::Type::String:
            return value.string()->size() + 2;
        case platform::Value::Type::Array: {
            std::size_t size = 2;
            for (const auto& item : *value.array()) size += jsonSizeOf(item) + 1;
            return size;
        }
        case platform::Value::Type::Object: {
            std::size_t size = 2;
            for (const auto& [key, item] : *value.object()) size += key.size() + 4 + jsonSizeOf(item);
            return size;
        }
        default:
            // A flat figure for the remaining types; a longer one only makes the text grow once
            // more.
            return 8;
    }
}

}  // namespace

std::string EXHomeIndexModel::copyableJson() const {
    // Keys in the order of the record's fields, as the exporter writes them.
    std::size_t expected = 4096;
    for (const auto* items : {&cmsAppAdvertList, &noticeInfoList, &cmsAppDataList, &cmsAppDataListOther, &header_symbol}) {
        for (const auto& item : *items) expected += jsonSizeOf(item) + 1;
    }
    std::string out;
    out.reserve(expected);
    out += '{';
    const auto key = [&out](std::string_view name) {
        // The opening brace is already in `out`, so a size of 1 means the first key, which takes
        // no comma. Names are written unescaped and must need no escaping.
        if (out.size() > 1) out += ',';
        out += '"';
        out += name;
        out += "\":";
    };
    const auto list = [&](std::string_view name, const platform::Value::Array& items) {
        key(name);
        out += '[';
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (i) out += ',';
            platform::json::serializeAppend(out, items[i]);
        }
        out += ']';
    };
    const auto text = [&](std::string_view name, const std::string& value) {
        key(name);
        platform::json::serializeAppend(out, platform::Value(value));
    };
    list("cmsAppAdvertList", cmsAppAdvertList);
    list("noticeInfoList", noticeInfoList);
    list("cmsAppDataList", cmsAppDataList);
    list("cmsAppDataListOther", cmsAppDataListOther);
    // Written empty whatever this model holds, as `copyable` leaves the field at its default.
    list("home_recommend_list", {});
    // As `copyable`: a header entry that is no dictionary drops them all.
    const bool headersKept = std::all_of(header_symbol.begin(), header_symbol.end(),
                                         [](const platform::Value& entry) { return entry.object() != nullptr; });
    key("header_symbol");
    out += '[';
    // With `headersKept` false the loop never runs and the key gets "[]".
    for (std::size_t i = 0; headersKept && i < header_symbol.size(); ++i) {
        if (i) out += ',';
        auto cleared = *header_symbol[i].object();
        cleared.set("close", platform::Value(""));
        cleared.set("rose", platform::Value(""));
        platform::json::serializeAppend(out, platform::Value(std::move(cleared)));
    }
    out += ']';
    key("co_header_symbols");
    out += "{}";
    list("co_home_symbol_list", {});
    list("contract_home_symbol_list", {});
    text("cmsAppDataStyle", cmsAppDataStyle);
    text("cmsAppDataOtherStyle", cmsAppDataOtherStyle);
    // The default rather than this model's value, since `copyable` does not carry the field over.
    text("qrCodeLoginOpen", EXHomeIndexModel{}.qrCodeLoginOpen);
    out += '}';
    return out;
}

}  // namespace Tradehall
