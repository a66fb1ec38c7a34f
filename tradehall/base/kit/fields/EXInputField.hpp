#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphics/UIColor.hpp"
#include "platform/ui/NSLayoutConstraint.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITextField.hpp"
#include "platform/ui/UIView.hpp"
#include "tradehall/base/kit/fields/EXBaseField.hpp"
#include "tradehall/base/kit/fields/EXTextFieldPresenter.hpp"
#include "tradehall/base/kit/fields/EXTextFieldStyle.hpp"

namespace Tradehall {

// A view placed beside the input, on its centre line: `gap` points from what
// stands before it, `width` and `height` fixed when above zero.
struct EXFieldPart {
    std::shared_ptr<platform::UIView> view;
    platform::CGFloat gap = 8;
    platform::CGFloat width = 0;
    platform::CGFloat height = 0;
};

// What sets one input field apart from another. The field owns the parts it
// is given and lays them out the same way for every kind.
struct EXInputFieldConfig {
    enum class Layout {
        // Title; [leading] input [trailing…]; the line; the labels below.
        row,
        // Input and trailing parts inside a bordered box filling the field;
        // the box is the line, its border the highlight.
        box,
        // The owner places the input and the line itself (`placeParts`).
        own,
    };
    Layout layout = Layout::row;
    // A title label (row: 20 points at the top); the input `inputTop` below the field's top.
    bool title = true;
    platform::CGFloat inputTop = 24;
    platform::CGFloat inputHeight = 40;
    // Row: a view behind the input and its parts, in this colour.
    platform::UIColorPtr band;
    std::shared_ptr<platform::UIView> leading;
    std::vector<EXFieldPart> trailing;
    // Row: up to two labels 6 points under the line: one spans the field, two
    // stand left and right.
    std::vector<std::shared_ptr<platform::UILabel>> below;
    std::optional<platform::UIKeyboardType> keyboard;
    bool secure = false;
    // Typed text in the theme's text colour rather than the text field's own.
    bool themedText = true;
    // What editing lights: the line's background, the line's or box's border
    // (always so in a box), the whole field's border, or nothing, for a field
    // that draws its own.
    enum class Highlight { line, border, fieldBorder, none };
    Highlight highlight = Highlight::line;
    // A style of its own, so its highlight colour can differ from every other field's.
    bool ownStyle = false;
};

// The one input field: its text field, the line or box that shows editing and
// errors, the typing rules, the presenter that reports editing, and the parts
// its config names. The kinds of field differ only in that config and in what
// their own buttons do.
class EXInputField : public EXBaseField, public EXTextFieldPresenterProtocol, public EXTextFieldConfigurable {
public:
    static std::shared_ptr<EXInputField> create(EXInputFieldConfig config,
                                                const platform::CGRect& frame = platform::CGRect{});
    explicit EXInputField(EXInputFieldConfig config, const platform::CGRect& frame = platform::CGRect{});

    // Present when the config asks for them.
    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::UIView> bandView;
    // The input's distance from the field's top (row layout).
    std::shared_ptr<platform::NSLayoutConstraint> topHeight;
    const EXTextFieldStylePtr style;

    const EXInputFieldConfig& config() const { return config_; }
    const EXTextFieldPresenterPtr& presenter();

    void onCreate() override;
    void setPlaceholderText(const std::string& text, platform::CGFloat fontSize) override;
    void setInputText(const std::string& text) override { configText(text); }
    void setTitleText(const std::string& text) override;

    std::shared_ptr<platform::UITextField> input() const override { return input_; }
    std::shared_ptr<platform::UIView> baseLine() const override { return baseLine_; }

    void textValueChanged(const std::string& value) override { reportValueChanged(value); }
    void inputDidBeginEditing() override { reportBeginEditing(input_.get()); }
    void inputDidEndEditing() override { reportEndEditing(); }

protected:
    // The own layout's placing of `input()` and `baseLine()`.
    virtual void placeParts() {}
    // Shows the placeholder a point smaller at a time, down to 10, until it
    // fits `room`: a narrow field takes it smaller rather than cut.
    void fitPlaceholder(platform::CGFloat room);

    // A kind that makes its own text field sets it before `onCreate`.
    std::shared_ptr<platform::UITextField> input_;
    std::shared_ptr<platform::UIView> baseLine_;

private:
    void layRow();
    void layBox();
    // Puts the trailing parts after the input; the last one ends `inset` before `end`.
    void layTrailing(platform::UIView& holder, const platform::NSLayoutXAxisAnchor& end, platform::CGFloat inset,
                     std::vector<std::shared_ptr<platform::NSLayoutConstraint>>& out);

    EXInputFieldConfig config_;
    EXTextFieldPresenterPtr presenter_;
    std::string placeholder_;
    platform::CGFloat placeholderPoints_ = 14, placeholderShown_ = 14;
};

}  // namespace Tradehall
