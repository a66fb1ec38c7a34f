#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/graphics/UIImage.hpp"
#include "platform/text/NSAttributedString.hpp"
#include "platform/ui/UIControl.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"

namespace platform {

enum class UIButtonType { custom, system };

// A tap control with a title, an image and a background image per state.
// A value missing for the current state falls back to the normal state's.
// Image and title sit side by side (image first), aligned by the content
// alignments inside the bounds less `contentEdgeInsets`; the image and title
// insets then move each of them without changing the button's size.
class UIButton : public UIControl {
public:
    static std::shared_ptr<UIButton> buttonWithType(UIButtonType type);
    static std::shared_ptr<UIButton> create(const CGRect& frame = CGRect{});
    explicit UIButton(const CGRect& frame = CGRect{}, UIButtonType type = UIButtonType::custom);

    UIButtonType buttonType() const { return type_; }

    void setTitle(std::optional<std::string> title, unsigned state);
    std::optional<std::string> titleForState(unsigned state) const;
    void setAttributedTitle(std::shared_ptr<NSAttributedString> title, unsigned state);
    std::shared_ptr<NSAttributedString> attributedTitleForState(unsigned state) const;
    void setTitleColor(std::shared_ptr<UIColor> color, unsigned state);
    std::shared_ptr<UIColor> titleColorForState(unsigned state) const;
    void setImage(std::shared_ptr<UIImage> image, unsigned state);
    std::shared_ptr<UIImage> imageForState(unsigned state) const;
    void setBackgroundImage(std::shared_ptr<UIImage> image, unsigned state);
    std::shared_ptr<UIImage> backgroundImageForState(unsigned state) const;

    // The values for the current state.
    std::optional<std::string> currentTitle() const { return titleForState(state()); }
    std::shared_ptr<NSAttributedString> currentAttributedTitle() const { return attributedTitleForState(state()); }
    std::shared_ptr<UIColor> currentTitleColor() const;
    std::shared_ptr<UIImage> currentImage() const { return imageForState(state()); }
    std::shared_ptr<UIImage> currentBackgroundImage() const { return backgroundImageForState(state()); }

    // The label and image view that show the current title and image.
    const std::shared_ptr<UILabel>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<UIImageView>& imageView() const { return imageView_; }

    UIEdgeInsets contentEdgeInsets() const { return contentInsets_; }
    void setContentEdgeInsets(UIEdgeInsets insets);
    UIEdgeInsets titleEdgeInsets() const { return titleInsets_; }
    void setTitleEdgeInsets(UIEdgeInsets insets);
    UIEdgeInsets imageEdgeInsets() const { return imageInsets_; }
    void setImageEdgeInsets(UIEdgeInsets insets);
    bool adjustsImageWhenHighlighted() const { return adjustsImageWhenHighlighted_; }
    void setAdjustsImageWhenHighlighted(bool adjusts) { adjustsImageWhenHighlighted_ = adjusts; }

    // Frames of the background, image and title for `bounds`.
    virtual CGRect backgroundRectForBounds(const CGRect& bounds) const { return bounds; }
    virtual CGRect contentRectForBounds(const CGRect& bounds) const;
    virtual CGRect titleRectForContentRect(const CGRect& contentRect) const;
    virtual CGRect imageRectForContentRect(const CGRect& contentRect) const;

    // A replacement of the hit test of every button of the process (a kit's
    // touch margins, say). The hook answers nothing to leave a button to the
    // view's own hit test. Replacing it again drops the earlier one.
    using HitTestHook = std::function<std::optional<std::shared_ptr<UIView>>(UIButton&, CGPoint, const UIEvent*)>;
    static void setHitTestHook(HitTestHook hook);
    std::shared_ptr<UIView> hitTest(CGPoint point, const UIEvent* event = nullptr) override;

    CGSize intrinsicContentSize() const override;
    CGSize sizeThatFits(CGSize size) const override;
    void layoutSubviews() override;
    void draw(const CGRect& rect) override;
    void tintColorDidChange() override;

protected:
    void stateDidChange() override;

private:
    template <typename T>
    static T lookup(const std::map<unsigned, T>& values, unsigned state);
    void refreshContent();
    CGSize titleSize() const;
    CGSize imageSize() const;

    UIButtonType type_;
    std::map<unsigned, std::optional<std::string>> titles_;
    std::map<unsigned, std::shared_ptr<NSAttributedString>> attributedTitles_;
    std::map<unsigned, std::shared_ptr<UIColor>> titleColors_;
    std::map<unsigned, std::shared_ptr<UIImage>> images_;
    std::map<unsigned, std::shared_ptr<UIImage>> backgroundImages_;
    std::shared_ptr<UILabel> titleLabel_;
    std::shared_ptr<UIImageView> imageView_;
    UIEdgeInsets contentInsets_{};
    UIEdgeInsets titleInsets_{};
    UIEdgeInsets imageInsets_{};
    bool adjustsImageWhenHighlighted_ = true;
};

using UIButtonPtr = std::shared_ptr<UIButton>;

}  // namespace platform
