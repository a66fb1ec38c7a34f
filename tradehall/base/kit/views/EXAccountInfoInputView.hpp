#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "libs/constraints/ConstraintMaker.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "libs/rx/Observable.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITextField.hpp"
#include "tradehall/base/kit/views/base/NibBaseView.hpp"

namespace Tradehall {

// The input row of the account screens: one text field with an optional
// country block at its left, a clear button, an eye button for secrets, an
// extra action button and a line under the row that takes the accent colour
// while the field is edited. Its text goes out on `textSignal`.
class EXAccountInfoInputView : public NibBaseView, public platform::UITextFieldDelegate {
public:
    static std::shared_ptr<EXAccountInfoInputView> create();
    void layoutSubviews() override;

    std::function<void()> leftPartClick;
    bool security = false;
    const std::string& placeholder() const { return placeholder_; }
    void setPlaceholder(std::string text);
    bool showLeftSecticon = false;
    std::int64_t inputMaxLength = std::numeric_limits<std::int64_t>::max();
    std::int64_t keyboardType = 0;
    bool showClearButton = false;
    bool showActionButton = false;

    // The outlets the interface file connects.
    std::shared_ptr<platform::UIView> leftSelectView;
    std::shared_ptr<platform::UIImageView> arrowImageView;
    std::shared_ptr<platform::UILabel> countryLabel;
    std::shared_ptr<platform::UILabel> codeLabel;
    std::shared_ptr<platform::UIView> bg;
    std::shared_ptr<platform::UIView> bg1;
    std::shared_ptr<platform::UIButton> clearButton;
    std::shared_ptr<platform::UIButton> eyebutton;
    std::shared_ptr<platform::UIView> hintLine;
    std::shared_ptr<platform::UITextField> inputTextField;
    std::shared_ptr<platform::UIButton> actionButton;

    // The field's text at subscription and at every editing event; none before `onCreate`.
    const std::optional<rx::Observable<std::string>>& textSignal() const { return textSignal_; }

    // Shows or hides the country block; the field takes the room it leaves.
    void setLeftPartShown(bool shown);
    // Sets the text from code and tells every observer, as typing would.
    void setTextNotifying(const std::string& text);
    std::string text() const;

    // The tap on the country block.
    void click();

    bool textFieldShouldBeginEditing(platform::UITextField& field) override;
    bool textFieldShouldEndEditing(platform::UITextField& field) override;
    bool shouldChangeCharactersIn(platform::UITextField& field, platform::NSRange range,
                                  const std::string& replacement) override;

    // Where the field starts: beside the country block or at the row's edge.
    constraints::ConstraintPtr fieldAfterBlock;
    constraints::ConstraintPtr fieldAtEdge;

protected:
    void onCreate() override;

private:
    void applyClearRule(const std::string& text);

    std::string placeholder_;
    platform::CGFloat placeholderPoints_ = 0;
    void fitPlaceholder();
    std::optional<rx::Observable<std::string>> textSignal_;
    rx::DisposeBag bag_;
};

// The top bar of the account screens: one button that closes the screen.
class EXAccountNavigationBar : public NibBaseView {
public:
    static std::shared_ptr<EXAccountNavigationBar> create();

    const std::optional<std::string>& leftIcon() const { return leftIcon_; }
    void setLeftIcon(std::optional<std::string> name);
    std::shared_ptr<platform::UIButton> leftButton;

    void onLeftButtonAction();
    void didMoveToSuperview() override;
    platform::CGFloat barHeight() const;

protected:
    void onCreate() override;

private:
    std::optional<std::string> leftIcon_;
    constraints::ConstraintPtr height_;
};

}  // namespace Tradehall
