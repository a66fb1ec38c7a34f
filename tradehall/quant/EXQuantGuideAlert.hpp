#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/UIView.hpp"

namespace platform {
class UIButton;
class UIImage;
class UIImageView;
class UILabel;
class UIScrollView;
class NSLayoutConstraint;
}  // namespace platform

namespace Tradehall {

// The grid guide: three illustrated pages shown one after the other. The
// shipped English page shows at once; a remote page in the user's language
// and theme would replace it where a remote image base is configured.
class EXQuantGuideAlert : public platform::UIView {
public:
    // The remote page images' base address: a deployment setting, empty here,
    // so the shipped pages are what shows.
    static std::string quantGuideImageBaseURL;

    static std::shared_ptr<EXQuantGuideAlert> create();
    explicit EXQuantGuideAlert(const platform::CGRect& frame);
    void setupViews();

    const std::vector<std::string> imagesNames{"greatepolicy", "policyrun", "policystop"};
    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::UIScrollView> bgScroll;
    std::shared_ptr<platform::UIButton> okBtn, nextBtn;
    std::vector<std::shared_ptr<platform::UIImage>> images;
    int currentIdx = 0;
    // The remote address of the page last shown, when there is one.
    std::optional<std::string> lastRemoteUrl;

    // "policyrun_en_US_light.png": the page, the language ("en_US" for the shipped set) and the theme.
    static std::string guideImageName(const std::string& name, bool english);
    std::vector<std::shared_ptr<platform::UIImage>> loadLocalImages(const std::vector<std::string>& names) const;
    void configure(const std::string& title);
    void showImage(const std::shared_ptr<platform::UIImage>& placeholder, const std::optional<std::string>& url);
    void showNextPage();

private:
    std::shared_ptr<platform::UIImageView> page_;
    std::shared_ptr<platform::NSLayoutConstraint> height_;
};

}  // namespace Tradehall
