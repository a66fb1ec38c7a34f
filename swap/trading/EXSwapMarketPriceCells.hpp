#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITableViewCell.hpp"
#include "swap/ui/EXCOCustomBaseView.hpp"

namespace platform {
class UIButton;
class UIStackView;
}  // namespace platform

namespace Swap {

struct EXOrderBookModel;
class EXSButton;
class EXSDirectionButton;

// Which sides the order book shows; the raw value is the index in the mode sheet.
enum class EXSwapMarketPriceShowType { defaultPan = 0, buy = 1, sell = 2 };

// The bar that a full level fills: 36% of the screen width.
platform::CGFloat exs_proportion_width1();

// A row's volume bar: it fills `width` points from its right edge. It keeps
// its frame and draws the fill, so a new volume repaints the row alone.
class EXSwapDepthBarView : public platform::UIView {
public:
    static std::shared_ptr<EXSwapDepthBarView> create();
    EXSwapDepthBarView();

    // The fill's width and colour; a change repaints the bar, the same values nothing.
    void setFill(platform::CGFloat width, const std::shared_ptr<platform::UIColor>& color);
    platform::CGFloat barWidth() const { return width_; }
    const std::shared_ptr<platform::UIColor>& fillColor() const { return color_; }
    void draw(const platform::CGRect& rect) override;

private:
    platform::CGFloat width_ = 0;
    std::shared_ptr<platform::UIColor> color_;
};

// One price row: price, volume, a volume bar growing from the right and the
// dot marking one of the user's orders.
class EXSwapMarketPriceTC : public platform::UITableViewCell {
public:
    EXSwapMarketPriceTC(platform::UITableViewCellStyle style, const std::string& reuseIdentifier);

    std::shared_ptr<platform::UILabel> priceLabel;
    std::shared_ptr<platform::UIView> tipView;
    std::shared_ptr<platform::UILabel> volumLabel;
    std::shared_ptr<EXSwapDepthBarView> progressView;

    // Rewrites every view from one row.
    void setCell(const EXOrderBookModel& model, int pricePrecision);
    // Rows never light up under a finger.
    void setHighlighted(bool, bool) override {}
    void layoutSubviews() override;
};

// The column titles above the rows.
class EXSwapMarketPriceHeaderView : public platform::UIView {
public:
    static std::shared_ptr<EXSwapMarketPriceHeaderView> create(const platform::CGRect& frame = {});
    explicit EXSwapMarketPriceHeaderView(const platform::CGRect& frame = {});

    std::shared_ptr<platform::UILabel> priceLabel;
    std::shared_ptr<platform::UILabel> volumLabel;

private:
    void build();
};

// The controls under the rows: the depth step and the display mode.
class EXSwapMarketPriceFooterView : public platform::UIView {
public:
    static std::shared_ptr<EXSwapMarketPriceFooterView> create(const platform::CGRect& frame = {});
    explicit EXSwapMarketPriceFooterView(const platform::CGRect& frame = {});

    EXSwapMarketPriceShowType type = EXSwapMarketPriceShowType::defaultPan;
    std::function<void(EXSwapMarketPriceShowType)> clickPankouBlock;
    bool showAlert = false;
    std::int64_t contractID = 0;
    std::shared_ptr<platform::UIButton> dishBtn;
    std::shared_ptr<EXSDirectionButton> precisionBtn;

    // Opens the mode sheet.
    void clickDishBtn();
    // Picks a mode as the sheet's row `index` does.
    void chooseMode(int index);
    void clickIndictorPriceBtn() {}
    void clickMarketPriceBtn() {}

private:
    void build();
};

// A label whose text starts `topMargin` below its top instead of centring.
class TopLabel : public platform::UILabel {
public:
    static std::shared_ptr<TopLabel> create(platform::CGFloat topMargin);
    explicit TopLabel(platform::CGFloat topMargin) : topMargin(topMargin) {}
    platform::CGFloat topMargin = 0;

    platform::CGRect textRectForBounds(const platform::CGRect& bounds, int lines) const override;
    void drawTextInRect(const platform::CGRect& rect) override;
};

// The explanation of the mark price and the index price.
class EXSwapFairPriceAlert : public EXCOCustomBaseView {
public:
    static std::shared_ptr<EXSwapFairPriceAlert> create() { return EXCOCustomBaseView::create<EXSwapFairPriceAlert>(); }
    using EXCOCustomBaseView::EXCOCustomBaseView;

    std::shared_ptr<platform::UIStackView> container;
    std::shared_ptr<platform::UILabel> topTitleLabel;
    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::UILabel> msgLabel;
    std::shared_ptr<platform::UIView> line;
    std::shared_ptr<platform::UILabel> secondTitle;
    std::shared_ptr<platform::UILabel> secondMessageLabel;
    std::shared_ptr<platform::UIView> secondline;
    std::shared_ptr<EXSButton> positiveBtn;

    // An absent or empty title keeps the one shown; a line height spaces the message's lines.
    void configSigleAlert(const std::optional<std::string>& title, const std::string& message,
                          const std::string& sigleBtnTitle, std::optional<platform::CGFloat> lineHeight);
    void passtiveAction();
    void layoutSubviews() override;

protected:
    void setSubView() override;
};

// The row between asks and bids: last price over the mark price; a tap
// explains the mark price.
class EXSwapMarketPriceMiddleTC : public platform::UITableViewCell {
public:
    EXSwapMarketPriceMiddleTC(platform::UITableViewCellStyle style, const std::string& reuseIdentifier);
    ~EXSwapMarketPriceMiddleTC() override;

    bool lineFished = false;
    std::shared_ptr<platform::UIView> containerView;
    std::shared_ptr<TopLabel> priceLabel;
    std::shared_ptr<platform::UIView> line;
    std::shared_ptr<platform::UILabel> markPricetitleLabel;
    std::shared_ptr<platform::UILabel> markPriceValueLabel;

    // The last price, coloured by the sign of the change rate; the colour argument is not read.
    void updatePriceData(const std::string& priceText, const std::string& rateText,
                         const std::shared_ptr<platform::UIColor>& bgColor = nullptr);
    void clear();
    const std::shared_ptr<EXSwapFairPriceAlert>& priceAlert();
    // The explanation's mark price line, and its index price line when
    // given: written now, or into the explanation when it is first built.
    void setAlertFigures(std::string markLine, std::optional<std::string> indexLine);
    void clickMarketPriceBtn();

    // The dashed underline waits this long after creation.
    static constexpr double kLineDelay = 0.2;

private:
    void writeAlertFigures();

    std::shared_ptr<EXSwapFairPriceAlert> priceAlert_;
    std::optional<std::string> markLine_, indexLine_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Swap
