#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tradehall/base/kit/views/base/NibBaseView.hpp"

namespace platform {
class UIButton;
class UIColor;
class UILabel;
class UIStackView;
}  // namespace platform

namespace Tradehall {

class EXButton;

// One title and value row of the confirm-pay alert.
struct EXConfirmPayAlertModel {
    std::string title;
    std::shared_ptr<platform::UIColor> titleColor;
    std::string value;
    std::shared_ptr<platform::UIColor> valueColor;

    // Texts empty; the medium and lite label colours.
    EXConfirmPayAlertModel();
};

class EXConfirmPayItemView : public NibBaseView {
public:
    static std::shared_ptr<EXConfirmPayItemView> create();
    using NibBaseView::NibBaseView;

    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::UILabel> valueLabel;
    std::function<void(int)> alertCallback;
};

// A centred alert asking to confirm a payment step after a list of rows; a
// button closes it and reports its tag (0 positive, 1 passive) in the same tap.
class EXConfirmPayAlert : public NibBaseView {
public:
    static constexpr int kRows = 3;

    static std::shared_ptr<EXConfirmPayAlert> create();
    using NibBaseView::NibBaseView;

    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::UILabel> messageLabel;
    std::shared_ptr<platform::UIStackView> payStacks;
    std::shared_ptr<EXButton> positiveBtn;
    std::shared_ptr<EXButton> passiveBtn;
    std::function<void(int)> alertCallback;

    void configure(const std::string& title, const std::string& message,
                   const std::vector<EXConfirmPayAlertModel>& rows, const std::string& passiveTitle,
                   const std::string& positiveTitle);
    void onBtnClicked(platform::UIButton& sender);

protected:
    void onCreate() override;
};

}  // namespace Tradehall
