#include "swap/maths/EXSStringMeasuring.hpp"

#include <gtest/gtest.h>

#include <cctype>

#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/ui/UIScreen.hpp"

namespace {

using namespace Swap::NSStringAdditions;
using platform::NSTextAttributes;

TEST(EXSStringMeasuring, WrappedSizesGrowDownAndSingleLineWidthsAgree) {
    const auto font = platform::UIFont::systemFontOfSize(14);
    const std::string text = "the quick brown fox jumps over the lazy dog";
    const auto oneLine = textSizeWithFont(text, font);
    const auto wrapped = textSizeWithFont(text, font, oneLine.width / 3);
    EXPECT_GT(wrapped.height, 2 * oneLine.height);
    EXPECT_LE(wrapped.width, oneLine.width / 3);
    EXPECT_DOUBLE_EQ(heightWithFont(text, font, oneLine.width / 3), wrapped.height);
    EXPECT_DOUBLE_EQ(widthWithFont(text, font), oneLine.width);
    EXPECT_NEAR(getSingleLineTextSizeWithFont(text, font), oneLine.width, 0.01);
    EXPECT_EQ(measureSinglelineStringWidth(text, font), std::ceil(static_cast<float>(oneLine.width)));
    EXPECT_EQ(measureSinglelineStringWidth(std::nullopt, font), 0.f);
    EXPECT_NEAR(getAttributeSizeWithText(text, 14).width, oneLine.width, 0.01);
    EXPECT_GT(getAttributeSizeWithText(text, 20).width, oneLine.width);
}

TEST(EXSStringMeasuring, AbsentInputsMeasureZeroAndSmallWidthsAreScreenShares) {
    const auto font = platform::UIFont::systemFontOfSize(14);
    const std::string text = "the quick brown fox jumps over the lazy dog, twice over and again";
    EXPECT_EQ(sizeWithFont(text, nullptr, platform::NSLineBreakMode::byWordWrapping).width, 0);
    EXPECT_EQ(sizeFromString(std::nullopt, font, 200).height, 0);
    EXPECT_GT(sizeWithFont(text, font, platform::NSLineBreakMode::byWordWrapping).width, 0);
    const platform::CGFloat screen = platform::UIScreen::mainScreen().bounds().size.width;
    const auto share = sizeFromString(text, font, 0.5);
    const auto points = sizeFromString(text, font, screen * 0.5);
    EXPECT_DOUBLE_EQ(share.width, points.width);
    EXPECT_DOUBLE_EQ(share.height, points.height);
}

TEST(EXSStringMeasuring, AttributedStringsStyleTheFirstOccurrenceOnly) {
    const auto big = platform::UIFont::systemFontOfSize(20);
    const auto red = platform::UIColor::redColor();
    // Multi-byte text before the part: ranges count UTF-16 units, not bytes.
    const std::string text = "价格 BTC BTC";
    const auto styled = attributedStringWithHighlightText(text, "BTC", big, red, nullptr, nullptr);
    EXPECT_EQ(styled->string(), text);
    const auto black = [](const std::shared_ptr<platform::UIColor>& c) { return c && *c == *platform::UIColor::blackColor(); };
    EXPECT_TRUE(black(styled->attributesAtIndex(0).foregroundColor));
    EXPECT_EQ(styled->attributesAtIndex(0).font->pointSize(), 14);
    EXPECT_EQ(styled->attributesAtIndex(3).foregroundColor, red);
    EXPECT_EQ(styled->attributesAtIndex(5).font, big);
    EXPECT_EQ(styled->attributesAtIndex(6).font->pointSize(), 14);
    EXPECT_TRUE(black(styled->attributesAtIndex(7).foregroundColor));

    // A part that does not occur leaves only the whole-text attributes.
    const auto missing = attributedStringWithHighlightText(text, "ETH", big, red, nullptr, nullptr);
    for (std::size_t i = 0; i < missing->length(); ++i) EXPECT_NE(missing->attributesAtIndex(i).font, big) << i;
    EXPECT_EQ(attributedStringWithHighlightText(text, std::nullopt, big, red, nullptr, nullptr)->attributesAtIndex(3).font->pointSize(), 14);

    // Without a font in the part's attributes the whole text stays plain.
    NSTextAttributes colourOnly;
    colourOnly.foregroundColor = red;
    const auto plain = attributedStringOfString(text, "BTC", colourOnly, std::nullopt);
    EXPECT_EQ(plain->attributesAtIndex(0).foregroundColor, nullptr);
    EXPECT_EQ(plain->attributesAtIndex(3).foregroundColor, red);
    // The short form gives the whole text the part's font, not its colour.
    NSTextAttributes bigRed = colourOnly;
    bigRed.font = big;
    const auto shortForm = attributedStringOfString(text, "BTC", bigRed);
    EXPECT_EQ(shortForm->attributesAtIndex(0).font, big);
    EXPECT_EQ(shortForm->attributesAtIndex(0).foregroundColor, nullptr);
    EXPECT_EQ(shortForm->attributesAtIndex(3).foregroundColor, red);
}

TEST(EXSStringMeasuring, DatesReadWeekdaysAndRewriteFormats) {
    EXPECT_EQ(stringOfChineseWeekdayWithDate(std::nullopt), "");
    // Noon of 1 January 1970 (UTC), a Thursday in every zone.
    EXPECT_EQ(stringOfChineseWeekdayWithDate(43200), "周四");
    EXPECT_EQ(stringOfChineseWeekdayWithDate(43200 + 3 * 86400), "周日");
    EXPECT_EQ(formatDateStringFromFormat("2024-05-17 08:30:00", "yyyy-MM-dd HH:mm:ss", "dd/MM/yyyy HH:mm"),
              "17/05/2024 08:30");
    EXPECT_EQ(formatDateStringFromFormat("2024-02-30 08:30:00", "yyyy-MM-dd HH:mm:ss", "dd/MM"), "");
    const std::string name = pictureNaming();
    ASSERT_GT(name.size(), 32u);
    for (std::size_t i = 0; i < 32; ++i) EXPECT_TRUE(std::isupper(static_cast<unsigned char>(name[i]))) << name;
    EXPECT_NE(pictureNaming().substr(0, 32), name.substr(0, 32));
}

}  // namespace
