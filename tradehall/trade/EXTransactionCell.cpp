/*
 * Draws one price level of an order book and the column titles of a two-sided book. The base row
 * creates the labels, the mark and the bar; its three subclasses only align and place the labels
 * and the mark. A landscape row needs its type set before layoutRow fills it, since the subclasses
 * leave it at vertical. The bar's width and colour come with each entity, while its edge changes
 * only when the type does.
 */
#include "tradehall/trade/EXTransactionCell.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/ui/extensions/UITableViewEx.hpp"
#include "keelbase/ui/extensions/UIViewGeometry.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/CALayer.hpp"
#include "platform/ui/UILabel.hpp"

namespace Tradehall {

using constraints::ConstraintMaker;
using constraints::of;

namespace {

std::shared_ptr<platform::UILabel> transactionRowLabel(const platform::UIColorPtr& color) {
    auto label = platform::UILabel::create();
    Keelbase::extUseAutoLayout(*label);
    label->setFont(Keelbase::themeHNFont(12));
    label->setTextColor(color);
    // A book column is narrow: a long figure shrinks rather than lose digits.
    label->setAdjustsFontSizeToFitWidth(true);
    // At 12 points the text can shrink to 6 before it is cut off.
    label->setMinimumScaleFactor(0.5);
    return label;
}

}  // namespace

EXTransactionCell::EXTransactionCell(platform::UITableViewCellStyle style, const std::string& reuseIdentifier)
    : platform::UITableViewCell(style, reuseIdentifier), color_(Keelbase::ThemekLine::up()) {
    Keelbase::extSetCell(*this, Keelbase::UIColorEx().bBg1(), platform::UITableViewCellSelectionStyle::none);
    priceLabel_ = transactionRowLabel(color_);
    volumLabel_ = transactionRowLabel(Keelbase::ThemeLabel::colorMedium());
    backView_ = platform::UIView::create();
    Keelbase::extUseAutoLayout(*backView_);
    lineV_ = platform::UIView::create();
    Keelbase::extUseAutoLayout(*lineV_);
    lineV_->setHidden(true);
    lineV_->setBackgroundColor(Keelbase::ThemeView::seperator());
    dotView_ = platform::UIView::create();
    Keelbase::extUseAutoLayout(*dotView_);
    dotView_->setHidden(true);
    // Half of the 4-point side the subclasses give the mark, which makes it a circle.
    dotView_->layer()->setCornerRadius(2);
    // The bar goes in first and so lies behind the price and the volume.
    for (const auto& view : {backView_, std::shared_ptr<platform::UIView>(priceLabel_),
                             std::shared_ptr<platform::UIView>(volumLabel_), dotView_, lineV_}) {
        contentView()->addSubview(view);
    }
    // Has to follow the creation of the views, because it paints three of them.
    setColor(color_);
    // Both edges are made once; a row moved to the other book swaps them.
    constraints::makeConstraints(backView_, [&](ConstraintMaker& make) {
        make.top().bottom().equalToSuperview();
        // Starts at zero width and is kept, so layoutRow can change the width without building
        // constraints again.
        barWidth_ = make.width().equalTo(0).constraint();
    });
    // Prepared but not yet active: until the first layoutRow the bar is tied to neither side. Each
    // closure makes a single constraint, which front() takes.
    barLeft_ = constraints::prepareConstraints(backView_, [](ConstraintMaker& make) {
                   make.left().equalToSuperview();
               }).front();
    barRight_ = constraints::prepareConstraints(backView_, [](ConstraintMaker& make) {
                    make.right().equalToSuperview();
                }).front();
    constraints::makeConstraints(lineV_, [&](ConstraintMaker& make) {
        make.centerY().left().right().equalToSuperview();
        make.height().equalTo(0.5);
    });
}

// A null colour leaves the bar without a background; otherwise the bar takes the same colour at 15
// percent opacity, so the text over it stays readable.
void EXTransactionCell::setColor(platform::UIColorPtr color) {
    color_ = std::move(color);
    priceLabel_->setTextColor(color_);
    dotView_->setBackgroundColor(color_);
    backView_->setBackgroundColor(color_ ? color_->withAlphaComponent(0.15) : nullptr);
}

void EXTransactionCell::layoutRow(const EXDepthEntity& entity) {
    priceLabel_->setText(entity.price);
    volumLabel_->setText(entity.num);
    // barType_ is empty at first, so the first call activates an edge even for the default type.
    // Later calls with the same type skip this.
    if (barType_ != type) {
        // Only the sell table grows its bar from the left; the vertical and buy rows grow it from
        // the right. The old edge is released before the new one is set, as both together would
        // stretch the bar over the full row and conflict with barWidth_.
        const bool fromLeft = type == EXTransactionCellType::horizontalsell;
        (fromLeft ? barRight_ : barLeft_)->deactivate();
        (fromLeft ? barLeft_ : barRight_)->activate();
        barType_ = type;
    }
    // The depth is the bar's width in points, not a share: 40 gives a bar 40 wide. It has to be
    // worked out for the row's width beforehand.
    barWidth_->updateOffset(entity.depth);
    lineV_->setHidden(true);
    setColor(entity.color);
    dotView_->setBackgroundColor(entity.color);
    dotView_->setHidden(!entity.showOrder);
}

// The volume gives way to the price and the mark: with a price 60 wide the mark spans 62 to 66,
// and the volume can start at 76 at the earliest.
EXTransactionVerticalCell::EXTransactionVerticalCell(platform::UITableViewCellStyle style,
                                                     const std::string& reuseIdentifier)
    : EXTransactionCell(style, reuseIdentifier) {
    priceLabel()->setTextAlignment(platform::NSTextAlignment::natural);
    volumLabel()->setTextAlignment(platform::NSTextAlignment::right);
    constraints::makeConstraints(priceLabel(), [&](ConstraintMaker& make) {
        make.left().equalToSuperview();
        make.centerY().equalToSuperview();
        make.height().equalTo(12);
    });
    constraints::makeConstraints(dotView(), [&](ConstraintMaker& make) {
        make.left().equalTo(of(priceLabel()).right()).offset(2);
        make.centerY().equalToSuperview();
        make.width().height().equalTo(4);
    });
    constraints::makeConstraints(volumLabel(), [&](ConstraintMaker& make) {
        make.left().greaterThanOrEqualTo(of(dotView()).right()).offset(10);
        make.right().equalToSuperview().offset(-15);
        make.centerY().equalToSuperview();
        make.height().equalTo(12);
    });
}

// With a content width of 180 the volume may fill 15 to 90 and the price ends at 172, with the
// mark 2 points to its left.
EXTransactionHorizontalbuyCell::EXTransactionHorizontalbuyCell(platform::UITableViewCellStyle style,
                                                               const std::string& reuseIdentifier)
    : EXTransactionCell(style, reuseIdentifier) {
    priceLabel()->setTextAlignment(platform::NSTextAlignment::right);
    volumLabel()->setTextAlignment(platform::NSTextAlignment::natural);
    constraints::makeConstraints(priceLabel(), [&](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-8);
        make.centerY().equalToSuperview();
        make.height().equalTo(12);
    });
    constraints::makeConstraints(dotView(), [&](ConstraintMaker& make) {
        make.right().equalTo(of(priceLabel()).left()).offset(-2);
        make.centerY().equalToSuperview();
        make.width().height().equalTo(4);
    });
    constraints::makeConstraints(volumLabel(), [&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(15);
        make.right().equalTo(of(contentView()).centerX());
        make.centerY().equalToSuperview();
        make.height().equalTo(12);
    });
}

// Mirrors the buy row: at the same width of 180 the price starts at 8 and the volume may fill 90
// to 165.
EXTransactionHorizontalsellCell::EXTransactionHorizontalsellCell(platform::UITableViewCellStyle style,
                                                                 const std::string& reuseIdentifier)
    : EXTransactionCell(style, reuseIdentifier) {
    priceLabel()->setTextAlignment(platform::NSTextAlignment::natural);
    volumLabel()->setTextAlignment(platform::NSTextAlignment::right);
    constraints::makeConstraints(priceLabel(), [&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(8);
        make.centerY().equalToSuperview();
        make.height().equalTo(12);
    });
    constraints::makeConstraints(dotView(), [&](ConstraintMaker& make) {
        make.left().equalTo(of(priceLabel()).right()).offset(2);
        make.centerY().equalToSuperview();
        make.width().height().equalTo(4);
    });
    constraints::makeConstraints(volumLabel(), [&](ConstraintMaker& make) {
        make.left().equalTo(of(contentView()).centerX());
        make.right().equalToSuperview().offset(-15);
        make.centerY().equalToSuperview();
        make.height().equalTo(12);
    });
}

// The labels exist only after build, so a head made through the constructor alone has null labels.
std::shared_ptr<EXTransactionDepthHeadV> EXTransactionDepthHeadV::create(const platform::CGRect& frame) {
    auto head = std::make_shared<EXTransactionDepthHeadV>(frame);
    head->build();
    return head;
}

EXTransactionDepthHeadV::EXTransactionDepthHeadV(const platform::CGRect& frame) : platform::UIView(frame) {}

void EXTransactionDepthHeadV::build() {
    auto headLabel = [](const std::string& key) {
        auto label = platform::UILabel::create();
        Keelbase::extUseAutoLayout(*label);
        label->setTextColor(Keelbase::ThemeLabel::colorDark());
        label->setFont(Keelbase::ThemeFont::MinimumRegular());
        label->setText(Keelbase::localized(key));
        return label;
    };
    leftVolumLabel = headLabel("charge_text_volume");
    priceLabel = headLabel("contract_text_price");
    righeVolumLabel = headLabel("charge_text_volume");
    addSubview(leftVolumLabel);
    addSubview(priceLabel);
    addSubview(righeVolumLabel);
    constraints::makeConstraints(leftVolumLabel, [](ConstraintMaker& make) {
        make.left().centerY().equalToSuperview();
        make.height().equalTo(14);
    });
    constraints::makeConstraints(priceLabel, [](ConstraintMaker& make) {
        make.center().equalToSuperview();
        make.height().equalTo(14);
    });
    constraints::makeConstraints(righeVolumLabel, [](ConstraintMaker& make) {
        make.right().centerY().equalToSuperview();
        make.height().equalTo(14);
    });
}

}  // namespace Tradehall
