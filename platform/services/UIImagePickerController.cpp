#include "platform/services/UIImagePickerController.hpp"

#include "platform/core/DispatchQueue.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/services/DeviceServices.hpp"
#include "platform/services/PhotoLibrary.hpp"

namespace platform {

bool UIImagePickerController::isSourceTypeAvailable(SourceType sourceType) {
    if (sourceType == SourceType::photoLibrary) return true;
    {
        std::lock_guard lock(DeviceStandIns::mutex());
        const auto& s = DeviceStandIns::shared();
        if (!s.cameraAvailable) return false;
        if (!s.cameraImage.empty()) return true;
    }
    return videoCaptureDevice().has_value();
}

void UIImagePickerController::viewDidAppear(bool animated) {
    UIViewController::viewDidAppear(animated);
    if (answered_) return;
    answered_ = true;

    std::filesystem::path original;
    std::filesystem::path edited;
    bool standIn = false;
    {
        std::lock_guard lock(DeviceStandIns::mutex());
        auto& s = DeviceStandIns::shared();
        ++s.pickerPresentations;
        const auto& named = sourceType == SourceType::camera ? s.cameraImage : s.libraryImage;
        standIn = !named.empty() || (sourceType == SourceType::camera && !s.cameraAvailable);
        if (standIn && (sourceType != SourceType::camera || s.cameraAvailable)) original = named;
        edited = s.editedImage;
    }
    // Kept for answer, which may run much later, after a tap in the grid or a captured frame.
    edited_ = edited;
    if (standIn) return answer(original.empty() ? nullptr : UIImage::imageWithContentsOfFile(original));
    if (sourceType == SourceType::photoLibrary) return showLibrary();
    takePhoto();
}

void UIImagePickerController::answer(std::shared_ptr<UIImage> image) {
    UIImagePickerInfo info;
    info.originalImage = std::move(image);
    if (info.originalImage && allowsEditing) {
        if (!edited_.empty()) info.editedImage = UIImage::imageWithContentsOfFile(edited_);
        // With editing allowed, the delegate gets an edited image in any case: the original takes
        // its place when no edited file is named or it does not load.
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

void UIImagePickerController::showLibrary() {
    std::weak_ptr<UIImagePickerController> weak = std::static_pointer_cast<UIImagePickerController>(shared_from_this());
    grid = PhotoGrid::build(
        view(),
        [weak](const std::filesystem::path& file) {
            if (auto self = weak.lock()) self->answer(UIImage::imageWithContentsOfFile(file));
        },
        [weak] {
            if (auto self = weak.lock()) self->answer(nullptr);
        });
}

void UIImagePickerController::takePhoto() {
    const auto device = videoCaptureDevice();
    if (!device) return answer(nullptr);
    std::weak_ptr<UIImagePickerController> weak = std::static_pointer_cast<UIImagePickerController>(shared_from_this());
    // A frame takes a moment to come; the main queue goes on meanwhile.
    DispatchQueue::global().async([weak, device = *device] {
        auto frame = captureFrame(device);
        DispatchQueue::main().async([weak, frame] {
            if (auto self = weak.lock()) self->answer(frame);
        });
    });
}

}  // namespace platform
