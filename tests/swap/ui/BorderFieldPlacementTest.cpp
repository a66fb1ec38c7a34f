#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "keelbase/ui/fields/InputField.hpp"
#include "platform/ui/LayoutEngine.hpp"
#include "platform/ui/NSLayoutConstraint.hpp"
#include "swap/ui/EXSBorderField.hpp"
#include "tests/support/PlacedFrames.hpp"
#include "tests/swap/ui/SwapUIFixture.hpp"

using namespace Swap;
using platform::CGFloat;
using platform::CGRect;

namespace {

class BorderFieldPlacement : public swapui::SwapUIFixture {};

// How a form holds the box: by constraints (its height given or left to it) or by its frame.
struct Hold {
    CGFloat width = 300;
    CGFloat height = 66;  // 0: none given
    bool byFrame = false;
};

struct Case {
    const char* what;
    Hold hold;
    std::function<void(EXSBorderField&)> before;
    std::function<void(EXSBorderField&)> after;
};

struct Laid {
    std::shared_ptr<EXSBorderField> field;
    testsupport::PlacedFrames placed;
};

Laid layOut(platform::UIWindow& window, const Case& c, bool solved) {
    Laid laid;
    std::optional<Keelbase::InputField::SolvedPlacement> reference;
    if (solved) reference.emplace();
    laid.field = EXSBorderField::create(c.hold.byFrame ? CGRect{16, 120, c.hold.width, c.hold.height} : CGRect{});
    reference.reset();
    EXPECT_EQ(laid.field->placedDirectly(), !solved);
    auto& field = *laid.field;
    window.addSubview(laid.field);
    if (!c.hold.byFrame) {
        field.setTranslatesAutoresizingMaskIntoConstraints(false);
        std::vector<platform::NSLayoutConstraintPtr> hold = {
            field.leftAnchor().constraintEqualToAnchor(window.leftAnchor(), 16),
            field.topAnchor().constraintEqualToAnchor(window.topAnchor(), 120),
            field.widthAnchor().constraintEqualToConstant(c.hold.width),
        };
        if (c.hold.height > 0) hold.push_back(field.heightAnchor().constraintEqualToConstant(c.hold.height));
        platform::NSLayoutConstraint::activateConstraints(hold);
    }
    if (c.before) c.before(field);
    window.layoutIfNeeded();
    if (c.after) c.after(field);
    window.layoutIfNeeded();
    laid.placed = testsupport::placedFrames(field);
    laid.field->removeFromSuperview();
    return laid;
}

}  // namespace

// The contract forms' bordered box places its parts by arithmetic rather
// than by a solve: in each of its ways (the title inside, the title on top,
// the input alone, the market-price cover) each part must land where the
// interface file's constraints put it, the box itself too where the form
// leaves its height to it, and so again after a unit, a text or a way
// changes once it was laid out.
TEST_F(BorderFieldPlacement, EveryWayOfTheBoxPlacesItsPartsWhereItsConstraintsWould) {
    const std::vector<Case> cases = {
        {"title inside, a unit", {}, [](auto& f) {
             f.leftLabel->setText("Price");
             f.unitLabel->setText("USDT");
         }, {}},
        {"title on top, held by its frame", {343, 62, true}, [](auto& f) {
             f.setTitleTop(true);
             f.leftLabel->setText("Take-profit trigger price");
             f.setPlaceHolder("Enter a price", 14);
             f.unitLabel->setText("USDT");
         }, {}},
        {"title on top, unit and text after layout", {}, [](auto& f) { f.setTitleTop(true); },
         [](auto& f) {
             f.leftLabel->setText("Stop-loss");
             f.unitLabel->setText("BTC/USDT");
             f.input->setText("27123.5");
         }},
        {"its height its own", {300, 0}, [](auto& f) { f.unitLabel->setText("ETH"); }, {}},
        {"title on top, its height its own", {300, 0}, [](auto& f) {
             f.setTitleTop(true);
             f.unitLabel->setText("ETH");
         }, {}},
        {"the input alone", {200, 40}, [](auto& f) { f.setOnlyInput(true); }, {}},
        {"the input alone, chosen after layout", {200, 40}, [](auto& f) { f.unitLabel->setText("USDT"); },
         [](auto& f) { f.setOnlyInput(true); }},
        {"the market-price cover", {}, [](auto& f) { f.unitLabel->setText("USDT"); },
         [](auto& f) { f.showMarketPrice("Market", true); }},
        {"the market-price cover, title on top", {}, [](auto& f) {
             f.setTitleTop(true);
             f.showMarketPrice("Market", true);
         }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Laid solved = layOut(*window, c, true);
        const Laid direct = layOut(*window, c, false);
        testsupport::expectPlacedAlike(direct.placed, solved.placed);
    }
}

// Short of room, the solve kept the unit whole and pushed the input out of the
// box past its left edge, the typed figure with it; placed directly, the input
// keeps its inset and its own width and the unit gives way.
TEST_F(BorderFieldPlacement, ShortOfRoomTheUnitGivesWayAndTheInputStaysInTheBox) {
    auto field = EXSBorderField::create({16, 120, 120, 40});
    field->unitLabel->setText("A unit far too long");
    field->input->setText("12345.678");
    window->addSubview(field);
    window->layoutIfNeeded();
    const CGRect input = field->input->convertRectToView(field->input->bounds(), field.get());
    const CGRect unit = field->unitLabel->convertRectToView(field->unitLabel->bounds(), field.get());
    EXPECT_EQ(input.origin.x, 10);
    EXPECT_EQ(input.size.width, field->input->intrinsicContentSize().width);
    EXPECT_EQ(unit.origin.x, input.origin.x + input.size.width + 10);
    EXPECT_EQ(unit.origin.x + unit.size.width, 120 - 10);
    EXPECT_LT(unit.size.width, field->unitLabel->intrinsicContentSize().width);
}
