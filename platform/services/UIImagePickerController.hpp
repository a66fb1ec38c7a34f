#pragma once

#include <filesystem>
#include <memory>

#include "platform/services/PhotoLibrary.hpp"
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

// The photo-library and camera picker; it tells the delegate on the main
// queue, and the caller dismisses it, as on the phone. The library shows the
// pictures of the program's album and of the user's pictures folder as a grid
// to tap one of, with a close button that cancels; the camera takes a frame
// from the machine's V4L2 device (none: cancelled). Where `DeviceStandIns`
// names a file for the source, that file is picked instead (one that is not
// an image cancels), as is a camera the stand-ins switched off.
class UIImagePickerController : public UIViewController {
public:
    enum class SourceType { photoLibrary, camera };

    static std::shared_ptr<UIImagePickerController> create() { return std::make_shared<UIImagePickerController>(); }
    static bool isSourceTypeAvailable(SourceType sourceType);

    SourceType sourceType = SourceType::photoLibrary;
    bool allowsEditing = false;
    std::weak_ptr<UIImagePickerControllerDelegate> delegate;

    void viewDidAppear(bool animated) override;

    // The library's grid, once shown.
    PhotoGrid grid;

private:
    void answer(std::shared_ptr<UIImage> image);
    void showLibrary();
    void takePhoto();

    bool answered_ = false;
    std::filesystem::path edited_;
};

}  // namespace platform
