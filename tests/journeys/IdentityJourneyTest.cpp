#include <filesystem>

#include <boost/json.hpp>

#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/identity/Identity.hpp"
#include "exchange-sim/security/Security.hpp"
#include "exchange-sim/trade/SpotExchange.hpp"
#include "platform/services/DeviceServices.hpp"
#include "tests/journeys/Journey.hpp"
#include "tests/journeys/steps/ScreenSteps.hpp"
#include "tests/journeys/steps/WalletSteps.hpp"
#include "tradehall/account/identity/EXGameAuthorVc.hpp"
#include "tradehall/account/identity/EXIDAuthenticViewController.hpp"
#include "tradehall/account/identity/EXRealNameCertificationChooseVC.hpp"
#include "tradehall/account/identity/EXRealNameOneVC.hpp"
#include "tradehall/account/identity/EXRealNameTwoVC.hpp"
#include "tradehall/app/Application.hpp"
#include "tradehall/assets/deposits/EXCoinRechageVc.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/fields/EXCountField.hpp"
#include "tradehall/base/kit/navigation/EXTradeHeaderView.hpp"
#include "tradehall/base/kit/region/RegionVC.hpp"
#include "tradehall/profile/EXMEInfoView.hpp"
#include "tradehall/shell/startup/AppDelegate.hpp"
#include "tradehall/trade/EXSpotMenuSheet.hpp"

namespace journey {
namespace {

const std::string kNewcomer(ExchangeSim::AccountEndpoints::kPayeeEmail);
const std::string kNewcomerPhone = "13900002222";

std::string identityParam(const ExchangeSim::ReceivedRequest& request, const char* key) {
    const auto* object = request.params.if_object();
    const auto* value = object ? object->if_contains(key) : nullptr;
    return value && value->is_string() ? std::string(value->as_string()) : std::string();
}

class IdentityJourney : public Journey {
protected:
    // A newcomer with a bound phone logs in from the assets tab, opens USDT's
    // deposit, is sent to verify and submits the three album photos; the
    // submission is under review.
    void submitDocuments() {
        exchange().spot().setBalance(kNewcomer, "USDT", "100");
        // Withdrawals also ask for a bound phone; the newcomer bound one on joining.
        ASSERT_TRUE(std::holds_alternative<ExchangeSim::Security::Done>(
            exchange().security().sendSms(kNewcomer, "3", kNewcomerPhone)));
        ASSERT_TRUE(std::holds_alternative<ExchangeSim::Security::Done>(exchange().security().bindPhone(
            kNewcomer, "86", kNewcomerPhone, exchange().accounts().model().lastCode(kNewcomerPhone), "")));
        tap("Markets");
        settle(2);
        tap("Assets");
        ASSERT_TRUE(showsSoon("Welcome back👋")) << screen();
        logInAs(kNewcomer);
        ASSERT_FALSE(HasFatalFailure());
        openUsdtDeposit();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(showsSoon("Verify your identity to deposit and withdraw.")) << screen();
        tap("Verify now");

        // The levels: unverified is current, the first level offers verification.
        ASSERT_TRUE(showsSoon("Level 1")) << screen();
        look();
        mark();
        // The first level's button lies below the first card: a swipe up brings it.
        drag({187, 650}, {187, 250});
        settle(1);
        EXPECT_TRUE(shows("Complete Level 1 first")) << "the next level waits for this one: " << screen();
        tap("Verify");

        // The entry: a country, then Next.
        ASSERT_TRUE(showsSoon("Country or region of the document")) << screen();
        auto entry = onScreen<Tradehall::EXRealNameCertificationChooseView>();
        ASSERT_TRUE(entry) << screen();
        if (!entry->nextBtn->isEnabled()) {
            tap(*entry->cells.front()->textFieldSelect);
            ASSERT_TRUE(showsFieldSoon("Search country or region")) << screen();
            fill("Search country or region", "japan");
            settle(1);
            auto japan = onScreen<Tradehall::RegionTC>(
                [](const Tradehall::RegionTC& row) { return row.codeLabel->text() == "+81"; });
            ASSERT_TRUE(japan) << screen();
            tap(*japan->btn);
            settle(1);
        }
        look();
        tap(*entry->nextBtn);
        ASSERT_TRUE(waitUntil([&] { return onScreen<Tradehall::EXRealNameOneView>() != nullptr; })) << screen();
        EXPECT_EQ(received("kyc/config").size(), 1u);

        // Step one: the names and the document.
        auto stepOne = onScreen<Tradehall::EXRealNameOneView>();
        const std::string country = stepOne->regionEntity.dialingCode;
        settle(1);
        if (country == "+86") {
            fill("Enter your full name", "王小明");
        } else {
            fill("Given name", "Aiko");
            fill("Family name", "Sato");
        }
        fill("Enter your ID number", "TR1234567");
        settle(0.5);
        ASSERT_TRUE(stepOne->nextBtn->isEnabled()) << screen();
        look();
        tap(*stepOne->nextBtn);

        // Step two: three photos from the library, each uploaded at once.
        ASSERT_TRUE(waitUntil([&] { return onScreen<Tradehall::EXRealNameTwoView>() != nullptr; })) << screen();
        auto stepTwo = onScreen<Tradehall::EXRealNameTwoView>();
        std::vector<std::filesystem::path> pictures;
        for (const char* name : {"front.jpg", "back.jpg", "holding.jpg"})
            pictures.push_back(steps::putPictureInAlbum(name, 0.24, 0.49, 1.0));
        settle(1);
        EXPECT_FALSE(stepTwo->nextBtn->isEnabled());
        for (std::size_t slot = 0; slot < 3; ++slot) {
            tap(*stepTwo->cells.at(slot)->imgBtn);
            ASSERT_TRUE(showsSoon("Choose from album")) << screen();
            settle(1);
            // The step before left no field holding the keyboard: the sheet rests on the bottom edge.
            EXPECT_GT(find("Choose from album").front().frame.origin.y, 812 * 0.7) << screen();
            tap("Choose from album");
            steps::pickFromTheAlbum(*this, pictures[slot]);
            ASSERT_FALSE(HasFatalFailure());
            ASSERT_TRUE(waitUntil([&] {
                return stepTwo->tableViewRowDatas.at(slot).uploaded() && !stepTwo->uploading();
            })) << screen();
            settle(1);
        }
        EXPECT_EQ(received("common/upload_img").size(), 3u);
        ASSERT_TRUE(stepTwo->nextBtn->isEnabled()) << screen();
        drag({187, 700}, {187, 200});
        settle(1);
        look();
        mark();
        tap(*stepTwo->nextBtn);
        ASSERT_TRUE(showsSoon("Documents submitted")) << screen();
        look();

        // What reached the exchange: one submission with the uploaded photos, under review.
        const auto sent = received("user/v4/auth_realname");
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(identityParam(sent[0], "countryCode"), country);
        EXPECT_EQ(identityParam(sent[0], "certificateNumber"), "TR1234567");
        EXPECT_EQ(exchange().identity().review(kNewcomer), ExchangeSim::Identity::Review::pending);
        EXPECT_EQ(Tradehall::UserInfoEntity::sharedInstance()->authLevel, "0");
        EXPECT_FALSE(onScreen<Tradehall::EXRealNameCertificationChooseView>()) << "the flow's screens are gone";
    }
    // Back to the tab bar, then the home's personal centre.
    void openTheCentre() {
        for (int i = 0; i < 8 && !(shows("Home") && shows("Assets")); ++i) {
            back();
            settle(1);
        }
        settle(2);
        openPersonalCentre();
    }
    // The badge of the personal centre's header, once it says `text`.
    bool badgeSaysSoon(const std::string& text) {
        return waitUntil([&] {
            auto header = onScreen<Tradehall::EXMEInfoView>();
            return header && !header->authenticationImgV->isHidden() &&
                   header->authenticationImgV->label->text() == text;
        });
    }
    // From the trading tab's more sheet to USDT's deposit screen.
    void openUsdtDeposit() {
        tap("Trade");
        auto header = onScreen<Tradehall::EXTradeHeaderView>();
        ASSERT_TRUE(header) << screen();
        tap(*header->moreBtn());
        auto deposit = onScreen<Tradehall::EXMenuItemView>(
            [](const Tradehall::EXMenuItemView& item) { return item.nameLabel->text() == "Deposit"; });
        ASSERT_TRUE(deposit) << screen();
        tap(*deposit);
        fill("Search", "USDT");
        tap("USDT");
    }
};

}  // namespace

// A newcomer's deposit asks for verification first; its verify button leads
// through the levels to the real-name entry, step one and three pictures
// picked from the album's grid, and the submission stays under review until
// the exchange approves it. Then the levels show the new level, the deposit
// opens, and a withdrawal goes out.
TEST_F(IdentityJourney, ANewAccountVerifiesWithAlbumPicturesAndOnceApprovedDepositsAndWithdraws) {
    submitDocuments();
    ASSERT_FALSE(HasFatalFailure());

    tap("Close");
    settle(1);
    ASSERT_TRUE(showsSoon("Under review")) << screen();

    // Back on the deposit while the review is open, the gate asks again;
    // the person leaves it for later.
    back();
    ASSERT_TRUE(showsSoon("Verify your identity to deposit and withdraw.")) << screen();
    tap("Later");
    ASSERT_TRUE(waitUntil([&] { return !front<Tradehall::EXCoinRechageVc>(); })) << screen();
    settle(1);
    for (int i = 0; i < 4 && !(shows("Trade") && shows("Assets")); ++i) {
        back();
        settle(1);
    }

    // The exchange approves while no page of levels shows. The deposit
    // opened afresh asks for the allowance before it judges: the gate lets
    // it be, and the address and its code show.
    ASSERT_TRUE(std::holds_alternative<ExchangeSim::Identity::Done>(exchange().identity().approve(kNewcomer)));
    openUsdtDeposit();
    ASSERT_FALSE(HasFatalFailure());
    settle(2);
    auto deposit = frontSoon<Tradehall::EXCoinRechageVc>();
    ASSERT_TRUE(deposit) << screen();
    EXPECT_TRUE(showsSoon("Deposit address")) << screen();
    EXPECT_FALSE(shows("Verify your identity to deposit and withdraw.")) << screen();
    ASSERT_TRUE(waitUntil([&] { return !deposit->shownAddress.addressStr.empty(); })) << screen();
    EXPECT_TRUE(deposit->qrCodeView->qrImage->image()) << "the address's code";
    look();

    // Verified, the newcomer withdraws from the assets tab with the mailed code.
    mark();
    wallet::withdrawTwentyFromTheTabs(*this);
    ASSERT_FALSE(HasFatalFailure());
    // The phone's row and the e-mail's, each with its own code.
    const auto texted = codeFor(kNewcomerPhone);
    const auto mailed = codeFor(kNewcomer);
    const auto first = onScreen<Tradehall::EXCountField>();
    const auto second =
        onScreen<Tradehall::EXCountField>([&](const Tradehall::EXCountField& f) { return &f != first.get(); });
    ASSERT_TRUE(first && second) << screen();
    tap(*first->tapAction);
    tap(*second->tapAction);
    ASSERT_TRUE(waitUntil([&] { return codeFor(kNewcomerPhone) != texted && codeFor(kNewcomer) != mailed; }))
        << screen();
    fill("SMS code", codeFor(kNewcomerPhone));
    fill("Enter the e-mail code", codeFor(kNewcomer));
    tap("Confirm");
    ASSERT_TRUE(showsSoon("Withdrawal submitted")) << screen();
    const auto withdrawn = received("finance/do_withdraw_v5");
    ASSERT_EQ(withdrawn.size(), 1u);
    EXPECT_EQ(withdrawn[0].code, "0");
    // What arrives: the 20 typed, the chain's fee of 5 taken.
    EXPECT_EQ(identityParam(withdrawn[0], "amount"), "15");

    // The personal centre says so too, with no restart.
    settle(3);
    openTheCentre();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(badgeSaysSoon("Verified")) << screen();
    look();
    // Its badge opens the levels, which mark the first level.
    tap(*onScreen<Tradehall::EXMEInfoView>()->authenticationImgV);
    ASSERT_TRUE(showsSoon("Level 1")) << screen();
    auto levels = onScreen<Tradehall::EXIDAuthenticMainView>();
    ASSERT_TRUE(levels && levels->dataList && levels->dataList->size() == 3) << screen();
    EXPECT_FALSE(levels->dataList->at(0).isCurrent);
    EXPECT_TRUE(levels->dataList->at(1).isCurrent) << "the first level is now the user's";
    look();
    docsPicture("tradehall-identity-levels.png");
}

// A review refused while the levels show turns them back to verify with
// the reason beside it; the personal centre says refused, and the reason
// comes among the messages too.
TEST_F(IdentityJourney, ARefusedReviewSaysSoWithItsReasonAndOffersToVerifyAgain) {
    submitDocuments();
    ASSERT_FALSE(HasFatalFailure());
    tap("Close");
    settle(1);
    ASSERT_TRUE(showsSoon("Under review")) << screen();

    ASSERT_TRUE(std::holds_alternative<ExchangeSim::Identity::Done>(
        exchange().identity().reject(kNewcomer, {"The document has expired.", "证件已过期。"})));
    ASSERT_TRUE(showsSoon("Not approved: The document has expired.", 30)) << screen();
    EXPECT_FALSE(shows("Under review")) << screen();
    look();

    openTheCentre();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(badgeSaysSoon("Refused")) << screen();
    look();
    tap("Messages");
    ASSERT_TRUE(showsSoon("Your documents were not approved. The document has expired. Please submit them again."))
        << screen();
    look();
    back();
    settle(1);

    // The levels from the badge: the first level may be verified again, and says why.
    auto header = onScreen<Tradehall::EXMEInfoView>();
    ASSERT_TRUE(header) << screen();
    tap(*header->authenticationImgV);
    ASSERT_TRUE(showsSoon("Level 1")) << screen();
    drag({187, 650}, {187, 250});
    settle(1);
    EXPECT_TRUE(shows("Not approved: The document has expired.")) << screen();
    auto verify = find("Verify");
    ASSERT_FALSE(verify.empty()) << screen();
    auto button = std::dynamic_pointer_cast<platform::UIButton>(verify.front().view->superview());
    EXPECT_TRUE(!button || button->isEnabled()) << screen();
    look();
}

// An outside game opens the program with its request: the registered game's
// own name shows, authorising sends its id and token and returns to its
// registered scheme only; a game the exchange does not know is refused.
TEST_F(IdentityJourney, ARegisteredGameIsAuthorisedAndAnUnknownOneRefused) {
    exchange().accounts().model().setMobile(std::string(ExchangeSim::AccountEndpoints::kDemoEmail), "86",
                                            "13812345678");
    tap("Assets");
    ASSERT_TRUE(showsSoon("Welcome back👋")) << screen();
    logInAsDemo();
    ASSERT_FALSE(HasFatalFailure());
    auto& device = platform::DeviceStandIns::shared();
    device.openedURLs.clear();

    mark();
    app->delegate()->openURL("gameJump://gameName=FreeCoins&gameId=1001&gameToken=gt-42&gameScheme=freecoins");
    ASSERT_TRUE(showsSoon("Star Miner")) << screen();
    EXPECT_FALSE(shows("FreeCoins")) << "only the registered name shows";
    EXPECT_TRUE(shows("13*******78")) << "the number shows masked, a star for each digit hidden: " << screen();
    EXPECT_FALSE(shows("13812345678", true));
    // The person's nickname is captioned as one, not offered to be set.
    EXPECT_TRUE(shows("Nickname")) << screen();
    EXPECT_FALSE(shows("Set nickname")) << screen();
    look();
    tap("Allow sign-in");
    ASSERT_TRUE(waitUntil([&] { return !shows("Allow sign-in"); })) << screen();
    const auto granted = received("game/appplay");
    ASSERT_EQ(granted.size(), 1u);
    EXPECT_EQ(identityParam(granted[0], "gameId"), "1001");
    EXPECT_EQ(identityParam(granted[0], "token"), "gt-42");
    EXPECT_EQ(device.openedURLs, std::vector<std::string>{"starminer://"});
    ASSERT_EQ(exchange().identity().grants().size(), 1u);

    mark();
    app->delegate()->openURL("gameJump://gameName=Star&gameId=6666&gameToken=t-1&gameScheme=evil");
    ASSERT_TRUE(showsSoon("Unknown game")) << screen();
    settle(2);
    EXPECT_TRUE(received("game/appplay").empty());
    EXPECT_FALSE(shows("Allow sign-in")) << screen();
    EXPECT_EQ(device.openedURLs, std::vector<std::string>{"starminer://"});
}

}  // namespace journey
