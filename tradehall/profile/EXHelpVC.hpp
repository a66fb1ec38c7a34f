/*
 * Shows the help centre as a table with one section per article category and the category's
 * articles as its rows, and gives an article its own web page. EXHelpView is both data source and
 * delegate of its table, so `tableViewSessionDatas` is the state the table is counted from. The
 * categories are asked for through the view's own EXHelpVm. EXHelpVC is the screen around that
 * view, while EXHelpDetailVC is a separate web screen that carries one article.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "keelbase/ui/lists/EXRecommendView.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "platform/foundation/Value.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITableView.hpp"
#include "platform/ui/UITableViewCell.hpp"
#include "tradehall/base/kit/orders/EXOrderPager.hpp"
#include "tradehall/base/kit/screens/NavCustomVC.hpp"
#include "tradehall/profile/EXMainViewVC.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"
#include "tradehall/base/kit/web/WebVC.hpp"
#include "tradehall/profile/EXHelpVm.hpp"

namespace Tradehall {

// A category's header and an article's row alike: a name, a chevron and a
// cover button that only a header enables.
class EXHelpTC : public platform::UITableViewCell {
public:
    static constexpr const char* kIdentifier = "EXHelpTC";
    EXHelpTC(platform::UITableViewCellStyle style, std::string reuseIdentifier);

    std::shared_ptr<platform::UILabel> nameLabel;
    std::shared_ptr<platform::UIView> lineV;
    std::shared_ptr<platform::UIImageView> rightV;
    std::shared_ptr<platform::UIButton> button;
    platform::CGFloat inset = 15;
    void layoutSubviews() override;
};

class EXHelpView : public platform::UIView,
                   public platform::UITableViewDataSource,
                   public platform::UITableViewDelegate {
public:
    // Rows and headers share this height and a footer adds 1, so a section showing no rows takes
    // 46 + 1 = 47 points and one showing three takes 46 + 3 * 46 + 1 = 185.
    static constexpr platform::CGFloat kRowHeight = 46;

    static std::shared_ptr<EXHelpView> create();

    std::shared_ptr<Keelbase::EXComEmptyView> empty;
    // A section number is an index into this vector, which is counted afresh on each call. Change
    // it and reload the table together, or the table may ask for a section that is gone.
    std::vector<EXHelpEntitySession> tableViewSessionDatas;
    std::shared_ptr<EXButton> helpBtn;

    EXOrderPager& pager() { return pager_; }
    // Hands out a reference to the member, so it must not be kept beyond the view's life; copy the
    // pointer to hold the table longer.
    const std::shared_ptr<platform::UITableView>& tableView() const { return tableView_; }
    void loadHelp();
    void toggle(int section);
    void clickhelpBtn();

    void layoutSubviews() override;
    int numberOfSectionsInTableView(platform::UITableView&) override {
        return static_cast<int>(tableViewSessionDatas.size());
    }
    int numberOfRowsInSection(platform::UITableView&, int section) override;
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath&) override {
        return kRowHeight;
    }
    std::optional<platform::CGFloat> heightForHeaderInSection(platform::UITableView&, int) override {
        return kRowHeight;
    }
    std::optional<platform::CGFloat> heightForFooterInSection(platform::UITableView&, int) override { return 1; }
    std::shared_ptr<platform::UIView> viewForHeaderInSection(platform::UITableView& table, int section) override;
    std::shared_ptr<platform::UIView> viewForFooterInSection(platform::UITableView&, int) override;
    void didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) override;

private:
    void showEmptyWhenNone();
    bool offersService_ = false;
    EXOrderPager pager_;
    // Made with the view and never replaced, so repeated loads go through one request guard and an
    // older reply can be told from a newer one.
    const std::shared_ptr<EXHelpVm> vm_ = EXHelpVm::create();
    std::shared_ptr<platform::UITableView> tableView_;
};

class EXHelpVC : public EXMainViewVC<EXHelpView> {
public:
    static std::shared_ptr<EXHelpVC> create() { return std::make_shared<EXHelpVC>(); }
    void setNavCustomV() override;
    void viewDidLoad() override;
};

// An article's page on the help site the exchange names.
class EXHelpDetailVC : public WebVC {
public:
    static std::shared_ptr<EXHelpDetailVC> create() { return std::make_shared<EXHelpDetailVC>(); }

    // Held by value: the page keeps its own copy of the article, which stays valid when the
    // category list is reloaded or destroyed.
    EXHelpEntity entity;

    // The article's address on the site: only an https site of the exchange's
    // own (the local exchange's loopback address included), values encoded;
    // none otherwise.
    static std::optional<std::string> articleAddress(const std::string& siteBase, const std::string& fileName);
    void getData();
    void setNavCustomV() override;
    void viewDidLoad() override;
};

}  // namespace Tradehall
