#pragma once

#include <memory>
#include <string>

#include "platform/ui/UITableViewCell.hpp"
#include "tradehall/base/core/data/EXAccountBalanceModel.hpp"
#include "tradehall/base/kit/views/layout/EXMutiColumnView.hpp"

namespace platform {
class UILabel;
}

namespace Tradehall {

// A row of the OTC asset list: the coin's name over three columns,
// available, frozen and the value in the user's fiat currency.
class EXAssetInfoCell : public platform::UITableViewCell {
public:
    static constexpr const char* kIdentifier = "EXAssetInfoCell";
    explicit EXAssetInfoCell(const std::string& identifier);

    std::shared_ptr<platform::UILabel> topLabel;
    std::shared_ptr<platform::UILabel> topSubLabel;
    std::shared_ptr<EXMutiColumnView> infoView;

    // Fills the row for an OTC coin; `totalBalanceSymbol` is the unit of its valuation.
    void configureSpot(const CoinMapItem& coin, const std::string& totalBalanceSymbol);

    // The texts the row shows, worked out without a view.
    struct Texts {
        std::string name;
        std::string availableTitle, available;
        std::string freezeTitle, freeze;
        std::string valueTitle, value;
    };
    static Texts textsForOtcCoin(const CoinMapItem& coin, const std::string& totalBalanceSymbol);
};

}  // namespace Tradehall
