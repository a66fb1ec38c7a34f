#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITextField.hpp"
#include "tradehall/base/kit/views/base/EXCustomBaseView.hpp"
#include "tradehall/cardbuy/EXCreditCardModels.hpp"

namespace Tradehall {

// The coin badge: a disc with the symbol, the name and an arrow. Laid out
// from the left when made; an owner aligned to its right calls `layoutTrailing`.
class EXQuickCoinView : public EXView {
public:
    using EXView::EXView;
    std::optional<EXCreditCoinRef> coin;
    std::shared_ptr<platform::UIImageView> coinBgImg;
    std::shared_ptr<platform::UILabel> coinSymbolLabel;
    std::shared_ptr<platform::UILabel> nameLabel;
    std::shared_ptr<platform::UIImageView> arrowImg;

    void layoutTrailing();
    // Shows `coin`; nothing while it is absent.
    void applyCoin();

protected:
    void onCreate() override;
};

// One amount row of the quick-buy form: title, amount field and coin badge.
class EXQuickBuyCoinCell : public EXCustomBaseView {
public:
    using EXCustomBaseView::EXCustomBaseView;
    static constexpr double kBadgeMinWidth = 100;
    std::function<void()> actionblock;
    EXCreditCoinRef model = std::make_shared<EXCreditCoin>();
    std::shared_ptr<platform::UIView> mainview;
    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::UITextField> input;
    std::shared_ptr<EXQuickCoinView> iconView;
    std::shared_ptr<platform::UIButton> btn;

    void updateWithModel();
    void selectCoin();
    void layoutSubviews() override;

protected:
    void setSubViews() override;
};

// The arrow between the pay and receive rows.
class EXQuickBuyCoinMiddleCell : public EXCustomBaseView {
public:
    using EXCustomBaseView::EXCustomBaseView;
    std::shared_ptr<platform::UIImageView> img;

protected:
    void setSubViews() override;
};

// The price line under the rows.
class EXPriceindicationView : public EXView {
public:
    using EXView::EXView;
    std::shared_ptr<platform::UILabel> contentLabel;

protected:
    void onCreate() override;
};

}  // namespace Tradehall
