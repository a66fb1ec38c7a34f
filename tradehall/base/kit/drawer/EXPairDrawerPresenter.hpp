#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tradehall/base/kit/drawer/EXDrawerHub.hpp"

namespace Keelbase {
class EXDrawerVC;
}

namespace Tradehall {

class UserSymbolsVM;

// What a screen does to let its user switch pairs in the drawer: one drawer
// per kind, made on first use and kept, shown in the kit's slide-in container
// on the key window. Opening selects the starting tab; its tickers are held
// by the container while it is open, so closing, or choosing a pair, ends
// them. The chosen pair is reported once the drawer has slid out.
class EXPairDrawerPresenter : public std::enable_shared_from_this<EXPairDrawerPresenter> {
public:
    using PickHandler = std::function<void(const CoinDetailsEntity& pair)>;

    static std::shared_ptr<EXPairDrawerPresenter> create();
    EXPairDrawerPresenter();

    // `symbolsAry`: the pairs whose tickers the host subscribes itself (none:
    // only `symbol`). Without `starsToggleFavourites` a star tap does nothing.
    // Ignored while a drawer shows. `fromKline`: the drawer is made in the
    // chart screens' colours (only when it is first made).
    void open(HubNavType kind, const std::string& symbol, std::vector<std::string> symbolsAry, PickHandler onPick,
              bool starsToggleFavourites = true, bool fromKline = false);
    // Slides the drawer out; its subscription ends.
    void close();

    std::shared_ptr<EXDrawerHub> drawer(HubNavType kind) const;
    const std::shared_ptr<Keelbase::EXDrawerVC>& container() const { return container_; }

private:
    void toggleFavourite(const std::shared_ptr<EXDrawerHub>& drawer, const CoinDetailsEntity& pair);

    std::map<HubNavType, std::shared_ptr<EXDrawerHub>> drawers_;
    std::shared_ptr<Keelbase::EXDrawerVC> container_;
    std::shared_ptr<UserSymbolsVM> favourites_;
};

}  // namespace Tradehall
