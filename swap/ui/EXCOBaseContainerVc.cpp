/*
 * Puts a segmented title bar into a screen or a view and tracks its selected index; it also
 * supplies a base table cell and a tappable label with an arrow. Both containers share
 * EXCOSegmentedParts: configContents() calls installTitles(), which reads configTitles() and sets
 * up the bar, and a selection comes back through didSelectedItemAt() to selectIndex(), which calls
 * indexDidChanged(). Subclasses supply the titles and react to changes through those two hooks.
 */
#include "swap/ui/EXCOBaseContainerVc.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "keelbase/ui/extensions/UIViewGeometry.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "swap/core/EXSThemeImage.hpp"

namespace Swap {

using namespace platform;
using constraints::ConstraintMaker;
using constraints::of;

// --- shared parts ---

const std::shared_ptr<Keelbase::EKMaskSegmentDatasource>& EXCOSegmentedParts::maskSegmentedDataSource() {
    // Created on first request and kept, so a container that never uses a style never builds its
    // parts, and later calls return the same object.
    if (!maskDataSource_) maskDataSource_ = std::make_shared<Keelbase::EKMaskSegmentDatasource>();
    return maskDataSource_;
}

const std::shared_ptr<Keelbase::EKMaskSegmentIndicator>& EXCOSegmentedParts::maskIndicatorLienView() {
    if (!maskIndicator_) maskIndicator_ = Keelbase::EKMaskSegmentIndicator::create();
    return maskIndicator_;
}

const std::shared_ptr<Keelbase::EKIndicatorSegmentDatasource>& EXCOSegmentedParts::linesegmentedDataSource() {
    if (!lineDataSource_) lineDataSource_ = std::make_shared<Keelbase::EKIndicatorSegmentDatasource>();
    return lineDataSource_;
}

const std::shared_ptr<Keelbase::EKIndicatorSegmentIndicator>& EXCOSegmentedParts::lineIndicatorLienView() {
    if (!lineIndicator_) lineIndicator_ = Keelbase::EKIndicatorSegmentIndicator::create();
    return lineIndicator_;
}

// Call with `line` after installTitles(): `names` is empty before that, and a later
// installTitles() would put the mask data source back. Passing `mask` records the style and leaves
// the bar as it is.
void EXCOSegmentedParts::setSegmentIndicatorType(EXCOSegmentIndicatorStyle style) {
    indicatorStyle_ = style;
    if (style != EXCOSegmentIndicatorStyle::line) return;
    linesegmentedDataSource()->titles = names;
    segmentedView->setDataSource(linesegmentedDataSource());
    segmentedView->setIndicators({lineIndicatorLienView()});
    segmentedView->reloadData();
}

// `currentIdx` starts at 0, so selecting the first segment at the start does not call
// indexDidChanged(); a screen that needs its first content has to load it itself. The index is
// stored before the hook runs, so the hook can read it.
void EXCOSegmentedParts::selectIndex(int index) {
    if (index == currentIdx) return;
    currentIdx = index;
    indexDidChanged();
}

void EXCOSegmentedParts::installTitles(const std::shared_ptr<segmentedtitle::SegmentedIndicatorView>& indicator,
                                       const std::shared_ptr<segmentedtitle::SegmentedTitleViewDelegate>& delegate) {
    names = configTitles();
    // With no titles the bar gets neither data source nor indicator, but the delegate is still set
    // below, so a later setup can report selections.
    if (!names.empty()) {
        maskSegmentedDataSource()->titles = names;
        segmentedView->setDataSource(maskSegmentedDataSource());
        segmentedView->setIndicators({indicator});
        segmentedView->reloadData();
    }
    segmentedView->delegate = delegate;
}

// --- screen ---

void EXCOBaseContainerVc::viewDidLoad() {
    // The theme background is the screen base's.
    Keelbase::ScreenBase::viewDidLoad();
    configContents();
}

void EXCOBaseContainerVc::configContents() {
    auto self = std::dynamic_pointer_cast<EXCOBaseContainerVc>(shared_from_this());
    installTitles(Keelbase::EKIndicatorSegmentIndicator::create(), self);
    const auto root = view();
    segmentedView->setFrame({4, root->frame().origin.y + 8, Keelbase::Device_W(), segmentHeight});
    separator = UIView::create();
    separator->setBackgroundColor(Keelbase::UIColorEx().named("bSeperator"));
    segmentedView->addSubview(separator);
    constraints::makeConstraints(separator, [](ConstraintMaker& make) {
        make.bottom().equalToSuperview().offset(-0.5);
        make.height().equalTo(0.5);
        make.left().right().equalToSuperview();
    });
    root->addSubview(segmentedView);
}

// --- view ---

void EXBaseContainView::configContents() {
    auto self = std::dynamic_pointer_cast<EXBaseContainView>(shared_from_this());
    installTitles(maskIndicatorLienView(), self);
    // An inset of 4 on both sides: on a width of 375 the bar is 367 wide and ends at 371.
    segmentedView->setFrame({4, frame().origin.y + 8, Keelbase::Device_W() - 8, segmentHeight});
    addSubview(segmentedView);
}

// --- cell ---

EXBaseTableViewCell::EXBaseTableViewCell(const std::string& reuseIdentifier)
    : UITableViewCell(UITableViewCellStyle::defaultStyle, reuseIdentifier) {
    selectionStyle = UITableViewCellSelectionStyle::none;
}

// Run by create() once the cell is complete, because virtual calls made in a constructor would not
// reach the subclass. setData() comes second so it can fill the views that setUpView() made.
void EXBaseTableViewCell::build() {
    setBackgroundColor(Keelbase::ThemeView::bg());
    setUpView();
    setData();
}

void EXBaseTableViewCell::setSelectedAnimated(bool selected, bool animated) {
    UITableViewCell::setSelectedAnimated(selected, animated);
    // Set again after the base call, so the cell stays without a selection highlight whatever the
    // base did with the style.
    selectionStyle = UITableViewCellSelectionStyle::none;
}

// --- title with arrow ---

void EXArrowBtn::setSubView() {
    normalColor = Keelbase::ThemeLabel::colorMedium();
    selectedColor = Keelbase::ThemeLabel::colorLite();
    titleLabel = UILabel::create();
    titleLabel->setFont(Keelbase::ThemeFont::BodyMedium());
    titleLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    Keelbase::extUseAutoLayout(*titleLabel);
    imageView = UIImageView::create();
    imageView->setContentMode(UIViewContentMode::scaleAspectFit);
    imageView->setImage(svg_themeImageNamed("public_icon_arrow_down"));
    addSubview(titleLabel);
    addSubview(imageView);
    constraints::makeConstraints(titleLabel, [](ConstraintMaker& make) {
        make.left().equalToSuperview();
        make.centerY().equalToSuperview();
    });
    // The arrow follows the label's right edge, so it moves along as the title grows or shrinks.
    constraints::makeConstraints(imageView, [this](ConstraintMaker& make) {
        make.left().equalTo(of(titleLabel).right());
        make.centerY().equalTo(titleLabel);
        make.width().height().equalTo(6);
    });
    // The view keeps the recognizer and the recognizer keeps this closure; a weak pointer avoids a
    // cycle between them.
    std::weak_ptr<EXArrowBtn> weak = std::static_pointer_cast<EXArrowBtn>(shared_from_this());
    addGestureRecognizer(std::make_shared<UITapGestureRecognizer>([weak](UIGestureRecognizer&) {
        if (auto self = weak.lock()) self->click();
    }));
    setUserInteractionEnabled(true);
}

void EXArrowBtn::click() {
    // Read at the time of the tap, so `btnClick` may be set or replaced after creation; while it
    // is empty a tap does nothing.
    if (btnClick) btnClick();
}

}  // namespace Swap
