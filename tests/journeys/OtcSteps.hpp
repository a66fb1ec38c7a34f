#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "exchange-sim/otc/OtcDesk.hpp"
#include "keelbase/foundation/Decimal.hpp"
#include "tests/journeys/MoneySweep.hpp"

namespace platform {
class UIView;
}  // namespace platform

namespace Tradehall {
struct OTCSearchListItem;
class EXConfirmPayAlert;
class EXOTCCreateOrderVC;
class EXOTCHomeContainerVc;
class EXOTCManagerVC;
class EXOTCOrderDetailVC;
class EXPublishAdvertiseMarkVc;
class EXWithDrawAmountField;
}  // namespace Tradehall

// The steps of a P2P trade as a person takes them, shared by the P2P
// journeys and the sweep's P2P rows. The other party is the payee, whom the
// exchange's desk plays (its adverts, and its turns through the desk).
namespace journey::otc {

inline constexpr std::string_view kFundPassword = "Fund2026pass";
// The payment kind every seeded merchant and most adverts take.
inline constexpr const char* kBank = "otc.payment.domestic.bank.transfer";

std::string uidOf(SweepJourney& j, std::string_view mail);
std::string demoUid(SweepJourney& j);
std::string payeeUid(SweepJourney& j);

// An advert of the payee's on the default market (USDT for CNY), the best of
// its side at `price`, paid by `payment` into a method the payee holds.
std::string payeeAdvert(SweepJourney& j, std::string_view side, std::string_view price = "6.90",
                        std::string_view payment = "otc.payment.alipay", std::string_view limitMinutes = "15");

// The demo account may sell: the authenticator bound and the fund password set.
void makeDemoASeller(SweepJourney& j);

// The demo account is a merchant who may sell: its home shows "My ads".
void makeDemoAMerchant(SweepJourney& j);

// From the tab bar, logged in: the trade hub's P2P home.
std::shared_ptr<Tradehall::EXOTCHomeContainerVc> p2pHome(SweepJourney& j);

// From the root: logged in as the account, the trade hub's P2P home.
std::shared_ptr<Tradehall::EXOTCHomeContainerVc> openP2P(SweepJourney& j,
                                                         std::string_view mail = "demo@trovane.example");

// The first advert of the buy or the sell page, opened by its button on the
// placing screen once the advert has loaded.
std::shared_ptr<Tradehall::EXOTCCreateOrderVC> openFirstAdvert(SweepJourney& j, Tradehall::EXOTCHomeContainerVc& home,
                                                               bool sell);

// The first advert in sight on the buy or sell page that `take` takes,
// opened by its button on the placing screen once the advert has loaded.
std::shared_ptr<Tradehall::EXOTCCreateOrderVC> openAdvertWhere(
    SweepJourney& j, Tradehall::EXOTCHomeContainerVc& home, bool sell,
    const std::function<bool(const Tradehall::OTCSearchListItem&)>& take);
// The button of the first advert in sight on the page that `take` takes.
void tapAdvertWhere(SweepJourney& j, Tradehall::EXOTCHomeContainerVc& home, bool sell,
                    const std::function<bool(const Tradehall::OTCSearchListItem&)>& take);
// Whether an advert takes a payment kind.
bool takes(const Tradehall::OTCSearchListItem& advert, std::string_view payment);

// A picture in the phone's album while it lives, for "Choose from album".
class LibraryPhoto {
public:
    LibraryPhoto();
    ~LibraryPhoto();
    LibraryPhoto(const LibraryPhoto&) = delete;
    LibraryPhoto& operator=(const LibraryPhoto&) = delete;

private:
    std::string path_;
};

// The amount typed into the placing screen's field.
void typeAmount(SweepJourney& j, Tradehall::EXOTCCreateOrderVC& order, std::string_view amount);

// From the P2P home: its "My orders", then the order's row, loaded.
std::shared_ptr<Tradehall::EXOTCOrderDetailVC> openFromMyOrders(SweepJourney& j, Tradehall::EXOTCHomeContainerVc& home,
                                                                const std::string& sequence);
// From "My orders" in front: the order's row, and its detail once `loaded` (not while its loads fail).
std::shared_ptr<Tradehall::EXOTCOrderDetailVC> openFromTheList(SweepJourney& j, const std::string& sequence,
                                                              bool loaded = true);

// Back to the P2P home by the back button, from a screen it opened or an
// order opened through "My orders".
std::shared_ptr<Tradehall::EXOTCHomeContainerVc> backHome(SweepJourney& j);

// The fund password sheet filled and confirmed, once it is up.
void confirmFundPassword(SweepJourney& j);

// What an account holds of a coin in its OTC account.
Keelbase::Decimal otcAvailable(SweepJourney& j, std::string_view account, std::string_view coin);
Keelbase::Decimal otcFrozen(SweepJourney& j, std::string_view account, std::string_view coin);

// The payment or release confirmation, once it is up.
std::shared_ptr<Tradehall::EXConfirmPayAlert> payAlert(SweepJourney& j);

// The order's status as the screen last loaded it.
std::string statusOf(const Tradehall::EXOTCOrderDetailVC& detail);
// The message under the order's rows.
std::string tipOf(const Tradehall::EXOTCOrderDetailVC& detail);

// The merchant's advert manager, from the P2P home's "My ads".
std::shared_ptr<Tradehall::EXOTCManagerVC> openMyAds(SweepJourney& j);
// The advert form scrolled by finger until the view shows in its middle band.
void bringIntoView(SweepJourney& j, Tradehall::EXPublishAdvertiseMarkVc& form, const platform::UIView& view);
// A row of the advert form emptied key by key, then typed into.
void typeInto(SweepJourney& j, Tradehall::EXPublishAdvertiseMarkVc& form, Tradehall::EXWithDrawAmountField& field,
              std::string_view text);

// The program's navigation stack, from its root; the first screen of type T in it.
std::vector<std::shared_ptr<platform::UIViewController>> stack(SweepJourney& j);
template <typename T>
std::shared_ptr<T> inStack(SweepJourney& j) {
    for (const auto& screen : stack(j))
        if (auto typed = std::dynamic_pointer_cast<T>(screen)) return typed;
    return nullptr;
}

// The advertiser's record at the desk, with how it keeps its side of an order.
ExchangeSim::OtcDesk::Merchant advertiser(SweepJourney& j, const Tradehall::OTCSearchListItem& advert);

}  // namespace journey::otc
