/*
 * Serves a developer menu over the shared market store and the list screens it leads to. A tap
 * goes from the table callback through selectRow, which pushes a fresh viewer or acts on the
 * cache, the link alarm or a stored setting. The pair viewer reads the store again as the table
 * asks, so its type must be set before it is shown. The coin and rate-name viewers copy their
 * lists while loading and serve rows from those copies.
 */
#include "tradehall/shell/devhub/EXPublicInfo.hpp"

#include <algorithm>

#include "platform/ui/UILabel.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "tradehall/base/core/network/EXLinkAlarm.hpp"
#include "tradehall/base/core/network/NetworkUI.hpp"
#include "tradehall/base/core/stores/EXAppCache.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/kit/views/entry/EXAlert.hpp"

namespace Tradehall {

namespace {

std::shared_ptr<EXAppMarketVM> marketVm() {
    return EXAppMarketManager::shared()->marketVm;
}

// Row count for a screen with two columns: the longer list decides, so 3 and 5 entries give 5
// rows. With a single list, b stays 0 and changes nothing.
int count(std::size_t a, std::size_t b = 0) {
    return static_cast<int>(std::max(a, b));
}

// The type is set before the screen is handed out because its sections, rows and titles all derive
// from it; an unrecognised type shows no section.
std::shared_ptr<EXPubCoinMapVC> coinMap(const char* type) {
    auto screen = EXPubCoinMapVC::create();
    screen->type = type;
    return screen;
}

}  // namespace

// --- EXPublicInfo ---

int EXPublicInfo::numberOfRowsInSection(platform::UITableView&, int) {
    return count(titles.size());
}

platform::UITableViewCellPtr EXPublicInfo::cellForRowAtIndexPath(platform::UITableView&,
                                                                 const platform::NSIndexPath& indexPath) {
    // A negative row becomes a huge size_t, so the one comparison with the size turns away both
    // ends.
    const auto row = static_cast<std::size_t>(indexPath.row);
    return makeCell(platform::UITableViewCellStyle::defaultStyle, row < titles.size() ? titles[row] : kVrDebugPastData);
}

void EXPublicInfo::didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) {
    selectRow(indexPath.row);
}

void EXPublicInfo::push(const std::shared_ptr<platform::UIViewController>& screen) {
    if (auto nav = navigationController()) nav->pushViewController(screen, true);
}

// The index is not compared with titles, so a direct call reaches actions beyond the rows that the
// table lists.
void EXPublicInfo::selectRow(int row) {
    switch (row) {
        case 0:
            push(EXPubCoinListVC::create());
            return;
        case 1:
            push(coinMap("coin"));
            return;
        case 2:
            push(coinMap("lever"));
            return;
        case 4:
            push(coinMap("rate"));
            return;
        case 5:
            // The callback uses nothing of this screen, so it can run after the screen is gone. A
            // failed clearing shows no alert.
            EXAppCache::shared().clearAll([](bool ok) {
                if (ok) EXAlert::showSuccess("success");
            });
            return;
        case 6:
            if (NetworkUI::shared().networkReachable()) EXLinkAlarm::shared().startWatching();
            return;
        case 7:
        case 8:
        case 9:
            // Subtracting 6 turns the row into the stored text: row 8 gives 8 - 6, stored as "2".
            EXAppCache::shared().setString("AppHomeUI", std::to_string(row - 6));
            return;
        default:
            // Row 3 has no case of its own and is picked out here. Negative rows also arrive here
            // and open nothing.
            if (row == 3 || row >= 10) push(EXCoinRateVC::create());
            return;
    }
}

// --- EXPubCoinMapVC ---

std::vector<std::string> EXPubCoinMapVC::sectionNames() const {
    auto vm = marketVm();
    if (type == "coin") return vm->marketModel.marketSort;
    if (type == "lever") {
        // Margin sections take their order from iterating the table itself, while coin sections
        // follow marketSort.
        std::vector<std::string> names;
        for (const auto& [name, pairs] : vm->leverMarket) names.push_back(name);
        return names;
    }
    // Rates form one flat section with a blank title; its rows are counted from marketSort, not
    // through pairsOf.
    if (type == "rate") return {""};
    return {};
}

// Turns the section into a quote name and looks that up, since the tables are keyed by name, not
// position. A quote in marketSort with no entry in the market table gives an empty section.
std::vector<CoinMapPtr> EXPubCoinMapVC::pairsOf(int section) const {
    const auto names = sectionNames();
    if (section < 0 || static_cast<std::size_t>(section) >= names.size()) return {};
    const auto& table = type == "lever" ? marketVm()->leverMarket : marketVm()->market;
    auto it = table.find(names[static_cast<std::size_t>(section)]);
    return it == table.end() ? std::vector<CoinMapPtr>{} : it->second;
}

int EXPubCoinMapVC::numberOfSectionsInTableView(platform::UITableView&) {
    return count(sectionNames().size());
}

std::optional<std::string> EXPubCoinMapVC::titleForHeaderInSection(int section) {
    const auto names = sectionNames();
    if (section < 0 || static_cast<std::size_t>(section) >= names.size()) return std::nullopt;
    return names[static_cast<std::size_t>(section)];
}

int EXPubCoinMapVC::numberOfRowsInSection(platform::UITableView&, int section) {
    if (type == "rate") return count(marketVm()->marketModel.marketSort.size());
    return count(pairsOf(section).size());
}

platform::UITableViewCellPtr EXPubCoinMapVC::cellForRowAtIndexPath(platform::UITableView&,
                                                                   const platform::NSIndexPath& indexPath) {
    const auto row = static_cast<std::size_t>(indexPath.row);
    const auto style = platform::UITableViewCellStyle::subtitle;
    if (type == "rate") {
        const auto& sort = marketVm()->marketModel.marketSort;
        // The list is read anew for this cell and may have become shorter since the rows were
        // counted.
        if (row >= sort.size()) return makeCell(style, kVrDebugPastData);
        const auto info = EXAppMarketManager::shared()->rateInfo(sort[row]);
        // Name and sign are joined without a separator: "AB", sign "$", rate "2.5" and precision 2
        // read "AB$/2.5/2".
        return makeCell(style, sort[row] + info.sign + "/" + info.rate + "/" + std::to_string(info.precision));
    }
    const auto pairs = pairsOf(indexPath.section);
    // An entry inside the range can still be a null pointer; it gets the fallback text too.
    if (row >= pairs.size() || !pairs[row]) return makeCell(style, kVrDebugPastData, kVrDebugPastData);
    return makeCell(style, "(" + pairs[row]->showName + ")", kVrDebugPastData);
}

// --- EXPubCoinListVC ---

void EXPubCoinListVC::viewDidLoad() {
    // Copied before the base class loads, so a row count asked for during that step already sees
    // the list. Later changes to the store's list leave the row count alone.
    coins = marketVm()->coinList;
    VrDebugListVC::viewDidLoad();
}

int EXPubCoinListVC::numberOfRowsInSection(platform::UITableView&, int) {
    return count(coins.size(), oldCoins.size());
}

platform::UITableViewCellPtr EXPubCoinListVC::cellForRowAtIndexPath(platform::UITableView&,
                                                                    const platform::NSIndexPath& indexPath) {
    const auto row = static_cast<std::size_t>(indexPath.row);
    // Both columns use the same row, so past the end of the shorter list one side shows the
    // fallback text while the other still shows a name.
    auto shown = [row](const CoinListList& list) -> std::string {
        return row < list.size() && list[row] ? "(" + list[row]->showName + ")" : kVrDebugPastData;
    };
    return makeCell(platform::UITableViewCellStyle::subtitle, shown(coins), shown(oldCoins));
}

// --- EXCoinRateVC ---

void EXCoinRateVC::viewDidLoad() {
    // Names are appended below, so without clearing, a second load would list them twice.
    coins.clear();
    for (const auto& [name, value] : marketVm()->currentRateMap) coins.push_back(name);
    // Makes the order independent of how the rate map is iterated.
    std::sort(coins.begin(), coins.end());
    VrDebugListVC::viewDidLoad();
}

int EXCoinRateVC::numberOfRowsInSection(platform::UITableView&, int) {
    return count(coins.size(), oldCoins.size());
}

platform::UITableViewCellPtr EXCoinRateVC::cellForRowAtIndexPath(platform::UITableView&,
                                                                 const platform::NSIndexPath& indexPath) {
    const auto row = static_cast<std::size_t>(indexPath.row);
    auto shown = [row](const std::vector<std::string>& list) -> std::string {
        return row < list.size() ? "(" + list[row] + ")" : kVrDebugPastData;
    };
    return makeCell(platform::UITableViewCellStyle::subtitle, shown(coins), shown(oldCoins));
}

}  // namespace Tradehall
