#pragma once

#include <memory>
#include <optional>
#include <string>

#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIView.hpp"
#include "tradehall/base/core/models/EXCurrentAuthResult.hpp"

namespace Tradehall {

enum class EXAuthStatus { unauthrzed, inReview, certified, notThrough };

// The verification badge: an icon and the level's name on a tinted pill; a
// tap opens identity verification for a signed-in user.
class AuthenticationView : public platform::UIView {
public:
    static std::shared_ptr<AuthenticationView> create(const platform::CGRect& frame);
    explicit AuthenticationView(const platform::CGRect& frame);

    std::string type;
    std::shared_ptr<platform::UIImageView> imgV;
    std::shared_ptr<platform::UILabel> label;
    EXAuthStatus authType = EXAuthStatus::unauthrzed;

    // The badge's colour names and icon per state.
    struct Style {
        const char* fill;
        const char* text;
        const char* icon;
    };
    static Style styleOf(EXAuthStatus status);

    void setType(const std::string& code);
    void setAuthType(EXAuthStatus status);
    void clickV();
    void layoutSubviews() override;

private:
    void setUp();
};

// The personal centre's header: the account name, the uid with its copy
// button and the verification badge; signed out only the sign-in prompt.
class EXMEInfoView : public platform::UIView {
public:
    static constexpr platform::CGFloat kBadgeWidthAtStart = 70;

    static std::shared_ptr<EXMEInfoView> create(const platform::CGRect& frame);
    explicit EXMEInfoView(const platform::CGRect& frame);

    std::shared_ptr<platform::UILabel> nameLabel;
    std::shared_ptr<platform::UILabel> uidLabel;
    std::shared_ptr<platform::UIButton> copybtn;
    std::shared_ptr<AuthenticationView> authenticationImgV;
    rx::DisposeBag bag;

    const std::optional<EXCurrentAuthResult>& item() const { return item_; }
    void setItem(std::optional<EXCurrentAuthResult> item);
    // The badge's width as last measured from its text.
    platform::CGFloat badgeWidth() const { return badgeWidth_; }
    // The width the badge takes for a text: its width in the 10-point
    // system font plus the icon, gaps and margin.
    static platform::CGFloat badgeWidthFor(const std::string& text);

    void reloadUserInfo();
    void copyUid();
    void tapSelf();
    void layoutSubviews() override;

private:
    void setUp();
    void updateAuthBadge();
    std::optional<EXCurrentAuthResult> item_;
    platform::CGFloat badgeWidth_ = kBadgeWidthAtStart;
};

}  // namespace Tradehall
