#include "tradehall/base/kit/fields/CheckMarkView.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"

namespace Tradehall {

void MarkCheckable::setChecked(bool checked) {
    auto badge = checkMarkView();
    if (!badge) return;
    badge->checked = checked;
    if (badge->style != CheckStyle::checkMarkBig) badge->checkIcon->setHidden(!checked);
    badge->setNeedsDisplay();
    badge->updateLayers();
}

namespace {

struct StyleLook {
    const char* image;
    platform::CGFloat rightInset;
    platform::CGFloat topInset;
};

StyleLook lookOf(CheckStyle style) {
    switch (style) {
        case CheckStyle::checkMarkBig:
            return {"quotes_checkmark_big", 4, 7};
        case CheckStyle::xMark:
            return {"fiat_delete", 4, 6};
        case CheckStyle::xMarkBig:
            return {"personal_delete", 11, 14};
        case CheckStyle::checkMark:
            break;
    }
    return {"fiat_checkmark", 1, 4};
}

}  // namespace

std::shared_ptr<CheckMarkView> CheckMarkView::create(CheckStyle style, bool checked,
                                                     std::weak_ptr<MarkCheckable> presenter) {
    auto view = std::make_shared<CheckMarkView>();
    view->style = style;
    view->checked = checked;
    view->presenter = std::move(presenter);
    view->setupViews();
    return view;
}

CheckMarkView::CheckMarkView()
    : platform::UIView(platform::CGRect{}),
      highlightColor(Keelbase::ThemeView::highlight()),
      unCheckColor(Keelbase::ThemeTab::icon()),
      checkstrokeColor(platform::UIColor::whiteColor()),
      uncheckstrokeColor(platform::UIColor::whiteColor()),
      checkIcon(platform::UIImageView::create()),
      bgLayer(platform::CAShapeLayer::layer()),
      markLayer(platform::CAShapeLayer::layer()) {}

void CheckMarkView::setupViews() {
    setBackgroundColor(platform::UIColor::clearColor());
    bgLayer->setLineWidth(0);
    bgLayer->setStrokeColor(checkstrokeColor);
    bgLayer->setFillColor(highlightColor);
    layer()->addSublayer(bgLayer);

    const StyleLook look = lookOf(style);
    addSubview(checkIcon);
    checkIcon->setImage(Keelbase::UIImageTheme::themeImageNamed(look.image));
    auto self = shared_from_this();
    constraints::makeConstraints(checkIcon, [&](constraints::ConstraintMaker& make) {
        make.right().equalTo(self).offset(-look.rightInset);
        make.top().equalTo(self).offset(look.topInset);
    });

    markLayer->setStrokeColor(checkstrokeColor);
    markLayer->setFillColor(platform::UIColor::clearColor());

    std::weak_ptr<CheckMarkView> weakSelf = std::static_pointer_cast<CheckMarkView>(self);
    addGestureRecognizer(std::make_shared<platform::UITapGestureRecognizer>([weakSelf](platform::UIGestureRecognizer&) {
        if (auto view = weakSelf.lock()) view->tapped();
    }));
    updateLayers();
}

void CheckMarkView::tapped() {
    checked = !checked;
    if (style != CheckStyle::checkMarkBig) checkIcon->setHidden(!checked);
    setNeedsDisplay();
    updateLayers();
    if (auto host = presenter.lock()) host->setChecked(checked);
}

void CheckMarkView::draw(const platform::CGRect&) {
    updateLayers();
}

void CheckMarkView::layoutSubviews() {
    platform::UIView::layoutSubviews();
    bgLayer->setFrame(bounds());
    markLayer->setFrame(bounds());
    updateLayers();
}

void CheckMarkView::updateLayers() {
    markLayer->setLineWidth(checkstrokeWidth);
    markLayer->setStrokeColor(checked ? checkstrokeColor : uncheckstrokeColor);
    bgLayer->setFillColor(checked ? highlightColor : unCheckColor);
    const platform::CGSize size = bounds().size;
    platform::CGPath path;
    path.moveTo({0, 0});
    path.addLineTo({size.width, size.height});
    path.addLineTo({size.width, 0});
    path.addLineTo({0, 0});
    bgLayer->setPath(path);
}

}  // namespace Tradehall
