/*
 * Holds what the sheets for a position share: texts and checks for closing it, and a base view
 * that slides up from the bottom of the screen. A sheet is built with `buildFrame`, then
 * `buildHeader`, then `placeDashline`; these fill `containView`, which starts out below the screen
 * edge. `show` attaches the sheet to the window and animates the body's bottom offset to 0, and
 * `dismissSelf` runs the same movement backwards before removing it. Both directions go through
 * `setBodyBottom`, so the body's position is held by a single constraint.
 */
#include "swap/positions/EXPositionSheetParts.hpp"

#include "keelbase/foundation/RiseFallColor.hpp"
#include "keelbase/foundation/TextJoin.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/extensions/UIViewDashLine.hpp"
#include "keelbase/ui/extensions/UIViewGeometry.hpp"
#include "keelbase/ui/presenter/EXCommonAlert.hpp"
#include "keelbase/ui/presenter/EXUIDatasource.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/animation/UIViewAnimation.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/graphics/UIBezierPath.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/formula/EXSAmountUnits.hpp"
#include "swap/maths/EXSDecimalText.hpp"
#include "swap/models/EXContractsModel.hpp"
#include "swap/ui/EXSGeometry.hpp"
#include "swap/ui/EXSUIKitExtensions.hpp"
#include "swap/ui/EXWindowAlert.hpp"

namespace Swap {

using constraints::ConstraintMaker;
using constraints::of;

std::string positionModeAndLeverage(const EXSwapPositionModel& position) {
    return Keelbase::joinedText(introduce(position.openType()), leverageText(position.leverageLevel));
}

// Both branches set text and colour, so a label that goes from a coloured estimate back to none
// doesn't keep the old colour. The medium label colour is also the fallback passed for an estimate
// that neither rises nor falls.
void showCloseEstimate(platform::UILabel& label, const std::optional<std::string>& estimate,
                       const std::string& marginCoin) {
    if (!estimate) {
        label.setText(std::string(kNoValue));
        label.setTextColor(Keelbase::ThemeLabel::colorMedium());
        return;
    }
    label.setText(Keelbase::joinedText(*estimate, marginCoin));
    label.setTextColor(Keelbase::RiseFallColor::color(riseFallOf(*estimate), Keelbase::ThemeLabel::colorMedium()));
}

// Takes the key of the explanation, not its text; the title is the same for every caller.
void showEstimateExplanation(const std::string& messageKey) {
    auto alert = Keelbase::EXCommonAlert::create();
    const auto& texts = Keelbase::EXUIDatasource::shared();
    alert->configAlert(nullptr, EXLanguageTools::getString("cp_expected_profit_and_loss"),
                       EXLanguageTools::getString(messageKey), true, texts.cancelTitle, texts.confirmTitle,
                       texts.alertOnlyBtnTitle, std::nullopt, std::nullopt, std::nullopt, true,
                       [](Keelbase::BottomBtnType) { EXWindowAlert::shared().dissmiss(); });
    auto& window = EXWindowAlert::shared();
    // The alert has to be in the window before it is constrained, because `equalToSuperview` needs
    // a superview to refer to.
    window.show(alert);
    of(alert).makeConstraints([](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(16);
        make.right().equalToSuperview().offset(-16);
        make.centerY().equalToSuperview();
    });
}

// Returns the message for the first check that fails, or nothing when the close may be sent. The
// order decides which message appears: price, then volume, then the limits in whole contracts. The
// price is looked at only for a limit order, so it may be empty for other types.
std::optional<std::string> closeRefusal(const std::string& price, EXSwapMarketOrderPriceType priceType,
                                        const std::string& volume, const EXSwapPositionModel& position) {
    if (priceType == EXSwapMarketOrderPriceType::limitPrice && (!exsStrictDouble(price) || !greaterThan(price, "0")))
        return EXLanguageTools::getString("cp_overview_text50");
    // The text must read as a number before it is compared, so empty or malformed input is refused
    // here and never reaches the conversion to contracts.
    if (!exsStrictDouble(volume) || !greaterThan(volume, "0")) return EXLanguageTools::getString("cp_close_tip_volume");
    const EXContractsModel* contract = position.ex_contractInfo();
    if (!contract) return EXLanguageTools::getString("cp_close_tip_volume");
    // Only whole contracts are closed: a volume that comes to less than one is refused, not sent as 0.
    const std::string contracts = exs_decimalString(orignVolum(*contract, volume), 0);
    if (!greaterThan(contracts, "0")) return EXLanguageTools::getString("cp_close_tip_too_small");
    // Compared in contracts, not in the unit typed. With a `canCloseVolume` of 10, a volume that
    // comes to 10 passes and one that comes to 11 is refused.
    if (greaterThan(contracts, position.canCloseVolume)) return EXLanguageTools::getString("cp_close_tip_too_large");
    return std::nullopt;
}

EXSPositionSheet::EXSPositionSheet(const platform::CGRect& frame, platform::CGFloat bodyHeight)
    : platform::UIView(frame), bodyHeight_(bodyHeight) {}

// Call it once a `shared_ptr` owns the sheet, not from a constructor, because the button handler
// needs `shared_from_this`.
void EXSPositionSheet::buildFrame() {
    containView->setBackgroundColor(Keelbase::ThemeView::alertBg());
    addSubview(closeBtn);
    addSubview(containView);
    const platform::CGFloat height = bodyHeight_;
    // The button fills the area above the body, so a tap outside the body closes the sheet. On a
    // screen 800 high with a body of 500 it covers the top 300.
    of(closeBtn).makeConstraints([height](ConstraintMaker& make) {
        make.left().right().top().equalToSuperview();
        make.height().equalTo(EXS_SCREEN_HEIGHT() - height);
    });
    // The body starts a full height below the bottom edge, out of view; `show` later moves it up
    // through this same bottom constraint.
    of(containView).makeConstraints([height](ConstraintMaker& make) {
        make.left().right().equalToSuperview();
        make.height().equalTo(height);
        make.bottom().equalToSuperview().offset(height);
    });
    // The sheet owns the button and its handler, so the handler keeps only a weak pointer; a
    // strong one would keep the sheet alive for good.
    std::weak_ptr<EXSPositionSheet> weak = std::static_pointer_cast<EXSPositionSheet>(shared_from_this());
    closeBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->cancel();
        },
        platform::UIControlEventTouchUpInside);
}

// Fills the top of `containView`. The other header parts are placed relative to the title or the
// tag below it, so `top` moves the whole header, while `tagGap` and `tagHeight` affect only the
// tag row.
void EXSPositionSheet::buildHeader(const std::string& titleKey, platform::CGFloat top, platform::CGFloat tagGap,
                                   platform::CGFloat tagHeight) {
    titleLabel->setText(EXLanguageTools::getString(titleKey));
    for (const auto& label : {titleLabel, nameLabel}) {
        label->setFont(Keelbase::ThemeFont::H3Bold());
        label->setTextColor(Keelbase::ThemeLabel::colorLite());
    }
    cancelButton = exs_sheetCancelButton();
    dealTypeLabel->setFont(Keelbase::ThemeFont::MinimumRegular());
    dealTypeLabel->layer()->setCornerRadius(2);
    dealTypeLabel->setClipsToBounds(true);
    dealTypeLabel->setTextAlignment(platform::NSTextAlignment::center);
    contractTypeLabel->setFont(Keelbase::ThemeFont::SecondaryBold());
    contractTypeLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    contractTypeLabel->setTextAlignment(platform::NSTextAlignment::center);
    // The list type is spelled out because the parts are pointers to different view classes, from
    // which a plain braced list can't deduce one common type. `dashlineLabel` is added here but
    // gets its position only from `placeDashline`.
    for (const auto& part : std::initializer_list<std::shared_ptr<platform::UIView>>{
             titleLabel, nameLabel, cancelButton, dealTypeLabel, contractTypeLabel, dashlineLabel})
        containView->addSubview(part);
    of(titleLabel).makeConstraints([top](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(16);
        make.top().equalToSuperview().offset(top);
    });
    of(nameLabel).makeConstraints([this](ConstraintMaker& make) {
        make.left().equalTo(of(titleLabel).right()).offset(5);
        make.centerY().equalTo(titleLabel);
    });
    of(cancelButton).makeConstraints([this](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-16);
        make.centerY().equalTo(titleLabel);
    });
    of(dealTypeLabel).makeConstraints([this, tagGap, tagHeight](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(16);
        make.top().equalTo(of(titleLabel).bottom()).offset(tagGap);
        make.height().equalTo(tagHeight);
    });
    of(contractTypeLabel).makeConstraints([this](ConstraintMaker& make) {
        make.left().equalTo(of(dealTypeLabel).right()).offset(4);
        make.centerY().equalTo(dealTypeLabel);
    });
    std::weak_ptr<EXSPositionSheet> weak = std::static_pointer_cast<EXSPositionSheet>(shared_from_this());
    cancelButton->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->cancel();
        },
        platform::UIControlEventTouchUpInside);
}

// Draws no line itself: it only gives the dash view its place and width, and `layoutSubviews`
// draws into it. Call it after `buildHeader`, with a caption already inside the sheet, so that the
// two views share an ancestor.
void EXSPositionSheet::placeDashline(const std::shared_ptr<platform::UIView>& caption) {
    of(dashlineLabel).makeConstraints([caption](ConstraintMaker& make) {
        make.left().right().equalTo(caption);
        make.top().equalTo(of(caption).bottom()).offset(1);
        make.height().equalTo(1);
    });
}

void EXSPositionSheet::layoutSubviews() {
    platform::UIView::layoutSubviews();
    // The rounded top is cut from the body's laid-out size, never from an empty one.
    Keelbase::roundCorners(*containView, platform::UIRectCornerTopLeft | platform::UIRectCornerTopRight, 10);
    Keelbase::drawDashLine(*dashlineLabel, 4, 2, Keelbase::ThemeLabel::colorMedium());
}

// Changes only the bottom constraint made in `buildFrame`, which must have run before. An offset
// equal to the body height hides the body below the edge, and 0 sets it flush with the bottom. The
// caller has to lay out afterwards for the move to be seen.
void EXSPositionSheet::setBodyBottom(platform::CGFloat offset) {
    constraints::updateConstraints(
        containView, [offset](ConstraintMaker& make) { make.bottom().equalToSuperview().offset(offset); });
}

// Waits 0.1 seconds on the main queue and holds the sheet weakly meanwhile, so the caller must
// keep its pointer until then; a sheet released earlier is never shown.
void EXSPositionSheet::show() {
    std::weak_ptr<EXSPositionSheet> weak = std::static_pointer_cast<EXSPositionSheet>(shared_from_this());
    platform::DispatchQueue::main().asyncAfter(0.1, [weak] {
        auto self = weak.lock();
        auto window = newKeyWindow();
        if (!self || !window) return;
        showInWindow(self);
        // Stops if the sheet was not attached, since there would be nothing to animate in.
        if (!self->superview()) return;
        // Fixes the starting point: full window size, body hidden, laid out at once. Without this
        // layout pass the animation would begin from whatever frames the views had before.
        self->setFrame(window->bounds());
        self->setBodyBottom(self->bodyHeight_);
        self->layoutIfNeeded();
        platform::UIViewAnimation::animate(0.25, [self] {
            self->setBodyBottom(0);
            // Constraint changes show only when layout runs, so it has to run inside the animation
            // block for the body to slide instead of jump.
            self->layoutIfNeeded();
        });
    });
}

// Both the area above the body and the header's cancel button end here.
void EXSPositionSheet::cancel() {
    dismissSelf();
}

// The blocks hold the sheet strongly, so it survives until the animation is over even if its owner
// lets go. The superview is taken at the start, so the fade and the removal act on the same view.
void EXSPositionSheet::dismissSelf() {
    auto self = std::static_pointer_cast<EXSPositionSheet>(shared_from_this());
    auto mask = superview();
    platform::UIViewAnimation::animate(
        0.25,
        [self, mask] {
            if (mask) mask->setBackgroundColor(platform::UIColor::clearColor());
            self->setBodyBottom(self->bodyHeight_);
            self->layoutIfNeeded();
        },
        [self, mask](bool) {
            // A superview tagged as the window mask is removed together with the sheet inside it.
            // Any other superview belongs to someone else and stays; only the sheet leaves it.
            if (mask && mask->tag() == kWindowMaskTag)
                mask->removeFromSuperview();
            else
                self->removeFromSuperview();
            // Called last, when the sheet is already off the screen, so the callback can put up
            // something else. It is optional.
            if (self->dissmiss) self->dissmiss();
        });
}

}  // namespace Swap
