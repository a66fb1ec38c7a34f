#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIView.hpp"
#include "tradehall/staking/EXPosDetailCells.hpp"
#include "tradehall/staking/EXPosDetailModels.hpp"
#include "tradehall/staking/EXPosProjectDetailVM.hpp"

namespace Tradehall {

// The rules of a project, the agreement toggle and the apply button. It
// applies for its own screen's project with the amount its screen keeps,
// through the screen's money action: apply stays disabled while it is held.
class EXPosDetailFootView : public platform::UIView {
public:
    static std::shared_ptr<EXPosDetailFootView> create();

    EXPosDetailProtocolEnity enityProtocol;
    std::string inputString;
    const std::shared_ptr<EXPosProjectDetailVM> VM = EXPosProjectDetailVM::create();
    std::shared_ptr<platform::UILabel> title;
    std::shared_ptr<platform::UIView> sepLine;
    std::shared_ptr<platform::UILabel> detail;
    std::shared_ptr<platform::UIButton> protocolButton;
    std::shared_ptr<platform::UIButton> agreeButton;

    // The screen's own project id and the state its amount rows share.
    std::string projectID;
    std::shared_ptr<EXPosApplyVm> state;
    // Has the hosting detail fetch its project again (after a login, an
    // application, or one whose outcome is unknown).
    std::function<void()> reloadProject;

    static std::shared_ptr<platform::NSAttributedString> attributedRulesText(const std::string& text);

    void addObservers();
    void setApplyEnabled(bool enabled);
    // Apply as the amount, the agreement and the screen's action allow.
    void refreshEnabled();
    void configure(const EXPosDetailProtocolEnity& record);
    // The position detail's use: the rules only.
    void showRulesOnly(const std::string& details);
    void didClickAgreeButton();
    void didClickPosButton();
    bool checkApplyAmount();
    bool hasButtons() const { return agreeButton && agreeButton->superview(); }
    // The height the footer needs at a width.
    platform::CGFloat fittingHeight(platform::CGFloat width) const;
    void layoutSubviews() override;

private:
    void build();
};

}  // namespace Tradehall
