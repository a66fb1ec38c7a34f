/*
 * Declares a controller that is the data source and delegate of two tables while their rows and
 * page numbers stay in a view model. The reference members are aliases into that view model, so
 * reading a list here reads the model's own data. Each table is created by its accessor at first
 * use, and the query methods bind the view model's callbacks before passing the request on.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "keelbase/ui/lists/EXEmptyDataSet.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "libs/segmentedtitle/SegmentedTitleView.hpp"
#include "platform/ui/UIScrollView.hpp"
#include "platform/ui/UITableView.hpp"
#include "tradehall/base/kit/screens/NavCustomVC.hpp"
#include "tradehall/rewards/referral/EXInvitationModels.hpp"
#include "tradehall/rewards/referral/EXReferralVm.hpp"

namespace Tradehall {

// The users the current user invited and the rewards paid for them, in two
// paged tabs; each list grows by 20 at a pull and ends at a short page.
class EXInvitationDetailVC : public NavCustomVC,
                             public platform::UITableViewDataSource,
                             public platform::UITableViewDelegate,
                             public Keelbase::EXEmptyDataSetable {
public:
    // Both tables register and dequeue their rows under this one identifier.
    static constexpr const char* kCellIdentifier = "EXInvitationRecordTableViewCell";
    static constexpr int kPageSize = EXInvitationDetailVm::kPageSize;
    // A page shorter than this is the list's last.
    static constexpr std::size_t kFullPage = EXInvitationDetailVm::kFullPage;
    // Setup calls shared_from_this, so a controller must be owned by a shared_ptr before its view
    // loads.
    static std::shared_ptr<EXInvitationDetailVC> create() { return std::make_shared<EXInvitationDetailVC>(); }

    std::shared_ptr<segmentedtitle::SegmentedTitleView> pageTitleView;
    std::shared_ptr<platform::UIScrollView> pageContentView;
    // The tab selected at the start, 0 for persons and 1 for rewards; setupPages reads it once.
    int currentIdx = 0;
    // Owns both lists' pages.
    std::shared_ptr<EXInvitationDetailVm> vm = EXInvitationDetailVm::create();
    // These four references are bound once, at construction, so vm must stay declared above them,
    // and assigning another view model to vm would leave them pointing into the old one.
    int& personsCurrentPage = vm->personsCurrentPage;
    int& rewardsCurrentPage = vm->rewardsCurrentPage;
    std::vector<EXInvitationPerson>& personList = vm->personList;
    std::vector<EXInvitationRewardDetail>& rewardlist = vm->rewardlist;

    const std::shared_ptr<platform::UITableView>& personsTableView();
    const std::shared_ptr<platform::UITableView>& rewardsTableView();

    void viewDidLoad() override;
    void setNavLeft() override;
    void queryData();
    void queryPersons();
    void queryRewards();
    void setupPages();
    std::vector<std::string> headerTitles(const platform::UITableView& table) const;
    // The three texts of a row of either list.
    static std::vector<std::string> personRow(const EXInvitationPerson& person);
    static std::vector<std::string> rewardRow(const EXInvitationRewardDetail& reward);

    int numberOfRowsInSection(platform::UITableView& table, int) override;
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    // Repeats the rowHeight set in getTableView; change both together.
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath&) override {
        return 36;
    }
    std::optional<platform::CGFloat> heightForHeaderInSection(platform::UITableView&, int) override { return 34; }
    std::shared_ptr<platform::UIView> viewForHeaderInSection(platform::UITableView& table, int) override;
    bool shouldHighlightRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath&) override { return false; }

private:
    // A factory: every call returns a new table. Use the public accessors to reach the two on
    // screen.
    std::shared_ptr<platform::UITableView> getTableView();
    void setupTableView();
    // Null until the accessor of the same name has run.
    std::shared_ptr<platform::UITableView> personsTableView_;
    std::shared_ptr<platform::UITableView> rewardsTableView_;
    void bindVm();
};

}  // namespace Tradehall
