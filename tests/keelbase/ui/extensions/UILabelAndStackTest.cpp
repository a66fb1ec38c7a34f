/*
 * Tests the label helpers, the stack view helpers and the way back from a screen. Label tests read
 * the font, colour and text attributes straight after a call. The stack view test also follows a
 * constraint that belongs to a removed view. The screen tests build a real window with a root
 * controller, since presenting and pushing need a hierarchy to work on, and then look at what is
 * still presented or stacked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "keelbase/ui/extensions/UILabelEx.hpp"
#include "keelbase/ui/extensions/UIStackViewEx.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIWindow.hpp"

using namespace platform;
namespace kb = Keelbase;

TEST(LabelSetUp, MadeLabelCarriesWhatWasGivenAndKeepsDefaultsForTheRest) {
    const auto font = UIFont::systemFontOfSize(13);
    const auto red = UIColor::redColor();
    auto label = kb::makeLabel("Price", {1, 2, 30, 40}, font, red, NSTextAlignment::right);
    EXPECT_EQ(label->text(), "Price");
    EXPECT_EQ(label->frame(), (CGRect{1, 2, 30, 40}));
    EXPECT_EQ(label->font(), font);
    EXPECT_EQ(label->textColor(), red);
    EXPECT_EQ(label->textAlignment(), NSTextAlignment::right);

    // The form without a frame. Missing text, font and colour must leave the label as created, so
    // its font is compared by value with that of an untouched label.
    auto plain = kb::makeLabel(std::nullopt, nullptr, nullptr, NSTextAlignment::center);
    auto reference = UILabel::create();
    EXPECT_EQ(*plain->font(), *reference->font());
    EXPECT_EQ(plain->frame(), CGRect{});
}

TEST(LabelSetUp, EveryFontHelperUsesTheMediumFaceWhateverTheBoldFlag) {
    auto label = UILabel::create();
    // Both flag values give the same medium face, so callers cannot get another weight through
    // this flag.
    for (bool bold : {false, true}) {
        kb::setFont(*label, 14, bold);
        EXPECT_EQ(label->font()->weight(), UIFontWeight::medium);
        EXPECT_EQ(label->font()->pointSize(), 14);
    }
    kb::extSetTextColor(*label, UIColor::blueColor(), 11, NSTextAlignment::center, false, 2);
    EXPECT_EQ(label->font()->weight(), UIFontWeight::medium);
    EXPECT_EQ(label->numberOfLines(), 2);
    kb::extSetText(*label, "Sell", UIColor::blueColor(), 12, NSTextAlignment::left);
    EXPECT_EQ(label->text(), "Sell");
    EXPECT_EQ(label->font()->pointSize(), 12);
}

TEST(LabelCoinMap, PairShowsInTwoStylesWithOptionalKerning) {
    struct Case {
        std::string text;
        CGFloat kern;
        std::string shown;
        std::size_t leftLength;
        bool kerned;
    };
    // The text is split at the slash, which takes the right style: in BTC/USDT the left part is 3
    // long and index 3 is the slash itself. Text after a second slash is dropped, so A/B/C shows
    // A/B. Without a slash everything is left part and no kerning is set.
    const std::vector<Case> cases = {
        {"BTC/USDT", 1, "BTC/USDT", 3, true},
        {"BTC/USDT", 0, "BTC/USDT", 3, false},
        {"BTC", 1, "BTC", 3, false},
        {"A/B/C", 1, "A/B", 1, true},
    };
    const auto leftColor = UIColor::redColor(), rightColor = UIColor::blueColor();
    const auto leftFont = UIFont::systemFontOfSize(16), rightFont = UIFont::systemFontOfSize(10);
    for (const auto& c : cases) {
        auto label = UILabel::create();
        kb::setCoinMap(*label, c.text, leftColor, leftFont, rightColor, rightFont, c.kern);
        auto text = label->attributedText();
        ASSERT_NE(text, nullptr) << c.text;
        EXPECT_EQ(text->string(), c.shown) << c.text;
        EXPECT_EQ(text->attributesAtIndex(0).foregroundColor, leftColor) << c.text;
        EXPECT_EQ(text->attributesAtIndex(0).font, leftFont) << c.text;
        // Text without a right part has no character at this index, so reading it would go past
        // the end.
        if (c.shown.size() > c.leftLength) {
            EXPECT_EQ(text->attributesAtIndex(c.leftLength).foregroundColor, rightColor) << c.text;
            EXPECT_EQ(text->attributesAtIndex(c.leftLength).font, rightFont) << c.text;
        }
        // Kerning adds space after a character, so it sits on the last one of the left part and
        // opens the gap before the slash. An argument of 1 is stored as 2, and 0 stores no
        // attribute.
        const auto kern = text->attributesAtIndex(c.leftLength - 1).kern;
        EXPECT_EQ(kern.has_value(), c.kerned) << c.text;
        if (kern) {
            EXPECT_EQ(*kern, 2) << c.text;
        }
        // With a left part of one character, index 0 is the kerned one, so the check applies to
        // longer parts only.
        if (c.leftLength > 1) {
            EXPECT_FALSE(text->attributesAtIndex(0).kern) << c.text;
        }
    }
}

TEST(StackViewHelpers, ArrangedViewsLeaveWithTheirConstraintsOff) {
    auto parent = UIView::create({0, 0, 300, 100});
    auto stack = UIStackView::create();
    parent->addSubview(stack);
    auto a = UIView::create(), b = UIView::create();
    kb::addArrangedSubviews(*stack, {a, b});
    EXPECT_EQ(stack->arrangedSubviews(), (std::vector<UIViewPtr>{a, b}));
    // This width is a's own constraint and does not involve the stack. Taking the view out of its
    // parent would not switch it off, so the helper has to do that itself.
    auto width = a->widthAnchor().constraintEqualToConstant(40);
    width->setActive(true);

    kb::removeAllArrangedSubviews(*stack);
    EXPECT_TRUE(stack->arrangedSubviews().empty());
    EXPECT_TRUE(stack->subviews().empty());
    EXPECT_EQ(a->superview(), nullptr);
    EXPECT_FALSE(width->isActive());
}

namespace {

// A window with an empty root controller to present from. Each block below makes its own, so
// nothing presented in one carries over to the next.
struct Screens {
    std::shared_ptr<UIWindow> window = UIWindow::create({0, 0, 375, 812});
    std::shared_ptr<UIViewController> root = std::make_shared<UIViewController>();
    Screens() {
        window->setRootViewController(root);
        window->makeKeyAndVisible();
    }
};

}  // namespace

TEST(PopBack, PopsInsideAStackAndDismissesOtherwise) {
    {  // presented alone: dismissed
        Screens s;
        auto screen = std::make_shared<UIViewController>();
        s.root->presentViewController(screen, false);
        kb::popBack(*screen, false, false);
        EXPECT_EQ(s.root->presentedViewController(), nullptr);
    }
    {  // the only screen of a presented navigation stack: the stack is dismissed
        Screens s;
        auto screen = std::make_shared<UIViewController>();
        auto navigation = UINavigationController::create(screen);
        s.root->presentViewController(navigation, false);
        // The screen is the bottom of its stack, so there is nothing to pop to. What the root
        // presents is the navigation controller, and that has to go.
        kb::popBack(*screen, false, false);
        EXPECT_EQ(s.root->presentedViewController(), nullptr);
    }
    {  // deeper in a stack: pops one, or to the root
        Screens s;
        auto first = std::make_shared<UIViewController>();
        auto second = std::make_shared<UIViewController>();
        auto third = std::make_shared<UIViewController>();
        auto navigation = UINavigationController::create(first);
        s.window->setRootViewController(navigation);
        navigation->pushViewController(second, false);
        navigation->pushViewController(third, false);
        // The last argument picks the depth. With false one screen leaves, 3 - 1 = 2; after third
        // is pushed again, true clears everything above first.
        kb::popBack(*third, false, false);
        EXPECT_EQ(navigation->viewControllers().size(), 2u);
        navigation->pushViewController(third, false);
        kb::popBack(*third, false, true);
        EXPECT_EQ(navigation->viewControllers(), (std::vector<std::shared_ptr<UIViewController>>{first}));
    }
}
