#pragma once

#include <functional>
#include <memory>

#include "platform/ui/UILabel.hpp"
#include "tradehall/base/kit/views/base/NibBaseView.hpp"
#include "tradehall/base/kit/views/controls/EXPhotoUploadView.hpp"

namespace Tradehall {

// The titled QR slot of a payment method form. The owner chooses, uploads
// and shows the picture; the slot passes the removal on.
class EXPaymentUploadView : public NibBaseView {
public:
    static std::shared_ptr<EXPaymentUploadView> create();
    using NibBaseView::NibBaseView;

    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<EXPhotoUploadView> photoImg;
    std::function<void()> onImageRemovedCallback;

protected:
    void onCreate() override;
};

}  // namespace Tradehall
