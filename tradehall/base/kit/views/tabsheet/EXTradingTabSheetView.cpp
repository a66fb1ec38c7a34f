#include "tradehall/base/kit/views/tabsheet/EXTradingTabSheetView.hpp"

#include <numbers>

#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/base/EXStackView.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/animation/CAAnimation.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/ui/CALayer.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"
#include "tradehall/base/kit/views/tabsheet/EXTradingTabSheetSettings.hpp"

namespace Tradehall {

std::shared_ptr<EXTradingTabSheetView> EXTradingTabSheetView::create(const platform::CGRect& frame) {
    auto sheet = std::make_shared<EXTradingTabSheetView>(frame);
    sheet->setupSubviews();
    sheet->bindItems();
    sheet->addObservers();
    return sheet;
}

EXTradingTabSheetView::EXTradingTabSheetView(const platform::CGRect& frame)
    : platform::UIView(frame),
      backImgV_(platform::UIImageView::create()),
      closeButton_(platform::UIButton::buttonWithType(platform::UIButtonType::custom)),
      stackView_(Keelbase::EXStackView::create()) {}

const std::vector<std::shared_ptr<EXTradingTabSheetModel>>& EXTradingTabSheetView::tabSheetModels() {
    if (!modelsBuilt_) {
        modelsBuilt_ = true;
        const int chosen = static_cast<int>(EXTradingTabSheetSettings::current().tabSheetLayout);
        for (auto layout : {EXTradingTabSheetLayout::contract, EXTradingTabSheetLayout::spot}) {
            const int type = static_cast<int>(layout);
            tabSheetModels_.push_back(EXTradingTabSheetModel::create(
                type, Keelbase::UIImageTheme::themeImageNamed(imageName(layout)), description(layout), type == chosen));
        }
    }
    return tabSheetModels_;
}

void EXTradingTabSheetView::setupSubviews() {
    auto self = shared_from_this();
    setBackgroundColor(platform::UIColor::clearColor());

    backImgV_->setUserInteractionEnabled(true);
    backImgV_->setImage(Keelbase::UIImageTheme::themeImageNamed("ic_trading_tab_sheet"));
    const auto closeImage = platform::UIImage::imageNamed("ic_closed_circle");
    closeButton_->setImage(closeImage, platform::UIControlStateNormal);
    closeButton_->setImage(closeImage, platform::UIControlStateSelected);
    closeButton_->layer()->setMasksToBounds(true);
    stackView_->setAxis(platform::UILayoutConstraintAxis::vertical);
    stackView_->setDistribution(platform::UIStackViewDistribution::fillProportionally);
    stackView_->setAlignment(platform::UIStackViewAlignment::fill);
    stackView_->setSpacing(0);
    stackView_->setSeparatorConfiguration(std::nullopt);

    addSubview(backImgV_);
    addSubview(closeButton_);
    backImgV_->addSubview(stackView_);

    const auto tabBarHeight = TAB_BAR_HEIGHT();
    const auto bottomInset = SAFE_AREA_BOTTOM();
    constraints::makeConstraints(backImgV_, [&](constraints::ConstraintMaker& make) {
        make.centerX().equalTo(self);
        make.width().equalTo(self).offset(-30);
        make.height().equalTo(138);
        make.top().equalTo(self);
        make.bottom().equalTo(self).offset(-(10 + tabBarHeight));
    });
    constraints::makeConstraints(closeButton_, [&](constraints::ConstraintMaker& make) {
        make.size().equalTo(platform::CGSize{48, 48});
        make.centerX().equalTo(self);
        make.bottom().equalTo(self).offset(-(12 + bottomInset + 3.5));
    });
    constraints::makeConstraints(stackView_, [&](constraints::ConstraintMaker& make) {
        make.top().equalTo(backImgV_).offset(14);
        make.bottom().equalTo(backImgV_).offset(-27);
        make.width().equalTo(backImgV_);
        make.centerX().equalTo(backImgV_);
    });
}

void EXTradingTabSheetView::bindItems() {
    std::weak_ptr<EXTradingTabSheetView> weak = std::static_pointer_cast<EXTradingTabSheetView>(shared_from_this());
    for (const auto& entry : tabSheetModels()) {
        auto row = EXTradingTabSheetItemView::create();
        row->setItem(entry);
        row->clickedCallbak = [weak](std::shared_ptr<EXTradingTabSheetModel> chosen) {
            if (auto sheet = weak.lock()) sheet->choose(chosen);
        };
        stackView_->addArrangedSubview(row);
        rows_.push_back(row);
    }
    closeButton_->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (weak.lock()) Keelbase::KeelbaseAlert::dismiss();
        },
        platform::UIControlEventTouchUpInside);
}

void EXTradingTabSheetView::choose(const std::shared_ptr<EXTradingTabSheetModel>& entry) {
    if (entry) {
        if (auto layout = tradingTabSheetLayout(entry->type))
            EXTradingTabSheetSettings::setCurrent(EXTradingTabSheetSettings{*layout});
    }
    auto keep = shared_from_this();
    Keelbase::KeelbaseAlert::dismiss();
    if (clickedCallbak) clickedCallbak(entry);
}

void EXTradingTabSheetView::addObservers() {
    auto self = std::static_pointer_cast<EXTradingTabSheetView>(shared_from_this());
    auto& center = platform::NotificationCenter::defaultCenter();
    center.addObserver<EXTradingTabSheetView>(
        self, Keelbase::KeelbaseAlert::sheetWillAppearNotification,
        [](EXTradingTabSheetView& sheet, const platform::Notification&) { sheet.addAnimation(); });
    center.addObserver<EXTradingTabSheetView>(
        self, Keelbase::KeelbaseAlert::sheetDismissedNotification,
        [](EXTradingTabSheetView& sheet, const platform::Notification&) { sheet.removeAnimation(); });
}

void EXTradingTabSheetView::addAnimation() {
    auto fade = platform::CABasicAnimation::animation("opacity");
    fade->fromValue = platform::AnimationValue(0.0);
    fade->toValue = platform::AnimationValue(1.0);
    auto turn = platform::CABasicAnimation::animation("transform.rotation");
    turn->toValue = platform::AnimationValue(std::numbers::pi);
    auto group = platform::CAAnimationGroup::animation();
    group->animations = {fade, turn};
    group->duration = 0.5;
    group->removedOnCompletion = true;
    closeButton_->layer()->addAnimation(group, "");
}

void EXTradingTabSheetView::removeAnimation() {
    closeButton_->layer()->removeAllAnimations();
}

void EXTradingTabSheetView::layoutSubviews() {
    platform::UIView::layoutSubviews();
    closeButton_->layer()->setCornerRadius(24);
}

}  // namespace Tradehall
