/*
 * Reads the home page reply and writes a reduced JSON copy of it. fromDictionary holds on to the
 * parsed reply and points the model's lists into it, so those lists live only as long as the reply
 * does. copyableJson writes the model back with quotes blanked and several lists emptied, and
 * copyable parses that text again through fromJson. The remaining functions turn single entries,
 * such as links, tabs and style codes, into typed values.
 */
#include "tradehall/base/core/market/EXHomeIndexModel.hpp"

#include <algorithm>

#include "keelbase/foundation/LocalizedText.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/foundation/URL.hpp"

namespace Tradehall {

// Empty when the address is missing, does not parse or has no scheme. With a flag of "1", an
// address that already has a query gains "&exIsOutsideUrl=1" and one without gains
// "?exIsOutsideUrl=1".
std::string CmsAppDataItem::fmtUrl() const {
    if (httpUrl.empty()) return {};
    const auto url = platform::URL::parse(httpUrl);
    if (!url || url->scheme().empty()) return {};
    // The flag comes from the server: encoded, so it stays one query value.
    return httpUrl + (url->query() ? "&exIsOutsideUrl=" : "?exIsOutsideUrl=") + platform::percentEncode(isOutsideUrl);
}

// Only the key and the title are set; the title is looked up at the time of the call.
EXRecommendList EXRecommendList::favoriteList() {
    EXRecommendList tab;
    tab.key = favorite;
    tab.title = Keelbase::localized("market_text_customZone");
    return tab;
}

std::optional<EXRecommendList> EXRecommendList::fromValue(const platform::Value& value) {
    auto tab = makeRecord<EXRecommendList>(value);
    if (!tab) return std::nullopt;
    if (const auto* rows = value.find("list"); rows && rows->array()) {
        for (const auto& row : *rows->array()) {
            // The cap counts the tickers kept, not the entries read, so an entry that is no object
            // uses up no place.
            if (tab->list.size() == kMaxRows) break;
            // Filled where it is shared: a row is too large to move twice.
            if (const auto* object = row.object()) {
                platform::mapper::fill(*tab->list.emplace_back(std::make_shared<EXHomeTicker>()), *object);
            }
        }
    }
    // Numbered after the filling, so skipped entries leave no gaps: an object, a text and an
    // object give rows 1 and 2.
    for (std::size_t i = 0; i < tab->list.size(); ++i) tab->list[i]->app_serial_number = static_cast<int>(i + 1);
    return tab;
}

// The match is exact: an empty text or "01" gives nothing, and the caller picks what to do then.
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

// Static storage, so a pointer to one of these does not depend on the life of any reply.
const platform::Value::Array EXHomeIndexModel::kNoList;
const platform::Value::Object EXHomeIndexModel::kNoObject;

EXHomeIndexModel EXHomeIndexModel::fromDictionary(const std::shared_ptr<const platform::Value::Object>& d) {
    EXHomeIndexModel model;
    if (!d) return model;
    // Shares ownership of the reply; the fields set below are raw pointers into it and would
    // dangle without this.
    model.reply_ = d;
    const auto list = [&d](std::string_view key, const platform::Value::Array*& field) {
        // A member of another type counts as missing, and the field keeps the pointer it had.
        if (const auto* value = d->find(key); value && value->array()) field = value->array();
    };
    list("cmsAppAdvertList", model.cmsAppAdvertList_);
    list("noticeInfoList", model.noticeInfoList_);
    list("cmsAppDataList", model.cmsAppDataList_);
    list("cmsAppDataListOther", model.cmsAppDataListOther_);
    list("home_recommend_list", model.home_recommend_list_);
    list("header_symbol", model.header_symbol_);
    if (const auto* value = d->find("co_header_symbols"); value && value->object()) {
        model.co_header_symbols_ = value->object();
    }
    list("co_home_symbol_list", model.co_home_symbol_list_);
    list("contract_home_symbol_list", model.contract_home_symbol_list_);
    // The texts read as the record mapper reads a text field.
    const auto text = [&d](std::string_view key, std::string& field) {
        // The result is dropped, so a value the mapper cannot read does not fail the whole reply.
        if (const auto* value = d->find(key)) (void)mapper::assign(field, *value);
    };
    text("cmsAppDataStyle", model.cmsAppDataStyle);
    text("cmsAppDataOtherStyle", model.cmsAppDataOtherStyle);
    text("qrCodeLoginOpen", model.qrCodeLoginOpen);
    return model;
}

// Copies the whole object, so the caller's may change or go away afterwards; the overload above
// shares it without a copy.
EXHomeIndexModel EXHomeIndexModel::fromDictionary(const platform::Value::Object& d) {
    return fromDictionary(std::make_shared<const platform::Value::Object>(d));
}

// Nothing when the text does not parse or its top level is no object. The parsed object is moved,
// not copied, into shared ownership.
std::optional<EXHomeIndexModel> EXHomeIndexModel::fromJson(std::string_view text) {
    auto parsed = platform::json::parse(text);
    if (!parsed || !parsed->object()) return std::nullopt;
    return fromDictionary(std::make_shared<const platform::Value::Object>(std::move(*parsed->object())));
}

// The result owns a reply of its own and does not keep this model's alive.
EXHomeIndexModel EXHomeIndexModel::copyable() const {
    // The copy is what the next start reads back: one rule for both.
    return fromJson(copyableJson()).value_or(EXHomeIndexModel{});
}

namespace {

// About the size a value's JSON takes, escapes aside: the copy is reserved
// once rather than grown through every doubling of a ~300 KB text.
std::size_t jsonSizeOf(const platform::Value& value) {
    switch (value.type()) {
        case platform::Value::Type::String:
            // Two for the quotes: "BTC" counts as 5.
            return value.string()->size() + 2;
        case platform::Value::Type::Array: {
            std::size_t size = 2;
            // One more per item for its comma, so ["a","b"] counts as 10 for the 9 characters it
            // takes.
            for (const auto& item : *value.array()) size += jsonSizeOf(item) + 1;
            return size;
        }
        case platform::Value::Type::Object: {
            std::size_t size = 2;
            for (const auto& [key, item] : *value.object()) {
                // A text member, the common case, without the call.
                const auto* text = item.string();
                // Four for the key's quotes, the colon and the comma.
                size += key.size() + 4 + (text ? text->size() + 2 : jsonSizeOf(item));
            }
            return size;
        }
        default:
            // A flat guess for numbers, booleans and null. The total is only a reservation, so a
            // low guess costs a regrowth and not a wrong text.
            return 8;
    }
}

}  // namespace

std::string EXHomeIndexModel::copyableJson() const {
    // Keys in the order of the record's fields, as the cache text has had them.
    std::size_t expected = 4096;
    // Only the lists written with their entries are measured; the base figure above is there for
    // the keys and short texts.
    for (const auto* items :
         {cmsAppAdvertList_, noticeInfoList_, cmsAppDataList_, cmsAppDataListOther_, header_symbol_}) {
        for (const auto& item : *items) expected += jsonSizeOf(item) + 1;
    }
    std::string out;
    out.reserve(expected);
    out += '{';
    const auto key = [&out](std::string_view name) {
        // More than the opening brace means a member came before, so the first gets no comma.
        // Names are written unescaped and must stay plain literals.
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
        // Goes through the serializer for its quotes and escapes, unlike the names.
        platform::json::serializeAppend(out, platform::Value(value));
    };
    list("cmsAppAdvertList", cmsAppAdvertList());
    list("noticeInfoList", noticeInfoList());
    list("cmsAppDataList", cmsAppDataList());
    list("cmsAppDataListOther", cmsAppDataListOther());
    // The key stays in the text with an empty list, so the rows are not carried into the copy.
    list("home_recommend_list", {});
    // A header entry that is no dictionary drops them all.
    const auto& headers = header_symbol();
    // True for an empty list as well; that and a rejected list both come out as [].
    const bool headersKept = std::all_of(headers.begin(), headers.end(),
                                         [](const platform::Value& entry) { return entry.object() != nullptr; });
    key("header_symbol");
    out += '[';
    for (std::size_t i = 0; headersKept && i < headers.size(); ++i) {
        if (i) out += ',';
        // A copy, because the reply is const and may be shared with other models; the blanking
        // must not reach it.
        auto cleared = *headers[i].object();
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
    // Writes the default of a fresh model and not this model's value, so the setting from this
    // reply is not carried over.
    text("qrCodeLoginOpen", EXHomeIndexModel{}.qrCodeLoginOpen);
    out += '}';
    return out;
}

}  // namespace Tradehall
