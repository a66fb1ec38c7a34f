#include "tradehall/shell/placeholders/EXMEVC.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/language/LanguageTools.hpp"
#include "tradehall/web/EXZenDeskManger.hpp"

namespace Tradehall {

EXMEVC::EXMEVC() : EXStandInVC("personal_text_mine") {}

void EXMEVC::viewDidLoad() {
    EXStandInVC::viewDidLoad();
    onlineServiceRow = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    onlineServiceRow->setTitle(LanguageTools::getString("personal_text_onlineservice"), platform::UIControlStateNormal);
    onlineServiceRow->setTitleColor(Keelbase::ThemeLabel::colorLite(), platform::UIControlStateNormal);
    onlineServiceRow->titleLabel()->setFont(Keelbase::ThemeFont::HeadRegular());
    onlineServiceRow->setContentHorizontalAlignment(platform::UIControlContentHorizontalAlignment::left);
    onlineServiceRow->setBackgroundColor(Keelbase::ThemeView::bg());
    onlineServiceRow->addTarget(
        [](platform::UIControl&, const platform::UIEvent*) { EXZenDeskManger::openCustomerService(); },
        platform::UIControlEventTouchUpInside);
    contentView()->addSubview(onlineServiceRow);
    constraints::makeConstraints(onlineServiceRow, [&](constraints::ConstraintMaker& make) {
        make.top().equalTo(contentView()).offset(8);
        make.left().equalTo(contentView()).offset(16);
        make.right().equalTo(contentView()).offset(-16);
        make.height().equalTo(56);
    });
}

}  // namespace Tradehall
