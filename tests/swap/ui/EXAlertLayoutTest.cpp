/*
 * Shows a common alert for several offsets and follows it from presentation to release. Each round
 * measures the card in window coordinates, taps outside it, and checks that it closed or stayed as
 * its flag says. It then dismisses whatever is left, so the next round starts with no alert
 * showing.
 */
#include <gtest/gtest.h>

#include <memory>

#include "keelbase/ui/presenter/EXCommonAlert.hpp"
#include "platform/core/RunLoop.hpp"
#include "swap/ui/EXAlert.hpp"
#include "tests/swap/ui/SwapUIFixture.hpp"

using namespace Swap;
using platform::RunLoop;

namespace {
class EXAlertLayoutTest : public swapui::SwapUIFixture {};
}  // namespace

// The framework's alerts as its screens present them: centred cards inset
// by the screen's offset, closed by an outside tap only where asked.
TEST_F(EXAlertLayoutTest, CardsAreInsetByTheOffsetAndCloseByTouchOnlyWhenAsked) {
    struct Row {
        double offset;
        bool touchCanDissmiss;
        double width;
    };
    // The width is the 375-point screen less the offset on both sides: 20 gives 375 - 40 = 335,
    // and 32 gives 311.
    for (const auto& r : std::vector<Row>{{20, false, 335}, {30, false, 315}, {32, true, 311}}) {
        SCOPED_TRACE(r.offset);
        auto card = Keelbase::EXCommonAlert::create();
        card->configAlert(nullptr, "Title", "Message", std::nullopt, "Cancel", "OK", std::nullopt, std::nullopt,
                          std::nullopt, std::nullopt, std::nullopt, [](Keelbase::BottomBtnType) {});
        std::weak_ptr<Keelbase::EXCommonAlert> weak = card;
        EXAlert::showAlert(card, r.offset, r.touchCanDissmiss);
        RunLoop::advance(1);
        ASSERT_TRUE(EXAlert::isCurrentlyDisplaying());
        auto root = std::dynamic_pointer_cast<platform::UIWindow>(card->rootView());
        ASSERT_TRUE(root);
        root->layoutIfNeeded();
        const auto frame = card->convertRectToView(card->bounds(), nullptr);
        EXPECT_NEAR(frame.size.width, r.width, 0.5);
        EXPECT_NEAR(frame.midX(), 187.5, 0.5);
        EXPECT_NEAR(frame.midY(), 406, 40) << "centred on the screen";
        // A point near the top edge, well above the centred card.
        root->tap({187.5, 20});
        RunLoop::advance(1);
        EXPECT_EQ(EXAlert::isCurrentlyDisplaying(), !r.touchCanDissmiss);
        // In the last row the tap has already closed the alert, so dismiss must also cope with
        // nothing showing.
        EXAlert::dismiss();
        RunLoop::advance(1);
        // The test's own reference goes first. root still holds the window, so the window must not
        // be keeping the card alive either.
        card.reset();
        EXPECT_TRUE(weak.expired()) << "a closed alert is released";
    }
}
