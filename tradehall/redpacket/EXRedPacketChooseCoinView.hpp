#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/UIScrollView.hpp"
#include "tradehall/base/kit/views/base/EXView.hpp"
#include "tradehall/redpacket/EXRedPacketModels.hpp"

namespace platform {
class UIButton;
class UILabel;
}  // namespace platform

namespace Tradehall {

// One wheel row: the coin's name and the user's balance of it.
class EXRedPacketChooseCoinDetailView : public EXView {
public:
    using EXView::EXView;
    std::shared_ptr<platform::UILabel> coinLabel;
    std::shared_ptr<platform::UILabel> numLabel;
    void configure(const EXRedPakcetPublicInfoManagerEntity& entity);

protected:
    void onCreate() override;
};

// A one-column wheel: rows stacked with the chosen one in the middle band.
// A drag settles on a row; a tap on a row turns the wheel to it.
class EXRedPacketCoinWheel : public platform::UIScrollView {
public:
    static constexpr double kRowHeight = 32;
    static std::shared_ptr<EXRedPacketCoinWheel> create();
    using platform::UIScrollView::UIScrollView;

    std::function<int()> numberOfRows;
    std::function<std::shared_ptr<platform::UIView>(int)> viewForRow;
    std::function<void(int)> didSelectRow;

    void reloadAllComponents();
    void selectRow(int row, bool animated);
    int selectedRow() const { return selected_; }
    platform::CGPoint targetContentOffsetForProposedContentOffset(platform::CGPoint proposed,
                                                                  platform::CGPoint velocity) override;
    void layoutSubviews() override;

private:
    int rowAt(double offsetY) const;
    std::vector<std::shared_ptr<platform::UIView>> rows_;
    int selected_ = 0;
};

// The bottom sheet in which a sending form's coin is picked. It offers what
// it is given and hands back the very record chosen.
class EXRedPacketChooseCoinView : public EXView {
public:
    using EXView::EXView;
    static std::shared_ptr<EXRedPacketChooseCoinView> create();

    std::function<void(const std::shared_ptr<EXRedPakcetPublicInfoManagerEntity>&)> clickConfirmBlock;
    std::function<void()> clickCancelBlock;
    const std::vector<std::shared_ptr<EXRedPakcetPublicInfoManagerEntity>>& rowDatas() const { return rowDatas_; }
    // A non-empty list also makes its first coin the choice.
    void setRowDatas(std::vector<std::shared_ptr<EXRedPakcetPublicInfoManagerEntity>> rows);
    std::shared_ptr<EXRedPakcetPublicInfoManagerEntity> entity = std::make_shared<EXRedPakcetPublicInfoManagerEntity>();
    std::shared_ptr<platform::UIButton> comfirBtn;
    std::shared_ptr<platform::UIButton> cancelBtn;
    std::shared_ptr<EXRedPacketCoinWheel> pickView;

    void clickConfirmBtn();
    void clickCancelBtn();
    // The wheel's delegate: an index outside the rows changes nothing.
    void didSelectRow(int row);
    void layoutSubviews() override;

protected:
    void onCreate() override;

private:
    std::vector<std::shared_ptr<EXRedPakcetPublicInfoManagerEntity>> rowDatas_;
};

}  // namespace Tradehall
