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

bool MoneyGate::admits(std::string_view request) {
    if (scopes_ > 0) return true;
    if (tickets_ > 0) {
        --tickets_;
        return true;
    }
    strays_.emplace_back(request);
    platform::log(platform::LogLevel::Error,
                  "not sent: a money request outside the money-action component: " + std::string(request));
    return false;
}

MoneyGate::Scope::Scope() : gate_(currentShared()) {
    ++gate_->scopes_;
}

MoneyGate::Scope::~Scope() {
    --gate_->scopes_;
}

MoneyGate::Ticket::Ticket(MoneyGate& gate) : gate_(gate), before_(gate.tickets_) {
    ++gate_.tickets_;
}

MoneyGate::Ticket::~Ticket() {
    // Unused (the request could not be built, or was no money request): taken back.
    gate_.tickets_ = std::min(gate_.tickets_, before_);
}

std::shared_ptr<MoneyAction> MoneyAction::create(MoneyConcern concern, Refresh refresh, Say say,
                                                 std::string unknownText) {
    auto action =
        std::make_shared<MoneyAction>(Made{}, std::move(concern), std::move(refresh), std::move(say), std::move(unknownText));
    action->holds_->watch(action);
    return action;
}

MoneyAction::MoneyAction(Made, MoneyConcern concern, Refresh refresh, Say say, std::string unknownText)
    : concern_(std::move(concern)),
      refresh_(std::move(refresh)),
      say_(std::move(say)),
      unknownText_(std::move(unknownText)),
      holds_(MoneyHolds::currentShared()),
      gate_(MoneyGate::currentShared()) {
    // An action that cannot refresh could never be freed after a lost reply.
    assert(refresh_ && say_);
}

MoneyAction::~MoneyAction() {
    // A request still out stays the account's: its reply ends its hold.
    holds_->unwatch(this);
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

std::uint64_t MoneyAction::begin() {
    if (refuseWhileHeld()) return 0;
    return holds_->start(shared_from_this());
}

bool MoneyAction::refuseWhileHeld() {
    const State now = state();
    if (now == State::unknown) sayUnknown();
    return now != State::ready;
}

std::string MoneyAction::unknownText() const {
    // Read when said, so that it follows the language chosen meanwhile.
    return unknownText_.empty() ? localized("common_tip_outcomeUnknown") : unknownText_;
}

void MoneyAction::sayUnknown() const {
    if (say_) say_(unknownText());
}

}  // namespace Keelbase
