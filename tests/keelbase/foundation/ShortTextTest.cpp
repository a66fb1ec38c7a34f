#include <gtest/gtest.h>

#include <random>
#include <string>

#include "keelbase/foundation/ShortText.hpp"

namespace Keelbase {
namespace {

std::string textOf(std::size_t size) {
    std::string text;
    for (std::size_t i = 0; i < size; ++i) text += static_cast<char>('A' + (i * 5) % 26);
    return text;
}

// Every length the word moves split differently: the copy writes exactly the
// text's bytes, nothing before or after them.
TEST(ShortText, CopiesEveryLengthExactlyIntoItsRoom) {
    for (std::size_t size = 0; size <= 40; ++size) {
        const std::string text = textOf(size);
        std::string room(size + 16, '#');
        copyShortText(room.data() + 8, text.data(), size);
        EXPECT_EQ(room, std::string(8, '#') + text + std::string(8, '#')) << size;
    }
}

// Each character counts, at every length and from either side.
TEST(ShortText, ComparesEveryCharacterOfEveryLength) {
    for (std::size_t size = 0; size <= 40; ++size) {
        const std::string text = textOf(size);
        const std::string copy(text.begin(), text.end());
        EXPECT_TRUE(sameShortText(text, copy)) << size;
        EXPECT_FALSE(sameShortText(text, text + "A")) << size;
        EXPECT_FALSE(sameShortText(text + "A", text)) << size;
        for (std::size_t shorter = 0; shorter < size; ++shorter)
            EXPECT_FALSE(sameShortText(text, text.substr(0, shorter))) << size << " against " << shorter;
        for (std::size_t at = 0; at < size; ++at) {
            for (const char other : {'a', '\0', '\x80', '\xff'}) {
                std::string changed = text;
                changed[at] = other;
                EXPECT_FALSE(sameShortText(text, changed)) << size << " at " << at;
                EXPECT_FALSE(sameShortText(changed, text)) << size << " at " << at;
            }
        }
    }
}

// Writing over a string leaves what an assign leaves, whatever the lengths
// and the room the string had before, also for a text of its own bytes.
TEST(ShortText, WritingOverAStringGivesWhatAnAssignGives) {
    for (std::size_t before = 0; before <= 40; ++before)
        for (std::size_t after = 0; after <= 40; ++after) {
            std::string out(before, 'k');
            const std::string text = textOf(after);
            writeShortText(out, text);
            EXPECT_EQ(out, text) << before << " -> " << after;
        }
    for (const std::size_t size : {std::size_t{20}, std::size_t{30}}) {
        std::string self = textOf(size);
        const std::string kept = self;
        writeShortText(self, self);
        EXPECT_EQ(self, kept);
    }
    std::mt19937 random(16);
    std::string out;
    for (int i = 0; i < 2000; ++i) {
        std::string text(random() % 30, ' ');
        for (auto& c : text) c = static_cast<char>('0' + random() % 12);
        const bool same = out == text;
        EXPECT_EQ(sameShortText(out, text), same) << out << " / " << text;
        writeShortText(out, text);
        ASSERT_EQ(out, text);
    }
}

}  // namespace
}  // namespace Keelbase
