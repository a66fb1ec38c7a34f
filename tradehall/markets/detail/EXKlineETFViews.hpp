#pragma once

#include <memory>
#include <string>

#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIStackView.hpp"
#include "platform/ui/UITableViewCell.hpp"
#include "tradehall/base/core/market/EXETFNetValueModel.hpp"
#include "tradehall/base/core/models/CoinMapEntity.hpp"
#include "tradehall/markets/detail/EXKlineDetailExtraPages.hpp"

namespace Tradehall {

// The single row of the leveraged token's information page: the token's
// title and explanation over five label-value rows.
class TransactionETFInfoCell : public platform::UITableViewCell {
public:
    static constexpr const char* identifier = "TransactionETFInfoCell";
    // Cells are made here, so their subviews go in once the cell is shared.
    static std::shared_ptr<TransactionETFInfoCell> make(platform::UITableViewCellStyle style,
                                                        const std::string& reuseIdentifier);
    TransactionETFInfoCell(platform::UITableViewCellStyle style, const std::string& reuseIdentifier);

    std::shared_ptr<platform::UILabel> titleLabel, introLabel;
    std::shared_ptr<EXTwofoldView> leverV, networthV, melodyV, multipleV, rateV;
    std::shared_ptr<platform::UIStackView> backStack;

    void configure(const CoinMapEntity& pair, const EXETFNetValueModel& value);
    void setSelectedAnimated(bool selected, bool animated) override;
    void layoutSubviews() override;

    // The token's title: its coin, then its multiple, direction and base in brackets.
    static std::string etfTitle(const CoinMapEntity& pair);

private:
    void setupLayout();
};

// The ETF bar of the chart block: the funding rate at the left, the net
// value at the right.
class EXKlineETFHeader : public platform::UIView {
public:
    static constexpr double kHeight = 28;
    static std::shared_ptr<EXKlineETFHeader> create(const platform::CGRect& frame = {});
    explicit EXKlineETFHeader(const platform::CGRect& frame = {});

    std::shared_ptr<platform::UIView> bg;
    std::shared_ptr<platform::UIImageView> iconImg;
    std::shared_ptr<platform::UILabel> fundingTitle, fundingRate, netValueTitle, netValue;

    // The funding rate comes from the listed pair of that symbol, whatever its case.
    void update(const EXETFNetValueModel& value, const std::string& symbol);
    void layoutSubviews() override;
};

// A small rounded badge that hugs its text.
class EXNetworthView : public platform::UIView {
public:
    static std::shared_ptr<EXNetworthView> create();
    EXNetworthView();
    std::shared_ptr<platform::UILabel> valueLabel;
    platform::CGSize intrinsicContentSize() const override;
    platform::CGSize sizeThatFits(platform::CGSize size) const override;
    void layoutSubviews() override;
};

// The row of the rebalancing rules: when the next rebalancing happens, the
// current leverage, and the manual rebalancing explained.
class EXKlineWarehouseRuleCell : public platform::UITableViewCell {
public:
    static constexpr const char* identifier = "EXKlineWarehouseRuleCell";
    // The fixed part of the row: the upper section, the gap and the manual title.
    static constexpr double kFixedHeight = 236;
    static std::shared_ptr<EXKlineWarehouseRuleCell> make(platform::UITableViewCellStyle style,
                                                          const std::string& reuseIdentifier);
    EXKlineWarehouseRuleCell(platform::UITableViewCellStyle style, const std::string& reuseIdentifier);

    std::shared_ptr<EXTwofoldView> triggerV, melodyV;
    std::shared_ptr<platform::UILabel> multipleV;
    std::shared_ptr<EXNetworthView> networthV;
    std::shared_ptr<platform::UILabel> warehouseLabel, warehouseIntroLabel;
    std::shared_ptr<platform::UIView> gapView, sectionA, sectionB;

    void configure(const EXETFNetValueModel& value);
    void layoutSubviews() override;
    // The row's height: the manual rebalancing text wrapped to the screen, and the fixed part.
    static double rowHeight();

private:
    void setupLayout();
};

}  // namespace Tradehall
