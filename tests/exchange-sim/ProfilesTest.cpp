#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>
#include <variant>
#include <vector>

#include "exchange-sim/core/Clock.hpp"
#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/profile/Profiles.hpp"
#include "tests/support/SignedCall.hpp"

namespace {

namespace pjson = boost::json;
using ExchangeSim::Profiles;

std::vector<std::string> idsOf(const std::vector<Profiles::Message>& messages) {
    std::vector<std::string> ids;
    for (const auto& m : messages) ids.push_back(m.id);
    return ids;
}

TEST(Profiles, FeeStatusAndPushSwitchesLastPerAccountAndRefuseWhatIsNoChoice) {
    Profiles profiles;
    EXPECT_EQ(profiles.feeStatus("a"), "0");
    EXPECT_TRUE(profiles.setFeeStatus("a", "1"));
    EXPECT_FALSE(profiles.setFeeStatus("a", "on"));
    EXPECT_EQ(profiles.feeStatus("a"), "1");
    EXPECT_EQ(profiles.feeStatus("b"), "0") << "another account keeps its own";

    // The exchange flips a kind itself; the device row and unknown kinds are no switch.
    EXPECT_TRUE(profiles.togglePush("a", "1"));
    EXPECT_TRUE(profiles.togglePush("a", "3"));
    EXPECT_FALSE(profiles.togglePush("a", "all"));
    EXPECT_FALSE(profiles.togglePush("a", "9"));
    std::vector<std::string> values;
    for (const auto& s : profiles.pushSwitches("a")) values.push_back(s.type + "=" + s.value);
    EXPECT_EQ(values, (std::vector<std::string>{"all=", "1=0", "2=1", "3=1"}));
    EXPECT_EQ(profiles.pushSwitches("b")[1].value, "1");
}

TEST(Profiles, MessagesFilterByTypeAndPageAndOnlyTheNamedOnesAreMarkedRead) {
    Profiles profiles;
    EXPECT_EQ(idsOf(profiles.messages("a", "0", 1, 100)),
              (std::vector<std::string>{"5005", "5004", "5003", "5002", "5001"}));
    EXPECT_EQ(idsOf(profiles.messages("a", "2", 1, 100)), (std::vector<std::string>{"5005", "5003"}));
    EXPECT_EQ(idsOf(profiles.messages("a", "", 2, 2)), (std::vector<std::string>{"5003", "5002"}));
    EXPECT_TRUE(profiles.messages("a", "0", 4, 2).empty());

    EXPECT_EQ(profiles.unreadCount("a"), 3u);
    EXPECT_EQ(profiles.markRead("a", {"5005", "5002", "777"}), 1u) << "a read one and an unknown id change nothing";
    EXPECT_EQ(profiles.unreadCount("a"), 2u);
    EXPECT_EQ(profiles.unreadCount("b"), 3u);
    EXPECT_EQ(profiles.markRead("a", {"0"}), 2u) << "\"0\" still marks every message";
    EXPECT_EQ(profiles.unreadCount("a"), 0u);
}

TEST(Profiles, NoticesPageNewestFirstAndAPagePastTheEndIsEmpty) {
    Profiles profiles;
    const auto first = profiles.notices(1, 1000);
    ASSERT_EQ(first.size(), 30u);
    EXPECT_EQ(first.front().id, "730");
    EXPECT_GT(std::stoll(first.front().timeLong), std::stoll(first.back().timeLong));
    EXPECT_TRUE(profiles.notices(2, 1000).empty());
    EXPECT_EQ(profiles.notices(2, 10).front().id, "720");
    ASSERT_TRUE(profiles.notice("705"));
    EXPECT_NE(profiles.notice("705")->html.en.find("<title>"), std::string::npos);
    EXPECT_NE(profiles.notice("705")->html.zh.find("<title>新币上线 5</title>"), std::string::npos);
    EXPECT_FALSE(profiles.notice("705&x=1"));
}

class ProfileRoutes : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(exchange.start()); }
    void TearDown() override { exchange.stop(); }

    std::string demoSession() {
        auto& accounts = exchange.accounts().model();
        const std::string mail(ExchangeSim::AccountEndpoints::kDemoEmail);
        const auto step =
            std::get<0>(accounts.startLogin(mail, "", std::string(ExchangeSim::AccountEndpoints::kDemoPassword), {}));
        (void)accounts.sendStepCode(step.token, "", mail, false, true);
        (void)accounts.confirmLogin(step.token, "3", accounts.lastCode(mail));
        return step.token;
    }

    pjson::object post(const std::string& path, pjson::object params, const std::string& token,
                       const std::string& language = "") {
        return simtest::signedObject(
            exchange.server(),
            {.path = path, .params = std::move(params), .token = token, .host = "127.0.0.1:1", .language = language});
    }

    ExchangeSim::Reply get(const std::string& target) {
        ExchangeSim::Request request;
        request.method = "GET";
        const auto q = target.find('?');
        request.path = target.substr(0, q);
        request.query = q == std::string::npos ? "" : target.substr(q + 1);
        request.headers = {{"Host", "127.0.0.1:1"}};
        return exchange.server().router().route(request);
    }

    static std::string code(const pjson::object& reply) { return std::string(reply.at("code").as_string()); }

    ExchangeSim::Exchange exchange{{.seed = 3}};
};

}  // namespace

// The nickname, the fee status and the read marks a user changes are what
// the next reply says; a nickname out of bounds or taken is refused.
TEST_F(ProfileRoutes, WhatTheUserChangesIsWhatTheNextReplySays) {
    const auto token = demoSession();
    EXPECT_EQ(code(post("user/nickname_update", {{"nickname", "Kite"}}, token)), "0");
    EXPECT_EQ(post("common/user_info", {}, token).at("data").at("nickName"), "Kite");
    EXPECT_NE(code(post("user/nickname_update", {{"nickname", "elevenchars"}}, token)), "0");
    EXPECT_NE(code(post("user/nickname_update", {{"nickname", "admin"}}, token)), "0");
    EXPECT_EQ(code(post("user/nickname_update", {{"nickname", "十个汉字的昵称也可以"}}, token)), "0")
        << "ten characters of three bytes each";

    EXPECT_EQ(code(post("user/updatePcTradeFeeStatus", {{"status", "1"}}, token)), "0");
    EXPECT_EQ(post("user/pc_banner", {}, token).at("data").at("fee_trade_status"), "1");

    EXPECT_EQ(post("message/get_no_read_message_count", {}, token).at("data").at("noReadMsgCount"), "3");
    EXPECT_EQ(code(post("message/message_update_status", {{"id", "5005,5004"}}, token)), "0");
    EXPECT_EQ(post("message/get_no_read_message_count", {}, token).at("data").at("noReadMsgCount"), "1");
    const auto mail = post("message/user_message", {{"messageType", "0"}, {"pageSize", "100"}, {"page", "1"}}, token);
    EXPECT_EQ(mail.at("data").at("userMessageList").as_array().at(0).at("status"), "2");
    EXPECT_EQ(mail.at("data").at("typeList").as_array().size(), 2u);

    // Toggling a kind twice brings it back.
    EXPECT_EQ(code(post("appPush/saveAppPushUser", {{"type", "2"}}, token)), "0");
    EXPECT_EQ(post("appPush/userPushSwitch", {}, token).at("data").at("list").as_array().at(2).at("value"), "0");
    EXPECT_NE(code(post("appPush/saveAppPushUser", {{"type", "all"}}, token)), "0");

    // The mail is dated back from the clock, not from a fixed day: the newest
    // within hours, the oldest within weeks, none ahead.
    const std::int64_t now = ExchangeSim::clockMillis();
    for (const auto& m : mail.at("data").at("userMessageList").as_array()) {
        std::int64_t at = std::stoll(std::string(m.at("ctime").as_string()));
        if (at < 100000000000) at *= 1000;
        EXPECT_LE(at, now + 1000) << m;
        EXPECT_GT(at, now - 30LL * 86400000) << m;
    }

    // Logging out ends the session: the token no longer opens the profile.
    EXPECT_EQ(code(post("user/login_out", {}, token)), "0");
    EXPECT_FALSE(exchange.accounts().accountOfToken(token));
    // Nor any request that needs a login, though it was the last one opened.
    EXPECT_EQ(code(post("common/user_info", {}, token)), "10002");
    EXPECT_EQ(code(post("addr/add_withdraw_addr_validate_v4", {{"address", "0x1"}, {"coinSymbol", "USDT"}}, token)),
              "10002");
}

TEST_F(ProfileRoutes, TheRawGetsAnswerTheNoticeAndTheHelpSiteAndRefuseUndeclaredQueries) {
    const auto detail = pjson::parse(get("/notice/detail?id=711&dayType=1&lan=en_US").body).as_object();
    EXPECT_NE(std::string(detail.at("data").at("html").as_string()).find("New listing 11"), std::string::npos);
    EXPECT_EQ(get("/notice/detail?id=712&dayType=1&lan=en_US&extra=1").status, 400);
    const auto site = pjson::parse(get("/common/kv?key=h5_url").body).as_object();
    EXPECT_EQ(site.at("data").at("h5_url"), "http://127.0.0.1:1/web/help");
    const auto article = get("/web/help/noticeDetail?id=fees&type=cms&isapp=1&ua=ios");
    EXPECT_NE(article.body.find("<title>Trading fees</title>"), std::string::npos);

    const auto help = post("cms/list", {}, "");
    const auto& categories = help.at("data").as_array();
    ASSERT_EQ(categories.size(), 3u);
    EXPECT_EQ(categories.at(0).at("id"), "11");
    EXPECT_EQ(categories.at(0).at("cmsArticleList").as_array().at(0).at("ID"), "101");
    const auto notices = post("notice/notice_info_list", {{"page", "1"}, {"pagesize", "1000"}}, "");
    EXPECT_EQ(notices.at("data").at("noticeInfoList").as_array().size(), 30u);
}

// The lists a person reads answer in the language the program sends, English
// unless it names Chinese; the notice page takes its language from "lan".
TEST_F(ProfileRoutes, TheListsAndTheNoticeAnswerInTheLanguageAsked) {
    const auto token = demoSession();
    struct Case {
        std::string language;
        std::string helpCategory, helpArticle, mailType, messageTitle, noticeTitle, noticeLang, pushTitle;
    };
    const Case cases[] = {
        {"", "Trading", "Placing a spot order", "Trading", "Order filled", "Scheduled maintenance 30", "en_US",
         "Allow notifications"},
        {"en_US", "Trading", "Placing a spot order", "Trading", "Order filled", "Scheduled maintenance 30", "en_US",
         "Allow notifications"},
        {"zh_CN", "交易", "币币下单", "交易", "订单已成交", "系统维护通知 30", "zh_CN", "允许通知"},
        {"ko_KR", "Trading", "Placing a spot order", "Trading", "Order filled", "Scheduled maintenance 30", "en_US",
         "Allow notifications"},
    };
    const auto text = [](const pjson::value& v) { return std::string(v.as_string()); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        const auto help = post("cms/list", {}, "", c.language).at("data").as_array().at(1);
        EXPECT_EQ(text(help.at("articleTypeName")), c.helpCategory);
        EXPECT_EQ(text(help.at("cmsArticleList").as_array().at(0).at("title")), c.helpArticle);
        const auto mail =
            post("message/user_message", {{"messageType", "0"}, {"pageSize", "100"}, {"page", "1"}}, token, c.language)
                .at("data");
        EXPECT_EQ(text(mail.at("typeList").as_array().at(1).at("title")), c.mailType);
        EXPECT_EQ(text(mail.at("userMessageList").as_array().at(0).at("messageTitle")), c.messageTitle);
        const auto notice =
            post("notice/notice_info_list", {{"page", "1"}, {"pagesize", "1"}}, "", c.language).at("data");
        EXPECT_EQ(text(notice.at("noticeInfoList").as_array().at(0).at("title")), c.noticeTitle);
        EXPECT_EQ(text(notice.at("noticeInfoList").as_array().at(0).at("lang")), c.noticeLang);
        const auto push = post("appPush/userPushSwitch", {}, token, c.language).at("data").at("list");
        EXPECT_EQ(text(push.as_array().at(0).at("title")), c.pushTitle);
    }
    const auto chinese = pjson::parse(get("/notice/detail?id=711&dayType=1&lan=zh_CN").body).as_object();
    EXPECT_NE(std::string(chinese.at("data").at("html").as_string()).find("新币上线 11"), std::string::npos);
}

// The centre's banner and the task centre's offer answer a request without
// a token; a token no login holds is an ended login there as everywhere, and
// what a user did is not what a visitor is offered.
TEST_F(ProfileRoutes, VisitorsAreAnsweredOnTheOpenPathsAndAnEndedLoginIsNot) {
    const auto token = demoSession();
    ASSERT_EQ(code(post("/do_daily_sign_in", {}, token)), "0");
    for (const char* path : {"user/pc_banner", "/task_center_index", "/user_task_info_list"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(code(post(path, {}, "")), "0");
        EXPECT_EQ(code(post(path, {}, "no-such-session")), "10002");
        EXPECT_EQ(code(post(path, {}, token)), "0");
    }
    EXPECT_EQ(code(post("/receive_reward", {{"taskId", 3}}, "")), "10002") << "collecting is the account's own";
    EXPECT_EQ(code(post("/user_task_info_list", {{"type", "7"}}, "")), "31006");

    const auto signedIn = [&](const std::string& who) {
        return std::string(post("/task_center_index", {}, who).at("data").at("signInInfo").at("isSignIn").as_string());
    };
    EXPECT_EQ(signedIn(token), "1");
    EXPECT_EQ(signedIn(""), "0");
    const auto statuses = [&](const std::string& who) {
        std::vector<std::int64_t> out;
        const auto reply = post("/user_task_info_list", {}, who);
        for (const auto& t : reply.at("data").as_array()) out.push_back(t.at("status").as_int64());
        return out;
    };
    EXPECT_EQ(statuses(""), std::vector<std::int64_t>(statuses(token).size(), 4)) << "every task open";
}
