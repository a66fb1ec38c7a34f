/*
 * Builds the reward alert's card, fills it and hands it to EXAlert for showing and closing.
 * onCreate() makes the parts and gives the card its size, and layoutSubviews() places them by
 * frame. setSignItem() stores the reward and has reloadItem() write it into the labels, so the
 * labels must exist before an item is set.
 */
#include "tradehall/rewards/EXSignSuccessAlertView.hpp"

#include "keelbase/foundation/AmountText.hpp"
#include "keelbase/foundation/ReadableColor.hpp"
#include "keelbase/foundation/TextMeasure.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/kit/fields/SvgIconImage.hpp"
#include "tradehall/base/kit/views/entry/EXAlert.hpp"

namespace Tradehall {

using Keelbase::UIFontEx;

void EXSignSuccessAlertView::onCreate() {
    setBackgroundColor(Keelbase::UIColorEx().named("fill6"));
    layer()->setCornerRadius(12);
    img = platform::UIImageView::create();
    img->setImage(svgIconImage("task_successfully", true));
    titleLabel = platform::UILabel::create();
    // Default title; an item that brings its own description replaces it in reloadItem().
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
    // Sized by its own frame, the card's 314 points, as wide as the alert's
    // place between its 20-point margins; the parts are placed by hand.
    setFrame({0, 0, Keelbase::Device_W() - 40, kHeight});
    // The handler captures nothing, so the button holds no reference back to the card that owns
    // it.
    sureBtn->addTarget([](platform::UIControl&, const platform::UIEvent*) { EXAlert::dismiss(); },
                       platform::UIControlEventTouchUpInside);
}

void EXSignSuccessAlertView::layoutSubviews() {
    EXView::layoutSubviews();
    const auto width = bounds().size.width;
    // Everything down to the amount is stacked from the top: picture 20 to 135, title 159 to 178,
    // amount 194 to 222. At a width of 335 the picture starts at (335 - 132) / 2 = 101.5.
    img->setFrame({(width - 132) / 2, 20, 132, 115});
    titleLabel->setFrame({16, img->frame().maxY() + 24, width - 32, 19});
    contentLabel->setFrame({16, titleLabel->frame().maxY() + 16, width - 32, 28});
    // Placed from the bottom edge instead: at a height of 314 it covers 254 to 294, which leaves
    // 32 points below the amount.
    sureBtn->setFrame({16, bounds().size.height - 20 - 40, width - 32, 40});
}

void EXSignSuccessAlertView::setSignItem(std::optional<EXSignShowInfo> item) {
    signItem = std::move(item);
    reloadItem();
}

void EXSignSuccessAlertView::reloadItem() {
    // Without an item the card keeps the texts it already has.
    if (!signItem) return;
    const auto amount = Keelbase::figureAsRead(signItem->amount, Keelbase::AmountSign::nonNegative);
    const auto text = amount + " " + signItem->coin;
    platform::NSTextAttributes common;
    common.font = UIFontEx::medium(16);
    common.foregroundColor = Keelbase::UIColorEx().named("text1");
    platform::NSTextAttributes special;
    special.font = UIFontEx::medium(24);
    // The reward in the brand colour, in the shade of it that reads on the card.
    special.foregroundColor =
        Keelbase::readableShade(Keelbase::UIColorEx().named("main1"), Keelbase::UIColorEx().named("fill6"), 24);
    // The same `amount` string builds the text and marks the part to emphasise, so the two agree.
    // An amount of 5 in USDT gives "5 USDT" with the 5 at size 24 and the rest at 16.
    contentLabel->setAttributedText(Keelbase::attributeString(text, amount, special, common));
    if (!signItem->successDes.empty()) titleLabel->setText(signItem->successDes);
}

void EXSignSuccessAlertView::clickBtn() {
    EXAlert::dismiss();
}

void EXSignSuccessAlertView::show() {
    // shared_from_this() requires that a shared_ptr already owns the card; on a plain object it
    // throws.
    EXAlert::showAlert(std::static_pointer_cast<platform::UIView>(shared_from_this()), 20, false);
}

}  // namespace Tradehall
