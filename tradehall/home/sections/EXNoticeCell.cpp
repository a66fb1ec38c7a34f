/*
 * Builds the home screen's notice views and takes taps on them to the notice screens. EXNoticeCell
 * feeds a vertical, self-sliding pager from noticeItems: setNoticeItems stores a changed list and
 * reloads, then the pager asks cellForItemAt for its cells and reports taps to openNotice.
 * AnnouncementView shows notice titles through a table view instead, reading tableViewRowDatas.
 * Both reach the navigation stack through pushFrom. The marquee cells are made in two steps,
 * construction and then a virtual build(), so they should be obtained from their create()
 * functions.
 */
#include "tradehall/home/sections/EXNoticeCell.hpp"

#include <algorithm>

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "tradehall/base/core/services/EXProfileScreens.hpp"
#include "tradehall/home/sections/EXSeperatorCell.hpp"
#include "tradehall/home/sections/EXWebImage.hpp"

namespace Tradehall {

namespace {

// Goes from the view to its hosting controller and on to that controller's navigation stack. If
// either is missing, nothing is pushed and the tap has no effect.
void pushFrom(const platform::UIView& view, const std::shared_ptr<platform::UIViewController>& screen) {
    const auto host = hostController(view);
    if (auto nav = host ? host->navigationController() : nullptr) nav->pushViewController(screen, true);
}

}  // namespace

void EXNoticeCell::onCreate() {
    banner = platform::PagerView::create();
    banner->scrollDirection = platform::PagerView::ScrollDirection::vertical;
    banner->setAutomaticSlidingInterval(kInterval);
    banner->isInfinite = true;
    // A finger can't scroll the pager; the sliding interval set above moves it.
    banner->isScrollEnabled = false;
    banner->alwaysBounceVertical = false;
    // cellForItemAt dequeues with the same identifier, so the registration has to be in place
    // before the pager first asks for a cell.
    banner->registerCell(kCellIdentifier, [] { return std::make_shared<platform::PagerViewCell>(); });
    // shared_from_this() needs an existing shared_ptr owner, so this wiring can't move into a
    // constructor.
    auto self = std::static_pointer_cast<EXNoticeCell>(shared_from_this());
    banner->dataSource = std::static_pointer_cast<platform::PagerViewDataSource>(self);
    banner->delegate = std::static_pointer_cast<platform::PagerViewDelegate>(self);
    noticeIcon = platform::UIImageView::create(Keelbase::UIImageTheme::themeImageNamed("home_announcement"));
    noticeIcon->setContentMode(platform::UIViewContentMode::scaleAspectFit);
    messageBtn = platform::UIButton::create();
    messageBtn->setImage(Keelbase::UIImageTheme::themeImageNamed("home_more"), platform::UIControlStateNormal);
    // The cell owns the button and the button keeps the handler. A strong pointer in the handler
    // would close that circle and keep the cell alive for good.
    std::weak_ptr<EXNoticeCell> weak = self;
    messageBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto cell = weak.lock()) cell->toNoticeList();
        },
        platform::UIControlEventTouchUpInside);
    // The button goes in after the banner because their frames overlap at the right; the later
    // subview lies on top and gets the taps there.
    contentView()->addSubview(banner);
    contentView()->addSubview(noticeIcon);
    contentView()->addSubview(messageBtn);
    setBackgroundColor(Keelbase::ThemeNav::bg());
    contentView()->setBackgroundColor(Keelbase::ThemeNav::bg());
    banner->setBackgroundColor(Keelbase::ThemeNav::bg());
}

void EXNoticeCell::setNoticeItems(const std::vector<NoticeInfoItem>& items) {
    // Ids and titles are compared pair by pair, and lists of different length count as different.
    // An unchanged list returns early, so the pager isn't reloaded in the middle of its sliding. A
    // pager that has no items yet is reloaded whatever comes in.
    const bool same = banner->numberOfItems() > 0 &&
                      std::equal(items.begin(), items.end(), noticeItems.begin(), noticeItems.end(),
                                 [](const NoticeInfoItem& a, const NoticeInfoItem& b) {
                                     return a.id == b.id && a.title == b.title;
                                 });
    if (same) return;
    noticeItems = items;
    banner->reloadData();
}

std::shared_ptr<platform::PagerViewCell> EXNoticeCell::cellForItemAt(platform::PagerView& pager, int index) {
    auto cell = pager.dequeueReusableCell(kCellIdentifier, index);
    const auto& label = cell->textLabel();
    // at() throws for an index past the end, so noticeItems must not shrink without the reload
    // that setNoticeItems does. The cells are reused, which is why text and style are set on each
    // call.
    label->setText(noticeItems.at(static_cast<std::size_t>(index)).title);
    label->setTextColor(Keelbase::themeColor("text1"));
    label->setFont(platform::UIFont::systemFontOfSize(12));
    label->setLineBreakMode(platform::NSLineBreakMode::byTruncatingTail);
    label->setTextAlignment(platform::NSTextAlignment::left);
    cell->contentView()->setBackgroundColor(platform::UIColor::clearColor());
    cell->contentView()->layer()->setShadowOpacity(0);
    return cell;
}

void EXNoticeCell::openNotice(int index) {
    // The sign is tested before the cast, since a negative index would turn into a huge unsigned
    // number. A tap that arrives for a row no longer in the list is dropped.
    if (index < 0 || static_cast<std::size_t>(index) >= noticeItems.size()) return;
    const auto& notice = noticeItems[static_cast<std::size_t>(index)];
    pushFrom(*this, EXProfileScreens::shared().noticeScreen(notice.id, notice.title));
}

void EXNoticeCell::toNoticeList() { pushFrom(*this, EXProfileScreens::shared().noticesScreen()); }

void EXNoticeCell::layoutSubviews() {
    EXBaseCell::layoutSubviews();
    const auto b = contentView()->bounds();
    // At a width of 375 the banner runs from 40 to 336, leaving 39 at the right. Below a width of
    // 79 the max() keeps it from going negative.
    banner->setFrame({40, 0, std::max(0.0, b.width() - 40 - 39), b.height()});
    noticeIcon->setFrame({20, (b.height() - 16) / 2, 16, 16});
    // The touch area is larger than the gap beside the banner: at a width of 375 it starts at 323,
    // 13 points over the banner's end.
    messageBtn->setFrame({b.width() - 52, (b.height() - 44) / 2, 52, 44});
}

// Marquee cells.

std::shared_ptr<EXMarqueenCell> EXMarqueenCell::create(std::optional<std::string> reuseIdentifier, double leading,
                                                       double trailing) {
    auto cell = std::make_shared<EXMarqueenCell>(std::move(reuseIdentifier), leading, trailing);
    // build() is virtual and so can't do its work from the constructor, where a derived override
    // would not be reached. Each derived class repeats this pair of steps with its own type.
    cell->build();
    return cell;
}

EXMarqueenCell::EXMarqueenCell(std::optional<std::string> reuse, double leading, double trailing)
    : reuseIdentifier(std::move(reuse)), textLabelLeading(leading), textLabelTrailing(trailing) {}

void EXMarqueenCell::build() { setBackgroundColor(Keelbase::ThemeView::bg()); }

// Made on first use, so a cell that never asks for it has no white backing view. The flag set here
// is what layoutSubviews tests before touching the view.
const std::shared_ptr<platform::UIView>& EXMarqueenCell::contentView() {
    if (!contentView_) {
        contentView_ = platform::UIView::create();
        contentView_->setBackgroundColor(platform::UIColor::whiteColor());
        addSubview(contentView_);
        isAddedContentView = true;
    }
    return contentView_;
}

const std::shared_ptr<platform::UILabel>& EXMarqueenCell::textLabel() {
    if (!textLabel_) {
        textLabel_ = platform::UILabel::create();
        // Going through contentView() creates the parent if needed, so a label never exists
        // without its content view.
        contentView()->addSubview(textLabel_);
    }
    return textLabel_;
}

void EXMarqueenCell::layoutSubviews() {
    platform::UIView::layoutSubviews();
    if (!isAddedContentView) return;
    contentView_->setFrame(bounds());
    if (!textLabel_) return;
    // Negative insets count as zero. A width of 300 with insets 10 and 20 gives a label 270 wide
    // starting at 10; insets wider than the cell give a width of zero.
    const double leading = std::max(textLabelLeading, 0.0);
    const double trailing = std::max(textLabelTrailing, 0.0);
    textLabel_->setFrame({leading, 0, std::max(bounds().width() - leading - trailing, 0.0), bounds().height()});
}

std::shared_ptr<EXHomeNoticeMarqueen> EXHomeNoticeMarqueen::create(std::optional<std::string> reuseIdentifier,
                                                                   double leading, double trailing) {
    auto cell = std::make_shared<EXHomeNoticeMarqueen>(std::move(reuseIdentifier), leading, trailing);
    cell->build();
    return cell;
}

void EXHomeNoticeMarqueen::build() {
    EXMarqueenCell::build();
    noticeTitle = platform::UILabel::create();
    noticeTitle->setTextColor(Keelbase::ThemeLabel::colorLite());
    noticeTitle->setFont(Keelbase::ThemeFont::SecondaryMedium());
    // The title hangs on the cell itself, so the content view stays uncreated unless someone asks
    // for it.
    addSubview(noticeTitle);
}

void EXHomeNoticeMarqueen::layoutSubviews() {
    EXMarqueenCell::layoutSubviews();
    // The title is centred by its measured height: in a cell 40 high, a title 14 high starts at
    // 13.
    const double h = noticeTitle->sizeThatFits({bounds().width(), bounds().height()}).height;
    noticeTitle->setFrame({0, (bounds().height() - h) / 2, bounds().width(), h});
}

std::shared_ptr<EXContractRateMarqueen> EXContractRateMarqueen::create(std::optional<std::string> reuseIdentifier,
                                                                       double leading, double trailing) {
    auto cell = std::make_shared<EXContractRateMarqueen>(std::move(reuseIdentifier), leading, trailing);
    cell->build();
    return cell;
}

void EXContractRateMarqueen::build() {
    // The base build has to run first, because it creates the title that is aligned next.
    EXHomeNoticeMarqueen::build();
    noticeTitle->setTextAlignment(platform::NSTextAlignment::right);
}

std::shared_ptr<AnnouncementView> AnnouncementView::create(const platform::CGRect& frame) {
    auto view = std::make_shared<AnnouncementView>(frame);
    view->build();
    return view;
}

AnnouncementView::AnnouncementView(const platform::CGRect& frame)
    : platform::UIView(frame),
      lineV(platform::UIView::create()),
      imgV(platform::UIImageView::create()),
      tableView(platform::UITableView::create()) {}

void AnnouncementView::build() {
    setBackgroundColor(Keelbase::ThemeView::bg());
    tableView->registerCell("HomeAnnouncementTC", [](const std::string& identifier) -> platform::UITableViewCellPtr {
        return std::make_shared<HomeAnnouncementTC>(platform::UITableViewCellStyle::defaultStyle, identifier);
    });
    // Needs the shared_ptr made in create(); the constructor has no owner to hand out yet.
    auto self = std::static_pointer_cast<AnnouncementView>(shared_from_this());
    tableView->setDataSource(std::static_pointer_cast<platform::UITableViewDataSource>(self));
    tableView->setDelegate(std::static_pointer_cast<platform::UITableViewDelegate>(self));
    tableView->setBackgroundColor(Keelbase::ThemeView::bg());
    tableView->separatorStyle = platform::UITableViewCellSeparatorStyle::none;
    // All rows are reported to the table, but its frame is one row high and doesn't scroll, so the
    // first title is the one in view.
    tableView->setScrollEnabled(false);
    lineV->setBackgroundColor(Keelbase::ThemeView::seperator());
    imgV->setImage(Keelbase::UIImageTheme::themeImageNamed("home_announcement"));
    addSubview(tableView);
    addSubview(lineV);
    addSubview(imgV);
}

void AnnouncementView::layoutSubviews() {
    const auto b = bounds();
    // The one-row table is centred vertically and the icon is centred on that row. At a height of
    // 40 the table starts at 11.5 and the icon at 13.5.
    const double tableY = (b.height() - kRowHeight) / 2;
    imgV->setFrame({16, tableY + (kRowHeight - 13) / 2, 13, 13});
    // Left margin, icon width and gap, 37 in all; the first two must match the icon's frame above.
    const double tableX = 16 + 13 + 8;
    tableView->setFrame({tableX, tableY, std::max(0.0, b.width() - 10 - tableX), kRowHeight});
    lineV->setFrame({0, b.height() - 0.5, b.width(), 0.5});
}

int AnnouncementView::numberOfRowsInSection(platform::UITableView&, int) {
    return static_cast<int>(tableViewRowDatas.size());
}

platform::UITableViewCellPtr AnnouncementView::cellForRowAtIndexPath(platform::UITableView& table,
                                                                    const platform::NSIndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<HomeAnnouncementTC>(table.dequeueReusableCell("HomeAnnouncementTC", indexPath));
    const auto row = static_cast<std::size_t>(indexPath.row);
    if (cell && row < tableViewRowDatas.size()) cell->label()->setText(tableViewRowDatas[row].title);
    return cell;
}

void AnnouncementView::didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) {
    // A negative row becomes a very large number here, so the single comparison below rejects both
    // ends of the range.
    const auto row = static_cast<std::size_t>(indexPath.row);
    if (row >= tableViewRowDatas.size()) return;
    pushFrom(*this, EXProfileScreens::shared().noticeScreen(tableViewRowDatas[row].id, tableViewRowDatas[row].title));
}

}  // namespace Tradehall
