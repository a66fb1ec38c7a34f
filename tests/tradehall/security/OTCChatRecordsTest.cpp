/*
 * Checks how OTC chat records turn into display values: stamps into local time text, message
 * dictionaries into entity fields, and message text into row heights. Expected heights and times
 * mostly come from the same OTCChatRows helpers the entities are compared with, so these cases pin
 * the wiring, while the stamp table pins the conversion itself against DateTools. A last case
 * covers the defaults of the registration reply.
 */
#include <gtest/gtest.h>

#include <string>

#include "keelbase/foundation/DateTools.hpp"
#include "platform/foundation/Json.hpp"
#include "tradehall/base/core/data/EXLoginModels.hpp"
#include "tradehall/otc/OTCTalkEntity.hpp"

namespace Tradehall {
namespace {

// Text that doesn't parse, or parses to something other than an object, gives an empty object. A
// typo in a test's JSON therefore shows up as empty fields, not as a crash.
platform::Value::Object chatObject(const std::string& text) {
    auto value = platform::json::parse(text);
    return value && value->object() ? *value->object() : platform::Value::Object{};
}

TEST(OTCChatRecords, MillisecondsAndSecondsOfOneMomentShowTheSameTimeAndTenCharactersAreSeconds) {
    struct Row {
        const char* stamp;
        const char* sameAs;
    };
    // 1766102400123 / 1000 is 1766102400 with the rest dropped. Leading zeros do not change the
    // moment, and unreadable or empty text counts as 0. The twenty-digit row is beyond the signed
    // 64-bit maximum of 9223372036854775807, yet has to show the moment of its first ten digits.
    for (const Row& row : {Row{"1766102400123", "1766102400"}, Row{"1766102400", "1766102400"},
                           // Milliseconds round down, never up to the next second.
                           Row{"1766102400999", "1766102400"}, Row{"0001766102400123", "1766102400"},
                           Row{"00000000000", "0"}, Row{"17661024001230000000", "1766102400"},
                           Row{"1766102400123.7", "1766102400"}, Row{"soon", "0"}, Row{"", "0"}})
        EXPECT_EQ(OTCChatRows::displayTime(row.stamp),
                  Keelbase::DateTools::strToTimeString(row.sameAs, "yyyy-MM-dd HH:mm:ss"))
            << row.stamp;
    // The pattern yyyy-MM-dd HH:mm:ss fills 19 characters, so a missing or extra part fails here.
    EXPECT_EQ(OTCChatRows::displayTime("1766102400").size(), 19u);
    // Exactly ten digits are not divided (they would fall back to 1970).
    EXPECT_NE(OTCChatRows::displayTime("1766102400"), OTCChatRows::displayTime("0"));
}

TEST(OTCChatRecords, AStreamItemFillsFromItsMessageObjectOnly) {
    OTCTalkEntity talk;
    // Numbers and strings are mixed on purpose: 11 and "12" both have to arrive as text. type and
    // chatId sit beside the message object, not inside it.
    talk.setEntityWithDict(chatObject(
        R"({"message": {"from": 11, "to": "12", "content": "hello 你好", "time": 1766102400000, "orderId": "o1"},
            "type": "1", "chatId": 77})"));
    EXPECT_EQ(talk.from, "11");
    EXPECT_EQ(talk.to, "12");
    EXPECT_EQ(talk.content, "hello 你好");
    EXPECT_EQ(talk.time, OTCChatRows::displayTime("1766102400"));
    EXPECT_EQ(talk.orderId, "o1");
    EXPECT_EQ(talk.type, "1");
    EXPECT_EQ(talk.chatId, "77");
    EXPECT_DOUBLE_EQ(talk.cellHeight, OTCChatRows::rowHeight("hello 你好"));

    OTCTalkEntity text;
    text.setEntityWithDict(chatObject(R"({"message": "not an object", "type": "2"})"));
    EXPECT_EQ(text.from, "");
    EXPECT_EQ(text.content, "");
    // Without a message object the time stays empty; it is not formatted as moment 0.
    EXPECT_EQ(text.time, "");
    EXPECT_EQ(text.chatId, "") << "a missing chatId reads as empty";

    OTCTalkEntity history;
    // A history record is flat and names its fields fromId, toId and ctime, where the stream item
    // nests from, to and time.
    history.setUserTalkEntity(
        chatObject(R"({"fromId": "1", "toId": "2", "content": "", "ctime": "1766102400", "chatId": "9"})"));
    EXPECT_EQ(history.from, "1");
    EXPECT_EQ(history.chatId, "9");
    EXPECT_DOUBLE_EQ(history.cellHeight, OTCChatRows::rowHeight("")) << "an empty text's height plus 54";
}

TEST(OTCChatRecords, ServiceRowsMeasureTheirTextAndImagesAre148High) {
    std::string longText;
    for (int i = 0; i < 60; ++i) longText += "words 文字 ";
    struct Row {
        const char* contentType;
        std::string content;
        double height;
    };
    // Content type "1" is measured by its text. The other types listed, the empty one included,
    // give 148 even when the text is long.
    for (const Row& row : {Row{"1", "short", OTCChatRows::rowHeight("short")},
                           Row{"1", longText, OTCChatRows::rowHeight(longText)},
                           Row{"2", longText, 148}, Row{"3", "x", 148}, Row{"", "x", 148}}) {
        OTCServiceEntity service;
        auto d = chatObject(R"({"id": 5, "rqId": "r", "userType": "2", "ctime": "1766102400000"})");
        d.set("contentType", platform::Value(row.contentType));
        d.set("replayContent", platform::Value(row.content));
        service.setEntityWithDict(d);
        EXPECT_DOUBLE_EQ(service.cellHeight, row.height) << row.contentType;
        EXPECT_EQ(service.id, "5");
        EXPECT_EQ(service.ctime, OTCChatRows::displayTime("1766102400"));
    }
    EXPECT_GT(OTCChatRows::rowHeight(longText), OTCChatRows::rowHeight("short")) << "long text wraps";
}

TEST(RegistrationCodeCheckReply, MissingFieldsKeepTheirDefaults) {
    const auto empty = EXRegistTwoEntity::fromDictionary({});
    EXPECT_EQ(empty.invitationCode_required, "0");
    EXPECT_EQ(empty.url, "");
    // The number 1 has to read as the text "1", the same form as the default "0".
    const auto full = EXRegistTwoEntity::fromDictionary(chatObject(R"({"invitationCode_required": 1, "url": "u"})"));
    EXPECT_EQ(full.invitationCode_required, "1");
    EXPECT_EQ(full.url, "u");
}

}  // namespace
}  // namespace Tradehall
