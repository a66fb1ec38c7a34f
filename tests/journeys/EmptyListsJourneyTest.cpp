#include <memory>
#include <string>

#include "libs/emptydata/EmptyDataSet.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "swap/info/EXSTransactionEmptyTC.hpp"
#include "tests/journeys/ContractJourney.hpp"
#include "tests/journeys/PictureInk.hpp"
#include "tradehall/base/kit/orders/EXOrderListViews.hpp"
#include "tradehall/margin/EXCoinBorrowRecordVc.hpp"
#include "tradehall/trade/EXLeverDropDownPanel.hpp"

namespace journey {

namespace {

// An empty list as a person sees it: its picture, drawn, and its words
// centred under it.
class EmptyListsJourney : public ContractJourney {
protected:
    void expectEmptyPicture(const platform::UIImageView& icon, const platform::UILabel& words, const char* which) {
        SCOPED_TRACE(which);
        ASSERT_TRUE(icon.image()) << "no picture:\n" << screen();
        EXPECT_GT(icon.image()->size().width, 0) << screen();
        const auto shot = picture(2);
        const auto iconFrame = frameOnScreen(icon);
        const auto [iconLeft, iconRight] = inkColumns(shot, iconFrame);
        EXPECT_GT(iconRight - iconLeft, iconFrame.size.width / 4)
            << "the picture draws nothing at " << iconFrame.origin.x << "," << iconFrame.origin.y << " "
            << iconFrame.size.width << "x" << iconFrame.size.height << ":\n"
            << screen();
        const auto wordsFrame = frameOnScreen(words);
        const auto [left, right] = inkColumns(shot, wordsFrame);
        ASSERT_GT(right, left) << "\"" << words.text() << "\" draws nothing at " << wordsFrame.origin.x << ","
                               << wordsFrame.origin.y << ":\n"
                               << screen();
        const double iconMiddle = iconFrame.origin.x + iconFrame.size.width / 2;
        EXPECT_NEAR((left + right) / 2, iconMiddle, 3) << "\"" << words.text() << "\" is not under its picture";
        look();
    }
};

}  // namespace

// A new account's spot open orders, its current borrowings on the margin tab
// and its contract orders: each empty list shows its picture with its words
// under it.
TEST_F(EmptyListsJourney, EmptyOrderAndBorrowingListsShowTheirPicture) {
    tap("Assets");
    logInAsDemo();
    ASSERT_FALSE(HasFatalFailure());
    tap("Trade");
    ASSERT_TRUE(showsSoon("Open orders")) << screen();
    std::shared_ptr<Tradehall::EXTradeEmptyCell> spot;
    ASSERT_TRUE(waitUntil([&] { return (spot = onScreen<Tradehall::EXTradeEmptyCell>()) != nullptr; })) << screen();
    settle(1);
    expectEmptyPicture(*spot->imgV, *spot->label, "spot open orders");

    tap("Margin");
    ASSERT_TRUE(showsSoon("Borrow/Repay")) << screen();
    tap("Borrow/Repay");
    auto panel = onScreen<Tradehall::EXLeverDropDownPanel>();
    ASSERT_TRUE(panel) << screen();
    tap(*panel->returnBtn);
    ASSERT_TRUE(frontSoon<Tradehall::EXCoinBorrowRecordVc>()) << screen();
    std::shared_ptr<emptydata::EmptyDataSetView> borrowings;
    ASSERT_TRUE(waitUntil([&] { return (borrowings = onScreen<emptydata::EmptyDataSetView>()) != nullptr; }, 5))
        << "no empty-list view:\n"
        << screen();
    settle(1);
    // Under the account header the list says it is empty, with its picture.
    EXPECT_TRUE(borrowings->imageView()->image()) << screen();
    EXPECT_EQ(borrowings->detailLabel()->text(), "No records") << screen();
    back();

    openContractsTab();
    ASSERT_TRUE(showsSoon("Open orders")) << screen();
    // The order lists lie under the form.
    drag({187, 650}, {187, 250});
    settle(1);
    std::shared_ptr<Swap::EXSTransactionEmptyTC> contract;
    ASSERT_TRUE(waitUntil([&] { return (contract = onScreen<Swap::EXSTransactionEmptyTC>()) != nullptr; })) << screen();
    settle(1);
    expectEmptyPicture(*contract->imgV(), *contract->label(), "contract orders");
}

}  // namespace journey
