#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "keelbase/ui/lists/EXRefreshHeaderView.hpp"
#include "libs/refresh/RefreshComponent.hpp"
#include "libs/rx/BehaviorRelay.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "libs/rx/PublishSubject.hpp"
#include "libs/rx/Unit.hpp"
#include "platform/ui/UITableView.hpp"
#include "tradehall/base/kit/assetpage/EXAssetToolBar.hpp"

// What the asset pages share of their set-up; included by the pages only.
namespace Tradehall {

// Each new list of rows goes to `keep` and the table reloads; pulling the
// table down runs `reload`, and each finished balance load ends the pull.
// The closures must hold their page weakly.
template <class Row>
std::shared_ptr<refresh::RefreshHeader> bindAssetTable(const std::shared_ptr<platform::UITableView>& table,
                                                       const rx::BehaviorRelay<std::vector<Row>>& rows,
                                                       const rx::PublishSubject<rx::Unit>& loadEnded,
                                                       std::function<void(const std::vector<Row>&)> keep,
                                                       std::function<void()> reload, rx::DisposeBag& bag) {
    std::weak_ptr<platform::UITableView> weakTable = table;
    rows.subscribe([weakTable, keep = std::move(keep)](const std::vector<Row>& list) {
            keep(list);
            if (auto t = weakTable.lock()) t->reloadData();
        })
        .disposed(bag);
    auto header = refresh::RefreshHeader::withRefreshingBlock<Keelbase::EXRefreshHeaderView>(std::move(reload));
    refresh::setHeader(*table, header);
    std::weak_ptr<refresh::RefreshHeader> weakHeader = header;
    loadEnded
        .subscribe([weakHeader](const rx::Unit&) {
            if (auto h = weakHeader.lock()) h->endRefreshing();
        })
        .disposed(bag);
    return header;
}

// The sheet of a coin's actions, one option per item; `chosen` gets the index.
void showAssetActionSheet(const std::vector<EXAssetToolBarItem>& items, std::function<void(int)> chosen);

}  // namespace Tradehall
