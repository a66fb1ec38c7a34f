#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include <boost/json.hpp>

#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/core/HttpRouter.hpp"
#include "exchange-sim/core/Server.hpp"
#include "tests/support/SignedCall.hpp"

namespace {

namespace ljson = boost::json;

// The whole exchange, called as the program calls it, in a language of its choice.
class LanguageReplies : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(exchange.start());
        exchange.api().setValidToken("language-token");
    }
    void TearDown() override { exchange.stop(); }

    ljson::value call(const std::string& path, ljson::object params, const std::string& language) {
        return ljson::parse(simtest::signedReply(exchange.server(), {.path = path,
                                                                     .params = std::move(params),
                                                                     .token = "language-token",
                                                                     .host = "127.0.0.1:1",
                                                                     .language = language})
                                .body);
    }

    ExchangeSim::Exchange exchange{{.seed = 3}};
};

}  // namespace

// Every text a list or a page shows comes in the language the program asks
// for; a language the exchange does not write falls back to English.
TEST_F(LanguageReplies, TheTextsTheScreensShowComeInTheAskedLanguage) {
    struct Case {
        const char* path;
        ljson::object params;
        const char* pointer;  // into "data"
        const char* english;
        const char* chinese;
    };
    const ljson::object myPos{{"page", "1"},    {"pageSize", "10"}, {"projectType", "1"},
                              {"baseCoin", ""}, {"strTime", ""},    {"entTime", ""}};
    const Case cases[] = {
        {"sumsub/getAuthRecord", {}, "/0/showName", "Unverified", "未认证"},
        {"increment/index", {}, "/tipMine", "Records", "记录"},
        {"increment/index", {}, "/typeConfig/0/typeName", "Flexible", "活期"},
        {"increment/project_info", {{"id", "101"}}, "/name", "USDT 30-day lock", "USDT 30天锁仓"},
        {"increment/my_pos", myPos, "/tipLock", "Locked staking", "锁仓质押"},
        {"increment/my_pos", myPos, "/tipNormal", "Savings income", "理财收益"},
        {"record/ex_transfer_scene_v4", {}, "/sceneList/0/key_text", "Deposit", "充币"},
        {"record/ex_transfer_scene_v4", {}, "/sceneList/2/key_text", "OTC transfer", "OTC划转"},
        {"get_third_support_fiat", {}, "/coin_list/1/alias", "Bitcoin", "比特币"},
        {"otc/public_info", {}, "/payments/0/title", "Bank transfer", "银行转账"},
        {"otc/public_info", {}, "/countryNumberInfo/0/title", "China", "中国"},
        {"red_packet/index", {}, "/defaultTip", "Best wishes!", "恭喜发财，大吉大利！"},
        {"contract_public_info_v2", {}, "/sceneList/0/langTxt", "Transfer", "划转"},
    };
    for (const auto& c : cases) {
        for (const auto& [language, expected] : {std::pair<std::string, std::string>{"", c.english},
                                                 {"en_US", c.english},
                                                 {"zh_CN", c.chinese},
                                                 {"ko_KR", c.english}}) {
            SCOPED_TRACE(std::string(c.path) + c.pointer + " in \"" + language + "\"");
            const auto reply = call(c.path, c.params, language);
            ASSERT_EQ(reply.at("code"), "0") << ljson::serialize(reply);
            boost::system::error_code ec;
            const auto* text = reply.at("data").find_pointer(c.pointer, ec);
            ASSERT_TRUE(text && text->is_string()) << ljson::serialize(reply);
            EXPECT_EQ(text->as_string(), expected);
        }
    }
    // A journal row names its kind and state in the same language.
    const auto journal = call("record/ex_transfer_list_v4",
                              {{"transactionScene", "deposit"}, {"page", "1"}, {"pageSize", "20"}}, "zh_CN");
    const auto& rows = journal.at("data").at("financeList").as_array();
    ASSERT_FALSE(rows.empty()) << ljson::serialize(journal);
    for (const auto& row : rows) {
        EXPECT_EQ(row.at("transactionScene"), "充币");
        const std::string state(row.at("status_text").as_string());
        EXPECT_TRUE(state == "已完成" || state == "已取消" || state == "处理中") << state;
    }
    // A transfer with the OTC account names in that place the way it went.
    const auto moved = call("finance/otc_transfer",
                            {{"coinSymbol", "USDT"}, {"amount", "5"}, {"fromAccount", "1"}, {"toAccount", "2"}}, "");
    ASSERT_EQ(moved.at("code"), "0") << ljson::serialize(moved);
    for (const auto& [language, way] :
         {std::pair<std::string, std::string>{"en_US", "Transferred into OTC"}, {"zh_CN", "转入法币账户"}}) {
        const auto transfers =
            call("record/ex_transfer_list_v4",
                 {{"transactionScene", "otc_transfer"}, {"page", "1"}, {"pageSize", "20"}}, language);
        const auto& list = transfers.at("data").at("financeList").as_array();
        ASSERT_EQ(list.size(), 1u) << ljson::serialize(transfers);
        EXPECT_EQ(std::string(list.front().at("status_text").as_string()), way) << language;
    }
}

// A card purchase's offers say when the coin arrives in the asked language.
TEST_F(LanguageReplies, ACardOffersArrivalTimeComesInTheAskedLanguage) {
    // Every service that prices the pair, as the offers' screen asks for them.
    const auto rates = call("get_paycard_rate_list", {{"fiat", "USD"}, {"coin", "BTC"}}, "en_US");
    ASSERT_EQ(rates.at("code"), "0") << ljson::serialize(rates);
    std::string names;
    for (const auto& service : rates.at("data").at("rate_list").as_array())
        names += (names.empty() ? "" : ",") + std::string(service.at("name").as_string());
    const ljson::object asked{{"fiat", "USD"}, {"coin", "BTC"}, {"num", "100"}, {"name", names}};
    for (const auto& [language, words] :
         {std::pair<std::string, std::string>{"en_US", "minutes hours day"}, {"zh_CN", "分钟 小时 天内"}}) {
        SCOPED_TRACE(language);
        const auto offers = call("get_paycard_num", asked, language);
        ASSERT_EQ(offers.at("code"), "0") << ljson::serialize(offers);
        const auto& rows = offers.at("data").at("paycard_list").as_array();
        ASSERT_FALSE(rows.empty()) << ljson::serialize(offers);
        for (const auto& row : rows) {
            const std::string arrival(row.at("arrival_time").as_string());
            const auto unit = arrival.substr(arrival.rfind(' ') + 1);
            EXPECT_NE(words.find(unit), std::string::npos) << arrival;
        }
    }
}

// The user agreement and the exchange's refusals are written in the asked language too.
TEST_F(LanguageReplies, TheAgreementAndARefusalComeInTheAskedLanguage) {
    for (const auto& [language, title, refusal] :
         {std::tuple<std::string, std::string, std::string>{"en_US", "<h1>User agreement</h1>", "no such document"},
          {"zh_CN", "<h1>用户协议</h1>", "文档不存在"}}) {
        SCOPED_TRACE(language);
        const auto agreement = call("cms/info", {{"fileName", "agreement"}}, language);
        ASSERT_EQ(agreement.at("code"), "0") << ljson::serialize(agreement);
        const std::string content(agreement.at("data").at("content").as_string());
        EXPECT_NE(content.find(title), std::string::npos) << content;
        EXPECT_EQ(content.find(language == "zh_CN" ? "Trading carries risk" : "交易有风险"), std::string::npos);
        const auto refused = call("cms/info", {{"fileName", "no-such-file"}}, language);
        EXPECT_EQ(std::string(refused.at("msg").as_string()), refusal) << ljson::serialize(refused);
    }
}

// An order's state in the lists is the exchange's word for it, in the asked language.
TEST_F(LanguageReplies, AnOrdersStateComesInTheAskedLanguage) {
    const auto placed =
        call("order/create",
             {{"symbol", "btcusdt"}, {"side", "BUY"}, {"type", "1"}, {"volume", "0.001"}, {"price", "1"}}, "zh_CN");
    ASSERT_EQ(placed.at("code"), "0") << ljson::serialize(placed);
    EXPECT_EQ(placed.at("data").at("status_text"), "未成交");
    for (const auto& [language, expected] :
         {std::pair<std::string, std::string>{"en_US", "Open"}, {"zh_CN", "未成交"}, {"ko_KR", "Open"}}) {
        const auto open = call("order/list/new", {{"symbol", "btcusdt"}, {"page", "1"}, {"pageSize", "20"}}, language);
        ASSERT_EQ(open.at("code"), "0") << ljson::serialize(open);
        const auto& rows = open.at("data").at("orderList").as_array();
        ASSERT_FALSE(rows.empty()) << ljson::serialize(open);
        EXPECT_EQ(std::string(rows.front().at("status_text").as_string()), expected) << language;
    }
}

// A photo the program uploads is kept on the exchange's own address, so that
// a chat or a voucher naming it shows it.
TEST_F(LanguageReplies, AnUploadedPhotoIsServedFromTheAddressTheReplyGives) {
    const std::string jpeg = "/9j/4AAQSkZJRg==";
    const auto reply = call("common/upload_img", {{"imageData", jpeg}}, "");
    ASSERT_EQ(reply.at("code"), "0") << ljson::serialize(reply);
    const std::string base(reply.at("data").at("base_image_url").as_string());
    const std::string name(reply.at("data").at("filename").as_string());
    ASSERT_EQ(base.rfind("http://127.0.0.1:1/", 0), 0u) << base;
    ExchangeSim::Request get;
    get.method = "GET";
    get.path = base.substr(std::string("http://127.0.0.1:1").size()) + name;
    get.headers = {{"Host", "127.0.0.1:1"}};
    const auto photo = exchange.server().router().route(get);
    EXPECT_EQ(photo.status, 200);
    EXPECT_EQ(photo.contentType, "image/jpeg");
    EXPECT_EQ(photo.body.substr(0, 3), "\xFF\xD8\xFF");
    get.path = base.substr(std::string("http://127.0.0.1:1").size()) + "kyc/999.jpg";
    EXPECT_EQ(exchange.server().router().route(get).status, 404) << "no photo of that name was uploaded";
}
