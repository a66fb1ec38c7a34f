#include <gtest/gtest.h>

#include "platform/text/NSString.hpp"

using namespace platform;

namespace {
// "a", a thumbs-up with a skin tone (4 UTF-16 units), "e" + combining acute (2), "b".
const std::string kText =
    "a\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD"
    "e\xCC\x81"
    "b";
}  // namespace

TEST(NSString, ComposedCharacterRangesCoverWholeClusters) {
    ASSERT_EQ(NSString::length(kText), 8u);
    struct Case {
        std::size_t index;
        NSRange want;
    };
    const std::vector<Case> cases = {
        {0, {0, 1}}, {1, {1, 4}}, {2, {1, 4}}, {4, {1, 4}}, {5, {5, 2}}, {6, {5, 2}}, {7, {7, 1}}, {8, {NSNotFound, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NSString::rangeOfComposedCharacterSequenceAtIndex(kText, c.index), c.want) << c.index;
}

TEST(NSString, RangesGrowToWholeClustersAndStayInTheText) {
    struct Case {
        NSRange in, want;
    };
    const std::vector<Case> cases = {
        {{2, 1}, {1, 4}},   // inside the emoji
        {{0, 2}, {0, 5}},   // ends inside it
        {{6, 50}, {5, 3}},  // runs past the end
        {{8, 0}, {8, 0}},   // empty at the end
        {{3, 0}, {1, 4}},   // empty inside a cluster: the cluster
        {{NSNotFound, NSNotFound}, {8, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NSString::rangeOfComposedCharacterSequencesForRange(kText, c.in), c.want)
            << c.in.location << "+" << c.in.length;
}

TEST(NSString, RangesThatCutASurrogatePairOrPassTheEndDoNotMap) {
    EXPECT_EQ(NSString::substringWithRange(kText, {1, 2}), "\xF0\x9F\x91\x8D");
    EXPECT_FALSE(NSString::substringWithRange(kText, {1, 1}));  // half a pair
    EXPECT_FALSE(NSString::substringWithRange(kText, {7, 5}));  // past the end
    EXPECT_FALSE(NSString::substringWithRange(kText, {NSNotFound, 1}));
    EXPECT_EQ(NSString::stringByReplacingCharactersInRange("abc", {1, 1}, "XY"), "aXYc");
    EXPECT_EQ(NSString::stringByReplacingCharactersInRange("abc", {3, 0}, "!"), "abc!");
    EXPECT_FALSE(NSString::stringByReplacingCharactersInRange(kText, {2, 0}, "x"));
}
