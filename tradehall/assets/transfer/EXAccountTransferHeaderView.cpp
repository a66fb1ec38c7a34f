/*
 * Builds the from/to block of the transfer form and its two account rows, and answers which row is
 * the source. A builder function creates the subviews and constraints of a view, registered under
 * its nib name by `create()`; `onCreate` then styles and wires what the builder made. A tap on a
 * choosable row travels from the row's button to the header and on to the owner's callback. A swap
 * moves the upper row inside the stack and flips `upsideDown`, while the row pointers and their
 * account kinds stay put, so `sourceType` and `destinationType` depend on that flag.
 */
#include "tradehall/assets/transfer/EXAccountTransferHeaderView.hpp"

#include <numbers>

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/animation/UIViewAnimation.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIStackView.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/kit/fields/SvgIconImage.hpp"

namespace Tradehall {

namespace {

using constraints::ConstraintMaker;

// Height of one account row in points. The stack is fixed at 2 * 48 = 96 and shares it equally, so
// a third row would need that factor changed too.
constexpr double kTransferRowHeight = 48;

// Title on the left, arrow on the right, a button over the whole row.
std::shared_ptr<platform::UIView> buildTransferSelector(NibBaseView& owner) {
    // The cast is unchecked: it holds because this builder is registered under the selector's own
    // nib name and nowhere else here.
    auto& row = static_cast<EXAccountTransferSelectorView&>(owner);
    auto content = platform::UIView::create(platform::CGRect{});
    row.titleLabel = std::make_shared<platform::UILabel>(platform::CGRect{});
    row.iconView = std::make_shared<platform::UIImageView>(platform::CGRect{});
    row.tapBtn = platform::UIButton::create();
    content->addSubview(row.titleLabel);
    content->addSubview(row.iconView);
    // Added last, so it lies above the title and the arrow and takes the touches of the whole row.
    content->addSubview(row.tapBtn);
    constraints::makeConstraints(row.titleLabel, [&](ConstraintMaker& make) {
        make.left().equalTo(content).offset(12);
        make.centerY().equalTo(content);
        // A long account title stops 8 points before the arrow. Hiding the arrow does not remove
        // it from the layout, so that space stays reserved in a row that can't be chosen.
        make.right().lessThanOrEqualTo(constraints::of(row.iconView).left()).offset(-8);
    });
    constraints::makeConstraints(row.iconView, [&](ConstraintMaker& make) {
        make.right().equalTo(content).offset(-12);
        make.centerY().equalTo(content);
        make.size().equalTo(platform::CGSize{12, 12});
    });
    // The row's height is the stack's share: two rows fill the header's column.
    constraints::makeConstraints(row.tapBtn, [&](ConstraintMaker& make) { make.edges().equalTo(content); });
    return content;
}

// The marker and the two labels on the left, the stacked rows in the middle,
// the swap button on the right.
std::shared_ptr<platform::UIView> buildTransferHeader(NibBaseView& owner) {
    auto& header = static_cast<EXAccountTransferHeaderView&>(owner);
    auto content = platform::UIView::create(platform::CGRect{});
    header.leftView = platform::UIView::create(platform::CGRect{});
    header.transferIcon = std::make_shared<platform::UIImageView>(platform::CGRect{});
    header.fromTitle = std::make_shared<platform::UILabel>(platform::CGRect{});
    header.toTitle = std::make_shared<platform::UILabel>(platform::CGRect{});
    header.exchangeBtn = platform::UIButton::create();
    header.fromAccountView = EXAccountTransferSelectorView::create();
    header.toAccountView = EXAccountTransferSelectorView::create();
    header.container = std::make_shared<platform::UIStackView>(platform::CGRect{});
    header.container->setAxis(platform::UILayoutConstraintAxis::vertical);
    header.container->setDistribution(platform::UIStackViewDistribution::fillEqually);
    // This order sets the stack indexes that `swapAccounts` works with: the from row starts at 0
    // and the to row at 1.
    header.container->addArrangedSubview(header.fromAccountView);
    header.container->addArrangedSubview(header.toAccountView);
    content->addSubview(header.leftView);
    header.leftView->addSubview(header.transferIcon);
    header.leftView->addSubview(header.fromTitle);
    header.leftView->addSubview(header.toTitle);
    content->addSubview(header.container);
    content->addSubview(header.exchangeBtn);
    constraints::makeConstraints(header.leftView, [&](ConstraintMaker& make) {
        make.left().top().bottom().equalTo(content);
        make.width().equalTo(64);
    });
    constraints::makeConstraints(header.transferIcon, [&](ConstraintMaker& make) {
        make.left().equalTo(header.leftView).offset(12);
        make.centerY().equalTo(header.leftView);
        make.size().equalTo(platform::CGSize{8, 40});
    });
    constraints::makeConstraints(header.fromTitle, [&](ConstraintMaker& make) {
        make.left().equalTo(constraints::of(header.transferIcon).right()).offset(8);
        make.centerY().equalTo(header.fromAccountView);
    });
    constraints::makeConstraints(header.toTitle, [&](ConstraintMaker& make) {
        make.left().equalTo(header.fromTitle);
        make.centerY().equalTo(header.toAccountView);
    });
    constraints::makeConstraints(header.container, [&](ConstraintMaker& make) {
        make.left().equalTo(constraints::of(header.leftView).right());
        make.top().bottom().equalTo(content);
        make.right().equalTo(constraints::of(header.exchangeBtn).left()).offset(-8);
        // The stack is also tied to the top and bottom of `content`, so this one height gives the
        // whole header its 96 points.
        make.height().equalTo(2 * kTransferRowHeight);
    });
    constraints::makeConstraints(header.exchangeBtn, [&](ConstraintMaker& make) {
        make.right().equalTo(content).offset(-12);
        make.centerY().equalTo(content);
        make.size().equalTo(platform::CGSize{32, 32});
    });
    return content;
}

}  // namespace

std::shared_ptr<EXAccountTransferSelectorView> EXAccountTransferSelectorView::create() {
    // The builder has to be registered before the view is created by name; the check keeps later
    // rows from registering it again.
    if (!NibBaseView::hasNib("EXAccountTransferSelectorView"))
        NibBaseView::registerNib("EXAccountTransferSelectorView", buildTransferSelector);
    return NibBaseView::create<EXAccountTransferSelectorView>();
}

EXAccountTransferSelectorView::EXAccountTransferSelectorView(const platform::CGRect& frame) : NibBaseView(frame) {}

void EXAccountTransferSelectorView::onCreate() {
    // A row starts locked, with no arrow, until the header's `setAccountCount` opens it.
    enableTap = false;
    iconView->setHidden(true);
    iconView->setImage(Keelbase::UIImageTheme::themeImageNamed("dropdown"));
    titleLabel->setFont(Keelbase::ThemeFont::HeadMedium());
    titleLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    // The button and the sheet subscription both keep their closures, so a strong pointer here
    // would make the row keep itself alive. `shared_from_this` also needs a shared owner, which is
    // why this is done here and not in the constructor.
    std::weak_ptr<EXAccountTransferSelectorView> weak =
        std::static_pointer_cast<EXAccountTransferSelectorView>(shared_from_this());
    tapBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->didTapped();
        },
        platform::UIControlEventTouchUpInside);
    // The subject is shared by the whole app's sheets, so a row also hears about sheets it did not
    // open. Locked rows ignore it, as their arrow is hidden and was not turned.
    disposeBag_.insert(Keelbase::KeelbaseAlert::sheetCloseSubject().subscribe([weak](bool up) {
        auto self = weak.lock();
        if (self && self->enableTap) self->turnArrow(up);
    }));
}

void EXAccountTransferSelectorView::turnArrow(bool up) {
    auto icon = iconView;
    platform::UIViewAnimation::animate(0.2, [icon, up] {
        // Both transforms are absolute, so calling this twice with the same value doesn't turn the
        // arrow further: up is half a turn from the drawn position, down is the drawn position
        // itself.
        icon->setTransform(up ? platform::CGAffineTransform::rotation(std::numbers::pi)
                              : platform::CGAffineTransform::identity());
    });
}

void EXAccountTransferSelectorView::didTapped() {
    // The button covers the row even when the row is locked, so the tap is refused here. The arrow
    // turns before the callback runs; turning it back is left to the sheet subscription in
    // `onCreate`.
    if (!enableTap) return;
    turnArrow(true);
    if (onSelectorTapped) onSelectorTapped();
}

std::shared_ptr<EXAccountTransferHeaderView> EXAccountTransferHeaderView::create() {
    if (!NibBaseView::hasNib("EXAccountTransferHeaderView"))
        NibBaseView::registerNib("EXAccountTransferHeaderView", buildTransferHeader);
    return NibBaseView::create<EXAccountTransferHeaderView>();
}

EXAccountTransferHeaderView::EXAccountTransferHeaderView(const platform::CGRect& frame) : NibBaseView(frame) {}

void EXAccountTransferHeaderView::onCreate() {
    setBackgroundColor(platform::UIColor::clearColor());
    transferIcon->setImage(svgIconImage("assets_indicationpoint", true));
    exchangeBtn->setImage(svgIconImage("assets_accounttransfer", false), platform::UIControlStateNormal);
    for (const auto& [label, key] :
         {std::pair{fromTitle, "transfer_text_from"}, std::pair{toTitle, "transfer_text_to"}}) {
        label->setFont(Keelbase::ThemeFont::BodyRegular());
        label->setTextColor(Keelbase::ThemeLabel::colorMedium());
        label->setText(Keelbase::localized(key));
    }
    std::weak_ptr<EXAccountTransferHeaderView> weak =
        std::static_pointer_cast<EXAccountTransferHeaderView>(shared_from_this());
    // One handler serves both rows and does not say which was tapped, which is enough because
    // `setAccountCount` leaves at most one row open. The owner's callback is looked up at tap
    // time, so it may be set after the header is created.
    auto tapped = [weak] {
        auto self = weak.lock();
        if (self && self->onTransferTapCallback) self->onTransferTapCallback();
    };
    fromAccountView->onSelectorTapped = tapped;
    toAccountView->onSelectorTapped = tapped;
    exchangeBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->exchangeBtnAction();
        },
        platform::UIControlEventTouchUpInside);
}

void EXAccountTransferHeaderView::setAccountCount(bool upperChoosable) {
    const auto kinds = EXAppConfigManager::shared()->transferAccountTypes().size();
    auto& choosable = upperChoosable ? fromAccountView : toAccountView;
    // The other row is locked explicitly, because an earlier call with the opposite flag may have
    // opened it.
    auto& fixed = upperChoosable ? toAccountView : fromAccountView;
    // For a whole count, `> 2` and `< 3` are exact opposites, so the arrow shows just when the row
    // takes taps. With 2 kinds there is a single counter account and nothing to choose; with 3 the
    // row opens. Change both tests together.
    choosable->enableTap = kinds > 2;
    choosable->iconView->setHidden(kinds < 3);
    fixed->enableTap = false;
    fixed->iconView->setHidden(true);
}

void EXAccountTransferHeaderView::exchangeBtnAction() {
    swapAccounts();
}

void EXAccountTransferHeaderView::swapAccounts() {
    // The old flag tells where the from row goes. First swap: the flag was false, so the row goes
    // to index 1 and the order is to, from. Second swap: the flag was true, so it goes back to
    // index 0.
    const bool backOnTop = upsideDown;
    upsideDown = !upsideDown;
    auto stack = container;
    auto from = fromAccountView;
    platform::UIViewAnimation::animate(0.3, [stack, from, backOnTop] {
        // Taking the row out first leaves one row in the stack, so index 0 means above it and 1
        // below it. The layout pass must run inside the block for the move to be animated.
        stack->removeArrangedSubview(from);
        stack->insertArrangedSubview(from, backOnTop ? 0 : 1);
        stack->layoutIfNeeded();
    });
    // Called after the flag has flipped, so a handler that asks for `sourceType` already gets the
    // new direction.
    if (onTransferUpsidedownCallback) onTransferUpsidedownCallback(upsideDown);
}

std::optional<EXAccountType> EXAccountTransferHeaderView::sourceType() const {
    // With spot in the from row and OTC in the to row, the source is spot; after a swap it is OTC.
    // The result is empty while the row in question has no account kind, and callers have to check
    // for that.
    return upsideDown ? toAccountView->accountType : fromAccountView->accountType;
}

std::optional<EXAccountType> EXAccountTransferHeaderView::destinationType() const {
    return upsideDown ? fromAccountView->accountType : toAccountView->accountType;
}

}  // namespace Tradehall
