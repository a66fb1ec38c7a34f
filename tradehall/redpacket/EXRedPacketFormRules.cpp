#include "tradehall/redpacket/EXRedPacketFormRules.hpp"

#include <charconv>

#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/TextJoin.hpp"
#include "platform/foundation/TextUnits.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"

namespace Tradehall {

namespace {

// A < B: the difference at `precision` decimals is negative. None when it
// cannot be computed.
std::optional<bool> formLess(const std::string& a, const std::string& b, std::int64_t precision) {
    const auto difference = Keelbase::stringBySubtracting(a, b, precision);
    if (difference.empty() || difference == "NaN") return std::nullopt;
    return difference.find('-') != std::string::npos;
}

bool computed(const std::string& value) {
    return !value.empty() && value != "NaN";
}

}  // namespace

EXRedPacketFormRules::Verdict EXRedPacketFormRules::checkInput(EXSendRedPacketType type, const std::string& input,
                                                               const std::string& count,
                                                               const EXRedPakcetPublicInfoManagerEntity& entity) {
    const auto fail = [](std::string message) { return Verdict{false, std::move(message)}; };
    if (input.empty()) return fail(LanguageTools::getString("redpacket_send_inputAmount"));
    if (count.empty()) return fail(LanguageTools::getString("redpacket_send_enterNumber"));
    long long parsed = 0;
    const auto [end, ec] = std::from_chars(count.data(), count.data() + count.size(), parsed);
    if (ec == std::errc() && end == count.data() + count.size() && parsed == 0)
        return fail(LanguageTools::getString("redpacket_send_enterNumber"));
    const auto precision = entity.precision;
    const auto average = Keelbase::stringByDividingBy(input, count, precision);
    const auto product = Keelbase::stringByMultiplyingBy(input, count, precision);
    const auto maxTotal = Keelbase::stringByMultiplyingBy(entity.singleAmountMax, count, 18);
    if (!computed(average) || !computed(product) || !computed(maxTotal)) return {};
    const auto name = redPacketCoinName(entity.coinSymbol);
    struct Rule {
        std::string smaller, larger, message;
    };
    const std::string noMoney = LanguageTools::getString("redpacket_send_noMoney");
    const auto limit = [&](const char* key, const std::string& amount) {
        return Keelbase::joinedText({LanguageTools::getString(key), amount, name});
    };
    const std::string notExceed = limit("redpacket_send_notExceed", maxTotal);
    const std::string notLess = limit("redpacket_send_notLess", entity.singleAmountMin);
    const std::string singleNotExceed = limit("redpacket_send_singleNotExceed", entity.singleAmountMax);
    const std::string& sent = type == EXSendRedPacketType::spellLuck ? input : product;
    const std::string& each = type == EXSendRedPacketType::spellLuck ? average : input;
    const Rule rules[] = {
        {entity.singleCountMax, count, LanguageTools::getString("redpacket_send_numNotExceed") + entity.singleCountMax},
        {entity.amount, sent, noMoney},
        {maxTotal, sent, notExceed},
        {sent, entity.singleAmountMin, notLess},
        {entity.singleAmountMax, each, singleNotExceed},
        {each, entity.singleAmountMin, notLess},
    };
    for (const auto& rule : rules) {
        const auto less = formLess(rule.smaller, rule.larger, precision);
        if (!less || *less) return fail(rule.message);
    }
    return {true, std::nullopt};
}

std::optional<std::string> EXRedPacketFormRules::amountSent(EXSendRedPacketType type, const std::string& input,
                                                            const std::string& count, std::int64_t precision) {
    if (input.empty() || count.empty()) return std::nullopt;
    if (type == EXSendRedPacketType::spellLuck) return input;
    const auto product = Keelbase::stringByMultiplyingBy(input, count, precision);
    if (!computed(product)) return std::nullopt;
    return product;
}

std::string EXRedPacketFormRules::totalLine(const std::string& input, const std::string& count,
                                            const EXRedPakcetPublicInfoManagerEntity& entity) {
    const auto title = LanguageTools::getString("redpacket_send_total");
    if (input.empty() || count.empty()) return title + " --";
    return Keelbase::joinedText({title + " ", Keelbase::stringByMultiplyingBy(count, input, entity.precision),
                                 redPacketCoinName(entity.coinSymbol)});
}

std::string EXRedPacketFormRules::cutWish(const std::string& text) {
    const auto bounds = platform::TextUnits::graphemeBoundaries(text);
    // The boundaries hold the end too: n characters give n + 1.
    if (bounds.size() < 27) return text;
    return text.substr(0, bounds[24]);
}

}  // namespace Tradehall
