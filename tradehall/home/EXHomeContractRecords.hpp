#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "swap/models/EXSwapPublicInfo.hpp"
#include "tradehall/base/core/market/EXHomeIndexModel.hpp"
#include "tradehall/base/core/market/EXHomeTicker.hpp"
#include "tradehall/base/core/models/EXMarketWsModel.hpp"

namespace Tradehall {

// A contract of the header strip ("co_header_symbols").
struct EXContractHomeTicker : EXHomeTicker {
    std::string price;
    std::string contract_name;
    std::string change_rate;

    static constexpr std::pair<std::string_view, std::string_view> kRenamedKeys[] = {{"vol", "h_trades_vol"}};
    void afterFill();
};
BOOST_DESCRIBE_STRUCT(EXContractHomeTicker, (EXHomeTicker), (price, contract_name, change_rate))

// A contract of a recommended list ("co_home_symbol_list" "contracts").
struct EXContractRecommendTicker : EXHomeTicker {
    std::int64_t instrument_id = 0;
    std::string name_zh;
    std::string price;
    std::string change_value;
    std::string change_rate;

    // The 24-hour volume comes under its own key, the leading "24" included.
    static constexpr std::pair<std::string_view, std::string_view> kRenamedKeys[] = {{"vol", "24h_trades_vol"}};
    void afterFill();
};
BOOST_DESCRIBE_STRUCT(EXContractRecommendTicker, (EXHomeTicker),
                      (instrument_id, name_zh, price, change_value, change_rate))

struct EXContractHomeTickerModel : EXBaseModel {
    std::vector<std::shared_ptr<EXContractHomeTicker>> list;

    // From the "co_header_symbols" object; its "list" elements become rows.
    static EXContractHomeTickerModel fromObject(const platform::Value::Object& object);
};
BOOST_DESCRIBE_STRUCT(EXContractHomeTickerModel, (EXBaseModel), ())

struct EXContractLanguageModel : EXBaseModel {
    std::string el_GR;
    std::string en_US;
    std::string ja_Jp;
    std::string ko_KR;
    std::string zh_CN;
};
BOOST_DESCRIBE_STRUCT(EXContractLanguageModel, (EXBaseModel), (el_GR, en_US, ja_Jp, ko_KR, zh_CN))

// One recommended contract list: its rows from "contracts", its title in
// the phone's language, falling back to English, then to nothing.
struct EXContractRecommendList : EXRecommendList {
    std::map<std::string, std::string> language;

    static std::optional<EXContractRecommendList> fromValue(const platform::Value& value);
    // The title for a phone language code.
    static std::string titleFor(const std::map<std::string, std::string>& language, const std::string& phoneLanguage);
};

// Every element of "co_home_symbol_list" that is an object, in order.
std::vector<EXContractRecommendList> contractRecommendLists(const platform::Value::Array& lists);

// A contract stream row's ticker as the home rows take tickers.
EXTickerModel tickerFromSwapItem(const Swap::EXSwapItemModel& item);
// A home row as the contract framework's ticker row, for cells whose
// contract row has no ticker of its own.
Swap::EXSwapItemModel mapToBtItemModel(const EXHomeTicker& row);

}  // namespace Tradehall
