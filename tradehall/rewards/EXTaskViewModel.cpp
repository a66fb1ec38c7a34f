/*
 * Sends the task centre's and reward account's requests, stores each decoded reply in the model's
 * public fields and then announces the endpoint case, so a subscriber finds the new record already
 * in place. Most reads take a numbered ticket when they are sent, and a reply whose number has
 * been overtaken is dropped. Collecting a reward and withdrawing run through a `MoneyAction`
 * instead: its refresh step reuses the ordinary reads, and its mark is built from the records
 * those reads stored. Reply handlers hold the model weakly, so a late reply changes nothing in a
 * model that is gone.
 */
#include "tradehall/rewards/EXTaskViewModel.hpp"

#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/network/NetError.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/base/kit/views/entry/EXAlert.hpp"

namespace Tradehall {

namespace {

// Goes through the same shared service whose plugin flag the money refreshes below set just before
// they send.
rx::Single<NetResponse> taskSend(const EXTaskCenterApiEndpoint& c) {
    return NetWorkService<EXTaskCenterApiEndpoint>::shared()->request(c);
}

// Joins a newly arrived page to the rows already held: 20 stored rows and a page of 5 give 25, the
// old ones in front.
template <typename List>
void taskAppend(std::optional<List>& stored, std::optional<List> page, bool replace) {
    // With nothing stored there is no vector to insert into, so the page is taken as it is, even
    // when it is absent.
    if (replace || !stored) {
        stored = std::move(page);
        return;
    }
    // An absent page keeps the stored rows; only `replace` can clear them.
    if (!page) return;
    // `page` is this function's own copy, so its rows can be moved out instead of copied.
    stored->insert(stored->end(), std::make_move_iterator(page->begin()), std::make_move_iterator(page->end()));
}

// One key for each task type, so that asking for the daily list does not outdate a novice list
// still on its way.
std::string taskListKey(TaskType type) {
    return "taskList:" + std::to_string(rawValue(type));
}

}  // namespace

// A key not seen before starts at 0 in the map, so its first ticket is 1. Call it once for each
// request sent: every call makes the earlier tickets of that key stale.
unsigned long long EXTaskViewModel::begin(const std::string& key) {
    return ++tickets_[key];
}

// If two requests hold tickets 1 and 2, the reply to 1 finds 2 stored and is refused, whichever of
// them arrives first. A key that was never begun has no current ticket.
bool EXTaskViewModel::current(const std::string& key, unsigned long long ticket) const {
    const auto found = tickets_.find(key);
    return found != tickets_.end() && found->second == ticket;
}

void EXTaskViewModel::failed(const EXTaskCenterApiEndpoint& c) {
    failedSubject.onNext(c);
}

// `signSuccessed` travels inside the endpoint case, so subscribers get it back with the
// announcement.
void EXTaskViewModel::requestTaskHome(bool signSuccessed) {
    const auto c = EXTaskCenterApiEndpoint::taskHome(signSuccessed);
    const auto ticket = begin("taskHome");
    // The subscription is kept in this object's own dispose bag, so a strong pointer in the
    // handlers would make a cycle. `weak_from_this` needs the model to be owned by a `shared_ptr`,
    // as `create()` makes it; otherwise the pointer is empty and the replies are dropped.
    std::weak_ptr<EXTaskViewModel> weak = weak_from_this();
    exs_disposeBag.insert(mapModel<EXTaskHomeModel>(taskSend(c))
                              .subscribe(
                                  [weak, c, ticket](const EXTaskHomeModel& home) {
                                      auto self = weak.lock();
                                      if (!self || !self->current("taskHome", ticket)) return;
                                      self->taskHome = home;
                                      // Announced after the store, because subscribers read
                                      // `taskHome` while they handle this event.
                                      self->wsEventSubject.onNext(c);
                                  },
                                  [weak, c, ticket](const rx::Error&) {
                                      auto self = weak.lock();
                                      // An overtaken request fails silently, since the newer one
                                      // reports its own outcome.
                                      if (self && self->current("taskHome", ticket)) self->failed(c);
                                  }));
}

// `answered` may be empty, as it is for an ordinary load; a money action passes one in to learn
// when its refresh is over.
void EXTaskViewModel::requestTaskList(TaskType task, Keelbase::MoneyAction::Answered answered) {
    const auto c = EXTaskCenterApiEndpoint::taskList(task);
    const auto key = taskListKey(task);
    const auto ticket = begin(key);
    std::weak_ptr<EXTaskViewModel> weak = weak_from_this();
    exs_disposeBag.insert(
        mapDecodedModelList<EXTaskItemModel>(taskSend(c))
            .subscribe(
                [weak, c, key, ticket, task, answered](const std::vector<std::optional<EXTaskItemModel>>& list) {
                    // Called before the model and ticket checks: a money action counts on one
                    // answer for each request, and an overtaken reply still has to give it.
                    if (answered) answered(true);
                    auto self = weak.lock();
                    if (!self || !self->current(key, ticket)) return;
                    // Each type has its own field, so loading one list leaves the other two
                    // untouched.
                    switch (task) {
                        case TaskType::all:
                            self->allTasklist = list;
                            break;
                        case TaskType::novice:
                            self->noviceTasklist = list;
                            break;
                        case TaskType::daily:
                            self->dailyTasklist = list;
                            break;
                    }
                    self->wsEventSubject.onNext(c);
                },
                [weak, c, key, ticket, answered](const rx::Error&) {
                    if (answered) answered(false);
                    auto self = weak.lock();
                    if (self && self->current(key, ticket)) self->failed(c);
                }));
}

// Built on first use and kept, so that later collects share one busy state. It cannot be built in
// the constructor, where `weak_from_this` does not yet work.
const std::shared_ptr<Keelbase::MoneyAction>& EXTaskViewModel::collectAction() {
    if (!collect_) {
        std::weak_ptr<EXTaskViewModel> weak = weak_from_this();
        // A reward collected or not shows in the task lists.
        collect_ = Keelbase::MoneyAction::create(
            Keelbase::MoneyConcern::of(Keelbase::ApiTable::moneyRow("EXTaskCenterApiEndpoint", "collectTaskRewards")),
            [weak](Keelbase::MoneyAction::Answered answered) {
                auto self = weak.lock();
                // With the model gone no request goes out, so the refresh is answered as failed at
                // once instead of being left open.
                if (!self) return answered(false);
                const auto& types = allTaskTypes();
                // Gathers the answers of the separate list requests into one. The count must match
                // the number of requests started in the loop, each of which answers once, on
                // success or on failure.
                auto each = Keelbase::MoneyAction::allOf(static_cast<int>(types.size()), std::move(answered));
                // Behind the screen: no loading cover while they come.
                for (const auto type : types) {
                    // Set again for each request, so nothing here depends on the flag keeping its
                    // value from one request to the next.
                    NetWorkService<EXTaskCenterApiEndpoint>::shared()->plugin->needLoading = false;
                    self->requestTaskList(type, each);
                }
            },
            // The collected task's state in the lists as last loaded.
            [weak](const Keelbase::MoneyMark* like) -> std::optional<Keelbase::MoneyMark> {
                auto self = weak.lock();
                if (!self) return std::nullopt;
                const std::string task = "task:";
                // Without an earlier mark to compare with, the task is the one last collected.
                // With one, its own key names the task: a mark keyed `task:57` gives id `57`, even
                // if `collecting_` holds another id by then.
                std::string id = self->collecting_;
                if (like && !like->empty() && like->begin()->first.starts_with(task))
                    id = like->begin()->first.substr(task.size());
                // The first list holding the task decides, in the order of `allTaskTypes()`. Lists
                // not loaded yet and empty rows are passed over.
                for (const auto type : allTaskTypes())
                    if (const auto& list = self->taskList(type))
                        for (const auto& item : *list)
                            if (item && std::to_string(item->id) == id)
                                return Keelbase::MoneyMark{{task + id, std::to_string(item->status)}};
                // A task in none of the loaded lists gives no mark, which differs from a mark with
                // some status.
                return std::nullopt;
            },
            [](const std::string& text) { EXAlert::showFail(text); });
    }
    return collect_;
}

// Built on first use like the collect action, but tied to the `doWithdraw` row and refreshed from
// two reads of different kinds.
const std::shared_ptr<Keelbase::MoneyAction>& EXTaskViewModel::withdrawAction() {
    if (!withdraw_) {
        std::weak_ptr<EXTaskViewModel> weak = weak_from_this();
        // A withdrawal made or not shows in the reward account and its list of rewards to withdraw.
        withdraw_ = Keelbase::MoneyAction::create(
            Keelbase::MoneyConcern::of(Keelbase::ApiTable::moneyRow("EXTaskCenterApiEndpoint", "doWithdraw")),
            [weak](Keelbase::MoneyAction::Answered answered) {
                auto self = weak.lock();
                if (!self) return answered(false);
                // The 2 stands for the two requests below; adding or removing one means changing
                // it too.
                auto both = Keelbase::MoneyAction::allOf(2, std::move(answered));
                NetWorkService<EXTaskCenterApiEndpoint>::shared()->plugin->needLoading = false;
                self->requestWithdrawInfo(both);
                NetWorkService<EXTaskCenterApiEndpoint>::shared()->plugin->needLoading = false;
                // Page 1 replaces the stored list, so a list scrolled to page 3 shrinks to its
                // first page and `loadMore` goes on from page 2.
                self->requestUnWithdrawList(1, self->pageSize, both);
            },
            // The reward account's figures as last loaded: a withdrawal moves them.
            [weak](const Keelbase::MoneyMark*) -> std::optional<Keelbase::MoneyMark> {
                auto self = weak.lock();
                // Until the account figures have been loaded once there is nothing to compare,
                // hence no mark.
                if (!self || !self->withdrawalInfo) return std::nullopt;
                const auto& info = *self->withdrawalInfo;
                // The account is a single record, so the earlier mark passed in is not needed to
                // find it. All three figures go in, and a change in one is enough to make two
                // marks differ.
                return Keelbase::MoneyMark{{"rewards:withdrawn", info.totalWithdrawnUsdt},
                                           {"rewards:pending", info.withdrawPendingUsdt},
                                           {"rewards:left", info.leftWithdrawPendingUsdt}};
            },
            [](const std::string& text) { EXAlert::showFail(text); });
    }
    return withdraw_;
}

// Announces on `wsEventSubject` with the outcome filled in, while a request that gets no usable
// reply goes to `failedSubject`.
void EXTaskViewModel::requestCollectTaskRewards(const std::string& taskId) {
    // While a collect is still busy, its task must stay the one the mark looks up, so a second
    // call for another task does not overwrite the id.
    if (!collectAction()->busy()) collecting_ = taskId;
    const auto c = EXTaskCenterApiEndpoint::collectTaskRewards(taskId, std::nullopt);
    std::weak_ptr<EXTaskViewModel> weak = weak_from_this();
    (void)collectAction()->run<EXCollectionRewardResultModel>(
        c.row(), mapModel<EXCollectionRewardResultModel>(taskSend(c)),
        [weak, taskId](const EXCollectionRewardResultModel& result) {
            auto self = weak.lock();
            if (!self) return;
            // Kept even when the reply reports a refusal, so subscribers can read the reason.
            self->collectionReward = result;
            if (!result.succeeded()) EXAlert::showFail(result.resultType);
            // The case is built anew because `c` was sent without an outcome; this one carries
            // whether the reward was granted.
            self->wsEventSubject.onNext(EXTaskCenterApiEndpoint::collectTaskRewards(taskId, result.succeeded()));
        },
        [weak, c](const rx::Error&) {
            if (auto self = weak.lock()) self->failed(c);
        });
}

// Guarded by an in-flight entry rather than a ticket: a second call is turned away instead of
// overtaking the first.
void EXTaskViewModel::requestSignDaily() {
    // Returns without an announcement; the request already out will make it.
    if (inFlight_.contains("signDaily")) return;
    inFlight_.insert("signDaily");
    const auto c = EXTaskCenterApiEndpoint::signDaily();
    std::weak_ptr<EXTaskViewModel> weak = weak_from_this();
    exs_disposeBag.insert(mapModel<EXSignDailyResultModel>(taskSend(c))
                              .subscribe(
                                  [weak, c](const EXSignDailyResultModel& result) {
                                      auto self = weak.lock();
                                      if (!self) return;
                                      // Cleared before the announcement, so a subscriber that asks
                                      // `isSigning()` in its handler gets false and may start a
                                      // new request.
                                      self->inFlight_.erase("signDaily");
                                      self->signDaily = result;
                                      self->wsEventSubject.onNext(c);
                                  },
                                  [weak, c](const rx::Error&) {
                                      auto self = weak.lock();
                                      if (!self) return;
                                      // Needed on failure as well, or signing in would stay
                                      // blocked for the life of the model.
                                      self->inFlight_.erase("signDaily");
                                      self->failed(c);
                                  }));
}

// A failure keeps the earlier record and announces nothing on either subject.
void EXTaskViewModel::requestRewardCenter() {
    const auto c = EXTaskCenterApiEndpoint::rewardCenter();
    std::weak_ptr<EXTaskViewModel> weak = weak_from_this();
    exs_disposeBag.insert(mapModel<EXRewardModel>(taskSend(c))
                              .subscribe(
                                  [weak, c](const EXRewardModel& model) {
                                      // The profile reads the application-wide copy, whoever asked.
                                      EXAppConfigManager::shared()->rewardModel = model;
                                      // Checked only after the application-wide copy is written,
                                      // so that copy is updated even if the screen's model has
                                      // gone.
                                      auto self = weak.lock();
                                      if (!self) return;
                                      self->rewardCenter = model;
                                      self->wsEventSubject.onNext(c);
                                  },
                                  [](const rx::Error&) {}));
}

// Serves both a screen's own load and the refresh after a withdrawal; the two share one ticket
// key, so the later request wins.
void EXTaskViewModel::requestWithdrawInfo(Keelbase::MoneyAction::Answered answered) {
    const auto c = EXTaskCenterApiEndpoint::withdrawInfo();
    const auto ticket = begin("withdrawInfo");
    std::weak_ptr<EXTaskViewModel> weak = weak_from_this();
    exs_disposeBag.insert(mapModel<EXWithdrawRewardinfo>(taskSend(c))
                              .subscribe(
                                  [weak, c, ticket, answered](const EXWithdrawRewardinfo& info) {
                                      // Says that a reply came, not that it was stored: the ticket
                                      // check follows.
                                      if (answered) answered(true);
                                      auto self = weak.lock();
                                      if (!self || !self->current("withdrawInfo", ticket)) return;
                                      self->withdrawalInfo = info;
                                      self->wsEventSubject.onNext(c);
                                  },
                                  [weak, c, ticket, answered](const rx::Error&) {
                                      if (answered) answered(false);
                                      auto self = weak.lock();
                                      if (self && self->current("withdrawInfo", ticket)) self->failed(c);
                                  }));
}

// Page 1 and later pages share one ticket key. A refresh sent while page 3 is on its way therefore
// outdates it, and its rows are not added to the fresh list.
void EXTaskViewModel::requestUnWithdrawList(long long page, long long size, Keelbase::MoneyAction::Answered answered) {
    const auto c = EXTaskCenterApiEndpoint::userRewardUnWithdraw(page, size);
    const auto ticket = begin("unWithdraw");
    std::weak_ptr<EXTaskViewModel> weak = weak_from_this();
    exs_disposeBag.insert(mapModel<EXUserUnWithdrawalData>(taskSend(c))
                              .subscribe(
                                  [weak, c, ticket, page, answered](EXUserUnWithdrawalData data) {
                                      if (answered) answered(true);
                                      auto self = weak.lock();
                                      if (!self || !self->current("unWithdraw", ticket)) return;
                                      // Counted before the rows are moved out of `data` below. An
                                      // absent list counts as 0.
                                      self->lastPageRows_[RewardType::waitTowithDraw] =
                                          data.unWithdrawList ? data.unWithdrawList->size() : 0;
                                      // A later page with no stored record to extend is stored
                                      // whole, as page 1 would be.
                                      if (page > 1 && self->userRewardUnWithdrawalData) {
                                          taskAppend(self->userRewardUnWithdrawalData->unWithdrawList,
                                                     std::move(data.unWithdrawList), false);
                                          // The amount belongs to the whole record rather than to
                                          // a page, so the newest reply's value replaces the old
                                          // one.
                                          self->userRewardUnWithdrawalData->usdtAmount = data.usdtAmount;
                                      } else {
                                          self->userRewardUnWithdrawalData = std::move(data);
                                      }
                                      // Moves on only when a page has arrived. If page 3 fails
                                      // after page 2, this stays at 2 and the next `loadMore` asks
                                      // for page 3 again.
                                      self->unWithdrawalPage = page;
                                      self->wsEventSubject.onNext(c);
                                  },
                                  [weak, c, answered](const rx::Error&) {
                                      if (answered) answered(false);
                                      // A failed page is announced on the ordinary subject, so for
                                      // this list the event means that the request ended. The rows
                                      // and the page number are as they were before.
                                      if (auto self = weak.lock()) self->wsEventSubject.onNext(c);
                                  }));
}

// Follows the same paging rules as the list of rewards to withdraw, with its own ticket key and
// page counter, so the two lists load independently.
void EXTaskViewModel::requestRewardRecords(long long page, long long size) {
    const auto c = EXTaskCenterApiEndpoint::userRewardRecords(page, size);
    const auto ticket = begin("rewardRecords");
    std::weak_ptr<EXTaskViewModel> weak = weak_from_this();
    exs_disposeBag.insert(mapModel<EXUserRewardRecoardData>(taskSend(c))
                              .subscribe(
                                  [weak, c, ticket, page](EXUserRewardRecoardData data) {
                                      auto self = weak.lock();
                                      if (!self || !self->current("rewardRecords", ticket)) return;
                                      // Must come before the move into the stored record, which
                                      // empties `data.list`.
                                      self->lastPageRows_[RewardType::rewadDetail] = data.list ? data.list->size() : 0;
                                      if (page > 1 && self->userRewardRecoardData)
                                          taskAppend(self->userRewardRecoardData->list, std::move(data.list), false);
                                      else
                                          self->userRewardRecoardData = std::move(data);
                                      self->rewardRecoardPage = page;
                                      self->wsEventSubject.onNext(c);
                                  },
                                  [weak, c](const rx::Error&) {
                                      // Ends the load for subscribers without touching the stored
                                      // rows; it does not go to `failedSubject`.
                                      if (auto self = weak.lock()) self->wsEventSubject.onNext(c);
                                  }));
}

// The third paged list, again with a key and counter of its own.
void EXTaskViewModel::requestWithdrawRecords(long long page, long long size) {
    const auto c = EXTaskCenterApiEndpoint::userWithdrawRecords(page, size);
    const auto ticket = begin("withdrawRecords");
    std::weak_ptr<EXTaskViewModel> weak = weak_from_this();
    exs_disposeBag.insert(mapModel<EXUserWithdrawalData>(taskSend(c))
                              .subscribe(
                                  [weak, c, ticket, page](EXUserWithdrawalData data) {
                                      auto self = weak.lock();
                                      if (!self || !self->current("withdrawRecords", ticket)) return;
                                      // Taken for every applied page, including page 1, so it
                                      // describes the newest page and not the total.
                                      self->lastPageRows_[RewardType::WithDrawRecoad] =
                                          data.list ? data.list->size() : 0;
                                      if (page > 1 && self->userRewardWithdrawalData)
                                          taskAppend(self->userRewardWithdrawalData->list, std::move(data.list), false);
                                      else
                                          self->userRewardWithdrawalData = std::move(data);
                                      self->withdrawalPage = page;
                                      self->wsEventSubject.onNext(c);
                                  },
                                  [weak, c](const rx::Error&) {
                                      if (auto self = weak.lock()) self->wsEventSubject.onNext(c);
                                  }));
}

// Takes no amount: the request is sent without arguments.
void EXTaskViewModel::requestDoWithdraw() {
    const auto c = EXTaskCenterApiEndpoint::doWithdraw();
    std::weak_ptr<EXTaskViewModel> weak = weak_from_this();
    MapOptions quiet;
    // The failure handler shows its own message, so the mapping's toast is turned off to avoid
    // showing two.
    quiet.showToast = false;
    (void)withdrawAction()->run<EXVoidModel>(
        c.row(), mapModel<EXVoidModel>(taskSend(c), quiet),
        [weak, c](const EXVoidModel&) {
            auto self = weak.lock();
            if (!self) return;
            EXAlert::showSuccess(LanguageTools::getString("toast_withdraw_suc"));
            self->wsEventSubject.onNext(c);
        },
        [weak, c](const rx::Error& error) {
            auto self = weak.lock();
            if (!self) return;
            const auto* net = netError(error);
            // The text is chosen in steps: the network error's message if there is one and it is
            // not empty, then the general error's message, and last the localized fallback, so the
            // alert is not blank for want of a message.
            const auto text = net && !net->message.empty() ? net->message : error.message;
            EXAlert::showFail(text.empty() ? LanguageTools::getString("rewardCenter_unknown") : text);
            self->failed(c);
        });
}

// The counters start at 0, so a first call asks for page 1; after page 2 has arrived it asks for
// 3. Two calls before a reply ask for the same page twice, but the newer ticket outdates the older
// one, so the rows are appended once.
void EXTaskViewModel::loadMore(RewardType type) {
    switch (type) {
        case RewardType::waitTowithDraw:
            requestUnWithdrawList(unWithdrawalPage + 1, pageSize);
            break;
        case RewardType::rewadDetail:
            requestRewardRecords(rewardRecoardPage + 1, pageSize);
            break;
        case RewardType::WithDrawRecoad:
            requestWithdrawRecords(withdrawalPage + 1, pageSize);
            break;
    }
}

// Returns a reference into the model, so it is valid only while the model lives, and its content
// changes with the next applied reply. No value means not loaded, unlike an empty list.
const EXTaskViewModel::TaskList& EXTaskViewModel::taskList(TaskType type) const {
    switch (type) {
        case TaskType::novice:
            return noviceTasklist;
        case TaskType::daily:
            return dailyTasklist;
        case TaskType::all:
            // Leaves the switch for the final return, which thus also covers a value outside the
            // enum.
            break;
    }
    return allTasklist;
}

// Counts the rows of all pages joined so far. 0 can mean not loaded, a reply without a list, or an
// empty list.
std::size_t EXTaskViewModel::rowCount(RewardType type) const {
    switch (type) {
        case RewardType::waitTowithDraw:
            return userRewardUnWithdrawalData && userRewardUnWithdrawalData->unWithdrawList
                       ? userRewardUnWithdrawalData->unWithdrawList->size()
                       : 0;
        case RewardType::rewadDetail:
            return userRewardRecoardData && userRewardRecoardData->list ? userRewardRecoardData->list->size() : 0;
        case RewardType::WithDrawRecoad:
            return userRewardWithdrawalData && userRewardWithdrawalData->list ? userRewardWithdrawalData->list->size()
                                                                              : 0;
    }
    return 0;
}

// With pages of 20 and 7 rows loaded, `rowCount` gives 27 and this gives 7, so a caller can
// compare it with `pageSize`.
std::size_t EXTaskViewModel::lastPageRows(RewardType type) const {
    // Looked up with `find` because the method is const and `operator[]` would insert an entry; a
    // list with no page yet gives 0.
    const auto found = lastPageRows_.find(type);
    return found == lastPageRows_.end() ? 0 : found->second;
}

}  // namespace Tradehall
