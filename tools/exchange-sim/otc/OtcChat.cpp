/*
 * Keeps two kinds of conversation in memory: messages between an order's parties, and entries on a
 * problem report. Who may take part is asked of the callbacks given at construction, before the
 * mutex is taken. The mutex then guards the maps and the id counters together. Report
 * conversations are created on first use, whichever of reading, replying or answering comes first.
 */
#include "exchange-sim/otc/OtcChat.hpp"

namespace ExchangeSim {

namespace {

}  // namespace

const Words& OtcChat::acknowledgement() {
    static const Words words{
        "Customer service has your report and answers here within 24 hours. Add any evidence below.",
        "客服已收到您的申诉，将在24小时内在此答复。您可在下方补充证据。"};
    return words;
}

OtcChat::OtcChat(PartiesOf partiesOf, ReportOf reportOf, Clock clock)
    : partiesOf_(std::move(partiesOf)), reportOf_(std::move(reportOf)), clock_(std::move(clock)) {}

// An empty uid is refused before the lookup, so it can't match a party whose uid is empty.
bool OtcChat::isParty(const std::string& uid, const std::string& orderId) const {
    if (uid.empty()) return false;
    const auto parties = partiesOf_(orderId);
    return parties && (parties->first == uid || parties->second == uid);
}

OtcChat::Said OtcChat::say(const std::string& sender, const std::string& orderId, const std::string& content) {
    const auto parties = partiesOf_(orderId);
    if (sender.empty() || !parties || (parties->first != sender && parties->second != sender))
        return {std::string(kNotPartyCode), "not a party of this order"};
    if (content.empty() || content.size() > kMostBytes)
        return {std::string(kEmptyCode), "content is empty or too long"};
    std::lock_guard lock(mutex_);
    // operator[] creates an empty id for an order's first message, which is then filled: 7001 for
    // the first order, 7002 for the next. Later messages reuse it.
    auto& chatId = chatIds_[orderId];
    if (chatId.empty()) chatId = std::to_string(nextChat_++);
    Message m{chatId, sender, parties->first == sender ? parties->second : parties->first, content, orderId, clock_()};
    messages_[orderId].push_back(m);
    return {{}, {}, std::move(m)};
}

std::optional<std::vector<OtcChat::Message>> OtcChat::history(const std::string& uid,
                                                              const std::string& orderId) const {
    if (!isParty(uid, orderId)) return std::nullopt;
    std::lock_guard lock(mutex_);
    const auto it = messages_.find(orderId);
    // A party of a silent order gets an empty list, which differs from the refusal above.
    return it == messages_.end() ? std::vector<Message>{} : it->second;
}

// Call with mutex_ held, as it advances the shared entry counter.
OtcChat::Entry OtcChat::entryLocked(const std::string& rqId, const std::string& content, const std::string& type,
                                    const std::string& userType) {
    return {std::to_string(nextEntry_++), rqId, content, type, userType, clock_()};
}

// Call with mutex_ held, and use the returned reference only while it is. A new conversation is
// seeded with the filed text, the picture and the acknowledgement, skipping empty ones of the
// first two. With both present in a fresh chat, they take ids 1, 2 and 3.
std::vector<OtcChat::Entry>& OtcChat::entriesLocked(const std::string& rqId, const Report& report) {
    auto [it, fresh] = entries_.try_emplace(rqId);
    if (fresh) {
        if (!report.describe.empty()) it->second.push_back(entryLocked(rqId, report.describe, "1", "2"));
        if (!report.image.empty()) it->second.push_back(entryLocked(rqId, report.image, "2", "2"));
        it->second.push_back(entryLocked(rqId, acknowledgement().en, "1", "1"));
        // The English text is stored; the flag marks the entry so that it can be shown in another
        // language.
        it->second.back().acknowledgement = true;
    }
    return it->second;
}

std::optional<std::vector<OtcChat::Entry>> OtcChat::entries(const std::string& uid, const std::string& rqId) {
    const auto report = reportOf_(rqId);
    if (!report || uid.empty() || report->owner != uid) return std::nullopt;
    std::lock_guard lock(mutex_);
    // The result is copied while the lock is still held.
    return entriesLocked(rqId, *report);
}

OtcChat::Said OtcChat::reply(const std::string& uid, const std::string& rqId, const std::string& content,
                             const std::string& contentType) {
    const auto report = reportOf_(rqId);
    if (!report || uid.empty() || report->owner != uid) return {std::string(kNotPartyCode), "not your report"};
    if (content.empty() || content.size() > kMostBytes || (contentType != "1" && contentType != "2"))
        return {std::string(kEmptyCode), "content or contentType is not valid"};
    std::lock_guard lock(mutex_);
    // Seeds the conversation if needed, so a reply never comes before the acknowledgement.
    auto& list = entriesLocked(rqId, *report);
    list.push_back(entryLocked(rqId, content, contentType, "2"));
    return {};
}

// Has no uid to check: the report must exist and the content must not be empty. The entry is
// marked as customer service's text.
bool OtcChat::serviceReply(const std::string& rqId, const std::string& content) {
    const auto report = reportOf_(rqId);
    if (!report || content.empty()) return false;
    std::lock_guard lock(mutex_);
    auto& list = entriesLocked(rqId, *report);
    list.push_back(entryLocked(rqId, content, "1", "1"));
    return true;
}

}  // namespace ExchangeSim
