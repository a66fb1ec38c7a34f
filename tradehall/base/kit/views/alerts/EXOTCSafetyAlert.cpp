/*
 * Builds an alert with a title, a subtitle, a cancel button and a table whose rows come in two
 * kinds, chosen by safeSet: settings rows with a button, or check rows. configure() turns the
 * given types into items, measures the texts and sets the alert's height from them. It reads
 * safeSet and hasPayment, so both have to be set before it is called. A tap on a settings row goes
 * from the cell to the alert, which closes first and then reports the row's type through its own
 * alertCallback.
 */
#include "tradehall/base/kit/views/alerts/EXOTCSafetyAlert.hpp"

#include <algorithm>

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/TextMeasure.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/base/EXReusableView.hpp"
#include "keelbase/ui/extensions/UIButtonEx.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/text/NSStringDrawing.hpp"
#include "platform/ui/CALayer.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/base/kit/views/entry/EXAlert.hpp"

namespace Tradehall {

using constraints::ConstraintMaker;

namespace {

// Titles and colours set for both states keep a button's look the same whether or not it is
// selected.
constexpr unsigned kBothStates[] = {platform::UIControlStateNormal, platform::UIControlStateSelected};

std::shared_ptr<platform::UILabel> label() {
    return std::make_shared<platform::UILabel>(platform::CGRect{});
}

}  // namespace

// --- Settings row ---

void EXAlertSetingCell::onCreate() {
    selectionStyle = platform::UITableViewCellSelectionStyle::none;
    contentView()->setBackgroundColor(Keelbase::ThemeView::bg());
    container = platform::UIView::create(platform::CGRect{});
    container->setBackgroundColor(Keelbase::ThemeNav::bg());
    nameLabel = label();
    nameLabel->setFont(Keelbase::ThemeFont::BodyRegular());
    nameLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    nameLabel->setNumberOfLines(0);
    setBtn = platform::UIButton::create();
    setBtn->titleLabel()->setFont(Keelbase::ThemeFont::BodyMedium());
    // The cell owns the button and the button owns its handler, so the handler holds the cell
    // weakly to avoid a cycle.
    std::weak_ptr<platform::UIView> weakSelf = shared_from_this();
    setBtn->addTarget(
        [weakSelf](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = std::static_pointer_cast<EXAlertSetingCell>(weakSelf.lock())) self->setbtnClick();
        },
        platform::UIControlEventTouchUpInside);

    auto content = contentView();
    content->addSubview(container);
    container->addSubview(nameLabel);
    container->addSubview(setBtn);
    constraints::makeConstraints(container, [&](ConstraintMaker& make) {
        make.top().equalTo(content);
        make.left().equalTo(content).offset(16);
        make.right().equalTo(content).offset(-16);
        // The 16 points left free below the container are the gap between one row and the next.
        // They are part of the row height that rowHeight() works out.
        make.bottom().equalTo(content).offset(-16);
    });
    constraints::makeConstraints(nameLabel, [&](ConstraintMaker& make) {
        make.left().equalTo(container).offset(8);
        make.centerY().equalTo(container);
        make.right().equalTo(container).offset(-50);
    });
    constraints::makeConstraints(setBtn, [&](ConstraintMaker& make) {
        make.right().equalTo(container).offset(-8);
        make.centerY().equalTo(container);
        make.height().equalTo(20);
    });
    // Kept apart so that setItem can fit the button to its title. It takes the current
    // setBtnWidth_ at once, before any item has been set.
    widthConstraint_ =
        constraints::makeConstraints(setBtn, [&](ConstraintMaker& make) { make.width().equalTo(0); }).front();
    widthConstraint_->updateOffset(setBtnWidth_);
}

void EXAlertSetingCell::setItem(std::optional<SafeSetItem> item) {
    item_ = std::move(item);
    // An empty item is stored as well, and from then on setbtnClick does nothing. The texts keep
    // what they showed before.
    if (!item_) return;
    nameLabel->setText(item_->title);
    const bool done = item_->isDone;
    const auto title = Keelbase::localized(done ? "personal_Center_text16" : "personal_Center_text17");
    // A finished item gets a muted colour and an open one the accent colour, so the row shows
    // which of them still reacts to a tap.
    const auto color = done ? Keelbase::ThemeLabel::colorMedium() : Keelbase::themeColor("main4");
    for (const auto state : kBothStates) {
        setBtn->setTitle(title, state);
        setBtn->setTitleColor(color, state);
    }
    setBtnWidth_ = Keelbase::textHeightSizeWithFont(title, platform::UIFont::systemFontOfSize(14), 20,
                                                    platform::NSStringDrawingUsesLineFragmentOrigin)
                       .width +
                   10;
    widthConstraint_->updateOffset(setBtnWidth_);
}

void EXAlertSetingCell::setbtnClick() {
    // The button of a finished item stays visible and still receives taps, so they are dropped
    // here.
    if (!item_ || item_->isDone) return;
    if (alertCallback) alertCallback(item_->type);
}

void EXAlertSetingCell::layoutSubviews() {
    // The base class lays out first, then the corners are rounded; clipping keeps the container's
    // content inside them.
    EXBaseCell::layoutSubviews();
    container->layer()->setCornerRadius(4);
    container->setClipsToBounds(true);
}

// --- Check row ---

void EXAlertCheckCell::onCreate() {
    selectionStyle = platform::UITableViewCellSelectionStyle::none;
    contentView()->setBackgroundColor(Keelbase::ThemeView::bg());
    nameLabel = label();
    nameLabel->setFont(Keelbase::ThemeFont::BodyRegular());
    nameLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    checkImg = std::make_shared<platform::UIImageView>(platform::CGRect{});
    checkImg->setContentMode(platform::UIViewContentMode::scaleAspectFit);
    line = platform::UIView::create(platform::CGRect{});
    line->setBackgroundColor(Keelbase::ThemeView::bgGap());

    auto content = contentView();
    content->addSubview(nameLabel);
    content->addSubview(checkImg);
    content->addSubview(line);
    constraints::makeConstraints(nameLabel, [&](ConstraintMaker& make) {
        make.left().equalTo(content).offset(16);
        make.centerY().equalTo(content);
    });
    constraints::makeConstraints(checkImg, [&](ConstraintMaker& make) {
        make.right().equalTo(content).offset(-16);
        make.centerY().equalTo(content);
        // A fixed size keeps the picture at 18 by 18 whatever image it is given, and aspect-fit
        // scales the image inside it.
        make.size().equalTo(platform::CGSize{18, 18});
    });
    constraints::makeConstraints(line, [&](ConstraintMaker& make) {
        make.left().equalTo(content).offset(16);
        make.right().equalTo(content).offset(-16);
        make.height().equalTo(1);
        make.bottom().equalTo(content);
    });
}

// --- The alert ---

void EXOTCSafetyAlert::onCreate() {
    setBackgroundColor(Keelbase::ThemeView::bg());
    titleLabel = label();
    subtitleLabel = label();
    cancelbtn = platform::UIButton::create();
    tableView = platform::UITableView::create(platform::CGRect{}, platform::UITableViewStyle::plain);
    addSubview(titleLabel);
    addSubview(subtitleLabel);
    addSubview(cancelbtn);
    addSubview(tableView);

    titleLabel->setFont(Keelbase::ThemeFont::HeadBold());
    titleLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    // A long title gives a little of its size rather than run into the cancel button.
    titleLabel->setAdjustsFontSizeToFitWidth(true);
    // The title shrinks to three quarters of its font size at most; a title that is still too long
    // is cut off.
    titleLabel->setMinimumScaleFactor(0.75);
    subtitleLabel->setFont(Keelbase::ThemeFont::BodyMedium());
    subtitleLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    subtitleLabel->setNumberOfLines(0);

    cancelbtn->titleLabel()->setFont(Keelbase::ThemeFont::BodyMedium());
    cancelbtn->setTitle(Keelbase::localized("common_text_btnCancel"), platform::UIControlStateNormal);
    // The colour is needed for the selected state too, because the button is put into that state
    // on the next line and stays there.
    for (const auto state : kBothStates) cancelbtn->setTitleColor(Keelbase::ThemeLabel::colorMedium(), state);
    cancelbtn->setSelected(true);
    // The button is a mere 20 points high, so its edges are enlarged to make it easier to hit.
    Keelbase::setEnlargeEdgeWithTop(*cancelbtn, 10, 30, 10, 30);
    std::weak_ptr<platform::UIView> weakSelf = shared_from_this();
    cancelbtn->addTarget(
        [weakSelf](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = std::static_pointer_cast<EXOTCSafetyAlert>(weakSelf.lock())) self->cancel();
        },
        platform::UIControlEventTouchUpInside);

    auto self = std::static_pointer_cast<EXOTCSafetyAlert>(shared_from_this());
    tableView->setBackgroundColor(Keelbase::ThemeView::bg());
    tableView->setDataSource(std::static_pointer_cast<platform::UITableViewDataSource>(self));
    tableView->setDelegate(std::static_pointer_cast<platform::UITableViewDelegate>(self));
    // With scrolling off, a row below the alert's edge could not be reached. The height set in
    // configure() therefore has to cover all rows.
    tableView->setScrollEnabled(false);
    tableView->separatorStyle = platform::UITableViewCellSeparatorStyle::none;
    tableView->showsVerticalScrollIndicator = false;
    // Zero turns height estimates off, so the table works with the exact heights from
    // heightForRowAtIndexPath.
    tableView->estimatedRowHeight = 0;
    tableView->contentInsetAdjustmentBehavior = platform::UIScrollViewContentInsetAdjustmentBehavior::never;
    // Both cell types are registered whatever the mode, since safeSet can be changed after this
    // method has run.
    EXBaseCell::registerIn<EXAlertCheckCell>(*tableView);
    EXBaseCell::registerIn<EXAlertSetingCell>(*tableView);

    constraints::makeConstraints(titleLabel, [&](ConstraintMaker& make) {
        make.top().equalTo(self).offset(16);
        make.left().equalTo(self).offset(16);
        make.height().equalTo(28);
        // A short title keeps its natural width; a long one has to stop 12 points before the
        // cancel button.
        make.right().lessThanOrEqualTo(constraints::of(cancelbtn).left()).offset(-12);
    });
    constraints::makeConstraints(cancelbtn, [&](ConstraintMaker& make) {
        make.right().equalTo(self).offset(-16);
        make.height().equalTo(20);
        make.centerY().equalTo(titleLabel);
    });
    constraints::makeConstraints(subtitleLabel, [&](ConstraintMaker& make) {
        make.top().equalTo(constraints::of(titleLabel).bottom()).offset(12);
        make.left().equalTo(self).offset(16);
        make.right().equalTo(self).offset(-16);
    });
    constraints::makeConstraints(tableView, [&](ConstraintMaker& make) {
        // Down to here the fixed parts are 16 + 28 + 12 = 56 above the subtitle and 20 below it.
        // alertHeight() uses the same sums, so a changed offset has to be changed there too.
        make.top().equalTo(constraints::of(subtitleLabel).bottom()).offset(20);
        make.left().right().bottom().equalTo(self);
    });
    // Starts at zero, so the alert has no height until configure() has run.
    heightConstraint_ =
        constraints::makeConstraints(self, [&](ConstraintMaker& make) { make.height().equalTo(0); }).front();
    // The presenter places the alert by its frame at the width it chooses;
    // the height constraint only tells it how tall to make it.
    setTranslatesAutoresizingMaskIntoConstraints(true);
}

double EXOTCSafetyAlert::rowHeight(double titleHeight) {
    // Of the 30 extra points, 16 are the gap below the row's container, which leaves 7 above and 7
    // below the title. A title 20 high would give 50 and is raised to 60; one 40 high gives 70.
    return std::max(titleHeight + 30, 60.0);
}

double EXOTCSafetyAlert::alertHeight(double subtitleHeight, const std::vector<double>& titleHeights, bool safeSet) {
    // A subtitle lower than 25 points, an empty one included, still counts as 25. A subtitle of 30
    // gives 30 + 56 + 20 = 106 before any rows.
    double height = std::max(subtitleHeight, 25.0) + 56 + 20;
    if (safeSet) {
        // With that 106 and titles 20 and 40 high, the rows add 60 and 70, for 236 in total.
        for (const double title : titleHeights) height += rowHeight(title);
    } else {
        // Check rows have one fixed height, so just the number of entries matters here and not
        // their values: two rows on top of 106 give 106 + 104 + 20 = 230.
        height += 52.0 * static_cast<double>(titleHeights.size()) + 20;
    }
    return height;
}

double EXOTCSafetyAlert::measureSubtitle(const std::string& subtitle) {
    // The alert's own width is left to the presenter, so the text is measured against the screen
    // width less 100 points.
    return Keelbase::getHeightline(subtitle, platform::UIScreen::mainScreen().bounds().size.width - 100, 14, 1);
}

double EXOTCSafetyAlert::measureTitle(const std::string& title) {
    // Uses the font that EXAlertSetingCell gives its nameLabel. The two have to change together,
    // or the rows no longer suit their text.
    return Keelbase::textSizeWithFont(title, Keelbase::ThemeFont::BodyRegular(),
                                      platform::UIScreen::mainScreen().bounds().size.width - 82,
                                      platform::NSStringDrawingUsesLineFragmentOrigin)
        .height;
}

void EXOTCSafetyAlert::configure(const std::string& title, const std::string& subtitle,
                                 const std::vector<SafetyTypes>& types, const std::string& cancelTitle) {
    titleLabel->setText(title);
    subtitleLabel->setText(subtitle);
    for (const auto state : kBothStates) cancelbtn->setTitle(cancelTitle, state);
    // hasPayment goes into the making of the items, so changing it later has no effect until
    // configure() is called again.
    items = makeSafeSetItems(types, hasPayment);
    std::vector<double> titleHeights;
    rowHeights_.clear();
    for (const auto& item : items) {
        // Check rows are not measured, but each still adds a zero, because alertHeight() takes the
        // number of rows from the length of this list.
        titleHeights.push_back(safeSet ? measureTitle(item.title) : 0.0);
        if (safeSet) rowHeights_.push_back(rowHeight(titleHeights.back()));
    }
    // Has to follow the loop: the table asks for the row count and the heights, and items and
    // rowHeights_ must both be complete by then.
    tableView->reloadData();
    height_ = alertHeight(measureSubtitle(subtitle), titleHeights, safeSet);
    // Passes the new height to the presenter by way of the constraint; height_ keeps the same
    // number.
    heightConstraint_->updateOffset(height_);
}

void EXOTCSafetyAlert::cancel() {
    // Closes without running alertCallback, so a cancelled alert reports nothing.
    EXAlert::dismiss();
}

void EXOTCSafetyAlert::layoutSubviews() {
    EXView::layoutSubviews();
    layer()->setCornerRadius(10);
    // The table reaches the alert's left, right and bottom edges, so without clipping its
    // background would cover the rounded corners.
    setClipsToBounds(true);
}

int EXOTCSafetyAlert::numberOfRowsInSection(platform::UITableView&, int) {
    return static_cast<int>(items.size());
}

std::optional<platform::CGFloat> EXOTCSafetyAlert::heightForRowAtIndexPath(platform::UITableView&,
                                                                           const platform::NSIndexPath& indexPath) {
    // The same 52 that alertHeight() adds for each check row. If the two differ, the table no
    // longer fits the alert.
    if (!safeSet) return 52.0;
    // An index outside the items gets no height, which also keeps the lookups below within bounds.
    if (indexPath.row < 0 || indexPath.row >= static_cast<int>(items.size())) return 0.0;
    const auto row = static_cast<std::size_t>(indexPath.row);
    // Items changed without `configure` are measured afresh.
    if (rowHeights_.size() == items.size()) return rowHeights_[row];
    return rowHeight(measureTitle(items[row].title));
}

platform::UITableViewCellPtr EXOTCSafetyAlert::cellForRowAtIndexPath(platform::UITableView& table,
                                                                     const platform::NSIndexPath& indexPath) {
    if (!safeSet) return Keelbase::dequeueReusableCell<EXAlertCheckCell>(table, indexPath);
    auto cell = Keelbase::dequeueReusableCell<EXAlertSetingCell>(table, indexPath);
    if (indexPath.row >= 0 && indexPath.row < static_cast<int>(items.size())) {
        cell->setItem(items[static_cast<std::size_t>(indexPath.row)]);
    }
    std::weak_ptr<EXOTCSafetyAlert> weakSelf = std::static_pointer_cast<EXOTCSafetyAlert>(shared_from_this());
    // Set anew each time a cell is handed out, since cells are reused. The alert owns the table
    // and the table its cells, so the pointer back to the alert is weak.
    cell->alertCallback = [weakSelf](SafetyTypes type) {
        EXAlert::dismiss();
        // The alert is told to close first and the type follows 0.2 s later. The report is made
        // only if something still owns the alert by then, so a caller who wants the answer has to
        // hold on to it.
        platform::DispatchQueue::main().asyncAfter(0.2, [weakSelf, type] {
            auto self = weakSelf.lock();
            if (self && self->alertCallback) self->alertCallback(type);
        });
    };
    return cell;
}

}  // namespace Tradehall
