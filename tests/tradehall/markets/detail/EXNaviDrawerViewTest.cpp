#include <gtest/gtest.h>

#include "keelbase/foundation/LocalizedText.hpp"
#include "tests/tradehall/markets/detail/MarketDetailTestSupport.hpp"
#include "tradehall/markets/detail/EXNaviDrawerView.hpp"

using namespace Tradehall;

TEST(NaviDrawerTitle, ShowsTheBaseCoinsTagFollowedListFirst) {
    detailtest::freshDetailStore("navidrawer");
    auto title = EXNaviDrawerView::create({0, 0, 200, 38});
    title->titleLabel->setText("BTC/USDT");
    EXPECT_TRUE(title->tagView()->isHidden());
    struct Case {
        std::string name, tag;
    };
    const std::vector<Case> cases = {
        {"BTC/USDT", "HOT"},  // the part before the slash
        {"ETH/BTC", "NEW"},   // in both lists: the followed one wins
        {"ETH", "NEW"},       // no slash: the whole name
        {"XRP/USDT", ""},     // no coin, no tag
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        title->bindCoin(c.name);
        title->layoutIfNeeded();
        EXPECT_EQ(title->tagView()->isHidden(), c.tag.empty());
        if (c.tag.empty()) continue;
        EXPECT_EQ(title->tagView()->text(), c.tag);
        // 5 points right of the title, as big as its text and a little more.
        const auto tag = title->tagView()->frame();
        const auto name = title->titleLabel->frame();
        EXPECT_DOUBLE_EQ(tag.origin.x, name.origin.x + name.size.width + 5);
        EXPECT_DOUBLE_EQ(tag.size.width, title->tagView()->intrinsicContentSize().width + 8);
        EXPECT_DOUBLE_EQ(tag.origin.y + tag.size.height / 2, name.origin.y + name.size.height / 2);
    }
    // The tap button covers the whole title.
    EXPECT_EQ(title->tapBtn->frame(), title->bounds());
}

TEST(CoinIntroduceCell, KeepsItsRowsAsGivenAndNamesItsSection) {
    auto cell = EXCoinIntroduceCell::make(platform::UITableViewCellStyle::defaultStyle, "intro");
    EXPECT_EQ(cell->introNameLabel->text(), Keelbase::localized("market_text_coinInfo"));
    EXPECT_FALSE(cell->introduces);
    cell->introduces = std::vector<std::shared_ptr<EXIntroduceItem>>{EXIntroduceItem::create()};
    EXPECT_EQ(cell->introduces->size(), 1u);
    EXPECT_TRUE(cell->stacks->arrangedSubviews().empty());
}
