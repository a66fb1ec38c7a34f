#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "keelbase/net/MoneyAction.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "tradehall/otc/EXOTCPaymentListModel.hpp"
#include "tradehall/otc/EXPublishAdvertiseRules.hpp"
#include "tradehall/otc/EXOTCWantedModel.hpp"

namespace Tradehall {

// What a new advert is published with.
struct EXAdvertToPublish {
    bool sell = false;
    std::string coin, payCoin, volume, price, priceRate, priceRateType, minTrade, maxTrade, payTime, minTrades, days,
        description, autoReply, paymentsJson;
};

// The advert form as the person filled it: its rows, and what its price rows
// read from besides.
struct EXAdvertFormTyped {
    EXPublishAdvertiseRules::Form form;
    bool up = true;  // a floating price above the reference
    std::string referencePrice = "0";
    std::string decimals;  // the currency's precision
    std::string coin, days, description, autoReply;
    // The payment options shown; the chosen ones go with the advert.
    std::vector<EXOTCPaymentListPtr> options;
};

// The requests of the advert form: the reference price, the OTC balance, the
// payment accounts and a shown advert's detail, which land only while the
// form still asks for them; and publishing or closing, one money action. A
// publish whose reply never came is looked for among the user's adverts of
// that side, a close by reading the advert again; found done, it counts as
// done. Once done, the form stays held until it has left.
class EXPublishAdvertiseMarkVm : public std::enable_shared_from_this<EXPublishAdvertiseMarkVm> {
public:
    static std::shared_ptr<EXPublishAdvertiseMarkVm> create() { return std::make_shared<EXPublishAdvertiseMarkVm>(); }
    EXPublishAdvertiseMarkVm();

    // The form publishes (true) or shows an advert it may close (false).
    bool publishing = true;

    // Whether the form still asks for the price of a coin in a currency, or
    // the balance of a coin: a reply for another selection never lands.
    std::function<bool(const std::string& coin, const std::string& currency)> priceWanted;
    std::function<bool(const std::string& coin)> balanceWanted;

    std::function<void(const std::string& price, const std::string& currency)> onReferencePrice;
    std::function<void(const std::string& normal)> onOtcBalance;
    std::function<void(std::vector<EXOTCPaymentListPtr>)> onPaymentAccounts;
    std::function<void(const EXOTCWantedModel&)> onAdvertDetail;
    // The exchange holds the advert published, or closed (from a reply or found after a lost one).
    std::function<void(bool sell)> onPublished;
    std::function<void(const std::string& id)> onClosed;
    // The action was held or freed.
    std::function<void()> onHeldChanged;

    // A publish or close is out, or went through and the form is leaving.
    bool isHeld() const { return done_ || action_->busy(); }
    // Done, or on its way: the one time the button takes no tap. Held by an
    // unknown outcome it takes the tap, to say so.
    bool sending() const { return done_ || action_->sending(); }
    // A tap while held: says so when the outcome is unknown. True when held.
    bool refuseWhileHeld() { return done_ || action_->refuseWhileHeld(); }

    void loadReferencePrice(const std::string& coin, const std::string& currency);
    void loadOtcBalance(const std::string& coin);
    // Asks only for a user logged in.
    void loadPaymentAccounts();
    void loadAdvertDetail(const std::string& id);
    // The person's adverts, quietly: what a publish whose reply is lost is
    // told apart from.
    void loadOwnAdverts();

    // False when nothing was sent.
    bool publish(const EXAdvertToPublish& advert);
    // Checks the form, then publishes what it makes: the first failing
    // check, with nothing sent, or none (sent, or held and said so).
    std::optional<EXPublishAdvertiseRules::Refusal> publishForm(const EXAdvertFormTyped& typed);
    // The advert the form makes: its unit price from the same computation
    // the form shows.
    static EXAdvertToPublish advertOf(const EXAdvertFormTyped& typed);

    // The payment options the form offers: selling, the person's open
    // accounts as loaded; buying, every kind the exchange lists. Only the
    // first domestic bank transfer either way.
    std::vector<EXOTCPaymentListPtr> paymentOptions(bool sell) const;
    // The side changed: no account stays chosen.
    void forgetChosenAccounts();
    bool close(const std::string& id);

private:
    void published(bool sell);
    void closed(const std::string& id);
    // After a lost reply: whether the exchange holds what was sent.
    void findPublishedAdvert(Keelbase::MoneyAction::Answered answered);
    void reloadClosedAdvert(Keelbase::MoneyAction::Answered answered);
    // What the action would change: the person's adverts for a publish, the
    // advert's state for a close.
    std::optional<Keelbase::MoneyMark> mark() const;

    rx::DisposeBag bag_;
    std::shared_ptr<Keelbase::MoneyAction> action_;
    // The ids of the person's adverts of both sides, as last loaded; none before a load.
    std::optional<std::vector<std::string>> ownAdverts_;
    // Which side each of them is on (true: selling), as last loaded.
    std::map<std::string, bool> advertSides_;
    // The advert shown and whether it was open, as last loaded.
    std::optional<std::pair<std::string, bool>> shownAdvert_;
    // What the last publish sent, which a refresh looks for among the user's adverts.
    EXAdvertToPublish sent_;
    std::string closing_;
    bool done_ = false;
    // The person's payment accounts, as loaded.
    std::vector<EXOTCPaymentListPtr> accounts_;
};

}  // namespace Tradehall
