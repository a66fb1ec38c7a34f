#pragma once

#include <functional>
#include <memory>
#include <variant>

#include "platform/services/DeviceServices.hpp"
#include "platform/services/UIImagePickerController.hpp"
#include "platform/ui/NSLayoutConstraint.hpp"

namespace platform {
class UIImage;
class UIView;
class UIViewController;
}  // namespace platform

namespace Tradehall {

class EXImagePickerDelegate {
public:
    virtual ~EXImagePickerDelegate() = default;
    virtual void selectImageFinished(const std::shared_ptr<platform::UIImage>& /*image*/) {}
};

// Takes one photo with the camera or picks one from the album after the
// permission step, and hands it to its delegate. Each open reuses one
// platform picker.
class EXImagePicker : public platform::UIImagePickerControllerDelegate,
                      public std::enable_shared_from_this<EXImagePicker> {
public:
    using RefusalHandler = std::function<void(platform::AuthorizationStatus)>;
    // A screen that presents the picker, or a view whose owning screen does.
    using Host = std::variant<std::weak_ptr<platform::UIViewController>, std::weak_ptr<platform::UIView>>;

    static std::shared_ptr<EXImagePicker> create();

    std::shared_ptr<platform::UIImagePickerController> imagePickerController;
    std::shared_ptr<platform::UIImage> image;
    std::weak_ptr<EXImagePickerDelegate> delegate;

    // Guarded by the camera permission.
    void openCamera(Host host, RefusalHandler refused = {});
    // Guarded by the photo-library permission: the album needs no camera.
    void openAlbum(Host host, RefusalHandler refused = {});
    // A sheet offering the camera or the album; the picture chosen goes to
    // `chooser`, which also presents the picker.
    void offerCameraOrAlbum(const std::shared_ptr<platform::UIViewController>& chooser,
                            const std::shared_ptr<EXImagePickerDelegate>& delegate);
    // A sheet offering the camera, through this picker to its delegate, or the
    // photo library's own picker, whose picture comes to `fromLibrary` on the
    // main queue. Nothing opens once `host` is gone.
    void offerCameraOrLibrary(Host host, std::function<void(std::shared_ptr<platform::UIImage>)> fromLibrary);

    void imagePickerControllerDidFinishPickingMedia(platform::UIImagePickerController& picker,
                                                    const platform::UIImagePickerInfo& info) override;
    void imagePickerControllerDidCancel(platform::UIImagePickerController& picker) override;

private:
    void open(Host host, RefusalHandler refused, bool album);
};

// A layout constraint that turns a constant of exactly 1 into one physical pixel.
class EXLayoutConstraint : public platform::NSLayoutConstraint {
public:
    using platform::NSLayoutConstraint::NSLayoutConstraint;
    void awakeFromNib();
};

}  // namespace Tradehall
