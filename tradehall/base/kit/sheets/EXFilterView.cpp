/*
 * Runs a filter panel that slides down over the key window. show() asks the delegate for the
 * sections, keeps them in datasouces and sizes the panel to them; the table then has fill() build
 * a cell for each row it needs. Cells write what the user enters straight into filterParams under
 * the section's keys, and reset and confirm work on that same map. expandStatus feeds both the
 * heights and the cells, so it has to change before either is refreshed. dismiss() unhooks the
 * table from the panel, and show() hooks it up again.
 */
#include "tradehall/base/kit/sheets/EXFilterView.hpp"

#include <algorithm>
#include <limits>

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/presenter/KeyboardToolbar.hpp"
#include "platform/animation/UIViewAnimation.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/ui/UIResponder.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tradehall/base/kit/sheets/EXFilterCells.hpp"
#include "tradehall/base/kit/sheets/SheetUI.hpp"

namespace Tradehall {

using namespace platform;

namespace {

// The reset and confirm bar under the table, with its margins.
constexpr CGFloat kBarReserve = 59 + 15;
// The least positive row height: an empty row takes no visible room.
constexpr CGFloat kEmptyRowHeight = 0.01;

bool has(const FilterParams& params, const std::string& key) {
    return params.find(key) != params.end();
}

// The key in expandStatus is the row's position, so row 3 is "3". A section put in by
// reloadFilter() therefore takes over the fold state of the row it lands on.
std::string rowKey(std::size_t row) {
    return std::to_string(row);
}

}  // namespace

// Setup runs after construction because onCreate() calls self(), and shared_from_this() works only
// once a shared_ptr owns the object. A panel made without create() would have no subviews or
// handlers.
std::shared_ptr<EXFilterView> EXFilterView::create() {
    auto view = std::make_shared<EXFilterView>();
    view->onCreate();
    return view;
}

EXFilterView::EXFilterView() : UIView(CGRect{0, 0, EXAppUIDefines::screenWidth(), EXAppUIDefines::screenHeight()}) {}

std::shared_ptr<EXFilterView> EXFilterView::self() {
    return std::static_pointer_cast<EXFilterView>(UIView::shared_from_this());
}

void EXFilterView::onCreate() {
    bgBtn = UIButton::buttonWithType(UIButtonType::custom);
    bgBtn->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
    bgBtn->setFrame(bounds());
    bgBtn->setBackgroundColor(Keelbase::ThemeView::mask());
    addSubview(bgBtn);
    // The 300 here is a starting size, and the table's 226 below is that less kBarReserve (59 + 15
    // = 74). applyHeight() replaces it when the panel is shown.
    filterContainer = UIView::create({0, 0, bounds().size.width, 300});
    filterContainer->setBackgroundColor(Keelbase::ThemeView::bg());
    filterContainer->setClipsToBounds(true);
    addSubview(filterContainer);
    filterHeight = filterContainer->heightAnchor().constraintEqualToConstant(300);

    filterTableview = UITableView::create({0, 0, bounds().size.width, 226});
    // Every identifier that fill() and its helpers dequeue must be registered here with the
    // matching class, since they cast the result with static_pointer_cast, which checks nothing at
    // run time.
    filterTableview->registerCell(EXFoldFilterCell::identifier,
                                  [](const std::string&) { return EXFoldFilterCell::create(); });
    filterTableview->registerCell(EXInputFilterCell::identifier,
                                  [](const std::string&) { return EXInputFilterCell::create(); });
    filterTableview->registerCell(EXSwitchFilterCell::identifier,
                                  [](const std::string&) { return EXSwitchFilterCell::create(); });
    filterTableview->registerCell(EXDateFilterCell::identifier,
                                  [](const std::string&) { return EXDateFilterCell::create(); });
    filterTableview->registerCell(EXMixFilterCell::identifier,
                                  [](const std::string&) { return EXMixFilterCell::create(); });
    filterTableview->registerCell(EXSelectorFillterCell::identifier,
                                  [](const std::string&) { return EXSelectorFillterCell::create(); });
    filterTableview->registerClass<UITableViewCell>("EXFilterEmptyCell");
    filterTableview->setBackgroundColor(Keelbase::ThemeView::bg());
    filterContainer->addSubview(filterTableview);
    filterTableview->setDataSource(std::static_pointer_cast<UITableViewDataSource>(self()));
    filterTableview->setDelegate(std::static_pointer_cast<UITableViewDelegate>(self()));

    leftBtn = EXFlatBtn::create();
    rightBtn = EXFlatBtn::create();
    leftBtn->setBgColor(Keelbase::ThemeView::bgTab());
    rightBtn->setBgColor(Keelbase::ThemeView::highlight());
    for (auto& button : {leftBtn, rightBtn}) {
        button->titleLabel()->setFont(Keelbase::ThemeFont::Semibold());
        button->layer()->setCornerRadius(4);
        button->setClipsToBounds(true);
        filterContainer->addSubview(button);
    }
    leftBtn->setTitleColor(Keelbase::ThemeLabel::colorLite(), UIControlStateNormal);
    // The brand fill's own text colour: white does not read on it.
    rightBtn->setTitleColor(Keelbase::themeColor("bText4"), UIControlStateNormal);
    leftBtn->setTitle(SheetUI::shared().localized("filter_action_reset"), UIControlStateNormal);
    rightBtn->setTitle(SheetUI::shared().localized("common_text_btnConfirm"), UIControlStateNormal);

    // The handlers hold the panel weakly. The panel owns these buttons, so a strong pointer kept
    // in their handlers would form a cycle and the panel would not be freed.
    std::weak_ptr<EXFilterView> weak = self();
    bgBtn->addTarget(
        [weak](UIControl&, const UIEvent*) {
            if (auto panel = weak.lock()) panel->dismiss();
        },
        UIControlEventTouchUpInside);
    leftBtn->addTarget(
        [weak](UIControl&, const UIEvent*) {
            if (auto panel = weak.lock()) panel->resetBtnAction();
        },
        UIControlEventTouchUpInside);
    rightBtn->addTarget(
        [weak](UIControl&, const UIEvent*) {
            if (auto panel = weak.lock()) panel->confirmBtnAction();
        },
        UIControlEventTouchUpInside);
    // The observer is added once at creation rather than in show(), so opening the panel again
    // does not register it twice.
    NotificationCenter::defaultCenter().addObserver<EXFilterView>(
        self(), UIKeyboardWillShowNotification,
        [](EXFilterView& panel, const Notification& note) { panel.keyboardWillShow(note); });
}

// Fold and mix rows ask their cell class for a height that depends on the fold state, and a row
// with no recorded state counts as folded. defaultExpand overrides the record for fold rows only.
// An index past the end or a null section gives 0.
CGFloat EXFilterView::rowHeight(std::size_t row) const {
    if (row >= datasouces.size() || !datasouces[row]) return 0;
    const auto& section = *datasouces[row];
    auto state = expandStatus.find(rowKey(row));
    bool recorded = state != expandStatus.end();
    bool unfolded = recorded && state->second;
    switch (section.filterType) {
        case AppFilterStyle::fold:
            if (defaultExpand) return EXFoldFilterCell::cellHeight(section.items, true);
            return EXFoldFilterCell::cellHeight(section.items, unfolded);
        case AppFilterStyle::textInput:
        case AppFilterStyle::datePair:
        case AppFilterStyle::selector:
            return 84;
        case AppFilterStyle::switcher:
            return 48;
        case AppFilterStyle::mix:
            return EXMixFilterCell::cellHeight(section.extraItems, unfolded);
        case AppFilterStyle::none:
            return kEmptyRowHeight;
    }
    return kEmptyRowHeight;
}

// Sums the rows to size the panel, with two differences from what the table is told: a none row is
// left out instead of adding its 0.01, and a mix row with no recorded state counts as 91. A text
// row, a switch row and a none row give 84 + 48 = 132.
CGFloat EXFilterView::contentHeight() const {
    CGFloat total = 0;
    for (std::size_t row = 0; row < datasouces.size(); ++row) {
        if (!datasouces[row]) continue;
        const auto& section = *datasouces[row];
        if (section.filterType == AppFilterStyle::none) continue;
        if (section.filterType == AppFilterStyle::mix && expandStatus.find(rowKey(row)) == expandStatus.end()) {
            total += 91;
            continue;
        }
        total += rowHeight(row);
    }
    return total;
}

void EXFilterView::applyHeight(CGFloat bottomReserve) {
    // The panel grows with its rows until it would reach the reserved space at the bottom; past
    // that the table has to scroll. On a screen 800 high with the panel at y 100 and 34 reserved,
    // free is 666. Two text rows need 168 + 74 = 242, so 242 is used; rows adding up to 900 would
    // be cut to 666.
    auto free = EXAppUIDefines::screenHeight() - position.y - bottomReserve;
    filterHeight->setConstant(std::min(contentHeight() + kBarReserve, free));
    // The frame is set along with the constraint because layoutSubviews() reads the height from
    // the container's bounds, not from filterHeight.
    auto frame = filterContainer->frame();
    frame.size.height = filterHeight->constant();
    filterContainer->setFrame(frame);
    setNeedsLayout();
}

// The panel covers the screen from position.y down, leaving what lies above it free. Layout is
// forced at once so that show() can read final frames before it starts the slide.
void EXFilterView::placePanel() {
    setFrame({position.x, position.y, EXAppUIDefines::screenWidth(), EXAppUIDefines::screenHeight() - position.y});
    layoutIfNeeded();
}

void EXFilterView::layoutSubviews() {
    UIView::layoutSubviews();
    auto w = bounds().size.width;
    // The container keeps its own height and y and takes only the width from the panel. Setting y
    // to 0 here would cancel the slide whenever a layout pass came during it.
    auto h = filterContainer->bounds().size.height;
    auto frame = filterContainer->frame();
    filterContainer->setFrame({0, frame.origin.y, w, h});
    filterTableview->setFrame({0, 0, w, std::max<CGFloat>(0, h - kBarReserve)});
    // The 45 is three gaps of 15: left, middle and right. With a width of 375 each button is 165
    // wide, the left one from 15 to 180 and the right one from 195 to 360. Starting at h - 59 with
    // a height of 44 leaves 15 below them.
    auto buttonW = (w - 45) / 2;
    leftBtn->setFrame({15, h - 59, buttonW, 44});
    rightBtn->setFrame({30 + buttonW, h - 59, buttonW, 44});
}

void EXFilterView::show(CGFloat x, CGFloat y) {
    // A call while the panel is open does nothing. Without a key window or a live delegate the
    // method returns before it touches isShow or the shared toolbar flag. filterParams is left
    // alone, so a reopened panel starts from the values it already holds.
    if (isShow) return;
    filterTableview->setDataSource(std::static_pointer_cast<UITableViewDataSource>(self()));
    filterTableview->setDelegate(std::static_pointer_cast<UITableViewDelegate>(self()));
    auto window = UIApplication::shared().keyWindow();
    if (!window) return;
    auto screen = delegate.lock();
    if (!screen) return;
    window->addSubview(self());
    bgBtn->setBackgroundColor(Keelbase::ThemeView::mask());
    // The panel's own bar sits over the keyboard.
    Keelbase::KeyboardToolbar::enableAutoToolbar() = false;
    datasouces = screen->filterDataSource();
    // A missing section would have no row to show; drop it.
    std::erase(datasouces, nullptr);
    isShow = true;
    position = {x, y};
    // Rows are numbered after the null sections were dropped, and the delegate is asked with those
    // numbers. Fold and mix rows start folded on every opening. The forced flag is only ever set
    // here, so an answer of false or nullopt keeps whatever the section already carried.
    for (std::size_t row = 0; row < datasouces.size(); ++row) {
        auto kind = datasouces[row]->filterType;
        if (kind == AppFilterStyle::fold || kind == AppFilterStyle::mix) expandStatus[rowKey(row)] = false;
        // Forced sections are known before any row is shown, so rows that
        // never scroll into view are checked too.
        if (auto forced = screen->cellModelForceSelect(static_cast<int>(row)); forced && *forced) {
            datasouces[row]->forceFilterItem = true;
        }
    }
    // The order matters: the height needs the sections, fold states and position set above, and
    // the slide needs the height. The container is then moved up by its own height, so one 242
    // high starts at y -242 and is animated to 0.
    applyHeight(EXAppUIDefines::bottomBarHeight());
    placePanel();
    filterTableview->reloadData();
    auto height = filterContainer->frame().size.height;
    filterContainer->setFrame({0, -height, bounds().size.width, height});
    UIViewAnimationOptions options;
    options.duration = 0.3;
    std::weak_ptr<UIView> container = filterContainer;
    UIViewAnimation::animate(options, [container, height] {
        if (auto view = container.lock()) {
            auto frame = view->frame();
            view->setFrame({frame.origin.x, 0, frame.size.width, height});
        }
    });
}

// Returning false while closed tells the system that the escape gesture was not handled here.
bool EXFilterView::accessibilityPerformEscape() {
    if (!isShow) return false;
    dismiss();
    return true;
}

// isShow is cleared first, because the completion handler below reads it to tell a finished close
// from a panel that was reopened in the meantime. Values entered so far stay in filterParams
// whether or not they were confirmed.
void EXFilterView::dismiss() {
    isShow = false;
    bgBtn->setBackgroundColor(UIColor::clearColor());
    Keelbase::KeyboardToolbar::enableAutoToolbar() = true;
    auto height = filterContainer->frame().size.height;
    std::weak_ptr<UIView> container = filterContainer;
    UIViewAnimationOptions options;
    options.duration = 0.3;
    UIViewAnimation::animate(
        options,
        [container, height] {
            if (auto view = container.lock()) {
                auto frame = view->frame();
                view->setFrame({frame.origin.x, -height, frame.size.width, height});
            }
        },
        [weak = std::weak_ptr<EXFilterView>(self())](bool) {
            auto panel = weak.lock();
            // A panel opened again while it was closing stays.
            if (!panel || panel->isShow) return;
            panel->removeFromSuperview();
        });
    // The table is detached at once, while the slide is still running. show() has to attach it
    // again before its reloadData(), or the table would have no rows to ask for.
    filterTableview->setDataSource(std::weak_ptr<UITableViewDataSource>());
    filterTableview->setDelegate(std::weak_ptr<UITableViewDelegate>());
}

// A forced section counts as filled when leftKey has a non-empty value. A missing key is treated
// like an empty one, because a row whose cell has not been built yet may have no entry. The first
// unfilled section ends the method, leaving the panel open and confrimedParams unchanged.
void EXFilterView::confirmBtnAction() {
    auto screen = delegate.lock();
    // Every forced section is checked, not only the first.
    for (const auto& section : datasouces) {
        if (!section->forceFilterItem) continue;
        auto value = filterParams.find(section->leftKey);
        if (value != filterParams.end() && !value->second.empty()) continue;
        FilterParams empty{{section->leftKey, ""}, {section->rightKey, ""}};
        // A true answer means the screen has dealt with the gap itself. With false, or with no
        // delegate, the message below is shown: the first item's placeholder if there is one,
        // otherwise the section title.
        if (screen && screen->forceParamNotFill(empty)) return;
        // Without a handler the panel tells the user itself and stays open.
        std::string message = !section->items.empty() && !section->items.front()->inputPlaceHolder.empty()
                                  ? section->items.front()->inputPlaceHolder
                                  : section->title;
        SheetUI::shared().fail(message);
        return;
    }
    // This is a copy, so later edits in the cells change filterParams but not the confirmed set.
    confrimedParams = filterParams;
    if (screen) screen->filterConfirmWithParams(filterParams);
    dismiss();
}

// Fold sections get their first choice back right here, even for rows that are off screen. The
// other styles get their starting value again in fill() when their cell is next built, for example
// "" for text and "0" for a switch.
void EXFilterView::resetBtnAction() {
    filterParams.clear();
    for (const auto& section : datasouces) {
        if (section->filterType == AppFilterStyle::fold && !section->items.empty()) {
            filterParams[section->leftKey] = section->items.front()->valueKey;
        }
    }
    filterTableview->reloadData();
    if (auto screen = delegate.lock()) screen->resetBtnAction();
}

void EXFilterView::reloadFilter(int index, const EXFilterDataModelPtr& section) {
    // A null section is refused because confirmBtnAction() and resetBtnAction() use the stored
    // sections without a null check. The test for a negative index comes before the cast to an
    // unsigned type.
    if (index < 0 || static_cast<std::size_t>(index) >= datasouces.size() || !section) return;
    datasouces[static_cast<std::size_t>(index)] = section;
    filterTableview->reloadData();
}

// The new state is recorded first because applyHeight() reads it through contentHeight(). The
// panel is resized and laid out next, and only then is the one changed row rebuilt, so the other
// cells are not reloaded.
void EXFilterView::expandRow(std::size_t row, bool expanded) {
    expandStatus[rowKey(row)] = expanded;
    applyHeight(EXAppUIDefines::bottomBarHeight());
    placePanel();
    filterTableview->reloadRowsAtIndexPaths({NSIndexPath::indexPathForRow(static_cast<int>(row), 0)},
                                            UITableViewRowAnimation::none);
}

// While the keyboard is up its height takes the place of the bottom bar as the reserved space,
// which keeps the reset and confirm buttons above it. A notification without a frame, or with a
// height of 0, falls back to the bottom bar.
void EXFilterView::keyboardWillShow(const Notification& note) {
    CGFloat keyboard = 0;
    if (auto frame = note.info<CGRect>(UIKeyboardFrameEndUserInfoKey)) keyboard = frame->size.height;
    applyHeight(keyboard > 0 ? keyboard : EXAppUIDefines::bottomBarHeight());
}

int EXFilterView::numberOfRowsInSection(UITableView&, int) {
    return static_cast<int>(datasouces.size());
}

std::optional<CGFloat> EXFilterView::heightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) {
    return rowHeight(static_cast<std::size_t>(indexPath.row));
}

UITableViewCellPtr EXFilterView::cellForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) {
    return fill(static_cast<std::size_t>(indexPath.row), indexPath);
}

// Builds a row of choices. A stored value selects the item whose valueKey equals it, and that
// item's text goes into the label. With nothing stored, the first item's text is shown and its
// valueKey is written to filterParams, so the label and the parameters agree from the start.
UITableViewCellPtr EXFilterView::fillFold(std::size_t row, const NSIndexPath& indexPath) {
    auto section = datasouces[row];
    auto& P = filterParams;
    const std::string L = section->leftKey;
    std::weak_ptr<EXFilterView> weak = self();
    auto cell = std::static_pointer_cast<EXFoldFilterCell>(
        filterTableview->dequeueReusableCell(EXFoldFilterCell::identifier, indexPath));
    if (has(P, L)) {
        cell->selectedItemValue = P[L];
        for (const auto& item : section->items) {
            if (item->valueKey == P[L]) {
                cell->selectValueLabel->setText(item->text);
                break;
            }
        }
    } else {
        cell->selectedItemValue.clear();
        if (!section->items.empty()) {
            cell->selectValueLabel->setText(section->items.front()->text);
            P[L] = section->items.front()->valueKey;
        }
    }
    cell->cellTitle->setText(section->title);
    const auto unfolded = expandStatus.find(rowKey(row));
    cell->configure(section->items, unfolded != expandStatus.end() && unfolded->second);
    // This second configure() overrides the recorded state. The grid is then open for good, so the
    // label for the current choice and the expand button are hidden.
    if (defaultExpand) {
        cell->configure(section->items, true);
        cell->selectValueLabel->setHidden(true);
        cell->expandBtn->setHidden(true);
    }
    // The key and the row number are captured by value because these blocks run long after this
    // method has returned. Being set on each fill, they also replace the ones a reused cell kept
    // from its former row.
    cell->itemDidChangeBlock = [weak, L](const std::string& value) {
        if (auto panel = weak.lock()) panel->filterParams[L] = value;
    };
    cell->cellDidExpandBlock = [weak, row](bool expanded) {
        if (auto panel = weak.lock()) panel->expandRow(row, expanded);
    };
    return cell;
}

// Builds a start and end date row. The two keys are handled as a pair: if only one of them is
// stored, both are reset to "" and the cell gets no earlier dates, so half a range is not shown.
UITableViewCellPtr EXFilterView::fillDates(std::size_t row, const NSIndexPath& indexPath) {
    auto section = datasouces[row];
    auto& P = filterParams;
    const std::string L = section->leftKey;
    const std::string R = section->rightKey;
    std::weak_ptr<EXFilterView> weak = self();
    auto cell = std::static_pointer_cast<EXDateFilterCell>(
        filterTableview->dequeueReusableCell(EXDateFilterCell::identifier, indexPath));
    if (has(P, L) && has(P, R)) {
        cell->lastBeginDate = P[L];
        cell->lastEndDate = P[R];
    } else {
        P[L] = "";
        P[R] = "";
        cell->lastBeginDate.reset();
        cell->lastEndDate.reset();
    }
    cell->configure(*section);
    cell->dateDidCallback = [weak, L, R](const std::string& start, const std::string& end) {
        if (auto panel = weak.lock()) {
            panel->filterParams[L] = start;
            panel->filterParams[R] = end;
        }
    };
    return cell;
}

// Builds the cell for one row and, where the style has a value, makes sure filterParams has an
// entry for it. Entries for rows that have not been built yet may therefore be missing. A row
// without a section gets the empty cell.
UITableViewCellPtr EXFilterView::fill(std::size_t row, const NSIndexPath& indexPath) {
    if (row >= datasouces.size() || !datasouces[row]) {
        return filterTableview->dequeueReusableCell("EXFilterEmptyCell", indexPath);
    }
    auto section = datasouces[row];
    // The delegate is asked again on each build, so a section swapped in through reloadFilter() is
    // marked as forced too.
    if (auto screen = delegate.lock()) {
        if (auto forced = screen->cellModelForceSelect(static_cast<int>(row)); forced && *forced) {
            section->forceFilterItem = true;
        }
    }
    auto& P = filterParams;
    const std::string L = section->leftKey;
    const std::string R = section->rightKey;
    std::weak_ptr<EXFilterView> weak = self();
    // Makes a callback bound to one key, so text and mix cells can report a value without knowing
    // where it is stored.
    auto write = [weak](const std::string& key) {
        return [weak, key](const std::string& value) {
            if (auto panel = weak.lock()) panel->filterParams[key] = value;
        };
    };
    auto expand = [weak, row](bool expanded) {
        if (auto panel = weak.lock()) panel->expandRow(row, expanded);
    };
    // Capturing this directly is fine here because the lambda is used only before fill() returns,
    // unlike the callbacks above, which the cells keep.
    auto unfoldedState = [this, row] {
        auto it = expandStatus.find(rowKey(row));
        return it != expandStatus.end() && it->second;
    };

    switch (section->filterType) {
        case AppFilterStyle::fold:
            return fillFold(row, indexPath);
        case AppFilterStyle::textInput: {
            auto cell = std::static_pointer_cast<EXInputFilterCell>(
                filterTableview->dequeueReusableCell(EXInputFilterCell::identifier, indexPath));
            // A reused cell may still hold the callback of its former row. It is dropped before
            // the value is set, so the change cannot be written under the old key, and the new
            // callback is in place before configure() runs.
            cell->leftCallback = nullptr;
            if (has(P, L)) {
                cell->lastValue = P[L];
            } else {
                cell->lastValue.reset();
                P[L] = "";
            }
            cell->leftCallback = write(L);
            cell->configure(*section);
            return cell;
        }
        case AppFilterStyle::switcher: {
            auto cell = std::static_pointer_cast<EXSwitchFilterCell>(
                filterTableview->dequeueReusableCell(EXSwitchFilterCell::identifier, indexPath));
            // A switch is stored as text, "1" for on and "0" for off, and starts as off when
            // nothing is stored.
            if (!has(P, L)) P[L] = "0";
            cell->configure(*section, P[L]);
            cell->itemDidSwitchBlock = [weak, L](bool on) {
                if (auto panel = weak.lock()) panel->filterParams[L] = on ? "1" : "0";
            };
            return cell;
        }
        case AppFilterStyle::datePair:
            return fillDates(row, indexPath);
        case AppFilterStyle::mix: {
            auto cell = std::static_pointer_cast<EXMixFilterCell>(
                filterTableview->dequeueReusableCell(EXMixFilterCell::identifier, indexPath));
            // Unlike the date pair, each key gets its default on its own, so a stored left value
            // survives when the right one is missing.
            if (!has(P, L)) P[L] = "";
            if (!has(P, R)) P[R] = "";
            cell->lastLeftValue = P[L];
            cell->lastRightValue = P[R];
            cell->leftCallback = write(L);
            cell->rightCallback = write(R);
            cell->cellDidExpandBlock = expand;
            cell->configure(*section, unfoldedState());
            return cell;
        }
        case AppFilterStyle::selector: {
            auto cell = std::static_pointer_cast<EXSelectorFillterCell>(
                filterTableview->dequeueReusableCell(EXSelectorFillterCell::identifier, indexPath));
            std::string value;
            // A stored value wins, even an empty one. Otherwise the first item's placeholder is
            // used, and a section without items gives "". The result is written back, so the field
            // and filterParams hold the same text.
            if (has(P, L)) {
                value = P[L];
            } else if (!section->items.empty()) {
                value = section->items.front()->inputPlaceHolder;
            }
            P[L] = value;
            cell->configure(section->title, value);
            // A tap changes nothing in the panel itself; it passes the row's index path to the
            // screen, if the delegate still exists.
            cell->textfieldDidTapBlock = [weak, indexPath] {
                auto panel = weak.lock();
                if (!panel) return;
                if (auto screen = panel->delegate.lock()) screen->didSelectAtIdxPathWithIdx(indexPath);
            };
            return cell;
        }
        // A none row falls through to the empty cell below and adds no key to filterParams.
        case AppFilterStyle::none:
            break;
    }
    return filterTableview->dequeueReusableCell("EXFilterEmptyCell", indexPath);
}

}  // namespace Tradehall
