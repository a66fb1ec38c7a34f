/*
 * Leads a photo request from the permission check to a picker and from the chosen item to a loaded
 * image. selectImageFromAlbumSuccess settles access, openPicker presents and records the callbacks
 * under that picker, and pickerDidFinishPicking takes them back out to deliver the result. The
 * public callback fields hold the latest request, while the map keeps overlapping requests apart.
 */
#include "keelbase/ui/presenter/EXImagePHPicker.hpp"

#include "keelbase/foundation/AppService.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/services/DeviceServices.hpp"

namespace Keelbase {

using platform::AuthorizationStatus;

EXImagePHPicker& EXImagePHPicker::shared() {
    return platform::AppContext::current().get<EXImagePHPicker>();
}

void EXImagePHPicker::selectImageFromAlbumSuccess(Success success, Fail fail) {
    pickerSuccess = std::move(success);
    pickerFail = std::move(fail);
    // A copy for this request, because a later call may overwrite the fields while the permission
    // question is still open.
    Callbacks callbacks{pickerSuccess, pickerFail};
    switch (platform::PHPhotoLibrary::authorizationStatus(platform::PHAccessLevel::ReadWrite)) {
        case AuthorizationStatus::NotDetermined: {
            std::weak_ptr<EXImagePHPicker> weak = weak_from_this();
            platform::PHPhotoLibrary::requestAuthorization(
                platform::PHAccessLevel::ReadWrite, [weak, callbacks](AuthorizationStatus status) {
                    // If the picker service is gone by the time the user answers, the request ends
                    // without a callback.
                    auto self = weak.lock();
                    if (!self) return;
                    self->openPicker(
                        status == AuthorizationStatus::Authorized || status == AuthorizationStatus::Limited, callbacks);
                });
            return;
        }
        case AuthorizationStatus::Restricted:
        case AuthorizationStatus::Denied:
            // A refusal is answered with the settings alert, not with the fail callback.
            EXCameraAlert::popAuthAlert(true);
            return;
        case AuthorizationStatus::Authorized:
        // Limited access is enough, as the user still chooses the picture in the picker.
        case AuthorizationStatus::Limited:
            openPicker(true, std::move(callbacks));
            return;
    }
}

void EXImagePHPicker::openPicker(bool granted, Callbacks callbacks) {
    if (!granted) {
        EXCameraAlert::popAuthAlert(true);
        return;
    }
    platform::PHPickerConfiguration configuration;
    configuration.filter = platform::PHPickerConfiguration::Filter::images;
    auto picker = platform::PHPickerViewController::create(configuration);
    // The delegate is held weakly, so an open picker does not keep this object alive.
    picker->delegate = weak_from_this();
    auto top = AppService::topViewController();
    if (!top) return;
    // Recorded before presenting, so the entry is in place as soon as the picker can answer.
    open_[picker.get()] = std::move(callbacks);
    top->presentViewController(picker, true, [] {});
    // A refused presentation (something else is presented) never answers.
    if (!picker->presentingViewController()) open_.erase(picker.get());
}

void EXImagePHPicker::pickerDidFinishPicking(platform::PHPickerViewController& picker,
                                             const std::vector<platform::PHPickerResult>& results) {
    // The callbacks of the call that opened this picker; a picker opened
    // some other way answers the latest call, as the shared fields say.
    Callbacks callbacks{pickerSuccess, pickerFail};
    // Moving the callbacks out and erasing the entry ends the request, so the map does not hold
    // them past the answer.
    if (auto it = open_.find(&picker); it != open_.end()) {
        callbacks = std::move(it->second);
        open_.erase(it);
    }
    // Only the first result is used. An empty selection leaves the provider null, and then neither
    // callback runs; fail is for a picked item whose image cannot be loaded.
    std::shared_ptr<platform::NSItemProvider> provider = results.empty() ? nullptr : results.front().itemProvider;
    const auto deliver = [callbacks, provider] {
        if (!provider) return;
        provider->loadImage(
            [callbacks](std::shared_ptr<platform::UIImage> image, std::optional<std::string> /*error*/) {
                if (image) {
                    if (callbacks.success) callbacks.success(std::move(image));
                } else if (callbacks.fail) {
                    callbacks.fail();
                }
            });
    };
    // The picture is handed over once the picker has gone, so what the
    // caller presents with it is not refused while the picker is still up.
    std::weak_ptr<platform::UIViewController> weakPicker = picker.shared_from_this();
    platform::DispatchQueue::main().async([weakPicker, deliver] {
        // If the picker no longer exists there is no dismissal to wait for, so the result is
        // delivered directly.
        if (auto p = weakPicker.lock())
            p->dismissViewControllerAnimated(true, deliver);
        else
            deliver();
    });
}

}  // namespace Keelbase
