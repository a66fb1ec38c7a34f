#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIView.hpp"
#include "tradehall/assets/deposits/EXWalletModels.hpp"
#include "tradehall/base/core/models/EXAppMarketModel.hpp"

namespace Tradehall {

class EXTextButton;

// Fetches the withdrawal configuration of a coin or chain.
class EXGetFollowCoinVm {
public:
    static EXGetFollowCoinVm& shared();
    // `completion` gets the configuration, or nothing when the request failed.
    void fetchFollowCoins(const std::string& symbol, std::function<void(std::optional<EXFollowCoinModel>)> completion);
    rx::DisposeBag disposeBag;
};

// The chain selector: a help line over a grid of one button per chain, the
// first chosen at creation (without telling the owner); a tap chooses
// another and tells the owner.
class EXFollowCoinListView : public platform::UIView {
public:
    static constexpr int baseNumber = 1000;
    // `frame` gives origin and width; the selector sets its own height.
    static std::shared_ptr<EXFollowCoinListView> initWithSymbol(const std::vector<CoinListPtr>& chains,
                                                                const std::string& symbol,
                                                                const platform::CGRect& frame);
    explicit EXFollowCoinListView(const platform::CGRect& frame) : platform::UIView(frame) {}

    std::string symbol;
    std::string mainChainNameTip;
    std::function<void(const CoinListEntity&)> selectCoinBlock;
    std::shared_ptr<EXTextButton> currentBtn;
    std::string selectedFollowCoinName;
    CoinListEntity selectFollowCoinEntity;
    std::shared_ptr<platform::UILabel> linkNameLab;
    std::shared_ptr<platform::UIButton> questionBtn;
    std::vector<CoinListPtr> followCoinListArr;
    std::vector<std::shared_ptr<EXTextButton>> chainButtons;

    void itemDidTapActionWithSender(EXTextButton& sender);
    // The help alert, when the help text has come.
    void describleDetail();

private:
    void layoutButtons();
};

// A chain's title: the display name of its main chain.
std::string chainDisplayName(const CoinListEntity& chain);

}  // namespace Tradehall
