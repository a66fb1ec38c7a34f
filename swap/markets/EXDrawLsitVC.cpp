/*
 * Runs one drawer tab's contract list, from search key to drawn row. A key becomes a list of
 * indices into the held rows, and the table reads rows through those indices, so filtering moves
 * no row data. Live tickers are buffered as they arrive; a repeating pass writes them into the
 * held rows and redraws the visible ones that changed. Scrolling or leaving the screen raises one
 * flag that holds these passes back. Whatever replaces the held rows must also renew the indices
 * and mark the ticker mapping stale, or figures would land on the wrong contract.
 */
#include "swap/markets/EXDrawLsitVC.hpp"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <typeinfo>

#include "keelbase/foundation/RiseFallColor.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/extensions/UILabelEx.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/core/Log.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/core/EXSThemeImage.hpp"
#include "swap/formula/EXSwapItemFormats.hpp"
#include "swap/markets/EXCoMarketListVc.hpp"
#include "swap/markets/EXSHomePageTC.hpp"
#include "swap/models/EXStoreData.hpp"
#include "swap/ui/EXPopMenuView.hpp"

namespace Swap {

using constraints::ConstraintMaker;

// Changes only the ASCII letters a to z. Other bytes, those of multi-byte characters included,
// pass through and the length stays the same. Names and keys both go through here, which is what
// makes the search ignore case.
std::string exsUpper(std::string_view text) {
    std::string upper(text);
    for (auto& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

std::optional<std::string> exsDrawerSearchName(const EXSwapItemModel& row) {
    const auto contract = row.ex_contractInfo();
    if (!contract) return std::nullopt;
    return exsUpper(contract->showName());
}

namespace {

// A byte's bit, and an adjacent pair's bit by a multiplicative hash.
std::uint64_t byteMark(char c) {
    // The low six bits choose one of 64 bits: 'B' is 66, and 66 & 63 is 2, so it sets bit 2. Bytes
    // 64 apart share a bit, which can only let an extra name through to the full comparison.
    return std::uint64_t{1} << (static_cast<unsigned char>(c) & 63);
}

// The order of the two bytes counts, since the first is shifted above the second before hashing.
std::uint64_t pairMark(char a, char b) {
    const std::uint32_t pair = static_cast<std::uint32_t>(static_cast<unsigned char>(a)) << 8 |
                               static_cast<unsigned char>(b);
    // The 32-bit product wraps, and the shift by 26 leaves its top six bits, so the result is
    // within 0 to 63 and the 64-bit shift stays in range.
    return std::uint64_t{1} << ((pair * 0x9E3779B1u) >> 26);
}

// "BTC" marks the pairs BT and TC. A text shorter than two bytes has no pair and gives 0, a mask
// that would rule out no name.
std::uint64_t pairMarks(std::string_view text) {
    std::uint64_t marks = 0;
    for (std::size_t i = 1; i < text.size(); ++i) marks |= pairMark(text[i - 1], text[i]);
    return marks;
}

}  // namespace

// With rows named BTCUSDT, none and ETHUSDT, the joined text is 16 bytes long, the starts are 0, 8
// and 16, and the rows are 0 and 2. The vectors of starts, rows and marks are filled in step, so
// one position in them means the same name.
EXDrawerSearchNames::EXDrawerSearchNames(const std::vector<EXSwapItemModel>& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto name = exsDrawerSearchName(rows[i]);
        // A skipped row leaves a gap in the row numbers, which is why they are stored rather than
        // taken from the position of the name.
        if (!name) continue;
        starts_.push_back(static_cast<std::uint32_t>(joined_.size()));
        rows_.push_back(static_cast<std::uint32_t>(i));
        std::uint64_t bytes = 0;
        for (const char c : *name) bytes |= byteMark(c);
        byteMarks_.push_back(bytes);
        pairMarks_.push_back(pairMarks(*name));
        // A separator, so that a key found across two names is seen as such.
        joined_ += *name;
        joined_ += '\0';
    }
    // The cast matters: a plain char may be signed, and a byte above 127 would then index below
    // the array.
    for (const char c : joined_) ++counts_[static_cast<unsigned char>(c)];
    // Makes the end of the last name readable as the next start, as for the others, so the search
    // needs no special case for it.
    starts_.push_back(static_cast<std::uint32_t>(joined_.size()));
}

void EXDrawerSearchNames::find(std::string_view upperKey, std::vector<std::uint32_t>& found) const {
    // Cleared before the early returns, so a key without a match leaves an empty result and not
    // that of the previous key.
    found.clear();
    // The empty key must stop here, because the code below reads its first byte.
    if (upperKey.empty() || rows_.empty()) return;
    // A byte no name has means no match.
    for (const char c : upperKey)
        if (counts_[static_cast<unsigned char>(c)] == 0) return;
    // Names are a dozen bytes: the marks pass over most of them at a few
    // instructions each, and those left are compared in line, with no call.
    const bool single = upperKey.size() == 1;
    // A one-byte key has no pairs, so its pair mask would be 0 and pass each name; the byte marks
    // are used for it instead.
    const std::uint64_t wanted = single ? byteMark(upperKey.front()) : pairMarks(upperKey);
    const std::uint64_t* const marks = single ? byteMarks_.data() : pairMarks_.data();
    const std::uint32_t* const starts = starts_.data();
    const char* const joined = joined_.data();
    const char* const key = upperKey.data();
    const std::size_t keySize = upperKey.size();
    const std::size_t names = rows_.size();
    for (std::size_t name = 0; name < names; ++name) {
        // A name that holds the key has all of the key's pairs, so skipping here loses no match.
        // Shared bits can let a wrong name through, and the comparison below settles those.
        if ((marks[name] & wanted) != wanted) continue;
        // The name without its separator.
        const char* const text = joined + starts[name];
        // For starts 0 and 8 this gives 7, the length of BTCUSDT.
        const std::size_t size = starts[name + 1] - starts[name] - 1;
        // Written as a sum because size - keySize would wrap round for a key longer than the name.
        // For USDT in the seven bytes of BTCUSDT, at runs from 0 to 3 and the match is at 3.
        for (std::size_t at = 0; at + keySize <= size; ++at) {
            std::size_t same = 0;
            while (same < keySize && text[at + same] == key[same]) ++same;
            if (same == keySize) {
                found.push_back(rows_[name]);
                // One match is enough: going on would list the row twice when its name repeats the
                // key.
                break;
            }
        }
    }
}

// For callers that keep no buffer of their own; the work is done by the overload below.
std::vector<std::uint32_t> exsDrawerFilter(std::size_t count, const EXDrawerSearchNames& names,
                                           const std::string& key) {
    std::vector<std::uint32_t> at;
    exsDrawerFilter(count, names, key, at);
    return at;
}

void exsDrawerFilter(std::size_t count, const EXDrawerSearchNames& names, std::string_view key,
                     std::vector<std::uint32_t>& at) {
    // An empty key shows rows without a stored contract too, while a key of one byte or more drops
    // them, as they have no name to match.
    if (key.empty()) {
        at.resize(count);
        std::iota(at.begin(), at.end(), std::uint32_t{0});
        return;
    }
    // The indices come back ascending, so those at or beyond count are together at the end and can
    // be popped from the back.
    names.find(exsUpper(key), at);
    // Names made for other rows than these are not theirs to pick.
    while (!at.empty() && at.back() >= count) at.pop_back();
}

// --- row ---

EXDrawerRowColours::EXDrawerRowColours()
    : neutral(Keelbase::ThemekLine::labcolorDark()),
      rise(Keelbase::RiseFallColor::color(true)),
      fall(Keelbase::RiseFallColor::color(false)) {}

// Builds the row once, before it has a contract. The labels hold "--" until the first bind, and
// the fill is that of the global scope until setColorModue gives another.
EXDrawerListCell::EXDrawerListCell(platform::UITableViewCellStyle style, const std::string& reuseIdentifier)
    : platform::UITableViewCell(style, reuseIdentifier) {
    starImg = platform::UIImageView::create();
    starImg->setContentMode(platform::UIViewContentMode::scaleAspectFit);
    starImg->setImage(svg_themeImageNamed("public_favorites_small"));
    const auto label = [](platform::UIFontPtr font, platform::NSTextAlignment alignment) {
        auto l = platform::UILabel::create();
        l->setFont(std::move(font));
        l->setTextColor(Keelbase::ThemeLabel::colorLite());
        l->setTextAlignment(alignment);
        l->setText("--");
        return l;
    };
    nameLabel = label(Keelbase::themeHNMediumFont(16), platform::NSTextAlignment::left);
    priceLabel = label(Keelbase::themeHNBoldFont(16), platform::NSTextAlignment::right);
    amplitudeLabel = label(Keelbase::themeHNBoldFont(12), platform::NSTextAlignment::center);
    amplitudeLabel->layer()->setCornerRadius(4);
    // The price shows whole; a long contract's name ends in an ellipsis.
    Keelbase::holdFigureBesideTitle(*nameLabel, *priceLabel);
    const auto& content = contentView();
    for (const auto& view : std::vector<std::shared_ptr<platform::UIView>>{starImg, nameLabel, priceLabel, amplitudeLabel})
        content->addSubview(view);
    const auto& fill6 = fill(false);
    content->setBackgroundColor(fill6);
    setBackgroundColor(fill6);
    selectionStyle = platform::UITableViewCellSelectionStyle::none;
    addConstraint();
    auto press = std::make_shared<platform::UILongPressGestureRecognizer>([this](platform::UIGestureRecognizer&) {
        // The recogniser lives in the row's own content view, so the row outlives it.
        longCell();
    });
    press->minimumPressDuration = 0.6;
    content->addGestureRecognizer(press);
}

// The star takes 5 to 13 points from the left and the name starts at 16, so hiding the star does
// not move the name. The price has no left edge of its own; the name must end 8 points before it.
void EXDrawerListCell::addConstraint() {
    const auto& content = contentView();
    constraints::makeConstraints(starImg, [&](ConstraintMaker& make) {
        make.width().height().equalTo(8);
        make.left().equalTo(content).offset(5);
        make.centerY().equalTo(nameLabel);
    });
    constraints::makeConstraints(nameLabel, [&](ConstraintMaker& make) {
        make.left().equalTo(content).offset(16);
        make.top().equalTo(content).offset(8);
        make.height().equalTo(20);
        make.right().lessThanOrEqualTo(constraints::of(priceLabel).left()).offset(-8);
    });
    constraints::makeConstraints(priceLabel, [&](ConstraintMaker& make) {
        make.right().equalTo(content).offset(-16);
        make.height().equalTo(20);
        make.centerY().equalTo(nameLabel);
    });
    constraints::makeConstraints(amplitudeLabel, [&](ConstraintMaker& make) {
        make.right().equalTo(content).offset(-16);
        make.top().equalTo(constraints::of(priceLabel).bottom()).offset(2);
    });
}

void EXDrawerListCell::setColorModue(Keelbase::UIColorEx mode) {
    // Stored before the early return and before the calls to fill, which choose the background by
    // this member.
    colorModue_ = mode;
    if (mode != Keelbase::UIColorEx::kLine) return;
    const Keelbase::UIColorEx palette(mode);
    contentView()->setBackgroundColor(fill(false));
    setBackgroundColor(fill(false));
    nameLabel->setTextColor(palette.named("text1"));
    // Holds only until the next showTicker, which colours the price by the direction of its
    // change.
    priceLabel->setTextColor(palette.named("text1"));
}

// Returns a reference to a member of the cell, so a later call after a palette change alters the
// colour it refers to. Both colours are looked up together, which lets one key serve for the pair.
const Keelbase::ThemeColor& EXDrawerListCell::fill(bool highlighted) {
    // The names' colours follow the scope's mode alone, resolved as a lookup resolves it.
    const Keelbase::UIColorEx scope(colorModue_);
    // Kept beside the scope in the cache key, since the same scope can resolve to another mode
    // when the theme changes.
    const auto mode = scope.color().resolved();
    if (!fillsOf_ || fillsOf_->first != scope || fillsOf_->second != mode) {
        fill3_ = scope.named("fill3", mode);
        fill6_ = scope.named("fill6", mode);
        fillsOf_.emplace(scope, mode);
    }
    return highlighted ? fill3_ : fill6_;
}

// The base class keeps the highlight state, so it is told first, and the fill is then set only
// when it differs.
void EXDrawerListCell::setHighlighted(bool highlighted, bool animated) {
    platform::UITableViewCell::setHighlighted(highlighted, animated);
    // A table takes the highlight off every row it recycles, most of which had none.
    const auto& shown = fill(highlighted);
    if (contentView()->backgroundColor() != shown) contentView()->setBackgroundColor(shown);
}

void EXDrawerListCell::bindSwapModel(const EXSwapItemModel& model, const EXDrawerRowColours* colours,
                                     const EXFavouriteIds* favourites) {
    // Reuses the record of a recycled row, so its strings can keep their storage. From here on
    // swapItem has a value, which cellForRowAtIndexPath relies on when it reads the figures back.
    auto& item = swapItem ? *swapItem : swapItem.emplace();
    item.instrument_id = model.instrument_id;
    item.last_px = model.last_px;
    item.change_rate = model.change_rate;
    item.qty24 = model.qty24;
    const bool starred = favourites ? favourites->holds(item.instrument_id)
                                    : EXStoreData::whetherCollectionCoinMap(std::to_string(item.instrument_id));
    // In the favourites list the star would say nothing new, so it stays hidden there whatever the
    // state.
    starImg->setHidden(userliker || !starred);
    // Named in place: a keystroke binds every row on screen.
    if (item.instrument_id == EXSwapItemModel::kAllContractsId) {
        nameLabel->setText(model.ex_contractInfo()->showName());
    } else {
        // A contract that is not stored gives an empty name; leaving the label alone would show
        // that of the row's previous contract.
        const auto* contract = EXSwapPublicInfo::shared().getSwapInfo(item.instrument_id);
        nameLabel->setText(contract ? contract->showName() : std::string());
    }
    if (item.last_px.empty()) {
        // Shown from the review until a ticker comes, or as the model had them without one.
        EXSwapItemModel filled;
        filled.instrument_id = item.instrument_id;
        filled.last_px = std::move(item.last_px);
        filled.change_rate = std::move(item.change_rate);
        filled.qty24 = std::move(item.qty24);
        // The figures are moved into a full model for this call and moved back after it, so any it
        // leaves alone return unchanged.
        EXSwapItemFormats::setDefaultTicerData(filled);
        item.last_px = std::move(filled.last_px);
        item.change_rate = std::move(filled.change_rate);
        item.qty24 = std::move(filled.qty24);
    }
    showTicker(item, colours);
}

// A cell bound to another contract, or to none, needs its name and star as well, so it takes the
// full bind. Otherwise only the three figures are replaced.
void EXDrawerListCell::bindTicker(const EXSwapItemModel& model, const EXDrawerRowColours* colours) {
    if (!swapItem || swapItem->instrument_id != model.instrument_id) {
        bindSwapModel(model, colours);
        return;
    }
    swapItem->last_px = model.last_px;
    swapItem->change_rate = model.change_rate;
    swapItem->qty24 = model.qty24;
    showTicker(*swapItem, colours);
}

void EXDrawerListCell::showTicker(const EXDrawerRowShown& item, const EXDrawerRowColours* colours) {
    priceLabel->setText(item.last_px);
    auto change = exsRowChange(item.change_rate);
    // The direction picks the colour: zero is neutral, above zero is rise, below zero is fall. The
    // const reference holds whether it names a shared colour or keeps a temporary alive to the end
    // of the function.
    const auto& colour = colours ? (change.direction == 0  ? colours->neutral
                                    : change.direction > 0 ? colours->rise
                                                           : colours->fall)
                         : change.direction == 0 ? Keelbase::ThemekLine::labcolorDark()
                                                 : Keelbase::RiseFallColor::color(change.direction > 0);
    amplitudeLabel->setText(std::move(change.text));
    amplitudeLabel->setTextColor(colour);
    priceLabel->setTextColor(colour);
}

// An unbound row counts as not a favourite and gets the title for adding.
std::pair<bool, std::string> EXDrawerListCell::getCollectionStateAndTitle() const {
    const bool state = swapItem && EXStoreData::whetherCollectionCoinMap(std::to_string(swapItem->instrument_id));
    std::string title =
        EXLanguageTools::getString(state ? "cp_contract_delete_optional_symbol" : "cp_contract_add_optional_symbol");
    // Each "%@" placeholder becomes one space, so "A%@B" turns into "A B". The next search starts
    // behind that space.
    for (std::size_t at = title.find("%@"); at != std::string::npos; at = title.find("%@", at + 1))
        title.replace(at, 2, " ");
    return {state, title};
}

// Keeps the row highlighted while the menu is up. The favourite state is read once and handed to
// the action, so a tap does what the title offered even if the state changes meanwhile.
void EXDrawerListCell::longCell() {
    if (!swapItem) return;
    contentView()->setBackgroundColor(fill(true));
    const auto [state, title] = getCollectionStateAndTitle();
    PopMenuItem item;
    item.name = title;
    item.tilteFont = Keelbase::ThemeFont::BodyMedium();
    item.type = PopMenuType::add;
    const auto& menu = EXPopMenuView::memuView();
    // Held weakly by both callbacks, so an open menu does not keep a cell alive.
    std::weak_ptr<EXDrawerListCell> weak = std::static_pointer_cast<EXDrawerListCell>(shared_from_this());
    menu->pop(shared_from_this(), {item}, [weak, state = state](const PopMenuItem&) {
        if (auto self = weak.lock()) self->updataCollection(state, nullptr);
    });
    menu->dismissend = [weak] {
        if (auto self = weak.lock()) self->contentView()->setBackgroundColor(self->fill(false));
    };
}

// isCollecion is the state before the change: true removes the favourite, false adds it.
void EXDrawerListCell::updataCollection(bool isCollecion, std::function<void()> callBack) {
    if (!swapItem) return;
    // Taken by value for the callback, because swapItem may be bound to another contract before
    // the answer comes.
    const std::string id = std::to_string(swapItem->instrument_id);
    std::weak_ptr<EXDrawerListCell> weak = std::static_pointer_cast<EXDrawerListCell>(shared_from_this());
    covm_->handleCoFavorite(
        isCollecion ? EXContractFavoritesActionType::singleDelete : EXContractFavoritesActionType::singleAdd, {id},
        [weak, id, callBack](bool done) {
            auto self = weak.lock();
            // On failure the star stays as it was and callBack is not run.
            if (!done || !self) return;
            self->starImg->setHidden(self->userliker || !EXStoreData::whetherCollectionCoinMap(id));
            if (callBack) callBack();
            // In the favourites list the change alters which rows belong there, so the list is
            // loaded again through the hook.
            if (self->userliker && self->needRefreshList) self->needRefreshList();
        });
}

// --- list ---

namespace {

// The list's own rows are of the registered class: its type is checked
// before the general cast, which walks the class tree, and the cell is moved
// on rather than shared again, as a keystroke binds every row on screen.
std::shared_ptr<EXDrawerListCell> drawerRow(platform::UITableViewCellPtr cell) {
    if (const auto* raw = cell.get(); raw && typeid(*raw) == typeid(EXDrawerListCell))
        return std::static_pointer_cast<EXDrawerListCell>(std::move(cell));
    // Reached by a null cell, which stays null, and by subclasses, which the exact type check does
    // not accept.
    return std::dynamic_pointer_cast<EXDrawerListCell>(std::move(cell));
}

}  // namespace

EXDrawLsitVC::~EXDrawLsitVC() {
    // The waiting task holds the list weakly and would do nothing once it is gone; cancelling
    // takes it off the queue at once.
    if (flushTask_) platform::DispatchQueue::main().cancel(*flushTask_);
}

// Neither filters nor reloads the table: the new rows appear with the next updateData. On return
// the list shows rows of its own, which is what makes that call mark the ticker mapping stale.
void EXDrawLsitVC::setOrinDatas(std::vector<EXSwapItemModel> rows) {
    if (!showsOwnRows_) {
        // The rows on show stay as they are until the list filters again.
        ownRows_.clear();
        ownRows_.reserve(shown_.size());
        // shown_ indexes the rows about to be replaced, so the visible ones are moved out first.
        // With shown_ at 2 and 5, ownRows_ gets those two rows and shown_ becomes 0 and 1.
        for (const auto at : shown_) ownRows_.push_back(std::move(orinDatas_[at]));
        std::iota(shown_.begin(), shown_.end(), std::uint32_t{0});
        showsOwnRows_ = true;
        heldChanged_ = true;
    }
    orinDatas_ = std::move(rows);
    // Must follow the assignment above: the names carry row numbers of the new vector.
    names_ = EXDrawerSearchNames(orinDatas_);
}

// Shows the rows as given, without the search key, and leaves the tab's own rows alone. The next
// updateData discards them.
void EXDrawLsitVC::setRowDatas(std::vector<EXSwapItemModel> rows) {
    ownRows_ = std::move(rows);
    showsOwnRows_ = true;
    shown_.resize(ownRows_.size());
    std::iota(shown_.begin(), shown_.end(), std::uint32_t{0});
    rowsChanged_ = true;
    heldChanged_ = true;
    if (table_) table_->reloadData();
}

// Rebuilt on the first read after the shown rows changed, so a reference kept from earlier sees
// its contents replaced then.
const std::vector<EXContractsModel>& EXDrawLsitVC::subcirDatas() {
    if (rowsChanged_) {
        subcirDatas_.clear();
        subcirDatas_.reserve(shown_.size());
        const auto& held = heldRows();
        for (const auto at : shown_) subcirDatas_.push_back(exsRowContract(held[at]));
        rowsChanged_ = false;
    }
    return subcirDatas_;
}

// Created on first use. It takes shared_from_this, so the list must already be owned by a
// shared_ptr, as create() provides.
const std::shared_ptr<platform::UITableView>& EXDrawLsitVC::marketListTable() {
    if (!table_) {
        table_ = platform::UITableView::create({}, platform::UITableViewStyle::plain);
        table_->separatorStyle = platform::UITableViewCellSeparatorStyle::none;
        table_->showsVerticalScrollIndicator = false;
        // Every row alike: the table's own height, not a question per row on every keystroke.
        table_->rowHeight = 54;
        table_->setBackgroundColor(platform::UIColor::clearColor());
        table_->registerClass<EXDrawerListCell>(EXDrawerListCell::kReuseID);
        auto self = std::static_pointer_cast<EXDrawLsitVC>(shared_from_this());
        table_->setDataSource(self);
        table_->setDelegate(self);
        exEmptyDataSet(*table_);
    }
    return table_;
}

// isUserLike and colorModle are read here, so they must be set before the view loads.
void EXDrawLsitVC::viewDidLoad() {
    EXSBaseVC::viewDidLoad();
    const auto& table = marketListTable();
    view()->addSubview(table);
    constraints::makeConstraints(table, [&](ConstraintMaker& make) { make.edges().equalTo(view()); });
    view()->setBackgroundColor(Keelbase::UIColorEx(colorModle).named("fill6"));
    if (isUserLike) loadFavorites();
    handleTicker();
}

void EXDrawLsitVC::loadFavorites() {
    std::weak_ptr<EXDrawLsitVC> weak = std::static_pointer_cast<EXDrawLsitVC>(shared_from_this());
    useLike_->getFavoriteList([weak](const std::optional<std::vector<EXSwapItemModel>>& rows, bool) {
        auto self = weak.lock();
        // No value means the load gave nothing and the present rows stay; an empty vector is a
        // real answer and clears the list.
        if (!self || !rows) return;
        self->setOrinDatas(*rows);
        // Filters by the key in force, so a reload during a search does not bring back rows the
        // search had hidden.
        self->updateData(self->searchkey);
    });
}

// Subscribes to the vm held at this moment, so vm must be set first. Each call adds a
// subscription, and a second one would filter twice per key.
void EXDrawLsitVC::eventSub() {
    std::weak_ptr<EXDrawLsitVC> weak = std::static_pointer_cast<EXDrawLsitVC>(shared_from_this());
    vm->eventSubject
        .subscribe([weak](const MarketEventType& event) {
            auto self = weak.lock();
            if (!self) return;
            if (event.kind == MarketEventType::Kind::updateTicker) {
                // Only stored here and drawn by the next pass, so a burst of tickers costs no
                // redraw each. A search key, by contrast, takes effect at once.
                self->tickerReceiver_.receive(event.text, event.ticker);
            } else if (event.kind == MarketEventType::Kind::searchKey) {
                self->updateData(event.text);
            }
        })
        .disposed(exs_disposeBag);
}

void EXDrawLsitVC::updateData(const std::string& key) {
    // Written only where it is kept: every keystroke passes here.
    if (platform::logLevel() <= platform::LogLevel::Debug)
        platform::log(platform::LogLevel::Debug, "updateData = " + key);
    searchkey = key;
    // Picked from the tab's own rows, which keep what tickers and the review wrote into them.
    exsDrawerFilter(orinDatas_.size(), names_, key, shown_);
    if (showsOwnRows_) {
        showsOwnRows_ = false;
        ownRows_.clear();
        heldChanged_ = true;
    }
    rowsChanged_ = true;
    // Shared by the rows bound during this reload and dropped right after it, so that a row bound
    // later, by scrolling, reads the colours and favourites of that time.
    passColours_.emplace();
    passFavourites_.emplace();
    if (table_) table_->reloadData();
    passColours_.reset();
    passFavourites_.reset();
    // The rows on screen may be others or fewer after filtering, and updatePass redraws only the
    // paths listed here.
    if (table_) subIdxPaths = table_->indexPathsForVisibleRows();
}

// Filters again by the stored key, which also picks up rows set since the last filter.
void EXDrawLsitVC::listWillAppear() {
    updateData(searchkey);
}

void EXDrawLsitVC::listDidAppear() {
    // The flag starts out true, so ticker passes draw nothing until the list has appeared once.
    isRolling = false;
    std::weak_ptr<EXDrawLsitVC> weak = std::static_pointer_cast<EXDrawLsitVC>(shared_from_this());
    platform::DispatchQueue::main().asyncAfter(0.15, [weak] {
        auto self = weak.lock();
        if (!self) return;
        self->subIdxPaths = self->marketListTable()->indexPathsForVisibleRows();
        if (!self->subIdxPaths.empty())
            self->marketListTable()->reloadRowsAtIndexPaths(self->subIdxPaths, platform::UITableViewRowAnimation::none);
    });
}

void EXDrawLsitVC::listWillDisappear() {
    // The flag means "do not draw now" rather than scrolling alone: a hidden list keeps its
    // tickers waiting in the same way.
    isRolling = true;
}

void EXDrawLsitVC::viewDidAppear(bool animated) {
    EXSBaseVC::viewDidAppear(animated);
    listDidAppear();
}

void EXDrawLsitVC::viewWillDisappear(bool animated) {
    EXSBaseVC::viewWillDisappear(animated);
    isRolling = true;
}

void EXDrawLsitVC::handleTicker() {
    updatePass();
    // Drops the waiting task before a new one is made; otherwise a second call would leave two
    // chains running, each with its own pass every second.
    if (flushTask_) platform::DispatchQueue::main().cancel(*flushTask_);
    scheduleFlush();
}

// Each task runs once and schedules the next after its pass, so passes cannot overlap and
// flushTask_ names the one still waiting. The chain ends when the list is gone.
void EXDrawLsitVC::scheduleFlush() {
    std::weak_ptr<EXDrawLsitVC> weak = std::static_pointer_cast<EXDrawLsitVC>(shared_from_this());
    flushTask_ = platform::DispatchQueue::main().schedule(kFlushInterval, [weak] {
        auto self = weak.lock();
        if (!self) return;
        self->updatePass();
        self->scheduleFlush();
    });
}

void EXDrawLsitVC::updatePass() {
    if (subIdxPaths.empty() && table_) subIdxPaths = table_->indexPathsForVisibleRows();
    // While the list moves the tickers wait, newest per channel, for the first pass after it stops.
    if (isRolling || tickerReceiver_.empty()) return;
    // Taken after the early return, so while tickers wait the stale mark also stays set and the
    // mapping is renewed before the first flush.
    auto& held = heldRows();
    if (heldChanged_) {
        // Every held row is mapped, so a keystroke needs no mapping of its own.
        tickerReceiver_.setRows(held);
        heldChanged_ = false;
    }
    // Updates held rows whether or not they are visible; those off screen show their new figures
    // when next bound. The result is searched by bisection below, which needs it ascending.
    const auto changed = tickerReceiver_.flush(held);
    const EXDrawerRowColours colours;
    for (const auto& path : subIdxPaths) {
        // The paths may date from before the rows changed, so any beyond the present count are
        // passed over.
        if (path.section != 0 || path.row < 0 || static_cast<std::size_t>(path.row) >= shown_.size()) continue;
        // Turns the table position into a held row: with shown_ at 2, 5 and 9, path row 1 is held
        // row 5, and it is redrawn only if 5 is among the changed.
        const auto at = shown_[static_cast<std::size_t>(path.row)];
        if (!std::binary_search(changed.begin(), changed.end(), static_cast<int>(at))) continue;
        if (auto cell = drawerRow(marketListTable()->cellForRowAtIndexPath(path))) cell->bindTicker(held[at], &colours);
    }
}

platform::UITableViewCellPtr EXDrawLsitVC::cellForRowAtIndexPath(platform::UITableView& table,
                                                                 const platform::NSIndexPath& indexPath) {
    auto cell = drawerRow(table.dequeueReusableCell(EXDrawerListCell::kReuseID, indexPath));
    const auto row = static_cast<std::size_t>(indexPath.row);
    if (!cell || row >= shown_.size()) return cell;
    cell->setColorModue(colorModle);
    // Set before binding, which reads it to decide whether the star may show.
    cell->userliker = isUserLike;
    auto& item = heldRows()[shown_[row]];
    cell->bindSwapModel(item, passColours_ ? &*passColours_ : nullptr, passFavourites_ ? &*passFavourites_ : nullptr);
    // What binding filled from the cached review stays with the row: only these, and only then.
    if (item.last_px.empty()) {
        const auto& bound = *cell->swapItem;
        // Written back to the held row so that later binds and a tap find the figures there. If
        // the bind had none to fill in, the price stays empty and the next bind tries again.
        item.change_rate = bound.change_rate;
        item.last_px = bound.last_px;
        item.qty24 = bound.qty24;
    }
    // A row of this table is only ever bound here, so the hook is the same each time.
    if (!cell->needRefreshList) {
        std::weak_ptr<EXDrawLsitVC> weak = std::static_pointer_cast<EXDrawLsitVC>(shared_from_this());
        cell->needRefreshList = [weak] {
            if (auto self = weak.lock()) self->loadFavorites();
        };
    }
    return cell;
}

// Sends the held row, with the tickers written so far, rather than the reduced record the cell
// keeps.
void EXDrawLsitVC::didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) {
    const auto row = static_cast<std::size_t>(indexPath.row);
    if (row >= shown_.size()) return;
    MarketEventType event;
    event.kind = MarketEventType::Kind::selectFinsh;
    event.item = heldRows()[shown_[row]];
    vm->eventSubject.onNext(event);
}

void EXDrawLsitVC::scrollViewDidScroll(platform::UIScrollView& scrollView) {
    // A scroll made by code, such as a reload that moves the offset, is neither dragging nor
    // decelerating. It must not raise the flag, as no end-of-scroll callback would follow to lower
    // it.
    if (scrollView.isDragging() || scrollView.isDecelerating()) isRolling = true;
}

void EXDrawLsitVC::scrollViewDidEndDragging(platform::UIScrollView&, bool decelerate) {
    // With deceleration still to come the list is moving, and scrollViewDidEndDecelerating reports
    // the stop instead.
    if (!decelerate) stoppedScrolling();
}

void EXDrawLsitVC::scrollViewDidEndDecelerating(platform::UIScrollView&) {
    stoppedScrolling();
}

// Draws nothing itself: it renews the visible paths, and the tickers kept during the scroll appear
// with the next scheduled pass.
void EXDrawLsitVC::stoppedScrolling() {
    isRolling = false;
    subIdxPaths = marketListTable()->indexPathsForVisibleRows();
}

}  // namespace Swap
