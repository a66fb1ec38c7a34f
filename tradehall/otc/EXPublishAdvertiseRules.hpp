#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tradehall/otc/EXOTCPaymentListModel.hpp"

namespace Tradehall {

// The advert form's mode, and the kind of its report to whoever opened it.
enum class AdvertiseType { publisAdvertise, advertiseDetail, advertiseClose };

// The advert form's rules without the screen: the payment grid, the unit
// price and total, the checks of each row while typing and of the whole form
// on publish, and the publish request's texts.
struct EXPublishAdvertiseRules {
    static constexpr std::size_t kMaxChosenPayments = 3;
    static constexpr double kPublishGuardSeconds = 1.0;
    static constexpr double kLeaveDelay = 2.0;
    static constexpr double kGiveUpDelay = 0.4;
    static constexpr const char* kDomesticBank = "otc.payment.domestic.bank.transfer";

    // Three chips a row, 34 points each and 5 between rows; 34 with none.
    static double chipsHeight(std::size_t count);
    // Flips an option's choice unless three others are chosen already;
    // answers whether it changed.
    static bool toggleChoice(const std::vector<EXOTCPaymentListPtr>& options, EXOTCPaymentListModel& option);
    // The options in order, keeping only the first domestic bank transfer.
    static std::vector<EXOTCPaymentListPtr> withOneDomesticBank(const std::vector<EXOTCPaymentListPtr>& options);

    // What the price rows read from.
    struct Pricing {
        bool isMarket = true;
        bool up = true;
        std::string referencePrice = "0";
        std::string percentOrPrice;  // a percentage while floating, a unit price when fixed
        std::string amount;
        std::string decimals;  // the currency's precision; 2 when missing or no number
    };
    struct Priced {
        std::string unitPrice;  // the product text, not padded
        std::string total;      // at the currency's decimals, cut
        bool overCap = false;   // a floating percentage above 50, computed as 50
    };
    // One computation for both the amount and the percentage rows: the
    // percentage is capped at 50 in either.
    static Priced price(const Pricing& pricing);
    // The factor of a floating percentage: 1.015 for 1.5 above, 0.985 below;
    // empty when the text is no number.
    static std::string factor(const std::string& percent, bool up);

    // The price row as a price mode starts it: a floating percentage "0.00"
    // of at most 5 characters at 2 decimals, or a unit price left empty, at
    // the currency's decimals, of at most 32.
    struct PriceRow {
        std::string start;
        bool inCurrency = false;
        std::string decimals;
        std::size_t maxLength = 0;
    };
    static PriceRow priceRow(bool isMarket, const std::string& currencyDecimals);

    static bool payTimeValid(const std::string& text);
    static std::string priceRateType(bool isMarket, bool up);
    // "payments" of the publish request: [{"payment": key}, ...] of the chosen
    // options, in their order, written by the serialiser.
    static std::string paymentsJson(const std::vector<EXOTCPaymentListPtr>& options);

    // A row's error look and its note; no note leaves the row's note as it is.
    struct Look {
        bool error = false;
        std::optional<std::string> noteKey;
    };
    static Look amountLook(bool sell, const std::string& amount, const std::string& advance);
    static Look percentLook(bool isMarket, const std::string& text);
    // The limit rows after a change of one of them; a row left out keeps its look.
    struct Limits {
        std::optional<Look> min, max;
    };
    static Limits minChanged(const std::string& min, const std::string& max, const std::string& total);
    static Limits maxChanged(const std::string& min, const std::string& max, const std::string& total);
    static Look payTimeLook(const std::string& text);

    enum class Row { none, amount, percent, min, max, payTime, price };
    struct Form {
        bool sell = true;
        bool isMarket = true;
        std::string amount, percentOrPrice, min, max, payTime, trades, total, advance, currency;
        bool anyPaymentChosen = false;
    };
    // The first failing check on publish: the row marked "must write" (none
    // for a toast only) and the toast's text.
    struct Refusal {
        Row row = Row::none;
        std::string toast;
    };
    static std::optional<Refusal> check(const Form& form);
};

}  // namespace Tradehall
