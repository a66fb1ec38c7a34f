/*
 * Pins down the region table, the two lookups that read it, and the grouping and search built on
 * top. The first tests ask CountryList directly. The later ones pass its allowed regions through a
 * RegionVM, whose groups then feed a RegionSearchIndex. Sizes and group counts follow the table's
 * present rows, so a row added or removed means changing several of these figures together.
 */
#include <gtest/gtest.h>

#include <set>

#include "tradehall/base/core/config/CountryList.hpp"
#include "tradehall/base/kit/region/RegionVM.hpp"

using namespace Tradehall;

namespace {

// Turns a lookup that found nothing into the word "none", so the tables of expectations below hold
// hits and misses in one column.
std::string nameOrNone(const std::optional<RegionEntity>& r) {
    return r ? r->enName : "none";
}

TEST(RegionCatalogue, TableHoldsEveryRowOnceInOrder) {
    const auto& rows = CountryList::countries();
    ASSERT_EQ(rows.size(), 187u);
    EXPECT_EQ(rows.front().showName, "阿富汗(AFGHANISTAN)");
    EXPECT_EQ(rows.back().enName, "ZIMBABWE");
    // Sets drop duplicates, so a set as large as the table shows that no two rows share that
    // value.
    std::set<std::string> en, cn, num;
    for (const auto& r : rows) {
        en.insert(r.enName);
        cn.insert(r.cnName);
        num.insert(r.numberCode);
        EXPECT_TRUE(r.dialingCode.starts_with('+')) << r.enName;
        // The table stores number codes without leading zeros, which is why "4" finds a row
        // further down and "004" does not.
        EXPECT_FALSE(r.numberCode.starts_with('0')) << r.enName;
    }
    EXPECT_EQ(en.size(), 187u);
    EXPECT_EQ(cn.size(), 187u);
    EXPECT_EQ(num.size(), 187u);
    EXPECT_EQ(CountryList::regionForNumberCode("191")->showName, "克罗地亚(HR)");
    // The text in brackets is not always enName: this row is TAIWAN by enName and shows a longer
    // form, so neither can be derived from the other.
    const auto taiwan = CountryList::regionForNumberCode("158");
    EXPECT_EQ(taiwan->enName, "TAIWAN");
    EXPECT_EQ(taiwan->showName, "台湾(TAIWAN, PROVINCE OF CHINA)");
}

TEST(RegionCatalogue, LookupsFindTheFirstRowAndTodaysCodes) {
    // The leading plus is optional, but only one is accepted. The whole code has to match: "+1473"
    // is GRENADA although "+1" alone is CANADA.
    const std::vector<std::pair<std::string, std::string>> byDialling{
        {"1", "CANADA"},
        {"+1", "CANADA"},
        {"7", "KAZAKHSTAN"},
        {"+1473", "GRENADA"},
        {"+1868", "TRINIDAD AND TOBAGO"},
        {"+1809", "DOMINICAN REPUBLIC"},
        {"+1684", "AMERICAN SAMOA"},
        {"+996", "KYRGYZSTAN"},
        {"+684", "none"},  // the numbers of the old plan dial nowhere
        {"+331", "none"},
        {"", "none"},
        {"+", "none"},
        {"++1", "none"},
    };
    for (const auto& [code, name] : byDialling)
        EXPECT_EQ(nameOrNone(CountryList::regionWithDialingCode(code)), name) << code;
    // Number codes are compared as text, not as numbers: "004", " 4" and "+4" all miss the row
    // stored as "4".
    const std::vector<std::pair<std::string, std::string>> byNumber{
        {"4", "AFGHANISTAN"},
        {"004", "none"},
        {" 4", "none"},
        {"+4", "none"},
        {"729", "SUDAN"},
        {"736", "none"},
        {"530", "NETHERLANDS ANTILLES"},
    };
    for (const auto& [code, name] : byNumber)
        EXPECT_EQ(nameOrNone(CountryList::regionForNumberCode(code)), name) << code;
}

TEST(RegionCatalogue, HiddenCountriesLeaveTheListButNotTheLookups) {
    // Countries are hidden by number code: "156" takes out CHINA, leaving 187 - 1 = 186 rows. The
    // lookup below still reads the full table.
    const auto allowed = CountryList::allowedRegions({"156"});
    EXPECT_EQ(allowed.size(), 186u);
    for (const auto& r : allowed) EXPECT_NE(r.enName, "CHINA");
    EXPECT_EQ(nameOrNone(CountryList::regionWithDialingCode("+86")), "CHINA");
}

TEST(RegionCatalogue, EntityFillsFromADictionaryByKey) {
    platform::Value::Object d;
    d.set("enName", platform::Value("ALBANIA"));
    // A null value, the text "null" and a key that is absent, as showName is here, all end as an
    // empty string. The number 8 becomes the text "8".
    d.set("cnName", platform::Value());
    d.set("numberCode", platform::Value::numberFromText("8"));
    d.set("dialingCode", platform::Value("null"));
    const auto r = RegionEntity::fromDictionary(d);
    EXPECT_EQ(r.enName, "ALBANIA");
    EXPECT_EQ(r.cnName, "");
    EXPECT_EQ(r.numberCode, "8");
    EXPECT_EQ(r.dialingCode, "");
    EXPECT_EQ(r.showName, "");
}

TEST(RegionGrouping, GroupsByTheLatinInitialOfEitherName) {
    RegionVM english;
    const auto& en = english.groupByEnName(CountryList::allowedRegions({}));
    // The alphabet without W and X: a letter that begins no name gets no group.
    EXPECT_EQ(en.size(), 24u);
    EXPECT_FALSE(en.count("W"));
    EXPECT_FALSE(en.count("X"));
    EXPECT_EQ(en.at("S").size(), 23u);
    EXPECT_EQ(en.at("C").size(), 17u);
    EXPECT_EQ(en.at("M").size(), 17u);

    RegionVM chinese;
    const auto& cn = chinese.groupByCnName(CountryList::allowedRegions({}));
    const auto has = [&](const std::string& initial, const std::string& name) {
        for (const auto& r : cn.at(initial))
            if (r.cnName == name) return true;
        return false;
    };
    // Chinese names are grouped by the first letter of their pinyin. Some characters have several
    // readings: 秘 is usually "mi" but "bi" in 秘鲁, hence B, and 朝 is "chao" in 朝鲜, hence C.
    EXPECT_TRUE(has("A", "埃及"));
    EXPECT_TRUE(has("A", "爱尔兰"));
    EXPECT_TRUE(has("Z", "中国"));
    EXPECT_TRUE(has("Q", "乔治亚"));
    EXPECT_TRUE(has("B", "秘鲁"));
    EXPECT_EQ(RegionVM::initialOf("CÔTE D'IVOIRE"), "C");
    EXPECT_EQ(RegionVM::initialOfUncached("朝鲜"), "C");
}

TEST(RegionGrouping, NamesOutsideTheCapitalsAreSkippedAndGroupsAccumulate) {
    const std::vector<RegionEntity> odd{{.enName = "@HOME"}, {.enName = "1ST"}, {.enName = "(X)"}, {.enName = ""}};
    RegionVM vm;
    vm.groupByEnName(odd);
    ASSERT_EQ(vm.arr.size(), 1u);
    // Of the four names only "@HOME" gets a group; the digit, the bracket and the empty name are
    // skipped without an error.
    EXPECT_EQ(vm.arr.at("@").size(), 1u);
    vm.groupByEnName(odd);
    EXPECT_EQ(vm.arr.at("@").size(), 2u) << "a second grouping adds to the first";
}

TEST(RegionSearch, MatchesANameInAnyCaseAndTheDiallingCode) {
    RegionVM vm;
    // The flag goes with the grouping: false for groups by English name, true for groups by
    // Chinese name.
    const RegionSearchIndex english(vm.groupByEnName(CountryList::allowedRegions({})), false);
    const auto names = [](const RegionGroups& g) {
        std::vector<std::string> out;
        for (const auto& [initial, rows] : g)
            for (const auto& r : rows) out.push_back(r.enName);
        return out;
    };
    EXPECT_EQ(names(english.search("chi")), (std::vector<std::string>{"CHILE", "CHINA"}));
    for (const char* typed : {"CHI", "Chi", "cHi"})
        EXPECT_EQ(names(english.search(typed)), names(english.search("chi")));
    EXPECT_EQ(names(english.search("Germany")), std::vector<std::string>{"GERMANY"});
    // Ignoring case has to reach beyond ASCII here: a typed "ô" must match the "Ô" of the table.
    EXPECT_EQ(names(english.search("côte")), std::vector<std::string>{"CÔTE D'IVOIRE"});
    EXPECT_EQ(names(english.search("Côte")), std::vector<std::string>{"CÔTE D'IVOIRE"});
    for (const auto& [initial, rows] : english.search("+8"))
        for (const auto& r : rows) EXPECT_NE(r.dialingCode.find("+8"), std::string::npos) << r.enName;
    EXPECT_EQ(names(english.search("+886")), std::vector<std::string>{"TAIWAN"});
    EXPECT_TRUE(english.search("zzz").empty());

    RegionVM cvm;
    const RegionSearchIndex chinese(cvm.groupByCnName(CountryList::allowedRegions({})), true);
    // The Chinese index does not match English names, yet the dialling code finds rows in both.
    EXPECT_TRUE(chinese.search("CHINA").empty());
    const auto found = chinese.search("中国");
    ASSERT_EQ(found.size(), 1u);
    // A hit keeps the initial it was grouped under, so results can be listed under the same
    // headings.
    EXPECT_EQ(found.begin()->first, "Z");
    EXPECT_EQ(names(chinese.search("+86")).front(), "CHINA");
}

}  // namespace
