#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIView.hpp"

namespace Tradehall {

// A caption and a value shown as a button.
struct EXRowModel {
    std::string title;
    platform::UIColorPtr titleColor;
    platform::UIFontPtr titleFont;
    std::string action;
    platform::UIColorPtr actionColor;
    platform::UIFontPtr actionFont;

    EXRowModel();
};

class EXContactRowView : public platform::UIView {
public:
    static std::shared_ptr<EXContactRowView> create();

    std::shared_ptr<platform::UILabel> rowTitle;
    std::shared_ptr<platform::UIButton> rowActionBtn;
    std::function<void()> actionCallback;

    void configure(const EXRowModel& model);
    void layoutSubviews() override;
};

// Another user's phone number and e-mail address under a title, with a
// cancel button; a tap on the number calls it. An empty value hides its row.
class EXContactAlert : public platform::UIView {
public:
    static std::shared_ptr<EXContactAlert> create();

    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<EXContactRowView> contractPhone;
    std::shared_ptr<EXContactRowView> contractEmail;
    std::shared_ptr<platform::UIButton> cancelBtn;
    std::weak_ptr<platform::UIView> containerBg;

    // The address that calls a number: "tel://" and the number without its
    // blanks, percent-encoded; none when it holds anything but digits, "+"
    // and the separators "-", ".", "(" and ")".
    static std::optional<std::string> dialAddress(const std::string& phone);
    void configure(const std::string& phone, const std::string& email);
    void cancelAlert();
    void layoutSubviews() override;
    platform::CGSize intrinsicContentSize() const override;

private:
    void setUp();
    std::shared_ptr<platform::UIView> container_;
};

}  // namespace Tradehall
