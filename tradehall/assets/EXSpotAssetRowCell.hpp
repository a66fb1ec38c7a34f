#pragma once

#include <memory>
#include <string>

#include "platform/ui/UITableViewCell.hpp"
#include "tradehall/assets/EXAccountBalanceModel.hpp"
#include "tradehall/views/layout/EXMutiColumnView.hpp"

namespace platform {
class UIButton;
class UILabel;
}  // namespace platform

namespace Tradehall {

// A row of the spot asset list until the journal list's cell, which owns the
// asset layout, is built: the coin's name with its attention mark, then
// available, frozen and the fiat value.
class EXSpotAssetRowCell : public platform::UITableViewCell {
public:
    static constexpr const char* kIdentifier = "EXJournalAccountListCell";
    explicit EXSpotAssetRowCell(const std::string& identifier);

    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::UIButton> attentionButton;
    std::shared_ptr<EXMutiColumnView> infoView;

    void configureAsset(const EXAccountCoinMapItem& coin, const std::string& totalBalanceSymbol);

private:
    std::string attention_;
};

}  // namespace Tradehall
