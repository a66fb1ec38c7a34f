#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/services/PHPickerViewController.hpp"

namespace platform {
class UIImage;
}

namespace Keelbase {

// Lets the user pick one picture from the photo library, asking for access
// first when needed, and hands it to the caller. The results arrive on the
// queue that loads the picture, not the main queue: callers that touch
// views move to main themselves.
class EXImagePHPicker : public platform::PHPickerViewControllerDelegate,
                        public std::enable_shared_from_this<EXImagePHPicker> {
public:
    using Success = std::function<void(std::shared_ptr<platform::UIImage>)>;
    using Fail = std::function<void()>;

    static EXImagePHPicker& shared();

    // The callbacks of the latest call; the host may read and replace them.
    Success pickerSuccess;
    Fail pickerFail;

    // Each picker answers the call that opened it: a second call while the
    // first picker is open gets its own result and leaves the first's alone.
    void selectImageFromAlbumSuccess(Success success, Fail fail = {});

    void pickerDidFinishPicking(platform::PHPickerViewController& picker,
                                const std::vector<platform::PHPickerResult>& results) override;
    // The picker's callback under its platform name.
    void picker(platform::PHPickerViewController& picker, const std::vector<platform::PHPickerResult>& results) {
        pickerDidFinishPicking(picker, results);
    }

    EXImagePHPicker() = default;
    EXImagePHPicker(const EXImagePHPicker&) = delete;
    EXImagePHPicker& operator=(const EXImagePHPicker&) = delete;

private:
    struct Callbacks {
        Success success;
        Fail fail;
    };
    void openPicker(bool granted, Callbacks callbacks);

    // The callbacks of each open picker, by picker.
    std::map<const platform::PHPickerViewController*, Callbacks> open_;
};

// The alert for a refused camera or photo-library permission, with a
// button that opens this application's page of the platform's settings.
class EXCameraAlert {
public:
    // True: the photo library; false or absent: the camera.
    static void popAuthAlert(std::optional<bool> album = std::nullopt);
};

}  // namespace Keelbase
