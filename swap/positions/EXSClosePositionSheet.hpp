#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "keelbase/ui/extensions/RepeatButton.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "swap/positions/EXPositionSheetParts.hpp"

namespace Swap {

class EXSBorderField;
class EXSButton;
class EXSInputLimitDelegate;
class EXSPersentageField;

// The sheet that closes all or part of one position at a limit, at market or
// at a best price, with a live estimate of the result. It never sends
// anything: the close button hands price, type, volume and position to the
// owner, who sends the close and removes the sheet. A close the sheet can
// already tell is wrong is refused with a toast and keeps the sheet and its
// input. Create with `EXSClosePositionSheet::create()`.
class EXSClosePositionSheet : public EXSPositionSheet {
public:
    // Room for its rows, the title in full among them.
    static constexpr platform::CGFloat kHeight = 490;
    using CloseCallback =
        std::function<void(const std::string& price, EXSwapMarketOrderPriceType priceType, const std::string& volume,
                           const std::optional<EXSwapPositionModel>& position)>;

    static std::shared_ptr<EXSClosePositionSheet> create(const platform::CGRect& frame = platform::CGRect{});
    explicit EXSClosePositionSheet(const platform::CGRect& frame);
    ~EXSClosePositionSheet() override;

    CloseCallback closePositionCallback;
    EXSwapMarketOrderPriceType priceType = EXSwapMarketOrderPriceType::limitPrice;
    const std::optional<EXSwapPositionModel>& positionM() const { return positionM_; }
    // Refills the sheet; none changes nothing.
    void setPositionM(std::optional<EXSwapPositionModel> position);
    std::shared_ptr<EXSInputLimitDelegate> infoVaild;
    std::shared_ptr<EXSInputLimitDelegate> volumeValid;

    std::shared_ptr<EXSBorderField> priceInput;
    std::shared_ptr<Keelbase::RepeatButton> marketPriceButton = Keelbase::RepeatButton::create();
    std::shared_ptr<Keelbase::RepeatButton> firstBestButton = Keelbase::RepeatButton::create();
    std::shared_ptr<Keelbase::RepeatButton> lastBestButton = Keelbase::RepeatButton::create();
    std::shared_ptr<EXSPersentageField> volumeTextField;
    std::shared_ptr<platform::UILabel> canCloseLabel = platform::UILabel::create();
    std::shared_ptr<platform::UILabel> canCloseValueLabel = platform::UILabel::create();
    std::shared_ptr<platform::UILabel> stopLP = platform::UILabel::create();
    std::shared_ptr<platform::UILabel> stopLPvalue = platform::UILabel::create();
    std::shared_ptr<EXSButton> closePositionButton;

    // Ties the close button's enabled state to the inputs.
    void subscribeBtnEnable();
    void updateEstimated();
    void clickMarketPriceButton(platform::UIButton& sender);
    void unselectOtherButton(platform::UIButton& sender);
    void changePriceType(platform::UIButton& sender);
    void clickCancelButton();
    void cancel() override { clickCancelButton(); }
    void clickClosePositionButton();
    void click();

    std::string priceText() const;
    std::string volumeText() const;

private:
    void build();
    void buildInputs();
    void buildRowsAndButton();
    void layoutBody();
    void wireActions(const std::weak_ptr<EXSClosePositionSheet>& weak);
    void followKeyboard(const std::weak_ptr<EXSClosePositionSheet>& weak);
    void volumeChanged(const std::string& text);
    void updateButtonEnabled();
    std::optional<EXSwapPositionModel> positionM_;
    bool buttonRuleTied_ = false;
    bool toolbarBefore_ = true;
    platform::ObserverToken keyboardShow_, keyboardHide_;
};

}  // namespace Swap
