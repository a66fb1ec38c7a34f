/*
 * Follows a spot balance reply through the assets view model to rows, chart slices, enabled
 * actions and opened screens. The fixture fills the shared market store with a small coin
 * catalogue and puts a navigation controller in a window, so an opened screen can be read from the
 * top of the stack. spotReply hands each reply both to the shared balance manager and to the view
 * model. Much of the state is process-wide, so setup renews the data folder and clears the
 * contract user data.
 */
#include "tradehall/assets/EXAssetsVm.hpp"

#include <gtest/gtest.h>

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/SvgConfigManger.hpp"
#include "libs/entrykit/EntryDisplay.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UITextField.hpp"
#include "platform/ui/UIWindow.hpp"
#include "swap/models/EXSwapPersonInfo.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tradehall/assets/EXAssetsPickerVc.hpp"
#include "tradehall/assets/RADovuVearchListVc.hpp"
#include "tradehall/assets/deposits/EXCoinRechageVc.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/data/EXAccountBalanceManager.hpp"
#include "tradehall/base/core/models/EXAccountType.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/kit/fields/EXCheckBox.hpp"

namespace Tradehall {
namespace {

// One value fills both the valuation and the normal balance, so worth and amount are equal in
// these tests. The switches default to open; to close one, pass them in the order deposit,
// withdraw, inner transfer.
EXAccountCoinMapItem vmSpotCoin(const std::string& name, const std::string& value, const std::string& deposit = "1",
                                const std::string& withdraw = "1", const std::string& inner = "1") {
    EXAccountCoinMapItem item;
    item.coinName = name;
    item.allBtcValuatin = value;
    item.normal_balance = value;
    item.depositOpen = deposit;
    item.withdrawOpen = withdraw;
    item.innerTransferOpen = inner;
    return item;
}

std::vector<std::string> rowNames(const std::vector<EXSpotAssetRow>& rows) {
    std::vector<std::string> out;
    for (const auto& r : rows) out.push_back(r->coinName);
    return out;
}

std::vector<EXAssetToolBarAction> actionsOf(const std::vector<EXAssetToolBarItem>& items) {
    std::vector<EXAssetToolBarAction> out;
    for (const auto& i : items) out.push_back(i.action);
    return out;
}

class AssetsViewModel : public ::testing::Test {
protected:
    void SetUp() override {
        storetest::freshDataFolder("assetsvm");
        // This singleton outlives a test, and one test below adds an asset code to it, so it is
        // cleared both before and after each test.
        Swap::EXSwapPersonInfo::shared().clearUserData();
        auto market = EXAppMarketManager::shared()->marketVm;
        auto coin = [](const std::string& name, const std::string& show) {
            auto c = std::make_shared<CoinListEntity>();
            c->name = name;
            c->showName = show;
            return c;
        };
        // USDT1 is the one coin whose code differs from its display name, which lets a search show
        // which of the two it matches.
        market->coinList = {coin("BTC", "BTC"), coin("USDT1", "Tether"), coin("ETH", "ETH")};
        // The list was assigned directly, so the indexes must be rebuilt before coins are looked
        // up in it.
        market->rebuildIndexes();
        window = platform::UIWindow::create(platform::UIScreen::mainScreen().bounds());
        // The tests pass root as the controller to open screens from. Finding it on top of nav
        // afterwards means that nothing was opened.
        root = BaseVC::create();
        nav = platform::UINavigationController::create(root);
        window->setRootViewController(nav);
        window->makeKeyAndVisible();
        vm = EXAssetsVm::create();
    }
    void TearDown() override {
        // The view model and the window are let go first; the second that follows lets work still
        // pending run off before the next test begins.
        vm.reset();
        window.reset();
        platform::RunLoop::advance(1);
        Swap::EXSwapPersonInfo::shared().clearUserData();
    }
    // A spot reply, delivered as the store delivers it.
    void spotReply(std::vector<EXAccountCoinMapItem> coins) {
        auto reply = std::make_shared<EXAccountBalanceModel>();
        reply->totalBalance = "12";
        reply->totalBalanceSymbol = "BTC";
        // The list is set directly rather than through a map, so rows keep the order in which a
        // test names them.
        reply->allCoinMapList = std::move(coins);
        // isActionEnabled is static and cannot see the view model's rows, so the reply has to be
        // in the shared manager as well. Filling only one of the two would leave rows and switches
        // from different replies.
        EXAccountBalanceManager::shared()->accountModel = reply;
        vm->handleSpotBalance(reply);
    }

    std::shared_ptr<platform::UIWindow> window;
    std::shared_ptr<BaseVC> root;
    std::shared_ptr<platform::UINavigationController> nav;
    std::shared_ptr<EXAssetsVm> vm;
};

TEST_F(AssetsViewModel, SearchAndHideNarrowTheRowsAndSurviveANewReply) {
    auto field = platform::UITextField::create();
    auto box = EXCheckBox::create();
    // Bound before the first reply, so the field and the box already govern the spot list when its
    // rows arrive.
    vm->bindSearch(field, box, EXAssetsVm::kSpot);
    // Holds no value until the callback runs, so the ASSERT_TRUE below proves that the reply
    // triggered it.
    std::optional<EXCommonAssetModel> summary;
    vm->onAssetCallback = [&](const EXCommonAssetModel& s) { summary = s; };
    spotReply({vmSpotCoin("BTC", "0.0001"), vmSpotCoin("USDT1", "0.00010001"), vmSpotCoin("ETH", "3")});
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->assetType, EXAccountType::coin);
    EXPECT_EQ(summary->totalBalance, "12");
    EXPECT_EQ(rowNames(vm->coinAssetsList.value()), (std::vector<std::string>{"BTC", "USDT1", "ETH"}));

    // The box hides the small row and is saved for every list.
    box->setChecked(true);
    // BTC is worth exactly 0.0001 and counts as small; USDT1 lies just above that with 0.00010001
    // and stays.
    EXPECT_EQ(rowNames(vm->coinAssetsList.value()), (std::vector<std::string>{"USDT1", "ETH"}));
    EXPECT_TRUE(XUserDefault::isHideZeroAssets());

    // The search finds the catalogue's name in any case; with nothing found
    // the list stays empty although the switch is on.
    field->setText("teth");
    // Setting the text from code does not report an edit, so the event is sent by hand; without it
    // the view model would go on with the old text.
    field->sendActionsForControlEvents(platform::UIControlEventEditingChanged);
    EXPECT_EQ(rowNames(vm->coinAssetsList.value()), std::vector<std::string>{"USDT1"});
    field->setText("btc");
    field->sendActionsForControlEvents(platform::UIControlEventEditingChanged);
    // The search does match BTC, but the box still hides it as small, so both filters apply
    // together.
    EXPECT_TRUE(vm->coinAssetsList.value().empty());

    // A reply during a search is searched with the same text.
    spotReply({vmSpotCoin("BTC", "5"), vmSpotCoin("ETH", "3")});
    // BTC is now worth 5 and passes the switch that hid it before. ETH is missing because "btc" is
    // still being searched.
    EXPECT_EQ(rowNames(vm->coinAssetsList.value()), std::vector<std::string>{"BTC"});
    box->setChecked(false);
    field->setText("");
    field->sendActionsForControlEvents(platform::UIControlEventEditingChanged);
    EXPECT_EQ(rowNames(vm->coinAssetsList.value()), (std::vector<std::string>{"BTC", "ETH"}));
    EXPECT_FALSE(XUserDefault::isHideZeroAssets());
}

TEST_F(AssetsViewModel, PieChartHasFiveNamedSlicesAndTheRestInPaletteOrder) {
    // A colour found nowhere in the palette. It comes back as the first slice's colour with its
    // hash sign, while the palette entries have none.
    Keelbase::SvgConfigManger::shared()->setNewThemeColor("#112233");
    spotReply({vmSpotCoin("A", "1"), vmSpotCoin("B", "2"), vmSpotCoin("C", "3"), vmSpotCoin("D", "4"),
               vmSpotCoin("E", "5"), vmSpotCoin("F", "6"), vmSpotCoin("G", "9"), vmSpotCoin("S", "0.0001")});
    // By falling value, G 9, F 6, E 5, D 4 and C 3 get slices of their own, and B 2 and A 1 are
    // joined in the last one. S is small and is left out altogether, so the sum is 9 + 6 + 5 + 4 +
    // 3 + 2 + 1 = 30.
    const auto slices = vm->pieChartData();
    ASSERT_EQ(slices.size(), 6u);
    const std::vector<std::string> titles{"G", "F", "E", "D", "C", Keelbase::localized("appeal_action_reasonOther")};
    const std::vector<std::string> colors{"#112233", "ED6821", "7A2AE3", "13B887", "FFB965", "461B72"};
    for (std::size_t i = 0; i < slices.size(); ++i) {
        EXPECT_EQ(slices[i].title, titles[i]);
        EXPECT_EQ(slices[i].colorHexString, colors[i]);
    }
    // Values are fractions of that sum, 9 / 30 = 0.3 and 3 / 30 = 0.1, and not of the total of 12
    // stated in the reply.
    EXPECT_DOUBLE_EQ(slices[0].value, 9.0 / 30);
    EXPECT_DOUBLE_EQ(slices[5].value, 3.0 / 30);

    spotReply({vmSpotCoin("A", "1"), vmSpotCoin("B", "0.0001")});
    // A single coin above the limit gives one slice and no slice for the rest; with only small
    // coins the chart has no data.
    ASSERT_EQ(vm->pieChartData().size(), 1u);
    spotReply({vmSpotCoin("B", "0.0001")});
    EXPECT_TRUE(vm->pieChartData().empty());
}

TEST_F(AssetsViewModel, ActionsOfferedFollowTheCoinAndTheSwitches) {
    spotReply({vmSpotCoin("BTC", "1", "0", "1", "0"), vmSpotCoin("ETH", "1", "1", "0", "1")});
    using A = EXAssetToolBarAction;
    struct Case {
        A action;
        std::string coin;
        bool enabled;
    };
    // ETH has its inner transfer switch on but withdrawal off, and internal transfer needs both,
    // so it is refused. BTC is the reverse: withdrawal is on and the inner switch is off.
    const std::vector<Case> cases{
        {A::recharge, "BTC", false},
        {A::withdraw, "BTC", true},
        {A::internalTransfer, "BTC", false},
        {A::recharge, "ETH", true},
        {A::withdraw, "ETH", false},
        {A::internalTransfer, "ETH", false},
        // A coin the store does not list offers all three.
        {A::recharge, "XRP", true},
        {A::withdraw, "XRP", true},
        {A::internalTransfer, "XRP", true},
        // Neither OTC nor contracts on: no transfer.
        {A::transfer, "BTC", false},
        {A::journalAccount, "BTC", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EXAssetsVm::isActionEnabled(c.action, c.coin), c.enabled)
            << static_cast<int>(c.action) << " " << c.coin;
    }
    // With contracts on, the contract asset codes decide.
    auto config = EXAppConfigManager::shared()->cfgModel();
    // config is a copy, so the switch has no effect until applyConfig is called with it.
    config.contractOpen = "1";
    EXAppConfigManager::shared()->applyConfig(config, false);
    // Indexing the dictionary creates the entry. USDT1 is then the one code known to contracts, so
    // transfer opens for it and stays closed for BTC, although the contract switch is on for both.
    Swap::EXSwapPersonInfo::shared().swapAssetDict["USDT1"].coin_code = "USDT1";
    EXPECT_TRUE(EXAssetsVm::isActionEnabled(A::transfer, "USDT1"));
    EXPECT_FALSE(EXAssetsVm::isActionEnabled(A::transfer, "BTC"));
    // Only deposit is left for ETH: withdrawal is off, internal transfer falls with it, and
    // transfer lacks a contract asset code.
    EXPECT_EQ(actionsOf(EXAssetsVm::toolBarItems(vmSpotCoin("ETH", "1", "1", "0", "1"))), std::vector<A>{A::recharge});
}

TEST_F(AssetsViewModel, ToolBarDepositAndWithdrawOpenTheirPickersOrSayWhyNot) {
    // No coin in the store can be deposited, so the action leaves root on top.
    spotReply({vmSpotCoin("BTC", "1", "0", "0", "0")});
    vm->handleAssetAction(EXAssetToolBarAction::recharge, vmSpotCoin("BTC", "1"), root, "BTC");
    EXPECT_EQ(nav->topViewController(), root);

    // The tool bar looks at all coins, not at the row it is given: BTC is passed again and is
    // still closed, but ETH being open is enough to open the picker.
    spotReply({vmSpotCoin("BTC", "1", "0", "0", "0"), vmSpotCoin("ETH", "2", "1", "1", "1")});
    vm->handleAssetAction(EXAssetToolBarAction::recharge, vmSpotCoin("BTC", "1"), root, "BTC");
    auto picker = std::dynamic_pointer_cast<RADovuVearchListVc>(nav->topViewController());
    ASSERT_TRUE(picker);
    EXPECT_TRUE(picker->needPush);
    EXPECT_EQ(picker->sourceType, RADovuVearchSourceType::sourceForDeposit);
    // Popped without animation, so root is on top again at once for the next check.
    nav->popToRootViewControllerAnimated(false);

    // Withdrawal asks for a bound authenticator or phone first.
    vm->handleAssetAction(EXAssetToolBarAction::withdraw, vmSpotCoin("ETH", "2"), root, "BTC");
    // ETH may be withdrawn, so it is the missing binding that stops this and not a switch.
    EXPECT_EQ(nav->topViewController(), root);
    auto user = UserInfoEntity::sharedInstance();
    // The call that follows is the same as the one just refused, so this status alone makes the
    // difference.
    user->googleStatus = "1";
    vm->handleAssetAction(EXAssetToolBarAction::withdraw, vmSpotCoin("ETH", "2"), root, "BTC");
    auto assets = std::dynamic_pointer_cast<EXAssetsPickerVc>(nav->topViewController());
    ASSERT_TRUE(assets);
    // BTC is listed too, although its withdrawal switch is off. The last argument of the action
    // reaches the picker as totalBalanceSymbol.
    EXPECT_EQ(assets->source.size(), 2u);
    EXPECT_EQ(assets->totalBalanceSymbol, "BTC");
    nav->popToRootViewControllerAnimated(false);

    // Unlike the tool bar action, this one concerns a single coin and goes straight to its deposit
    // screen without a picker.
    vm->handleCoinAction(EXAssetToolBarAction::recharge, vmSpotCoin("ETH", "2"), root);
    auto deposit = std::dynamic_pointer_cast<EXCoinRechageVc>(nav->topViewController());
    ASSERT_TRUE(deposit);
    EXPECT_EQ(deposit->symbol, "ETH");
}

}  // namespace
}  // namespace Tradehall
