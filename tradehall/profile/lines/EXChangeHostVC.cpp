/*
 * Runs the line switching screen: API and websocket hosts are kept in two separate lists, measured
 * by probes and shown side by side in one table. buildLineRows fills the lists and creates a probe
 * for each host, and startMeasuring starts a pass over them. Results return through the ping
 * delegate methods, which update the row with the same host and reload the table, until as many
 * different probes have reported as there are. Taps lead to chooseLine, which saves and selects a
 * line only in manual mode; in automatic mode the marks follow the network doctor when a pass
 * ends.
 */
#include "tradehall/profile/lines/EXChangeHostVC.hpp"

#include <algorithm>

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/StringValidation.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/core/Status.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/network/NetworkUI.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/profile/lines/EXChangeHostTableViewCell.hpp"

#ifndef TRADEHALL_NETWORK_DIAGNOSIS_URL
#define TRADEHALL_NETWORK_DIAGNOSIS_URL ""
#endif

namespace Tradehall {

namespace {

std::string text(const std::string& key) {
    return Keelbase::localized(key);
}

// The screen's root view, laid out by its owner.
class LayoutView : public platform::UIView {
public:
    std::function<void()> onLayout;
    void layoutSubviews() override {
        // The function stays empty until viewDidLoad sets it, and calling an empty std::function
        // would throw.
        if (onLayout) onLayout();
    }
};

platform::CGSize fitted(const platform::UILabel& label) {
    // The limits are so large that the label answers with the natural size of its text.
    return label.sizeThatFits({1e6, 1e6});
}

std::string commaJoined(const std::vector<std::string>& parts) {
    std::string out;
    // The comma goes before each part but the first: "a" and "b" give "a,b", and an empty list
    // gives an empty string.
    for (std::size_t i = 0; i < parts.size(); ++i) out += (i ? "," : "") + parts[i];
    return out;
}

}  // namespace

// --- EXChangeHostHeader ---

std::shared_ptr<EXChangeHostHeader> EXChangeHostHeader::create(const platform::CGRect& frame) {
    return std::make_shared<EXChangeHostHeader>(frame);
}

EXChangeHostHeader::EXChangeHostHeader(const platform::CGRect& frame)
    : platform::UIView(frame), api_x_position(frame.size.width * 0.285), ws_x_position(frame.size.width * 0.74) {
    auto label = [this](const std::string& key) {
        auto l = platform::UILabel::create();
        l->setText(text(key));
        l->setFont(Keelbase::ThemeFont::SecondaryMedium());
        l->setTextColor(Keelbase::ThemeLabel::colorMedium());
        addSubview(l);
        return l;
    };
    nodeLabel = label("customSetting_action_host");
    titleApi = label("customSetting_title_apiSpeed");
    titleWs = label("customSetting_title_wsSpeed");
}

void EXChangeHostHeader::layoutSubviews() {
    const auto size = bounds().size;
    const auto node = fitted(*nodeLabel);
    nodeLabel->setFrame({16, (size.height - node.height) / 2, node.width, node.height});
    const auto api = fitted(*titleApi);
    // The title is centred 50 left of the middle unless the node title reaches that far. At width
    // 375 with an API title 60 wide, that is 107.5; a node title 120 wide pushes it to 16 + 120 +
    // 4 = 140. The websocket title below follows the same rule from the right edge.
    const platform::CGFloat apiX = std::max(size.width / 2 - 50 - api.width / 2, 16 + node.width + 4);
    titleApi->setFrame({apiX, (size.height - api.height) / 2, api.width, api.height});
    const auto ws = fitted(*titleWs);
    const platform::CGFloat wsX = std::max(size.width - 16 - ws.width, apiX + api.width + 4);
    titleWs->setFrame({wsX, (size.height - ws.height) / 2, ws.width, ws.height});
}

// --- EXChangeHostTableHeaderView ---

std::shared_ptr<EXChangeHostTableHeaderView> EXChangeHostTableHeaderView::create(const platform::CGRect& frame) {
    return std::make_shared<EXChangeHostTableHeaderView>(frame);
}

EXChangeHostTableHeaderView::EXChangeHostTableHeaderView(const platform::CGRect& frame) : platform::UIView(frame) {
    titleLabel = platform::UILabel::create();
    titleLabel->setText(text("net_auto_select"));
    titleLabel->setFont(Keelbase::ThemeFont::HeadMedium());
    titleLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    addSubview(titleLabel);
    lineSwitch = EXSwitch::create({0, 0, 40, 24});
    addSubview(lineSwitch);
}

void EXChangeHostTableHeaderView::layoutSubviews() {
    const auto size = bounds().size;
    const auto switchSize = lineSwitch->frame().size;
    // The switch keeps the size it was created with. At width 375 and switch width 40 it starts at
    // 319, and the title may take at most 293, which leaves a gap of 10.
    const platform::CGFloat switchX = size.width - 16 - switchSize.width;
    lineSwitch->setFrame({switchX, (size.height - switchSize.height) / 2, switchSize.width, switchSize.height});
    const auto title = fitted(*titleLabel);
    titleLabel->setFrame(
        {16, (size.height - title.height) / 2, std::min(title.width, switchX - 10 - 16), title.height});
}

// --- EXChangeHostVC ---

std::shared_ptr<EXChangeHostVC> EXChangeHostVC::create() {
    return std::make_shared<EXChangeHostVC>();
}

std::string EXChangeHostVC::networkDiagnosisAddress() {
    const std::string configured = TRADEHALL_NETWORK_DIAGNOSIS_URL;
    // A non-empty value set at build time wins over the address made from the default domain.
    if (!configured.empty()) return configured;
    return "https://www." + defaultDomain() + "/zh_CN/app_operation/network/";
}

const std::shared_ptr<platform::UIButton>& EXChangeHostVC::refreshBtn() {
    // Built on first use, which must come after the controller is held by a shared_ptr, since
    // shared_from_this is needed below. The selected state stands for a running pass and brings
    // its own title.
    if (!refreshBtn_) {
        refreshBtn_ = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
        refreshBtn_->setTitle(text("customSetting_action_testSpeed"), platform::UIControlStateNormal);
        refreshBtn_->setTitle(text("customSetting_action_testing"), platform::UIControlStateSelected);
        refreshBtn_->titleLabel()->setFont(Keelbase::ThemeFont::BodyRegular());
        refreshBtn_->setTitleColor(Keelbase::ThemeLabel::colorHighlight(), platform::UIControlStateNormal);
        refreshBtn_->setTitleColor(Keelbase::ThemeLabel::colorHighlight(), platform::UIControlStateSelected);
        std::weak_ptr<EXChangeHostVC> weak = std::static_pointer_cast<EXChangeHostVC>(shared_from_this());
        refreshBtn_->addTarget(
            [weak](platform::UIControl&, const platform::UIEvent*) {
                if (auto self = weak.lock()) self->clickRefreshBtn();
            },
            platform::UIControlEventTouchUpInside);
    }
    return refreshBtn_;
}

const std::shared_ptr<EXChangeHostTableHeaderView>& EXChangeHostVC::tableHeaderView() {
    if (!tableHeaderView_) {
        // The width is provisional; the root's layout function replaces it with the real one.
        tableHeaderView_ = EXChangeHostTableHeaderView::create({0, 0, 375, kTableHeaderHeight});
        const bool automatic = XUserDefault::isAutomaticLineSwitching();
        tableHeaderView_->lineSwitch->setSelected(automatic);
        tableHeaderView_->lineSwitch->isOn = automatic;
        std::weak_ptr<EXChangeHostVC> weak = std::static_pointer_cast<EXChangeHostVC>(shared_from_this());
        // Attached only after the stored state has been put into the switch, so setting that state
        // cannot reach onAutoSwitchChanged and start a measurement.
        tableHeaderView_->lineSwitch->onValueChangeCallback = [weak](bool on) {
            if (auto self = weak.lock()) self->onAutoSwitchChanged(on);
        };
    }
    return tableHeaderView_;
}

const std::shared_ptr<platform::UITableView>& EXChangeHostVC::tableView() {
    if (!tableView_) {
        tableView_ = platform::UITableView::create();
        tableView_->setBackgroundColor(platform::UIColor::clearColor());
        tableView_->separatorStyle = platform::UITableViewCellSeparatorStyle::none;
        auto self = std::static_pointer_cast<EXChangeHostVC>(shared_from_this());
        // The controller owns the table, so the table gets only weak references back; strong ones
        // would keep both alive for good.
        tableView_->setDataSource(std::weak_ptr<platform::UITableViewDataSource>(self));
        tableView_->setDelegate(std::weak_ptr<platform::UITableViewDelegate>(self));
        tableView_->registerClass<EXChangeHostTableViewCell>(EXChangeHostTableViewCell::kIdentifier);
        tableView_->setTableHeaderView(tableHeaderView());
    }
    return tableView_;
}

bool EXChangeHostVC::isLoadingHudShown() const {
    // Also false before viewDidLoad has created the indicator.
    return loadingHud_ && loadingHud_->isAnimating();
}

void EXChangeHostVC::loadView() {
    // viewDidLoad casts the root to LayoutView without a check, so the root has to be of this
    // type.
    setView(std::make_shared<LayoutView>());
}

void EXChangeHostVC::viewDidLoad() {
    auto root = std::static_pointer_cast<LayoutView>(view());
    navCustomView = platform::UIView::create();
    contentView = platform::UIView::create();
    // The content is added before the bar, so the bar is drawn on top where they meet.
    root->addSubview(contentView);
    root->addSubview(navCustomView);
    setNavCustomV();
    contentView->setBackgroundColor(Keelbase::UIColorEx().bBg1());
    contentView->addSubview(tableView());
    // Turns in the bar beside the refresh it stands for, never over a line's words.
    loadingHud_ = platform::UIActivityIndicatorView::create();
    navCustomView->addSubview(loadingHud_);

    std::weak_ptr<EXChangeHostVC> weak = std::static_pointer_cast<EXChangeHostVC>(shared_from_this());
    // The root belongs to the controller and keeps this function, so a strong capture would form a
    // cycle.
    root->onLayout = [weak] {
        auto self = weak.lock();
        if (!self) return;
        const auto size = self->view()->bounds().size;
        self->navCustomView->setFrame({0, 0, size.width, kNavigationHeight});
        const auto bar = self->navCustomView->bounds().size;
        self->popBtn->setFrame({8, 0, 44, bar.height});
        self->middleTitle->setFrame({60, 0, bar.width - 120, bar.height});
        const auto refresh = self->refreshBtn()->titleLabel()->sizeThatFits({1e6, 1e6});
        self->refreshBtn()->setFrame({bar.width - 16 - refresh.width, 0, refresh.width, bar.height});
        self->contentView->setFrame({0, kNavigationHeight, size.width, size.height - kNavigationHeight});
        self->tableView()->setFrame(self->contentView->bounds());
        auto header = self->tableHeaderView()->frame();
        // The table takes a header's new size only when the header is set again. Doing so just on
        // a change of width spares the table that work in the other layout passes.
        if (header.size.width != size.width) {
            header.size.width = size.width;
            self->tableHeaderView()->setFrame(header);
            self->tableView()->setTableHeaderView(self->tableHeaderView());
        }
        const auto refreshAt = self->refreshBtn()->frame();
        // The indicator is 20 wide and ends 8 before the refresh button: with the button at 299 it
        // starts at 271.
        self->loadingHud_->setFrame({refreshAt.minX() - 8 - 20, (bar.height - 20) / 2, 20, 20});
    };

    // Comes last because the pass needs the rows and probes built here, and starting it turns on
    // the indicator created above.
    buildLineRows();
    startMeasuring();
}

void EXChangeHostVC::setNavCustomV() {
    navCustomView->setBackgroundColor(Keelbase::UIColorEx().bBg1());
    middleTitle = platform::UILabel::create();
    middleTitle->setText(text("customSetting_action_changeHost"));
    middleTitle->setFont(Keelbase::ThemeFont::HeadMedium());
    middleTitle->setTextColor(Keelbase::ThemeLabel::colorLite());
    middleTitle->setTextAlignment(platform::NSTextAlignment::center);
    popBtn = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    popBtn->setTitle(std::string("\u2039"), platform::UIControlStateNormal);
    popBtn->setTitleColor(Keelbase::ThemeLabel::colorLite(), platform::UIControlStateNormal);
    std::weak_ptr<EXChangeHostVC> weak = std::static_pointer_cast<EXChangeHostVC>(shared_from_this());
    popBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            auto self = weak.lock();
            if (!self) return;
            // Outside a navigation stack there is nothing to pop, and the tap has no effect.
            if (auto nav = self->navigationController()) nav->popViewControllerAnimated(true);
        },
        platform::UIControlEventTouchUpInside);
    navCustomView->addSubview(popBtn);
    navCustomView->addSubview(middleTitle);
    navCustomView->addSubview(refreshBtn());
}

void EXChangeHostVC::stopProbes() {
    // The probes stay in the list after stopping; buildLineRows is the place that drops them.
    for (const auto& ping : pendingPings) ping->stop();
}

void EXChangeHostVC::buildLineRows() {
    api_dataSource.clear();
    ws_dataSource.clear();
    // Probes of an earlier build go: kept, they would hold their sockets and
    // measure the same lines again with every pass.
    stopProbes();
    pendingPings.clear();
    // The set holds plain addresses of probes. Kept past their probes, an address could be reused
    // by a new probe, whose first result would then be taken for a repeat and not counted.
    reportedPings_.clear();

    auto doctor = EXNetworkDoctor::shared();
    auto saved = [](const char* key, const std::string& address) {
        auto value = XUserDefault::string(key);
        // A missing or empty setting falls back to the doctor's address, put through hostStr so
        // that it can be compared with the list entries.
        return value && !value->empty() ? *value : Keelbase::hostStr(address);
    };
    const std::string chosenApi = saved("apiHost", doctor->appApihost);
    const std::string chosenWs = saved("wsHost", doctor->wsKline);
    auto self = std::static_pointer_cast<EXChangeHostVC>(shared_from_this());

    auto row = [](const std::string& host) {
        EXHostEntity entity;
        entity.host = host;
        entity.apiRtt = entity.wsRtt = "--";
        entity.rttColor = entity.wsrttColor = Keelbase::ThemeLabel::colorMedium();
        return entity;
    };
    // The lists are optional; an absent one adds neither rows nor probes, and its side of the
    // table stays hidden.
    if (doctor->hosts) {
        for (const auto& entry : *doctor->hosts) {
            auto entity = row(entry);
            entity.selected = entry == chosenApi;
            api_dataSource.push_back(std::move(entity));
            // The probe gets the list entry itself beside the rewritten address, because results
            // are matched to rows by host.
            auto ping = EXPing::create(entry, rewriteUrlDomain(entry, doctor->appApihost), EXPingType::api);
            // The probes belong to this controller, so their way back to it is weak.
            ping->delegate = std::weak_ptr<EXPingDelegate>(self);
            pendingPings.push_back(std::move(ping));
        }
    }
    if (doctor->wshosts) {
        for (const auto& entry : *doctor->wshosts) {
            auto entity = row(entry);
            entity.wsSelected = entry == chosenWs;
            ws_dataSource.push_back(std::move(entity));
            auto ping = EXPing::create(entry, rewriteUrlDomain(entry, doctor->wsKline), EXPingType::ws);
            ping->delegate = std::weak_ptr<EXPingDelegate>(self);
            pendingPings.push_back(std::move(ping));
        }
    }
}

void EXChangeHostVC::startMeasuring() {
    showLoadingHud();
    refreshBtn()->setSelected(true);
    // Despite its name the value counts up, from 0 to the number of probes. It is reset together
    // with the set of reported probes, as the two must agree.
    countDownValue = 0;
    reportedPings_.clear();
    // The rows are put back to testing before a probe starts, so a result that arrives at once is
    // not overwritten.
    for (auto* list : {&api_dataSource, &ws_dataSource}) {
        for (auto& entity : *list) {
            entity.status = EXHostStatus::testing;
            entity.applyStatusTexts();
        }
    }
    for (const auto& ping : pendingPings) ping->startPing();
    // With no line to probe no result will ever end the pass.
    if (pendingPings.empty()) {
        // Zero results equal zero probes, so this call ends the pass at once; it also reloads the
        // table, hence the return.
        checkProcessAndRefresh();
        return;
    }
    reloadTable();
}

EXHostEntity* EXChangeHostVC::rowFor(std::vector<EXHostEntity>& list, const std::optional<std::string>& host) {
    // The first row with this host wins; no host or no match gives null. The pointer leads into
    // the list and holds only until the list is rebuilt.
    auto it = std::find_if(list.begin(), list.end(), [&](const EXHostEntity& e) { return host && e.host == *host; });
    return it == list.end() ? nullptr : &*it;
}

void EXChangeHostVC::countOutcome(const EXPing& ping) {
    // A probe counts once in a pass however often it reports. With three probes, the results A, A,
    // B make 2, so the pass still waits for C.
    if (reportedPings_.insert(&ping).second) countDownValue += 1;
}

void EXChangeHostVC::pingDidSucceed(EXPing& ping, const EXPingEntity& entity) {
    // Counted before the row is looked up: a result whose host is in no row must still count, or
    // the pass would never end.
    countOutcome(ping);
    const bool ws = ping.type == EXPingType::ws;
    if (auto* row = rowFor(ws ? ws_dataSource : api_dataSource, entity.host)) {
        if (ws) {
            const auto rtt = entity.wsRtt();
            row->wsRtt = rtt.text;
            row->wsrttColor = rtt.color;
            row->wsTime = entity.wsTime();
            row->status = EXHostStatus::success;
        } else if (row->status != EXHostStatus::unusable) {
            // An API row marked unusable stays so for the rest of the pass, even if a success
            // follows; the next startMeasuring sets it back to testing.
            const auto rtt = entity.apiRtt();
            row->apiRtt = rtt.text;
            row->rttColor = rtt.color;
            row->apiTime = entity.apiTime();
            row->status = EXHostStatus::success;
        }
    }
    checkProcessAndRefresh();
}

void EXChangeHostVC::pingDidFail(EXPing& ping, const EXPingEntity& entity) {
    countOutcome(ping);
    const bool ws = ping.type == EXPingType::ws;
    if (auto* row = rowFor(ws ? ws_dataSource : api_dataSource, entity.host)) {
        // The status is set before applyStatusTexts, in the same order as in startMeasuring. The
        // time is taken from the result on a failure too.
        row->status = EXHostStatus::unusable;
        row->applyStatusTexts();
        if (ws) {
            row->wsTime = entity.wsTime();
        } else {
            row->apiTime = entity.apiTime();
        }
    }
    checkProcessAndRefresh();
}

void EXChangeHostVC::checkProcessAndRefresh() {
    // Runs after each result, but only the one that completes the count ends the pass. The reload
    // below happens either way, so rows fill in one by one.
    if (countDownValue == static_cast<int>(pendingPings.size())) {
        hideLoadingHud();
        refreshBtn()->setSelected(false);
        if (XUserDefault::isAutomaticLineSwitching()) {
            auto doctor = EXNetworkDoctor::shared();
            // All marks are cleared first, so each list ends with one marked row at most, and with
            // none if the doctor's line is not in it. In manual mode the marks stay as they were.
            for (auto& row : api_dataSource) row.selected = false;
            for (auto& row : ws_dataSource) row.wsSelected = false;
            if (auto* row = rowFor(api_dataSource, doctor->currentHost)) row->selected = true;
            if (auto* row = rowFor(ws_dataSource, doctor->currentWs)) row->wsSelected = true;
        }
    }
    reloadTable();
}

void EXChangeHostVC::chooseLine(const EXHostEntity& entity, bool isWs, int index) {
    // In automatic mode a tap is dropped without a message.
    if (XUserDefault::isAutomaticLineSwitching()) return;
    auto& list = isWs ? ws_dataSource : api_dataSource;
    // The row as it is now: the cell's copy may predate the last result.
    const EXHostEntity& row =
        index >= 0 && index < static_cast<int>(list.size()) && list[index].host == entity.host ? list[index] : entity;
    // Refused before anything is saved: a line still being measured or found unusable only brings
    // up a message with its status.
    if (row.status == EXHostStatus::testing || row.status == EXHostStatus::unusable) {
        NetworkUI::shared().showFail(text("customSetting_action_host") + row.statusText());
        return;
    }
    if (!row.host.empty()) {
        // The row may refer to an element of the list; this copy stays valid whatever the calls
        // below do to that list.
        const std::string host = row.host;
        auto doctor = EXNetworkDoctor::shared();
        if (isWs) {
            // buildLineRows reads this key back to mark the chosen line. A failed save does not
            // stop the choice: the doctor still gets the line for this run.
            platform::reportFailure(XUserDefault::setObject(platform::Value(host), "wsHost"),
                                    "save the setting wsHost");
            doctor->selectWsLine(host);
        } else {
            platform::reportFailure(XUserDefault::setObject(platform::Value(host), "apiHost"),
                                    "save the setting apiHost");
            doctor->selectApiLine(host);
        }
    }
    markChosenRow(isWs, index);
}

void EXChangeHostVC::markChosenRow(bool isWs, int index) {
    auto& list = isWs ? ws_dataSource : api_dataSource;
    // The mark goes by position, not by host, and every other row loses its own. An index outside
    // the list clears them all.
    for (std::size_t i = 0; i < list.size(); ++i) {
        (isWs ? list[i].wsSelected : list[i].selected) = static_cast<int>(i) == index;
    }
    reloadTable();
}

void EXChangeHostVC::onAutoSwitchChanged(bool on) {
    if (!on) {
        // Going manual builds the rows anew, so the marks come from the saved settings instead of
        // those the automatic mode left, and the lines are measured afresh.
        buildLineRows();
        startMeasuring();
    }
    platform::reportFailure(XUserDefault::setObject(platform::Value(on ? "1" : "0"), "automaticallyLines"),
                            "save the setting automaticallyLines");
    // The flag is the reverse of the switch: turning it off tells the corrector to abort, if there
    // is one.
    if (auto corrector = EXNetworkDoctor::shared()->netWorkCorrector) corrector->aborting = !on;
    // Cells read the setting when they are filled, so this reload hides or shows the marks.
    reloadTable();
}

void EXChangeHostVC::viewDidDisappear(bool animated) {
    platform::UIViewController::viewDidDisappear(animated);
    // Only when the screen leaves its navigation stack, not when covered.
    if (!parentViewController()) applyChosenLines();
}

void EXChangeHostVC::applyChosenLines() {
    auto doctor = EXNetworkDoctor::shared();
    for (const auto& row : api_dataSource) {
        // Only a marked line whose last probe succeeded is handed to the doctor; one still testing
        // or unusable changes nothing there.
        if (row.selected && row.status == EXHostStatus::success) doctor->selectApiLine(row.host);
    }
    for (const auto& row : ws_dataSource) {
        if (row.wsSelected && row.status == EXHostStatus::success) doctor->selectWsLine(row.host);
    }
    stopProbes();
}

void EXChangeHostVC::clickBtn() {
    std::vector<std::string> api, ws;
    // The texts go in row order, so the first value belongs to the first line: rows showing "a"
    // and "b" give "ApiSpeed=a,b".
    for (const auto& row : api_dataSource) api.push_back(row.apiRtt);
    for (const auto& row : ws_dataSource) ws.push_back(row.wsRtt);
    if (openWebPage)
        openWebPage(networkDiagnosisAddress(), {"ApiSpeed=" + commaJoined(api), "WsSpeed=" + commaJoined(ws)});
}

int EXChangeHostVC::numberOfRowsInSection(platform::UITableView&, int) {
    // The longer list decides: with 3 API lines and 5 websocket lines there are 5 rows, and the
    // last two have no API side.
    return static_cast<int>(std::max(api_dataSource.size(), ws_dataSource.size()));
}

platform::UITableViewCellPtr EXChangeHostVC::cellForRowAtIndexPath(platform::UITableView& table,
                                                                   const platform::NSIndexPath& indexPath) {
    auto cell = std::static_pointer_cast<EXChangeHostTableViewCell>(
        table.dequeueReusableCell(EXChangeHostTableViewCell::kIdentifier, indexPath));
    const int i = indexPath.row;
    cell->nameLabel->setText(text("customSetting_action_host") + std::to_string(i + 1));
    // Left empty when the list is shorter than the row number, which makes the cell hide that
    // side.
    std::optional<EXHostEntity> api, ws;
    if (i < static_cast<int>(api_dataSource.size())) api = api_dataSource[i];
    if (i < static_cast<int>(ws_dataSource.size())) ws = ws_dataSource[i];
    cell->configure(api, ws, XUserDefault::isAutomaticLineSwitching());
    std::weak_ptr<EXChangeHostVC> weak = std::static_pointer_cast<EXChangeHostVC>(shared_from_this());
    // Set again whenever a cell is filled, so a reused cell passes on the index of its present
    // row. The capture is weak because the table and its cells belong to the controller.
    cell->domainCallback = [weak, i](const EXHostEntity& entity) {
        if (auto self = weak.lock()) self->chooseLine(entity, false, i);
    };
    cell->wsCallback = [weak, i](const EXHostEntity& entity) {
        if (auto self = weak.lock()) self->chooseLine(entity, true, i);
    };
    return cell;
}

std::shared_ptr<platform::UIView> EXChangeHostVC::viewForHeaderInSection(platform::UITableView&, int) {
    return EXChangeHostHeader::create({0, 0, view()->bounds().size.width, 30});
}

void EXChangeHostVC::showLoadingHud() {
    if (loadingHud_) loadingHud_->startAnimating();
}

void EXChangeHostVC::hideLoadingHud() {
    std::weak_ptr<EXChangeHostVC> weak = std::static_pointer_cast<EXChangeHostVC>(shared_from_this());
    // The indicator turns for another 0.1 seconds after the pass. The weak capture keeps the wait
    // from holding on to a closed screen.
    platform::DispatchQueue::main().asyncAfter(0.1, [weak] {
        auto self = weak.lock();
        if (self && self->loadingHud_) self->loadingHud_->stopAnimating();
    });
}

void EXChangeHostVC::reloadTable() {
    std::weak_ptr<EXChangeHostVC> weak = std::static_pointer_cast<EXChangeHostVC>(shared_from_this());
    // Queued, not run at once: a caller on the main thread finishes its changes first, and the
    // table then reads the lists and settings as they stand. So the reload that startMeasuring
    // queues from onAutoSwitchChanged already sees the new switch setting.
    platform::DispatchQueue::main().async([weak] {
        if (auto self = weak.lock()) self->tableView()->reloadData();
    });
}

}  // namespace Tradehall
