#pragma once

#include <memory>

#include "platform/ui/UIButton.hpp"
#include "platform/ui/UICollectionView.hpp"
#include "tradehall/base/core/models/CoinEntity.hpp"

namespace Tradehall {

// One coin chip of a strip: a title that is selected for the chosen chip,
// over a short bar. Sizes itself to its title with room around it.
class CoinCVC : public platform::UICollectionViewCell {
public:
    explicit CoinCVC(const platform::CGRect& frame = platform::CGRect{});

    // The title; the cell, not the button, takes the taps.
    const std::shared_ptr<platform::UIButton>& btn();
    const std::shared_ptr<platform::UIView>& hline();

    // Selected exactly when the entity is the chosen one; titled with the
    // coin's display name when the market store knows the coin.
    void configure(const CoinEntity& entity);

    platform::UICollectionViewLayoutAttributes preferredLayoutAttributesFittingAttributes(
        const platform::UICollectionViewLayoutAttributes& attributes) override;

private:
    std::shared_ptr<platform::UIButton> btn_;
    std::shared_ptr<platform::UIView> hline_;
};

}  // namespace Tradehall
