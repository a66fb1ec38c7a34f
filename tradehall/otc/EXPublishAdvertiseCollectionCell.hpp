#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/UIButton.hpp"
#include "platform/ui/UICollectionView.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/otc/EXOTCPaymentListModel.hpp"

namespace Tradehall {

// One payment option of the advert form's grid: a check mark, the method's
// icon and its name. The choice lives in the shared record, so a reused cell
// takes it from the record it is given.
class EXPublishAdvertiseCollectionCell : public platform::UICollectionViewCell {
public:
    static constexpr const char* kReuseIdentifier = "EXPublishAdvertiseCollectionCell";
    static std::shared_ptr<EXPublishAdvertiseCollectionCell> create();

    std::shared_ptr<platform::UIView> backView;
    std::shared_ptr<platform::UIButton> chooseBtn;
    std::shared_ptr<platform::UIImageView> iconView;
    std::shared_ptr<platform::UILabel> label;
    EXOTCPaymentListPtr model = std::make_shared<EXOTCPaymentListModel>();
    std::vector<EXOTCPaymentListPtr> modelsArr;

    void configureOption();
    // The whole cell's tap: chooses or unchooses, at most three chosen.
    void customTop();
    void toggleChoice();
    void layoutSubviews() override;

private:
    void setup();
};

}  // namespace Tradehall
