/*
 * Registers the referral routes on the API. Requests share one wrapper, which turns the session
 * token into a user id, takes hold of the referral model and hands both to the route's handler. A
 * handler checks its parameters, asks the model for copies of its data and shapes them into a JSON
 * reply. Nothing is kept here between requests; the routes hold only weak references to the model
 * and the accounts.
 */
#include "exchange-sim/referral/ReferralEndpoints.hpp"

#include <boost/json.hpp>

#include <charconv>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/core/HttpRouter.hpp"
#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/account/Accounts.hpp"
#include "exchange-sim/referral/Referrals.hpp"

namespace ExchangeSim {

namespace json = boost::json;

namespace {

// Pages are asked for as decimal texts; the lists never serve more than 100 a page.
std::optional<std::size_t> referralPageNumber(const std::string& text, std::size_t most) {
    // from_chars accepts neither blanks nor a sign for an unsigned type and stops at the first
    // character that is no digit. Comparing end with the end of the text therefore refuses "12a",
    // which would otherwise pass as 12.
    std::size_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Too large a value is refused, not cut down: with most = 100, "100" gives 100 while "101"
    // gives nothing. Zero is refused because pages count from 1.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value == 0 || value > most)
        return std::nullopt;
    return value;
}

}  // namespace

void ReferralEndpoints::install(Server& server, ApiEndpoints& api, const std::shared_ptr<Referrals>& referrals,
                                const std::shared_ptr<AccountEndpoints>& accounts) {
    // The registered routes must not keep the model alive, so they hold weak references and lock
    // them for each request.
    std::weak_ptr<Referrals> weak = referrals;
    std::weak_ptr<AccountEndpoints> weakAccounts = accounts;
    // The signed-in user's id; a token no login opened is the demo user's.
    const auto uidOf = [weakAccounts](const Request& request) -> std::string {
        auto known = weakAccounts.lock();
        // Without the accounts the id is empty.
        if (!known) return {};
        const auto account = known->accountOfToken(request.header("exchange-token"));
        return known->sharedModel()->uidOf(account.value_or(std::string(Accounts::kDemoEmail)));
    };
    using Handler = std::function<Reply(Referrals&, const Request&, const std::string&)>;
    // The outer lambda may capture by reference because it runs only inside install. The inner one
    // is kept by the API after install returns, so it owns copies of what it needs.
    const auto route = [&](const char* path, Handler handler) {
        api.add(
            server, path,
            [weak, uidOf, handler = std::move(handler)](const Request& request) {
                // The locked pointer lives until the handler returns, so the model cannot be
                // destroyed halfway through a reply.
                auto model = weak.lock();
                return model ? handler(*model, request, uidOf(request)) : failure("500", "server stopping", 500);
            },
            true);
    };

    // The model and the user id go unused here: the reply varies with the request's language
    // alone.
    route("co/agent/getInviteConfig", [](Referrals&, const Request& request, const std::string&) {
        // No pictures of its own: the program keeps its built-in banner and posters.
        return success(
            json::object{{"bannerUrl", ""},
                         {"faceToFaceUrl", ""},
                         {"billOneUrl", ""},
                         {"billTwoUrl", ""},
                         {"activityDesc", request.inLanguage("Invite friends and earn a share of their trading fees.",
                                                             "邀请好友，分享他们交易手续费的返佣。")},
                         {"agentDesc", ""},
                         {"coAgentDesc", "https://www.trovane.example/agent-rules"},
                         {"languageKey", request.asksChinese() ? "zh_CN" : "en_US"}});
    });

    route("co/agent/getAgentUser", [](Referrals& model, const Request& request, const std::string& uid) {
        // as_object throws on any other kind of value, so the kind is tested first. An absent key
        // gives null. The uid must be a JSON integer: 20001 is accepted, the text "20001" is not.
        const auto* asked = request.params.is_object() ? request.params.as_object().if_contains("uid") : nullptr;
        if (!asked || !asked->is_int64()) return failure("10001", "uid must be a whole number");
        // Nobody reads another user's role.
        if (std::to_string(asked->as_int64()) != uid) return failure("10002", "Not your account");
        // A user without an agent entry is answered with success too, carrying the defaults:
        // status -1 and roleId 0.
        const auto agent = model.agent(uid);
        return success(json::object{{"uid", asked->as_int64()},
                                    {"pid", 0},
                                    {"roleId", agent.roleId},
                                    {"roleName", request.inLanguage(agent.roleName)},
                                    {"status", agent.status}});
    });

    route("co/agent/getCoAgentInfo", [](Referrals& model, const Request& request, const std::string& uid) {
        const auto agent = model.agent(uid);
        // Refuses both those who never applied (-1) and those who only applied (0); getAgentUser
        // reports either status without an error.
        if (agent.status < 1) return failure(Referrals::kNotAgentCode, "Not a contract agent");
        json::array levels;
        for (const auto& l : agent.levels) levels.push_back(json::object{{"level", l.level}, {"scale", l.scale}});
        // Ratios and amounts go out as the texts the model holds, so "18452.375" never passes
        // through a floating-point number.
        return success(json::object{{"scaleReturn", agent.scaleReturn},
                                    {"scaleSecond", ""},
                                    {"scaleSub", ""},
                                    {"countAgent", agent.countAgent},
                                    {"amountTotal", agent.amountTotal},
                                    {"amountYesterday", agent.amountYesterday},
                                    {"amountBYesterday", agent.amountBYesterday},
                                    {"roleName", request.inLanguage(agent.roleName)},
                                    {"scaleInfo", std::move(levels)},
                                    {"roleType", agent.roleType}});
    });

    route("app-increment-api/invitation/myInvitations", [](Referrals& model, const Request& request,
                                                           const std::string& uid) {
        // The limits also bound the model's offset: (100000 - 1) * 100 is 9999900, far from
        // overflowing.
        const auto page = referralPageNumber(request.textParam("page"), 100000);
        const auto size = referralPageNumber(request.textParam("pageSize"), 100);
        if (!page || !size) return failure("10001", "page and pageSize must be whole numbers");
        json::array list;
        // A page past the end is no error but an empty list. The reply carries no total, so a
        // short or empty page is what marks the end.
        for (const auto& p : model.invitees(uid, *page, *size))
            list.push_back(json::object{{"levelZeroRegisterUid", p.uid},
                                        {"registerTime", p.registerTime},
                                        {"email", p.email},
                                        {"mobileNumber", p.mobile}});
        return success(json::object{{"invitationList", std::move(list)}});
    });

    route("app-increment-api/invitation/myInvitationRewards", [](Referrals& model, const Request& request,
                                                                 const std::string& uid) {
        const auto page = referralPageNumber(request.textParam("page"), 100000);
        const auto size = referralPageNumber(request.textParam("pageSize"), 100);
        if (!page || !size) return failure("10001", "page and pageSize must be whole numbers");
        json::array list;
        // Rewards are paged on their own, not alongside the invitees. With the seeded demo user
        // and pageSize 10, page 3 holds five invitees but three rewards.
        for (const auto& r : model.rewards(uid, *page, *size))
            list.push_back(json::object{{"conversionAmount", r.amountUsdt},
                                        {"rewardUid", r.rewardUid},
                                        {"sendTime", r.sendTime},
                                        {"userAccountNum", r.account}});
        return success(json::object{{"rewardList", std::move(list)}});
    });
}

}  // namespace ExchangeSim
