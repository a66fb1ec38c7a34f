#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIScrollView.hpp"
#include "tradehall/base/kit/screens/BaseVC.hpp"
#include "tradehall/base/kit/screens/EXNavigation.hpp"
#include "tradehall/base/kit/sheets/EXImagePicker.hpp"
#include "tradehall/otc/EXOTCPaymentFormVm.hpp"
#include "tradehall/otc/EXOTCPaymentListModel.hpp"
#include "tradehall/otc/EXPaymentUploadView.hpp"

namespace platform {
class UIImage;
}

namespace Tradehall {

class EXImageUploader;
class EXSmsService;

// What the payment method forms differ in besides their rows.
struct EXOTCPaymentFormOptions {
    // A spinner covers the form while a picture uploads.
    bool uploadSpinner = false;
};

// The one payment method form: adds a method of a kind, or shows, edits and
// deletes one the user has. It owns the bar with its delete item, the QR
// picture (pick, upload, show, remove), the security codes before a submit
// and the submit itself, one at a time, through its model. A kind of form
// supplies its rows, when they are complete, what they hold and where it
// goes after.
class EXOTCPaymentFormScreen : public BaseVC, public NavigationPlugin, public EXImagePickerDelegate {
public:
    std::string payTypeKey;
    bool canEdit = false;
    std::optional<EXOTCPaymentListPtr> oldPaymentModel;
    int tag = 1000;
    std::function<void(int)> deleteCallback;
    std::function<void(const std::string&)> onPaymentSuccess;

    std::shared_ptr<platform::UIImage> selectedImg;
    std::shared_ptr<EXImagePicker> pickerController = EXImagePicker::create();
    std::shared_ptr<EXImageUploader> uploader;
    std::shared_ptr<EXSmsService> smsService;
    // The QR slot, once the form shows one.
    std::shared_ptr<EXPaymentUploadView> uploadView;

    std::shared_ptr<EXNavigation> navigation() override;
    // The codes first, then the submit.
    void confirmBtnAction();
    void submit(const std::map<std::string, std::string>& codes);
    // A held picture opens large; otherwise the camera or the album.
    void chooseImage();
    void selectImageFinished(const std::shared_ptr<platform::UIImage>& image) override;
    bool submitting() const { return formVm_->submitting(); }
    virtual void refreshConfirmState() = 0;

protected:
    EXOTCPaymentFormScreen(std::shared_ptr<platform::UIScrollView> body, EXOTCPaymentFormOptions options);

    // The picture address the form holds: none before an upload and after a removal.
    virtual std::optional<std::string>& picture() = 0;
    // False stops a submit before anything is sent.
    virtual bool readyToSend() { return true; }
    // What the form holds now, for its model to send.
    virtual EXOTCPaymentEntry entry() = 0;
    // After the server took the new method, or the change of an old one.
    virtual void added() = 0;
    virtual void edited() = 0;

    const std::shared_ptr<platform::UIScrollView>& body() const { return body_; }
    const EXOTCPaymentListModel* oldModel() const { return oldPaymentModel ? oldPaymentModel->get() : nullptr; }
    // The bar in list mode; its right item deletes the method shown.
    void placeBar();
    void offerDelete();
    void hideBarItems();
    // The footer's confirm button runs `confirmBtnAction`.
    void bindConfirm(platform::UIButton& confirm);
    // Left, right and 112 high above the safe area.
    void pinFooter(const std::shared_ptr<platform::UIView>& footer);
    // A tap on the slot picks a picture; removing it drops the address.
    void bindPictureSlot(const std::shared_ptr<EXPaymentUploadView>& slot, rx::DisposeBag& bag);
    // Each upload's address is the picture shown; a failed one is none.
    void bindUploads();

    std::shared_ptr<EXOTCPaymentFormVm> formVm_ = EXOTCPaymentFormVm::create();
    rx::DisposeBag bag_;

private:
    std::shared_ptr<platform::UIScrollView> body_;
    EXOTCPaymentFormOptions options_;
    std::shared_ptr<EXNavigation> navigation_;
};

}  // namespace Tradehall
