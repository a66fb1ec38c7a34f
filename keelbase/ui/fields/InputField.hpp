#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphics/UIColor.hpp"
#include "platform/ui/NSLayoutConstraint.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITextField.hpp"
#include "platform/ui/UIView.hpp"
#include "keelbase/ui/extensions/FieldInput.hpp"
#include "keelbase/ui/fields/FieldConfigurable.hpp"
#include "keelbase/ui/fields/FieldPresenter.hpp"
#include "keelbase/ui/fields/FieldStyle.hpp"

namespace Keelbase {

// A distance of a field's layout that its owner moves (the input's top, a
// margin kept for a button): placed directly, a move lays the field out
// again; solved, it moves the constraint that holds it.
class FieldDistance {
public:
    FieldDistance(const std::shared_ptr<platform::UIView>& field, platform::CGFloat value);
    platform::CGFloat constant() const { return value_; }
    void setConstant(platform::CGFloat value);
    // Solved: the constraint that carries the distance.
    void carriedBy(std::shared_ptr<platform::NSLayoutConstraint> constraint);
    const std::shared_ptr<platform::NSLayoutConstraint>& constraint() const { return constraint_; }

private:
    std::weak_ptr<platform::UIView> field_;
    platform::CGFloat value_;
    std::shared_ptr<platform::NSLayoutConstraint> constraint_;
};

// A view whose content its owner places by arithmetic: placed again when the
// view changes size or a view in it its own size (which marks the view).
class PlacingView : public platform::UIView {
public:
    std::function<void()> place;
    void layoutSubviews() override {
        if (place) place();
    }
};

// A view placed beside the input, on its centre line: `gap` points from what
// stands before it, `width` and `height` fixed when above zero.
struct FieldPart {
    std::shared_ptr<platform::UIView> view;
    platform::CGFloat gap = 8;
    platform::CGFloat width = 0;
    platform::CGFloat height = 0;
};

// What sets one input field apart from another. The field owns the parts it
// is given and lays them out the same way for every kind.
struct InputFieldConfig {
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
    // Box: the input's distance from the box's left, the last part's (or the
    // input's) from its right.
    platform::CGFloat boxLeft = 12;
    platform::CGFloat boxRight = 12;
    // Row: a view behind the input and its parts, in this colour.
    platform::UIColorPtr band;
    std::shared_ptr<platform::UIView> leading;
    std::vector<FieldPart> trailing;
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
    // A style of its own, so its highlight colour can differ from every other
    // field's; the owner's kind of field makes it.
    bool ownStyle = false;
    // The placeholder's shade when editing begins.
    PlaceholderShade placeholderShade = PlaceholderShade::asGiven;
    // What the presenter offers besides the events.
    FieldPresenterOptions presenterOptions;
};

// The one input field: its text field, the line or box that shows editing and
// errors, the presenter that reports editing, and the parts its config names.
// The kinds of field differ only in that config, in the style they are given
// and in what their own buttons do; what may be typed is the delegate's rule
// of the kind (`shouldChangeCharactersIn`). Subclasses build in `onCreate`,
// which `make` runs once.
class InputField : public platform::UIView, public FieldInput, public TextFieldEventTarget {
public:
    InputField(InputFieldConfig config, std::shared_ptr<FieldStyle> style,
               const platform::CGRect& frame = platform::CGRect{});

    // Present when the config asks for them.
    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::UIView> bandView;
    // The input's distance from the field's top (row layout).
    std::shared_ptr<FieldDistance> topHeight;
    const std::shared_ptr<FieldStyle> style;

    const InputFieldConfig& config() const { return config_; }
    const std::shared_ptr<FieldPresenter>& presenter();

    // The set-up; subclasses call the base first.
    virtual void onCreate();
    // The row and the box place their parts here, by the arithmetic their
    // constraints would solve to: a form of many fields spends no solve on them.
    void layoutSubviews() override;
    // A box placed directly is as large as its input and parts make it, as
    // its constraints would have it where nothing else sizes the field.
    platform::CGSize intrinsicContentSize() const override;

    // While one lives, the fields made on this thread hold their parts by
    // constraints instead, as the reference the direct placing is held to.
    struct SolvedPlacement {
        SolvedPlacement();
        ~SolvedPlacement();
        SolvedPlacement(const SolvedPlacement&) = delete;
        SolvedPlacement& operator=(const SolvedPlacement&) = delete;
        bool was;
    };
    // Whether a `SolvedPlacement` lives on this thread: the other fields that
    // place their parts directly ask it when they are made.
    static bool solvedPlacementAsked();
    // Whether this field's parts are held by constraints.
    bool solvedPlacement() const { return solved_; }
    // Text operations forms use without knowing the kind.
    virtual void setPlaceholderText(const std::string& text, platform::CGFloat fontSize);
    virtual void setInputText(const std::string& text) { setTextAsTyped(*input_, text); }
    virtual void setTitleText(const std::string& text);

    std::shared_ptr<platform::UITextField> input() const { return input_; }
    std::shared_ptr<platform::UIView> baseLine() const { return baseLine_; }

    void textValueChanged(const std::string& value) override { reportValueChanged(value); }
    void inputDidBeginEditing() override { reportBeginEditing(input_.get()); }
    void inputDidEndEditing() override { reportEndEditing(); }

protected:
    // Makes a kind's view and runs its set-up once.
    template <typename T, typename... Args>
    static std::shared_ptr<T> make(Args&&... args) {
        auto view = std::make_shared<T>(std::forward<Args>(args)...);
        view->onCreate();
        return view;
    }

    // What the fields do when editing starts: the placeholder back in
    // "label.colorDark" at 14 points, then the begin callback.
    void reportBeginEditing(platform::UITextField* input);
    void reportValueChanged(const std::string& value) { tellValueChanged(value); }
    void reportEndEditing() { tellEndEditing(); }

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
    void placeRow();
    // The box's input and parts, in the box's own bounds.
    void placeInBox();
    // The input from `left` and the trailing parts after it within `room`, on one centre line.
    void placeAlong(platform::CGFloat left, platform::CGFloat room, platform::CGFloat top, platform::CGFloat height);
    // Puts the trailing parts after the input; the last one ends `inset` before `end`.
    void layTrailing(platform::UIView& holder, const platform::NSLayoutXAxisAnchor& end, platform::CGFloat inset,
                     std::vector<std::shared_ptr<platform::NSLayoutConstraint>>& out);

    InputFieldConfig config_;
    const bool solved_;
    // The box's own size as last told (direct placing).
    platform::CGSize boxOwn_{platform::UIViewNoIntrinsicMetric, platform::UIViewNoIntrinsicMetric};
    std::shared_ptr<FieldPresenter> presenter_;
    std::string placeholder_;
    platform::CGFloat placeholderPoints_ = 14, placeholderShown_ = 14;
};

}  // namespace Keelbase
