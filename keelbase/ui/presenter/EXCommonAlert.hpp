#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "keelbase/ui/base/EXBaseView.hpp"

namespace platform {
class UIButton;
class UIColor;
class UIImage;
class UIImageView;
class UILabel;
class UIStackView;
}  // namespace platform

namespace constraints {
class Constraint;
}

namespace Keelbase {

// The colours of a card button by its look, not its role.
class BtnStyle {
public:
    enum Case { cancel, sure, other };
    constexpr BtnStyle(Case value) : value_(value) {}
    constexpr operator Case() const { return value_; }

    std::shared_ptr<platform::UIColor> bgColor() const;
    std::shared_ptr<platform::UIColor> bgHighLightColor() const;
    std::shared_ptr<platform::UIColor> titleColor() const;

private:
    Case value_;
};

// What the card reports: the raw value is the tapped button's tag.
enum class BottomBtnType : int { cancel = 0, sure = 1 };
std::optional<BottomBtnType> bottomBtnTypeFromRawValue(int raw);

enum class BottomBtnLayoutStyle { horizontal, vertical };

// The kit's centred alert card: an optional icon, a title, an optional
// message and one or two buttons, side by side or stacked. Configure it once
// with `configAlert`, present it with `KeelbaseAlert::showAlert`; a tap
// dismisses the card through the presenter and then reports the button.
class EXCommonAlert : public EXBaseView {
public:
    using AlertCallBack = std::function<void(BottomBtnType)>;

    static std::shared_ptr<EXCommonAlert> create(const platform::CGRect& frame = platform::CGRect{}) {
        return EXBaseView::create<EXCommonAlert>(frame);
    }
    explicit EXCommonAlert(const platform::CGRect& frame = platform::CGRect{});
    ~EXCommonAlert() override;

    AlertCallBack alertCallBack;

    const std::shared_ptr<platform::UIStackView>& container() const { return container_; }
    const std::shared_ptr<platform::UIView>& headImageView() const { return headImageView_; }
    const std::shared_ptr<platform::UIImageView>& iconImg() const { return iconImg_; }
    const std::shared_ptr<platform::UIView>& titleView() const { return titleView_; }
    const std::shared_ptr<platform::UILabel>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<platform::UIView>& contentView() const { return contentView_; }
    const std::shared_ptr<platform::UILabel>& contentLabel() const { return contentLabel_; }
    // Replaces the message label in its row, with the row's insets.
    void setContentLabel(std::shared_ptr<platform::UILabel> label);
    const std::shared_ptr<platform::UIView>& bottomBtnView() const { return bottomBtnView_; }
    // The cancel button (tag 0) and the confirm button (tag 1).
    const std::shared_ptr<platform::UIButton>& btn1() const { return btn1_; }
    const std::shared_ptr<platform::UIButton>& btn2() const { return btn2_; }

    // Absent titles leave a button's title as it is, absent styles its
    // colours; in one-button mode only the confirm button shows, titled
    // `onlyOneBtnTitle`.
    virtual void configAlert(const std::shared_ptr<platform::UIImage>& tipImage, const std::string& title,
                             const std::optional<std::string>& message, std::optional<bool> msgUseAttri,
                             const std::optional<std::string>& cancelBtnTitle,
                             const std::optional<std::string>& sureBtnTitle,
                             const std::optional<std::string>& onlyOneBtnTitle, std::optional<BtnStyle> cancelBtnStyle,
                             std::optional<BtnStyle> sureBtnStyle, std::optional<BottomBtnLayoutStyle> btnLayoutStyle,
                             std::optional<bool> bottomOnlyOneBtn, AlertCallBack alertCallBack);

    // Both buttons' action: dismiss, then report the sender's tag.
    virtual void onClickAction(platform::UIButton& sender);

    void layoutSubviews() override;

protected:
    void setSubView() override;

private:
    void placeContentLabel();
    void setButtonRowHeight(double height);
    static void applyStyle(platform::UIButton& button, BtnStyle style);

    std::shared_ptr<platform::UIStackView> container_;
    std::shared_ptr<platform::UIView> headImageView_;
    std::shared_ptr<platform::UIImageView> iconImg_;
    std::shared_ptr<platform::UIView> titleView_;
    std::shared_ptr<platform::UILabel> titleLabel_;
    std::shared_ptr<platform::UIView> contentView_;
    std::shared_ptr<platform::UILabel> contentLabel_;
    std::shared_ptr<platform::UIView> bottomBtnView_;
    std::shared_ptr<platform::UIButton> btn1_;
    std::shared_ptr<platform::UIButton> btn2_;
    std::shared_ptr<constraints::Constraint> titleTop_;
};

}  // namespace Keelbase
