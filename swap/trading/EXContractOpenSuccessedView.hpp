#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIStackView.hpp"
#include "swap/ui/EXCOCustomBaseView.hpp"
#include "swap/ui/EXSButton.hpp"
#include "swap/ui/EXSCardRows.hpp"

namespace Swap {

// The centred card shown once the contract account is open: a title, a
// picture, a message, a primary button, a guide button (hidden) and a cancel
// button. A tap closes the card at once and reports the button's tag (1, 2
// or 3) 0.2 s later. Create with `EXCOCustomBaseView::create<EXContractOpenSuccessedView>()`.
class EXContractOpenSuccessedView : public EXCOCustomBaseView {
public:
    static constexpr platform::CGFloat titleTop = 20;
    static constexpr platform::CGFloat contentTop = 16;
    static constexpr platform::CGFloat bottomViewTop = 20;
    static constexpr platform::CGFloat bottomViewBottom = 20;

    using EXCOCustomBaseView::EXCOCustomBaseView;

    std::function<void(int)> alertCallback;

    const std::shared_ptr<platform::UIStackView>& container();
    const std::shared_ptr<platform::UIView>& titleContainer();
    const std::shared_ptr<platform::UILabel>& titleLabel();
    const std::shared_ptr<platform::UIView>& contentContainer();
    const std::shared_ptr<platform::UILabel>& contentLabel();
    const std::shared_ptr<platform::UIImageView>& imageView();
    const std::shared_ptr<platform::UIView>& bottomContainer();
    const std::shared_ptr<EXSButton>& surebtn();
    const std::shared_ptr<EXSButton>& guideBtn();
    const std::shared_ptr<EXSButton>& cancelbtn();

    // Fills the card and lays it out; call once before showing it. Without a
    // title font the title takes the platform's default font.
    void configAlert(const std::optional<std::string>& title,
                     const std::shared_ptr<platform::UIFont>& titleFont,
                     const std::shared_ptr<platform::UIImage>& image, const std::optional<std::string>& message,
                     const std::shared_ptr<platform::UIFont>& messageFont);
    void layViews(platform::CGFloat titleTop, platform::CGFloat contentTop, platform::CGFloat bottomTop,
                  platform::CGFloat bottomBottom);
    void btnClick(const EXSButton& btn);
    void layoutSubviews() override;

protected:
    void setSubView() override;

private:
    std::shared_ptr<EXSButton> button(int tag);

    EXSCardRows rows_;
    std::shared_ptr<platform::UIImageView> imageView_;
    std::shared_ptr<EXSButton> surebtn_;
    std::shared_ptr<EXSButton> guideBtn_;
    std::shared_ptr<EXSButton> cancelbtn_;
};

}  // namespace Swap
