/*
 * Shows help articles grouped by category, opens one in a web page, and offers a customer service
 * button when the configuration allows it. Each category is a table section whose header toggles
 * its rows, and the expanded state lives in the session record, so toggling flips the record and
 * reloads the table. A chosen article is handed to the detail screen, which asks for the help site
 * and loads the article's address only if that site passes the exchange check.
 */
#include "tradehall/profile/EXHelpVC.hpp"

#include <cmath>

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/foundation/URL.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/kit/screens/NavCustomView.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"
#include "tradehall/base/kit/web/EXExchangeAddress.hpp"
#include "tradehall/base/kit/web/EXZenDeskManger.hpp"
#include "tradehall/profile/EXProfileNavigation.hpp"

namespace Tradehall {

// --- EXHelpTC ---

EXHelpTC::EXHelpTC(platform::UITableViewCellStyle style, std::string reuseIdentifier)
    : platform::UITableViewCell(style, std::move(reuseIdentifier)) {
    setBackgroundColor(Keelbase::UIColorEx().bBg1());
    contentView()->setBackgroundColor(Keelbase::UIColorEx().bBg1());
    selectionStyle = platform::UITableViewCellSelectionStyle::none;
    nameLabel = platform::UILabel::create();
    nameLabel->setFont(Keelbase::ThemeFont::BodyRegular());
    nameLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    rightV = platform::UIImageView::create(Keelbase::UIImageTheme::themeImageNamed("transaction_enter"));
    rightV->setContentMode(platform::UIViewContentMode::scaleAspectFit);
    lineV = platform::UIView::create();
    lineV->setBackgroundColor(Keelbase::ThemeView::seperator());
    button = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    // The button covers the whole cell. It stays off in article rows so that taps reach the
    // table's selection, and is turned on only for category headers.
    button->setUserInteractionEnabled(false);
    contentView()->addSubview(nameLabel);
    contentView()->addSubview(rightV);
    contentView()->addSubview(lineV);
    contentView()->addSubview(button);
}

void EXHelpTC::layoutSubviews() {
    platform::UITableViewCell::layoutSubviews();
    const auto size = contentView()->bounds().size;
    rightV->setFrame({size.width - 15 - 10, size.height / 2 - 5, 10, 10});
    nameLabel->setFrame(
        {inset, size.height / 2 - 10, std::max<platform::CGFloat>(0, size.width - 25 - 10 - inset), 20});
    lineV->setFrame({inset, size.height - 0.5, size.width - inset, 0.5});
    button->setFrame(contentView()->bounds());
}

// --- EXHelpView ---

std::shared_ptr<EXHelpView> EXHelpView::create() {
    // The view must already be held by a shared pointer here: the table takes weak references to
    // it, and loadHelp calls shared_from_this, which would fail inside a constructor.
    auto view = std::make_shared<EXHelpView>();
    view->tableView_ = platform::UITableView::create({}, platform::UITableViewStyle::grouped);
    view->tableView_->setDataSource(std::weak_ptr<platform::UITableViewDataSource>(view));
    view->tableView_->setDelegate(std::weak_ptr<platform::UITableViewDelegate>(view));
    view->tableView_->separatorStyle = platform::UITableViewCellSeparatorStyle::none;
    view->tableView_->setBackgroundColor(Keelbase::UIColorEx().bBg1());
    view->tableView_->registerClass<EXHelpTC>(EXHelpTC::kIdentifier);
    view->helpBtn = EXButton::create();
    view->helpBtn->layer()->setCornerRadius(4);
    view->helpBtn->setSelectStyle(EXButtonStyles::defultColor);
    view->helpBtn->setTitle(Keelbase::localized("personal_text_onlineservice"), platform::UIControlStateNormal);
    std::weak_ptr<EXHelpView> weak = view;
    view->helpBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->clickhelpBtn();
        },
        platform::UIControlEventTouchUpInside);
    const auto& config = EXAppConfigManager::shared()->cfgModel();
    // Either a service address or the flag "1" is enough to offer the button. The answer is read
    // once at creation and reused by layoutSubviews, so a later configuration change does not show
    // up in this view.
    view->offersService_ = !config.online_service_url.empty() || config.online_service_config == "1";
    view->helpBtn->setHidden(!view->offersService_);
    view->empty = Keelbase::EXBaseView::create<Keelbase::EXComEmptyView>(
        platform::CGRect{0, 0, 200, Keelbase::EXComEmptyView::getHeight()});
    // Hidden at first, so an empty list is not announced before the first reply has come.
    view->empty->setHidden(true);
    view->addSubview(view->tableView_);
    view->addSubview(view->helpBtn);
    view->addSubview(view->empty);
    view->loadHelp();
    view->pager_.attach(
        *view->tableView_,
        [weak] {
            if (auto self = weak.lock()) self->loadHelp();
        },
        nullptr);
    return view;
}

// Called after each outcome, so the empty view is visible only while there are no categories,
// whether the load was answered or failed.
void EXHelpView::showEmptyWhenNone() {
    empty->setHidden(!tableViewSessionDatas.empty());
}

void EXHelpView::loadHelp() {
    // The requests can outlast the screen, and the retry and refresh actions are stored by objects
    // the view owns, so all of them hold it weakly.
    std::weak_ptr<EXHelpView> weak = std::static_pointer_cast<EXHelpView>(shared_from_this());
    vm_->loadHelp(
        [weak](std::optional<std::vector<EXHelpEntitySession>> sessions) {
            auto self = weak.lock();
            if (!self) return;
            // Fresh records: every category starts collapsed again.
            if (sessions) self->tableViewSessionDatas = std::move(*sessions);
            self->empty->showLoad(Keelbase::EXListLoad::answered);
            self->showEmptyWhenNone();
            self->tableView_->reloadData();
            self->pager_.endRefreshing();
        },
        [weak] {
            auto self = weak.lock();
            if (!self) return;
            self->pager_.endRefreshing();
            // The failure state carries a retry that calls loadHelp again. Categories from an
            // earlier load stay on screen, and the empty view with its retry then remains hidden.
            self->empty->showLoad(Keelbase::EXListLoad::failed, [weak] {
                if (auto again = weak.lock()) again->loadHelp();
            });
            self->showEmptyWhenNone();
        });
}

void EXHelpView::toggle(int section) {
    // The section comes from a header button's tag, which may have been set before a reload
    // shortened the list, so an index outside the current list is ignored.
    if (section < 0 || static_cast<std::size_t>(section) >= tableViewSessionDatas.size()) return;
    auto& session = tableViewSessionDatas[static_cast<std::size_t>(section)];
    session.expand = !session.expand;
    tableView_->reloadData();
}

void EXHelpView::clickhelpBtn() {
    EXZenDeskManger::openCustomerService();
}

void EXHelpView::layoutSubviews() {
    const auto size = bounds().size;
    // Without the service button its height is 0 and the table takes the space. For a height of
    // 700 and a bottom inset of 34, the button starts at 700 - 30 - 34 - 44 = 592, or at 636 when
    // it is not offered, and the table ends there.
    const platform::CGFloat buttonHeight = offersService_ ? 44 : 0;
    const platform::CGFloat buttonY = size.height - 30 - EXAppUIDefines::bottomSafeAreaInset() - buttonHeight;
    helpBtn->setFrame({15, buttonY, size.width - 30, buttonHeight});
    tableView_->setFrame({0, 0, size.width, buttonY});
    const auto emptyHeight = Keelbase::EXComEmptyView::getHeight();
    empty->setFrame({(size.width - 200) / 2, (size.height - emptyHeight) / 2, 200, emptyHeight});
}

int EXHelpView::numberOfRowsInSection(platform::UITableView&, int section) {
    const auto& session = tableViewSessionDatas[static_cast<std::size_t>(section)];
    // A collapsed category reports no rows, which is all it takes to hide its articles; the
    // records stay in memory for the next toggle.
    return session.expand ? static_cast<int>(session.cmsArticleList.size()) : 0;
}

std::shared_ptr<platform::UIView> EXHelpView::viewForHeaderInSection(platform::UITableView& table, int section) {
    // A fresh header each time, so its button never gathers a second action.
    auto cell = std::make_shared<EXHelpTC>(platform::UITableViewCellStyle::defaultStyle, EXHelpTC::kIdentifier);
    const auto& session = tableViewSessionDatas[static_cast<std::size_t>(section)];
    cell->nameLabel->setText(session.articleTypeName);
    cell->nameLabel->setFont(Keelbase::ThemeFont::BodyMedium());
    cell->inset = 15;
    cell->rightV->setHidden(false);
    // A quarter turn points the arrow downwards while the category is open. Since toggle reloads
    // the table, a header only has to draw the state it is built with.
    cell->rightV->setTransform(session.expand ? platform::CGAffineTransform::rotation(M_PI / 2)
                                              : platform::CGAffineTransform::identity());
    // The tag carries the section to the tap handler, which passes it on to toggle.
    cell->button->setTag(section);
    cell->button->setUserInteractionEnabled(true);
    std::weak_ptr<EXHelpView> weak = std::static_pointer_cast<EXHelpView>(shared_from_this());
    cell->button->addTarget(
        [weak](platform::UIControl& sender, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->toggle(sender.tag());
        },
        platform::UIControlEventTouchUpInside);
    // The header is built by hand rather than dequeued, so it gets its frame here, after the inset
    // that its layout reads.
    cell->setFrame({0, 0, table.bounds().size.width, kRowHeight});
    return cell;
}

std::shared_ptr<platform::UIView> EXHelpView::viewForFooterInSection(platform::UITableView&, int) {
    auto footer = platform::UIView::create();
    footer->setBackgroundColor(Keelbase::UIColorEx().bBg1());
    return footer;
}

platform::UITableViewCellPtr EXHelpView::cellForRowAtIndexPath(platform::UITableView& table,
                                                               const platform::NSIndexPath& indexPath) {
    auto cell = std::static_pointer_cast<EXHelpTC>(table.dequeueReusableCell(EXHelpTC::kIdentifier, indexPath));
    const auto& article = tableViewSessionDatas[static_cast<std::size_t>(indexPath.section)]
                              .cmsArticleList[static_cast<std::size_t>(indexPath.row)];
    cell->nameLabel->setText(article.title);
    cell->nameLabel->setFont(Keelbase::ThemeFont::BodyRegular());
    // Articles are indented twice as far as their category's 15. Font, inset, arrow and button are
    // set on every pass because the cell may be a reused one.
    cell->inset = 30;
    cell->rightV->setHidden(true);
    cell->button->setUserInteractionEnabled(false);
    return cell;
}

void EXHelpView::didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) {
    const auto& articles = tableViewSessionDatas[static_cast<std::size_t>(indexPath.section)].cmsArticleList;
    const auto row = static_cast<std::size_t>(indexPath.row);
    // A tap can refer to a row that a reload has since removed; such a tap opens nothing.
    if (row >= articles.size()) return;
    auto detail = EXHelpDetailVC::create();
    // The article is copied before the push, because the detail screen needs its fileName to build
    // the address, and the copy stays valid if the list is reloaded meanwhile.
    detail->entity = articles[row];
    pushFrom(*this, detail);
}

// --- EXHelpVC ---

void EXHelpVC::setNavCustomV() {
    setTitle(Keelbase::localized("personal_text_helpcenter"), nullptr, nullptr);
    // The navigation bar is given the same table that shows the categories, reached through the
    // main view.
    setXscrollView(mainView()->tableView());
}

void EXHelpVC::viewDidLoad() {
    EXMainViewVC::viewDidLoad();
    navCustomView()->setBackgroundColor(Keelbase::UIColorEx().bBg1());
}

// --- EXHelpDetailVC ---

std::optional<std::string> EXHelpDetailVC::articleAddress(const std::string& siteBase, const std::string& fileName) {
    // A site the configuration may point anywhere gets the article only when
    // it is the exchange's own, over https.
    if (!isExchangeAddress(siteBase)) return std::nullopt;
    // The check above runs on the configured base before anything is built from it. A base that
    // cannot be parsed also gives no address, so the caller has a single empty case to handle. For
    // a file "a1" the query names id a1 and type cms.
    auto site = platform::URL::parse(siteBase + "/noticeDetail");
    if (!site) return std::nullopt;
    return site->appendingQueryItems({{"id", fileName}, {"type", "cms"}}).string();
}

void EXHelpDetailVC::setNavCustomV() {
    // The base sets up its bar first, so the type and colour chosen here are applied on top of it.
    WebVC::setNavCustomV();
    setNavtype(NavType::listtitle);
    navCustomView()->setBackgroundColor(Keelbase::ThemeView::bg());
}

void EXHelpDetailVC::viewDidLoad() {
    WebVC::viewDidLoad();
    // Asked for only after the base web screen has loaded, since the answer goes to loadUrl. The
    // entity must be set by then too.
    getData();
    setTitle(Keelbase::localized("personal_text_helpcenter"), nullptr, nullptr);
    view()->setBackgroundColor(platform::UIColor::clearColor());
}

void EXHelpDetailVC::getData() {
    std::weak_ptr<EXHelpDetailVC> weak = std::static_pointer_cast<EXHelpDetailVC>(shared_from_this());
    EXHelpVm::requestHelpSite([weak](const std::string& site) {
        auto self = weak.lock();
        if (!self) return;
        // The entity is read when the site arrives, not when it is asked for. If articleAddress
        // refuses the site, nothing is loaded, and a reply after the screen has gone is dropped
        // above.
        if (auto address = articleAddress(site, self->entity.fileName)) self->loadUrl(*address, {});
    });
}

}  // namespace Tradehall
