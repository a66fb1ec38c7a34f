#include "keelbase/net/ReplyEnvelope.hpp"

#include <gtest/gtest.h>

#include "platform/foundation/Json.hpp"

using Keelbase::ReplyEnvelope;
using Keelbase::RequestError;

namespace envelopetest {

// Two failure enumerations as two stacks name theirs: the one error carries
// either by its raw text.
enum class FirstFailure { ParseJSONError, CaptchaError };
enum class SecondFailure { ParseJSONError, CaptchaError };
inline std::string rawValue(FirstFailure f) {
    return f == FirstFailure::ParseJSONError ? "Network Error" : "Captcha Error";
}
inline std::string_view rawValue(SecondFailure f) {
    return f == SecondFailure::ParseJSONError ? "Network Error" : "xx";
}

}  // namespace envelopetest

namespace {

std::string text(const std::optional<platform::ValueObject>& object) {
    return object ? platform::json::serialize(platform::Value(*object)) : "none";
}

}  // namespace

TEST(ReplyEnvelope, ReadsTheCodeAsTextOrIntegerAndRefusesTheRest) {
    struct Row {
        const char* body;
        std::optional<std::string> code;
        std::optional<ReplyEnvelope::Unreadable> unreadable;
    };
    using U = ReplyEnvelope::Unreadable;
    const std::vector<Row> rows = {
        {R"({"code":0,"msg":"ok"})", "0", {}},
        {R"({"code":"0"})", "0", {}},
        {R"({"code":"abc"})", "abc", {}},
        {R"({"code":-3})", "-3", {}},
        {R"({"code":1.5})", {}, U::NoCode},
        {R"({"code":null})", {}, U::NoCode},
        {R"({"msg":"x"})", {}, U::NoCode},
        {R"([{"code":"0"}])", {}, U::NotObject},
        {R"("0")", {}, U::NotObject},
        {"", {}, U::NotJSON},
        {"<html>", {}, U::NotJSON},
    };
    for (const auto& row : rows) {
        auto read = ReplyEnvelope::read(row.body);
        if (row.code) {
            ASSERT_TRUE(std::holds_alternative<ReplyEnvelope>(read)) << row.body;
            EXPECT_EQ(std::get<ReplyEnvelope>(read).code, *row.code) << row.body;
        } else {
            ASSERT_TRUE(std::holds_alternative<ReplyEnvelope::Unreadable>(read)) << row.body;
            EXPECT_EQ(std::get<ReplyEnvelope::Unreadable>(read), *row.unreadable) << row.body;
        }
    }
}

TEST(ReplyEnvelope, DataBecomesTheObjectARecordIsFilledFrom) {
    const std::vector<std::pair<const char*, const char*>> rows = {
        {R"({"code":"0","data":{"a":1}})", R"({"a":1})"},
        {R"({"code":"0","data":[{"x":1},{"x":2}]})", R"({"dictAry":[{"x":1},{"x":2}]})"},
        {R"({"code":"0","data":[]})", R"({"dictAry":[]})"},
        {R"({"code":"0","data":["a","b"]})", R"({"msg":""})"},
        {R"({"code":"0","data":"done"})", R"({"msg":"done"})"},
        {R"({"code":"0","data":null})", R"({"msg":""})"},
        {R"({"code":"0","data":5})", R"({"msg":""})"},
        {R"({"code":"0"})", "none"},
    };
    for (const auto& [body, expected] : rows) {
        auto envelope = std::get<ReplyEnvelope>(ReplyEnvelope::read(body));
        EXPECT_EQ(text(envelope.recordObject()), expected) << body;
    }
}

TEST(ReplyEnvelope, ObjectAtFollowsADottedPathInsideData) {
    auto envelope = std::get<ReplyEnvelope>(ReplyEnvelope::read(R"({"code":"0","data":{"page":{"items":{"n":1}}}})"));
    ASSERT_TRUE(envelope.objectAt("page.items"));
    EXPECT_EQ(platform::json::serialize(platform::Value(*envelope.objectAt("page.items"))), R"({"n":1})");
    EXPECT_TRUE(envelope.objectAt(std::nullopt));
    EXPECT_TRUE(envelope.objectAt(std::string()));
    EXPECT_FALSE(envelope.objectAt("page.missing"));
    auto list = std::get<ReplyEnvelope>(ReplyEnvelope::read(R"({"code":"0","data":[{"n":1}]})"));
    EXPECT_FALSE(list.objectAt(std::nullopt));
}

TEST(ReplyEnvelope, ServerFailureNeedsADecimalCodeAndATextMessage) {
    struct Row {
        const char* body;
        std::optional<std::int64_t> code;
    };
    const std::vector<Row> rows = {
        {R"({"code":"10007","msg":"signature invalid"})", 10007},
        {R"({"code":"+12","msg":"x"})", 12},
        {R"({"code":"-5","msg":"x"})", -5},
        {R"({"code":"9223372036854775807","msg":"x"})", INT64_MAX},
        {R"({"code":"9223372036854775808","msg":"x"})", {}},
        {R"({"code":"abc","msg":"x"})", {}},
        {R"({"code":"20001"})", {}},
        {R"({"code":"20001","msg":7})", {}},
    };
    for (const auto& row : rows) {
        auto envelope = std::get<ReplyEnvelope>(ReplyEnvelope::read(row.body));
        auto error = envelope.serverError();
        ASSERT_EQ(error.has_value(), row.code.has_value()) << row.body;
        if (!error) continue;
        EXPECT_EQ(error->code, *row.code);
        EXPECT_EQ(error->kind, RequestError::Kind::Server);
        EXPECT_EQ(error->domain, "CustomNetworkError");
        EXPECT_EQ(error->message, *envelope.msg);
    }
}

TEST(ReplyEnvelope, CodesTheStacksActOn) {
    for (const char* code : {"10002", "10021", "3"}) EXPECT_TRUE(Keelbase::EnvelopeCode::isTokenExpiry(code));
    for (const char* code : {"0", "100106", "10055", "30"}) EXPECT_FALSE(Keelbase::EnvelopeCode::isTokenExpiry(code));
    EXPECT_EQ(Keelbase::statusTextKey(404), "common_tip_networkDisconnect");
    EXPECT_EQ(Keelbase::statusTextKey(-1009), "common_tip_networkDisconnect");
    EXPECT_EQ(Keelbase::statusTextKey(408), "common_tip_networkTimeout");
    EXPECT_EQ(Keelbase::statusTextKey(500), "cp_extra_text12");
    EXPECT_EQ(Keelbase::statusTextKey(401), "");
    EXPECT_EQ(Keelbase::statusTextKey(200), "");
}

TEST(RequestError, OneTypeCarriesEitherStacksMappingFailureThroughAStream) {
    using envelopetest::FirstFailure;
    using envelopetest::SecondFailure;
    const rx::Error wrapped = RequestError::mapping(SecondFailure::CaptchaError).wrapped();
    const RequestError* carried = RequestError::from(wrapped);
    ASSERT_TRUE(carried);
    EXPECT_EQ(carried->kind, RequestError::Kind::custom);
    EXPECT_EQ(carried->message, "xx");
    EXPECT_TRUE(carried->custom == SecondFailure::CaptchaError);
    EXPECT_FALSE(carried->custom == FirstFailure::CaptchaError);
    // The same raw text is the same failure, whichever stack names it.
    EXPECT_TRUE(RequestError::of(FirstFailure::ParseJSONError).custom == SecondFailure::ParseJSONError);

    const rx::Error server = RequestError::server(10007, "signature invalid").wrapped();
    EXPECT_EQ(server.code, 10007);
    EXPECT_EQ(server.message, "signature invalid");
    EXPECT_EQ(*RequestError::from(server), RequestError::server(10007, "signature invalid"));
    EXPECT_FALSE(RequestError::from(rx::Error{1, "other", std::any(5)}));
}
