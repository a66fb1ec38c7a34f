#include "keelbase/net/MoneyAction.hpp"

#include <algorithm>
#include <cassert>

#include "keelbase/foundation/LocalizedText.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/core/Log.hpp"

namespace Keelbase {

MoneyGate& MoneyGate::current() {
    return platform::AppContext::current().get<MoneyGate>();
}

std::shared_ptr<MoneyGate> MoneyGate::currentShared() {
    return platform::AppContext::current().getShared<MoneyGate>();
}

bool MoneyGate::open() const {
    return scopes_ > 0 || std::any_of(tickets_.begin(), tickets_.end(), [](const Admission& a) { return !a.used; });
}

bool MoneyGate::admits(std::string_view urlPath, std::string_view label) {
    if (scopes_ > 0) return true;
    for (auto it = tickets_.rbegin(); it != tickets_.rend(); ++it) {
        if (it->used || !ApiTable::isAtRow(*it->row, urlPath)) continue;
        it->used = true;
        return true;
    }
    strays_.emplace_back(label);
    platform::log(platform::LogLevel::Error,
                  "not sent: a money request outside the money-action component: " + std::string(label));
    return false;
}

void MoneyGate::refuse(std::string why) {
    platform::log(platform::LogLevel::Error, "not sent: " + why);
    strays_.push_back(std::move(why));
}

MoneyGate::Scope::Scope() : gate_(currentShared()) {
    ++gate_->scopes_;
}

MoneyGate::Scope::~Scope() {
    --gate_->scopes_;
}

MoneyGate::Ticket::Ticket(MoneyGate& gate, const ApiRow& row) : gate_(gate), at_(gate.tickets_.size()) {
    gate_.tickets_.push_back({&row});
}

MoneyGate::Ticket::~Ticket() {
    // Used or not (the request could not be built): gone with the send.
    gate_.tickets_.resize(at_);
}

std::shared_ptr<MoneyAction> MoneyAction::create(MoneyConcern concern, Refresh refresh, ReadMark mark, Say say,
                                                 std::string unknownText) {
    auto action = std::make_shared<MoneyAction>(Made{}, std::move(concern), std::move(refresh), std::move(mark),
                                                std::move(say), std::move(unknownText));
    action->holds_->watch(action);
    return action;
}

MoneyAction::MoneyAction(Made, MoneyConcern concern, Refresh refresh, ReadMark mark, Say say,
                         std::string unknownText)
    : concern_(std::move(concern)),
      refresh_(std::move(refresh)),
      mark_(std::move(mark)),
      say_(std::move(say)),
      unknownText_(std::move(unknownText)),
      holds_(MoneyHolds::currentShared()),
      gate_(MoneyGate::currentShared()) {
    // An action that cannot refresh, or read what it would change, could never
    // be freed by evidence after a lost reply.
    assert(refresh_ && mark_ && say_);
}

MoneyAction::~MoneyAction() {
    // A request still out stays the account's: its reply ends its hold.
    holds_->unwatch(this);
}

void MoneyAction::shown() {
    holds_->moved(*this);
}

void MoneyAction::setConcern(MoneyConcern concern) {
    if (concern == concern_) return;
    concern_ = std::move(concern);
    holds_->moved(*this);
    if (onChange) onChange(state());
}

MoneyAction::Answered MoneyAction::allOf(int parts, Answered answered) {
    struct Join {
        int left;
        bool failed = false;
        bool done = false;
        Answered answered;
    };
    auto join = std::make_shared<Join>(Join{parts, false, false, std::move(answered)});
    if (parts <= 0) {
        join->done = true;
        if (join->answered) join->answered(true);
    }
    return [join](bool broughtBack) {
        if (join->done) return;
        join->failed = join->failed || !broughtBack;
        if (--join->left > 0) return;
        join->done = true;
        if (join->answered) join->answered(!join->failed);
    };
}

bool MoneyAction::concerns(const ApiRow& row) const {
    if (row.moneyAction && row.concern == concern_.kind()) return true;
    gate_->refuse("the money action on " + concern_.key() + " would send " + row.set + "." + row.name +
                  ", which concerns " + std::string(moneyConcernName(row.concern)));
    return false;
}

std::uint64_t MoneyAction::begin(const ApiRow& row, std::function<void()> again) {
    if (refuseWhileHeld(std::move(again))) return 0;
    return holds_->start(shared_from_this(), row);
}

bool MoneyAction::refuseWhileHeld(std::function<void()> again) {
    const State now = state();
    if (now == State::unknown) holds_->tapped(*this, std::move(again));
    return now != State::ready;
}

std::string MoneyAction::unknownText() const {
    // Read when said, so that it follows the language chosen meanwhile.
    return unknownText_.empty() ? localized("common_tip_outcomeUnknown") : unknownText_;
}

void MoneyAction::sayUnknown() const {
    say(unknownText());
}

void MoneyAction::say(const std::string& text) const {
    if (say_) say_(text);
}

std::shared_ptr<MoneyListing> MoneyListing::create(std::vector<MoneyConcernKind> kinds, MoneyAction::Refresh refresh,
                                                   ReadMark mark) {
    auto listing = std::make_shared<MoneyListing>(Made{}, std::move(kinds), std::move(refresh), std::move(mark));
    auto holds = MoneyHolds::currentShared();
    listing->holds_ = holds;
    holds->listed(listing);
    return listing;
}

MoneyListing::~MoneyListing() {
    // A refresh out through this list answers nowhere now.
    if (auto holds = holds_.lock()) holds->unlisted(this);
}

MoneyListing::MoneyListing(Made, std::vector<MoneyConcernKind> kinds, MoneyAction::Refresh refresh, ReadMark mark)
    : kinds_(std::move(kinds)), refresh_(std::move(refresh)), mark_(std::move(mark)) {
    assert(refresh_ && mark_);
}

bool MoneyListing::lists(MoneyConcernKind kind) const {
    return std::find(kinds_.begin(), kinds_.end(), kind) != kinds_.end();
}

}  // namespace Keelbase
