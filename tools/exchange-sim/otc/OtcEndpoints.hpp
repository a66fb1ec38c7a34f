#pragma once

#include <memory>

#include "exchange-sim/otc/OtcDesk.hpp"

namespace ExchangeSim {

class AccountEndpoints;
class ApiEndpoints;
class Server;

// The OTC desk's routes, on the OTC host (the main API host's request layer):
//   "otc/public_info"        payment kinds, countries, fiats, the defaults
//   "otc/search"             {side "BUY"/"SELL", symbol, page (number), pageSize, payCoin, price?, payments?,
//                             numberCode?, isBlockTrade}: one page of other users' open adverts
//   "otc/v4/person_ads"      {uid, pageSize, page, adType "buy"/"sell", closeHide?}: a merchant's open
//                            adverts; with closeHide the user's own, closed ones too when it is "0"
//   "otc/person_home_page"   {uid}: a merchant's profile
//   "otc/payment/find"       {isOpen?}: the user's payment methods (login)
//   "otc/consider_price_v4"  {baseSymbol, coinSymbol}: the desk's reference price
// The OTC balances ("finance/v4/otc_account_list") are the assets' own.
struct OtcEndpoints {
    static void install(Server& server, ApiEndpoints& api, const std::shared_ptr<OtcDesk>& desk,
                        const std::shared_ptr<AccountEndpoints>& accounts);
};

}  // namespace ExchangeSim
