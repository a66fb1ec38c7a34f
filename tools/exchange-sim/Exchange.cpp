/*
 * Builds the whole simulated exchange in one process and holds its parts. start() creates the
 * features, registers their routes on one server and joins them with callbacks, in an order set by
 * what each part takes from earlier ones. Many callbacks hold weak pointers and lock them when
 * called, so parts can refer to each other without ownership cycles and need an answer for a part
 * that is gone. The fault methods pass on to the server, the two API hosts and the streams, and
 * stop() ends the streams before the server.
 */
#include "exchange-sim/Exchange.hpp"

#include <algorithm>
#include <cctype>

#include <chrono>
#include <cstdio>

#include <boost/json.hpp>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/core/Clock.hpp"
#include "exchange-sim/core/ContractApi.hpp"
#include "exchange-sim/contract/ContractEndpoints.hpp"
#include "exchange-sim/core/LineEndpoints.hpp"
#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/assets/AssetBalances.hpp"
#include "exchange-sim/assets/HotCoins.hpp"
#include "exchange-sim/assets/Journals.hpp"
#include "exchange-sim/assets/Transfers.hpp"
#include "exchange-sim/assets/Wallet.hpp"
#include "exchange-sim/cardbuy/CardBuy.hpp"
#include "exchange-sim/cardbuy/CardBuyEndpoints.hpp"
#include "exchange-sim/catalogue/Catalogue.hpp"
#include "exchange-sim/catalogue/CatalogueEndpoints.hpp"
#include "exchange-sim/catalogue/MarketValues.hpp"
#include "exchange-sim/contract/ContractLanguageFile.hpp"
#include "exchange-sim/contract/ContractMarketData.hpp"
#include "exchange-sim/contract/ContractMarketInfo.hpp"
#include "exchange-sim/contract/ContractPublicEndpoints.hpp"
#include "exchange-sim/contract/ContractStream.hpp"
#include "exchange-sim/contract/ContractUserState.hpp"
#include "exchange-sim/fiat/FiatDesk.hpp"
#include "exchange-sim/fiat/FiatEndpoints.hpp"
#include "exchange-sim/home/HomeAdverts.hpp"
#include "exchange-sim/home/HomeEndpoints.hpp"
#include "exchange-sim/home/HomeIndex.hpp"
#include "exchange-sim/identity/Identity.hpp"
#include "exchange-sim/identity/IdentityEndpoints.hpp"
#include "exchange-sim/ledger/Ledger.hpp"
#include "exchange-sim/margin/MarginRoutes.hpp"
#include "exchange-sim/market/FavouriteEndpoints.hpp"
#include "exchange-sim/market/Favourites.hpp"
#include "exchange-sim/market/MarketStream.hpp"
#include "exchange-sim/market/PairInfoEndpoints.hpp"
#include "exchange-sim/otc/OtcAdvertEndpoints.hpp"
#include "exchange-sim/otc/OtcDesk.hpp"
#include "exchange-sim/otc/OtcEndpoints.hpp"
#include "exchange-sim/otc/OtcHistoryEndpoints.hpp"
#include "exchange-sim/otc/OtcOrderEndpoints.hpp"
#include "exchange-sim/otc/OtcOrders.hpp"
#include "exchange-sim/otc/OtcPaymentEndpoints.hpp"
#include "exchange-sim/otc/OtcTalkEndpoints.hpp"
#include "exchange-sim/pictures/Pictures.hpp"
#include "exchange-sim/profile/ProfileEndpoints.hpp"
#include "exchange-sim/profile/Profiles.hpp"
#include "exchange-sim/quant/QuantBots.hpp"
#include "exchange-sim/quant/QuantEndpoints.hpp"
#include "exchange-sim/redpacket/RedPacketEndpoints.hpp"
#include "exchange-sim/redpacket/RedPackets.hpp"
#include "exchange-sim/referral/ReferralEndpoints.hpp"
#include "exchange-sim/referral/Referrals.hpp"
#include "exchange-sim/rewards/TaskCenter.hpp"
#include "exchange-sim/rewards/TaskCenterEndpoints.hpp"
#include "exchange-sim/security/AccountDeletion.hpp"
#include "exchange-sim/security/GestureLocks.hpp"
#include "exchange-sim/security/LockAndDeletionEndpoints.hpp"
#include "exchange-sim/security/Security.hpp"
#include "exchange-sim/security/SecurityEndpoints.hpp"
#include "exchange-sim/shell/Shell.hpp"
#include "exchange-sim/shell/ShellEndpoints.hpp"
#include "exchange-sim/staking/Staking.hpp"
#include "exchange-sim/staking/StakingEndpoints.hpp"
#include "exchange-sim/trade/SpotExchange.hpp"
#include "exchange-sim/wallet/WalletLinkEndpoints.hpp"
#include "exchange-sim/wallet/WalletLinks.hpp"
#include "exchange-sim/web/WebPageEndpoints.hpp"
#include "exchange-sim/web/WebPages.hpp"

namespace ExchangeSim {

namespace {

// A contract's index: where its spot pair stands now, when the catalogue lists that pair.
std::function<std::optional<double>(const std::string&)> spotIndex(const std::shared_ptr<MarketStream>& market,
                                                                   const std::map<std::string, PairQuote>& pairs) {
    // The contract-to-pair map is built once, here. A contract whose index pair the catalogue does
    // not list is left out, and its lookup later gives no index.
    std::map<std::string, std::string> pairOf;
    for (const auto& row : ContractPublicEndpoints::contracts())
        if (pairs.contains(row.indexPair)) pairOf[row.subSymbol] = row.indexPair;
    // The contract stream keeps the returned function, so a weak pointer stops it from keeping the
    // market stream alive.
    std::weak_ptr<MarketStream> weak = market;
    return [weak, pairOf = std::move(pairOf)](const std::string& symbol) -> std::optional<double> {
        const auto pair = pairOf.find(symbol);
        auto spot = weak.lock();
        // No value, and not 0, tells the caller that there is no index to follow.
        if (pair == pairOf.end() || !spot) return std::nullopt;
        return spot->lastPrice(pair->second);
    };
}

// The decimals the client is given for an OTC coin's quantity (the coin list's
// display precision) and a fiat's amount (its rate table's), as it cuts them.
OtcOrders::DecimalsOf otcDecimals(const Catalogue& catalogue) {
    std::map<std::string, int> coins;
    const auto market = catalogue.marketReply();
    // Takes a string of one or two digits: "8" gives 8 and "12" gives 12, while "", "-1", "100" or
    // a JSON number gives no value. These limits also keep std::stoi from throwing.
    const auto readInt = [](const boost::json::value* v) -> std::optional<int> {
        if (!v || !v->is_string()) return std::nullopt;
        const std::string text(v->as_string());
        if (text.empty() || text.size() > 2 || text.find_first_not_of("0123456789") != std::string::npos)
            return std::nullopt;
        return std::stoi(text);
    };
    if (const auto* list = market.if_contains("coinList"); list && list->is_object())
        for (const auto& [key, coin] : list->as_object()) {
            const auto* record = coin.if_object();
            const auto* name = record ? record->if_contains("name") : nullptr;
            const auto decimals = record ? readInt(record->if_contains("showPrecision")) : std::nullopt;
            // emplace keeps the first entry when two coins share a name.
            if (name && name->is_string() && decimals) coins.emplace(std::string(name->as_string()), *decimals);
        }
    std::map<std::string, int> fiats;
    // Each fiat is looked up in its own rate reply. One without a readable precision stays out of
    // the map, and the default of OtcOrders::Decimals then applies to it.
    for (const char* fiat : {"CNY", "USD", "EUR", "INR"}) {
        const auto reply = catalogue.rateReply(fiat);
        const auto* rates = reply.if_contains("rate");
        const auto* table = rates && rates->is_object() ? rates->as_object().if_contains(fiat) : nullptr;
        const auto decimals =
            table && table->is_object() ? readInt(table->as_object().if_contains("coin_fiat_precision")) : std::nullopt;
        if (decimals) fiats.emplace(fiat, *decimals);
    }
    // The maps move into the function, so it does not need the catalogue afterwards and keeps the
    // precisions read at this point.
    return [coins = std::move(coins), fiats = std::move(fiats)](const std::string& coin, const std::string& payCoin) {
        OtcOrders::Decimals d;
        std::string upper = coin;
        // The cast to unsigned char is required, as std::toupper has undefined behaviour for
        // negative values other than EOF.
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // The coin is searched in upper case, so "usdt" finds an entry named "USDT"; the fiat code
        // is matched as given. Either one may be unknown without affecting the other.
        if (const auto it = coins.find(upper); it != coins.end()) d.coin = it->second;
        if (const auto it = fiats.find(payCoin); it != fiats.end()) d.fiat = it->second;
        return d;
    };
}

}  // namespace

// The server and the ledger are made here, while the features wait for start(). That is why the
// fault methods test their pointers before using them.
Exchange::Exchange(ExchangeOptions options)
    : options_(std::move(options)),
      server_({.port = options_.port, .seed = options_.seed, .overTheWire = options_.overTheWire}),
      ledger_(std::make_shared<Ledger>()) {
    ledger_->setCheckAfterRequests(options_.checkLedger);
}

Exchange::~Exchange() {
    // stop() does nothing when it has already run, so stopping by hand before destruction is fine.
    stop();
}

bool Exchange::start(std::string* error) {
    // A call on a started exchange builds nothing again and reports success.
    if (started_) return true;
    // Comes first because the installers below register their routes through it.
    api_ = ApiEndpoints::create();
    api_->install(server_);
    // Every answered request of either host has the books checked, so a
    // movement that broke them is pinned to the request that made it.
    const auto checkBooks = [ledger = std::weak_ptr<Ledger>(ledger_)](const Request& request) {
        // The ledger is held weakly here because both hosts keep a copy of this callback.
        if (auto held = ledger.lock()) held->checkAfter(request.path);
    };
    api_->setAfter(checkBooks);
    CatalogueOptions listing = options_.catalogue;
    // The exchange's seed replaces whatever seed the catalogue options carried, so one number sets
    // the catalogue, the streams and the other seeded parts together.
    listing.seed = options_.seed;
    catalogue_ = std::make_shared<Catalogue>(listing);
    favourites_ = std::make_shared<Favourites>();
    FavouriteEndpoints::install(server_, *api_, favourites_);
    PairInfoEndpoints::install(server_, *api_);
    LineEndpoints::install(server_);
    ContractEndpoints::install(server_, *api_);
    shell_ = std::make_shared<Shell>(options_.features);
    ShellEndpoints::install(server_, *api_, shell_);
    // Must precede the features below that take accounts_, either to find the account of a request
    // or to share its model.
    accounts_ = AccountEndpoints::install(server_, *api_, {.console = options_.console});
    // Made before the profiles, whose endpoints take the web pages too.
    webPages_ = std::make_shared<WebPages>();
    WebPageEndpoints::install(server_, *api_, accounts_, webPages_);
    profiles_ = std::make_shared<Profiles>();
    ProfileEndpoints::install(server_, *api_, accounts_, profiles_, webPages_);
    // Security works on the accounts' own model, not a second one, so both see the same account
    // data.
    security_ = std::make_shared<Security>(accounts_->sharedModel(), options_.seed);
    SecurityEndpoints::install(server_, *api_, accounts_, security_);
    identity_ = std::make_shared<Identity>(accounts_->sharedModel());
    IdentityEndpoints::install(server_, *api_, accounts_, identity_);
    // A refused review reaches the person with its reason, among their messages.
    identity_->onRefusal(
        [profiles = std::weak_ptr<Profiles>(profiles_)](const std::string& account, const Words& reason) {
            // The message is given in English and Chinese with the reviewer's reason in the
            // middle. A refusal that arrives after the profiles are gone is dropped.
            if (auto held = profiles.lock())
                held->deliver(account, {"Identity verification not approved", "身份认证未通过"},
                              {"Your documents were not approved. " + reason.en + " Please submit them again.",
                               "您的资料未通过审核。" + reason.zh + "请重新提交。"});
        });
    // A failure returns with started_ still false, so stop() has nothing to do. On success more
    // parts are installed on the running server, and a caller should wait for start() to return
    // before using them.
    if (!server_.start(error)) return false;
    started_ = true;
    Pictures::install(server_, catalogue_->coins());
    // The stream takes its symbols and opening quotes from the catalogue, so the catalogue has to
    // exist by now. The parts below that need live prices are built after it.
    market_ = MarketStream::install(server_,
                                    {.seed = options_.seed,
                                     .pingInterval = options_.marketStream.pingInterval,
                                     .pushInterval = options_.marketStream.pushInterval,
                                     .listed = catalogue_->listedSymbols()},
                                    catalogue_->pairQuotes());
    if (options_.depthMap) market_->serveDepthMap(server_, *api_);
    // The shared source of prices and valuations: the catalogue's rates, the assets, card
    // purchases, red packets and the fiat desk all read it, so they agree on what a coin is worth.
    marketValues_ = std::make_shared<MarketValues>(market_, *catalogue_);
    // The rates follow the market, as every other value of the exchange does.
    CatalogueEndpoints::install(
        server_, *api_, catalogue_,
        [values = std::weak_ptr<MarketValues>(marketValues_)](const std::string& coin) -> std::optional<double> {
            auto held = values.lock();
            const auto price = held ? held->usdtPrice(coin) : std::nullopt;
            if (!price) return std::nullopt;
            // The rate is wanted as a double, so the decimal price is converted by way of its
            // text. A coin without a price has already returned no value.
            return std::strtod(price->toString().c_str(), nullptr);
        });
    homeIndex_ = std::make_shared<HomeIndex>(
        catalogue_->pairQuotes(),
        [market = std::weak_ptr<MarketStream>(market_), pairs = catalogue_->pairQuotes()](const std::string& symbol) {
            auto stream = market.lock();
            auto pair = pairs.find(symbol);
            // The live price wins. With the stream gone, a listed symbol falls back to the price
            // in its catalogue quote, and an unlisted one gives 0.
            if (stream && pair != pairs.end()) return stream->lastPrice(symbol);
            return pair == pairs.end() ? 0.0 : pair->second.price;
        },
        options_.features, &clockMillis);
    HomeEndpoints::install(server_, *api_, homeIndex_);
    homeAdverts_ = std::make_shared<HomeAdverts>();
    HomeAdverts::install(server_, *api_, homeAdverts_);
    // Installed before the bots, assets, margin, staking and the other parts that trade or pay
    // through the spot accounts.
    spot_ = SpotExchange::install(server_, *api_, catalogue_->pairQuotes(), market_, ledger_);
    spot_->tradeForAccounts(accounts_);
    // The grid bots trade the spot accounts at the stream's prices.
    quant_ = std::make_shared<QuantBots>(
        catalogue_->pairQuotes(), spot_->funds(),
        [market = std::weak_ptr<MarketStream>(market_),
         pairs = catalogue_->pairQuotes()](const std::string& symbol) -> std::optional<Keelbase::Decimal> {
            auto stream = market.lock();
            auto pair = pairs.find(symbol);
            // Without a stream or a listed pair the bots get no price, which is different from a
            // price of zero.
            if (!stream || pair == pairs.end()) return std::nullopt;
            char text[64];
            // The double becomes decimal text with six places more than the pair's precision, so
            // that rounding here stays well below the pair's own step. A pair of precision 2 at
            // 65000.12 is written as 65000.12000000 and then parsed.
            std::snprintf(text, sizeof text, "%.*f", pair->second.precision + 6, stream->lastPrice(symbol));
            return Keelbase::Decimal::parse(text);
        },
        &clockMillis);
    QuantEndpoints::install(server_, *api_, quant_, spot_);
    journals_ = Journals::install(server_, *api_, {});
    journals_->setAccountOf(accountOfSession(accounts_));
    // The contract framework's host: its own signature check, language file and stream.
    contractApi_ = ContractApi::create();
    contractApi_->install(server_);
    contractApi_->setAfter(checkBooks);
    // One login for both hosts, as the exchange's own servers share it.
    contractApi_->setSessionCheck([weak = std::weak_ptr<AccountEndpoints>(accounts_)](const std::string& token) {
        auto accounts = weak.lock();
        // A token is good here when the accounts can name its account, so a login made at the main
        // host also opens the contract host. With the accounts gone, no token passes this check.
        return accounts && accounts->accountOfToken(token).has_value();
    });
    ContractLanguageFile::install(server_);
    ContractPublicEndpoints::install(server_, *contractApi_);
    contractMarket_ = ContractMarketData::install(server_, *contractApi_, options_.seed);
    contractUsers_ = ContractUserState::install(server_, *contractApi_, ledger_);
    contractUsers_->tradeForAccounts(accounts_);
    // Brings the spot and the contract balances together, so it follows both. Transfers, margin
    // and the wallet below take the result.
    assets_ = AssetBalances::install(server_, *api_, *catalogue_, spot_, balancesOf(contractUsers_), accounts_);
    assets_->valueAt(marketValues_);
    // Takes both API hosts, as a transfer can touch the spot side and the contract side.
    Transfers::install(server_, *api_, *contractApi_, assets_, journals_, accounts_);
    margin_ = MarginExchange::install(server_, *api_, *catalogue_, spot_, assets_, journals_);
    wallet_ = Wallet::install(server_, *api_, *catalogue_, assets_, journals_, accounts_);
    // Deposits pass the same identity gate the program checks first.
    wallet_->setDepositGate([shell = std::weak_ptr<Shell>(shell_),
                             identity = std::weak_ptr<Identity>(identity_)](const std::string& account) {
        auto config = shell.lock();
        auto people = identity.lock();
        // Identity matters only when the shell's configuration requires it; then the account's
        // review must be approved. When the shell or the identity part is gone, the gate does not
        // hold deposits back.
        return !config || !config->depositIdentityRequired() || !people ||
               people->review(account) == Identity::Review::approved;
    });
    HotCoins::install(server_, *api_);
    // Staking locks and pays out through the spot accounts' ledger entries.
    staking_ = std::make_shared<Staking>(
        ledger_, [spot = std::weak_ptr<SpotExchange>(spot_)](const std::string& account, const std::string& coin) {
            auto held = spot.lock();
            // A default account id stands for no account when the spot exchange is gone. Card
            // purchases, red packets and the task centre use the same lookup, so they move money
            // in the same ledger entries that spot trading uses.
            return held ? held->ledgerAccount(account, coin) : Ledger::AccountId{};
        });
    StakingEndpoints::install(server_, *api_, staking_, accounts_);
    // Card purchases are priced at the market, and paid into the spot accounts.
    cardBuy_ = std::make_shared<CardBuy>(
        options_.seed,
        [values = std::weak_ptr<MarketValues>(marketValues_)](const std::string& coin) {
            auto held = values.lock();
            // A coin without a market price gives no value, and so does a call after the
            // valuations are gone.
            return held ? held->usdtPrice(coin) : std::nullopt;
        },
        ledger_,
        [spot = std::weak_ptr<SpotExchange>(spot_)](const std::string& account, const std::string& coin) {
            auto held = spot.lock();
            return held ? held->ledgerAccount(account, coin) : Ledger::AccountId{};
        });
    CardBuyEndpoints::install(server_, *api_, cardBuy_, accounts_);
    // Red packets are paid from the spot balance and held until claimed or expired.
    {
        // Named because it is used twice: the red packets pay through it, and the balance callback
        // below reads the same entry, so the balance shown is the one that is spent.
        const auto spotOf = [spot = std::weak_ptr<SpotExchange>(spot_)](const std::string& account,
                                                                        const std::string& coin) {
            auto held = spot.lock();
            return held ? held->ledgerAccount(account, coin) : Ledger::AccountId{};
        };
        // A strong pointer, unlike the callbacks around it: the two functions below keep the
        // accounts model alive as long as the red packets hold them.
        auto model = accounts_->sharedModel();
        // Each code that is given must pass, and one passing code is enough. With no code at all,
        // the payment is allowed only for an account with neither a mobile nor an authenticator:
        // one with a mobile and both codes empty reaches the last line and gets false. A wrong SMS
        // code ends the check before the authenticator code is looked at.
        const auto codes = [model](const std::string& account, const std::string& sms, const std::string& google) {
            auto profile = model->profileOf(account);
            const auto* p = std::get_if<Accounts::Profile>(&profile);
            if (!p) return false;
            if (!sms.empty() && !model->takeCodeOf(p->mobile, sms)) return false;
            if (!google.empty() && !model->googleCodePasses(account, google)) return false;
            return !sms.empty() || !google.empty() || (p->mobile.empty() && !p->googleAuth);
        };
        const auto nickOf = [model](const std::string& account) {
            auto profile = model->profileOf(account);
            const auto* p = std::get_if<Accounts::Profile>(&profile);
            if (p && !p->nickName.empty()) return p->nickName;
            // Without a nickname, the part of the account name before "@" is used. A name with no
            // "@" stays whole, because find() then gives npos and substr() runs to the end.
            return account.substr(0, account.find('@'));
        };
        redPackets_ = std::make_shared<RedPackets>(ledger_, spotOf, codes, nickOf, server_.httpUrl("/"));
        RedPacketEndpoints::install(
            server_, *api_, redPackets_, accounts_,
            [this, spotOf](const std::string& account, const std::string& coin) {
                // This callback holds the exchange itself and not a weak pointer, so it must not
                // run after the exchange is gone; the destructor calls stop() before the members
                // are destroyed.
                return ledger_->balance(spotOf(account, coin)).available;
            },
            [values = std::weak_ptr<MarketValues>(marketValues_)](const std::string& coin,
                                                                  const Keelbase::Decimal& amount) {
                auto held = values.lock();
                // With the valuations gone, the amount counts as a default Decimal.
                return held ? held->inBtc(coin, amount) : Keelbase::Decimal();
            });
    }
    // The referral data is built around the uids of the demo account and the payee, so both
    // accounts must be known to the model by now.
    referrals_ = std::make_shared<Referrals>(accounts_->sharedModel()->uidOf(std::string(Accounts::kDemoEmail)),
                                             accounts_->sharedModel()->uidOf(std::string(Accounts::kPayeeEmail)));
    ReferralEndpoints::install(server_, *api_, referrals_, accounts_);
    // Task rewards are paid into and withdrawn from the spot accounts' ledger
    // entries; the sign-in conditions read the profile as the client does.
    taskCenter_ = std::make_shared<TaskCenter>(
        ledger_,
        [spot = std::weak_ptr<SpotExchange>(spot_)](const std::string& account, const std::string& coin) {
            auto held = spot.lock();
            return held ? held->ledgerAccount(account, coin) : Ledger::AccountId{};
        },
        [model = std::weak_ptr<Accounts>(accounts_->sharedModel())](const std::string& account) {
            TaskCenter::Conditions held;
            auto accounts = model.lock();
            // Without the accounts the default conditions are returned, and the same goes for an
            // account whose profile cannot be read.
            if (!accounts) return held;
            const auto profile = accounts->profileOf(account);
            if (const auto* p = std::get_if<Accounts::Profile>(&profile)) {
                const auto level = p->extra.find("authLevel");
                // Extra profile fields hold JSON text, so level 1 is compared with its quotes
                // included; a bare 1 would not match. An account with no level recorded counts as
                // verified.
                held.identityVerified = level == p->extra.end() || level->second == "\"1\"";
                held.googleBound = p->googleAuth;
            }
            return held;
        });
    TaskCenterEndpoints::install(server_, *api_, taskCenter_, accounts_);
    // Fiat money by bank transfer; bank accounts carry the verified name.
    accounts_->sharedModel()->setProfileField(std::string(Accounts::kDemoEmail), "realName",
                                              boost::json::serialize(boost::json::value(Accounts::kDemoRealName)));
    fiat_ = std::make_shared<FiatDesk>(ledger_, [](const std::string& account) {
        // The demo account is the one with a verified name; the desk gets an empty name for the
        // others. It is the same name as the profile field set just above, so the two must change
        // together.
        return account == Accounts::kDemoEmail ? std::string(Accounts::kDemoRealName) : std::string();
    });
    fiat_->valueAt([values = std::weak_ptr<MarketValues>(marketValues_)](const std::string& fiat,
                                                                         const Keelbase::Decimal& amount) {
        auto held = values.lock();
        // No value means that this fiat cannot be priced, as opposed to being worth zero.
        return held ? held->fiatInBtc(fiat, amount) : std::nullopt;
    });
    FiatEndpoints::install(server_, *api_, fiat_, accounts_);
    // The OTC desk; the demo account holds one payment method.
    otc_ = std::make_shared<OtcDesk>(options_.seed, server_.httpUrl());
    // The desk knows its users by uid, so the account is translated through the model first.
    otc_->seedUser(accounts_->sharedModel()->uidOf(std::string(Accounts::kDemoEmail)));
    // The payee trades by hand: the other side of the demo account's orders.
    otc_->seedCounterparty(accounts_->sharedModel()->uidOf(std::string(Accounts::kPayeeEmail)), "Pat Payee");
    OtcEndpoints::install(server_, *api_, otc_, accounts_);
    OtcPaymentEndpoints::install(server_, *api_, otc_, accounts_);
    // The desk's OTC balances are the assets' OTC accounts.
    const OtcFunds otcFunds{
        [assets = std::weak_ptr<AssetBalances>(assets_)](const std::string& token, const std::string& coin) {
            // Coin names are compared in upper case on both sides, so a different spelling of the
            // same coin still finds its balance.
            const auto upper = [](std::string text) {
                std::transform(text.begin(), text.end(), text.begin(),
                               [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
                return text;
            };
            // Stays zero when the account has no line for the coin or the assets are gone.
            Keelbase::Decimal held = Keelbase::Decimal::fromInt64(0);
            if (auto a = assets.lock())
                for (const auto& line : a->otc(token).coins)
                    if (upper(line.coin) == upper(coin)) held = line.amount;
            return held;
        },
        [assets = std::weak_ptr<AssetBalances>(assets_)](const std::string& account) {
            // The returned balances are dropped; the call is made for what otc() does to the
            // account, not for its answer.
            if (auto a = assets.lock()) (void)a->otc(account);
        }};
    otcOrders_ = OtcOrderEndpoints::install(
        server_, *api_, otc_, accounts_, otcFunds,
        [security = std::weak_ptr<Security>(security_)](const std::string& account, const std::string& password) {
            auto held = security.lock();
            // A password that was never set is refused before any comparison, so an empty input
            // cannot match a missing password.
            return held && held->fundPasswordSet(account) && held->fundPasswordIs(account, password);
        },
        ledger_);
    // Gives the orders the same decimals the client reads from the coin list and the rate tables,
    // so both sides cut quantities and amounts at the same place.
    otcOrders_->setDecimals(otcDecimals(*catalogue_));
    OtcAdvertEndpoints::install(server_, *api_, otc_, accounts_, otcFunds, otcOrders_);
    // Hands back the chat together with a function that cuts its connections; dropStreams() calls
    // that function later.
    auto talk = OtcTalkEndpoints::install(server_, *api_, otcOrders_, accounts_);
    otcChat_ = talk.chat;
    dropOtcChat_ = talk.dropConnections;
    OtcHistoryEndpoints::install(server_, *api_, otcOrders_, otc_, accounts_);
    // Made before the shell's check and the deletion endpoints, which both use the locks.
    gestureLocks_ = std::make_shared<GestureLocks>();
    LockAndDeletionEndpoints::installGesture(server_, *api_, accounts_, gestureLocks_);
    // The start-up's gesture check asks the locks.
    shell_->setGestureCheck(
        [locks = std::weak_ptr<GestureLocks>(gestureLocks_)](const std::string& uid, const std::string& given) {
            auto l = locks.lock();
            return l && l->digestMatches(uid, given);
        });
    // Deletion asks each side every time: no open spot order, no P2P trade
    // under way, and nothing held back (locked, or frozen for a P2P sale);
    // what is free is given up with the account.
    accountDeletion_ = std::make_shared<AccountDeletion>(
        [spot = std::weak_ptr<SpotExchange>(spot_), assets = std::weak_ptr<AssetBalances>(assets_),
         p2p = std::weak_ptr<OtcOrders>(otcOrders_), ledger = std::weak_ptr<Ledger>(ledger_),
         people = accounts_->sharedModel()](const std::string& token, const std::string& account) {
            // In each field 1 means the condition is met and 0 that it stands in the way. A part
            // that is gone leaves its field at the default.
            AccountDeletion::Conditions c;
            if (auto s = spot.lock())
                c.verifyGeneralOrder =
                    s->model().orders(account, [](const SpotModel::Order& o) { return o.isOpen(); }).empty() ? 1 : 0;
            if (auto o = p2p.lock()) c.verifyOutboundTransaction = o->hasUnfinished(people->uidOf(account)) ? 0 : 1;
            if (auto a = assets.lock()) {
                // The assets are asked by session token, while the orders and the ledger are asked
                // by account, which is why the callback takes both.
                const auto coins = a->spot(token).coins;
                bool free =
                    std::all_of(coins.begin(), coins.end(), [](const auto& coin) { return coin.locked.isZero(); });
                // The ledger can only turn the answer down: one frozen OTC amount makes it false,
                // and a later entry with nothing frozen does not make it true again.
                if (auto l = ledger.lock())
                    for (const auto& [key, held] : l->accountsOf(account, AccountKind::otc))
                        free = free && held.frozen.isZero();
                c.verifyAssets = free ? 1 : 0;
            }
            return c;
        });
    LockAndDeletionEndpoints::installDeletion(server_, *api_, accounts_, gestureLocks_, accountDeletion_);
    walletLinks_ = std::make_shared<WalletLinks>(WalletLinks::Clock{}, options_.seed);
    WalletLinkEndpoints::install(server_, *api_, accounts_, walletLinks_);
    // Set on the accounts once the links exist, because the accounts were built long before them.
    accounts_->model().setWalletLinker(
        [links = std::weak_ptr<WalletLinks>(walletLinks_)](const std::string& account, const std::string& bindCode) {
            auto l = links.lock();
            if (!l) return;
            // The code leads to the wallet waiting to be linked, and that wallet is then bound to
            // the account. A code with nothing waiting links nothing.
            if (auto pending = l->takeBindCode(bindCode)) (void)l->bind(account, pending->category, pending->address);
        });
    ContractMarketInfo::install(server_, *contractApi_, contractMarket_, contractUsers_);
    // One market: each contract's walk keeps near its spot pair's price, and the contracts trade at the walks.
    contractStream_ = ContractStream::install(server_,
                                              {.seed = options_.seed,
                                               .pingInterval = options_.contractStream.pingInterval,
                                               .pushInterval = options_.contractStream.pushInterval,
                                               .index = spotIndex(market_, catalogue_->pairQuotes())},
                                              ContractPublicEndpoints::streamPrices());
    if (options_.depthMap) ContractMarketInfo::installDepthMap(server_, *contractApi_, contractStream_);
    // Comes last because it joins three parts: the contract accounts, the stream and the contract
    // market data. With the option off, the contract accounts are not tied to the stream's prices.
    if (options_.contractsFollowStream) contractUsers_->follow(*contractStream_, *contractMarket_);
    return true;
}

void Exchange::script(const ScriptedFault& fault) {
    // The four transport faults are independent, so one call may set several. A delay or slowness
    // of zero leaves the server's present setting alone rather than clearing it; resetFaults()
    // does the clearing.
    if (fault.delay > 0) server_.setDelay(fault.delay, fault.path);
    if (fault.slow > 0) server_.carryOutLate(fault.count, fault.slow, fault.path);
    if (fault.drop) server_.dropRequests(fault.count, fault.path);
    if (fault.dropReply) server_.dropReplies(fault.count, fault.path);
    // Goes on only if there is an answer for the API hosts to script, so a pure delay or drop ends
    // here.
    if (fault.code.empty() && fault.status == 0 && !fault.malformed) return;
    for (RequestLayer* host :
         {static_cast<RequestLayer*>(api_.get()), static_cast<RequestLayer*>(contractApi_.get())}) {
        // A named path is scripted only at a host that serves it. An empty path goes to both
        // hosts, each with its own count: a count of 2 means two answers at the main host and two
        // more at the contract host.
        if (!host || (!fault.path.empty() && !host->serves(fault.path))) continue;
        // One kind of answer is scripted per call: a malformed body goes before a status, and a
        // status before a code.
        if (fault.malformed) {
            host->sendMalformed(fault.path, fault.count);
        } else if (fault.status != 0) {
            host->forceStatus(fault.status, fault.path, fault.count);
        } else {
            host->forceCode(fault.code, fault.msg, fault.path, fault.count);
        }
    }
}

void Exchange::poison(std::string path, std::size_t rows) {
    server_.poison(rows, std::move(path));
}

void Exchange::poison(PoisonOptions how, std::string path) {
    server_.poison(std::move(how), std::move(path));
}

void Exchange::spoil(SpoiledBody kind, std::string path) {
    server_.spoil(kind, std::move(path));
}

void Exchange::holdMarketFrames(double seconds) {
    // Holds back the spot market stream alone; the contract stream keeps its pace. Zero lifts the
    // delay again.
    if (market_) market_->setDelay(seconds);
}

void Exchange::dropStreams() {
    if (market_) market_->dropConnections();
    if (contractStream_) contractStream_->dropConnections();
    // Empty until start() has installed the OTC talk, so it is tested before the call.
    if (dropOtcChat_) dropOtcChat_();
}

void Exchange::resetFaults() {
    server_.resetFaults();
    if (api_) api_->resetFaults();
    if (contractApi_) contractApi_->resetFaults();
    // The frame delay belongs to the stream and not to the server, so the server's reset does not
    // reach it.
    if (market_) market_->setDelay(0);
}

std::string Exchange::marketStreamUrl() const {
    return server_.wsUrl(MarketStream::kPath);
}

std::string Exchange::contractStreamUrl() const {
    return server_.wsUrl(ContractStream::kPath);
}

void Exchange::stop() {
    // Does nothing before a successful start or on a second call. The flag is set before the work,
    // so the destructor's call after a manual stop returns here.
    if (!started_ || stopped_) return;
    stopped_ = true;
    // The streams stop first, while the server they are installed on is still running.
    if (contractStream_) contractStream_->stop();
    if (market_) market_->stop();
    server_.stop();
}

}  // namespace ExchangeSim
