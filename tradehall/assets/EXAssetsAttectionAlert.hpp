#pragma once

#include <memory>
#include <string>

#include "tradehall/base/core/data/EXAccountBalanceModel.hpp"
#include "tradehall/base/kit/views/base/NibBaseView.hpp"

namespace platform {
class UIButton;
class UIImageView;
class UILabel;
}  // namespace platform

namespace Tradehall {

// The card that tells why a spot coin carries an attention mark: its
// deposits, its withdrawals or both are suspended. Only its close button
// closes it.
class EXAssetsAttectionAlert : public NibBaseView {
public:
    static std::shared_ptr<EXAssetsAttectionAlert> create();
    using NibBaseView::NibBaseView;

    std::weak_ptr<platform::UIImageView> tipimage;
    std::weak_ptr<platform::UIView> contentBg;
    std::weak_ptr<platform::UILabel> contentLabel;
    std::weak_ptr<platform::UIButton> closeButton;

    void onCloseAction();

    // Whether a coin gets the attention mark.
    static bool needsAttention(const EXAccountCoinMapItem& coin);
    // The coin's display name and what is suspended; "" when nothing is.
    static std::string messageForCoin(const EXAccountCoinMapItem& coin);
    // Shows a new card with the message.
    static std::shared_ptr<EXAssetsAttectionAlert> show(const std::string& message);

protected:
    void onCreate() override;
};

}  // namespace Tradehall
