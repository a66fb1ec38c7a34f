/*
 * Lists the developer tools and opens the one whose row is tapped. A tap goes from the table to
 * selectRow, which shows an alert directly or pushes a screen on the enclosing navigation
 * controller; the UI row goes through performSegue to a second list, whose rows push sample
 * screens in the same way. Both lists are built by makeTable, which makes the screen the table's
 * data source and delegate. Without a navigation controller the pushes and the close button do
 * nothing.
 */
#include "tradehall/shell/devhub/VrDebugHubController.hpp"

#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "tradehall/account/login/EXCapchaView.hpp"
#include "tradehall/base/kit/views/entry/EXAlert.hpp"
#include "tradehall/shell/devhub/EXPublicInfo.hpp"
#include "tradehall/shell/devhub/VrDebugApiVC.hpp"
#include "tradehall/shell/devhub/VrDebugButtonsVc.hpp"
#include "tradehall/shell/devhub/VrDebugColors.hpp"
#include "tradehall/shell/devhub/VrDebugLoading.hpp"
#include "tradehall/shell/devhub/VrDebugTextfieldVc.hpp"

namespace Tradehall {

namespace {

// A table filling the screen's view, served by the screen.
template <typename Screen>
std::shared_ptr<platform::UITableView> makeTable(Screen& screen) {
    auto table = platform::UITableView::create();
    // shared_from_this needs a screen already owned by a shared_ptr, as the create functions make
    // it, so tables are built in viewDidLoad and not in a constructor.
    auto self = std::static_pointer_cast<Screen>(screen.shared_from_this());
    // The table gets weak references because the screen keeps the table in a member; strong ones
    // would form a cycle that keeps both alive.
    table->setDataSource(std::weak_ptr<platform::UITableViewDataSource>(self));
    table->setDelegate(std::weak_ptr<platform::UITableViewDelegate>(self));
    auto root = screen.view();
    root->addSubview(table);
    constraints::makeConstraints(table, [&](constraints::ConstraintMaker& make) { make.edges().equalTo(root); });
    return table;
}

}  // namespace

// --- VrDebugHubCell ---

VrDebugHubCell::VrDebugHubCell(platform::UITableViewCellStyle style, const std::string& reuseIdentifier)
    : platform::UITableViewCell(style, reuseIdentifier),
      titleLabel(platform::UILabel::create()),
      detailLabel(platform::UILabel::create()) {
    detailLabel->setTextAlignment(platform::NSTextAlignment::right);
    contentView()->addSubview(titleLabel);
    contentView()->addSubview(detailLabel);
}

void VrDebugHubCell::layoutSubviews() {
    platform::UITableViewCell::layoutSubviews();
    const auto size = contentView()->bounds().size;
    // Two equal columns share what is left after three gaps of 15: at width 375 each is 165 wide,
    // the title from 15 to 180 and the detail from 195 to 360.
    const platform::CGFloat half = (size.width - 45) / 2;
    titleLabel->setFrame({15, 0, half, size.height});
    detailLabel->setFrame({30 + half, 0, half, size.height});
}

// --- VrDebugHubController ---

void VrDebugHubController::viewDidLoad() {
    platform::UIViewController::viewDidLoad();
    setTitle("debug");
    tableview = makeTable(*this);
    // cellForRowAtIndexPath casts the dequeued cell unchecked, so the class registered under this
    // identifier must stay VrDebugHubCell.
    tableview->registerClass<VrDebugHubCell>(VrDebugHubCell::kIdentifier);

    auto header = platform::UIView::create({0, 0, view()->bounds().size.width, 44});
    closeButton = platform::UIButton::buttonWithType(platform::UIButtonType::system);
    closeButton->setTitle(std::string("close"), platform::UIControlStateNormal);
    closeButton->setFrame({header->bounds().size.width - 80, 0, 80, 44});
    // The controller holds the button, so the action keeps only a weak reference and does nothing
    // once the controller is gone.
    std::weak_ptr<VrDebugHubController> weak = std::static_pointer_cast<VrDebugHubController>(shared_from_this());
    closeButton->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->close();
        },
        platform::UIControlEventTouchUpInside);
    header->addSubview(closeButton);
    tableview->setTableHeaderView(header);
}

void VrDebugHubController::viewDidAppear(bool animated) {
    platform::UIViewController::viewDidAppear(animated);
    tableview->reloadData();
}

void VrDebugHubController::close() {
    if (auto nav = navigationController()) nav->dismissViewControllerAnimated(true);
}

int VrDebugHubController::numberOfRowsInSection(platform::UITableView&, int) {
    return kRowCount;
}

platform::UITableViewCellPtr VrDebugHubController::cellForRowAtIndexPath(platform::UITableView& table,
                                                                         const platform::NSIndexPath& indexPath) {
    auto cell =
        std::static_pointer_cast<VrDebugHubCell>(table.dequeueReusableCell(VrDebugHubCell::kIdentifier, indexPath));
    // Labels count from 1 while selectRow counts from 0: the row showing 2 has index 1 and opens
    // the UI samples.
    const std::string number = std::to_string(indexPath.row + 1);
    cell->titleLabel->setText(number);
    cell->detailLabel->setText(number);
    return cell;
}

void VrDebugHubController::didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) {
    selectRow(indexPath.row);
}

// Row 0 and any index outside 1 to 4 reach the default, so raising kRowCount alone adds a row
// without an action.
void VrDebugHubController::selectRow(int row) {
    switch (row) {
        case 1:
            performSegue(kUiSegue);
            return;
        case 2:
            EXAlert::showAlert(EXCapchaView::create(), 20, false);
            return;
        case 3:
            push(EXPublicInfo::create());
            return;
        case 4:
            push(VrDebugApiVC::create());
            return;
        default:
            return;
    }
}

void VrDebugHubController::performSegue(const std::string& identifier) {
    if (identifier == kUiSegue) push(VrDebugUiSamplesVC::create());
}

void VrDebugHubController::push(const std::shared_ptr<platform::UIViewController>& screen) {
    if (auto nav = navigationController()) nav->pushViewController(screen, true);
}

// --- VrDebugUiSamplesVC ---

void VrDebugUiSamplesVC::viewDidLoad() {
    platform::UIViewController::viewDidLoad();
    setTitle("UI");
    tableview = makeTable(*this);
}

// The cases follow the order of titles by hand: index 3 is "colors" and gives VrDebugColors. A
// title added without a case here shows a row whose tap does nothing, since
// didSelectRowAtIndexPath skips a null screen.
std::shared_ptr<platform::UIViewController> VrDebugUiSamplesVC::screenForRow(int row) const {
    switch (row) {
        case 0:
            return VrDebugButtonsVc::create();
        case 1:
            return VrDebugTextfieldVc::create();
        case 2:
            return VrDebugLoadingVc::create();
        case 3:
            return VrDebugColors::create();
        default:
            return nullptr;
    }
}

int VrDebugUiSamplesVC::numberOfRowsInSection(platform::UITableView&, int) {
    return static_cast<int>(titles.size());
}

platform::UITableViewCellPtr VrDebugUiSamplesVC::cellForRowAtIndexPath(platform::UITableView&,
                                                                       const platform::NSIndexPath& indexPath) {
    auto cell = platform::UITableViewCell::create();
    const auto row = static_cast<std::size_t>(indexPath.row);
    // An index past the titles gives an empty text instead of an invalid read; a negative row
    // becomes a huge std::size_t in the cast and fails the same test.
    cell->textLabel()->setText(row < titles.size() ? titles[row] : std::string());
    return cell;
}

void VrDebugUiSamplesVC::didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) {
    auto screen = screenForRow(indexPath.row);
    auto nav = navigationController();
    if (screen && nav) nav->pushViewController(screen, true);
}

}  // namespace Tradehall
