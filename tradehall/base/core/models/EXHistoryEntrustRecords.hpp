/*
 * Declares the shapes in which order history arrives: two page forms that hold
 * EXCurrentEntrustEntity rows, a flat order, a margin order, and the fills of one order with their
 * page. Each record is filled by key through its fromDictionary, using the member list described
 * below it. Figures, times and statuses are held as text, so code that calculates with them has to
 * parse them first.
 */
#pragma once

#include <string>
#include <vector>

#include "tradehall/base/core/models/EXBaseModel.hpp"
#include "tradehall/base/core/models/EXCurrentEntrustEntity.hpp"

namespace Tradehall {

// One page of the order history.
struct EXHistoryEntrustArr : EXBaseModel {
    // Read from the reply on its own and not derived from orderList, so the two may differ.
    std::string count;
    std::vector<EXCurrentEntrustEntity> orderList;

    static EXHistoryEntrustArr fromDictionary(const platform::Value::Object& d);
};
// The mapper sees only the members named here; a new field left out of this list would keep its
// default.
BOOST_DESCRIBE_STRUCT(EXHistoryEntrustArr, (EXBaseModel), (count, orderList))

// The same page in the shape whose list arrives under "orders".
struct EXHistoryEntrustOpenArr : EXBaseModel {
    std::string count;
    // The member name is the key that is looked up, so renaming it would leave the list empty.
    std::vector<EXCurrentEntrustEntity> orders;

    static EXHistoryEntrustOpenArr fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXHistoryEntrustOpenArr, (EXBaseModel), (count, orders))

// One order in the flat history shape.
struct EXHistoryEntrustEntity : EXBaseModel {
    std::string id;
    std::string side;
    std::string type;
    std::string source;
    std::string price;
    std::string avg_price;
    std::string volume;
    std::string deal_volume;
    std::string remain_volume;
    std::string deal_money;
    std::string total_price;
    std::string baseCoin;
    std::string countCoin;
    std::string created_at;
    // Stays "0" when the reply lacks the key, so a reader finds a number and not empty text.
    std::string time_long = "0";
    std::string status;
    std::string status_text;
    std::string isCloseCancelOrder;
    std::string side_msg;
    std::string source_msg;
    std::string status_msg;
    std::string symbol;

    std::string getShowName() const;

    static EXHistoryEntrustEntity fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXHistoryEntrustEntity, (EXBaseModel),
                      (id, side, type, source, price, avg_price, volume, deal_volume, remain_volume, deal_money,
                       total_price, baseCoin, countCoin, created_at, time_long, status, status_text, isCloseCancelOrder,
                       side_msg, source_msg, status_msg, symbol))

// One fill of an order.
struct EXHistoryDetailEntity : EXBaseModel {
    std::string id;
    // Has no "0" default, unlike the order records, so a missing time is empty text here.
    std::string time_long;
    std::string ctime;
    std::string price;
    std::string deal_price;
    std::string volume;
    std::string side;
    std::string fee;
    std::string feeCoin;

    static EXHistoryDetailEntity fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXHistoryDetailEntity, (EXBaseModel),
                      (id, time_long, ctime, price, deal_price, volume, side, fee, feeCoin))

// One page of an order's fills.
struct EXHistoryDetailAllEntity : EXBaseModel {
    // The page carries no count, so its size is known only from this list.
    std::vector<EXHistoryDetailEntity> trade_list;

    static EXHistoryDetailAllEntity fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXHistoryDetailAllEntity, (EXBaseModel), (trade_list))

// One finished (or partly filled, or cancelled) margin order: the margin
// history's rows and the order detail read it. Every figure stays as sent.
struct EXLeverageHistoryDetailModel : EXBaseModel {
    std::string side;
    std::string total_price;
    std::string created_at;
    std::string avg_price;
    std::string countCoin;
    std::string source;
    std::string type;
    std::string side_msg;
    std::string volume;
    std::string price;
    std::string source_msg;
    std::string status_msg;
    std::string deal_volume;
    std::string id;
    std::string remain_volume;
    std::string baseCoin;
    std::string status;
    std::string status_text;
    std::string deal_money;
    std::string time_long = "0";

    std::string getShowName() const;

    static EXLeverageHistoryDetailModel fromDictionary(const platform::Value::Object& d);
};
// Unlike EXHistoryEntrustEntity, this shape has neither symbol nor isCloseCancelOrder, so code
// moved from one to the other cannot rely on them.
BOOST_DESCRIBE_STRUCT(EXLeverageHistoryDetailModel, (EXBaseModel),
                      (side, total_price, created_at, avg_price, countCoin, source, type, side_msg, volume, price,
                       source_msg, status_msg, deal_volume, id, remain_volume, baseCoin, status, status_text,
                       deal_money, time_long))

}  // namespace Tradehall
