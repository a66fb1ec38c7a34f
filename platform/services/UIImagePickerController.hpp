#pragma once

#include <memory>

#include "platform/ui/UIViewController.hpp"

namespace platform {

class UIImage;
class UIImagePickerController;

// What the user picked: the image as taken and, when editing is allowed,
// the crop they chose.
struct UIImagePickerInfo {
    std::shared_ptr<UIImage> originalImage;
    std::shared_ptr<UIImage> editedImage;
};

class UIImagePickerControllerDelegate {
public:
    virtual ~UIImagePickerControllerDelegate() = default;
    virtual void imagePickerControllerDidFinishPickingMedia(UIImagePickerController& picker,
                                                            const UIImagePickerInfo& info) = 0;
    virtual void imagePickerControllerDidCancel(UIImagePickerController& picker) = 0;
};

// The photo-library and camera picker. Once shown, the stand-in "picks" the
// file `DeviceStandIns` names for the source (none, or one that is not an
// image, cancels) and tells the delegate on the main queue. The caller
// dismisses it, as on the phone.
class UIImagePickerController : public UIViewController {
public:
    enum class SourceType { photoLibrary, camera };

    static std::shared_ptr<UIImagePickerController> create() { return std::make_shared<UIImagePickerController>(); }
    static bool isSourceTypeAvailable(SourceType sourceType);

    SourceType sourceType = SourceType::photoLibrary;
    bool allowsEditing = false;
    std::weak_ptr<UIImagePickerControllerDelegate> delegate;

    void viewDidAppear(bool animated) override;

private:
    bool answered_ = false;
};

}  // namespace platform
