/*
 * Checks the rules of real-name verification without drawing its pages: which page Next opens, the
 * address that page receives, the default country, the rows of the form and the limits on what is
 * typed. Tables of cases feed the rule functions, and small helpers here build configurations and
 * filled forms. Form rows are recognised by their displayed titles, so rows and expectations must
 * be made under the same texts. The last test configures a row of the region list and reads its
 * labels.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/tradehall/base/language/ScopedLanguageToolsTexts.hpp"
#include "tradehall/account/identity/EXRealNameModels.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/models/EXAppConfigModel.hpp"
#include "tradehall/base/kit/region/RegionVC.hpp"

using namespace Tradehall;
using namespace Tradehall::EXRealNameRules;

namespace {

std::string rn(const std::string& key) {
    return LanguageTools::getString(key);
}

const RegionEntity kChina{.enName = "CHINA", .cnName = "中国", .dialingCode = "+86", .numberCode = "156"};
const RegionEntity kJapan{.enName = "JAPAN", .cnName = "日本", .dialingCode = "+81", .numberCode = "392"};

// Where Next leads, as the entry decides it from its two replies.
enum class Lands { tokenPage, singPass, templet2, stepOne };

struct RouteCase {
    const char* what;
    std::string interfaceSwitch, dialingCode, openAuto, limitFlag;
    std::optional<EXKYCConfigModel> config;  // none: the configuration request failed
    bool asksToken;
    Lands lands;
};

// Joins the single rules into one route: the token page first, then the page the configuration
// names, then the classic form. When no token is asked for, the token model stays as constructed
// and must not open a page.
Lands routeOf(const RouteCase& c) {
    EXRealNameModel token;
    if (asksKycToken(c.interfaceSwitch, c.dialingCode)) {
        token.openAuto = c.openAuto;
        token.limitFlag = c.limitFlag;
        token.toKenUrl = "https://kyc.example/token";
    }
    // Asked before the configuration, so the token page wins even where SingPass is switched on,
    // as in the first case of the table.
    if (opensTokenPage(token, c.dialingCode)) return Lands::tokenPage;
    if (!c.config) return Lands::stepOne;
    const auto page = verificationPage(*c.config);
    if (!page) return Lands::stepOne;
    // Only the address tells the two pages apart, so kycConfig has to give them different ones.
    return *page == c.config->h5_singpass_url ? Lands::singPass : Lands::templet2;
}

EXKYCConfigModel kycConfig(const std::string& singPass, const std::string& templet) {
    EXKYCConfigModel c;
    c.openSingPass = singPass;
    c.verfyTemplet = templet;
    c.h5_singpass_url = "https://singpass.example/start";
    c.h5_templet2_url = "https://templet.example/kyc?v=2";
    return c;
}

TEST(EXRealNameRules, NextRoutesByTheSwitchCountryTokenAndConfiguration) {
    // The texts after the description are the interface switch, dialling code, openAuto and
    // limitFlag. In the limited case the token is asked for and openAuto is "1", but the limit of
    // "1" keeps the token page shut, and a configuration of "0" and "2" then leads to template 2.
    const std::vector<RouteCase> cases = {
        {"China, switch on, token page open", "1", "+86", "1", "0", kycConfig("1", "2"), true, Lands::tokenPage},
        {"limited token page goes on to the configuration", "1", "+86", "1", "1", kycConfig("0", "2"), true,
         Lands::templet2},
        {"switch off asks no token", "0", "+86", "1", "0", kycConfig("0", "1"), false, Lands::stepOne},
        {"another country never gets the token page", "1", "+81", "1", "0", kycConfig("0", "1"), false, Lands::stepOne},
        {"SingPass wins over template 2", "1", "+81", "0", "0", kycConfig("1", "2"), false, Lands::singPass},
        {"template 2 alone", "0", "+81", "0", "0", kycConfig("0", "2"), false, Lands::templet2},
        {"template 1 is the classic form", "1", "+86", "0", "0", kycConfig("0", "1"), true, Lands::stepOne},
        {"a failed configuration opens the classic form", "1", "+86", "0", "0", std::nullopt, true, Lands::stepOne},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(asksKycToken(c.interfaceSwitch, c.dialingCode), c.asksToken) << c.what;
        EXPECT_EQ(routeOf(c), c.lands) << c.what;
    }
}

TEST(EXRealNameRules, OutsidePagesOpenOnlyOverHttps) {
    // SingPass is on and the template is 1, which has no page of its own, so the SingPass address
    // alone decides each result below.
    auto config = kycConfig("1", "1");
    config.h5_singpass_url = "http://singpass.example/start";
    EXPECT_FALSE(verificationPage(config)) << "a page in the clear falls back to the form";
    config.h5_singpass_url = "javascript:alert(1)";
    EXPECT_FALSE(verificationPage(config));
    config.h5_singpass_url = "";
    EXPECT_FALSE(verificationPage(config));
    EXRealNameModel token;
    token.openAuto = "1";
    token.toKenUrl = "http://kyc.example/token";
    // The token is set to open and the country is the one that gets the token page, so the plain
    // http address is what keeps it shut.
    EXPECT_FALSE(opensTokenPage(token, "+86"));
}

TEST(EXRealNameRules, ThePageReceivesTheCountryAfterQuestionMarkOrAmpersand) {
    const RegionEntity anguilla{.enName = "ANGUILLA", .dialingCode = "+1264", .numberCode = "660"};
    struct Case {
        std::string address;
        RegionEntity region;
        std::string expected;
    };
    // The country goes after "?" or, where the address already has a query, after "&". The
    // dialling code loses its plus, so "+1264" arrives as 1264. Text that is no URL comes back
    // unchanged.
    const std::vector<Case> cases = {
        {"https://kyc.example/start", kChina, "https://kyc.example/start?country=156&countryKeyCode=86"},
        {"https://kyc.example/start?lang=en", kChina,
         "https://kyc.example/start?lang=en&country=156&countryKeyCode=86"},
        {"https://kyc.example/start", anguilla, "https://kyc.example/start?country=660&countryKeyCode=1264"},
        {"not a url", kChina, "not a url"},
    };
    for (const auto& c : cases) EXPECT_EQ(pageWithCountry(c.address, c.region), c.expected) << c.address;
}

TEST(EXRealNameRules, TheDefaultCountryComesFromTheUserThenTheConfiguration) {
    EXAppConfigModel config;
    config.default_country_code_real = "392";
    config.default_country_code = "+44";
    // The user's own code comes first: 86 gives China although the configuration names 392 and
    // +44.
    EXPECT_EQ(defaultRegion("86", config)->numberCode, "156") << "a dialling code without its plus";
    // Without a user code, default_country_code_real is matched against the numeric country code.
    // Only when that is empty too is default_country_code matched against the dialling code.
    EXPECT_EQ(defaultRegion("", config)->numberCode, "392");
    config.default_country_code_real = "";
    EXPECT_EQ(defaultRegion("", config)->dialingCode, "+44");
    config.default_country_code = "";
    EXPECT_FALSE(defaultRegion("", config));
}

TEST(EXRealNameRules, TheFormHasOneNameForChinaAndTwoWithADocumentTypeElsewhere) {
    languagetest::ScopedLanguageToolsTexts texts;
    const auto china = stepOneRows(kChina);
    // Country, name and number. Elsewhere there are five rows: country, two names, document type
    // and number.
    ASSERT_EQ(china.size(), 3u);
    EXPECT_EQ(china[1].title, rn("kyc_text_name"));
    EXPECT_EQ(china[0].info, "+86");
    EXPECT_EQ(china[0].numberCode, "156");
    const auto japan = stepOneRows(kJapan);
    ASSERT_EQ(japan.size(), 5u);
    EXPECT_EQ(japan[3].info, rn("kyc_text_passport")) << "the first type is chosen";
    EXPECT_EQ(japan[4].count, 35);
    EXPECT_EQ(japan[1].count, 50);
    // A region without any code gets the longer form, since only China has the short one.
    const auto none = stepOneRows(RegionEntity{});
    EXPECT_EQ(none.size(), 5u);
    EXPECT_FALSE(rowsComplete(none)) << "no country, no Next";
}

TEST(EXRealNameRules, DocumentTypesMapToTheirCodes) {
    languagetest::ScopedLanguageToolsTexts texts;
    const std::vector<std::pair<std::string, std::string>> cases = {
        {rn("noun_user_identitycard"), "1"},
        {rn("kyc_text_passport"), "2"},
        {rn("kyc_text_otherLegal"), "3"},
        {rn("kyc_text_drivingLicense"), "4"},
        {"anything", "1"},
        {"", "1"},
    };
    // The code is found by the displayed text, and any text that matches no type, even an empty
    // one, gets "1", the same as an identity card.
    for (const auto& [text, code] : cases) EXPECT_EQ(certificateCode(text), code) << text;
}

// Rows filled as a person would: every value set, then one changed by `edit`.
std::vector<EXRealNameEntity> filledRows(const RegionEntity& region, const std::string& name,
                                         const std::string& number) {
    auto rows = stepOneRows(region);
    for (auto& row : rows) {
        // The number row is picked by its title before the type is looked at, so the name can
        // never land in it. Rows that match neither test, such as the country, keep the value
        // stepOneRows gave them. For Japan both name rows receive the same name.
        if (row.title == rn("kyc_text_certificateNumber")) {
            row.info = number;
        } else if (row.type == "2") {
            row.info = name;
        }
    }
    return rows;
}

TEST(EXRealNameRules, NamesOfFiftyAndNumbersOfThirtyFiveCharactersPass) {
    languagetest::ScopedLanguageToolsTexts texts;
    struct Case {
        const char* what;
        RegionEntity region;
        std::string name, number, failure;
    };
    const std::string fifty(50, 'a');
    // Both limits include their last value: 50 characters pass and 51 fail for a name, 35 pass and
    // 36 fail for a number.
    const std::vector<Case> cases = {
        {"50 and 35", kChina, fifty, std::string(35, '9'), ""},
        {"51-character name", kChina, fifty + "a", "1", "common_text_nameMaxLenthError"},
        {"36-character number", kJapan, "Aiko", std::string(36, '9'), "common_text_idMaxLenthError"},
        {"51-character family name", kJapan, fifty + "a", "1", "common_text_nameMaxLenthError"},
        // Fifty characters of three bytes each are still fifty characters.
        {"50 Chinese characters", kChina,
         [] {
             std::string s;
             // The result is 150 bytes long, so a limit counted in bytes would refuse this name.
             for (int i = 0; i < 50; ++i) s += "王";
             return s;
         }(),
         "1", ""},
    };
    for (const auto& c : cases) {
        const auto result = stepOneForm(filledRows(c.region, c.name, c.number), c.region);
        EXPECT_EQ(result.failureKey, c.failure) << c.what;
        // An entity is there exactly when no failure key is, so a caller may test either one.
        EXPECT_EQ(result.entity.has_value(), c.failure.empty()) << c.what;
    }
}

TEST(EXRealNameRules, ChinaSendsOneNameOtherCountriesTheFamilyAndGivenNames) {
    languagetest::ScopedLanguageToolsTexts texts;
    const auto china = stepOneForm(filledRows(kChina, "王小明", "110101199003071234"), kChina).entity;
    ASSERT_TRUE(china);
    EXPECT_EQ(china->userName, "王小明");
    EXPECT_TRUE(china->familyName.empty());
    EXPECT_EQ(china->countryCode, "+86");
    EXPECT_EQ(china->numberCode, "156");
    // China's form has no row for the document type, yet the entity still carries the identity
    // card's code.
    EXPECT_EQ(china->certificateType, "1");
    // The names are left empty here and set by position: row 1 becomes name and row 2 familyName.
    // The document type is not touched, so the preselected passport gives "2".
    auto rows = filledRows(kJapan, "", "TR1");
    rows[1].info = "Aiko";
    rows[2].info = "Sato";
    const auto japan = stepOneForm(rows, kJapan).entity;
    ASSERT_TRUE(japan);
    EXPECT_TRUE(japan->userName.empty());
    EXPECT_EQ(japan->name, "Aiko");
    EXPECT_EQ(japan->familyName, "Sato");
    EXPECT_EQ(japan->certificateType, "2");
}

TEST(EXRealNameRules, NextNeedsThreeUploadsNoneEmptyOrZero) {
    languagetest::ScopedLanguageToolsTexts texts;
    auto slots = photoSlots();
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_EQ(slots[2].placeholderImg, "personal_handhelddocuments");
    // Index 0 is a real answer, the first slot, so a complete set is told by the empty optional
    // and not by zero.
    EXPECT_EQ(firstMissingSlot(slots), 0u);
    slots[0].imgUrl = "a.jpg";
    slots[1].imgUrl = "0";
    slots[2].imgUrl = "c.jpg";
    // Slots 0 and 2 are filled, so the answer names the gap between them.
    EXPECT_EQ(firstMissingSlot(slots), 1u) << "\"0\" is no upload";
    slots[1].imgUrl = "b.jpg";
    EXPECT_FALSE(firstMissingSlot(slots));
}

TEST(EXRealNameRules, TheAllRegionsRowShowsItsOwnNameAndNoDiallingCode) {
    languagetest::ScopedLanguageToolsTexts texts;
    struct Case {
        RegionEntity region;
        bool han;
        std::string name, code;
    };
    // This entry stands for all regions. Its "@" must not appear as a name, nor its "+0" as a
    // dialling code.
    const RegionEntity all{.enName = "@", .cnName = "@", .dialingCode = "+0"};
    const std::vector<Case> cases = {
        {all, false, "All", ""},
        {all, true, rn("common_action_sendall"), ""},
        {kJapan, false, "JAPAN", "+81"},
        {kJapan, true, "日本", "+81"},
    };
    for (const auto& c : cases) {
        // A new row for each case, so no label can keep a text from the case before.
        RegionTC row(RegionTC::kReuseId);
        row.configure(c.region, c.han);
        EXPECT_EQ(row.nameLabel->text(), c.name) << c.region.enName << c.han;
        EXPECT_EQ(row.codeLabel->text(), c.code) << c.region.enName << c.han;
    }
}

}  // namespace
