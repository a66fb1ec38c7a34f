#include "tradehall/base/kit/assetpage/EXAssetSearchHeader.hpp"

#include <mutex>

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/TextMeasure.hpp"
#include "keelbase/foundation/TextTemplate.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/extensions/UIButtonEx.hpp"
#include "keelbase/ui/extensions/UITextFieldEx.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UITextField.hpp"
#include "swap/maths/EXSDecimalText.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/kit/views/alerts/EXNormalAlert.hpp"
#include "tradehall/base/kit/views/entry/EXAlert.hpp"

namespace Tradehall {

namespace {

// The shipped interface file: icon, field, question button, check box.
void registerSearchHeaderNib() {
    NibBaseView::registerNib("EXAssetSearchHeader", [](NibBaseView& owner) {
        auto& header = static_cast<EXAssetSearchHeader&>(owner);
        auto content = platform::UIView::create();
        header.searchIcon = platform::UIImageView::create();
        header.searchBar = platform::UITextField::create();
        header.checkBox = EXCheckBox::create();
        auto question = platform::UIButton::create();
        header.questionButton = question;
        for (const std::shared_ptr<platform::UIView>& v :
             {std::static_pointer_cast<platform::UIView>(header.searchIcon),
              std::static_pointer_cast<platform::UIView>(header.searchBar),
              std::static_pointer_cast<platform::UIView>(question),
              std::static_pointer_cast<platform::UIView>(header.checkBox)}) {
            content->addSubview(v);
        }
        constraints::makeConstraints(header.searchIcon, [&](constraints::ConstraintMaker& make) {
            make.left().equalTo(content).offset(15);
            make.centerY().equalTo(content);
            make.width().height().equalTo(16);
        });
        constraints::makeConstraints(question, [&](constraints::ConstraintMaker& make) {
            make.right().equalTo(content).offset(-5);
            make.centerY().equalTo(content);
            make.width().height().equalTo(16);
        });
        std::weak_ptr<EXAssetSearchHeader> weak =
            std::static_pointer_cast<EXAssetSearchHeader>(header.shared_from_this());
        question->addTarget(
            [weak](platform::UIControl&, const platform::UIEvent*) {
                if (auto self = weak.lock()) self->onQuestionAction();
            },
            platform::UIControlEventTouchUpInside);
        return content;
    });
}

}  // namespace

std::shared_ptr<EXAssetSearchHeader> EXAssetSearchHeader::create(const platform::CGRect& frame) {
    static std::once_flag once;
    std::call_once(once, [] {
        if (!NibBaseView::hasNib("EXAssetSearchHeader")) registerSearchHeaderNib();
    });
    return NibBaseView::create<EXAssetSearchHeader>(frame);
}

void EXAssetSearchHeader::onCreate() {
    // It stays pinned over the rows that scroll under it.
    setBackgroundColor(Keelbase::ThemeView::bg());
    Keelbase::setPlaceHolderAtt(*searchBar, Keelbase::localized("assets_action_search"),
                                Keelbase::ThemeLabel::colorDark(), 14);
    // What is typed in the page's text colour: the platform's black is lost on the night's page.
    searchBar->setTextColor(Keelbase::ThemeLabel::colorLite());
    searchIcon->setImage(Keelbase::UIImageTheme::themeImageNamed("public_search"));

    const std::string privacy = Keelbase::localized("assets_action_privacy");
    checkBox->checkLabel->setText(privacy);
    checkBox->checkLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    checkBox->checkLabel->setFont(Keelbase::ThemeFont::SecondaryRegular());
    checkBox->text = privacy;
    checkBox->setNeedsDisplay();

    const auto width = Keelbase::textSizeWithFont(privacy, Keelbase::ThemeFont::SecondaryRegular(), 10000, 0).width;
    constraints::makeConstraints(checkBox, [&](constraints::ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-25);
        make.centerY().equalToSuperview();
        make.width().equalTo(width + 25);
        // The box is as tall as its label, which it holds at 14.
        make.height().equalTo(14);
    });
    constraints::makeConstraints(searchBar, [&](constraints::ConstraintMaker& make) {
        make.left().equalTo(constraints::of(searchIcon).right()).offset(8);
        make.right().equalTo(constraints::of(checkBox).left()).offset(-5);
        make.centerY().equalToSuperview();
        make.height().equalTo(30);
    });
    if (auto question = questionButton.lock()) {
        question->setImage(Keelbase::UIImageTheme::themeImageNamed("assets_doubt"), platform::UIControlStateNormal);
        Keelbase::setEnlargeEdgeWithTop(*question, 30, 30, 30, 30);
    }
}

std::string EXAssetSearchHeader::smallBalanceThreshold() {
    return Swap::bigAdd(EXAppConfigManager::shared()->cfgModel().minHoldAccount, "0", 12, false);
}

void EXAssetSearchHeader::onQuestionAction() {
    const std::string title =
        Keelbase::formatWithArguments(Keelbase::localized("assets_less_than_0.0001BTC"), {smallBalanceThreshold()});
    auto alert = EXNormalAlert::create();
    alert->configAlert(title, "", Keelbase::localized("alert_common_i_understand"), 2);
    EXAlert::showAlert(alert, 20, false);
}

}  // namespace Tradehall
