#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITableViewCell.hpp"
#include "platform/ui/UIView.hpp"
#include "tradehall/base/core/market/ContractWsDepthModel.hpp"

namespace Tradehall {

// One executed deal of a pair's recent deals: time, the price in the colour
// of the deal's side, and the volume.
class TransactionDetailsTC : public platform::UITableViewCell {
public:
    static constexpr const char* kReuseIdentifier = "TransactionDetailsTC";
    explicit TransactionDetailsTC(const std::string& reuseIdentifier = kReuseIdentifier);

    const std::shared_ptr<platform::UILabel>& timeLabel();
    const std::shared_ptr<platform::UILabel>& numLabel();
    const std::shared_ptr<platform::UILabel>& priceLabel();

    // Fills the row from a deal, its figures cut to the pair's precisions;
    // without one the row shows "--".
    void bind(const std::optional<EXTickDataItem>& deal, int volumePrecision, int pricePrecision);

    void layoutSubviews() override;

private:
    std::shared_ptr<platform::UILabel> timeLabel_;
    std::shared_ptr<platform::UILabel> numLabel_;
    std::shared_ptr<platform::UILabel> priceLabel_;
};

// The column titles above the recent deals.
class TransactionDetailsV : public platform::UIView {
public:
    static std::shared_ptr<TransactionDetailsV> create(const platform::CGRect& frame = {});
    explicit TransactionDetailsV(const platform::CGRect& frame = {});

    const std::shared_ptr<platform::UILabel>& timeLabel() const { return timeLabel_; }
    const std::shared_ptr<platform::UILabel>& priceLabel() const { return priceLabel_; }
    const std::shared_ptr<platform::UILabel>& numLabel() const { return numLabel_; }

    void layoutSubviews() override;

private:
    std::shared_ptr<platform::UILabel> timeLabel_;
    std::shared_ptr<platform::UILabel> priceLabel_;
    std::shared_ptr<platform::UILabel> numLabel_;
};

}  // namespace Tradehall
