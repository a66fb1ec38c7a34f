/*
 * Loads notices page by page and fetches a single notice's HTML. A page load starts with a ticket
 * from the pager, and the reply is placed in pages.rows by that ticket before onRows is told. The
 * HTML request is static and touches none of this state.
 */
#include "tradehall/profile/EXAnnouncementVm.hpp"

#include "keelbase/foundation/UIDeviceEx.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/NetManager.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/profile/EXAppMailVm.hpp"

namespace Tradehall {

void EXAnnouncementEntity::afterFill() {
    // Overwrites the timestamp with its display text, so it must run once per filled record; a
    // second run would be given text, not a timestamp.
    timeLong = displayTime(timeLong);
}

void EXAnnouncementVm::loadNotices(bool fromStart) {
    // A refresh gives a ticket in any case, while more() may give none. onSettled is still called
    // then, so that the pull that asked can finish.
    const auto ticket = fromStart ? std::optional<Keelbase::Pager::Ticket>(pages.refresh()) : pages.more();
    if (!ticket) {
        if (onSettled) onSettled();
        return;
    }
    auto request = mapModel<EXAnnouncementNoticeInfoList>(NetWorkService<AppAPIEndPoint>::shared()->request(
        AppAPIEndPoint::getNotice(std::to_string(ticket->page), std::to_string(pages.pageSize()))));
    // The pager hands a reply on only while it, and so this model, is there.
    pages
        .load(
            *ticket, request,
            [this](const EXAnnouncementNoticeInfoList& reply, const Keelbase::Pager::Ticket& t) {
                // The count is that of this reply, not of all the rows: with 1000 a page, a reply
                // of 37 is a short page and ends the list.
                const auto count = reply.noticeInfoList.size();
                pages.place(pages.rows, t, reply.noticeInfoList);
                if (onRows) onRows();
                return count;
            },
            [this] {
                if (onSettled) onSettled();
            })
        .disposed(bag_);
}

void EXAnnouncementVm::requestDetailHtml(const std::string& address,
                                         std::function<void(const std::string& html)> landed) {
    auto manager = NetManager::sharedInstance();
    manager->deviceID = Keelbase::UIDeviceEx::modelName();
    manager->request(
        address, std::nullopt, std::nullopt, HTTPMethod::GET, false, 10.0,
        [landed](const platform::Value& reply) {
            const auto* data = reply.find("data");
            const auto* html = data ? data->find("html") : nullptr;
            // A reply without text under data.html is dropped silently, and so is an error below;
            // the caller hears of neither.
            if (!html || !html->string() || !landed) return;
            landed(*html->string());
        },
        [](NetRequestResultState, const std::optional<NetError>&) {});
}

EXAnnouncementNoticeInfoList EXAnnouncementNoticeInfoList::fromDictionary(const platform::Value::Object& d) {
    // A dictionary that makes no record becomes an empty list, so the caller gets a page without
    // rows.
    return makeRecord<EXAnnouncementNoticeInfoList>(d).value_or(EXAnnouncementNoticeInfoList{});
}

}  // namespace Tradehall
