#include <gtest/gtest.h>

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

}  // namespace
}  // namespace Keelbase
