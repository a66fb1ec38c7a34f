/*
 * Builds display texts for coins and trading pairs: the overcharge message, the margin pair's
 * title and the highlighted ETF notice. Missing fields lead to an empty text or the bare name, not
 * to an error.
 */
#include "tradehall/base/core/models/CoinMapEntity.hpp"

#include "keelbase/foundation/DecimalSteps.hpp"
#include "keelbase/foundation/LanguageHandler.hpp"
#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/TextMeasure.hpp"
#include "keelbase/foundation/TextTemplate.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/text/NSAttributedString.hpp"

namespace Tradehall {

std::string CoinListEntity::getOverchargeMsg() const {
    const auto* v = isOverchargeMsg.find(Keelbase::LanguageHandler::priviatePhoneLanguage());
    if (!v || !v->string()) return {};
    return *v->string();
}

std::string marginPairTitle(const std::string& shownName, const CoinMapEntity& pair) {
    if (pair.multiple.empty()) return shownName;
    // For example, "BTC/USDT" with the multiple "3" becomes "BTC/USDT 3X".
    return shownName + " " + pair.multiple + "X";
}

std::shared_ptr<platform::NSMutableAttributedString> getETFNotesAttributes(const CoinMapEntity& pair,
                                                                           const std::string& key) {
    const std::string& etfSide = pair.etfSide;
    const std::string& etfMultiple = pair.etfMultiple;
    const std::string& etfBase = pair.etfBase;
    // Any side other than "S" takes the L text; an empty side is caught by the check below.
    const std::string multipleText = Keelbase::formatWithArguments(
        Keelbase::localized(etfSide == "S" ? "etf_notes_multipleS" : "etf_notes_multipleL"), {etfMultiple});
    // Base "BTC", multiple "3" and side "S" give "BTC3S".
    const std::string etfName = etfBase + etfMultiple + etfSide;
    if (etfBase.empty() || etfMultiple.empty() || etfSide.empty()) return platform::NSMutableAttributedString::create();
    const std::string notice =
        Keelbase::formatWithArguments(Keelbase::localized(key), {etfName, etfBase, multipleText});
    auto text = platform::NSMutableAttributedString::create(notice);
    platform::NSTextAttributes highlight;
    highlight.foregroundColor = Keelbase::ThemeView::highlight();
    for (const auto& needle : {etfName, etfBase, multipleText}) {
        // Every occurrence is coloured. Ranges may overlap, as "BTC" also lies inside "BTC3S"; the
        // later pass just sets the same colour again.
        for (const auto& range : Keelbase::nsRanges(notice, needle)) text->addAttributes(highlight, range);
    }
    return text;
}

// A dictionary that makes no record gives one with an empty rate table.
CoinRateEntity CoinRateEntity::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<CoinRateEntity>(d).value_or(CoinRateEntity{});
}

}  // namespace Tradehall
