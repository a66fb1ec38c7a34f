/*
 * Shows one margin-coin account: its five figures on top and its journal below, under a bar that
 * filters by record type. The account arrives in `property` and must be set before the view loads,
 * since viewDidLoad looks up the contract, fills the figures and asks for the first page from it.
 * Each load goes through requestAssetsRecordData, which writes the filter into queryModel and
 * hands the screen to requestRecordPage; the table then draws from pager.rows. The views are built
 * on first use and kept, so the getters can be called in any order once the screen is owned by a
 * shared_ptr.
 */
#include "swap/assets/EXContractAssetsDetailVC.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/lists/EXRefreshHeaderView.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "libs/refresh/RefreshComponent.hpp"
#include "swap/assets/EXContractAssetRecordCell.hpp"
#include "swap/assets/EXSAssetsRecordVC.hpp"
#include "swap/assets/EXSRecordPageRequest.hpp"
#include "swap/core/EXContractNetwork.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/formula/EXSAmountUnits.hpp"
#include "swap/models/EXStoreData.hpp"
#include "swap/ui/EXAlert.hpp"
#include "swap/ui/EXSGeometry.hpp"
#include "swap/ui/EXSNormalAlert.hpp"

namespace Swap {

using constraints::ConstraintMaker;

// The setting is read on each call and the result is plain text, so figures already on screen keep
// their old form until they are set again. Format a number before passing it in, because the mask
// is no longer a number.
std::string exsMaskedFigure(const std::string& text) {
    return EXStoreData::assetPrivacyIsOn() ? "*****" : text;
}

void exsShowEquityTip() {
    auto alert = EXSNormalAlert::create();
    alert->configSigleAlert(EXLanguageTools::getString("common_text_tip"),
                            EXLanguageTools::getString("contract_equalit_equitytips"),
                            EXLanguageTools::getString("cp_extra_text28"), std::nullopt);
    EXAlert::showAlert(alert, 20, false);
}

// --- header ---

std::shared_ptr<ESAssetsDetailSectionHeader> ESAssetsDetailSectionHeader::create(const platform::CGRect& frame) {
    auto header = std::make_shared<ESAssetsDetailSectionHeader>(frame);
    header->build();
    return header;
}

// Leaves the figure views null; they exist only after build(). Use create(), since updateInfo
// dereferences them without a check.
ESAssetsDetailSectionHeader::ESAssetsDetailSectionHeader(const platform::CGRect& frame) : platform::UIView(frame) {}

void ESAssetsDetailSectionHeader::build() {
    setBackgroundColor(Keelbase::ThemeView::bg());
    // Pairs the address of each member with its caption key, so one loop can create and assign
    // them all. The captions, not the member names, tell what a figure is: unrealisedPNLView, for
    // example, is captioned as locked margin and gets lockAmount.
    const std::pair<std::shared_ptr<SLSwapVerDetailView>*, const char*> items[] = {
        {&accountEquityView, "contract_assets_margin_totalAsset"},
        {&avivable, "contract_assets_account_equity"},
        {&unrealisedPNLView, "contract_assets_lockMargin"},
        {&walletBalanceView, "contract_assets_totalMargin"},
        {&marginBalanceView, "contract_assets_fixMargin"}};
    for (const auto& [slot, key] : items) {
        *slot = SLSwapVerDetailView::create();
        (*slot)->setTopText(EXLanguageTools::getString(key));
        (*slot)->setBottomText("--");
        // Every view must be in the header before the constraints below are made, as these refer
        // to the superview and to sibling views.
        addSubview(*slot);
    }
    avivable->setContentAlignment(platform::NSTextAlignment::right);
    walletBalanceView->setContentAlignment(platform::NSTextAlignment::center);
    marginBalanceView->setContentAlignment(platform::NSTextAlignment::right);
    accountEquityView->setShowDashline(true);
    accountEquityView->clickMiddleBtnBlock = [] { exsShowEquityTip(); };
    bottomMarginView = platform::UIView::create();
    bottomMarginView->setBackgroundColor(Keelbase::ThemeNav::bg());
    addSubview(bottomMarginView);
    // Three equal columns between side margins of 15 points: a screen 375 wide gives (375 - 30) /
    // 3 = 115 each. The first row fills only the outer two columns.
    const platform::CGFloat column = (EXSCREEN_WIDTH() - 30) / 3;
    constraints::makeConstraints(accountEquityView, [&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(15);
        make.top().equalToSuperview();
        make.width().equalTo(column);
        make.height().equalTo(34);
    });
    constraints::makeConstraints(avivable, [&](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-15);
        make.top().width().height().equalTo(accountEquityView);
    });
    // The second row takes its size from the first and its top from the first row's bottom, so it
    // spans 49 to 83 points (34 + 15, then 34 more). The next two views chain off this one's right
    // edge.
    constraints::makeConstraints(unrealisedPNLView, [&](ConstraintMaker& make) {
        make.left().width().height().equalTo(accountEquityView);
        make.top().equalTo(constraints::of(accountEquityView).bottom()).offset(15);
    });
    constraints::makeConstraints(walletBalanceView, [&](ConstraintMaker& make) {
        make.left().equalTo(constraints::of(unrealisedPNLView).right());
        make.top().width().height().equalTo(unrealisedPNLView);
    });
    constraints::makeConstraints(marginBalanceView, [&](ConstraintMaker& make) {
        make.left().equalTo(constraints::of(walletBalanceView).right());
        make.top().width().height().equalTo(unrealisedPNLView);
    });
    // In the 108-point header this strip covers 98 to 108, which leaves 15 points of space under
    // the second row.
    constraints::makeConstraints(bottomMarginView, [&](ConstraintMaker& make) {
        make.left().right().bottom().equalToSuperview();
        make.height().equalTo(10);
    });
}

// An instrument_id of 0 stands for no contract; the amounts are then shown as they came, without
// rounding to a contract's decimals. Masking comes last in either case.
void ESAssetsDetailSectionHeader::updateInfo(const EXContractAssetModel& model, std::int64_t instrument_id) {
    const auto figure = [&](const std::string& value) {
        return exsMaskedFigure(instrument_id ? toValuePrecision(value, instrument_id, true) : value);
    };
    accountEquityView->setBottomText(figure(model.totalAmount));
    avivable->setBottomText(figure(model.canUseAmount));
    unrealisedPNLView->setBottomText(figure(model.lockAmount));
    walletBalanceView->setBottomText(figure(model.totalMargin));
    marginBalanceView->setBottomText(figure(model.isolateMargin));
}

// --- screen ---

const std::shared_ptr<ESAssetsDetailSectionHeader>& EXContractAssetsDetailVC::tableHeaderView() {
    // The height has to match the fixed layout in build(): 34 + 15 + 34 for the two rows, 15 of
    // space and the 10-point strip make 108.
    if (!tableHeaderView_) tableHeaderView_ = ESAssetsDetailSectionHeader::create({0, 0, EXSCREEN_WIDTH(), 108});
    return tableHeaderView_;
}

const std::shared_ptr<EXSwapScreeningView>& EXContractAssetsDetailVC::screeningView() {
    if (!screeningView_) {
        screeningView_ = EXSwapScreeningView::create({0, 0, EXSCREEN_WIDTH(), 52});
        screeningView_->setIsHiddenPriceType(true);
        // The bar's name button gives way to a fixed title, placed at the left and centred
        // vertically.
        screeningView_->nameButton->setHidden(true);
        titleLabel_ = platform::UILabel::create();
        titleLabel_->setText(EXLanguageTools::getString("newContract_profit_record"));
        titleLabel_->setFont(Keelbase::ThemeFont::HeadBold());
        titleLabel_->setTextColor(Keelbase::ThemeLabel::colorLite());
        screeningView_->addSubview(titleLabel_);
        constraints::makeConstraints(titleLabel_, [&](ConstraintMaker& make) {
            make.left().equalToSuperview().offset(15);
            make.centerY().equalToSuperview();
        });
    }
    return screeningView_;
}

const std::shared_ptr<platform::UITableView>& EXContractAssetsDetailVC::contentTableView() {
    if (!table_) {
        // Needs a shared_ptr to own the screen already, because shared_from_this() throws
        // otherwise; so this can't be called from a constructor.
        auto self = std::static_pointer_cast<EXContractAssetsDetailVC>(shared_from_this());
        // The screen owns the table and the table's refresh parts own this callback, so a strong
        // capture would form a cycle and the screen would never be freed. If the screen is gone,
        // the callback does nothing.
        std::weak_ptr<EXContractAssetsDetailVC> weak = self;
        // The pull starts the filter again from page 1; load-more asks for the next page.
        table_ = exsRecordTable(
            self, self, [&](platform::UITableView& table) { table.setTableHeaderView(tableHeaderView()); },
            [weak](bool fromStart) {
                // Reads currentRecordWay when the gesture happens, not when the table is built, so
                // load-more follows the filter chosen last.
                if (auto screen = weak.lock()) screen->requestAssetsRecordData(screen->currentRecordWay, fromStart);
            });
    }
    return table_;
}

void EXContractAssetsDetailVC::setNavCustomV() {
    setNavtype(EXSNavType::normal);
}

void EXContractAssetsDetailVC::viewDidLoad() {
    EXSNavCustomVC::viewDidLoad();
    const auto& content = contentView();
    content->addSubview(contentTableView());
    constraints::makeConstraints(contentTableView(), [&](ConstraintMaker& make) {
        make.left().right().bottom().equalTo(content);
        make.top().equalTo(content).offset(18);
    });
    navCustomView()->middleTitle()->setText(property.symbol);
    // The account's symbol serves as the margin coin here. The first contract that uses this coin
    // supplies the decimals for every amount on the screen.
    const auto contract = exsContractWithMarginCoin(property.symbol);
    instrumentId = contract ? contract->instrument_id : 0;
    // instrumentId must be set before this call and before any record cell is drawn, as both
    // format amounts with it.
    tableHeaderView()->updateInfo(property, instrumentId);
    exEmptyDataSet(*contentTableView());
    requestAssetsRecordData(EXSwapTransactionRecordType::all, true);
    // The titles offered here and vm.orderTypeArray() must keep the same order, since
    // chooseRecordType turns the picked position into a type.
    screeningView()->setOrderTypeArray(vm.titles());
    std::weak_ptr<EXContractAssetsDetailVC> weak =
        std::static_pointer_cast<EXContractAssetsDetailVC>(shared_from_this());
    // Only the type position matters on this screen; the other two values are ignored. The capture
    // is weak because the screen owns the bar that stores this callback.
    screeningView()->screeningValueChanged = [weak](int, int, int typeIndex) {
        if (auto screen = weak.lock()) screen->chooseRecordType(typeIndex);
    };
}

// An index outside the list falls back to all records: with five types, both -1 and 5 give `all`.
// The sign is tested before the cast, which would turn -1 into a huge number.
void EXContractAssetsDetailVC::chooseRecordType(int index) {
    const auto types = vm.orderTypeArray();
    const auto chosen = index >= 0 && static_cast<std::size_t>(index) < types.size()
                            ? types[static_cast<std::size_t>(index)]
                            : EXSwapTransactionRecordType::all;
    // Picking the current filter again keeps the loaded pages and the scroll position; only a pull
    // reloads them.
    if (chosen == currentRecordWay) return;
    // Stored before the request, so that a later load-more asks for the new type and not the old
    // one.
    currentRecordWay = chosen;
    // A new filter may have more pages again.
    if (auto footer = refresh::footer(*contentTableView())) footer->resetNoMoreData();
    contentTableView()->setTableFooterView(nullptr);
    requestAssetsRecordData(chosen, true);
}

// Rewrites type and symbol on each call, so queryModel needs no setup by the caller. It doesn't
// change currentRecordWay: a caller that switches filter must store the new type as well, or the
// next page would be asked for under the old one.
void EXContractAssetsDetailVC::requestAssetsRecordData(EXSwapTransactionRecordType way, bool firstPage) {
    queryModel.type = std::string(rawValue(way));
    queryModel.symbol = exsRecordQuerySymbol(property.symbol);
    requestRecordPage(std::static_pointer_cast<EXContractAssetsDetailVC>(shared_from_this()), firstPage);
}

int EXContractAssetsDetailVC::numberOfRowsInSection(platform::UITableView&, int) {
    // Row 0 is the captions, so 20 records make 21 rows. With no records the captions go too, and
    // the table is truly empty for the empty-state display.
    return pager.rows.empty() ? 0 : static_cast<int>(pager.rows.size()) + 1;
}

platform::UITableViewCellPtr EXContractAssetsDetailVC::cellForRowAtIndexPath(platform::UITableView& table,
                                                                             const platform::NSIndexPath& indexPath) {
    if (indexPath.row == 0) {
        auto cell = std::dynamic_pointer_cast<EXContractAssetRecordHeaderCell>(
            table.dequeueReusableCell(headerCellReUseID, indexPath));
        if (cell)
            cell->mainView->setData(EXLanguageTools::getString("contract_text_type"), "",
                                    EXLanguageTools::getString("journalAccount_text_amount"));
        return cell;
    }
    auto cell = std::dynamic_pointer_cast<EXContractAssetRecordCell>(table.dequeueReusableCell(cellReUseID, indexPath));
    // Table row 1 is pager.rows[0]. The bounds check returns the cell without new texts if the row
    // no longer has a record, for instance when the rows shrank after the table counted them.
    const auto row = static_cast<std::size_t>(indexPath.row - 1);
    if (!cell || row >= pager.rows.size()) return cell;
    const auto& record = pager.rows[row];
    // Formatted first and masked below; the type, contract name and time stay readable while
    // amounts are hidden.
    const std::string amount = instrumentId ? toValuePrecision(record.amount, instrumentId, true) : record.amount;
    cell->setCell(exsRecordTitleOf(record.type), record.contractName, exsMaskedFigure(amount),
                  exsRecordNewtime(record));
    return cell;
}

std::shared_ptr<platform::UIView> EXContractAssetsDetailVC::viewForHeaderInSection(platform::UITableView&, int) {
    // Built once and handed back on later calls, so the chosen filter survives a table reload. The
    // width is taken from the view's bounds at the first call and isn't updated here afterwards.
    if (!sectionHeaderView_) {
        sectionHeaderView_ = platform::UIView::create();
        sectionHeaderView_->setFrame({0, 0, view()->bounds().width(), 52});
        sectionHeaderView_->setBackgroundColor(Keelbase::ThemeNav::bg());
        sectionHeaderView_->addSubview(screeningView());
        auto gap = platform::UIView::create();
        gap->setBackgroundColor(Keelbase::ThemeView::bgGap());
        // A hairline on the lower edge: 51.5 + 0.5 ends exactly at the 52-point section height. It
        // is added after the bar and so lies above it.
        gap->setFrame({0, 51.5, view()->bounds().width(), 0.5});
        sectionHeaderView_->addSubview(gap);
    }
    return sectionHeaderView_;
}

}  // namespace Swap
