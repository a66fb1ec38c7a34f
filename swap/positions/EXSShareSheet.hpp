#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/UIView.hpp"
#include "swap/models/EXSwapPositionModel.hpp"

namespace platform {
class UIImage;
class UIImageView;
class UILabel;
}  // namespace platform

namespace Swap {

// The phrase of a poster, by the size of its profit rate.
class EXSContractShareModel {
public:
    // `percent` is the rate in percent, as shown, without its "%".
    static std::string getShareStringAndImage(const std::string& percent);
};

// The poster card of a position's result: contract, side, leverage and mode,
// a phrase, the profit rate, the open and mark prices over an illustration,
// and a bar with the application and a QR code of its share page.
class EXSShareView : public platform::UIView {
public:
    static std::shared_ptr<EXSShareView> create(const platform::CGRect& frame);
    explicit EXSShareView(const platform::CGRect& frame);

    std::shared_ptr<platform::UIImageView> bgView;
    std::shared_ptr<platform::UILabel> swapName;
    std::shared_ptr<platform::UILabel> directBtn;
    std::shared_ptr<platform::UIView> line;
    std::shared_ptr<platform::UILabel> level;
    std::shared_ptr<platform::UILabel> defineLabel;
    std::shared_ptr<platform::UILabel> profitRate;
    std::shared_ptr<platform::UILabel> rateLabel;
    std::shared_ptr<platform::UILabel> openLabel;
    std::shared_ptr<platform::UILabel> openPrice;
    std::shared_ptr<platform::UILabel> fairLabel;
    std::shared_ptr<platform::UILabel> fairPrice;
    std::shared_ptr<platform::UIView> bottomView;
    std::shared_ptr<platform::UIImageView> iconView;
    std::shared_ptr<platform::UILabel> appNameLabel;
    std::shared_ptr<platform::UILabel> qrTipsLabel;
    std::shared_ptr<platform::UIImageView> qrView;

    void layoutSubviews() override;

private:
    void build();
    void buildPosterLabels();
    std::shared_ptr<platform::UIImageView> buildBottomBar();
    void layoutPosterLabels();
    void layoutBottomBar(const std::shared_ptr<platform::UIImageView>& barBackground);
};

// Dims the screen over a poster card, renders the card once it has shown and
// hands the picture to its owner, who shares it. Create with `create`.
class EXSShareSheet : public platform::UIView {
public:
    static std::shared_ptr<EXSShareSheet> create(const platform::CGRect& frame);
    explicit EXSShareSheet(const platform::CGRect& frame);

    // Action 2 with the rendered poster (1 is the owner's save-to-album).
    std::function<void(int, const std::shared_ptr<platform::UIImage>&)> alertCallback;
    std::optional<EXSwapPositionModel> position;
    std::shared_ptr<EXSShareView> shareV;

    void updateShareSheetInfo(const EXSwapPositionModel& position);
    // Into the key window; 1.4 s later the picture goes to the owner.
    void show();
    void clickWechat();
    void dismiss();
    // Removes `v` once a share sheet is found in the key window.
    static void dismiss(const std::shared_ptr<platform::UIView>& v);

private:
    void build();
};

}  // namespace Swap
