#pragma once

#include <string>

#include "platform/foundation/Value.hpp"
#include "platform/graphics/Geometry.hpp"
#include "tradehall/base/core/models/SuperEntity.hpp"

namespace Tradehall {

// The OTC chat's two message records: how they fill from the stream and the
// history, their display times and the heights of their bubble rows.
namespace OTCChatRows {
// The width a bubble's text wraps at: the screen less 120 points.
platform::CGFloat textWidth();
// The text's height in the body font at that width, plus 54 points.
platform::CGFloat rowHeight(const std::string& text);
// A stamp of more than 10 characters is milliseconds; the local
// "yyyy-MM-dd HH:mm:ss" of it, time 0 when it is no number.
std::string displayTime(const std::string& stamp);
}  // namespace OTCChatRows

// One message between the parties of an order.
class OTCTalkEntity : public SuperEntityOf<OTCTalkEntity> {
public:
    std::string from;
    std::string to;
    std::string content;
    std::string time;
    std::string orderId;
    std::string type;
    std::string chatId = "0";
    std::string status;
    double cellHeight = 0;

    // A stream or history item wrapping the message under "message".
    void setEntityWithDict(const platform::Value::Object& d) override;
    // A message object: "from", "to", "content", "time", "orderId".
    void setEWD(const platform::Value::Object& d);
    // A history item of the user chat: "fromId", "toId", "content", "ctime", "orderId", "chatId".
    void setUserTalkEntity(const platform::Value::Object& d);
    void setHeight();

    BOOST_DESCRIBE_CLASS(OTCTalkEntity, (SuperEntityOf<OTCTalkEntity>),
                         (from, to, content, time, orderId, type, chatId, status, cellHeight), (), ())
};

// One message of the customer-service chat: "1" text, "2" an image's address.
class OTCServiceEntity : public SuperEntityOf<OTCServiceEntity> {
public:
    static constexpr double kImageRowHeight = 148;

    std::string id;
    std::string rqId;
    std::string replayContent;
    std::string contentType;
    std::string userType;
    std::string ctime;
    double cellHeight = 0;

    void setEntityWithDict(const platform::Value::Object& d) override;
    void setHeight();

    BOOST_DESCRIBE_CLASS(OTCServiceEntity, (SuperEntityOf<OTCServiceEntity>),
                         (id, rqId, replayContent, contentType, userType, ctime, cellHeight), (), ())
};

}  // namespace Tradehall
