/*
 * Fills the home page's adverts, notices, functions and list switches from one dictionary. The
 * page entity takes the arrays straight from the dictionary and lets each element fill its own
 * item, while single texts are read through the base class. Adverts are also put in order of their
 * sort value; notices and functions keep the order they came in. A missing or malformed array
 * leaves the list from the previous call standing, but the switches are rebuilt every time.
 */
#include "tradehall/home/HomeEntity.hpp"

#include <charconv>
#include <optional>
#include <utility>

#include "keelbase/foundation/NSStringCaculate.hpp"

namespace Tradehall {

namespace {

// The dictionaries of an array value; none when the value is not an array
// of dictionaries only.
std::optional<std::vector<const platform::Value::Object*>> dictionaries(const platform::Value::Object& d,
                                                                      std::string_view key) {
    const platform::Value* value = d.find(key);
    if (!value || !value->array()) return std::nullopt;
    // The pointers borrow from `d` and are good only while it lives unchanged. An empty array
    // gives an empty vector, not `nullopt`, so it does empty the caller's list.
    std::vector<const platform::Value::Object*> out;
    for (const auto& element : *value->array()) {
        if (!element.object()) return std::nullopt;
        out.push_back(element.object());
    }
    return out;
}

std::optional<std::int64_t> signedInteger(std::string_view text) {
    // One optional sign, then digits only.
    if (!text.empty() && text.front() == '+') {
        // `from_chars` takes a minus but no plus, so the plus is cut off here. Without the next
        // check "+-5" would pass as -5.
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Rejects text that overflows 64 bits and text with a remainder, such as "12a", where parsing
    // stops at the letter.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool isDecimal(std::string_view text) {
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
    bool digits = false, point = false;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            digits = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    // "5." and ".5" pass, while an empty text, a lone sign or a lone point has no digit and fails.
    return digits;
}

std::vector<CmsAppAdvertEntity> advertsOf(const std::vector<const platform::Value::Object*>& dicts) {
    std::vector<CmsAppAdvertEntity> list;
    for (const auto* dict : dicts) {
        CmsAppAdvertEntity item;
        item.setEntityWithDict(*dict);
        list.push_back(std::move(item));
        // The list is in order before each addition, so only the new item moves: "3", "1", "2"
        // goes through 1, 3 to 1, 2, 3.
        sortAdvertsBySortValue(list);
    }
    return list;
}

}  // namespace

void CmsAppAdvertEntity::setEntityWithDict(const platform::Value::Object& d) {
    SuperEntity::setEntityWithDict(d);
    // A key that is absent resets its field to empty, so no text survives from an earlier
    // dictionary.
    id = dictContains("id", "");
    title = dictContains("title", "");
    imageUrl = dictContains("imageUrl", "");
    httpUrl = dictContains("httpUrl", "");
    sort = dictContains("sort", "");
    lang = dictContains("lang", "");
    nativeUrl = dictContains("nativeUrl", "");
}

void NoticeInfoEntity::setEntityWithDict(const platform::Value::Object& d) {
    SuperEntity::setEntityWithDict(d);
    id = dictContains("id", "");
    title = dictContains("title", "");
    content = dictContains("content", "");
    ctime = dictContains("ctime", "");
    mtime = dictContains("mtime", "");
    stime = dictContains("stime", "");
    lang = dictContains("lang", "");
    httpUrl = dictContains("httpUrl", "");
}

void HomeFunctionEntity::setEntityWithDict(const platform::Value::Object& d) {
    SuperEntity::setEntityWithDict(d);
    id = dictContains("id", "");
    type = dictContains("type", "");
    title = dictContains("title", "");
    subhead = dictContains("subhead", "");
    lang = dictContains("lang", "");
    httpUrl = dictContains("httpUrl", "");
    // Unlike the texts, `sort` keeps its former value when the new one is empty or not a whole
    // number.
    if (const auto value = signedInteger(dictContains("sort", ""))) sort = *value;
    imageUrl = dictContains("imageUrl", "");
    nativeUrl = dictContains("nativeUrl", "");
}

void HomeEntity::setEntityWithDict(const platform::Value::Object& d) {
    SuperEntity::setEntityWithDict(d);
    if (auto dicts = dictionaries(d, "cmsAppAdvertList")) cmsAppAdvertList = advertsOf(*dicts);
    if (auto dicts = dictionaries(d, "cmsAppDataListOther")) cmsAppDataListOther = advertsOf(*dicts);
    if (auto dicts = dictionaries(d, "noticeInfoList")) {
        noticeInfoList.clear();
        for (const auto* dict : *dicts) noticeInfoList.emplace_back().setEntityWithDict(*dict);
    }
    // The functions arrive under a key that differs from the member's name.
    if (auto dicts = dictionaries(d, "cmsAppDataList")) {
        homeFunctionEntityList.clear();
        for (const auto* dict : *dicts) homeFunctionEntityList.emplace_back().setEntityWithDict(*dict);
    }
    // Cleared first so that repeated calls don't pile up entries. The order is fixed, and only the
    // exact text "1" counts: open, closed, open gives "rasing", "deal".
    switchArray.clear();
    risingListIsOpen = dictContains("risingListIsOpen", "");
    if (risingListIsOpen == "1") switchArray.emplace_back("rasing");
    fallingListIsOpen = dictContains("fallingListIsOpen", "");
    if (fallingListIsOpen == "1") switchArray.emplace_back("falling");
    dealListIsOpen = dictContains("dealListIsOpen", "");
    if (dealListIsOpen == "1") switchArray.emplace_back("deal");
}

void sortAdvertsBySortValue(std::vector<CmsAppAdvertEntity>& adverts) {
    // Insertion: the order is not a strict weak one once texts are not
    // numbers, and an item moves only past items it is below.
    const auto below = [](const CmsAppAdvertEntity& a, const CmsAppAdvertEntity& b) {
        // An empty or non-numeric value is in order with every neighbour.
        if (!isDecimal(a.sort) || !isDecimal(b.sort)) return false;
        return Keelbase::stringBySubtracting(a.sort, b.sort, 0).find('-') != std::string::npos;
    };
    for (std::size_t i = 1; i < adverts.size(); ++i) {
        // Equal values keep their order of arrival. An item stops at the first neighbour it isn't
        // below, so an empty value acts as a wall: "3", "", "1" stays as it is.
        for (std::size_t j = i; j > 0 && below(adverts[j], adverts[j - 1]); --j) std::swap(adverts[j], adverts[j - 1]);
    }
}

}  // namespace Tradehall
