#pragma once

#include <memory>
#include <string_view>

namespace ExchangeSim {

class AccountEndpoints;
class ApiEndpoints;
class FiatDesk;
class Server;

// The fiat routes of the main API host, all behind the login:
//   "fiat/balance"                {symbol?}: every currency, or the one asked
//   "fiat/deposit/list", "fiat/withdraw/list"   {symbol, page, pageSize, startTime?, endTime?}
//   "fiat/cancel_deposit", "fiat/cancel_withdraw"   {id}: only while waiting
//   "company/bank/info"           {symbol}: the account to transfer to
//   "fiat/deposit"                {symbol, transferVoucher, amount}
//   "fiat/withdraw"               {symbol, userWithdrawBankId, amount, smsAuthCode?, googleCode?}
//   "user/bank/user_bank_list"    {symbol, page, pageSize}
//   "bank/all"                    {symbol}
//   "user/bank/get"               {id}: an empty id answers no account
//   "user/bank/add", "user/bank/edit"   {id (edit), bankId = the bank's bankNo, bankSub, cardNo, name, symbol, codes}
//   "user/bank/delete"            {id}
// Withdrawals and account changes need a bound second factor and its codes.
// The control path confirms a waiting record: {"action": "confirm", "id": ID}.
struct FiatEndpoints {
    static constexpr std::string_view kControlPath = "/__control/fiat";
    static void install(Server& server, ApiEndpoints& api, const std::shared_ptr<FiatDesk>& desk,
                        const std::shared_ptr<AccountEndpoints>& accounts);
};

}  // namespace ExchangeSim
