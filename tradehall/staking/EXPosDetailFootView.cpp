/*
 * Builds and drives the footer under a staking project: the rules text, the agreement toggle and
 * the apply button, placed by hand from fixed offsets. A toggle tap and a kNeedCaluclation post
 * both end in refreshEnabled, which works out the button's state again from the record, the toggle
 * and the screen's state. An apply tap passes the login, the held action and the amount checks
 * before the money action starts. The footer has to come from create(), because build() and
 * addObservers() call shared_from_this and so need an owning shared_ptr.
 */
#include "tradehall/staking/EXPosDetailFootView.hpp"

#include "keelbase/foundation/AmountText.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/network/NetworkUI.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/kit/views/alerts/EXNormalAlert.hpp"
#include "tradehall/base/kit/views/entry/EXAlert.hpp"
#include "tradehall/staking/EXPosAmounts.hpp"
#include "tradehall/staking/EXPosRulesText.hpp"

namespace Tradehall {

namespace {

std::string footText(const char* key) {
    return LanguageTools::getString(key);
}

// Side margin used by both fittingHeight and layoutSubviews: the two must wrap the rules at the
// same width, e.g. 375 - 2 * 15 = 345, or the measured height no longer fits the text.
constexpr platform::CGFloat kFootSide = 15;

}  // namespace

std::shared_ptr<EXPosDetailFootView> EXPosDetailFootView::create() {
    auto view = std::make_shared<EXPosDetailFootView>();
    view->build();
    // Comes after build(), since the kNeedCaluclation handler reads protocolButton and
    // agreeButton, which are null until then.
    view->addObservers();
    return view;
}

std::shared_ptr<platform::NSAttributedString> EXPosDetailFootView::attributedRulesText(const std::string& text) {
    return EXPosRulesText::attributedRulesText(text);
}

void EXPosDetailFootView::build() {
    setBackgroundColor(Keelbase::ThemeView::bg());
    title = platform::UILabel::create();
    title->setText(footText("pos_state_rules"));
    title->setTextColor(Keelbase::ThemeLabel::colorLite());
    title->setFont(Keelbase::ThemeFont::HeadBold());
    sepLine = platform::UIView::create();
    sepLine->setBackgroundColor(Keelbase::ThemeNav::bg());
    detail = platform::UILabel::create();
    detail->setNumberOfLines(0);
    detail->setFont(Keelbase::ThemeFont::BodyRegular());
    detail->setTextColor(Keelbase::ThemeLabel::colorMedium());
    protocolButton = platform::UIButton::create();
    protocolButton->setTitle(footText("pos_sting_potocolTitle"), platform::UIControlStateNormal);
    protocolButton->setTitle(footText("pos_sting_potocolTitle"), platform::UIControlStateSelected);
    protocolButton->setTitleColor(Keelbase::ThemeLabel::colorMedium(), platform::UIControlStateNormal);
    protocolButton->setTitleColor(Keelbase::ThemeLabel::colorMedium(), platform::UIControlStateSelected);
    protocolButton->titleLabel()->setFont(Keelbase::ThemeFont::SecondaryRegular());
    // The images follow the inverted meaning of the toggle: the normal state stands for "agreed"
    // and so carries the selected picture.
    protocolButton->setImage(Keelbase::UIImageTheme::themeImageNamed("assets_selected"),
                             platform::UIControlStateNormal);
    protocolButton->setImage(Keelbase::UIImageTheme::themeImageNamed("lineswitching_unselected"),
                             platform::UIControlStateSelected);
    protocolButton->setTitleEdgeInsets({0, 5, 0, 0});
    protocolButton->setContentHorizontalAlignment(platform::UIControlContentHorizontalAlignment::left);
    // Selected is "not agreed".
    protocolButton->setSelected(true);
    agreeButton = platform::UIButton::create();
    agreeButton->setTitle(footText("pos_sting_agree"), platform::UIControlStateNormal);
    // The brand fill's own text colour: the button colour itself would not read on it.
    agreeButton->setTitleColor(Keelbase::UIColorEx().named("bText4"), platform::UIControlStateNormal);
    agreeButton->titleLabel()->setFont(Keelbase::ThemeFont::HeadRegular());
    agreeButton->layer()->setCornerRadius(4);
    // A new footer has no record, amount or agreement yet, so apply starts disabled until
    // refreshEnabled finds all of them.
    setApplyEnabled(false);
    for (const auto& v :
         std::initializer_list<std::shared_ptr<platform::UIView>>{title, sepLine, detail, protocolButton, agreeButton})
        addSubview(v);
    // The footer owns both buttons and they keep these handlers, so a strong capture would form a
    // cycle and the footer would never be freed.
    std::weak_ptr<EXPosDetailFootView> weak = std::static_pointer_cast<EXPosDetailFootView>(shared_from_this());
    protocolButton->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->didClickAgreeButton();
        },
        platform::UIControlEventTouchUpInside);
    agreeButton->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->didClickPosButton();
        },
        platform::UIControlEventTouchUpInside);
}

void EXPosDetailFootView::addObservers() {
    auto self = std::static_pointer_cast<EXPosDetailFootView>(shared_from_this());
    auto& center = platform::NotificationCenter::defaultCenter();
    center.addObserver<EXPosDetailFootView>(self, "EXLoginSuccess",
                                            [](EXPosDetailFootView& footer, const platform::Notification&) {
                                                // Signing in does not resume an application; it only
                                                // has the host fetch the project again, if it has
                                                // set a callback.
                                                if (footer.reloadProject) footer.reloadProject();
                                            });
    center.addObserver<EXPosDetailFootView>(self, kNeedCaluclation,
                                            [](EXPosDetailFootView& footer, const platform::Notification& n) {
                                                // Only the presence of a string matters, and an
                                                // empty one passes. The text itself is not used, as
                                                // refreshEnabled reads the amount from state.
                                                if (!n.info<std::string>("inputValue")) return;
                                                footer.refreshEnabled();
                                            });
}

// Starts from scratch each time, so it may follow a change of any input, in any order. Without a
// state the amount is empty and apply ends disabled. With "50" typed, an offered project, the
// toggle agreed and nothing applying, apply is enabled; one more toggle tap disables it.
void EXPosDetailFootView::refreshEnabled() {
    // The amount is this screen's own, whichever detail's row posted.
    inputString = state ? state->amount : std::string();
    const bool agreed = !protocolButton->isSelected();
    // A project whose rate or limits are no figures is not offered.
    const bool offered =
        Keelbase::isTradable({enityProtocol.buyAmountMax}, {enityProtocol.gainRate, enityProtocol.buyAmountMin});
    setApplyEnabled(offered && !inputString.empty() && agreed && !(state && state->applying()));
}

// Fill and enabled flag change together, so the button cannot look active while it ignores taps.
void EXPosDetailFootView::setApplyEnabled(bool enabled) {
    agreeButton->setBackgroundColor(enabled ? Keelbase::ThemeBtn::highlight() : Keelbase::ThemeBtn::disable());
    agreeButton->setEnabled(enabled);
}

void EXPosDetailFootView::configure(const EXPosDetailProtocolEnity& record) {
    enityProtocol = record;
    detail->setAttributedText(attributedRulesText(record.details));
    if (!(record.activeStatus == 1 && record.isShowBuy == 1)) {
        // Removal is one-way: no method here adds the buttons back, so this footer stays
        // rules-only. The members still own both buttons, which keeps refreshEnabled below valid.
        agreeButton->removeFromSuperview();
        protocolButton->removeFromSuperview();
    }
    refreshEnabled();
    // New rules text changes the label's height, and everything under it is placed from that
    // height.
    setNeedsLayout();
}

// Leaves enityProtocol and the enabled state alone; with the buttons gone, hasButtons() is false
// and the height and layout drop their space.
void EXPosDetailFootView::showRulesOnly(const std::string& details) {
    detail->setAttributedText(attributedRulesText(details));
    agreeButton->removeFromSuperview();
    protocolButton->removeFromSuperview();
    setNeedsLayout();
}

void EXPosDetailFootView::didClickAgreeButton() {
    // Built as selected, the toggle turns to "agreed" on the first tap and back on the second.
    protocolButton->setSelected(!protocolButton->isSelected());
    refreshEnabled();
}

void EXPosDetailFootView::didClickPosButton() {
    // A signed-out tap ends at the login page and sends nothing; the user has to tap apply again
    // afterwards.
    if (!savedLoginToken()) {
        BusinessTools::presentLogin("");
        return;
    }
    if (!state || !state->opened()) return;
    // Held, the action says so again.
    if (state->refuseWhileHeld()) return;
    // Runs last before sending, on the amount as it stands at the tap, so an enabled button alone
    // does not let an amount through.
    if (!checkApplyAmount()) return;
    // The screen's reload, not this footer's: a reload replaces the footer.
    const auto reload = reloadProject;
    // The callback captures the reload function and not the footer, so it does not depend on the
    // footer still existing when it runs.
    state->apply([reload] {
        // The next detail's estimate starts empty too.
        EXPosDetailServer::shared().inputValue.reset();
        // The empty string has to be in the info: a post without inputValue is dropped by the
        // observer above.
        platform::NotificationCenter::defaultCenter().post(kNeedCaluclation, nullptr, {{"inputValue", std::string()}});
        auto alert = EXNormalAlert::create();
        alert->configAlert(footText("common_text_tip"), footText("pos_buy_success"), footText("alert_common_iknow"), 2);
        Keelbase::KeelbaseAlert::showAlert(alert, 20, false);
        if (reload) reload();
    });
    // Picks up applying() right after the start, so apply goes disabled without waiting for the
    // outcome.
    refreshEnabled();
}

// An empty amount is refused silently, while one the rules refuse shows their message.
bool EXPosDetailFootView::checkApplyAmount() {
    if (!state || state->amount.empty()) return false;
    // The namespace has to be spelled out: inside the class the plain name finds this member, not
    // the free function.
    const auto check = Tradehall::checkApplyAmount(enityProtocol, state->amount);
    if (!check.send) EXAlert::showFail(check.message, false);
    return check.send;
}

// Repeats the sums of layoutSubviews, so change both together. With rules 100 high: 91 above the
// text + 100 + 121 for the buttons = 312, or 91 + 100 + 15 = 206 without them.
platform::CGFloat EXPosDetailFootView::fittingHeight(platform::CGFloat width) const {
    // The huge height leaves the label unbounded, so it reports the full height of the wrapped
    // text.
    const auto text = detail->sizeThatFits({width - 2 * kFootSide, 100000});
    platform::CGFloat height = 15 + 30 + 14 + 1 + 31 + text.height;
    height += hasButtons() ? 20 + 20 + 32 + 44 + 5 : 15;
    return height;
}

void EXPosDetailFootView::layoutSubviews() {
    platform::UIView::layoutSubviews();
    const auto width = bounds().size.width;
    const platform::CGFloat inner = width - 2 * kFootSide;
    title->setFrame({kFootSide, 15, inner, 30});
    sepLine->setFrame({0, 15 + 30 + 14, width, 1});
    const auto text = detail->sizeThatFits({inner, 100000});
    const platform::CGFloat detailTop = 15 + 30 + 14 + 1 + 31;
    detail->setFrame({kFootSide, detailTop, inner, text.height});
    if (hasButtons()) {
        // With rules 100 high the toggle sits at 91 + 100 + 20 = 211 and apply at 211 + 52 = 263.
        // Apply ends at 307, which leaves the 5 that fittingHeight adds.
        const platform::CGFloat toggleTop = detailTop + text.height + 20;
        protocolButton->setFrame({kFootSide, toggleTop, inner, 20});
        agreeButton->setFrame({kFootSide, toggleTop + 20 + 32, inner, 44});
    }
}

}  // namespace Tradehall
