#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "keelbase/net/RequestOutcome.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "libs/rx/Single.hpp"

namespace Keelbase {

// Per run: whether a money action is out, and the money requests that tried
// to go out with none (a path that bypassed the component). The request core
// asks it before every request the API table marks as a money action and
// sends nothing it refuses. Main thread only.
class MoneyGate {
public:
    static MoneyGate& current();
    static std::shared_ptr<MoneyGate> currentShared();

    bool open() const { return open_ > 0; }
    // Whether a money request may go now; a refusal is recorded.
    bool admits(std::string_view request);
    // The refused requests, by case and address, oldest first.
    const std::vector<std::string>& strays() const { return strays_; }

    // Opens the gate while it lives, for code that sends a money request as
    // a test of its own wire form rather than as an action a person takes.
    class Scope {
    public:
        Scope();
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        std::shared_ptr<MoneyGate> gate_;
    };

private:
    friend class MoneyAction;
    void enter() { ++open_; }
    void leave() {
        if (open_ > 0) --open_;
    }

    int open_ = 0;
    std::vector<std::string> strays_;
};

// The one way a screen takes a money action (an order placed or cancelled,
// money moved, a loan, an advert or a payment state changed). It holds the
// action while its request is out, so a second tap sends nothing. A reply,
// whatever it says, frees it. A request whose reply never came may have gone
// through: the action says so in the screen's words, refreshes what it
// concerns, and stays held until a refresh has brought that state back. A
// refresh that fails is no answer: it is tried again, later each time, and
// every tap meanwhile is answered that the outcome is still unknown. Main
// thread only.
class MoneyAction : public std::enable_shared_from_this<MoneyAction> {
public:
    enum class State { ready, inFlight, unknown };

    // Tells the action whether the refresh brought back the state it asked
    // for (true) or failed (false). Calls after the first change nothing.
    using Answered = std::function<void(bool broughtBack)>;
    // Starts a refresh of the balances, orders or records the action concerns.
    using Refresh = std::function<void(Answered answered)>;
    // Shows a text to the person: a toast, an alert, a line on the form.
    using Say = std::function<void(const std::string& text)>;

    // For a refresh made of `parts` loads: the call each load makes when it
    // ends. `answered` hears true once all of them came back, false as soon
    // as one failed.
    static Answered allOf(int parts, Answered answered);

    // Seconds before the first new try of a failed refresh; each further one
    // waits twice as long, up to the longest.
    static constexpr double kFirstRetry = 1;
    static constexpr double kLongestRetry = 30;

    // `unknownText` empty: the kit's "common_tip_outcomeUnknown".
    static std::shared_ptr<MoneyAction> create(Refresh refresh, Say say, std::string unknownText = {});
    MoneyAction(Refresh refresh, Say say, std::string unknownText);
    ~MoneyAction();
    MoneyAction(const MoneyAction&) = delete;
    MoneyAction& operator=(const MoneyAction&) = delete;

    State state() const { return state_; }
    // A tap is refused now.
    bool busy() const { return state_ != State::ready; }
    bool outcomeUnknown() const { return state_ == State::unknown; }
    std::string unknownText() const;

    // Told the new state after every change, for the screen's button.
    std::function<void(State)> onChange;

    // Sends `request` once: false, with nothing sent, while the action is
    // held (held by an unknown outcome, it says so again). A reply runs
    // `succeeded` or `refused`; a lost one neither.
    template <typename T>
    bool run(rx::Single<T> request, std::function<void(const T&)> succeeded,
             std::function<void(const rx::Error&)> refused) {
        if (!begin()) return false;
        std::weak_ptr<MoneyAction> weak = weak_from_this();
        const std::uint64_t submit = submit_;
        bag_.insert(request.subscribe(
            [weak, submit, succeeded = std::move(succeeded)](const T& value) {
                auto self = weak.lock();
                if (!self || self->submit_ != submit) return;
                self->ended();
                if (succeeded) succeeded(value);
            },
            [weak, submit, refused = std::move(refused)](const rx::Error& error) {
                auto self = weak.lock();
                if (!self || self->submit_ != submit) return;
                if (Keelbase::outcomeUnknown(error)) return self->lost();
                self->ended();
                if (refused) refused(error);
            }));
        return true;
    }

    // The same in three steps, for a request whose reply comes as a closure:
    // `begin` (false: held, send nothing), then `ended` once a reply came or
    // `lost` once it never will.
    [[nodiscard]] bool begin();
    void ended();
    void lost();

private:
    void moveTo(State state);
    void refreshNow();
    void leaveGate();
    void sayUnknown() const;

    Refresh refresh_;
    Say say_;
    std::string unknownText_;
    State state_ = State::ready;
    // Counts submits, so a late answer of an earlier one changes nothing.
    std::uint64_t submit_ = 0;
    std::uint64_t refreshTry_ = 0;
    double nextRetry_ = kFirstRetry;
    bool inGate_ = false;
    std::shared_ptr<MoneyGate> gate_;
    rx::DisposeBag bag_;
};

}  // namespace Keelbase
