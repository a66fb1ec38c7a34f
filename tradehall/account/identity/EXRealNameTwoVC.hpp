#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIScrollView.hpp"
#include "tradehall/account/identity/EXIdentityVm.hpp"
#include "tradehall/account/identity/EXRealNameModels.hpp"
#include "tradehall/base/core/network/EXImageUploader.hpp"
#include "tradehall/base/kit/screens/NavCustomVC.hpp"
#include "tradehall/base/kit/sheets/EXImagePicker.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"

namespace Tradehall {

// One photo slot: its title, the photo (or its placeholder) as a button, and
// the dark re-upload mark once the photo is uploaded.
class EXRealNameTwoTC : public platform::UIView {
public:
    static std::shared_ptr<EXRealNameTwoTC> create();
    EXRealNameTwoTC();

    std::function<void(int)> clickBtnBlock;
    std::function<void(int)> reUploadBtnBlock;
    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::UIButton> imgBtn;
    std::shared_ptr<platform::UIView> reuploadBgView;
    std::shared_ptr<platform::UIButton> reloadMarkView;
    int tag = 1000;

    void bind(const EXRealBtnEntity& entity);
    void layoutSubviews() override;
};

// Step two: the certificate's front, back and a photo holding it, each
// uploaded at once; Next submits the form with the three references.
class EXRealNameTwoView : public platform::UIView, public EXImagePickerDelegate {
public:
    static std::shared_ptr<EXRealNameTwoView> create();
    EXRealNameTwoView();

    std::shared_ptr<EXImagePicker> pickerController;
    std::shared_ptr<EXImageUploader> uploader = EXImageUploader::create();
    EXRealNameTwoEntity realNameTwoEntity;
    // The slot the current pick and upload belong to.
    std::size_t realBtnIndex = 0;
    std::vector<EXRealBtnEntity> tableViewRowDatas;
    std::shared_ptr<platform::UIScrollView> tableView;
    std::vector<std::shared_ptr<EXRealNameTwoTC>> cells;
    std::shared_ptr<platform::UILabel> warningLabel;
    std::shared_ptr<platform::UILabel> warningInfoLabel;
    std::shared_ptr<EXButton> nextBtn;

    void setupRows();
    void selectSlot(int row);
    void choosePhotoSource();
    void selectImageFinished(const std::shared_ptr<platform::UIImage>& image) override;
    // A photo for the current slot: uploaded, shown, and the list locked until its name comes.
    void photoPicked(const std::shared_ptr<platform::UIImage>& image);
    void uploadPhoto(const std::shared_ptr<platform::UIImage>& image);
    void updateNextButton();
    void submit();
    void onSubmitted();
    void reloadSlots();
    bool uploading() const { return uploading_; }
    bool submitting() const { return submission_->submitting(); }
    void layoutSubviews() override;

private:
    void setUp();
    void nameArrived(const std::string& name);
    bool uploading_ = false;
    // Sends the form.
    std::shared_ptr<EXRealNameTwoVm> submission_ = EXRealNameTwoVm::create();
    rx::DisposeBag bag_;
};

class EXRealNameTwoVC : public NavCustomVC {
public:
    static std::shared_ptr<EXRealNameTwoVC> create() { return std::make_shared<EXRealNameTwoVC>(); }

    const std::shared_ptr<EXRealNameTwoView>& mainView();
    void viewDidLoad() override;
    void setNavCustomV() override;

private:
    std::shared_ptr<EXRealNameTwoView> mainView_;
};

}  // namespace Tradehall
