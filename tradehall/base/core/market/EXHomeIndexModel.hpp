#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tradehall/base/core/market/EXHomeTicker.hpp"

namespace Tradehall {

// One content item of the home page: an advert, a banner, a function entry.
struct CmsAppDataItem : EXBaseModel {
    std::string id;
    std::string title;
    std::string subhead;
    std::string imageUrl;
    std::string httpUrl;
    std::string sort;
    std::string lang;
    std::string nativeUrl;
    std::string symbol;
    std::string type;
    std::string isOutsideUrl = "0";

    // The page address with the outside-page flag added as one more query
    // item; "" when the address is empty or not an absolute address.
    std::string fmtUrl() const;
};
BOOST_DESCRIBE_STRUCT(CmsAppDataItem, (EXBaseModel),
                      (id, title, subhead, imageUrl, httpUrl, sort, lang, nativeUrl, symbol, type, isOutsideUrl))

struct NoticeInfoItem : EXBaseModel {
    std::string id;
    std::string title;
    std::string content;
    std::string ctime;
    std::string mtime;
    std::string stime;
    std::string lang;
    std::string httpUrl;
};
BOOST_DESCRIBE_STRUCT(NoticeInfoItem, (EXBaseModel), (id, title, content, ctime, mtime, stime, lang, httpUrl))

// One ranking tab with at most ten ranked rows. The rows are shared with the
// cells that show them and updated in place by the market stream.
struct EXRecommendList : EXBaseModel {
    static constexpr std::string_view favorite = "favorite";
    static constexpr std::string_view hot = "hot";
    static constexpr std::string_view rasing = "rasing";
    static constexpr std::string_view falling = "falling";
    static constexpr std::string_view deal = "deal";
    static constexpr std::size_t kMaxRows = 10;

    std::string key;
    std::string title;
    std::vector<std::shared_ptr<EXHomeTicker>> list;
    bool showMoreBtn = false;

    // The favourites tab: no rows, its title localised.
    static EXRecommendList favoriteList();
    // Fills the fields, then makes the rows from "list", keeps the first ten
    // and numbers them from 1.
    static std::optional<EXRecommendList> fromValue(const platform::Value& value);
};
BOOST_DESCRIBE_STRUCT(EXRecommendList, (EXBaseModel), (key, title, showMoreBtn))

enum class HomeKingKongType { singleRow, doubleRow };
enum class HomeSubBannerType { singleColoum, doubleColoum };
// From their raw texts "1" and "2"; any other text gives none.
std::optional<HomeKingKongType> homeKingKongType(std::string_view raw);
std::optional<HomeSubBannerType> homeSubBannerType(std::string_view raw);

// The home index reply. Its lists stay where they lie in the reply, which
// the model shares rather than copies: the page and the cache copy each read
// them once, and a model kept for later costs a pointer.
struct EXHomeIndexModel {
    std::string cmsAppDataStyle;
    std::string cmsAppDataOtherStyle;
    std::string qrCodeLoginOpen = "1";

    // The reply's lists as sent; empty when missing or of another kind.
    const platform::Value::Array& cmsAppAdvertList() const { return *cmsAppAdvertList_; }
    const platform::Value::Array& noticeInfoList() const { return *noticeInfoList_; }
    const platform::Value::Array& cmsAppDataList() const { return *cmsAppDataList_; }
    const platform::Value::Array& cmsAppDataListOther() const { return *cmsAppDataListOther_; }
    const platform::Value::Array& home_recommend_list() const { return *home_recommend_list_; }
    const platform::Value::Array& header_symbol() const { return *header_symbol_; }
    const platform::Value::Object& co_header_symbols() const { return *co_header_symbols_; }
    const platform::Value::Array& co_home_symbol_list() const { return *co_home_symbol_list_; }
    const platform::Value::Array& contract_home_symbol_list() const { return *contract_home_symbol_list_; }

    // What the home page keeps for its next start: the content lists, header
    // pairs without their price and change, no ranking tabs.
    EXHomeIndexModel copyable() const;
    // The cache text of `copyable()`, keys in field order, written from the
    // lists where they stand rather than from a copy of them.
    std::string copyableJson() const;
    // The shared reply is kept; a bare dictionary is copied into one.
    static EXHomeIndexModel fromDictionary(const std::shared_ptr<const platform::Value::Object>& d);
    static EXHomeIndexModel fromDictionary(const platform::Value::Object& d);
    // From JSON text, as the cache copy is read back; nothing when it does
    // not parse to a dictionary.
    static std::optional<EXHomeIndexModel> fromJson(std::string_view text);

private:
    std::shared_ptr<const platform::Value::Object> reply_;
    const platform::Value::Array* cmsAppAdvertList_ = &kNoList;
    const platform::Value::Array* noticeInfoList_ = &kNoList;
    const platform::Value::Array* cmsAppDataList_ = &kNoList;
    const platform::Value::Array* cmsAppDataListOther_ = &kNoList;
    const platform::Value::Array* home_recommend_list_ = &kNoList;
    const platform::Value::Array* header_symbol_ = &kNoList;
    const platform::Value::Object* co_header_symbols_ = &kNoObject;
    const platform::Value::Array* co_home_symbol_list_ = &kNoList;
    const platform::Value::Array* contract_home_symbol_list_ = &kNoList;

    static const platform::Value::Array kNoList;
    static const platform::Value::Object kNoObject;
};

}  // namespace Tradehall
