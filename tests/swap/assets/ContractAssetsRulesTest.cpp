/*
 * Exercises the contract asset screens' rules: how amounts are cut and masked, which toolbar items
 * appear, how journal pages merge, what a logout clears, which cookies follow a redirect and which
 * coupon addresses open. Models are handed straight to views, pages and the pager, and the outcome
 * is read back from labels, counters or a recording host. Much of the state touched is shared by
 * the whole process, such as the private config, the masking switch and the bundle path. The
 * fixture therefore resets the switch and the path, while a test that fills config fields clears
 * them itself. The last test builds the journal table alone and needs no fixture.
 */
#include <gtest/gtest.h>

#include "tests/support/FakePages.hpp"

#include "keelbase/net/Pager.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "keelbase/foundation/DateTools.hpp"
#include "keelbase/foundation/LanguageHandler.hpp"
#include "libs/refresh/RefreshComponent.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Bundle.hpp"
#include "swap/assets/EXContractAssetRecordCell.hpp"
#include "swap/assets/EXContractAssetsDetailVC.hpp"
#include "swap/assets/EXSwapAssetListVC.hpp"
#include "swap/assets/EXSwapAssetRecords.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/models/EXStoreData.hpp"
#include "swap/models/EXSwapPrivateConfig.hpp"
#include "swap/ui/EXCOCookieWebView.hpp"
#include "tests/support/TestSupport.hpp"
#include "tests/swap/core/FakeSwapPlatformHost.hpp"

namespace {

using namespace Swap;

// Gives its tests English texts from the source tree's resources and starts them with amounts
// visible.
class ContractAssetsRules : public testing::Test {
protected:
    // The resource path and the phone language are in place before `initUserLanguage` runs, so the
    // captions compared below ("Available", "All types") come out in English whatever the
    // machine's own language is.
    void SetUp() override {
        platform::Bundle::setMainPath(testsupport::resourcesDir());
        Keelbase::LanguageHandler::setPhoneLanguage("en_US");
        EXLanguageTools::shareInstance().initUserLanguage();
        EXStoreData::switchAssets(false);
    }
    // The masking switch and the main path outlive a test, so both are put back; a test that ends
    // with amounts hidden would otherwise mask those of the next.
    void TearDown() override {
        EXStoreData::switchAssets(false);
        platform::Bundle::setMainPath({});
    }
    // The three figures not passed in are fixed at 1, 2 and 3. With arguments such as 1.5 and
    // 2.25, a label that reads the wrong field then shows a value the test does not expect.
    static EXContractAssetModel account(std::string coin, std::string available, std::string total) {
        EXContractAssetModel model;
        model.symbol = std::move(coin);
        model.canUseAmount = std::move(available);
        model.totalAmount = std::move(total);
        model.lockAmount = "1";
        model.totalMargin = "2";
        model.isolateMargin = "3";
        return model;
    }
};

TEST_F(ContractAssetsRules, AmountsAreCutToTheCoinsPrecisionWithoutTrailingZeros) {
    // BTC gets four places here; USDT is left out of the map and falls back to eight, as the cases
    // show.
    EXSwapPrivateConfig::shared().coinPrecisionMap = {{"BTC", 4}};
    struct Case {
        const char* amount;
        const char* coin;
        const char* shown;
    };
    // Digits past the precision are dropped, not rounded: 0.99999 at four places gives 0.9999,
    // where rounding would give 1. Negative amounts are cut towards zero, so -2.123456789 ends in
    // 78 and not 79. Trailing zeros go afterwards, and 10 keeps its own zero because it belongs to
    // the whole part.
    const Case cases[] = {{"1.234567899", "USDT", "1.23456789"},
                          {"1.50000000", "USDT", "1.5"},
                          {"0.99999", "BTC", "0.9999"},
                          {"10", "USDT", "10"},
                          {"-2.123456789", "USDT", "-2.12345678"}};
    for (const auto& c : cases) EXPECT_EQ(exsAssetAmount(c.amount, c.coin), c.shown) << c.amount;
    // The map belongs to the shared config, so it is emptied before other tests format BTC.
    EXSwapPrivateConfig::shared().coinPrecisionMap.clear();
}

TEST_F(ContractAssetsRules, HiddenAmountsReadFiveStarsOnEveryFigureButNeverOnACaption) {
    // The same three views serve both passes, which shows that binding again replaces a plain
    // figure with the mask.
    auto cell = std::make_shared<EXContractAssetInfoCell>(platform::UITableViewCellStyle::defaultStyle, "row");
    auto info = EXCOAssetsInfoView::create({0, 0, 375, 72});
    auto header = ESAssetsDetailSectionHeader::create({0, 0, 375, 108});
    const EXContractBlance figures{"Futures (BTC)", "0.5", "≈$13500"};
    for (const bool hidden : {false, true}) {
        // The switch is set before the views are bound, because the texts are read straight after
        // binding.
        EXStoreData::switchAssets(hidden);
        cell->setAssetModel(account("USDT", "1.5", "2.25"));
        info->bindAssetModel(figures);
        header->updateInfo(account("USDT", "1.5", "2.25"), 0);
        const std::string masked = "*****";
        EXPECT_EQ(cell->accountNum->text(), hidden ? masked : "1.5");
        EXPECT_EQ(cell->depositNum->text(), hidden ? masked : "2.25");
        EXPECT_EQ(info->assetsLabel->text(), hidden ? masked : "0.5");
        EXPECT_EQ(info->assetsSubLabel->text(), hidden ? masked : "≈$13500");
        // For the header's five figures the test asks just whether a star appears, so it does not
        // depend on how the plain figures are formatted.
        for (const auto& figure : {header->accountEquityView, header->avivable, header->unrealisedPNLView,
                                   header->walletBalanceView, header->marginBalanceView})
            EXPECT_EQ(figure->bottomLabel()->text().find('*') != std::string::npos, hidden);
        // Captions stay.
        EXPECT_EQ(cell->coinLabel->text(), "USDT");
        EXPECT_EQ(info->titleLabel->text(), "Futures (BTC)");
        EXPECT_EQ(header->avivable->topLabel()->text(), "Available");
    }
}

// Two items are always expected, transfer first and journal second; the coupon is a third that
// needs both a non-empty address and the status "1". A status of "0" and an empty one both leave
// it out.
TEST_F(ContractAssetsRules, TheCouponItemNeedsAnAddressAndItsSwitch) {
    struct Case {
        const char* url;
        const char* status;
        std::size_t items;
    };
    const Case cases[] = {
        {"", "1", 2}, {"https://x/coupon", "0", 2}, {"https://x/coupon", "", 2}, {"https://x/coupon", "1", 3}};
    auto& config = EXSwapPrivateConfig::shared();
    for (const auto& c : cases) {
        config.coCouponSwitchUrl = c.url;
        config.coCouponSwitchUrlStatus = c.status;
        const auto items = EXContractAssetToolBarItem::getSwapToolbars();
        // Stops here on a wrong count, since the next lines index the list.
        ASSERT_EQ(items.size(), c.items) << c.url << " " << c.status;
        EXPECT_EQ(items[0].action, EXContractAssetToolBarAction::co_transfer);
        EXPECT_EQ(items[1].action, EXContractAssetToolBarAction::co_journalAccount);
        // A new bar per case keeps buttons of an earlier case out of the badge count.
        auto bar = SLAssetToolBar::create({0, 0, 375, 84});
        bar->bindToolBarItems(items);
        int badges = 0;
        // Counts the badges that are showing: one when the coupon item is present, none with the
        // two standard items.
        for (const auto& button : bar->iconBtnsContainer) badges += button->newLabel->isHidden() ? 0 : 1;
        EXPECT_EQ(badges, c.items == 3 ? 1 : 0);
    }
    config.coCouponSwitchUrl.clear();
    config.coCouponSwitchUrlStatus.clear();
}

// Walks one pager through full, short, empty, repeated and late pages. `refresh` and `more` hand
// out a request, and `apply` takes the rows only while that request is still the awaited one,
// returning false otherwise.
TEST_F(ContractAssetsRules, PagesReplaceOrAppendAndAStaleReplyNeverLands) {
    // Builds `count` records of one type. The checks below go by row counts, so the type merely
    // tells the batches apart for a reader.
    const auto records = [](int count, const char* type) {
        std::vector<EXContractAssetRecordModel> list(static_cast<std::size_t>(count));
        for (auto& record : list) record.type = type;
        return list;
    };
    Keelbase::PagedRows<EXContractAssetRecordModel> pager{kExsRecordPageSize};
    auto first = pager.refresh();
    ASSERT_TRUE(pager.apply(first, records(20, "5")));
    EXPECT_FALSE(pager.lastPageKnown()) << "a full page of 20 leaves more to load";
    // `more` returns an empty optional once the last page is known, so it may be dereferenced here
    // only because page 1 came back full.
    auto second = *pager.more();
    EXPECT_EQ(second.page, 2);
    EXPECT_FALSE(pager.apply(first, records(20, "5"))) << "a repeated page is dropped";
    // The filter changes while page 2 is out: its late reply is dropped, page 1 of the new filter replaces.
    auto newFilter = pager.refresh();
    EXPECT_EQ(newFilter.page, 1);
    // `second` was issued before the filter changed. If its 20 rows were accepted, records of the
    // old filter would appear under the new one.
    EXPECT_FALSE(pager.apply(second, records(20, "5")));
    ASSERT_TRUE(pager.apply(newFilter, records(19, "1")));
    // 19 rows and not 39: the first page of a refresh replaces what was there.
    EXPECT_EQ(pager.rows.size(), 19u);
    EXPECT_TRUE(pager.lastPageKnown()) << "19 is the last page";
    // The last page is known: nothing more is asked until a pull starts the list again.
    EXPECT_FALSE(pager.more());
    // A pull starts at page 1 and replaces; the next page of it is its page 2, never page 1 again.
    auto pull = pager.refresh();
    ASSERT_TRUE(pager.apply(pull, records(20, "2")));
    auto more = *pager.more();
    EXPECT_EQ(more.page, 2);
    // An empty page is still accepted. It adds nothing, so the 20 rows of page 1 stay.
    ASSERT_TRUE(pager.apply(more, records(0, "2")));
    EXPECT_EQ(pager.rows.size(), 20u);
    pull = pager.refresh();
    ASSERT_TRUE(pager.apply(pull, records(3, "2")));
    EXPECT_EQ(pager.rows.size(), 3u);
    // After the pull replaced 20 rows with 3, the count of pages starts over as well, so the next
    // one is 2.
    EXPECT_EQ(pager.nextPage(), 2);
}

TEST_F(ContractAssetsRules, RecordTypesOfferNoSettlementAndTimesKeepTheirYear) {
    EXContractAssetRecordVM vm;
    std::vector<std::string> raws;
    for (const auto type : vm.orderTypeArray()) raws.emplace_back(rawValue(type));
    // The raw values go to the exchange as the filter; the empty one stands first and pairs with
    // the title "All types". 3 and 4 are not offered.
    EXPECT_EQ(raws, (std::vector<std::string>{"", "1", "2", "5", "6", "7", "8"}));
    EXPECT_EQ(vm.titles().front(), "All types");
    EXPECT_EQ(exsRecordTitleOf("2"), "Transfer out");
    // A type without a title of its own is shown as it came, so an unfamiliar record still has a
    // caption.
    EXPECT_EQ(exsRecordTitleOf("custom text"), "custom text");
    // Half an hour before the new year, a shift between time zones or a lost year would show up at
    // once in the text.
    const auto at = Keelbase::DateTools::dataFromString("2023-12-31 23:30:05", "yyyy-MM-dd HH:mm:ss");
    ASSERT_TRUE(at);
    EXContractAssetRecordModel record;
    // The parsed date counts seconds as a floating-point number while the record carries
    // milliseconds as text. Rounding keeps a tiny binary error from losing a millisecond and with
    // it the last second.
    record.timeLong = std::to_string(static_cast<long long>(std::llround(*at * 1000)));
    EXPECT_EQ(exsRecordNewtime(record), "2023-12-31 23:30:05");
    // Without `timeLong` the record's `ctime` is shown unchanged, even when it is not a date.
    record.timeLong.clear();
    record.ctime = "as sent";
    EXPECT_EQ(exsRecordNewtime(record), "as sent");
}

TEST_F(ContractAssetsRules, TheOpenAccountCheckIsForgottenAtLogout) {
    auto page = EXSwapAssetListVC::create();
    page->loadViewIfNeeded();
    // The state of an open account with one balance is written straight into the model, so no
    // exchange is needed to reach it.
    page->vm->hasOpenContract = true;
    page->vm->accounts = {account("USDT", "1", "1")};
    int recomputed = 0;
    page->accountBlaceCallBlock = [&] { ++recomputed; };
    // The checks follow at once without running the loop, so the page must handle the notification
    // while it is being posted.
    platform::NotificationCenter::defaultCenter().post("Logout_notification_name");
    EXPECT_FALSE(page->vm->hasOpenContract) << "the next user is checked again";
    EXPECT_TRUE(page->vm->accounts.empty());
    // One logout reports once; a second report would recompute the totals twice.
    EXPECT_EQ(recomputed, 1);
    // Logged out, a pull ends at once instead of spinning for a figure that never comes.
    page->refresh();
    EXPECT_EQ(recomputed, 1);
}

TEST_F(ContractAssetsRules, ARedirectCarriesOnlyTheStoresMatchingCookies) {
    testsupport::useFakePages();
    platform::WKWebViewConfiguration configuration;
    // A non-persistent store keeps the cookies in memory, apart from those of other web views.
    configuration.websiteDataStore = platform::WKWebsiteDataStore::nonPersistentDataStore();
    auto& jar = *configuration.websiteDataStore->httpCookieStore();
    // The fields are name, value, host, path and the Secure flag. Only `session` is Secure, and
    // only `other` is bound to a path below the root.
    jar.store({"session", "s1", "own.example", "/", true});
    jar.store({"lang", "en", "own.example", "/", false});
    jar.store({"other", "o1", "far.example", "/app", false});
    auto view = EXCOCookieWebView::create({}, configuration, true);
    // "(none)" tells a request without a Cookie header from one whose header is empty.
    const auto cookie = [](const platform::URLRequest& request) {
        for (const auto& [name, value] : request.headers)
            if (name == "Cookie") return value;
        return std::string("(none)");
    };
    const platform::URLRequest from{"https://own.example/a", {{"Cookie", "inherited=1"}}};
    struct Case {
        const char* to;
        const char* cookies;
    };
    const Case cases[] = {
        {"https://own.example/b", "inherited=1; session=s1; lang=en"},  // same host: kept, the store's added
        {"http://own.example/b", "lang=en"},        // down to http: nothing Secure, nothing inherited
        {"https://far.example/app/x", "other=o1"},  // another host: the first request's cookie stays behind
        {"https://far.example/", "(none)"},         // outside the cookie's path
        {"https://evil.example/", "(none)"},
    };
    for (const auto& c : cases) {
        // The redirected request starts with the headers of the first one, so a cookie that must
        // not travel has to be taken off actively.
        platform::URLRequest next{c.to, from.headers};
        EXPECT_EQ(cookie(view->willPerformHTTPRedirection(from, next)), c.cookies) << c.to;
    }
    // Without the flag the redirect is left as it is.
    auto plain = EXCOCookieWebView::create({}, configuration, false);
    EXPECT_EQ(cookie(plain->willPerformHTTPRedirection(from, {"https://far.example/app/x", from.headers})),
              "inherited=1");
}

// The address comes from the config, so it is checked when tapped: the account must be known to be
// open, the scheme must be https and the host must belong to the exchange's domain.
TEST_F(ContractAssetsRules, TheCouponPageOpensOnlyAsAnHttpsPageOfTheExchangesOwnHosts) {
    auto host = swaphosttest::FakeSwapPlatformHost::install();
    auto& config = EXSwapPrivateConfig::shared();
    config.base_host = "https://api.exchange.example/";
    auto page = EXSwapAssetListVC::create();
    page->loadViewIfNeeded();
    // The item is built by hand, so the handler is tested even for addresses with which the
    // toolbar would not offer it.
    const EXContractAssetToolBarItem coupon{"Trial bonus", "assets_contractbill",
                                            EXContractAssetToolBarAction::co_swapGift};
    config.coCouponSwitchUrl = "https://www.exchange.example/coupon";
    page->handleToolbarAction(coupon);
    EXPECT_TRUE(host->pages.empty()) << "nothing before the account is known to be open";
    page->vm->hasOpenContract = true;
    // In turn: the right host without https, the own domain used merely as the beginning of
    // another one, a scheme that is no page at all, and no address.
    for (const char* refused : {"http://www.exchange.example/coupon", "https://exchange.example.evil.com/coupon",
                                "javascript:alert(1)", ""}) {
        config.coCouponSwitchUrl = refused;
        page->handleToolbarAction(coupon);
    }
    EXPECT_TRUE(host->pages.empty());
    config.coCouponSwitchUrl = "https://www.exchange.example/coupon";
    page->handleToolbarAction(coupon);
    // Exactly one entry shows both that the good address opened and that no refused one was queued
    // for later.
    EXPECT_EQ(host->pages, std::vector<std::string>{"https://www.exchange.example/coupon"});
    config.coCouponSwitchUrl.clear();
    config.base_host.clear();
}

// Both journal screens take their table from one maker: a pull asks from
// the first page, load-more for the next, and what the screen adds goes on
// before the refresh parts.
TEST(ContractJournalTable, APullAsksFromTheStartAndLoadMoreForTheNextPage) {
    // Stands in for a journal screen as data source and delegate. It reports no rows, so the null
    // cell is never put on screen.
    struct Source : platform::UITableViewDataSource, platform::UITableViewDelegate {
        int numberOfRowsInSection(platform::UITableView&, int) override { return 0; }
        platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView&,
                                                           const platform::NSIndexPath&) override {
            return nullptr;
        }
    };
    auto source = std::make_shared<Source>();
    std::vector<bool> asked;
    // Set inside the dressing callback, to prove that it runs while the table has neither header
    // nor footer.
    bool dressedBare = false;
    auto table = exsRecordTable(
        source, source, [&](platform::UITableView& t) { dressedBare = !refresh::header(t) && !refresh::footer(t); },
        [&](bool fromStart) { asked.push_back(fromStart); });
    EXPECT_TRUE(dressedBare);
    // `Source` has two bases, so the cast picks the data source part before the addresses are
    // compared.
    EXPECT_EQ(table->dataSource().get(), static_cast<platform::UITableViewDataSource*>(source.get()));
    // Dequeuing gives the right cell class only if the maker registered it under that identifier.
    EXPECT_TRUE(std::dynamic_pointer_cast<EXContractAssetRecordHeaderCell>(
        table->dequeueReusableCell(EXContractAssetsDetailVC::headerCellReUseID, {0, 0})));
    EXPECT_TRUE(std::dynamic_pointer_cast<EXContractAssetRecordCell>(
        table->dequeueReusableCell(EXContractAssetsDetailVC::cellReUseID, {0, 1})));
    ASSERT_TRUE(refresh::header(*table) && refresh::footer(*table));
    refresh::header(*table)->beginRefreshing();
    // Lets the header's action arrive before the footer starts, which fixes the order of the
    // entries in `asked`.
    platform::RunLoop::advance(1);
    refresh::footer(*table)->beginRefreshing();
    platform::RunLoop::advance(1);
    EXPECT_EQ(asked, (std::vector<bool>{true, false}));
}

}  // namespace
