#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/UIView.hpp"
#include "tradehall/quant/EXQuantModels.hpp"

namespace platform {
class UIButton;
class UIColor;
class UIImageView;
class UILabel;
}  // namespace platform

namespace Tradehall {

// One figure of the poster.
struct EXQuantShareItem {
    std::string title;
    std::shared_ptr<platform::UIColor> titleColor;
    std::string value;
    std::shared_ptr<platform::UIColor> valueColor;
};

// The poster's figures: two headline figures to cycle and three details.
struct EXQuantShareModel {
    std::vector<EXQuantShareItem> mainShares;
    std::vector<EXQuantShareItem> subShares;
    static EXQuantShareModel getQuantShareModelWithItem(const EXQuantStrategyListItem& item);
};

// A strategy's share poster: its share button closes the alert and hands a
// snapshot of the poster to the share sheet.
class EXQuantShareAlert : public platform::UIView {
public:
    static std::shared_ptr<EXQuantShareAlert> create();
    explicit EXQuantShareAlert(const platform::CGRect& frame);

    std::shared_ptr<platform::UIImageView> shareImgView, logoImgView, qrCodeImgView;
    std::shared_ptr<platform::UILabel> shareTitleL, shareContentL, companyTitle, slogan;
    std::shared_ptr<platform::UIButton> leftBtn, rightBtn, shareBtn;
    std::shared_ptr<platform::UIView> shareView;
    std::vector<std::shared_ptr<platform::UILabel>> subShareTitles, subShareValues;
    int shareIdx = 0;
    std::optional<EXQuantShareModel> shareModel;

    void configure(const EXQuantShareModel& model);
    void showMainShare(int index);
    void showPreviousShare();
    void showNextShare();
    void shareAction();
    void shareSnapshot();

private:
    void build();
};

}  // namespace Tradehall
