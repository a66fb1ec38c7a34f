/*
 * Builds the QR slot as a title above a photo tile and reports when the picture is removed. The
 * layout is registered once under the view's nib name, then create makes the view from it, so
 * registration has to come first. After that onCreate styles the title and links the tile's delete
 * event to the owner's callback.
 */
#include "tradehall/otc/EXPaymentUploadView.hpp"

#include <mutex>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "libs/constraints/ConstraintMaker.hpp"

namespace Tradehall {

namespace {

// The shipped interface file: the title above a 100-point tile, within the form's 154-point row.
void registerPaymentUploadFile() {
    static std::once_flag once;
    std::call_once(once, [] {
        // A layout already registered under this name is kept, and this one is then not added.
        if (NibBaseView::hasNib("EXPaymentUploadView")) return;
        NibBaseView::registerNib("EXPaymentUploadView", [](NibBaseView& owner) {
            auto& slot = static_cast<EXPaymentUploadView&>(owner);
            auto content = platform::UIView::create();
            slot.titleLabel = platform::UILabel::create();
            slot.photoImg = EXPhotoUploadView::create();
            content->addSubview(slot.titleLabel);
            content->addSubview(slot.photoImg);
            constraints::makeConstraints(slot.titleLabel, [&](constraints::ConstraintMaker& make) {
                make.left().equalTo(content).offset(16);
                make.right().equalTo(content).offset(-16);
                make.top().equalTo(content).offset(12);
            });
            constraints::makeConstraints(slot.photoImg, [&](constraints::ConstraintMaker& make) {
                make.left().equalTo(content).offset(16);
                // 12 above the title, 12 below it and the 100-point tile take 124 of the row's 154
                // points, which leaves 30 for the title's line and the bottom margin.
                make.top().equalTo(constraints::of(slot.titleLabel).bottom()).offset(12);
                make.width().height().equalTo(100);
            });
            return content;
        });
    });
}

}  // namespace

std::shared_ptr<EXPaymentUploadView> EXPaymentUploadView::create() {
    registerPaymentUploadFile();
    return NibBaseView::create<EXPaymentUploadView>();
}

void EXPaymentUploadView::onCreate() {
    NibBaseView::onCreate();
    // The view holds photoImg, which holds this callback; a strong capture would close the circle
    // and keep both alive.
    std::weak_ptr<EXPaymentUploadView> weak = std::static_pointer_cast<EXPaymentUploadView>(shared_from_this());
    if (photoImg)
        photoImg->onImgDeletedCallback = [weak] {
            auto self = weak.lock();
            if (self && self->onImageRemovedCallback) self->onImageRemovedCallback();
        };
    if (titleLabel) {
        titleLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
        titleLabel->setFont(Keelbase::ThemeFont::BodyRegular());
    }
}

}  // namespace Tradehall
