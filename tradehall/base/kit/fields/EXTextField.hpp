#pragma once

#include <memory>
#include <string>

#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/NSLayoutConstraint.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/base/kit/fields/EXInputField.hpp"

namespace Tradehall {

// The standard titled input: a title above a text field, a base line under
// it, an extra label for a hint or unit, and an eye button for passwords.
class EXTextField : public EXInputField {
public:
    static std::shared_ptr<EXTextField> create(const platform::CGRect& frame = platform::CGRect{});
    // One with its title shown from the start, the input `topMargin` down.
    static std::shared_ptr<EXTextField> titled(const platform::CGRect& frame = platform::CGRect{});
    explicit EXTextField(const platform::CGRect& frame = platform::CGRect{});

    static constexpr platform::CGFloat rightMargin = 25;
    static constexpr platform::CGFloat topMargin = 22;
    static constexpr platform::CGFloat bottomMargin = 24;

    std::shared_ptr<Keelbase::FieldDistance> inputRightMargin;
    std::shared_ptr<Keelbase::FieldDistance> topMarginConsaint;
    std::shared_ptr<platform::UIButton> privacyBtn;
    std::shared_ptr<platform::UILabel> extraLabel;
    rx::DisposeBag disposebg;

    bool enablePrivacyModel() const { return privacyModel_; }
    // Password mode: room for the eye, text hidden at once. Turning it off
    // keeps the text hidden.
    void setEnablePrivacyModel(bool enabled);
    bool enableTitleModel() const { return titleModel_; }
    // Shows the title: the input area moves down by `topMargin`.
    void setEnableTitleModel(bool enabled);
    void applyPrivacyMode();
    void privacyDidTap(platform::UIButton& sender);
    void setExtraText(const std::string& text);

    void onCreate() override;
    // Its parts placed by the arithmetic of the constraints it would hold.
    void layoutSubviews() override;
    // Whether its parts are placed directly (`Keelbase::InputField::SolvedPlacement`).
    bool placedDirectly() const { return direct_; }
    // As if typed: the rules and observers see it.
    void setInputText(const std::string& text) override;

protected:
    // The eye sits over the input's right margin, which opens only in password mode.
    void placeParts() override;

private:
    const bool direct_;
    bool privacyModel_ = false;
    bool titleModel_ = false;
};

using EXTextFieldPtr = std::shared_ptr<EXTextField>;

}  // namespace Tradehall
