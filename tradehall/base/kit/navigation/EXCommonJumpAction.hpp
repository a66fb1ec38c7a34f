#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Tradehall {

// The action keys of the common-jump command URL, in their fixed order.
enum class EXCommonJumpAction : std::uint8_t {
    coinmap_market,
    coinmap_trading,
    coinmap_details,
    otc_buy,
    otc_sell,
    digital_currency_deposits,
    reward_center,
    credit_card_deposit,
    order_record,
    account_transfer,
    otc_account,
    coin_account,
    safe_set,
    safe_money,
    personal_information,
    personal_invitation,
    collection_way,
    real_name,
    web,
    bindGoogle,
    bindPhone,
    setUp,
    KYCSuccessful,
    RealNameOne,
    market_etf,
    contract_transaction,
    contract_follow_order,
    config_contract_agent_key,
    personal,
    contract_record,
    account_freeStaking,
    appSearch,
};

inline constexpr std::size_t kCommonJumpActionCount = 32;

// Every case in order.
const std::array<EXCommonJumpAction, kCommonJumpActionCount>& allCommonJumpActions();
// The action key of a case.
std::string_view rawValue(EXCommonJumpAction action);
// The case of an action key (exact, case-sensitive); none for any other text.
std::optional<EXCommonJumpAction> commonJumpAction(std::string_view key);

}  // namespace Tradehall
