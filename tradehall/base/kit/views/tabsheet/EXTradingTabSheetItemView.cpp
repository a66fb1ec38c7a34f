#include "tradehall/base/kit/views/tabsheet/EXTradingTabSheetItemView.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"

namespace Tradehall {

using platform::UIView;

std::shared_ptr<EXTradingTabSheetItemView> EXTradingTabSheetItemView::create() {
    auto view = std::make_shared<EXTradingTabSheetItemView>();
    view->bindActions();
    return view;
}

EXTradingTabSheetItemView::EXTradingTabSheetItemView()
    : iconV_(platform::UIImageView::create()),
      titleLabel_(platform::UILabel::create()),
      statusV_(platform::UIImageView::create()),
      backV_(platform::UIButton::buttonWithType(platform::UIButtonType::custom)) {
    setupSubviews();
}

void EXTradingTabSheetItemView::setupSubviews() {
    iconV_->setContentMode(platform::UIViewContentMode::scaleAspectFit);
    titleLabel_->setTextColor(Keelbase::ThemeLabel::colorLite());
    titleLabel_->setFont(Keelbase::ThemeFont::BodyMedium());
    statusV_->setContentMode(platform::UIViewContentMode::scaleAspectFit);
    statusV_->setImage(platform::UIImage::imageNamed("public_checked_black"));
    statusV_->setHidden(true);

    addSubview(backV_);
    addSubview(iconV_);
    addSubview(titleLabel_);
    addSubview(statusV_);
}

void EXTradingTabSheetItemView::bindActions() {
    auto self = std::static_pointer_cast<EXTradingTabSheetItemView>(shared_from_this());
    constraints::makeConstraints(backV_, [&](constraints::ConstraintMaker& make) {
        make.center().equalTo(self);
        make.height().equalTo(self);
        make.width().equalTo(self).offset(-28);
    });
    constraints::makeConstraints(iconV_, [&](constraints::ConstraintMaker& make) {
        make.left().equalTo(self).offset(16);
        make.centerY().equalTo(self);
        make.size().equalTo(platform::CGSize{20, 20});
    });
    constraints::makeConstraints(titleLabel_, [&](constraints::ConstraintMaker& make) {
        make.left().equalTo(constraints::of(iconV_).right()).offset(18);
        make.centerY().equalTo(self);
        make.height().lessThanOrEqualTo(self);
    });
    constraints::makeConstraints(statusV_, [&](constraints::ConstraintMaker& make) {
        make.right().equalTo(self).offset(-16);
        make.left().greaterThanOrEqualTo(constraints::of(titleLabel_).right()).offset(4);
        make.centerY().equalTo(self);
        make.size().equalTo(platform::CGSize{16, 16});
    });

    std::weak_ptr<EXTradingTabSheetItemView> weak = self;
    backV_->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            auto row = weak.lock();
            if (row && row->clickedCallbak) row->clickedCallbak(row->item_);
        },
        platform::UIControlEventTouchUpInside);
}

void EXTradingTabSheetItemView::setItem(std::shared_ptr<EXTradingTabSheetModel> item) {
    item_ = std::move(item);
    iconV_->setImage(item_ ? item_->image : nullptr);
    titleLabel_->setText(item_ ? item_->name : std::string());
    statusV_->setHidden(!(item_ && item_->isSelected));
    layoutIfNeeded();
}

}  // namespace Tradehall
