#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tradehall/home/EXHomeTicker.hpp"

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

// The home index reply with its lists held as sent.
struct EXHomeIndexModel : EXBaseModel {
    platform::Value::Array cmsAppAdvertList;
    platform::Value::Array noticeInfoList;
    platform::Value::Array cmsAppDataList;
    platform::Value::Array cmsAppDataListOther;
    platform::Value::Array home_recommend_list;
    platform::Value::Array header_symbol;
    platform::Value::Object co_header_symbols;
    platform::Value::Array co_home_symbol_list;
    platform::Value::Array contract_home_symbol_list;
    std::string cmsAppDataStyle;
    std::string cmsAppDataOtherStyle;
    std::string qrCodeLoginOpen = "1";

    // What the home page keeps for its next start: the content lists, header
    // pairs without their price and change, no ranking tabs.
    EXHomeIndexModel copyable() const;
    // `exportJson(copyable())`, written from the lists where they stand
    // rather than from two copies of them.
    std::string copyableJson() const;
    static EXHomeIndexModel fromDictionary(const platform::Value::Object& d) {
        return makeRecord<EXHomeIndexModel>(d).value_or(EXHomeIndexModel{});
    }
};
BOOST_DESCRIBE_STRUCT(EXHomeIndexModel, (EXBaseModel),
                      (cmsAppAdvertList, noticeInfoList, cmsAppDataList, cmsAppDataListOther, home_recommend_list,
                       header_symbol, co_header_symbols, co_home_symbol_list, contract_home_symbol_list,
                       cmsAppDataStyle, cmsAppDataOtherStyle, qrCodeLoginOpen))

}  // namespace Tradehall
