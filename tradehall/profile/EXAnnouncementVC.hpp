/*
 * Declares a paged list of notices with its row cell and screen, and the web screen for a single
 * notice. The list view holds the model and shows the model's own page store, so the row count and
 * the cells come from one vector. Selecting a row creates the detail screen, fills its entity and
 * pushes it; that screen then fetches the HTML by the entity's id.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITableView.hpp"
#include "platform/ui/UITableViewCell.hpp"
#include "tradehall/base/kit/screens/NavCustomVC.hpp"
#include "tradehall/profile/EXMainViewVC.hpp"
#include "tradehall/base/kit/web/WebVC.hpp"
#include "tradehall/profile/EXAnnouncementVm.hpp"

namespace Tradehall {

// One row: the title above its time, an arrow at the right and a thin line along the bottom. The
// labels are public because the view fills them directly when it hands out a cell.
class EXAnnouncementTC : public platform::UITableViewCell {
public:
    static constexpr const char* kIdentifier = "EXAnnouncementTC";
    EXAnnouncementTC(platform::UITableViewCellStyle style, std::string reuseIdentifier);

    std::shared_ptr<platform::UILabel> nameLabel;
    std::shared_ptr<platform::UILabel> timeLabel;
    std::shared_ptr<platform::UIImageView> rightImgV;
    std::shared_ptr<platform::UIView> lineV;
    void layoutSubviews() override;
};

// The notices page by page: pull to refresh from page 1, pull up for the next.
class EXAnnouncementView : public platform::UIView,
                           public platform::UITableViewDataSource,
                           public platform::UITableViewDelegate {
public:
    // Matches the cell's fixed layout: 13 + 20 + 8 + 14 = 55, and 13 left below.
    static constexpr platform::CGFloat kRowHeight = 68;

    // Build the view through this: it makes the table, connects the callbacks and starts loading
    // page 1. A bare make_shared leaves tableView_ null, and layoutSubviews would dereference it.
    static std::shared_ptr<EXAnnouncementView> create();

    // Must stay declared before pages, which binds to a member of this object: members are
    // initialised in the order of declaration.
    const std::shared_ptr<EXAnnouncementVm> vm = EXAnnouncementVm::create();
    // The notices, a thousand a page.
    Keelbase::PagedRows<EXAnnouncementEntity>& pages = vm->pages;

    const std::shared_ptr<platform::UITableView>& tableView() const { return tableView_; }
    // Page 1 again, or the next page.
    void loadNotices(bool fromStart);

    void layoutSubviews() override;
    int numberOfRowsInSection(platform::UITableView&, int) override { return static_cast<int>(pages.rows.size()); }
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath&) override {
        return kRowHeight;
    }
    void didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) override;

private:
    std::shared_ptr<platform::UITableView> tableView_;
};

class EXAnnouncementVC : public EXMainViewVC<EXAnnouncementView> {
public:
    static std::shared_ptr<EXAnnouncementVC> create() { return std::make_shared<EXAnnouncementVC>(); }
    void setNavCustomV() override;
};

// One notice's HTML, fetched by its id and shown without scripts or bridge.
class EXAnnouncementDetailsVC : public WebVC {
public:
    static std::shared_ptr<EXAnnouncementDetailsVC> create() { return std::make_shared<EXAnnouncementDetailsVC>(); }

    // Fill it before the view loads; viewDidLoad takes the title and id from it.
    EXAnnouncementEntity entity;

    // The detail's address: every value percent-encoded.
    static std::string detailAddress(const std::string& id, bool night, const std::string& lan);
    void setNavCustomV() override;
    void viewDidLoad() override;

protected:
    bool allowsPageScripts() const override { return false; }
};

}  // namespace Tradehall
