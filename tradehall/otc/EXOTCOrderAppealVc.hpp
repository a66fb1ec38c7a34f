#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "keelbase/net/MoneyAction.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITextField.hpp"
#include "tradehall/base/core/network/EXImageUploader.hpp"
#include "tradehall/base/kit/screens/NavCustomVC.hpp"
#include "tradehall/base/kit/sheets/EXImagePicker.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"
#include "tradehall/base/kit/views/controls/EXPhotoUploadView.hpp"
#include "tradehall/otc/EXOTCOrderAppealVm.hpp"
#include "tradehall/otc/EXOTCOrderDetailModel.hpp"
#include "tradehall/otc/EXOTCOrderEnums.hpp"

namespace Tradehall {

// The reply of a problem report: the complaint an appeal names.
struct EXOTCAppealModel : EXBaseModel {
    std::string complainId;
    static EXOTCAppealModel fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXOTCAppealModel, (EXBaseModel), (complainId))

// The appeal of an order: a summary, one of three reasons by side (the third
// asks for a description of at most 200 characters), one optional photo,
// then a problem report and the complaint that names it, both one money
// action: after a lost reply the order is reloaded, and an order found under
// appeal ends the screen as a sent appeal does.
class EXOTCOrderAppealVc : public NavCustomVC, public EXImagePickerDelegate {
public:
    static constexpr std::size_t MaxCharacterNumbers = 200;
    static std::shared_ptr<EXOTCOrderAppealVc> create() { return std::make_shared<EXOTCOrderAppealVc>(); }

    EXOTCOrderDetailModel orderDetailModel;
    std::string sequence;
    std::string reasonDesc;
    OTCAppealReasonType reasonType = OTCAppealReasonType::none;
    std::string otcAppealType = "7";
    std::optional<std::string> imgUrl;
    // A report already filed for this screen: a retried complaint names it
    // again instead of filing an orphan.
    std::optional<std::string> complainId;
    std::shared_ptr<EXImagePicker> pickerController = EXImagePicker::create();
    std::shared_ptr<EXImageUploader> uploader = EXImageUploader::create();

    std::vector<std::string> reasons;
    std::vector<std::shared_ptr<EXButton>> reasonButtons;
    std::shared_ptr<platform::UITextField> inputTextView;
    // The evidence block: its title, the photo's tile (a tap picks a photo),
    // the notes' heading and the explanation, which stays after an upload.
    std::shared_ptr<platform::UILabel> photoTitle;
    std::shared_ptr<EXPhotoUploadView> photoImg;
    std::shared_ptr<platform::UILabel> tipMsgLabel;
    std::shared_ptr<platform::UILabel> tipMsgContentLabel;
    std::shared_ptr<platform::UIImage> selectedImg;
    std::shared_ptr<EXButton> submitBtn;

    void setNavCustomV() override;
    void viewDidLoad() override;
    void chooseReason(std::size_t position);
    // The description as typed, cut to 200 graphemes.
    void descriptionChanged(const std::string& text);
    void handleCommit();
    void selectImageFinished(const std::shared_ptr<platform::UIImage>& image) override;
    void choosePhotoSource();
    bool submitting() const { return appealVm_->submitting(); }

private:
    // The parts of `viewDidLoad`, in its order, placed down one column.
    struct Column;
    void placeOrderCard(Column& column);
    void placeReasons(Column& column, const std::weak_ptr<EXOTCOrderAppealVc>& weak);
    void placePhoto(Column& column, const std::weak_ptr<EXOTCOrderAppealVc>& weak);
    void placeTipsAndSubmit(Column& column, const std::weak_ptr<EXOTCOrderAppealVc>& weak);
    void bindModel(const std::weak_ptr<EXOTCOrderAppealVc>& weak);
    void send();
    void finish();
    std::weak_ptr<EXOTCOrderAppealVc> weakSelf();
    rx::DisposeBag bag_;
    // The report and the complaint, for the order `sequence` names.
    std::shared_ptr<EXOTCOrderAppealVm> appealVm_ = EXOTCOrderAppealVm::create();
};

}  // namespace Tradehall
