#include "platform/services/UIImagePickerController.hpp"

#include "platform/core/DispatchQueue.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/services/DeviceServices.hpp"

namespace platform {

bool UIImagePickerController::isSourceTypeAvailable(SourceType sourceType) {
    if (sourceType == SourceType::photoLibrary) return true;
    std::lock_guard lock(DeviceStandIns::mutex());
    return DeviceStandIns::shared().cameraAvailable;
}

void UIImagePickerController::viewDidAppear(bool animated) {
    UIViewController::viewDidAppear(animated);
    if (answered_) return;
    answered_ = true;

    std::filesystem::path original;
    std::filesystem::path edited;
    {
        std::lock_guard lock(DeviceStandIns::mutex());
        auto& s = DeviceStandIns::shared();
        ++s.pickerPresentations;
        if (sourceType == SourceType::camera && !s.cameraAvailable) {
            original.clear();
        } else {
            original = sourceType == SourceType::camera ? s.cameraImage : s.libraryImage;
        }
        edited = s.editedImage;
    }
    UIImagePickerInfo info;
    if (!original.empty()) info.originalImage = UIImage::imageWithContentsOfFile(original);
    if (info.originalImage && allowsEditing) {
        if (!edited.empty()) info.editedImage = UIImage::imageWithContentsOfFile(edited);
        if (!info.editedImage) info.editedImage = info.originalImage;
    }

    std::weak_ptr<UIViewController> weak = shared_from_this();
    DispatchQueue::main().async([weak, info] {
        auto self = std::static_pointer_cast<UIImagePickerController>(weak.lock());
        if (!self) return;
        auto target = self->delegate.lock();
        if (!target) return;
        if (info.originalImage) {
            target->imagePickerControllerDidFinishPickingMedia(*self, info);
        } else {
            target->imagePickerControllerDidCancel(*self);
        }
    });
}

}  // namespace platform
