/*
 * Checks the themed button with its styles, key setters, state images and painting, along with the
 * check button and the base screen's theming. A style supplies background colours and titles;
 * colours and radius are turned into one background image for each control state, and painting
 * then shows the image of the current state. The later tests render the button to hold that split:
 * painting must not dirty layout or display, and a change made after a paint must show in the next
 * one. Most tests make a new button for every case, since the title colour set first on a button
 * outlasts later styles.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/ui/NSLayoutConstraint.hpp"
#include "platform/ui/UILabel.hpp"
#include "swap/ui/EXCheckButton.hpp"
#include "swap/ui/EXSBaseVC.hpp"
#include "swap/ui/EXSButton.hpp"
#include "tests/swap/ui/SwapUIFixture.hpp"

using namespace Swap;
using platform::UIColor;
using platform::UIControlStateDisabled;
using platform::UIControlStateHighlighted;
using platform::UIControlStateNormal;
using platform::UIControlStateSelected;

namespace {

class EXSButtonTest : public swapui::SwapUIFixture {};

// Compares by value and treats a missing colour as unequal, even to another missing one, so an
// unset colour fails the expectation instead of passing as a match.
bool sameSwapColor(const std::shared_ptr<UIColor>& a, const std::shared_ptr<UIColor>& b) {
    return a && b && *a == *b;
}

}  // namespace

TEST_F(EXSButtonTest, EveryStyleSetsItsBackgroundsAndTitles) {
    using namespace Keelbase;
    const auto white = UIColor::whiteColor();
    const auto clear = UIColor::clearColor();
    // One column serves two states: selected is expected for the selected and the highlighted
    // background, and pressedTitle for both of those titles.
    struct Row {
        EXSButtonStyles style;
        std::shared_ptr<UIColor> color, selected, title, pressedTitle;
    };
    const std::vector<Row> rows = {
        {EXSButtonStyles::defultColor, ThemeView::bg(), ThemeView::bg(), ThemeBtn::title(), ThemeBtn::title()},
        {EXSButtonStyles::up, EXSButtonColor::green(), EXSButtonColor::highlightedGreen(), white, white},
        {EXSButtonStyles::down, EXSButtonColor::red(), EXSButtonColor::highlightedRed(), white, white},
        {EXSButtonStyles::blueColor, EXSButtonColor::blue(), EXSButtonColor::highlightedBlue(), white, white},
        {EXSButtonStyles::defultColorBlueLine, ThemeView::card2(), ThemeView::bgTab(), ThemeLabel::colorLite(),
         ThemeLabel::colorLite()},
        {EXSButtonStyles::lightColor, ThemeBtn::normal(), ThemeBtn::touch(), ThemeBtn::title(), ThemeBtn::title()},
        {EXSButtonStyles::lightBlueColor, ThemeBtn::normal(), ThemeBtn::highlight(), EXSButtonColor::blue(),
         EXSButtonColor::blue()},
        {EXSButtonStyles::clearBlueColor, clear, clear, ThemeBtn::title(), ThemeLabel::colorHighlight()},
        {EXSButtonStyles::blueTextColor, clear, clear, EXSButtonColor::blue(), EXSButtonColor::blue()},
    };
    // The table pairs up with green and down with red, which holds only under this setting, so the
    // test stops here if it is off.
    ASSERT_TRUE(EXKLineManager::isGreen());
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.style));
        // A button reused across rows would keep the title colour of the first row and fail the
        // later ones.
        auto button = EXSButton::create({0, 0, 100, 40});
        button->setSelectStyle(row.style);
        EXPECT_TRUE(sameSwapColor(button->color(), row.color));
        EXPECT_TRUE(sameSwapColor(button->selectedColor(), row.selected));
        EXPECT_TRUE(sameSwapColor(button->highlightedColor(), row.selected));
        // The disabled background and title are the same whatever the style, so they have no
        // column in the table.
        EXPECT_TRUE(sameSwapColor(button->disabledColor(), ThemeBtn::disable()));
        EXPECT_TRUE(sameSwapColor(button->titleColorForState(UIControlStateNormal), row.title));
        EXPECT_TRUE(sameSwapColor(button->titleColorForState(UIControlStateSelected), row.pressedTitle));
        EXPECT_TRUE(sameSwapColor(button->titleColorForState(UIControlStateHighlighted), row.pressedTitle));
        EXPECT_TRUE(sameSwapColor(button->titleColorForState(UIControlStateDisabled), ThemeLabel::colorMedium()));
        EXPECT_EQ(button->layer()->cornerRadius(), 8);
    }
}

// Unlike the program's button, every key here is guarded and each one names
// the colour it sets, the disabled one too.
TEST_F(EXSButtonTest, InterfaceFileKeysSetTheirColourAndAnEmptyKeyNothing) {
    struct Row {
        const char* what;
        // Pointers to the setter and its getter stay paired in a row, so a setter that wrote to
        // another key's colour would be caught.
        void (EXSButton::*set)(const std::string&);
        const std::shared_ptr<UIColor>& (EXSButton::*read)() const;
    };
    const std::vector<Row> rows = {
        {"ibcolor", &EXSButton::setIbcolor, &EXSButton::color},
        {"ibHighlight", &EXSButton::setIbHighlight, &EXSButton::highlightedColor},
        {"ibselected", &EXSButton::setIbselected, &EXSButton::selectedColor},
        {"ibdisable", &EXSButton::setIbdisable, &EXSButton::disabledColor},
    };
    for (const auto& row : rows) {
        auto button = EXSButton::create({0, 0, 100, 40});
        // auto drops the reference that the getter returns and keeps a copy of the pointer. A
        // reference would follow the member, and the comparison after the empty key could not
        // fail.
        const auto before = ((*button).*row.read)();
        ((*button).*row.set)("");
        EXPECT_EQ(((*button).*row.read)(), before) << row.what;
        ((*button).*row.set)("main2");
        EXPECT_TRUE(sameSwapColor(((*button).*row.read)(), Keelbase::themeColor("main2"))) << row.what;
    }
}

TEST_F(EXSButtonTest, TheFirstTitleColourStaysThroughEveryLaterStyle) {
    auto owned = EXSButton::create();
    // Only the normal state is given a colour, yet the selected and highlighted titles must be red
    // too, although the blue style alone would make them white.
    owned->setTitleColor(UIColor::redColor(), UIControlStateNormal);
    owned->setSelectStyle(EXSButtonStyles::blueColor);
    for (auto state : {UIControlStateNormal, UIControlStateSelected, UIControlStateHighlighted})
        EXPECT_TRUE(sameSwapColor(owned->titleColorForState(state), UIColor::redColor()));

    auto restyled = EXSButton::create();
    restyled->setSelectStyle(EXSButtonStyles::up);
    // This style alone gives its titles the light label colour; the white left by the first style
    // must win.
    restyled->setSelectStyle(EXSButtonStyles::defultColorBlueLine);
    for (auto state : {UIControlStateNormal, UIControlStateSelected, UIControlStateHighlighted})
        EXPECT_TRUE(sameSwapColor(restyled->titleColorForState(state), UIColor::whiteColor()));
}

TEST_F(EXSButtonTest, RawStyleNumbersBeyondTheTableGiveTheDefaultStyle) {
    // Style 8 is the last one defined, so 9 is the first number past the end and -1 the first
    // before the start.
    const std::vector<std::pair<int, EXSButtonStyles>> rows = {
        {8, EXSButtonStyles::blueTextColor}, {0, EXSButtonStyles::defultColor},  {9, EXSButtonStyles::defultColor},
        {12, EXSButtonStyles::defultColor},  {-1, EXSButtonStyles::defultColor},
    };
    for (const auto& [raw, style] : rows) {
        auto button = EXSButton::create();
        button->set_selectStyle(raw);
        EXPECT_EQ(button->selectStyle(), style) << raw;
        // The raw number is kept as it was given even when the style falls back: after 12 the
        // style is the default one and the raw value still reads 12.
        EXPECT_EQ(button->_selectStyle(), raw);
    }
    // The conversion itself answers with no value for an unknown number; choosing the default is
    // left to set_selectStyle().
    EXPECT_FALSE(exsButtonStyle(9).has_value());
}

TEST_F(EXSButtonTest, BorderRuleClearsTheBorderOnlyForTheBlueLineStyle) {
    auto line = EXSButton::create();
    // The border is set before the style, so that the zero width below shows a border being
    // cleared and not one that was never there.
    line->layer()->setBorderWidth(2);
    line->layer()->setBorderColor(UIColor::redColor());
    line->setSelectStyle(EXSButtonStyles::defultColorBlueLine);
    EXPECT_EQ(line->layer()->borderWidth(), 0);
    EXPECT_EQ(line->layer()->borderColor(), nullptr);

    auto other = EXSButton::create();
    other->layer()->setBorderWidth(2);
    other->setSelectStyle(EXSButtonStyles::lightColor);
    // Selecting is tried as well as styling, since a change of state must leave the owner's border
    // alone too.
    other->setSelected(true);
    EXPECT_EQ(other->layer()->borderWidth(), 2);
}

TEST_F(EXSButtonTest, StateImagesAreRoundedStretchableSquares) {
    // Without a radius or a shadow, a single point is enough to stretch, and the caps are zero.
    auto square = EXSButton::buttonImage(UIColor::whiteColor(), 0, UIColor::clearColor(), 0, 0);
    ASSERT_TRUE(square);
    EXPECT_EQ(square->size().width, 1);
    EXPECT_EQ(square->capInsets().left, 0);

    auto shadowed = EXSButton::buttonImage(UIColor::whiteColor(), 2, UIColor::blackColor(), 4, 0);
    // The second argument adds height only, so the image is 2 taller than it is wide.
    EXPECT_EQ(shadowed->size().height - shadowed->size().width, 2);
    const auto caps = shadowed->capInsets();
    EXPECT_EQ(caps.top, 4);
    EXPECT_EQ(caps.left, 4);
    // The lower cap covers the radius and the added height, 4 + 2 = 6; the other three need the
    // radius alone. With a smaller cap the bottom corners would be stretched.
    EXPECT_EQ(caps.bottom, 6);
    EXPECT_EQ(caps.right, 4);

    auto flat = EXSButton::image(UIColor::redColor(), {10, 12}, 4);
    EXPECT_EQ(flat->size().width, 10);
    // A size without width gives an image that is empty, not a missing one, so it can still be
    // asked for its properties.
    EXPECT_TRUE(EXSButton::image(UIColor::redColor(), {0, 12}, 4)->isEmpty());
}

TEST_F(EXSButtonTest, CheckButtonDebouncesABurstAndFollowsSelectionInItsBorder) {
    auto check = EXCheckButton::create({0, 0, 80, 30});
    int taps = 0;
    check->tapClickBlock = [&](EXCheckButton&) { ++taps; };
    // Three taps 0.03 s apart: at the end of the loop 0.09 s have passed since the first and 0.03
    // s since the last, and nothing has been reported. The further 0.1 s lets the burst settle
    // into a single call.
    for (int i = 0; i < 3; ++i) {
        check->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
        platform::RunLoop::advance(0.03);
    }
    EXPECT_EQ(taps, 0);
    platform::RunLoop::advance(0.1);
    EXPECT_EQ(taps, 1);

    Keelbase::UIColorEx ex;
    // Disabled outranks selected for the border colour, while the check image follows the
    // selection alone and stays visible.
    check->setEnabled(false);
    check->setSelected(true);
    EXPECT_FALSE(check->checkImage->isHidden());
    EXPECT_TRUE(sameSwapColor(check->layer()->borderColor(), ex.named("bBorder")));
    check->setEnabled(true);
    EXPECT_TRUE(sameSwapColor(check->layer()->borderColor(), ex.named("bText1")));
    check->setSelected(false);
    EXPECT_TRUE(check->checkImage->isHidden());
}

TEST_F(EXSButtonTest, BaseScreenPaintsTheThemeAndFollowsNightInItsStatusBar) {
    struct Screen : EXSBaseVC {
        int built = 0;
        void addConstraint() override { ++built; }
    };
    auto screen = EXSBaseVC::create<Screen>();
    screen->view();
    // By the time the view exists, the constraint hook must have run exactly once; a second run
    // would add the same constraints again.
    EXPECT_EQ(screen->built, 1);
    EXPECT_TRUE(sameSwapColor(screen->view()->backgroundColor(), Keelbase::ThemeView::bg()));
    EXPECT_EQ(screen->preferredStatusBarStyle(), platform::UIStatusBarStyle::defaultStyle);
    // The same screen object answers differently right after the switch, so the style has to be
    // read from the active theme and not stored when the screen is made.
    Keelbase::EXTheme::dark().active();
    EXPECT_EQ(screen->preferredStatusBarStyle(), platform::UIStatusBarStyle::lightContent);
}

namespace {

// A confirm button under a caption that hangs from its trailing edge, placed
// by constraints on a 375 x 120 screen.
struct ConstrainedButton {
    // The button has no width constraint, so its width comes from its content, and the caption
    // starts 8 beyond its trailing edge. A change in the button's measured size therefore moves a
    // second view, which makes needless layout visible.
    std::shared_ptr<platform::UIView> root = platform::UIView::create({0, 0, 375, 120});
    std::shared_ptr<EXSButton> button = EXSButton::create();
    std::shared_ptr<platform::UILabel> caption = platform::UILabel::create();

    ConstrainedButton() {
        // Constraints derived from the autoresizing mask would compete with the ones activated
        // below.
        button->setTranslatesAutoresizingMaskIntoConstraints(false);
        caption->setTranslatesAutoresizingMaskIntoConstraints(false);
        button->setSelectStyle(EXSButtonStyles::up);
        button->setTitle("Open long", UIControlStateNormal);
        caption->setText("Fee 0.05%");
        root->addSubview(button);
        root->addSubview(caption);
        platform::NSLayoutConstraint::activateConstraints({
            button->leadingAnchor().constraintEqualToAnchor(root->leadingAnchor(), 16),
            button->topAnchor().constraintEqualToAnchor(root->topAnchor(), 16),
            button->heightAnchor().constraintEqualToConstant(44),
            caption->leadingAnchor().constraintEqualToAnchor(button->trailingAnchor(), 8),
            caption->centerYAnchor().constraintEqualToAnchor(button->centerYAnchor()),
        });
        root->layoutIfNeeded();
    }
};

}  // namespace

TEST_F(EXSButtonTest, PaintingInEveryStateLeavesLayoutAndDisplayAlone) {
    // A paint that set a background image would re-measure the button and
    // lay its screen out again, on every frame.
    ConstrainedButton screen;
    // The entries run in order on one button, so each first undoes the state before it. Otherwise
    // the button would be selected and highlighted at once, not in one state at a time.
    const std::vector<std::pair<const char*, std::function<void(EXSButton&)>>> states{
        {"normal", [](EXSButton&) {}},
        {"highlighted", [](EXSButton& b) { b.setHighlighted(true); }},
        {"selected",
         [](EXSButton& b) {
             b.setHighlighted(false);
             b.setSelected(true);
         }},
        {"disabled",
         [](EXSButton& b) {
             b.setSelected(false);
             b.setEnabled(false);
         }},
    };
    for (const auto& [name, enter] : states) {
        SCOPED_TRACE(name);
        enter(*screen.button);
        // Entering a state may rightly ask for layout and display. Both are settled first, so that
        // any flag found afterwards was raised by painting.
        screen.root->layoutIfNeeded();
        ASSERT_FALSE(screen.root->needsLayout());
        screen.button->layer()->clearNeedsDisplay();
        // Painting twice also catches work that a first paint leaves for the next one.
        for (int paint = 0; paint < 2; ++paint) swapui::renderSwapUi(*screen.root);
        EXPECT_FALSE(screen.root->needsLayout());
        EXPECT_FALSE(screen.button->needsLayout());
        EXPECT_FALSE(screen.button->layer()->needsDisplay());
    }
}

TEST_F(EXSButtonTest, EveryColourChangeAfterAPaintShowsInTheNextOne) {
    // The backgrounds are made when a colour or the radius changes, no longer
    // while painting: each change to a painted button must leave all four
    // state images as its colours and radius make them, and paint the face
    // of the state it is in.
    struct Faces {
        std::shared_ptr<UIColor> normal, highlighted, selected, disabled;
        // The radius used for the state images, 4 until setCornerRadius() changes it. It is
        // separate from the layer's own radius, which is 8 on a styled button.
        platform::CGFloat radius = 4;
    };
    struct Step {
        const char* what;
        std::function<void(EXSButton&)> change;
        std::function<void(Faces&)> expect;
    };
    const auto orange = UIColor::hex(0xFF8000), purple = UIColor::hex(0x8000FF);
    const auto brown = UIColor::hex(0x804000), grey = UIColor::hex(0x404040);
    // Steps build on one another: expectations stay in faces until a later step replaces them, so
    // the radius of 12 from the second step applies to every image after it.
    const std::vector<Step> steps{
        {"colour", [&](EXSButton& b) { b.setColor(orange); }, [&](Faces& f) { f.normal = orange; }},
        {"radius", [](EXSButton& b) { b.setCornerRadius(12); }, [](Faces& f) { f.radius = 12; }},
        {"style", [](EXSButton& b) { b.setSelectStyle(EXSButtonStyles::down); },
         [](Faces& f) {
             // Choosing a style replaces all four colours, so the orange set in the first step
             // must be gone here.
             f.normal = styleColor(EXSButtonStyles::down);
             f.highlighted = f.selected = styleSelectedColor(EXSButtonStyles::down);
             f.disabled = Keelbase::ThemeBtn::disable();
         }},
        {"highlighted colour, pressed",
         [&](EXSButton& b) {
             b.setHighlightedColor(purple);
             b.setHighlighted(true);
         },
         [&](Faces& f) { f.highlighted = purple; }},
        {"selected colour, selected",
         [&](EXSButton& b) {
             b.setHighlighted(false);
             b.setSelectedColor(brown);
             b.setSelected(true);
         },
         [&](Faces& f) { f.selected = brown; }},
        {"disabled colour, disabled",
         [&](EXSButton& b) {
             b.setSelected(false);
             b.setDisabledColor(grey);
             b.setEnabled(false);
         },
         [&](Faces& f) { f.disabled = grey; }},
        {"cleared, enabled",
         [](EXSButton& b) {
             b.clearColors();
             b.setEnabled(true);
         },
         [](Faces& f) { f.normal = f.highlighted = f.selected = f.disabled = UIColor::clearColor(); }},
    };
    auto button = EXSButton::create({0, 0, 160, 44});
    button->setSelectStyle(EXSButtonStyles::blueColor);
    button->setTitle("Confirm", UIControlStateNormal);
    // The expectations start from what the blue style gave the button, so a step states only what
    // it changes.
    Faces faces{button->color(), button->highlightedColor(), button->selectedColor(), button->disabledColor()};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        // Painting before the change is essential: the images of the old colours are then in use,
        // and one that was not replaced would show up below.
        ASSERT_TRUE(swapui::renderSwapUi(*button));
        step.change(*button);
        step.expect(faces);
        const auto clear = UIColor::clearColor();
        const std::pair<unsigned, std::shared_ptr<UIColor>> images[] = {{UIControlStateNormal, faces.normal},
                                                                        {UIControlStateHighlighted, faces.highlighted},
                                                                        {UIControlStateSelected, faces.selected},
                                                                        {UIControlStateDisabled, faces.disabled}};
        // Falls back to the normal face, which stays when the button's state equals none of the
        // single states listed.
        std::shared_ptr<UIColor> shown = faces.normal;
        for (const auto& [state, color] : images) {
            EXPECT_EQ(button->backgroundImageForState(state), EXSButton::buttonImage(color, 0, clear, faces.radius, 0))
                << state;
            // Requires the whole state to match, not one bit of it, which works because the steps
            // leave a state before they enter the next.
            if (state == button->state()) shown = color;
        }
        // The face beside the title, half way down.
        const auto picture = swapui::renderSwapUi(*button);
        ASSERT_TRUE(picture);
        // The picture has two pixels to a point, so this samples the point (20, 22) of a 160 x 44
        // button: half way down, and clear of corners with a radius of up to 12.
        const platform::RGBA8 face = picture->pixelAt(2 * 20, 2 * 22);
        platform::CGFloat r = 0, g = 0, b = 0, a = 0;
        shown->getRed(&r, &g, &b, &a);
        EXPECT_NEAR(face.a, a * 255, 1);
        // The cleared step leaves a fully transparent face, whose red, green and blue carry no
        // meaning; its alpha alone is compared.
        if (a > 0) {
            EXPECT_NEAR(face.r, r * 255, 1);
            EXPECT_NEAR(face.g, g * 255, 1);
            EXPECT_NEAR(face.b, b * 255, 1);
        }
    }
}
