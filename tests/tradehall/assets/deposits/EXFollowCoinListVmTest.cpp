// The chain selector's model against the local exchange as the demo account:
// the first chain chosen at the start, a choice only inside the list, and the
// help text the exchange gives for the coin.
#include "tradehall/assets/deposits/EXFollowCoinListVm.hpp"

#include <gtest/gtest.h>

#include "tests/tradehall/assets/deposits/WalletTestSupport.hpp"
#include "tradehall/base/core/models/EXAssetToolBarAction.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"

using namespace Tradehall;

namespace {

// Each case builds its own model over the coin's chains, tries choices inside and outside the
// list, then loads the help text with the exchange answering or refusing.
class FollowCoinListVm : public wallettest::WalletOnline {
protected:
    std::shared_ptr<EXFollowCoinListVm> listFor(const std::string& coin) {
        return EXFollowCoinListVm::create(EXAppMarketManager::shared()->chainsForCoin(coin, EXAssetToolBarAction::none),
                                          coin);
    }
};

TEST_F(FollowCoinListVm, ChoosesInsideTheListAndShowsTheExchangesHelpForTheCoin) {
    struct Case {
        const char* coin;
        int status;  // 0: the exchange answers as it does
        const char* help;
    };
    const Case cases[] = {
        {"USDT", 0, "Send only over ERC20."},
        {"USDT", 503, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.coin << " " << c.status);
        auto vm = listFor(c.coin);
        // Two chains at least, since index 1 is read and chosen below; a shorter list has to end
        // the test here.
        ASSERT_GE(vm->chains.size(), 2u);
        EXPECT_EQ(vm->chosen.name, vm->chains.front()->name) << "the first chain at the start";
        const auto titles = vm->titles();
        ASSERT_EQ(titles.size(), vm->chains.size());
        for (std::size_t i = 0; i < titles.size(); ++i) EXPECT_EQ(titles[i], chainDisplayName(*vm->chains[i]));
        EXPECT_EQ(titles.front(), "ERC20");
        EXPECT_EQ(titles[1], "TRC20");

        EXPECT_TRUE(vm->choose(1));
        EXPECT_EQ(vm->chosen.name, vm->chains[1]->name);
        // The size is the first index outside: with two chains, choose(2) is refused and index 1
        // stays chosen.
        EXPECT_FALSE(vm->choose(vm->chains.size())) << "past the end";
        EXPECT_EQ(vm->chosenIndex, 1u);
        EXPECT_EQ(vm->chosen.name, vm->chains[1]->name) << "a choice outside the list changes nothing";

        int changes = 0;
        // Set only after the choices, so the count holds just what load() brings about.
        vm->onChange = [&] { ++changes; };
        if (c.status) api->forceStatus(c.status, "cost/Getcost");
        // Counted from here because an earlier case in this test has already asked.
        const auto asked = api->requestCount("cost/Getcost");
        vm->load();
        ASSERT_TRUE(waitFor([&] { return api->requestCount("cost/Getcost") == asked + 1; }));
        // The count can rise before the reply has landed, and a refused ask calls no handler to
        // wait for, so the loop runs until quiet before the help is read.
        platform::RunLoop::runUntilQuiet(0.2);
        // The ask names the coin, even though its second chain is the one chosen.
        EXPECT_EQ(api->lastRequest("cost/Getcost")->textParam("symbol"), c.coin);
        EXPECT_EQ(vm->helpText, c.help);
        EXPECT_EQ(changes, c.status ? 0 : 1);
    }
}

}  // namespace
