/*
 * Fetches the message list, gives messages their type's title, and sends the read mark. A load
 * takes a ticket first and delivers its reply or failure only while that ticket is current, so
 * callers see one outcome for the latest request.
 */
#include "tradehall/profile/EXAppMailVm.hpp"

#include <algorithm>

#include "keelbase/foundation/DateTools.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/EXVoidModel.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"

namespace Tradehall {

std::string displayTime(const std::string& timestamp) {
    return Keelbase::DateTools::strToTimeString(timestamp, "yyyy-MM-dd HH:mm:ss");
}

void EXAppMailAllEntity::titleByType() {
    for (auto& message : userMessageList) {
        // The first type with a matching tid wins. With a type {tid "3", title "Notice"}, a
        // message of type "3" becomes "Notice".
        auto type = std::find_if(typeList.begin(), typeList.end(),
                                 [&](const EXMessageTypesEntity& t) { return t.tid == message.messageType; });
        if (type != typeList.end()) message.messageTitle = type->title;
    }
}

// --- EXAppMailVm ---

void EXAppMailVm::load(const std::string& type, std::function<void(EXAppMailAllEntity)> landed,
                       std::function<void()> failed) {
    // Taken before the request goes out, so a later load makes this ticket stale and both handlers
    // below fall silent.
    const auto ticket = list_.begin();
    auto reply = NetWorkService<AppAPIEndPoint>::shared()->request(AppAPIEndPoint::getAppMail(type, "100", "1"));
    mapModel<EXAppMailAllEntity>(reply)
        .subscribe(
            [ticket, landed](const EXAppMailAllEntity& all) {
                if (ticket.current() && landed) landed(all);
            },
            [ticket, failed](const rx::Error&) {
                if (ticket.current() && failed) failed();
            })
        .disposed(bag_);
}

std::string EXAppMailVm::unreadIds(const std::vector<EXAppMailEntity>& shown) {
    std::string ids;
    for (const auto& message : shown) {
        // Unread "7", read "8", an unread one without an id and unread "9" give "7,9".
        if (message.isRead() || message.id.empty()) continue;
        ids += (ids.empty() ? "" : ",") + message.id;
    }
    return ids;
}

void EXAppMailVm::markRead(const std::vector<EXAppMailEntity>& shown) {
    const auto ids = unreadIds(shown);
    // With nothing unread no request is sent.
    if (ids.empty()) return;
    auto service = NetWorkService<AppAPIEndPoint>::shared();
    service->plugin->needLoading = false;
    mapModel<EXVoidModel>(service->request(AppAPIEndPoint::messageUpdateStatus(ids)))
        .subscribe([](const EXVoidModel&) {}, [](const rx::Error&) {})
        .disposed(bag_);
}

EXAppMailAllEntity EXAppMailAllEntity::fromDictionary(const platform::Value::Object& d) {
    // A dictionary that makes no record yields one with both lists empty.
    return makeRecord<EXAppMailAllEntity>(d).value_or(EXAppMailAllEntity{});
}

}  // namespace Tradehall
