/*
 * Runs a sheet in which a switch turns a setting on or off and two cards choose its top or bottom
 * variant. Choices are written to EXStoreData as they are made, and setData reads them back to
 * paint the switch and cards. A card tap goes through CharSetItemView::click to the block set in
 * makeItem, which clears the other card, stores the choice and closes the sheet after a delay. The
 * owner's callback runs when the sheet is destroyed. Child views are created by their getters on
 * first use.
 */
#include "swap/ui/EXCharSetAlert.hpp"

#include <algorithm>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "keelbase/ui/extensions/UIViewGeometry.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/graphics/UIBezierPath.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/core/EXSThemeImage.hpp"
#include "swap/models/EXStoreData.hpp"
#include "swap/ui/EXAlert.hpp"
#include "swap/ui/EXSGeometry.hpp"
#include "swap/ui/EXSUIKitExtensions.hpp"

namespace Swap {

namespace charset {

using constraints::ConstraintMaker;
using constraints::of;

constexpr unsigned kAllCorners = platform::UIRectCornerTopLeft | platform::UIRectCornerTopRight |
                                 platform::UIRectCornerBottomLeft | platform::UIRectCornerBottomRight;

void storeFlag(bool value, const char* key) {
    EXStoreData::setStoreObjectAndKey(platform::Value(value), key);
}

}  // namespace charset

// --- the card ---

const std::shared_ptr<platform::UIImageView>& CharSetItemView::mainImg() {
    // Created on first use, so callers such as makeItem may set the image without caring whether
    // the card has been laid out. The other getters work alike.
    if (!mainImg_) {
        mainImg_ = platform::UIImageView::create();
        mainImg_->setContentMode(platform::UIViewContentMode::scaleAspectFill);
        // Aspect fill can draw past the view's bounds, so the overflow is clipped.
        mainImg_->setClipsToBounds(true);
    }
    return mainImg_;
}

const std::shared_ptr<platform::UIImageView>& CharSetItemView::checkImg() {
    if (!checkImg_) {
        checkImg_ = platform::UIImageView::create();
        checkImg_->setImage(svg_themeImageNamed("public_selecteds"));
        checkImg_->setContentMode(platform::UIViewContentMode::scaleAspectFit);
    }
    return checkImg_;
}

const std::shared_ptr<platform::UILabel>& CharSetItemView::titleLabel() {
    if (!titleLabel_) {
        titleLabel_ = platform::UILabel::create();
        titleLabel_->setFont(Keelbase::ThemeFont::BodyMedium());
        titleLabel_->setTextColor(Keelbase::ThemeLabel::colorMedium());
    }
    return titleLabel_;
}

const std::shared_ptr<platform::UIView>& CharSetItemView::topMaskView() {
    if (!topMaskView_) {
        topMaskView_ = platform::UIView::create();
        topMaskView_->setBackgroundColor(platform::UIColor::blackColor()->colorWithAlphaComponent(0.5));
        topMaskView_->setHidden(true);
    }
    return topMaskView_;
}

void CharSetItemView::setSubView() {
    using namespace charset;
    setBackgroundColor(Keelbase::ThemeView::alertBg());
    auto me = shared_from_this();
    addSubview(mainImg());
    addSubview(titleLabel());
    // Added after the image so that it dims the picture and the check mark inside it.
    addSubview(topMaskView());
    mainImg()->addSubview(checkImg());
    of(mainImg()).makeConstraints([&](ConstraintMaker& make) { make.left().top().right().equalTo(me).inset(2); });
    // The title is pinned to the card's bottom and the image ends 12 above it, so the image takes
    // the remaining height. In a card 213 high that is 213 - 2 - 12 - 18 = 181.
    of(titleLabel()).makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(of(mainImg()).bottom()).offset(12);
        make.bottom().centerX().equalTo(me);
        make.height().equalTo(18);
    });
    of(topMaskView()).makeConstraints([&](ConstraintMaker& make) { make.edges().equalTo(mainImg()); });
    of(checkImg()).makeConstraints([&](ConstraintMaker& make) {
        make.top().right().equalTo(mainImg());
        make.size().equalTo(platform::CGSize{24, 24});
    });
    // The card owns the recognizer, so the recognizer must not own the card.
    std::weak_ptr<CharSetItemView> weak = std::static_pointer_cast<CharSetItemView>(me);
    addGestureRecognizer(std::make_shared<platform::UITapGestureRecognizer>([weak](platform::UIGestureRecognizer&) {
        if (auto self = weak.lock()) self->click();
    }));
}

// Resets the look for the new state: enabling shows the check mark and clears the border whether
// or not the card is chosen. A caller that enables a card has to call setSelected afterwards to
// settle which one is marked.
void CharSetItemView::setCanUse(bool canUse) {
    canUse_ = canUse;
    topMaskView()->setHidden(canUse);
    checkImg()->setHidden(!canUse);
    mainImg()->layer()->setBorderWidth(0);
}

// Changes the look and the flag only. It stores nothing and does not run clickBlock, so setData
// and the other card's tap can call it without side effects.
void CharSetItemView::setSelected(bool selected) {
    selected_ = selected;
    const auto layer = mainImg()->layer();
    checkImg()->setHidden(!selected);
    if (selected) {
        layer->setBorderWidth(2);
        layer->setCornerRadius(4);
        layer->setBorderColor(Keelbase::ThemeView::highlight());
    } else {
        layer->setBorderWidth(0);
        layer->setCornerRadius(0);
    }
}

void CharSetItemView::click() {
    // While the switch is off the card ignores taps, so nothing is stored and the sheet stays
    // open.
    if (!canUse_) return;
    setSelected(true);
    charset::storeFlag(true, EXCharSetAlert::kHasSetKey);
    // Runs last, after this card is marked; the sheet's block then unmarks the other one. Tapping
    // the card already chosen takes the same path and also closes the sheet.
    if (clickBlock) clickBlock();
}

void CharSetItemView::layoutSubviews() {
    EXCOCustomBaseView::layoutSubviews();
    // Repeated at every layout, when the views have their current sizes.
    Keelbase::roundCorners(*mainImg(), charset::kAllCorners, 4);
    Keelbase::roundCorners(*topMaskView(), charset::kAllCorners, 4);
}

// --- the sheet ---

EXCharSetAlert::~EXCharSetAlert() {
    // Running it here covers every way of closing, by card, by cancel or otherwise, once per
    // sheet. It comes with the release of the last reference, not with the dismiss call, and weak
    // pointers to the sheet no longer lock by then.
    if (clickBlock) clickBlock();
}

void EXCharSetAlert::show(std::function<void()> closed) {
    // The local pointer ends with this method, and the sheet's own handlers hold it weakly, so it
    // lives on through what the presenter keeps. An empty callback is accepted, as the destructor
    // tests it.
    auto sheet = create({0, 0, Keelbase::Device_W(), kHeight});
    sheet->clickBlock = std::move(closed);
    EXAlert::showSheet(sheet, true, true, false);
}

const std::shared_ptr<platform::UILabel>& EXCharSetAlert::titleLabel() {
    if (!titleLabel_) {
        titleLabel_ = platform::UILabel::create();
        titleLabel_->setText(EXLanguageTools::getString("cp_trading_area_chart_title"));
        titleLabel_->setFont(Keelbase::ThemeFont::HeadBold());
        titleLabel_->setTextColor(Keelbase::ThemeLabel::colorLite());
    }
    return titleLabel_;
}

const std::shared_ptr<platform::UIButton>& EXCharSetAlert::switchBtn() {
    if (!switchBtn_) {
        switchBtn_ = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
        switchBtn_->setImage(svg_themeImageNamed("trade_switch_close"), platform::UIControlStateNormal);
        switchBtn_->setImage(svg_themeImageNamed("trade_switch_open"), platform::UIControlStateSelected);
        // A starting look only; setData replaces it with the stored value.
        switchBtn_->setSelected(true);
        std::weak_ptr<EXCharSetAlert> weak = std::static_pointer_cast<EXCharSetAlert>(shared_from_this());
        switchBtn_->addTarget(
            [weak](platform::UIControl&, const platform::UIEvent*) {
                if (auto self = weak.lock()) self->clickBtn();
            },
            platform::UIControlEventTouchUpInside);
    }
    return switchBtn_;
}

const std::shared_ptr<platform::UIButton>& EXCharSetAlert::cancelBtn() {
    if (!cancelBtn_) {
        cancelBtn_ = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
        cancelBtn_->setTitle(EXLanguageTools::getString("cp_overview_text56"), platform::UIControlStateNormal);
        cancelBtn_->setTitleColor(Keelbase::ThemeLabel::colorMedium(), platform::UIControlStateNormal);
        cancelBtn_->titleLabel()->setFont(Keelbase::ThemeFont::BodyMedium());
        std::weak_ptr<EXCharSetAlert> weak = std::static_pointer_cast<EXCharSetAlert>(shared_from_this());
        cancelBtn_->addTarget(
            [weak](platform::UIControl&, const platform::UIEvent*) {
                if (auto self = weak.lock()) self->cancelBtnClick();
            },
            platform::UIControlEventTouchUpInside);
    }
    return cancelBtn_;
}

std::shared_ptr<CharSetItemView> EXCharSetAlert::makeItem(const char* captionKey, const char* image, bool top) {
    auto item = CharSetItemView::create();
    item->titleLabel()->setText(EXLanguageTools::getString(captionKey));
    item->mainImg()->setImage(svg_themeImageNamed(image));
    std::weak_ptr<EXCharSetAlert> weak = std::static_pointer_cast<EXCharSetAlert>(shared_from_this());
    // The card is owned by the sheet and holds this block, so a strong capture would be a cycle.
    item->clickBlock = [weak, top] {
        // The tapped card has already marked itself in click, so clearing the opposite one leaves
        // a single card marked.
        if (auto self = weak.lock()) (top ? self->bottomItem() : self->topItem())->setSelected(false);
        // Stored even when the sheet is already gone.
        charset::storeFlag(top, kTopKey);
        // The delay leaves the new mark visible before the sheet goes. The block captures nothing,
        // so it does not depend on the sheet's lifetime.
        platform::DispatchQueue::main().asyncAfter(kCloseDelay, [] { EXAlert::dismiss(); });
    };
    return item;
}

const std::shared_ptr<CharSetItemView>& EXCharSetAlert::topItem() {
    // The last argument is both the value stored under kTopKey and the choice of which card to
    // clear: true here, false for the bottom card.
    if (!topItem_) topItem_ = makeItem("cp_set_1", "public_klineontop", true);
    return topItem_;
}

const std::shared_ptr<CharSetItemView>& EXCharSetAlert::bottomItem() {
    if (!bottomItem_) bottomItem_ = makeItem("cp_set_2", "public_klineondown", false);
    return bottomItem_;
}

void EXCharSetAlert::setSubView() {
    configSubView();
}

void EXCharSetAlert::configSubView() {
    using namespace charset;
    setBackgroundColor(Keelbase::ThemeView::alertBg());
    auto me = shared_from_this();
    auto box = frame();
    // The height is always kHeight; a width given by the caller is kept, and one of zero or less
    // becomes the screen's.
    box.size = {box.size.width > 0 ? box.size.width : Keelbase::Device_W(), kHeight};
    setFrame(box);
    // The list type is spelled out because the getters return pointers to different view classes,
    // which have no common type to deduce.
    for (const std::shared_ptr<platform::UIView>& view : std::initializer_list<std::shared_ptr<platform::UIView>>{
             titleLabel(), switchBtn(), cancelBtn(), topItem(), bottomItem()})
        addSubview(view);
    of(titleLabel()).makeConstraints([&](ConstraintMaker& make) {
        make.left().top().equalTo(me).offset(16);
        make.height().equalTo(20);
    });
    of(switchBtn()).makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(of(titleLabel()).right()).offset(8);
        make.centerY().equalTo(titleLabel());
    });
    // The button takes its fitted width up to half the screen: on a screen 375 wide, a fitted 210
    // is cut to 187.5.
    const auto fits = titleResizeSize(*cancelBtn(), 4, 8, 5, false);
    of(cancelBtn()).makeConstraints([&](ConstraintMaker& make) {
        make.right().equalTo(me).offset(-16);
        make.height().equalTo(18);
        make.centerY().equalTo(titleLabel());
        make.width().equalTo(std::min(fits.width, Keelbase::Device_W() / 2));
    });
    // The card starts at 16 + 20 + 24 = 60, the title's offset, its height and the gap. The bottom
    // offset below repeats these numbers, so a change to the title's constraints must be made
    // there as well.
    of(topItem()).makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(of(titleLabel()).bottom()).offset(24);
        make.left().equalTo(me).offset(exs_fitted(30));
        make.width().equalTo(exs_fitted(145));
        make.height().equalTo(exs_fitted(213));
        // The presenter sizes a sheet by its constraints: the rest of the height lies below the cards.
        make.bottom().equalTo(me).offset(-(kHeight - 16 - 20 - 24 - exs_fitted(213)));
    });
    of(bottomItem()).makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(of(titleLabel()).bottom()).offset(24);
        make.right().equalTo(me).offset(-exs_fitted(30));
        // Tied to the top card's width, so the two stay equal if that one changes.
        make.width().equalTo(topItem());
        make.height().equalTo(exs_fitted(213));
    });
}

void EXCharSetAlert::setData() {
    const bool open = EXStoreData::storeBool(kOpenKey);
    switchBtn()->setSelected(open);
    // setCanUse must come before setSelected, because it shows the check on both cards when open.
    // With kTopKey true, the bottom card's check appears here and is hidden again by
    // setSelected(false).
    topItem()->setCanUse(open);
    bottomItem()->setCanUse(open);
    // Off leaves the choice as it was, only dimmed.
    if (!open) return;
    const bool top = EXStoreData::storeBool(kTopKey);
    topItem()->setSelected(top);
    bottomItem()->setSelected(!top);
}

// The flipped state has to be stored before setData, which reads kOpenKey back and would otherwise
// restore the old position. Switching off thus stores false, then dims both cards, while kTopKey
// keeps the last choice for switching on again.
void EXCharSetAlert::clickBtn() {
    switchBtn()->setSelected(!switchBtn()->isSelected());
    charset::storeFlag(switchBtn()->isSelected(), kOpenKey);
    charset::storeFlag(true, kHasSetKey);
    setData();
}

void EXCharSetAlert::cancelBtnClick() {
    // Closes without undoing anything: a switch change made earlier is already stored.
    EXAlert::dismiss();
}

void EXCharSetAlert::layoutSubviews() {
    EXCOCustomBaseView::layoutSubviews();
    // Only the top corners are rounded, and again at each layout so that they follow the sheet's
    // size.
    Keelbase::roundCorners(*this, platform::UIRectCornerTopLeft | platform::UIRectCornerTopRight, 10);
    Keelbase::extSetCornerRadius(*topItem(), 4);
    Keelbase::extSetCornerRadius(*bottomItem(), 4);
}

}  // namespace Swap
