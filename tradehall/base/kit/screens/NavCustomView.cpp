#include "tradehall/base/kit/screens/NavCustomView.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/extensions/RepeatButton.hpp"
#include "keelbase/ui/extensions/UIButtonEx.hpp"
#include "keelbase/ui/extensions/UIViewGeometry.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"
#include "tradehall/base/kit/views/controls/EXTagView.hpp"

namespace Tradehall {

using platform::CGFloat;

std::shared_ptr<NavCustomView> NavCustomView::create(const platform::CGRect& frame) {
    auto bar = std::make_shared<NavCustomView>(frame);
    bar->buildBar();
    return bar;
}

NavCustomView::NavCustomView(const platform::CGRect& frame)
    : platform::UIView(frame),
      tagView_(EXTagView::makeStandard()),
      backView_(platform::UIView::create()),
      middleTitle_(platform::UILabel::create()),
      popBtn_(Keelbase::RepeatButton::create()),
      cancelBtn_(Keelbase::RepeatButton::create()) {}

void NavCustomView::buildBar() {
    popBtn_->setImage(Keelbase::UIImageTheme::themeImageNamed("public_return"), platform::UIControlStateNormal);
    Keelbase::setEnlargeEdgeWithTop(*popBtn_, 10, 20, 10, 20);
    // Escape goes back as these do, a screen's own back action included.
    popBtn_->setBackButton(true);
    cancelBtn_->setBackButton(true);
    setBackgroundColor(Keelbase::ThemeView::card1());

    backView_->setBackgroundColor(platform::UIColor::clearColor());
    tagView_->setHidden(true);
    middleTitle_->setTextColor(Keelbase::ThemeLabel::colorLite());
    middleTitle_->setFont(Keelbase::ThemeFont::H3Bold());
    // Titles come from pages and notices of any length: a long one shrinks to the bar's room.
    middleTitle_->setAdjustsFontSizeToFitWidth(true);
    middleTitle_->setMinimumScaleFactor(0.6);
    cancelBtn_->setTitle(Keelbase::localized("common_text_btnCancel"), platform::UIControlStateNormal);
    cancelBtn_->setTitleColor(Keelbase::ThemeLabel::colorMedium(), platform::UIControlStateNormal);
    cancelBtn_->titleLabel()->setFont(platform::UIFont::systemFontOfSize(14));
    cancelBtn_->setHidden(true);
    for (platform::UIView* view : std::initializer_list<platform::UIView*>{
             backView_.get(), tagView_.get(), middleTitle_.get(), popBtn_.get(), cancelBtn_.get()})
        Keelbase::extUseAutoLayout(*view);

    addSubview(backView_);
    backView_->addSubview(tagView_);
    backView_->addSubview(middleTitle_);
    backView_->addSubview(popBtn_);
    backView_->addSubview(cancelBtn_);

    auto self = shared_from_this();
    const auto statusHeight = getStatusHeight2();
    constraints::makeConstraints(backView_, [&](constraints::ConstraintMaker& make) {
        make.top().equalTo(self).offset(statusHeight);
        make.left().right().equalTo(self);
        make.height().equalTo(44);
    });
    const auto screenWidth = platform::UIScreen::mainScreen().bounds().size.width;
    auto made = constraints::makeConstraints(middleTitle_, [&](constraints::ConstraintMaker& make) {
        make.left().equalTo(constraints::of(popBtn_).right()).offset(10);
        make.centerY().equalTo(backView_);
        make.height().lessThanOrEqualTo(backView_);
        make.width().lessThanOrEqualTo(screenWidth - 100);
    });
    titleLeft_ = made.front();
    layoutPopBtn();
    constraints::makeConstraints(cancelBtn_, [&](constraints::ConstraintMaker& make) {
        make.left().equalTo(backView_).offset(15);
        make.height().equalTo(14);
        make.centerY().equalTo(backView_);
    });

    std::weak_ptr<NavCustomView> weak = std::static_pointer_cast<NavCustomView>(self);
    auto action = [weak](platform::UIControl&, const platform::UIEvent*) {
        if (auto bar = weak.lock()) bar->clickPopBtn();
    };
    popBtn_->addTarget(action, platform::UIControlEventTouchUpInside);
    cancelBtn_->addTarget(action, platform::UIControlEventTouchUpInside);
}

void NavCustomView::layoutPopBtn() {
    constraints::remakeConstraints(popBtn_, [&](constraints::ConstraintMaker& make) {
        make.left().equalTo(backView_).offset(15);
        make.bottom().equalTo(backView_);
        make.size().equalTo(platform::CGSize{28, 28});
    });
}

void NavCustomView::clickPopBtn() {
    if (clickPopBtnBlock) clickPopBtnBlock();
}

void NavCustomView::setTransparentStyle() {
    layoutPopBtn();
    popBtn_->setImage(Keelbase::UIImageTheme::themeImageNamed("web_back"), platform::UIControlStateNormal);
    middleTitle_->setTextColor(platform::UIColor::whiteColor());
    setBackgroundColor(platform::UIColor::clearColor());
}

void NavCustomView::setRightModule(const std::vector<std::shared_ptr<platform::UIView>>& items, CGFloat width,
                                   CGFloat height, bool alignToBack) {
    auto self = shared_from_this();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto& item = items[i];
        addSubview(item);
        constraints::makeConstraints(item, [&](constraints::ConstraintMaker& make) {
            if (alignToBack)
                make.top().equalTo(popBtn_);
            else
                make.centerY().equalTo(middleTitle_);
            make.height().equalTo(height);
            make.width().equalTo(width);
            make.right().equalTo(self).offset(-(10 + (width + 10) * static_cast<CGFloat>(i)));
        });
    }
    if (items.size() >= 3) {
        if (titleRight_) titleRight_->deactivate();
        const auto inset = 25 * static_cast<CGFloat>(items.size());
        titleRight_ = constraints::makeConstraints(middleTitle_, [&](constraints::ConstraintMaker& make) {
                          make.right().equalTo(backView_).offset(-inset);
                      }).front();
    }
}

void NavCustomView::setLeftModule(const std::vector<std::shared_ptr<platform::UIView>>& items, bool keepBack,
                                  CGFloat width, CGFloat height) {
    if (items.empty()) return;
    auto self = shared_from_this();
    const CGFloat lead = keepBack ? 20 : 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto& item = items[i];
        addSubview(item);
        popBtn_->setHidden(!keepBack);
        constraints::makeConstraints(item, [&](constraints::ConstraintMaker& make) {
            make.centerY().equalTo(middleTitle_);
            make.height().equalTo(height);
            make.width().equalTo(width);
            make.left().equalTo(self).offset(lead + 10 + (width + 10) * static_cast<CGFloat>(i));
        });
    }
    if (items.size() >= 2) {
        if (titleLeft_) titleLeft_->deactivate();
        const auto inset = 25 * static_cast<CGFloat>(items.size());
        titleLeft_ = constraints::makeConstraints(middleTitle_, [&](constraints::ConstraintMaker& make) {
                         make.left().equalTo(backView_).offset(inset);
                     }).front();
    }
}

}  // namespace Tradehall
