/*
 * Shows a table of title and value rows: a version row built on the spot, then the rows a server
 * reply brings. The view is data source and delegate of its own table and answers from
 * tableViewRowDatas, so a change to that vector must be followed by reloadData. Row heights are
 * measured without a cell, through the same label setup the cells use, so that both wrap text
 * alike. The screen class sets the title and hands the table to the navigation code.
 */
#include "tradehall/profile/EXAboutUsVC.hpp"

#include <algorithm>

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "platform/ui/UIPasteboard.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/kit/screens/NavCustomView.hpp"
#include "tradehall/profile/EXSetVC.hpp"

namespace Tradehall {

namespace {

// The cell's value label and the throwaway labels used for measuring both come from here, so a new
// font or line limit reaches the drawing and the row height together.
std::shared_ptr<platform::UILabel> infoMeasure() {
    auto label = platform::UILabel::create();
    label->setFont(Keelbase::ThemeFont::SecondaryRegular());
    label->setNumberOfLines(2);
    label->setLineBreakMode(platform::NSLineBreakMode::byWordWrapping);
    return label;
}

}  // namespace

// --- EXAboutTC ---

platform::CGFloat EXAboutTC::maxTextWidth() {
    // A value may be as wide as thirty letters "a" on one line in the value font, plus 2 points of
    // slack. Longer text wraps to the second line.
    auto label = infoMeasure();
    label->setNumberOfLines(1);
    label->setText(std::string(30, 'a'));
    return label->sizeThatFits({Keelbase::Device_W(), 9999}).width + 2;
}

platform::CGFloat EXAboutTC::heightFor(const std::string& text) {
    auto label = infoMeasure();
    // An empty value is measured as one space, so that its row is sized as if it held a line of
    // text.
    label->setText(text.empty() ? " " : text);
    // With a text line of 14 points, one line gives 30 + 14 + 5 = 49 and two lines give 63.
    return 30 + label->sizeThatFits({maxTextWidth(), 9999}).height + 5;
}

EXAboutTC::EXAboutTC(platform::UITableViewCellStyle style, std::string reuseIdentifier)
    : platform::UITableViewCell(style, std::move(reuseIdentifier)) {
    setBackgroundColor(Keelbase::UIColorEx().bBg1());
    selectionStyle = platform::UITableViewCellSelectionStyle::none;
    maxW = maxTextWidth();
    nameLabel = platform::UILabel::create();
    nameLabel->setFont(Keelbase::ThemeFont::HeadRegular());
    nameLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    infoLabel = infoMeasure();
    infoLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    infoLabel->setTextAlignment(platform::NSTextAlignment::right);
    copyBtn = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    copyBtn->setImage(Keelbase::UIImageTheme::themeImageNamed("trade_compared"), platform::UIControlStateNormal);
    contentView()->addSubview(nameLabel);
    contentView()->addSubview(infoLabel);
    contentView()->addSubview(copyBtn);
    // The cell holds the button and the button holds this handler, so a shared pointer to the cell
    // here would form a cycle; hence the raw this.
    copyBtn->addTarget([this](platform::UIControl&, const platform::UIEvent*) { clickCopyBtn(); },
                       platform::UIControlEventTouchUpInside);
    // This tap does not depend on showCopy: the version row has its mark hidden and still copies
    // its text.
    addGestureRecognizer(
        std::make_shared<platform::UITapGestureRecognizer>([this](platform::UIGestureRecognizer&) { clickCopyBtn(); }));
}

void EXAboutTC::configure(const EXAboutEntity& row) {
    nameLabel->setText(row.title);
    infoLabel->setText(row.content);
    // Kept for layoutSubviews, which leaves room for the mark by it. It is set together with the
    // button's visibility on each call, because a reused cell still has the last row's state.
    showCopy_ = row.showCopy;
    copyBtn->setHidden(!row.showCopy);
    // The value's width sets where it starts and how much the title may take, so new text needs a
    // new layout.
    setNeedsLayout();
}

void EXAboutTC::clickCopyBtn() {
    const auto text = infoLabel->text();
    // An empty value leaves the pasteboard as it was and shows no success message.
    if (text.empty()) return;
    platform::UIPasteboard::general().setString(text);
    Keelbase::KeelbaseAlert::showSuccess(Keelbase::localized("common_tip_copySuccess"));
}

void EXAboutTC::layoutSubviews() {
    platform::UITableViewCell::layoutSubviews();
    const auto size = contentView()->bounds().size;
    // 35 is the 15 point margin, the 12 point mark and a gap of 8; without the mark the value runs
    // up to the margin.
    const platform::CGFloat right = showCopy_ ? 35 : 15;
    // The value takes its fitted width up to maxW, and the title gets what is left. In a row 375
    // wide with a mark and a value 100 wide, infoX is 375 - 35 - 100 = 240 and the title may take
    // 240 - 15 - 8 = 217.
    const auto fitted = infoLabel->sizeThatFits({maxW, 9999});
    const platform::CGFloat infoWidth = std::min(maxW, fitted.width);
    const platform::CGFloat infoX = size.width - right - infoWidth;
    // The value's first line shares the title's line, as a person reads a title and its value.
    const platform::CGFloat nameTop = 8, nameHeight = 20;
    const platform::CGFloat line = infoLabel->font() ? infoLabel->font()->lineHeight() : nameHeight;
    // With a line height of 14 this gives 8 + (20 - 14) / 2 = 11.
    const platform::CGFloat infoTop = nameTop + (nameHeight - line) / 2;
    // Takes off the 30 + 5 that heightFor added, which leaves the measured text height; change the
    // two together.
    infoLabel->setFrame({infoX, infoTop, infoWidth, std::max<platform::CGFloat>(0, size.height - 35)});
    const auto nameWidth = std::min(nameLabel->sizeThatFits({1e6, nameHeight}).width, infoX - 15 - 8);
    // A wide value on a narrow row can leave less than nothing for the title, so the width stops
    // at 0.
    nameLabel->setFrame({15, nameTop, std::max<platform::CGFloat>(0, nameWidth), nameHeight});
    // The mark is centred on the value's first line, not on the row, so it stays put when the
    // value wraps.
    copyBtn->setFrame({size.width - 15 - 12, infoTop + (line - 12) / 2, 12, 12});
}

// --- EXAboutUsView ---

std::shared_ptr<EXAboutUsView> EXAboutUsView::create() {
    // The table takes weak pointers to the view, and these exist only once a shared pointer owns
    // it, so this wiring can't be done in a constructor. loadRows comes last because it reloads
    // the table and calls shared_from_this.
    auto view = std::make_shared<EXAboutUsView>();
    view->tableView = platform::UITableView::create();
    view->tableView->setDataSource(std::weak_ptr<platform::UITableViewDataSource>(view));
    view->tableView->setDelegate(std::weak_ptr<platform::UITableViewDelegate>(view));
    view->tableView->separatorStyle = platform::UITableViewCellSeparatorStyle::none;
    view->tableView->setBackgroundColor(Keelbase::ThemeView::bg());
    view->tableView->registerClass<EXAboutTC>(EXAboutTC::kIdentifier);
    view->addSubview(view->tableView);
    view->loadRows();
    return view;
}

std::optional<std::vector<EXAboutEntity>> EXAboutUsView::rowsOf(const platform::Value::Array& list) {
    std::vector<EXAboutEntity> rows;
    for (const auto& element : list) {
        const auto* object = element.object();
        // One entry that is not an object rejects the whole list. A title or content that is
        // missing or not text just leaves that field empty.
        if (!object) return std::nullopt;
        EXAboutEntity row;
        if (const auto* v = object->find("content"); v && v->string()) row.content = *v->string();
        if (const auto* v = object->find("title"); v && v->string()) row.title = *v->string();
        row.showCopy = true;
        rows.push_back(std::move(row));
    }
    return rows;
}

void EXAboutUsView::loadRows() {
    // Put in before the request, so the page has a row while waiting and when no reply comes. The
    // method appends and does not clear, so it is meant to run once per view, as create does.
    tableViewRowDatas.push_back({Keelbase::localized("common_text_versionCode"), kVersionText, false});
    tableView->reloadData();
    // A weak pointer, so a request under way does not keep the view alive.
    std::weak_ptr<EXAboutUsView> weak = std::static_pointer_cast<EXAboutUsView>(shared_from_this());
    vm->fetchAbout([weak](const platform::Value::Array& list) {
        auto self = weak.lock();
        // There are no rows both when the view is gone and when the list was rejected, so the one
        // check below covers self as well.
        auto rows = self ? rowsOf(list) : std::nullopt;
        if (!rows) return;
        self->tableViewRowDatas.insert(self->tableViewRowDatas.end(), rows->begin(), rows->end());
        self->tableView->reloadData();
    });
}

void EXAboutUsView::layoutSubviews() {
    tableView->setFrame(bounds());
}

platform::UITableViewCellPtr EXAboutUsView::cellForRowAtIndexPath(platform::UITableView& table,
                                                                  const platform::NSIndexPath& indexPath) {
    auto cell = std::static_pointer_cast<EXAboutTC>(table.dequeueReusableCell(EXAboutTC::kIdentifier, indexPath));
    // The row index fits because numberOfRowsInSection counts this same vector.
    cell->configure(tableViewRowDatas[static_cast<std::size_t>(indexPath.row)]);
    return cell;
}

std::optional<platform::CGFloat> EXAboutUsView::heightForRowAtIndexPath(platform::UITableView&,
                                                                        const platform::NSIndexPath& indexPath) {
    return EXAboutTC::heightFor(tableViewRowDatas[static_cast<std::size_t>(indexPath.row)].content);
}

// --- EXAboutUsVC ---

void EXAboutUsVC::setNavCustomV() {
    setTitle(Keelbase::localized("personal_text_aboutus"), nullptr, nullptr);
    setXscrollView(mainView()->tableView);
    setLastVC(true);
}

}  // namespace Tradehall
