/*
 * Shows the contract calculator: a container that picks the contract and owns one view model, and
 * tab pages that draw rows and run their own calculation on it. Choosing a contract calls
 * refreshData, which stores it and requests its ladder; when the ladder arrives, updateData resets
 * each page with the shared view model. A page then rebuilds its rows from its page model, whose
 * row objects the cells write into as the user types. The start button runs the page model's
 * calculation and copies the result rows back into the labels. The leverage lives in the shared
 * view model, while the long/short choice stays with each page.
 */
#include "swap/calculator/EXSwapCalculatorVc.hpp"

#include <algorithm>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UIScrollView.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITextField.hpp"
#include "swap/calculator/EXCalculatorViews.hpp"
#include "swap/calculator/EXSCalcuLeverView.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/formula/EXSwapItemFormats.hpp"
#include "swap/markets/EXSDrawerVC.hpp"
#include "swap/maths/EXSDecimalText.hpp"
#include "swap/ui/EXSBorderField.hpp"
#include "swap/ui/EXSButton.hpp"
#include "swap/ui/EXSGeometry.hpp"
#include "swap/ui/EXSNaviDrawerView.hpp"

namespace Swap {

namespace {

constexpr double kWidth = 375;
constexpr double kSide = 16;
// Equal to the leverage cell's own constraints: 16 + 66 + 8 + 16 = 106. A smaller value would let
// the next row cover its labels.
constexpr double kLeverRowHeight = 106;
constexpr double kRowHeight = 82;
constexpr double kResultRowHeight = 32;

std::string text(std::string_view key) {
    return EXLanguageTools::getString(key);
}

std::shared_ptr<platform::UILabel> label(const platform::CGRect& frame, std::string value) {
    auto l = platform::UILabel::create(frame);
    l->setText(std::move(value));
    return l;
}

std::string withoutSpaces(std::string value) {
    value.erase(std::remove(value.begin(), value.end(), ' '), value.end());
    return value;
}

}  // namespace

std::shared_ptr<EXCalculatorBaseVc> EXCalculatorBaseVc::create(CalculatorVCType type) {
    return std::make_shared<EXCalculatorBaseVc>(type);
}

EXCalculatorBaseVc::EXCalculatorBaseVc(CalculatorVCType type) {
    model_.setVcType(type);
}

EXCalculatorBaseVc::~EXCalculatorBaseVc() = default;

// The switch is added to the page's view and not to rowsView_, so a later rebuild of the rows
// leaves it and its callback in place. The rows start at 60, below the switch's 50 points.
void EXCalculatorBaseVc::viewDidLoad() {
    ListBaseViewController::viewDidLoad();
    std::weak_ptr<EXCalculatorBaseVc> weak = std::static_pointer_cast<EXCalculatorBaseVc>(shared_from_this());
    view()->setBackgroundColor(Keelbase::ThemeView::bg());
    topBtnView_ = EXCOCustomBaseView::create<EXCalculatorTopButtonView>(platform::CGRect{0, 0, kWidth, 50});
    // The choice belongs to this tab alone.
    topBtnView_->btnClick = [weak](bool isShort) {
        if (auto self = weak.lock()) self->model_.transactionShowType = isShort;
    };
    view()->addSubview(topBtnView_);
    buildRows();
}

// Throws away the previous scroll view and lays out all rows again from the model lists, moving y
// down as it goes. The cached field, label and cell lists are cleared first, because they are
// matched to rows by position and old entries would shift the indexes. With the leverage row and
// three others, y is 106 + 3 * 82 = 352, the button sits at 362, the results start at 497, and
// three of them end at 593.
void EXCalculatorBaseVc::buildRows() {
    if (rowsView_) rowsView_->removeFromSuperview();
    // The rows run past a short page: they scroll, so the last results can be read.
    auto rows = platform::UIScrollView::create(
        {0, 60, kWidth, std::max<platform::CGFloat>(0, view()->bounds().height() - 60)});
    rows->setAutoresizingMask(platform::UIViewAutoresizingFlexibleHeight);
    rowsView_ = rows;
    view()->addSubview(rowsView_);
    fields_.clear();
    resultValues_.clear();
    inputCells_.clear();
    std::weak_ptr<EXCalculatorBaseVc> weak = std::static_pointer_cast<EXCalculatorBaseVc>(shared_from_this());

    double y = 0;
    for (std::size_t i = 0; i < model_.inputdataLists.size(); ++i) {
        const auto& row = model_.inputdataLists[i];
        if (row->type != CalculatorInputType::lever) {
            auto cell = EXCalculatorInputCell::create();
            cell->setFrame({0, y, kWidth, kRowHeight});
            cell->setInputModel(row);
            // The cell is owned by the page through inputCells_, so the callback holds the page
            // weakly to avoid a cycle.
            cell->textChageBlock = [weak] {
                if (auto self = weak.lock()) self->refreshStartButton();
            };
            rowsView_->addSubview(cell);
            inputCells_.push_back(cell);
            fields_.push_back(cell->borderTF()->input);
            y += kRowHeight;
            continue;
        }
        auto cell = EXSCalcuLeverView::create();
        cell->setFrame({0, y, kWidth, kLeverRowHeight});
        cell->setInputModel(row);
        // The limiter is a member of the page and not of the cell, so the same object serves each
        // leverage cell a rebuild creates and outlives the cell it is attached to.
        cell->input->input->setDelegate(leverLimiter_);
        cell->inputFieldValueChangedBlock = [weak] {
            if (auto self = weak.lock()) self->leverFieldValueHasChange();
        };
        rowsView_->addSubview(cell);
        leverCell_ = cell;
        // Both branches push exactly one field per row, which keeps fields_ in row order, so
        // fields_.front() is the leverage as long as that row comes first.
        fields_.push_back(cell->input->input);
        minusBtn_ = cell->minusBtn;
        plusBtn_ = cell->plusBtn;
        // This points at the cell's vauleLabel, the value line, and not at the cell's own
        // maxCoinTipLabel, which holds a fixed hint.
        maxCoinTipLabel_ = cell->vauleLabel;
        y += kLeverRowHeight;
    }

    startCarculateBtn_ = EXSButton::create(platform::CGRect{kSide, y + 10, kWidth - 2 * kSide, 44});
    startCarculateBtn_->setTitle(text("cp_calculator_text11"), platform::UIControlStateNormal);
    startCarculateBtn_->setDisabledColor(Keelbase::ThemeBtn::disable());
    startCarculateBtn_->setColor(Keelbase::ThemeBtn::highlight());
    // On the brand face white reads at 1.8:1: the theme's text on it.
    startCarculateBtn_->setTitleColor(Keelbase::UIColorEx().bText4(), platform::UIControlStateNormal);
    startCarculateBtn_->setTitleColor(Keelbase::ThemeLabel::colorMedium(), platform::UIControlStateDisabled);
    startCarculateBtn_->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->clickStartCarculateBtn();
        },
        platform::UIControlEventTouchUpInside);
    rowsView_->addSubview(startCarculateBtn_);
    y += 64;

    auto note = label({kSide, y + 8, kWidth - 2 * kSide, 36}, text("cp_extra_text148"));
    note->setNumberOfLines(0);
    note->setFont(Keelbase::ThemeFont::SecondaryRegular());
    note->setTextColor(Keelbase::ThemeState::warning());
    rowsView_->addSubview(note);
    auto resultsTitle = label({15, y + 60, kWidth - 30, 16}, text("cp_calculator_text12"));
    resultsTitle->setFont(Keelbase::ThemeFont::HeadBold());
    resultsTitle->setTextColor(Keelbase::ThemeLabel::colorLite());
    rowsView_->addSubview(resultsTitle);
    y += 81;
    for (const auto& result : model_.resultdataLists) {
        auto cell = EXCalculatorResultCell::create();
        cell->setFrame({0, y, kWidth, kResultRowHeight});
        cell->setInputModel(result);
        rowsView_->addSubview(cell);
        resultValues_.push_back(cell->valueLabel);
        y += kResultRowHeight;
    }
    // The content height is only known after the last result row; 16 points are left under it, so
    // rows ending at 593 give 609.
    rows->setContentSize({kWidth, y + 16});
    refreshStartButton();
}

// Setting the tab type again, even to the same value, comes before the unit update and the
// rebuild, so both work on the model in its new state. A page whose view isn't loaded takes only
// the model changes; viewDidLoad builds its rows later, and until then there is no start button to
// touch.
void EXCalculatorBaseVc::reset(const std::shared_ptr<EXSwapDataViewModel>& viewModel) {
    model_.viewModel = viewModel;
    model_.setVcType(model_.vcType());
    model_.updateFieldUnit();
    if (!isViewLoaded()) return;
    buildRows();
    // This must follow buildRows(), which ends by enabling the button if all rows are filled.
    startCarculateBtn_->setEnabled(false);
}

// Labels and result rows are paired by index. The double bound keeps the loop inside both lists if
// their lengths differ.
void EXCalculatorBaseVc::refreshResults() {
    for (std::size_t i = 0; i < resultValues_.size() && i < model_.resultdataLists.size(); ++i)
        resultValues_[i]->setText(model_.resultdataLists[i]->value);
}

// Looks at the row models and not at the text fields, so a cell has to store its text before it
// reports a change. One empty value is enough to disable the button.
void EXCalculatorBaseVc::refreshStartButton() {
    const bool filled = std::all_of(model_.inputdataLists.begin(), model_.inputdataLists.end(),
                                    [](const auto& row) { return !row->value.empty(); });
    startCarculateBtn_->setEnabled(filled);
}

// Clamps the typed leverage to the contract's range and then refreshes the line with the largest
// position. With a maximum of 125, typing 200 puts "125" in the field; 0 with a minimum of 1
// becomes "1". An empty field is left empty so the user can clear it and type again, and without a
// contract nothing is clamped.
void EXCalculatorBaseVc::leverFieldValueHasChange() {
    auto& field = fields_.front();
    std::string typed = field->text();
    const auto& contract = model_.viewModel->contractModel;
    if (!typed.empty()) {
        typed = withoutSpaces(typed);
        if (contract) {
            if (greaterThan(typed, contract->maxLever)) field->setText(contract->maxLever);
            if (lessThanOrEqual(typed, contract->minLever)) field->setText(contract->minLever);
        }
    }
    // Read from the field again rather than from typed, because the clamp may have replaced the
    // text. The tip is computed from this leverage, so the assignment has to come first.
    model_.viewModel->leverage = field->text();
    maxCoinTipLabel_->setText(model_.viewModel->maxCoinTipLabelText());
}

void EXCalculatorBaseVc::clickStartCarculateBtn() {
    // The page model returns a language key when it can't calculate, and nothing on success. The
    // labels are refreshed either way, so they show whatever the model's result rows hold after
    // the attempt.
    if (const auto failure = model_.clickStartCarculateBtn())
        Keelbase::KeelbaseAlert::showFail(EXLanguageTools::getString(*failure));
    refreshResults();
}

std::shared_ptr<EXSwapCalculatorVc> EXSwapCalculatorVc::create() {
    return std::make_shared<EXSwapCalculatorVc>();
}

const std::shared_ptr<EXSNaviDrawerView>& EXSwapCalculatorVc::contractMenuBtn() {
    // Created on first use, so refreshData can set the title whether or not the navigation bar has
    // been set up yet.
    if (!contractMenuBtn_) contractMenuBtn_ = EXCOCustomBaseView::create<EXSNaviDrawerView>();
    return contractMenuBtn_;
}

void EXSwapCalculatorVc::setNavCustomV() {
    setNavtype(EXSNavType::listtitle);
    const auto& bar = navCustomView();
    // The accessor call here creates the button; the lines after it use the member directly and
    // rely on that.
    bar->backView()->addSubview(contractMenuBtn());
    constraints::makeConstraints(contractMenuBtn_, [&](constraints::ConstraintMaker& make) {
        make.centerY().equalToSuperview();
        make.height().equalTo(35);
        make.width().equalTo(160);
        make.left().equalTo(constraints::of(bar->popBtn()).right()).offset(5);
    });
    contractMenuBtn_->line()->setHidden(true);
    std::weak_ptr<EXSwapCalculatorVc> weak = std::static_pointer_cast<EXSwapCalculatorVc>(shared_from_this());
    contractMenuBtn_->btnClick = [weak] {
        if (auto self = weak.lock()) self->coinBtnClick();
    };
}

void EXSwapCalculatorVc::viewDidLoad() {
    ContentBaseViewController::viewDidLoad();
    constraints::remakeConstraints(segmentedView(), [&](constraints::ConstraintMaker& make) {
        make.top().left().equalTo(contentView());
        make.right().equalTo(contentView()).offset(-10);
        make.height().equalTo(44);
    });
    constraints::remakeConstraints(listContainerView(), [&](constraints::ConstraintMaker& make) {
        make.left().right().equalTo(contentView());
        make.top().equalTo(constraints::of(segmentedView()).bottom());
        make.bottom().equalTo(contentView()).offset(-EX_TABBAR_BOTTOM());
    });
    constraints::remakeConstraints(linev(), [&](constraints::ConstraintMaker& make) {
        make.top().equalTo(constraints::of(segmentedView()).bottom());
        make.left().right().equalTo(view());
        make.height().equalTo(0.5);
    });
    // Titles and pages meet only by index, so this order has to follow vcTypes: the second title
    // belongs to forceClose and the third to close.
    setDatasourceTitles({text("cp_calculator_text2"), text("cp_calculator_text4"), text("cp_calculator_text3")});
    // The pages must exist before reloadData() asks the container to show them, and before
    // refreshData installs a callback that walks them.
    for (CalculatorVCType type : vcTypes) controllers.push_back(EXCalculatorBaseVc::create(type));
    listContainerView()->reloadData();
    if (viewModel->itemModel()) refreshData(*viewModel->itemModel());
}

// Gives null both for an index past the end and for a controller of another class, so callers test
// the result instead of the range.
std::shared_ptr<EXCalculatorBaseVc> EXSwapCalculatorVc::page(std::size_t index) const {
    return index < controllers.size() ? std::dynamic_pointer_cast<EXCalculatorBaseVc>(controllers[index]) : nullptr;
}

// Updates the title at once, but the pages keep their old rows until the ladder reply arrives.
// Calling it with the view model's own item is fine, since setItemModel takes its argument by
// value and so copies it before replacing the stored one.
void EXSwapCalculatorVc::refreshData(const EXSwapItemModel& item) {
    const auto contract = item.ex_contractInfo();
    contractMenuBtn()->titleLabel()->setText(contract ? exsContractShowName(*contract) : "");
    viewModel->setItemModel(item);
    viewModel->fetchLadderInfo();
    std::weak_ptr<EXSwapCalculatorVc> weak = std::static_pointer_cast<EXSwapCalculatorVc>(shared_from_this());
    // This controller owns the view model and the view model owns the callback, hence the weak
    // capture. Each call replaces the callback with an equivalent one.
    viewModel->updateData = [weak] {
        auto self = weak.lock();
        if (!self) return;
        for (std::size_t i = 0; i < self->controllers.size(); ++i)
            if (auto page = self->page(i)) page->reset(self->viewModel);
    };
}

void EXSwapCalculatorVc::coinBtnClick() {
    std::weak_ptr<EXSwapCalculatorVc> weak = std::static_pointer_cast<EXSwapCalculatorVc>(shared_from_this());
    // The drawer is kept in a member so it stays reachable through drawer(). A picked item goes
    // through refreshData, the same path as the item given at opening.
    drawer_ = openContractDrawer(std::static_pointer_cast<platform::UIViewController>(shared_from_this()), disposeBag_,
                                 [weak](const EXSwapItemModel& item) {
                                     if (auto self = weak.lock()) self->refreshData(item);
                                 });
}

}  // namespace Swap
