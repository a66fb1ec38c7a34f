/*
 * Turns the stored liquidation message into display text in two stages: with a usable time stamp,
 * dates in the message are rewritten to that time, then marks are replaced as plain text. The work
 * is done on a copy, so the record keeps the message as it was received.
 */
#include <optional>
#include <string>
#include <string_view>

#include "platform/foundation/DateFormatter.hpp"
#include "platform/foundation/Regex.hpp"
#include "swap/maths/EXSDecimalText.hpp"
#include "swap/models/EXContractOrderRecords.hpp"

namespace Swap {

namespace {

std::string replacedAll(std::string text, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text, so a replacement that contained the searched
    // text could not loop forever.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The stamp in seconds; none unless the whole text is a positive number.
std::optional<double> stampSeconds(const std::string& stamp) {
    const auto value = exsStrictDouble(stamp);
    if (!value || !(*value > 0)) return std::nullopt;
    // The text's length picks the unit: "1700000000000" has 13 characters and becomes 1700000000
    // seconds, while "1700000000" is taken as it stands.
    return stamp.size() == 13 ? *value / 1000 : *value;
}

}  // namespace

std::string EXContractOrderModel::getNewliqPositionMsg() const {
    std::string text = liqPositionMsg;
    if (const auto seconds = stampSeconds(liqPositionMsgTimeStamp); seconds && !text.empty()) {
        static const auto dateTime = platform::Regex::compile(
            "([0-9]{3}[1-9]|[0-9]{2}[1-9][0-9]{1}|[0-9]{1}[1-9][0-9]{2}|[1-9][0-9]{3})-(((0[13578]|1[02])-(0[1-9]|[12]["
            "0-9]|3[01]))|((0[469]|11)-(0[1-9]|[12][0-9]|30))|(02-(0[1-9]|[1][0-9]|2[0-8])))([ "
            "])([0-1]?[0-9]|2[0-3]):(["
            "0-5][0-9]):([0-5][0-9])");
        const std::string date = platform::DateFormatter("yyyy-MM-dd HH:mm:ss").string(*seconds);
        if (dateTime && !date.empty()) text = dateTime->replacingAll(text, date);
    }
    text = replacedAll(std::move(text), "@", "");
    // The searched text is two characters, a backslash and an n, not a real line break.
    text = replacedAll(std::move(text), "\\n", "\n");
    text = replacedAll(std::move(text), "<br />", "\n");
    return replacedAll(std::move(text), "<br/>", "\n");
}

}  // namespace Swap
