#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITableViewCell.hpp"
#include "tradehall/base/core/stores/CoinDetailsEntity.hpp"

namespace Tradehall {

class EXTagView;

// The row of the trading-pair drawer: the pair's name with its coin tag (and
// the fixed multiple on margin rows), the last price over the daily change in
// the rise or fall colour, and a favourite star that only reports its taps.
class EXTransactionDrawerTC : public platform::UITableViewCell {
public:
    static constexpr const char* kReuseIdentifier = "EXTransactionDrawerTC";
    explicit EXTransactionDrawerTC(const std::string& reuseIdentifier = kReuseIdentifier);

    std::shared_ptr<CoinDetailsEntity> entity = CoinDetailsEntity::create();
    std::function<void()> clickFavorityBlock;

    const std::shared_ptr<EXTagView>& tagView();
    const std::shared_ptr<platform::UILabel>& nameLabel();
    const std::shared_ptr<platform::UILabel>& priceLabel();
    const std::shared_ptr<platform::UILabel>& rateLabel();
    const std::shared_ptr<platform::UIView>& lineV();
    const std::shared_ptr<platform::UIButton>& favorateBtn();
    const std::shared_ptr<platform::UILabel>& multipleLabel();

    virtual void configure(const std::shared_ptr<CoinDetailsEntity>& record, bool isFavourite, bool isLever);
    void favorateBtnClick();

    void layoutSubviews() override;

private:
    std::shared_ptr<EXTagView> tagView_;
    std::shared_ptr<platform::UILabel> nameLabel_;
    std::shared_ptr<platform::UILabel> priceLabel_;
    std::shared_ptr<platform::UILabel> rateLabel_;
    std::shared_ptr<platform::UIView> lineV_;
    std::shared_ptr<platform::UIButton> favorateBtn_;
    std::shared_ptr<platform::UILabel> multipleLabel_;
    bool isLever_ = false;
};

}  // namespace Tradehall
