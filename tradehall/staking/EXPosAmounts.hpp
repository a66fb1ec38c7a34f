#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "keelbase/foundation/AmountText.hpp"

namespace Tradehall {

struct EXPosDetailProtocolEnity;

// The two ways a staking record's double becomes text. Both take the
// shortest digits that read back as the same value.
// The default form: always a fraction ("100.0", "12.5"), exponent form below
// 1e-4 and from 2^53 up ("1e-05", "1e+16"); "nan", "inf", "-inf".
std::string defaultDoubleText(double value);
// The number-object form, %g-like: no fraction on whole values ("100"),
// exponent form below 1e-4 and from 1e17 up ("1e-05", "1e+17").
std::string numberObjectText(double value);

// A staking figure as the screens draw it: the default form written out in
// plain decimals ("100.0", "0.00001"), "--" for a value that is no number,
// too long or, for an amount, below zero. A rate takes "%" after it.
std::string stakingFigureText(double value, Keelbase::AmountSign sign);
std::string stakingRateText(double rate);

// An amount in the display precision of a coin of the catalogue, cut toward
// zero and zero-filled ("0.1234", "2.0000"). A coin the catalogue lacks, or
// one without a whole precision, shows the amount itself in plain decimals.
std::string coinAmountText(double amount, std::string_view coin);
// The same with the precision given (the catalogue's `showPrecision` text).
std::string coinAmountTextAt(double amount, std::string_view precision);

// A typed amount read strictly: dot decimals only, the whole text; nothing
// for "1,5", " 1", "0x10", "inf".
std::optional<double> typedAmount(std::string_view text);

// What the apply footer's check found: send, or the message shown instead.
struct EXPosApplyCheck {
    bool send = false;
    std::string message;
};
// The typed amount against the project's limits and the balance, in
// decimals so that 0.1 + 0.2 meets a limit of 0.3. Only the first breach is
// reported; a text that is no amount is refused with its own message.
EXPosApplyCheck checkApplyAmount(const EXPosDetailProtocolEnity& project, std::string_view amount);

// The income expected over the lock period for `extra` on top of what is locked.
double expectedIncomeValue(const EXPosDetailProtocolEnity& project, double extra);
std::string expectedIncome(const EXPosDetailProtocolEnity& project, double extra);

// Seconds from a record's arrival until a not-yet-open project opens: the
// countdown's limit plus one tick (at least one). Nothing for an empty or
// unreadable limit: no countdown, the next fetch decides.
std::optional<std::int64_t> countdownSeconds(std::string_view remainingTimeSeconds);

// The step line: how many dots a state lights and where the bar stands.
struct EXPosSteps {
    int lit = 0;
    float bar = 0;
};
EXPosSteps stepsOf(std::int64_t activeStatus);

}  // namespace Tradehall
