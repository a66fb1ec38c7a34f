/*
 * Checks that fields placed by arithmetic end up with the same frames that constraints would give
 * them. Each table entry describes a field, the room it gets and what its owner does to it. layOut
 * builds that entry twice, once with a SolvedPlacement guard alive during creation and once
 * without, and runs the same owner steps and layout passes on both. The frames collected at the
 * end are then compared, with the solved run as the reference. A new kind or configuration needs
 * only another entry in the table.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "keelbase/ui/fields/InputField.hpp"
#include "platform/ui/LayoutEngine.hpp"
#include "platform/ui/NSLayoutConstraint.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tests/support/FakeTexts.hpp"
#include "tests/support/PlacedFrames.hpp"
#include "tradehall/assets/transfer/EXTransferField.hpp"
#include "tradehall/base/kit/fields/EXBasicTextField.hpp"
#include "tradehall/base/kit/fields/EXCountField.hpp"
#include "tradehall/base/kit/fields/EXInputField.hpp"
#include "tradehall/base/kit/fields/EXOTCTradeTextField.hpp"
#include "tradehall/base/kit/fields/EXPasteField.hpp"
#include "tradehall/base/kit/fields/EXTextField.hpp"
#include "tradehall/base/kit/fields/EXWithDrawAmountField.hpp"

using namespace Tradehall;
using platform::CGFloat;
using platform::CGRect;

namespace {

// Used wherever a text must overflow its room, so that both ways of placing have to agree on which
// part shrinks, wraps or is cut off.
const std::string kLong = "A text far longer than any field is wide, so that it has to give way somewhere";

// How a form holds the field: its width from the page, its height given or left to the field.
struct Hold {
    // With the left edge held at 16 in a window 375 wide, 343 leaves 16 on the right as well.
    CGFloat width = 343;
    CGFloat height = 100;  // 0: none given
};

// One kind in one configuration: how it is made and what its owner does to
// it before the first layout and after it.
struct Case {
    // Put into the failure trace, so it has to tell one entry from another.
    const char* what;
    // Runs twice per entry and must return a new field each time, because a field takes its way of
    // placing while it is created.
    std::function<std::shared_ptr<Keelbase::InputField>()> make;
    // An entry that writes {} here gets the defaults, 343 by 100.
    Hold hold;
    // The defaults of before and after count only when an entry leaves them out. An entry that
    // writes {} to reach a later member gets an empty function instead, which layOut has to test
    // for before calling.
    std::function<void(Keelbase::InputField&)> before = [](Keelbase::InputField&) {};
    std::function<void(Keelbase::InputField&)> after = [](Keelbase::InputField&) {};
    // False for a kind that keeps its constraints.
    bool direct = true;
};

// The cast is unchecked: T must be the type that the entry's make returned, or a base of it.
template <typename T>
T& as(Keelbase::InputField& field) {
    return static_cast<T&>(field);
}

// Keeps the window and the field beside the frames, so both view trees are still alive while the
// two runs are compared.
struct Laid {
    std::shared_ptr<platform::UIWindow> window;
    std::shared_ptr<Keelbase::InputField> field;
    testsupport::PlacedFrames placed;
};

// Makes the entry's field, holds it in a window, and takes its frames after the owner's steps.
// With solved true the field is placed by constraints and serves as the reference.
Laid layOut(const Case& c, bool solved) {
    Laid laid;
    laid.window = platform::UIWindow::create({0, 0, 375, 812});
    // The guard works by being alive, so it sits in an optional: it can be made under a condition
    // and ended at a chosen point.
    std::optional<Keelbase::InputField::SolvedPlacement> reference;
    if (solved) reference.emplace();
    laid.field = c.make();
    // Confirms that the field really took the requested way of placing; otherwise both runs could
    // use the same one and agree without proving anything. Titled fields answer through
    // placedDirectly. The others answer through solvedPlacement, which stays true in both runs for
    // entries with direct set to false.
    if (auto titled = std::dynamic_pointer_cast<EXTextField>(laid.field))
        EXPECT_EQ(titled->placedDirectly(), !solved);
    else
        EXPECT_EQ(laid.field->solvedPlacement(), solved || !c.direct);
    // Ends the guard once the field exists, so the choice made at creation has to last through the
    // layouts below.
    reference.reset();
    auto& field = *laid.field;
    // Without this the field's initial frame would be turned into constraints that compete with
    // the ones activated below.
    field.setTranslatesAutoresizingMaskIntoConstraints(false);
    laid.window->addSubview(laid.field);
    std::vector<platform::NSLayoutConstraintPtr> hold = {
        field.leftAnchor().constraintEqualToAnchor(laid.window->leftAnchor(), 16),
        field.topAnchor().constraintEqualToAnchor(laid.window->topAnchor(), 120),
        field.widthAnchor().constraintEqualToConstant(c.hold.width),
    };
    // With no height constraint the field's own height decides, and that height becomes part of
    // what is compared.
    if (c.hold.height > 0) hold.push_back(field.heightAnchor().constraintEqualToConstant(c.hold.height));
    platform::NSLayoutConstraint::activateConstraints(hold);
    if (c.before) c.before(field);
    // The first pass places the field before after runs, so its changes meet parts that already
    // have frames. The second pass must then move them, which shows whether a late change is
    // picked up.
    laid.window->layoutIfNeeded();
    if (c.after) c.after(field);
    laid.window->layoutIfNeeded();
    laid.placed = testsupport::placedFrames(field);
    return laid;
}

}  // namespace

// The row and the box place their parts by arithmetic rather than by a solve:
// in every kind and configuration each part must land where the constraints
// put it, the field itself too where the form leaves its height to it, and
// so again after the owner changes a text, a unit, the input's top or an
// error line once the field was laid out.
TEST(FieldPlacement, EveryKindPlacesItsPartsWhereItsConstraintsWould) {
    // Lives for the whole test, so both runs of an entry look up their texts under the same
    // conditions.
    testsupport::ScopedKeyTexts keyTexts;
    // Each entry lists name, make, hold, before, after and direct in that order, and omitted
    // trailing members take their defaults. The lambdas receive the common base type, so members
    // of one kind are reached through as.
    const std::vector<Case> cases = {
        {"paste, title hidden", [] { return EXPasteField::create(); }, {}},
        {"paste, title shown after layout", [] { return EXPasteField::create(); }, {},
         [](auto& f) { f.setTitleText("Address"); },
         [](auto& f) { f.topHeight->setConstant(22); }},
        {"paste, narrow with a long placeholder", [] { return EXPasteField::create(); }, {120, 70},
         [](auto& f) {
             // At 120 wide neither text fits, so title and placeholder both have to give way.
             f.setTitleText(kLong);
             f.setPlaceholderText(kLong, 14);
         }},
        {"bordered with a unit", [] { return EXBorderField::create(); }, {343, 40},
         [](auto& f) { as<EXBorderField>(f).unitLabel->setText("USDT"); }},
        {"bordered, unit set after layout", [] { return EXBorderField::create(); }, {343, 40}, {},
         [](auto& f) { as<EXBorderField>(f).unitLabel->setText("BTC/USDT"); }},
        {"bordered, its height its own", [] { return EXBorderField::create(); }, {343, 0},
         [](auto& f) { as<EXBorderField>(f).unitLabel->setText("ETH"); }},
        {"bordered, a long unit in a narrow box", [] { return EXBorderField::create(); }, {150, 40},
         [](auto& f) {
             // The unit and the typed text compete for 150 points, which tests which of the two
             // yields.
             as<EXBorderField>(f).unitLabel->setText("A unit too long");
             f.setInputText("12345.678");
         }},
        {"basic box", [] { return EXBasicTextField::create(); }, {343, 48},
         [](auto& f) { f.setPlaceholderText("Email", 14); }},
        {"basic box, its height its own, text typed", [] { return EXBasicTextField::create(); }, {343, 0}, {},
         [](auto& f) { f.setInputText("someone@example.com"); }},
        {"password box with its eye", [] { return EXSecureTextField::create(); }, {343, 48},
         [](auto& f) { f.setInputText("secret"); }},
        {"withdraw amount, one line under it", [] { return EXWithDrawAmountField::create(); }, {},
         [](auto& f) {
             f.setTitleText("Amount");
             auto& w = as<EXWithDrawAmountField>(f);
             w.leftSymbolLabel->setText("USDT");
             w.rightSendAllLabel->setText("All");
             w.amountLabel->setText("Available 12.5 USDT");
         }},
        {"withdraw amount, a wrapping error under it, shown after layout", [] { return EXWithDrawAmountField::create(); },
         {}, [](auto& f) { as<EXWithDrawAmountField>(f).leftSymbolLabel->setText("BTC"); },
         [](auto& f) {
             // Zero lines means no limit, so the long text wraps and needs more height than the
             // first layout gave it.
             auto& w = as<EXWithDrawAmountField>(f);
             w.amountLabel->setNumberOfLines(0);
             w.amountLabel->setText(kLong);
             w.setErrorState(true);
         }},
        {"trade amount, two short lines under it", [] { return EXOTCTradeTextField::create(); }, {},
         [](auto& f) {
             f.setTitleText("I want to buy");
             auto& t = as<EXOTCTradeTextField>(f);
             t.actionBtn->setTitle("All", platform::UIControlStateNormal);
             t.bottomLeftLabel->setText("Limit 10 - 500");
             t.bottomRightLabel->setText("Fee 0.1");
         }},
        {"trade amount, the right line too long for its room", [] { return EXOTCTradeTextField::create(); }, {},
         [](auto& f) {
             // Only the right text is too long here, so the entry shows how the room is shared
             // between the two lines.
             auto& t = as<EXOTCTradeTextField>(f);
             t.bottomLeftLabel->setText("Limit 10 - 500 USDT");
             t.bottomRightLabel->setText(kLong);
         }},
        {"trade amount, lines set after layout, input lowered", [] { return EXOTCTradeTextField::create(); }, {},
         {},
         [](auto& f) {
             // Both texts arrive after the first pass, and the constant of 30 moves the input, so
             // everything below it has to follow.
             auto& t = as<EXOTCTradeTextField>(f);
             t.bottomLeftLabel->setText("Limit");
             t.bottomRightLabel->setText("Fee");
             f.topHeight->setConstant(30);
         }},
        {"transfer amount on its band", [] { return EXTransferField::create(); }, {},
         [](auto& f) {
             auto& t = as<EXTransferField>(f);
             t.symbolLabel->setText("USDT");
             t.bottomLabel->setText("Available 100 USDT");
         },
         {},
         false},
        {"transfer amount, symbol changed after layout", [] { return EXTransferField::create(); }, {},
         [](auto& f) { as<EXTransferField>(f).symbolLabel->setText("BTC"); },
         [](auto& f) { as<EXTransferField>(f).symbolLabel->setText("DOGE3L"); },
         false},
        {"transfer amount, narrow: symbol and button short of room", [] { return EXTransferField::create(); },
         {140, 100},
         [](auto& f) {
             // Symbol, button title and typed text together need more than the 140 points given.
             auto& t = as<EXTransferField>(f);
             t.symbolLabel->setText("DOGE3L");
             t.allInButton->setTitle("Transfer all", platform::UIControlStateNormal);
             f.setInputText("123456.78");
         },
         {},
         false},
        {"count-down, its tap area held to its parts", [] { return EXCountField::create(); }, {343, 70}, {},
         [](auto& f) { as<EXCountField>(f).topMarginConsaint->setConstant(EXCountField::topMargin); }},
        {"titled input, title hidden", [] { return EXTextField::create(); }, {343, 70},
         [](auto& f) {
             f.setPlaceholderText("Email", 14);
             as<EXTextField>(f).setExtraText("We send a code to it");
         }},
        {"titled input, title and password mode after layout", [] { return EXTextField::create(); }, {343, 90}, {},
         [](auto& f) {
             // Title and password mode both change which parts take up room, here on a field that
             // is already laid out.
             auto& t = as<EXTextField>(f);
             t.setEnableTitleModel(true);
             t.setTitleText("Password");
             t.setEnablePrivacyModel(true);
         }},
        {"titled from the start, a long wrapping extra text", [] { return EXTextField::titled(); }, {200, 140},
         [](auto& f) {
             // Without a line limit the text wraps within 200 points, so its height depends on the
             // width it was given.
             auto& t = as<EXTextField>(f);
             t.extraLabel->setNumberOfLines(0);
             t.setExtraText(kLong);
         }},
        {"titled input, its right margin widened by its owner", [] { return EXTextField::create(); }, {343, 70}, {},
         [](auto& f) { as<EXTextField>(f).inputRightMargin->setConstant(70); }},
        {"plain row with everything",
         [] {
             // The part views are created inside make, so the two runs never share a view.
             return EXInputField::create({.band = platform::UIColor::blackColor(),
                                          .leading = std::make_shared<platform::UILabel>(),
                                          .trailing = {{std::make_shared<platform::UILabel>(), 6},
                                                       {platform::UIView::create(), 10, 24, 24}},
                                          .below = {std::make_shared<platform::UILabel>()}});
         },
         {},
         [](auto& f) {
             // The entry keeps no pointers to its parts and finds them again through config. The
             // casts hold because make put labels in leading and in trailing[0]; trailing[1] is a
             // plain view.
             static_cast<platform::UILabel&>(*f.config().leading).setText("≈");
             static_cast<platform::UILabel&>(*f.config().trailing[0].view).setText("USDT");
             f.config().below[0]->setText("Fee 0.2%");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both results stay in scope until the comparison, the solved one passed as the expected
        // placement.
        const Laid solved = layOut(c, true);
        const Laid direct = layOut(c, false);
        testsupport::expectPlacedAlike(direct.placed, solved.placed);
    }
}
