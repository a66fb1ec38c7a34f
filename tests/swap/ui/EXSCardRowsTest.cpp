/*
 * Holds two cards, a code-built alert and the account-opened card, to one row structure while
 * letting their looks differ. Each case carries a factory and the look expected of it; shown()
 * gathers the built card's parts into one plain struct, so a single loop can check nesting, order,
 * fonts, colours and alignment for both. Layout comes last, because the earlier checks need no
 * frames.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "swap/trading/EXContractOpenSuccessedView.hpp"
#include "swap/ui/EXSNormalAlert.hpp"
#include "tests/support/ColorCompare.hpp"
#include "tests/swap/ui/SwapUIFixture.hpp"

namespace {

using platform::NSTextAlignment;
using testsupport::sameColor;

class CardRowsTest : public swapui::SwapUIFixture {};

// What one card's rows show: read back from the card it built.
struct Shown {
    std::shared_ptr<platform::UIView> card;
    std::shared_ptr<platform::UIStackView> stack;
    std::shared_ptr<platform::UIView> title, content, bottom;
    std::shared_ptr<platform::UILabel> titleLabel, contentLabel;
};

// A template, so any card that offers these accessors will do. The braces fill Shown by position,
// and title, content and bottom share one type: swapping two of them would still compile and mix
// up the rows.
template <typename Card>
Shown shown(const std::shared_ptr<Card>& card) {
    return {card,
            card->container(),
            card->titleContainer(),
            card->contentContainer(),
            card->bottomContainer(),
            card->titleLabel(),
            card->contentLabel()};
}

// Both cards stand their rows the same way; their looks are their own.
TEST_F(CardRowsTest, EachCardStacksItsRowsInItsOwnLook) {
    struct Case {
        const char* card;
        // A factory and not a finished card, so the card is built inside the loop, under the trace
        // that names it.
        std::function<Shown()> make;
        // The colour expected behind the rows. The card beneath uses the alert background in both
        // cases; the stack uses it in the alert only.
        platform::UIColorPtr stack;
        std::shared_ptr<platform::UIFont> titleFont, contentFont;
        platform::UIColorPtr titleColour, contentColour;
        NSTextAlignment titleAlignment, contentAlignment;
        // What the content row holds before the message: the opened card's picture.
        bool pictureFirst;
    };
    const Case cases[] = {
        {"code-built alert", [] { return shown(Swap::EXSwapView::create<Swap::EXNormalNewAlert>()); },
         Keelbase::ThemeView::alertBg(), Keelbase::ThemeFont::HeadBold(), Keelbase::ThemeFont::BodyRegular(),
         Keelbase::ThemeLabel::colorLite(), Keelbase::ThemeLabel::colorMedium(), NSTextAlignment::natural,
         NSTextAlignment::natural, false},
        {"account opened", [] { return shown(Swap::EXCOCustomBaseView::create<Swap::EXContractOpenSuccessedView>()); },
         Keelbase::ThemeView::bg(), Keelbase::UIFontEx::medium(18), Keelbase::UIFontEx::medium(12),
         Keelbase::UIColorEx().named("text1"), Keelbase::UIColorEx().named("text2"), NSTextAlignment::center,
         NSTextAlignment::left, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.card);
        const auto s = c.make();
        EXPECT_TRUE(sameColor(s.card->backgroundColor(), Keelbase::ThemeView::alertBg()));
        ASSERT_EQ(s.card->subviews().size(), 1u);
        EXPECT_EQ(s.card->subviews().front(), s.stack);
        // Compares the exact list, so an additional row or a changed order fails as well as a
        // missing row.
        EXPECT_EQ(s.stack->arrangedSubviews(),
                  (std::vector<std::shared_ptr<platform::UIView>>{s.title, s.content, s.bottom}));
        EXPECT_TRUE(sameColor(s.stack->backgroundColor(), c.stack));
        EXPECT_EQ(s.title->subviews(), std::vector<std::shared_ptr<platform::UIView>>{s.titleLabel});
        ASSERT_FALSE(s.content->subviews().empty());
        // The message is last in its row in both cards. On the opened card the picture comes
        // before it, which gives two subviews instead of one.
        EXPECT_EQ(s.content->subviews().back(), s.contentLabel);
        EXPECT_EQ(s.content->subviews().size(), c.pictureFirst ? 2u : 1u);
        // Fonts are compared by value through the pointers, since two equal fonts need not be the
        // same object.
        EXPECT_EQ(*s.titleLabel->font(), *c.titleFont);
        EXPECT_EQ(*s.contentLabel->font(), *c.contentFont);
        EXPECT_TRUE(sameColor(s.titleLabel->textColor(), c.titleColour));
        EXPECT_TRUE(sameColor(s.contentLabel->textColor(), c.contentColour));
        EXPECT_EQ(s.titleLabel->textAlignment(), c.titleAlignment);
        EXPECT_EQ(s.contentLabel->textAlignment(), c.contentAlignment);
        // Zero lines means no limit, so a long title or message wraps instead of being cut off.
        EXPECT_EQ(s.titleLabel->numberOfLines(), 0);
        EXPECT_EQ(s.contentLabel->numberOfLines(), 0);
        // Laid out, the stack covers the card.
        s.card->setFrame({0, 0, 300, 400});
        s.card->layoutIfNeeded();
        EXPECT_EQ(s.stack->frame(), s.card->bounds());
    }
}

}  // namespace
