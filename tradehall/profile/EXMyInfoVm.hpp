#pragma once

#include <functional>
#include <memory>
#include <string>

#include "libs/rx/DisposeBag.hpp"

namespace Tradehall {

// The profile's requests: the user's record read anew, and the nickname. An
// accepted name becomes the stored user's; a refusal is told in the
// exchange's words, a lost reply in the program's.
class EXMyInfoVm {
public:
    static std::shared_ptr<EXMyInfoVm> create() { return std::make_shared<EXMyInfoVm>(); }

    // The stored user read anew behind the page, with no loading cover; `done` once it came.
    // `lost` hears that the account did not load.
    static void refreshUser(std::function<void()> done, std::function<void()> lost);

    void saveNickname(const std::string& nickname, std::function<void()> saved,
                      std::function<void(const std::string& message)> refused);

private:
    rx::DisposeBag bag_;
};

}  // namespace Tradehall
