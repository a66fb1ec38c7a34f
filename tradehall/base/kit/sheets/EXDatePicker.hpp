#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/NSLayoutConstraint.hpp"
#include "platform/ui/UIButton.hpp"

namespace Tradehall {

// The wheel that picks a date (seconds since 1970) within optional bounds.
class EXDateWheel : public platform::UIView {
public:
    enum class Mode { dateAndTime, date, time };
    static std::shared_ptr<EXDateWheel> create() { return std::make_shared<EXDateWheel>(); }

    Mode datePickerMode = Mode::dateAndTime;
    std::optional<double> minimumDate;
    std::optional<double> maximumDate;
    std::string localeIdentifier;
    platform::UIColorPtr textColor;

    double date() const { return date_; }
    // A date outside the bounds settles on the nearest bound, as a wheel does.
    void setDate(double seconds);

private:
    double date_ = 0;
};

// The bottom sheet in which a user picks one date, with cancel and confirm.
class EXDatePicker : public platform::UIView {
public:
    static std::shared_ptr<EXDatePicker> create();
    EXDatePicker();

    std::shared_ptr<platform::UIButton> cancelBtn;
    std::shared_ptr<platform::UIButton> confirmBtn;
    std::shared_ptr<EXDateWheel> datePickerView;
    std::function<void(double)> dateConfirmCallback;
    std::function<void()> dateCancelCallback;
    // Space under the buttons and the wheel: the bottom safe-area inset.
    platform::NSLayoutConstraintPtr iphonexBottom;

    void btnCancelAction();
    void confirmBtnAction();
    void layoutSubviews() override;

private:
    void onCreate();
};

}  // namespace Tradehall
