#include "tradehall/redpacket/EXRedPacketRecordLists.hpp"

#include "keelbase/foundation/TextTemplate.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/extensions/UIButtonEx.hpp"
#include "keelbase/ui/lists/PagerPulls.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/services/EXRedPacketScreens.hpp"
#include "tradehall/base/kit/screens/EXListBar.hpp"
#include "tradehall/base/kit/screens/NavController.hpp"
#include "tradehall/base/kit/screens/NavCustomView.hpp"
#include "tradehall/base/kit/sheets/EXActionSheetView.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"
#include "tradehall/base/kit/views/entry/EXAlert.hpp"
#include "tradehall/redpacket/EXReceivedRedPacketDetailVC.hpp"
#include "tradehall/redpacket/EXRedPacketListCells.hpp"
#include "tradehall/redpacket/EXSendOutRedPacketDetailVC.hpp"

namespace Tradehall {

namespace {

using constraints::ConstraintMaker;

std::string listText(const char* key) {
    return LanguageTools::getString(key);
}

std::shared_ptr<platform::UILabel> headLabel(bool upper) {
    auto label = platform::UILabel::create();
    label->setFont(upper ? Keelbase::ThemeFont::HeadBold() : Keelbase::ThemeFont::SecondaryRegular());
    label->setTextColor(upper ? Keelbase::ThemeLabel::colorLite() : Keelbase::ThemeLabel::colorMedium());
    // Half the width holds the longer totals only a little smaller.
    label->setAdjustsFontSizeToFitWidth(true);
    label->setMinimumScaleFactor(0.7);
    return label;
}

std::shared_ptr<platform::UIView> headLine() {
    auto line = platform::UIView::create();
    line->setBackgroundColor(Keelbase::ThemeView::seperator());
    return line;
}

}  // namespace

// --- Heads ---

void EXSendOutRedPacketListHeadView::onCreate() {
    setBackgroundColor(Keelbase::ThemeView::bg());
    amountLabel = headLabel(true);
    numLabel = headLabel(false);
    invitationRegisterLabel = headLabel(true);
    receiveNumLabel = headLabel(false);
    vlineV = headLine();
    hlineV = headLine();
    for (const auto& v : std::vector<std::shared_ptr<platform::UIView>>{
             amountLabel, numLabel, vlineV, invitationRegisterLabel, receiveNumLabel, hlineV})
        addSubview(v);
    const double w = frame().width();
    const double half = w / 2;
    vlineV->setFrame({half - 0.25, 18, 0.5, 36});
    amountLabel->setFrame({15, 15, half - 30, 20});
    numLabel->setFrame({15, 43, half - 30, 14});
    invitationRegisterLabel->setFrame({half + 15, 15, half - 30, 20});
    receiveNumLabel->setFrame({half + 15, 43, half - 30, 14});
    hlineV->setFrame({0, frame().height() - 0.5, w, 0.5});
}

void EXSendOutRedPacketListHeadView::setData(const EXSendOutRedPacketHeadEntity& entity) {
    amountLabel->setText(entity.fmsAllAmount());
    numLabel->setText(entity.fmsAllCount());
    invitationRegisterLabel->setText(entity.fmsNewCount());
    receiveNumLabel->setText(entity.fmsGetCount());
}

void EXReceivedRedPacketListHeadView::onCreate() {
    setBackgroundColor(Keelbase::ThemeView::bg());
    amountLabel = headLabel(true);
    numLabel = headLabel(false);
    hlineV = headLine();
    for (const auto& v : std::vector<std::shared_ptr<platform::UIView>>{amountLabel, numLabel, hlineV}) addSubview(v);
    const double w = frame().width();
    amountLabel->setFrame({15, 15, w - 30, 22});
    numLabel->setFrame({15, 43, w - 30, 14});
    hlineV->setFrame({0, frame().height() - 0.5, w, 0.5});
}

void EXReceivedRedPacketListHeadView::setData(const EXReceivedRedPacketEntity& entity) {
    amountLabel->setText(entity.fmsAllAmount());
    numLabel->setText(entity.fmsAllCount());
}

// --- Lists ---

void EXRedPacketRecordListView::onCreate() {
    tableView = plainListTable();
    tableView->estimatedRowHeight = kRowHeight;
    registerCells(*tableView);
    addSubview(tableView);
    constraints::makeConstraints(tableView, [&](ConstraintMaker& m) { m.edges().equalTo(shared_from_this()); });
}

void EXRedPacketRecordListView::onBind() {
    auto self = std::static_pointer_cast<EXRedPacketRecordListView>(shared_from_this());
    tableView->setDataSource(std::static_pointer_cast<platform::UITableViewDataSource>(self));
    tableView->setDelegate(std::static_pointer_cast<platform::UITableViewDelegate>(self));
    tableView->setTableHeaderView(headView());
    bindModel();
    std::weak_ptr<EXRedPacketRecordListView> weak = self;
    Keelbase::attachPagerPulls(
        *tableView,
        [weak] {
            if (auto s = weak.lock()) {
                s->loadHead();
                s->loadList(true);
            }
        },
        [weak] {
            if (auto s = weak.lock()) s->loadList(false);
        });
    loadHead();
    loadList(true);
}

void EXRedPacketRecordListView::pushFromHere(const std::shared_ptr<platform::UIViewController>& screen) {
    redPacketPush(*this, screen);
}

template <typename Kind>
std::shared_ptr<platform::UIView> EXRedPacketRecordListOf<Kind>::headView() {
    if (!head_)
        head_ = EXView::create<typename Kind::Head>(platform::CGRect{0, 0, EXAppUIDefines::screenWidth(), kHeadHeight});
    return head_;
}

template <typename Kind>
void EXRedPacketRecordListOf<Kind>::registerCells(platform::UITableView& table) {
    using Cell = typename Kind::Cell;
    table.registerCell(Cell::kIdentifier, [](const std::string& identifier) {
        return platform::UITableViewCellPtr(
            EXBaseCell::create<Cell>(platform::UITableViewCellStyle::defaultStyle, identifier));
    });
}

template <typename Kind>
void EXRedPacketRecordListOf<Kind>::bindModel() {
    std::weak_ptr<EXRedPacketRecordListOf> weak = std::static_pointer_cast<EXRedPacketRecordListOf>(shared_from_this());
    vm->onHead = [weak] {
        if (auto s = weak.lock()) s->head_->setData(*s->vm->head);
    };
    vm->list.onRows = [weak] {
        if (auto s = weak.lock()) s->tableView->reloadData();
    };
    vm->list.onSettled = [weak] {
        if (auto s = weak.lock()) Keelbase::settlePagerPulls(*s->tableView, s->vm->pages);
    };
}

template <typename Kind>
platform::UITableViewCellPtr EXRedPacketRecordListOf<Kind>::cellForRowAtIndexPath(
    platform::UITableView& table, const platform::NSIndexPath& indexPath) {
    using Cell = typename Kind::Cell;
    auto cell = std::static_pointer_cast<Cell>(table.dequeueReusableCell(Cell::kIdentifier, indexPath));
    const auto row = static_cast<std::size_t>(indexPath.row);
    if (row < pages.rows.size()) cell->setData(pages.rows[row]);
    return cell;
}

template <typename Kind>
void EXRedPacketRecordListOf<Kind>::didSelectRowAtIndexPath(platform::UITableView&,
                                                            const platform::NSIndexPath& indexPath) {
    const auto row = static_cast<std::size_t>(indexPath.row);
    if (row >= pages.rows.size()) return;
    auto detail = Kind::Detail::create();
    detail->mainView()->packetSn = pages.rows[row].packetSn;
    detail->mainView()->loadDetail();
    pushFromHere(detail);
}

template class EXRedPacketRecordListOf<EXSentRedPacketKind>;
template class EXRedPacketRecordListOf<EXReceivedRedPacketKind>;

// --- Screens ---

EXRedPacketRecordListVC::EXRedPacketRecordListVC()
    : arr{listText("redpacket_sendout_sendPackets"), listText("redpacket_received_received")} {}

const std::shared_ptr<platform::UIButton>& EXRedPacketRecordListVC::rightBtn() {
    if (!rightBtn_) {
        rightBtn_ = platform::UIButton::create();
        rightBtn_->setImage(Keelbase::UIImageTheme::themeImageNamed("menu"), platform::UIControlStateNormal);
        Keelbase::setEnlargeEdgeWithTop(*rightBtn_, 10, 10, 10, 10);
        std::weak_ptr<EXRedPacketRecordListVC> weak =
            std::static_pointer_cast<EXRedPacketRecordListVC>(shared_from_this());
        rightBtn_->addTarget(
            [weak](platform::UIControl&, const platform::UIEvent*) {
                if (auto s = weak.lock()) s->clickRightBtn();
            },
            platform::UIControlEventTouchUpInside);
    }
    return rightBtn_;
}

void EXRedPacketRecordListVC::setNavCustomV() {
    navCustomView()->addSubview(rightBtn());
    constraints::makeConstraints(rightBtn(), [&](ConstraintMaker& m) {
        m.width().equalTo(16);
        m.height().equalTo(4);
        m.right().equalTo(constraints::of(navCustomView()).right()).offset(-15);
        m.centerY().equalTo(constraints::of(navCustomView()->popBtn()).centerY());
    });
}

void EXRedPacketRecordListVC::viewDidLoad() {
    NavCustomVC::viewDidLoad();
    setTitle(listTitle(), nullptr, nullptr);
    contentView()->addSubview(listView());
    constraints::makeConstraints(listView(), [&](ConstraintMaker& m) { m.edges().equalTo(contentView()); });
}

void EXRedPacketRecordListVC::clickRightBtn() {
    auto sheet = EXActionSheetView::create();
    std::weak_ptr<EXRedPacketRecordListVC> weak = std::static_pointer_cast<EXRedPacketRecordListVC>(shared_from_this());
    sheet->actionIdxCallback = [weak](int index) {
        if (auto s = weak.lock()) s->chooseMenu(index);
    };
    sheet->showOptions(std::nullopt, arr, -1);
    EXAlert::showSheet(sheet, true, true, false);
}

void EXRedPacketRecordListVC::chooseMenu(int index) {
    if (index != otherListIndex()) return;
    // The block may open the other list on the stack this screen leaves.
    auto keep = shared_from_this();
    auto block = clickPushBlock;
    popBack(*this, false);
    if (block) block();
}

template <typename Kind, typename List>
std::string EXRedPacketRecordListVCOf<Kind, List>::listTitle() const {
    return listText(Kind::kTitle);
}

template class EXRedPacketRecordListVCOf<EXSentRedPacketKind, EXSendOutRedPacketListView>;
template class EXRedPacketRecordListVCOf<EXReceivedRedPacketKind, EXReceivedRedPacketListView>;

}  // namespace Tradehall
