/*
 * Declares a quick-buy form and the screen that hosts it. The form works on a shared view model,
 * taking the one it is given or creating one when given none, and offers a callback slot to its
 * owner. The screen creates a view model along with itself and keeps pointers to the form and a
 * refresh button, both empty at first.
 */
#pragma once

#include <functional>
#include <memory>

#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIStackView.hpp"
#include "tradehall/base/kit/screens/NavCustomVC.hpp"
#include "tradehall/base/kit/views/base/EXView.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"
#include "tradehall/cardbuy/EXCreditCardViewModel.hpp"
#include "tradehall/cardbuy/EXQuickBuyCoinCell.hpp"

namespace Tradehall {

// The quick-buy form: what is paid, what is received, the price and buy.
class EXQuickBuyCoinVIew : public EXView {
public:
    // The null test runs before the move, so a null `model` falls back to create().
    explicit EXQuickBuyCoinVIew(std::shared_ptr<EXCreditCardViewModel> model)
        : vm(model ? std::move(model) : EXCreditCardViewModel::create()) {}
    // Empty until the owner assigns it; calling an empty std::function throws.
    std::function<void()> buyBlock;
    std::shared_ptr<EXCreditCardViewModel> vm;
    // The constructor fills only `vm`. This pointer and those below start null and must be
    // assigned before use.
    std::shared_ptr<platform::UIStackView> bgView;
    std::shared_ptr<EXQuickBuyCoinCell> send;
    std::shared_ptr<platform::UILabel> sendTipLabel;
    std::shared_ptr<EXQuickBuyCoinMiddleCell> midlleImg;
    std::shared_ptr<EXQuickBuyCoinCell> recieve;
    std::shared_ptr<EXPriceindicationView> indicationView;
    std::shared_ptr<EXButton> buyBtn;

    void refreshCoins();
    void refreshPriceIndication();
    // What each edit of the pay amount does.
    void payAmountChanged(const std::string& text);
    void buy();
    void switchTap() {}

protected:
    void onCreate() override;
    void onBind() override;

private:
    rx::DisposeBag bag_;
};

// The entry of the card purchase.
class EXQuickBuyCoinViewController : public NavCustomVC {
public:
    static std::shared_ptr<EXQuickBuyCoinViewController> create() {
        return std::make_shared<EXQuickBuyCoinViewController>();
    }
    std::shared_ptr<EXCreditCardViewModel> vm = EXCreditCardViewModel::create();
    // Returns a reference, so a caller that keeps the view longer than this screen must copy the
    // shared_ptr.
    const std::shared_ptr<EXQuickBuyCoinVIew>& mainView();
    const std::shared_ptr<platform::UIButton>& refreshBtn();

    void goOrderList();
    void goToSelectCoinWithIsFait(bool isFiat);
    void openBuy();
    void setNavCustomV() override;
    void viewDidLoad() override;

private:
    std::shared_ptr<EXQuickBuyCoinVIew> mainView_;
    std::shared_ptr<platform::UIButton> refreshBtn_;
};

}  // namespace Tradehall
