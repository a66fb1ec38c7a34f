/*
 * Runs a screen with three tabs for one contract and a button that changes the contract. viewModel
 * holds the current contract; a tab press or a drawer choice passes it on to the page being shown,
 * and the hidden pages get it when they are next selected. The information page keeps its own
 * model, reloads its table when a contract is set and reloads again when the margin rate arrives.
 */
#include "swap/info/EXSwapDetailViewController.hpp"

#include <algorithm>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/extensions/UITableViewEx.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIScreen.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/info/EXSwapInsuranceFundViewController.hpp"
#include "swap/info/EXSwapNewFundsRateViewController.hpp"
#include "swap/markets/EXDrawContainerVC.hpp"
#include "swap/markets/EXSDrawerVC.hpp"

namespace Swap {

namespace {

// The order must match controllers() and the index tests in segmentedViewSelected and refreshData,
// since a tab is known only by its position.
constexpr const char* kTabKeys[] = {"cp_contract_info_text2", "cp_overview_text26", "cp_contract_info_text4"};

// Gives an empty title both when there is no contract and when its contract information is
// missing.
std::string contractTitle(const std::optional<EXSwapItemModel>& item) {
    if (!item) return {};
    const auto contract = item->ex_contractInfo();
    return contract ? contract->showName() : std::string();
}

}  // namespace

// --- The information tab ---

std::shared_ptr<EXContractInfoTableViewController> EXContractInfoTableViewController::create() {
    return std::make_shared<EXContractInfoTableViewController>();
}

EXContractInfoTableViewController::EXContractInfoTableViewController() = default;

const std::shared_ptr<platform::UIView>& EXContractInfoTableViewController::header() {
    if (!header_) {
        header_ = platform::UIView::create({0, 0, platform::UIScreen::mainScreen().bounds().width(), 10});
        header_->setBackgroundColor(Keelbase::ThemeView::bg());
    }
    return header_;
}

// Builds the table on first use. shared_from_this needs an owning shared_ptr, so the first call
// cannot come from the constructor.
const std::shared_ptr<platform::UITableView>& EXContractInfoTableViewController::contentTableView() {
    if (!contentTableView_) {
        contentTableView_ = platform::UITableView::create({}, platform::UITableViewStyle::plain);
        auto self = std::dynamic_pointer_cast<EXContractInfoTableViewController>(shared_from_this());
        Keelbase::extSetTableView(*contentTableView_, self, self, Keelbase::ThemeView::bg(),
                                  platform::UITableViewCellSeparatorStyle::none);
        contentTableView_->setTableHeaderView(header());
    }
    return contentTableView_;
}

void EXContractInfoTableViewController::viewDidLoad() {
    platform::UIViewController::viewDidLoad();
    auto& table = contentTableView();
    table->setFrame(view()->bounds());
    table->setAutoresizingMask(platform::UIViewAutoresizingFlexibleWidth | platform::UIViewAutoresizingFlexibleHeight);
    view()->addSubview(table);
}

void EXContractInfoTableViewController::setCurrentItemModel(const std::optional<EXSwapItemModel>& item) {
    std::weak_ptr<EXContractInfoTableViewController> weak =
        std::dynamic_pointer_cast<EXContractInfoTableViewController>(shared_from_this());
    // The callback is set before the contract so that even an immediate reply finds it. It holds
    // the page weakly, because the page owns the model that stores the callback.
    vm->onChange = [weak] {
        auto self = weak.lock();
        // The member is tested instead of calling contentTableView(), so a reply does not build
        // the table before the view loads.
        if (self && self->contentTableView_) self->contentTableView_->reloadData();
    };
    vm->setContract(item);
    // Shows the new contract's rows at once; the margin rate stays empty until its reply reloads
    // the table.
    if (contentTableView_) contentTableView_->reloadData();
}

platform::UITableViewCellPtr EXContractInfoTableViewController::cellForRowAtIndexPath(
    platform::UITableView& tableView, const platform::NSIndexPath& indexPath) {
    auto cell = tableView.dequeueReusableCell(cellReUseID);
    // Fonts and colours are set only on a new cell. A reused one keeps them and gets just its two
    // texts replaced below.
    if (!cell) {
        cell = std::make_shared<platform::UITableViewCell>(platform::UITableViewCellStyle::value1, cellReUseID);
        cell->selectionStyle = platform::UITableViewCellSelectionStyle::none;
        cell->contentView()->setBackgroundColor(Keelbase::ThemeView::bg());
        cell->textLabel()->setFont(Keelbase::ThemeFont::HeadRegular());
        cell->textLabel()->setTextColor(Keelbase::ThemeLabel::colorLite());
        cell->detailTextLabel()->setFont(Keelbase::ThemeFont::BodyMedium());
        cell->detailTextLabel()->setTextColor(Keelbase::ThemeLabel::colorMedium());
    }
    const auto rows = infoList();
    const auto row = static_cast<std::size_t>(indexPath.row);
    // The list is built again for every cell, so this guards against a row that was counted before
    // the list became empty.
    if (row < rows.size()) {
        cell->textLabel()->setText(rows[row].name);
        cell->detailTextLabel()->setText(rows[row].describe);
    }
    return cell;
}

// --- The hub ---

std::shared_ptr<EXSwapDetailViewController> EXSwapDetailViewController::create() {
    return std::make_shared<EXSwapDetailViewController>();
}

EXSwapDetailViewController::EXSwapDetailViewController()
    : infoVC(EXContractInfoTableViewController::create()),
      fundsRateVC(EXSwapNewFundsRateViewController::create()),
      insurFundVc(EXSwapInsuranceFundViewController::create()) {}

std::vector<std::shared_ptr<platform::UIViewController>> EXSwapDetailViewController::controllers() const {
    return {infoVC, fundsRateVC, insurFundVc};
}

const std::shared_ptr<platform::UIButton>& EXSwapDetailViewController::contractMenuBtn() {
    if (!contractMenuBtn_) {
        contractMenuBtn_ = platform::UIButton::create();
        contractMenuBtn_->titleLabel()->setFont(Keelbase::ThemeFont::HeadMedium());
        contractMenuBtn_->setTitleColor(Keelbase::ThemeLabel::colorLite(), platform::UIControlStateNormal);
        contractMenuBtn_->setContentHorizontalAlignment(platform::UIControlContentHorizontalAlignment::left);
        // The button belongs to this screen and keeps the handler, so a strong reference here
        // would keep both alive for good.
        std::weak_ptr<EXSwapDetailViewController> weak =
            std::dynamic_pointer_cast<EXSwapDetailViewController>(shared_from_this());
        contractMenuBtn_->addTarget(
            [weak](platform::UIControl&, const platform::UIEvent*) {
                if (auto self = weak.lock()) self->coinBtnClick();
            },
            platform::UIControlEventTouchUpInside);
    }
    return contractMenuBtn_;
}

void EXSwapDetailViewController::viewDidLoad() {
    platform::UIViewController::viewDidLoad();
    auto& root = *view();
    root.setBackgroundColor(Keelbase::ThemeView::bg());
    const double width = root.bounds().width();

    // The selector sits in the bar, 160 by 35, centred in its row.
    contractMenuBtn()->setFrame({16, (kBarHeight - 35) / 2, 160, 35});
    root.addSubview(contractMenuBtn());

    std::weak_ptr<EXSwapDetailViewController> weak =
        std::dynamic_pointer_cast<EXSwapDetailViewController>(shared_from_this());
    // On a screen 375 wide each tab is 125 wide, and the tabs start at 0, 125 and 250.
    const double tabWidth = width / 3;
    for (int i = 0; i < 3; ++i) {
        auto button = platform::UIButton::create({tabWidth * i, kBarHeight, tabWidth, kSegmentHeight});
        button->setTitle(EXLanguageTools::getString(kTabKeys[i]), platform::UIControlStateNormal);
        button->titleLabel()->setFont(Keelbase::ThemeFont::BodyMedium());
        button->setTitleColor(Keelbase::ThemeLabel::colorMedium(), platform::UIControlStateNormal);
        button->setTitleColor(Keelbase::ThemeLabel::colorLite(), platform::UIControlStateSelected);
        button->addTarget(
            [weak, i](platform::UIControl&, const platform::UIEvent*) {
                if (auto self = weak.lock()) self->segmentedViewSelected(i);
            },
            platform::UIControlEventTouchUpInside);
        root.addSubview(button);
        tabButtons_.push_back(button);
    }
    tabIndicator_ = platform::UIView::create();
    tabIndicator_->setBackgroundColor(Keelbase::ThemeLabel::colorHighlight());
    root.addSubview(tabIndicator_);
    auto line = platform::UIView::create({0, kBarHeight + kSegmentHeight, width, 0.5});
    line->setBackgroundColor(Keelbase::ThemeView::seperator());
    line->setAutoresizingMask(platform::UIViewAutoresizingFlexibleWidth);
    root.addSubview(line);

    // The pages start at 44 + 44 + 0.5 = 88.5. In a view 667 high they get 578.5, and a view
    // shorter than 88.5 gets a height of 0, not a negative one.
    const double top = kBarHeight + kSegmentHeight + 0.5;
    pageContainer_ = platform::UIView::create({0, top, width, std::max(0.0, root.bounds().height() - top)});
    pageContainer_->setAutoresizingMask(platform::UIViewAutoresizingFlexibleWidth |
                                        platform::UIViewAutoresizingFlexibleHeight);
    root.addSubview(pageContainer_);
    // All three pages become children now, but showPage puts only the selected page's view into
    // the container.
    for (const auto& page : controllers()) addChildViewController(page);

    // Loading the view first builds the table, so the reload in setCurrentItemModel has something
    // to act on.
    infoVC->loadViewIfNeeded();
    infoVC->setCurrentItemModel(viewModel.itemModel());
    contractMenuBtn()->setTitle(contractTitle(viewModel.itemModel()), platform::UIControlStateNormal);
    // Page 0 agrees with the initial segmentSelectedIndex, and its contract was handed over just
    // above. The tab buttons and the container must exist by now, as showPage uses them.
    showPage(0);
}

// Puts one page into the container, takes the others out and moves the marker. The index must be 0
// to 2, because it is used on tabButtons_ without a check.
void EXSwapDetailViewController::showPage(int index) {
    const auto pages = controllers();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const bool shown = static_cast<int>(i) == index;
        auto& page = pages[i];
        if (shown) {
            // The frame is set on each showing, since a page outside the container does not follow
            // its size changes.
            page->view()->setFrame(pageContainer_->bounds());
            page->view()->setAutoresizingMask(platform::UIViewAutoresizingFlexibleWidth |
                                              platform::UIViewAutoresizingFlexibleHeight);
            pageContainer_->addSubview(page->view());
        } else if (page->isViewLoaded()) {
            page->view()->removeFromSuperview();
        }
        tabButtons_[i]->setSelected(shown);
    }
    const auto f = tabButtons_[static_cast<std::size_t>(index)]->frame();
    // The marker is 16 wide and 2 high, centred at the tab's lower edge. For the middle of three
    // tabs 125 wide, x is 125 + 62.5 - 8 = 179.5 and y is 88 - 2 = 86.
    tabIndicator_->setFrame({f.origin.x + f.size.width / 2 - 8, f.maxY() - 2, 16, 2});
}

void EXSwapDetailViewController::segmentedViewSelected(int index) {
    // Pressing the current tab again does nothing, so it neither lays the page out again nor asks
    // for its data again.
    if (index == segmentSelectedIndex || index < 0 || index > 2) return;
    segmentSelectedIndex = index;
    // The page is shown before it gets the contract, so its view is already loaded when the data
    // arrives.
    showPage(index);
    if (index == 2) {
        insurFundVc->setViewModel(viewModel);
    } else if (index == 1) {
        fundsRateVC->setContractModel(viewModel.contractModel);
    } else {
        infoVC->setCurrentItemModel(viewModel.itemModel());
    }
    // The fund's card picks the coin on its own tab.
    contractMenuBtn()->setHidden(index == 2);
}

void EXSwapDetailViewController::coinBtnClick() {
    std::weak_ptr<EXSwapDetailViewController> weak =
        std::dynamic_pointer_cast<EXSwapDetailViewController>(shared_from_this());
    // A choice comes back through a weak reference, because this screen keeps the drawer and a
    // strong one could hold both in memory.
    drawer_ = openContractDrawer(std::dynamic_pointer_cast<platform::UIViewController>(shared_from_this()), disposeBag_,
                                 [weak](const EXSwapItemModel& item) {
                                     if (auto self = weak.lock()) self->refreshData(item);
                                 });
}

void EXSwapDetailViewController::refreshData(const EXSwapItemModel& item) {
    contractMenuBtn()->setTitle(contractTitle(item), platform::UIControlStateNormal);
    // The model must change before the branches below, which read the contract back from it;
    // otherwise the funding-rate and fund pages would be given the former one.
    viewModel.setItemModel(item);
    // Only the page on show is updated. After a choice made on tab 0, for instance, the
    // funding-rate page gets the contract once segmentedViewSelected(1) runs.
    if (segmentSelectedIndex == 1) {
        fundsRateVC->setContractModel(viewModel.contractModel);
    } else if (segmentSelectedIndex == 2) {
        insurFundVc->setViewModel(viewModel);
    } else {
        infoVC->setCurrentItemModel(item);
    }
}

}  // namespace Swap
