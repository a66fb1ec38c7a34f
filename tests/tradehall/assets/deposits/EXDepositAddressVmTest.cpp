// The deposit address's model against the local exchange as the demo
// account: each chain's own address and tag, only the last chain asked for
// shown, and none after a failed ask.
#include "tradehall/assets/deposits/EXDepositAddressVm.hpp"

#include <gtest/gtest.h>

#include "tests/tradehall/assets/deposits/WalletTestSupport.hpp"

using namespace Tradehall;

namespace depositaddressvm {

constexpr const char* kAddress = "finance/get_charge_address";

class DepositAddressVm : public wallettest::WalletOnline {
protected:
    void SetUp() override {
        WalletOnline::SetUp();
        if (HasFatalFailure()) return;
        vm = EXDepositAddressVm::create();
        vm->onAddress = [this] { ++addresses; };
        vm->onCleared = [this] { ++cleared; };
    }
    std::shared_ptr<EXDepositAddressVm> vm;
    int addresses = 0;
    int cleared = 0;
};

TEST_F(DepositAddressVm, OnlyTheLastChainAskedForShowsItsOwnAddress) {
    struct Step {
        const char* what;
        std::vector<const char*> asked;  // asked in a row, before any reply
        bool superseded;                 // another choice began after the asks
        int status;                      // 0: the exchange answers as it does
        const char* shown;               // the chain whose address shows, "" none
    };
    const Step steps[] = {
        {"a chain", {"USDT"}, false, 0, "USDT"},
        {"a chain with a tag", {"USDTTRC20"}, false, 0, "USDTTRC20"},
        {"two in a row: the last", {"USDT", "USDTBEP20"}, false, 0, "USDTBEP20"},
        {"asked, then another choice began", {"USDT"}, true, 0, ""},
        {"refused", {"USDT"}, false, 503, ""},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.status) api->forceStatus(s.status, kAddress);
        const auto before = api->requestCount(kAddress);
        const int shownBefore = addresses;
        for (const char* chain : s.asked) vm->fetch(chain);
        if (s.superseded) vm->supersede();
        ASSERT_TRUE(waitFor([&] { return api->requestCount(kAddress) == before + s.asked.size(); }));
        settle(0.5);
        if (*s.shown) {
            const auto [address, tag] = wallet->depositAddress(demo, s.shown);
            EXPECT_EQ(vm->shown.addressStr, address);
            EXPECT_EQ(vm->shown.tagAddress, tag);
            EXPECT_EQ(addresses, shownBefore + 1) << "one address shown";
        } else {
            EXPECT_TRUE(vm->shown.addressStr.empty());
            EXPECT_EQ(addresses, shownBefore);
        }
    }
    EXPECT_FALSE(wallet->depositAddress(demo, "USDTTRC20").second.empty()) << "the tag case had a tag";
}

}  // namespace depositaddressvm
