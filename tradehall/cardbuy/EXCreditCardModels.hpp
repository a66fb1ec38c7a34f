/*
 * Holds the plain data of the card purchase flow: the currency catalogue, rates, quotes, the
 * payment result and past orders. Figures and times stay as the text the server sent, and code
 * that needs a number parses it at the point of use. Wrapper structs build themselves with
 * fromDictionary, and their optional lists are empty optionals when the reply lacks the key.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tradehall/base/core/models/EXBaseModel.hpp"

namespace Tradehall {

// One catalogue entry, a fiat currency or a coin. Shared by reference: the
// amounts the screens write stay on the catalogue's own entry.
struct EXCreditCoin : EXBaseHanyJsonModel {
    std::string id;
    std::string name;
    std::string iconColor;
    std::string iconContent;
    std::string iconUrl;
    // Both bounds are decimal texts; isAmountInLimit reads an empty one as no bound on that side.
    std::string limitMin;
    std::string limitMax;
    std::string ctime;
    std::string mtime;
    // Decides whether limits apply: a non-fiat entry gets no limit tip, and its amounts pass the
    // limit check.
    bool isFiat = false;
    std::string alias;
    std::string coinPlaceHolder;
    // The paying entry's amount is what the view model sends when it asks for quotes and submits.
    // resetAmounts clears it in place.
    std::string amount;

    // "least-most" as read; "--" when either bound is no figure a limit may be.
    std::string limitRangeText() const;
    // Joins a localised lead text, the limit range and the name; empty for an entry that is not
    // fiat.
    std::string limitTipText() const;
    // Bounds included; compared as decimals, not as text.
    bool isAmountInLimit(const std::string& amount) const;
};
// Boost.Describe sees just the members named here, so a new field must be added to this list too
// before code built on the description can reach it.
BOOST_DESCRIBE_STRUCT(EXCreditCoin, (EXBaseHanyJsonModel),
                      (id, name, iconColor, iconContent, iconUrl, limitMin, limitMax, ctime, mtime, isFiat, alias,
                       coinPlaceHolder, amount))

using EXCreditCoinRef = std::shared_ptr<EXCreditCoin>;

struct EXCreditCoinData {
    // The entries are shared pointers, so copying this struct copies the lists but not the
    // currencies: copies see the same amounts.
    std::optional<std::vector<EXCreditCoinRef>> coin_list;
    std::optional<std::vector<EXCreditCoinRef>> fiat_list;
    static EXCreditCoinData fromDictionary(const platform::Value::Object& d);
};

struct EXCoinRate {
    std::string name;
    std::string rate;
    std::string service_pic;
    std::string payment_pic;
};
BOOST_DESCRIBE_STRUCT(EXCoinRate, (), (name, rate, service_pic, payment_pic))

// The reply carries the pair it was asked for, so a late reply for an earlier
// choice can be told apart.
struct EXCoinRateListData {
    std::optional<std::vector<EXCoinRate>> rate_list;
    // Empty when the reply does not name its pair; acceptRateReply then skips the comparison for
    // that side.
    std::string fiat;
    std::string coin;
    static EXCoinRateListData fromDictionary(const platform::Value::Object& d);
};

// One quote. submitPay sends most of these texts back as they came, so they should not be
// reformatted in place.
struct EXPayServiceinfo {
    std::string total_amount;
    std::string base_amount;
    std::string amount;
    std::string service_pic;
    std::string payment_pic;
    std::string quote_id;
    std::string valid_until;
    std::string arrival_time;
    std::string rate;
    std::string name;
};
BOOST_DESCRIBE_STRUCT(EXPayServiceinfo, (),
                      (total_amount, base_amount, amount, service_pic, payment_pic, quote_id, valid_until,
                       arrival_time, rate, name))

struct EXPayData {
    std::optional<std::vector<EXPayServiceinfo>> paycard_list;
    static EXPayData fromDictionary(const platform::Value::Object& d);
};

struct EXPayResultInfo {
    std::string payment_id;
    std::string return_url;
    std::string api_version;
    std::string partner_name;
};
BOOST_DESCRIBE_STRUCT(EXPayResultInfo, (), (payment_id, return_url, api_version, partner_name))

struct EXPayResult {
    // Stays empty when the reply has no data_map, apart from whatever html holds.
    std::optional<EXPayResultInfo> data_map;
    std::string html;
    std::string serviceName;
    static EXPayResult fromDictionary(const platform::Value::Object& d);
};

struct EXPayRecord {
    std::string side;
    std::string totalPrice;
    std::string nickName;
    std::string type;
    std::string buyerId;
    std::string adsId;
    std::string volume;
    // Identifies a purchase: the view model collects these to tell whether a new one has appeared,
    // and the history cell shows it.
    std::string sequence;
    std::string realName;
    std::string coinSymbol;
    std::string price;
    std::string status_text;
    std::string status;
    std::string payCoin;
    std::string orderType;
    std::string url;
    // Milliseconds as text; the history cell turns it into a short date and time.
    std::string ctime;
};
BOOST_DESCRIBE_STRUCT(EXPayRecord, (),
                      (side, totalPrice, nickName, type, buyerId, adsId, volume, sequence, realName, coinSymbol,
                       price, status_text, status, payCoin, orderType, url, ctime))

struct PayHistoryData {
    // On a later page a missing list leaves the rows already loaded alone, while on the first page
    // it replaces them.
    std::optional<std::vector<EXPayRecord>> orderList;
    static PayHistoryData fromDictionary(const platform::Value::Object& d);
};

// Names the step an event is about and carries no data; a subscriber reads the new state from the
// view model. A ratelist event is sent after a failed request as well, so it does not promise a
// new rate.
enum class EXCreditResultStatus { coinlist, ratelist, servicelist, submit };

}  // namespace Tradehall
