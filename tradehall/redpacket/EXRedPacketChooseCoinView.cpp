/*
 * Runs a bottom sheet that offers coins on a one-column wheel. setRowDatas stores the records,
 * takes the first as the choice and reloads the wheel, which pulls its row count and row views
 * back through closures installed in onCreate. A drag or a tap reports a row index to the sheet's
 * didSelectRow, which keeps the matching record in entity. Nothing leaves the sheet until the
 * confirm button passes entity to its block; removing the sheet is left to whoever sets the two
 * blocks.
 */
#include "tradehall/redpacket/EXRedPacketChooseCoinView.hpp"

#include <algorithm>
#include <cmath>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/extensions/UIButtonEx.hpp"
#include "keelbase/ui/extensions/UIViewGeometry.hpp"
#include "platform/graphics/UIBezierPath.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"

namespace Tradehall {

namespace {

constexpr double kSheetHeight = 260;
// Rows shown above and below the chosen one.
constexpr int kWheelRowsAround = 2;

std::shared_ptr<platform::UILabel> wheelLabel(platform::NSTextAlignment alignment) {
    auto label = platform::UILabel::create();
    label->setFont(Keelbase::ThemeFont::HeadRegular());
    label->setTextColor(Keelbase::ThemeLabel::colorLite());
    label->setTextAlignment(alignment);
    return label;
}

std::shared_ptr<platform::UIButton> sheetButton(const char* key, const Keelbase::ThemeColor& colour) {
    auto button = platform::UIButton::create();
    button->setTitle(LanguageTools::getString(key), platform::UIControlStateNormal);
    button->setTitleColor(colour, platform::UIControlStateNormal);
    button->titleLabel()->setFont(Keelbase::ThemeFont::BodyBold());
    Keelbase::setEnlargeEdgeWithTop(*button, 10, 10, 10, 10);
    return button;
}

}  // namespace

// --- Row ---

void EXRedPacketChooseCoinDetailView::onCreate() {
    coinLabel = wheelLabel(platform::NSTextAlignment::left);
    numLabel = wheelLabel(platform::NSTextAlignment::right);
    addSubview(coinLabel);
    addSubview(numLabel);
}

// Positions come from the frame as it is now, so the row must have its size before this is called.
// The 130 is the two side margins of 60 plus the gap of 10. In a row 375 wide, a name 50 wide puts
// the amount at 120 with a width of 195, ending 60 short of the right edge. The max calls keep
// widths from going negative in narrow rows.
void EXRedPacketChooseCoinDetailView::configure(const EXRedPakcetPublicInfoManagerEntity& entity) {
    coinLabel->setText(redPacketCoinName(entity.coinSymbol));
    numLabel->setText(entity.fmsAmount());
    const double w = frame().width();
    const double h = frame().height();
    const double y = (h - 22) / 2;
    const double nameWidth = std::max(0.0, std::min(coinLabel->intrinsicContentSize().width, w - 130));
    coinLabel->setFrame({60, y, nameWidth, 22});
    const double numLeft = 60 + nameWidth + 10;
    numLabel->setFrame({numLeft, y, std::max(0.0, w - 60 - numLeft), 22});
}

// --- Wheel ---

std::shared_ptr<EXRedPacketCoinWheel> EXRedPacketCoinWheel::create() {
    auto wheel = std::make_shared<EXRedPacketCoinWheel>();
    wheel->showsVerticalScrollIndicator = false;
    wheel->decelerationRate = platform::UIScrollViewDecelerationRateFast;
    return wheel;
}

int EXRedPacketCoinWheel::rowAt(double offsetY) const {
    // Without this return the upper bound below would be -1, and std::clamp is undefined when the
    // upper bound is less than the lower.
    if (rows_.empty()) return 0;
    // Rounds to the nearest row: an offset of 50 is 1.56 rows and gives row 2, while -20 rounds to
    // -1 and is then clamped to row 0.
    const int row = static_cast<int>(std::lround(offsetY / kRowHeight));
    return std::clamp(row, 0, static_cast<int>(rows_.size()) - 1);
}

// Views and their tap recognizers are replaced together, so the index captured by a recognizer
// always matches its row's place in rows_. A missing or negative count gives an empty wheel, and a
// missing viewForRow gives blank rows.
void EXRedPacketCoinWheel::reloadAllComponents() {
    for (const auto& row : rows_) row->removeFromSuperview();
    rows_.clear();
    const int count = numberOfRows ? std::max(0, numberOfRows()) : 0;
    // The wheel owns the rows, which own the recognizers and their closures; a weak pointer avoids
    // that cycle.
    std::weak_ptr<EXRedPacketCoinWheel> weak = std::static_pointer_cast<EXRedPacketCoinWheel>(shared_from_this());
    for (int i = 0; i < count; ++i) {
        auto row = viewForRow ? viewForRow(i) : platform::UIView::create();
        row->addGestureRecognizer(std::make_shared<platform::UITapGestureRecognizer>([weak, i](platform::UIGestureRecognizer&) {
            if (auto s = weak.lock()) {
                // selectRow only turns the wheel and reports nothing, so the tap calls
                // didSelectRow itself.
                s->selectRow(i, true);
                if (s->didSelectRow) s->didSelectRow(i);
            }
        }));
        addSubview(row);
        rows_.push_back(std::move(row));
    }
    // Reset before the layout pass, because layoutSubviews decides from selected_ which rows are
    // visible. The reset is not reported through didSelectRow, so the owner has to set its own
    // choice to row 0.
    selected_ = 0;
    setNeedsLayout();
    layoutIfNeeded();
    setContentOffset({0, 0});
}

// An index outside the rows is ignored, so calling this on an empty wheel does nothing. Row 3 goes
// to offset 96, which rowAt maps back to 3.
void EXRedPacketCoinWheel::selectRow(int row, bool animated) {
    if (row < 0 || row >= static_cast<int>(rows_.size())) return;
    selected_ = row;
    setContentOffset({0, row * kRowHeight}, animated);
}

platform::CGPoint EXRedPacketCoinWheel::targetContentOffsetForProposedContentOffset(platform::CGPoint proposed,
                                                                                  platform::CGPoint) {
    // A wheel comes to rest on a row, and that row is the choice.
    selected_ = rowAt(proposed.y);
    // The choice is reported here, before the wheel has reached the returned offset. A proposed 70
    // gives row 2 and a resting offset of 64; an empty wheel rests at 0 and reports nothing.
    if (didSelectRow && !rows_.empty()) didSelectRow(selected_);
    return {0, selected_ * kRowHeight};
}

void EXRedPacketCoinWheel::layoutSubviews() {
    platform::UIScrollView::layoutSubviews();
    const double w = frame().width();
    const double band = std::max(0.0, (frame().height() - kRowHeight) / 2);
    setContentInset({band, 0, band, 0});
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        rows_[i]->setFrame({0, static_cast<double>(i) * kRowHeight, w, kRowHeight});
        // Visibility is judged by distance from selected_: with row 5 chosen, rows 3 to 7 are
        // opaque and the rest transparent. Rows of another type, such as the blank ones, keep
        // their alpha.
        if (auto* row = dynamic_cast<EXRedPacketChooseCoinDetailView*>(rows_[i].get()))
            row->setAlpha(std::abs(static_cast<int>(i) - selected_) <= kWheelRowsAround ? 1.0 : 0.0);
    }
    setContentSize({w, static_cast<double>(rows_.size()) * kRowHeight});
}

// --- Sheet ---

std::shared_ptr<EXRedPacketChooseCoinView> EXRedPacketChooseCoinView::create() {
    return EXView::create<EXRedPacketChooseCoinView>(
        platform::CGRect{0, 0, EXAppUIDefines::screenWidth(), kSheetHeight + (EXAppUIDefines::hasBottomInset() ? 34 : 0)});
}

void EXRedPacketChooseCoinView::onCreate() {
    setBackgroundColor(Keelbase::ThemeView::bg());
    comfirBtn = sheetButton("common_text_btnConfirm", Keelbase::ThemeLabel::colorHighlight());
    cancelBtn = sheetButton("common_text_btnCancel", Keelbase::ThemeLabel::colorMedium());
    pickView = EXRedPacketCoinWheel::create();
    // The sheet owns the buttons and the wheel, so every closure below holds it weakly.
    std::weak_ptr<EXRedPacketChooseCoinView> weak = std::static_pointer_cast<EXRedPacketChooseCoinView>(shared_from_this());
    comfirBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto s = weak.lock()) s->clickConfirmBtn();
        },
        platform::UIControlEventTouchUpInside);
    cancelBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto s = weak.lock()) s->clickCancelBtn();
        },
        platform::UIControlEventTouchUpInside);
    pickView->numberOfRows = [weak] {
        auto s = weak.lock();
        return s ? static_cast<int>(s->rowDatas_.size()) : 0;
    };
    pickView->viewForRow = [weak](int row) -> std::shared_ptr<platform::UIView> {
        auto view = EXView::create<EXRedPacketChooseCoinDetailView>(
            platform::CGRect{0, 0, EXAppUIDefines::screenWidth(), EXRedPacketCoinWheel::kRowHeight});
        // The index is not checked here: it is valid because numberOfRows counts the same
        // rowDatas_ and the wheel asks for rows within that count. Each record is dereferenced, so
        // the list must not contain null pointers.
        if (auto s = weak.lock()) view->configure(*s->rowDatas_[static_cast<std::size_t>(row)]);
        return view;
    };
    pickView->didSelectRow = [weak](int row) {
        if (auto s = weak.lock()) s->didSelectRow(row);
    };
    addSubview(comfirBtn);
    addSubview(cancelBtn);
    addSubview(pickView);
}

void EXRedPacketChooseCoinView::layoutSubviews() {
    EXView::layoutSubviews();
    const double w = frame().width();
    const double confirmWidth = comfirBtn->intrinsicContentSize().width;
    const double cancelWidth = cancelBtn->intrinsicContentSize().width;
    comfirBtn->setFrame({20, 20, confirmWidth, 20});
    cancelBtn->setFrame({w - 20 - cancelWidth, 20, cancelWidth, 20});
    // The wheel starts where the buttons end, at 20 + 20, and takes the rest: 220 of a sheet 260
    // high.
    pickView->setFrame({0, 40, w, std::max(0.0, frame().height() - 40)});
    Keelbase::roundCorners(*this, platform::UIRectCornerTopLeft | platform::UIRectCornerTopRight, 10);
}

// The list has to be stored before the reload, which reads it through the closures. entity is set
// by hand because the reload goes back to row 0 without reporting it. An empty list clears the
// wheel but leaves entity as it was.
void EXRedPacketChooseCoinView::setRowDatas(std::vector<std::shared_ptr<EXRedPakcetPublicInfoManagerEntity>> rows) {
    rowDatas_ = std::move(rows);
    if (!rowDatas_.empty()) entity = rowDatas_.front();
    pickView->reloadAllComponents();
}

void EXRedPacketChooseCoinView::didSelectRow(int row) {
    if (row < 0 || row >= static_cast<int>(rowDatas_.size())) return;
    // entity shares the record with the list instead of copying it, so a change made through
    // either is seen by both.
    entity = rowDatas_[static_cast<std::size_t>(row)];
}

// If no list was ever set, the block receives the default record that entity starts with, not
// null.
void EXRedPacketChooseCoinView::clickConfirmBtn() {
    if (clickConfirmBlock) clickConfirmBlock(entity);
}

void EXRedPacketChooseCoinView::clickCancelBtn() {
    if (clickCancelBlock) clickCancelBlock();
}

}  // namespace Tradehall
