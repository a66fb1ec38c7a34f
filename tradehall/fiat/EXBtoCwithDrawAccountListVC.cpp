/*
 * Builds the list of saved withdrawal accounts and leads from it to the add and edit form. The
 * controller creates the list view on first use, pins it to its content area and asks for the
 * first page; the view passes every load to its view model and draws rows from the shared pages.
 * Tapping a row hands that account to clickCellBlock and goes back, while a cell's edit button or
 * the bar button ends in openForm. The form reports a change through needContentBlock, which
 * reloads the list from page 1. The currency in entity has to be set before the first load, since
 * its symbol goes into the request.
 */
#include "tradehall/fiat/EXBtoCwithDrawAccountListVC.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/lists/PagerPulls.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/kit/screens/EXListBar.hpp"
#include "tradehall/fiat/EXBtoCwithDrawAddAccountVC.hpp"
#include "tradehall/fiat/EXFiatViews.hpp"

namespace Tradehall {

namespace {
using constraints::ConstraintMaker;
}  // namespace

// Lays out the fixed parts of a cell once; the account's own texts come later through
// updateWithModel, each time the cell is used for a row.
EXBtoCwithDrawAccountListTC::EXBtoCwithDrawAccountListTC(const std::string& identifier)
    : platform::UITableViewCell(platform::UITableViewCellStyle::defaultStyle, identifier),
      imgV(platform::UIImageView::create(Keelbase::UIImageTheme::themeImageNamed("bankcard"))),
      bankNameLabel(fiatLabel(Keelbase::ThemeFont::BodyRegular(), Keelbase::ThemeLabel::colorMedium())),
      nameLabel(fiatLabel(Keelbase::ThemeFont::BodyRegular(), Keelbase::ThemeLabel::colorDark())),
      bankNumLabel(fiatLabel(Keelbase::ThemeFont::BodyRegular(), Keelbase::ThemeLabel::colorLite())),
      lineV(fiatLine()),
      editorBtn(platform::UIButton::create()) {
    setBackgroundColor(Keelbase::UIColorEx().named("bBg1"));
    contentView()->setBackgroundColor(Keelbase::UIColorEx().named("bBg1"));
    selectionStyle = platform::UITableViewCellSelectionStyle::none;
    editorBtn->setTitle(LanguageTools::getString("b2c_text_edit"), platform::UIControlStateNormal);
    editorBtn->setTitleColor(Keelbase::ThemeLabel::colorHighlight(), platform::UIControlStateNormal);
    editorBtn->titleLabel()->setFont(Keelbase::ThemeFont::BodyRegular());
    editorBtn->setContentHorizontalAlignment(platform::UIControlContentHorizontalAlignment::right);
    // The subviews are added before any constraint is made, because the constraints below refer to
    // the superview and to sibling views.
    for (const auto& sub :
         std::initializer_list<platform::UIViewPtr>{imgV, bankNameLabel, nameLabel, bankNumLabel, lineV, editorBtn})
        contentView()->addSubview(sub);
    constraints::makeConstraints(imgV, [](ConstraintMaker& make) {
        make.left().top().equalToSuperview().offset(15);
        make.width().height().equalTo(16);
    });
    constraints::makeConstraints(bankNameLabel, [&](ConstraintMaker& make) {
        make.left().equalTo(constraints::of(imgV).right()).offset(10);
        make.centerY().equalTo(imgV);
        make.right().equalToSuperview().offset(-10);
        make.height().equalTo(14);
    });
    // Centred on nameLabel, whose own constraints follow. The two depend on each other in
    // different directions: the button takes its height position from the label, the label its
    // right edge from the button.
    constraints::makeConstraints(editorBtn, [&](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-15);
        // Wider than its text to give a large touch area, with the title aligned right so that it
        // still ends at the cell's margin.
        make.width().equalTo(200);
        make.height().equalTo(20);
        make.centerY().equalTo(nameLabel);
    });
    constraints::makeConstraints(nameLabel, [&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(15);
        make.top().equalTo(constraints::of(imgV).bottom()).offset(20);
        make.height().equalTo(14);
        // Keeps a long holder name out from under the button. In a cell 375 wide the button spans
        // 160 to 360, so the name runs from 15 to 145.
        make.right().equalTo(constraints::of(editorBtn).left()).offset(-15);
    });
    constraints::makeConstraints(bankNumLabel, [&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(15);
        make.right().equalToSuperview().offset(-15);
        make.top().equalTo(constraints::of(nameLabel).bottom()).offset(10);
        make.height().equalTo(16);
    });
    constraints::makeConstraints(lineV, [](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(15);
        make.right().bottom().equalToSuperview();
        make.height().equalTo(0.5);
    });
    // The raw this is enough here because the handler sits on a button that the cell holds. entity
    // is read at the time of the tap, so a reused cell reports the account it shows now and not an
    // earlier one.
    editorBtn->addTarget(
        [this](platform::UIControl&, const platform::UIEvent*) {
            if (clickEditorBtnBlock) clickEditorBtnBlock(entity);
        },
        platform::UIControlEventTouchUpInside);
}

// Keeps a copy of the account for the edit button, so that the cell does not depend on the row
// list, which a reload may replace.
void EXBtoCwithDrawAccountListTC::updateWithModel(const EXBtoCwithDrawAccountListModel& account) {
    entity = account;
    // The bank and the holder as the account registered them, in every language.
    bankNameLabel->setWrittenAsIs(true);
    nameLabel->setWrittenAsIs(true);
    bankNameLabel->setText(account.bankName);
    nameLabel->setText(account.name);
    bankNumLabel->setText("**" + account.showCardNo);
}

// Two steps, because build() calls shared_from_this(), which works only once a shared_ptr owns the
// view. The constructor would be too early.
std::shared_ptr<EXBtoCwithDrawAccountListV> EXBtoCwithDrawAccountListV::create() {
    auto v = std::make_shared<EXBtoCwithDrawAccountListV>();
    v->build();
    return v;
}

void EXBtoCwithDrawAccountListV::build() {
    tableView = plainListTable();
    tableView->registerCell(EXBtoCwithDrawAccountListTC::kIdentifier,
                            [](const std::string& id) -> platform::UITableViewCellPtr {
                                return std::make_shared<EXBtoCwithDrawAccountListTC>(id);
                            });
    auto self = std::static_pointer_cast<EXBtoCwithDrawAccountListV>(shared_from_this());
    tableView->setDataSource(std::static_pointer_cast<platform::UITableViewDataSource>(self));
    tableView->setDelegate(std::static_pointer_cast<platform::UITableViewDelegate>(self));
    addSubview(tableView);
    constraints::makeConstraints(tableView, [](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    // A weak pointer, so that the table, which this view holds, does not keep the view alive in
    // turn through its pull handlers.
    std::weak_ptr<EXBtoCwithDrawAccountListV> weak = self;
    Keelbase::attachPagerPulls(*tableView, weak, &EXBtoCwithDrawAccountListV::loadAccounts);
}

// Takes the symbol from entity at each call, so a changed entity counts from the next load on.
void EXBtoCwithDrawAccountListV::loadAccounts(bool fromStart) {
    vm->loadAccounts(fromStart, tableView, entity.symbol);
}

platform::UITableViewCellPtr EXBtoCwithDrawAccountListV::cellForRowAtIndexPath(platform::UITableView& table,
                                                                               const platform::NSIndexPath& indexPath) {
    auto cell = std::static_pointer_cast<EXBtoCwithDrawAccountListTC>(
        table.dequeueReusableCell(EXBtoCwithDrawAccountListTC::kIdentifier));
    // The test for a negative row comes first, as the cast would turn -1 into a huge index. A row
    // outside the loaded pages gets its cell without an update.
    if (indexPath.row >= 0 && static_cast<std::size_t>(indexPath.row) < pages.rows.size())
        cell->updateWithModel(pages.rows[static_cast<std::size_t>(indexPath.row)]);
    std::weak_ptr<EXBtoCwithDrawAccountListV> weak =
        std::static_pointer_cast<EXBtoCwithDrawAccountListV>(shared_from_this());
    // Set again on each use, since the cell may come from the reuse pool. The pointer given to
    // openForm refers to the cell's own copy and has to last only for that call.
    cell->clickEditorBtnBlock = [weak](const EXBtoCwithDrawAccountListModel& account) {
        if (auto view = weak.lock()) view->openForm(&account);
    };
    return cell;
}

void EXBtoCwithDrawAccountListV::didSelectRowAtIndexPath(platform::UITableView&,
                                                         const platform::NSIndexPath& indexPath) {
    if (indexPath.row < 0 || static_cast<std::size_t>(indexPath.row) >= pages.rows.size()) return;
    // A copy, not a reference: clickCellBlock may start a reload that changes pages.rows while the
    // account is still in use.
    const auto picked = pages.rows[static_cast<std::size_t>(indexPath.row)];
    // Looked up before the callback runs, so that the way back does not depend on what the
    // callback does to the view hierarchy.
    auto nav = fiatNavigationOf(*this);
    if (clickCellBlock) clickCellBlock(picked);
    if (nav) nav->popViewControllerAnimated(true);
}

// Opens the form empty when editing is null, otherwise filled for that account. Only id and symbol
// are taken from the account; the form fetches the rest itself in loadData.
void EXBtoCwithDrawAccountListV::openForm(const EXBtoCwithDrawAccountListModel* editing) {
    auto nav = fiatNavigationOf(*this);
    // Without a navigation controller there is nowhere to show the form, so none is built.
    if (!nav) return;
    auto form = EXBtoCwithDrawAddAccountVC::create();
    std::weak_ptr<EXBtoCwithDrawAccountListV> weak =
        std::static_pointer_cast<EXBtoCwithDrawAccountListV>(shared_from_this());
    form->mainView()->needContentBlock = [weak] {
        if (auto view = weak.lock()) view->reloadFromFirstPage();
    };
    // The order from here on matters. Symbol, id and type are set first because setupRows puts the
    // symbol into a row and loadData uses all three. The controller needs its type before the
    // push, since setNavCustomV decides by it whether to add the delete button.
    const auto type = editing ? EXBtoCwithDrawAddAccountType::editor : EXBtoCwithDrawAddAccountType::add;
    form->mainView()->symbol = editing ? editing->symbol : entity.symbol;
    if (editing) form->mainView()->id = editing->id;
    form->setType(type);
    form->mainView()->setType(type);
    form->mainView()->setupRows();
    form->mainView()->tableView->reloadData();
    form->mainView()->loadData();
    form->setTitleStr(
        LanguageTools::getString(editing ? "b2c_text_editWithdrawAccount" : "b2c_text_addWithdrawAccount"));
    nav->pushViewController(form, true);
}

// Created on first request, so a caller can set entity and clickCellBlock before the screen loads,
// and setNavCustomV and viewDidLoad may run in either order.
const std::shared_ptr<EXBtoCwithDrawAccountListV>& EXBtoCwithDrawAccountListVC::mainView() {
    if (!mainView_) mainView_ = EXBtoCwithDrawAccountListV::create();
    return mainView_;
}

void EXBtoCwithDrawAccountListVC::clickAddBtn() {
    mainView()->openForm(nullptr);
}

void EXBtoCwithDrawAccountListVC::setNavCustomV() {
    setNavtype(NavType::list);
    setXscrollView(mainView()->tableView);
    setTitle(LanguageTools::getString("b2c_text_withdrawAccountList"), nullptr, nullptr);
    std::weak_ptr<EXBtoCwithDrawAccountListVC> weak =
        std::static_pointer_cast<EXBtoCwithDrawAccountListVC>(shared_from_this());
    // The button's handler holds the controller weakly, as the controller's own bar would
    // otherwise keep it alive.
    addFiatBarButton(*this, LanguageTools::getString("payMethod_action_addnew"), [weak] {
        if (auto self = weak.lock()) self->clickAddBtn();
    });
}

void EXBtoCwithDrawAccountListVC::viewDidLoad() {
    NavCustomVC::viewDidLoad();
    contentView()->addSubview(mainView());
    constraints::makeConstraints(mainView(), [&](ConstraintMaker& make) { make.edges().equalTo(contentView()); });
    // The first page is requested here and not in the view's build(), which leaves the caller time
    // to set entity after creating the screen.
    mainView()->loadAccounts(true);
}

}  // namespace Tradehall
