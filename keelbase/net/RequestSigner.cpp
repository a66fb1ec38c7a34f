#include "keelbase/net/RequestSigner.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <vector>

#include "platform/core/RunLoop.hpp"

namespace Keelbase {

namespace {

// Keys of a request are few: sort pointers on the stack, not a heap vector.
constexpr std::size_t kInlineEntries = 32;

template <typename Visit>
void inKeyOrder(const platform::ValueObject& params, Visit visit) {
    using Entry = platform::ValueObject::Entry;
    const auto byKey = [](const Entry* a, const Entry* b) { return a->first < b->first; };
    if (params.size() <= kInlineEntries) {
        std::array<const Entry*, kInlineEntries> entries;
        std::size_t n = 0;
        for (const auto& e : params) entries[n++] = &e;
        // std::string compares bytes, which for UTF-8 is code-point order.
        std::sort(entries.begin(), entries.begin() + n, byKey);
        for (std::size_t i = 0; i < n; ++i) visit(*entries[i]);
        return;
    }
    std::vector<const Entry*> entries;
    entries.reserve(params.size());
    for (const auto& e : params) entries.push_back(&e);
    std::sort(entries.begin(), entries.end(), byKey);
    for (const auto* e : entries) visit(*e);
}

std::string secondsText(double now) {
    char digits[24];
    const auto seconds = static_cast<long long>(std::trunc(now));
    auto [end, ec] = std::to_chars(digits, digits + sizeof digits, seconds);
    return std::string(digits, end);
}

}  // namespace

void RequestSigner::appendValueText(std::string& out, const platform::Value& value) {
    if (const std::string* s = value.string()) {
        out += *s;
    } else if (const platform::ValueNumber* n = value.number()) {
        if (n->isInteger) {
            char digits[24];
            auto [end, ec] = std::to_chars(digits, digits + sizeof digits, n->integer);
            out.append(digits, end);
        } else {
            out += n->text;
        }
    } else if (const bool* b = value.boolean()) {
        out += *b ? "true" : "false";
    }
}

std::string RequestSigner::valueText(const platform::Value& value) {
    std::string text;
    appendValueText(text, value);
    return text;
}

std::string RequestSigner::signText(const platform::ValueObject& params) {
    std::string text;
    text.reserve(16 * params.size() + 32);
    inKeyOrder(params, [&text](const platform::ValueObject::Entry& e) {
        text += e.first;
        appendValueText(text, e.second);
    });
    return text;
}

std::string RequestSigner::signature(const platform::ValueObject& params) const {
    std::string text = signText(params);
    text += scheme_.constant;
    return platform::Digest::md5Hex(text, scheme_.hexCase);
}

platform::ValueObject RequestSigner::sign(platform::ValueObject params, double now) const {
    params.set("time", secondsText(now));
    if (scheme_.replacesSign) params.erase("sign");
    std::string sign = signature(params);
    params.set("sign", std::move(sign));
    return params;
}

platform::ValueObject RequestSigner::sign(platform::ValueObject params) const {
    return sign(std::move(params), platform::RunLoop::wallTime());
}

}  // namespace Keelbase
