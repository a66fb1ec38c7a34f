#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tradehall/base/core/models/EXAppMarketModel.hpp"
#include "tradehall/shell/devhub/VrDebugListVC.hpp"

namespace Tradehall {

// The developer menu of the public market data: each row index opens a
// viewer or runs a small action (see `selectRow`). It lists one untitled row.
class EXPublicInfo : public VrDebugListVC {
public:
    static std::shared_ptr<EXPublicInfo> create() { return std::make_shared<EXPublicInfo>(); }

    std::vector<std::string> titles{""};

    // What the row of that index does: 0 the coin list, 1 to 4 the pair,
    // margin and rate viewers (3 and 10 on the rate names), 5 empties the
    // disk cache, 6 raises the API link alarm while the network is up,
    // 7 to 9 store the home layout "1" to "3".
    void selectRow(int row);

    int numberOfRowsInSection(platform::UITableView&, int section) override;
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView&,
                                                       const platform::NSIndexPath& indexPath) override;
    void didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) override;

private:
    void push(const std::shared_ptr<platform::UIViewController>& screen);
};

// The market store's pairs by quote ("coin"), its margin pairs ("lever") or
// the rate of every quote ("rate").
class EXPubCoinMapVC : public VrDebugListVC {
public:
    static std::shared_ptr<EXPubCoinMapVC> create() { return std::make_shared<EXPubCoinMapVC>(); }

    std::string type;

    int numberOfSectionsInTableView(platform::UITableView&) override;
    int numberOfRowsInSection(platform::UITableView&, int section) override;
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView&,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<std::string> titleForHeaderInSection(int section) override;

private:
    // The quote names of the sections and their pairs, as the type reads them.
    std::vector<std::string> sectionNames() const;
    std::vector<CoinMapPtr> pairsOf(int section) const;
};

// The market store's coin list, taken when the screen loads.
class EXPubCoinListVC : public VrDebugListVC {
public:
    static std::shared_ptr<EXPubCoinListVC> create() { return std::make_shared<EXPubCoinListVC>(); }

    CoinListList coins;
    CoinListList oldCoins;

    void viewDidLoad() override;
    int numberOfRowsInSection(platform::UITableView&, int section) override;
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView&,
                                                       const platform::NSIndexPath& indexPath) override;
};

// The names of the rate table in use, sorted, taken when the screen loads.
class EXCoinRateVC : public VrDebugListVC {
public:
    static std::shared_ptr<EXCoinRateVC> create() { return std::make_shared<EXCoinRateVC>(); }

    std::vector<std::string> coins;
    std::vector<std::string> oldCoins;

    void viewDidLoad() override;
    int numberOfRowsInSection(platform::UITableView&, int section) override;
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView&,
                                                       const platform::NSIndexPath& indexPath) override;
};

}  // namespace Tradehall
