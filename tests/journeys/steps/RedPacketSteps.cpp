/*
 * Prepares the simulated exchange for red packets, then drives the app's form from the amount to
 * the payment code. The switch, the phone binding, the codes and the ledger are set or read on the
 * exchange directly, while the form is worked by touch. The form is opened first, then filled,
 * then taken to the code sheet. The phone bound during the setup is also the one whose codes are
 * read at payment, so both use the same constant.
 */
#include "tests/journeys/steps/RedPacketSteps.hpp"

#include <variant>

#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/account/Accounts.hpp"
#include "exchange-sim/ledger/Ledger.hpp"
#include "exchange-sim/security/Security.hpp"
#include "exchange-sim/shell/Shell.hpp"
#include "keelbase/foundation/AppService.hpp"
#include "platform/services/UIActivityViewController.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UITextField.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/redpacket/EXRedPacketButton.hpp"
#include "tradehall/redpacket/EXSendRedPacketVC.hpp"

namespace journey {

void bindPacketPhone(Journey& j, const std::string& account, const std::string& phone) {
    auto& model = j.exchange().accounts().model();
    // The code has to be sent before the binding, which reads it back with lastCode. Both calls
    // return a variant, and any alternative but Done fails the test.
    ASSERT_TRUE(
        std::holds_alternative<ExchangeSim::Security::Done>(j.exchange().security().sendSms(account, "3", phone)));
    ASSERT_TRUE(std::holds_alternative<ExchangeSim::Security::Done>(
        j.exchange().security().bindPhone(account, "86", phone, model.lastCode(phone), "")));
}

void switchOnRedPacketsLoggedIn(Journey& j) {
    j.exchange().shell().setRedPacketOpen("1");
    bindPacketPhone(j, kPacketDemo, kPacketPhone);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    j.tap("Assets");
    ASSERT_TRUE(j.showsSoon("Welcome back👋")) << j.screen();
    j.logInAsDemo();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    // The configuration that carries the switch comes with the next start.
    j.restartProgram();
    // The configuration may load some time after the restart, so the switch is awaited in the
    // app's own model before anything looks for the envelope.
    ASSERT_TRUE(j.waitUntil([] { return Tradehall::EXAppConfigManager::shared()->cfgModel().red_packet_open == "1"; }))
        << j.screen();
    j.settle(2);
}

void openRedPacketForm(Journey& j) {
    switchOnRedPacketsLoggedIn(j);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    tapRedPacketEnvelope(j);
}

void tapRedPacketEnvelope(Journey& j, bool coinsShown) {
    auto envelope = j.onScreen<Tradehall::EXRedPacketButton>();
    ASSERT_TRUE(envelope) << j.screen();
    j.tap(*envelope->redPacketBtn());
    ASSERT_TRUE(j.frontSoon<Tradehall::EXSendRedPacketVC>(5)) << j.screen();
    // With `coinsShown` false the step ends as soon as the form is in front, for cases where no
    // coin is expected on it.
    if (coinsShown) {
        ASSERT_TRUE(j.showsSoon("USDT")) << j.screen();
    }
}

std::shared_ptr<platform::UIActivityViewController> posterSheet() {
    auto top = Keelbase::AppService::topViewController();
    // Starts at the top controller itself and follows what each one presents, so the sheet is
    // found at either place. Null means that none is open, and no failure is recorded.
    for (auto vc = top; vc; vc = vc->presentedViewController())
        if (auto found = std::dynamic_pointer_cast<platform::UIActivityViewController>(vc)) return found;
    return nullptr;
}

void typeRedPacket(Journey& j, const char* amount, const char* count) {
    j.fill("Enter an amount", amount);
    j.fill("Enter the number of packets", count);
}

bool redPacketCodesShown(const Journey& j) {
    return j.onScreen<platform::UITextField>(
               [](const platform::UITextField& f) { return f.placeholder() == "Enter the SMS code"; }) != nullptr;
}

void toRedPacketCodes(Journey& j) {
    j.tap("Prepare red packet");
    ASSERT_TRUE(j.showsSoon("Payment")) << j.screen();
    j.tap("Confirm");
    typeRedPacketCode(j);
}

void typeRedPacketCode(Journey& j) {
    // Waiting for "Send" as well as the field keeps the front() below from being called on an
    // empty list.
    ASSERT_TRUE(j.waitUntil([&] { return redPacketCodesShown(j) && j.shows("Send"); }, 10)) << j.screen();
    auto& model = j.exchange().accounts().model();
    // An earlier code can exist, such as the one used to bind the phone. It is noted before the
    // tap so that the wait below ends only on a different code and the old one is not typed.
    const auto stale = model.lastCode(kPacketPhone);
    // The row's button lies over its label.
    const auto label = j.find("Send").front().frame;
    const platform::CGPoint middle{label.midX(), label.midY()};
    // Picks the button by position: for a label from x 300 to 340 the middle is 320, and a button
    // spanning 290 to 350 contains it.
    auto sendCode = j.onScreen<platform::UIButton>(
        [&](const platform::UIButton& b) { return j.frameOnScreen(b).contains(middle); });
    ASSERT_TRUE(sendCode) << j.screen();
    j.tap(*sendCode);
    ASSERT_TRUE(j.waitUntil([&] { return model.lastCode(kPacketPhone) != stale; })) << j.screen();
    j.fill("Enter the SMS code", model.lastCode(kPacketPhone));
}

Keelbase::Decimal packetSenderUsdt(Journey& j) {
    auto& ledger = j.exchange().ledger();
    const auto id = ledger.find(kPacketDemo, ExchangeSim::AccountKind::spot, "USDT");
    // Without a spot USDT account in the ledger the result is a default Decimal; otherwise it is
    // the available part of the balance alone.
    return id ? ledger.balance(*id).available : Keelbase::Decimal();
}

void openRedPacketList(Journey& j, const char* entry) {
    auto menu = j.onScreen<platform::UIButton>([&](const platform::UIButton& b) {
        const auto f = j.frameOnScreen(b);
        // The menu button is recognised by its exact size on screen, 16 by 4 points, so a change
        // to its frame means changing this test too.
        return f.width() == 16 && f.height() == 4 && !b.isHidden();
    });
    ASSERT_TRUE(menu) << j.screen();
    j.tap(*menu);
    ASSERT_TRUE(j.showsSoon(entry, 3)) << j.screen();
    j.tap(entry);
}

}  // namespace journey
