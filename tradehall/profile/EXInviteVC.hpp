#pragma once

#include <memory>
#include <string>

#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/base/core/models/EXBaseModel.hpp"
#include "tradehall/base/kit/screens/NavCustomVC.hpp"
#include "tradehall/profile/EXMainViewVC.hpp"
#include "tradehall/profile/EXInviteVm.hpp"

namespace Tradehall {

// The poster addresses: the ones shown on screen and the ones saved, each
// for Chinese and for the other languages.
struct EXInviteFriendModel : EXBaseModel {
    std::string local_img_cn;
    std::string local_img_en;
    std::string online_img_cn;
    std::string online_img_en;

    static EXInviteFriendModel fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXInviteFriendModel, (EXBaseModel), (local_img_cn, local_img_en, online_img_cn, online_img_en))

class EXInviteCopyBtn : public platform::UIButton {
public:
    static std::shared_ptr<EXInviteCopyBtn> create();
    std::shared_ptr<platform::UIImageView> imgV;
    std::shared_ptr<platform::UILabel> label;
    platform::CGFloat fittedWidth() const;
    void layoutSubviews() override;
};

// The taller poster that is saved, drawn off screen: poster, logo and QR code.
class EXInviteScreenshotsV : public platform::UIView {
public:
    static std::shared_ptr<EXInviteScreenshotsV> create(const platform::CGRect& frame);
    explicit EXInviteScreenshotsV(const platform::CGRect& frame) : platform::UIView(frame) {}

    platform::CGFloat proportion = 1;
    std::shared_ptr<platform::UIImageView> imgV;
    std::shared_ptr<platform::UIImageView> logoImgV;
    std::shared_ptr<platform::UIImageView> inviteCodeImgV;
    void layoutSubviews() override;
};

class EXInviteView : public platform::UIView {
public:
    static std::shared_ptr<EXInviteView> create();

    platform::CGFloat proportion = 1;
    std::shared_ptr<platform::UIImageView> imgV;
    std::shared_ptr<platform::UIImageView> inviteCodeImgV;
    std::shared_ptr<platform::UIImageView> logoImgV;
    std::shared_ptr<platform::UILabel> inviteCodeLabel;
    std::shared_ptr<EXInviteCopyBtn> copyBtn;
    std::shared_ptr<platform::UIButton> saveBtn;
    std::shared_ptr<platform::UIButton> copylinkBtn;
    std::shared_ptr<EXInviteScreenshotsV> screenV;

    // The QR code of the user's invitation link; none without a link.
    static std::shared_ptr<platform::UIImage> inviteQrImage();
    void loadPosterImages();
    void copyInviteCode() { copyUserField(false); }
    void copyLinkUrl() { copyUserField(true); }
    // Copies the code or the link; nothing at all while the user has no link.
    void copyUserField(bool link);
    void screenshotsV();
    void layoutSubviews() override;

    const std::shared_ptr<EXInviteVm> vm = EXInviteVm::create();

private:
    void setUp();
};

class EXInviteVC : public EXMainViewVC<EXInviteView> {
public:
    static std::shared_ptr<EXInviteVC> create() { return std::make_shared<EXInviteVC>(); }
    void setNavCustomV() override;
};

}  // namespace Tradehall
