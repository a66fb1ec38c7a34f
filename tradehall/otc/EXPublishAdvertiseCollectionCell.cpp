/*
 * Shows one payment option and lets a tap flip its chosen state. The owner sets model and
 * modelsArr, then calls configureOption to copy the record into the views. A tap goes through
 * toggleChoice, where the rules decide with the whole list at hand, and the check mark then
 * follows the record. Frames are computed by hand in layoutSubviews.
 */
#include "tradehall/otc/EXPublishAdvertiseCollectionCell.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/extensions/UIImageViewEx.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "tradehall/otc/EXPublishAdvertiseRules.hpp"

namespace Tradehall {

std::shared_ptr<EXPublishAdvertiseCollectionCell> EXPublishAdvertiseCollectionCell::create() {
    auto cell = std::make_shared<EXPublishAdvertiseCollectionCell>();
    // setup calls shared_from_this, which needs an owning shared_ptr, so it runs here and not in a
    // constructor.
    cell->setup();
    return cell;
}

void EXPublishAdvertiseCollectionCell::setup() {
    setBackgroundColor(Keelbase::ThemeView::bg());
    backView = platform::UIView::create();
    contentView()->addSubview(backView);
    chooseBtn = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    chooseBtn->setImage(Keelbase::UIImageTheme::themeImageNamed("lineswitching_unselected"),
                        platform::UIControlStateNormal);
    chooseBtn->setImage(Keelbase::UIImageTheme::themeImageNamed("assets_selected"), platform::UIControlStateSelected);
    // With its own touches off, the check mark leaves the tap to the recognizer on the whole cell.
    chooseBtn->setUserInteractionEnabled(false);
    iconView = platform::UIImageView::create();
    iconView->setContentMode(platform::UIViewContentMode::scaleAspectFit);
    label = platform::UILabel::create();
    label->setTextColor(Keelbase::ThemeLabel::colorMedium());
    // Three options to a row of one line's height: a longer name shrinks to its room, as two lines do not fit.
    label->setNumberOfLines(1);
    label->setAdjustsFontSizeToFitWidth(true);
    // The 13-point font can shrink to 13 × 0.7 = 9.1 points before the name is cut.
    label->setMinimumScaleFactor(0.7);
    label->setTextAlignment(platform::NSTextAlignment::left);
    label->setFont(platform::UIFont::systemFontOfSize(13));
    label->setUserInteractionEnabled(false);
    backView->addSubview(chooseBtn);
    backView->addSubview(iconView);
    backView->addSubview(label);
    std::weak_ptr<EXPublishAdvertiseCollectionCell> weak =
        std::static_pointer_cast<EXPublishAdvertiseCollectionCell>(shared_from_this());
    addGestureRecognizer(std::make_shared<platform::UITapGestureRecognizer>([weak](platform::UIGestureRecognizer&) {
        if (auto cell = weak.lock()) cell->customTop();
    }));
}

void EXPublishAdvertiseCollectionCell::layoutSubviews() {
    platform::UICollectionViewCell::layoutSubviews();
    const auto size = contentView()->bounds().size;
    backView->setFrame({0, 0, size.width, size.height});
    // A hidden check mark gives its room to the icon and the name, as a stack would.
    double x = 0;
    // In a cell of 115 by 34, middle is 9.5, the icon starts at 20 and the name at 40 with 75
    // points; with the check mark hidden they start at 0 and 20, and the name gets 95.
    const double middle = (size.height - 15) / 2;
    if (!chooseBtn->isHidden()) {
        chooseBtn->setFrame({x, middle, 15, 15});
        x += 15 + 5;
    }
    iconView->setFrame({x, middle, 15, 15});
    x += 15 + 5;
    label->setFrame({x, 0, std::max(0.0, size.width - x), size.height});
}

void EXPublishAdvertiseCollectionCell::configureOption() {
    chooseBtn->setSelected(model->isChoose);
    // Drops the picture of the option a reused cell showed before, so it does not stay when the
    // new icon fails to load.
    iconView->setImage(nullptr);
    // An address that is not http(s) loads nothing.
    Keelbase::loadRemoteImage(*iconView, model->icon, nullptr);
    label->setText(model->title);
    setNeedsLayout();
}

void EXPublishAdvertiseCollectionCell::customTop() {
    toggleChoice();
}

void EXPublishAdvertiseCollectionCell::toggleChoice() {
    // A refused toggle returns early and leaves the check mark as it was.
    if (!EXPublishAdvertiseRules::toggleChoice(modelsArr, *model)) return;
    chooseBtn->setSelected(model->isChoose);
}

}  // namespace Tradehall
