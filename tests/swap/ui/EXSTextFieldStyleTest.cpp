/*
 * Covers the shared text field helpers: a style object that paints a view while its field is being
 * edited, a presenter that forwards text and editing events to a field object, and the default
 * error and placeholder colouring. Editing is simulated by sending control events. Much of the
 * checking is about lifetime, since the style is shared and outlives the fields bound to it, and
 * the presenter must not own the object it serves.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/ui/extensions/DisposeBagHooks.hpp"
#include "platform/ui/CALayer.hpp"
#include "platform/ui/UITextField.hpp"
#include "swap/ui/EXSTextFieldStyle.hpp"
#include "tests/support/ColorCompare.hpp"

namespace {

using testsupport::sameColor;

void beginEditing(platform::UITextField& field) {
    field.sendActionsForControlEvents(platform::UIControlEventEditingDidBegin);
}
void endEditing(platform::UITextField& field) {
    field.sendActionsForControlEvents(platform::UIControlEventEditingDidEnd);
}

TEST(EXSTextFieldStyleTest, BorderAndBackgroundHighlightFollowEditing) {
    auto& style = Swap::EXSTextFieldStyle::style();
    auto field = platform::UITextField::create();
    auto box = platform::UIView::create();
    auto line = platform::UIView::create();
    // The last argument picks what is painted: true colours the box's border, false the line's
    // background. Their resting colours differ too, bgIcon for the one and seperator for the
    // other.
    style->bindHighlight(field, box, true);
    auto other = platform::UITextField::create();
    style->bindHighlight(other, line, false);

    beginEditing(*field);
    EXPECT_TRUE(sameColor(box->layer()->borderColor(), Keelbase::ThemeView::highlight()));
    endEditing(*field);
    EXPECT_TRUE(sameColor(box->layer()->borderColor(), Keelbase::ThemeView::bgIcon()));

    beginEditing(*other);
    EXPECT_TRUE(sameColor(line->backgroundColor(), Keelbase::ThemeView::highlight()));
    endEditing(*other);
    EXPECT_TRUE(sameColor(line->backgroundColor(), Keelbase::ThemeTextField::seperator()));
    // The border colour may be unset, so it is tested before the comparison.
    EXPECT_FALSE(line->layer()->borderColor() && sameColor(line->layer()->borderColor(), Keelbase::ThemeView::highlight()));
}

TEST(EXSTextFieldStyleTest, TheSharedStyleKeepsNoFieldAndNoBindingAlive) {
    auto& style = Swap::EXSTextFieldStyle::style();
    // Other tests may already have left bindings in the shared bag, so its size is compared with
    // this starting count and not with zero.
    const auto heldBefore = style->disposebg.size();
    std::weak_ptr<platform::UITextField> weakField;
    std::weak_ptr<platform::UIView> weakBox;
    // The weak pointers follow just the last round. The bag's size covers all fifty, as a binding
    // stored there would raise it each time.
    for (int i = 0; i < 50; ++i) {
        auto field = platform::UITextField::create();
        auto box = platform::UIView::create();
        style->bindHighlight(field, box, true);
        weakField = field;
        weakBox = box;
    }
    EXPECT_TRUE(weakField.expired());
    EXPECT_TRUE(weakBox.expired());
    EXPECT_EQ(style->disposebg.size(), heldBefore);

    // A view that went while its field lives is simply not painted.
    auto field = platform::UITextField::create();
    // The view is a temporary that nothing else holds, so it is gone once the binding is made. The
    // two events then have no view to paint and must simply pass.
    style->bindHighlight(field, platform::UIView::create(), true);
    beginEditing(*field);
    endEditing(*field);
}

// Plays both roles, receiving the presenter's calls and supplying the field and highlight that the
// configurable helpers act on.
struct FieldProbe : Swap::EXSTextFieldProtocol, Swap::EXSTextFieldConfigurable {
    std::vector<std::string> values;
    int began = 0;
    int ended = 0;
    std::shared_ptr<platform::UITextField> input = platform::UITextField::create();
    std::shared_ptr<platform::UIView> highlight = platform::UIView::create();

    void textValueChanged(const std::string& value) override { values.push_back(value); }
    void inputDidBeginEditing() override { ++began; }
    void inputDidEndEditing() override { ++ended; }
    std::shared_ptr<platform::UITextField> baseField() const override { return input; }
    std::shared_ptr<platform::UIView> baseHighlight() const override { return highlight; }
};

TEST(EXSTextFieldPresenterTest, ForwardsDistinctTextsAndEditing) {
    auto probe = std::make_shared<FieldProbe>();
    Swap::EXSTextFieldPresenter presenter(probe);
    // The validity stream does not exist until a text field has been configured.
    EXPECT_FALSE(presenter.vailded());
    presenter.configWithTextField(probe->input);
    ASSERT_TRUE(presenter.vailded());

    probe->input->setText("1");
    probe->input->sendActionsForControlEvents(platform::UIControlEventEditingChanged);
    // The same text again (a character replaced by itself) is not reported.
    probe->input->sendActionsForControlEvents(platform::UIControlEventEditingChanged);
    // Text set through configText is reported without an editing event, unlike the setText above.
    probe->configText("12");
    beginEditing(*probe->input);
    endEditing(*probe->input);
    // The leading empty string is the field's text at the time it was configured. The repeated "1"
    // is missing because only changes are passed on.
    EXPECT_EQ(probe->values, (std::vector<std::string>{"", "1", "12"}));
    EXPECT_EQ(probe->began, 1);
    EXPECT_EQ(probe->ended, 1);

    // Once the field object is gone nothing is forwarded.
    std::weak_ptr<FieldProbe> weak = probe;
    // Holding the text field separately keeps it alive after the probe goes, so an event can still
    // be sent through it while the presenter exists.
    auto input = probe->input;
    probe.reset();
    EXPECT_TRUE(weak.expired());
    input->setText("3");
    input->sendActionsForControlEvents(platform::UIControlEventEditingChanged);
}

TEST(EXSTextFieldPresenterTest, ValidityHidesTheRightViewOfAnEmptyField) {
    auto probe = std::make_shared<FieldProbe>();
    Swap::EXSTextFieldPresenter presenter(probe);
    probe->input->setRightView(platform::UIView::create());
    presenter.configWithTextField(probe->input);
    std::vector<bool> seen;
    // Declared after seen, the bag is destroyed before it, which ends the subscription before the
    // vector it writes to is gone.
    rx::DisposeBag bag;
    // A late subscriber gets the current state at once: the empty field gives false, and "5" then
    // gives true.
    presenter.vailded()->subscribe([&](bool filled) { seen.push_back(filled); }).disposed(bag);
    EXPECT_TRUE(probe->input->rightView()->isHidden());
    probe->configText("5");
    EXPECT_FALSE(probe->input->rightView()->isHidden());
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

TEST(EXSTextFieldConfigurableTest, ErrorColoursTheHighlightAndAnyPlaceholder) {
    FieldProbe bare;
    bare.showError();
    EXPECT_TRUE(sameColor(bare.highlight->backgroundColor(), Keelbase::ThemeState::fail()));
    // An error must not create a placeholder where there was none; the highlight alone turns to
    // the fail colour.
    EXPECT_FALSE(bare.input->attributedPlaceholder());

    FieldProbe withHint;
    withHint.configPlaceHolder("Price");
    ASSERT_TRUE(withHint.input->attributedPlaceholder());
    EXPECT_TRUE(sameColor(withHint.input->attributedPlaceholder()->attributesAtIndex(0).foregroundColor,
                          Keelbase::ThemeLabel::colorDark()));
    // Only the colour changes from dark to fail, and the wording of the hint stays.
    withHint.showError();
    EXPECT_EQ(withHint.input->placeholder(), "Price");
    EXPECT_TRUE(sameColor(withHint.input->attributedPlaceholder()->attributesAtIndex(0).foregroundColor,
                          Keelbase::ThemeState::fail()));
}

}  // namespace
