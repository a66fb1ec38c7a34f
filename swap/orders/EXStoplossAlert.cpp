/*
 * Turns a list of AlertInfo rows into a dialog whose height is computed before the table lays
 * anything out. The rows are assigned through setDataList, which reloads the table and runs
 * update; that adds up the rows' getCellHeight with the header and footer and writes the result
 * into a height constraint. The heights are worked out from fixed numbers that mirror the cells'
 * constraints, so a change to a cell's offsets has to be made in getCellHeight too. The first
 * button closes the dialog and then reports through alertCallback, while the check row stores its
 * choice the moment it is tapped.
 */
#include "swap/orders/EXStoplossAlert.hpp"

#include <algorithm>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "keelbase/ui/extensions/UIButtonEx.hpp"
#include "keelbase/ui/extensions/UIViewGeometry.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/graphics/UIBezierPath.hpp"
#include "platform/text/NSStringDrawing.hpp"
#include "platform/ui/NSLayoutConstraint.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/core/EXSThemeImage.hpp"
#include "swap/models/EXStoreData.hpp"
#include "swap/models/EXSTools.hpp"
#include "swap/ui/EXAlert.hpp"
#include "swap/ui/EXSButton.hpp"

namespace Swap {

using constraints::ConstraintMaker;
using constraints::of;

namespace {

// Used both when a row is measured and when its text is drawn, so the two agree.
constexpr platform::CGFloat kAlertLineSpacing = 3;

// Every occurrence of `placeholder`, as plain text.
void replaceEvery(std::string& text, std::string_view placeholder, const std::string& value) {
    // The search resumes behind the inserted value, so a value that contains its own placeholder
    // is not expanded again and the loop ends. The placeholder must not be empty, as an empty one
    // matches at every position.
    for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
}

// Carries no colour, because measuring has no use for one; setInfo adds it before drawing.
platform::NSTextAttributes alertTextAttributes() {
    platform::NSParagraphStyle paragraph;
    paragraph.lineSpacing = kAlertLineSpacing;
    return {.font = Keelbase::ThemeFont::SecondaryMedium(), .paragraphStyle = paragraph};
}

std::shared_ptr<platform::UILabel> alertLabel(const platform::UIFontPtr& font, const platform::UIColorPtr& color) {
    auto label = platform::UILabel::create();
    label->setFont(font);
    label->setTextColor(color);
    return label;
}

}  // namespace

// --- Rows ---

platform::CGFloat AlertInfo::getCellHeight() const {
    // The text's width is the screen less 40 for the dialog's side margins and less the cell's own
    // insets: 20 + 20 makes 80 for a message row. A check row's label is laid out at the screen
    // less 102, so measuring at 110 is 8 narrower and errs towards a taller row.
    const platform::CGFloat width = Keelbase::Device_W() - (cancheck ? 110 : 80);
    const auto box = platform::boundingRectWithSize(msg, {width, 200}, platform::NSStringDrawingUsesLineFragmentOrigin,
                                                    alertTextAttributes());
    // 55 is everything in a message row but its text: 16 above the title, 18 for the title, 8
    // between, 12 below the text and 1 for the line. A check row has just the 16 above its text.
    // Text 40 high thus gives 95 or 56.
    return box.height() + (cancheck ? 16 : 55);
}

AlertInfo AlertInfo::getStopLPMessage(const std::string& title, const std::string& content,
                                      const std::string& triggerPrice, const std::string& volum,
                                      const std::string& unit, const std::optional<std::string>& strike) {
    AlertInfo info;
    info.title = title;
    info.msg = content;
    replaceEvery(info.msg, "%1$@", triggerPrice);
    replaceEvery(info.msg, "%2$@", volum);
    replaceEvery(info.msg, "%3$@", unit);
    // Without a strike a "%4$@" in the content stays visible in the message, so such callers need
    // a content text that lacks it.
    if (strike) replaceEvery(info.msg, "%4$@", *strike);
    info.userAttr = true;
    return info;
}

std::vector<AlertInfo> AlertInfo::getStopPLInfo() {
    std::vector<AlertInfo> rows;
    // Each pair is a title key and its message key, and their order here is the order on screen.
    // With cancheck left false, a dialog of these rows alone shows no cancel link.
    for (const auto& [title, msg] : {std::pair{"cp_tip_text16", "cp_tip_text17"}, std::pair{"cp_tip_text18", "cp_tip_text19"},
                                     std::pair{"cp_tip_text20", "cp_tip_text21"}, std::pair{"cp_tip_text22", "cp_tip_text23"}}) {
        AlertInfo info;
        info.title = EXLanguageTools::getString(title);
        info.msg = EXLanguageTools::getString(msg);
        info.userAttr = true;
        rows.push_back(std::move(info));
    }
    return rows;
}

EXAlertCellListCell::EXAlertCellListCell(platform::UITableViewCellStyle style, const std::string& reuseIdentifier)
    : platform::UITableViewCell(style, reuseIdentifier) {
    setBackgroundColor(Keelbase::ThemeView::alertBg());
    contentView()->setBackgroundColor(Keelbase::ThemeView::alertBg());
    selectionStyle = platform::UITableViewCellSelectionStyle::none;
    titleLabel = alertLabel(Keelbase::ThemeFont::BodyBold(), Keelbase::ThemeLabel::colorLite());
    contentLabel = alertLabel(Keelbase::ThemeFont::SecondaryMedium(), Keelbase::ThemeLabel::colorMedium());
    contentLabel->setNumberOfLines(0);
    // The row is measured before it is laid out: the text wraps at the dialog's width.
    contentLabel->setPreferredMaxLayoutWidth(Keelbase::Device_W() - 80);
    line = platform::UIView::create();
    line->setBackgroundColor(Keelbase::ThemeView::seperator());
    const auto content = contentView();
    for (const auto& view : std::initializer_list<std::shared_ptr<platform::UIView>>{titleLabel, contentLabel, line})
        content->addSubview(view);
    // The constraints form an unbroken chain from the cell's top, through title, text and line, to
    // its bottom. The table's automatic row height comes from that chain; with a link missing the
    // row could not size itself.
    of(titleLabel).makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(content).offset(16);
        make.left().equalTo(content).offset(20);
        make.height().equalTo(18);
    });
    of(contentLabel).makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(of(titleLabel).bottom()).offset(8);
        make.left().equalTo(content).offset(20);
        make.right().equalTo(content).offset(-20);
    });
    of(line).makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(of(contentLabel).bottom()).offset(12);
        make.left().equalTo(content).offset(20);
        make.right().equalTo(content).offset(-20);
        make.height().equalTo(1);
        make.bottom().equalTo(content);
    });
}

// Cells are reused, so both branches write the label and no text of an earlier row is left behind.
void EXAlertCellListCell::setInfo(const AlertInfo& info) {
    info_ = info;
    titleLabel->setText(info.title);
    if (info.userAttr) {
        auto attributes = alertTextAttributes();
        attributes.foregroundColor = Keelbase::ThemeLabel::colorMedium();
        contentLabel->setAttributedText(platform::NSAttributedString::create(info.msg, attributes));
    } else {
        contentLabel->setText(info.msg);
    }
}

EXAlertCheckListCell::EXAlertCheckListCell(platform::UITableViewCellStyle style, const std::string& reuseIdentifier)
    : platform::UITableViewCell(style, reuseIdentifier) {
    setBackgroundColor(Keelbase::ThemeView::alertBg());
    contentView()->setBackgroundColor(Keelbase::ThemeView::alertBg());
    selectionStyle = platform::UITableViewCellSelectionStyle::none;
    checkBtn = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    checkBtn->setImage(svg_themeImageNamed("public_icon_uncheck"), platform::UIControlStateNormal);
    checkBtn->setImage(svg_themeImageNamed("public_icon_check_mark"), platform::UIControlStateSelected);
    // The cell holds the button and the button holds this handler, so a shared pointer to the cell
    // would keep both alive for good. The plain `this` relies on the button not being used after
    // its cell is gone.
    checkBtn->addTarget([this](platform::UIControl&, const platform::UIEvent*) { clickBtn(); },
                        platform::UIControlEventTouchUpInside);
    contentLabel = alertLabel(Keelbase::ThemeFont::SecondaryMedium(), Keelbase::ThemeLabel::colorMedium());
    contentLabel->setNumberOfLines(0);
    // 102 is 40 for the dialog's margins, 20 to the box, 20 for the box, 2 between box and text,
    // and 20 on the right.
    contentLabel->setPreferredMaxLayoutWidth(Keelbase::Device_W() - 102);
    const auto content = contentView();
    content->addSubview(checkBtn);
    content->addSubview(contentLabel);
    of(checkBtn).makeConstraints([&](ConstraintMaker& make) {
        make.width().height().equalTo(20);
        make.left().equalTo(content).offset(20);
        make.top().equalTo(content).offset(13);
    });
    of(contentLabel).makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(content).offset(16);
        make.left().equalTo(of(checkBtn).right()).offset(2);
        make.right().equalTo(content).offset(-20);
        make.bottom().equalTo(content);
    });
}

// The box is flipped first, so the stored value is the new state: checked stores true. It is
// written at once, and closing the dialog by either button does not take it back.
void EXAlertCheckListCell::clickBtn() {
    checkBtn->setSelected(!checkBtn->isSelected());
    EXStoreData::setStoreObjectAndKey(platform::Value(checkBtn->isSelected()), kSkipKey);
}

// --- Dialog ---

EXStoplossAlert::EXStoplossAlert(const platform::CGRect& frame) : EXCOCustomBaseView(frame) {}

// Takes a shared pointer to itself, so it can run only once a shared_ptr owns the view, not from
// the constructor. It also makes the table, footer and buttons that setDataList and update use
// without a null check.
void EXStoplossAlert::setSubView() {
    auto self = std::static_pointer_cast<EXStoplossAlert>(shared_from_this());
    setBackgroundColor(Keelbase::ThemeView::alertBg());
    const platform::CGFloat width = Keelbase::Device_W() - 40;
    tableView = platform::UITableView::create(bounds(), platform::UITableViewStyle::plain);
    tableView->setBackgroundColor(Keelbase::ThemeView::alertBg());
    tableView->separatorStyle = platform::UITableViewCellSeparatorStyle::none;
    tableView->showsVerticalScrollIndicator = false;
    // Measured up front: the sizing and the confirm button rely on the real row heights.
    tableView->estimatedRowHeight = 0;
    tableView->rowHeight = platform::UITableViewAutomaticDimension;
    tableView->contentInsetAdjustmentBehavior = platform::UIScrollViewContentInsetAdjustmentBehavior::never;
    // Both classes must be registered under these identifiers before the first reload, as
    // dequeuing by index path requires it.
    tableView->registerClass<EXAlertCellListCell>(cellid);
    tableView->registerClass<EXAlertCheckListCell>(cellid2);
    tableView->setDataSource(std::static_pointer_cast<platform::UITableViewDataSource>(self));
    tableView->setDelegate(std::static_pointer_cast<platform::UITableViewDelegate>(self));
    addSubview(tableView);
    of(tableView).makeConstraints([&](ConstraintMaker& make) { make.edges().equalTo(self); });

    // The header's 45 and the footer's 80 are the 125 that update starts its sum from; change them
    // together.
    auto header = platform::UIView::create({0, 0, width, 45});
    header->setBackgroundColor(Keelbase::ThemeView::alertBg());
    titleLabel = alertLabel(Keelbase::ThemeFont::H3Medium(), Keelbase::ThemeLabel::colorLite());
    titleLabel->setNumberOfLines(0);
    header->addSubview(titleLabel);
    of(titleLabel).makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(header).offset(20);
        make.left().equalTo(header).offset(21);
        make.right().equalTo(header).offset(-21);
        make.bottom().equalTo(header);
    });
    tableView->setTableHeaderView(header);

    footer = platform::UIView::create({0, 0, width, 80});
    footer->setBackgroundColor(Keelbase::ThemeView::alertBg());
    surebtn = EXSButton::create();
    surebtn->setCornerRadius(4);
    surebtn->setBackgroundColor(Keelbase::ThemeView::alertBg());
    surebtn->setTitle(EXLanguageTools::getString("cp_calculator_text29"), platform::UIControlStateNormal);
    // On the brand face white reads at 1.8:1: the theme's text on it.
    surebtn->setTitleColor(Keelbase::UIColorEx().bText4(), platform::UIControlStateNormal);
    surebtn->titleLabel()->setFont(Keelbase::ThemeFont::HeadBold());
    // The buttons belong to the dialog, so their handlers hold it weakly; a strong pointer would
    // form a cycle that keeps it alive after it closes.
    std::weak_ptr<EXStoplossAlert> weak = self;
    surebtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto alert = weak.lock()) alert->sure();
        },
        platform::UIControlEventTouchUpInside);
    cancelbtn = EXSButton::create();
    cancelbtn->clearColors();
    cancelbtn->setTitle(EXLanguageTools::getString("cp_overview_text56"), platform::UIControlStateNormal);
    // The brand yellow reads at 1.7:1 on the day card: the card's own text colour.
    cancelbtn->setTitleColor(Keelbase::ThemeLabel::colorLite(), platform::UIControlStateNormal);
    cancelbtn->titleLabel()->setFont(Keelbase::ThemeFont::BodyMedium());
    // The link is just 18 high, so its touch area is widened beyond its frame.
    Keelbase::setEnlargeEdgeWithTop(*cancelbtn, 20, 20, 30, 20);
    cancelbtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto alert = weak.lock()) alert->cancelClick();
        },
        platform::UIControlEventTouchUpInside);
    cancelbtn->setHidden(true);
    footer->addSubview(surebtn);
    footer->addSubview(cancelbtn);
    // The button ends at 16 + 44 = 60, leaving 20 free in a footer of 80. With the link it is 60 +
    // 12 + 18 = 90, which leaves the same 20 in the footer of 110 that update sets.
    of(surebtn).makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(footer).offset(16);
        make.left().equalTo(footer).offset(20);
        make.right().equalTo(footer).offset(-20);
        make.height().equalTo(44);
    });
    of(cancelbtn).makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(of(surebtn).bottom()).offset(12);
        make.width().centerX().equalTo(surebtn);
        make.height().equalTo(18);
    });
    tableView->setTableFooterView(footer);
}

void EXStoplossAlert::setDataList(std::vector<AlertInfo> list) {
    dataList_ = std::move(list);
    if (dataList_.empty()) return;
    tableView->reloadData();
    // Sized now as well, so a presenter measuring it right away finds its height.
    update();
    // Held weakly, so the second sizing does not prolong the dialog's life and does nothing if it
    // is already gone.
    std::weak_ptr<EXStoplossAlert> weak = std::static_pointer_cast<EXStoplossAlert>(shared_from_this());
    platform::DispatchQueue::main().asyncAfter(0.05, [weak] {
        if (auto alert = weak.lock()) alert->update();
    });
}

void EXStoplossAlert::update() {
    // With two message rows of 95 the total is 125 + 190 = 315. A check row of 56 adds 56 and
    // another 30 for the taller footer, giving 401. On a screen 800 high the cap is 640, so both
    // totals are used as they are.
    platform::CGFloat total = 125;
    bool hasCheck = false;
    for (const auto& row : dataList_) {
        total += row.getCellHeight();
        hasCheck = hasCheck || row.cancheck;
    }
    cancelbtn->setHidden(!hasCheck);
    auto frame = footer->frame();
    frame.size.height = hasCheck ? 110 : 80;
    footer->setFrame(frame);
    // The table takes a footer's height when the footer is assigned, so the resized view is set
    // again; changing its frame alone would not move the table's content size.
    tableView->setTableFooterView(footer);
    if (hasCheck) total += 30;
    const platform::CGFloat cap = Keelbase::Device_H() * 0.8;
    if (total < cap) tableView->setScrollEnabled(false);
    sizedHeight_ = std::min(total, cap);
    // One height for the dialog: a later sizing replaces it.
    if (heightConstraint_) {
        heightConstraint_->setConstant(sizedHeight_);
    } else {
        heightConstraint_ = heightAnchor().constraintEqualToConstant(sizedHeight_);
        heightConstraint_->setActive(true);
    }
    auto self = shared_from_this();
    // Remaking drops the edge constraints of the previous pass, so repeated sizings don't pile
    // them up.
    of(tableView).remakeConstraints([&](ConstraintMaker& make) { make.edges().equalTo(self); });
}

platform::UITableViewCellPtr EXStoplossAlert::cellForRowAtIndexPath(platform::UITableView& table,
                                                                    const platform::NSIndexPath& indexPath) {
    // The row count comes from the same list, so the index is in range as long as the table was
    // reloaded after the last change; `at` throws otherwise.
    const auto& info = dataList_.at(static_cast<std::size_t>(indexPath.row));
    if (info.cancheck) {
        // The cast is unchecked and relies on cellid2 being registered for this very class.
        auto cell = std::static_pointer_cast<EXAlertCheckListCell>(table.dequeueReusableCell(cellid2, indexPath));
        cell->info = info;
        cell->contentLabel->setText(info.msg);
        return cell;
    }
    auto cell = std::static_pointer_cast<EXAlertCellListCell>(table.dequeueReusableCell(cellid, indexPath));
    cell->setInfo(info);
    return cell;
}

void EXStoplossAlert::layoutSubviews() {
    EXCOCustomBaseView::layoutSubviews();
    // The rounding follows the view's current size, so it is applied again at each layout, after
    // the base class has done its own.
    Keelbase::roundCorners(*this, platform::UIRectCornerAllCorners, 12);
}

void EXStoplossAlert::sure() {
    // Held until the call: the callback comes after the dialog has closed.
    auto self = std::static_pointer_cast<EXStoplossAlert>(shared_from_this());
    platform::DispatchQueue::main().asyncAfter(0.2, [self] {
        // The callback is looked up when the delay ends, so one assigned or cleared within the 0.2
        // s still counts. An unset one is skipped, and 0 is the value passed for a confirmation.
        if (self->alertCallback) self->alertCallback(0);
    });
    EXAlert::dismiss();
}

// Closes without calling alertCallback, so the owner gets no word of a cancel from here.
void EXStoplossAlert::cancelClick() {
    EXAlert::dismiss();
}

}  // namespace Swap
