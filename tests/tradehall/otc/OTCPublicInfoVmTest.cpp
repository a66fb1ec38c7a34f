// The OTC public information's request against the local exchange: of two
// out at once, only the latest one's record is handed on.
#include "tradehall/otc/OTCPublicInfoVm.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "libs/rx/DisposeBag.hpp"
#include "platform/core/RunLoop.hpp"
#include "tests/tradehall/otc/OtcVmTestSupport.hpp"
#include "tradehall/otc/OTCPulbicManager.hpp"

using namespace Tradehall;

namespace {

class PublicInfoVm : public otcvmtest::OtcOnline {};

}  // namespace

TEST_F(PublicInfoVm, AnEarlierRecordLandingLateIsDropped) {
    OTCPublicInfoVm vm;
    rx::DisposeBag bag;
    std::vector<int> landed;
    const auto before = api->requestCount("otc/public_info");
    exchange.script({.path = "otc/public_info", .delay = 0.5});
    vm.fetch([&](const EXOTCPublicInfo&) { landed.push_back(1); }).disposed(bag);
    vm.fetch([&](const EXOTCPublicInfo&) { landed.push_back(2); }).disposed(bag);
    ASSERT_TRUE(waitFor([&] { return !landed.empty(); }));
    answered();
    platform::RunLoop::runFor(1);
    EXPECT_EQ(api->requestCount("otc/public_info"), before + 2);
    EXPECT_EQ(landed, std::vector<int>{2});
}
