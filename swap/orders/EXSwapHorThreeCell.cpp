/*
 * Builds table cells that show three stacked title and value rows, plus a header card holding one
 * row of columns. Views are created in the constructors and constrained once; later data calls
 * only change labels, so a reused cell keeps its rows. Two local helpers are shared: one stacks
 * rows under an already constrained first row, the other narrows a cell's content view after the
 * base layout pass. The cell with the separator works differently: it adds its rows to itself and
 * places them when it first moves to a superview.
 */
#include "swap/orders/EXSwapHorThreeCell.hpp"

#include "keelbase/foundation/RiseFallColor.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "swap/core/EXLanguageTools.hpp"

namespace Swap {

namespace {

using constraints::ConstraintMaker;
using constraints::of;

// Rows after the first take its edges and height and sit `gap` below the previous one.
void stackThreeRows(const std::shared_ptr<SLSwapHorDetailView>& first, const std::shared_ptr<SLSwapHorDetailView>& second,
               const std::shared_ptr<SLSwapHorDetailView>& third, platform::CGFloat gap) {
    // The caller must fix the first row's edges and height, since both other rows copy them. With
    // the card's first row at 18, a height of 18 and a gap of 20, the rows start at 18, 56 and 94,
    // and the third ends at 112.
    of(second).makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(of(first).bottom()).offset(gap);
        make.left().right().height().equalTo(first);
    });
    of(third).makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(of(second).bottom()).offset(gap);
        make.left().right().height().equalTo(first);
    });
}

// The content view as a card inside the cell's sides.
void insetThreeRowCard(platform::UITableViewCell& cell) {
    // In a cell 375 points wide the card starts at x 12.5 and is 350 wide; its top and height stay
    // the cell's. The frame is set directly, not by constraints, so it must be applied again on
    // each layout pass.
    const auto b = cell.bounds();
    const auto inset = EXSwapHorThreeCell::kSideInset;
    cell.contentView()->setFrame({b.origin.x + inset, b.origin.y, b.size.width - 2 * inset, b.size.height});
}

}  // namespace

EXSwapHorThreeCell::EXSwapHorThreeCell(platform::UITableViewCellStyle style, const std::string& reuseIdentifier)
    : platform::UITableViewCell(style, reuseIdentifier) {
    selectionStyle = platform::UITableViewCellSelectionStyle::none;
    setBackgroundColor(Keelbase::ThemeView::bg());
    const auto& content = contentView();
    content->setBackgroundColor(Keelbase::ThemeView::bgIcon());
    topView_ = SLSwapHorDetailView::create();
    middleView_ = SLSwapHorDetailView::create();
    bottomView_ = SLSwapHorDetailView::create();
    // A starting title only: the first setTop or setData call replaces it.
    bottomView_->leftLabel()->setText(EXLanguageTools::getString("cp_position_text2"));
    content->addSubview(topView_);
    content->addSubview(middleView_);
    content->addSubview(bottomView_);
    of(topView_).makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(content).offset(18);
        make.left().right().equalTo(content);
        make.height().equalTo(18);
    });
    stackThreeRows(topView_, middleView_, bottomView_, 20);
}

void EXSwapHorThreeCell::setData(const EXSwapHorThreeCellModel& data) {
    setTop(data.leftTop, data.middleTop, data.rightTop);
    setBottom(data.leftBottom, data.middleBottom, data.rightBottom);
}

// Left, middle and right stand for the first, second and third row here. Titles go to each row's
// left label, values to its right label.
void EXSwapHorThreeCell::setTop(const std::string& left, const std::string& middle, const std::string& right) {
    topView_->leftLabel()->setText(left);
    middleView_->leftLabel()->setText(middle);
    bottomView_->leftLabel()->setText(right);
}

void EXSwapHorThreeCell::setBottom(const std::optional<std::string>& left, const std::optional<std::string>& middle,
                                   const std::optional<std::string>& right) {
    // A missing value is written as an empty string, not skipped, so a reused cell can't keep the
    // value of its previous order.
    topView_->rightLabel()->setText(left.value_or(std::string()));
    middleView_->rightLabel()->setText(middle.value_or(std::string()));
    bottomView_->rightLabel()->setText(right.value_or(std::string()));
}

void EXSwapHorThreeCell::layoutSubviews() {
    platform::UITableViewCell::layoutSubviews();
    // Has to follow the base layout, which would otherwise have the last word on the content
    // view's frame.
    insetThreeRowCard(*this);
}

// Repeats the base steps because the four-argument setBottom also needs `available`. The method is
// virtual, so a caller holding a base reference still gets the colour.
void EXSwapStopPLDetailCell::setData(const EXSwapHorThreeCellModel& data) {
    setTop(data.leftTop, data.middleTop, data.rightTop);
    setBottom(data.leftBottom, data.middleBottom, data.rightBottom, data.available);
}

void EXSwapStopPLDetailCell::setBottom(const std::optional<std::string>& left,
                                       const std::optional<std::string>& middle,
                                       const std::optional<std::string>& right, bool available) {
    EXSwapHorThreeCell::setBottom(left, middle, right);
    // Both cases set a colour, so a cell reused for an order no longer in force drops the rise
    // colour.
    bottomView()->rightLabel()->setTextColor(
        Keelbase::RiseFallColor::color(available ? Keelbase::RiseFall::rise : Keelbase::RiseFall::flat));
}

EXSHorizontalThreeLabelTableViewCell::EXSHorizontalThreeLabelTableViewCell(platform::UITableViewCellStyle style,
                                                                           const std::string& reuseIdentifier)
    : platform::UITableViewCell(style, reuseIdentifier) {
    // The rows exist from construction, so the owner can write into them before they are placed.
    feeView_ = SLSwapHorDetailView::create();
    feeView_->leftLabel()->setText(EXLanguageTools::getString("cp_order_direction_label"));
    priceView_ = SLSwapHorDetailView::create();
    priceView_->leftLabel()->setText(EXLanguageTools::getString("cp_overview_text6"));
    volumeView_ = SLSwapHorDetailView::create();
    horLineView_ = platform::UIView::create();
    horLineView_->setBackgroundColor(Keelbase::UIColorEx().bSeperator());
    // Added fee first, but placed price, fee, volume from the top.
}

// The rows are the cell's own subviews: placed once the cell is in a table.
void EXSHorizontalThreeLabelTableViewCell::didMoveToSuperview() {
    platform::UITableViewCell::didMoveToSuperview();
    // This hook can run again whenever the superview changes; the flag keeps the rows and
    // constraints from being added twice.
    if (placed_) return;
    placed_ = true;
    // Added fee first, but placed price, fee, volume from the top.
    addSubview(feeView_);
    addSubview(priceView_);
    addSubview(volumeView_);
    addSubview(horLineView_);
    // Needs a shared_ptr that already owns the cell, which is not yet so inside the constructor.
    auto self = shared_from_this();
    of(priceView_).makeConstraints([&](ConstraintMaker& make) {
        make.left().right().equalTo(self);
        make.top().equalTo(self).offset(16);
        make.height().equalTo(17);
    });
    // Price starts at 16, fee at 53 and volume at 90, each 17 high, so the last row ends at 107.
    stackThreeRows(priceView_, feeView_, volumeView_, 20);
    of(horLineView_).makeConstraints([&](ConstraintMaker& make) {
        make.bottom().equalTo(self);
        make.height().equalTo(1);
        make.left().equalTo(self).offset(15);
        make.right().equalTo(self).offset(-15);
    });
}

EXSwapTransactionDetailHeaderCell::EXSwapTransactionDetailHeaderCell(platform::UITableViewCellStyle style,
                                                                     const std::string& reuseIdentifier)
    : platform::UITableViewCell(style, reuseIdentifier) {
    setBackgroundColor(Keelbase::ThemeView::bg());
    const auto& content = contentView();
    content->setBackgroundColor(Keelbase::ThemeView::bgIcon());
    mainView = EXShorizontalThreeLabelView::create(EXShorizontalThreeLabelViewUser::header);
    mainView->setBackgroundColor(Keelbase::ThemeView::bgIcon());
    content->addSubview(mainView);
    of(mainView).makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(content).offset(18);
        make.bottom().left().right().equalTo(content);
    });
}

void EXSwapTransactionDetailHeaderCell::layoutSubviews() {
    platform::UITableViewCell::layoutSubviews();
    insetThreeRowCard(*this);
}

}  // namespace Swap
