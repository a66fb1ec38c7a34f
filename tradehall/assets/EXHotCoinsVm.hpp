#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "libs/rx/DisposeBag.hpp"
#include "tradehall/assets/EXCoinSearchList.hpp"

namespace Tradehall {

// The popular coins the exchange names for the coin pickers: their codes in
// its order, empty ones dropped, and the names they show under.
class EXHotCoinsVm : public std::enable_shared_from_this<EXHotCoinsVm> {
public:
    static std::shared_ptr<EXHotCoinsVm> create() { return std::make_shared<EXHotCoinsVm>(); }

    std::vector<std::string> codes;
    std::vector<std::string> names;

    // Asks the exchange, behind the list, with no loading cover.
    void load();
    // Takes a reply: the codes and their names.
    void take(const EXHotCoinModel& model);

    // A reply came.
    std::function<void()> onLoaded;

private:
    rx::DisposeBag bag_;
};

}  // namespace Tradehall
