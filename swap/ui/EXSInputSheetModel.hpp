/*
 * Holds the values that describe one row of a sheet, with a factory that fills most of them in a
 * single call. The members are public and stay changeable after creation.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/UITextField.hpp"

namespace Swap {

enum class EXSSheetFieldItemlStyle { input, sms, paste };

// One row of an input sheet: title, placeholder, keyboard, privacy and
// title modes, unit.
class EXSInputSheetModel {
public:
    // Empty until someone assigns it. Calling an empty std::function throws, so test it before the
    // call.
    std::function<void()> clickBlock;
    std::string title;
    std::string inputText;
    std::string inputPlaceHoloder;
    EXSSheetFieldItemlStyle type = EXSSheetFieldItemlStyle::input;
    platform::UIKeyboardType keyboard = platform::UIKeyboardType::defaultType;
    std::string key;
    bool enablePrivacy = false;
    bool enableTitleMode = false;
    std::string unit;

    // The strings come in by value and are moved into the model, so temporaries are not copied.
    // The tap block and the title mode are not parameters: a new row has no block and title mode
    // off until the caller sets them on the returned object.
    static std::shared_ptr<EXSInputSheetModel> setModel(std::string title, std::string key, std::string inputText,
                                                        std::string placeHolder, EXSSheetFieldItemlStyle type,
                                                        bool privacyMode, platform::UIKeyboardType keyBoard,
                                                        std::string unit) {
        auto model = std::make_shared<EXSInputSheetModel>();
        model->title = std::move(title);
        model->key = std::move(key);
        model->inputText = std::move(inputText);
        model->inputPlaceHoloder = std::move(placeHolder);
        model->type = type;
        model->enablePrivacy = privacyMode;
        model->keyboard = keyBoard;
        model->unit = std::move(unit);
        return model;
    }
};

}  // namespace Swap
