/*
 * Runs the same checks over two families of text fields, the program's and the framework's, and
 * compares each with its own expected look. Two tables describe the sides: one supplies bare
 * probes with a presenter, the other complete input fields. Each row carries functions that build
 * fresh objects, plus flags for the results that differ. The tests then walk through border and
 * line colours, placeholder shades, the validity stream and the typing rule for decimals.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "keelbase/foundation/ReadableColor.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/ui/fields/FieldConfigurable.hpp"
#include "platform/ui/CALayer.hpp"
#include "platform/ui/UITextField.hpp"
#include "platform/ui/UIWindow.hpp"
#include "swap/ui/EXSTextField.hpp"
#include "swap/ui/EXSTextFieldStyle.hpp"
#include "tests/support/ColorCompare.hpp"
#include "tradehall/base/kit/fields/EXInputField.hpp"
#include "tradehall/base/kit/fields/EXTextFieldPresenter.hpp"
#include "tradehall/base/kit/fields/EXTextFieldStyle.hpp"

// The program's fields and the framework's stand on the kit's style,
// presenter and placeholder look; what sets them apart is given as
// parameters, and each side must keep its own.
namespace {

using testsupport::rgba;
using testsupport::sameColor;

// The smallest object the presenter and the placeholder helpers accept: a text field and a line,
// with empty callbacks. It lets the look be tested without a complete field around it.
struct ProgramProbe : Tradehall::EXTextFieldPresenterProtocol, Tradehall::EXTextFieldConfigurable {
    std::shared_ptr<platform::UITextField> field = platform::UITextField::create();
    std::shared_ptr<platform::UIView> line = platform::UIView::create();
    void textValueChanged(const std::string&) override {}
    void inputDidBeginEditing() override {}
    void inputDidEndEditing() override {}
    std::shared_ptr<platform::UITextField> input() const override { return field; }
    std::shared_ptr<platform::UIView> baseLine() const override { return line; }
};

// The same probe for the framework's side, whose interface asks for the two views under other
// names.
struct SwapProbe : Swap::EXSTextFieldProtocol, Swap::EXSTextFieldConfigurable {
    std::shared_ptr<platform::UITextField> field = platform::UITextField::create();
    std::shared_ptr<platform::UIView> line = platform::UIView::create();
    void textValueChanged(const std::string&) override {}
    void inputDidBeginEditing() override {}
    void inputDidEndEditing() override {}
    std::shared_ptr<platform::UITextField> baseField() const override { return field; }
    std::shared_ptr<platform::UIView> baseHighlight() const override { return line; }
};

// One side's field parts, made fresh for each check.
struct Side {
    const char* name;
    std::function<std::shared_ptr<Keelbase::FieldStyle>()> sharedStyle;
    // A function, not a stored colour, so the theme is asked during the test and not while the
    // static table is built.
    std::function<platform::UIColorPtr()> idleBorder;
    // True when the side changes the placeholder's shade to suit the surface behind it, false when
    // it uses the theme colour as given.
    bool readablePlaceholder;
    // Tells whether the presenter's vailded() holds a stream or is empty.
    bool offersValidity;
    // A field of this side on `surface`: its configurable, its text field and
    // its presenter bound to that text field.
    struct Made {
        // The configurable and the text field belong to the same probe. Keeping both here with the
        // presenter holds them alive for the whole check.
        std::shared_ptr<Keelbase::FieldConfigurable> configurable;
        std::shared_ptr<platform::UITextField> field;
        std::shared_ptr<platform::UIView> line;
        std::shared_ptr<Keelbase::FieldPresenter> presenter;
    };
    std::function<Made()> make;
};

// The rows differ in idle border, in shading and in validity. A new side needs only a row here,
// since the tests loop over the table.
const Side kSides[] = {
    {"program", [] { return std::shared_ptr<Keelbase::FieldStyle>(Tradehall::EXTextFieldStyle::shared()); },
     [] { return platform::UIColorPtr(Keelbase::ThemeView::border()); }, false, false,
     [] {
         auto probe = std::make_shared<ProgramProbe>();
         std::shared_ptr<Keelbase::FieldPresenter> presenter = Tradehall::EXTextFieldPresenter::create(probe);
         return Side::Made{probe, probe->field, probe->line, presenter};
     }},
    {"framework", [] { return std::shared_ptr<Keelbase::FieldStyle>(Swap::EXSTextFieldStyle::style()); },
     [] { return platform::UIColorPtr(Keelbase::ThemeView::bgIcon()); }, true, true,
     [] {
         auto probe = std::make_shared<SwapProbe>();
         auto presenter = std::make_shared<Swap::EXSTextFieldPresenter>(probe);
         return Side::Made{probe, probe->field, probe->line, presenter};
     }},
};

// Sends the two editing events directly, so the style's handlers run without a window or real
// focus.
void edit(platform::UITextField& field) {
    field.sendActionsForControlEvents(platform::UIControlEventEditingDidBegin);
    field.sendActionsForControlEvents(platform::UIControlEventEditingDidEnd);
}

TEST(FieldLooks, EachSideKeepsItsIdleColoursAfterEditing) {
    // If the two colours were equal, a side using the other's border would still pass the test
    // below.
    ASSERT_FALSE(sameColor(Keelbase::ThemeView::border(), Keelbase::ThemeView::bgIcon()))
        << "the two idle borders must differ for this table to tell the sides apart";
    for (const Side& side : kSides) {
        auto style = side.sharedStyle();
        auto field = platform::UITextField::create();
        auto box = platform::UIView::create();
        auto line = platform::UIView::create();
        // The last argument picks what the style colours: with true the box's border, with false
        // the background of the line.
        style->bind(field, box, true);
        auto other = platform::UITextField::create();
        style->bind(other, line, false);

        // The events are sent one at a time here because the highlight has to be read between
        // them.
        field->sendActionsForControlEvents(platform::UIControlEventEditingDidBegin);
        EXPECT_TRUE(sameColor(box->layer()->borderColor(), style->highlightColor)) << side.name;
        field->sendActionsForControlEvents(platform::UIControlEventEditingDidEnd);
        EXPECT_TRUE(sameColor(box->layer()->borderColor(), side.idleBorder()))
            << side.name << ": " << rgba(box->layer()->borderColor());
        edit(*other);
        EXPECT_TRUE(sameColor(line->backgroundColor(), Keelbase::ThemeTextField::seperator())) << side.name;
    }
}

TEST(FieldLooks, EachSideShadesItsPlaceholderItsOwnWay) {
    // A surface the theme's placeholder grey does not read on.
    const auto surfaceColor = platform::UIColor::colorWithWhite(0.55);
    for (const Side& side : kSides) {
        for (const bool failed : {false, true}) {
            auto made = side.make();
            auto page = platform::UIView::create();
            page->setBackgroundColor(surfaceColor);
            // The text field joins the coloured page before the placeholder is set, so a side that
            // looks at the surface under it finds the grey.
            page->addSubview(made.field);
            made.configurable->configPlaceHolder("Amount");
            // The error comes after the placeholder exists, so there is text to recolour; the
            // failed round then expects the fail colour as its starting shade.
            if (failed) made.configurable->showError();
            ASSERT_TRUE(made.field->attributedPlaceholder()) << side.name;
            EXPECT_EQ(made.field->placeholder(), "Amount") << side.name;
            const auto shown = made.field->attributedPlaceholder()->attributesAtIndex(0).foregroundColor;
            // The colour asked for, before a side may adapt it: the fail colour after an error,
            // otherwise the dark label colour.
            const platform::UIColorPtr given = failed ? platform::UIColorPtr(Keelbase::ThemeState::fail())
                                                      : platform::UIColorPtr(Keelbase::ThemeLabel::colorDark());
            const auto what = std::string(side.name) + (failed ? " failed" : " idle") + ": " + rgba(shown);
            if (side.readablePlaceholder) {
                // Guards the two checks that follow: if the given colour were already readable on
                // this grey, they would pass without any shading having been done.
                EXPECT_FALSE(sameColor(shown, given)) << what << ": the surface must call for another shade";
                EXPECT_GE(Keelbase::contrastRatio(*shown, *Keelbase::surfaceUnder(*made.field)),
                          Keelbase::neededContrast(14))
                    << what;
                // Enough contrast is not sufficient; the shade must be the very one readableShade
                // gives for this surface at 14 points, the size used for the needed contrast too.
                EXPECT_TRUE(sameColor(shown, Keelbase::readableShade(given, Keelbase::surfaceUnder(*made.field), 14)))
                    << what;
            } else {
                EXPECT_TRUE(sameColor(shown, given)) << what;
            }
            if (failed) {
                // The line takes the plain fail colour on both sides, since only the placeholder
                // is adapted to the surface.
                EXPECT_TRUE(sameColor(made.line->backgroundColor(), Keelbase::ThemeState::fail())) << what;
            }
        }
    }
}

TEST(FieldLooks, OnlyTheFrameworkPresenterOffersValidity) {
    for (const Side& side : kSides) {
        auto made = side.make();
        // The right view is put in place before the presenter is bound to the text field again, as
        // its visibility is what shows validity here.
        made.field->setRightView(platform::UIView::create());
        made.presenter->configWithTextField(made.field);
        ASSERT_EQ(made.presenter->vailded().has_value(), side.offersValidity) << side.name;
        // An empty result ends the round for the program's side; going on would read an optional
        // without a value.
        if (!side.offersValidity) continue;
        rx::DisposeBag bag;
        // The subscriber ignores the values; the effect is read from the right view, hidden while
        // the text is empty and shown once it is "5". The bag lives for one round and ends the
        // subscription with it.
        made.presenter->vailded()->subscribe([](bool) {}).disposed(bag);
        EXPECT_TRUE(made.field->rightView()->isHidden()) << side.name;
        made.configurable->configText("5");
        EXPECT_FALSE(made.field->rightView()->isHidden()) << side.name;
    }
}

// Each side's kind of the kit's input field: the framework's is laid out
// from its interface file, and its shade, validity and typing rule are its
// own.
struct Kind {
    const char* name;
    std::function<std::shared_ptr<Keelbase::InputField>()> make;
    // These two flags mean the same as in the table of sides, checked here on complete input
    // fields.
    bool readablePlaceholder;
    bool offersValidity;
    // What "1.2", "3" and "4" typed on a decimal pad leave.
    std::string typed;
};

// The program's field is built with an empty frame, the framework's with a size of 335 by 64. The
// typed results differ by the last key alone.
const Kind kKinds[] = {
    {"program", [] { return std::shared_ptr<Keelbase::InputField>(Tradehall::EXInputField::create({})); }, false,
     false, "1.23"},
    {"framework", [] { return std::shared_ptr<Keelbase::InputField>(Swap::EXSTextField::create({0, 0, 335, 64})); },
     true, true, "1.234"},
};

TEST(FieldLooks, EachSidesInputFieldKeepsItsShadeValidityAndTyping) {
    const auto surfaceColor = platform::UIColor::colorWithWhite(0.55);
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        auto window = platform::UIWindow::create({0, 0, 375, 812});
        window->makeKeyAndVisible();
        window->setBackgroundColor(surfaceColor);
        auto field = kind.make();
        // Window, field and input get the same grey, so whichever of them counts as the surface,
        // the shade is worked out against one colour.
        field->setBackgroundColor(surfaceColor);
        auto input = field->input();
        input->setBackgroundColor(surfaceColor);
        window->addSubview(field);
        EXPECT_EQ(field->presenter()->vailded().has_value(), kind.offersValidity);

        input->setPlaceholder("Amount");
        // The placeholder was set as plain text; the start of editing is what must give it the
        // side's colour, so the event is sent before the attributes are read.
        input->sendActionsForControlEvents(platform::UIControlEventEditingDidBegin);
        ASSERT_TRUE(input->attributedPlaceholder());
        const auto shown = input->attributedPlaceholder()->attributesAtIndex(0).foregroundColor;
        const platform::UIColorPtr given = Keelbase::ThemeLabel::colorDark();
        // The flag says whether the shade must differ: the program's equals the given colour, the
        // framework's does not.
        EXPECT_EQ(!sameColor(shown, given), kind.readablePlaceholder) << rgba(shown);
        input->sendActionsForControlEvents(platform::UIControlEventEditingDidEnd);

        // Two places asked for: the program's rule keeps to them, the framework's to any amount.
        field->decimal = "2";
        input->setKeyboardType(platform::UIKeyboardType::decimalPad);
        ASSERT_TRUE(input->becomeFirstResponder());
        // The program's field takes "1.2" and "3" for 1.23 and refuses "4" as a third place. The
        // framework's takes all three pieces and ends with 1.234, although both have decimal set
        // to 2.
        for (const char* typed : {"1.2", "3", "4"}) input->insertText(typed);
        EXPECT_EQ(input->text(), kind.typed);
        input->resignFirstResponder();
        // Focus and window are given up at the end of each round, so the next kind starts with a
        // window of its own.
        window->resignVisible();
    }
}

}  // namespace
