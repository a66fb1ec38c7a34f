#pragma once

#include <memory>
#include <string>

#include "platform/graphics/UIImage.hpp"
#include "platform/ui/UIView.hpp"

namespace platform {

// Shows an image placed by the view's content mode; its intrinsic size is
// the image's size in points. Template images draw in the tint colour.
class UIImageView : public UIView {
public:
    static std::shared_ptr<UIImageView> create(std::shared_ptr<UIImage> image = nullptr);
    static std::shared_ptr<UIImageView> create(const CGRect& frame);
    explicit UIImageView(const CGRect& frame = CGRect{});

    const std::shared_ptr<UIImage>& image() const { return image_; }
    void setImage(std::shared_ptr<UIImage> image);
    // A picture fetched from an address: while it comes (or when it cannot)
    // the view shows a placeholder. Any other image set ends this.
    enum class AddressedImage { none, waiting, shown, failed };
    void setImageOfAddress(std::string address, std::shared_ptr<UIImage> image, AddressedImage state);
    const std::string& imageAddress() const { return address_; }
    AddressedImage addressedImage() const { return addressed_; }
    // When the view began to wait for its address, on the main clock.
    double waitingSince() const { return waitingSince_; }

    const std::shared_ptr<UIImage>& highlightedImage() const { return highlightedImage_; }
    void setHighlightedImage(std::shared_ptr<UIImage> image);
    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool highlighted);

    // The image shown now (the highlighted one while highlighted, when set).
    std::shared_ptr<UIImage> displayedImage() const;
    // Where the image lands in `bounds` for the content mode.
    static CGRect imageRect(CGSize image, const CGRect& bounds, UIViewContentMode mode);

    CGSize intrinsicContentSize() const override;
    CGSize sizeThatFits(CGSize size) const override;
    void draw(const CGRect& rect) override;
    void tintColorDidChange() override { setNeedsDisplay(); }

private:
    std::shared_ptr<UIImage> image_;
    std::shared_ptr<UIImage> highlightedImage_;
    bool highlighted_ = false;
    std::string address_;
    AddressedImage addressed_ = AddressedImage::none;
    double waitingSince_ = 0;
};

using UIImageViewPtr = std::shared_ptr<UIImageView>;

}  // namespace platform
