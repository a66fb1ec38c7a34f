/*
 * Shows one password rule as a status icon beside a wrapping text, and holds the helpers that trim
 * an account and judge a password. The view is built in two steps, since its layout needs shared
 * ownership that does not exist inside the constructor. judge() yields the statuses and
 * setStatus() turns a status into an icon; connecting the two is left to the caller.
 */
#include "tradehall/account/login/EXPasswordRuleView.hpp"

#include "keelbase/foundation/StringValidation.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "libs/constraints/ConstraintMaker.hpp"

namespace Tradehall {

// Use this rather than the constructor: setupViews() reaches shared_from_this() through
// setPaddings(), which works only once a shared_ptr owns the view.
std::shared_ptr<EXPasswordRuleView> EXPasswordRuleView::create(const platform::CGRect& frame) {
    auto view = std::make_shared<EXPasswordRuleView>(frame);
    view->setupViews();
    return view;
}

EXPasswordRuleView::EXPasswordRuleView(const platform::CGRect& frame) : platform::UIView(frame) {}

void EXPasswordRuleView::setupViews() {
    addSubview(contentView);
    contentView->addSubview(statusImgV);
    contentView->addSubview(textL);
    statusImgV->setContentMode(platform::UIViewContentMode::scaleAspectFit);
    textL->setFont(Keelbase::UIFontEx::regular(12));
    textL->setTextColor(Keelbase::UIColorEx().named("bText2"));
    textL->setNumberOfLines(0);
    // Must follow addSubview above, because it ties contentView to this view.
    setPaddings(paddings_);
    constraints::makeConstraints(statusImgV, [&](constraints::ConstraintMaker& make) {
        make.left().equalTo(contentView);
        make.centerY().equalTo(contentView);
        make.width().height().equalTo(10);
    });
    // The text starts 16 points in, after the icon's 10 and a gap of 6. Its top and bottom give
    // contentView its height, and the icon stays centred on that however many lines the text wraps
    // to.
    constraints::makeConstraints(textL, [&](constraints::ConstraintMaker& make) {
        make.left().equalTo(constraints::of(statusImgV).right()).offset(6);
        make.right().top().equalTo(contentView);
        make.bottom().equalTo(contentView).priority(750);
    });
}

void EXPasswordRuleView::setStatus(EXPasswordRuleStatus status) {
    status_ = status;
    statusImgV->setImage(Keelbase::UIImageTheme::themeImageNamed(imageName(status)));
}

// A missing text clears the label instead of leaving the old one.
void EXPasswordRuleView::setText(const std::optional<std::string>& text) {
    textL->setText(text.value_or(""));
}

void EXPasswordRuleView::setPaddings(platform::UIEdgeInsets paddings) {
    paddings_ = paddings;
    auto self = shared_from_this();
    // Remaking drops the earlier constraints first, so paddings can be changed repeatedly without
    // conflicts.
    constraints::remakeConstraints(contentView, [&](constraints::ConstraintMaker& make) {
        make.top().equalTo(self).offset(paddings_.top);
        make.left().equalTo(self).offset(paddings_.left);
        make.right().equalTo(self).offset(-paddings_.right);
        // Gives way when a stack folds the hidden line to nothing.
        make.bottom().equalTo(self).offset(-paddings_.bottom).priority(750);
    });
}

std::string EXPasswordRuleView::imageName(EXPasswordRuleStatus status) {
    switch (status) {
        case EXPasswordRuleStatus::normal:
            return "ic_p_normal";
        case EXPasswordRuleStatus::error:
            return "ic_p_error";
        case EXPasswordRuleStatus::pass:
            return "ic_p_pass";
    }
    return {};
}

// Only the ends are trimmed; blanks inside stay. For "  ab " first is 2 and the last non-blank is
// 3, so two characters are kept: "ab".
std::string trimmedAccount(const std::string& text) {
    const char* blanks = " \t\n\r\v\f";
    const auto first = text.find_first_not_of(blanks);
    // Empty or all-blank text ends here, so the search from the back below is certain to find a
    // character.
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

EXPasswordRules EXPasswordRules::judge(const std::string& password) {
    EXPasswordRules rules;
    // An empty password is not judged: both rules keep their initial status instead of turning to
    // error before anything is typed.
    if (password.empty()) return rules;
    const auto verdict = [](bool ok) { return ok ? EXPasswordRuleStatus::pass : EXPasswordRuleStatus::error; };
    // The two checks are independent, so one rule can pass while the other shows an error.
    rules.length = verdict(Keelbase::isValidChars8to20(password));
    rules.mixture = verdict(Keelbase::isValidRegisterPassword(password));
    return rules;
}

}  // namespace Tradehall
