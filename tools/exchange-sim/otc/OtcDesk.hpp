#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exchange-sim/core/HttpRouter.hpp"
#include "keelbase/foundation/Decimal.hpp"

namespace ExchangeSim {

// The OTC desk: its public information (payment kinds, countries, fiats and
// the defaults), the merchants with their completion and trust rates, the
// adverts of every user by side, coin, fiat and payment with their limits
// and states, the reference prices, and each user's payment methods. Users
// are known by their uid. Money never moves here: an advert only offers
// what its owner's OTC account holds, which the routes read from the assets.
class OtcDesk {
public:
    using Decimal = Keelbase::Decimal;
    static constexpr int kPageSize = 20;
    // Refusals.
    static constexpr std::string_view kUnknownAdvertCode = "40001";
    static constexpr std::string_view kNotOwnerCode = "40002";
    static constexpr std::string_view kAlreadyClosedCode = "40003";
    // What a user who never chose a nickname goes by, before the uid.
    static constexpr std::string_view kUnnamedUser = "User ";

    struct Choice {
        std::string key;  // payment key, fiat code or country dialling code
        Words title;
        std::string icon;  // payments only: a path of the exchange's own address
        std::string hide;  // fiats only: "0" offered at once, "1" folded
    };
    // How a merchant the exchange holds no money for pays as a buyer: a
    // minute after the order is placed, never (the order runs out), or by
    // marking it paid a minute on with no money sent.
    enum class Paying { pays, never, falsely };
    struct Merchant {
        std::string uid;
        std::string nickName;
        std::string imageUrl;  // a path of the exchange's own address
        std::string country;   // dialling code
        bool online = false;
        std::int64_t completeOrders = 0;
        std::string completion;     // fraction of orders completed, "0.9567"
        std::string complaintRate;  // the page's trust is its complement
        std::string turnover;       // in BTC
        bool phoneVerified = false;
        bool identityVerified = false;
        // As a seller it releases a minute after it is paid, or keeps the coin.
        bool releases = true;
        Paying paying = Paying::pays;
    };
    enum class State { open, closed };
    struct Advert {
        std::int64_t id = 0;
        std::string owner;  // uid
        std::string side;   // the advertiser's: "buy" or "sell"
        std::string coin;
        std::string payCoin;
        std::string price;
        std::string priceRateType = "0";  // 0 fixed, 2 above, 3 below the reference
        std::string priceRate;            // percent, floating prices only
        std::string volume;
        std::string volumeBalance;
        std::string minTrade;
        std::string maxTrade;
        std::vector<std::string> payments;  // payment keys
        std::string limitTime = "15";       // minutes
        std::string dealVolume = "0";       // counterparty's least completed trades
        std::string days = "30";
        std::string description;
        std::string autoReply;
        bool blockTrade = false;
        State state = State::open;
        std::int64_t createdAt = 0;  // milliseconds
    };
    // What a search asks; empty texts restrict nothing.
    struct SearchQuery {
        std::string side;  // the searcher's: "BUY" lists selling adverts, "SELL" buying ones
        std::string coin;
        std::string payCoin;
        std::string price;  // the most a buyer pays, the least a seller takes
        std::string payment;
        std::string country;
        bool blockTrade = false;
        int page = 1;
        std::string viewer;  // a viewer's own adverts are left out
    };
    struct Page {
        std::int64_t count = 0;
        std::vector<Advert> adverts;
    };
    struct PaymentMethod {
        std::int64_t id = 0;
        std::string payment;  // payment key
        std::string userName;
        std::string account;
        bool open = true;
        std::string qrcodeImg, bankName, bankOfDeposit, ifscCode, remittanceInformation, accountType, cci, idNumber,
            email;
    };
    struct Result {
        std::string code;  // empty on success
        std::string msg;
    };

    // Pictures (avatars, payment icons) are named on `pictureHost`, the
    // exchange's own address; without one, by their paths there.
    explicit OtcDesk(std::uint64_t seed = 1, std::string pictureHost = {});

    std::vector<Choice> payments() const;
    std::vector<Choice> countries() const;
    std::vector<Choice> payCoins() const;
    std::vector<std::string> coins() const;
    std::string defaultCoin() const { return "usdt"; }
    std::string defaultPayCoin() const { return "CNY"; }
    std::string paySymbol(std::string_view payCoin) const;
    // A name of a person, a desk or a bank as the request's language writes
    // it: the seeded ones go by a name in each; any other is as its owner wrote it.
    static std::string named(const Request& request, const std::string& name);

    // One page of open adverts of other users, cheapest first for a buyer,
    // dearest first for a seller.
    Page search(const SearchQuery& query) const;
    // One page of a user's adverts of one side ("buy"/"sell"), newest first;
    // closed ones too unless `hideClosed`.
    Page personAds(const std::string& uid, const std::string& side, int page, bool hideClosed) const;
    std::optional<Advert> advert(std::int64_t id) const;
    // The merchant record of a uid; a user with no record trades nothing yet.
    Merchant merchant(const std::string& uid) const;
    // The desk's price of one coin in one fiat; nothing for an unknown pair.
    std::optional<Decimal> referencePrice(std::string_view coin, std::string_view payCoin) const;

    // The advert store: adding gives it a new id (and opens it); closing
    // takes it off the market for good.
    std::int64_t add(Advert advert);
    Result close(const std::string& uid, std::int64_t id);
    // An order takes its quantity off an open advert (false, nothing taken,
    // when it has less left); a cancelled order gives it back.
    bool reserve(std::int64_t id, const Decimal& volume);
    void restore(std::int64_t id, const Decimal& volume);

    std::vector<PaymentMethod> paymentMethods(const std::string& uid, bool openOnly) const;
    std::int64_t addPaymentMethod(const std::string& uid, PaymentMethod method);

    // Test hook: the uid the seeded demo methods belong to.
    void seedUser(const std::string& uid);
    // A user who trades on the desk by hand: one seeded selling and one
    // buying advert of the default market become theirs, with the payment
    // methods they name, so another user has someone to trade with.
    void seedCounterparty(const std::string& uid, const std::string& nickName);

    // Payment method changes (OtcPayments.cpp): at most kMostOpenMethods open
    // at once, one method per kind, and never none open while any is held.
    static constexpr std::size_t kMostOpenMethods = 3;
    static constexpr std::string_view kUnknownMethodCode = "40010";
    static constexpr std::string_view kKindHeldCode = "40011";
    static constexpr std::string_view kTooManyOpenCode = "40012";
    static constexpr std::string_view kLastOpenCode = "40013";
    // A new method opens while fewer than the most are open; it keeps its id.
    Result savePaymentMethod(const std::string& uid, PaymentMethod method, std::int64_t* newId = nullptr);
    // Replaces the fields of one of the user's methods; its kind and switch stay.
    Result updatePaymentMethod(const std::string& uid, PaymentMethod method);
    Result switchPaymentMethod(const std::string& uid, std::int64_t id, bool open);
    Result deletePaymentMethod(const std::string& uid, std::int64_t id);

    // The blacklist (OtcPayments.cpp): uids in the order they were blocked.
    std::vector<std::string> blacklist(const std::string& uid) const;
    Result block(const std::string& uid, const std::string& other);
    Result unblock(const std::string& uid, const std::string& other);

private:
    // Each seeded merchant is paid by every kind its adverts take.
    void seedMerchantMethods();

    mutable std::mutex mutex_;
    std::map<std::string, Merchant> merchants_;
    std::map<std::int64_t, Advert> adverts_;
    std::map<std::string, std::vector<PaymentMethod>> methods_;
    std::map<std::string, std::vector<std::string>> blacklists_;
    std::int64_t nextAdvert_ = 1000;
    std::int64_t nextMethod_ = 500;
    std::int64_t clock_ = 0;  // the last advert's stamp
    std::string pictureHost_;
};

}  // namespace ExchangeSim
