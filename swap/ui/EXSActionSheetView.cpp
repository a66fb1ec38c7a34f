/*
 * Builds a bottom sheet of selectable rows between an optional title row and a footer. Creation
 * assembles the fixed parts; configButtonTitles then adds the rows and works out the sheet's
 * height, and layoutSubviews places everything by frame. The constants of the title and footer
 * height constraints are the shared state: both the height sum and the layout read them, so a
 * change to either must go through the constant and be followed by a new layout.
 */
#include "swap/ui/EXSActionSheetView.hpp"

#include <algorithm>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "keelbase/ui/extensions/UIButtonEx.hpp"
#include "keelbase/ui/extensions/UIViewGeometry.hpp"
#include "platform/graphics/CGContext.hpp"
#include "platform/graphics/UIBezierPath.hpp"
#include "platform/graphics/UIGraphics.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/ui/EXAlert.hpp"
#include "swap/ui/EXSGeometry.hpp"

namespace Swap {

using namespace platform;

// --- one entry ---

std::shared_ptr<EXSActionSheetButtonItem> EXSActionSheetButtonItem::create() {
    auto item = std::make_shared<EXSActionSheetButtonItem>();
    item->onCreate();
    return item;
}

// This starting frame gives onCreate real bounds to size the button with; layoutSubviews replaces
// them once the sheet sets the row's width.
EXSActionSheetButtonItem::EXSActionSheetButtonItem() : UIView(CGRect{0, 0, Keelbase::Device_W(), 60}) {}

void EXSActionSheetButtonItem::onCreate() {
    setBackgroundColor(Keelbase::ThemeView::alertBg());
    actionBtn = EXSButton::create(bounds());
    actionBtn->clearColors();
    Keelbase::setBackgroundColor(*actionBtn, Keelbase::ThemeView::alertBg(), UIControlStateNormal);
    actionBtn->setTitleColor(Keelbase::ThemeLabel::colorLite(), UIControlStateNormal);
    actionBtn->setTitleColor(Keelbase::ThemeLabel::colorHighlight(), UIControlStateHighlighted);
    actionBtn->setTitleColor(Keelbase::ThemeLabel::colorHighlight(), UIControlStateSelected);
    addSubview(actionBtn);
    line_ = UIView::create();
    line_->setBackgroundColor(Keelbase::ThemeView::seperator());
    addSubview(line_);
    // The public handle is weak; line_ owns the separator. The sheet uses the handle to hide the
    // line under its last row.
    lineView = line_;
}

CGSize EXSActionSheetButtonItem::intrinsicContentSize() const {
    // Just the height is fixed; the width is left to whoever places the row.
    return {UIViewNoIntrinsicMetric, 60};
}

void EXSActionSheetButtonItem::layoutSubviews() {
    UIView::layoutSubviews();
    const auto b = bounds();
    actionBtn->setFrame(b);
    // The line lies inside the row's bottom edge: in a row 60 high and 375 wide it starts at y
    // 59.5 and is 343 wide. The clamp keeps the width from going negative in a row narrower than
    // 32.
    line_->setFrame({16, b.size.height - 0.5, std::max<CGFloat>(0, b.size.width - 32), 0.5});
}

// --- title background ---

std::shared_ptr<EXSActionTitleView> EXSActionTitleView::create(const CGRect& frame) {
    auto view = std::make_shared<EXSActionTitleView>(frame);
    view->layer()->setMasksToBounds(true);
    view->setClipsToBounds(true);
    return view;
}

void EXSActionTitleView::draw(const CGRect& rect) {
    // Only the top corners are rounded, so the lower edge meets the rows below in a straight line.
    auto path = UIBezierPath::bezierPathWithRoundedRect(rect, UIRectCornerTopLeft | UIRectCornerTopRight, {10, 10});
    Keelbase::ThemeView::bgCard()->setStroke();
    Keelbase::ThemeView::bg()->setFill();
    path->fill();
}

// --- sheet ---

std::shared_ptr<EXSActionSheetView> EXSActionSheetView::create() {
    auto sheet = std::make_shared<EXSActionSheetView>();
    sheet->onCreate();
    return sheet;
}

EXSActionSheetView::EXSActionSheetView()
    : Keelbase::ActionSheetFrame(CGRect{0, 0, Keelbase::Device_W(), 300}, Keelbase::CONTENT_H()) {
    titleRow = EXSActionTitleView::create();
    actionTitle = UILabel::create();
    cancelBtn = UIButton::buttonWithType(UIButtonType::custom);
    scrollContainer = UIScrollView::create();
    contentStacks = UIStackView::create();
    contentStacks->setAxis(UILayoutConstraintAxis::vertical);
    footerView = UIView::create();
    seperator = UIView::create();
    footerCancelBtn = EXSButton::create();
    // These constraints also serve as the stored heights that configButtonTitles and
    // layoutSubviews read back through constant().
    sheetTitleConstraint = titleRow->heightAnchor().constraintEqualToConstant(kTitleRowHeight);
    sheetFooterHeight = footerView->heightAnchor().constraintEqualToConstant(60);
    sheetHeight = heightAnchor().constraintEqualToConstant(300);
}

void EXSActionSheetView::onCreate() {
    addSubview(titleRow);
    titleRow->addSubview(actionTitle);
    titleRow->addSubview(cancelBtn);
    addSubview(scrollContainer);
    scrollContainer->addSubview(contentStacks);
    addSubview(footerView);
    footerView->addSubview(seperator);
    footerView->addSubview(footerCancelBtn);
    seperator->setBackgroundColor(Keelbase::ThemeView::seperator());
    actionTitle->setTextColor(Keelbase::ThemeLabel::colorLite());

    setBackgroundColor(Keelbase::ThemeView::alertBg());
    contentStacks->setBackgroundColor(Keelbase::ThemeView::alertBg());
    footerView->setBackgroundColor(Keelbase::ThemeView::alertBg());
    actionTitle->setFont(Keelbase::ThemeFont::HeadBold());
    cancelBtn->setTitleColor(Keelbase::ThemeLabel::colorMedium(), UIControlStateNormal);
    Keelbase::setEnlargeEdgeWithTop(*cancelBtn, 10, 20, 10, 20);
    footerCancelBtn->titleLabel()->setFont(Keelbase::ThemeFont::HeadRegular());

    wireButtons(*footerCancelBtn);
    inputSheetFooterStyle(false);
}

void EXSActionSheetView::inputSheetFooterStyle(bool inputStyle) {
    styleFooter(*footerCancelBtn, inputStyle,
                {EXLanguageTools::getString("cp_overview_text56"), Keelbase::ThemeLabel::colorLite(),
                 EXLanguageTools::getString("cp_calculator_text16"), UIColor::whiteColor()});
}

void EXSActionSheetView::configButtonTitles(const std::optional<std::string>& title,
                                            const std::vector<std::string>& buttons, int selected) {
    // With no entries the sheet stays as it was; the rows.back() call further down relies on at
    // least one row existing.
    if (buttons.empty()) return;
    inputSheetMode = false;
    if (title) {
        actionTitle->setText(*title);
        cancelBtn->setTitle(EXLanguageTools::getString("cp_overview_text56"), UIControlStateNormal);
    } else {
        // A height of zero takes the title out of the height sum and makes layoutSubviews hide its
        // row. An empty title string is still a title and keeps the row.
        sheetTitleConstraint->setConstant(0);
    }
    const int count = static_cast<int>(buttons.size());
    for (int i = 0; i < count; ++i) {
        auto item = EXSActionSheetButtonItem::create();
        item->actionBtn->setTitle(buttons[static_cast<std::size_t>(i)], UIControlStateNormal);
        contentStacks->addArrangedSubview(item);
        // The tag is the entry's index in buttons. Rows are appended to those already present and
        // tags start again at 0, so a second fill would leave two rows with the same tag.
        item->actionBtn->setTag(i);
        wireRow(*item->actionBtn);
        // An index outside the list, such as -1, matches no row, so nothing is preselected.
        const bool isSelected = selected < count && selected == i;
        if (isSelected) item->actionBtn->setSelected(true);
        item->actionBtn->titleLabel()->setFont(isSelected ? Keelbase::ThemeFont::HeadMedium()
                                                          : Keelbase::ThemeFont::HeadRegular());
    }
    const auto& rows = contentStacks->arrangedSubviews();
    if (auto last = std::dynamic_pointer_cast<EXSActionSheetButtonItem>(rows.back())) {
        if (auto line = last->lineView.lock()) line->setHidden(true);
    }
    contentStacks->setSpacing(0);
    // With a footer of 60, a title of 56 and three rows of 60 this gives 296, or 330 with the 34
    // points added for the bottom inset. Anything above maxHeight is cut to it, and the rows then
    // scroll.
    const CGFloat wanted = sheetFooterHeight->constant() + static_cast<CGFloat>(rows.size()) * ButtonStyleHeight +
                           sheetTitleConstraint->constant() + (EXISIPhoneX() ? 34 : 0);
    sheetHeight->setConstant(maxHeight <= wanted ? maxHeight : wanted);
    // The frame has to follow the constraint, since layoutSubviews works from the bounds and would
    // otherwise divide up the old height.
    auto frame = this->frame();
    frame.size.height = sheetHeight->constant();
    setFrame(frame);
    setNeedsLayout();
}

void EXSActionSheetView::dismissSheet() {
    EXAlert::dismiss();
}

void EXSActionSheetView::layoutSubviews() {
    UIView::layoutSubviews();
    const CGFloat w = bounds().size.width;
    const CGFloat h = bounds().size.height;
    const CGFloat titleH = sheetTitleConstraint->constant();
    const CGFloat footerH = sheetFooterHeight->constant();
    const CGFloat inset = EXISIPhoneX() ? 34 : 0;
    titleRow->setFrame({0, 0, w, titleH});
    titleRow->setHidden(titleH <= 0);
    // Starting at 16 and 100 narrower than the sheet, the title leaves 84 points on the right for
    // the cancel button.
    actionTitle->setFrame({16, 0, std::max<CGFloat>(0, w - 100), titleH});
    const auto cancelSize = cancelBtn->intrinsicContentSize();
    cancelBtn->setFrame(
        {w - 16 - cancelSize.width, (titleH - cancelSize.height) / 2, cancelSize.width, cancelSize.height});
    // The footer sits above the bottom inset but never over the title. At height 330 with inset 34
    // and footer 60 it starts at 236.
    footerView->setFrame({0, std::max<CGFloat>(titleH, h - inset - footerH), w, footerH});
    seperator->setFrame({0, 0, w, 0.5});
    // 104 is exactly the 44-point button with 30 points above and below. A lower footer gives the
    // button its whole area beneath the half-point separator.
    if (footerH >= 104)
        footerCancelBtn->setFrame({16, 30, w - 32, 44});
    else
        footerCancelBtn->setFrame({0, 0.5, w, footerH - 0.5});
    const CGFloat rowsH = static_cast<CGFloat>(contentStacks->arrangedSubviews().size()) * ButtonStyleHeight;
    // The scroll area takes what is left between title and footer: 236 less 56 is 180, just enough
    // for three rows of 60. When the sheet was capped this is less than rowsH, and the content
    // size set below lets the rest scroll.
    scrollContainer->setFrame({0, titleH, w, std::max<CGFloat>(0, footerView->frame().origin.y - titleH)});
    contentStacks->setFrame({0, 0, w, rowsH});
    CGFloat y = 0;
    for (const auto& row : contentStacks->arrangedSubviews()) {
        row->setFrame({0, y, w, static_cast<CGFloat>(ButtonStyleHeight)});
        // A row places its button and line for its size: tell it that size came.
        row->setNeedsLayout();
        y += ButtonStyleHeight;
    }
    scrollContainer->setContentSize({w, rowsH});
    Keelbase::roundCorners(*this, UIRectCornerTopLeft | UIRectCornerTopRight, 10);
}

}  // namespace Swap
