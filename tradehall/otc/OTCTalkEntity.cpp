#include "tradehall/otc/OTCTalkEntity.hpp"

#include <algorithm>
#include <string_view>

#include "keelbase/foundation/DateTools.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/TextMeasure.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "platform/text/NSStringDrawing.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"

namespace Tradehall {

namespace {

std::string chatText(const platform::Value::Object& d, std::string_view key) {
    const platform::Value* v = d.find(key);
    if (!v || v->isNull()) return {};
    return v->toText();
}

}  // namespace

namespace OTCChatRows {

platform::CGFloat textWidth() {
    return EXAppUIDefines::screenWidth() - 120;
}

platform::CGFloat rowHeight(const std::string& text) {
    // Wrapped to as many lines as the text needs.
    return Keelbase::textSizeWithFont(text, Keelbase::ThemeFont::BodyRegular(), textWidth(),
                                      platform::NSStringDrawingUsesLineFragmentOrigin)
               .height +
           54;
}

std::string displayTime(const std::string& stamp) {
    if (stamp.size() <= 10) return Keelbase::DateTools::strToTimeString(stamp, "yyyy-MM-dd HH:mm:ss");
    // Milliseconds written as digits alone (as every message's are) lose their
    // last three: the division rounding down, without a decimal for each row
    // of a long chat. Anything else is divided.
    const bool digits = stamp.size() <= 18 && std::all_of(stamp.begin(), stamp.end(), [](char c) {
        return c >= '0' && c <= '9';
    });
    if (!digits)
        return Keelbase::DateTools::strToTimeString(Keelbase::stringByDividingBy(stamp, "1000", 0),
                                                    "yyyy-MM-dd HH:mm:ss");
    std::string_view seconds(stamp.data(), stamp.size() - 3);
    const auto first = seconds.find_first_not_of('0');
    return Keelbase::DateTools::strToTimeString(first == std::string_view::npos ? "0" : seconds.substr(first),
                                                "yyyy-MM-dd HH:mm:ss");
}

}  // namespace OTCChatRows

void OTCTalkEntity::setEntityWithDict(const platform::Value::Object& d) {
    // The frame and its message are read, not kept: a row is read by its
    // fields alone, and a copy of the message cost a burst of frames as much
    // as reading it.
    config(d);
    if (const platform::Value* m = d.find("message"); m && m->object()) setEWD(*m->object());
    type = textIn(d, "type", "");
    chatId = textIn(d, "chatId", "");
}

void OTCTalkEntity::setEWD(const platform::Value::Object& d) {
    from = chatText(d, "from");
    to = chatText(d, "to");
    content = chatText(d, "content");
    time = OTCChatRows::displayTime(chatText(d, "time"));
    orderId = chatText(d, "orderId");
    setHeight();
}

void OTCTalkEntity::setUserTalkEntity(const platform::Value::Object& d) {
    from = chatText(d, "fromId");
    to = chatText(d, "toId");
    content = chatText(d, "content");
    time = OTCChatRows::displayTime(chatText(d, "ctime"));
    orderId = chatText(d, "orderId");
    chatId = chatText(d, "chatId");
    setHeight();
}

void OTCTalkEntity::setHeight() {
    cellHeight = OTCChatRows::rowHeight(content);
}

void OTCServiceEntity::setEntityWithDict(const platform::Value::Object& d) {
    SuperEntity::setEntityWithDict(d);
    config(d);
    id = dictContains("id", "");
    rqId = dictContains("rqId", "");
    replayContent = dictContains("replayContent", "");
    contentType = dictContains("contentType", "");
    userType = dictContains("userType", "");
    ctime = OTCChatRows::displayTime(dictContains("ctime", ""));
    setHeight();
}

void OTCServiceEntity::setHeight() {
    cellHeight = contentType == "1" ? OTCChatRows::rowHeight(replayContent) : kImageRowHeight;
}

}  // namespace Tradehall
