/*
 * Places a title at the left edge and its value 10 to the right of it, both centred vertically.
 * The labels are made on first access, so their text can be set before or after setSubViews()
 * runs.
 */
#include "tradehall/cardbuy/EXKeyValueView.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "libs/constraints/ConstraintMaker.hpp"

namespace Tradehall {

// Later calls return the same label, so text and style set by a caller are kept.
const std::shared_ptr<platform::UILabel>& EXKeyValueView::titleLabel() {
    if (!titleLabel_) {
        titleLabel_ = platform::UILabel::create();
        titleLabel_->setFont(Keelbase::ThemeFont::SecondaryRegular());
        titleLabel_->setTextColor(Keelbase::ThemeLabel::colorMedium());
        titleLabel_->setNumberOfLines(0);
    }
    return titleLabel_;
}

const std::shared_ptr<platform::UILabel>& EXKeyValueView::detailTitleLabel() {
    if (!detailTitleLabel_) {
        detailTitleLabel_ = platform::UILabel::create();
        detailTitleLabel_->setFont(Keelbase::ThemeFont::BodyRegular());
        detailTitleLabel_->setTextColor(Keelbase::ThemeLabel::colorLite());
        detailTitleLabel_->setNumberOfLines(0);
    }
    return detailTitleLabel_;
}

void EXKeyValueView::setSubViews() {
    addSubview(titleLabel());
    addSubview(detailTitleLabel());
    constraints::makeConstraints(titleLabel(), [](constraints::ConstraintMaker& make) {
        make.left().equalToSuperview();
        make.centerY().equalToSuperview();
    });
    // Ties the value to the title's right edge, so the value moves along as the title's width
    // changes; both labels must already be subviews.
    constraints::makeConstraints(detailTitleLabel(), [&](constraints::ConstraintMaker& make) {
        make.left().equalTo(constraints::of(titleLabel()).right()).offset(10);
        make.centerY().equalToSuperview();
    });
}

}  // namespace Tradehall
