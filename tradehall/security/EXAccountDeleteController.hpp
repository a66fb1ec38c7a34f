#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "libs/rx/DisposeBag.hpp"
#include "tradehall/base/kit/screens/NavCustomVC.hpp"
#include "tradehall/security/EXAccountDeleteVm.hpp"

namespace Tradehall {

class EXAccountAlertView;
class EXAccountDeleteMainView;

class EXAccountDeleteController : public NavCustomVC {
public:
    static std::shared_ptr<EXAccountDeleteController> create() { return std::make_shared<EXAccountDeleteController>(); }

    std::string successMsg;
    const std::shared_ptr<EXAccountDeleteViewModel> vm = EXAccountDeleteViewModel::create();
    const std::shared_ptr<EXAccountDeleteMainView>& mainView();
    const std::shared_ptr<EXAccountAlertView>& alert();

    void viewDidLoad() override;
    void updateAssets();
    void checkConditions();
    void getMsgAlert();
    void getsmsValidCode();
    void getemailVallidCode();
    void submit(const std::map<std::string, std::string>& form);
    void goHome();

private:
    std::shared_ptr<EXAccountDeleteMainView> mainView_;
    std::shared_ptr<EXAccountAlertView> alert_;
};

}  // namespace Tradehall
