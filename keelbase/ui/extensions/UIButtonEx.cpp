#include "keelbase/ui/extensions/UIButtonEx.hpp"

#include <algorithm>
#include <any>

#include "keelbase/foundation/TextMeasure.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/text/NSStringDrawing.hpp"

namespace Keelbase {

using platform::CGRect;
using platform::CGSize;
using platform::UIButton;
using platform::UIControlStateNormal;
using platform::UIControlStateSelected;
using platform::UIEdgeInsets;

std::shared_ptr<platform::UIImage> imageWithColor(const std::shared_ptr<platform::UIColor>& color) {
    return platform::UIImage::imageWithColor(color, {1, 1}, 1);
}

void setBackgroundColor(UIButton& button, const std::shared_ptr<platform::UIColor>& color, unsigned state) {
    button.setClipsToBounds(true);
    auto image = imageWithColor(color);
    if (!image || image->pixelWidth() == 0) return;
    button.setBackgroundImage(image, state);
}

void extsetBackgroundColor(UIButton& button, const std::shared_ptr<platform::UIColor>& backgroundColor,
                           unsigned state) {
    auto image = imageWithColor(backgroundColor);
    if (!image || image->pixelWidth() == 0) return;
    button.setBackgroundImage(image, state);
}

void extSetImages(UIButton& button, const std::vector<std::shared_ptr<platform::UIImage>>& images,
                  const std::vector<unsigned>& controlStates) {
    const std::size_t n = std::min(images.size(), controlStates.size());
    for (std::size_t i = 0; i < n; ++i) button.setImage(images[i], controlStates[i]);
}

void extSetImageNameSelector(UIButton& button, const std::vector<std::string>& imageNames,
                             const std::vector<unsigned>& controlStates, const std::shared_ptr<void>& target,
                             ButtonAction selector, int tag) {
    std::vector<std::shared_ptr<platform::UIImage>> images;
    for (const auto& name : imageNames) images.push_back(platform::UIImage::imageNamed(name));
    extSetImages(button, images, controlStates);
    button.setTag(tag);
    extSetAddTarget(button, target, std::move(selector), platform::UIControlEventTouchUpInside);
}

void extSetTitle(UIButton& button, const std::optional<std::string>& title, std::shared_ptr<platform::UIFont> font,
                 UIEdgeInsets contentEdgeInsets) {
    button.setTitle(title, UIControlStateNormal);
    button.titleLabel()->setFont(std::move(font));
    button.setContentEdgeInsets(contentEdgeInsets);
}

void extSetTitle(UIButton& button, const std::optional<std::string>& title, CGFloat fontSize,
                 std::shared_ptr<platform::UIColor> color, unsigned state) {
    button.setTitle(title, state);
    if (auto label = button.titleLabel()) label->setFont(platform::UIFont::systemFontOfSize(fontSize));
    button.setTitleColor(std::move(color), state);
}

void extSetTitle(UIButton& button, const std::optional<std::string>& title,
                 std::shared_ptr<platform::UIColor> titleColor, CGFloat fontSize) {
    button.setTitle(title, UIControlStateNormal);
    button.setTitleColor(std::move(titleColor), UIControlStateNormal);
    button.titleLabel()->setFont(platform::UIFont::systemFontOfSize(fontSize));
}

namespace {

// The shared steps of the title-and-image set-ups; the selected image, when
// given, follows the normal one.
void applyTitleStyle(UIButton& button, const ButtonTitleStyle& style, std::shared_ptr<platform::UIImage> image,
                     const std::shared_ptr<platform::UIImage>* selectImage) {
    button.setTitle(style.title, UIControlStateNormal);
    button.setTitleColor(style.titleColor, UIControlStateNormal);
    button.setImage(std::move(image), UIControlStateNormal);
    if (selectImage) button.setImage(*selectImage, UIControlStateSelected);
    button.titleLabel()->setFont(platform::UIFont::systemFontOfSize(style.fontSize));
    button.setImageEdgeInsets(style.imageEdgeInsets);
    button.setTitleEdgeInsets(style.titleEdgeInsets);
}

void applyTagAndTarget(UIButton& button, int tag, const std::shared_ptr<void>& target, ButtonAction selector) {
    button.setTag(tag);
    if (target) extSetAddTarget(button, target, std::move(selector), platform::UIControlEventTouchUpInside);
}

}  // namespace

void extSetTitle(UIButton& button, const ButtonTitleStyle& style, std::shared_ptr<platform::UIImage> image) {
    applyTitleStyle(button, style, std::move(image), nullptr);
}

void extSetTitle(UIButton& button, const ButtonTitleStyle& style, std::shared_ptr<platform::UIImage> image, int tag,
                 const std::shared_ptr<void>& target, ButtonAction selector) {
    applyTitleStyle(button, style, std::move(image), nullptr);
    applyTagAndTarget(button, tag, target, std::move(selector));
}

void extSetTitle(UIButton& button, const ButtonTitleStyle& style, const std::string& imageName, int tag,
                 const std::shared_ptr<void>& target, ButtonAction selector) {
    extSetTitle(button, style, platform::UIImage::imageNamed(imageName), tag, target, std::move(selector));
}

void extSetTitle(UIButton& button, const ButtonTitleStyle& style, std::shared_ptr<platform::UIImage> image,
                 std::shared_ptr<platform::UIImage> selectImage, int tag, const std::shared_ptr<void>& target,
                 ButtonAction selector) {
    applyTitleStyle(button, style, std::move(image), &selectImage);
    applyTagAndTarget(button, tag, target, std::move(selector));
}

void extSetTitle(UIButton& button, const ButtonTitleStyle& style, const std::string& imageName,
                 const std::string& selectImageName, int tag, const std::shared_ptr<void>& target,
                 ButtonAction selector) {
    extSetTitle(button, style, platform::UIImage::imageNamed(imageName), platform::UIImage::imageNamed(selectImageName),
                tag, target, std::move(selector));
}

void extSetAddTarget(UIButton& button, const std::shared_ptr<void>& target, ButtonAction action, unsigned events) {
    if (target) {
        button.addTarget(target, std::move(action), events);
    } else {
        button.addTarget(std::move(action), events);
    }
}

void extChangeBtnSelect(UIButton& button) {
    button.setSelected(!button.isSelected());
}

// --- Touch margins ---

namespace {

constexpr const char* kTopNameKey = "topNameKey";
constexpr const char* kLeftNameKey = "leftNameKey";
constexpr const char* kBottomNameKey = "bottomNameKey";
constexpr const char* kRightNameKey = "rightNameKey";

std::optional<float> margin(const UIButton& button, const char* key) {
    if (!button.hasAssociatedObject(key)) return std::nullopt;
    // The view's side data is only reachable through a mutable view.
    auto& value = const_cast<UIButton&>(button).associatedObject(key);
    if (const float* f = std::any_cast<float>(&value)) return *f;
    return std::nullopt;
}

// Every button of the process answers touches in its enlarged rectangle once
// any button has margins; buttons without them keep the view's own answer.
void installEnlargedHitTest() {
    static const bool installed = [] {
        UIButton::setHitTestHook([](UIButton& button, platform::CGPoint point,
                                    const platform::UIEvent*) -> std::optional<std::shared_ptr<platform::UIView>> {
            const CGRect rect = enlargedRect(button);
            if (rect == button.bounds() || button.isHidden()) return std::nullopt;
            if (rect.contains(point)) return button.shared_from_this();
            return std::shared_ptr<platform::UIView>{};
        });
        return true;
    }();
    (void)installed;
}

}  // namespace

void setEnlargeEdgeWithTop(UIButton& button, CGFloat top, CGFloat left, CGFloat bottom, CGFloat right) {
    installEnlargedHitTest();
    button.associatedObject(kTopNameKey) = static_cast<float>(top);
    button.associatedObject(kLeftNameKey) = static_cast<float>(left);
    button.associatedObject(kBottomNameKey) = static_cast<float>(bottom);
    button.associatedObject(kRightNameKey) = static_cast<float>(right);
}

void setTouchAreaToSize(UIButton& button, CGSize size) {
    const CGRect frame = button.frame();
    const CGFloat dx = size.width > frame.size.width ? (size.width - frame.size.width) / 2 : 0;
    const CGFloat dy = size.height > frame.size.height ? (size.height - frame.size.height) / 2 : 0;
    setEnlargeEdgeWithTop(button, dy, dx, dy, dx);
}

CGRect enlargedRect(const UIButton& button) {
    const auto top = margin(button, kTopNameKey), left = margin(button, kLeftNameKey);
    const auto bottom = margin(button, kBottomNameKey), right = margin(button, kRightNameKey);
    const CGRect b = button.bounds();
    if (!top || !left || !bottom || !right) return b;
    return {b.origin.x - *left, b.origin.y - *top, b.size.width + *left + *right, b.size.height + *top + *bottom};
}

// --- Layout of title and image ---

void setLeftTextAndRightImg(UIButton& button) {
    auto image = button.currentImage();
    auto label = button.titleLabel();
    if (!image || !label) return;
    const CGFloat wi = image->size().width;
    const CGFloat wt = label->bounds().size.width;
    button.setTitleEdgeInsets({0, -wi, 0, wi});
    button.setImageEdgeInsets({0, wt + 3, 0, -wt});
}

void centerVertically(UIButton& button, CGFloat spacing, bool imageTop) {
    auto image = button.currentImage();
    auto label = button.titleLabel();
    if (!image || !label || label->text().empty() || !label->font()) return;
    const CGSize is = image->size();
    platform::NSTextAttributes attributes;
    attributes.font = label->font();
    const CGSize ts = platform::sizeWithAttributes(label->text(), attributes);
    const CGFloat t = imageTop ? 1 : -1;
    const CGFloat a = (ts.height + spacing) / 2 * t;
    button.setImageEdgeInsets({-a, ts.width / 2, a, -ts.width / 2});
    const CGFloat b = (is.height + spacing) / 2 * t;
    button.setTitleEdgeInsets({b, -is.width / 2, -b, is.width / 2});
    const CGFloat c = (std::min(ts.height, is.height) + spacing) / 2;
    button.setContentEdgeInsets({c, 0, c, 0});
}

platform::CGSize titleContentSize(const UIButton& button, CGFloat btnImageSpace, bool hasImage,
                                  const platform::UIFontPtr& fallback) {
    auto label = button.titleLabel();
    const std::string text = label && !label->text().empty() ? label->text() : std::string(" ");
    auto font = label && label->font() ? label->font() : fallback;
    CGSize s = textSizeWithFont(text, font, Device_W(), platform::NSStringDrawingUsesLineFragmentOrigin);
    if (hasImage) {
        const auto imageView = button.imageView();
        s.width += (imageView ? imageView->frame().size.width : 0) + btnImageSpace;
    }
    return s;
}

void newTitleResizeSize(UIButton& button, CGFloat topAndBottom, CGFloat leftRight, CGFloat btnImageSpace, bool hasImage,
                        CGFloat maxWidth) {
    CGSize s = titleContentSize(button, btnImageSpace, hasImage, UIFontEx::fontWith(14, platform::UIFontWeight::regular));
    s.width = std::min(maxWidth, s.width);
    const CGFloat w = 2 * leftRight + s.width, h = 2 * topAndBottom + s.height;
    constraints::updateConstraints(button.shared_from_this(), [&](constraints::ConstraintMaker& make) {
        make.width().equalTo(w);
        make.height().equalTo(h);
    });
}

void countdown(UIButton& button, int count, const std::string& unit, const std::string& defaultValue,
               std::function<void()> complete) {
    if (count < 0) {
        button.setTitle(defaultValue, UIControlStateNormal);
        button.setEnabled(true);
        if (complete) complete();
        return;
    }
    button.setEnabled(false);
    auto self = std::static_pointer_cast<UIButton>(button.shared_from_this());
    platform::DispatchQueue::main().asyncAfter(
        1.0, [self, count, unit, defaultValue, complete = std::move(complete)]() mutable {
            self->setTitle(std::to_string(count) + unit, UIControlStateNormal);
            countdown(*self, count - 1, unit, defaultValue, std::move(complete));
        });
}

}  // namespace Keelbase
