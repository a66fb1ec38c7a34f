/*
 * Sends the advert form's requests and hands their replies to the form through callbacks, each
 * reply holding the model only weakly so that a late one finds nothing to call. Publishing and
 * closing share one money action, and the `publishing` flag decides which of the two its refresh
 * and its mark are about. The loads leave behind what the exchange held before a tap: the ids of
 * the user's adverts for a publish, the shown advert's state for a close. After a lost reply the
 * same data is read again and compared, so those loads have to land before the tap for a
 * difference to show. A success from any path sets `done_`, which holds the form from then on.
 */
#include "tradehall/otc/EXPublishAdvertiseMarkVm.hpp"

#include <algorithm>
#include <cctype>

#include "keelbase/foundation/NSStringCaculate.hpp"
#include "tradehall/base/core/data/EXAccountBalanceModel.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/EXVoidModel.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/OTCAPIEndPoint.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/views/entry/EXAlert.hpp"
#include "tradehall/otc/EXOTCManagerEntity.hpp"
#include "tradehall/otc/OTCPulbicManager.hpp"
#include "tradehall/otc/OTCTradeGate.hpp"

namespace Tradehall {

namespace {

// Background answers: a refusal shows nothing.
MapOptions advertFormSilentReply() {
    MapOptions options;
    options.showToast = false;
    return options;
}

// Lower-cases byte by byte, for comparing coin names without regard to case. The lambda takes an
// unsigned char because `std::tolower` is undefined for negative values, which a plain char can
// hold for bytes outside ASCII.
std::string advertLower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

// The handlers capture plain `this` because `weak_from_this()` is still empty while the
// constructor runs.
EXPublishAdvertiseMarkVm::EXPublishAdvertiseMarkVm()
    // The action is this model's own: its refresh never outlives it.
    : action_(Keelbase::MoneyAction::create(
          Keelbase::MoneyConcern::of(Keelbase::ApiTable::moneyRow("OTCAPIEndPoint", "otcWantedSave")),
          [this](Keelbase::MoneyAction::Answered answered) {
              // `publishing` is read when the refresh runs, not when the action is made, so the
              // form can set it after `create()`.
              if (publishing) return findPublishedAdvert(std::move(answered));
              reloadClosedAdvert(std::move(answered));
          },
          [this](const Keelbase::MoneyMark*) { return mark(); },
          [](const std::string& text) { EXAlert::showFail(text); })) {
    // The state itself is not passed on: the listener asks `isHeld()` or `sending()`, which also
    // count `done_`.
    action_->onChange = [this](Keelbase::MoneyAction::State) {
        if (onHeldChanged) onHeldChanged();
    };
    // Published or closed from a run or a form before this one: the form
    // ends as on its own publish (on the side of the advert that was not
    // there before) or close, before the word that it was carried out, which
    // the form's own message would otherwise cover.
    action_->onCarriedOut = [this](const std::optional<Keelbase::MoneyMark>& before,
                                   const std::optional<Keelbase::MoneyMark>& now) {
        // The refresh may already have ended the form, and ending it twice would report twice.
        // With either mark absent there is nothing to compare, so no outcome is concluded.
        if (done_ || !before || !now) return;
        if (!publishing) {
            // A close's mark holds one fact, such as "advert:77" with the value "closed". Looking
            // it up by `closing_` ignores a mark taken for another advert.
            const auto shown = now->find("advert:" + closing_);
            if (shown != now->end() && shown->second == "closed") closed(closing_);
            return;
        }
        const std::string advert = "advert:";
        // A fact present now but not before is the new advert. With "advert:11" before and
        // "advert:11" and "advert:15" now, "15" is looked up in `advertSides_`. The return ends
        // the loop so that one publish is reported once; an id with no recorded side is reported
        // as buying.
        for (const auto& [fact, value] : *now) {
            if (!fact.starts_with(advert) || before->contains(fact)) continue;
            const auto side = advertSides_.find(fact.substr(advert.size()));
            return published(side != advertSides_.end() && side->second);
        }
    };
}

void EXPublishAdvertiseMarkVm::loadReferencePrice(const std::string& coin, const std::string& currency) {
    if (coin.empty() || currency.empty()) return;
    auto service = NetWorkService<OTCAPIEndPoint>::shared();
    service->plugin->needLoading = false;
    std::weak_ptr<EXPublishAdvertiseMarkVm> weak = weak_from_this();
    mapModel<EXOTCConsiderPrice>(service->request(OTCAPIEndPoint::considerPrice(coin, currency)),
                                 advertFormSilentReply())
        .subscribe(
            [weak, coin, currency](const EXOTCConsiderPrice& reply) {
                auto self = weak.lock();
                // A price asked for another coin or currency is no longer the form's.
                if (!self || (self->priceWanted && !self->priceWanted(coin, currency))) return;
                // The currency goes back with the price, so the form can tell which currency the
                // figure is in.
                if (self->onReferencePrice) self->onReferencePrice(reply.referencePrice, currency);
            },
            [](const rx::Error&) {})
        .disposed(bag_);
}

// Asks for the whole account list and picks one coin from it by exact symbol. When the coin is not
// in the list, or the form has moved to another coin, no callback runs.
void EXPublishAdvertiseMarkVm::loadOtcBalance(const std::string& coin) {
    auto service = NetWorkService<AppAPIEndPoint>::shared();
    service->plugin->needLoading = false;
    std::weak_ptr<EXPublishAdvertiseMarkVm> weak = weak_from_this();
    mapModel<EXOTCAccountListModel>(service->request(AppAPIEndPoint::financeAccountList()))
        .subscribe(
            [weak, coin](const EXOTCAccountListModel& reply) {
                auto self = weak.lock();
                if (!self || (self->balanceWanted && !self->balanceWanted(coin))) return;
                for (const auto& item : reply.allCoinMap) {
                    if (item.coinSymbol != coin) continue;
                    if (self->onOtcBalance) self->onOtcBalance(item.normal);
                    return;
                }
            },
            [](const rx::Error&) {})
        .disposed(bag_);
}

// Without a saved login token no request is made and `onPaymentAccounts` does not run.
void EXPublishAdvertiseMarkVm::loadPaymentAccounts() {
    if (!savedLoginToken()) return;
    auto service = NetWorkService<OTCAPIEndPoint>::shared();
    service->plugin->needLoading = false;
    std::weak_ptr<EXPublishAdvertiseMarkVm> weak = weak_from_this();
    mapModel<CommonAryModel>(service->request(OTCAPIEndPoint::paymentFind(std::nullopt)), advertFormSilentReply())
        .subscribe(
            [weak](const CommonAryModel& reply) {
                auto self = weak.lock();
                if (!self) return;
                std::vector<EXOTCPaymentListPtr> accounts;
                for (const auto& entry : reply.dictAry) {
                    if (const auto* object = entry.object())
                        accounts.push_back(
                            std::make_shared<EXOTCPaymentListModel>(EXOTCPaymentListModel::fromDictionary(*object)));
                }
                // The pointers are copied into `accounts_` before the list is moved into the
                // callback. Both lists then share the same objects, so an account marked chosen in
                // the form is also chosen here.
                self->accounts_.insert(self->accounts_.end(), accounts.begin(), accounts.end());
                if (self->onPaymentAccounts) self->onPaymentAccounts(std::move(accounts));
            },
            [](const rx::Error&) {})
        .disposed(bag_);
}

void EXPublishAdvertiseMarkVm::loadAdvertDetail(const std::string& id) {
    // The advert shown: its close is held while one of it, from any form, has an unknown outcome.
    closing_ = id;
    action_->setConcern(
        Keelbase::MoneyConcern::of(Keelbase::ApiTable::moneyRow("OTCAPIEndPoint", "otcCloseWanted"), id));
    std::weak_ptr<EXPublishAdvertiseMarkVm> weak = weak_from_this();
    mapModel<EXOTCWantedModel>(NetWorkService<OTCAPIEndPoint>::shared()->request(OTCAPIEndPoint::otcWantedDetail(id)))
        .subscribe(
            [weak, id](const EXOTCWantedModel& model) {
                auto self = weak.lock();
                if (!self) return;
                // Stored before the form hears of it, because `mark()` takes the state before a
                // close from here. The id is kept beside the state so that `mark()` can tell whose
                // state it is.
                self->shownAdvert_ = std::pair{id, model.isOpen()};
                if (self->onAdvertDetail) self->onAdvertDetail(model);
            },
            [](const rx::Error&) {})
        .disposed(bag_);
}

bool EXPublishAdvertiseMarkVm::publish(const EXAdvertToPublish& a) {
    if (isHeld()) return false;
    const auto endpoint = OTCAPIEndPoint::otcWantedSave(
        a.coin, a.sell ? "SELL" : "BUY", a.payCoin, a.volume, a.price, a.priceRate, a.priceRateType, a.minTrade,
        a.maxTrade, a.payTime, a.minTrades, a.days, a.description, a.autoReply, a.paymentsJson);
    std::weak_ptr<EXPublishAdvertiseMarkVm> weak = weak_from_this();
    const bool sell = a.sell;
    // `run` answers whether the request went out. Its success handler is one of three ways to
    // `published()`; the others are the refresh and `onCarriedOut`.
    const bool sentNow = action_->run<EXVoidModel>(
        endpoint.row(), mapModel<EXVoidModel>(NetWorkService<OTCAPIEndPoint>::shared()->request(endpoint)),
        [weak, sell](const EXVoidModel&) {
            if (auto self = weak.lock()) self->published(sell);
        },
        {});
    // Recorded only for a request that went out: a refused run must not overwrite the advert a
    // refresh may still be looking for.
    if (sentNow) sent_ = a;
    return sentNow;
}

bool EXPublishAdvertiseMarkVm::close(const std::string& id) {
    if (isHeld()) return false;
    std::weak_ptr<EXPublishAdvertiseMarkVm> weak = weak_from_this();
    // Set before the run because `mark()` and `reloadClosedAdvert()` both read it to know which
    // advert the close is about.
    closing_ = id;
    const auto endpoint = OTCAPIEndPoint::otcCloseWanted(id);
    // The concern moves from the publish row given in the constructor to the close row with this
    // id, so the hold is about this one advert. It has to be in place before `run`.
    action_->setConcern(Keelbase::MoneyConcern::of(endpoint.row(), id));
    return action_->run<EXVoidModel>(endpoint.row(),
                                     mapModel<EXVoidModel>(NetWorkService<OTCAPIEndPoint>::shared()->request(endpoint)),
                                     [weak, id](const EXVoidModel&) {
                                         if (auto self = weak.lock()) self->closed(id);
                                     },
                                     {});
}

void EXPublishAdvertiseMarkVm::published(bool sell) {
    // Held from here until the form has gone: one advert or one close per tap.
    done_ = true;
    // `done_` is never set back, so a model reports one success at most and a further advert needs
    // a new model. It is set before the callback, so the form already finds itself held when told.
    if (onPublished) onPublished(sell);
}

void EXPublishAdvertiseMarkVm::closed(const std::string& id) {
    // Set first, as in `published()`, so that a tap arriving during the callback is refused.
    done_ = true;
    if (onClosed) onClosed(id);
}

// Describes what the exchange held as last loaded, for comparison before and after an action. None
// means not known, which is different from a mark with no facts in it.
std::optional<Keelbase::MoneyMark> EXPublishAdvertiseMarkVm::mark() const {
    if (!publishing) {
        // A state loaded for another advert says nothing about the one being closed, so it gives
        // no mark.
        if (!shownAdvert_ || shownAdvert_->first != closing_) return std::nullopt;
        return Keelbase::MoneyMark{{"advert:" + closing_, shownAdvert_->second ? "open" : "closed"}};
    }
    // A user with no adverts has a loaded but empty list, which gives an empty mark; a first
    // advert then shows up as new. Before any load the answer is none, and nothing can be called
    // new.
    if (!ownAdverts_) return std::nullopt;
    Keelbase::MoneyMark mark;
    // Only the presence of the key counts for a publish, so the value stays empty.
    for (const auto& id : *ownAdverts_) mark["advert:" + id] = "";
    return mark;
}

// Asks for the selling and the buying adverts separately and keeps them only once both have come.
// Half a list would make an old advert of the other side look newly published. Sides are not
// recorded here, as only ids missing from this list are looked up by side.
void EXPublishAdvertiseMarkVm::loadOwnAdverts() {
    const auto user = UserInfoEntity::sharedInstance();
    const std::string uid = user ? user->uid : std::string();
    if (uid.empty()) return;
    // Shared by the two subscriptions: the replies still awaited, whether one failed, and the ids
    // gathered so far.
    struct Both {
        int left = 2;
        bool failed = false;
        std::vector<std::string> ids;
    };
    auto both = std::make_shared<Both>();
    std::weak_ptr<EXPublishAdvertiseMarkVm> weak = weak_from_this();
    for (const char* side : {"sell", "buy"}) {
        mapModel<EXOTCManagerEntity>(otcBackgroundRequest(OTCAPIEndPoint::getPersonAds(uid, "20", "1", side, "1")),
                                     otcQuietReply())
            .subscribe(
                [weak, both](const EXOTCManagerEntity& reply) {
                    for (const auto& advert : reply.adList) both->ids.push_back(advert.advertId);
                    auto self = weak.lock();
                    // The decrement stands first in the condition so that it runs for each reply,
                    // whatever the later tests say. A list already there is kept, so a slow reply
                    // does not replace what a refresh has put in.
                    if (--both->left == 0 && !both->failed && self && !self->ownAdverts_) self->ownAdverts_ = both->ids;
                },
                [both](const rx::Error&) {
                    // One failure is enough to drop both halves: `ownAdverts_` stays as it was,
                    // and `mark()` stays none if nothing was loaded before.
                    both->failed = true;
                    --both->left;
                })
            .disposed(bag_);
    }
}

void EXPublishAdvertiseMarkVm::findPublishedAdvert(Keelbase::MoneyAction::Answered answered) {
    const auto user = UserInfoEntity::sharedInstance();
    const std::string uid = user ? user->uid : std::string();
    std::weak_ptr<EXPublishAdvertiseMarkVm> weak = weak_from_this();
    // Copied, so the replies are compared with the advert sent at the time of this refresh even if
    // `sent_` changes later.
    const auto sent = sent_;
    // Published from a run or a form before this one: its side is not known
    // here, so both sides' adverts are read.
    const bool sentHere = !sent.coin.empty();
    std::vector<bool> sides = sentHere ? std::vector<bool>{sent.sell} : std::vector<bool>{true, false};
    // Each side's request reports to `part` once, with true or false, so the count given here must
    // equal the number of requests made below.
    const auto part = Keelbase::MoneyAction::allOf(static_cast<int>(sides.size()), std::move(answered));
    for (const bool sell : sides) {
        mapModel<EXOTCManagerEntity>(
            otcBackgroundRequest(OTCAPIEndPoint::getPersonAds(uid, "20", "1", sell ? "sell" : "buy", "1")),
            otcQuietReply())
            .subscribe(
                [weak, part, sent, sell, sentHere](const EXOTCManagerEntity& reply) {
                    // What the exchange holds now: compared with the adverts from before the publish.
                    if (auto self = weak.lock()) {
                        // Creates an empty list when none was loaded, so that a reply without
                        // adverts still counts as known.
                        if (!self->ownAdverts_) self->ownAdverts_.emplace();
                        for (const auto& advert : reply.adList) {
                            self->advertSides_[advert.advertId] = sell;
                            // Ids are only added, never removed: a list of 11 and 12 with a reply
                            // of 12 and 15 becomes 11, 12 and 15. Dropping 11 because this reply
                            // covers one side only would lose adverts of the other.
                            if (std::find(self->ownAdverts_->begin(), self->ownAdverts_->end(), advert.advertId) ==
                                self->ownAdverts_->end())
                                self->ownAdverts_->push_back(advert.advertId);
                        }
                    }
                    // Answered only after the ids and sides are merged, since `mark()` and
                    // `onCarriedOut` read them.
                    part(true);
                    // Locked and checked afresh after answering: if `onCarriedOut` has ended the
                    // form meanwhile, the model may be gone or done, and `published()` must not
                    // run again. Without an advert sent from here there is nothing to match below.
                    auto self = weak.lock();
                    if (!self || self->done_ || !sentHere) return;
                    // Amounts are equal when neither is bigger than the other, so a different way
                    // of writing the same amount does not prevent a match.
                    const auto same = [](const std::string& a, const std::string& b) {
                        return !Keelbase::isBig(a, b) && !Keelbase::isBig(b, a);
                    };
                    for (const auto& advert : reply.adList)
                        if (advertLower(advert.coin) == advertLower(sent.coin) && advert.payCoin == sent.payCoin &&
                            same(advert.volume, sent.volume) && same(advert.minTrade, sent.minTrade) &&
                            same(advert.maxTrade, sent.maxTrade))
                            return self->published(sent.sell);
                },
                [part](const rx::Error&) { part(false); })
            .disposed(bag_);
    }
}

void EXPublishAdvertiseMarkVm::reloadClosedAdvert(Keelbase::MoneyAction::Answered answered) {
    std::weak_ptr<EXPublishAdvertiseMarkVm> weak = weak_from_this();
    // Copied, because `closing_` may name another advert by the time the reply comes.
    const std::string id = closing_;
    mapModel<EXOTCWantedModel>(otcBackgroundRequest(OTCAPIEndPoint::otcWantedDetail(id)), otcQuietReply())
        .subscribe(
            [weak, answered, id](const EXOTCWantedModel& model) {
                // The state is stored before `answered(true)`, so a mark taken from then on shows
                // what was just read.
                if (auto self = weak.lock()) self->shownAdvert_ = std::pair{id, model.isOpen()};
                answered(true);
                auto self = weak.lock();
                if (!self || self->done_) return;
                // The form first gets the fresh detail and only then, if the advert is no longer
                // open, the news that it closed. An advert still open just refreshes the form.
                if (self->onAdvertDetail) self->onAdvertDetail(model);
                if (!model.isOpen()) self->closed(id);
            },
            [answered](const rx::Error&) { answered(false); })
        .disposed(bag_);
}

// Selling hands out the loaded account objects themselves, so a choice lasts from one call to the
// next. Buying builds new objects each time, so the caller must keep the returned list for its
// choices to last.
std::vector<EXOTCPaymentListPtr> EXPublishAdvertiseMarkVm::paymentOptions(bool sell) const {
    std::vector<EXOTCPaymentListPtr> options;
    if (sell) {
        // Null entries and accounts whose `isOpen` is not "1" are left out.
        for (const auto& account : accounts_)
            if (account && account->isOpen == "1") options.push_back(account);
    } else {
        for (const auto& kind : OTCPulbicManager::shared()->publicInfo.payments) {
            auto option = std::make_shared<EXOTCPaymentListModel>();
            option->payment = kind.key;
            option->title = kind.title;
            option->icon = kind.icon;
            options.push_back(option);
        }
    }
    return EXPublishAdvertiseRules::withOneDomesticBank(options);
}

// The accounts are shared with the lists already handed out for selling, so those lose their
// choice too. Buying options are not kept here and need no clearing.
void EXPublishAdvertiseMarkVm::forgetChosenAccounts() {
    for (const auto& account : accounts_)
        if (account) account->isChoose = false;
}

EXAdvertToPublish EXPublishAdvertiseMarkVm::advertOf(const EXAdvertFormTyped& typed) {
    const auto& form = typed.form;
    // Computed again from the typed values with the same inputs as in `publishForm()`, so the
    // price sent and the total checked there come from one calculation.
    const auto priced = EXPublishAdvertiseRules::price(
        {form.isMarket, typed.up, typed.referencePrice, form.percentOrPrice, form.amount, typed.decimals});
    EXAdvertToPublish advert;
    advert.sell = form.sell;
    advert.coin = typed.coin;
    advert.payCoin = form.currency;
    advert.volume = form.amount;
    // `percentOrPrice` has two meanings. By market, "101" is sent as the rate and the computed
    // unit price as the price; at a fixed price, "7.05" is sent as the price itself and the rate
    // is "0".
    advert.price = form.isMarket ? priced.unitPrice : form.percentOrPrice;
    advert.priceRate = form.isMarket ? form.percentOrPrice : "0";
    advert.priceRateType = EXPublishAdvertiseRules::priceRateType(form.isMarket, typed.up);
    advert.minTrade = form.min;
    advert.maxTrade = form.max;
    advert.payTime = form.payTime;
    advert.minTrades = form.trades;
    advert.days = typed.days;
    advert.description = typed.description;
    advert.autoReply = typed.autoReply;
    advert.paymentsJson = EXPublishAdvertiseRules::paymentsJson(typed.options);
    return advert;
}

// None means that no check failed, not that something was sent: a held form also returns none,
// before any check.
std::optional<EXPublishAdvertiseRules::Refusal> EXPublishAdvertiseMarkVm::publishForm(const EXAdvertFormTyped& typed) {
    if (isHeld()) return std::nullopt;
    // A copy, since the total and the payment flag are worked out here and replace whatever the
    // caller put in them. `advertOf()` reads neither, so it can take `typed` as it came.
    auto form = typed.form;
    // The limits are held to the total the price rows compute, not to a label's text.
    form.total = EXPublishAdvertiseRules::price(
                     {form.isMarket, typed.up, typed.referencePrice, form.percentOrPrice, form.amount, typed.decimals})
                     .total;
    // With no options, or none chosen, this is false, and `check` decides what follows from that.
    form.anyPaymentChosen = std::any_of(typed.options.begin(), typed.options.end(),
                                        [](const EXOTCPaymentListPtr& option) { return option && option->isChoose; });
    // The checks come before anything is sent, so a refusal leaves the action untouched and the
    // form can be corrected and tried again.
    if (auto refusal = EXPublishAdvertiseRules::check(form)) return refusal;
    (void)publish(advertOf(typed));
    return std::nullopt;
}

}  // namespace Tradehall
