#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "keelbase/net/MoneyAction.hpp"
#include "libs/rx/PublishSubject.hpp"
#include "tradehall/base/core/models/EXViewModel.hpp"
#include "tradehall/rewards/EXTaskCenterApiEndpoint.hpp"
#include "tradehall/rewards/EXTaskCenterModels.hpp"

namespace Tradehall {

// The data layer of the task centre and the reward account: each operation
// sends one request, keeps its reply and announces the finished case on
// `wsEventSubject`. Screens read the stored records after an announcement.
class EXTaskViewModel : public EXViewModel, public std::enable_shared_from_this<EXTaskViewModel> {
public:
    using TaskList = std::optional<std::vector<std::optional<EXTaskItemModel>>>;
    static std::shared_ptr<EXTaskViewModel> create() { return std::make_shared<EXTaskViewModel>(); }

    long long pageSize = 20;
    rx::DisposeBag exs_disposeBag;
    rx::PublishSubject<EXTaskCenterApiEndpoint> wsEventSubject;
    // Cases whose request failed and that announce nothing above, so that a
    // screen can end its pull-down and refresh after a money action.
    rx::PublishSubject<EXTaskCenterApiEndpoint> failedSubject;

    std::optional<EXTaskHomeModel> taskHome;
    std::optional<EXCollectionRewardResultModel> collectionRewardResult;
    TaskList allTasklist;
    TaskList noviceTasklist;
    TaskList dailyTasklist;
    std::optional<EXCollectionRewardResultModel> collectionReward;
    std::optional<EXSignDailyResultModel> signDaily;
    std::optional<EXUnCollectTaskInfo> unCollectTaskInfo;
    std::optional<EXRewardModel> rewardCenter;
    std::optional<EXUserRewardTotalModel> userRewardTotal;
    std::optional<EXUserRewardRecoardData> userRewardRecoardData;
    std::optional<EXUserUnWithdrawalData> userRewardUnWithdrawalData;
    std::optional<EXUserWithdrawalData> userRewardWithdrawalData;
    std::optional<EXWithdrawRewardinfo> withdrawalInfo;
    long long unWithdrawalPage = 0;
    long long withdrawalPage = 0;
    long long rewardRecoardPage = 0;

    void requestTaskHome(bool signSuccessed);
    // `answered` hears whether the list came, whichever request is applied.
    void requestTaskList(TaskType task, Keelbase::MoneyAction::Answered answered = {});
    // Money actions: held while out, and after a lost reply until what they
    // concern has come back (the task lists; the reward account).
    void requestCollectTaskRewards(const std::string& taskId);
    void requestSignDaily();
    void requestRewardCenter();
    void requestWithdrawInfo(Keelbase::MoneyAction::Answered answered = {});
    // Page 1 replaces the list; a later page is appended and only then counted.
    void requestUnWithdrawList(long long page, long long pageSize, Keelbase::MoneyAction::Answered answered = {});
    void requestRewardRecords(long long page, long long pageSize);
    void requestWithdrawRecords(long long page, long long pageSize);
    void requestDoWithdraw();
    // Asks for the page after the last one that arrived.
    void loadMore(RewardType type);

    const TaskList& taskList(TaskType type) const;
    // Rows of a reward list, and how many the last page of it brought.
    std::size_t rowCount(RewardType type) const;
    std::size_t lastPageRows(RewardType type) const;
    bool isSigning() const { return inFlight_.contains("signDaily"); }
    const std::shared_ptr<Keelbase::MoneyAction>& collectAction();
    const std::shared_ptr<Keelbase::MoneyAction>& withdrawAction();

private:
    // A reply is applied only when no newer request of the same case went out since.
    unsigned long long begin(const std::string& key);
    bool current(const std::string& key, unsigned long long ticket) const;
    void failed(const EXTaskCenterApiEndpoint& c);
    std::map<std::string, unsigned long long> tickets_;
    std::set<std::string> inFlight_;
    std::map<RewardType, std::size_t> lastPageRows_;
    std::shared_ptr<Keelbase::MoneyAction> collect_;
    // The task whose reward the last collect took.
    std::string collecting_;
    std::shared_ptr<Keelbase::MoneyAction> withdraw_;
};

}  // namespace Tradehall
