#pragma once

#include <memory>
#include <string>

#include "keelbase/ui/fields/InputField.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/NSLayoutConstraint.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITextField.hpp"
#include "swap/ui/EXSTextFieldStyle.hpp"

namespace Swap {

// The framework's kind of the kit's input field, laid out from its interface
// file: a title over the input, a base line that shows the editing
// highlight, an eye button and an extra label. Typing follows the
// framework's rule; the placeholder takes the shade that reads on the page.
// Create with `EXSTextField::create()`.
class EXSTextField : public Keelbase::InputField, public EXSTextFieldConfigurable {
public:
    static std::shared_ptr<EXSTextField> create(const platform::CGRect& frame = platform::CGRect{});
    explicit EXSTextField(const platform::CGRect& frame = platform::CGRect{});

    static constexpr platform::CGFloat rightMargin = 25;
    static constexpr platform::CGFloat topMargin = 22;
    static constexpr platform::CGFloat bottomMargin = 24;

    // The kit's input and line, under the names the interface file gives them.
    const std::shared_ptr<platform::UITextField> input;
    const std::shared_ptr<platform::UIView> baseLine;
    platform::NSLayoutConstraintPtr inputRightMargin;
    platform::NSLayoutConstraintPtr topMarginConsaint;
    std::shared_ptr<platform::UIButton> privacyBtn;
    std::shared_ptr<platform::UILabel> extraLabel;
    rx::DisposeBag disposebg;
    // The eye button toggles hidden entry only when this is on.
    bool enablePrivacyModel = false;
    bool enableTitleModel = false;

    void privacyDidTap(platform::UIButton& sender);

    bool shouldChangeCharactersIn(platform::UITextField& field, platform::NSRange range,
                                  const std::string& replacement) override;
    std::shared_ptr<platform::UITextField> baseField() const override { return input_; }
    std::shared_ptr<platform::UIView> baseHighlight() const override { return baseLine_; }

    void onCreate() override;

protected:
    // Loads the interface file into the field.
    void placeParts() override;
};

}  // namespace Swap
