#include "keelbase/net/MoneyAction.hpp"

#include <algorithm>
#include <cassert>

#include "keelbase/foundation/LocalizedText.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/core/Log.hpp"

namespace Keelbase {

MoneyGate& MoneyGate::current() {
    return platform::AppContext::current().get<MoneyGate>();
}

std::shared_ptr<MoneyGate> MoneyGate::currentShared() {
    return platform::AppContext::current().getShared<MoneyGate>();
}

bool MoneyGate::admits(std::string_view request) {
    if (open()) return true;
    strays_.emplace_back(request);
    platform::log(platform::LogLevel::Error,
                  "not sent: a money request outside the money-action component: " + std::string(request));
    return false;
}

MoneyGate::Scope::Scope() : gate_(currentShared()) {
    gate_->enter();
}

MoneyGate::Scope::~Scope() {
    gate_->leave();
}

std::shared_ptr<MoneyAction> MoneyAction::create(Refresh refresh, Say say, std::string unknownText) {
    return std::make_shared<MoneyAction>(std::move(refresh), std::move(say), std::move(unknownText));
}

MoneyAction::MoneyAction(Refresh refresh, Say say, std::string unknownText)
    : refresh_(std::move(refresh)),
      say_(std::move(say)),
      unknownText_(std::move(unknownText)),
      gate_(MoneyGate::currentShared()) {
    // An action that cannot refresh could never be freed after a lost reply.
    assert(refresh_ && say_);
}

MoneyAction::~MoneyAction() {
    // A request still out is cancelled with the bag; it no longer holds the gate.
    leaveGate();
}

MoneyAction::Answered MoneyAction::allOf(int parts, Answered answered) {
    struct Join {
        int left;
        bool done = false;
        Answered answered;
    };
    auto join = std::make_shared<Join>(Join{parts, false, std::move(answered)});
    if (parts <= 0) {
        join->done = true;
        if (join->answered) join->answered(true);
    }
    return [join](bool broughtBack) {
        if (join->done) return;
        if (broughtBack && --join->left > 0) return;
        join->done = true;
        if (join->answered) join->answered(broughtBack);
    };
}

bool MoneyAction::begin() {
    if (state_ == State::unknown) {
        sayUnknown();
        return false;
    }
    if (state_ != State::ready) return false;
    ++submit_;
    gate_->enter();
    inGate_ = true;
    moveTo(State::inFlight);
    return true;
}

void MoneyAction::ended() {
    if (state_ != State::inFlight) return;
    leaveGate();
    moveTo(State::ready);
}

void MoneyAction::lost() {
    if (state_ != State::inFlight) return;
    leaveGate();
    nextRetry_ = kFirstRetry;
    moveTo(State::unknown);
    sayUnknown();
    refreshNow();
}

void MoneyAction::refreshNow() {
    const std::uint64_t attempt = ++refreshTry_;
    std::weak_ptr<MoneyAction> weak = weak_from_this();
    auto answered = [weak, attempt](bool broughtBack) {
        auto self = weak.lock();
        if (!self || self->refreshTry_ != attempt || self->state_ != State::unknown) return;
        // Later answers of this try change nothing.
        ++self->refreshTry_;
        if (broughtBack) return self->moveTo(State::ready);
        const double wait = self->nextRetry_;
        self->nextRetry_ = std::min(self->nextRetry_ * 2, kLongestRetry);
        const std::uint64_t next = self->refreshTry_;
        platform::DispatchQueue::main().asyncAfter(wait, [weak, next] {
            auto again = weak.lock();
            if (!again || again->refreshTry_ != next || again->state_ != State::unknown) return;
            // Tried again quietly: a toast at every try would cover the screen; a tap hears it.
            again->refreshNow();
        });
    };
    if (refresh_) refresh_(std::move(answered));
}

std::string MoneyAction::unknownText() const {
    // Read when said, so that it follows the language chosen meanwhile.
    return unknownText_.empty() ? localized("common_tip_outcomeUnknown") : unknownText_;
}

void MoneyAction::sayUnknown() const {
    if (say_) say_(unknownText());
}

void MoneyAction::leaveGate() {
    if (!inGate_) return;
    inGate_ = false;
    gate_->leave();
}

void MoneyAction::moveTo(State state) {
    state_ = state;
    if (onChange) onChange(state);
}

}  // namespace Keelbase
