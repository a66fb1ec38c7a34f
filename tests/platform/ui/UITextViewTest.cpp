/*
 * Checks UITextView's typing, sizing, scrolling and drawing. Typing is observed through a delegate
 * that can refuse edits and through the change notification, which must agree on what was changed.
 * Drawing is checked by painting a view to PNG bytes after each of a chain of changes and
 * comparing them with those of a new view given the same changes, so anything kept from an earlier
 * paint shows as a difference.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/NotificationCenter.hpp"
#include "platform/graphics/UIGraphics.hpp"
#include "platform/ui/UITextView.hpp"
#include "platform/ui/UIWindow.hpp"

using namespace platform;

namespace {

// The limit is in bytes, since it adds up std::string sizes, while the ranges are in UTF-16 units.
// Deletions pass whatever the length, so a text at the limit can still be shortened.
class LimitDelegate : public UITextViewDelegate {
public:
    std::vector<NSRange> ranges;
    int changes = 0;
    std::size_t limit = 100;
    bool shouldChangeTextIn(UITextView& v, NSRange range, const std::string& replacement) override {
        ranges.push_back(range);
        return v.text().size() + replacement.size() <= limit || replacement.empty();
    }
    void textViewDidChange(UITextView&) override { ++changes; }
};

// Paints the view at scale 2 and returns the PNG bytes, or an empty vector if no image came out.
// The image must be fetched before the context is ended, and the context is ended on either path
// so that begin and end stay paired.
std::vector<std::uint8_t> textViewPicture(UIView& view) {
    const CGSize size = view.bounds().size;
    UIGraphicsBeginImageContextWithOptions(size, false, 2);
    view.layoutIfNeeded();
    view.drawViewHierarchyInRect({{0, 0}, size}, true);
    auto image = UIGraphicsGetImageFromCurrentImageContext();
    UIGraphicsEndImageContext();
    return image ? image->pngData() : std::vector<std::uint8_t>{};
}

// Puts the process's interface style back when a test switched it.
struct TextViewStyleScope {
    // Read when the object is built, so the scope must be declared before anything switches the
    // style.
    UITraitCollection saved = UITraitCollection::current();
    ~TextViewStyleScope() { UITraitCollection::setCurrent(saved); }
};

}  // namespace

TEST(UITextViewEditing, TypingKeepsLineBreaksAndReportsEachAllowedChange) {
    auto view = UITextView::create({0, 0, 200, 100});
    auto delegate = std::make_shared<LimitDelegate>();
    delegate->limit = 4;
    view->setDelegate(delegate);
    int posts = 0;
    // Subscribes to this view's posts alone, so the handler needs no check of the sender.
    const auto token = NotificationCenter::defaultCenter().addObserver(UITextViewTextDidChangeNotification, view.get(),
                                                                       [&](const Notification&) { ++posts; });
    ASSERT_TRUE(view->becomeFirstResponder());
    UIWindow::sendText("a\n");
    UIWindow::sendText("\u00e9");  // two bytes, one UTF-16 unit
    UIWindow::sendText("zz");      // over the delegate's limit
    UIWindow::sendBackspace();
    EXPECT_EQ(view->text(), "a\n");
    EXPECT_EQ(delegate->ranges, (std::vector<NSRange>{{0, 0}, {2, 0}, {3, 0}, {2, 1}}));
    EXPECT_EQ(delegate->changes, 3);
    EXPECT_EQ(posts, 3);
    view->resignFirstResponder();
}

TEST(UITextViewEditing, ReadOnlyViewTakesNoFocusOrTyping) {
    auto view = UITextView::create();
    view->setEditable(false);
    EXPECT_FALSE(view->becomeFirstResponder());
    // Calls insertText directly, without focus, so the refusal has to come from insertText as well
    // and not just from becomeFirstResponder.
    view->insertText("x");
    EXPECT_EQ(view->text(), "");
}

TEST(UITextViewLayout, FittingHeightGrowsWithLinesAndIncludesInsets) {
    auto view = UITextView::create({0, 0, 120, 40});
    view->setTextContainerInset({10, 4, 10, 4});
    const CGFloat empty = view->sizeThatFits({120, 1000}).height;
    // The insets take 10 + 10 = 20, so an empty view must still leave height for a line of text.
    EXPECT_GT(empty, 20);
    view->setText("one two three four five six seven eight nine ten");
    const CGSize fitted = view->sizeThatFits({120, 1000});
    EXPECT_EQ(fitted.width, 120);
    EXPECT_GT(fitted.height - 20, (empty - 20) * 2);  // several lines inside the same insets
}

TEST(UITextViewLayout, ScrollRangeIsClampedToTheText) {
    auto view = UITextView::create();
    view->setText("h\U0001F600");
    // The cast gives the largest size_t, a location far past the end. The text is three units
    // long, one for "h" and two for the emoji, so the location becomes 3. In the second call the
    // start is valid and the length is cut from 10 to 2.
    view->scrollRangeToVisible({static_cast<std::size_t>(-1), 0});
    EXPECT_EQ(view->lastScrolledRange(), (NSRange{3, 0}));
    view->scrollRangeToVisible({1, 10});
    EXPECT_EQ(view->lastScrolledRange(), (NSRange{1, 2}));
}

TEST(UITextViewDrawing, EveryChangeAfterAPaintDrawsWhatAFreshViewDraws) {
    // Each step changes a view painted just before; its next picture must be
    // the one a fresh view with the same settings paints.
    TextViewStyleScope style;
    struct Step {
        const char* what;
        std::function<void(UITextView&)> change;
    };
    const std::vector<Step> steps{
        {"text", [](UITextView& v) { v.setText("one two three four five six"); }},
        {"typing",
         [](UITextView& v) {
             // ASSERT_TRUE returns from the enclosing function, which must return void, so here it
             // leaves just this lambda.
             ASSERT_TRUE(v.becomeFirstResponder());
             v.insertText("!");
             v.resignFirstResponder();
         }},
        {"font", [](UITextView& v) { v.setFont(UIFont::systemFontOfSize(16)); }},
        {"colour", [](UITextView& v) { v.setTextColor(UIColor::redColor()); }},
        {"centred", [](UITextView& v) { v.setTextAlignment(NSTextAlignment::center); }},
        {"narrower",
         [](UITextView& v) {
             v.setFrame({0, 0, 90, 80});
         }},
        {"padding", [](UITextView& v) { v.setLineFragmentPadding(12); }},
        {"attributed text",
         [](UITextView& v) {
             auto text = NSMutableAttributedString::create("12.5 USDT");
             // "12.5 " takes five units, so the range {5, 4} colours exactly "USDT".
             text->addAttributes({.foregroundColor = UIColor::greenColor()}, {5, 4});
             v.setAttributedText(text);
         }},
        {"dynamic colour",
         [](UITextView& v) {
             v.setText("one two");
             // Sets up the next step, which switches the style without touching the view: the
             // colour must then be looked up again although no setter ran.
             v.setTextColor(UIColor::dynamic(UIColor::blueColor(), UIColor::orangeColor()));
         }},
        {"dark", [](UITextView&) { UITraitCollection::setCurrentUserInterfaceStyle(UIUserInterfaceStyle::dark); }},
    };
    auto start = [] {
        auto view = UITextView::create({0, 0, 160, 80});
        view->setText("one two");
        return view;
    };
    auto view = start();
    std::vector<std::function<void(UITextView&)>> applied;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        // This paint comes before the change on purpose: it gives the view something to keep,
        // which the change must then make invalid.
        ASSERT_FALSE(textViewPicture(*view).empty());
        step.change(*view);
        applied.push_back(step.change);
        auto fresh = start();
        // The new view gets every change so far before its first paint, so it cannot hold anything
        // left from an earlier look.
        for (const auto& change : applied) change(*fresh);
        EXPECT_EQ(textViewPicture(*view), textViewPicture(*fresh));
    }
}
