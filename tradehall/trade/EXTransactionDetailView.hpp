#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UITableView.hpp"
#include "tradehall/base/core/models/CoinMapEntity.hpp"
#include "tradehall/base/core/models/EXCurrentEntrustEntity.hpp"
#include "tradehall/trade/EXDepthEntity.hpp"
#include "tradehall/trade/EXEtfNetValueVm.hpp"

namespace platform {
class Timer;
class UIButton;
class UILabel;
}  // namespace platform

namespace Tradehall {

class EXActionSheetView;
class EXButton;
class EXDirectionButton;
class EXPersentageField;
class EXStepField;
class EXTransactionDepthHeadV;

// The tool bar of the compact trading panel: buy, sell and unlock-deal tabs
// with an indicator under the chosen one, and a tappable price read-out.
class EXTransactionToolView : public platform::UIView {
public:
    static std::shared_ptr<EXTransactionToolView> create(const platform::CGRect& frame = {});
    explicit EXTransactionToolView(const platform::CGRect& frame);

    std::function<void(bool buySelected, int tag)> clickBtnBlock;
    std::function<void(const std::string&)> clickPriceBlock;
    std::shared_ptr<platform::UIButton> buyBtn;
    std::shared_ptr<platform::UIButton> sellBtn;
    std::shared_ptr<platform::UIButton> unlockBtn;
    std::shared_ptr<platform::UIView> lineV;
    std::string price = "--";
    std::shared_ptr<platform::UILabel> priceLabel;
    std::shared_ptr<platform::UILabel> aboutLabel;

    void clickBtn(platform::UIButton& sender);
    void clickPrice();

private:
    void build();
    void placeIndicator(const std::shared_ptr<platform::UIButton>& under);
};

// The compact panel's order form for one pair. It places nothing: the host
// receives the order's parameters through `clickTradBlock`.
class EXTransactionTradingV : public platform::UIView {
public:
    static std::shared_ptr<EXTransactionTradingV> create(const platform::CGRect& frame = {});
    explicit EXTransactionTradingV(const platform::CGRect& frame);
    static constexpr double kTradeLockSeconds = 1.0;
    static constexpr double kNetValueInterval = 3.0;

    bool isLeverage = false;
    std::vector<std::string> priceArr;
    std::function<void(const std::map<std::string, std::string>&)> clickTradBlock;
    std::function<void(int)> clickPriceBlock;
    std::function<void()> clickLockBtnBlock;
    bool buy = true;
    std::string buyTitle;
    std::string sellTitle;
    int price = 0;  // 0 limit, 1 market
    EXCurrentEntrustArr currentEntity;
    CoinMapEntity entity;
    // Fiat sign, rate and decimals of the price hint.
    std::tuple<std::string, std::string, int> parities{"$", "0", 0};

    std::shared_ptr<platform::UIButton> lockSellBtn;
    std::shared_ptr<EXDirectionButton> chargeBtn;
    std::shared_ptr<platform::UILabel> networthLabel;
    std::shared_ptr<platform::UIButton> networthBtn;
    std::shared_ptr<EXStepField> upTextField;
    std::shared_ptr<platform::UILabel> upLabel;
    std::shared_ptr<platform::UILabel> priceAboutLabel;
    std::shared_ptr<EXPersentageField> downTextField;
    std::shared_ptr<platform::UILabel> availableLabel;
    std::shared_ptr<platform::UILabel> turnoverLabel;
    std::shared_ptr<EXButton> tradingBtn;
    // Refreshes the net value every 3 s once a host starts it.
    std::shared_ptr<platform::Timer> timer;
    // The token's net value, asked while the form shows a token's pair.
    const std::shared_ptr<EXEtfNetValueVm> netValue = EXEtfNetValueVm::create();

    void applySide();
    void applyPriceType();
    void applyEntity(const CoinMapEntity& pair);
    void refresh();
    void updateMaxVolume();
    void updateAvailable();
    void updatePriceAbout(const std::string& priceText);
    void updateTurnover();
    void showTurnover(const std::string& text);
    void showNetWorth(const std::string& text);
    void choosePriceType();
    // The price-type sheet `choosePriceType` shows.
    std::shared_ptr<EXActionSheetView> priceTypeSheet();
    void submit();
    void refreshNetValue();
    void startNetValueRefresh();

private:
    void build();
    // The parts of the form, built in this order.
    void buildPriceTypeRow();
    void buildFields();
    void layoutForm();
    bool buyingAtMarket() const { return buy && price == 1; }
    rx::DisposeBag disposeBag_;
};

// The compact panel's depth section: the depth-step button, column titles and
// two tables the host lays out and fills.
class EXTransactionDepthV : public platform::UIView {
public:
    static std::shared_ptr<EXTransactionDepthV> create(const platform::CGRect& frame = {});
    explicit EXTransactionDepthV(const platform::CGRect& frame);

    const std::string& depth() const { return depth_; }
    // Retitles the button "Depth" followed by the step.
    void setDepth(std::string depth);
    CoinMapEntity entity;
    std::function<void(int)> clickDepthBtnBlock;
    std::function<void(const std::shared_ptr<EXDepthEntity>&)> clickDepthBlock;
    std::shared_ptr<EXDirectionButton> depthBtn;
    std::shared_ptr<EXTransactionDepthHeadV> transactionDepthHeadV;
    std::shared_ptr<platform::UITableView> tableView1;
    std::shared_ptr<platform::UITableView> tableView2;

    void chooseDepth();
    // The depth-step sheet `chooseDepth` shows.
    std::shared_ptr<EXActionSheetView> depthSheet();

private:
    std::string depth_ = "8";
};

}  // namespace Tradehall
