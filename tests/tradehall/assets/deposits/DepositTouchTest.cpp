/*
 * Checks the deposit screen against the exchange's wallet: the address, tag and QR code shown for
 * a chain must be the ones the wallet holds for it. Tapping a chain button sends the address
 * request, and its reply fills the address view, the tag view and the code, which is decoded again
 * from its image. The tests go through the chains one by one, switch between two faster than the
 * replies come, and let a load fail to see that nothing of the previous chain remains.
 */
#include <gtest/gtest.h>

#include "keelbase/ui/misc/QRCodeDetector.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "platform/ui/UIPasteboard.hpp"
#include "tests/support/FakeTexts.hpp"
#include "tests/support/GoldenImage.hpp"
#include "tests/tradehall/assets/deposits/WalletTestSupport.hpp"
#include "tradehall/assets/deposits/EXCoinRechageVc.hpp"
#include "tradehall/base/core/services/EXAuthenticManagerTool.hpp"
#include "tradehall/base/kit/views/alerts/EXNormalAlert.hpp"
#include "tradehall/base/kit/views/buttons/EXTextButton.hpp"

using namespace Tradehall;

namespace {

class DepositTouch : public wallettest::WalletOnline {
protected:
    void SetUp() override {
        WalletOnline::SetUp();
        // Done after the base SetUp, so that an allowance left there does not reach the test.
        // TearDown clears it again because the object is shared by the whole process.
        UserAuthInfo::shared().kycRight.reset();
    }
    void TearDown() override {
        UserAuthInfo::shared().kycRight.reset();
        WalletOnline::TearDown();
    }
    std::shared_ptr<EXCoinRechageVc> open(const std::string& coin) {
        auto screen = EXCoinRechageVc::create();
        screen->symbol = coin;
        show(screen);
        return screen;
    }
    // The wallet gives a pair, the address first and the tag second; an empty tag means that the
    // chain takes none.
    std::string expected(const std::string& chain) { return wallet->depositAddress(demo, chain).first; }
    // The QR code's text, "" without a readable code.
    static std::string decoded(const EXCoinRechageVc& screen) {
        // A missing image, an image without a code and a code without a message all come back as
        // an empty string, so a comparison with a real address fails instead of reading a null.
        auto image = screen.qrCodeView->qrImage->image();
        if (!image) return "";
        const auto found = Keelbase::QRCodeDetector::featuresInImage(*image);
        return found.empty() || !found.front().messageString ? "" : *found.front().messageString;
    }
    void closeTagWarning() {
        std::shared_ptr<EXNormalAlert> warning;
        // The alert is tapped only if it turns up. The second wait lets it leave the screen, as it
        // would otherwise lie over the chain button tapped next.
        if (settleUntil([&] {
                return (warning = findView<EXNormalAlert>([](const EXNormalAlert&) { return true; })) != nullptr;
            }))
            tap(*warning->positiveBtn, EntryKit::EntryDisplay::window());
        settleUntil([] { return !EntryKit::EntryDisplay::isCurrentlyDisplaying(); });
    }
};

TEST_F(DepositTouch, EveryChainShowsItsOwnAddressAndAQrCodeThatReadsBackToIt) {
    // The README's picture shows the shipped texts.
    const auto shipped = testsupport::docsTexts();
    auto screen = open("USDT");
    ASSERT_TRUE(settleUntil([&] { return !screen->shownAddress.addressStr.empty(); }));
    ASSERT_TRUE(screen->chainSelector);
    const auto chains = screen->chainSelector->followCoinListArr;
    // With a single chain the loop could not tell an address that follows the selection from one
    // that never changes.
    ASSERT_GE(chains.size(), 2u);
    for (std::size_t i = 0; i < chains.size(); ++i) {
        tap(*screen->chainSelector->chainButtons.at(i));
        const auto chain = chains[i]->name;
        ASSERT_TRUE(settleUntil([&] { return screen->addressView->addressLabel->text() == expected(chain); })) << chain;
        EXPECT_EQ(decoded(*screen), expected(chain)) << chain;
        EXPECT_EQ(api->lastRequest("finance/get_charge_address")->textParam("symbol"), chain);
        const auto tag = wallet->depositAddress(demo, chain).second;
        // The tag view must be hidden exactly when the wallet has no tag, so a tag left over from
        // the chain before fails here too.
        EXPECT_EQ(screen->tagView->isHidden(), tag.empty()) << chain;
        if (!tag.empty()) {
            EXPECT_EQ(screen->tagView->addressLabel->text(), tag);
            closeTagWarning();
        }
        EXPECT_EQ(screen->tipsText(), chains[i]->mainChainName + "_" + chain);
    }
    // Copying puts the address shown on the pasteboard.
    tap(*screen->addressView->copyBtn);
    EXPECT_EQ(platform::UIPasteboard::general().string(), screen->addressView->address);
}

// Two chains chosen at once: the first chain's reply lands while the second
// is chosen and never shows.
TEST_F(DepositTouch, AFastChainSwitchNeverShowsAnotherChainsAddress) {
    auto screen = open("USDT");
    ASSERT_TRUE(settleUntil([&] { return !screen->shownAddress.addressStr.empty(); }));
    const auto& buttons = screen->chainSelector->chainButtons;
    ASSERT_GE(buttons.size(), 2u);
    // Unlike tap, this neither settles nor moves time, so the second press goes out before the
    // first chain's reply has been handled. With tap the two loads would simply follow one
    // another.
    auto press = [&](const platform::UIView& view) {
        const auto f = view.convertRectToView(view.bounds(), window.get());
        const platform::CGPoint p{f.origin.x + f.size.width / 2, f.origin.y + f.size.height / 2};
        window->sendTouch(platform::UITouch::Phase::began, p);
        window->sendTouch(platform::UITouch::Phase::ended, p);
    };
    const auto before = api->requestCount("finance/get_charge_address");
    press(*buttons.back());
    press(*buttons.front());
    const auto wanted = screen->chainSelector->followCoinListArr.front()->name;
    // Holds each address seen while waiting, so that a wrong one shown only for a moment is still
    // caught after the right one has replaced it.
    std::set<std::string> seen;
    ASSERT_TRUE(waitFor([&] {
        platform::RunLoop::advance(0.01);
        platform::RunLoop::runUntilQuiet(0.005);
        if (!screen->addressView->address.empty()) seen.insert(screen->addressView->address);
        // The right address alone is not enough to stop, as it may have been on screen before the
        // presses; both requests must have gone out as well.
        return api->requestCount("finance/get_charge_address") >= before + 2 &&
               screen->addressView->address == expected(wanted);
    }));
    // Gives a late reply for the other chain its chance to show up before the last sample is
    // taken.
    settle(0.5);
    seen.insert(screen->addressView->address);
    // The set must hold exactly one address: a second entry would mean that the other chain's
    // reply had reached the view.
    EXPECT_EQ(seen, std::set<std::string>{expected(wanted)});
    EXPECT_EQ(decoded(*screen), expected(wanted));
}

TEST_F(DepositTouch, AFailedLoadClearsAddressTagAndQrAndNothingIsCopied) {
    auto screen = open("USDT");
    ASSERT_TRUE(settleUntil([&] { return !screen->shownAddress.addressStr.empty(); }));
    // The tagged chain first, so a tag is on screen when the next load fails.
    std::size_t tagged = 0;
    for (std::size_t i = 0; i < screen->chainSelector->followCoinListArr.size(); ++i)
        if (!wallet->depositAddress(demo, screen->chainSelector->followCoinListArr[i]->name).second.empty()) tagged = i;
    tap(*screen->chainSelector->chainButtons.at(tagged));
    ASSERT_TRUE(settleUntil([&] { return !screen->tagView->isHidden(); }));
    closeTagWarning();
    // Set only after the tagged chain has loaded, so the failure falls on the next chain's
    // request.
    api->forceCode("10099", "busy", "finance/get_charge_address");
    tap(*screen->chainSelector->chainButtons.at(0));
    settle(0.5);
    EXPECT_TRUE(screen->tagView->isHidden());
    EXPECT_EQ(screen->qrCodeView->qrImage->image(), nullptr);
    EXPECT_EQ(screen->addressView->address, "");
    // A known text on the pasteboard makes a copy visible: if copyAddress wrote anything, even an
    // empty string, the word would be gone. It is called directly so that the check does not
    // depend on the button.
    platform::UIPasteboard::general().setString("before");
    screen->addressView->copyAddress();
    EXPECT_EQ(platform::UIPasteboard::general().string(), "before");
}

}  // namespace
