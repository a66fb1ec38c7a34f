/*
 * Shows a bar of column titles with arrows and drops down a list of the tapped column's titles
 * over a dimmed background. setDataSource() stores the titles and builds the bar; a tap then goes
 * through menuTapped() to openColumn() and showList(), or to closeList(). Picking a row stores it,
 * changes the column's title, closes the list and then tells the delegate. The current column
 * survives closing, and the list callbacks read it to find their titles. List and dimming view are
 * added to the menu's superview, so the menu must be in one before it can open.
 */
#include "swap/ui/YDMenu.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "keelbase/foundation/ReadableColor.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/animation/UIViewAnimation.hpp"
#include "platform/core/Log.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/text/NSStringDrawing.hpp"
#include "platform/ui/CATextLayer.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UITableViewCell.hpp"
#include "swap/core/EXSThemeImage.hpp"

namespace Swap {

// Used as the distance between a column's right edge and its arrow when titles are right-aligned.
const platform::CGFloat N_MARGIN_LEFT = 16;

namespace {

using platform::CGFloat;
using platform::CGRect;

// The screen measures of the menu's geometry, read once.
struct MenuScreen {
    CGFloat width;
    CGFloat height;
    // Pixels per point; 1 / scale is the thickness of a line one pixel high.
    CGFloat scale;
};

// The values are taken on the first call and kept while the program runs, so a later change of the
// screen's bounds does not reach them.
const MenuScreen& menuScreen() {
    static const MenuScreen screen{platform::UIScreen::mainScreen().bounds().width(),
                                   platform::UIScreen::mainScreen().bounds().height(),
                                   platform::UIScreen::mainScreen().scale()};
    return screen;
}

// viewWithTag() finds a cell's separator by this number, so no other view inside the cell may
// carry it.
constexpr int kSeparatorTag = 1000;
// In seconds. Arrow, dimming and list share it, so they start and finish together.
constexpr double kAnimation = 0.2;
const char* const kCellID = "cellID";

platform::UIColorPtr menuGrey() {
    return platform::UIColor::colorWithRed(0.2, 0.2, 0.2, 1);
}

}  // namespace

// Only sets colours and geometry; sub-views wait for build(), which needs shared_from_this(). The
// origin is stored apart from the frame because the list and the dimming view are placed from it.
YDMenu::YDMenu(platform::CGPoint origin, CGFloat width, CGFloat menuheight)
    : platform::UIView(CGRect{origin.x, origin.y, width, menuheight}),
      textColor(Keelbase::ThemeLabel::colorLite()),
      cellBgColor(Keelbase::ThemeView::bgIconh()),
      selectedTextColor(Keelbase::ThemeBtn::highlight()),
      detailTextColor(menuGrey()),
      indicatorColor(menuGrey()),
      separatorColor(Keelbase::ThemeView::seperator()),
      menuOrigin(origin),
      menuHeight(menuheight) {}

std::shared_ptr<YDMenu> YDMenu::create(platform::CGPoint origin, CGFloat width, CGFloat menuheight) {
    auto menu = std::make_shared<YDMenu>(origin, width, menuheight);
    menu->build();
    return menu;
}

void YDMenu::build() {
    setBackgroundColor(Keelbase::ThemeView::bg());
    addSubview(bottomLine());
    // The menu keeps its recognizer, so the closure holds the menu weakly to avoid an ownership
    // cycle.
    std::weak_ptr<YDMenu> weak = std::static_pointer_cast<YDMenu>(shared_from_this());
    addGestureRecognizer(std::make_shared<platform::UITapGestureRecognizer>([weak](platform::UIGestureRecognizer& tap) {
        if (auto self = weak.lock()) self->menuTapped(tap.locationInView(self.get()));
    }));
    // These calls also create both lists, so they exist before the first tap.
    leftTableView()->setTableFooterView(platform::UIView::create());
    rightTableView()->setTableFooterView(platform::UIView::create());
}

const std::shared_ptr<platform::UIView>& YDMenu::selectedView() {
    if (!selectedView_) {
        selectedView_ = platform::UIView::create();
        selectedView_->setBackgroundColor(Keelbase::ThemeView::bg());
    }
    return selectedView_;
}

const std::shared_ptr<platform::UIView>& YDMenu::backGroundView() {
    if (!backGroundView_) {
        const auto& screen = menuScreen();
        // Starts at the bar's lower edge and leaves the bar uncovered, so its columns can still be
        // tapped while a list is open. It begins fully transparent, which lets showList() fade it
        // in.
        backGroundView_ =
            platform::UIView::create({menuOrigin.x, menuOrigin.y + menuHeight, screen.width, screen.height});
        backGroundView_->setBackgroundColor(platform::UIColor::colorWithWhite(0, 0));
        backGroundView_->setOpaque(false);
        std::weak_ptr<YDMenu> weak = std::static_pointer_cast<YDMenu>(shared_from_this());
        backGroundView_->addGestureRecognizer(
            std::make_shared<platform::UITapGestureRecognizer>([weak](platform::UIGestureRecognizer&) {
                if (auto self = weak.lock()) self->backTapped();
            }));
    }
    return backGroundView_;
}

const std::shared_ptr<platform::UITableView>& YDMenu::leftTableView() {
    if (!leftTableView_) {
        leftTableView_ = platform::UITableView::create({menuOrigin.x, menuOrigin.y + menuHeight, 125, 240});
        // Copied when the list is first made, which build() already causes, so this is the
        // cellHeight the menu had during create().
        leftTableView_->rowHeight = cellHeight;
        leftTableView_->setBackgroundColor(Keelbase::ThemeTab::bg());
        leftTableView_->separatorColor = platform::UIColor::clearColor();
        leftTableView_->setTableFooterView(platform::UIView::create());
        auto self = std::static_pointer_cast<YDMenu>(shared_from_this());
        leftTableView_->setDataSource(std::static_pointer_cast<platform::UITableViewDataSource>(self));
        leftTableView_->setDelegate(std::static_pointer_cast<platform::UITableViewDelegate>(self));
    }
    return leftTableView_;
}

const std::shared_ptr<platform::UITableView>& YDMenu::rightTableView() {
    if (!rightTableView_) {
        const auto& screen = menuScreen();
        rightTableView_ = platform::UITableView::create(
            {menuOrigin.x + screen.width / 2, menuOrigin.y + menuHeight, screen.width - 125, 240});
        rightTableView_->rowHeight = cellHeight;
        rightTableView_->separatorColor = platform::UIColor::clearColor();
        rightTableView_->setBackgroundColor(Keelbase::ThemeView::bg());
        rightTableView_->setTableFooterView(platform::UIView::create());
        auto self = std::static_pointer_cast<YDMenu>(shared_from_this());
        rightTableView_->setDataSource(std::static_pointer_cast<platform::UITableViewDataSource>(self));
        rightTableView_->setDelegate(std::static_pointer_cast<platform::UITableViewDelegate>(self));
    }
    return rightTableView_;
}

const std::shared_ptr<platform::UIView>& YDMenu::bottomLine() {
    if (!bottomLine_) {
        const auto& screen = menuScreen();
        // One pixel at the bar's lower edge: with a height of 40 and a scale of 2 it starts at
        // 39.5 and is 0.5 high. It stays hidden until a caller shows it.
        bottomLine_ = platform::UIView::create({0, menuHeight - 1 / screen.scale, screen.width, 1 / screen.scale});
        bottomLine_->setBackgroundColor(separatorColor);
        bottomLine_->setHidden(true);
    }
    return bottomLine_;
}

// Null and the source already set are both ignored, so setting the same source again does not read
// its titles again. The source is held weakly; the caller has to keep it alive.
void YDMenu::setDataSource(const std::shared_ptr<YDMenuDataSource>& dataSource) {
    if (!dataSource || dataSource == dataSource_.lock()) return;
    dataSource_ = dataSource;
    didSetDataSource(*dataSource);
}

// With no columns the whole width is returned, which avoids dividing by zero; 375 points and 3
// columns give 125.
CGFloat YDMenu::columnWidth() const {
    return numberOfColumn_ > 0 ? bounds().width() / numberOfColumn_ : bounds().width();
}

// Measured in the bold font that the title layers use. Rounding up and adding 2 leaves some slack
// against truncation: a text 61.3 wide gives 62 + 2 = 64.
platform::CGSize YDMenu::calculateStringSize(const std::string& text) const {
    const auto rect = platform::boundingRectWithSize(text, {280, 0}, platform::NSStringDrawingUsesLineFragmentOrigin,
                                                     {.font = platform::UIFont::boldSystemFontOfSize(titleFontSize)});
    return {std::ceil(rect.width()) + 2, rect.height()};
}

// Builds a background, a title and an arrow for each column and selects row 0 everywhere.
// Alignment, font size and colours are read here, so set them before the data source; for
// right-aligned titles the arrow is not placed again later.
void YDMenu::didSetDataSource(YDMenuDataSource& ds) {
    titles_ = ds.menuTitles(*this);
    numberOfColumn_ = static_cast<int>(titles_.size());
    currentSelectedRows_.assign(titles_.size(), 0);
    // Layers made for an earlier source stay on the bar, as before.
    currentTitleLayers_.clear();
    currentIndicatorLayers_.clear();
    currentBgLayers_.clear();
    const auto& screen = menuScreen();
    const CGFloat w = bounds().width();
    const CGFloat n = numberOfColumn_;
    const CGFloat s = imageWH;
    for (int i = 0; i < numberOfColumn_; ++i) {
        auto bg = platform::CALayer::layer();
        bg->setPosition({w / n * (i + 0.5), menuHeight / 2});
        // One point less than the bar: at a height of 40 the centred layer runs from 0.5 to 39.5.
        bg->setBounds({0, 0, screen.width / n, menuHeight - 1});
        bg->setBackgroundColor(Keelbase::ThemeView::bg());
        layer()->addSublayer(bg);
        currentBgLayers_.push_back(bg);

        const auto& column = titles_[static_cast<std::size_t>(i)];
        // A column's first title serves as its heading; an empty column gets an empty one.
        const std::string heading = column.empty() ? std::string() : column.front();
        const auto size = calculateStringSize(heading);
        auto title = platform::CATextLayer::layer();
        title->setBounds({0, 0, std::min(size.width, w / n), size.height});
        title->setFontSize(titleFontSize);
        title->setFont(platform::UIFont::boldSystemFontOfSize(titleFontSize));
        title->setString(heading);
        title->setAlignmentMode(platform::CATextLayerAlignmentMode::center);
        title->setTruncationMode(platform::CATextLayerTruncationMode::end);
        title->setForegroundColor(textColor);
        title->setContentsScale(screen.scale);

        auto arrow = platform::UIImageView::create(svg_themeImageNamed("public_icon_arrow_down"));
        arrow->setBounds({0, 0, s, s});
        addSubview(arrow);

        const CGFloat t = size.width;
        if (menuTitleAligment == platform::NSTextAlignment::right) {
            // Worked from the right edge inwards: with columns 100 wide and an arrow of 10, the
            // first arrow is centred at 100 - 16 - 5 = 79, and a title 40 wide at 79 - 5 - 5 - 20
            // = 49.
            const CGFloat arrowX = w / n * (i + 1) - N_MARGIN_LEFT - s / 2;
            arrow->setCenter({arrowX, menuHeight / 2 + 1});
            title->setPosition({arrowX - s / 2 - 5 - t / 2, menuHeight / 2});
        } else {
            // Title, gap of 5 and arrow are centred as one group. With a column 100 wide, an arrow
            // of 10 and a title of 40, the title is centred at 50 - 7.5 = 42.5 and the arrow at
            // 72.5, so the group spans 22.5 to 77.5.
            const CGFloat x0 = w / n * (i + 0.5) - (s + 5) / 2;
            title->setPosition({x0, menuHeight / 2});
            arrow->setCenter({x0 + t / 2 + 5 + s / 2, menuHeight / 2 + 1});
        }
        currentIndicatorLayers_.push_back(arrow);
        layer()->addSublayer(title);
        currentTitleLayers_.push_back(title);
    }
}

// A column out of range, such as -1, yields an empty list, so callers can pass the current column
// without checking it first.
std::vector<std::string> YDMenu::titlesOf(int column) {
    if (column < 0 || column >= static_cast<int>(titles_.size())) return {};
    return titles_[static_cast<std::size_t>(column)];
}

// Measures the title again after its text or state has changed and moves it to fit. Centred titles
// take the arrow with them; right-aligned ones keep the arrow and end 5 points before it. A column
// without a title layer is ignored.
void YDMenu::layoutTitle(std::size_t column, bool open) {
    if (column >= currentTitleLayers_.size()) return;
    auto& title = *currentTitleLayers_[column];
    auto arrow = column < currentIndicatorLayers_.size() ? currentIndicatorLayers_[column] : nullptr;
    const CGFloat w = bounds().width();
    const CGFloat n = std::max(numberOfColumn_, 1);
    const CGFloat s = imageWH;
    title.setFontSize(titleFontSize);
    const auto size = calculateStringSize(title.string());
    // A long title is limited to the column's width, and the layer then truncates its end.
    const CGFloat c = std::min(size.width, w / n);
    title.setBounds({0, 0, c + 3, size.height});
    if (menuTitleAligment != platform::NSTextAlignment::right) {
        const CGFloat x = w / n * (static_cast<CGFloat>(column) + 0.5) - (s + 5) / 2;
        title.setPosition({x, menuHeight / 2});
        if (arrow) arrow->setCenter({s / 2 + c / 2 + x + 5, menuHeight / 2 + 1});
    } else if (arrow) {
        title.setPosition({arrow->frame().minX() - 5 - c / 2, title.position().y});
    }
    // The open column's title in the highlight's shade that reads on the bar.
    title.setForegroundColor(open ? Keelbase::readableShade(selectedTextColor, Keelbase::ThemeView::bg(), titleFontSize)
                                  : textColor);
}

// Turns the arrow by half a circle for an open column and back for a closed one. Setting a fixed
// transform instead of adding to the old one makes repeated calls harmless.
void YDMenu::animateIndicator(std::size_t column, bool open) {
    if (column >= currentIndicatorLayers_.size()) return;
    auto arrow = currentIndicatorLayers_[column];
    platform::UIViewAnimation::animate(kAnimation, [&] {
        arrow->setTransform(open ? platform::CGAffineTransform::rotation(M_PI)
                                 : platform::CGAffineTransform::identity());
    });
}

// Selects a row from code: it updates the title and tells the delegate as a tap would, but neither
// opens nor closes the list. Without a data source it does nothing.
void YDMenu::selectedAtIndex(const Index& index) {
    if (!dataSource()) return;
    // The item must be -1, the value that didSelectRowAtIndexPath() also reports, and column and
    // row must exist. Anything else is logged and ends the program, so callers must check their
    // index first.
    const bool legal = index.item == -1 && index.column >= 0 && index.column < numberOfColumn_ && index.row >= 0 &&
                       index.row < static_cast<int>(titlesOf(index.column).size());
    if (!legal) {
        platform::log(platform::LogLevel::Error, "The passed in indexPath is illegal");
        std::abort();
    }
    currentSelectedColumn_ = index.column;
    currentSelectedRows_[static_cast<std::size_t>(index.column)] = index.row;
    const auto column = static_cast<std::size_t>(index.column);
    currentTitleLayers_[column]->setString(titlesOf(index.column)[static_cast<std::size_t>(index.row)]);
    layoutTitle(column, isShow_);
    if (auto target = delegate.lock()) target->didSelectRowAtIndexPath(*this, index);
}

void YDMenu::menuTapped(platform::CGPoint point) {
    if (!dataSource() || numberOfColumn_ == 0) return;
    // Cutting off the fraction gives the column: on a screen 375 wide with 3 columns, x = 200
    // gives 200 / 125 = 1.6, so column 1. At x = 375 the result is 3, which the clamp lowers to 2.
    const int tapped =
        std::clamp(static_cast<int>(point.x / (menuScreen().width / numberOfColumn_)), 0, numberOfColumn_ - 1);
    // The other columns are reset first, so moving straight from one open column to another leaves
    // just one highlighted.
    for (int i = 0; i < numberOfColumn_; ++i) {
        if (i == tapped) continue;
        animateIndicator(static_cast<std::size_t>(i), false);
        layoutTitle(static_cast<std::size_t>(i), false);
    }
    // A second tap on the open column closes it. The isShow_ test matters because the column stays
    // current after closing, and a further tap must open it again.
    if (tapped == currentSelectedColumn_ && isShow_) {
        closeList();
        return;
    }
    openColumn(tapped);
}

void YDMenu::openColumn(int column) {
    // Set before reloadData(), because the row count and the cells are taken from the current
    // column.
    currentSelectedColumn_ = column;
    isSingleColumn = true;
    textAligment = platform::NSTextAlignment::center;
    leftTableView()->setBackgroundColor(Keelbase::ThemeView::bg());
    leftTableView()->reloadData();
    // Reloading clears the table's selection, so the stored row is selected afterwards; the size
    // check covers an empty column, whose stored row is 0.
    const auto chosen = currentSelectedRows_[static_cast<std::size_t>(column)];
    if (chosen < static_cast<int>(titlesOf(column).size()))
        leftTableView()->selectRowAtIndexPath(platform::NSIndexPath::indexPathForRow(chosen, 0), false,
                                              platform::UITableViewScrollPosition::none);
    animateIndicator(static_cast<std::size_t>(column), true);
    layoutTitle(static_cast<std::size_t>(column), true);
    showList();
    isShow_ = true;
}

// Does nothing without a superview. The order of adding sets the stacking: dimming view, then the
// menu in front of it, then the list on top.
void YDMenu::showList() {
    auto parent = superview();
    if (!parent) return;
    const auto& screen = menuScreen();
    auto dim = backGroundView();
    parent->addSubview(dim);
    parent->bringSubviewToFront(shared_from_this());
    platform::UIViewAnimation::animate(kAnimation,
                                       [&] { dim->setBackgroundColor(platform::UIColor::colorWithWhite(0, 0.3)); });
    rightTableView()->removeFromSuperview();
    auto list = leftTableView();
    const CGFloat top = menuOrigin.y + menuHeight;
    // The list restarts at height 0 even if it was open for another column, so it unrolls from the
    // bar each time.
    list->setFrame({0, top, screen.width, 0});
    parent->addSubview(list);
    const auto rows = static_cast<CGFloat>(titlesOf(currentSelectedColumn_).size());
    // The list is as high as its rows up to a limit: with rows of 40 and a limit of 300, 3 rows
    // give 120, while 10 rows give 300 and scroll.
    const CGFloat height = std::min(tableViewHeight, cellHeight * rows);
    platform::UIViewAnimation::animate(kAnimation, [&] { list->setFrame({0, top, screen.width, height}); });
}

// Returns at once while no column has been chosen. Otherwise it resets the title and arrow, fades
// the dimming out and rolls the list up; both views leave the superview only when their animations
// end.
void YDMenu::closeList() {
    if (currentSelectedColumn_ < 0) return;
    const auto column = static_cast<std::size_t>(currentSelectedColumn_);
    animateIndicator(column, false);
    layoutTitle(column, false);
    auto dim = backGroundView();
    // The completion runs after this function has returned, so it cannot refer to the local
    // variables and takes a weak pointer by value.
    std::weak_ptr<platform::UIView> weakDim = dim;
    platform::UIViewAnimation::animate(
        kAnimation, [&] { dim->setBackgroundColor(platform::UIColor::colorWithWhite(0, 0)); },
        [weakDim](bool) {
            if (auto view = weakDim.lock()) view->removeFromSuperview();
        });
    auto list = leftTableView();
    std::weak_ptr<platform::UITableView> weakList = list;
    const auto frame = list->frame();
    platform::UIViewAnimation::animate(
        kAnimation,
        [&] {
            list->setFrame({frame.minX(), frame.minY(), frame.width(), 0});
        },
        [weakList](bool) {
            if (auto view = weakList.lock()) view->removeFromSuperview();
        });
    isShow_ = false;
}

void YDMenu::backTapped() {
    closeList();
}

// Both lists use the menu as their data source; the right one gets no rows.
int YDMenu::numberOfRowsInSection(platform::UITableView& table, int) {
    if (&table != leftTableView_.get() || !dataSource()) return 0;
    return static_cast<int>(titlesOf(currentSelectedColumn_).size());
}

platform::UITableViewCellPtr YDMenu::cellForRowAtIndexPath(platform::UITableView& table,
                                                           const platform::NSIndexPath& indexPath) {
    // Fonts and text colours are set only when a cell is made; text, alignment, background and
    // selection are set again below, since a reused cell still shows its former row.
    auto cell = table.dequeueReusableCell(kCellID);
    if (!cell) {
        cell = platform::UITableViewCell::create(platform::UITableViewCellStyle::defaultStyle, kCellID);
        cell->textLabel()->setTextColor(textColor);
        cell->textLabel()->setHighlightedTextColor(selectedTextColor);
        cell->textLabel()->setFont(platform::UIFont::systemFontOfSize(fontSize));
        // Cells of the default style have no detail label, hence the test before it is used.
        if (auto detail = cell->detailTextLabel()) {
            detail->setTextColor(detailTextColor);
            detail->setHighlightedTextColor(selectedTextColor);
            detail->setFont(platform::UIFont::systemFontOfSize(detailTextFontSize));
        }
        if (auto image = cell->imageView()) image->setContentMode(platform::UIViewContentMode::scaleAspectFit);
    }
    cell->selectedBackgroundView = selectedView();
    if (isSingleColumn)
        cell->setBackgroundColor(platform::UIColor::clearColor());
    else
        cell->setBackgroundColor(currentSelectedColumn_ != 0 ? platform::UIColorPtr(Keelbase::ThemeView::bg())
                                                             : platform::UIColorPtr(Keelbase::ThemeTab::bg()));
    cell->textLabel()->setTextAlignment(textAligment);
    const auto titles = titlesOf(currentSelectedColumn_);
    const auto row = static_cast<std::size_t>(indexPath.row);
    cell->textLabel()->setText(row < titles.size() ? titles[row] : std::string());
    if (auto detail = cell->detailTextLabel()) detail->setText({});
    if (auto image = cell->imageView()) image->setImage(nullptr);
    // The range checks come before the lookup, so a column of -1 never indexes the stored rows.
    const bool chosen = currentSelectedColumn_ >= 0 &&
                        static_cast<std::size_t>(currentSelectedColumn_) < currentSelectedRows_.size() &&
                        currentSelectedRows_[static_cast<std::size_t>(currentSelectedColumn_)] == indexPath.row;
    cell->setSelected(chosen);
    // One separator per cell: a reused cell keeps the one it has.
    auto separator = cell->viewWithTag(kSeparatorTag);
    if (!separator) {
        separator = platform::UIView::create();
        separator->setTag(kSeparatorTag);
        cell->addSubview(separator);
    }
    separator->setBackgroundColor(separatorColor);
    separator->setAutoresizingMask(platform::UIViewAutoresizingFlexibleWidth |
                                   platform::UIViewAutoresizingFlexibleTopMargin);
    // Half a point high at the lower edge of the row: with a cellHeight of 44 it starts at 43.5.
    separator->setFrame({0, cellHeight - 0.5, table.bounds().width(), 0.5});
    return cell;
}

// Ignores the right list, a missing column and a row beyond the titles, so nothing is stored or
// reported for them.
void YDMenu::didSelectRowAtIndexPath(platform::UITableView& table, const platform::NSIndexPath& indexPath) {
    if (&table != leftTableView_.get() || currentSelectedColumn_ < 0) return;
    const auto column = static_cast<std::size_t>(currentSelectedColumn_);
    const auto titles = titlesOf(currentSelectedColumn_);
    const auto row = static_cast<std::size_t>(indexPath.row);
    if (row >= titles.size()) return;
    // Stored before closing, so the next opening of this column marks the new row.
    currentSelectedRows_[column] = indexPath.row;
    currentTitleLayers_[column]->setString(titles[row]);
    layoutTitle(column, true);
    closeList();
    // Told last, when the menu's state is already closed and updated, so a delegate may call back
    // into the menu. closeList() leaves the current column unchanged, which is why it can still be
    // reported here.
    if (auto target = delegate.lock())
        target->didSelectRowAtIndexPath(*this, {currentSelectedColumn_, indexPath.row, -1});
}

}  // namespace Swap
