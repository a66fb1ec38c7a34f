/*
 * Drives the contract page's view model against a simulated exchange and checks the events it
 * announces and the state it leaves behind. The base fixture lists two contracts, records event
 * kinds in order and drains outstanding requests; derived fixtures add a funded account with an
 * order and a position, then a window in which toasts can be read. A typical test acts on the view
 * model, pumps the run loop until an event or request appears, and settles before asserting that
 * something did not happen. Contract lists, stored keys, the login and user data sit in shared
 * singletons, so the order of set-up and tear-down matters.
 */
#include "swap/trading/EXContractHomeViewModel.hpp"
#include "tests/support/PlainMoneyAction.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "keelbase/foundation/AppService.hpp"
#include "keelbase/foundation/TextTemplate.hpp"
#include "keelbase/ui/presenter/EXCommonAlert.hpp"
#include "libs/entrykit/EntryDisplay.hpp"
#include "libs/progresshud/ProgressHUD.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/core/Timer.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIWindow.hpp"
#include "swap/formula/EXSAmountUnits.hpp"
#include "swap/models/EXStoreData.hpp"
#include "swap/models/EXSwapPrivateConfig.hpp"
#include "swap/tradescreen/EXPositionCloseVm.hpp"
#include "tests/swap/core/ContractClientFixture.hpp"
#include "tests/swap/core/FakeSwapPlatformHost.hpp"

namespace {

using EventKind = Swap::EXContractEvent::Kind;
using platform::RunLoop;
using Swap::EXContractHomeViewModel;
using Swap::EXStoreData;

Swap::EXContractsModel contract(std::int64_t id, const std::string& symbol, const std::string& sub, int sort) {
    Swap::EXContractsModel model;
    model.instrument_id = id;
    model.symbol = symbol;
    model.contractName = "E-" + symbol;  // as the exchange lists, prices and holds it
    // The stream channels carry this name: "e_btcusdt" turns up as "market_e_btcusdt_ticker" in
    // the subscription test.
    model.subSymbol = sub;
    model.sort = sort;
    model.marginCoin = "USDT";
    model.coinResultVo.symbolPricePrecision = "1";
    // Run last, once the fields are filled. Tests that change a field afterwards, such as the
    // funding times or the contract size, call it again.
    model.afterFill();
    return model;
}

// The page's view model against the simulator, with the events it announced.
class HomeViewModel : public contractclienttest::ContractClientFixture {
protected:
    void SetUp() override {
        // The stored keys outlive a view model, so they are cleared before one is created; an id
        // left behind by an earlier test would decide which contract comes up first.
        ContractClientFixture::SetUp();
        for (const char* key : {EXContractHomeViewModel::kContractIdKey, EXContractHomeViewModel::kHasOpenContractKey})
            EXStoreData::clearObject(key);
        auto& store = Swap::EXSwapPublicInfo::shared();
        // Sorted 2 before 1, so the list's first contract is not the lowest id.
        store.setSwapInfo({contract(1, "BTC-USDT", "e_btcusdt", 2), contract(2, "ETH-USDT", "e_ethusdt", 1)});
        store.setMarketTickers({{1, "BTC-USDT"}, {2, "ETH-USDT"}});
        // Watched straight after creation, so events holds what is announced from here on. The
        // contract list is already in place by then, but no contract is chosen until a test asks
        // for one.
        vm = EXContractHomeViewModel::create();
        watch(*vm, events);
    }
    void TearDown() override {
        // Nothing of this test may still answer into the next one's count.
        settle();
        // Dropped only after settling, so the last replies still find their view model, and before
        // the base fixture goes, whose request counter settle() reads.
        vm.reset();
        for (const char* key : {EXContractHomeViewModel::kContractIdKey, EXContractHomeViewModel::kHasOpenContractKey})
            EXStoreData::clearObject(key);
        ContractClientFixture::TearDown();
    }
    // The vector is captured by reference and the subscription lives as long as the fixture's bag,
    // so the vector has to outlive the last event the model sends.
    void watch(EXContractHomeViewModel& model, std::vector<EventKind>& into) {
        model.wsEventSubject.subscribe([&into](const Swap::EXContractEvent& e) { into.push_back(e.kind); })
            .disposed(bag);
    }
    long count(EventKind kind) const { return std::count(events.begin(), events.end(), kind); }
    void storeId(const char* text) { EXStoreData::setStoreObjectAndKey(platform::Value(text), vm->kContractIdKey); }
    std::optional<std::string> storedId() { return EXStoreData::stirngObject(vm->kContractIdKey); }
    // Gives 0 when no contract is on show, which is distinct from the listed ids 1 and 2.
    std::int64_t shown() const { return vm->currentItemModel() ? vm->currentItemModel()->instrument_id : 0; }
    // Waits until every request sent has been answered and its reply handled,
    // so a late reply has had its chance to show.
    void settle() {
        // A timeout is recorded as a failure, but the assertion leaves just this helper and the
        // calling test runs on. Reaching zero may still leave handlers queued, which runPending()
        // then works off. Delayed work is another matter: a refresh due in half a second needs
        // RunLoop::advance().
        ASSERT_TRUE(RunLoop::runUntil([&] { return toasts->inFlight == 0; }, testsupport::kWait)) << toasts->inFlight;
        RunLoop::runPending();
    }

    std::shared_ptr<EXContractHomeViewModel> vm;
    std::vector<EventKind> events;
    // Declared after events, so it is destroyed first and the subscriptions end before the vector
    // they write to.
    rx::DisposeBag bag;
};

TEST_F(HomeViewModel, ChoosesTheStoredContractOrTheFirstAndStoresTheShownId) {
    struct Case {
        const char* stored;  // null: nothing stored
        std::int64_t shown;
    };
    // A stored text counts only if it is a listed id in full. "99" is a number but not listed, so
    // contract 2, first in sort order, comes up and the store ends as "2"; "1x" begins with a
    // listed id and is refused all the same. "+1" reads as 1 and shows contract 1, and its stored
    // text is left unchecked because it need not equal "1".
    for (const Case& c : {Case{nullptr, 2}, Case{"-1", 2}, Case{"abc", 2}, Case{"1", 1}, Case{"+1", 1}, Case{"2", 2},
                          Case{"99", 2}, Case{"1x", 2}}) {
        SCOPED_TRACE(c.stored ? c.stored : "(none)");
        // A fresh view model for each case, since one that already shows a contract would keep it
        // on an unlisted id instead of falling back to the first.
        vm = EXContractHomeViewModel::create();
        if (c.stored) {
            storeId(c.stored);
        } else {
            EXStoreData::clearObject(vm->kContractIdKey);
        }
        vm->getFirstItemModel();
        EXPECT_EQ(shown(), c.shown);
        // An unlisted id is not written back: the stored id is the one shown.
        if (!c.stored || std::string(c.stored) != "+1") {
            EXPECT_EQ(storedId(), std::to_string(c.shown));
        }
    }

    // An unlisted id while a contract is on show keeps that contract.
    storeId("1");
    vm->getFirstItemModel();
    storeId("77");
    vm->getFirstItemModel();
    // Falling back to the first contract would give 2, so 1 proves that the contract on show was
    // kept.
    EXPECT_EQ(shown(), 1);

    // Without contracts nothing is chosen and nothing is announced.
    Swap::EXSwapPublicInfo::shared() = Swap::EXSwapPublicInfo{};
    auto empty = EXContractHomeViewModel::create();
    std::vector<EventKind> seen;
    watch(*empty, seen);
    empty->reloadData();
    EXPECT_FALSE(empty->currentItemModel());
    // The whole sequence is compared, so an updateItemModel between or after reloadData()'s own
    // two events would fail here.
    EXPECT_EQ(seen, (std::vector<EventKind>{EventKind::refreshLogout, EventKind::reloadData}));
}

TEST_F(HomeViewModel, OnlyARealContractChangeAnnouncesAndAChangeWhileScrollingIsRepeated) {
    Swap::EXSwapItemModel btc{1, "BTC-USDT"}, eth{2, "ETH-USDT"};
    vm->setCurrentItemModel(btc);
    EXPECT_EQ(count(EventKind::updateItemModel), 1);
    ASSERT_TRUE(vm->last);
    vm->setCurrentItemModel(btc);
    EXPECT_EQ(count(EventKind::updateItemModel), 1);

    vm->isScrolling = true;
    vm->setCurrentItemModel(eth);
    EXPECT_EQ(count(EventKind::updateItemModel), 1);
    // last still names contract 1 although 2 was set. That is what lets the same call after
    // scrolling count as a change; had last moved on already, the page would never hear of
    // contract 2.
    EXPECT_EQ(vm->last->instrument_id, 1);
    vm->isScrolling = false;
    vm->setCurrentItemModel(eth);
    EXPECT_EQ(count(EventKind::updateItemModel), 2);
    EXPECT_EQ(vm->last->instrument_id, 2);
}

// With a user logged in, each change of contract asks for that contract's settings, so two quick
// changes leave two requests under way. Neither call lets the run loop turn, which puts the second
// change ahead of the first reply.
TEST_F(HomeViewModel, SettingsReplyForAContractNoLongerShownIsDropped) {
    logIn("tok-vm");
    vm->setCurrentItemModel(Swap::EXSwapItemModel{1, "BTC-USDT"});
    // The switch happens before the first contract's reply arrives.
    vm->setCurrentItemModel(Swap::EXSwapItemModel{2, "ETH-USDT"});
    ASSERT_TRUE(RunLoop::runUntil([&] { return count(EventKind::updateUserConfig) > 0; }, testsupport::kWait));
    // Needed before the count: one event so far could simply mean that the other reply is still on
    // its way.
    settle();
    EXPECT_EQ(count(EventKind::updateUserConfig), 1);
    EXPECT_EQ(vm->currentUserConfig.contractId, 2);
}

TEST_F(HomeViewModel, FailedSettingsRefreshIsTriedThreeTimesAndLeavesTheAccountFlag) {
    logIn("tok-vm");
    // The account is opened before the first settings are asked for, so the stored flag for an
    // open account is true by the time they arrive. The check further down needs it true to show
    // that a failed refresh leaves it alone.
    ASSERT_EQ(awaitCompletion<bool>([](auto done) { Swap::EXContractNetwork::creatContractAccount("tok-vm", done); }),
              true);
    vm->getFirstItemModel();
    // Choosing a contract asks for the settings by itself. That request has to finish first, or it
    // would use up some of the failures forced below.
    ASSERT_TRUE(RunLoop::runUntil([&] { return count(EventKind::updateUserConfig) == 1; }, testsupport::kWait));
    events.clear();

    // Two failures are made good by the third attempt; three are not.
    int failures = 0, completions = 0;
    // Makes the next two answers fail. Attempts one and two get a 500, the third succeeds, and
    // completions goes to 1 without failures moving. With three forced failures the attempts run
    // out and the failure callback is called instead.
    api->forceStatus(500, "user/get_user_config", 2);
    vm->updateUserConfig([&] { ++completions; }, [&] { ++failures; }, false);
    ASSERT_TRUE(RunLoop::runUntil([&] { return completions > 0; }, testsupport::kWait));
    EXPECT_TRUE(events.empty());
    api->forceStatus(500, "user/get_user_config", 3);
    // The last argument is true here and was false above. With false the successful refresh
    // announced nothing; with true updateUserConfig is announced once even though the refresh
    // failed.
    vm->updateUserConfig([&] { ++completions; }, [&] { ++failures; }, true);
    ASSERT_TRUE(RunLoop::runUntil([&] { return failures > 0; }, testsupport::kWait));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(events, std::vector<EventKind>{EventKind::updateUserConfig});
    EXPECT_TRUE(vm->shouldUpdateUserConfig);
    // A request that failed says nothing about the account.
    EXPECT_TRUE(EXStoreData::storeBool(vm->kHasOpenContractKey));

    // Logged out: the refresh fails at once.
    Swap::EXSwapPlatformSDK::shared().activeAccount.reset();
    // The run loop does not turn between this call and the check, so the failure has to be
    // reported before updateUserConfig() returns. A count of exactly 2 also confirms that the
    // three failed attempts above were reported once and not three times. No completion is passed,
    // as this path does not need one.
    vm->updateUserConfig(
        nullptr, [&] { ++failures; }, true);
    EXPECT_EQ(failures, 2);
}

// A trading page's screen base, shown: it holds its view model's ticker and book.
struct ShownTradePage {
    // The functions given to keep() capture this, so a page has to stay where it was built. The
    // test therefore makes pages in place or through make_unique and does not move them.
    explicit ShownTradePage(std::shared_ptr<EXContractHomeViewModel> model) : vm(std::move(model)) {
        holds.show();
        vm->followStream(holds.keep([this] { return vm->holdTicker(); }),
                         holds.keep([this] { return vm->holdDepth(); }));
    }
    std::shared_ptr<EXContractHomeViewModel> vm;
    // Declared after vm and so destroyed before it: the holds end while the view model they came
    // from still exists.
    Keelbase::ShownHolds holds;
};

// Two pages on contract 1 hold the same ticker and depth channels, and the manager counts holds by
// owner. The count goes from 2 to 1 when the first page hides and the record disappears when the
// second page is destroyed, while a third screen's channel stays throughout.
TEST_F(HomeViewModel, SubscriptionsArePerOwnerSoOneTeardownKeepsTheOthers) {
    auto manager = Swap::EXSwapSocketManager::shared();
    manager->connectServer("ws://placeholder.invalid/contract-ws");
    // Keys as the manager builds them: the item made below from "sub" and
    // "market_e_ethusdt_ticker", its other texts empty, is found under
    // "market_e_ethusdt_ticker#sub#".
    const std::string ticker = "market_e_btcusdt_ticker#sub#";
    const std::string depth = "market_e_btcusdt_depth_step0#sub#";

    ShownTradePage page(vm);
    auto other = std::make_unique<ShownTradePage>(EXContractHomeViewModel::create());
    vm->setCurrentItemModel(Swap::EXSwapItemModel{1, "BTC-USDT"});
    other->vm->setCurrentItemModel(Swap::EXSwapItemModel{1, "BTC-USDT"});
    // A subscription some other screen holds.
    auto otherScreen =
        manager->holdRecords({Swap::EXSWSRecordItem("sub", "market_e_ethusdt_ticker", "", "", "", "", -1, -1)});
    EXPECT_EQ(manager->recordHolds(ticker), 2u);
    // Subscribing again counts the same owner once.
    vm->startWs();
    EXPECT_EQ(manager->recordHolds(ticker), 2u);

    // This page going ends its holds alone.
    page.holds.hide();
    EXPECT_EQ(manager->recordHolds(ticker), 1u);
    EXPECT_TRUE(manager->recordItemMap().contains(ticker));
    EXPECT_TRUE(manager->recordItemMap().contains(depth));
    other.reset();  // a page that is gone holds nothing
    EXPECT_FALSE(manager->recordItemMap().contains(ticker));
    EXPECT_FALSE(manager->recordItemMap().contains(depth));
    EXPECT_TRUE(manager->recordItemMap().contains("market_e_ethusdt_ticker#sub#"));

    // Back on show: a contract change moves this page's channels and leaves the others'.
    page.holds.show();
    ShownTradePage third(EXContractHomeViewModel::create());
    third.vm->setCurrentItemModel(Swap::EXSwapItemModel{1, "BTC-USDT"});
    vm->setCurrentItemModel(Swap::EXSwapItemModel{1, "BTC-USDT"});
    vm->setCurrentItemModel(Swap::EXSwapItemModel{2, "ETH-USDT"});
    EXPECT_EQ(manager->recordHolds(ticker), 1u);
    EXPECT_EQ(manager->recordHolds("market_e_ethusdt_depth_step0#sub#"), 1u);
    // After the move to contract 2 its ticker has two holders, this page and the other screen from
    // above, while its depth has this page alone. The contract 1 ticker is left to the third page,
    // hence the single hold there.
    EXPECT_EQ(manager->recordHolds("market_e_ethusdt_ticker#sub#"), 2u);
}

TEST_F(HomeViewModel, DepthRedrawsAtOnceOnlyInTheFirstSecondAndTickersWaitForTheTick) {
    // Connects the view model to the shared stream subjects, so it has to come before anything is
    // pushed. The counts are read right after onNext() with no turn of the run loop, which means a
    // push is handled within the call.
    vm->setupWs();
    vm->reloadData();
    ASSERT_EQ(shown(), 2);
    auto& data = Swap::EXSwapSocketDataManager::manager();
    Swap::EXCOTickerModel tick;
    tick.close = "1234.5";
    tick.rose = "0.02";
    data.tickPriceData.onNext(tick);
    data.depthData.onNext({});
    EXPECT_EQ(count(EventKind::depthData), 1);
    // Stored, not applied.
    EXPECT_EQ(vm->tickDic.at(vm->tickKey).close, "1234.5");
    EXPECT_EQ(count(EventKind::updateTicer), 0);

    // The same push one second later adds no event: the count stays at the 1 reached above.
    RunLoop::advance(1.0);
    data.depthData.onNext({});
    EXPECT_EQ(count(EventKind::depthData), 1);

    // While scrolling the stream is dropped.
    vm->isScrolling = true;
    // A different price, so that a tick taken in while scrolling would show up as "1" in the
    // stored entry and, further down, in last_px.
    tick.close = "1";
    data.tickPriceData.onNext(tick);
    EXPECT_EQ(vm->tickDic.at(vm->tickKey).close, "1234.5");

    vm->isScrolling = false;
    // This is the step that applies the stored tick: close becomes last_px, rose becomes
    // change_rate, and one updateTicer is announced for it.
    vm->webSocketUpdateContractTicker();
    EXPECT_EQ(vm->currentItemModel()->last_px, "1234.5");
    EXPECT_EQ(vm->currentItemModel()->change_rate, "0.02");
    EXPECT_EQ(count(EventKind::updateTicer), 1);
}

TEST_F(HomeViewModel, TickAnnouncesTheRateEverySecondAndItsFirstPriceListQueriesTheUser) {
    logIn("tok-vm");
    ASSERT_EQ(awaitCompletion<bool>([](auto done) { Swap::EXContractNetwork::creatContractAccount("tok-vm", done); }),
              true);
    vm->reloadData();
    // The settings that reloadData() asks for are awaited before the timer starts, so the query
    // set off by the first price list begins from a loaded contract.
    ASSERT_TRUE(RunLoop::runUntil([&] { return count(EventKind::updateUserConfig) == 1; }, testsupport::kWait));
    vm->startChangeRateCountdownTimer();
    EXPECT_EQ(count(EventKind::updateRate), 1);  // fired at once
    // The first price list runs the full query: settings, then the account's data.
    ASSERT_TRUE(RunLoop::runUntil([&] { return count(EventKind::updateOpenUnit) == 1; }, testsupport::kWait));
    // Cleared by the first price list, so later lists do not set off the full query again.
    EXPECT_FALSE(vm->firstQueryPosition);
    EXPECT_EQ(count(EventKind::updateIndexPrice), 1);
    RunLoop::advance(1.0);
    RunLoop::advance(1.0);
    // The waits above add no tick, because the timer follows the clock that advance() moves: one
    // at the start and two seconds make 3. The second spent scrolling then leaves it at 3.
    EXPECT_EQ(count(EventKind::updateRate), 3);
    vm->isScrolling = true;
    RunLoop::advance(1.0);
    EXPECT_EQ(count(EventKind::updateRate), 3);

    // The poll restarts without leaving a second timer behind.
    vm->isScrolling = false;
    vm->startQueryPublicMarketInfoTimer();
    // Kept in a variable so the old timer can still be examined after the view model has replaced
    // it.
    auto first = vm->queryPublicMarketInfoTimer;
    vm->startQueryPublicMarketInfoTimer();
    EXPECT_FALSE(first->isValid());
    EXPECT_TRUE(vm->queryPublicMarketInfoTimer->isValid());

    vm->stopWs();
    // Only what comes after this index is looked at. Five seconds would bring five more rate
    // events if the timer were still running; events of other kinds are allowed, since replies may
    // still be arriving.
    const auto before = events.size();
    RunLoop::advance(5.0);
    settle();
    EXPECT_EQ(std::count(events.begin() + static_cast<long>(before), events.end(), EventKind::updateRate), 0);
}

TEST_F(HomeViewModel, FundingTimeRestartsThePollOnceAndLeavesOneTimer) {
    // Edited in the shared list before the page chooses its contract, with afterFill() run again
    // so that what it derives agrees with the new funding times.
    auto* eth = Swap::EXSwapPublicInfo::shared().getSwapInfo(2);
    eth->capitalFrequency = "1";
    eth->capitalStartTime = "0";
    eth->afterFill();
    vm->getFirstItemModel();
    ASSERT_EQ(shown(), 2);
    const auto interval = eth->intervalForNextRateTime();
    ASSERT_TRUE(interval);
    // Stops half a second short of the funding time: an interval of 1800 seconds would move the
    // clock by 1799.5. No timer is running yet, so no tick is spent on the way.
    RunLoop::advance(*interval - 0.5);

    // The poll has to be running beforehand, otherwise there would be no old timer whose end could
    // be checked.
    vm->startQueryPublicMarketInfoTimer();
    const auto before = vm->queryPublicMarketInfoTimer;
    vm->startChangeRateCountdownTimer();  // its first tick falls in the funding second
    EXPECT_FALSE(before->isValid());
    ASSERT_TRUE(vm->queryPublicMarketInfoTimer);
    EXPECT_NE(vm->queryPublicMarketInfoTimer, before);
    EXPECT_TRUE(vm->queryPublicMarketInfoTimer->isValid());
    const auto restarted = vm->queryPublicMarketInfoTimer;
    // These ticks fall 0.5 and 1.5 seconds after the funding time. Neither may restart the poll
    // again, so the timer has to remain the very same object.
    RunLoop::advance(1.0);
    RunLoop::advance(1.0);
    EXPECT_EQ(vm->queryPublicMarketInfoTimer, restarted);
    vm->stopTimers();
    EXPECT_FALSE(restarted->isValid());
}

TEST_F(HomeViewModel, OpenUnitOncePerLoginAndTheCouponOnlyWhenDue) {
    logIn("tok-vm");
    vm->getFirstItemModel();
    vm->queryUserConfig();
    ASSERT_TRUE(RunLoop::runUntil([&] { return count(EventKind::updateOpenUnit) == 1; }, testsupport::kWait));
    vm->queryUserConfig();
    ASSERT_TRUE(RunLoop::runUntil([&] { return count(EventKind::updateUserConfig) == 1; }, testsupport::kWait));
    settle();
    // Two queries and still one event: the open unit is asked for once per login. The settling
    // before this check gives a second answer the chance to show.
    EXPECT_EQ(count(EventKind::updateOpenUnit), 1);
    // Logging out clears updatedOpenOrderUnit, as the login and logout test checks, so the next
    // query asks for the unit again and the count reaches 2.
    vm->refreshLogout();
    vm->queryUserConfig();
    ASSERT_TRUE(RunLoop::runUntil([&] { return count(EventKind::updateOpenUnit) == 2; }, testsupport::kWait));

    // openContract stays "1" for both calls and only couponTag differs: "1" sends nothing, "0"
    // sends the request. The quiet case comes first because a request already sent would still be
    // found by lastRequest().
    vm->currentUserConfig.openContract = "1";
    vm->currentUserConfig.couponTag = "1";
    vm->queryCoupon();
    settle();
    EXPECT_FALSE(api->lastRequest("user/receive_coupon"));
    vm->currentUserConfig.couponTag = "0";
    vm->queryCoupon();
    ASSERT_TRUE(
        RunLoop::runUntil([&] { return api->lastRequest("user/receive_coupon").has_value(); }, testsupport::kWait));
}

TEST_F(HomeViewModel, ForegroundWithoutAContractLoadsThePublicInformationFirst) {
    Swap::EXSwapPrivateConfig::shared().ws = "ws://placeholder.invalid/contract-ws";
    Swap::EXSwapPublicInfo::shared() = Swap::EXSwapPublicInfo{};
    // From here the view model listens for notifications; one posted earlier would not reach it.
    vm->setupNotes();
    // Refused first: no contract, and the hold on updates is lifted all the same.
    api->forceStatus(500, "common/public_info", 1);
    vm->isScrolling = true;
    platform::NotificationCenter::defaultCenter().post(platform::kApplicationWillEnterForegroundNotification);
    // The refusal's reset lifts the hold a tenth of a second after the reply.
    ASSERT_TRUE(RunLoop::runUntil(
        [&] {
            // The reply needs turns of the run loop and the reset needs the clock to move, so each
            // check also steps the clock by a hundredth of a second.
            RunLoop::advance(0.01);
            return !vm->isScrolling;
        },
        testsupport::kWait));
    EXPECT_FALSE(vm->currentItemModel());

    platform::NotificationCenter::defaultCenter().post(platform::kApplicationWillEnterForegroundNotification);
    ASSERT_TRUE(RunLoop::runUntil([&] { return vm->currentItemModel().has_value(); }, testsupport::kWait));
    EXPECT_EQ(count(EventKind::updateItemModel), 1);
    // Compared with whatever is shown rather than with a fixed id, because this list comes from
    // the simulator and not from SetUp().
    EXPECT_EQ(storedId(), std::to_string(shown()));
}

// passed() has three outcomes: logged out it sends the user to the login, logged in without an
// account it asks the page to show the opening view, and with the stored flag set it lets the user
// through. The rest follows the notifications, whose events are read straight after each post.
TEST_F(HomeViewModel, LoginLogoutAndTheGate) {
    auto host = swaphosttest::FakeSwapPlatformHost::install();
    EXPECT_FALSE(vm->passed());
    EXPECT_EQ(host->logins, 1);

    logIn("tok-vm");
    EXPECT_FALSE(vm->passed());
    EXPECT_EQ(count(EventKind::sl_showOpenContractView), 1);
    EXStoreData::setStoreObjectAndKey(platform::Value(1), vm->kHasOpenContractKey);
    EXPECT_TRUE(vm->passed());

    events.clear();
    vm->setupNotes();
    platform::NotificationCenter::defaultCenter().post("EXLoginSuccess");
    // The first two events and the last are fixed. What lies between may vary with what the reload
    // does, so only a minimum length is required.
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events[0], EventKind::refreshLogout);
    EXPECT_EQ(events[1], EventKind::logSuccess);
    EXPECT_EQ(events.back(), EventKind::reloadData);

    Swap::EXSwapPersonInfo::shared().swapAssetDict["USDT"].canUseAmount = "5";
    EXPECT_EQ(vm->asset()->canUseAmount, "5");
    // Set by hand so that the logout has something to clear; otherwise the check would also pass
    // on a flag that had never been set.
    vm->updatedOpenOrderUnit = true;
    platform::NotificationCenter::defaultCenter().post("Logout_notification_name");
    EXPECT_FALSE(vm->updatedOpenOrderUnit);
    EXPECT_FALSE(vm->asset());
    EXPECT_EQ(events.back(), EventKind::refreshLogout);

    platform::NotificationCenter::defaultCenter().post("EXContract_Kyclimit_Notification");
    EXPECT_EQ(events.back(), EventKind::kycLimitValite);
}

}  // namespace

namespace {

// The user's own data: an opened, funded account with a resting order and a position.
class HomeViewModelUserData : public HomeViewModel {
protected:
    // The order is fixed: the account has to exist before money is moved into it, and the money
    // has to be there before the orders. The limit buy at 26000 is the one that rests, the market
    // buy becomes the position.
    void SetUp() override {
        HomeViewModel::SetUp();
        logIn("tok-ud");
        ASSERT_EQ(
            awaitCompletion<bool>([](auto done) { Swap::EXContractNetwork::creatContractAccount("tok-ud", done); }),
            true);
        ASSERT_TRUE(users->transfer("tok-ud", "USDT", "10000"));
        place("1", "26000", "1");
        place("2", "0", "54");  // two contracts at market
        // Stored before the page chooses, as it would otherwise show contract 2, the first in the
        // list, while the order and the position belong to contract 1. The events are cleared at
        // the end so that tests count from zero.
        storeId("1");
        vm->getFirstItemModel();
        ASSERT_TRUE(RunLoop::runUntil([&] { return count(EventKind::updateUserConfig) == 1; }, testsupport::kWait));
        ASSERT_TRUE(EXStoreData::storeBool(vm->kHasOpenContractKey));
        events.clear();
    }
    // Sends a buy that opens on contract 1 at 20 times leverage, straight through the network
    // class and not through the view model. A market order passes "0" as its price, and its volume
    // is an amount of money: 54 for two contracts is 27 each. A refusal fails the test with the
    // exchange's message but does not stop the caller.
    void place(const char* type, const char* price, const char* volume) {
        Swap::EXContractCreatOrder order;
        order.contractId = 1;
        order.open = "OPEN";
        order.side = "BUY";
        order.type = std::stoi(type);
        order.price = price;
        order.volume = volume;
        order.leverageLevel = "20";
        auto placed = await<bool>([&](auto success, auto failure) {
            Swap::EXContractNetwork::creatOrder(
                *testsupport::plainMoneyAction("creatOrder"), order, [success] { success(true); }, failure);
        });
        ASSERT_TRUE(placed.value) << (placed.error ? placed.error->message : "");
    }
    // Counts since events was last cleared, so it returns at once for an event already seen. To
    // wait for a new one, clear events first or pass a higher count.
    bool waitFor(EventKind kind, long times = 1) {
        return RunLoop::runUntil([&] { return count(kind) >= times; }, testsupport::kWait);
    }
};

TEST_F(HomeViewModelUserData, FullQueryLoadsPositionsAndOrdersAndCancellingOneRefreshesThem) {
    vm->queryData();
    ASSERT_TRUE(waitFor(EventKind::currentEntrustmentData));
    ASSERT_TRUE(waitFor(EventKind::planEntrustmentData));
    // Positions come in without an event of their own in this query, so the data itself is
    // awaited.
    ASSERT_TRUE(RunLoop::runUntil([&] { return !vm->allCurrentPositionData.empty(); }, testsupport::kWait));
    settle();
    // Positions arrived without a list reload: the list waits for the next price list.
    EXPECT_EQ(count(EventKind::positionData), 0);
    ASSERT_EQ(vm->positionDatas.size(), 1u);
    EXPECT_EQ(vm->positionDatas[0].side, Swap::BTPositionType::openMore);
    EXPECT_EQ(vm->positionDatas[0].instrument_id, 1);
    ASSERT_EQ(vm->currentEntrustmentData.size(), 1u);
    EXPECT_TRUE(vm->planEntrustmentData.empty());
    // The price entry finds its position by name, icon against contractName. The two prices differ
    // on purpose: index_px has to become 27100, the tag price, and not 27200, the last price.
    Swap::EXPricelistModel price;
    price.icon = vm->positionDatas[0].contractName;
    price.priceModel.tagPrice = "27100";
    price.priceModel.lastPrice = "27200";
    vm->refreshPosition({price});
    EXPECT_EQ(count(EventKind::positionData), 1);
    EXPECT_EQ(vm->positionDatas[0].index_px, "27100");
    EXPECT_FALSE(vm->positionDatas[0].openRealizedAmount.empty());

    // An order without an id is never sent: it would cancel them all.
    vm->handleCancelOrder(Swap::EXContractOrderModel{}, false);
    settle();
    EXPECT_FALSE(api->lastRequest("order/order_cancel"));

    events.clear();
    // A copy, because the refresh replaces the list while the id is still needed for the
    // comparison.
    const auto order = vm->currentEntrustmentData[0];
    ASSERT_GT(order.oid, 0);
    vm->handleCancelOrder(order, false);
    ASSERT_TRUE(
        RunLoop::runUntil([&] { return api->lastRequest("order/order_cancel").has_value(); }, testsupport::kWait));
    EXPECT_EQ(api->lastRequest("order/order_cancel")->numberParam("orderId", 0), order.oid);
    settle();
    EXPECT_TRUE(events.empty());  // the refresh waits half a second
    RunLoop::advance(0.5);
    // Cancelling an order is announced with the same event as closing a position.
    ASSERT_TRUE(waitFor(EventKind::closePositionSuccess));
    ASSERT_TRUE(waitFor(EventKind::currentEntrustmentData));
    EXPECT_TRUE(vm->currentEntrustmentData.empty());
}

TEST_F(HomeViewModelUserData, OrderRepliesForAContractNoLongerShownAreDropped) {
    vm->requestCurrentTransactionData(1);
    vm->requestPlanTransactionData(1);
    vm->setCurrentItemModel(Swap::EXSwapItemModel{2, "ETH-USDT"});
    settle();
    // Shows that the plan order request really went out. Without this the zero counts below would
    // hold just as well if nothing had been asked.
    ASSERT_TRUE(RunLoop::runUntil([&] { return api->lastRequest("order/trigger_order_list").has_value(); },
                                  testsupport::kWait));
    settle();
    EXPECT_EQ(count(EventKind::currentEntrustmentData), 0);
    EXPECT_EQ(count(EventKind::planEntrustmentData), 0);
    EXPECT_TRUE(vm->currentEntrustmentData.empty());

    // Logged out nothing is asked.
    Swap::EXSwapPlatformSDK::shared().activeAccount.reset();
    vm->cleanDataWhenLogout();
    // events has not been cleared since set-up, so the list begins with the contract change. The
    // two entrustment events belong to cleanDataWhenLogout(), as both counts were still zero just
    // before it.
    EXPECT_EQ(events,
              (std::vector<EventKind>{EventKind::updateItemModel, EventKind::updateUserConfig, EventKind::positionData,
                                      EventKind::currentEntrustmentData, EventKind::planEntrustmentData}));
}

TEST_F(HomeViewModelUserData, PositionFilterAndCloseAllCarryTheContractOnlyInCurrentOnlyMode) {
    vm->closeAllPosition();  // nothing listed: nothing sent
    vm->oneKeyAllClose();
    settle();
    EXPECT_FALSE(api->lastRequest("order/close_all_position"));

    vm->requestPositionData(true, false);
    ASSERT_TRUE(waitFor(EventKind::positionData));
    ASSERT_EQ(vm->positionDatas.size(), 1u);

    for (bool only : {true, false}) {
        SCOPED_TRACE(only);
        // The first round closes the only position, so the second has to buy another one before
        // there is anything to close.
        if (vm->positionDatas.empty()) {
            place("2", "0", "54");
            events.clear();
            vm->requestPositionData(true, false);
            ASSERT_TRUE(waitFor(EventKind::positionData));
            ASSERT_FALSE(vm->positionDatas.empty());
        }
        events.clear();
        vm->onlyCurrentContarct = only;
        vm->closeAllPosition();
        ASSERT_TRUE(waitFor(EventKind::positionData));  // the reload after the success
        // The second argument is what numberParam() gives when the field was not sent, so -1 means
        // that the request named no contract and closes them all.
        EXPECT_EQ(api->lastRequest("order/close_all_position")->numberParam("contractId", -1), only ? 1 : -1);
        EXPECT_TRUE(vm->positionDatas.empty());
        RunLoop::advance(0.5);
        ASSERT_TRUE(waitFor(EventKind::closePositionSuccess));
    }

    // Only the contract on show, without one: an empty list, announced.
    vm->onlyCurrentContarct = true;
    vm->setCurrentItemModel(Swap::EXSwapItemModel{2, "ETH-USDT"});
    // Cleared after the switch, so that only what refreshData() announces itself is left to
    // compare. No run loop turn follows, which keeps the switch's pending replies out of it.
    events.clear();
    vm->refreshData(false);
    EXPECT_TRUE(vm->positionDatas.empty());
    EXPECT_EQ(events, std::vector<EventKind>{EventKind::positionData});
}

TEST_F(HomeViewModelUserData, CloseAllAsksFirstAndOnlyTheConfirmSends) {
    vm->requestPositionData(true, false);
    ASSERT_TRUE(waitFor(EventKind::positionData));
    ASSERT_EQ(vm->positionDatas.size(), 1u);
    // Three copies of the one position, so that the number in the question can be told from a
    // fixed 1.
    vm->positionDatas.resize(3, vm->positionDatas[0]);

    vm->oneKeyAllClose();
    RunLoop::advance(1);
    auto alert = std::dynamic_pointer_cast<Keelbase::EXCommonAlert>(EntryKit::EntryDisplay::displayedView());
    ASSERT_TRUE(alert);
    const std::string message = alert->contentLabel()->attributedText()
                                    ? alert->contentLabel()->attributedText()->string()
                                    : alert->contentLabel()->text();
    EXPECT_EQ(message, Keelbase::formatWithArguments(Swap::EXLanguageTools::getString("cl_close_3"), {"3"}));
    // If the text had no place for a number, both sides above would be equal without it; this
    // makes sure the count is really shown.
    EXPECT_NE(message.find('3'), std::string::npos);
    alert->onClickAction(*alert->btn1());  // cancel
    RunLoop::advance(1);
    settle();
    EXPECT_FALSE(api->lastRequest("order/close_all_position"));

    vm->oneKeyAllClose();
    RunLoop::advance(1);
    alert = std::dynamic_pointer_cast<Keelbase::EXCommonAlert>(EntryKit::EntryDisplay::displayedView());
    ASSERT_TRUE(alert);
    alert->onClickAction(*alert->btn2());  // confirm
    RunLoop::advance(1);
    ASSERT_TRUE(RunLoop::runUntil([&] { return api->lastRequest("order/close_all_position").has_value(); },
                                  testsupport::kWait));
}

TEST_F(HomeViewModelUserData, PublicMarketReplyForAContractNoLongerShownIsDropped) {
    // Apart, so a figure tells which contract it was for.
    ASSERT_TRUE(users->setPrice(1, "27000"));
    ASSERT_TRUE(users->setPrice(2, "1800"));
    vm->p_queryPublicMarketInfo();
    ASSERT_TRUE(waitFor(EventKind::publicMarketData));
    EXPECT_EQ(events.size(), 1u);

    vm->p_queryPublicMarketInfo();
    // The request above was for contract 1 and is still unanswered. The check on contractId
    // confirms that, and the event count staying at 1 shows that its reply was dropped.
    vm->setCurrentItemModel(Swap::EXSwapItemModel{2, "ETH-USDT"});
    settle();
    EXPECT_EQ(api->lastRequest("common/public_market_info")->numberParam("contractId", 0), 1);
    EXPECT_EQ(count(EventKind::publicMarketData), 1);

    vm->p_queryPublicMarketInfo();
    ASSERT_TRUE(waitFor(EventKind::publicMarketData, 2));
    Swap::SLPublicMarketInfo last;
    vm->wsEventSubject.subscribe([&](const Swap::EXContractEvent& e) {
        if (const auto* info = e.marketInfo()) last = *info;
    });
    vm->p_queryPublicMarketInfo();
    ASSERT_TRUE(RunLoop::runUntil([&] { return !last.tagPrice.empty(); }, testsupport::kWait));
    // With contract 1 at 27000 and contract 2 at 1800, figures taken from the wrong contract
    // cannot pass.
    EXPECT_EQ(last.tagPrice, users->price(2));
    EXPECT_EQ(last.indexPrice, users->price(2));
    EXPECT_NE(last.currentFundRateDisplay(), "--");
    EXPECT_NE(last.nextFundRateDisplay(), "--");
}

}  // namespace

namespace {

// The page's own sends, with a window so the toasts they raise can be read.
class HomeViewModelSends : public HomeViewModelUserData {
protected:
    void SetUp() override {
        platform::UIApplication::shared().reset();
        window = platform::UIWindow::create({0, 0, 375, 812});
        window->setRootViewController(platform::UIViewController::create());
        window->makeKeyAndVisible();
        // The window is up before this call, which already logs in and sends orders. The contracts
        // are listed again after it because the base set-up puts in its own list, without a
        // contract size, and would replace this one.
        HomeViewModelUserData::SetUp();
        // With the exchange's contract size, so a volume typed in coins is whole contracts.
        std::vector<Swap::EXContractsModel> listed;
        for (auto model : {contract(1, "BTC-USDT", "e_btcusdt", 2), contract(2, "ETH-USDT", "e_ethusdt", 1)}) {
            model.face_value = "0.001";
            model.afterFill();
            listed.push_back(model);
        }
        Swap::EXSwapPublicInfo::shared().setSwapInfo(listed);
    }
    void TearDown() override {
        HomeViewModelUserData::TearDown();
        // Gives toasts still on screen the time to run out before their window goes.
        RunLoop::advance(5);
        window.reset();
    }
    // The toast on screen now, once it had time to appear; then it is let go.
    std::string toast() {
        RunLoop::advance(1.2);
        const auto top = Keelbase::AppService::topViewController();
        auto hud = top ? progresshud::ProgressHUD::HUDForView(top->view()) : nullptr;
        // Stays empty without a top controller, without a toast view or once the toast is hidden,
        // so a missing toast fails the comparison in the test. The text is read before the clock
        // moves on, since the next four seconds end the toast.
        std::string shown = hud && hud->isShowing() ? hud->label()->text() : std::string();
        RunLoop::advance(4);
        return shown;
    }
    // The positions as the exchange holds them now, read into the page.
    const std::vector<Swap::EXSwapPositionModel>& fetchPositions() {
        // Waits for one event more than there were, which leaves the caller's counts intact. The
        // result refers to the view model's own list and changes with the next reload, so a caller
        // that needs it later takes a copy.
        const long before = count(EventKind::positionData);
        vm->requestPositionData(true, false);
        EXPECT_TRUE(waitFor(EventKind::positionData, before + 1));
        return vm->positionDatas;
    }
    std::shared_ptr<platform::UIWindow> window;
};

TEST_F(HomeViewModelSends, OnePositionClosedAtMarketOrInOneGoReachesTheLedgerAndOnlyATakenCloseRefreshes) {
    enum class How { market, flash };
    struct Case {
        const char* name;
        How how;
        int extraVolume;  // on top of all the position can close
        bool taken;
    };
    const Case cases[] = {
        {"all of it at market", How::market, 0, true},
        {"more than it holds", How::market, 1, false},
        {"in one go", How::flash, 0, true},
    };
    // One object serves all the cases. It refuses a second close while the first is unanswered, so
    // every answer, a refusal included, has to release it or the next case could not send.
    Swap::EXPositionCloseVm closes(vm);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case finds the position from set-up. It closes it, so the second buys a new
        // one; that close is refused, and the third case uses the position left over.
        if (vm->positionDatas.empty() && fetchPositions().empty()) place("2", "0", "54");
        const auto positions = fetchPositions();
        ASSERT_EQ(positions.size(), 1u);
        const auto position = positions[0];
        const std::string before = users->available("tok-ud", "USDT");
        events.clear();
        bool sent = false;
        if (c.how == How::market) {
            // Typed in the unit the user chose, as the close sheet takes it.
            const std::string volume =
                Swap::volumeDisplay(*Swap::EXSwapPublicInfo::shared().contract(1),
                                    std::to_string(std::stoll(position.canCloseVolume) + c.extraVolume));
            const auto order = Swap::EXPositionCloseVm::closeOrder(
                position, "0", Swap::EXSwapMarketOrderPriceType::marketPrice, volume);
            sent = closes.close(order);
            EXPECT_FALSE(closes.close(order)) << "a second close while the first is unanswered";
        } else {
            sent = closes.speedClose(position);
            EXPECT_FALSE(closes.speedClose(position)) << "a second close while the first is unanswered";
        }
        ASSERT_TRUE(sent);
        settle();
        if (c.how == How::market) {
            const auto request = api->lastRequest("order/order_create");
            ASSERT_TRUE(request);
            EXPECT_EQ(request->textParam("open"), "CLOSE");
            EXPECT_EQ(request->textParam("side"), "SELL") << "a long closes by selling";
        } else {
            const auto request = api->lastRequest("order/light_close");
            ASSERT_TRUE(request);
            EXPECT_EQ(request->textParam("side"), "SELL");
        }
        if (c.taken) {
            // Reading the toast moves the clock by 5.2 seconds, which also brings on the refresh
            // due half a second after the close. That is why the taken branch below just waits,
            // while the refused one has to advance the clock itself.
            EXPECT_EQ(toast(), Swap::EXLanguageTools::getString("cp_extra_text109"));
            EXPECT_EQ(toasts->failures, std::vector<std::string>{});
        } else {
            EXPECT_EQ(toasts->failures, std::vector<std::string>{"The volume is more than the position can close"});
            toasts->failures.clear();
        }
        if (c.taken) {
            ASSERT_TRUE(waitFor(EventKind::positionData)) << "asked again half a second later";
            settle();
            EXPECT_TRUE(vm->positionDatas.empty());
            EXPECT_NE(users->available("tok-ud", "USDT"), before) << "the margin came back to the account";
        } else {
            RunLoop::advance(1);
            settle();
            EXPECT_EQ(count(EventKind::positionData), 0) << "nothing to ask again";
            EXPECT_EQ(users->available("tok-ud", "USDT"), before);
            ASSERT_EQ(fetchPositions().size(), 1u);
            EXPECT_EQ(vm->positionDatas[0].canCloseVolume, position.canCloseVolume);
        }
    }
}

TEST_F(HomeViewModelSends, MarginModeAndLeverageFollowOnlyWhatTheExchangeTook) {
    using Swap::SLMarginMode;
    // Contract 1 holds an order and a position, so its margin mode is locked;
    // contract 2 holds nothing.
    struct Case {
        const char* name;
        std::int64_t contract;
        std::optional<SLMarginMode> mode;  // else the leverage
        const char* level;
        bool taken;
        std::int64_t marginModel;  // as the settings show it afterwards
        const char* nowLevel;
    };
    // The order matters, as each row starts from what the one before left. Contract 2 goes from
    // cross (1) to isolated (2), its leverage from 20 to 10; the refused 999 leaves 10, and the
    // last row returns to 1 with the leverage kept.
    const Case cases[] = {
        {"isolated where orders rest", 1, SLMarginMode::fixed, "", false, 1, "20"},
        {"isolated on an empty contract", 2, SLMarginMode::fixed, "", true, 2, "20"},
        {"a leverage in range", 2, std::nullopt, "10", true, 2, "10"},
        {"a leverage out of range", 2, std::nullopt, "999", false, 2, "10"},
        {"cross again", 2, SLMarginMode::cross, "", true, 1, "10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (shown() != c.contract) {
            const long before = count(EventKind::updateUserConfig);
            vm->setCurrentItemModel(Swap::EXSwapItemModel{c.contract, c.contract == 1 ? "BTC-USDT" : "ETH-USDT"});
            ASSERT_TRUE(waitFor(EventKind::updateUserConfig, before + 1));
        }
        settle();
        events.clear();
        // Starts empty so that a callback that never came is told apart from one that answered
        // false.
        std::optional<bool> answered;
        if (c.mode) {
            vm->changeMarginMode(*c.mode);
        } else {
            vm->changeLeverage(c.level, [&](bool taken) { answered = taken; });
        }
        settle();
        if (!c.mode) {
            EXPECT_EQ(answered, c.taken);
        }
        EXPECT_EQ(count(EventKind::updateUserConfig), c.taken ? 1 : 0) << "the settings asked again once taken";
        // Checked for the refused rows too: the page sends the request regardless and it is the
        // exchange that turns it down.
        const auto request = api->lastRequest(c.mode ? "user/margin_model_edit" : "user/level_edit");
        ASSERT_TRUE(request);
        EXPECT_EQ(request->numberParam("contractId", 0), c.contract);
        EXPECT_EQ(vm->currentUserConfig.marginModel, c.marginModel);
        EXPECT_EQ(vm->currentUserConfig.nowLevel, c.nowLevel);
        EXPECT_EQ(toasts->failures.empty(), c.taken) << "a refusal is shown";
        toasts->failures.clear();
    }
}

TEST_F(HomeViewModelSends, AContractAccountOpensOnlyForAUserTheExchangeAdmits) {
    struct Case {
        const char* token;
        const char* authLevel;
        bool opened;
    };
    for (const Case& c : {Case{"tok-fresh", "1", true}, Case{"tok-unverified", "0", false}}) {
        SCOPED_TRACE(c.token);
        logIn(c.token);
        users->setIdentity(c.token, c.authLevel, "0");
        bool opened = false;
        // The callback reports success alone; for the user who is turned down it is not called and
        // opened stays false.
        vm->openContractAccount([&] { opened = true; });
        settle();
        EXPECT_EQ(opened, c.opened);
        EXPECT_EQ(api->lastRequest("user/create_co_id").has_value(), true);
        // An order tells whether the exchange holds an account for the user now.
        const auto placed = placeLimitBuy(2, "100", "1");
        EXPECT_EQ(placed.error.has_value(), !c.opened);
        if (placed.error) {
            EXPECT_EQ(placed.error->message, "Open a contract account first");
        }
        // Called for the time it lets pass, so that this round's toast is gone before the next
        // user logs in; its text is not needed.
        toast();
    }
}

}  // namespace
