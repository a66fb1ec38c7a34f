#include "tradehall/otc/EXOTCPaymentFormScreen.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/ui/extensions/UIImageEx.hpp"
#include "keelbase/ui/lists/EXToast.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "libs/rx/UIBindings.hpp"
#include "platform/graphics/UIImage.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/network/EXImageUploader.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"
#include "tradehall/otc/EXSmsService.hpp"

namespace Tradehall {

EXOTCPaymentFormScreen::EXOTCPaymentFormScreen(std::shared_ptr<platform::UIScrollView> body,
                                               EXOTCPaymentFormOptions options)
    : uploader(EXImageUploader::create()),
      smsService(EXSmsService::create()),
      body_(std::move(body)),
      options_(options) {}

std::shared_ptr<EXNavigation> EXOTCPaymentFormScreen::navigation() {
    if (!navigation_) {
        navigation_ = EXNavigation::create("", Keelbase::ThemeLabel::colorLite(), 18, body_, shared_from_this(), false);
        navigation_->setBackgroundColor(Keelbase::ThemeView::bg());
    }
    return navigation_;
}

void EXOTCPaymentFormScreen::placeBar() {
    auto bar = navigation();
    bar->setNavtype(NavType::list);
    std::weak_ptr<EXOTCPaymentFormScreen> weak = std::static_pointer_cast<EXOTCPaymentFormScreen>(shared_from_this());
    bar->rightItemCallback = [weak](int) {
        auto self = weak.lock();
        if (self && self->deleteCallback) self->deleteCallback(self->tag - 1000);
    };
}

void EXOTCPaymentFormScreen::offerDelete() {
    navigation()->setRightItems({LanguageTools::getString("address_action_delete")}, false,
                                Keelbase::ThemeLabel::colorMedium(), false);
}

void EXOTCPaymentFormScreen::hideBarItems() {
    for (const auto& item : navigation()->rightItems()) item->setHidden(true);
}

void EXOTCPaymentFormScreen::bindConfirm(platform::UIButton& confirm) {
    std::weak_ptr<EXOTCPaymentFormScreen> weak = std::static_pointer_cast<EXOTCPaymentFormScreen>(shared_from_this());
    confirm.addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->confirmBtnAction();
        },
        platform::UIControlEventTouchUpInside);
}

void EXOTCPaymentFormScreen::pinFooter(const std::shared_ptr<platform::UIView>& footer) {
    constraints::makeConstraints(footer, [&](constraints::ConstraintMaker& make) {
        make.left().right().equalToSuperview();
        make.height().equalTo(112);
        make.bottom().equalToSuperview().offset(-EXAppUIDefines::bottomSafeAreaInset());
    });
}

void EXOTCPaymentFormScreen::bindPictureSlot(const std::shared_ptr<EXPaymentUploadView>& slot, rx::DisposeBag& bag) {
    std::weak_ptr<EXOTCPaymentFormScreen> weak = std::static_pointer_cast<EXOTCPaymentFormScreen>(shared_from_this());
    slot->onImageRemovedCallback = [weak] {
        auto self = weak.lock();
        if (!self) return;
        self->picture().reset();
        self->refreshConfirmState();
    };
    bag.insert(rx::ui::tap(slot->photoImg->tapBtn).throttle(1.0, true).subscribe([weak](const rx::Unit&) {
        if (auto self = weak.lock()) self->chooseImage();
    }));
}

void EXOTCPaymentFormScreen::bindUploads() {
    std::weak_ptr<EXOTCPaymentFormScreen> weak = std::static_pointer_cast<EXOTCPaymentFormScreen>(shared_from_this());
    bag_.insert(uploader->rx_imgUrl.skip(1).subscribe([weak](const std::string& url) {
        auto self = weak.lock();
        if (!self) return;
        // The spinner goes on every outcome, a failed upload's too.
        if (self->options_.uploadSpinner) Keelbase::hideProgressHUD(*self->view(), true);
        if (url.empty()) {
            self->picture().reset();
            self->selectedImg.reset();
            self->refreshConfirmState();
            return;
        }
        self->picture() = url;
        if (self->selectedImg && self->uploadView) self->uploadView->photoImg->setChecked(self->selectedImg);
        if (self->uploadView) self->uploadView->photoImg->loadImage(url);
        self->refreshConfirmState();
    }));
}

void EXOTCPaymentFormScreen::confirmBtnAction() {
    if (payTypeKey.empty() || submitting()) return;
    std::weak_ptr<EXOTCPaymentFormScreen> weak = std::static_pointer_cast<EXOTCPaymentFormScreen>(shared_from_this());
    smsService->onServiceFinishCallback = [weak](const std::map<std::string, std::string>& codes) {
        if (auto self = weak.lock()) self->submit(codes);
    };
    smsService->verify();
}

void EXOTCPaymentFormScreen::submit(const std::map<std::string, std::string>& codes) {
    if (submitting() || !readyToSend()) return;
    const auto* old = oldModel();
    const bool adding = old == nullptr;
    std::weak_ptr<EXOTCPaymentFormScreen> weak = std::static_pointer_cast<EXOTCPaymentFormScreen>(shared_from_this());
    formVm_->onSubmitted = [weak, adding] {
        auto self = weak.lock();
        if (!self) return;
        if (adding)
            self->added();
        else
            self->edited();
    };
    formVm_->onRefused = [weak] {
        if (auto self = weak.lock()) self->refreshConfirmState();
    };
    (void)formVm_->submit(payTypeKey, old, entry(), codes);
    refreshConfirmState();
}

void EXOTCPaymentFormScreen::chooseImage() {
    if (const auto& held = picture()) {
        Keelbase::KeelbaseAlert::showPhotoBrowser({*held});
        return;
    }
    auto self = std::static_pointer_cast<EXOTCPaymentFormScreen>(shared_from_this());
    pickerController->offerCameraOrAlbum(self, std::static_pointer_cast<EXImagePickerDelegate>(self));
}

void EXOTCPaymentFormScreen::selectImageFinished(const std::shared_ptr<platform::UIImage>& image) {
    if (!image) return;
    selectedImg = image;
    if (options_.uploadSpinner) Keelbase::makeLoading(*view());
    uploader->upload(Keelbase::compressImage(*image), "2", "all");
}

}  // namespace Tradehall
