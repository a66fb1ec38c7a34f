#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/base/kit/views/base/EXBaseCell.hpp"
#include "tradehall/base/kit/views/buttons/EXFlatBtn.hpp"
#include "tradehall/base/kit/views/controls/EXDirectionButton.hpp"
#include "tradehall/base/kit/views/layout/EXThreeColumnView.hpp"
#include "tradehall/otc/EXFiatFilterView.hpp"
#include "tradehall/otc/EXOTCSearch.hpp"
#include "tradehall/otc/EXOTCWantedModel.hpp"

namespace Tradehall {

// An OTC user's picture (the first letter until the image has loaded), name
// and the dot that tells whether they are online.
class EXAvatarView : public platform::UIView {
public:
    static std::shared_ptr<EXAvatarView> create();
    EXAvatarView();
    std::shared_ptr<platform::UILabel> letterLabel;
    std::shared_ptr<platform::UIImageView> imageView;
    std::shared_ptr<platform::UILabel> nameLabel;
    std::shared_ptr<platform::UIView> onlineDot;
    // Covers the picture and the name; the host adds its target.
    std::shared_ptr<platform::UIButton> tapButton;
    void configure(const std::string& nickName, const std::string& imageUrl, bool online);
    void layoutSubviews() override;

private:
    void build();
};

// One icon per payment method, 16 points wide, in list order. Every fill
// replaces all icons, so a reused row never keeps an earlier advert's.
class EXOTCPaymentIcons : public platform::UIView {
public:
    static std::shared_ptr<EXOTCPaymentIcons> create();
    std::vector<std::shared_ptr<platform::UIImageView>> icons;
    void setPayments(const std::vector<OTCPaymentModel>& payments);
    void layoutSubviews() override;
};

// The advert row of an OTC home page.
class EXOTCHomeCell : public EXBaseCell {
public:
    static constexpr const char* kIdentifier = "EXOTCHomeCell";
    static constexpr double kHeight = 152;
    using EXBaseCell::EXBaseCell;

    std::shared_ptr<EXAvatarView> avatarView;
    std::shared_ptr<platform::UILabel> tradeCount;
    std::shared_ptr<platform::UILabel> tradeRate;
    std::shared_ptr<platform::UILabel> holdCoinNumber;
    std::shared_ptr<platform::UILabel> tradeLimitRange;
    std::shared_ptr<platform::UILabel> unitPriceTitle;
    std::shared_ptr<platform::UILabel> unitPrice;
    std::shared_ptr<EXFlatBtn> confirmBtn;
    std::shared_ptr<EXOTCPaymentIcons> payTypeContainer;
    OTCTradeType tradeType = OTCTradeType::otcbuy;
    std::function<void()> onConfirmCallback;
    std::function<void()> avatarCallback;

    // Sets every text and icon again: the host sets `tradeType` first.
    void configure(OTCSearchListItem& advert, const std::string& coin);
    void onConfirmBtnAction();
    void avatarAction();
    void layoutSubviews() override;

protected:
    void onCreate() override;
};

// The merchant panel of the OTC order form.
class EXTradingWithInfoView : public platform::UIView {
public:
    static std::shared_ptr<EXTradingWithInfoView> create();
    EXTradingWithInfoView();
    std::shared_ptr<EXAvatarView> userAvatarView;
    std::shared_ptr<EXOTCPaymentIcons> stacks;
    std::shared_ptr<EXThreeColumnView> infoView;
    void configure(const EXOTCWantedModel& advert);
    void layoutSubviews() override;

private:
    void build();
};

// The header of an OTC home page: the coin button, the reference price line
// and its note, and the fiat strip when the fiats are mixed.
class EXFiatHeaderView : public platform::UIView {
public:
    static constexpr double kBaseHeight = 42;
    static std::shared_ptr<EXFiatHeaderView> create();
    EXFiatHeaderView();

    std::shared_ptr<EXDirectionButton> fiatBtn;
    std::shared_ptr<platform::UIButton> msgBtn;
    std::shared_ptr<platform::UILabel> considerLabel;
    std::shared_ptr<EXFiatFilterView> filterView;
    bool isExpand = false;
    std::function<void(const std::string&)> onUpdateFiatCallback;
    std::function<void(bool)> cellDidExpandBlock;

    void msgAction();
    // The reference-price line with its price, or "--" while there is none.
    void setReferencePrice(const std::string& price);
    void layoutSubviews() override;

private:
    void onCreate();
};

// The note on what the reference price is.
void showReferencePriceNote();

// The shown name of a coin: the market store's `showName` when it lists the coin, else the name.
std::string otcCoinShowName(const std::string& coin);

}  // namespace Tradehall
