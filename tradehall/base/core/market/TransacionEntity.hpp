#pragma once

#include <string>

#include "tradehall/base/core/models/CoinMapEntity.hpp"
#include "tradehall/base/core/models/SuperEntity.hpp"

namespace Tradehall {

// One row of a pair's recent deals, its price and volume cut (not padded) to
// the pair's precisions when the pair has them.
class TransacionEntity : public SuperEntityOf<TransacionEntity> {
public:
    std::string time = "--";
    std::string side = "--";
    std::string price = "--";
    std::string vol = "--";
    int precision = 2;
    // Set before the fill: its price and volume decimals format the deal.
    CoinMapEntity coinMapEntity;

    // Fills from one deal ("ts" in ms, "side", "price", "vol"); an absent
    // key gives an empty text.
    void setEntityWithDict(const platform::Value::Object& d) override;

    BOOST_DESCRIBE_CLASS(TransacionEntity, (SuperEntityOf<TransacionEntity>), (time, side, price, vol, precision), (),
                         ())
};

// The ticker figures of a pair's detail header.
class TransactionHeadEntity : public SuperEntityOf<TransactionHeadEntity> {
public:
    std::string amount = "--";
    std::string close = "--";
    std::string high = "--";
    std::string low = "--";
    std::string open = "--";
    // The change in percent, without "+" or "%"; never "-0".
    std::string rose = "--";
    std::string vol = "--";
    bool riseorfail = true;
    // Set before the fill: the pair's price decimals.
    int precision = 2;
    // The header writes the fiat value itself.
    std::string rmb;

    void setEntityWithDict(const platform::Value::Object& d) override;

    BOOST_DESCRIBE_CLASS(TransactionHeadEntity, (SuperEntityOf<TransactionHeadEntity>),
                         (amount, close, high, low, open, rose, vol, riseorfail, precision, rmb), (), ())
};

// One line of the two-sided book table; its owner writes every field.
class TransactionDepthEntity : public SuperEntityOf<TransactionDepthEntity> {
public:
    std::string buys = "--";
    std::string buysNum = "--";
    std::string asks = "--";
    std::string asksNum = "--";
    // Cumulative amounts of the lines up to and including this one.
    std::string askslength = "0";
    std::string buyslength = "0";

    BOOST_DESCRIBE_CLASS(TransactionDepthEntity, (SuperEntityOf<TransactionDepthEntity>),
                         (buys, buysNum, asks, asksNum, askslength, buyslength), (), ())
};

}  // namespace Tradehall
