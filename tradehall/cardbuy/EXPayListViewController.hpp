/*
 * Declares the screen that lists payment services' quotes for a purchase, together with its table
 * and the card for one quote. The list is a separate view that acts as the table's data source and
 * delegate, and it submits a payment from a card and its quote. Card, list and controller each
 * start with a view model of their own, so parts that are to share state must be handed a common
 * one.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIStackView.hpp"
#include "platform/ui/UITableView.hpp"
#include "tradehall/base/kit/screens/NavCustomVC.hpp"
#include "tradehall/base/kit/views/base/EXBaseCell.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"
#include "tradehall/cardbuy/EXCreditCardViewModel.hpp"

namespace Tradehall {

// One payment service's quote for the purchase.
class EXPayItemCell : public EXBaseCell {
public:
    using EXBaseCell::EXBaseCell;
    std::shared_ptr<EXCreditCardViewModel> vm = EXCreditCardViewModel::create();
    // Empty until an owner assigns it. Calling an empty std::function throws
    // std::bad_function_call, so test it first.
    std::function<void(const EXPayServiceinfo&)> buyBlock;
    std::optional<EXPayServiceinfo> model;
    std::shared_ptr<platform::UIImageView> symbolImg;
    std::shared_ptr<platform::UILabel> nameLabel;
    std::shared_ptr<platform::UIStackView> markContainer;
    std::shared_ptr<platform::UIImageView> markImg1, markImg2, markImg3;
    std::shared_ptr<platform::UIView> line;
    std::shared_ptr<platform::UILabel> titleLabel1, valueLabel1, titleLabel2, valueLabel2, titleLabel3, valueLabel3,
        titleLabel4, valueLabel4;
    std::shared_ptr<EXButton> buyBtn;
    std::shared_ptr<platform::UIView> gap;

    void setModel(std::optional<EXPayServiceinfo> quote);
    void buy();

protected:
    void onCreate() override;

private:
    void buildHeader();
    void buildRowsAndButton();
    void layoutHeader();
    void layoutRowsAndButton();
};

// The list of quotes.
class EXPaylistView : public platform::UIView,
                      public platform::UITableViewDataSource,
                      public platform::UITableViewDelegate {
public:
    static std::shared_ptr<EXPaylistView> create();
    std::string cellid = "EXPayItemCell";
    // Weak, so remembering a card does not keep it alive. Lock it at each use and expect null once
    // the card is gone.
    std::weak_ptr<EXPayItemCell> currentCell;
    std::shared_ptr<EXCreditCardViewModel> vm = EXCreditCardViewModel::create();
    const std::shared_ptr<platform::UITableView>& tableView();

    // Submits the quote; while it is out every card's button is held.
    void pay(const std::shared_ptr<EXPayItemCell>& cell, const EXPayServiceinfo& quote);

    int numberOfRowsInSection(platform::UITableView&, int) override;
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;

private:
    void holdButtons(bool held);
    std::shared_ptr<platform::UITableView> tableView_;
};

// The quotes of the payment services for the chosen purchase, refreshed
// every 30 seconds with the seconds left in the bar.
class EXPayListViewController : public NavCustomVC {
public:
    static std::shared_ptr<EXPayListViewController> create() { return std::make_shared<EXPayListViewController>(); }
    // EXQuickBuyCoinViewController::openBuy replaces this with the form's model before the push,
    // so both screens work on the same pay and receive entries.
    std::shared_ptr<EXCreditCardViewModel> vm = EXCreditCardViewModel::create();
    // Starts at 30, the length of one refresh period in seconds.
    int countDownSeconds = 30;
    const std::shared_ptr<platform::UIButton>& countDownBtn();
    const std::shared_ptr<platform::UIButton>& refreshBtn();
    const std::shared_ptr<EXPaylistView>& mainView();

    void request();
    void restart();
    void tick();
    void setNavCustomV() override;
    void viewDidLoad() override;

private:
    std::function<void()> reloadCompletion();
    std::shared_ptr<platform::UIButton> countDownBtn_;
    std::shared_ptr<platform::UIButton> refreshBtn_;
    std::shared_ptr<EXPaylistView> mainView_;
    // Subscriptions put in the bag end when the controller is destroyed.
    rx::DisposeBag bag_;
};

}  // namespace Tradehall
