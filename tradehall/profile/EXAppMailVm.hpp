#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "keelbase/foundation/LatestRequest.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "tradehall/base/core/models/EXBaseModel.hpp"

namespace Tradehall {

// The time as local display text ("yyyy-MM-dd HH:mm:ss"): more than 12
// characters are milliseconds, a text that is no number is the epoch.
std::string displayTime(const std::string& timestamp);

struct EXAppMailEntity : EXBaseModel {
    // Display text once filled, never the timestamp.
    std::string ctime;
    std::string id;
    std::string receiveUid;
    std::string messageContent;
    std::string messageType;
    std::string messageTitle;
    // "2" read, anything else unread.
    std::string status;

    void afterFill() { ctime = displayTime(ctime); }
    bool isRead() const { return status == "2"; }
};
BOOST_DESCRIBE_STRUCT(EXAppMailEntity, (EXBaseModel),
                      (ctime, id, receiveUid, messageContent, messageType, messageTitle, status))

struct EXMessageTypesEntity : EXBaseModel {
    std::string tid;
    std::string title;
};
BOOST_DESCRIBE_STRUCT(EXMessageTypesEntity, (EXBaseModel), (tid, title))

struct EXAppMailAllEntity : EXBaseModel {
    std::vector<EXMessageTypesEntity> typeList;
    std::vector<EXAppMailEntity> userMessageList;

    static EXAppMailAllEntity fromDictionary(const platform::Value::Object& d);
    // Each message takes its type's title; one whose type is unlisted keeps its own.
    void titleByType();
};
BOOST_DESCRIBE_STRUCT(EXAppMailAllEntity, (EXBaseModel), (typeList, userMessageList))

// The message list's requests: the messages of one type, where only the
// type asked for last lands (a slower reply for the type before never
// shows over it), and the read mark of what is on screen.
class EXAppMailVm {
public:
    static std::shared_ptr<EXAppMailVm> create() { return std::make_shared<EXAppMailVm>(); }

    // The first hundred messages of `type`, with the types; `failed` hears a
    // failure of that request, while it is still the latest.
    void load(const std::string& type, std::function<void(EXAppMailAllEntity)> landed, std::function<void()> failed);
    // Marks read on the exchange the unread messages of `shown`, by their ids.
    void markRead(const std::vector<EXAppMailEntity>& shown);
    // The ids a read mark names: the shown messages still unread, joined by ",".
    static std::string unreadIds(const std::vector<EXAppMailEntity>& shown);

private:
    Keelbase::LatestRequest list_;
    rx::DisposeBag bag_;
};

}  // namespace Tradehall
