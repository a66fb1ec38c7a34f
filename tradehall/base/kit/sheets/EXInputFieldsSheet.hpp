#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITextField.hpp"
#include "tradehall/base/kit/fields/EXTextField.hpp"
#include "tradehall/base/kit/sheets/EXActionSheetView.hpp"

namespace Tradehall {

enum class SheetFieldItemlStyle { input, sms, paste };

// One row of the action sheet's input mode, as a feature describes it.
class EXInputSheetModel {
public:
    static std::shared_ptr<EXInputSheetModel> create() { return std::make_shared<EXInputSheetModel>(); }

    std::function<bool(const std::string&)> validBlock;
    // Whether a text lets the sheet confirm; without it any non-empty text does.
    std::function<bool(const std::string&)> validbtnEnableBlock;
    std::function<void()> clickBlock;
    std::string title;
    std::string inputText;
    std::string inputPlaceHoloder;
    SheetFieldItemlStyle type = SheetFieldItemlStyle::input;
    platform::UIKeyboardType keyboard = platform::UIKeyboardType::defaultType;
    std::string key;
    bool enablePrivacy = false;
    bool enableTitleMode = false;
    std::string unit;
    std::string errorTip;
    bool errorTipShow = false;
    // When 1 or more, longer texts are cut to this many characters.
    int maxInput = 0;

    static std::shared_ptr<EXInputSheetModel> make(const std::string& title, const std::string& key,
                                                   const std::string& inputText, const std::string& inputPlaceHoloder,
                                                   SheetFieldItemlStyle type, bool enablePrivacy,
                                                   platform::UIKeyboardType keyboard, const std::string& unit,
                                                   const std::string& errorTip);
    // The verification-code rows the signed-in user's security settings ask for.
    static std::vector<std::shared_ptr<EXInputSheetModel>> securityCodeFields();
};
using EXInputSheetModelPtr = std::shared_ptr<EXInputSheetModel>;

// A row of the input mode: the field its model asks for, its key and its
// latest text.
class EXInputFieldsSheet : public platform::UIView, public EXSheetFormRow {
public:
    static std::shared_ptr<EXInputFieldsSheet> create();
    EXInputFieldsSheet();

    std::shared_ptr<platform::UITextField> rxField;
    std::function<void(const std::string&)> sheetTapCallback;
    std::shared_ptr<EXTextField> inputItem = EXTextField::create();
    EXInputSheetModelPtr model;
    std::shared_ptr<platform::UILabel> errorTipLabel;
    std::optional<std::string> modelKey;
    std::optional<std::string> modelValue;
    std::shared_ptr<platform::UIView> container;
    // The height the sheet gives the row.
    platform::CGFloat fixedHeight = 52;

    void configure(const EXInputSheetModelPtr& model);

    std::optional<std::string> formKey() const override { return modelKey; }
    std::optional<std::string> formValue() const override { return modelValue; }
    platform::CGSize intrinsicContentSize() const override { return {platform::UIViewNoIntrinsicMetric, fixedHeight}; }
    void layoutSubviews() override;

private:
    void record(const std::string& text);
    std::shared_ptr<platform::UIView> field_;
};

}  // namespace Tradehall
