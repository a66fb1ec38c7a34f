/*
 * Answers the task centre's HTTP routes by turning each request into calls on one shared
 * TaskCenter and the results into JSON. A local registrar wraps each handler: it locks the weak
 * references, resolves the session token to an account, and passes that account on, or lets a
 * visitor variant answer when no token came. Refusals from the model become failure replies
 * carrying the model's code, and reward amounts travel as text. The handlers keep no state between
 * requests; whatever lasts is in the model.
 */
#include "exchange-sim/rewards/TaskCenterEndpoints.hpp"

#include <boost/json.hpp>

#include <charconv>
#include <cmath>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/core/HttpRouter.hpp"
#include "exchange-sim/core/Messages.hpp"
#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/rewards/TaskCenter.hpp"

namespace ExchangeSim {

namespace json = boost::json;

namespace {

// A whole number sent as a JSON number (or its text).
std::optional<std::int64_t> taskWhole(const Request& request, std::string_view key) {
    // Parameters that are no JSON object are treated like a missing key, so callers have a single
    // nullopt to test.
    const auto* params = request.params.if_object();
    const auto* value = params ? params->if_contains(key) : nullptr;
    if (!value) return std::nullopt;
    if (value->is_int64()) return value->as_int64();
    if (value->is_uint64()) return static_cast<std::int64_t>(value->as_uint64());
    if (value->is_double()) {
        // A double passes only without a fraction: 3.0 gives 3, while 3.5 gives nullopt.
        const double d = value->as_double();
        if (std::floor(d) != d) return std::nullopt;
        return static_cast<std::int64_t>(d);
    }
    if (value->is_string()) {
        const auto& text = value->as_string();
        std::int64_t out = 0;
        // The whole text must be consumed, so "12" gives 12 while "12a", " 12" and "" give
        // nullopt. A number too large for 64 bits sets ec and is refused as well.
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
        if (ec == std::errc() && end == text.data() + text.size()) return out;
    }
    return std::nullopt;
}

// One page of a list; pages count from 1.
template <class Row, class Make>
json::array taskPage(const std::vector<Row>& rows, std::int64_t page, std::int64_t size, Make make) {
    json::array out;
    // Page 2 of size 20 starts at index 20 and stops before 40. A start past the last row skips
    // the loop and gives an empty array, not an error. Callers must pass a page of at least 1:
    // page 0 would make the product negative and the cast would wrap it.
    const auto start = static_cast<std::size_t>((page - 1) * size);
    for (std::size_t i = start; i < rows.size() && i < start + static_cast<std::size_t>(size); ++i)
        out.push_back(make(rows[i]));
    return out;
}

}  // namespace

void TaskCenterEndpoints::install(Server& server, ApiEndpoints& api, const std::shared_ptr<TaskCenter>& tasks,
                                  const std::shared_ptr<AccountEndpoints>& accounts) {
    // The server keeps the handlers, so they hold weak references: a registered route does not
    // prolong the life of the task centre or the accounts.
    std::weak_ptr<TaskCenter> weak = tasks;
    std::weak_ptr<AccountEndpoints> weakAccounts = accounts;
    // A user's own state; `Visitor` is answered for a request without a login.
    using Handler = std::function<Reply(TaskCenter&, const Request&, const std::string&)>;
    using Visitor = std::function<Reply(TaskCenter&, const Request&)>;
    // `route` may capture by reference because it is used only while install runs. The lambda it
    // registers runs later, so that one owns copies or moved values of all it needs.
    const auto route = [&](const char* path, Handler handler, Visitor visitor = nullptr) {
        // The login rule follows from the arguments: without a visitor handler a login is
        // required, and with one the request layer lets both kinds of caller through to the lambda
        // below.
        const auto login = visitor ? RequestLayer::Login::visitorsToo : RequestLayer::Login::required;
        api.add(
            server, path,
            [weak, weakAccounts, handler = std::move(handler), visitor = std::move(visitor)](const Request& request) {
                // The locked pointers keep both objects alive until the reply is built, even if
                // their owners let go meanwhile.
                auto model = weak.lock();
                auto known = weakAccounts.lock();
                if (!model || !known) return failure("500", "server stopping", 500);
                const std::string token = request.header("exchange-token");
                // Only an empty token makes a visitor. A token that resolves to no account goes on
                // to the lookup and gets 10002, so that client is told to log in and not shown the
                // visitor's page.
                if (visitor && token.empty()) return visitor(*model, request);
                const auto user = known->accountOfToken(token);
                if (!user) return failure("10002", "Please log in", 200);
                return handler(*model, request, *user);
            },
            login);
    };
    // The centre's offer is the same for everyone; a visitor's has nothing done.
    const auto homeReply = [](const Request& request, const TaskCenter& model, const TaskCenter::SignState& sign) {
        // Builds the home for accounts and visitors alike. The two replies differ only through the
        // SignState passed in, since the switches are read from the model both times.
        json::array rewards;
        for (const auto& r : sign.rewards) rewards.push_back(json::value(r));
        json::array details;
        for (const auto& r : sign.received)
            details.push_back(json::object{{"reward", r}, {"rewardCoin", TaskCenter::kCoin}});
        // seriateSignInNum is the length of sign.received and no separate counter: after three
        // paid days it reads "3" and rewardDetails has three entries. That count and isSignIn go
        // out as text, while isKyc, isTwoCheck and the switches are numbers, so keep the types
        // when editing.
        return success(json::object{
            {"rewardMainHeading", request.inLanguage("Task centre", "任务中心")},
            {"rewardSubheading", request.inLanguage("Finish tasks, collect rewards", "完成任务，领取奖励")},
            {"rewardButtonStr", request.inLanguage("Go", "去完成")},
            {"rewardReceiveType", 1},
            {"rewardReceiveTerm", 7},
            {"signSwitch", model.signSwitch() ? 1 : 0},
            {"withdrawSwitch", model.withdrawSwitch() ? 1 : 0},
            {"timeZone", "UTC+8"},
            {"bannerImageUrl", ""},
            {"signInInfo", json::object{{"rewardCoin", TaskCenter::kCoin},
                                        {"seriateSignInNum", std::to_string(sign.received.size())},
                                        {"isSignIn", sign.signedToday ? "1" : "0"},
                                        {"isKyc", sign.isKyc},
                                        {"isTwoCheck", sign.isTwoCheck},
                                        {"rewards", std::move(rewards)},
                                        {"rewardDetails", std::move(details)}}},
            {"nightBannerImageH5Url", ""},
            {"bannerImageH5Url", ""}});
    };
    // Pages: a page from 1, a size from 1 to 100.
    const auto pageOf = [](const Request& request) -> std::optional<std::pair<std::int64_t, std::int64_t>> {
        // There is no default page: a missing or unreadable value is refused like one out of
        // range. taskPage relies on the lower bounds checked here for its start index.
        const auto page = taskWhole(request, "page");
        const auto size = taskWhole(request, "pageSize");
        if (!page || !size || *page < 1 || *size < 1 || *size > 100) return std::nullopt;
        return std::make_pair(*page, *size);
    };

    // The visitor variant reads offeredSignState, which takes no user, so a request without a
    // login makes no per-user call.
    route(
        "/task_center_index",
        [homeReply](TaskCenter& model, const Request& request, const std::string& user) {
            return homeReply(request, model, model.signState(user));
        },
        [homeReply](TaskCenter& model, const Request& request) {
            return homeReply(request, model, model.offeredSignState());
        });

    // The list asked for: 1 novice, 0 daily, no type for all; nullopt for a type of neither.
    const auto listType = [](const Request& request) -> std::optional<std::optional<int>> {
        const auto* params = request.params.if_object();
        std::optional<int> type;
        // The key's presence is tested apart from its text, so leaving the key out selects all
        // tasks, while a key with some other text, such as "2", is refused.
        if (params && params->contains("type")) {
            const auto text = request.textParam("type");
            if (text == "1")
                type = 1;
            else if (text == "0")
                type = 0;
            else
                return std::nullopt;
        }
        // An empty `type` is returned inside an engaged outer optional. "No type sent" therefore
        // counts as a valid answer, and only the outer layer tells callers about a refusal.
        return type;
    };
    // One shape serves both the account's list and the visitor's. The task supplies its id, type,
    // category, reward, remind time, status and texts; the other fields are the same in each
    // entry. The texts are picked by the request's language only now, so the model need not know
    // it.
    const auto listReply = [](const Request& request, const std::vector<TaskCenter::Task>& tasks) {
        json::array out;
        for (const auto& t : tasks)
            out.push_back(json::object{{"id", t.id},
                                       {"taskType", t.taskType},
                                       {"taskCategory", t.taskCategory},
                                       {"taskCycles", "1"},
                                       {"targetValue", ""},
                                       {"banner", ""},
                                       {"logo", ""},
                                       {"nightLogo", ""},
                                       {"targetCoin", TaskCenter::kCoin},
                                       {"rewardAmount", t.rewardAmount},
                                       {"rewardCoin", TaskCenter::kCoin},
                                       {"rewardType", t.rewardType},
                                       {"finishedAmount", ""},
                                       {"remindTime", t.remindTime},
                                       {"status", t.status},
                                       {"period", 0},
                                       {"taskName", request.inLanguage(t.name)},
                                       {"taskInfo", request.inLanguage(t.info)}});
        return success(std::move(out));
    };
    const auto badType = [] { return failure(std::string(TaskCenter::kBadTypeCode), "Unknown task list"); };
    // Capturing by value copies the helper lambdas into both handlers, which run after install's
    // locals are gone.
    route(
        "/user_task_info_list",
        [=](TaskCenter& model, const Request& request, const std::string& user) {
            const auto type = listType(request);
            // *type removes only the outer optional. The inner one goes to the model, where an
            // empty value means both lists.
            return type ? listReply(request, model.tasks(user, *type)) : badType();
        },
        [=](TaskCenter& model, const Request& request) {
            const auto type = listType(request);
            return type ? listReply(request, model.offeredTasks(*type)) : badType();
        });

    route("/receive_reward", [](TaskCenter& model, const Request& request, const std::string& user) {
        const auto id = taskWhole(request, "taskId");
        // A missing or malformed id gets the same code as a task that does not exist.
        if (!id) return failure(std::string(TaskCenter::kUnknownTaskCode), "No such task");
        // There are two levels of outcome. A non-empty code is a refusal and becomes a failure
        // reply; otherwise the reply is a success even when nothing was collected, and resultType
        // carries the reason.
        const auto result = model.collect(user, *id);
        if (!result.code.empty()) return failure(result.code, "No such task");
        return success(
            json::object{{"receiveAmount", result.amount},
                         {"rewardCoin", TaskCenter::kCoin},
                         // "Success" is the word the program reads; any other result is shown.
                         {"resultType", result.resultType == "Success" ? result.resultType
                                                                       : spokenMessage(request, result.resultType)}});
    });

    route("/do_daily_sign_in", [](TaskCenter& model, const Request&, const std::string& user) {
        const auto result = model.signIn(user);
        if (!result.code.empty()) return failure(result.code, result.msg);
        json::array rewards;
        // signState returns by value, and binding the loop to its member keeps the whole temporary
        // alive until the loop ends. Before C++23, reaching the list through a member function
        // that returns a reference would not. The list holds the amounts of the whole cycle, not
        // just today's.
        for (const auto& r : model.signState(user).rewards) rewards.push_back(json::value(r));
        return success(json::object{{"rewards", std::move(rewards)}});
    });

    // A fixed answer that never asks the model, so setSwitches has no effect on confSwitch. The
    // login is still required, as no visitor handler is given.
    route("/reward_center_info", [](TaskCenter&, const Request&, const std::string&) {
        return success(json::object{{"confSwitch", 1},
                                    {"suspendedShowPage", ""},
                                    {"suspendedImgUrl", ""},
                                    {"suspendedTitle", ""},
                                    {"suspendedSubTitle", ""},
                                    {"count", 0}});
    });

    route("/do_withdraw_reward_info", [](TaskCenter& model, const Request&, const std::string& user) {
        // One call gives all three amounts. Take care with the similar keys: `pending` goes out as
        // withdrawPendingUsdt and `left` as leftWithdrawPendingUsdt. After 5 is collected and
        // withdrawn but not settled, left is 0 and pending is 5.
        const auto s = model.summary(user);
        return success(json::object{{"totalWithdrawnUsdt", s.withdrawn.toString()},
                                    {"withdrawPendingUsdt", s.pending.toString()},
                                    {"leftWithdrawPendingUsdt", s.left.toString()}});
    });

    route("/user_reward_un_withdraw", [pageOf](TaskCenter& model, const Request& request, const std::string& user) {
        const auto page = pageOf(request);
        if (!page) return failure("10001", "page is no page number");
        const auto left = model.summary(user).left;
        // The row appears on page 1 only, and only when something is left; page 2 or a zero
        // balance gives an empty list. The total beside the list is sent on every page.
        json::array rows;
        // One row per coin; the seed pays in one coin only.
        if (left.sign() > 0 && page->first == 1)
            rows.push_back(json::object{
                {"coin", TaskCenter::kCoin}, {"unWithdrawAmount", left.toString()}, {"usdtAmount", left.toString()}});
        return success(json::object{{"unWithdrawList", std::move(rows)}, {"usdtAmount", left.toString()}});
    });

    route("/user_reward_records", [pageOf](TaskCenter& model, const Request& request, const std::string& user) {
        const auto page = pageOf(request);
        if (!page) return failure("10001", "page is no page number");
        // The returned vector is a temporary that lives until this full expression ends, which
        // covers taskPage's reads. The row lambda runs within it too, so it may hold the request
        // by reference. The model lists newest first, so page 1 has the latest rewards.
        return success(json::object{{"list", taskPage(model.rewardRecords(user), page->first, page->second,
                                                      [&request](const TaskCenter::RewardRecord& r) {
                                                          return json::object{
                                                              {"id", r.id},
                                                              {"coin", r.coin},
                                                              {"taskType", r.taskType},
                                                              {"taskCategory", r.taskCategory},
                                                              {"taskCycles", "1"},
                                                              {"amount", r.amount},
                                                              {"usdtAmount", r.amount},
                                                              {"rewardType", 0},
                                                              {"receiveTime", r.receiveTime},
                                                              {"taskName", request.inLanguage(r.taskName)}};
                                                      })}});
    });

    route("/user_withdraw_records", [pageOf](TaskCenter& model, const Request& request, const std::string& user) {
        const auto page = pageOf(request);
        if (!page) return failure("10001", "page is no page number");
        // usdtAmount repeats the amount without conversion, here and in the reward records, which
        // holds only while rewards are paid in USDT.
        return success(json::object{
            {"list", taskPage(model.withdrawals(user), page->first, page->second, [](const TaskCenter::Withdrawal& w) {
                 return json::object{{"coin", w.coin},
                                     {"amount", w.amount},
                                     {"usdtAmount", w.amount},
                                     {"withdrawTime", w.withdrawTime}};
             })}});
    });

    route("/do_withdraw_reward", [](TaskCenter& model, const Request&, const std::string& user) {
        // No amount is passed because a withdrawal takes everything collected. Success means the
        // money has become pending, not that it has reached the spot balance.
        const auto result = model.withdraw(user);
        if (!result.code.empty()) return failure(result.code, result.msg);
        return success();
    });
}

}  // namespace ExchangeSim
