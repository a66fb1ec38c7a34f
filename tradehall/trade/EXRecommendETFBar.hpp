#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/UIView.hpp"
#include "tradehall/base/core/models/CoinMapEntity.hpp"

namespace platform {
class UIButton;
class UILabel;
class UIStackView;
}  // namespace platform

namespace Tradehall {

// One leveraged-token chip: name, multiple and direction. A tap opens the spot
// trading screen on the token with the buy side.
class EXBarItem : public platform::UIView {
public:
    static std::shared_ptr<EXBarItem> create();
    void setupSubviews();

    CoinMapEntity entity;
    std::shared_ptr<platform::UIButton> bg;
    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::UILabel> mutibleLabel;
    std::shared_ptr<platform::UILabel> roseLabel;

    void configure(const CoinMapEntity& token);
    void etfBarItemClicked();
};

// The strip of a pair's leveraged tokens under the spot trade header.
class EXRecommendETFBar : public platform::UIView {
public:
    static std::shared_ptr<EXRecommendETFBar> create();
    void build();

    std::function<void()> onBarTapBlock;
    std::vector<std::shared_ptr<EXBarItem>> etfItems;
    std::shared_ptr<platform::UIStackView> stackContainer;

    // One chip per token of the pair the market store knows, in the pair's order.
    void configure(const CoinMapEntity& pair);
};

}  // namespace Tradehall
