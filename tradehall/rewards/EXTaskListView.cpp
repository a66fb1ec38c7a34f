/*
 * Draws one tab of the task centre as a table, with the tab's rule text in row 0 and one task in
 * each later row. The list stores no tasks; it looks them up in the view model by taskType
 * whenever the table asks, so a reload is enough to show new data. cellForRowAtIndexPath hands a
 * task to a cell, which fills its labels and picks its layout from the task's own type. A tap on
 * the cell's button leads to login, to the view model's collect request through the cell's
 * callback, or to a screen chosen by the task's category.
 */
#include "tradehall/rewards/EXTaskListView.hpp"

#include "keelbase/foundation/AmountText.hpp"
#include "keelbase/foundation/EXTheme.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "keelbase/ui/extensions/UIImageViewEx.hpp"
#include "keelbase/ui/extensions/UIViewDashLine.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/kit/navigation/EXScreenNavigator.hpp"

namespace Tradehall {

namespace {

using constraints::ConstraintMaker;
using Keelbase::UIFontEx;

std::shared_ptr<platform::UIColor> taskColor(const char* key) {
    return Keelbase::UIColorEx().named(key);
}

std::shared_ptr<EXTagView> taskTag(const std::shared_ptr<platform::UIColor>& text,
                                   const std::shared_ptr<platform::UIColor>& fill) {
    auto tag = std::make_shared<EXTagView>();
    tag->setFont(UIFontEx::medium(12));
    tag->setTextColor(text);
    tag->setTextAlignment(platform::NSTextAlignment::center);
    tag->setBackgroundColor(fill);
    tag->layer()->setCornerRadius(2);
    // The corner radius shows on a label's background only when the label is clipped to its
    // bounds.
    tag->setClipsToBounds(true);
    return tag;
}

}  // namespace

// --- Rule row ---

void EXTaskDescribeCell::onCreate() {
    setBackgroundColor(taskColor("fill2"));
    bgview = platform::UIView::create();
    bgview->setBackgroundColor(taskColor("fill3"));
    bgview->layer()->setCornerRadius(4);
    contentLabel = platform::UILabel::create();
    contentLabel->setFont(UIFontEx::regular(14));
    contentLabel->setTextColor(taskColor("text2"));
    contentLabel->setNumberOfLines(0);
    contentView()->addSubview(bgview);
    bgview->addSubview(contentLabel);
    // The card is pinned on all four sides and the label is pinned inside it, so the text sets the
    // row's height. The fixed part is 12 + 12 above the text and 12 + 20 below it, 56 in all,
    // which makes a single 20-point line a row of 76.
    constraints::makeConstraints(bgview, [&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(16);
        make.right().equalToSuperview().offset(-16);
        make.top().equalToSuperview().offset(12);
        make.bottom().equalToSuperview().offset(-20);
    });
    constraints::makeConstraints(contentLabel, [&](ConstraintMaker& make) {
        make.edges().equalToSuperview().inset(platform::UIEdgeInsets{12, 16, 12, 16});
    });
}

void EXTaskDescribeCell::setContent(std::optional<std::string> text) {
    content = std::move(text);
    reloadContent();
}

// Rebuilds the whole attributed string, because font, colour and line height live in its
// attributes. A missing rule becomes an empty string, which also wipes the text a reused cell
// showed before.
void EXTaskDescribeCell::reloadContent() {
    platform::NSParagraphStyle style;
    style.minimumLineHeight = 20;
    style.lineSpacing = 0;
    style.alignment = platform::NSTextAlignment::left;
    platform::NSTextAttributes attributes;
    attributes.font = UIFontEx::regular(14);
    attributes.foregroundColor = taskColor("text2");
    attributes.paragraphStyle = style;
    contentLabel->setAttributedText(platform::NSAttributedString::create(content.value_or(""), attributes));
}

// --- Task row ---

void EXNoviceTaskCell::onCreate() {
    setBackgroundColor(taskColor("fill2"));
    contentView()->setBackgroundColor(taskColor("fill2"));
    bgview = platform::UIView::create();
    bgview->layer()->setCornerRadius(4);
    bgview->layer()->setBorderWidth(1);
    bgview->layer()->setBorderColor(taskColor("fill5"));
    img = platform::UIImageView::create();
    img->setContentMode(platform::UIViewContentMode::scaleAspectFit);
    amountLabel = taskTag(platform::UIColor::whiteColor(), platform::UIColor::blackColor());
    typeLabel = taskTag(taskColor("text1"), taskColor("fill3"));
    titleLabel = platform::UILabel::create();
    titleLabel->setFont(UIFontEx::medium(16));
    titleLabel->setTextColor(taskColor("text1"));
    titleLabel->setNumberOfLines(0);
    contentLabel = platform::UILabel::create();
    contentLabel->setFont(UIFontEx::regular(12));
    contentLabel->setTextColor(taskColor("text2"));
    contentLabel->setNumberOfLines(0);
    line = platform::UIView::create();
    line->setBackgroundColor(platform::UIColor::clearColor());
    timerZone = platform::UIView::create();
    timeLabel = platform::UILabel::create();
    timeLabel->setFont(UIFontEx::medium(12));
    timeLabel->setTextColor(taskColor("text1"));
    timeValueLabel = platform::UILabel::create();
    timeValueLabel->setFont(UIFontEx::medium(16));
    timeValueLabel->setTextColor(taskColor("text1"));
    btnContainer = platform::UIView::create();
    btn1 = EXButton::create();
    btn1->setTag(0);
    btn1->setSelectStyle(EXButtonStyles::blueColor);
    contentView()->addSubview(bgview);
    // The views must be in the tree before the constraints below are made, since a constraint
    // between two views needs a common ancestor.
    for (const auto& v : std::vector<std::shared_ptr<platform::UIView>>{img, typeLabel, amountLabel, titleLabel,
                                                                        contentLabel, line, timerZone, btnContainer})
        bgview->addSubview(v);
    timerZone->addSubview(timeLabel);
    timerZone->addSubview(timeValueLabel);
    btnContainer->addSubview(btn1);
    constraints::makeConstraints(bgview, [&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(16);
        make.right().equalToSuperview().offset(-16);
        make.top().equalToSuperview();
        make.bottom().equalToSuperview().offset(-20);
    });
    constraints::makeConstraints(img, [&](ConstraintMaker& make) {
        make.left().top().equalToSuperview().offset(16);
        make.width().height().equalTo(30);
    });
    constraints::makeConstraints(typeLabel, [&](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-16);
        make.centerY().equalTo(img);
    });
    // The amount tag hangs on the left edge of the type tag, so it shifts sideways as the type
    // text changes width.
    constraints::makeConstraints(amountLabel, [&](ConstraintMaker& make) {
        make.right().equalTo(constraints::of(typeLabel).left());
        make.centerY().equalTo(img);
    });
    constraints::makeConstraints(titleLabel, [&](ConstraintMaker& make) {
        make.top().equalTo(constraints::of(img).bottom()).offset(24);
        make.left().equalToSuperview().offset(16);
        make.right().equalToSuperview().offset(-16);
    });
    constraints::makeConstraints(contentLabel, [&](ConstraintMaker& make) {
        make.top().equalTo(constraints::of(titleLabel).bottom()).offset(8);
        make.left().equalToSuperview().offset(16);
        make.right().equalToSuperview().offset(-16);
    });
    // The zone hangs on the separator, which has no constraints of its own until applyType runs
    // further down.
    constraints::makeConstraints(timerZone, [&](ConstraintMaker& make) {
        make.top().equalTo(constraints::of(line).bottom()).offset(16);
        make.left().equalToSuperview().offset(16);
        make.right().equalToSuperview().offset(-16);
        make.height().equalTo(35);
    });
    constraints::makeConstraints(timeLabel, [&](ConstraintMaker& make) {
        make.top().left().equalToSuperview();
        make.height().equalTo(16);
    });
    constraints::makeConstraints(timeValueLabel, [&](ConstraintMaker& make) {
        make.top().equalTo(constraints::of(timeLabel).bottom());
        make.left().equalToSuperview();
    });
    constraints::makeConstraints(btn1, [&](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    // Gives the separator and the button container their first constraints. Without this call a
    // cell that has not yet received a task would have an incomplete layout.
    applyType();
    // The cell owns the button and the button owns its handler, so a strong capture would keep the
    // cell alive for good. shared_from_this also needs a shared_ptr owner to exist already, so
    // these lines cannot move into a constructor.
    std::weak_ptr<EXNoviceTaskCell> weak = std::static_pointer_cast<EXNoviceTaskCell>(shared_from_this());
    btn1->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->buttonTapped();
        },
        platform::UIControlEventTouchUpInside);
    // The dash needs the separator's width, known after the first layout.
    platform::DispatchQueue::main().asyncAfter(0.1, [weak] {
        if (auto self = weak.lock()) Keelbase::drawDashLine(*self->line, 4, 4, taskColor("fill5"));
    });
}

// Takes the old task out of the cell before the table hands it out again. The disabled button and
// the dropped callback keep a tap from acting on the former task. The layout type is left alone,
// because reloadTask sets it again with the next task.
void EXNoviceTaskCell::prepareForReuse() {
    EXBaseCell::prepareForReuse();
    taskItem.reset();
    for (const auto& label : {amountLabel, typeLabel}) label->setText("");
    for (const auto& label : {titleLabel, contentLabel, timeLabel, timeValueLabel}) label->setText("");
    btn1->setTitle(std::string(), platform::UIControlStateNormal);
    btn1->setEnabled(false);
    collectionRewardCallBack = nullptr;
}

void EXNoviceTaskCell::setTaskItem(std::optional<EXTaskItemModel> item) {
    taskItem = std::move(item);
    reloadTask();
}

void EXNoviceTaskCell::setType(TaskType value) {
    type = value;
    applyType();
}

// Copies the task into the views. Without a task it returns at once and leaves the views as they
// are, which after prepareForReuse means blank labels and a disabled button.
void EXNoviceTaskCell::reloadTask() {
    if (!taskItem) return;
    const auto& task = *taskItem;
    // The theme is read at this moment, so a later switch between light and dark changes the logo
    // only when the task is reloaded.
    const bool dark = Keelbase::EXTheme::current() == Keelbase::EXTheme::dark();
    const auto& logo = dark ? task.nightLogo : task.logo;
    Keelbase::loadRemoteImage(*img, logo, Keelbase::UIImageTheme::themeImageNamed("task_img"));
    amountLabel->setText(Keelbase::figureAsRead(task.rewardAmount, Keelbase::AmountSign::nonNegative) + " " +
                         task.rewardCoin);
    amountLabel->adjustBaseline(8, 8);
    // Only reward type 0 has a text for this tag. Other types set an empty string, which also
    // clears the tag of a reused cell.
    typeLabel->setText(task.rewardType == 0 ? LanguageTools::getString("rewardCenter_text26") : std::string());
    typeLabel->adjustBaseline(8, 8);
    titleLabel->setText(task.taskName);
    contentLabel->setText(task.taskInfo);
    // The style follows the task's own list; reused cells get it again.
    setType(taskTypeFromRaw(task.taskType).value_or(TaskType::novice));
    timeLabel->setText(task.statusTimeTitle());
    // The time is shown only while a login token is saved; a guest sees two dashes in its place.
    timeValueLabel->setText(savedLoginToken() ? rewardTimeText(task.remindTime) : std::string("--"));
    btn1->setEnabled(task.buttonEnabled());
    btn1->setTitle(task.statusButtonTitle(), platform::UIControlStateNormal);
}

// Switches between two layouts. A daily task hides the description and the time zone, but hidden
// views still take part in layout, so hiding alone would leave gaps. The separator is therefore
// tied to the title instead of the description, and the button moves up.
void EXNoviceTaskCell::applyType() {
    const bool daily = type == TaskType::daily;
    contentLabel->setHidden(daily);
    timerZone->setHidden(daily);
    // Remaking drops the earlier constraints first. A cell can change layout each time it is
    // reused, and adding a second set on top would tie the separator to both labels at once.
    constraints::remakeConstraints(line, [&](ConstraintMaker& make) {
        make.top().equalTo(constraints::of(daily ? titleLabel : contentLabel).bottom()).offset(24);
        make.left().equalToSuperview().offset(16);
        make.right().equalToSuperview().offset(-16);
        make.height().equalTo(0.5);
    });
    constraints::remakeConstraints(btnContainer, [&](ConstraintMaker& make) {
        // The 64 leaves room for the time zone, which starts 16 below the separator and is 35
        // high. It ends at 51, and the button follows 13 lower. If the zone's offset or height
        // changes, this number has to change with it.
        make.top().equalTo(constraints::of(line).bottom()).offset(daily ? 24 : 64);
        make.left().equalToSuperview().offset(16);
        make.right().equalToSuperview().offset(-16);
        make.height().equalTo(40);
        // Closes the vertical chain from the icon down to the card's bottom edge, which is what
        // lets the table work out the row height by itself.
        make.bottom().equalToSuperview().offset(-16);
    });
}

// The checks run in a fixed order: login, then collecting, then navigation. A guest is sent to
// login whatever the task's status is.
void EXNoviceTaskCell::buttonTapped() {
    if (!savedLoginToken()) {
        BusinessTools::presentLogin("");
        return;
    }
    // Status 0 means that the tap collects the reward. The return stands outside the inner check,
    // so such a task opens no other screen even when no callback is set.
    if (taskItem && taskItem->status == 0) {
        if (collectionRewardCallBack) collectionRewardCallBack(*taskItem);
        return;
    }
    // The shell's link handler, reached through the seam it installs.
    auto& handler = EXScreenNavigator::shared();
    // A category without a case of its own, such as 2, falls to the default and the tap does
    // nothing.
    switch (taskItem ? taskItem->taskCategory : 0) {
        case 0:
            handler.openCommonJump("coinmap_trading", "", "");
            break;
        case 1:
            handler.openSpotTrade("", "leverBuy");
            break;
        case 3:
            handler.openCommonJump("contract_transaction", "", "");
            break;
        case 4:
            handler.openCommonJump("digital_currency_deposits", "USDT", "");
            break;
        default:
            break;
    }
}

// --- List ---

std::shared_ptr<EXTaskListView> EXTaskListView::initWithViewModel(const std::shared_ptr<EXTaskViewModel>& vm) {
    // The view model is set only after creation, so the setup in onCreate must not rely on it. The
    // table methods accept a null vm for the same reason.
    auto view = EXView::create<EXTaskListView>();
    view->vm = vm;
    return view;
}

void EXTaskListView::onCreate() {
    EXTableView::onCreate();
    setBackgroundColor(taskColor("fill2"));
    const auto& table = tableView();
    // Both classes must be registered before the first reload. cellForRowAtIndexPath dequeues by
    // these reuse identifiers and casts statically, so each identifier has to yield exactly its
    // own class.
    EXBaseCell::registerIn<EXTaskDescribeCell>(*table);
    EXBaseCell::registerIn<EXNoviceTaskCell>(*table);
    // Rows are measured from their constraints. The 400 only serves as the assumed height of rows
    // that have not been measured yet.
    table->estimatedRowHeight = 400;
    table->rowHeight = platform::UITableViewAutomaticDimension;
    // Starting from the current inset keeps the other three edges. The bottom one lets the last
    // row scroll clear of the bottom safe area.
    auto inset = table->contentInset();
    inset.bottom = Keelbase::EXSafeAreaBottom();
    table->setContentInset(inset);
    table->scrollIndicatorInsets.bottom = Keelbase::EXSafeAreaBottom();
    exEmptyDataSet(*table);
}

// The result points into the view model, so use it at once and do not keep it across a refresh.
// Null means that there is no view model; a list that holds no value is a separate case, which is
// why callers test both the pointer and what it points to.
const EXTaskViewModel::TaskList* EXTaskListView::taskItems() const {
    return vm ? &vm->taskList(taskType) : nullptr;
}

// The extra row is the rule row, so three tasks give four rows. With no tasks the count is 0 and
// not 1, which keeps the rule from standing alone and leaves the table empty for the empty-state
// text.
int EXTaskListView::numberOfRowsInSection(platform::UITableView&, int) {
    const auto* items = taskItems();
    if (!items || !*items || (*items)->empty()) return 0;
    return static_cast<int>((*items)->size()) + 1;
}

platform::UITableViewCellPtr EXTaskListView::cellForRowAtIndexPath(platform::UITableView& table,
                                                                   const platform::NSIndexPath& indexPath) {
    if (indexPath.row == 0) {
        auto cell = std::static_pointer_cast<EXTaskDescribeCell>(
            table.dequeueReusableCell(Keelbase::EXReusableView<EXTaskDescribeCell>::reuseIdentifier(), indexPath));
        std::optional<std::string> rule;
        // The home record may be absent, in which case the empty optional is passed on and blanks
        // the rule text.
        if (vm && vm->taskHome) rule = vm->taskHome->receiveRuleText(taskType);
        cell->setContent(rule);
        // The tab for all tasks shows no rule card. heightForRowAtIndexPath shrinks the same row
        // to 20 under the same condition, so the two tests must stay alike.
        cell->bgview->setHidden(taskType == TaskType::all);
        return cell;
    }
    auto cell = std::static_pointer_cast<EXNoviceTaskCell>(
        table.dequeueReusableCell(Keelbase::EXReusableView<EXNoviceTaskCell>::reuseIdentifier(), indexPath));
    const auto* items = taskItems();
    // Row 1 shows task 0. The bounds are checked again because the view model's list can change
    // after the table has asked for its row count; a row past the end gets no task.
    const auto index = static_cast<std::size_t>(indexPath.row - 1);
    std::optional<EXTaskItemModel> item;
    if (items && *items && index < (*items)->size()) item = (**items)[index];
    cell->setTaskItem(item);
    std::weak_ptr<EXTaskListView> weak = std::static_pointer_cast<EXTaskListView>(shared_from_this());
    // The list holds the table, the table holds the cell and the cell holds this callback, so a
    // strong capture would close a cycle. The callback has to be set on each dequeue because
    // prepareForReuse clears it.
    cell->collectionRewardCallBack = [weak](const EXTaskItemModel& task) {
        auto self = weak.lock();
        if (self && self->vm) self->vm->requestCollectTaskRewards(std::to_string(task.id));
    };
    return cell;
}

// Applies the fixed height of 20 where the rule card is hidden, leaving just a gap above the first
// task. The other rows size themselves.
std::optional<platform::CGFloat> EXTaskListView::heightForRowAtIndexPath(platform::UITableView&,
                                                                         const platform::NSIndexPath& indexPath) {
    if (indexPath.row == 0 && taskType == TaskType::all) return 20;
    return platform::UITableViewAutomaticDimension;
}

std::shared_ptr<platform::NSAttributedString> EXTaskListView::descriptionForEmptyDataSet(platform::UIScrollView&) {
    platform::NSTextAttributes attributes;
    attributes.font = UIFontEx::medium(12);
    attributes.foregroundColor = Keelbase::ThemeLabel::colorDark();
    return platform::NSAttributedString::create(
        LanguageTools::getString("rewardCenter_text20") + "\n" + LanguageTools::getString("rewardCenter_text21"),
        attributes);
}

// Posting the reload lets the current call finish first, so the table is not rebuilt in the middle
// of the container's own work. The weak pointer turns the block into a no-op if the list is gone
// by then.
void EXTaskListView::listWillAppear() {
    std::weak_ptr<EXTaskListView> weak = std::static_pointer_cast<EXTaskListView>(shared_from_this());
    platform::DispatchQueue::main().async([weak] {
        if (auto self = weak.lock()) self->tableView()->reloadData();
    });
}

}  // namespace Tradehall
