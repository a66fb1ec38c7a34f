#include "keelbase/net/ReplyRows.hpp"

#include <charconv>

#include "keelbase/api/ApiTable.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/core/DispatchQueue.hpp"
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

std::size_t pageOf(const platform::ValueObject& params) {
    if (!params.find("page") && !params.find("pageNum")) return 0;
    for (const char* key : {"pageSize", "pagesize", "limit"})
        if (const std::size_t page = countOf(params.find(key))) return page;
    return 0;
}

}  // namespace

ReplyRowCap replyRowCap(const ApiRequest& request) {
    const auto url = platform::URL::parse(request.url);
    return replyRowCap(request, url ? std::optional<std::string>(url->path()) : std::nullopt);
}

ReplyRowCap replyRowCap(const ApiRequest& request, const std::optional<std::string>& path) {
    return {pageOf(request.params), path ? ApiTable::maxRowsAt(*path) : 0};
}

void LargeReplyTally::add(bool onMain, std::size_t held) {
    ++(onMain ? onMain_ : offMain_);
    std::size_t most = mostHeld_.load();
    while (held > most && !mostHeld_.compare_exchange_weak(most, held)) {
    }
}

LargeReplyReads LargeReplyTally::reads() const {
    return {onMain_.load(), offMain_.load(), mostHeld_.load()};
}

std::shared_ptr<LargeReplyTally> largeReplyTally() {
    return platform::AppContext::current().getShared<LargeReplyTally>();
}

LargeReplyReads largeReplyReads() {
    return largeReplyTally()->reads();
}

void decodeReply(ApiReply& reply, ReplyRowCap cap, LargeReplyTally* tally) {
    reply.decoded = true;
    const bool large = reply.body.size() >= kLargeReplyBytes;
    std::size_t held = 0;
    auto parsed =
        reply.body.empty()
            ? std::nullopt
            : platform::json::parse(reply.body, platform::json::ListBounds{"data", cap.page, cap.rows}, nullptr, &held);
    if (large && tally) tally->add(platform::DispatchQueue::isMainThread(), held);
    if (!parsed) return;
    reply.json = std::make_shared<const platform::Value>(std::move(*parsed));
    if (large) std::string().swap(reply.body);
}

}  // namespace Keelbase
