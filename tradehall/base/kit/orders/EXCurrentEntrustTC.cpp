/*
 * Lays out one order row and fills it from an order entity. The constructor builds the labels, the
 * button and three figure columns once, with constraints that do not depend on the order.
 * configure can then run repeatedly on the same cell, and ends by storing a copy of the order. A
 * tap on the button goes to clickCancelBtn, which reads that copy to choose between showing a
 * notice and calling cancelBlock.
 */
#include "tradehall/base/kit/orders/EXCurrentEntrustTC.hpp"

#include "keelbase/foundation/DateTools.hpp"
#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/RiseFallColor.hpp"
#include "keelbase/foundation/StringCaculate.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/ui/extensions/RepeatButton.hpp"
#include "keelbase/ui/extensions/UITableViewEx.hpp"
#include "keelbase/ui/extensions/UIViewGeometry.hpp"
#include "keelbase/ui/extensions/UILabelEx.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/base/kit/orders/EXOrderNames.hpp"
#include "tradehall/base/kit/views/alerts/EXNormalAlert.hpp"
#include "tradehall/base/kit/views/entry/EXAlert.hpp"

namespace Tradehall {

namespace {

std::shared_ptr<platform::UILabel> entrustRowLabel(const platform::UIFontPtr& font, const Keelbase::ThemeColor& color) {
    auto label = platform::UILabel::create();
    label->setFont(font);
    label->setTextColor(color);
    return label;
}

}  // namespace

EXCurrentEntrustDetailView::EXCurrentEntrustDetailView()
    : titleLabel(entrustRowLabel(Keelbase::ThemeFont::MinimumRegular(), Keelbase::ThemeLabel::colorMedium())),
      volumLabel(entrustRowLabel(Keelbase::ThemeFont::BodyMedium(), Keelbase::ThemeLabel::colorLite())) {}

std::shared_ptr<EXCurrentEntrustDetailView> EXCurrentEntrustDetailView::create() {
    auto view = std::make_shared<EXCurrentEntrustDetailView>();
    // Added once the view is shared, so that they know it as their superview.
    view->addSubview(view->titleLabel);
    view->addSubview(view->volumLabel);
    return view;
}

void EXCurrentEntrustDetailView::layoutSubviews() {
    platform::UIView::layoutSubviews();
    const auto size = bounds().size;
    // The title is pinned to the top and the value to the bottom, so the height sets the gap: at
    // the row's 35 points the value starts at 35 - 14 = 21, 9 points below the 12-point title.
    titleLabel->setFrame({{0, 0}, {size.width, 12}});
    volumLabel->setFrame({{0, size.height - 14}, {size.width, 14}});
}

void EXCurrentEntrustDetailView::setRightAligned() {
    titleLabel->setTextAlignment(platform::NSTextAlignment::right);
    volumLabel->setTextAlignment(platform::NSTextAlignment::right);
}

EXCurrentEntrustTC::EXCurrentEntrustTC(platform::UITableViewCellStyle style, const std::string& identifier)
    : platform::UITableViewCell(style, identifier),
      typeLabel(entrustRowLabel(Keelbase::ThemeFont::HeadRegular(), Keelbase::ThemekLine::up())),
      nameLabel(entrustRowLabel(Keelbase::themeHNBoldFont(16), Keelbase::ThemeLabel::colorLite())),
      timeLabel(entrustRowLabel(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorMedium())),
      cancelBtn(Keelbase::RepeatButton::create()),
      priceView(EXCurrentEntrustDetailView::create()),
      volumView(EXCurrentEntrustDetailView::create()),
      actualView(EXCurrentEntrustDetailView::create()),
      lineV(std::make_shared<platform::UIView>()) {
    Keelbase::extSetCell(*this, Keelbase::UIColorEx().bBg1(), platform::UITableViewCellSelectionStyle::none);
    // The last column ends at the row's right margin, so its text is aligned to that edge; the
    // other two keep the default alignment.
    actualView->setRightAligned();
    cancelBtn->titleLabel()->setFont(Keelbase::ThemeFont::BodyBold());
    cancelBtn->setBackgroundColor(Keelbase::ThemeView::bgTab());
    Keelbase::extSetCornerRadius(*cancelBtn, 4);
    lineV->setBackgroundColor(Keelbase::ThemeView::seperator());
    const auto& content = contentView();
    Keelbase::addSubViews(*content,
                          {typeLabel, nameLabel, timeLabel, cancelBtn, priceView, volumView, actualView, lineV});

    // Three equal columns between margins of 15. On a screen 390 wide each is (390 - 30) / 3 =
    // 120, so they start at 15, 135 and 255 and the last ends at 375. The width is read from the
    // screen once, when the cell is built, and not from the cell.
    const double column = (platform::UIScreen::mainScreen().bounds().size.width - 30) / 3;
    constraints::makeConstraints(typeLabel, [&](constraints::ConstraintMaker& make) {
        make.left().equalTo(content).offset(15);
        make.top().equalTo(content).offset(22);
        make.height().equalTo(18);
        make.width().lessThanOrEqualTo(100);
    });
    constraints::makeConstraints(cancelBtn, [&](constraints::ConstraintMaker& make) {
        make.right().equalTo(content).offset(-15);
        make.centerY().equalTo(constraints::of(typeLabel).centerY());
        make.size().equalTo(platform::CGSize{72, 32});
    });
    // The top line is chained from the right: button, then time, then name. A hidden button keeps
    // its constraints, so the time stays in the same place whether or not the button shows.
    constraints::makeConstraints(timeLabel, [&](constraints::ConstraintMaker& make) {
        make.right().equalTo(constraints::of(cancelBtn).left()).offset(-10);
        make.centerY().equalTo(constraints::of(typeLabel).centerY());
        make.height().equalTo(12);
    });
    Keelbase::holdTitleBesideValue(*nameLabel, *timeLabel);
    constraints::makeConstraints(nameLabel, [&](constraints::ConstraintMaker& make) {
        make.left().equalTo(constraints::of(typeLabel).right()).offset(5);
        make.centerY().equalTo(constraints::of(typeLabel).centerY());
        // An upper bound and not an equality: a short name keeps its own width, and a long one
        // must stop 10 points before the time.
        make.right().lessThanOrEqualTo(constraints::of(timeLabel).left()).offset(-10);
        make.height().equalTo(19);
    });
    std::shared_ptr<platform::UIView> previous;
    for (const auto& figure : {priceView, volumView, actualView}) {
        constraints::makeConstraints(figure, [&](constraints::ConstraintMaker& make) {
            if (previous)
                make.left().equalTo(constraints::of(previous).right());
            else
                make.left().equalTo(content).offset(15);
            // Down the row this gives 22 + 18 + 22 = 62 for the top of the figures and 62 + 35 =
            // 97 for their bottom, which leaves 14 points of the 111-point row below them.
            // Changing one of these numbers means checking kRowHeight too.
            make.top().equalTo(constraints::of(typeLabel).bottom()).offset(22);
            make.width().equalTo(column);
            make.height().equalTo(35);
        });
        // Each later column starts where the one before it ends; only the first is placed from the
        // margin.
        previous = figure;
    }
    constraints::makeConstraints(lineV, [&](constraints::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(content);
        make.height().equalTo(0.5);
    });
    // The handler holds a bare this because the cell owns the button; a shared pointer to the cell
    // in here would form a cycle that keeps both alive.
    cancelBtn->addTarget([this](platform::UIControl&, const platform::UIEvent*) { clickCancelBtn(); },
                         platform::UIControlEventTouchUpInside);
}

void EXCurrentEntrustTC::configure(const EXCurrentEntrustEntity& order) {
    // The pair supplies the decimals for the amounts below: its price field for the order's price,
    // its volume field for both the ordered and the dealt volume.
    const CoinMapEntity& pair = orderPairOf(order.baseCoin, order.countCoin);
    if (order.isCancellable()) {
        // Even a cancellable order gets no button when its type is "2" or isCloseCancelOrder is
        // "1". Both are compared as strings.
        cancelBtn->setHidden(order.type == "2" || order.isCloseCancelOrder == "1");
        cancelBtn->setEnabled(true);
        cancelBtn->setTitle(Keelbase::localized("contract_action_cancle"), platform::UIControlStateNormal);
        cancelBtn->setTitleColor(Keelbase::ThemeLabel::colorLite(), platform::UIControlStateNormal);
        cancelBtn->setBackgroundColor(Keelbase::ThemeView::card2());
    } else {
        // Here the button serves as a status label: visible, with a clear background, and disabled
        // so that a tap does not reach clickCancelBtn. It must be shown explicitly, since an
        // earlier order in the same cell may have hidden it.
        cancelBtn->setHidden(false);
        cancelBtn->setEnabled(false);
        cancelBtn->setTitle(order.status_text, platform::UIControlStateNormal);
        cancelBtn->setTitle(order.status_text, platform::UIControlStateDisabled);
        cancelBtn->setBackgroundColor(platform::UIColor::clearColor());
    }
    // Only the exact text "SELL" counts as a sale; any other side, an empty one included, is shown
    // as a buy in the rise colour.
    const bool sell = order.side == "SELL";
    typeLabel->setText(Keelbase::localized(sell ? "otc_text_tradeObjectSell" : "otc_text_tradeObjectBuy"));
    typeLabel->setTextColor(Keelbase::RiseFallColor::color(!sell));
    nameLabel->setText(order.getShowName());
    priceView->titleLabel->setText(orderFigureTitle("contract_text_price", order.countCoin));
    priceView->volumLabel->setText(
        Keelbase::formatAmountUseDecimal(order.price, pair.price, true, Keelbase::AmountSign::nonNegative));
    volumView->titleLabel->setText(orderFigureTitle("charge_text_volume", order.baseCoin));
    volumView->volumLabel->setText(
        Keelbase::formatAmountUseDecimal(order.volume, pair.volume, true, Keelbase::AmountSign::nonNegative));
    actualView->titleLabel->setText(orderFigureTitle("contract_text_dealDone", order.baseCoin));
    actualView->volumLabel->setText(
        Keelbase::formatAmountUseDecimal(order.deal_volume, pair.volume, true, Keelbase::AmountSign::nonNegative));
    timeLabel->setText(Keelbase::DateTools::strToTimeString(order.time_long, "MM/dd HH:mm:ss"));
    // Kept so that a later tap acts on the order now on display. Without this step clickCancelBtn
    // would work with the order of the previous configure, or with a default entity.
    entity = order;
}

void EXCurrentEntrustTC::clickCancelBtn() {
    // A grid bot's order is the bot's to cancel.
    if (entity.source == "QUANT-GRID") {
        auto alert = EXNormalAlert::create();
        alert->configAlert(std::nullopt, Keelbase::localized("quant_entrustCancel_error"),
                           Keelbase::localized("alert_common_i_understand"), 2);
        EXAlert::showAlert(alert, 20, false);
        // The cell holds the notice weakly, so it does not keep the alert alive once this function
        // returns.
        gridNotice = alert;
        return;
    }
    // Without a callback the tap does nothing; calling an empty std::function would throw. The
    // callback gets a reference to the cell's own copy, which the next configure overwrites, so it
    // must copy the order to keep it longer.
    if (cancelBlock) cancelBlock(entity);
}

}  // namespace Tradehall
