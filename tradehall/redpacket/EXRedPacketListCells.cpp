#include "tradehall/redpacket/EXRedPacketListCells.hpp"

#include <algorithm>
#include <tuple>

#include "keelbase/foundation/DateTools.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"

namespace Tradehall {

namespace {

constexpr double kRowMargin = 15;
constexpr double kEnvelopeSize = 36;

std::shared_ptr<platform::UILabel> rowLabel(platform::UIFontPtr font, const Keelbase::ThemeColor& colour) {
    auto label = platform::UILabel::create();
    label->setFont(std::move(font));
    label->setTextColor(colour);
    return label;
}

std::string rowDate(const std::string& stamp) {
    return Keelbase::DateTools::strToTimeString(stamp, "yyyy/MM/dd");
}

}  // namespace

EXRedPacketRowTexts EXRedPacketRowTexts::sent(const EXSendOutRedPacketListDetailEntity& r) {
    EXRedPacketRowTexts texts;
    texts.name = LanguageTools::getString(r.type == "0" ? "redpacket_send_identical" : "redpacket_send_random");
    texts.time = rowDate(r.stime);
    texts.amount = r.amount + " " + redPacketCoinName(r.coinSymbol);
    std::string word;
    if (r.status == "2") word = LanguageTools::getString("redpacket_sendout_gone");
    if (r.status == "3") word = LanguageTools::getString("redpacket_sendout_expired");
    texts.status = word + " " + r.redPacketGetCount + "/" + r.redPacketAllCount;
    return texts;
}

EXRedPacketRowTexts EXRedPacketRowTexts::received(const EXReceivedRedPacketListDetailEntity& r) {
    return {r.nickName, rowDate(r.ctime), r.amount + " " + redPacketCoinName(r.coinSymbol), r.equivalentFiat()};
}

void EXSendOutRedPacketListCell::onCreate() {
    const auto& bg = Keelbase::UIColorEx().named("bBg1");
    setBackgroundColor(bg);
    contentView()->setBackgroundColor(bg);
    imgV = platform::UIImageView::create();
    imgV->setImage(Keelbase::UIImageTheme::themeImageNamed("redenvelopehead"));
    imgV->setContentMode(platform::UIViewContentMode::scaleAspectFit);
    nameLabel = rowLabel(Keelbase::ThemeFont::HeadBold(), Keelbase::ThemeLabel::colorLite());
    timeLabel = rowLabel(Keelbase::ThemeFont::BodyRegular(), Keelbase::ThemeLabel::colorMedium());
    numLabel = rowLabel(Keelbase::ThemeFont::HeadBold(), Keelbase::ThemeLabel::colorLite());
    numLabel->setTextAlignment(platform::NSTextAlignment::right);
    statusLabel = rowLabel(Keelbase::ThemeFont::BodyRegular(), Keelbase::ThemeLabel::colorMedium());
    statusLabel->setTextAlignment(platform::NSTextAlignment::right);
    lineV = platform::UIView::create();
    lineV->setBackgroundColor(Keelbase::ThemeView::seperator());
    for (const auto& v : std::vector<std::shared_ptr<platform::UIView>>{imgV, nameLabel, timeLabel, numLabel, statusLabel, lineV})
        contentView()->addSubview(v);
    textLeft_ = kRowMargin + kEnvelopeSize + 10;
}

void EXReceivedRedPacketListTC::onCreate() {
    EXSendOutRedPacketListCell::onCreate();
    imgV->setHidden(true);
    textLeft_ = kRowMargin;
}

void EXSendOutRedPacketListCell::layoutSubviews() {
    EXBaseCell::layoutSubviews();
    const double w = contentView()->bounds().width();
    const double h = contentView()->bounds().height();
    imgV->setFrame({kRowMargin, (h - kEnvelopeSize) / 2, kEnvelopeSize, kEnvelopeSize});
    const double top = (h - 22 - 6 - 18) / 2;
    // The right column takes what its texts need; the left one is cut short of it.
    for (const auto& [left, right, y, height] :
         {std::tuple{nameLabel, numLabel, top, 22.0}, std::tuple{timeLabel, statusLabel, top + 28, 18.0}}) {
        const double rightWidth = std::min(right->intrinsicContentSize().width, (w - textLeft_ - kRowMargin) * 0.6);
        right->setFrame({w - kRowMargin - rightWidth, y, rightWidth, height});
        left->setFrame({textLeft_, y, std::max(0.0, w - kRowMargin - rightWidth - 10 - textLeft_), height});
    }
    lineV->setFrame({kRowMargin, h - 0.5, std::max(0.0, w - kRowMargin), 0.5});
}

void EXSendOutRedPacketListCell::show(const EXRedPacketRowTexts& texts) {
    nameLabel->setText(texts.name);
    timeLabel->setText(texts.time);
    numLabel->setText(texts.amount);
    statusLabel->setText(texts.status);
    setNeedsLayout();
}

void EXSendOutRedPacketListCell::setData(const EXSendOutRedPacketListDetailEntity& record) {
    show(EXRedPacketRowTexts::sent(record));
}

void EXReceivedRedPacketListTC::setData(const EXReceivedRedPacketListDetailEntity& record) {
    show(EXRedPacketRowTexts::received(record));
}

}  // namespace Tradehall
