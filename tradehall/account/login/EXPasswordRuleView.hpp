#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIView.hpp"

namespace Tradehall {

enum class EXPasswordRuleStatus { normal, error, pass };

// One line of a password checklist: a status icon and the rule's text. The
// owner judges the password; the line only shows the verdict.
class EXPasswordRuleView : public platform::UIView {
public:
    static std::shared_ptr<EXPasswordRuleView> create(const platform::CGRect& frame = platform::CGRect{});
    explicit EXPasswordRuleView(const platform::CGRect& frame);

    EXPasswordRuleStatus status() const { return status_; }
    void setStatus(EXPasswordRuleStatus status);
    void setText(const std::optional<std::string>& text);
    void setPaddings(platform::UIEdgeInsets paddings);

    static std::string imageName(EXPasswordRuleStatus status);
    const std::shared_ptr<platform::UIImageView> statusImgV = platform::UIImageView::create();
    const std::shared_ptr<platform::UILabel> textL = platform::UILabel::create();
    const std::shared_ptr<platform::UIView> contentView = platform::UIView::create();

private:
    void setupViews();
    EXPasswordRuleStatus status_ = EXPasswordRuleStatus::normal;
    platform::UIEdgeInsets paddings_{};
};

// The two registration rules on the password exactly as typed, blanks
// included, since that is the text that is sent; `normal` while it is empty.
struct EXPasswordRules {
    EXPasswordRuleStatus length = EXPasswordRuleStatus::normal;   // 8 to 20 characters
    EXPasswordRuleStatus mixture = EXPasswordRuleStatus::normal;  // and a digit and a letter
    bool allPass() const { return length == EXPasswordRuleStatus::pass && mixture == EXPasswordRuleStatus::pass; }
    static EXPasswordRules judge(const std::string& password);
};

// An account (e-mail or phone number) with white space and line breaks off
// both ends. Never for a password: it is sent as typed.
std::string trimmedAccount(const std::string& text);

}  // namespace Tradehall
