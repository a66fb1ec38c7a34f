/*
 * Shows a list of banks with a tick on the chosen one, and returns the tapped bank to the screen
 * that opened the list. The opener fills tableViewRowDatas, selectModel and clickCellBlock first;
 * viewDidLoad then works out the ticked row once and loads the table. A tap runs the callback and
 * pops the screen, so the tick is not moved while the list is open.
 */
#include "tradehall/fiat/EXBtoCBankListVC.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/fiat/EXFiatViews.hpp"

namespace Tradehall {

namespace {
using constraints::ConstraintMaker;
}  // namespace

EXBtoCBankListTC::EXBtoCBankListTC(const std::string& identifier)
    : platform::UITableViewCell(platform::UITableViewCellStyle::defaultStyle, identifier),
      nameLabel(fiatLabel(Keelbase::ThemeFont::BodyRegular(), Keelbase::ThemeLabel::colorLite())),
      imgV(platform::UIImageView::create(Keelbase::UIImageTheme::themeImageNamed("personal_selected"))),
      lineV(fiatLine()) {
    setBackgroundColor(Keelbase::UIColorEx().named("bBg1"));
    contentView()->setBackgroundColor(Keelbase::UIColorEx().named("bBg1"));
    selectionStyle = platform::UITableViewCellSelectionStyle::none;
    for (const auto& sub : std::initializer_list<platform::UIViewPtr>{nameLabel, imgV, lineV})
        contentView()->addSubview(sub);
    // The tick is laid out first in reading order because the name's right edge hangs on it. In a
    // cell 375 wide the tick spans 346 to 360 and the name 15 to 331. A hidden tick keeps its
    // constraints, so names have the same width in ticked and unticked rows.
    constraints::makeConstraints(imgV, [](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-15);
        make.centerY().equalToSuperview();
        make.width().equalTo(14);
        make.height().equalTo(10);
    });
    constraints::makeConstraints(nameLabel, [&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(15);
        make.right().equalTo(constraints::of(imgV).left()).offset(-15);
        make.centerY().equalToSuperview();
        make.height().equalTo(22);
    });
    constraints::makeConstraints(lineV, [](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(15);
        make.right().bottom().equalToSuperview();
        make.height().equalTo(0.5);
    });
}

EXBtoCBankListVC::EXBtoCBankListVC() : tableView(platform::UITableView::create()) {}

// The loop runs to the end instead of stopping at the first match, so a later duplicate wins:
// numbers 11, 22, 11 with 11 chosen give 2. Without a match the result is -1, which equals no row.
int EXBtoCBankListVC::markedIndex(const std::vector<EXBtoCwithDrawBankModel>& banks, const std::string& bankNo) {
    int marked = -1;
    for (std::size_t i = 0; i < banks.size(); ++i)
        if (banks[i].bankNo == bankNo) marked = static_cast<int>(i);
    return marked;
}

void EXBtoCBankListVC::setNavCustomV() {
    setTitle(LanguageTools::getString("b2c_text_bank"), nullptr, nullptr);
    setNavtype(NavType::list);
    setXscrollView(tableView);
    setLastVC(true);
}

void EXBtoCBankListVC::viewDidLoad() {
    NavCustomVC::viewDidLoad();
    tableView->setBackgroundColor(Keelbase::ThemeView::bg());
    tableView->separatorStyle = platform::UITableViewCellSeparatorStyle::none;
    tableView->registerCell(EXBtoCBankListTC::kIdentifier, [](const std::string& id) -> platform::UITableViewCellPtr {
        return std::make_shared<EXBtoCBankListTC>(id);
    });
    // The table wants the two interfaces, while shared_from_this gives a base type, hence the cast
    // to this class first. It needs the screen to be held by a shared_ptr, as create does.
    auto self = std::static_pointer_cast<EXBtoCBankListVC>(shared_from_this());
    tableView->setDataSource(std::static_pointer_cast<platform::UITableViewDataSource>(self));
    tableView->setDelegate(std::static_pointer_cast<platform::UITableViewDelegate>(self));
    contentView()->addSubview(tableView);
    constraints::makeConstraints(tableView, [&](ConstraintMaker& make) { make.edges().equalTo(contentView()); });
    // This overwrites a selectNum set from outside; the choice is passed in through selectModel.
    // It must come before reloadData, because the cells compare their row with it.
    selectNum = markedIndex(tableViewRowDatas, selectModel.bankNo);
    tableView->reloadData();
}

platform::UITableViewCellPtr EXBtoCBankListVC::cellForRowAtIndexPath(platform::UITableView& table,
                                                                     const platform::NSIndexPath& indexPath) {
    auto cell = std::static_pointer_cast<EXBtoCBankListTC>(table.dequeueReusableCell(EXBtoCBankListTC::kIdentifier));
    // A bank goes by the name it registered, in every language.
    cell->nameLabel->setWrittenAsIs(true);
    if (indexPath.row >= 0 && static_cast<std::size_t>(indexPath.row) < tableViewRowDatas.size())
        cell->nameLabel->setText(tableViewRowDatas[static_cast<std::size_t>(indexPath.row)].accountName);
    // Set for ticked and unticked rows alike, since a reused cell still has the state of the row
    // it showed before.
    cell->imgV->setHidden(indexPath.row != selectNum);
    return cell;
}

void EXBtoCBankListVC::didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) {
    // The negative check comes first, as the cast to an unsigned type would turn -1 into a huge
    // index.
    if (indexPath.row < 0 || static_cast<std::size_t>(indexPath.row) >= tableViewRowDatas.size()) return;
    // The bank is handed over before the pop, so the opener has its new choice by the time it
    // comes back into view.
    if (clickCellBlock) clickCellBlock(tableViewRowDatas[static_cast<std::size_t>(indexPath.row)]);
    if (auto nav = navigationController()) nav->popViewControllerAnimated(true);
}

}  // namespace Tradehall
