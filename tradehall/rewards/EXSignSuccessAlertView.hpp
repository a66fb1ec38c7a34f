#pragma once

#include <memory>
#include <optional>

#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/base/kit/views/base/EXView.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"
#include "tradehall/rewards/EXTaskCenterModels.hpp"

namespace Tradehall {

// The alert after a sign-in or a collected reward: picture, title, the
// amount in large type with its coin, and one button that closes it.
class EXSignSuccessAlertView : public EXView {
public:
    using EXView::EXView;
    static constexpr double kHeight = 314;
    std::optional<EXSignShowInfo> signItem;
    std::shared_ptr<platform::UIImageView> img;
    std::shared_ptr<platform::UILabel> titleLabel, contentLabel;
    std::shared_ptr<EXButton> sureBtn;
    void setSignItem(std::optional<EXSignShowInfo> item);
    void reloadItem();
    void clickBtn();
    // Centred, offset 20; only the button closes it.
    void show();

    void layoutSubviews() override;

protected:
    void onCreate() override;
};

}  // namespace Tradehall
