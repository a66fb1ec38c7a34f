/*
 * Shows the blocked users in a table and takes one off after a swipe and a confirmation. The view
 * sends its requests through its view model and gets the answers by callback: a list replaces the
 * rows, a failure offers a retry, and a finished removal deletes one row. Removal runs from the
 * swipe action through confirmRemove() and the alert to removeFromBlacklist(), and the row stays
 * visible until the view model reports back. The screen creates this view on first use and fills
 * its content area with it.
 */
#include "tradehall/otc/EXShieldingVC.hpp"

#include <algorithm>

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/extensions/UIImageEx.hpp"
#include "keelbase/ui/extensions/UIImageViewEx.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/foundation/TextUnits.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/network/EXVoidModel.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/OTCAPIEndPoint.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/base/kit/screens/NavCustomView.hpp"
#include "tradehall/base/kit/views/alerts/EXNormalAlert.hpp"
#include "tradehall/otc/EXOTCAvailablePaymentVc.hpp"
#include "tradehall/otc/EXShieldingVm.hpp"

namespace Tradehall {

namespace {
using constraints::ConstraintMaker;
}  // namespace

// The second boundary is where the first grapheme ends, so an accented letter or an emoji made of
// several code points is not cut apart: "Anna" gives "A". Fewer than two boundaries means there is
// no character to take.
std::string shieldLetter(const std::string& nickName) {
    const auto bounds = platform::TextUnits::graphemeBoundaries(nickName);
    return bounds.size() < 2 ? std::string() : nickName.substr(0, bounds[1]);
}

// ---- Row

void EXShieldTC::onCreate() {
    setBackgroundColor(Keelbase::themeColor("bBg1"));
    contentView()->setBackgroundColor(Keelbase::themeColor("bBg1"));
    selectionStyle = platform::UITableViewCellSelectionStyle::none;
    logoImgV = platform::UIImageView::create();
    // Half of the 26-point side set below, which makes the picture round; clipping is needed for
    // the image to follow the corners.
    logoImgV->layer()->setCornerRadius(13);
    logoImgV->setClipsToBounds(true);
    nameLabel = platform::UILabel::create();
    nameLabel->setFont(Keelbase::ThemeFont::BodyRegular());
    nameLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    lineV = platform::UIView::create();
    lineV->setBackgroundColor(Keelbase::ThemeView::seperator());
    for (const auto& view : std::initializer_list<platform::UIViewPtr>{logoImgV, nameLabel, lineV})
        contentView()->addSubview(view);
    constraints::makeConstraints(logoImgV, [&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(15);
        make.centerY().equalToSuperview();
        make.width().height().equalTo(26);
    });
    constraints::makeConstraints(nameLabel, [&](ConstraintMaker& make) {
        make.left().equalTo(constraints::of(logoImgV).right()).offset(10);
        make.right().equalToSuperview().offset(-10);
        make.centerY().equalToSuperview();
    });
    // The line starts under the name, not the picture: 15 + 26 + 10 = 51 points from the left.
    constraints::makeConstraints(lineV, [&](ConstraintMaker& make) {
        make.left().equalTo(constraints::of(nameLabel).left());
        make.right().bottom().equalToSuperview();
        make.height().equalTo(0.5);
    });
}

// The letter picture is made first because both branches use it: it goes along with the remote
// load, or is shown itself when the address is not usable. Cells are reused, so picture and name
// are set again on each call.
void EXShieldTC::configure(const EXRelationShip& user) {
    auto letter = Keelbase::getTextImage(shieldLetter(user.otcNickName), {13, 13}, Keelbase::ThemeLabel::colorDark(),
                                         Keelbase::ThemeFont::BodyBold());
    if (paymentImageAddress(user.image)) Keelbase::loadRemoteImage(*logoImgV, user.image, letter);
    else logoImgV->setImage(letter);
    nameLabel->setText(user.otcNickName);
}

// ---- List

std::shared_ptr<EXShieldingView> EXShieldingView::create() {
    // The object has to be owned by a shared_ptr before setup() calls shared_from_this().
    auto view = std::make_shared<EXShieldingView>();
    view->setup();
    return view;
}

void EXShieldingView::setup() {
    tableView = platform::UITableView::create(platform::CGRect{}, platform::UITableViewStyle::plain);
    tableView->setBackgroundColor(Keelbase::themeColor("bBg1"));
    tableView->separatorStyle = platform::UITableViewCellSeparatorStyle::none;
    auto self = std::static_pointer_cast<EXShieldingView>(shared_from_this());
    tableView->setDataSource(std::static_pointer_cast<platform::UITableViewDataSource>(self));
    tableView->setDelegate(std::static_pointer_cast<platform::UITableViewDelegate>(self));
    // The cell class has to be registered before the table first dequeues a row.
    EXBaseCell::registerIn<EXShieldTC>(*tableView);
    addSubview(tableView);
    // The view owns vm_ and vm_ stores these callbacks, so they hold the view weakly; a reply that
    // comes after the view is gone is dropped.
    std::weak_ptr<EXShieldingView> weak = self;
    vm_ = EXShieldingVm::create();
    // The reply replaces the whole list, so a repeated load can't leave duplicates of earlier
    // rows.
    vm_->onList = [weak](const std::vector<EXRelationShip>& list) {
        auto view = weak.lock();
        if (!view) return;
        view->tableViewRowDatas = list;
        Keelbase::setListLoad(*view->tableView, Keelbase::EXListLoad::answered);
        view->tableView->reloadData();
    };
    // Rows already shown are kept; the retry handler starts the same request again.
    vm_->onListLost = [weak] {
        auto view = weak.lock();
        if (!view) return;
        Keelbase::setListLoad(*view->tableView, Keelbase::EXListLoad::failed, [weak] {
            if (auto again = weak.lock()) again->loadBlacklist();
        });
    };
    // The row is looked up by user id, not by a remembered index, because the list may have
    // changed while the request was running. An id no longer in the list is ignored.
    vm_->onRemoved = [weak](const std::string& userId) {
        auto view = weak.lock();
        if (!view) return;
        auto& rows = view->tableViewRowDatas;
        const auto it =
            std::find_if(rows.begin(), rows.end(), [&](const EXRelationShip& r) { return r.userId == userId; });
        if (it == rows.end()) return;
        rows.erase(it);
        view->tableView->reloadData();
    };
    // Comes last so that the callbacks are in place before an answer can arrive.
    loadBlacklist();
}

void EXShieldingView::layoutSubviews() {
    platform::UIView::layoutSubviews();
    // The table has no constraints, so its frame has to follow the view's bounds on each layout.
    tableView->setFrame(bounds());
}

void EXShieldingView::loadBlacklist() {
    vm_->loadBlacklist();
}

// Sends nothing itself: only index 0 from the alert leads to the removal, and any other answer
// leaves the list alone. The callback keeps its own copy of the user, so a reload while the alert
// is open doesn't change who is removed.
void EXShieldingView::confirmRemove(const EXRelationShip& user) {
    auto alert = EXNormalAlert::create();
    alert->configTwoButtons(LanguageTools::getString("common_tip_removeBlackList"), "",
                            LanguageTools::getString("common_action_thinkAgain"),
                            LanguageTools::getString("common_text_btnConfirm"));
    std::weak_ptr<EXShieldingView> weak = std::static_pointer_cast<EXShieldingView>(shared_from_this());
    alert->alertCallback = [weak, user](int index) {
        if (index != 0) return;
        if (auto view = weak.lock()) view->removeFromBlacklist(user);
    };
    Keelbase::KeelbaseAlert::showAlert(alert, 20, false);
}

// The call's result is discarded and no row is touched here; the list changes in the onRemoved
// callback.
void EXShieldingView::removeFromBlacklist(const EXRelationShip& user) {
    (void)vm_->remove(user.userId);
}

platform::UITableViewCellPtr EXShieldingView::cellForRowAtIndexPath(platform::UITableView& table,
                                                                    const platform::NSIndexPath& indexPath) {
    auto cell = std::static_pointer_cast<EXShieldTC>(
        table.dequeueReusableCell(Keelbase::EXReusableView<EXShieldTC>::reuseIdentifier(), indexPath));
    const auto row = static_cast<std::size_t>(indexPath.row);
    // A row past the end leaves the cell unconfigured instead of reading outside the vector; a
    // negative row turns into a huge unsigned value and fails the same test.
    if (row < tableViewRowDatas.size()) cell->configure(tableViewRowDatas[row]);
    return cell;
}

std::shared_ptr<platform::UISwipeActionsConfiguration> EXShieldingView::trailingSwipeActionsConfigurationForRowAtIndexPath(
    platform::UITableView&, const platform::NSIndexPath& indexPath) {
    const auto row = static_cast<std::size_t>(indexPath.row);
    // Returning null means the row offers no swipe actions.
    if (indexPath.row < 0 || row >= tableViewRowDatas.size()) return nullptr;
    // Copied, so the action stays tied to this person even if rows move while the swipe is open.
    const auto user = tableViewRowDatas[row];
    std::weak_ptr<EXShieldingView> weak = std::static_pointer_cast<EXShieldingView>(shared_from_this());
    auto action = platform::UIContextualAction::create(
        platform::UIContextualAction::Style::normal, LanguageTools::getString("address_action_delete"),
        [weak, user](platform::UIContextualAction&, platform::UIView&, std::function<void(bool)> completion) {
            if (auto view = weak.lock()) view->confirmRemove(user);
            // Reports the swipe as handled once the alert has been asked for, without waiting for
            // the user's answer. The test matters because calling an empty std::function throws.
            if (completion) completion(true);
        });
    // The default grey is too pale under the white title.
    action->backgroundColor = Keelbase::ThemeLabel::colorLite();
    return platform::UISwipeActionsConfiguration::create({action});
}

// ---- Screen

const std::shared_ptr<EXShieldingView>& EXShieldingVC::mainView() {
    // setNavCustomV() and viewDidLoad() both need the view, so whichever runs first creates it,
    // and creating it also starts the first request.
    if (!mainView_) mainView_ = EXShieldingView::create();
    return mainView_;
}

void EXShieldingVC::setNavCustomV() {
    const auto& bar = navCustomView();
    bar->middleTitle()->setText(LanguageTools::getString("personal_text_blacklist"));
    setXscrollView(mainView()->tableView);
    setLastVC(true);
    bar->setBackgroundColor(Keelbase::ThemeView::bg());
}

void EXShieldingVC::viewDidLoad() {
    NavCustomVC::viewDidLoad();
    navCustomView()->setBackgroundColor(Keelbase::themeColor("bBg1"));
    const auto& content = contentView();
    const auto& list = mainView();
    content->addSubview(list);
    // The list has to be a subview already, since constraints between two views need a common
    // ancestor.
    constraints::makeConstraints(list, [&](ConstraintMaker& make) { make.edges().equalTo(content); });
    exEmptyDataSet(*list->tableView, [] { return Keelbase::EXEmptyDataSetAttributes{}; });
}

EXShieldEntity EXShieldEntity::fromDictionary(const platform::Value::Object& d) {
    // A record that can't be built becomes an empty entity, so the caller sees an empty list
    // rather than a failure.
    return makeRecord<EXShieldEntity>(d).value_or(EXShieldEntity{});
}

}  // namespace Tradehall
