#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "libs/rx/PublishSubject.hpp"
#include "tradehall/base/core/models/CoinMapEntity.hpp"
#include "tradehall/base/kit/fields/EXInputField.hpp"
#include "tradehall/quant/EXQuantModels.hpp"

namespace platform {
class UIButton;
class UILabel;
class UITextField;
}  // namespace platform

namespace Keelbase {
class RepeatButton;
}

namespace Tradehall {

class EXSwitch;

// The explanation of the stop prices, as both grid forms' tip buttons open it.
void showQuantStopTip();

// The numeric input of the grid forms: the field, and the quote coin's name on its right.
class EXQuantAmountInputView : public EXInputField {
public:
    static std::shared_ptr<EXQuantAmountInputView> create(const platform::CGRect& frame = platform::CGRect{});
    explicit EXQuantAmountInputView(const platform::CGRect& frame = platform::CGRect{});

    std::shared_ptr<platform::UITextField> inputTextField;
    std::shared_ptr<platform::UILabel> rightLabel;
    // The panel's own ear on the text, beside the screen's `textfieldValueChangeBlock`.
    std::function<void(const std::string&)> panelTextBlock;

    void setPlaceHolder(const std::optional<std::string>& key);
    void updateCoinSymbol(const std::string& symbol);
    // Empties the text without an editing event, so no block runs.
    void clearText();

    void onCreate() override;
    void layoutSubviews() override;
    void textValueChanged(const std::string& value) override;

protected:
    // Placed by frame in `layoutSubviews`.
    void placeParts() override;
};

// The AI tab's form: the server's proposal, the investment and stop prices, the balances.
class EXQuantAIHeaderView : public platform::UIView {
public:
    static constexpr platform::CGFloat kHeight = 400;
    static std::shared_ptr<EXQuantAIHeaderView> create(platform::CGFloat width);
    explicit EXQuantAIHeaderView(const platform::CGRect& frame);

    std::shared_ptr<platform::UILabel> sevenAnnualizedYieldValueLabel;
    std::shared_ptr<platform::UILabel> priceSectionValueLabel;
    std::shared_ptr<platform::UILabel> gridAmountValueLabel;
    std::shared_ptr<platform::UILabel> everyProfitValueLabel;
    std::shared_ptr<platform::UILabel> useOwnBaseLabel;
    std::shared_ptr<EXSwitch> useOwnBaseSwitch;
    std::shared_ptr<EXQuantAmountInputView> quoteAmountInputView;
    std::shared_ptr<EXQuantAmountInputView> stopLowInputView;
    std::shared_ptr<EXQuantAmountInputView> stopHighInputView;
    std::shared_ptr<platform::UILabel> assetsAvailableValueLabel;
    std::shared_ptr<Keelbase::RepeatButton> confirmButton;
    std::shared_ptr<platform::UILabel> stopTitle;
    std::shared_ptr<platform::UIButton> tipBtn;
    std::string coinSymbol;
    std::string baseSymbol;
    CoinMapEntity coinMap;

    void updateSymbols(const std::string& coin, const std::string& base);
    void updateBalances(const std::string& coinAmount, const std::string& marketAmount);
    void updateStrategyInfo(const EXQuantAIStrategyInfoDataModel& info);
    void updateBaseAmount(const std::string& amount);
    void resetInputs(bool clearAvailable);

private:
    void build();
    // The proposal's figures back to blanks: a new pair shows none of the old one's.
    void resetProposal();
};

// The custom tab's form: the grid the user enters and its estimated profit per grid.
class EXQuantCustomHeaderView : public platform::UIView {
public:
    static constexpr platform::CGFloat kHeight = 478;
    static std::shared_ptr<EXQuantCustomHeaderView> create(platform::CGFloat width);
    explicit EXQuantCustomHeaderView(const platform::CGRect& frame);

    std::function<void(const std::string&)> gridLineChangeBlock;
    std::string fee;
    std::string high;
    std::string low;
    std::string gridNumber;
    std::shared_ptr<EXQuantAmountInputView> lowPriceInputView;
    std::shared_ptr<EXQuantAmountInputView> highPriceInputView;
    std::shared_ptr<EXQuantAmountInputView> gridAmountTextField;
    std::shared_ptr<platform::UIButton> gridTypeOneButton;
    std::shared_ptr<platform::UIButton> gridTypeTwoButton;
    std::shared_ptr<EXSwitch> useOwnBaseSwitch;
    std::shared_ptr<platform::UILabel> useOwnBaseLabel;
    std::shared_ptr<EXQuantAmountInputView> quoteAmountInputView;
    std::shared_ptr<EXQuantAmountInputView> stopLowInputView;
    std::shared_ptr<EXQuantAmountInputView> stopHighInputView;
    std::shared_ptr<platform::UILabel> profitsLabel;
    std::shared_ptr<Keelbase::RepeatButton> confrimBtn;
    std::shared_ptr<platform::UILabel> assetsAvailableValueLabel;
    std::shared_ptr<platform::UILabel> stopLowTitle;
    std::shared_ptr<platform::UIButton> tipBtn;
    // The minimum profit per grid of each estimate, in percent without "%"; no replay.
    const rx::PublishSubject<std::string> minProfitPublish;
    std::string coinSymbol;
    std::string marketSymbol;
    CoinMapEntity coinMap;

    void updateSymbol(const std::string& name);
    void updateBalances(const std::string& coinAmount, const std::string& marketAmount);
    void updateBaseAmount(const std::string& amount);
    void resetInputs(bool clearAvailable);
    void updateSelectedTypeWithBtn(const platform::UIButton& button);
    void updateProfits(const std::string& h, const std::string& l, const std::string& n);

private:
    void build();
    void priceInputsChanged();
};

}  // namespace Tradehall
