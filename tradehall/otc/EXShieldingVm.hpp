#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "libs/rx/DisposeBag.hpp"
#include "tradehall/otc/EXShieldingVC.hpp"

namespace Tradehall {

// The user's blocked users: the list, read once, and the removal of one,
// one at a time.
class EXShieldingVm : public std::enable_shared_from_this<EXShieldingVm> {
public:
    static std::shared_ptr<EXShieldingVm> create() { return std::make_shared<EXShieldingVm>(); }

    std::function<void(const std::vector<EXRelationShip>&)> onList;
    // The list did not load (no answer, a refusal, no reply).
    std::function<void()> onListLost;
    std::function<void(const std::string& userId)> onRemoved;

    void loadBlacklist();
    // False when nothing was sent: a removal is out.
    bool remove(const std::string& userId);

private:
    bool removing_ = false;
    rx::DisposeBag bag_;
};

}  // namespace Tradehall
