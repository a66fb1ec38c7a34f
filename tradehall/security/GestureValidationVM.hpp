#pragma once

#include <functional>
#include <memory>
#include <string>

#include "libs/rx/DisposeBag.hpp"
#include "libs/rx/Error.hpp"

namespace Tradehall {

class GestureValidationVC;
struct EXLoginSuccessEntity;

// The gesture screen's requests: a pattern registered with the exchange, an
// unlock by pattern (one at a time: a pattern drawn while one is out sends
// nothing, the exchange counts the wrong ones) and the lock's clean-up on
// the exchange after a lock-out.
class GestureValidationVM : public std::enable_shared_from_this<GestureValidationVM> {
public:
    std::weak_ptr<GestureValidationVC> vc;

    // `registered` once the exchange took `code` for the lock.
    void registerPattern(const std::string& token, const std::string& code, bool isLoginSet,
                         std::function<void()> registered);
    // False, with nothing sent, while an unlock is out. The exchange's own
    // message stays quiet: the screen counts a wrong pattern itself.
    bool unlock(const std::string& quickToken, const std::string& pattern,
                std::function<void(const EXLoginSuccessEntity&)> accepted,
                std::function<void(const rx::Error&)> refused);
    bool unlocking() const { return unlocking_; }
    // The user's record asked for again (a lock registered or an unlock
    // taken: it carries the exchange's note of the lock).
    static void refreshUser();
    // Asks the exchange to forget the lock; its answer is only logged.
    static void cleanLock(const std::string& uid, const std::string& quickToken);

private:
    bool unlocking_ = false;
    rx::DisposeBag bag_;
};

}  // namespace Tradehall
