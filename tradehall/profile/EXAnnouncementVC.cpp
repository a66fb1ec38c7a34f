/*
 * Shows a paged list of notices and, on a tap, one notice as HTML in a web screen. The list view
 * reads its rows through pages, a reference into its model, which calls onRows when rows have
 * changed and onSettled when the pull controls may be updated. The first load and the pulls go
 * through loadNotices. A tap fills the detail screen's entity before pushing it, because that
 * screen reads it while loading.
 */
#include "tradehall/profile/EXAnnouncementVC.hpp"

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/LanguageHandler.hpp"
#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/lists/PagerPulls.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/foundation/URL.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/kit/orders/EXOrderPaging.hpp"
#include "tradehall/base/kit/screens/NavCustomView.hpp"
#include "tradehall/profile/EXAppMailVC.hpp"
#include "tradehall/profile/EXProfileNavigation.hpp"

namespace Tradehall {

// --- EXAnnouncementTC ---

EXAnnouncementTC::EXAnnouncementTC(platform::UITableViewCellStyle style, std::string reuseIdentifier)
    : platform::UITableViewCell(style, std::move(reuseIdentifier)) {
    setBackgroundColor(Keelbase::UIColorEx().bBg1());
    contentView()->setBackgroundColor(Keelbase::UIColorEx().bBg1());
    selectionStyle = platform::UITableViewCellSelectionStyle::none;
    nameLabel = platform::UILabel::create();
    nameLabel->setFont(Keelbase::ThemeFont::BodyRegular());
    nameLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    timeLabel = platform::UILabel::create();
    timeLabel->setFont(Keelbase::ThemeFont::SecondaryRegular());
    timeLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    rightImgV = platform::UIImageView::create(Keelbase::UIImageTheme::themeImageNamed("transaction_enter"));
    lineV = platform::UIView::create();
    lineV->setBackgroundColor(Keelbase::ThemeView::seperator());
    contentView()->addSubview(nameLabel);
    contentView()->addSubview(timeLabel);
    contentView()->addSubview(rightImgV);
    contentView()->addSubview(lineV);
}

void EXAnnouncementTC::layoutSubviews() {
    platform::UITableViewCell::layoutSubviews();
    const auto size = contentView()->bounds().size;
    // The arrow is 7 by 10 and centred on the title's 20 point line: 13 + (20 - 10) / 2 = 18.
    rightImgV->setFrame({size.width - 15 - 7, 13 + 5, 7, 10});
    // Leaves out both margins of 15, the arrow and a gap of 10: a row 375 wide gives the text 328.
    const platform::CGFloat textWidth = size.width - 15 - 7 - 10 - 15;
    nameLabel->setFrame({15, 13, textWidth, 20});
    timeLabel->setFrame({15, 13 + 20 + 8, textWidth, 14});
    // In a row of 68 the title ends at 33, the time runs from 41 to 55 and this line starts at
    // 67.5.
    lineV->setFrame({15, size.height - 0.5, size.width - 15, 0.5});
}

// --- EXAnnouncementView ---

std::shared_ptr<EXAnnouncementView> EXAnnouncementView::create() {
    auto view = std::make_shared<EXAnnouncementView>();
    view->tableView_ = makeOrderTable<EXAnnouncementTC>(view);
    view->addSubview(view->tableView_);
    // The view holds the model and the model holds these callbacks, so a shared pointer in them
    // would be a cycle and neither would be freed.
    std::weak_ptr<EXAnnouncementView> weak = view;
    view->vm->onRows = [weak] {
        if (auto self = weak.lock()) self->tableView_->reloadData();
    };
    view->vm->onSettled = [weak] {
        if (auto self = weak.lock()) Keelbase::settlePagerPulls(*self->tableView_, self->pages);
    };
    Keelbase::attachPagerPulls(*view->tableView_, weak, &EXAnnouncementView::loadNotices);
    // Comes last, so that the table, the callbacks and the pulls are in place before a reply can
    // land.
    view->loadNotices(true);
    return view;
}

void EXAnnouncementView::loadNotices(bool fromStart) {
    vm->loadNotices(fromStart);
}

void EXAnnouncementView::layoutSubviews() {
    tableView_->setFrame(bounds());
}

platform::UITableViewCellPtr EXAnnouncementView::cellForRowAtIndexPath(platform::UITableView& table,
                                                                       const platform::NSIndexPath& indexPath) {
    auto cell =
        std::static_pointer_cast<EXAnnouncementTC>(table.dequeueReusableCell(EXAnnouncementTC::kIdentifier, indexPath));
    const auto& notice = pages.rows[static_cast<std::size_t>(indexPath.row)];
    // afterFill has already turned timeLong into display text, so it is shown as it stands.
    cell->timeLabel->setText(notice.timeLong);
    cell->nameLabel->setText(notice.title);
    return cell;
}

void EXAnnouncementView::didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) {
    const auto i = static_cast<std::size_t>(indexPath.row);
    // A refresh can leave fewer rows than before; an index past the end is ignored, not read.
    if (i >= pages.rows.size()) return;
    auto detail = EXAnnouncementDetailsVC::create();
    // This is a copy, so a later refresh of the list does not change the notice that is open.
    detail->entity = pages.rows[i];
    pushFrom(*this, detail);
}

// --- EXAnnouncementVC ---

void EXAnnouncementVC::setNavCustomV() {
    setTitle(Keelbase::localized("personal_text_notice"), nullptr, nullptr);
    setXscrollView(mainView()->tableView());
}

// --- EXAnnouncementDetailsVC ---

std::string EXAnnouncementDetailsVC::detailAddress(const std::string& id, bool night, const std::string& lan) {
    // The host and path are simply joined, so the slash between them has to come from the host
    // text.
    auto base = platform::URL::parse(EXNetworkDoctor::shared()->appApihost + "notice/detail");
    // A host that does not parse gives an empty address, which viewDidLoad takes as a reason to
    // send no request.
    if (!base) return "";
    // For id 12 at night in "en" the query carries id=12, dayType=1 and lan=en; by day dayType is
    // 0.
    return base->appendingQueryItems({{"id", id}, {"dayType", night ? "1" : "0"}, {"lan", lan}}).string();
}

void EXAnnouncementDetailsVC::setNavCustomV() {
    // The base goes first, so that the style, title and colour below are set over its own.
    WebVC::setNavCustomV();
    setNavtype(NavType::listtitle);
    setTitle(Keelbase::localized("personal_text_notice"), nullptr, nullptr);
    navCustomView()->setBackgroundColor(Keelbase::ThemeView::bg());
}

void EXAnnouncementDetailsVC::viewDidLoad() {
    WebVC::viewDidLoad();
    view()->setBackgroundColor(platform::UIColor::clearColor());
    // The entity must be filled before the view loads: its title and id are read here once, and a
    // later change would not show.
    setTitle(entity.title, nullptr, nullptr);
    const auto address = detailAddress(entity.id, Keelbase::EXThemeManager::isNight(Keelbase::UIColorEx::global),
                                       Keelbase::LanguageHandler::priviatePhoneLanguage());
    if (address.empty()) return;
    // The request is a static call that this screen does not own, so it may answer after the
    // screen has closed; the weak pointer then drops the reply.
    std::weak_ptr<EXAnnouncementDetailsVC> weak = std::static_pointer_cast<EXAnnouncementDetailsVC>(shared_from_this());
    EXAnnouncementVm::requestDetailHtml(address, [weak](const std::string& html) {
        // Text that is no address shows as a document of its own, here without scripts.
        if (auto self = weak.lock()) self->loadUrl(html, {});
    });
}

}  // namespace Tradehall
