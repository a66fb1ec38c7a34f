#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/base/kit/fields/CheckMarkView.hpp"
#include "tradehall/base/kit/views/base/NibBaseView.hpp"

namespace platform {
class HTTPClient;
}

namespace Tradehall {

// The tile of an attached photo: an "add" icon until a picture is given, then
// the picture with a delete mark in its top-right corner. The owner picks and
// uploads; the tile only shows and reports taps and deletes.
class EXPhotoUploadView : public NibBaseView, public MarkCheckable {
public:
    static std::shared_ptr<EXPhotoUploadView> create();
    using NibBaseView::NibBaseView;

    std::function<void()> imgTapCallback;
    std::function<void()> onImgDeletedCallback;
    std::shared_ptr<platform::UIImageView> iconView;
    std::shared_ptr<platform::UIButton> tapBtn;
    // Read-only display: no delete mark even with a picture.
    bool needHideCheckMark = false;

    std::shared_ptr<CheckMarkView> checkMarkView() override;
    // The mark was tapped: the tile clears itself whatever state it reports.
    void setChecked(bool checked) override;

    void didTapped();
    void setChecked(std::shared_ptr<platform::UIImage> image);
    // Loads a stored picture and shows it as `setChecked` does; a string that
    // is no address, or a failed load, leaves the tile as it is.
    void loadImage(const std::string& url);
    void clearImage();

protected:
    void onCreate() override;

private:
    void showPlaceholder();

    std::shared_ptr<CheckMarkView> checkMark_;
    std::shared_ptr<platform::HTTPClient> loader_;
};

// A passive upload tile laid out by its interface file.
class EXCommonUploadImageView : public NibBaseView {
public:
    static std::shared_ptr<EXCommonUploadImageView> create();
    using NibBaseView::NibBaseView;

    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::UIImageView> uploadImg;
    std::shared_ptr<platform::UIButton> uploadBtn;
};

}  // namespace Tradehall
