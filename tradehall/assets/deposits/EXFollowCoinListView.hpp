#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIView.hpp"
#include "tradehall/assets/deposits/EXFollowCoinListVm.hpp"

namespace Tradehall {

class EXTextButton;

// The chain selector: a help line over a grid of one button per chain, the
// first chosen at creation (without telling the owner); a tap chooses
// another and tells the owner. The chains, the choice and the help text are
// its model's.
class EXFollowCoinListView : public platform::UIView {
public:
    static constexpr int baseNumber = 1000;
    // `frame` gives origin and width; the selector sets its own height.
    static std::shared_ptr<EXFollowCoinListView> initWithSymbol(const std::vector<CoinListPtr>& chains,
                                                                const std::string& symbol,
                                                                const platform::CGRect& frame);
    EXFollowCoinListView(const platform::CGRect& frame, std::shared_ptr<EXFollowCoinListVm> vm)
        : platform::UIView(frame), vm(std::move(vm)) {}

    const std::shared_ptr<EXFollowCoinListVm> vm;
    // The model's state under the selector's own names.
    std::string& symbol = vm->symbol;
    std::string& mainChainNameTip = vm->helpText;
    CoinListEntity& selectFollowCoinEntity = vm->chosen;
    std::vector<CoinListPtr>& followCoinListArr = vm->chains;
    std::function<void(const CoinListEntity&)> selectCoinBlock;
    std::shared_ptr<EXTextButton> currentBtn;
    std::shared_ptr<platform::UILabel> linkNameLab;
    std::shared_ptr<platform::UIButton> questionBtn;
    std::vector<std::shared_ptr<EXTextButton>> chainButtons;

    void itemDidTapActionWithSender(EXTextButton& sender);
    // The help alert, when the help text has come.
    void describleDetail();

private:
    void layoutButtons();
};

}  // namespace Tradehall
