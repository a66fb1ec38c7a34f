#pragma once

#include <optional>
#include <string>

#include "tradehall/redpacket/EXRedPacketModels.hpp"

namespace Tradehall {

enum class EXSendRedPacketType { normal, spellLuck };

// The sending form's arithmetic, on decimal texts only.
struct EXRedPacketFormRules {
    struct Verdict {
        bool passes = false;
        // The failure message (localised text and its values), none when the
        // check ends silently.
        std::optional<std::string> message;
    };
    // The input check: the first failing rule's message, or a pass. A
    // comparison that cannot be computed refuses with its rule's message
    // rather than letting the packet through.
    static Verdict checkInput(EXSendRedPacketType type, const std::string& input, const std::string& count,
                              const EXRedPakcetPublicInfoManagerEntity& entity);
    // What is confirmed and requested: the total in the lucky kind, count x
    // each in the identical kind; none when it cannot be computed.
    static std::optional<std::string> amountSent(EXSendRedPacketType type, const std::string& input,
                                                 const std::string& count, std::int64_t precision);
    // The identical kind's total line.
    static std::string totalLine(const std::string& input, const std::string& count,
                                 const EXRedPakcetPublicInfoManagerEntity& entity);
    // The wish after an edit: 26 characters or more are cut to the first 24.
    static std::string cutWish(const std::string& text);
};

}  // namespace Tradehall
