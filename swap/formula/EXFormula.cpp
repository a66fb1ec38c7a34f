/*
 * Works out contract figures on decimal texts: conversions between contracts, coins and value,
 * margin and leverage, liquidation and close prices, and profit. A rule that can divide by zero
 * runs its steps through one local Calc, whose failure mark outlives the failing step and turns
 * the final text into "--". The two order liquidation rules share orderTerms, which takes its rate
 * from calculateIMR, and the two close profit rules share closeProfit. Liquidation prices and
 * valueTobi end in the contract's own decimals through EXSAmountUnits; close prices and close
 * profits stay at the working precision. No state is kept between calls.
 */
#include "swap/formula/EXFormula.hpp"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <utility>

#include "keelbase/foundation/AmountText.hpp"
#include "keelbase/foundation/Decimal.hpp"
#include "keelbase/foundation/DecimalPlain.hpp"
#include "swap/formula/EXSAmountUnits.hpp"
#include "swap/maths/EXSDecimalText.hpp"

namespace Swap {

namespace {

// One formula's arithmetic at the working precision. A division by zero marks
// the whole result as not computable instead of passing the dividend on.
class Calc {
public:
    std::string add(std::string_view a, std::string_view b) { return bigAdd(a, b, 12, false); }
    std::string sub(std::string_view a, std::string_view b) { return bigSub(a, b, 12, false); }
    std::string mul(std::string_view a, std::string_view b) { return bigMul(a, b, 12, false); }
    // Once a division fails it hands back "0" so that the following steps still get a number, and
    // only failed_ remembers that the number means nothing. A "--" from an earlier rule fails here
    // too, on either side. An empty divisor is not counted as zero and goes on to bigDiv.
    std::string div(std::string_view a, std::string_view b) {
        if (a == kNoValue || b == kNoValue || (!b.empty() && isZero(b))) {
            failed_ = true;
            return "0";
        }
        return bigDiv(a, b, 12, false);
    }
    // The result, or "--" when a division could not be made.
    std::string result(std::string value) const { return failed_ ? std::string(kNoValue) : std::move(value); }
    bool failed() const { return failed_; }

private:
    // Set by div and cleared by nothing, so a Calc serves one result only; reusing it for a second
    // figure would carry the first failure over.
    bool failed_ = false;
};

// As lessThan(a, BTZERO), reading the one text.
bool negative(std::string_view a) {
    return isBelowZero(a);
}

// "1" for a long, "-1" otherwise; flipped for an inverse contract.
std::string direction(bool isLong, const EXContractsModel& contract) {
    // The two flags act as an exclusive or: long on a linear contract and short on an inverse one
    // give "1", the other two pairs "-1".
    const bool plus = isLong != contract.is_reverse;
    return plus ? "1" : "-1";
}

bool isLongOrder(const EXContractOrderModel& order) {
    return order.side == BTContractOrderWay::buy_OpenLong;
}

// Contracts in coins, held at the size's places, in integers where both
// texts are plain, not below zero, and their product fits 64 bits: the exact
// product, cut toward zero at the working 12 places and at the size's, then
// zero filled; what the decimal arithmetic gives, without its texts. Nothing
// for every other case, which the arithmetic answers.
std::optional<std::string> heldCoins(std::string_view toCoin, std::string_view face) {
    // "1.5" contracts of size "0.01" are 15 and 1 as digits with 1 and 2 places: the product 15
    // has scale 3, two places are kept, one is dropped, and 15 / 10 = 1 is written as "0.01".
    const auto quantity = Keelbase::plainDecimal(toCoin);
    if (!quantity || quantity->negative) return std::nullopt;
    const auto size = Keelbase::plainDecimal(face);
    if (!size || size->negative) return std::nullopt;
    const auto places = static_cast<std::size_t>(size->places);
    // Bounds the decimals written into the fixed text buffer below.
    if (places > Keelbase::kMostFigureDecimals) return std::nullopt;
    // Two 64-bit factors can need 128 bits, so the product is made wide first and tested
    // afterwards; a 64-bit product would wrap unnoticed.
    __extension__ const unsigned __int128 wide = static_cast<unsigned __int128>(quantity->digits) * size->digits;
    if (wide > UINT64_MAX) return std::nullopt;
    const auto scale = static_cast<std::size_t>(quantity->places + size->places);
    const std::size_t kept = std::min({scale, std::size_t{12}, places});
    const std::size_t drop = scale - kept;
    // 10^19 is the largest power of ten that 64 bits hold. Dropping 20 digits or more from a
    // 64-bit number leaves nothing, so 0 is given without asking for such a power.
    const std::uint64_t cut = drop > 19 ? 0 : static_cast<std::uint64_t>(wide) / Keelbase::powerOf10(drop);
    const std::uint64_t unit = Keelbase::powerOf10(kept);
    char text[48];
    char* p = std::to_chars(text, text + 24, cut / unit).ptr;
    if (places > 0) {
        *p++ = '.';
        std::uint64_t rest = cut % unit;
        // Filled from the last digit back to the dot, which keeps the leading zeros of the
        // fraction: a rest of 5 with two places kept becomes "05".
        for (char* q = p + kept; q != p; rest /= 10) *--q = static_cast<char>('0' + rest % 10);
        p = std::fill_n(p + kept, places - kept, '0');
    }
    return std::string(text, p);
}

}  // namespace

// Multiplies a number of contracts by face_value: 3 contracts of "0.01" are 0.03 coins. With
// holdzero the result has as many decimals as face_value itself; without it the product stays at
// up to 12.
std::string EXFormula::ticket(std::string_view toCoin, std::string_view, const EXContractsModel* contract,
                              bool holdzero) {
    if (!contract) return "0";
    // The integer path comes first as a shortcut. It declines a quantity below zero, so the
    // negative test that follows still sees one.
    if (holdzero)
        if (auto coins = heldCoins(toCoin, contract->face_value)) return std::move(*coins);
    if (negative(toCoin)) return std::string(BTZERO);
    if (!holdzero) return Calc().mul(toCoin, contract->face_value);
    // The product held at the size's places as it was worked out, not written and read again.
    return toString(productOf(toCoin, contract->face_value, 12, false), to_Precision(contract->face_value), true);
}

// The way back from ticket: 0.03 coins over a face_value of "0.01" are 3 contracts. Fractions of a
// contract are kept, and a zero face_value gives "--".
std::string EXFormula::coin(std::string_view toTicket, std::string_view, const EXContractsModel* contract) {
    if (!contract) return "0";
    if (negative(toTicket)) return std::string(BTZERO);
    Calc c;
    return c.result(c.div(toTicket, contract->face_value));
}

// Contracts become coins through face_value first, then meet the price. Linear: 10 x 0.01 x 20000
// = 2000. Inverse: 10 x 100 / 20000 = 0.05. A zero price therefore gives "--" for an inverse
// contract but a plain zero for a linear one.
std::string EXFormula::calculateContractValue(std::string_view withVol, std::string_view price,
                                              const EXContractsModel* contract) {
    if (!contract || negative(withVol) || negative(price) || negative(contract->face_value)) return std::string(BTZERO);
    Calc c;
    const std::string g = c.mul(withVol, contract->face_value);
    return c.result(contract->is_reverse ? c.div(g, price) : c.mul(g, price));
}

// Expects a quantity that already carries the face value. Passing contracts here would leave that
// factor out; calculateContractValue is the one that applies it.
std::string EXFormula::calculateContractValueWithCoinVol(std::string_view withCoinVol, std::string_view price,
                                                         const EXContractsModel* contractModel) {
    if (!contractModel || negative(withCoinVol) || negative(price) || negative(contractModel->face_value))
        return std::string(BTZERO);
    Calc c;
    return c.result(contractModel->is_reverse ? c.div(withCoinVol, price) : c.mul(withCoinVol, price));
}

// Undoes calculateContractValueWithCoinVol, so the operators are swapped: linear 2000 / 20000 =
// 0.1, inverse 0.05 x 20000 = 1000.
std::string EXFormula::calculateContractValueWithValue(std::string_view withValue, std::string_view price,
                                                       const EXContractsModel* contract) {
    if (!contract || negative(withValue) || negative(price)) return std::string(BTZERO);
    Calc c;
    return c.result(contract->is_reverse ? c.mul(withValue, price) : c.div(withValue, price));
}

// Takes the value back through the price and then through face_value, so the result counts whole
// contracts. Linear at 20000 with a face_value of "0.01": 2050 / 20000 = 0.1025, / 0.01 = 10.25,
// given as "10".
std::string EXFormula::valueToCoin(std::string_view value, std::string_view price,
                                   const EXContractsModel* contractModel) {
    if (!contractModel || negative(value) || negative(price) || negative(contractModel->face_value))
        return std::string(BTZERO);
    Calc c;
    const std::string q = contractModel->is_reverse ? c.mul(value, price) : c.div(value, price);
    const std::string contracts = c.div(q, contractModel->face_value);
    // The failure mark is read last: after a failed division the text being formatted is a
    // harmless looking "0", and result is what replaces it with "--".
    return c.result(exs_decimalString(decimalString(contracts), 0));
}

// 0.035 coins over a face_value of "0.01" are 3.5 contracts and give "3", so the rest below one
// contract is lost to the caller.
std::string EXFormula::wholeContracts(std::string_view coinAmount, const EXContractsModel* contract) {
    if (!contract) return "0";
    if (negative(coinAmount)) return "0";
    Calc c;
    const std::string contracts = c.div(coinAmount, contract->face_value);
    return c.result(exs_decimalString(decimalString(contracts), 0));
}

// The kind of contract is read from contractSide here, not from is_reverse. The inverse branch has
// no division and so needs no failure check. Otherwise 1000 at a marginRate of 1 and a price of 50
// stands for 20.
std::string EXFormula::levelCapAmount(std::string_view value, std::string_view price,
                                      const EXContractsModel& contract) {
    Calc c;
    if (contract.contractSide == "0") return c.mul(value, price);
    return c.result(c.div(c.mul(value, contract.marginRate), price));
}

std::string EXFormula::middlePrice(const std::vector<std::string_view>& prices, int decimals) {
    // Keeps each number next to the text it was read from, so a price can be returned exactly as
    // written. The texts are views into the caller's strings, which must live until the return.
    std::vector<std::pair<Keelbase::Decimal, std::string_view>> readable;
    readable.reserve(prices.size());
    for (std::string_view price : prices) {
        // NaN has to go as well as unreadable text: it has no place in an ordering, and the sort
        // below needs a consistent one.
        if (auto number = Keelbase::Decimal::parseExact(price); number && !number->isNaN())
            readable.emplace_back(*number, price);
    }
    if (readable.empty()) return "";
    if (readable.size() == 1) return std::string(readable.front().second);
    if (readable.size() == 2) {
        // The sum is exact and only the division cuts: 100.1 and 100.2 at one decimal give 200.3 /
        // 2 = 100.15, returned as 100.1.
        const Keelbase::Decimal sum = readable[0].first.add(readable[1].first);
        const Keelbase::Decimal mean =
            sum.divide(Keelbase::Decimal::fromInt64(2),
                       Keelbase::DecimalRounding{static_cast<std::int16_t>(decimals), Keelbase::RoundingMode::Down});
        return decimalString(mean.toString());
    }
    // Ordered by number, not by text, which would put "10" before "9". Index size / 2 is the
    // middle one of three; with an even count it is the upper of the two middle ones.
    std::sort(readable.begin(), readable.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return std::string(readable[readable.size() / 2].second);
}

std::string EXFormula::sumValues(const std::vector<std::string_view>& amounts) {
    constexpr Keelbase::DecimalRounding kWorking{12, Keelbase::RoundingMode::Down};
    Keelbase::Decimal sum;
    for (std::string_view amount : amounts) {
        // A NaN is passed over like an unreadable text, since adding it once would make the whole
        // sum NaN.
        if (auto number = Keelbase::Decimal::parseExact(amount); number && !number->isNaN())
            sum = sum.add(*number, kWorking);
    }
    return decimalString(sum.toString());
}

// Starts as valueToCoin does but stops at coins, without dividing by face_value. The instrument_id
// must be set because toVolumePrecision looks up the quantity decimals by it; an id of 0 gives the
// zero fallback.
std::string EXFormula::valueTobi(std::string_view value, std::string_view price,
                                 const EXContractsModel* contractModel) {
    if (!contractModel || contractModel->instrument_id == 0 || negative(value) || negative(price))
        return std::string(BTZERO);
    Calc c;
    const std::string q = contractModel->is_reverse ? c.mul(value, price) : c.div(value, price);
    return c.result(toVolumePrecision(q, contractModel->instrument_id, false));
}

// Asset x leverage is the value that can be opened, and k turns it into a quantity at the price.
// Linear with a marginRate of 1: 100 x 10 x (1 / 20000) = 0.05. No face_value is applied, so the
// result is not a number of contracts.
std::string EXFormula::calculateVolume(std::string_view withAsset, std::string_view price, std::string_view lever,
                                       const EXSwapPositionModel*, const EXContractsModel& contractInfo) {
    if (lessThanOrEqual(withAsset, "0")) return "0";
    Calc c;
    // The reciprocal is cut at 12 decimals before it is multiplied, which shows in the last
    // digits: 3 at leverage 1 and price 3 gives 0.999999999999. Reordering the steps would change
    // such results.
    const std::string k = contractInfo.is_reverse ? std::string(price) : c.div(DecimalOne, price);
    return c.result(c.div(c.mul(c.mul(withAsset, lever), k), contractInfo.marginRate));
}

std::string EXFormula::calculateIMR(std::string_view withTotalValue, const EXContractsModel* contractModel) {
    if (!contractModel || contractModel->ladderList.empty()) return "";
    // Both bounds are inclusive and the first match wins, so with tiers 0 to 1000 and 1000 to 5000
    // a value of 1000 takes the first. The fallback below relies on the list ending with its
    // strictest tier.
    for (const EXContractLadderItem& item : contractModel->ladderList) {
        if (lessThanOrEqual(withTotalValue, item.maxPositionValue) &&
            greaterThanOrEqual(withTotalValue, item.minPositionValue))
            return item.minMarginRate;
    }
    // Beyond every tier, or in a gap: the strictest tier, never no rate at all.
    return contractModel->ladderList.back().minMarginRate;
}

// Multiplying before dividing leaves the division's cut as the last step. 1000 at a marginRate of
// 1 and leverage 20 takes 50; a zero leverage gives "--".
std::string EXFormula::initialMargin(std::string_view value, std::string_view leverage,
                                     const EXContractsModel& contract) {
    Calc c;
    return c.result(c.div(c.mul(value, contract.marginRate), leverage));
}

// Leverage is the value at index_px over the margin im: 2000 / 400 = 5 at a marginRate of 1. An
// inverse position with a zero index_px arrives as "--" and is caught by the first division.
std::string EXFormula::calculatePositionLeverage(const EXSwapPositionModel& withPosition,
                                                 const EXContractsModel& contract) {
    if (withPosition.cur_qty.empty()) return "";
    Calc c;
    const std::string value = calculateContractValue(withPosition.cur_qty, withPosition.index_px, &contract);
    const std::string ratio = c.div(c.div(value, withPosition.im), contract.marginRate);
    // Has to come before the formatting: a failed division leaves "0", which the floor below would
    // raise to 1 and show as a real leverage.
    if (c.failed()) return std::string(kNoValue);
    const std::string r = exs_decimalString(ratio, 1);
    if (r.empty()) return "";
    // A position with more margin than value, such as 400 over 500 = 0.8, is shown as 1 and not as
    // a fraction.
    if (lessThanOrEqual(r, DecimalOne)) return std::string(DecimalOne);
    return r;
}

std::string EXFormula::calculatePositionLiquidatePrice(const EXSwapPositionModel& position,
                                                       const EXContractsModel& contractInfo) {
    Calc c;
    // From here on q is the quantity in coins, while cur_qty itself counts contracts.
    const std::string q = c.mul(position.cur_qty, contractInfo.face_value);
    if (q.empty() || position.cur_qty.empty()) return "";
    const std::string value = calculateContractValue(position.cur_qty, position.index_px, &contractInfo);
    const std::string s = direction(position.side == BTPositionType::openMore, contractInfo);
    const std::string w = c.mul(c.add(position.keepRate, position.maxFeeRate), q);
    if (w.empty()) return "";
    const std::string b = c.sub(w, c.mul(q, s));
    const std::string j = c.sub(c.sub(position.im, position.realizedAmount), position.unRealizedAmount);
    if (j.empty() || position.instrument_id < 1) return "";
    const std::string m = c.div(j, contractInfo.marginRate);
    std::string price;
    // A linear long of q = 0.1 at index 20000 has value 2000. With im 200, both profit amounts
    // zero, rates adding up to 0.0055 and a marginRate of 1, b is 0.00055 - 0.1 = -0.09945 and the
    // price (200 - 2000) / -0.09945, about 18099.5.
    if (!contractInfo.is_reverse)
        price = c.div(c.sub(m, c.mul(value, s)), b);
    else
        price = c.div(b, c.add(m, c.mul(value, s)));
    // value is tested by itself because it only enters multiplications, and Calc marks a failure
    // in div alone.
    if (c.failed() || value == kNoValue) return std::string(kNoValue);
    if (m.empty() || price.empty()) return "";
    return toWorkedOutPricePrecision(price, contractInfo.instrument_id);
}

namespace {

// What both order liquidation rules start from: the order's value, its ladder
// rate plus fee, and its margin in margin terms. None without a ladder.
struct OrderTerms {
    // orderTerms fills these by position, so their order here must match its return statement.
    std::string total, r, m;
};

// Works on the caller's Calc, so a division that fails here also makes the caller's final price
// "--". The order's qty meets the price without face_value, which means it is taken as already
// carrying it.
std::optional<OrderTerms> orderTerms(const EXContractOrderModel& order, const EXContractsModel& contract, Calc& c) {
    const std::string& q = order.qty;
    const std::string& p = order.px;
    std::string total(BTZERO);
    // A negative figure leaves the total at zero, and the order is then rated by whichever tier
    // takes a zero value.
    if (!negative(q) && !negative(p) && !negative(contract.face_value))
        total = contract.is_reverse ? c.div(q, p) : c.mul(q, p);
    const std::string rate = EXFormula::calculateIMR(total, &contract);
    // Without the ladder the estimate would drop the maintenance and fee rates.
    if (rate.empty()) return std::nullopt;
    return OrderTerms{total, c.add(rate, order.maxFeeRate), c.div(order.im, contract.marginRate)};
}

}  // namespace

std::string EXFormula::newCalculateOrderLiquidatePrice(const EXContractOrderModel& order,
                                                       const EXContractsModel* contractInfo) {
    if (!contractInfo) return "0";
    const EXContractsModel& contract = *contractInfo;
    const std::string& q = order.qty;
    const std::string& p = order.px;
    Calc c;
    const auto terms = orderTerms(order, contract, c);
    if (!terms) return std::string(kNoValue);
    const std::string& r = terms->r;
    const std::string& m = terms->m;
    const bool isLong = isLongOrder(order);
    std::string price;
    // Inverse, q = 1000, p = 20000, r = 0.0055, m = 0.005: the long gives 1005.5 / 0.055, about
    // 18281.8, the short -994.5 / -0.045 = 22100. A short whose margin equals q / p has a zero
    // divisor and gives "--".
    if (contract.is_reverse) {
        price = isLong ? c.div(c.mul(c.add(r, "1"), q), c.add(m, c.div(q, p)))
                       : c.div(c.mul(c.sub(r, "1"), q), c.sub(m, c.div(q, p)));
    } else {
        // Linear, q = 0.1, p = 20000, r = 0.0055, m = 200: the long gives -1800 / -0.09945, about
        // 18099.5, and the short 2200 / 0.10055, about 21879.6.
        price = isLong ? c.div(c.sub(m, c.mul(q, p)), c.mul(c.sub(r, "1"), q))
                       : c.div(c.add(m, c.mul(q, p)), c.mul(c.add(r, "1"), q));
    }
    if (c.failed()) return std::string(kNoValue);
    return toWorkedOutPricePrecision(price, contract.instrument_id);
}

// Folds long and short into the sign s instead of writing four cases. Unlike
// newCalculateOrderLiquidatePrice, a missing contract gives "" here, not "0", and so does an empty
// quantity.
std::string EXFormula::calculateOrderLiquidatePrice(const EXContractOrderModel& order,
                                                    const EXContractsModel* contractInfo) {
    if (!contractInfo || order.qty.empty()) return "";
    const EXContractsModel& contract = *contractInfo;
    const std::string& q = order.qty;
    Calc c;
    const auto terms = orderTerms(order, contract, c);
    if (!terms) return std::string(kNoValue);
    const std::string& total = terms->total;
    const std::string& r = terms->r;
    const std::string& m = terms->m;
    const std::string s = direction(isLongOrder(order), contract);
    const std::string rq = c.mul(r, q);
    if (rq.empty()) return "";
    const std::string a = c.sub(rq, c.mul(q, s));
    const std::string i = c.sub(m, c.mul(total, s));
    if (i.empty()) return "";
    std::string x = c.div(i, a);
    // For an inverse contract i / a is the reciprocal of the price. It is cut at 12 decimals
    // before being turned over, so the last digits can differ from
    // newCalculateOrderLiquidatePrice; an x cut down to zero ends as "--".
    if (contract.is_reverse) x = c.div(DecimalOne, x);
    if (c.failed()) return std::string(kNoValue);
    if (x.empty()) return "";
    return toWorkedOutPricePrecision(x, contract.instrument_id);
}

// Finds the price at which the order has earned the ROI on its margin. From 20000 at leverage 10
// and an ROI of 0.5, a linear long needs 2000 x 10.5 = 21000, an inverse long 200000 / 9.5, about
// 21052.6. The sign comes from is_reverse and the branch from contractSide, so both must describe
// the same kind of contract.
std::string EXFormula::calculateClosePrice(const EXContractOrderModel& order, std::string_view ROI,
                                           const EXContractsModel* contractInfo) {
    if (!contractInfo) return "";
    Calc c;
    const std::string s = direction(isLongOrder(order), *contractInfo);
    const std::string g = c.add(order.leverage, c.mul(ROI, s));
    const std::string h = c.div(order.px, order.leverage);
    if (g.empty() || h.empty()) return "";
    const std::string price =
        contractInfo->contractSide == "0" ? c.div(c.mul(order.px, order.leverage), g) : c.mul(h, g);
    return c.result(price);
}

namespace {

// The amount must already carry the face value. At a marginRate of 1, a linear long of 0.1 from
// 20000 to 21000 gives 2100 - 2000 = 100; an inverse long of 1000 from 20000 to 25000 gives 0.05 -
// 0.04 = 0.01. An amount or price at or below zero counts as no profit.
std::string closeProfit(bool isLong, std::string_view v, std::string_view e, std::string_view x,
                        const EXContractsModel& contract) {
    if (lessThanOrEqual(v, "0") || lessThanOrEqual(e, "0") || lessThanOrEqual(x, "0")) return std::string(BTZERO);
    Calc c;
    std::string difference;
    if (contract.contractSide == "0")
        difference = isLong ? c.sub(c.div(v, e), c.div(v, x)) : c.sub(c.div(v, x), c.div(v, e));
    else
        difference = isLong ? c.sub(c.mul(v, x), c.mul(v, e)) : c.sub(c.mul(v, e), c.mul(v, x));
    return c.result(c.div(difference, contract.marginRate));
}

}  // namespace

std::string EXFormula::calculateCloseLongProfitAmount(std::string_view amount, std::string_view holdAvgPrice,
                                                      std::string_view markPrice,
                                                      const EXContractsModel& contractInfo) {
    return closeProfit(true, amount, holdAvgPrice, markPrice, contractInfo);
}

std::string EXFormula::calculateCloseShortProfitAmount(std::string_view amount, std::string_view holdAvgPrice,
                                                       std::string_view markPrice,
                                                       const EXContractsModel& contractInfo) {
    return closeProfit(false, amount, holdAvgPrice, markPrice, contractInfo);
}

// Takes qty in contracts and applies face_value itself, unlike closeProfit. Inverse: 10 x 100 =
// 1000, and a long from 20000 to 25000 gives 0.05 - 0.04 = 0.01; marginRate plays no part in that
// branch.
std::string EXFormula::positionProfit(bool isLong, std::string_view qty, std::string_view avgOpenPrice,
                                      std::string_view price, const EXContractsModel& contract) {
    constexpr std::int16_t d = 12;
    if (contract.contractSide == "0") {
        const std::string value = bigMul(qty, contract.face_value, d, false);
        const std::string atOpen = bigDiv(value, avgOpenPrice, d, false);
        const std::string atPrice = bigDiv(value, price, d, false);
        return isLong ? bigSub(atOpen, atPrice, d, false) : bigSub(atPrice, atOpen, d, false);
    }
    // The side is settled by the order of this subtraction, so the later factors keep their signs:
    // a long from 20000 to 21000 with 10 contracts of 0.01 gives 1000 x 10 x 0.01 = 100.
    const std::string move = isLong ? bigSub(price, avgOpenPrice, d, false) : bigSub(avgOpenPrice, price, d, false);
    return bigMul(bigMul(bigMul(move, qty, d, false), contract.face_value, d, false), contract.marginRate, d, false);
}

std::string EXFormula::returnRate(std::string_view profit, std::string_view margin) {
    Calc c;
    const std::string ratio = c.div(profit, margin);
    // Checked before formatting, since the "0" left by a failed division would otherwise read as a
    // true return of zero percent. A profit of 25 on a margin of 200 is the ratio 0.125, so 12.5
    // percent.
    if (c.failed() || profit == kNoValue) return std::string(kNoValue);
    return toPercentString(ratio, 2, false);
}

}  // namespace Swap
