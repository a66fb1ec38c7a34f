#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tradehall/base/kit/screens/BaseVC.hpp"
#include "tradehall/base/kit/screens/EXNavigation.hpp"
#include "tradehall/quant/EXQuantModels.hpp"

namespace platform {
class UIButton;
}

namespace Tradehall {

class EXQuantDoneVC;
class EXQuantPendingVC;

// One strategy's detail: its running grid orders and its finished pairs as
// two tabs, each title carrying the count its page last reported.
class EXQuantDetailContainer : public BaseVC, public NavigationPlugin {
public:
    static std::shared_ptr<EXQuantDetailContainer> create(std::string strategyId, EXQuantStrategyListItem item) {
        return std::make_shared<EXQuantDetailContainer>(std::move(strategyId), std::move(item));
    }
    EXQuantDetailContainer(std::string strategyId, EXQuantStrategyListItem item);

    std::string strategyID;
    int currentIdx = 0;
    std::shared_ptr<EXQuantPendingVC> currentVC;
    std::shared_ptr<EXQuantDoneVC> historyVC;
    std::string symbol;
    std::string pendingCount;
    std::string doneCount;
    EXQuantStrategyListItem listItem;
    // The pair's price as the opener knows it; empty from the history.
    std::string close;
    std::vector<std::shared_ptr<platform::UIButton>> titles;

    std::shared_ptr<EXNavigation> navigation() override;
    void retitleTab(const std::string& count, const char* key, int index);
    void selectPage(int index);
    void viewDidLoad() override;

private:
    std::shared_ptr<EXNavigation> navigation_;
    std::shared_ptr<platform::UIView> indicator_;
};

}  // namespace Tradehall
