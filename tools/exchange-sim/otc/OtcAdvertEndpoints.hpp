#pragma once

#include <memory>

#include "exchange-sim/otc/OtcDesk.hpp"
#include "exchange-sim/otc/OtcOrders.hpp"
#include "exchange-sim/otc/OtcFunds.hpp"

namespace ExchangeSim {

class AccountEndpoints;
class ApiEndpoints;
class Server;

// The OTC desk's advert routes, on the OTC host (all need a login):
//   "otc/v4/wanted_detail_check"  {}: whether the user may publish another advert
//   "otc/v4/wanted_detail"        {advertId}: one advert in full
//   "otc/validateAdvert_v4"       {advertId, advertType "buy"/"sell"}: whether an advert can still be
//                                 traded, and the user take another order (2069 while too many are unfinished)
//   "otc/wanted_save"             the 13 keys of a new advert, and "description"/"autoReply"
//                                 when written; "payments" is the JSON text of [{"payment": key}]
//   "otc/close_wanted"            {advertId}: closes one of the user's adverts
// A selling advert offers at most what the user's OTC account holds of the
// coin; nothing moves until an order takes it.
struct OtcAdvertEndpoints {
    static constexpr std::size_t kMostOpenAdverts = 20;
    static constexpr std::size_t kMostPayments = 3;
    static constexpr std::size_t kLongestText = 500;

    // A publish as it arrives, every value a text.
    struct Publish {
        std::string coin, side, payCoin, volume, price, priceRate, priceRateType, minTrade, maxTrade, limitTime,
            dealVolume, days, description, autoReply, payments;
    };
    struct Published {
        std::string code;  // empty when the advert is up
        std::string msg;
        std::int64_t advertId = 0;
    };
    // Checks a publish of `uid`, whose OTC account holds `held` of the coin,
    // and puts the advert up when it passes.
    static Published publish(OtcDesk& desk, const std::string& uid, const Publish& request,
                             const Keelbase::Decimal& held);

    static void install(Server& server, ApiEndpoints& api, const std::shared_ptr<OtcDesk>& desk,
                        const std::shared_ptr<AccountEndpoints>& accounts, OtcFunds funds,
                        const std::shared_ptr<OtcOrders>& orders);
};

}  // namespace ExchangeSim
