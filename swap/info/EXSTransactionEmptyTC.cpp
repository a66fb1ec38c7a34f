#include "swap/info/EXSTransactionEmptyTC.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/info/EXSThemeImage.hpp"

namespace Swap {

EXSTransactionEmptyTC::EXSTransactionEmptyTC(platform::UITableViewCellStyle style, const std::string& reuseIdentifier)
    : platform::UITableViewCell(style, reuseIdentifier) {
    setBackgroundColor(Keelbase::ThemeView::bg());
    contentView()->setBackgroundColor(Keelbase::ThemeView::bg());
    iconView_ = platform::UIImageView::create(svg_themeImageNamed("swap_empty_records", platform::CGSize{64, 64}));
    tipLabel_ = platform::UILabel::create();
    tipLabel_->setText(EXLanguageTools::getString("cp_extra_text52"));
    tipLabel_->setFont(Keelbase::ThemeFont::SecondaryRegular());
    tipLabel_->setTextColor(Keelbase::ThemeLabel::colorDark());
    tipLabel_->setTextAlignment(platform::NSTextAlignment::center);
    contentView()->addSubview(iconView_);
    contentView()->addSubview(tipLabel_);
}

void EXSTransactionEmptyTC::layoutSubviews() {
    platform::UITableViewCell::layoutSubviews();
    const auto b = contentView()->bounds();
    iconView_->setFrame({(b.width() - 64) / 2, 32, 64, 64});
    tipLabel_->setFrame({0, 32 + 64 + 8, b.width(), 20});
}

}  // namespace Swap
