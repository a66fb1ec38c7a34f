/*
 * Covers the order chat and the order history records without a server. The chat tests go from the
 * text of an outgoing frame and the stream path, through the choice of counterparty and the
 * filtering of incoming frames, to merging history, length limits and the cells that show the
 * rows. Much of this depends on the shared user entity, which decides whose side a message is on,
 * so tests that need a viewer install a fresh one first. The history tests check how times are
 * normalised and which filters are offered.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/foundation/Json.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/otc/EXOTCHistoryListVc.hpp"
#include "tradehall/otc/OTCTalkDetailsView.hpp"
#include "tradehall/otc/OTCTalkTC.hpp"
#include "tradehall/otc/OTCTalkVC.hpp"

using namespace Tradehall;

namespace {

// Order "O-9" between buyer "7" (the viewer unless a test says otherwise) and seller "8".
EXOTCOrderDetailModel chatOrder() {
    // The parse result is dereferenced unchecked, so this literal has to stay valid JSON with an
    // object at its root.
    return EXOTCOrderDetailModel::fromDictionary(
        *platform::json::parse(
             R"({"sequence": "O-9", "status": "2", "totalPrice": "100", "paycoin": "CNY",
            "buyer": {"uid": "7", "otcNickName": "Bea"}, "seller": {"uid": "8", "otcNickName": "Sol"}})")
             ->object());
}

std::shared_ptr<OTCTalkVC> chatScreen(const std::string& viewer) {
    // A new entity keeps a user left by an earlier test out of this one. The uid must be set
    // before the order is handed over, because setDetailEntity picks the counterparty by comparing
    // it with the buyer and seller.
    UserInfoEntity::entity() = std::make_shared<UserInfoEntity>();
    UserInfoEntity::entity()->uid = viewer;
    auto talk = OTCTalkVC::create();
    talk->setDetailEntity(chatOrder());
    return talk;
}

std::string chatFrameText(const std::string& from, const std::string& to, const std::string& content,
                          const std::string& order = "O-9", const std::string& chatId = "501") {
    // The arguments are pasted in without escaping, so a quote or backslash in one of them would
    // make the frame invalid JSON.
    return R"({"type": "message", "chatId": ")" + chatId + R"(", "message": {"from": ")" + from + R"(", "to": ")" + to +
           R"(", "content": ")" + content + R"(", "time": "1766102400000", "orderId": ")" + order + R"("}})";
}

std::string chatRepeat(const char* grapheme, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i) out += grapheme;
    return out;
}

}  // namespace

TEST(OtcChat, TheOutgoingFrameHasEveryKeyAsTextAndAnExponentFreeMillisecondTime) {
    const auto frame = otcChatFrame("", "7", "8", "  paid ", 1766102400123.5, "O-9");
    EXPECT_NE(frame.find('\n'), std::string::npos) << "pretty-printed";
    const auto value = platform::json::parse(frame);
    ASSERT_TRUE(value && value->object());
    EXPECT_EQ(*value->find("type")->string(), "message");
    EXPECT_EQ(*value->find("chatId")->string(), "");
    const auto* message = value->find("message");
    ASSERT_TRUE(message && message->object());
    EXPECT_EQ(*message->find("from")->string(), "7");
    EXPECT_EQ(*message->find("to")->string(), "8");
    EXPECT_EQ(*message->find("content")->string(), "  paid ") << "sent exactly as typed";
    EXPECT_EQ(*message->find("orderId")->string(), "O-9");
    // The half millisecond survives: the time is written as the shortest plain decimal, not
    // rounded to a whole number.
    EXPECT_EQ(*message->find("time")->string(), "1766102400123.5");
    // Default number formatting would turn a value such as 1e12 into "1e+12", which is why the
    // text is searched for an exponent letter.
    for (const double ms : {1766102400000.0, 1e12, 1766102400123.25})
        EXPECT_EQ(otcChatTimeText(ms).find_first_of("eE"), std::string::npos) << ms;
}

TEST(OtcChat, TheStreamAddressIsUrlSafeAndKeepsTheTwoUidsApart) {
    // Bytes that standard Base64 writes with "+", "/" and "=".
    const auto path = otcChatStreamPath("\xfb\xff", "\xfe");
    EXPECT_EQ(path.find_first_of("+/="), std::string::npos) << path;
    // Standard Base64 gives "+/8=" and "/g==" for these two ids. The path swaps "+" for "-" and
    // "/" for "_", drops the padding and joins the parts with a dot.
    EXPECT_EQ(path, "-_8._g");
    // Joined as they are, both pairs would read "12345". The dot is not in the Base64 alphabet, so
    // it marks where the first uid ends.
    EXPECT_NE(otcChatStreamPath("12", "345"), otcChatStreamPath("123", "45"));
    EXPECT_EQ(otcChatStreamPath("100", "200"), "MTAw.MjAw");
}

TEST(OtcChat, TheCounterpartyIsTheBuyerWhenTheUserSellsElseTheSeller) {
    EXPECT_EQ(chatScreen("8")->uid, "7");
    EXPECT_EQ(chatScreen("7")->uid, "8");
    EXPECT_EQ(chatScreen("99")->uid, "8") << "neither party talks to the seller";
    // The shared pointer itself is emptied here, so setDetailEntity has to cope with there being
    // no user at all.
    UserInfoEntity::entity().reset();
    auto talk = OTCTalkVC::create();
    talk->setDetailEntity(chatOrder());
    EXPECT_EQ(talk->uid, "") << "no user, no counterparty";
}

TEST(OtcChat, OnlyThisOrdersMessagesBetweenItsPartiesAreListedAndTheEchoGivesTheChatId) {
    auto talk = chatScreen("7");
    auto& ws = *talk->wsSharedInstance();
    struct Case {
        std::string frame;
        bool listed;
        const char* why;
    };
    const Case cases[] = {
        {chatFrameText("7", "8", "first", "O-9", "501"), true, "the user's own echo"},
        {chatFrameText("8", "7", "answer", "O-9", "501"), true, "the counterparty"},
        {chatFrameText("8", "7", "other order", "O-10"), false, "another order of the same pair"},
        {chatFrameText("9", "7", "stranger"), false, "a third party"},
        {chatFrameText("8", "7", ""), false, "empty content"},
        {"not json", false, "not JSON"},
        {R"({"message": "text"})", false, "no message object"},
    };
    // Grows only for frames that should be listed. Comparing after each frame shows which one was
    // wrongly added or dropped, where a single total at the end could hide two errors that cancel
    // out.
    std::size_t rows = 0;
    for (const auto& c : cases) {
        talk->websocketDidReceiveMessage(ws, c.frame);
        if (c.listed) ++rows;
        EXPECT_EQ(talk->talkDetailsView()->tableViewRowDatas.size(), rows) << c.why;
    }
    EXPECT_EQ(talk->talkDetailsView()->tableViewRowDatas.front().chatId, "501");
}

TEST(OtcChat, HistoryKeepsLiveMessagesItLacksAndHoldsNoneTwice) {
    auto row = [](const char* from, const char* content, const char* time) {
        OTCTalkEntity e;
        e.from = from;
        // The two parties are "7" and "8", so the receiver follows from the sender.
        e.to = std::string(from) == "7" ? "8" : "7";
        e.content = content;
        e.time = time;
        return e;
    };
    const std::vector<OTCTalkEntity> history = {row("7", "hello", "2026-01-01 10:00:00"),
                                                row("8", "paid?", "2026-01-01 10:00:05")};
    // The first live row equals the second history row in sender, content and time, so it counts
    // as the same message; the other exists only in the live list.
    const std::vector<OTCTalkEntity> live = {row("8", "paid?", "2026-01-01 10:00:05"),
                                             row("8", "said while the reply was on its way", "2026-01-01 10:00:09")};
    const auto merged = OTCTalkVC::mergedHistory(history, live);
    // Two history rows and two live ones with one in common leave 2 + 2 - 1 = 3, history first and
    // the extra live row after it.
    ASSERT_EQ(merged.size(), 3u);
    EXPECT_EQ(merged[0].content, "hello");
    EXPECT_EQ(merged[1].content, "paid?");
    EXPECT_EQ(merged[2].content, "said while the reply was on its way");
    EXPECT_EQ(OTCTalkVC::mergedHistory({}, live).size(), 2u);
}

TEST(OtcChat, LengthLimitsCountUserPerceivedCharacters) {
    struct Case {
        OTCTalkType type;
        std::string text;
        std::optional<std::string> refusal;
    };
    // A limit is inclusive: 300 passes and 301 is refused. A flag is two code points in eight
    // bytes, so 300 flags take 2400 bytes and still pass. An "e" with a combining accent is two
    // code points but one character, so 301 of them are refused for being 301, not 602.
    const Case cases[] = {
        {OTCTalkType::user, chatRepeat("a", 300), std::nullopt},
        {OTCTalkType::user, chatRepeat("a", 301), "otc_more_300"},
        {OTCTalkType::user, chatRepeat("\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA", 300), std::nullopt},  // 300 flags
        {OTCTalkType::user, chatRepeat("e\xCC\x81", 301), "otc_more_300"},
        {OTCTalkType::service, chatRepeat("b", 500), std::nullopt},
        {OTCTalkType::service, chatRepeat("b", 501), "otc_more_500"},
    };
    for (const auto& c : cases) EXPECT_EQ(OTCTalkVC::lengthRefusal(c.type, c.text), c.refusal) << c.text.size();
}

TEST(OtcChat, RowsPickTheirSideByWhoWroteThem) {
    UserInfoEntity::entity() = std::make_shared<UserInfoEntity>();
    UserInfoEntity::entity()->uid = "7";
    auto details = OTCTalkDetailsView::create();
    details->detailEntity = chatOrder();
    auto message = [](const char* from, const char* to) {
        OTCTalkEntity e;
        e.from = from;
        e.to = to;
        e.content = "hi";
        // Stores the height that the table later returns for this row; it depends on the content,
        // so it is called after the content is set.
        e.setHeight();
        return e;
    };
    // The viewer is "7": the first row is written by the viewer, the second is addressed to the
    // viewer, and the third, from "8" to "9", does not involve the viewer.
    details->tableViewRowDatas = {message("7", "8"), message("8", "7"), message("8", "9")};
    auto& table = *details->tableView;
    EXPECT_TRUE(std::dynamic_pointer_cast<OTCMyTalkTC>(details->cellForRowAtIndexPath(table, {0, 0})));
    EXPECT_TRUE(std::dynamic_pointer_cast<OTCOtherTalkTC>(details->cellForRowAtIndexPath(table, {0, 1})));
    auto neither = details->cellForRowAtIndexPath(table, {0, 2});
    EXPECT_FALSE(std::dynamic_pointer_cast<OTCTalkTC>(neither)) << "a row of neither party is empty";
    EXPECT_EQ(details->heightForRowAtIndexPath(table, {0, 2}), details->tableViewRowDatas[2].cellHeight);

    // From here the same table reads serviceTableViewRowDatas instead of the chat rows. In these
    // entries userType decides the side, "2" for the user's own, and contentType tells text, "1",
    // from a picture, "2".
    details->type = OTCTalkType::service;
    OTCServiceEntity mine, service, picture;
    mine.userType = "2";
    mine.contentType = "1";
    mine.replayContent = "receipt attached";
    service.userType = "1";
    service.contentType = "1";
    service.replayContent = "We are checking";
    picture.userType = "1";
    picture.contentType = "2";
    picture.replayContent = "http://pics.example/p.jpg";
    details->serviceTableViewRowDatas = {mine, service, picture};
    EXPECT_TRUE(std::dynamic_pointer_cast<OTCMyTalkTC>(details->cellForRowAtIndexPath(table, {0, 0})));
    auto other = std::dynamic_pointer_cast<OTCOtherTalkTC>(details->cellForRowAtIndexPath(table, {0, 1}));
    ASSERT_TRUE(other);
    EXPECT_FALSE(other->contentLabel->isHidden());
    auto pictureCell = std::dynamic_pointer_cast<OTCOtherTalkTC>(details->cellForRowAtIndexPath(table, {0, 2}));
    ASSERT_TRUE(pictureCell);
    EXPECT_FALSE(pictureCell->imgV->isHidden());
    EXPECT_TRUE(pictureCell->contentBackView->isHidden()) << "a picture entry has no bubble";
    EXPECT_EQ(pictureCell->imgV->frame().size.width, 100);
}

TEST(OtcChat, AShortMessagesBubbleHugsItsTextAndALongOneWrapsAtTheBubbleWidth) {
    UserInfoEntity::entity() = std::make_shared<UserInfoEntity>();
    UserInfoEntity::entity()->uid = "7";
    OTCMyTalkTC cell(OTCMyTalkTC::kIdentifier);
    OTCTalkEntity word;
    word.from = "7";
    word.content = "ok";
    word.setHeight();
    cell.configure(word, chatOrder());
    EXPECT_LT(cell.textSize().width, 40);
    // The bubble is 20 wider than its text, so a short word gives a narrow bubble instead of one
    // at full width.
    EXPECT_DOUBLE_EQ(cell.contentBackView->frame().size.width, cell.textSize().width + 20);
    OTCTalkEntity longer = word;
    longer.content = chatRepeat("long words wrap ", 40);
    // The copy still carries the height worked out for "ok", so it has to be measured again after
    // the text changes.
    longer.setHeight();
    cell.configure(longer, chatOrder());
    // Forty repeats of 16 characters make 640, far too many for one line, so the width stops at
    // the limit and the height grows instead.
    EXPECT_DOUBLE_EQ(cell.textSize().width, OTCChatRows::textWidth());
    EXPECT_GT(cell.textSize().height, 40);
}

TEST(OtcHistoryRecords, MillisecondTimesKeepTheirSecondsAndOnlyNumbersShowATime) {
    auto item = [](const char* createTime) {
        const auto text = std::string(R"({"createTime": ")") + createTime + R"("})";
        return makeRecord<EXOTCHistoryListItem>(*platform::json::parse(text)->object()).value();
    };
    // A thirteen-digit time is in milliseconds and loses its last three digits; a ten-digit one is
    // already in seconds and stays as it is.
    EXPECT_EQ(item("1766102400123").createTime, "1766102400");
    EXPECT_EQ(item("1766102400").createTime, "1766102400");
    EXPECT_EQ(item("1766102400123").timeText(), item("1766102400").timeText());
    EXPECT_EQ(item("1766102400").timeText().size(), 11u) << "MM/dd HH:mm";
    EXPECT_EQ(item("soon").timeText(), "");
    EXPECT_EQ(item("").timeText(), "");
    // Here the time is a JSON number rather than text and is shortened the same way. The second
    // order has no createTime and still makes a row.
    const auto page = EXOTCHistoryModel::fromDictionary(
        *platform::json::parse(
             R"({"count": 2, "orderList": [{"sequence": "1", "createTime": 1766102400000}, {"sequence": "2"}]})")
             ->object());
    ASSERT_EQ(page.orderList.size(), 2u);
    EXPECT_EQ(page.orderList[0].createTime, "1766102400");
}

TEST(OtcHistoryRecords, TheFilterOffersFourSectionsAndNeverTheStatesSixAndSeven) {
    auto list = EXOTCHistoryListVc::create();
    const auto sections = list->filterDataSource();
    // Fatal on purpose, as the lines below index the sections directly.
    ASSERT_EQ(sections.size(), 4u);
    EXPECT_EQ(sections[0]->leftKey, "tradeType");
    EXPECT_EQ(sections[1]->leftKey, "coinSymbol");
    EXPECT_EQ(sections[1]->rightKey, "payCoin");
    EXPECT_EQ(sections[2]->leftKey, "status");
    std::vector<std::string> values;
    for (const auto& item : sections[2]->items) values.push_back(item->valueKey);
    EXPECT_EQ(values, (std::vector<std::string>{"ALL", "1", "2", "3", "4", "5", "8", "9"}));
    EXPECT_EQ(sections[3]->leftKey, "startTime");
    EXPECT_EQ(sections[3]->rightKey, "endTime");
}

TEST(OtcChat, AMessageNoConnectionTookStaysInTheField) {
    auto talk = chatScreen("7");
    auto& field = talk->talkDetailsView()->talkInputView->textField;
    field->setText("are you there?");
    // chatScreen opens no connection, so sendStr reports false. sendMessage then leaves both the
    // field and the list alone, and the user can try again without retyping.
    EXPECT_FALSE(talk->sendStr("are you there?")) << "no socket, nothing written";
    talk->sendMessage("are you there?", "1");
    EXPECT_EQ(field->text(), "are you there?");
    EXPECT_TRUE(talk->talkDetailsView()->tableViewRowDatas.empty());
}
