#pragma once

#include <memory>
#include <string>

#include "tradehall/base/kit/fields/EXCheckBox.hpp"
#include "tradehall/base/kit/views/base/NibBaseView.hpp"

namespace platform {
class UIButton;
class UIImageView;
class UITextField;
}  // namespace platform

namespace Tradehall {

// The strip above an asset list: a search field, the hide-small-balances
// check box and a question button that explains the threshold. The list that
// owns it reads the field and the box.
class EXAssetSearchHeader : public NibBaseView {
public:
    static std::shared_ptr<EXAssetSearchHeader> create(const platform::CGRect& frame = platform::CGRect{});
    explicit EXAssetSearchHeader(const platform::CGRect& frame = platform::CGRect{}) : NibBaseView(frame) {}

    std::shared_ptr<EXCheckBox> checkBox;
    std::shared_ptr<platform::UITextField> searchBar;
    std::shared_ptr<platform::UIImageView> searchIcon;
    std::weak_ptr<platform::UIButton> questionButton;

    // The configured threshold as the explanation shows it, to 12 decimals.
    static std::string smallBalanceThreshold();
    void onQuestionAction();

protected:
    void onCreate() override;
};

}  // namespace Tradehall
