#pragma once

#include <memory>
#include <optional>

#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIView.hpp"

namespace platform {
struct PhotoAlbumError;
}  // namespace platform

namespace Tradehall {

// A poster: the picture over a white strip with the invitation QR code, the
// user's account and a join tip.
class EXInvitationPosterDetailView : public platform::UIView {
public:
    // The poster's own size; every card keeps its ratio.
    static constexpr platform::CGFloat kPosterWidth = 495;
    static constexpr platform::CGFloat kPosterHeight = 897;
    // Loads the interface file "EXInvitationPosterDetailView".
    static std::shared_ptr<EXInvitationPosterDetailView> create(const platform::CGRect& frame = {});
    using platform::UIView::UIView;

    std::shared_ptr<platform::UIImageView> posterImageView;
    std::shared_ptr<platform::UIView> infoBgView;
    std::shared_ptr<platform::UIImageView> inviteCodeImageView;
    std::shared_ptr<platform::UILabel> userPhoneLabel;
    std::shared_ptr<platform::UILabel> tipLabel;
    bool shouldSetCorner = true;

    void awakeFromNib();
    void layoutSubviews() override;
    // 10 and 6 points, grown with the width past 165 points.
    static platform::CGFloat accountFontSize(platform::CGFloat width);
    static platform::CGFloat tipFontSize(platform::CGFloat width);
};

// The bottom sheet of two posters to choose from, save and cancel.
class EXInvitationPosterView : public platform::UIView {
public:
    // Loads the interface file "EXInvitationPosterView".
    static std::shared_ptr<EXInvitationPosterView> create();
    using platform::UIView::UIView;

    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::UIButton> cancelButton;
    std::shared_ptr<platform::UIButton> saveButton;
    std::shared_ptr<platform::UIView> posterContainerView;
    std::shared_ptr<EXInvitationPosterDetailView> firstPosterView;
    std::shared_ptr<EXInvitationPosterDetailView> secondPosterView;
    std::shared_ptr<platform::UIButton> firstSelector;
    std::shared_ptr<platform::UIButton> secondSelector;
    std::shared_ptr<platform::UIButton> currentSelector;

    void awakeFromNib();
    virtual void setupPosters();
    virtual void setupSelectors();
    virtual void posterTapped(const EXInvitationPosterDetailView& poster);
    virtual std::shared_ptr<platform::UIButton> makeSelector();
    virtual void saveSelectedPoster();
    virtual void selectButton(const std::shared_ptr<platform::UIButton>& button);
    void cancelAction();
    void saveImgWithImage(const std::optional<platform::PhotoAlbumError>& error);

    // The card being saved while its capture is taken.
    std::shared_ptr<EXInvitationPosterDetailView> savingPoster;
    // The width of one card on the sheet.
    static platform::CGFloat cardWidth();
    platform::CGSize intrinsicContentSize() const override;
    void layoutSubviews() override;
};

// The face-to-face pop-up: a picture with a large QR code on a white box.
class EXInvitationPopView : public platform::UIView {
public:
    static std::shared_ptr<EXInvitationPopView> create(const platform::CGRect& frame);
    using platform::UIView::UIView;
    std::shared_ptr<platform::UIImageView> bgImgView;
    std::shared_ptr<platform::UIView> codeBgView;
    std::shared_ptr<platform::UIImageView> codeImageView;
    std::shared_ptr<platform::UIButton> cancelButton;
    void layoutSubviews() override;

private:
    void build();
};

// The QR code of the current user's invitation link at 128 points, level H;
// none without a link.
std::shared_ptr<platform::UIImage> invitationQrImage();

}  // namespace Tradehall
