/*
 * Builds a view with a picture button above a caption and passes taps on either one to a callback
 * the owner sets. The static factory makes the object and then assembles it, and the tap handlers
 * reach back through a weak pointer. Both callbacks are optional and are read at the moment of the
 * tap, so the owner may set or change them after creation.
 */
#include "tradehall/base/kit/views/empty/EmptyPageView.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/extensions/UILabelEx.hpp"
#include "keelbase/ui/extensions/UIViewGeometry.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "platform/ui/UILabel.hpp"

namespace Tradehall {

std::shared_ptr<EmptyPageView> EmptyPageView::create(const platform::CGRect& frame) {
    auto view = std::make_shared<EmptyPageView>(frame);
    // Kept out of the constructor because build() calls shared_from_this(), which works only once
    // a shared_ptr owns the view.
    view->build();
    return view;
}

EmptyPageView::EmptyPageView(const platform::CGRect& frame)
    : platform::UIView(frame),
      addBtn_(platform::UIButton::buttonWithType(platform::UIButtonType::custom)),
      label_(platform::UILabel::create()) {}

void EmptyPageView::build() {
    auto self = shared_from_this();
    // The view owns the button and the label, and they hold the handlers; a strong pointer in a
    // handler would keep the view alive in a cycle.
    std::weak_ptr<EmptyPageView> weak = std::static_pointer_cast<EmptyPageView>(self);
    setBackgroundColor(platform::UIColor::clearColor());

    Keelbase::extUseAutoLayout(*addBtn_);
    addBtn_->setImage(platform::UIImage::imageNamed("add_coin"), platform::UIControlStateNormal);
    addBtn_->titleLabel()->setFont(Keelbase::ThemeFont::HeadRegular());
    addBtn_->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto view = weak.lock()) view->clickAddBtn();
        },
        platform::UIControlEventTouchUpInside);

    Keelbase::extUseAutoLayout(*label_);
    Keelbase::extSetText(*label_, Keelbase::localized("subtitle_no_favorite"), Keelbase::ThemeLabel::colorMedium(), 14,
                         platform::NSTextAlignment::center);
    // Labels ignore touches by default, so without this the tap recognizer added below would not
    // fire.
    label_->setUserInteractionEnabled(true);

    addSubview(addBtn_);
    addSubview(label_);
    constraints::makeConstraints(addBtn_, [&](constraints::ConstraintMaker& make) {
        make.centerX().equalTo(self);
        // Measured from the view's middle, the 62-point button spans -106 to -44 and the caption,
        // 20 points lower, spans -24 to -9.
        make.centerY().equalTo(self).offset(-75);
        make.size().equalTo(platform::CGSize{62, 62});
    });
    constraints::makeConstraints(label_, [&](constraints::ConstraintMaker& make) {
        make.left().right().equalTo(self);
        make.top().equalTo(constraints::of(addBtn_).bottom()).offset(20);
        make.height().equalTo(15);
    });
    label_->addGestureRecognizer(
        std::make_shared<platform::UITapGestureRecognizer>([weak](platform::UIGestureRecognizer&) {
            if (auto view = weak.lock()) view->clickLabel();
        }));
}

void EmptyPageView::clickAddBtn() {
    // Calling an empty std::function throws, so an unset callback is skipped.
    if (clickBtnBlock) clickBtnBlock();
}

void EmptyPageView::clickLabel() {
    if (clickLabelBlock) clickLabelBlock();
}

}  // namespace Tradehall
