#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITableViewCell.hpp"

namespace Tradehall {

// What a settings row does when selected.
enum class EXSettingAction { lan, klineColor, theme, push, changeCo, none, changeLine, aboutUs, uploadInfo };

struct EXSetEntity {
    std::string name;
    std::string rightName;
    EXSettingAction action = EXSettingAction::none;
    bool hideExplain = true;
    bool hideRedDot = true;
};

// A settings row: its title, an optional explain button, the right-hand
// text with its "new" dot and the arrow.
class EXSetTC : public platform::UITableViewCell {
public:
    static constexpr const char* kIdentifier = "EXSetTC";
    EXSetTC(platform::UITableViewCellStyle style, std::string reuseIdentifier);

    EXSetEntity entity;
    std::function<void(const EXSetEntity&)> onInfoBtnAction;
    std::shared_ptr<platform::UILabel> nameLabel;
    std::shared_ptr<platform::UIButton> explainBtn;
    std::shared_ptr<platform::UIView> lineV;
    std::shared_ptr<platform::UIView> rightNewDot;
    std::shared_ptr<platform::UILabel> rightLabel;
    std::shared_ptr<platform::UIButton> rightBtn;

    void configure(const EXSetEntity& row);
    void layoutSubviews() override;
};

}  // namespace Tradehall
