#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/ui/UIView.hpp"

namespace platform {
class UIImage;
class UIImageView;
class UILabel;
}  // namespace platform

namespace Tradehall {

// One page of the first-launch guide: a picture with a title and a subtitle
// under it, laid out once for the screen when it is made.
class GuideView : public platform::UIView {
public:
    // A missing title or subtitle shows as empty, a missing picture as an empty image.
    static std::shared_ptr<GuideView> create(std::optional<std::string> title, std::optional<std::string> subtitle,
                                             std::shared_ptr<platform::UIImage> image);
    GuideView(std::optional<std::string> title, std::optional<std::string> subtitle,
              std::shared_ptr<platform::UIImage> image);
    ~GuideView() override;

    const std::string title;
    const std::string subtitle;
    const std::shared_ptr<platform::UIImage> image;

    const std::shared_ptr<platform::UIImageView>& imageView();
    const std::shared_ptr<platform::UILabel>& titleLabel();
    const std::shared_ptr<platform::UILabel>& subtitleLabel();

private:
    void layOut();

    std::shared_ptr<platform::UIImageView> imageView_;
    std::shared_ptr<platform::UILabel> titleLabel_;
    std::shared_ptr<platform::UILabel> subtitleLabel_;
};

}  // namespace Tradehall
