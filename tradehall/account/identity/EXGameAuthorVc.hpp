#pragma once

#include <memory>
#include <optional>
#include <string>

#include "libs/rx/DisposeBag.hpp"
#include "platform/foundation/Value.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/account/identity/EXIdentityVm.hpp"
#include "tradehall/base/kit/screens/BaseVC.hpp"

namespace Tradehall {

// Lets an outside game sign in with the user's account. The game is resolved
// by its id on the exchange: only its registered name shows and only its
// registered scheme opens; an unknown game is refused and the request dropped.
class EXGameAuthorVc : public BaseVC {
public:
    static std::shared_ptr<EXGameAuthorVc> create() { return std::make_shared<EXGameAuthorVc>(); }

    std::shared_ptr<platform::UILabel> thirdLab;
    std::shared_ptr<platform::UILabel> nickLab;
    std::shared_ptr<platform::UILabel> phoneNumLab;
    std::shared_ptr<platform::UILabel> applyLab;
    std::shared_ptr<platform::UIButton> authorLoginBtn;
    std::shared_ptr<platform::UILabel> applyGetLab;
    std::shared_ptr<platform::UILabel> gameNameLab;
    std::shared_ptr<platform::UIButton> cancleBtn;
    // The registered game, once the exchange has named it.
    std::optional<EXGameInfoModel> game;

    // The game's return address: exactly the scheme and "://", none without a scheme.
    static std::optional<std::string> returnUrl(const std::string& scheme);
    // A phone number with all but its first and last two digits starred.
    static std::string maskedNumber(const std::string& number);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void author();
    void cancle();

private:
    void resolveGame();
    void close();
    // Resolves the game and sends the authorisation.
    std::shared_ptr<EXGameAuthorVm> vm_ = EXGameAuthorVm::create();
};

}  // namespace Tradehall
