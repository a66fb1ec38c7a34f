/*
 * Turns raw figures into the texts shown for a contract, with the decimals its unit fields imply.
 * Prices, values and quantities go through withUnit, which refuses figures that may not be drawn,
 * looks the contract up by id and lets atUnit format. Quantities also depend on the isCoin
 * setting: volumeDisplay shows contracts either whole or as coins, and orignVolum converts an
 * entered quantity back. Large amounts are shortened with a suffix by abbreviate or, with fixed
 * western steps, by dealDataFormate.
 */
#include "swap/formula/EXSAmountUnits.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <vector>

#include "keelbase/foundation/AmountText.hpp"
#include "keelbase/foundation/LanguageHandler.hpp"
#include "keelbase/foundation/NumberHandler.hpp"
#include "platform/core/Log.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/foundation/Value.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/maths/EXSDecimalText.hpp"
#include "swap/models/EXContractOrderRecords.hpp"

namespace Swap {

namespace {

std::string mul12(std::string_view a, std::string_view b) {
    return bigMul(a, b, 12, false);
}
std::string div12(std::string_view a, std::string_view b) {
    return bigDiv(a, b, 12, false);
}

// The value at the stored contract's decimals for `unit`, read once.
std::string atUnit(const Keelbase::Decimal& value, const EXContractsModel& contract,
                   const std::string EXContractsModel::*unit, bool holdZero, const int EXContractsModel::*filled) {
    // Below zero means the contract has no decimals read for this unit; they are then worked out
    // from the unit text, as they are when no cached field is given.
    const int cached = filled ? contract.*filled : -1;
    const int decimals = cached >= 0 ? cached : EXSTools::decimalValue(contract.*unit);
    std::string text = toString(value, decimals, holdZero);
    // The length is tested on the finished text because holding zeros can make it longer than the
    // figure that came in.
    return Keelbase::fitsFigure(text) ? text : std::string(kNoValue);
}

// The receiver with the decimals a unit text implies; the decimals the
// contract read when it was filled are used when it has them.
// A figure of the kind `sign` says that may not be drawn (no number, too
// long, a negative price or quantity) gives "--".
std::string withUnit(std::string_view self, std::int64_t contractId, const std::string EXContractsModel::*unit,
                     bool holdZero, Keelbase::AmountSign sign, const int EXContractsModel::*filled = nullptr) {
    // An empty text stays empty and does not become "--", so a field without data is blank while a
    // broken figure is marked.
    if (self.empty()) return "";
    const Keelbase::Decimal value = decimalOf(self);
    // Judged before the contract is looked up, so a figure that may not be drawn gives "--"
    // whether or not its contract is known.
    if (!Keelbase::isShowableAmount(value, sign)) return std::string(kNoValue);
    const EXContractsModel* contract = contractId == 0 ? nullptr : EXSwapPublicInfo::shared().contract(contractId);
    if (!contract) return Keelbase::figureAsRead(self, sign);
    return atUnit(value, *contract, unit, holdZero, filled);
}

constexpr auto kAmount = Keelbase::AmountSign::nonNegative;

// A quantity in contracts as coins at the contract's quantity decimals, zeros
// kept. The product is formatted as it was worked out, never written and read again.
std::string coinsAtQuantityPrecision(std::string_view vol, const EXContractsModel& contract) {
    // A quantity below zero is shown as a zero with the contract's decimals, whereas withUnit
    // would answer "--" for it.
    if (isBelowZero(vol)) return toVolumePrecision(BTZERO, contract.instrument_id, true);
    const Keelbase::Decimal coins = productOf(vol, contract.face_value, 12, false);
    if (!Keelbase::isShowableAmount(coins, kAmount)) return std::string(kNoValue);
    // The product uses the face_value of the contract passed in, but the decimals come from the
    // stored one with the same id. Without a stored contract the product is shown as it reads,
    // with no decimals imposed.
    const EXContractsModel* stored =
        contract.instrument_id == 0 ? nullptr : EXSwapPublicInfo::shared().contract(contract.instrument_id);
    if (!stored) return Keelbase::figureAsRead(mul12(vol, contract.face_value), kAmount);
    return atUnit(coins, *stored, &EXContractsModel::qty_unit, true, &EXContractsModel::qtyUnitDecimals);
}

bool chineseUnits() {
    const std::string language = Keelbase::LanguageHandler::priviatePhoneLanguage();
    // The prefix covers the regional and script variants of zh; el_GR has to match in full.
    return language.starts_with("zh") || language == "el_GR";
}

// The shared thresholds of the two abbreviating formatters.
template <typename Small>
std::string abbreviate(std::string_view amount, Small small) {
    struct Step {
        std::string_view divisor, suffix;
    };
    // Both tables run from the largest divisor down, since the loop stops at the first one
    // reached. 123421000 is "123.42M" in one and "1.23亿" in the other.
    static constexpr Step kWestern[] = {{"1000000000", "B"}, {"1000000", "M"}};
    static constexpr Step kChinese[] = {{"100000000", "亿"}, {"10000", "万"}};
    // Binding one reference to either table works only while both have the same number of steps; a
    // step added to one needs a partner in the other.
    const auto& steps = chineseUnits() ? kChinese : kWestern;
    for (const Step& step : steps) {
        if (greaterThanOrEqual(amount, step.divisor))
            return exs_decimalString(div12(amount, step.divisor), 2) + std::string(step.suffix);
    }
    // small is called only for an amount above zero that reaches no step, so its formatting costs
    // nothing otherwise. Zero and negative amounts both end as "0".
    if (greaterThan(amount, "0")) return small();
    return "0";
}

}  // namespace

bool isCoin() {
    // Read on every quantity shown; the settings count their changes, so the
    // flag is read again only after one of them.
    struct Cached {
        // A start value the counter is not expected to hold, so the first call on a thread reads
        // the setting.
        std::uint64_t changes = UINT64_MAX;
        bool value = false;
    };
    // One copy for each thread, so the cached pair needs no lock.
    thread_local Cached cached;
    const platform::UserDefaults& defaults = platform::UserDefaults::standard();
    // The count is taken before the flag is read. If the setting changes in between, the older
    // count is stored and the next call reads again; the other order could keep an outdated flag.
    const std::uint64_t changes = defaults.changeCount();
    if (changes != cached.changes) {
        cached.value = defaults.boolean("EXS_UNIT_VOL");
        cached.changes = changes;
    }
    return cached.value;
}

std::string volumeUnit(const EXContractsModel& contract) {
    return isCoin() ? contract.base_coin : EXLanguageTools::getString("cp_overview_text9");
}

// Contracts are counted whole, hence "0" outside coin mode. volumePlaces and isVolumeDecialOne
// both build on this text and so follow the setting too.
std::string volumeDecial(const EXContractsModel& contract) {
    return isCoin() ? contract.qty_unit : "0";
}

int volumePlaces(const EXContractsModel& contract) {
    return to_Precision(volumeDecial(contract));
}

bool isVolumeDecialOne(const EXContractsModel& contract) {
    // Tests for a dot, not for the value one: "1" and "10" pass, "0.1" does not.
    return volumeDecial(contract).find('.') == std::string::npos;
}

// vol is in contracts in both modes. With a face_value of "0.01" and two quantity decimals, 3 is
// shown as "3" or, in coins, as "0.03".
std::string volumeDisplay(const EXContractsModel& contract, std::string_view vol) {
    if (!isCoin()) return exs_decimalString(vol, 0);
    return coinsAtQuantityPrecision(vol, contract);
}

// The way back from volumeDisplay: in coin mode vol is read as coins and divided by face_value, so
// 0.03 becomes 3 contracts, written with the contract's quantity decimals. Otherwise the text is
// already in contracts and is returned untouched.
std::string orignVolum(const EXContractsModel& contract, std::string_view vol) {
    if (!isCoin()) return std::string(vol);
    const std::string q = lessThan(vol, BTZERO) ? std::string(BTZERO) : div12(vol, contract.face_value);
    return toVolumePrecision(q, contract.instrument_id, true);
}

namespace {
std::string positionVolume(const EXSwapPositionModel& position, std::string_view vol) {
    // The contract attached to the position is preferred; the shared store is asked only when
    // there is none. If neither has it the result is "", not "--".
    const EXContractsModel* contract = position.exContractInfo
                                           ? position.exContractInfo.get()
                                           : EXSwapPublicInfo::shared().contract(position.instrument_id);
    if (!contract) return "";
    // A size is never below zero: a hostile or broken one is unknown.
    if (!vol.empty() && !Keelbase::isShowableAmount(vol, Keelbase::AmountSign::nonNegative))
        return std::string(kNoValue);
    return volumeDisplay(*contract, vol);
}
}  // namespace

std::string curQtyVolume(const EXSwapPositionModel& position) {
    return positionVolume(position, position.cur_qty);
}

std::string canCloseVolumeDisplay(const EXSwapPositionModel& position) {
    return positionVolume(position, position.canCloseVolume);
}

std::string toPricePrecision(std::string_view self, std::int64_t withContractID) {
    return withUnit(self, withContractID, &EXContractsModel::px_unit, true, kAmount, &EXContractsModel::pxDecimals);
}

// Differs from toPricePrecision only in the sign it accepts: a calculated price, such as a
// liquidation price, can come out below zero and is still formatted here, where toPricePrecision
// gives "--".
std::string toWorkedOutPricePrecision(std::string_view self, std::int64_t withContractID) {
    return withUnit(self, withContractID, &EXContractsModel::px_unit, true, Keelbase::AmountSign::signedValue,
                    &EXContractsModel::pxDecimals);
}

std::string marketPriceVolPrecision(std::string_view self, std::int64_t withContract) {
    // No cached decimals are named for this unit, so they are worked out from the unit text on
    // each call.
    return withUnit(self, withContract, &EXContractsModel::minOrderMoney_unit, true, kAmount);
}

std::string toValuePrecision(std::string_view self, std::int64_t withContract, bool holdzero) {
    return withUnit(self, withContract, &EXContractsModel::value_unit, holdzero, Keelbase::AmountSign::signedValue,
                    &EXContractsModel::valueDecimals);
}

std::string toVolumePrecision(std::string_view self, std::int64_t withContractID, bool holdZero) {
    return withUnit(self, withContractID, &EXContractsModel::qty_unit, holdZero, kAmount,
                    &EXContractsModel::qtyUnitDecimals);
}

std::string leverageText(std::string_view level) {
    const auto shown = Keelbase::figureAsRead(level, kAmount);
    // A leverage of zero means nothing to a reader, so it is shown as "--" like an empty or
    // unreadable one; "10" gives "10X".
    if (shown.empty() || shown == kNoValue || !greaterThan(shown, "0")) return std::string(kNoValue);
    return shown + "X";
}

// The decimals come from the first contract in the store that uses this margin coin, so contracts
// sharing a coin are expected to agree on them. A coin that is not found gets "0" decimals, while
// no coin at all returns the text unchanged.
std::string marginPrecision(std::string_view self, const std::optional<std::string>& marginCoin, bool holdZero) {
    if (!marginCoin) return std::string(self);
    std::string decimals = "0";
    if (const auto all = EXSwapPublicInfo::shared().getAllSwapInfo()) {
        const auto found = std::find_if(all->begin(), all->end(),
                                        [&](const EXContractsModel& c) { return c.margin_coin == *marginCoin; });
        if (found != all->end()) decimals = found->coinResultVo.marginCoinPrecision;
    }
    return exs_formatAmountUseDecimal(self, decimals, holdZero);
}

namespace EXSTools {

std::string dealVolumeAmountformat(std::string_view amount, const EXContractsModel* model, bool isKine, int deci) {
    int places = deci;
    std::string value(amount);
    // Only here is the amount taken as contracts: the model sets the decimals, and in coin mode
    // 500 with a face_value of "0.01" becomes 5. With isKine set or no model, the amount and deci
    // are used as given.
    if (!isKine && model) {
        places = volumePlaces(*model);
        if (isCoin()) value = lessThan(value, BTZERO) ? std::string(BTZERO) : mul12(value, model->face_value);
    }
    return abbreviate(value, [&] {
        if (!isKine && !isCoin()) return exs_decimalString(value, 0);
        return exs_decimalString(value, places);
    });
}

std::string dealValueAmountformat(std::string_view amount, const EXContractsModel* model) {
    const int places = model ? volumePlaces(*model) : 2;
    return abbreviate(amount, [&] { return exs_decimalString(amount, places); });
}

// Shortens to a figure of up to four characters, dot included: 12345 is 12.34 thousands, cut to
// "12.3K", and 123456 is 123.45, cut to "123." and shown as "123K". 950 reaches no step and is
// returned as written.
std::string dealDataFormate(std::string_view number) {
    struct Step {
        std::string_view divisor, suffix;
    };
    static constexpr Step kSteps[] = {{"1000000000", "B"}, {"1000000", "M"}, {"1000", "K"}};
    static constexpr double kBounds[] = {1e9, 1e6, 1e3};
    static constexpr int kShifts[] = {9, 6, 3};
    // A figure well under a step cannot reach 1 there: its exact division is skipped.
    const auto rough = exsStrictDouble(number);
    for (std::size_t i = 0; i < std::size(kSteps); ++i) {
        const Step& step = kSteps[i];
        // The tenth of slack keeps rounding in the double from skipping a figure that does reach
        // the step; the exact comparison below decides. A negative figure is under every bound and
        // comes back unchanged.
        if (rough && std::isfinite(*rough) && *rough < kBounds[i] * 0.9) continue;
        if (rough && std::isfinite(*rough)) {
            // A finite figure this large is no zero: the division by the step
            // is an exact shift, cut at two places as the division cuts, and
            // its text is never written to be read back.
            const Keelbase::Decimal scaled = decimalOf(number).multiplyByPowerOf10(
                -kShifts[i], getNumberHandler(number, step.divisor, 2, false));
            if (scaled < Keelbase::Decimal::fromInt64(1)) continue;
            std::string shown = toString(scaled, 3, false);
            if (shown.size() > 4) shown.resize(4);
            if (shown.back() == '.') shown.pop_back();
            return shown + std::string(step.suffix);
        }
        // Reached only when the text has no finite double, so the division is done on the text
        // itself.
        const std::string scaled = bigDiv(number, step.divisor, 2, false);
        // Read as a single-precision number, as the threshold test always was.
        const auto asDouble = exsStrictDouble(scaled);
        if (asDouble && static_cast<float>(*asDouble) >= 1.0f)
            return dealDecimalPoint(scaled, 4, 3) + std::string(step.suffix);
    }
    return std::string(number);
}

// Formats at precision and then cuts to digits characters, the dot included: "123.456" with 4 and
// 3 becomes "123." and then "123". A negative digits sets no limit, and an empty result falls back
// to the input.
std::string dealDecimalPoint(std::string_view number, int digits, int precision) {
    std::string r = exs_decimalString(number, precision);
    if (digits >= 0 && r.size() > static_cast<std::size_t>(digits)) r.resize(static_cast<std::size_t>(digits));
    if (!r.empty() && r.back() == '.') r.pop_back();
    return r.empty() ? std::string(number) : r;
}

double handleDouble(double value) {
    return value;
}
// Without this overload a plain int would convert equally well to double and to std::int64_t, and
// the call would be ambiguous.
double handleDouble(int value) {
    return value;
}
double handleDouble(std::int64_t value) {
    return Keelbase::NumberHandler::handleDouble(value);
}
double handleDouble(std::string_view text) {
    return Keelbase::NumberHandler::handleDouble(text);
}
double handleDouble(const char* text) {
    return Keelbase::NumberHandler::handleDouble(text);
}
double handleDouble(const platform::Value& value) {
    // A value that is neither a number nor a string counts as 0 and leaves a debug log entry, so
    // callers cannot tell it from a real zero.
    if (value.number() || value.string()) return Keelbase::NumberHandler::handleDouble(value);
    platform::log(platform::LogLevel::Debug, "nothing");
    return 0;
}

}  // namespace EXSTools

}  // namespace Swap
