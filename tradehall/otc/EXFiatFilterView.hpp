#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/base/kit/sheets/EXFilterDataModel.hpp"
#include "tradehall/base/kit/views/buttons/EXTextButton.hpp"

namespace Tradehall {

// One fiat currency in which adverts are paid, as the OTC information lists it.
struct EXFiatPayCoin {
    std::string key;
    std::string title;
    // "0" shown folded, "1" only unfolded; anything else never listed.
    std::string hide;
};

// The currency chooser of the OTC market header: shown currencies and a
// last show-more toggle that unfolds the hidden ones.
class EXFiatFilterView : public platform::UIView {
public:
    static std::shared_ptr<EXFiatFilterView> create();
    EXFiatFilterView();

    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::UIView> containerView;
    std::shared_ptr<platform::UILabel> selectLabel;
    std::shared_ptr<platform::UIButton> expandBtn;
    std::string selectedItemValue;
    const int column = 3;
    std::function<void(bool)> showMoreCallback;
    std::function<void(const std::string&)> onFiatCallback;
    // The OTC information's pay coins, read at each rebuild.
    std::function<std::vector<EXFiatPayCoin>()> paycoins;
    std::vector<EXFiatPayCoin> showModel;
    std::vector<EXFiatPayCoin> hideModel;
    std::vector<EXFilterItemPtr> models;
    std::vector<std::shared_ptr<EXTextButton>> btnsAry;
    bool isExpand = false;

    void splitPayCoins();
    std::vector<EXFilterItemPtr> makeItems();
    void reloadButtons(bool unfolded);
    double contentHeight();
    void itemDidTapAction(platform::UIButton& sender);
    void layoutSubviews() override;

private:
    void onCreate();
};

}  // namespace Tradehall
