#include <memory>
#include <string>

#include "exchange-sim/account/Accounts.hpp"
#include "libs/emptydata/EmptyDataSet.hpp"
#include "platform/ui/UIImageView.hpp"
#include "tests/journeys/OtcSteps.hpp"
#include "tradehall/otc/EXOTCHistoryListVc.hpp"
#include "tradehall/otc/EXOTCHomeContainerVc.hpp"
#include "tradehall/screens/EXNavigation.hpp"

namespace journey {

namespace {

using namespace Tradehall;
using ExchangeSim::Accounts;
namespace steps = otc;

class OtcTradeFlowsJourney : public SweepJourney {};

}  // namespace

// A user without P2P orders opens "My orders": the list says so under the
// empty-list picture, both centred.
TEST_F(OtcTradeFlowsJourney, MyOrdersWithoutAnOrderShowTheEmptyListPicture) {
    auto home = steps::openP2P(*this);
    ASSERT_TRUE(home);
    tap(*home->navigation()->rightItems().front());
    auto list = frontSoon<EXOTCHistoryListVc>();
    ASSERT_TRUE(list) << screen();
    ASSERT_TRUE(waitUntil([&] { return !received("order/otc/bystatus_v4").empty(); })) << screen();
    settle(1);
    ASSERT_TRUE(showsSoon("No records")) << screen();
    auto empty = emptydata::emptyDataSetView(*list->historyTable);
    ASSERT_TRUE(empty && empty->imageView()->image()) << "the list's placeholder shows its picture";
    const auto picture = frameOnScreen(*empty->imageView());
    const auto text = find("No records").front().frame;
    EXPECT_GT(picture.size.width, 40);
    EXPECT_GT(picture.size.height, 40);
    EXPECT_LT(picture.maxY(), text.origin.y) << "the text under the picture";
    const double middle = 375.0 / 2;
    EXPECT_NEAR(picture.origin.x + picture.size.width / 2, middle, 1);
    EXPECT_NEAR(text.origin.x + text.size.width / 2, middle, 1);
    look();
}

}  // namespace journey
