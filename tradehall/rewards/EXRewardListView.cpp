/*
 * Fills the list pages of the reward account. A page is a table that takes its row count and rows
 * straight from the shared view model and picks list and cell class by its reward type, so it
 * keeps no copy of the rows. Cells build their labels and constraints once in onCreate(), and each
 * reuse then only overwrites texts and the icon. The footer asks the model for more rows, and the
 * page reloads its table when it is about to appear.
 */
#include "tradehall/rewards/EXRewardListView.hpp"

#include "keelbase/foundation/AmountText.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "keelbase/ui/extensions/UIImageViewEx.hpp"
#include "keelbase/ui/lists/EXRefreshHeaderView.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "swap/core/EXSThemeImage.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"

namespace Tradehall {

namespace {

// A reward or its value as the exchange wrote it, with its unit; "--" alone
// when it is none (missing or no figure), which takes no unit or sign.
std::string rewardFigure(const std::string& raw, const std::string& unit = {}, const std::string& sign = {}) {
    // An empty result and the placeholder both count as no figure and return before sign and unit
    // are added. A figure of 12.5 with unit USDT and sign + becomes "+12.5 USDT"; without a unit
    // there is no trailing space either.
    const std::string figure = Keelbase::figureAsRead(raw, Keelbase::AmountSign::nonNegative);
    if (figure.empty() || figure == Keelbase::kNoAmount) return std::string(Keelbase::kNoAmount);
    return sign + figure + (unit.empty() ? std::string() : " " + unit);
}

}  // namespace

namespace {

using constraints::ConstraintMaker;
using Keelbase::UIFontEx;

std::shared_ptr<platform::UILabel> rewardLabel(bool medium, platform::CGFloat size, const char* colour,
                                               bool right = false) {
    auto label = platform::UILabel::create();
    label->setFont(medium ? UIFontEx::medium(size) : UIFontEx::regular(size));
    label->setTextColor(Keelbase::UIColorEx().named(colour));
    if (right) label->setTextAlignment(platform::NSTextAlignment::right);
    return label;
}

}  // namespace

// --- Received reward row ---

void EXRewardDetailsCell::onCreate() {
    titleLabel = rewardLabel(true, 16, "text1");
    // Zero means no limit on lines, so a long task name wraps and makes the row taller instead of
    // being cut.
    titleLabel->setNumberOfLines(0);
    timeLabel = rewardLabel(false, 12, "text2");
    amountLabel = rewardLabel(true, 16, "text1", true);
    contentView()->addSubview(titleLabel);
    contentView()->addSubview(timeLabel);
    contentView()->addSubview(amountLabel);
    constraints::makeConstraints(titleLabel, [&](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(12);
        make.left().equalToSuperview().offset(16);
        // The limit is 175 points on a 375-point-wide screen and grows in proportion, for instance
        // to 193.2 at 414, which leaves the right side to the amount.
        make.width().lessThanOrEqualTo(175 * Keelbase::Device_W() / 375);
    });
    constraints::makeConstraints(timeLabel, [&](ConstraintMaker& make) {
        make.top().equalTo(constraints::of(titleLabel).bottom()).offset(2);
        make.left().equalToSuperview().offset(16);
        make.height().equalTo(14);
        // Closes the chain from the top edge to the bottom edge, which the automatic row height
        // depends on: 12 + title + 2 + 14 + 12, so the title's height plus 40 points. The amount
        // is merely centred and does not take part.
        make.bottom().equalToSuperview().offset(-12);
    });
    constraints::makeConstraints(amountLabel, [&](ConstraintMaker& make) {
        make.centerY().equalToSuperview();
        make.right().equalToSuperview().offset(-16);
    });
}

void EXRewardDetailsCell::setItem(std::optional<EXUserRewardRecoardItem> value) {
    item = std::move(value);
    // An empty value clears the field but leaves the labels as they are; the table only passes
    // rows that exist.
    if (!item) return;
    titleLabel->setText(item->taskName);
    timeLabel->setText(rewardTimeText(item->receiveTime));
    amountLabel->setText(rewardFigure(item->amount, item->coin, "+"));
}

// --- Coin row ---

void EXWaitToWithdrawCell::onCreate() {
    img = platform::UIImageView::create();
    img->setContentMode(platform::UIViewContentMode::scaleAspectFit);
    coinLabel = rewardLabel(true, 16, "text1");
    coinAmountLabel = rewardLabel(true, 16, "text1", true);
    coinShowNameLabel = rewardLabel(false, 12, "text3");
    rmbAmountLabel = rewardLabel(false, 12, "text2", true);
    timeLabel = rewardLabel(false, 12, "text2");
    // Kept hidden and without constraints here. The withdrawal row, which inherits this cell,
    // shows and places it.
    timeLabel->setHidden(true);
    for (const auto& v : std::vector<std::shared_ptr<platform::UIView>>{img, coinLabel, coinAmountLabel,
                                                                         coinShowNameLabel, rmbAmountLabel, timeLabel})
        contentView()->addSubview(v);
    constraints::makeConstraints(img, [&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(16);
        make.width().height().equalTo(20);
        make.centerY().equalToSuperview();
    });
    constraints::makeConstraints(coinLabel, [&](ConstraintMaker& make) {
        // The text column starts after the icon: 16 margin + 20 icon + 8 gap = 44. The labels
        // below it use the same 44.
        make.left().equalToSuperview().offset(44);
        make.top().equalToSuperview().offset(12);
        make.height().equalTo(19);
    });
    constraints::makeConstraints(coinShowNameLabel, [&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(44);
        make.top().equalTo(constraints::of(coinLabel).bottom()).offset(2);
        make.height().equalTo(14);
    });
    constraints::makeConstraints(coinAmountLabel, [&](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-16);
        make.top().equalToSuperview().offset(12);
        make.height().equalTo(19);
    });
    constraints::makeConstraints(rmbAmountLabel, [&](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-16);
        make.top().equalTo(constraints::of(coinAmountLabel).bottom()).offset(2);
    });
}

// Shared by the coin row and the withdrawal row. Name and icon are written even when the coin is
// not found, so a reused cell does not keep those of the coin it showed before.
void EXWaitToWithdrawCell::showCoin(const std::string& coin) {
    const CoinListEntity* found = nullptr;
    // The names must match exactly, and the first match wins if a name occurs twice.
    for (const auto& entry : EXAppConfigManager::shared()->cfgModel().coinModelList) {
        if (entry.name == coin) {
            found = &entry;
            break;
        }
    }
    // The long name is preferred and the show name stands in when it is empty; a coin that is not
    // in the list gets an empty name.
    const std::string name = found ? (found->longName.empty() ? found->showName : found->longName) : std::string();
    Keelbase::loadRemoteImage(*img, found ? found->icon : std::string(), Swap::svg_themeImageNamed("task_coin"));
    coinShowNameLabel->setText(name);
}

void EXWaitToWithdrawCell::setItem(std::optional<EXUnWithdrawalItem> value) {
    item = std::move(value);
    if (!item) return;
    coinLabel->setText(item->coin);
    // No unit is passed because coinLabel already shows the coin's code; the value below it names
    // USDT.
    coinAmountLabel->setText(rewardFigure(item->unWithdrawAmount));
    rmbAmountLabel->setText(rewardFigure(item->usdtAmount, "USDT"));
    showCoin(item->coin);
}

// --- Withdrawal row ---

void EXWithdrawRecoadCell::onCreate() {
    // Has to run first: it creates the labels and their constraints, which the lines below show,
    // place and move.
    EXWaitToWithdrawCell::onCreate();
    timeLabel->setHidden(false);
    constraints::makeConstraints(timeLabel, [&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(44);
        make.top().equalTo(constraints::of(coinLabel).bottom()).offset(2);
        make.height().equalTo(14);
    });
    // The base class put this label under the coin code, where the time now stands. Remaking drops
    // those constraints; adding to them would leave two conflicting positions. The name moves to
    // the right of the code, on the same bottom edge.
    constraints::remakeConstraints(coinShowNameLabel, [&](ConstraintMaker& make) {
        make.left().equalTo(constraints::of(coinLabel).right()).offset(2);
        make.bottom().equalTo(constraints::of(coinLabel).bottom());
        make.height().equalTo(14);
    });
}

// Fills the inherited labels from a different record type, so the base class's `item` stays
// untouched. Rows of this class go through here and not through setItem(), which does not set the
// time.
void EXWithdrawRecoadCell::setWithdraw(std::optional<EXWithdrawalItem> value) {
    withdraw = std::move(value);
    if (!withdraw) return;
    coinLabel->setText(withdraw->coin);
    coinAmountLabel->setText(rewardFigure(withdraw->amount));
    timeLabel->setText(rewardTimeText(withdraw->withdrawTime));
    rmbAmountLabel->setText(rewardFigure(withdraw->usdtAmount, "USDT"));
    showCoin(withdraw->coin);
}

// --- Page ---

std::shared_ptr<EXRewardListView> EXRewardListView::initWithViewModel(const std::shared_ptr<EXTaskViewModel>& vm) {
    auto view = EXView::create<EXRewardListView>();
    // The model arrives only after creation, so the row count and the footer's block both allow
    // for a null `vm`. The reward type keeps its default, waitTowithDraw, until the caller sets
    // another.
    view->vm = vm;
    return view;
}

void EXRewardListView::onCreate() {
    EXTableView::onCreate();
    setBackgroundColor(Keelbase::UIColorEx().named("fill2"));
    const auto& table = tableView();
    // All three classes are registered whatever the type, since rewadType can still change after
    // this point and dequeuing needs a registered identifier.
    EXBaseCell::registerIn<EXWaitToWithdrawCell>(*table);
    EXBaseCell::registerIn<EXRewardDetailsCell>(*table);
    EXBaseCell::registerIn<EXWithdrawRecoadCell>(*table);
    auto inset = table->contentInset();
    inset.top = 12;
    table->setContentInset(inset);
    table->estimatedRowHeight = 65;
    // The table keeps the footer and this view keeps the table, so a strong pointer in the block
    // would form a cycle and the page would never be freed. The block reads rewadType when it runs
    // and therefore uses the type set by then.
    std::weak_ptr<EXRewardListView> weak = std::static_pointer_cast<EXRewardListView>(shared_from_this());
    refresh::setFooter(*table, refresh::RefreshFooter::withRefreshingBlock<Keelbase::EXRefreshFooterView>([weak] {
                           auto self = weak.lock();
                           if (self && self->vm) self->vm->loadMore(self->rewadType);
                       }));
    exEmptyDataSet(*table);
}

int EXRewardListView::numberOfRowsInSection(platform::UITableView&, int) {
    // Without a model there are no rows, which also keeps cellForRowAtIndexPath() from being asked
    // for one; that method uses `vm` without a null check.
    return vm ? static_cast<int>(vm->rowCount(rewadType)) : 0;
}

platform::UITableViewCellPtr EXRewardListView::cellForRowAtIndexPath(platform::UITableView& table,
                                                                     const platform::NSIndexPath& indexPath) {
    const auto row = static_cast<std::size_t>(indexPath.row);
    switch (rewadType) {
        case RewardType::waitTowithDraw: {
            auto cell = std::static_pointer_cast<EXWaitToWithdrawCell>(
                table.dequeueReusableCell(Keelbase::EXReusableView<EXWaitToWithdrawCell>::reuseIdentifier(), indexPath));
            // The count is read again because the model's list may have become shorter since the
            // table last counted. The check also has to cover the optional list: dereferencing it
            // relies on rowCount() being zero when there is none. A row past the end gets its cell
            // without new content.
            if (row < vm->rowCount(rewadType)) cell->setItem((*vm->userRewardUnWithdrawalData->unWithdrawList)[row]);
            return cell;
        }
        case RewardType::rewadDetail: {
            auto cell = std::static_pointer_cast<EXRewardDetailsCell>(
                table.dequeueReusableCell(Keelbase::EXReusableView<EXRewardDetailsCell>::reuseIdentifier(), indexPath));
            if (row < vm->rowCount(rewadType)) cell->setItem((*vm->userRewardRecoardData->list)[row]);
            return cell;
        }
        // Leaves the switch for the code below it, so the function returns a cell for any value of
        // the type.
        case RewardType::WithDrawRecoad: break;
    }
    auto cell = std::static_pointer_cast<EXWithdrawRecoadCell>(
        table.dequeueReusableCell(Keelbase::EXReusableView<EXWithdrawRecoadCell>::reuseIdentifier(), indexPath));
    if (row < vm->rowCount(rewadType)) cell->setWithdraw((*vm->userRewardWithdrawalData->list)[row]);
    return cell;
}

std::optional<platform::CGFloat> EXRewardListView::heightForRowAtIndexPath(platform::UITableView&,
                                                                           const platform::NSIndexPath&) {
    // Only reward details have a title of variable height and need measuring.
    if (rewadType == RewardType::rewadDetail) return platform::UITableViewAutomaticDimension;
    // Matches the fixed layout of the coin and withdrawal rows: 12 + 19 + 2 + 14 + 12 = 59. A
    // change to those offsets or heights has to be repeated here.
    return 59;
}

void EXRewardListView::listWillAppear() {
    std::weak_ptr<EXRewardListView> weak = std::static_pointer_cast<EXRewardListView>(shared_from_this());
    // The reload waits for a later turn of the main queue instead of running inside the appearance
    // call. The weak pointer lets a page that is gone by then be skipped.
    platform::DispatchQueue::main().async([weak] {
        if (auto self = weak.lock()) self->tableView()->reloadData();
    });
}

}  // namespace Tradehall
