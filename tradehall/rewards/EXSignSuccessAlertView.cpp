#include "tradehall/rewards/EXSignSuccessAlertView.hpp"

#include "keelbase/foundation/TextMeasure.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "tradehall/fields/SvgIconImage.hpp"
#include "tradehall/language/LanguageTools.hpp"
#include "tradehall/views/entry/EXAlert.hpp"

namespace Tradehall {

using constraints::ConstraintMaker;
using Keelbase::UIFontEx;

void EXSignSuccessAlertView::onCreate() {
    setBackgroundColor(Keelbase::UIColorEx().named("fill6"));
    layer()->setCornerRadius(12);
    img = platform::UIImageView::create();
    img->setImage(svgIconImage("task_successfully", true));
    titleLabel = platform::UILabel::create();
    titleLabel->setText(LanguageTools::getString("rewardCenter_text13"));
    titleLabel->setFont(UIFontEx::medium(16));
    titleLabel->setTextColor(Keelbase::UIColorEx().named("text1"));
    titleLabel->setTextAlignment(platform::NSTextAlignment::center);
    contentLabel = platform::UILabel::create();
    contentLabel->setFont(UIFontEx::medium(16));
    contentLabel->setTextColor(Keelbase::UIColorEx().named("text1"));
    contentLabel->setTextAlignment(platform::NSTextAlignment::center);
    sureBtn = EXButton::create();
    sureBtn->setSelectStyle(EXButtonStyles::blueColor);
    sureBtn->setTitle(LanguageTools::getString("rewardCenter_text14"), platform::UIControlStateNormal);
    for (const auto& v : std::vector<std::shared_ptr<platform::UIView>>{img, titleLabel, contentLabel, sureBtn})
        addSubview(v);
    constraints::makeConstraints(img, [&](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(20);
        make.centerX().equalToSuperview();
        make.width().equalTo(132);
        make.height().equalTo(115);
    });
    constraints::makeConstraints(titleLabel, [&](ConstraintMaker& make) {
        make.top().equalTo(constraints::of(img).bottom()).offset(24);
        make.left().equalToSuperview().offset(16);
        make.right().equalToSuperview().offset(-16);
        make.height().equalTo(19);
    });
    constraints::makeConstraints(contentLabel, [&](ConstraintMaker& make) {
        make.top().equalTo(constraints::of(titleLabel).bottom()).offset(16);
        make.left().equalToSuperview().offset(16);
        make.right().equalToSuperview().offset(-16);
        make.height().equalTo(28);
    });
    constraints::makeConstraints(sureBtn, [&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(16);
        make.right().equalToSuperview().offset(-16);
        make.bottom().equalToSuperview().offset(-20);
        make.height().equalTo(40);
        // The chain from the top makes the card's 314 points for the presenter's fitting.
        make.top().equalTo(constraints::of(contentLabel).bottom()).offset(kHeight - 20 - 115 - 24 - 19 - 16 - 28 - 40 - 20);
    });
    // The card is as wide as the alert's place between its 20-point margins.
    constraints::makeConstraints(shared_from_this(), [&](ConstraintMaker& make) {
        make.width().equalTo(Keelbase::Device_W() - 40);
    });
    sureBtn->addTarget([](platform::UIControl&, const platform::UIEvent*) { EXAlert::dismiss(); },
                       platform::UIControlEventTouchUpInside);
}

void EXSignSuccessAlertView::setSignItem(std::optional<EXSignShowInfo> item) {
    signItem = std::move(item);
    reloadItem();
}

void EXSignSuccessAlertView::reloadItem() {
    if (!signItem) return;
    const auto text = signItem->amount + " " + signItem->coin;
    platform::NSTextAttributes common;
    common.font = UIFontEx::medium(16);
    common.foregroundColor = Keelbase::UIColorEx().named("text1");
    platform::NSTextAttributes special;
    special.font = UIFontEx::medium(24);
    special.foregroundColor = Keelbase::UIColorEx().named("main1");
    contentLabel->setAttributedText(Keelbase::attributeString(text, signItem->amount, special, common));
    if (!signItem->successDes.empty()) titleLabel->setText(signItem->successDes);
}

void EXSignSuccessAlertView::clickBtn() {
    EXAlert::dismiss();
}

void EXSignSuccessAlertView::show() {
    EXAlert::showAlert(std::static_pointer_cast<platform::UIView>(shared_from_this()), 20, false);
}

}  // namespace Tradehall
