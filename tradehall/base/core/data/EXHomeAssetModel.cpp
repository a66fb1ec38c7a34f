/*
 * Keeps the total, its fiat value and its styled text in step. Whether the total comes from a
 * reply, a caller or the addition of the contract balance, it passes through one setter, which
 * formats it and then derives the rest. The setter reads `assetSymbol`, so the symbol must be in
 * place first; changing it later updates nothing until the total is set again.
 */
#include "tradehall/base/core/data/EXHomeAssetModel.hpp"

#include "keelbase/foundation/AmountText.hpp"
#include "keelbase/foundation/NSAttributedStringEx.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "platform/text/NSAttributedString.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"

namespace Tradehall {

EXHomeAssetModel EXHomeAssetModel::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXHomeAssetModel>(d).value_or(EXHomeAssetModel{});
}

void EXHomeAssetModel::afterFill() {
    // The setter receives a reference to the very field it later overwrites, so it must finish
    // reading the amount before that assignment.
    setTotalBalance(totalBalanceRaw_);
}

void EXHomeAssetModel::setTotalBalance(const std::string& amount) {
    const auto market = EXAppMarketManager::shared();
    // A total not read is unknown, never a zero; so is its value in money.
    auto total = amount.empty() ? std::string()
                                : formatCoinAmount(assetSymbol, true, false, market->coinShowPrecision(assetSymbol),
                                                   false, amount, Keelbase::AmountSign::nonNegative);
    totalBalance_ = total.empty() ? std::string(Keelbase::kNoAmount) : total;
    // From here the raw field holds the formatted text too, no longer the amount as the reply sent
    // it.
    totalBalanceRaw_ = totalBalance_;
    const auto rate = market->rateInfo(assetSymbol);
    rmb = "≈" + rate.sign +
          Keelbase::fiatFigure(totalBalance_, rate.rate, rate.precision, false, Keelbase::AmountSign::nonNegative);
    // Comes last because the styled text is built from the new `totalBalance_`.
    createAssetsAtt();
}

void EXHomeAssetModel::createAssetsAtt() {
    auto text = platform::NSMutableAttributedString::create();
    Keelbase::append(*text, totalBalance_,
                     {.font = Keelbase::UIFontEx::medium(16), .foregroundColor = Keelbase::ThemeLabel::colorLite()});
    Keelbase::append(*text, " " + assetSymbol,
                     {.font = Keelbase::UIFontEx::medium(12), .foregroundColor = Keelbase::ThemeLabel::colorMedium()});
    // A new object replaces the old one, so a pointer taken earlier keeps showing the previous
    // total.
    assetsAtt_ = text;
}

void EXHomeAssetModel::updateTotalBalanceWithCoBalance(const std::string& coBalance) {
    const auto precision = EXAppMarketManager::shared()->coinShowPrecision(assetSymbol);
    // Starts from the current formatted total, so "1.5" plus "0.25" gives "1.75" where the
    // precision allows two decimals. Each call adds again: a second one with the same balance
    // would count it twice, so set a fresh total first.
    auto sum = Keelbase::stringByAdding(totalBalance_, coBalance, precision);
    // A part that is no amount leaves the sum unknown rather than zero.
    setTotalBalance(Keelbase::isFiniteAmount(sum) ? sum : std::string(Keelbase::kNoAmount));
}

std::shared_ptr<platform::NSAttributedString> EXHomeAssetModel::makeAssetsAttr() const {
    // Drawn on the brand colour, where white reads at 1.8:1: the theme's text on it.
    const auto ink = Keelbase::UIColorEx().named("bText4");
    // Built anew on each call from the current total and fiat value, and not stored, so a header
    // must ask again after the total changes.
    auto text = platform::NSMutableAttributedString::create();
    Keelbase::append(*text, totalBalance_, {.font = Keelbase::UIFontEx::medium(28), .foregroundColor = ink});
    Keelbase::append(*text, " " + rmb,
                     {.font = Keelbase::UIFontEx::medium(12), .foregroundColor = ink->withAlphaComponent(0.75)});
    return text;
}

}  // namespace Tradehall
