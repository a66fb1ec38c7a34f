#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "swap/core/EXSwapSocketManager.hpp"
#include "tests/support/FreshRun.hpp"
#include "tradehall/margin/EXLeverageAccountListModel.hpp"
#include "tradehall/base/core/models/B2CCoinMapItem.hpp"
#include "tradehall/redpacket/EXRedPacketButton.hpp"
#include "tradehall/redpacket/EXRedPacketModels.hpp"
#include "tradehall/staking/EXPosDetailModels.hpp"

namespace Tradehall {
namespace {

// What one run leaves in a shared object, and whether a run sees it.
struct RunObject {
    const char* name;
    std::function<void()> leave;
    std::function<bool()> seen;
};

const void* lastButton = nullptr;
const void* lastStreamData = nullptr;

// A logout's fresh start (or the next test) finds nothing one run kept in
// these, as they once lived for the whole process: a user's margin pairs
// among them.
TEST(RunObjects, ANewRunSeesNothingTheRunBeforeKept) {
    const std::vector<RunObject> objects{
        {"margin pair list", [] { EXLeverageAccountListModel::shareInstance().totalBalance = "1.5"; },
         [] { return EXLeverageAccountListModel::shareInstance().totalBalance == "1.5"; }},
        {"fiat coin list",
         [] {
             B2CCoinMapItem coin;
             coin.symbol = "USD";
             EXB2CAccountListModel::shareInstance().allCoinMap.push_back(coin);
         },
         [] { return EXB2CAccountListModel::shareInstance().itemOf("USD") != nullptr; }},
        {"red packet information", [] { EXRedPakcetPublicInfo::shared().entity->defaultTip = "best wishes"; },
         [] { return EXRedPakcetPublicInfo::shared().entity->defaultTip == "best wishes"; }},
        {"staking hand-over", [] { EXPosDetailServer::shared().projectId = "p1"; },
         [] { return EXPosDetailServer::shared().projectId == "p1"; }},
        {"red packet button", [] { lastButton = EXRedPacketButton::shared().get(); },
         [] { return EXRedPacketButton::shared().get() == lastButton; }},
        {"contract stream data", [] { lastStreamData = &Swap::EXSwapSocketDataManager::manager(); },
         [] { return &Swap::EXSwapSocketDataManager::manager() == lastStreamData; }},
    };
    for (const auto& object : objects) {
        object.leave();
        ASSERT_TRUE(object.seen()) << object.name;
        {
            testsupport::FreshRun next;
            EXPECT_FALSE(object.seen()) << object.name;
        }
        // The run it stood in front of still has its own.
        EXPECT_TRUE(object.seen()) << object.name;
    }
}

}  // namespace
}  // namespace Tradehall
