#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "keelbase/net/Pager.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "tradehall/base/core/models/EXBaseModel.hpp"

namespace Tradehall {

struct EXAnnouncementEntity : EXBaseModel {
    std::string id;
    std::string title;
    // Display text once filled, never the timestamp.
    std::string timeLong;
    std::string content;
    std::string lang;

    void afterFill();
};
BOOST_DESCRIBE_STRUCT(EXAnnouncementEntity, (EXBaseModel), (id, title, timeLong, content, lang))

struct EXAnnouncementNoticeInfoList : EXBaseModel {
    std::vector<EXAnnouncementEntity> noticeInfoList;

    static EXAnnouncementNoticeInfoList fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXAnnouncementNoticeInfoList, (EXBaseModel), (noticeInfoList))

// The notices' pages: a refresh asks for page 1 and supersedes the page out,
// "more" asks once for the next page and nothing after a short one.
class EXAnnouncementVm {
public:
    static std::shared_ptr<EXAnnouncementVm> create() { return std::make_shared<EXAnnouncementVm>(); }

    // The notices, a thousand a page.
    Keelbase::PagedRows<EXAnnouncementEntity> pages{1000};
    // Told when a current page has been put in `pages.rows`.
    std::function<void()> onRows;
    // Told when the list's pulls may show the pager's state again.
    std::function<void()> onSettled;

    // Page 1 again, or the next page.
    void loadNotices(bool fromStart);

    // One notice's HTML from its detail address; `landed` hears it only
    // when the reply carries one.
    static void requestDetailHtml(const std::string& address, std::function<void(const std::string& html)> landed);

private:
    rx::DisposeBag bag_;
};

}  // namespace Tradehall
