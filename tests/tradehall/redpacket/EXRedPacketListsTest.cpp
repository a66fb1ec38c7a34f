/*
 * Checks the red packet record lists from paging to drawn text. The paging tests drive the row
 * container by hand: a request is taken from refresh or more, then answered through apply or lose,
 * and the container decides whether that answer still counts. The other tests feed entities to the
 * row, head and detail code and compare the texts, most of them spelled out in English, so those
 * need the English strings to be active. One test changes the coin catalogue in the shared market
 * manager and puts it back at the end.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "keelbase/net/Pager.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"
#include "tradehall/redpacket/EXReceivedRedPacketDetailVC.hpp"
#include "tradehall/redpacket/EXRedPacketListCells.hpp"
#include "tradehall/redpacket/EXRedPacketRecordLists.hpp"

using namespace Tradehall;

namespace {

// Numbers rows consecutively from a start value, so a comparison of rows also shows which page
// they came from and in what order.
std::vector<int> listPage(int from, int count) {
    std::vector<int> rows;
    for (int i = 0; i < count; ++i) rows.push_back(from + i);
    return rows;
}

// The coin is one the catalogue is not expected to know, so its symbol appears unchanged in the
// amount text.
EXSendOutRedPacketListDetailEntity sentRow(const char* type, const char* status, const char* stime) {
    EXSendOutRedPacketListDetailEntity r;
    r.type = type;
    r.status = status;
    r.stime = stime;
    r.amount = "10";
    r.coinSymbol = "NOSUCHCOIN";
    r.redPacketGetCount = "3";
    r.redPacketAllCount = "10";
    return r;
}

}  // namespace

TEST(RedPacketPaging, PagesAdvanceUntilAShortPageAndAPullDownStartsAgain) {
    using Pages = Keelbase::PagedRows<int>;
    Pages pages{EXRedPacketRecordListView::kPageSize};
    auto ask = pages.refresh();
    EXPECT_EQ(ask.page, 1);
    // A page of 20 rows is a full one, so the list stays open and the next page becomes 2.
    ASSERT_TRUE(pages.apply(ask, listPage(0, 20)));
    EXPECT_EQ(pages.rows.size(), 20u);
    EXPECT_EQ(pages.nextPage(), 2);
    EXPECT_FALSE(pages.lastPageKnown());

    // A failure changes nothing: the next pull asks for the same page.
    ask = *pages.more();
    EXPECT_EQ(ask.page, 2);
    // The lost request has to be reported, because a load-more is not handed out while another is
    // still pending.
    EXPECT_TRUE(pages.lose(ask));
    ask = *pages.more();
    EXPECT_EQ(ask.page, 2);
    ASSERT_TRUE(pages.apply(ask, listPage(20, 5)));
    EXPECT_EQ(pages.rows.size(), 25u);
    EXPECT_EQ(pages.nextPage(), 3);
    EXPECT_TRUE(pages.lastPageKnown()) << "a short page ends the list";

    // An empty page ends it as well and adds nothing.
    Pages full{EXRedPacketRecordListView::kPageSize};
    ASSERT_TRUE(full.apply(full.refresh(), listPage(0, 20)));
    // An empty page still counts as received, so the next page moves on to 3 although no row was
    // added.
    ASSERT_TRUE(full.apply(*full.more(), {}));
    EXPECT_EQ(full.rows.size(), 20u);
    EXPECT_EQ(full.nextPage(), 3);
    EXPECT_TRUE(full.lastPageKnown());

    // A pull-down reopens the list; only its page is shown when it arrives.
    ask = pages.refresh();
    // Asking for page 1 clears the end-of-list mark at once, while the 25 old rows are replaced
    // only by the reply.
    EXPECT_EQ(ask.page, 1);
    EXPECT_FALSE(pages.lastPageKnown());
    EXPECT_EQ(pages.rows.size(), 25u) << "rows stay until the first page arrives";
    ASSERT_TRUE(pages.apply(ask, listPage(100, 20)));
    EXPECT_EQ(pages.rows, listPage(100, 20));
    EXPECT_EQ(pages.nextPage(), 2);
}

TEST(RedPacketPaging, AReplyToAnOlderRequestIsDropped) {
    struct Case {
        const char* what;
        // True makes the second request a refresh, false another load-more; the two have opposite
        // effects on the request already out.
        bool laterFromStart;
        std::vector<int> rows;
        int page;
    };
    // Page 2 is on its way when the list is pulled again.
    const Case cases[] = {{"a pull-down during a load-more", true, listPage(100, 20), 2},
                          {"a second load-more", false,
                           [] {
                               auto rows = listPage(0, 20);
                               for (int v : listPage(50, 20)) rows.push_back(v);
                               return rows;
                           }(),
                           3}};
    for (const auto& c : cases) {
        Keelbase::PagedRows<int> pages{EXRedPacketRecordListView::kPageSize};
        ASSERT_TRUE(pages.apply(pages.refresh(), listPage(0, 20)));
        const auto older = *pages.more();
        // more already returns an optional, as it may have nothing to ask for; wrapping the
        // refresh gives both branches the same type.
        const auto later = c.laterFromStart ? std::optional(pages.refresh()) : pages.more();
        // A second load-more sends nothing: the page out stays the one that counts.
        EXPECT_EQ(pages.current(older), !c.laterFromStart) << c.what;
        EXPECT_EQ(later.has_value(), c.laterFromStart) << c.what;
        if (later) {
            EXPECT_TRUE(pages.apply(*later, listPage(100, 20))) << c.what;
        }
        // After a pull-down the late page 2 is refused and the rows stay 100 to 119. After the
        // refused second load-more it is still accepted, and 50 to 69 follow 0 to 19.
        EXPECT_EQ(pages.apply(older, listPage(50, 20)), !c.laterFromStart) << c.what;
        EXPECT_EQ(pages.rows, c.rows) << c.what;
        EXPECT_EQ(pages.nextPage(), c.page) << c.what;
    }
}

TEST(RedPacketListRows, TheSentRowNamesTheKindTheStateAndTheCounts) {
    struct Case {
        const char* type;
        const char* status;
        std::string name;
        std::string statusLine;
    };
    // The kind is matched as text: only "0" gives identical packets, and "00", empty or unknown
    // values fall back to lucky. A status without a word of its own leaves the leading space
    // before the counts.
    const Case cases[] = {{"0", "1", "Identical packets", " 3/10"},
                          {"1", "2", "Lucky packets", "All claimed 3/10"},
                          {"", "3", "Lucky packets", "Expired 3/10"},
                          {"x", "0", "Lucky packets", " 3/10"},
                          {"00", "", "Lucky packets", " 3/10"}};
    for (const auto& c : cases) {
        const auto texts = EXRedPacketRowTexts::sent(sentRow(c.type, c.status, "1700000000"));
        EXPECT_EQ(texts.name, c.name) << c.type;
        EXPECT_EQ(texts.status, c.statusLine) << c.status;
        EXPECT_EQ(texts.amount, "10 NOSUCHCOIN");
    }
    // Seconds and milliseconds of the same moment give the same day.
    EXPECT_EQ(EXRedPacketRowTexts::sent(sentRow("1", "1", "1700000000")).time,
              EXRedPacketRowTexts::sent(sentRow("1", "1", "1700000000123")).time);
    // Ten characters hold the day alone, without a time of day.
    EXPECT_EQ(EXRedPacketRowTexts::sent(sentRow("1", "1", "1700000000")).time.size(), 10u);
    auto empty = sentRow("1", "1", "1700000000");
    empty.coinSymbol.clear();
    // The separating space stays even when there is no coin symbol to follow it.
    EXPECT_EQ(EXRedPacketRowTexts::sent(empty).amount, "10 ");
}

TEST(RedPacketListRows, TheReceivedRowShowsTheSenderAndHidesTheEnvelope) {
    EXReceivedRedPacketListDetailEntity r;
    r.nickName = "payee";
    r.amount = "2.5";
    r.coinSymbol = "NOSUCHCOIN";
    r.ctime = "1700000000000";
    const auto texts = EXRedPacketRowTexts::received(r);
    EXPECT_EQ(texts.name, "payee");
    EXPECT_EQ(texts.amount, "2.5 NOSUCHCOIN");
    EXPECT_EQ(texts.status, "") << "no rate, no fiat line";

    auto sent = EXBaseCell::create<EXSendOutRedPacketListCell>();
    auto received = EXBaseCell::create<EXReceivedRedPacketListTC>();
    EXPECT_FALSE(sent->imgV->isHidden());
    EXPECT_TRUE(received->imgV->isHidden());
    // The casts give both cells one pointer type, so a single loop can size them and later check
    // the same labels on each.
    for (const auto& cell : {std::static_pointer_cast<EXSendOutRedPacketListCell>(sent),
                             std::static_pointer_cast<EXSendOutRedPacketListCell>(received)}) {
        cell->setFrame({0, 0, 375, 75});
        // No table places these cells, so the test sizes the cell and its content view itself.
        cell->contentView()->setFrame({0, 0, 375, 75});
    }
    sent->setData(sentRow("1", "2", "1700000000"));
    received->setData(r);
    for (const auto& cell : {std::static_pointer_cast<EXSendOutRedPacketListCell>(sent),
                             std::static_pointer_cast<EXSendOutRedPacketListCell>(received)}) {
        // Layout runs after the data is set, so the frames compared are those of the filled
        // labels.
        cell->layoutIfNeeded();
        // The left texts stop short of the right ones.
        EXPECT_LE(cell->nameLabel->frame().maxX(), cell->numLabel->frame().minX());
        EXPECT_LE(cell->timeLabel->frame().maxX(), cell->statusLabel->frame().minX());
    }
    // With the envelope hidden the name moves to the left margin, whereas the sent row starts its
    // name to the right of the image.
    EXPECT_EQ(received->nameLabel->frame().minX(), 15);
    EXPECT_GT(sent->nameLabel->frame().minX(), sent->imgV->frame().maxX());
    // A reused row shows nothing of its last record.
    r.nickName = "friend";
    received->setData(r);
    EXPECT_EQ(received->nameLabel->text(), "friend");
}

TEST(RedPacketListHeads, TotalsReadAsTheServerSentThem) {
    EXSendOutRedPacketHeadEntity sent;
    sent.allAmount = "0.5";
    sent.allCount = "3";
    sent.newCount = "2";
    sent.getCount = "7";
    auto head = EXView::create<EXSendOutRedPacketListHeadView>(platform::CGRect{0, 0, 375, 72});
    EXPECT_EQ(head->amountLabel->text(), "") << "empty before the first reply";
    head->setData(sent);
    EXPECT_EQ(head->amountLabel->text(), "0.5 BTC");
    EXPECT_EQ(head->numLabel->text(), "3 red packets sent");
    EXPECT_EQ(head->invitationRegisterLabel->text(), "Invited 2 people to register");
    EXPECT_EQ(head->receiveNumLabel->text(), "Claimants: 7");

    EXReceivedRedPacketEntity received;
    // A zero total is shown as a number like any other, not left blank as it is before the first
    // reply.
    received.allAmount = "0";
    received.count = "0";
    auto receivedHead = EXView::create<EXReceivedRedPacketListHeadView>(platform::CGRect{0, 0, 375, 72});
    receivedHead->setData(received);
    EXPECT_EQ(receivedHead->amountLabel->text(), "0 BTC");
    EXPECT_EQ(receivedHead->numLabel->text(), "0 red packets received");
}

TEST(RedPacketReceivedDetail, TheStateLineCountsOpenedSharesAlsoAfterExpiry) {
    struct Case {
        const char* status;
        std::optional<std::string> line;
    };
    // States 1 and 3 give the same line from getCount and count. State 2 ignores getCount and
    // names the count and amount instead, and anything else yields no line, which differs from an
    // empty one.
    const Case cases[] = {{"1", "Opened 2/5"},
                          {"3", "Opened 2/5"},
                          {"2", "All 5 packets of 1 NOSUCHCOIN were claimed"},
                          {"0", std::nullopt},
                          {"", std::nullopt}};
    for (const auto& c : cases) {
        EXRedPacketDetailEntity d;
        d.status = c.status;
        d.getCount = "2";
        d.count = "5";
        d.amount = "1";
        d.coinSymbol = "NOSUCHCOIN";
        EXPECT_EQ(receivedPacketStateLine(d), c.line) << c.status;
    }
}

TEST(RedPacketReceivedDetail, ClaimsShowInThePacketsCoinAndAnUnknownStateKeepsTheLine) {
    auto view = EXView::create<EXReceivedRedPacketDetailView>(platform::CGRect{0, 0, 375, 700});
    EXRedPacketDetailEntity d;
    d.status = "1";
    d.getCount = "1";
    d.count = "3";
    d.nickName = "payee";
    d.myAmount = "2.5";
    d.coinSymbol = "NOSUCHCOIN";
    EXRedPacketListDetailEntity claim;
    claim.coinSymbol = "OTHER";
    claim.amount = "2.5";
    // One claim names another coin and one names none; both rows must end up with the packet's own
    // symbol.
    d.mapList = {claim, EXRedPacketListDetailEntity{}};
    view->apply(d);
    ASSERT_EQ(view->tableViewRowDatas.size(), 2u);
    for (const auto& row : view->tableViewRowDatas) EXPECT_EQ(row.coinSymbol, "NOSUCHCOIN");
    EXPECT_EQ(view->headView->nameLabel->text(), "A red packet from payee");
    EXPECT_EQ(view->headView->redPacketDetailLabel->text(), "Opened 1/3");
    EXPECT_EQ(view->headView->amountLabel->text(), "2.5 NOSUCHCOIN");
    EXPECT_EQ(view->headView->promptLabel->text(), "Shown in your coin account");
    // The second apply carries a state without a line, so the head keeps its earlier text, but the
    // claims are still replaced and the table empties.
    d.status = "9";
    d.mapList.clear();
    view->apply(d);
    EXPECT_EQ(view->headView->redPacketDetailLabel->text(), "Opened 1/3");
    EXPECT_TRUE(view->tableViewRowDatas.empty());
}

TEST(RedPacketListRows, TheCoinNameIsTheFirstListedMatchAndFollowsACatalogueChange) {
    auto& vm = *EXAppMarketManager::shared()->marketVm;
    // The manager is shared by the whole test process, so both lists are copied here and restored
    // at the end. The checks in between are EXPECTs, since a failing ASSERT would return before
    // the restore.
    const auto savedCoins = vm.coinList;
    const auto savedFollowed = vm.followCoinList;
    const auto coin = [](const char* name, const char* shown) {
        auto c = std::make_shared<CoinListEntity>();
        c->name = name;
        c->showName = shown;
        return c;
    };
    // DUP occurs twice here and once among the followed coins, which tests both precedences: the
    // first entry wins within a list, and coinList wins over followCoinList.
    vm.coinList = {coin("DUP", "Listed"), coin("DUP", "Listed again")};
    vm.followCoinList = {coin("DUP", "Followed"), coin("ONLYF", "Only followed")};
    vm.rebuildIndexes();
    EXPECT_EQ(redPacketCoinName("DUP"), "Listed");
    EXPECT_EQ(redPacketCoinName("ONLYF"), "Only followed");
    EXPECT_EQ(redPacketCoinName("dup"), "dup") << "names match exactly";
    vm.coinList.clear();
    // Each change to the lists is followed by a rebuild before the next lookup; here the followed
    // entry takes over once the listed ones are gone.
    vm.rebuildIndexes();
    EXPECT_EQ(redPacketCoinName("DUP"), "Followed");
    vm.coinList = savedCoins;
    vm.followCoinList = savedFollowed;
    vm.rebuildIndexes();
}
