/*
 * Pins down how a server reply turns into a model or an error, and which side effects it has on
 * stored credentials, toasts, alerts and the login screen. Replies are built by hand and pushed
 * through mapModel, mapDecodedModel or mapDecodedModelList, or through the envelope checks beneath
 * them, with no network involved. The fixture installs a UIRecorder and stores a full set of
 * credentials first, so each test can see what a reply code removed. Delayed effects, such as the
 * login screen after an expiry, happen only when a test advances the run loop.
 */
#include <gtest/gtest.h>

#include "keelbase/net/ReplyRows.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/foundation/Json.hpp"
#include "tests/tradehall/base/network/NetworkTestSupport.hpp"
#include "tradehall/base/core/models/EXBaseModel.hpp"
#include "tradehall/base/core/network/EXVoidModel.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/base/core/stores/XUserDefault.hpp"

using platform::Value;
using namespace Tradehall;

namespace {

// A model that keeps the whole object it was filled from.
struct MappedRawModel {
    // Holding the object unfiltered lets a test compare exactly what the envelope step handed
    // over, including wrapper keys such as dictAry and msg.
    Value::Object dict;
    static MappedRawModel fromDictionary(const Value::Object& d) { return {d}; }
    // The key "bad" makes decoding fail on demand: {"a":1} gives a model, {"bad":1} gives none.
    static std::optional<MappedRawModel> decode(const Value::Object& d) {
        if (d.contains("bad")) return std::nullopt;
        return MappedRawModel{d};
    }
};

// Builds a reply with its body still as text; a test that wants it already parsed calls
// decodeReply on it. The default URL matters to the link alarm test, which looks for its domain.
NetResponse reply(std::string body, int status = 200, std::string url = "https://appapi.tradehall.example/x") {
    return NetResponse{status, std::move(body), std::move(url), "POST"};
}

// Turns off just the toast option. Some codes toast regardless, which the tests for 110501 and
// 10016 rely on.
MapOptions silent() {
    MapOptions options;
    options.showToast = false;
    return options;
}

// The text must have an object at its top level, since the result is dereferenced directly; a copy
// is returned, so the parsed document may go.
Value::Object objectOf(const std::string& json) {
    return *platform::json::parse(json)->object();
}

class ResponseMapping : public ::testing::Test {
protected:
    // Runs before each test and stores all four credentials anew, because many tests here end with
    // some of them removed.
    void SetUp() override {
        ui.install();
        EXPECT_TRUE(XUserDefault::setObject(Value("tok"), "token"));
        EXPECT_TRUE(XUserDefault::setObject(Value("quick"), "quickToken"));
        EXPECT_TRUE(XUserDefault::setObject(Value("face"), "faceIdOrTouchIdPassword"));
        EXPECT_TRUE(XUserDefault::setObject(Value("gesture"), "gesturesPassword"));
    }

    // The default type lets tests that do not care about the model write map(reply(...)) without
    // naming one.
    template <typename T = MappedRawModel>
    std::shared_ptr<nettest::Outcome<T>> map(const NetResponse& r, MapOptions options = {}) {
        auto out = nettest::observe(mapModel<T>(rx::Single<NetResponse>::just(r), std::move(options)));
        // The Single already holds its reply, so the result has to be there before observe
        // returns, and exactly once. Follow-up work on the main queue may still be waiting.
        EXPECT_EQ(out->calls, 1);
        return out;
    }

    // Built anew with the fixture, so its counts start at zero in each test.
    nettest::UIRecorder ui;
};

// Turns an error into one comparable text by trying the custom, server and request-layer kinds in
// that order. A server error with code 20001 and message "boom" reads "server:20001:boom"; a
// request-layer error shows its kind as a number, so reordering that enum changes the expected
// texts.
std::string describe(const rx::Error& e) {
    if (auto c = customError(e)) return "custom:" + rawValue(*c);
    if (auto* s = serverError(e)) return "server:" + std::to_string(s->code) + ":" + s->message;
    if (auto* l = requestLayerError(e)) return "layer:" + std::to_string(static_cast<int>(l->kind));
    return "other";
}

}  // namespace

// Runs each row from status and body to a model or an error, and checks who was told about it. A
// row ends with a toast, with a call to errorCallback, or with neither, but not with both.
TEST_F(ResponseMapping, EnvelopeTable) {
    struct Case {
        const char* name;
        int status;
        std::string body;
        bool showToast;
        std::string expected;  // "ok:<json>" or the described error
        std::vector<std::string> toasts;
        // Messages given to errorCallback, which gets the server's text when no toast shows it:
        // 20001 does so with showToast off, 200002 even with it on.
        std::vector<std::string> errorCallbacks;
        // Comes last with a default, so that just the health check row has to name a URL.
        std::string url = "https://appapi.tradehall.example/common/x";
    };
    // With code 0, numeric or text, the shape of data decides the result. An object passes as it
    // is, a list of objects goes under "dictAry", a text goes under "msg", and null, a number or a
    // list of texts gives an empty "msg". A missing data key is an error, unlike a null one. A
    // refused status wins over the body while toasts are on: 404 fails with a toast, but the
    // silent 404 row still reads {"b":2} from its body.
    const std::vector<Case> cases = {
        {"numeric zero", 200, R"({"code":0,"data":{"a":1}})", true, R"(ok:{"a":1})", {}, {}},
        {"text zero", 200, R"({"code":"0","data":{"a":1}})", true, R"(ok:{"a":1})", {}, {}},
        {"no data", 200, R"({"code":"0"})", true, "custom:Data Error", {}, {}},
        {"null data", 200, R"({"code":"0","data":null})", true, R"(ok:{"msg":""})", {}, {}},
        {"number data", 200, R"({"code":"0","data":5})", true, R"(ok:{"msg":""})", {}, {}},
        {"empty list", 200, R"({"code":"0","data":[]})", true, R"(ok:{"dictAry":[]})", {}, {}},
        {"object list", 200, R"({"code":"0","data":[{"a":1}]})", true, R"(ok:{"dictAry":[{"a":1}]})", {}, {}},
        {"text list", 200, R"({"code":"0","data":["a","b"]})", true, R"(ok:{"msg":""})", {}, {}},
        {"text data", 200, R"({"code":"0","data":"done"})", true, R"(ok:{"msg":"done"})", {}, {}},
        {"health check",
         200,
         R"({"code":"0","data":{"z":1}})",
         true,
         R"(ok:{"data":""})",
         {},
         {},
         "https://appapi.tradehall.example/health_check"},
        {"404 toast",
         404,
         R"({"code":"0","data":{}})",
         true,
         "custom:Network Error",
         {"L:common_tip_networkDisconnect"},
         {}},
        {"404 silent reads body", 404, R"({"code":"0","data":{"b":2}})", false, R"(ok:{"b":2})", {}, {}},
        {"500 toast", 500, "", true, "custom:Network Error", {"L:cp_extra_text12"}, {}},
        {"408 toast", 408, "", true, "custom:Network Error", {"L:common_tip_networkTimeout"}, {}},
        {"401 like 200", 401, R"({"code":"0","data":{"c":3}})", true, R"(ok:{"c":3})", {}, {}},
        {"code not a number", 200, R"({"code":"abc","msg":"x"})", true, "custom:Network Error", {}, {}},
        {"code without msg", 200, R"({"code":"20001"})", true, "custom:Network Error", {}, {}},
        {"code of another type", 200, R"({"code":true,"msg":"x"})", true, "custom:Network Error", {}, {}},
        {"no code", 200, R"({"msg":"x"})", true, "custom:Network Error", {}, {}},
        {"top-level array", 200, R"([1,2])", true, "custom:Network Error", {}, {}},
        {"not JSON", 200, "<html>", true, "layer:2", {}, {}},
        {"empty body", 200, "", true, "layer:2", {}, {}},
        {"server error toast", 200, R"({"code":"20001","msg":"boom"})", true, "server:20001:boom", {"boom"}, {}},
        {"server error silent", 200, R"({"code":"20001","msg":"boom"})", false, "server:20001:boom", {}, {"boom"}},
        {"200002 silent", 200, R"({"code":"200002","msg":"x"})", true, "server:200002:x", {}, {"x"}},
        {"108001 silent", 200, R"({"code":"108001","msg":"x"})", true, "server:108001:x", {}, {"x"}},
        {"107000 silent", 200, R"({"code":"107000","msg":"x"})", true, "server:107000:x", {}, {"x"}},
    };
    // A body the mapping reads itself, and one the request core has read.
    for (const bool decoded : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (decoded ? " (decoded)" : ""));
            // The recorder lives through the whole table, so toasts left from the row before would
            // otherwise be counted against this one.
            ui.toasts.clear();
            std::vector<std::string> errorCallbacks;
            MapOptions options;
            options.showToast = c.showToast;
            options.errorCallback = [&](const std::string& m) { errorCallbacks.push_back(m); };
            auto r = reply(c.body, c.status, c.url);
            // Parses the body into the reply beforehand. The row's expectations stay the same, so
            // both ways in must agree, down to the "layer:2" error for text that is not JSON.
            if (decoded) Keelbase::decodeReply(r, {});
            auto out = map(r, options);
            if (out->value) {
                EXPECT_EQ("ok:" + platform::json::serialize(Value(out->value->dict)), c.expected);
            } else {
                ASSERT_TRUE(out->error);
                EXPECT_EQ(describe(*out->error), c.expected);
            }
            EXPECT_EQ(ui.toasts, c.toasts);
            EXPECT_EQ(errorCallbacks, c.errorCallbacks);
            // None of the codes in the table may end the login, so the token stored in SetUp has
            // to survive each row.
            EXPECT_EQ(XUserDefault::string("token"), "tok");
        }
    }
    EXPECT_EQ(ui.logins, 0);
}

// A reply the request core has read reaches the models in place: what they
// are filled from lies inside the reply and outlives the reply itself.
TEST_F(ResponseMapping, DecodedRepliesAreSharedWithTheModelsNotCopied) {
    auto one = reply(R"({"code":"0","data":{"a":1,"page":{"b":[2]}}})");
    Keelbase::decodeReply(one, {});
    auto record = checkEnvelope(one, MapOptions{});
    ASSERT_TRUE(record.object);
    // The returned pointer must be the very object under "data" in the parsed reply.
    EXPECT_EQ(record.object.get(), one.json->find("data")->object());
    MapOptions paged;
    paged.dataPath = "page";
    auto decoded = checkDecodedEnvelope(one, paged);
    ASSERT_TRUE(decoded.object);
    EXPECT_EQ(decoded.object.get(), one.json->find("data")->find("page")->object());
    // Dropping the reply shows that the returned pointers keep the parsed document alive on their
    // own; a plain pointer into it would dangle here.
    one = NetResponse{};
    EXPECT_EQ(platform::json::serialize(Value(*record.object)), R"({"a":1,"page":{"b":[2]}})");
    EXPECT_EQ(platform::json::serialize(Value(*decoded.object)), R"({"b":[2]})");

    auto list = reply(R"({"code":"0","data":[{"a":1},7]})");
    Keelbase::decodeReply(list, {});
    auto entries = checkDecodedListEnvelope(list, MapOptions{});
    ASSERT_TRUE(entries.objects);
    ASSERT_EQ(entries.objects->size(), 2u);
    EXPECT_EQ((*entries.objects)[0], (*list.json->find("data")->array())[0].object());
    // The 7 is no object, so its place holds a null pointer. Entries keep their positions, and
    // whoever walks the list has to check for null.
    EXPECT_EQ((*entries.objects)[1], nullptr);
    list = NetResponse{};
    EXPECT_EQ(platform::json::serialize(Value(*(*entries.objects)[0])), R"({"a":1})");
}

// The list model reads the "dictAry" wrapper and the text model reads "msg". Data {"x":1} has no
// "dictAry", so it gives an empty list instead of an error, and EXVoidModel accepts a list it has
// no use for.
TEST_F(ResponseMapping, ReplyModelsTakeListsTextsAndNothing) {
    auto list = map<CommonAryModel>(reply(R"({"code":"0","data":[{"a":1},{"a":2}]})"));
    ASSERT_TRUE(list->value);
    EXPECT_EQ(list->value->dictAry.size(), 2u);
    auto objectAsList = map<CommonAryModel>(reply(R"({"code":"0","data":{"x":1}})"));
    ASSERT_TRUE(objectAsList->value);
    EXPECT_TRUE(objectAsList->value->dictAry.empty());
    auto voidModel = map<EXVoidModel>(reply(R"({"code":"0","data":[{"a":1}]})"));
    EXPECT_TRUE(voidModel->value.has_value());
    auto text = map<CommonStringModel>(reply(R"({"code":"0","data":"done"})"));
    ASSERT_TRUE(text->value);
    EXPECT_EQ(text->value->msg, "done");
}

// Setting msgCallback changes the result as well: the same data that otherwise maps to {"a":1} is
// replaced by {"data":""}, and "ok" goes to the callback.
TEST_F(ResponseMapping, MessageCallbackTakesMsgAndDropsData) {
    std::vector<std::string> msgs;
    MapOptions options;
    options.msgCallback = [&](const std::string& m) { msgs.push_back(m); };
    auto out = map(reply(R"({"code":"0","msg":"ok","data":{"a":1}})"), options);
    ASSERT_TRUE(out->value);
    EXPECT_EQ(out->value->dict, objectOf(R"({"data":""})"));
    EXPECT_EQ(msgs, std::vector<std::string>{"ok"});
}

// The error, the removed token and the dismissal come at once; the toast and the login screen
// follow later. Only the token goes: the quick token and the gesture password stay for the next
// login.
TEST_F(ResponseMapping, ExpiredTokenIsClearedAndLoginShownAfterDelay) {
    auto out = map(reply(R"({"code":"10002","msg":"bye"})"));
    ASSERT_TRUE(out->error);
    EXPECT_EQ(describe(*out->error), "custom:ExpireTokenError");
    EXPECT_FALSE(XUserDefault::string("token").has_value());
    EXPECT_EQ(XUserDefault::string("quickToken"), "quick");
    EXPECT_EQ(XUserDefault::string("gesturesPassword"), "gesture");
    EXPECT_EQ(ui.resets, 0);
    EXPECT_EQ(ui.placesKept, 1);
    EXPECT_EQ(ui.dismissals, 1);
    EXPECT_EQ(ui.contractClears, 1);
    EXPECT_TRUE(ui.toasts.empty());
    // The steps add up to 0.49, 0.51, 1.49 and 1.51 seconds. The toast therefore falls at about
    // 0.5 and the login screen at about 1.5, one second after the toast, so the message can be
    // read first.
    platform::RunLoop::advance(0.49);
    EXPECT_TRUE(ui.toasts.empty());
    platform::RunLoop::advance(0.02);
    EXPECT_EQ(ui.toasts, std::vector<std::string>{"bye"});
    platform::RunLoop::advance(0.98);
    EXPECT_EQ(ui.logins, 0);
    platform::RunLoop::advance(0.02);
    EXPECT_EQ(ui.logins, 1);
}

// Code 3 takes the same path as 10002. Turning toasts off hides the message alone; the token still
// goes and the login screen still comes.
TEST_F(ResponseMapping, SilentExpiryStillLogsOut) {
    MapOptions options;
    options.showToast = false;
    auto out = map(reply(R"({"code":"3","msg":"x"})"), options);
    EXPECT_EQ(describe(*out->error), "custom:ExpireTokenError");
    EXPECT_FALSE(XUserDefault::string("token").has_value());
    platform::RunLoop::advance(2.0);
    EXPECT_EQ(ui.logins, 1);
    EXPECT_TRUE(ui.toasts.empty());
}

// A request the user never asked for (a page's own summary) must not raise a
// login screen over whatever the user is doing; it still logs out.
TEST_F(ResponseMapping, UnpromptedExpiryLogsOutWithoutALoginScreen) {
    int posted = 0;
    auto token = platform::NotificationCenter::defaultCenter().addObserver(
        "Logout_notification_name", nullptr, [&](const platform::Notification&) { ++posted; });
    MapOptions options;
    // With this off, the logout is announced by notification and through contractAlreadLogout
    // instead of by a login screen.
    options.promptLogin = false;
    auto out = map(reply(R"({"code":"10002","msg":"bye"})"), options);
    EXPECT_EQ(describe(*out->error), "custom:ExpireTokenError");
    EXPECT_FALSE(XUserDefault::string("token").has_value());
    EXPECT_EQ(posted, 1);
    EXPECT_EQ(ui.contractLogouts, 1);
    // Waits past the 1.5 seconds at which a prompted expiry shows its login, so a late screen
    // would be caught.
    platform::RunLoop::advance(2.0);
    EXPECT_EQ(ui.logins, 0);
    EXPECT_EQ(ui.resets, 0);
    EXPECT_TRUE(ui.toasts.empty());
}

// The callback names the code its caller deals with. A reply with that code still fails as
// expired, but the token stays and no login is shown; a different expiry code is handled as usual.
TEST_F(ResponseMapping, HandledExpiryCodeIsLeftToTheCaller) {
    int asked = 0;
    MapOptions options;
    options.handledCodeCallback = [&] {
        ++asked;
        return std::string("10021");
    };
    auto handled = map(reply(R"({"code":"10021","msg":"x"})"), options);
    EXPECT_EQ(describe(*handled->error), "custom:ExpireTokenError");
    EXPECT_EQ(XUserDefault::string("token"), "tok");
    platform::RunLoop::advance(2.0);
    EXPECT_EQ(ui.logins, 0);
    EXPECT_TRUE(ui.toasts.empty());

    // This reply has no msg and still counts as an expiry, whereas an ordinary code such as 20001
    // without msg ends as "Network Error".
    auto other = map(reply(R"({"code":"10002"})"), options);
    EXPECT_EQ(describe(*other->error), "custom:ExpireTokenError");
    EXPECT_FALSE(XUserDefault::string("token").has_value());
    // Once for each of the two replies: the callback is asked again each time, so its answer may
    // change between requests.
    EXPECT_EQ(asked, 2);
}

// Goes further than an expiry: the quick token is removed too, and the toast appears although the
// options are silent.
TEST_F(ResponseMapping, DeletedAccountClearsCredentialsAndShowsLoginUnlessOnAccountScreens) {
    auto out = map(reply(R"({"code":"110501","msg":"gone"})"), silent());
    EXPECT_EQ(describe(*out->error), "custom:accountdeleted");
    EXPECT_EQ(ui.toasts, std::vector<std::string>{"gone"});
    EXPECT_FALSE(XUserDefault::string("token").has_value());
    EXPECT_FALSE(XUserDefault::string("quickToken").has_value());
    // The two local passwords are overwritten with an empty text, not removed, so reading them
    // gives "" where the tokens give nothing.
    EXPECT_EQ(XUserDefault::string("faceIdOrTouchIdPassword"), "");
    EXPECT_EQ(XUserDefault::string("gesturesPassword"), "");
    EXPECT_EQ(ui.resets, 0);
    // The return to the root screen and the login are both delayed, and both have happened once
    // 1.5 seconds are over.
    platform::RunLoop::advance(1.5);
    EXPECT_EQ(ui.resets, 1);
    EXPECT_EQ(ui.logins, 1);

    // With an account screen on top the error is the same, but neither count moves, even after a
    // longer wait.
    ui.accountScreenOnTop = true;
    auto again = map(reply(R"({"code":"110501"})"));
    EXPECT_EQ(describe(*again->error), "custom:accountdeleted");
    platform::RunLoop::advance(3.0);
    EXPECT_EQ(ui.logins, 1);
    EXPECT_EQ(ui.resets, 1);
}

// Each of the three replies fails with the same error, but just the first raises the alert. The
// recorder's list would hold "limited" three times if the alert did not remember that it had been
// shown.
TEST_F(ResponseMapping, IpLimitAlertShowsOncePerRun) {
    for (int i = 0; i < 3; ++i) {
        auto out = map(reply(R"({"code":"109109","msg":"limited"})"));
        EXPECT_EQ(describe(*out->error), "custom:Network Error");
    }
    EXPECT_EQ(ui.limitAlerts, std::vector<std::string>{"limited"});
    EXPECT_TRUE(ui.toasts.empty());
}

// Clears the same credentials as a deleted account, yet the caller receives the general "Network
// Error", so the code cannot be recognised from the error.
TEST_F(ResponseMapping, CredentialResetCodeToastsEvenWhenSilent) {
    auto out = map(reply(R"({"code":"10016","msg":"x"})"), silent());
    EXPECT_EQ(describe(*out->error), "custom:Network Error");
    EXPECT_EQ(ui.toasts, std::vector<std::string>{"x"});
    EXPECT_FALSE(XUserDefault::string("token").has_value());
    EXPECT_FALSE(XUserDefault::string("quickToken").has_value());
    EXPECT_EQ(XUserDefault::string("gesturesPassword"), "");
    EXPECT_EQ(ui.contractClears, 1);
}

// The captcha code has an error of its own, so a caller can tell it from other refusals, and the
// app configuration is fetched right away.
TEST_F(ResponseMapping, CaptchaCodeRefetchesConfiguration) {
    auto out = map(reply(R"({"code":"10055","msg":"x"})"));
    EXPECT_EQ(describe(*out->error), "custom:Captcha Error");
    EXPECT_EQ(ui.configFetches, 1);
}

// With toasts off the status does not fail the request, so the link alarm is the trace it leaves.
// The logged line is the host without its first label: "tradehall.example" for a request to
// appapi.tradehall.example.
TEST_F(ResponseMapping, RefusedStatusWithoutToastWakesLinkAlarmOnce) {
    map(reply(R"({"code":"0","data":{}})", 503), silent());
    map(reply(R"({"code":"0","data":{}})", 503), silent());
    EXPECT_TRUE(EXLinkAlarm::shared().isWorking);
    EXPECT_EQ(EXLinkAlarm::shared().lastLoggedLine(), "tradehall.example");
}

// A request that got no reply at all passes through the mapping with its error intact, so callers
// can still read the kind and code. It is tracked as an event and raises no toast, although the
// options are the defaults.
TEST_F(ResponseMapping, TransportFailuresAreReportedAndPassedOnUnchanged) {
    const auto timeout = NetError::layer(NetError::Kind::Transport, -1001, "The request timed out.",
                                         "https://appapi.tradehall.example/common/index_v6");
    auto out = nettest::observe(mapModel<MappedRawModel>(rx::Single<NetResponse>::error(makeError(timeout))));
    ASSERT_TRUE(out->error);
    ASSERT_TRUE(requestLayerError(*out->error));
    EXPECT_EQ(*requestLayerError(*out->error), timeout);
    EXPECT_TRUE(ui.toasts.empty());
    ASSERT_EQ(ui.eventCount("httpError"), 1);
    // The tracked text joins URL, message and code with underscores, in that order.
    EXPECT_EQ(ui.events[0].second.at("errorApI"),
              "https://appapi.tradehall.example/common/index_v6_The request timed out._-1001");
    EXPECT_TRUE(EXLinkAlarm::shared().isWorking);
}

// The path is split at its dots and followed below "data": "page.items" leads to {"n":1}. This
// mapping needs an object there, so the text "x", which mapModel would wrap under "msg", is a
// "Data Error", and so is an object the model refuses to decode.
TEST_F(ResponseMapping, DecodedModelStartsAtDataPath) {
    MapOptions options;
    options.dataPath = "page.items";
    auto out = nettest::observe(mapDecodedModel<MappedRawModel>(
        rx::Single<NetResponse>::just(reply(R"({"code":"0","data":{"page":{"items":{"n":1}}}})")), options));
    ASSERT_TRUE(out->value);
    EXPECT_EQ(out->value->dict, objectOf(R"({"n":1})"));
    auto textData = nettest::observe(
        mapDecodedModel<MappedRawModel>(rx::Single<NetResponse>::just(reply(R"({"code":"0","data":"x"})"))));
    EXPECT_EQ(describe(*textData->error), "custom:Data Error");
    auto undecodable = nettest::observe(
        mapDecodedModel<MappedRawModel>(rx::Single<NetResponse>::just(reply(R"({"code":"0","data":{"bad":1}})"))));
    EXPECT_EQ(describe(*undecodable->error), "custom:Data Error");
}

// Unlike mapModel, this mapping shows the login without a delay; the run loop is not advanced
// before the count is checked.
TEST_F(ResponseMapping, DecodedExpiryPresentsLoginAtOnce) {
    auto out =
        nettest::observe(mapDecodedModel<MappedRawModel>(rx::Single<NetResponse>::just(reply(R"({"code":"10021"})"))));
    EXPECT_EQ(describe(*out->error), "custom:ExpireTokenError");
    EXPECT_FALSE(XUserDefault::string("token").has_value());
    EXPECT_EQ(ui.logins, 1);
    EXPECT_EQ(ui.dismissals, 1);
}

// The result keeps the length and order of the reply's list. {"bad":1} is refused by the model and
// 3 is no object, so both become empty entries instead of failing the whole list; just data that
// is no list at all is an error.
TEST_F(ResponseMapping, DecodedListKeepsUndecodableEntriesAsAbsent) {
    auto out = nettest::observe(mapDecodedModelList<MappedRawModel>(
        rx::Single<NetResponse>::just(reply(R"({"code":"0","data":[{"a":1},{"bad":1},3]})"))));
    ASSERT_TRUE(out->value);
    ASSERT_EQ(out->value->size(), 3u);
    EXPECT_TRUE((*out->value)[0].has_value());
    EXPECT_FALSE((*out->value)[1].has_value());
    EXPECT_FALSE((*out->value)[2].has_value());
    auto notAList = nettest::observe(
        mapDecodedModelList<MappedRawModel>(rx::Single<NetResponse>::just(reply(R"({"code":"0","data":{}})"))));
    EXPECT_EQ(describe(*notAList->error), "custom:Data Error");
}

// The list mapping announces the logout and leaves the login screen to others; the wait of two
// seconds shows that none comes later either.
TEST_F(ResponseMapping, ListExpiryPostsLogoutAndRemovesTheExpiredToken) {
    int posted = 0;
    auto token = platform::NotificationCenter::defaultCenter().addObserver(
        "Logout_notification_name", nullptr, [&](const platform::Notification&) { ++posted; });
    auto out = nettest::observe(
        mapDecodedModelList<MappedRawModel>(rx::Single<NetResponse>::just(reply(R"({"code":"10002","msg":"x"})"))));
    EXPECT_EQ(describe(*out->error), "custom:ExpireTokenError");
    EXPECT_EQ(posted, 1);
    EXPECT_EQ(ui.contractLogouts, 1);
    EXPECT_FALSE(XUserDefault::string("token").has_value());
    platform::RunLoop::advance(2.0);
    EXPECT_EQ(ui.logins, 0);
}

// An expiry answer ends only the login its request was sent with: one sent
// without a login, or with one already replaced, leaves the held one alone
// and raises no login screen, in each of the three mappings.
TEST_F(ResponseMapping, AnExpiryEndsOnlyTheLoginItsRequestCarried) {
    struct Case {
        // Token the request went out with. No value means it is not known, an empty text means it
        // was sent without a login.
        std::optional<std::string> sent;
        bool ends;
    };
    // The held token is "tok". An unknown sender is treated as if it had carried that token, so it
    // ends the login; "" and "replaced" differ from it and must not.
    const Case cases[] = {{std::nullopt, true}, {"tok", true}, {"", false}, {"replaced", false}};
    for (const auto& c : cases) {
        for (int flavour = 0; flavour < 3; ++flavour) {
            SCOPED_TRACE(c.sent.value_or("(unknown)") + " in mapping " + std::to_string(flavour));
            // Stored again for each round, since the rounds that end the login remove it.
            ASSERT_TRUE(XUserDefault::setObject(Value("tok"), "token"));
            const int loginsBefore = ui.logins;
            const int logoutsBefore = ui.contractLogouts;
            auto r = reply(R"({"code":"10002","msg":"bye"})");
            r.sessionToken = c.sent;
            const auto single = rx::Single<NetResponse>::just(r);
            std::optional<rx::Error> error;
            if (flavour == 0) error = nettest::observe(mapModel<MappedRawModel>(single, silent()))->error;
            if (flavour == 1) error = nettest::observe(mapDecodedModel<MappedRawModel>(single))->error;
            if (flavour == 2) error = nettest::observe(mapDecodedModelList<MappedRawModel>(single))->error;
            ASSERT_TRUE(error);
            EXPECT_EQ(describe(*error), "custom:ExpireTokenError");
            // Lets the delayed login of mapModel, due after about 1.5 seconds, happen in its own
            // round; otherwise it would be counted in a later one.
            platform::RunLoop::advance(2.0);
            EXPECT_EQ(XUserDefault::string("token").has_value(), !c.ends);
            // The mappings show a logout differently: the first two through the login screen, the
            // list one through contractAlreadLogout. Either is enough, measured against the counts
            // from before the round because the recorder adds up over all of them.
            const bool loggedOut = ui.logins > loginsBefore || ui.contractLogouts > logoutsBefore;
            EXPECT_EQ(loggedOut, c.ends);
        }
    }
}

// The body is empty, so code and message both come from the status: 404 becomes the server error's
// code and the toast's text its message. The same status in mapModel gives a plain "Network
// Error".
TEST_F(ResponseMapping, ListRefusedStatusIsAServerErrorOfTheStatus) {
    auto out = nettest::observe(mapDecodedModelList<MappedRawModel>(rx::Single<NetResponse>::just(reply("", 404))));
    EXPECT_EQ(describe(*out->error), "server:404:L:common_tip_networkDisconnect");
    EXPECT_EQ(ui.toasts.size(), 1u);
}
