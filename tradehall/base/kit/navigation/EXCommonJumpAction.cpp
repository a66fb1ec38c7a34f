/*
 * Converts between jump actions and their text keys through one table indexed by the enum's
 * numeric value. Both directions depend on the table and the enum having the same order.
 */
#include "tradehall/base/kit/navigation/EXCommonJumpAction.hpp"

namespace Tradehall {

namespace {

// A new case needs its key at the same position and a higher count. Too many keys fail to compile,
// but too few leave empty entries at the end, which an empty search text would match.
constexpr std::array<std::string_view, kCommonJumpActionCount> kKeys{
    "coinmap_market",
    "coinmap_trading",
    "coinmap_details",
    "otc_buy",
    "otc_sell",
    "digital_currency_deposits",
    "reward_center",
    "credit_card_deposit",
    "order_record",
    "account_transfer",
    "otc_account",
    "coin_account",
    "safe_set",
    "safe_money",
    "personal_information",
    "personal_invitation",
    "collection_way",
    "real_name",
    "web",
    "bindGoogle",
    "bindPhone",
    "setUp",
    "KYCSuccessful",
    "RealNameOne",
    "market_etf",
    "contract_transaction",
    "contract_follow_order",
    "config_contract_agent_key",
    "personal",
    "contract_record",
    "account_freeStaking",
    "appSearch",
};

}  // namespace

const std::array<EXCommonJumpAction, kCommonJumpActionCount>& allCommonJumpActions() {
    static const auto all = [] {
        std::array<EXCommonJumpAction, kCommonJumpActionCount> cases{};
        for (std::size_t i = 0; i < cases.size(); ++i) cases[i] = static_cast<EXCommonJumpAction>(i);
        return cases;
    }();
    return all;
}

std::string_view rawValue(EXCommonJumpAction action) {
    const auto index = static_cast<std::size_t>(action);
    // A value cast from outside the enum, such as 40, gives an empty key instead of reading past
    // the table.
    return index < kKeys.size() ? kKeys[index] : std::string_view{};
}

std::optional<EXCommonJumpAction> commonJumpAction(std::string_view key) {
    for (std::size_t i = 0; i < kKeys.size(); ++i)
        if (kKeys[i] == key) return static_cast<EXCommonJumpAction>(i);
    return std::nullopt;
}

}  // namespace Tradehall
