/*
 * Drives the drop-down filter panel through a fake screen that supplies the sections and records
 * what the panel reports. Opening asks the delegate for its sections, and each displayed row
 * writes its default into filterParams, the map that touches, typing and date picks then change
 * and that confirm hands over. Rows are rebuilt when they fold, unfold or reset, so tests fetch
 * the cell again after such a step. The keyboard toolbar switch is shared state: the panel turns
 * it off while open and back on when it closes.
 */
#include <gtest/gtest.h>

#include "keelbase/foundation/DateTools.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/ui/presenter/KeyboardToolbar.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/ui/UIResponder.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tests/tradehall/base/sheets/SheetTestSupport.hpp"
#include "tradehall/base/kit/sheets/EXDatePicker.hpp"
#include "tradehall/base/kit/sheets/EXFilterCells.hpp"
#include "tradehall/base/kit/sheets/EXFilterView.hpp"

using namespace Tradehall;
using namespace platform;

namespace {

EXFilterItemPtr filterItem(const std::string& value, const std::string& text = {}) {
    auto i = EXFilterItem::create();
    i->valueKey = value;
    // An item without its own text shows its value, which lets the fold helper name choices "a",
    // "b", "c" once and check them as values.
    i->text = text.empty() ? value : text;
    return i;
}

EXFilterDataModelPtr section(AppFilterStyle kind, const std::string& left, const std::string& right = {}) {
    auto s = EXFilterDataModel::create();
    s->filterType = kind;
    s->leftKey = left;
    s->rightKey = right;
    s->title = left;
    return s;
}

EXFilterDataModelPtr fold(const std::string& key, int count) {
    auto s = section(AppFilterStyle::fold, key);
    for (int i = 0; i < count; ++i) s->items.push_back(filterItem(std::string(1, static_cast<char>('a' + i))));
    return s;
}

class Screen : public EXFilterViewDelegate {
public:
    std::vector<EXFilterDataModelPtr> sections;
    std::vector<int> forced;
    bool handlesEmpty = false;
    std::vector<FilterParams> confirmed;
    std::vector<FilterParams> emptyReports;
    std::vector<int> selected;
    int resets = 0;

    std::vector<EXFilterDataModelPtr> filterDataSource() override { return sections; }
    void filterConfirmWithParams(const FilterParams& params) override { confirmed.push_back(params); }
    // The answer is a set optional for each row, true just for the indices listed in forced and
    // false for the others.
    std::optional<bool> cellModelForceSelect(int row) override {
        return std::find(forced.begin(), forced.end(), row) != forced.end();
    }
    // Returning true tells the panel that the screen has dealt with the missing values. Returning
    // false makes the panel show the fail message itself, so an empty report list then means not
    // handled, not nothing missing.
    bool forceParamNotFill(const FilterParams& empty) override {
        if (!handlesEmpty) return false;
        emptyReports.push_back(empty);
        return true;
    }
    void didSelectAtIdxPathWithIdx(const NSIndexPath& indexPath) override { selected.push_back(indexPath.row); }
    void resetBtnAction() override { ++resets; }
};

class FilterPanel : public testing::Test {
protected:
    void SetUp() override {
        presenter.install();
        UIScreen::mainScreen().setSafeAreaInsets({44, 0, 34, 0});
        presenter.ui->texts = {{"common_text_allDay", "All"}};
        screen = std::make_shared<Screen>();
        panel = EXFilterView::create();
        panel->delegate = screen;
    }
    // A panel left open leaves the keyboard bar off; later tests start with it on.
    void TearDown() override { Keelbase::KeyboardToolbar::enableAutoToolbar() = true; }
    // The 0.3 s let the opening animation finish, and the layout pass builds the visible rows.
    // Without that pass the cells do not exist yet and the defaults they write are absent from
    // filterParams.
    void open() {
        panel->show(0, 88);
        RunLoop::advance(0.3);
        presenter.window->layoutIfNeeded();
    }
    template <typename Cell>
    std::shared_ptr<Cell> cell(int row) {
        presenter.window->layoutIfNeeded();
        return std::dynamic_pointer_cast<Cell>(
            panel->filterTableview->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(row, 0)));
    }
    // Taps far enough apart in time that none counts as a double tap.
    void tap(const std::shared_ptr<UIView>& view) {
        RunLoop::advance(0.5);
        presenter.tap(view);
    }

    sheettest::FakePresenter presenter;
    std::shared_ptr<Screen> screen;
    std::shared_ptr<EXFilterView> panel;
};

}  // namespace

TEST_F(FilterPanel, EveryKindFillsItsDefaultOnceItsRowIsShown) {
    auto selector = section(AppFilterStyle::selector, "sel");
    auto placeholder = EXFilterItem::create();
    placeholder->inputPlaceHolder = "p";
    selector->items.push_back(placeholder);
    auto mix = EXFilterDataModel::makeInputFilterSection("Pair", "coin", "market", "coin", {filterItem("usdt")});
    screen->sections = {fold("f", 2),
                        EXFilterDataModel::inputFilter("in", "Input", "type", std::nullopt, {}),
                        section(AppFilterStyle::switcher, "sw"),
                        EXFilterDataModel::dateRange("start", "end", "Dates"),
                        mix,
                        selector,
                        section(AppFilterStyle::none, "nothing")};
    open();
    EXPECT_TRUE(panel->isShow);
    // A fold row takes its first choice, a switch "0", a selector the placeholder of its first
    // item, and inputs and dates an empty text. The pair row writes both of its keys empty
    // although it offers a market, and the section of kind none adds no key at all. Maps are
    // compared whole, so an extra key would fail.
    EXPECT_EQ(panel->filterParams, (FilterParams{{"f", "a"},
                                                 {"in", ""},
                                                 {"sw", "0"},
                                                 {"start", ""},
                                                 {"end", ""},
                                                 {"coin", ""},
                                                 {"market", ""},
                                                 {"sel", "p"}}));
}

TEST_F(FilterPanel, HeightsFollowTheFoldStateOfEachRow) {
    screen->sections = {fold("f", 7), EXFilterDataModel::dateRange("start", "end", "Dates")};
    open();
    // A folded choice row is 91 high and a date row 84. The container is 74 higher than its rows,
    // before the limits of the screen and keyboard apply.
    EXPECT_DOUBLE_EQ(panel->contentHeight(), 91 + 84);
    EXPECT_DOUBLE_EQ(panel->filterHeight->constant(), 91 + 84 + 74);
    auto folded = cell<EXFoldFilterCell>(0);
    ASSERT_TRUE(folded);
    EXPECT_EQ(folded->btnsAry.size(), 3u);
    EXPECT_FALSE(folded->expandBtn->isHidden());
    tap(folded->expandBtn);
    // Button 3 sits 47 below button 0, so a line holds three choices and seven need three lines: 3
    // * 47 + 44 = 185. The folded 91 is the same sum with one line, 47 + 44, which is why just
    // three of the seven buttons exist until the row unfolds.
    EXPECT_DOUBLE_EQ(panel->contentHeight(), 47 * 3 + 44 + 84);
    EXPECT_DOUBLE_EQ(panel->filterHeight->constant(), 47 * 3 + 44 + 84 + 74);
    auto unfolded = cell<EXFoldFilterCell>(0);
    ASSERT_EQ(unfolded->btnsAry.size(), 7u);
    EXPECT_DOUBLE_EQ(unfolded->btnsAry[3]->frame().origin.y - unfolded->btnsAry[0]->frame().origin.y, 47);

    // Opening again starts folded.
    panel->dismiss();
    // Closing is animated, so the panel leaves the window after this wait and not at the call to
    // dismiss.
    RunLoop::advance(0.3);
    EXPECT_FALSE(presenter.window->subviews().empty() &&
                 presenter.window->subviews().back() == std::static_pointer_cast<UIView>(panel));
    open();
    EXPECT_DOUBLE_EQ(panel->contentHeight(), 91 + 84);
}

TEST_F(FilterPanel, FewFoldChoicesHideTheFoldControl) {
    screen->sections = {fold("f", 2), fold("g", 3)};
    open();
    // Two and three choices both fit on the first line. Three is the limit case: a fourth would
    // need a second line and with it the control.
    for (int row : {0, 1}) {
        auto c = cell<EXFoldFilterCell>(row);
        ASSERT_TRUE(c);
        EXPECT_TRUE(c->expandBtn->isHidden());
        EXPECT_TRUE(c->selectValueLabel->isHidden());
        EXPECT_EQ(panel->rowHeight(row), 91);
    }
    EXPECT_EQ(cell<EXFoldFilterCell>(1)->btnsAry.size(), 3u);
}

TEST_F(FilterPanel, TouchesAndTypingWriteTheParameters) {
    screen->sections = {fold("f", 3), EXFilterDataModel::inputFilter("in", "Input", "type", std::nullopt, {}),
                        section(AppFilterStyle::switcher, "sw")};
    open();
    tap(cell<EXFoldFilterCell>(0)->btnsAry[2]);
    EXPECT_EQ(panel->filterParams["f"], "c");
    auto input = cell<EXInputFilterCell>(1)->input->input();
    tap(input);
    UIWindow::sendText("eth");
    EXPECT_EQ(panel->filterParams["in"], "eth");
    tap(cell<EXSwitchFilterCell>(2)->exSwitch);
    EXPECT_EQ(panel->filterParams["sw"], "1");
    tap(cell<EXSwitchFilterCell>(2)->exSwitch);
    EXPECT_EQ(panel->filterParams["sw"], "0");
    tap(panel->rightBtn);
    ASSERT_EQ(screen->confirmed.size(), 1u);
    // The eth typed above and the switch put back to "0" appear beside the choice: confirm sends
    // the complete map, with untouched or restored defaults included, not just the changes.
    EXPECT_EQ(screen->confirmed[0], (FilterParams{{"f", "c"}, {"in", "eth"}, {"sw", "0"}}));
    EXPECT_EQ(panel->confrimedParams, screen->confirmed[0]);
    // isShow turns false at once, while the view stays in the window until the closing animation
    // has run.
    EXPECT_FALSE(panel->isShow);
    RunLoop::advance(0.4);
    EXPECT_FALSE(panel->superview());
}

TEST_F(FilterPanel, SwitchShowsOnOnlyForOne) {
    screen->sections = {section(AppFilterStyle::switcher, "a"), section(AppFilterStyle::switcher, "b")};
    // Values present before opening are kept when the rows appear; defaults fill just the missing
    // keys. Here "true" counts as off, because the switch compares with "1".
    panel->filterParams = {{"a", "1"}, {"b", "true"}};
    open();
    EXPECT_TRUE(cell<EXSwitchFilterCell>(0)->exSwitch->isSelected());
    EXPECT_FALSE(cell<EXSwitchFilterCell>(1)->exSwitch->isSelected());
}

TEST_F(FilterPanel, EveryForcedSectionMustBeFilledBeforeConfirming) {
    struct Row {
        std::vector<int> forced;
        FilterParams params;
        bool handler;
        bool confirms;
        std::vector<FilterParams> reports;
        std::vector<std::string> log;
    };
    // In the first case section a is filled, so the report names just b with its two keys. With a
    // handler the panel leaves the message to the screen; without one it shows the placeholder of
    // the first item, here "b-hint". The last case forces no row, so even empty parameters are
    // confirmed.
    const std::vector<Row> rows = {
        // The second forced section is empty: no confirmation although the first is filled.
        {{0, 1}, {{"a", "x"}}, true, false, {{{"b", ""}, {"b2", ""}}}, {}},
        {{0, 1}, {{"a", "x"}, {"b", "y"}, {"b2", "z"}}, true, true, {}, {}},
        // Without a handler the panel says what is missing and stays open.
        {{1}, {{"a", "x"}}, false, false, {}, {"fail:b-hint"}},
        {{}, {}, false, true, {}, {}},
    };
    for (const auto& r : rows) {
        auto a = EXFilterDataModel::inputFilter("a", "A", "a-hint", std::nullopt, {});
        auto b = section(AppFilterStyle::datePair, "b", "b2");
        b->items.push_back(filterItem("b"));
        b->items[0]->inputPlaceHolder = "b-hint";
        b->extraItems.push_back(filterItem("b2"));
        // A new screen and panel for each case keep parameters and reports of the previous one
        // out. The parameters go in before open, since the rows fill missing keys as they appear.
        screen = std::make_shared<Screen>();
        screen->sections = {a, b};
        screen->forced = r.forced;
        screen->handlesEmpty = r.handler;
        panel = EXFilterView::create();
        panel->delegate = screen;
        panel->filterParams = r.params;
        open();
        presenter.log.clear();
        panel->confirmBtnAction();
        EXPECT_EQ(screen->confirmed.size(), r.confirms ? 1u : 0u) << r.forced.size() << r.params.size();
        EXPECT_EQ(panel->isShow, !r.confirms);
        EXPECT_EQ(screen->emptyReports, r.reports);
        if (!r.handler && !r.confirms) {
            EXPECT_EQ(presenter.log, r.log);
        }
        panel->dismiss();
        RunLoop::advance(0.3);
    }
}

TEST_F(FilterPanel, ForcedRowsAreKnownBeforeTheyAreShown) {
    std::vector<EXFilterDataModelPtr> sections;
    // Twelve inputs of 84 need 1008, more than the 724 left below the panel's top edge, so row 11
    // has no cell after opening. Its forced flag must therefore be set while the sections load,
    // not when a cell is built, or confirm would let the empty value pass.
    for (int i = 0; i < 12; ++i)
        sections.push_back(EXFilterDataModel::inputFilter("k" + std::to_string(i), "T", "p", std::nullopt, {}));
    screen->sections = sections;
    screen->forced = {11};
    screen->handlesEmpty = true;
    open();
    EXPECT_TRUE(sections[11]->forceFilterItem);
    panel->confirmBtnAction();
    EXPECT_TRUE(screen->confirmed.empty());
    ASSERT_EQ(screen->emptyReports.size(), 1u);
    // An input section has no second key: its empty name is reported beside the first.
    EXPECT_EQ(screen->emptyReports[0], (FilterParams{{"k11", ""}, {"", ""}}));
}

TEST_F(FilterPanel, ResetKeepsOnlyFirstFoldChoicesUntilRowsRefill) {
    screen->sections = {fold("f", 3), EXFilterDataModel::inputFilter("in", "Input", "type", std::nullopt, {}),
                        section(AppFilterStyle::switcher, "sw")};
    // These values differ from the defaults, and "stale" belongs to no section. After the reset
    // the fold key returns to its first choice and the stale key is gone for good, while "in" and
    // "sw" come back with their defaults once the layout pass rebuilds their rows.
    panel->filterParams = {{"f", "c"}, {"in", "old"}, {"sw", "1"}, {"stale", "x"}};
    open();
    EXPECT_EQ(cell<EXInputFilterCell>(1)->input->input()->text(), "old");
    panel->resetBtnAction();
    EXPECT_EQ(screen->resets, 1);
    presenter.window->layoutIfNeeded();
    EXPECT_EQ(panel->filterParams, (FilterParams{{"f", "a"}, {"in", ""}, {"sw", "0"}}));
    EXPECT_EQ(cell<EXInputFilterCell>(1)->input->input()->text(), "");
    EXPECT_TRUE(cell<EXFoldFilterCell>(0)->btnsAry[0]->isSelected());
    EXPECT_FALSE(cell<EXSwitchFilterCell>(2)->exSwitch->isSelected());
}

TEST_F(FilterPanel, MixAllChoiceFillsAndLocksTheTextAndAnotherChoiceClearsIt) {
    auto mix = EXFilterDataModel::makeInputFilterSection(
        "Pair", "coin", "market", "coin", {filterItem("usdt", "USDT"), filterItem(kFilterForceAll, "All pairs")});
    screen->sections = {mix};
    open();
    EXPECT_DOUBLE_EQ(panel->rowHeight(0), 89);
    EXPECT_DOUBLE_EQ(panel->contentHeight(), 89);
    auto c = cell<EXMixFilterCell>(0);
    EXPECT_EQ(c->selectionField->input()->text(), "USDT");
    tap(c->selectionField);
    // Unfolding two markets adds a single line of 36 to the folded height of 89.
    EXPECT_DOUBLE_EQ(panel->rowHeight(0), 89 + 36);
    c = cell<EXMixFilterCell>(0);
    ASSERT_EQ(c->btnsAry.size(), 2u);
    tap(c->btnsAry[1]);
    EXPECT_EQ(panel->filterParams["market"], kFilterForceAll);
    // The coin parameter receives the localised word and not the force-all value, which stays
    // under the market key. A reader of the parameters must test the market to recognise this
    // choice, since the word changes with the language.
    EXPECT_EQ(panel->filterParams["coin"], "All");
    EXPECT_DOUBLE_EQ(panel->rowHeight(0), 89) << "a choice folds the row";
    c = cell<EXMixFilterCell>(0);
    EXPECT_EQ(c->input->input()->text(), "All");
    EXPECT_FALSE(c->input->input()->isUserInteractionEnabled());
    EXPECT_EQ(c->selectionField->input()->text(), "All pairs");

    tap(c->selectionField);
    c = cell<EXMixFilterCell>(0);
    tap(c->btnsAry[0]);
    EXPECT_EQ(panel->filterParams["market"], "usdt");
    // The word filled in by the force-all choice must go when a real market is chosen, or it would
    // be sent as if it were a coin. The field is unlocked by the same step.
    EXPECT_EQ(panel->filterParams["coin"], "");
    c = cell<EXMixFilterCell>(0);
    EXPECT_EQ(c->input->input()->text(), "");
    EXPECT_TRUE(c->input->input()->isUserInteractionEnabled());
}

TEST_F(FilterPanel, KeyboardShrinksTheContainerAndAZeroHeightKeyboardUsesTheBottomBar) {
    std::vector<EXFilterDataModelPtr> sections;
    for (int i = 0; i < 6; ++i)
        sections.push_back(EXFilterDataModel::inputFilter("k" + std::to_string(i), "T", "p", std::nullopt, {}));
    screen->sections = sections;
    open();
    const CGFloat content = 6 * 84;
    // Six inputs of 84 make 504, and with the 74 the container wants 578. The window leaves 812 -
    // 88 - 83 = 641 above the bottom bar, so the content decides here and no limit applies yet.
    EXPECT_DOUBLE_EQ(panel->filterHeight->constant(), std::min<CGFloat>(content + 74, 812 - 88 - (34 + 49)));
    auto post = [](CGFloat height) {
        // The notification is posted directly, so no field needs focus. The frame sits at the
        // window's bottom edge, and its height is the part the panel reacts to.
        NotificationCenter::defaultCenter().post(
            UIKeyboardWillShowNotification, nullptr,
            {{UIKeyboardFrameEndUserInfoKey, CGRect{0, 812 - height, 375, height}}});
    };
    post(400);
    // The keyboard leaves 812 - 88 - 400 = 324, less than the 578 wanted, so the container shrinks
    // to it.
    EXPECT_DOUBLE_EQ(panel->filterHeight->constant(), 812 - 88 - 400);
    post(0);
    EXPECT_DOUBLE_EQ(panel->filterHeight->constant(), content + 74);
    // A seventh input raises the wish to 588 + 74 = 662, which exceeds 641, so now the bottom
    // bar's limit shows. The panel must be closed and opened again because it asks the screen for
    // its sections on opening.
    screen->sections.push_back(EXFilterDataModel::inputFilter("k6", "T", "p", std::nullopt, {}));
    panel->dismiss();
    RunLoop::advance(0.4);
    open();
    post(0);
    EXPECT_DOUBLE_EQ(panel->filterHeight->constant(), 812 - 88 - (34 + 49));
}

TEST_F(FilterPanel, SelectorTapsReachTheScreenAndReloadIgnoresIndicesOutOfRange) {
    auto selector = section(AppFilterStyle::selector, "sel");
    selector->items.push_back(filterItem("x"));
    screen->sections = {section(AppFilterStyle::switcher, "sw"), selector};
    open();
    auto c = cell<EXSelectorFillterCell>(1);
    ASSERT_TRUE(c);
    tap(c->selctor);
    EXPECT_EQ(screen->selected, std::vector<int>{1});

    auto replacement = section(AppFilterStyle::switcher, "other");
    // There are two sections, so 2 is the first index past the end. It and -1 must leave the list
    // as it was, without growing it or reading outside it.
    panel->reloadFilter(2, replacement);
    panel->reloadFilter(-1, replacement);
    EXPECT_EQ(panel->datasouces[1], selector);
    panel->reloadFilter(1, replacement);
    EXPECT_EQ(panel->datasouces[1], replacement);
}

TEST_F(FilterPanel, OpensOnceAndNeverWithoutAScreen) {
    screen->sections = {section(AppFilterStyle::switcher, "sw")};
    auto lonely = EXFilterView::create();
    lonely->show(0, 88);
    EXPECT_FALSE(lonely->isShow);
    EXPECT_FALSE(lonely->superview());
    open();
    EXPECT_FALSE(Keelbase::KeyboardToolbar::enableAutoToolbar());
    auto frame = panel->frame();
    EXPECT_EQ(frame, (CGRect{0, 88, 375, 812 - 88}));
    // The screen now offers no sections and the second call names another top edge. A panel that
    // loaded again while open would lose its section or move to 200; the kept frame and the count
    // of one show that the call was ignored.
    screen->sections.clear();
    panel->show(0, 200);
    EXPECT_EQ(panel->frame(), frame);
    EXPECT_EQ(panel->datasouces.size(), 1u);
    // The backdrop closes it.
    presenter.window->tap({10, 800});
    EXPECT_FALSE(panel->isShow);
    EXPECT_TRUE(Keelbase::KeyboardToolbar::enableAutoToolbar());
    EXPECT_TRUE(screen->confirmed.empty());
}

TEST_F(FilterPanel, DatesPickedInTheDateSheetFillTheRangeKeys) {
    screen->sections = {EXFilterDataModel::dateRange("start", "end", "Dates")};
    open();
    auto c = cell<EXDateFilterCell>(0);
    ASSERT_TRUE(c);
    // The cell opens the picker itself through the presenter's hook, so the test takes it from
    // presenter.shown. Confirming there writes through the cell into the panel's map.
    tap(c->leftField);
    auto picker = std::dynamic_pointer_cast<EXDatePicker>(presenter.shown);
    ASSERT_TRUE(picker);
    EXPECT_EQ(presenter.log.back(), "showDatePicker");
    picker->datePickerView->setDate(1700000000);
    tap(picker->confirmBtn);
    const auto day = Keelbase::DateTools::dateToString(1700000000, "yyyy-MM-dd");
    EXPECT_EQ(panel->filterParams["start"], day);
    // Picking one date reports both, so the end key is written again as an empty text and stays in
    // the map.
    EXPECT_EQ(panel->filterParams["end"], "");
    EXPECT_EQ(c->leftField->input()->text(), day);
}
