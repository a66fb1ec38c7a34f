#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/UILabel.hpp"
#include "tradehall/assets/deposits/EXConfirmOrderSheet.hpp"

using namespace Tradehall;

namespace {

// A row given less room than its value was planned for, as a narrower sheet
// or a longer title would leave it: the value gives way and wraps, the title
// keeps every letter.
TEST(ConfirmItemRow, ALongValueWrapsAndNeverSqueezesTheTitle) {
    struct Case {
        std::string title;
        std::string value;
        double rowWidth;
    };
    const std::vector<Case> cases{
        {"Network", "Ethereum mainnet, the ERC20 token standard network of the chain", 300},
        {"网络", "以太坊主网 ERC20 代币标准网络，链上转账需要较长时间确认", 300},
        {"Withdrawal address", "0x4444555566667777888899990000aaaabbbbccccddddeeeeffff0000111122", 320},
        {"提币地址", "0x4444555566667777888899990000aaaabbbbccccddddeeeeffff0000111122", 280},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        auto row = ConfirmItemV::create();
        row->titleLabel->setText(c.title);
        row->descLabel->setText(c.value);
        // Planned for a 375-point row, laid in a narrower one.
        const auto title = row->titleLabel->sizeThatFits({0, 0}).width;
        row->descLabel->setPreferredMaxLayoutWidth(375 - 32 - 45 - title);
        // As tall as the row asks to be at that width, asked again once laid
        // out, as the stack it stands in does.
        row->setFrame({0, 0, c.rowWidth, 0});
        for (int pass = 0; pass < 2; ++pass) {
            row->setFrame({0, 0, c.rowWidth, row->systemLayoutSizeFittingSize({c.rowWidth, 0}).height});
            row->layoutIfNeeded();
        }
        const auto t = row->titleLabel->frame();
        const auto v = row->descLabel->frame();
        EXPECT_GE(t.size.width + 0.5, title) << "the title is squeezed";
        EXPECT_GE(v.minX() + 0.5, t.maxX() + 45) << "the value runs into the title";
        EXPECT_LE(v.maxX(), c.rowWidth - 16 + 0.5);
        EXPECT_GE(v.size.height + 0.5, row->descLabel->sizeThatFits({v.size.width, 0}).height) << "the value is cut";
    }
}

}  // namespace
