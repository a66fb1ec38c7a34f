// The trading page's body: its lists by index, numbered titles, the table
// header's height, the pause of live updates while scrolled, and a title tap
// while logged out.
#include "swap/tradescreen/EXContractHomeView.hpp"

#include <gtest/gtest.h>

#include "libs/segmentedtitle/SegmentedTitleDataSource.hpp"
#include "swap/core/EXSwapPlatformSDK.hpp"
#include "swap/models/EXContractAccountRecords.hpp"
#include "swap/orderentry/EXSwapMarkOrderViewModel.hpp"
#include "swap/trading/EXContractHomeViewModel.hpp"
#include "swap/trading/EXContractNewSectionHeaderView.hpp"
#include "swap/tradescreen/EXContactHomeOrderListView.hpp"
#include "swap/tradescreen/EXContractHomeHeaderView.hpp"
#include "swap/orderentry/EXContractMakeOrderView.hpp"
#include "swap/trading/EXAvailableView.hpp"
#include "swap/ui/SLSwapDetailViews.hpp"
#include "swap/ui/EXPagingView.hpp"
#include "tests/swap/ui/SwapUIFixture.hpp"
#include "tests/swap/core/FakeSwapPlatformHost.hpp"

namespace homeview {

using platform::RunLoop;
using Kind = Swap::EXContractEvent::Kind;

// Each test gets a fresh view model and a 375 by 700 page inside the fixture's window, so widths,
// offsets and header heights come from a view that has really been laid out.
class HomeView : public swapui::SwapUIFixture {
protected:
    void SetUp() override {
        SwapUIFixture::SetUp();
        vm = Swap::EXContractHomeViewModel::create();
        home = Swap::EXContractHomeView::create(vm);
        home->setFrame({0, 0, 375, 700});
        window->rootViewController()->view()->addSubview(home);
        // Work queued while the page was built runs first, and the layout pass follows, so a test
        // starts from a settled page and not from half-applied frames.
        RunLoop::runPending();
        window->layoutIfNeeded();
    }
    // The members are let go in the reverse order of their creation, the view before its view
    // model, and both before the base fixture takes its part down.
    void TearDown() override {
        home.reset();
        vm.reset();
        SwapUIFixture::TearDown();
    }
    // Reads the titles the segmented bar draws, which carry the counts; home->titles holds the
    // plain ones. An index out of range makes at() throw, which fails the test.
    std::string title(int i) const { return home->dataSource()->titles.at(static_cast<std::size_t>(i)); }
    static std::string text(const char* key) { return Swap::EXLanguageTools::getString(key); }

    std::shared_ptr<Swap::EXContractHomeViewModel> vm;
    std::shared_ptr<Swap::EXContractHomeView> home;
};

TEST_F(HomeView, ListsByIndexAreCreatedOnTheViewModelWithTheirKinds) {
    auto& paging = *home->pagingView();
    EXPECT_EQ(home->numberOfListsInPagingView(paging), 3);
    const Swap::EXSwapTransactionPriceType kinds[] = {Swap::EXSwapTransactionPriceType::position,
                                                      Swap::EXSwapTransactionPriceType::limit,
                                                      Swap::EXSwapTransactionPriceType::plan};
    // Each index is asked for twice: the second call has to return the very same list, so a list
    // keeps its state when the pager asks again.
    for (int i = 0; i < 3; ++i) {
        auto list = std::dynamic_pointer_cast<Swap::EXContactHomeOrderListView>(home->initListAtIndex(paging, i));
        ASSERT_TRUE(list);
        EXPECT_EQ(list->transactionPriceType, kinds[i]);
        EXPECT_EQ(list->viewModel, vm);
        EXPECT_EQ(list, home->initListAtIndex(paging, i)) << "one list per index";
    }
    // Index 3 lies past the last of the three lists. The page still answers with a list view, but
    // one that is not tied to the view model.
    auto other = std::dynamic_pointer_cast<Swap::EXContactHomeOrderListView>(home->initListAtIndex(paging, 3));
    ASSERT_TRUE(other);
    EXPECT_FALSE(other->viewModel);
    EXPECT_EQ(home->heightForPinSectionHeaderInPagingView(paging), 46);
    EXPECT_EQ(home->viewForPinSectionHeaderInPagingView(paging), home->secionHeader());
}

TEST_F(HomeView, TitlesCountTheListsOnlyWhileLoggedIn) {
    // Only the vector sizes matter here, so default elements will do. The current orders stay
    // empty on purpose, to show that a count of zero is still written as " (0)".
    vm->positionDatas.resize(3);
    vm->planEntrustmentData.resize(2);
    // The data was filled in directly, so the events that normally announce it are sent by hand.
    // With no active account the titles must come out without counts.
    for (auto kind : {Kind::positionData, Kind::currentEntrustmentData, Kind::planEntrustmentData})
        vm->wsEventSubject.onNext(Swap::EXContractEvent::plain(kind));
    EXPECT_EQ(title(0), text("cp_order_text1"));
    EXPECT_EQ(title(2), text("cp_order_text3"));

    // Assigning the account is all the login this test needs. The same events are then sent again,
    // and the same data now gives 3, 0 and 2 behind the titles.
    Swap::EXSwapPlatformSDK::shared().activeAccount = Swap::EXSwapAccount{"tok"};
    for (auto kind : {Kind::positionData, Kind::currentEntrustmentData, Kind::planEntrustmentData})
        vm->wsEventSubject.onNext(Swap::EXContractEvent::plain(kind));
    EXPECT_EQ(title(0), text("cp_order_text1") + " (3)");
    EXPECT_EQ(title(1), text("cp_order_text2") + " (0)");
    EXPECT_EQ(title(2), text("cp_order_text3") + " (2)");
    EXPECT_EQ(home->titles[0], text("cp_order_text1")) << "the plain titles stay";
    // The events received while logged in leave the flag set, and logSuccess clears it again. The
    // order of these checks matters, since the flag is read on both sides of that event.
    EXPECT_TRUE(home->refreshedAsset);
    vm->wsEventSubject.onNext(Swap::EXContractEvent::plain(Kind::logSuccess));
    EXPECT_FALSE(home->refreshedAsset);
}

TEST_F(HomeView, TheTableHeaderIsThePageHeaderAndFollowsItsHeight) {
    auto header = home->pagingHeader();
    auto& paging = *home->pagingView();
    EXPECT_EQ(home->tableHeaderViewInPagingView(paging), header);
    EXPECT_EQ(header->viewModel, vm);
    // The height before anything has reported one: the header's own height for false plus 434. The
    // two steps below each replace it.
    EXPECT_EQ(home->tableHeaderViewHeightInPagingView(paging),
              Swap::EXContractHomeHeaderView::getHeaderHeight(false) + 434);
    // Calls the header's height callback by hand, as if its content had grown. The page must
    // report the new 300 from then on.
    header->headHightChangeBlock(300);
    EXPECT_EQ(home->tableHeaderViewHeightInPagingView(paging), 300);
    // A fractional height shows where it is cut: the header's frame keeps 420.6, while the height
    // given to the pager is 420, so it is truncated and not rounded up to 421.
    home->reloadHeaderWith(420.6);
    EXPECT_EQ(header->frame().height(), 420.6);
    EXPECT_EQ(header->frame().width(), 375);
    EXPECT_EQ(home->tableHeaderViewHeightInPagingView(paging), 420);
    EXPECT_EQ(paging.mainTableView()->tableHeaderView(), header);
}

TEST_F(HomeView, LiveUpdatesPauseWhileTheHeaderIsScrolledAway) {
    // A header of 200 makes the offsets below easy to read: 120 leaves 80 of it in view, and 200
    // leaves nothing.
    home->reloadHeaderWith(200);
    auto& paging = *home->pagingView();
    auto& table = *paging.mainTableView();
    home->mainTableViewWillBeginDragging(paging);
    EXPECT_TRUE(vm->isScrolling);
    table.setContentOffset({0, 120});
    // The false says that no deceleration follows, so the movement ends here. With 80 of the
    // header still in view, updates may resume at once.
    home->mainTableViewDidEndDragging(paging, false);
    EXPECT_FALSE(vm->isScrolling) << "part of the header shows";
    // The offset has not changed since the last check; the scroll callback alone is enough to
    // pause updates again.
    home->mainTableViewDidScroll(paging);
    EXPECT_TRUE(vm->isScrolling);
    table.setContentOffset({0, 200});
    home->mainTableViewDidEndDecelerating(paging);
    EXPECT_TRUE(vm->isScrolling) << "the header is out of sight";
    // The end of a scrolling animation lifts the pause even at offset 200, where the end of a
    // deceleration has just kept it.
    home->mainTableViewDidEndScrollingAnimation(paging);
    EXPECT_FALSE(vm->isScrolling);
}

TEST_F(HomeView, ATitleTapAsksALoggedOutUserToLogIn) {
    // The fake host counts login requests. The first call, without an account, raises the count to
    // 1; the second, with one, must leave it there.
    auto host = swaphosttest::FakeSwapPlatformHost::install();
    auto& bar = *home->secionHeader()->segmentedView();
    home->didSelectedItemAt(bar, 1);
    EXPECT_EQ(host->logins, 1);
    Swap::EXSwapPlatformSDK::shared().activeAccount = Swap::EXSwapAccount{"tok"};
    home->didClickSelectedItemAt(bar, 1);
    EXPECT_EQ(host->logins, 1);
}

TEST_F(HomeView, BalancesShowZeroWithoutAnAccountEntryAndNothingWithoutAContract) {
    // The captions are read before the first update, so that the later comparison would catch a
    // figure written into the wrong label of the pair.
    const std::string totalCaption = home->pagingHeader()->totalAssetView()->bottomLabel()->text();
    const std::string availableCaption = home->pagingHeader()->availableAssetView()->bottomLabel()->text();
    // With no contract chosen there is no margin coin to show a balance for, so the texts are
    // empty and not "0".
    home->updateAsset();
    EXPECT_EQ(home->availableAssetText(), "");
    EXPECT_EQ(home->pagingHeader()->totalAssetView()->topLabel()->text(), "");
    Swap::EXContractsModel btc;
    btc.instrument_id = 1;
    btc.symbol = btc.contractName = "BTC-USDT";
    btc.margin_coin = btc.marginCoin = "USDT";
    btc.afterFill();
    // The contract has to be in the shared table before the item with the same id 1 is selected,
    // because the item carries only an id and a name and no margin coin.
    Swap::EXSwapPublicInfo::shared().setSwapInfo({btc});
    vm->setCurrentItemModel(Swap::EXSwapItemModel{1, "BTC-USDT"});
    home->updateAsset();
    EXPECT_EQ(home->pagingHeader()->availableAssetView()->topLabel()->text(), "0");
    EXPECT_EQ(home->pagingHeader()->makeOrderView()->avilabelView->availableAssetLabel->text(), "0 USDT");
    // The figures go over their captions, which stay.
    EXPECT_EQ(home->pagingHeader()->totalAssetView()->bottomLabel()->text(), totalCaption);
    EXPECT_EQ(home->pagingHeader()->availableAssetView()->bottomLabel()->text(), availableCaption);
    EXPECT_FALSE(availableCaption.empty());

    // A configuration reply that says neither open nor not: the balance is
    // not known, which is no zero.
    const auto form = home->pagingHeader()->makeOrderView();
    // The two readable replies come last, so the loop also proves that "--" gives way to "0" once
    // a known answer arrives. "NaN", "" and "abc" all count as unknown.
    for (const char* said : {"NaN", "", "abc", "1", "0"}) {
        Swap::SLUserConfig config;
        config.openContract = said;
        // The settings are stored first and the balances updated after, since updateAsset() is
        // handed no config and has to find the stored one.
        config.storeSettings();
        home->updateAsset();
        const bool unknown = std::string(said) != "0" && std::string(said) != "1";
        SCOPED_TRACE(said);
        EXPECT_EQ(home->pagingHeader()->availableAssetView()->topLabel()->text(), unknown ? "--" : "0");
        EXPECT_EQ(form->avilabelView->availableAssetLabel->text(), unknown ? "-- USDT" : "0 USDT");
        // The form may have no view model yet; the labels are checked either way, the model's own
        // flag only when there is one.
        if (const auto& model = form->makeOrderViewModel()) {
            EXPECT_EQ(model->balanceUnreadable(), unknown);
        }
    }
    // The stored settings are shared beyond this page, so they are dropped here and do not reach
    // the next test.
    Swap::SLUserConfig::forgetSettings();
    EXPECT_FALSE(Swap::SLUserConfig::accountUnreadable());
}

}  // namespace homeview
