#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphics/UIFont.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITableViewCell.hpp"
#include "tradehall/rewards/referral/EXInvitationModels.hpp"

namespace Tradehall {

class EXCopyInfoView;
class EXThreeColumnView;
class EXTwoByTwoContainer;

// One button of a button row; `title` goes through the text lookup.
class EXButtonModel {
public:
    std::string title;
    std::function<void()> clickBlock;
    bool highlight = false;
};

// A row of equally wide buttons 9 points apart: filled ones and outlined ones.
class EXHorizontalButtonListView : public platform::UIView {
public:
    static std::shared_ptr<EXHorizontalButtonListView> create(std::optional<std::vector<EXButtonModel>> items,
                                                              platform::UIFontPtr font);
    std::optional<std::vector<EXButtonModel>> items;
    std::vector<std::shared_ptr<platform::UIButton>> buttons;
    void clickButton(const platform::UIButton& button);
    void layoutSubviews() override;
};

// Three texts in a row: left, centred and right aligned.
class EXhorizontalThreeLabelView : public platform::UIView {
public:
    // `userStyle` picks the larger body font of the list rows.
    static std::shared_ptr<EXhorizontalThreeLabelView> create(bool userStyle);
    std::shared_ptr<platform::UILabel> firstLabel, secondLabel, thirdLabel;
    void setData(const std::string& first, const std::string& second, const std::string& third);
    void layoutSubviews() override;
};

class EXhorizontalThreeLabelTableViewCell : public platform::UITableViewCell {
public:
    EXhorizontalThreeLabelTableViewCell(platform::UITableViewCellStyle style, std::string reuseIdentifier);
    std::shared_ptr<EXhorizontalThreeLabelView> mainView;
    std::shared_ptr<platform::UIView> horLineView;
    void layoutSubviews() override;
};

// Hosting cells of the shared column views.
class EXThreeColumnTableViewCell : public platform::UITableViewCell {
public:
    EXThreeColumnTableViewCell(platform::UITableViewCellStyle style, std::string reuseIdentifier);
    std::shared_ptr<EXThreeColumnView> infoView;
};
class EXTwoByTwoTableViewCellDelegate {
public:
    virtual ~EXTwoByTwoTableViewCellDelegate() = default;
};
class EXTwoByTwoTableViewCell : public platform::UITableViewCell {
public:
    EXTwoByTwoTableViewCell(platform::UITableViewCellStyle style, std::string reuseIdentifier);
    std::weak_ptr<EXTwoByTwoTableViewCellDelegate> delegate;
    std::shared_ptr<EXTwoByTwoContainer> container;
};

// What the invitation row asks of its screen.
class EXInvitationInfoTableViewCellDelegate {
public:
    virtual ~EXInvitationInfoTableViewCellDelegate() = default;
    // The two poster picture addresses, in poster order.
    virtual std::vector<std::optional<std::string>> posterImageUrls() = 0;
    virtual std::optional<EXInvitationConfigModel> invitationConfig() = 0;
};

// The invitation link and code, each with its copy button, over the poster
// and face-to-face buttons.
class EXInvitationInfoTableViewCell : public platform::UITableViewCell {
public:
    static constexpr const char* kIdentifier = "EXInvitationInfoTableViewCell";
    EXInvitationInfoTableViewCell(platform::UITableViewCellStyle style, std::string reuseIdentifier);

    // Weak: the screen holds the table that holds this cell.
    std::weak_ptr<EXInvitationInfoTableViewCellDelegate> delegate;
    std::shared_ptr<EXCopyInfoView> linkView;
    std::shared_ptr<EXCopyInfoView> codeView;
    std::shared_ptr<EXHorizontalButtonListView> buttonsView;

    void configure(const std::string& link, const std::string& code);
    std::vector<EXButtonModel> buttonItems();
    void showPosterSheet();
    void showFaceToFacePopup();

private:
    void build();
};

}  // namespace Tradehall
