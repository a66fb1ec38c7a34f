#pragma once

#include <optional>
#include <string>

#include "tradehall/base/core/network/EXTracking.hpp"

namespace Tradehall {

// The timing record of a screen's first quote from the market stream: how
// long it took to come and, when it did not, why (the stream was down, the
// quote came with no figures, or with some blank). The screen says only
// what it shows.
class EXQuoteTimingVm {
public:
    // What the screen's first quote row shows.
    enum class Shown { quote, blank, partial };

    EXQuoteTimingVm(EXInterfaceData::Page page, EXInterfaceData::Action action) : page_(page), action_(action) {}

    // The record's error code: "0" a quote, "1" the stream down, "2" no
    // figures, "3" some blank.
    static std::string errorType(Shown shown, bool streamOpen);
    // The record, the duration in whole milliseconds when both ends are known.
    EXInterfaceData record(Shown shown, bool streamOpen, std::optional<double> begin, std::optional<double> end) const;
    // Sends the record, judging the spot stream as it is now.
    void report(Shown shown, std::optional<double> begin, std::optional<double> end) const;

private:
    EXInterfaceData::Page page_;
    EXInterfaceData::Action action_;
};

}  // namespace Tradehall
