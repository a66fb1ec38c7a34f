#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIView.hpp"
#include "tradehall/base/core/market/TransacionEntity.hpp"
#include "tradehall/markets/detail/KLineDepthView.hpp"
#include "tradehall/markets/detail/KLineDetailsView.hpp"

namespace Tradehall {

// A name and its value on one line.
class TransactionDetailsHeadChildV : public platform::UIView {
public:
    static std::shared_ptr<TransactionDetailsHeadChildV> create(const std::string& nameKey,
                                                                const platform::CGRect& frame = {});
    explicit TransactionDetailsHeadChildV(const platform::CGRect& frame);

    std::shared_ptr<platform::UILabel> nameLabel, valueLabel;
    void layoutSubviews() override;
};

// The price row: the last price with its arrow, a fiat line, and the change,
// volume, high and low of the pair.
class TransactionHeadV : public platform::UIView {
public:
    static constexpr double kHeight = 142;
    static std::shared_ptr<TransactionHeadV> create(const platform::CGRect& frame = {});
    explicit TransactionHeadV(const platform::CGRect& frame);

    TransactionHeadEntity entity;
    std::shared_ptr<platform::UILabel> indexLabel;
    std::shared_ptr<platform::UIImageView> indexImgV;
    std::shared_ptr<platform::UILabel> moneyLabel;
    std::shared_ptr<TransactionDetailsHeadChildV> gainsView, volumeView, highView, lowView;
    std::shared_ptr<platform::UIView> bottomV;

    // Shows `entity`.
    void refresh();
    void layoutSubviews() override;
};

// A one-piece header for a pair's transaction page: price row, K-line pane,
// legend, depth chart and the depth and recent-deals switch.
class TransactionDetailsHeadV : public platform::UIView {
public:
    static constexpr int kDepthTag = 10000;
    static constexpr int kDealTag = 10001;
    static std::shared_ptr<TransactionDetailsHeadV> create(const platform::CGRect& frame = {});
    explicit TransactionDetailsHeadV(const platform::CGRect& frame);

    std::function<void(int)> clickSwitchBtnBlock;

    const std::shared_ptr<TransactionHeadV>& transactionHeadV();
    const std::shared_ptr<KLineDetailsView>& kLineDetailsV();
    const std::shared_ptr<KLineDepthView>& kLineDepthView();
    const std::shared_ptr<platform::UIView>& kLineDepthBottomV();
    const std::shared_ptr<BuyAndSellView>& buyAndSellView();
    const std::shared_ptr<EXDealBtn>& depthBtn();
    const std::shared_ptr<EXDealBtn>& dealBtn();

    void clickSwitchBtn(platform::UIButton& sender);
    void layoutSubviews() override;

private:
    std::shared_ptr<EXDealBtn> switchButton(const char* key, int tag);

    std::shared_ptr<TransactionHeadV> transactionHeadV_;
    std::shared_ptr<KLineDetailsView> kLineDetailsV_;
    std::shared_ptr<KLineDepthView> kLineDepthView_;
    std::shared_ptr<platform::UIView> kLineDepthBottomV_;
    std::shared_ptr<BuyAndSellView> buyAndSellView_;
    std::shared_ptr<EXDealBtn> depthBtn_, dealBtn_;
};

}  // namespace Tradehall
