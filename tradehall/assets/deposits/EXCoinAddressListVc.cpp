/*
 * Lists the saved addresses of one coin and lets the user pick, add or delete one. The address
 * book model does the loading and deleting, and its callbacks update the array that the table
 * methods read by row. A pick goes to the opener's callback and closes the screen. A delete runs
 * from the swipe through a confirmation to the model, and the row leaves only when the model
 * reports the deletion. Adding pushes the form screen, whose success callback loads the list
 * again.
 */
#include "tradehall/assets/deposits/EXCoinAddressListVc.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "tradehall/assets/deposits/EXCoinAddNewAddressVc.hpp"
#include "tradehall/assets/deposits/EXWalletSupport.hpp"
#include "tradehall/base/kit/views/alerts/EXNormalAlert.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"

namespace Tradehall {

namespace {
using constraints::ConstraintMaker;
using Keelbase::localized;
}  // namespace

// Use this instead of a bare make_shared: the labels and icon stay null until setup has run.
std::shared_ptr<EXAddressVerticalView> EXAddressVerticalView::create() {
    auto view = std::make_shared<EXAddressVerticalView>();
    view->setup();
    return view;
}

void EXAddressVerticalView::setup() {
    remarkLabel = walletLabel(Keelbase::ThemeFont::HeadBold(), Keelbase::ThemeLabel::colorLite());
    tagLabel = walletLabel(Keelbase::ThemeFont::BodyMedium(), Keelbase::ThemeLabel::colorMedium());
    addressLabel = walletLabel(Keelbase::ThemeFont::BodyMedium(), Keelbase::ThemeLabel::colorMedium());
    // Zero means no line limit, so a long address wraps instead of being cut off.
    addressLabel->setNumberOfLines(0);
    checkIcon = platform::UIImageView::create(Keelbase::UIImageTheme::themeImageNamed("assets_selected"));
    // A stack holds the two lines so that configure can take the tag out and the address closes
    // the gap without constraint changes.
    addressContainer = platform::UIStackView::create({addressLabel, tagLabel});
    addressContainer->setAxis(platform::UILayoutConstraintAxis::vertical);
    addressContainer->setSpacing(6);
    trustView = platform::UIView::create();
    trustView->setBackgroundColor(Keelbase::ThemeView::highlight15());
    trustView->layer()->setCornerRadius(2);
    trustView->setClipsToBounds(true);
    auto trustLabel = walletLabel(Keelbase::ThemeFont::MinimumRegular(), Keelbase::ThemeLabel::colorHighlight());
    trustLabel->setText(localized("common_text_already_trust"));
    trustView->addSubview(trustLabel);
    // The label's size plus 2 points on each side gives the badge its size; no width or height is
    // set for it.
    constraints::makeConstraints(trustLabel, [&](ConstraintMaker& make) { make.edges().equalToSuperview().inset(2); });
    for (const auto& view :
         std::initializer_list<platform::UIViewPtr>{remarkLabel, trustView, addressContainer, checkIcon})
        addSubview(view);
    constraints::makeConstraints(remarkLabel, [&](ConstraintMaker& make) { make.left().top().equalToSuperview(); });
    // Hung from the remark's right edge, so the badge moves along with the length of the remark.
    constraints::makeConstraints(trustView, [&](ConstraintMaker& make) {
        make.left().equalTo(constraints::of(remarkLabel).right()).offset(8);
        make.centerY().equalTo(constraints::of(remarkLabel).centerY());
    });
    constraints::makeConstraints(addressContainer, [&](ConstraintMaker& make) {
        make.left().equalToSuperview();
        make.top().equalTo(constraints::of(remarkLabel).bottom()).offset(8);
        // Ending 30 points short of the edge leaves room for the check icon: 18 points for the
        // icon and 12 between it and the text.
        make.right().equalToSuperview().offset(-30);
    });
    constraints::makeConstraints(checkIcon, [&](ConstraintMaker& make) {
        make.right().equalToSuperview();
        make.centerY().equalToSuperview();
        make.width().height().equalTo(18);
    });
}

EXAddressListCell::EXAddressListCell(const std::string& identifier)
    : platform::UITableViewCell(platform::UITableViewCellStyle::defaultStyle, identifier),
      verticalView(EXAddressVerticalView::create()),
      addressIcon(platform::UIImageView::create(Keelbase::UIImageTheme::themeImageNamed("assets_withdrawaladdress"))) {
    contentView()->setBackgroundColor(Keelbase::ThemeView::bg());
    contentView()->addSubview(addressIcon);
    contentView()->addSubview(verticalView);
    constraints::makeConstraints(addressIcon, [&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(16);
        make.top().equalToSuperview().offset(16);
        make.width().height().equalTo(20);
    });
    constraints::makeConstraints(verticalView, [&](ConstraintMaker& make) {
        // The icon covers 16 to 36 points from the left, so starting at 46 leaves a gap of 10.
        make.left().equalToSuperview().offset(46);
        make.right().equalToSuperview().offset(-16);
        make.top().equalToSuperview().offset(14);
        make.bottom().equalToSuperview().offset(-10);
    });
}

// Fills a cell that may have shown another record, so each part is set or reset on every call.
// "abc" shows one line, "abc_123" shows "abc" with "123" as its tag, and "a_b_c" shows the whole
// text with an empty tag.
void EXAddressListCell::configure(const AddressItem& saved) {
    item = saved;
    auto& v = *verticalView;
    const auto split = splitTaggedAddress(saved.address);
    // Tested by the underscore and not by the split result, because a text with several
    // underscores gives no split but still takes the tagged layout.
    const bool tagged = saved.address.find('_') != std::string::npos;
    if (!tagged) {
        // In UIKit, leaving the arrangement does not remove the label from the view tree. The
        // second call does, and the superview check in the other branch relies on it.
        v.addressContainer->removeArrangedSubview(v.tagLabel);
        v.tagLabel->removeFromSuperview();
        v.addressLabel->setText(saved.address);
    } else {
        // More than two parts is no tag: the whole text stays on the address line.
        v.addressLabel->setText(split ? split->address : saved.address);
        v.tagLabel->setText(split ? split->tag : std::string());
        // Puts the label back only when an earlier untagged record had taken it out of this reused
        // cell.
        if (!v.tagLabel->superview()) v.addressContainer->addArrangedSubview(v.tagLabel);
    }
    v.remarkLabel->setText(saved.label);
    v.trustView->setHidden(!saved.isTrust());
}

EXCoinAddressListVc::EXCoinAddressListVc()
    : addressTable(platform::UITableView::create()), addNewAddressButton(platform::UIButton::create()) {
    addressTable->separatorStyle = platform::UITableViewCellSeparatorStyle::none;
}

std::shared_ptr<EXNavigation> EXCoinAddressListVc::navigation() {
    if (!navigation_) {
        navigation_ =
            EXNavigation::create("", Keelbase::ThemeLabel::colorLite(), 18, addressTable, shared_from_this(), false);
        navigation_->setBackgroundColor(Keelbase::ThemeView::bg());
    }
    return navigation_;
}

void EXCoinAddressListVc::largeTitleValueChanged(platform::CGFloat height) {
    // Heights reported before viewDidLoad has made the constraint are ignored.
    if (topConstraint_) topConstraint_->updateOffset(height);
}

void EXCoinAddressListVc::viewDidLoad() {
    BaseVC::viewDidLoad();
    addNewAddressButton->setTitle(localized("address_action_addnewaddress"), platform::UIControlStateNormal);
    addNewAddressButton->setTitleColor(Keelbase::ThemeLabel::colorHighlight(), platform::UIControlStateNormal);
    addressTable->setBackgroundColor(Keelbase::ThemeView::bg());
    // The cell class has to be registered before the table asks for a row, because
    // cellForRowAtIndexPath dequeues by this identifier and casts the result without a check.
    addressTable->registerCell(
        EXAddressListCell::kIdentifier,
        [](const std::string& id) -> platform::UITableViewCellPtr { return std::make_shared<EXAddressListCell>(id); });
    auto self = std::static_pointer_cast<EXCoinAddressListVc>(shared_from_this());
    addressTable->setDataSource(std::static_pointer_cast<platform::UITableViewDataSource>(self));
    addressTable->setDelegate(std::static_pointer_cast<platform::UITableViewDelegate>(self));
    auto bar = navigation();
    bar->middleTitle()->setText(coinSymbol + " " + localized("common_text_address"));
    view()->addSubview(addressTable);
    view()->addSubview(addNewAddressButton);
    // Comes after the table so that the bar lies above the rows scrolling under it.
    view()->addSubview(bar);
    // Large title while the list rests at its top; the bar sizes itself.
    bar->setNavtype(NavType::list);
    // Only this edge is kept, since it is the one that follows the title's height; the remaining
    // edges stay fixed.
    topConstraint_ = constraints::makeConstraints(addressTable, [&](ConstraintMaker& make) {
                         make.top().equalToSuperview().offset(bar->fullHeight());
                     }).front();
    constraints::makeConstraints(addressTable, [&](ConstraintMaker& make) {
        make.left().right().equalToSuperview();
        make.bottom().equalTo(constraints::of(addNewAddressButton).top());
    });
    constraints::makeConstraints(addNewAddressButton, [&](ConstraintMaker& make) {
        make.left().right().equalToSuperview();
        make.height().equalTo(50);
        make.bottom().equalToSuperview().offset(-EXAppUIDefines::bottomSafeAreaInset());
    });
    // The button belongs to the screen and keeps this handler, so it must not hold the screen
    // strongly.
    std::weak_ptr<EXCoinAddressListVc> weak = self;
    addNewAddressButton->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto s = weak.lock()) s->openAddNewAddress();
        },
        platform::UIControlEventTouchUpInside);
    loadAddressList();
    exEmptyDataSet(*addressTable, [] {
        return Keelbase::EXEmptyDataSetAttributes{
            {Keelbase::EXEmptyDataSetAttributeKeyType::verticalOffset, platform::CGFloat(0)}};
    });
}

// The return value is dropped because the addresses arrive through onAddresses. Called when the
// view loads and again after an address has been added.
void EXCoinAddressListVc::loadAddressList() { (void)book()->load(coinSymbol); }

// Creates the model and its callbacks on first use, when shared_from_this is available. Reach the
// model through here, as book_ is null until then.
const std::shared_ptr<EXAddressBookVm>& EXCoinAddressListVc::book() {
    if (!book_) {
        book_ = EXAddressBookVm::create();
        std::weak_ptr<EXCoinAddressListVc> weak = std::static_pointer_cast<EXCoinAddressListVc>(shared_from_this());
        book_->onAddresses = [weak](const std::vector<AddressItem>& list) {
            auto self = weak.lock();
            if (!self) return;
            // The reply replaces the whole array, and the reload follows at once so that the
            // table's row count matches it.
            self->addressDatasource = list;
            self->addressTable->reloadData();
        };
        book_->onDeleted = [weak](const std::string& id) {
            if (auto self = weak.lock()) self->removeDeletedAddress(id);
        };
    }
    return book_;
}

std::optional<platform::CGFloat> EXCoinAddressListVc::heightForRowAtIndexPath(platform::UITableView&,
                                                                              const platform::NSIndexPath&) {
    // The height depends on the coin and not on the record: 22 extra points for the tag line,
    // which a record without a tag gets as well.
    return coinNeedsTag(coinSymbol) ? 99 : 77;
}

platform::UITableViewCellPtr EXCoinAddressListVc::cellForRowAtIndexPath(platform::UITableView& table,
                                                                        const platform::NSIndexPath& indexPath) {
    auto cell = std::static_pointer_cast<EXAddressListCell>(
        table.dequeueReusableCell(EXAddressListCell::kIdentifier, indexPath));
    // The table must receive a cell even for a row outside the list, so the dequeued one is
    // returned without being configured.
    if (indexPath.row < 0 || static_cast<std::size_t>(indexPath.row) >= addressDatasource.size()) return cell;
    const auto& saved = addressDatasource[static_cast<std::size_t>(indexPath.row)];
    cell->configure(saved);
    // The tick compares address text, not ids, and without a selected item no row has one. Set on
    // each pass because a reused cell keeps its previous state.
    cell->verticalView->checkIcon->setHidden(!(selectAddressItem && selectAddressItem->address == saved.address));
    return cell;
}

void EXCoinAddressListVc::didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) {
    if (indexPath.row < 0 || static_cast<std::size_t>(indexPath.row) >= addressDatasource.size()) return;
    // A copy, so the record stays valid if the callback leads to a change in the array.
    const auto chosen = addressDatasource[static_cast<std::size_t>(indexPath.row)];
    if (onAddressItemCallback) onAddressItemCallback(chosen);
    // The opener has the choice before the screen starts to close.
    if (auto nav = navigationController()) nav->popViewControllerAnimated(true);
}

std::shared_ptr<platform::UISwipeActionsConfiguration>
EXCoinAddressListVc::trailingSwipeActionsConfigurationForRowAtIndexPath(platform::UITableView&,
                                                                        const platform::NSIndexPath& indexPath) {
    // Returning null gives a row outside the list no swipe actions.
    if (indexPath.row < 0 || static_cast<std::size_t>(indexPath.row) >= addressDatasource.size()) return nullptr;
    // The handler runs later than this call. Holding the record itself, not its row, makes the
    // deletion hit the swiped address even if the list was reloaded in between.
    const auto saved = addressDatasource[static_cast<std::size_t>(indexPath.row)];
    std::weak_ptr<EXCoinAddressListVc> weak = std::static_pointer_cast<EXCoinAddressListVc>(shared_from_this());
    auto action = platform::UIContextualAction::create(
        platform::UIContextualAction::Style::destructive, localized("address_action_delete"),
        [weak, saved](platform::UIContextualAction&, platform::UIView&, std::function<void(bool)> completion) {
            if (auto self = weak.lock()) self->confirmDelete(saved);
            // Ends the swipe straight away without waiting for the alert's answer; the row itself
            // goes later, in removeDeletedAddress.
            if (completion) completion(true);
        });
    return platform::UISwipeActionsConfiguration::create({action});
}

void EXCoinAddressListVc::confirmDelete(const AddressItem& item) {
    auto alert = EXNormalAlert::create();
    alert->configTwoButtons(localized("common_text_tip"), localized("common_text_confirmDelete"),
                            localized("common_text_btnCancel"), localized("common_text_btnConfirm"));
    std::weak_ptr<EXCoinAddressListVc> weak = std::static_pointer_cast<EXCoinAddressListVc>(shared_from_this());
    // The alert needs only the id, which stays correct however the rows move while it is open.
    const std::string id = item.id;
    alert->alertCallback = [weak, id](int index) {
        // Only index 0 goes on to delete; any other answer leaves the address alone.
        if (index != 0) return;
        // The empty map means that this path sends no verification codes with the deletion.
        if (auto self = weak.lock()) self->deleteAddress({}, id);
    };
    Keelbase::KeelbaseAlert::showAlert(alert, 20, false);
}

void EXCoinAddressListVc::deleteAddress(const std::map<std::string, std::string>& codes, const std::string& id) {
    // Nothing is removed from the array here, so a deletion that is never reported back leaves the
    // row in place.
    book()->remove(id, codes);
}

void EXCoinAddressListVc::removeDeletedAddress(const std::string& id) {
    const auto it = std::find_if(addressDatasource.begin(), addressDatasource.end(),
                                 [&](const AddressItem& a) { return a.id == id; });
    // The id may be gone already, for instance after a reload that no longer contains it; then
    // neither the opener nor the table is told.
    if (it == addressDatasource.end()) return;
    // Copied before the erase, which invalidates the iterator, because the callback still needs
    // the full record.
    const AddressItem deleted = *it;
    addressDatasource.erase(it);
    // By now the array no longer holds the record, so an opener that looks at it sees the list
    // after the deletion.
    if (onAddressDeleteCallback) onAddressDeleteCallback(deleted);
    addressTable->reloadData();
}

void EXCoinAddressListVc::openAddNewAddress() {
    auto add = EXCoinAddNewAddressVc::create();
    // Both names are set before the push, because the form reads them while its view loads.
    add->coinSymbol = coinSymbol;
    add->mainChainName = mainChainName;
    std::weak_ptr<EXCoinAddressListVc> weak = std::static_pointer_cast<EXCoinAddressListVc>(shared_from_this());
    // Loading again fetches the new entry from the model instead of inserting it by hand. The weak
    // capture lets this list be destroyed while the form is still open.
    add->onAddressSuccessed = [weak] {
        if (auto self = weak.lock()) self->loadAddressList();
    };
    if (auto nav = navigationController()) nav->pushViewController(add, true);
}

}  // namespace Tradehall
