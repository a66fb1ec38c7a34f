#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/base/kit/views/base/EXBaseCell.hpp"
#include "tradehall/otc/EXOTCManagerEntity.hpp"

namespace Tradehall {

// A title and its value on one line.
class EXOTCManagerDetailView : public platform::UIView {
public:
    static std::shared_ptr<EXOTCManagerDetailView> create();
    EXOTCManagerDetailView();

    std::shared_ptr<platform::UILabel> leftLabel;
    std::shared_ptr<platform::UILabel> rightLabel;
    void layoutSubviews() override;
};

// Up to three payment icons in a row.
class EXOTCManagerIconView : public platform::UIView {
public:
    static std::shared_ptr<EXOTCManagerIconView> create();
    EXOTCManagerIconView();

    std::shared_ptr<platform::UIImageView> oneImgV, twoImgV, threeImgV;
    // Shows the first three methods' icons; every view is set or cleared, so a
    // reused row never keeps an earlier advert's picture.
    void showIcons(const std::vector<EXOTCManagerPaymentEntity>& payments);
    void layoutSubviews() override;
};

// One of the user's own adverts in the advert manager, with a look button.
class EXOTCManagerTC : public EXBaseCell {
public:
    static constexpr const char* kReuseIdentifier = "EXOTCManagerTC";
    static constexpr double kHeight = 208;
    using EXBaseCell::EXBaseCell;

    std::function<void(const EXOTCManagerAdListEntity&)> clickCheckBtnBlock;
    EXOTCManagerAdListEntity entity;
    std::shared_ptr<platform::UILabel> dealLabel, nameLabel, statusLabel;
    std::shared_ptr<EXOTCManagerDetailView> pricingView, priceView, numView, limitView;
    std::shared_ptr<EXOTCManagerIconView> iconView;
    std::shared_ptr<platform::UIButton> checkBtn;
    std::shared_ptr<platform::UIView> lineV;

    void configure(const EXOTCManagerAdListEntity& record);
    void clickCheckBtn();
    void layoutSubviews() override;

    // An amount in a fiat currency at its fiat precision (4 when the currency
    // or its precision is unknown), zeros kept; empty stays empty.
    static std::string fiatAmount(const std::string& payCoin, const std::string& amount);

protected:
    void onCreate() override;
};

}  // namespace Tradehall
