#include "keelbase/net/ReplyRows.hpp"

#include <charconv>

#include "keelbase/api/ApiTable.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/foundation/URL.hpp"

namespace Keelbase {

namespace {

// A whole positive count, written as a number or as its digits.
std::size_t countOf(const platform::Value* value) {
    if (!value) return 0;
    if (const auto* number = value->number()) return number->isInteger && number->integer > 0 ? number->integer : 0;
    const auto* text = value->string();
    if (!text) return 0;
    std::size_t count = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), count);
    return error == std::errc() && end == text->data() + text->size() ? count : 0;
}

void cut(platform::Value& value, std::size_t limit) {
    auto* rows = value.array();
    if (rows && rows->size() > limit) rows->erase(rows->begin() + static_cast<std::ptrdiff_t>(limit), rows->end());
}

}  // namespace

std::size_t replyRowLimit(const ApiRequest& request) {
    const auto& params = request.params;
    if (params.find("page") || params.find("pageNum")) {
        for (const char* key : {"pageSize", "limit"})
            if (const std::size_t page = countOf(params.find(key))) return page;
    }
    const auto url = platform::URL::parse(request.url);
    return url ? ApiTable::maxRowsAt(url->path()) : 0;
}

void capReplyRows(platform::Value& envelope, std::size_t limit) {
    if (limit == 0) return;
    platform::ValueObject* object = envelope.object();
    platform::Value* data = object ? object->find("data") : nullptr;
    if (!data) return;
    if (data->array()) return cut(*data, limit);
    if (auto* members = data->object())
        for (auto& [key, member] : *members) cut(member, limit);
}

void decodeReply(ApiReply& reply, std::size_t limit) {
    reply.decoded = true;
    auto parsed = reply.body.empty() ? std::nullopt : platform::json::parse(reply.body);
    if (!parsed) return;
    if (parsed->isObject()) capReplyRows(*parsed, limit);
    reply.json = std::make_shared<const platform::Value>(std::move(*parsed));
    if (reply.body.size() >= kLargeReplyBytes) std::string().swap(reply.body);
}

}  // namespace Keelbase
