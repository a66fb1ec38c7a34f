/*
 * Gets a picture from the camera or the album and passes it to a delegate or a callback. The
 * camera and album calls both run through open, which checks the permission, then whether the
 * source exists, then which controller can present, and stops at the first of these that fails.
 * The two offer methods put an action sheet in front of this path, except that the library choice
 * uses another picker and answers through its own callback. The sheet callbacks hold the picker
 * and the host weakly, so a late choice cannot keep either alive.
 */
#include "tradehall/base/kit/sheets/EXImagePicker.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/ui/presenter/EXImagePHPicker.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIView.hpp"
#include "platform/ui/UIViewController.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/network/NetworkUI.hpp"
#include "tradehall/base/kit/sheets/EXActionSheetView.hpp"
#include "tradehall/base/kit/sheets/SheetUI.hpp"

namespace Tradehall {

using namespace platform;

// The delegate is wired here, not in a constructor, because it needs the shared_ptr that owns the
// new object.
std::shared_ptr<EXImagePicker> EXImagePicker::create() {
    auto picker = std::make_shared<EXImagePicker>();
    picker->imagePickerController = UIImagePickerController::create();
    picker->imagePickerController->delegate = picker;
    return picker;
}

void EXImagePicker::openCamera(Host host, RefusalHandler refused) {
    open(std::move(host), std::move(refused), false);
}

void EXImagePicker::openAlbum(Host host, RefusalHandler refused) {
    open(std::move(host), std::move(refused), true);
}

void EXImagePicker::offerCameraOrAlbum(const std::shared_ptr<UIViewController>& chooser,
                                       const std::shared_ptr<EXImagePickerDelegate>& delegate) {
    auto sheet = EXActionSheetView::create();
    std::weak_ptr<EXImagePicker> weak = shared_from_this();
    std::weak_ptr<UIViewController> host = chooser;
    std::weak_ptr<EXImagePickerDelegate> to = delegate;
    sheet->actionIdxCallback = [weak, host, to](int index) {
        auto self = weak.lock();
        if (!self || host.expired()) return;
        // The delegate is replaced only when the sheet answers; until then a picture from an
        // earlier open still goes to the previous one.
        self->delegate = to;
        if (index == 0) self->openCamera(Host(host));
        if (index == 1) self->openAlbum(Host(host));
    };
    auto& ui = SheetUI::shared();
    sheet->showOptions(std::nullopt, {ui.localized("noun_camera_takephoto"), ui.localized("noun_camera_takeAlbum")},
                       -1);
    ui.present(sheet);
}

void EXImagePicker::offerCameraOrLibrary(Host host,
                                         std::function<void(std::shared_ptr<platform::UIImage>)> fromLibrary) {
    auto sheet = EXActionSheetView::create();
    sheet->showOptions(
        std::nullopt,
        {LanguageTools::getString("noun_camera_takephoto"), LanguageTools::getString("noun_camera_takeAlbum")}, -1);
    std::weak_ptr<EXImagePicker> weak = shared_from_this();
    sheet->actionIdxCallback = [weak, host, fromLibrary](int index) {
        auto self = weak.lock();
        // Both kinds of host are weak pointers, so one generic check covers the whole variant.
        const bool gone = std::visit([](const auto& h) { return h.expired(); }, host);
        if (!self || gone) return;
        if (index == 0) {
            // The camera picture goes to whichever delegate is already set, since this method
            // takes none.
            self->openCamera(host, {});
        } else if (index == 1) {
            // This choice bypasses open, so its permission check, the delegate and the image
            // member play no part here.
            Keelbase::EXImagePHPicker::shared().selectImageFromAlbumSuccess([fromLibrary](std::shared_ptr<UIImage> image) {
                // The library answers off the main queue.
                DispatchQueue::main().async([fromLibrary, image] {
                    if (image) fromLibrary(image);
                });
            });
        }
    };
    Keelbase::KeelbaseAlert::showSheet(sheet, true, true, false);
}

namespace {

// Starts at the view itself and climbs the superviews until one has a controller. A null view, or
// a view in a tree without a controller, gives null.
std::shared_ptr<UIViewController> owningController(const std::shared_ptr<UIView>& view) {
    for (auto v = view; v; v = v->superview()) {
        if (auto controller = v->viewController()) return controller;
    }
    return nullptr;
}

}  // namespace

void EXImagePicker::open(Host host, RefusalHandler refused, bool album) {
    auto status = album ? PHPhotoLibrary::authorizationStatus() : AVCaptureDevice::authorizationStatus();
    // Only these two states stop the request; any other status goes on to the picker.
    if (status == AuthorizationStatus::Restricted || status == AuthorizationStatus::Denied) {
        if (!refused) return;
        refused(status);
        // The alert follows the handler by 0.4 seconds and captures only the flag, so it still
        // appears if this picker is destroyed meanwhile. Without a handler there is no alert
        // either.
        DispatchQueue::main().asyncAfter(0.4, [album] { SheetUI::shared().authAlert(album); });
        return;
    }
    auto source =
        album ? UIImagePickerController::SourceType::photoLibrary : UIImagePickerController::SourceType::camera;
    if (!UIImagePickerController::isSourceTypeAvailable(source)) {
        // A machine without a camera says so rather than doing nothing.
        if (!album) NetworkUI::shared().showFail(Keelbase::localized("common_tip_noCamera"));
        return;
    }
    imagePickerController->sourceType = source;

    std::shared_ptr<UIViewController> presenter;
    if (auto screen = std::get_if<std::weak_ptr<UIViewController>>(&host)) {
        presenter = screen->lock();
    } else if (auto view = std::get<std::weak_ptr<UIView>>(host).lock()) {
        presenter = owningController(view);
    }
    // An expired host or a view without a controller ends here; by then only the source type has
    // changed.
    if (!presenter) return;
    imagePickerController->modalPresentationStyle = UIModalPresentationStyle::fullScreen;
    presenter->presentViewController(imagePickerController, true);
}

void EXImagePicker::imagePickerControllerDidFinishPickingMedia(UIImagePickerController& picker,
                                                               const UIImagePickerInfo& info) {
    if (!info.originalImage) return;
    // The picture is stored before the delegate is told, so it can also be read from the member,
    // and it stays there when the delegate is gone.
    image = info.originalImage;
    if (auto target = delegate.lock()) target->selectImageFinished(image);
    picker.dismissViewControllerAnimated(true);
}

void EXImagePicker::imagePickerControllerDidCancel(UIImagePickerController& picker) {
    picker.dismissViewControllerAnimated(true);
}

void EXLayoutConstraint::awakeFromNib() {
    // On a screen of scale 3 a constant of 1 becomes 1/3 point; a constant of 2 stays 2.
    if (constant() == 1) setConstant(1 / UIScreen::mainScreen().scale());
}

}  // namespace Tradehall
