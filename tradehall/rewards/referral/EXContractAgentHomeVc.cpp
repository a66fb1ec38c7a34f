/*
 * Runs a grouped table whose sections depend on the user's agent role, under a banner header and a
 * clear navigation bar. viewDidLoad() wires up the views and ends in loadAgentData(), which a
 * login notification runs again. That method shows the stored link and code first, then asks the
 * view model for the page configuration and, when the app configuration allows it, for the role
 * and figures. Each reply is stored in a field and followed by a table reload, and the table
 * methods read just those fields. sections() decides the layout for all of them, so a change to
 * stateModel needs a reload.
 */
#include "tradehall/rewards/referral/EXContractAgentHomeVc.hpp"

#include <algorithm>
#include <charconv>

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/extensions/RepeatButton.hpp"
#include "keelbase/ui/extensions/UIImageViewEx.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIScreen.hpp"
#include "swap/models/EXSTools.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/core/services/EXRedPacketFormScreens.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/safety/EXOTCSafetyCheckVm.hpp"
#include "tradehall/base/kit/views/EXSetTC.hpp"
#include "tradehall/base/kit/web/WebVC.hpp"
#include "tradehall/rewards/referral/EXContractAgentHeader.hpp"
#include "tradehall/rewards/referral/EXContractAgentInfoCell.hpp"
#include "tradehall/rewards/referral/EXInvitationDetailVC.hpp"

namespace Tradehall {

namespace {

constexpr platform::CGFloat kInviteRowHeight = 159;
constexpr platform::CGFloat kContractRowHeight = 216;
constexpr platform::CGFloat kGapHeight = 10;
constexpr platform::CGFloat kTitleHeaderHeight = 52;

// A whole decimal number within 64 bits, optionally signed.
std::optional<long long> agentUid(const std::string& text) {
    long long value = 0;
    const char* begin = text.data();
    // std::from_chars takes a minus sign but no plus, so a leading plus is stepped over here.
    if (!text.empty() && text[0] == '+') ++begin;
    const auto [end, ec] = std::from_chars(begin, text.data() + text.size(), value);
    // The whole text must be used up: "12a" stops early, "+" leaves no digits, and a value beyond
    // 64 bits sets ec. Each of these gives no uid.
    if (text.empty() || begin == text.data() + text.size() || ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Drops the spaces and returns the shortened text if it has both a scheme and a host. A bare path
// such as "img/a.png" gives nothing, so callers need no check of their own.
std::optional<std::string> agentAddress(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    const auto url = platform::URL::parse(text);
    if (!url || url->scheme().empty() || url->host().empty()) return std::nullopt;
    return text;
}

std::shared_ptr<platform::UIView> agentGap(platform::CGFloat height) {
    auto gap = platform::UIView::create({0, 0, platform::UIScreen::mainScreen().bounds().size.width, height});
    gap->setBackgroundColor(Keelbase::ThemeView::seperator()->colorWithAlphaComponent(0.25));
    return gap;
}

}  // namespace

std::shared_ptr<EXNavigation> EXContractAgentHomeVc::navigation() {
    // Built on first use, and it builds the table too, because the bar is given the table.
    // shared_from_this() needs the screen to be held by a shared_ptr already, so this can't run
    // from the constructor.
    if (!navigation_) {
        navigation_ = EXNavigation::create("", Keelbase::ThemeLabel::colorLite(), 18, agentTable(), shared_from_this(),
                                           false);
        // The app's own back arrow (the futures kit has none of that name, and
        // its button would draw nothing), white on the page's blue header.
        navigation_->popBtn()->setImage(
            Keelbase::UIImageTheme::themeImageNamed("public_return")->withTintColor(platform::UIColor::whiteColor()),
            platform::UIControlStateNormal);
        navigation_->setBackgroundColor(platform::UIColor::clearColor());
        navigation_->setNavtype(NavType::normal);
    }
    return navigation_;
}

const std::shared_ptr<platform::UITableView>& EXContractAgentHomeVc::agentTable() {
    if (!agentTable_) {
        agentTable_ = platform::UITableView::create({}, platform::UITableViewStyle::grouped);
        agentTable_->setBackgroundColor(Keelbase::UIColorEx().named("bBg1"));
        agentTable_->separatorStyle = platform::UITableViewCellSeparatorStyle::none;
        agentTable_->registerClass<EXContractAgentInfoCell>(EXContractAgentInfoCell::kIdentifier);
        agentTable_->registerClass<EXInvitationInfoTableViewCell>(EXInvitationInfoTableViewCell::kIdentifier);
    }
    return agentTable_;
}

const std::shared_ptr<EXContractAgentHeader>& EXContractAgentHomeVc::agentHeader() {
    if (!agentHeader_) {
        // The height here is a starting value; viewDidLoad() replaces it once the steps have been
        // measured.
        agentHeader_ = EXContractAgentHeader::create(
            {0, 0, platform::UIScreen::mainScreen().bounds().size.width, kHeaderFrameHeight});
    }
    return agentHeader_;
}

void EXContractAgentHomeVc::viewDidLoad() {
    BaseVC::viewDidLoad();
    auto bar = navigation();
    auto self = std::static_pointer_cast<EXContractAgentHomeVc>(shared_from_this());
    // A login ends in loadAgentData() again, which is how the page fills after it had to ask for
    // one.
    platform::NotificationCenter::defaultCenter().addObserver<EXContractAgentHomeVc>(
        self, BusinessTools::kLoginSuccess, [](EXContractAgentHomeVc& vc, const platform::Notification&) {
            vc.loginSuccess();
        });
    const auto& table = agentTable();
    table->setDataSource(std::static_pointer_cast<platform::UITableViewDataSource>(self));
    table->setDelegate(std::static_pointer_cast<platform::UITableViewDelegate>(self));
    view()->addSubview(table);
    constraints::makeConstraints(table, [](constraints::ConstraintMaker& make) { make.edges().equalToSuperview(); });
    auto header = agentHeader();
    header->layoutIfNeeded();
    // The header ends 10 points below the steps: a row 90 points high gives 329 + 90 + 10 = 429.
    // The frame is set before the header is handed over, because a table takes the header's height
    // from its frame at that moment.
    auto frame = header->frame();
    frame.size.height = header->container->frame().origin.y + header->container->frame().size.height + 10;
    header->setFrame(frame);
    table->setTableHeaderView(header);
    // Added after the table so that the bar lies on top and its buttons receive the taps.
    view()->addSubview(bar);
    // The only way in to the invitees and their rewards.
    bar->setRightItems({Keelbase::localized("invitation_register_rewards")}, false, Keelbase::ThemeLabel::colorLite(),
                       false);
    // The clear bar lies over the banner and then over the list: the entry
    // keeps a backdrop of its own to stay readable on both.
    for (const auto& item : bar->rightItems()) {
        item->setBackgroundColor(Keelbase::ThemeView::bg());
        item->layer()->setCornerRadius(4);
    }
    // The bar belongs to this screen, so a strong capture in its callback would form a cycle and
    // the screen would not be freed.
    std::weak_ptr<EXContractAgentHomeVc> weak = self;
    bar->rightItemCallback = [weak](int) {
        if (auto screen = weak.lock()) screen->openInvitationDetails();
    };
    // The bag ends this subscription when the screen goes away; the weak pointer covers a call
    // that arrives while it is closing.
    EXAppConfigManager::shared()
        ->onPbV5Publish.subscribe([weak](bool) {
            if (auto screen = weak.lock()) screen->updateRedPacketButton();
        })
        .disposed(disposeBag_);
    // Comes last because it reloads the table and may present the login, which both need the setup
    // above.
    loadAgentData();
}

void EXContractAgentHomeVc::loadAgentData() {
    // Without a login nothing is requested and the fields stay as they are; the login notification
    // starts the load again.
    if (!savedLoginToken()) {
        BusinessTools::presentLogin("");
        return;
    }
    // Read at every load, so a login after the screen opened shows the new user's.
    const auto user = UserInfoEntity::sharedInstance();
    inviteUrl = user->inviteUrl;
    inviteCode = user->inviteCode;
    agentTable()->reloadData();
    // Shown in the header while a remote banner is being fetched.
    auto placeholder = EXContractAgentHeader::localBanner();
    // Weak: the reply is kept in the screen's own bag, and a strong hold would
    // keep a closed screen (and its network placeholder) alive until it lands.
    std::weak_ptr<EXContractAgentHomeVc> weak = std::static_pointer_cast<EXContractAgentHomeVc>(shared_from_this());
    // The handler is set before loadConfig() so that even an immediate reply finds it.
    vm->onConfig = [weak, placeholder](const EXInvitationConfigModel& config) {
        if (auto self = weak.lock()) self->applyConfig(config, placeholder);
    };
    vm->loadConfig();
    // Without this flag no role is asked for, and a stateModel that was never filled keeps status
    // -1, which leaves the invitation section alone on the page.
    if (EXAppConfigManager::shared()->cfgModel().coAgentStatus == "1") requestAgentRole();
}

void EXContractAgentHomeVc::applyConfig(const EXInvitationConfigModel& config,
                                        const std::shared_ptr<platform::UIImage>& placeholder) {
    queryPageDataSuccess = true;
    // With an empty or unusable banner address the header keeps the image it has.
    if (!config.bannerUrl.empty()) {
        if (const auto address = agentAddress(config.bannerUrl))
            Keelbase::loadRemoteImage(*agentHeader()->headerBg, *address, placeholder);
    }
    // Stored before the reload, since the section header reads it for the rules link and
    // posterImageUrls() for the posters.
    configModel = config;
    agentTable()->reloadData();
}

void EXContractAgentHomeVc::requestAgentRole() {
    const auto uid = agentUid(UserInfoEntity::sharedInstance()->uid);
    // A uid that is not a number ends here, before any handler is set or request made.
    if (!uid) return;
    std::weak_ptr<EXContractAgentHomeVc> weak = std::static_pointer_cast<EXContractAgentHomeVc>(shared_from_this());
    // The role decides whether the contract section exists, so the table is reloaded as soon as it
    // is stored.
    vm->onRole = [weak](const EXAgentStatus& state) {
        auto self = weak.lock();
        if (!self) return;
        self->stateModel = state;
        self->agentTable()->reloadData();
    };
    // The figures come in their own reply, after the section may already be showing. Until then it
    // has the default title and a cell without figures.
    vm->onFigures = [weak](const EXAgentContractModel& figures) {
        auto self = weak.lock();
        if (!self) return;
        self->contractAgent = figures;
        self->agentTable()->reloadData();
    };
    vm->loadRole(*uid);
}

void EXContractAgentHomeVc::openWebPage(const std::string& address) {
    const auto url = platform::URL::parse(address);
    // The address is checked as it stands, spaces included, and one without a scheme or host is
    // ignored.
    if (!url || url->scheme().empty() || url->host().empty()) return;
    auto page = WebVC::create();
    page->loadUrl(address);
    if (auto nav = navigationController()) nav->pushViewController(page, true);
}

const std::shared_ptr<platform::UIView>& EXContractAgentHomeVc::redPacketBtn() {
    if (!redPacketBtn_) redPacketBtn_ = EXRedPacketFormScreens::shared().showEnvelope(nullptr, nullptr, nullptr);
    return redPacketBtn_;
}

// redPacketBtn() first makes an envelope if there is none. It is passed in together with this
// screen, and the returned view replaces the field, so the field holds the latest envelope. The
// safety check is wrapped in a function and is looked up when that function is called.
void EXContractAgentHomeVc::updateRedPacketButton() {
    redPacketBtn_ = EXRedPacketFormScreens::shared().showEnvelope(
        redPacketBtn(), shared_from_this(), []() -> EXOTCSafetyCheckVm& { return EXOTCSafetyCheckVm::shared(); });
}

void EXContractAgentHomeVc::openInvitationDetails() {
    // Does nothing when the screen is not inside a navigation controller.
    if (auto nav = navigationController()) nav->pushViewController(EXInvitationDetailVC::create(), true);
}

// The one place that decides which sections exist and in what order: status -1 gives the
// invitation alone, 0 or more adds the contract section after it. The table methods look up their
// index here with at(), which throws when the index is out of range, so the table must be reloaded
// whenever the status changes.
std::vector<EXContractCellType> EXContractAgentHomeVc::sections() const {
    if (stateModel.status < 0) return {EXContractCellType::inviteLink};
    return {EXContractCellType::inviteLink, EXContractCellType::contract};
}

// An empty title is a signal to viewForHeaderInSection() to draw a plain gap instead of a title
// row.
std::string EXContractAgentHomeVc::sectionTitle(EXContractCellType kind) const {
    if (kind != EXContractCellType::contract) return {};
    return contractAgent ? contractAgent->roleName : std::string(kAgentTitle);
}

// The result has two slots in a fixed order, whatever the configuration holds. A slot is empty
// before the configuration arrives or when its address is unusable, so one bad address does not
// shift the other.
std::vector<std::optional<std::string>> EXContractAgentHomeVc::posterImageUrls() {
    if (!configModel) return {std::nullopt, std::nullopt};
    return {agentAddress(configModel->billOneUrl), agentAddress(configModel->billTwoUrl)};
}

int EXContractAgentHomeVc::numberOfSectionsInTableView(platform::UITableView&) {
    return static_cast<int>(sections().size());
}

platform::UITableViewCellPtr EXContractAgentHomeVc::cellForRowAtIndexPath(platform::UITableView& table,
                                                                          const platform::NSIndexPath& indexPath) {
    const auto kinds = sections();
    const auto kind = kinds.at(static_cast<std::size_t>(indexPath.section));
    if (kind == EXContractCellType::contract) {
        auto cell = std::static_pointer_cast<EXContractAgentInfoCell>(
            table.dequeueReusableCell(EXContractAgentInfoCell::kIdentifier, indexPath));
        // The cell needs both steps: bindModel() fills the labels, while the stored model is what
        // its ratio alert reads later.
        if (contractAgent) {
            cell->model = contractAgent;
            cell->bindModel(*contractAgent);
        }
        return cell;
    }
    auto cell = std::static_pointer_cast<EXInvitationInfoTableViewCell>(
        table.dequeueReusableCell(EXInvitationInfoTableViewCell::kIdentifier, indexPath));
    cell->configure(inviteUrl, inviteCode);
    // Through this delegate the cell can ask the screen for the poster addresses and the
    // configuration.
    cell->delegate = std::static_pointer_cast<EXContractAgentHomeVc>(shared_from_this());
    return cell;
}

std::optional<platform::CGFloat> EXContractAgentHomeVc::heightForRowAtIndexPath(platform::UITableView&,
                                                                                const platform::NSIndexPath& indexPath) {
    const auto kinds = sections();
    return kinds.at(static_cast<std::size_t>(indexPath.section)) == EXContractCellType::contract ? kContractRowHeight
                                                                                                 : kInviteRowHeight;
}

// Section 0 is the invitation, which has no title and gets the gap height; the contract section
// after it gets room for its title.
std::optional<platform::CGFloat> EXContractAgentHomeVc::heightForHeaderInSection(platform::UITableView&, int section) {
    return section == 0 ? kGapHeight : kTitleHeaderHeight;
}

// With two sections, section 0 gets 10 and section 1, where 1 + 1 equals the count, gets 0.01. A
// grouped table in UIKit can treat 0 as a request for its default height, so a tiny value closes
// the last footer.
std::optional<platform::CGFloat> EXContractAgentHomeVc::heightForFooterInSection(platform::UITableView&, int section) {
    return section + 1 == static_cast<int>(sections().size()) ? 0.01 : kGapHeight;
}

std::shared_ptr<platform::UIView> EXContractAgentHomeVc::viewForHeaderInSection(platform::UITableView&, int section) {
    const auto kinds = sections();
    const auto title = sectionTitle(kinds.at(static_cast<std::size_t>(section)));
    if (title.empty()) return agentGap(kGapHeight);
    auto header = std::make_shared<EXSetTC>(platform::UITableViewCellStyle::defaultStyle, "");
    header->nameLabel->setText(title);
    header->nameLabel->setFont(Keelbase::ThemeFont::HeadBold());
    header->rightLabel->setText(Keelbase::localized("invitation_text_rules"));
    // Without a rules address the label and button are hidden and no tap is attached, so the
    // header does nothing when touched.
    const bool rules = configModel && !configModel->coAgentDesc.empty();
    header->rightLabel->setHidden(!rules);
    header->rightBtn->setHidden(!rules);
    if (rules) {
        // The table keeps the header and the screen keeps the table, so the gesture holds the
        // screen weakly.
        std::weak_ptr<EXContractAgentHomeVc> weak =
            std::static_pointer_cast<EXContractAgentHomeVc>(shared_from_this());
        // Copied so that the tap does not depend on configModel later. A new configuration reloads
        // the table, and the header is then built with the new address.
        const auto address = configModel->coAgentDesc;
        header->addGestureRecognizer(
            std::make_shared<platform::UITapGestureRecognizer>([weak, address](platform::UIGestureRecognizer&) {
                if (auto self = weak.lock()) self->openWebPage(address);
            }));
    }
    return header;
}

// The view is made 10 points high for each section, but the table takes the height from
// heightForFooterInSection(), which closes the last one.
std::shared_ptr<platform::UIView> EXContractAgentHomeVc::viewForFooterInSection(platform::UITableView&, int) {
    return agentGap(kGapHeight);
}

}  // namespace Tradehall
