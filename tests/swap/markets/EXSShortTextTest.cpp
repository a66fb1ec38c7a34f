#include <gtest/gtest.h>

#include <random>
#include <string>

#include "swap/markets/EXSShortText.hpp"

namespace {

using Swap::exsSameText;
using Swap::exsWriteText;

std::string lettered(std::size_t size, char first) {
    std::string made;
    for (std::size_t i = 0; i < size; ++i) made += static_cast<char>(first + i % 26);
    return made;
}

// Equal as the library's compare says, at every length around the word
// steps and past the short room, for texts alike but for one byte at each
// place, and for texts of different lengths sharing a start.
TEST(ShortText, EqualityIsTheLibrarysAtEveryLengthAndPlace) {
    for (std::size_t size = 0; size <= 40; ++size) {
        const std::string text = lettered(size, 'a');
        EXPECT_TRUE(exsSameText(text, std::string(text))) << size;
        for (std::size_t at = 0; at < size; ++at) {
            std::string other = text;
            other[at] = '#';
            EXPECT_FALSE(exsSameText(text, other)) << size << " at " << at;
            EXPECT_FALSE(exsSameText(other, text)) << size << " at " << at;
        }
        for (std::size_t shorter = 0; shorter < size; ++shorter)
            EXPECT_FALSE(exsSameText(text, text.substr(0, shorter))) << size << " against " << shorter;
    }
}

// Writing over a string leaves what an assign leaves, whatever the lengths
// and the room the string had before, also for a text of its own bytes.
TEST(ShortText, WritingOverAStringGivesWhatAnAssignGives) {
    for (std::size_t before = 0; before <= 40; ++before)
        for (std::size_t after = 0; after <= 40; ++after) {
            std::string out = lettered(before, 'k');
            const std::string text = lettered(after, 'A');
            exsWriteText(out, text);
            EXPECT_EQ(out, text) << before << " -> " << after;
        }
    std::string self = lettered(20, 'a');
    const std::string kept = self;
    exsWriteText(self, self);
    EXPECT_EQ(self, kept);
    std::mt19937 random(16);
    std::string out;
    for (int i = 0; i < 2000; ++i) {
        std::string text(random() % 30, ' ');
        for (auto& c : text) c = static_cast<char>('0' + random() % 12);
        const bool same = out == text;
        EXPECT_EQ(exsSameText(out, text), same) << out << " / " << text;
        exsWriteText(out, text);
        ASSERT_EQ(out, text);
    }
}

}  // namespace
