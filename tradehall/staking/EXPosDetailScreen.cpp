/*
 * Shows a staking project's rows in a table and puts a mail and a history button in the navigation
 * bar. The table takes each row's key, finds the cell class for it and then fills the cell from
 * the row, from the record or from both. Heights and cells are read from the same dataSouce, so it
 * has to match what the table was last told to show. The screen part decides whether the mail
 * button is shown and where both buttons lead.
 */
#include "tradehall/staking/EXPosDetailScreen.hpp"

#include <map>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/kit/fields/SvgIconImage.hpp"
#include "tradehall/base/kit/screens/EXListBar.hpp"
#include "tradehall/base/kit/screens/NavCustomView.hpp"
#include "tradehall/staking/EXPosBarButtons.hpp"
#include "tradehall/staking/EXPosDetailCells.hpp"
#include "tradehall/staking/EXPosHistoryVC.hpp"
#include "tradehall/staking/EXPosWebLinks.hpp"

namespace Tradehall {

void EXPosDetailTable::build() {
    tableView = plainListTable();
    // Has to come before the first row is asked for, since dequeuing by identifier and index path
    // needs a registered class.
    registerStakingCells(*tableView);
    addSubview(tableView);
    constraints::makeConstraints(tableView,
                                 [&](constraints::ConstraintMaker& make) { make.edges().equalToSuperview(); });
    auto self = std::static_pointer_cast<EXPosDetailTable>(shared_from_this());
    tableView->setDataSource(std::static_pointer_cast<platform::UITableViewDataSource>(self));
    tableView->setDelegate(std::static_pointer_cast<platform::UITableViewDelegate>(self));
}

std::optional<platform::CGFloat> EXPosDetailTable::heightForRowAtIndexPath(platform::UITableView&,
                                                                           const platform::NSIndexPath& indexPath) {
    // at() throws for a row past the end, so a change to dataSouce must be followed by a table
    // reload before more rows are asked for.
    return EXPosProjectDetailVM::heightOf(dataSouce.at(static_cast<std::size_t>(indexPath.row)));
}

platform::UITableViewCellPtr EXPosDetailTable::cellForRowAtIndexPath(platform::UITableView& table,
                                                                   const platform::NSIndexPath& indexPath) {
    // Maps row keys to class names, which double as reuse identifiers. The static_casts below rely
    // on these pairs: give "income" another class here and its cast becomes undefined behaviour.
    static const std::map<std::string, const char*> kCells = {
        {"coinInfo", "EXPosProjectInfoCell"}, {"projectInfo", "EXPosProjectDesInfoCell"},
        {"progress", "EXPosProgressCell"},    {"header", "EXPosHeaderCell"},
        {"setp", "EXPosSetpCell"},            {"calculation", "EXPosCalculationCell"},
        {"NumberLock", "EXPosNumberLockCell"}, {"income", "EXPosIncomeCell"},
        {"willicome", "EXPosWllIncomeCell"},  {"incomeTitle", "EXPosIncomeTitleCell"},
        {"empty", "EXPosEmptyCell"},
    };
    const auto& row = dataSouce.at(static_cast<std::size_t>(indexPath.row));
    const auto key = EXPosProjectDetailVM::cellKeyOf(row);
    const auto known = kCells.find(key);
    // A key missing from the map gets the plain "cell", returned unfilled, so a new row kind needs
    // an entry here.
    if (known == kCells.end()) return table.dequeueReusableCell("cell", indexPath);
    auto cell = table.dequeueReusableCell(known->second, indexPath);
    if (key == "income") {
        static_cast<EXPosIncomeCell&>(*cell).bind(row);
    } else if (key == "incomeTitle") {
        // Both income kinds take their texts straight from the row and skip fillRecordCell.
        static_cast<EXPosIncomeTitleCell&>(*cell).bindRow(row);
    } else if (key != "empty") {
        // A header takes two steps: configure(row) first, then the record like the others. So
        // "progress" goes only through fillRecordCell, "header" through both, and "empty" through
        // neither, as it keeps what it was created with.
        if (key == "header") static_cast<EXPosHeaderCell&>(*cell).configure(row);
        fillRecordCell(key, *cell, row);
    }
    return cell;
}

void EXPosDetailScreen::setNavCustomV() {
    const auto& bar = navCustomView();
    bar->setBackgroundColor(Keelbase::ThemeNav::bg());
    maibutton->setImage(svgIconImage("personal_mail", true), platform::UIControlStateNormal);
    // Reads the shared text once, so tipMine has to be set before this runs; a later change does
    // not reach the title by itself.
    posbutton->setTitle(EXPosDetailServer::shared().tipMine, platform::UIControlStateNormal);
    posbutton->setTitleColor(Keelbase::ThemeLabel::colorMedium(), platform::UIControlStateNormal);
    posbutton->titleLabel()->setFont(Keelbase::ThemeFont::BodyRegular());
    bar->backView()->addSubview(maibutton);
    bar->backView()->addSubview(posbutton);
    // The screen holds the buttons and they hold these handlers, so a strong capture would keep
    // the screen alive for good.
    std::weak_ptr<EXPosDetailScreen> weak = std::static_pointer_cast<EXPosDetailScreen>(shared_from_this());
    maibutton->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->infoClick();
        },
        platform::UIControlEventTouchUpInside);
    posbutton->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->buttonClick();
        },
        platform::UIControlEventTouchUpInside);
    // The bar starts without the mail button; dealMailBtn can bring it in once there is an
    // address.
    relayoutWithShowMail(false);
}

void EXPosDetailScreen::relayoutWithShowMail(bool show) {
    layoutStakingBarButtons(*navCustomView(), maibutton, posbutton, show);
}

// A missing url and one that cannot be opened both hide the button. Call it again whenever url
// changes, as nothing here watches it.
void EXPosDetailScreen::dealMailBtn() {
    relayoutWithShowMail(url && isOpenableStakingAddress(*url));
}

void EXPosDetailScreen::buttonClick() {
    // Signed out, the tap only opens the login; the history is not pushed afterwards.
    if (!savedLoginToken()) {
        BusinessTools::presentLogin("");
        return;
    }
    auto history = EXPosHistoryVC::create();
    // With no type set, the history screen keeps its own initial postInfoType.
    if (historyType_) history->postInfoType = *historyType_;
    // Outside a navigation controller the new history screen is simply dropped and the tap has no
    // effect.
    if (auto navigation = navigationController()) navigation->pushViewController(history, true);
}

void EXPosDetailScreen::infoClick() {
    if (url) openStakingPage(shared_from_this(), *url);
}

}  // namespace Tradehall
