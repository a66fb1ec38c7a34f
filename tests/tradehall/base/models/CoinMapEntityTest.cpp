/*
 * Checks two kinds of record built from JSON: the ETF notice with its highlighted parts, and the
 * overcharge message picked by phone language. The ETF test supplies its own texts, so its results
 * do not depend on the shipped tables.
 */
#include <gtest/gtest.h>

#include "keelbase/foundation/LanguageHandler.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/text/NSAttributedString.hpp"
#include "tests/support/FakeTexts.hpp"
#include "tradehall/base/core/models/CoinMapEntity.hpp"

using namespace Tradehall;

namespace {

CoinMapEntity pair(const char* json) {
    return makeRecordFromJson<CoinMapEntity>(json).value();
}

}  // namespace

TEST(CoinMapEntityEtf, EtfNoticeHighlightsNamesAndTellsShortOnlyForCapitalS) {
    testsupport::ScopedTexts texts([](const std::string& key) -> std::string {
        if (key == "etf_notes_multipleS") return "short x%@";
        if (key == "etf_notes_multipleL") return "long x%@";
        if (key == "etf_notes_explain") return "%@ follows %@ at %@.";
        return key;
    });
    // The side goes into the name as given, making "BTC3s", but lower-case "s" still selects the
    // long text; only after the change to "S" below does the notice say short.
    auto p = pair(R"({"etfBase": "BTC", "etfMultiple": "3", "etfSide": "s"})");
    auto notice = getETFNotesAttributes(p, "etf_notes_explain");
    EXPECT_EQ(notice->string(), "BTC3s follows BTC at long x3.");
    // "BTC" inside the ETF name is highlighted as well as the base itself.
    int highlighted = 0;
    // Adds up the lengths of the coloured stretches, so the total does not depend on how they are
    // split.
    notice->enumerateAttributes({0, notice->length()}, [&](const platform::NSTextAttributes& a, platform::NSRange r) {
        if (a.foregroundColor) highlighted += static_cast<int>(r.length);
    });
    // "BTC3s", "BTC" and "long x3".
    EXPECT_EQ(highlighted, 5 + 3 + 7);

    p.etfSide = "S";
    EXPECT_EQ(getETFNotesAttributes(p, "etf_notes_explain")->string(), "BTC3S follows BTC at short x3.");
    // Without a multiple the notice is empty, not half filled.
    p.etfMultiple.clear();
    EXPECT_EQ(getETFNotesAttributes(p, "etf_notes_explain")->string(), "");
}

TEST(CoinListEntity, OverchargeMessageInTheServerLanguageOnlyWhenText) {
    Keelbase::LanguageHandler::setPhoneLanguage("en_US");
    auto coin = makeRecordFromJson<CoinListEntity>(
                    R"({"name": "USDT", "sort": "3", "isOverchargeMsg": {"en_US": "late", "zh_CN": 5}})")
                    .value();
    // The JSON gives the number as the text "3", and showPrecision is absent there, so "0" is its
    // default.
    EXPECT_EQ(coin.sort, 3);
    EXPECT_EQ(coin.showPrecision, "0");
    EXPECT_EQ(coin.getOverchargeMsg(), "late");
    Keelbase::LanguageHandler::setPhoneLanguage("zh_CN");
    // The entry for zh_CN is the number 5, not a text, and ko_KR below has no entry; both give an
    // empty message, with no fallback to the English one.
    EXPECT_EQ(coin.getOverchargeMsg(), "");
    Keelbase::LanguageHandler::setPhoneLanguage("ko_KR");
    EXPECT_EQ(coin.getOverchargeMsg(), "");
}
