#include "tradehall/base/kit/views/EXSetTC.hpp"

#include <algorithm>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"

namespace Tradehall {

EXSetTC::EXSetTC(platform::UITableViewCellStyle style, std::string reuseIdentifier)
    : platform::UITableViewCell(style, std::move(reuseIdentifier)) {
    setBackgroundColor(Keelbase::UIColorEx().bBg1());
    selectionStyle = platform::UITableViewCellSelectionStyle::none;
    nameLabel = platform::UILabel::create();
    nameLabel->setFont(Keelbase::ThemeFont::HeadRegular());
    nameLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    explainBtn = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    explainBtn->setImage(Keelbase::UIImageTheme::themeImageNamed("assets_doubt"), platform::UIControlStateNormal);
    explainBtn->setHidden(true);
    rightBtn = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    rightBtn->setImage(Keelbase::UIImageTheme::themeImageNamed("transaction_enter"), platform::UIControlStateNormal);
    rightBtn->setUserInteractionEnabled(false);
    rightLabel = platform::UILabel::create();
    rightLabel->setFont(Keelbase::ThemeFont::BodyRegular());
    rightLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    rightNewDot = platform::UIView::create();
    rightNewDot->layer()->setCornerRadius(3);
    rightNewDot->setBackgroundColor(Keelbase::ThemeState::fail());
    rightNewDot->setHidden(true);
    lineV = platform::UIView::create();
    lineV->setBackgroundColor(Keelbase::ThemeView::seperator());
    for (const auto& v :
         {std::static_pointer_cast<platform::UIView>(nameLabel), std::static_pointer_cast<platform::UIView>(explainBtn),
          lineV, rightNewDot, std::static_pointer_cast<platform::UIView>(rightLabel),
          std::static_pointer_cast<platform::UIView>(rightBtn)})
        contentView()->addSubview(v);
    explainBtn->addTarget(
        [this](platform::UIControl&, const platform::UIEvent*) {
            if (onInfoBtnAction) onInfoBtnAction(entity);
        },
        platform::UIControlEventTouchUpInside);
}

void EXSetTC::configure(const EXSetEntity& row) {
    entity = row;
    nameLabel->setText(row.name);
    rightLabel->setText(row.rightName);
    // The line under the theme row parts the display rows from the rest.
    lineV->setHidden(row.action != EXSettingAction::theme);
    explainBtn->setHidden(row.hideExplain);
    rightNewDot->setHidden(row.hideRedDot);
    setNeedsLayout();
}

void EXSetTC::layoutSubviews() {
    platform::UITableViewCell::layoutSubviews();
    const auto size = contentView()->bounds().size;
    const platform::CGFloat mid = size.height / 2;
    rightBtn->setFrame({size.width - 15 - 7, mid - 5, 7, 10});
    const auto rightWidth = std::min(rightLabel->sizeThatFits({1e6, 17}).width, size.width / 2);
    const platform::CGFloat rightX = size.width - 15 - 7 - 5 - rightWidth;
    rightLabel->setFrame({rightX, mid - 8.5, rightWidth, 17});
    rightNewDot->setFrame({rightX - 4 - 6, mid - 3, 6, 6});
    const auto nameWidth = std::min(nameLabel->sizeThatFits({1e6, 20}).width, rightX - 20 - 15);
    nameLabel->setFrame({15, mid - 10, nameWidth, 20});
    explainBtn->setFrame({15 + nameWidth + 6, mid - 6.5, 13, 13});
    lineV->setFrame({15, size.height - 1, size.width - 15, 1});
}

}  // namespace Tradehall
