/*
 * Checks the row that shows one deal and the header above such rows. A single row is bound to
 * several deals in turn and then to none, so every bind has to overwrite the texts and the price
 * colour left by the previous one. Frames are compared after a layout pass, at a width of 375.
 */
#include <gtest/gtest.h>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/graphics/UIColor.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/markets/deals/TransactionDetailsTC.hpp"

using namespace Tradehall;

namespace {

TEST(TransactionDetailsRow, DealsAreCutToThePairsPrecisionsAndColouredBySide) {
    auto row = std::make_shared<TransactionDetailsTC>();
    struct Case {
        std::string side, price, vol;
        std::string shownPrice, shownVol;
        bool up;
    };
    // Values are cut and padded: 1.239 gives 1.23, 2 gives 2.00 and 0.00009 gives 0.0000. The side
    // is matched exactly, so an empty side or a lowercase "buy" takes the down colour.
    const std::vector<Case> cases = {
        {"BUY", "1.239", "1.5", "1.23", "1.5000", true},
        {"SELL", "2", "0.00009", "2.00", "0.0000", false},
        {"", "3.1", "7", "3.10", "7.0000", false},
        {"buy", "3.1", "7", "3.10", "7.0000", false},
    };
    for (const auto& c : cases) {
        EXTickDataItem deal;
        deal.time = "12:00:01";
        deal.side = c.side;
        deal.price = c.price;
        deal.vol = c.vol;
        // The volume's precision comes first, then the price's: four and two decimals.
        row->bind(deal, 4, 2);
        EXPECT_EQ(row->timeLabel()->text(), "12:00:01");
        EXPECT_EQ(row->priceLabel()->text(), c.shownPrice) << c.price;
        EXPECT_EQ(row->numLabel()->text(), c.shownVol) << c.vol;
        const auto expected = c.up ? Keelbase::ThemekLine::up() : Keelbase::ThemekLine::down();
        EXPECT_TRUE(row->priceLabel()->textColor()->isEqual(*std::shared_ptr<platform::UIColor>(expected)))
            << "side " << c.side;
    }

    // Without a deal the row must not keep the last one's texts or its colour.
    row->bind(std::nullopt, 4, 2);
    for (const auto& label : {row->timeLabel(), row->priceLabel(), row->numLabel()}) EXPECT_EQ(label->text(), "--");
    EXPECT_TRUE(row->priceLabel()->textColor()->isEqual(
        *std::shared_ptr<platform::UIColor>(Keelbase::ThemekLine::labcolorMedium())));

    row->setFrame({0, 0, 375, 30});
    row->layoutIfNeeded();
    // Both outer labels keep a margin of 15, so the right one ends at 375 - 15 = 360, and the
    // price is centred at 187.5.
    EXPECT_EQ(row->timeLabel()->frame().minX(), 15);
    EXPECT_NEAR(row->priceLabel()->frame().midX(), 187.5, 0.5);
    EXPECT_EQ(row->numLabel()->frame().maxX(), 360);
}

TEST(TransactionDetailsHeader, ShowsTheColumnTitles) {
    auto header = TransactionDetailsV::create({0, 0, 375, 30});
    header->layoutIfNeeded();
    EXPECT_EQ(header->timeLabel()->text(), LanguageTools::getString("kline_text_dealTime"));
    EXPECT_EQ(header->priceLabel()->text(), LanguageTools::getString("contract_text_price"));
    EXPECT_EQ(header->numLabel()->text(), LanguageTools::getString("charge_text_volume"));
    EXPECT_EQ(header->priceLabel()->frame().minX(), 187.5 - 15);
    EXPECT_EQ(header->priceLabel()->frame().maxY(), 25);
}

}  // namespace
