/*
 * Shows a paged list of records in time, amount and state columns, with a date-range filter. The
 * screen copies its type and symbol into the inner view, whose loadRecords() passes them on to the
 * view model together with the filter data; the cells are drawn from `pages`. Type and symbol have
 * to be set before viewDidLoad, which starts the first load and picks the titles from them.
 * Confirming the filter merges the new values into the inner view's filter data and loads again
 * from the start.
 */
#include "tradehall/fiat/BtoCwithDrawRecordVC.hpp"

#include "keelbase/foundation/DateTools.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "keelbase/ui/lists/PagerPulls.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/core/Log.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/network/NetworkUI.hpp"
#include "tradehall/base/kit/screens/NavCustomView.hpp"
#include "tradehall/base/kit/sheets/EXFilterDataModel.hpp"
#include "tradehall/fiat/EXFiatViews.hpp"

namespace Tradehall {

namespace {

using constraints::ConstraintMaker;

// Two thirds of what is left of the screen width after 188 points: a width of 368 gives 180 * 2 /
// 3 = 120. It is read from the main screen, not from the host view, so header and rows get the
// same value.
platform::CGFloat recordAmountWidth() {
    return (platform::UIScreen::mainScreen().bounds().size.width - 188) * 2 / 3;
}

// Time, amount and state on one line, as the header and the rows share.
void layRecordColumns(platform::UIView& host, const std::shared_ptr<platform::UILabel>& time,
                      const std::shared_ptr<platform::UILabel>& amount, const std::shared_ptr<platform::UILabel>& state,
                      platform::CGFloat height) {
    // The labels must be in the host before the constraints below, which tie them to it and to
    // each other.
    for (const auto& label : {time, amount, state}) host.addSubview(label);
    state->setTextAlignment(platform::NSTextAlignment::right);
    constraints::makeConstraints(time, [&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(15);
        make.width().equalTo(150);
        // Only the time label gets a fixed height; amount and state take theirs from their text.
        make.height().equalTo(height);
        make.centerY().equalToSuperview();
    });
    constraints::makeConstraints(amount, [&](ConstraintMaker& make) {
        // Time spans 15 to 165, so amount starts at 180. On a screen 368 wide it ends at 300.
        make.left().equalTo(constraints::of(time).right()).offset(15);
        make.width().equalTo(recordAmountWidth());
        make.centerY().equalToSuperview();
    });
    constraints::makeConstraints(state, [&](ConstraintMaker& make) {
        // State has no width of its own and takes the remainder: from 310 to 353 on a host 368
        // wide. A wider amount column would shrink it.
        make.left().equalTo(constraints::of(amount).right()).offset(10);
        make.right().equalToSuperview().offset(-15);
        make.centerY().equalToSuperview();
    });
}

}  // namespace

EXBtoCwithDrawRecordTC::EXBtoCwithDrawRecordTC(const std::string& identifier)
    : platform::UITableViewCell(platform::UITableViewCellStyle::defaultStyle, identifier),
      timeLabel(fiatLabel(Keelbase::ThemeFont::BodyRegular(), Keelbase::ThemeLabel::colorMedium())),
      recordLabel(fiatLabel(Keelbase::ThemeFont::BodyRegular(), Keelbase::ThemeLabel::colorLite())),
      stateLabel(fiatLabel(Keelbase::ThemeFont::BodyRegular(), Keelbase::ThemeLabel::colorMedium())),
      lineV(fiatLine()) {
    setBackgroundColor(Keelbase::UIColorEx().named("bBg1"));
    contentView()->setBackgroundColor(Keelbase::UIColorEx().named("bBg1"));
    selectionStyle = platform::UITableViewCellSelectionStyle::none;
    // The labels were created in the initializer list, so they exist by the time they are laid out
    // here.
    layRecordColumns(*contentView(), timeLabel, recordLabel, stateLabel, 14);
    contentView()->addSubview(lineV);
    constraints::makeConstraints(lineV, [](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(15);
        make.right().bottom().equalToSuperview();
        make.height().equalTo(0.5);
    });
}

// Sets all three texts each time, so a reused cell keeps nothing from its earlier record.
void EXBtoCwithDrawRecordTC::configure(const EXBtoCwithRecordListModel& record) {
    timeLabel->setText(Keelbase::DateTools::strToTimeString(record.createdAtTime, "yyyy-MM-dd HH:mm:ss"));
    recordLabel->setText(record.amount);
    stateLabel->setText(record.status_text);
}

// The amount heading gets no text here because its wording depends on the record type; the
// screen's setView() fills it in.
std::shared_ptr<EXBtoCwithDrawRecordTV> EXBtoCwithDrawRecordTV::create() {
    auto v = std::make_shared<EXBtoCwithDrawRecordTV>();
    v->setBackgroundColor(Keelbase::ThemeView::bg());
    v->timeLabel = fiatLabel(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorMedium());
    v->recordLabel = fiatLabel(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorMedium());
    v->stateLabel = fiatLabel(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorMedium());
    v->timeLabel->setText(LanguageTools::getString("charge_text_date"));
    v->stateLabel->setText(LanguageTools::getString("charge_text_state"));
    layRecordColumns(*v, v->timeLabel, v->recordLabel, v->stateLabel, 14);
    return v;
}

std::shared_ptr<EXBtoCwithDrawRecordV> EXBtoCwithDrawRecordV::create() {
    auto v = std::make_shared<EXBtoCwithDrawRecordV>();
    // build() calls shared_from_this(), which throws until a shared_ptr owns the object, so it
    // runs after make_shared and not in the constructor.
    v->build();
    return v;
}

void EXBtoCwithDrawRecordV::build() {
    headView = EXBtoCwithDrawRecordTV::create();
    // A table sizes its header view by frame, not by constraints, so the frame is set before the
    // header is handed over. Its height of 15 leaves room for the 14-point time label.
    headView->setFrame({0, 0, platform::UIScreen::mainScreen().bounds().size.width, 15});
    tableView = platform::UITableView::create(platform::CGRect{}, platform::UITableViewStyle::grouped);
    tableView->setBackgroundColor(Keelbase::ThemeView::bg());
    tableView->separatorStyle = platform::UITableViewCellSeparatorStyle::none;
    // cellForRowAtIndexPath dequeues with this identifier and casts the result without a type
    // check, so the identifier has to stay tied to this cell class.
    tableView->registerCell(EXBtoCwithDrawRecordTC::kIdentifier,
                            [](const std::string& id) -> platform::UITableViewCellPtr {
                                return std::make_shared<EXBtoCwithDrawRecordTC>(id);
                            });
    auto self = std::static_pointer_cast<EXBtoCwithDrawRecordV>(shared_from_this());
    tableView->setDataSource(std::static_pointer_cast<platform::UITableViewDataSource>(self));
    tableView->setDelegate(std::static_pointer_cast<platform::UITableViewDelegate>(self));
    tableView->setTableHeaderView(headView);
    addSubview(tableView);
    constraints::makeConstraints(tableView, [](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    // Handed over as a weak pointer, so that the pull handlers need not keep alive the view that
    // owns the table.
    std::weak_ptr<EXBtoCwithDrawRecordV> weak = self;
    Keelbase::attachPagerPulls(*tableView, weak, &EXBtoCwithDrawRecordV::loadRecords);
}

// Reads type, symbol and filter data at the time of the call, so a change to any of them shows up
// only with the next load. `fromStart` separates a fresh load from a further page.
void EXBtoCwithDrawRecordV::loadRecords(bool fromStart) {
    vm->load(fromStart, tableView, type, symbol, filterData);
}

platform::UITableViewCellPtr EXBtoCwithDrawRecordV::cellForRowAtIndexPath(platform::UITableView& table,
                                                                          const platform::NSIndexPath& indexPath) {
    auto cell = std::static_pointer_cast<EXBtoCwithDrawRecordTC>(
        table.dequeueReusableCell(EXBtoCwithDrawRecordTC::kIdentifier));
    // The sign is tested before the cast, which would turn a negative row into a huge index. With
    // 20 records, rows 0 to 19 are filled in; for others the cell is returned without being
    // configured.
    if (indexPath.row >= 0 && static_cast<std::size_t>(indexPath.row) < pages.rows.size())
        cell->configure(pages.rows[static_cast<std::size_t>(indexPath.row)]);
    return cell;
}

BtoCwithDrawRecordVC::BtoCwithDrawRecordVC() : dropView(EXFilterView::create()) {}

const std::shared_ptr<EXBtoCwithDrawRecordV>& BtoCwithDrawRecordVC::mainView() {
    // Built on first request, so setType and setSymbol can be called before the screen has loaded.
    if (!mainView_) mainView_ = EXBtoCwithDrawRecordV::create();
    return mainView_;
}

void BtoCwithDrawRecordVC::setType(const std::string& type) {
    // Kept twice: this copy picks the titles in setView(), the inner view's copy goes into the
    // request. Change the type through this setter so that both stay equal.
    type_ = type;
    mainView()->type = type;
}

void BtoCwithDrawRecordVC::setSymbol(const std::string& symbol) {
    symbol_ = symbol;
    mainView()->symbol = symbol;
}

void BtoCwithDrawRecordVC::setNavCustomV() {
    setLastVC(true);
    setNavtype(NavType::list);
    setXscrollView(mainView()->tableView);
    auto screening = platform::UIButton::create();
    screening->setImage(Keelbase::UIImageTheme::themeImageNamed("screening"), platform::UIControlStateNormal);
    // The button sits in this screen's own bar, so a strong pointer in its handler would keep the
    // screen alive through its own view.
    std::weak_ptr<BtoCwithDrawRecordVC> weak = std::static_pointer_cast<BtoCwithDrawRecordVC>(shared_from_this());
    screening->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->clickScreenBtn();
        },
        platform::UIControlEventTouchUpInside);
    auto bar = navCustomView();
    // Added to the bar first, because the constraint below lines it up with the bar's back button.
    bar->addSubview(screening);
    constraints::makeConstraints(screening, [&](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-15);
        make.centerY().equalTo(bar->popBtn());
        make.width().height().equalTo(17);
    });
}

void BtoCwithDrawRecordVC::viewDidLoad() {
    NavCustomVC::viewDidLoad();
    contentView()->addSubview(mainView());
    constraints::makeConstraints(mainView(), [&](ConstraintMaker& make) { make.edges().equalTo(contentView()); });
    exEmptyDataSet(*mainView()->tableView);
    // The first load uses the type and symbol stored by now; setting them later does not load
    // again by itself.
    mainView()->loadRecords(true);
    setView();
}

void BtoCwithDrawRecordVC::setView() {
    // "0" selects the recharge texts and "1" the withdraw texts; other values leave title and
    // amount heading untouched. The symbol is put straight in front of the text, with no space
    // added.
    if (type_ == "0") {
        setTitle(symbol_ + LanguageTools::getString("b2c_text_rechargeRecord"), nullptr, nullptr);
        mainView()->headView->recordLabel->setText(LanguageTools::getString("b2c_text_rechargeNum"));
    } else if (type_ == "1") {
        setTitle(symbol_ + LanguageTools::getString("b2c_text_withdrawRecord"), nullptr, nullptr);
        mainView()->headView->recordLabel->setText(LanguageTools::getString("b2c_text_withdrawNum"));
    }
}

void BtoCwithDrawRecordVC::clickScreenBtn() {
    // A tap while the filter is open does nothing, so its delegate and parameters are not replaced
    // under the user.
    if (dropView->isShow) return;
    dropView->delegate = std::static_pointer_cast<BtoCwithDrawRecordVC>(shared_from_this());
    dropView->filterParams = filterData;
    dropView->show(0, Keelbase::getStatusHeight2() + 44);
}

void BtoCwithDrawRecordVC::viewWillDisappear(bool animated) {
    NavCustomVC::viewWillDisappear(animated);
    // Closes an open filter as the screen goes away.
    if (dropView->isShow) dropView->dismiss();
}

std::vector<EXFilterDataModelPtr> BtoCwithDrawRecordVC::filterDataSource() {
    return {EXFilterDataModel::dateRange("startTime", "endTime", LanguageTools::getString("charge_text_date"))};
}

void BtoCwithDrawRecordVC::filterConfirmWithParams(const FilterParams& params) {
    // Merges key by key: with startTime and endTime stored, a confirm that carries only startTime
    // replaces that one and keeps the old endTime.
    for (const auto& [key, value] : params) mainView()->filterData[key] = value;
    // Other filter values give a different result list, so paging has to begin again instead of
    // adding to the old rows.
    mainView()->loadRecords(true);
}

bool BtoCwithDrawRecordVC::forceParamNotFill(const FilterParams& empty) {
    const auto it = empty.find("coin");
    // The message appears only when "coin" is present with an empty value; a missing key passes
    // silently. The test against end() has to come first, since `it` may not be dereferenced
    // otherwise.
    if (it != empty.end() && it->second.empty())
        NetworkUI::shared().showFail(LanguageTools::getString("filter_input_coinsymbol"));
    return true;
}

}  // namespace Tradehall
