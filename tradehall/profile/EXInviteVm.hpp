#pragma once

#include <functional>
#include <memory>

#include "libs/rx/DisposeBag.hpp"

namespace Tradehall {

struct EXInviteFriendModel;

// The invitation poster's request: the addresses of its pictures, asked
// without a toast of its own.
class EXInviteVm {
public:
    static std::shared_ptr<EXInviteVm> create() { return std::make_shared<EXInviteVm>(); }

    void fetchPosters(std::function<void(const EXInviteFriendModel&)> landed);

private:
    rx::DisposeBag bag_;
};

}  // namespace Tradehall
