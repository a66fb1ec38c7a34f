/*
 * Turns a reply's text or already decoded JSON into an envelope of code, message and source tree,
 * or the reason it cannot be read. Both read() overloads end in readJson(), which demands an
 * object with a usable code but tolerates a missing msg. The remaining methods reshape the payload
 * that data() gives, or turn the code into an error or a text key.
 */
#include "keelbase/net/ReplyEnvelope.hpp"

#include <charconv>

#include "platform/foundation/Json.hpp"

namespace Keelbase {

bool EnvelopeCode::isTokenExpiry(std::string_view code) {
    return code == "10002" || code == "10021" || code == "3";
}

namespace {

std::variant<ReplyEnvelope, ReplyEnvelope::Unreadable> readJson(std::shared_ptr<const platform::Value> json) {
    using Unreadable = ReplyEnvelope::Unreadable;
    if (!json->isObject()) return Unreadable::NotObject;
    ReplyEnvelope envelope;
    // The move empties `json`, so every lookup below goes through envelope.source.
    envelope.source = std::move(json);
    const platform::Value* code = envelope.source->find("code");
    if (code && code->string()) {
        envelope.code = *code->string();
    } else if (code && code->number() && code->number()->isInteger) {
        // A numeric 10002 becomes "10002", so isTokenExpiry() matches either form; a number that
        // is not an integer ends as NoCode.
        envelope.code = std::to_string(code->number()->integer);
    } else {
        return Unreadable::NoCode;
    }
    if (const platform::Value* msg = envelope.source->find("msg"); msg && msg->string()) envelope.msg = *msg->string();
    return envelope;
}

}  // namespace

std::variant<ReplyEnvelope, ReplyEnvelope::Unreadable> ReplyEnvelope::read(std::string_view body) {
    if (body.empty()) return Unreadable::NotJSON;
    auto json = platform::json::parse(body);
    if (!json) return Unreadable::NotJSON;
    return readJson(std::make_shared<const platform::Value>(std::move(*json)));
}

std::variant<ReplyEnvelope, ReplyEnvelope::Unreadable> ReplyEnvelope::read(const ApiReply& reply) {
    if (!reply.decoded) return read(reply.body);
    if (!reply.json) return Unreadable::NotJSON;
    return readJson(reply.json);
}

std::optional<platform::ValueObject> ReplyEnvelope::recordObject() const {
    using platform::Value;
    const Value* d = data();
    if (!d) return std::nullopt;
    if (const auto* list = d->array()) {
        for (const auto& item : *list) {
            // One item that is no object gives up the whole list for an empty msg; an empty list
            // passes and is kept under dictAry.
            if (!item.isObject()) return platform::ValueObject{{"msg", Value("")}};
        }
        return platform::ValueObject{{"dictAry", *d}};
    }
    if (const auto* object = d->object()) return *object;
    if (const auto* text = d->string()) return platform::ValueObject{{"msg", Value(*text)}};
    return platform::ValueObject{{"msg", Value("")}};
}

std::shared_ptr<const platform::ValueObject> ReplyEnvelope::dataObject() const {
    const platform::Value* d = data();
    const platform::ValueObject* object = d ? d->object() : nullptr;
    if (!object) return nullptr;
    // The pointer shares ownership of the whole tree while pointing at the object inside it, so it
    // stays valid after the envelope is gone.
    return std::shared_ptr<const platform::ValueObject>(source, object);
}

const platform::ValueObject* ReplyEnvelope::objectAt(const std::optional<std::string>& path) const {
    const platform::Value* node = data();
    if (!node || !node->isObject()) return nullptr;
    if (path) {
        std::string_view rest = *path;
        while (node && !rest.empty()) {
            const auto dot = rest.find('.');
            // For "a.b" this finds "a", then "b" inside it; a missing key ends the walk with null,
            // and an empty path gives the payload itself.
            node = node->find(rest.substr(0, dot));
            rest = dot == std::string_view::npos ? std::string_view() : rest.substr(dot + 1);
        }
    }
    return node ? node->object() : nullptr;
}

std::optional<RequestError> ReplyEnvelope::serverError() const {
    const auto number = decimalCode(code);
    if (!number || !msg) return std::nullopt;
    return RequestError::server(*number, *msg);
}

std::optional<std::int64_t> decimalCode(std::string_view text) {
    std::string_view digits = text;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) digits.remove_prefix(1);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    std::int64_t value = 0;
    // from_chars reads a minus but rejects a plus, so "+12" starts at its first digit; a value
    // beyond 64 bits gives none.
    const char* begin = text.data() + (text.front() == '+' ? 1 : 0);
    auto [end, ec] = std::from_chars(begin, text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string_view statusTextKey(int code) {
    // 500 stays out of this range because it has its own text below; a code matched nowhere, such
    // as 400, gets an empty key.
    if (code == 403 || code == 404 || (code >= 501 && code <= 599) || code == -1009 || code == -1005 || code == -1004)
        return "common_tip_networkDisconnect";
    if (code == 408 || code == -1001) return "common_tip_networkTimeout";
    if (code == 500) return "cp_extra_text12";
    return {};
}

}  // namespace Keelbase
