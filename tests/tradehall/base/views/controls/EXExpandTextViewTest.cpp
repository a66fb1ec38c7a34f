/*
 * Lays a self-growing text view out in a real window and checks its height limits, delegate
 * reports, length cut, trimming and placeholder geometry. The fixture pins the width to 200, so
 * only the text moves the height between the limits. Typing is imitated in two steps, setText()
 * and then a posted change notification, because the cut to the maximum length answers the
 * notification and not the setter. height() then runs the layout before a frame or the listener's
 * record is read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "keelbase/foundation/ThemeFont.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tradehall/base/kit/views/controls/EXExpandTextView.hpp"

using namespace Tradehall;

namespace {

class HeightListener : public platform::UITextViewDelegate, public EXExpandTextViewDelegate {
public:
    void textViewDidChangeHeight(EXExpandTextView&, platform::CGFloat height) override { heights.push_back(height); }
    std::vector<platform::CGFloat> heights;
};

class ExpandTextView : public ::testing::Test {
protected:
    void SetUp() override {
        window->makeKeyAndVisible();
        view->setFont(Keelbase::ThemeFont::BodyMedium());
        window->addSubview(view);
        constraints::makeConstraints(view, [&](constraints::ConstraintMaker& make) {
            make.left().top().equalTo(window);
            make.width().equalTo(200);
        });
        view->setDelegate(listener);
    }

    // Two layout passes, because the scroll follows in the pass after a growth: the delegate test
    // makes one height() call and expects both the new height and the finished scroll.
    double height() {
        window->layoutIfNeeded();
        window->layoutIfNeeded();
        return view->frame().size.height;
    }
    void type(const std::string& text) {
        view->setText(text);
        platform::NotificationCenter::defaultCenter().post(platform::UITextViewTextDidChangeNotification, view);
    }

    std::shared_ptr<platform::UIWindow> window = platform::UIWindow::create({0, 0, 375, 812});
    std::shared_ptr<EXExpandTextView> view = EXExpandTextView::create();
    std::shared_ptr<HeightListener> listener = std::make_shared<HeightListener>();
};

// Each line ends with a newline and takes 20 bytes of plain ASCII, so longText(4) is 80 long and
// its size() can stand for a text position.
std::string longText(int lines) {
    std::string out;
    for (int i = 0; i < lines; ++i) out += "line of reason text\n";
    return out;
}

TEST_F(ExpandTextView, GrowsWithTheTextBetweenItsLimits) {
    view->setMinHeight(40);
    view->setMaxHeight(100);
    EXPECT_DOUBLE_EQ(height(), 40);
    type(longText(3));
    const double grown = height();
    EXPECT_GT(grown, 40);
    EXPECT_LT(grown, 100);
    type(longText(30));
    EXPECT_DOUBLE_EQ(height(), 100);

    // Without a maximum it keeps growing.
    view->setMaxHeight(0);
    EXPECT_GT(height(), 300);
}

TEST_F(ExpandTextView, DelegateHearsOnlyRealHeightChangesThenOneScrollFollows) {
    view->setMinHeight(40);
    // Settles the first layout and drops what it reported, so that only typing is counted. The
    // three short texts fit within the minimum of 40 and must cause no report.
    height();
    listener->heights.clear();
    for (const char* text : {"a", "ab", "abc"}) {
        type(text);
        height();
    }
    EXPECT_TRUE(listener->heights.empty());

    // While editing, the pass after a growth scrolls the insertion point (the end) into view once.
    ASSERT_TRUE(view->becomeFirstResponder());
    const auto text = longText(4);
    type(text);
    height();
    ASSERT_EQ(listener->heights.size(), 1u);
    EXPECT_DOUBLE_EQ(listener->heights[0], view->frame().size.height);
    EXPECT_FALSE(view->shouldScrollAfterHeightChanged);
    EXPECT_EQ(view->lastScrolledRange().location, text.size());
}

TEST_F(ExpandTextView, InputIsCutToMaxLengthInUserPerceivedCharacters) {
    struct Case {
        int maxLength;
        const char* typed;
        const char* kept;
    };
    const std::vector<Case> cases{
        {5, "abcdefgh", "abcde"},
        {0, "abcdefgh", "abcdefgh"},
        {-1, "abc", "abc"},
        // A family emoji is one character.
        {2, "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7xyz",
         "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7x"},
    };
    for (const auto& c : cases) {
        // Set before typing, since the cut happens when the change is announced. Zero and negative
        // limits mean no limit.
        view->maxLength = c.maxLength;
        type(c.typed);
        EXPECT_EQ(view->text(), c.kept) << c.typed;
    }
    // Another view's change notification leaves this one alone.
    view->maxLength = 2;
    // With a limit of 2 the six letters survive setText(), and a notification that names another
    // view as sender must not cut them either.
    view->setText("abcdef");
    auto other = EXExpandTextView::create();
    platform::NotificationCenter::defaultCenter().post(platform::UITextViewTextDidChangeNotification, other);
    EXPECT_EQ(view->text(), "abcdef");
}

TEST_F(ExpandTextView, EndOfEditingTrimsOnlyWhenAsked) {
    for (const bool trim : {true, false}) {
        view->trimWhiteSpaceWhenEndEditing = trim;
        // Set afresh each round, because the first round has trimmed it.
        view->setText("  reason \n");
        platform::NotificationCenter::defaultCenter().post(platform::UITextViewTextDidEndEditingNotification, view);
        EXPECT_EQ(view->text(), trim ? "reason" : "  reason \n");
    }
}

TEST_F(ExpandTextView, AttributedPlaceholderWinsAndShowsOnlyWhileEmpty) {
    const platform::CGRect rect{{0, 0}, {200, 60}};
    EXPECT_FALSE(view->placeholderToDraw(rect));
    view->setPlaceholder("Plain");
    auto plain = view->placeholderToDraw(rect);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->text->string(), "Plain");
    const auto attributes = plain->text->attributesAtIndex(0);
    EXPECT_EQ(attributes.foregroundColor, view->placeholderColor());
    EXPECT_EQ(attributes.font, view->font());
    // Inset 8 top and bottom, 5 of line padding on the left.
    EXPECT_DOUBLE_EQ(plain->rect.origin.x, 5);
    EXPECT_DOUBLE_EQ(plain->rect.origin.y, 8);
    // 200 - 5 leaves 195, so the right side loses nothing, and 60 - 8 - 8 leaves 44.
    EXPECT_DOUBLE_EQ(plain->rect.size.width, 195);
    EXPECT_DOUBLE_EQ(plain->rect.size.height, 44);

    // The plain placeholder has not been cleared, so this shows which of the two wins.
    view->setAttributedPlaceholder(platform::NSAttributedString::create("Styled"));
    ASSERT_TRUE(view->placeholderToDraw(rect));
    EXPECT_EQ(view->placeholderToDraw(rect)->text->string(), "Styled");

    view->setText("typed");
    EXPECT_FALSE(view->placeholderToDraw(rect));
}

TEST(ExpandTextViewCreation, AsksForHeight30AndNoWidth) {
    auto view = EXExpandTextView::create();
    // No height constraint exists right after creation; the 30 comes from the intrinsic size, and
    // the width is left to outside constraints.
    EXPECT_FALSE(view->heightConstraint);
    EXPECT_DOUBLE_EQ(view->intrinsicContentSize().height, 30);
    EXPECT_DOUBLE_EQ(view->intrinsicContentSize().width, platform::UIViewNoIntrinsicMetric);
}

}  // namespace
