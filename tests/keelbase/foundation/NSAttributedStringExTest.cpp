#include <gtest/gtest.h>

#include "keelbase/foundation/NSAttributedStringEx.hpp"

namespace {

using namespace Keelbase;
using platform::NSAttributedString;
using platform::NSAttributedStringKey;
using platform::NSMutableAttributedString;
using platform::NSParagraphStyle;
using platform::NSTextAlignment;
using platform::NSTextAttributes;
using platform::UIColor;
using platform::UIFont;

TEST(AttributedBuildersTest, OnlyTheGivenFontAndColourAreSet) {
    auto font = UIFont::systemFontOfSize(12);
    auto color = UIColor::redColor();
    EXPECT_TRUE(ex_toNSAttributedString("abc", nullptr, nullptr)->attributesAtIndex(0).empty());
    auto colourOnly = ex_toNSAttributedString("abc", nullptr, color)->attributesAtIndex(2);
    EXPECT_EQ(colourOnly.foregroundColor, color);
    EXPECT_EQ(colourOnly.font, nullptr);
    auto both = ex_toNSAttributedString("abc", font, color)->attributesAtIndex(0);
    EXPECT_EQ(both.font, font);
    EXPECT_EQ(both.foregroundColor, color);
}

TEST(AttributedReadersTest, EmptyTextReadsNothingButADefaultParagraphStyle) {
    NSAttributedString empty;
    EXPECT_FALSE(ex_attributes(empty));
    EXPECT_FALSE(ex_attribute(empty, NSAttributedStringKey::font));
    EXPECT_EQ(ex_font(empty), nullptr);
    EXPECT_EQ(ex_textColor(empty), nullptr);
    EXPECT_EQ(ex_backgroundColor(empty), nullptr);
    EXPECT_FALSE(ex_kern(empty));
    EXPECT_FALSE(ex_baselineOffset(empty));
    EXPECT_EQ(ex_paragraphStyle(empty), NSParagraphStyle{});
    EXPECT_EQ(ex_lineSpacing(empty), 0);
    EXPECT_EQ(ex_alignment(empty), NSTextAlignment::natural);
    EXPECT_EQ(ex_rangeOfAll(empty), (platform::NSRange{0, 0}));
}

TEST(AttributedReadersTest, IndexBoundsAndTypedReads) {
    NSTextAttributes a;
    a.kern = 1.5;
    a.backgroundColor = UIColor::blueColor();
    NSAttributedString text("héllo", a);
    EXPECT_TRUE(ex_attributes(text, 4));
    EXPECT_FALSE(ex_attributes(text, 5));  // the length itself is outside
    EXPECT_EQ(ex_kern(text), 1.5);
    EXPECT_EQ(ex_backgroundColor(text), a.backgroundColor);
    auto kern = ex_attribute(text, NSAttributedStringKey::kern, 1);
    ASSERT_TRUE(kern);
    EXPECT_EQ(std::get<platform::CGFloat>(*kern), 1.5);
    EXPECT_FALSE(ex_attribute(text, NSAttributedStringKey::font));
    EXPECT_EQ(ex_rangeOfAll(text).length, 5u);
    auto copy = ex_mutableCopy(text);
    ex_kern(*copy, std::nullopt);
    EXPECT_EQ(ex_kern(text), 1.5);  // the copy is independent
    EXPECT_FALSE(ex_kern(*copy));
}

TEST(AttributedWritersTest, LineSpacingOverMixedRunsKeepsOtherSettingsAndGivesBareRunsADefaultStyle) {
    NSParagraphStyle centred;
    centred.alignment = NSTextAlignment::center;
    centred.paragraphSpacing = 3;
    NSTextAttributes styled;
    styled.paragraphStyle = centred;
    NSMutableAttributedString text("ab", styled);
    append(text, "cd", {});

    auto& same = ex_lineSpacing(text, 8);
    EXPECT_EQ(&same, &text);
    auto first = text.attributesAtIndex(0).paragraphStyle;
    auto second = text.attributesAtIndex(2).paragraphStyle;
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->alignment, NSTextAlignment::center);
    EXPECT_EQ(first->paragraphSpacing, 3);
    EXPECT_EQ(first->lineSpacing, 8);
    NSParagraphStyle expected;
    expected.lineSpacing = 8;
    EXPECT_EQ(*second, expected);
}

TEST(AttributedWritersTest, SettingAMeasureToItsCurrentValueLeavesAttributesUnchanged) {
    struct Row {
        const char* name;
        std::function<void(NSMutableAttributedString&)> write;
    };
    const std::vector<Row> rows = {
        {"lineSpacing 0", [](auto& t) { ex_lineSpacing(t, 0); }},
        {"paragraphSpacing 0", [](auto& t) { ex_paragraphSpacing(t, 0); }},
        {"minimumLineHeight 0", [](auto& t) { ex_minimumLineHeight(t, 0); }},
        {"maximumLineHeight 0", [](auto& t) { ex_maximumLineHeight(t, 0); }},
        {"lineHeight 0", [](auto& t) { ex_lineHeight(t, 0); }},
        {"alignment natural", [](auto& t) { ex_alignment(t, NSTextAlignment::natural); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        NSMutableAttributedString text("plain");
        row.write(text);
        EXPECT_FALSE(text.attributesAtIndex(0).paragraphStyle);
    }
    NSMutableAttributedString text("x");
    ex_lineHeight(text, 20);
    auto style = ex_paragraphStyle(text);
    EXPECT_EQ(style.minimumLineHeight, 20);
    EXPECT_EQ(style.maximumLineHeight, 20);
}

TEST(AttributedWritersTest, RangedWritersTouchOnlyTheirRangeAndAbsentValuesRemove) {
    NSMutableAttributedString text("abcd");
    auto red = UIColor::redColor();
    ex_textColor(text, red, platform::NSRange{1, 2});
    EXPECT_EQ(text.attributesAtIndex(0).foregroundColor, nullptr);
    EXPECT_EQ(text.attributesAtIndex(1).foregroundColor, red);
    EXPECT_EQ(text.attributesAtIndex(3).foregroundColor, nullptr);
    ex_textColor(text, nullptr);
    EXPECT_EQ(text.attributesAtIndex(1).foregroundColor, nullptr);

    ex_font(ex_baselineOffset(text, 2), UIFont::systemFontOfSize(9));
    EXPECT_EQ(ex_baselineOffset(text), 2);
    ex_set(text, std::nullopt);
    EXPECT_TRUE(text.attributesAtIndex(0).empty());
    ex_addAttribute(text, NSAttributedStringKey::kern, AttributeValue(platform::CGFloat(2)));
    EXPECT_EQ(ex_kern(text), 2);
    ex_addAttribute(text, NSAttributedStringKey::kern, std::nullopt);
    EXPECT_FALSE(ex_kern(text));
}

struct Keyed {
    std::string id;
    int order;
    bool operator==(const Keyed&) const = default;
};

TEST(ArrayHelpersTest, FilterDuplicatesKeepsTheFirstOfEachKeyInOrder) {
    std::vector<Keyed> items{{"a", 1}, {"b", 2}, {"a", 3}, {"c", 4}, {"b", 5}};
    auto kept = filterDuplicates(items, [](const Keyed& k) { return k.id; });
    EXPECT_EQ(kept, (std::vector<Keyed>{{"a", 1}, {"b", 2}, {"c", 4}}));
    EXPECT_TRUE(filterDuplicates(std::vector<Keyed>{}, [](const Keyed& k) { return k.id; }).empty());
}

TEST(ArrayHelpersTest, SafeIndexGivesNothingAtOrPastTheEnd) {
    std::vector<int> values{7, 8};
    EXPECT_EQ(element(values, 1, true), 8);
    EXPECT_FALSE(element(values, 2, true));
    EXPECT_FALSE(element(values, 9, false));
}

}  // namespace
