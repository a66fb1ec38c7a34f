/*
 * Lays out and fills the drop-down that shows a margin pair's risk, liquidation price and
 * available balances, with buttons to borrow, return and transfer. The create functions build the
 * subviews once, configure then writes a balance model into the labels and the risk strip, and
 * layoutSubviews places everything by frame from the current bounds and text sizes. A button tap
 * comes back through panelBtnAction, which passes it to the matching callback, so the panel itself
 * carries out none of these actions.
 */
#include "tradehall/trade/EXLeverDropDownPanel.hpp"

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "platform/ui/CALayer.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"

namespace Tradehall {

namespace {

std::shared_ptr<platform::UILabel> leverPanelLabel(const std::shared_ptr<platform::UIFont>& font,
                                              const std::shared_ptr<platform::UIColor>& colour) {
    auto label = platform::UILabel::create();
    label->setFont(font);
    label->setTextColor(colour);
    return label;
}

}  // namespace

std::shared_ptr<EXLeverRiskPanel> EXLeverRiskPanel::create() {
    auto panel = std::make_shared<EXLeverRiskPanel>();
    panel->build();
    return panel;
}

void EXLeverRiskPanel::build() {
    setBackgroundColor(Keelbase::ThemeView::bgTab());
    // The dial starts from whatever dialName holds, and setDial replaces both the name and the
    // image later.
    riskDial = platform::UIImageView::create(Keelbase::UIImageTheme::themeImageNamed(dialName));
    riskDial->setContentMode(platform::UIViewContentMode::scaleAspectFit);
    tipIcon = platform::UIImageView::create(Keelbase::UIImageTheme::themeImageNamed("public_hint"));
    titleLabel = leverPanelLabel(Keelbase::ThemeFont::BodyMedium(), Keelbase::ThemeLabel::colorLite());
    subTitleLabel = leverPanelLabel(Keelbase::ThemeFont::BodyMedium(), Keelbase::ThemeLabel::colorLite());
    descLabel = leverPanelLabel(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorMedium());
    descLabel->setNumberOfLines(0);
    descLabel->setText(Keelbase::localized("leverage_risk_prompt"));
    for (const auto& part : std::initializer_list<std::shared_ptr<platform::UIView>>{riskDial, tipIcon, titleLabel,
                                                                                      subTitleLabel, descLabel})
        addSubview(part);
}

// The step becomes part of the image name, so 3 loads "coins_pointer3". It is not checked here: a
// step is usable only if the theme has an image of that name.
void EXLeverRiskPanel::setDial(int step) {
    dialName = "coins_pointer" + std::to_string(step);
    riskDial->setImage(Keelbase::UIImageTheme::themeImageNamed(dialName));
}

void EXLeverRiskPanel::layoutSubviews() {
    platform::UIView::layoutSubviews();
    const auto width = bounds().size.width;
    // The dial's middle lies at 16 + 26 / 2 = 29, and both labels are centred on that line, so a
    // label 20 points high starts at 19.
    riskDial->setFrame({12, 16, 50, 26});
    titleLabel->sizeToFit();
    auto title = titleLabel->frame();
    titleLabel->setFrame({72, 29 - title.size.height / 2, title.size.width, title.size.height});
    subTitleLabel->sizeToFit();
    auto value = subTitleLabel->frame();
    // The value follows the title at a gap of 8, so its start depends on the title's fitted width:
    // a title 60 wide puts it at 140.
    const double valueX = 72 + title.size.width + 8;
    // The value gets its own width or what is left before a right margin of 16, whichever is
    // smaller. In a strip 345 wide, starting at 140, that is at most 189. The floor of 0 keeps a
    // long title or a not yet sized strip from giving a negative width.
    subTitleLabel->setFrame({valueX, 29 - value.size.height / 2,
                             std::max(0.0, std::min(value.size.width, width - 16 - valueX)), value.size.height});
    tipIcon->setFrame({12, 57, 12, 12});
    // Starts 2 points right of the icon, which ends at 24, and the fixed height of 36 bounds the
    // wrapped text.
    descLabel->setFrame({26, 57, std::max(0.0, width - 12 - 26), 36});
}

std::shared_ptr<EXLeverDropDownPanel> EXLeverDropDownPanel::create(const platform::CGRect& frame) {
    auto panel = std::make_shared<EXLeverDropDownPanel>();
    // The panel is made without a frame and given one here, before its parts exist; they are
    // placed later by layoutSubviews.
    panel->setFrame(frame);
    panel->build();
    return panel;
}

void EXLeverDropDownPanel::build() {
    setBackgroundColor(Keelbase::ThemeView::bg());
    titleLabel = leverPanelLabel(Keelbase::ThemeFont::H3Bold(), Keelbase::ThemeLabel::colorLite());
    panelBg = EXLeverRiskPanel::create();
    panelBg->setBackgroundColor(Keelbase::ThemeView::bgTab());
    lossCutTitle = leverPanelLabel(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorMedium());
    coinAvailble = leverPanelLabel(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorMedium());
    marketAvailble = leverPanelLabel(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorMedium());
    lossCutValue = leverPanelLabel(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorLite());
    coinAvailbleValue = leverPanelLabel(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorLite());
    marketAvailbleValue = leverPanelLabel(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorLite());
    for (const auto& label : {lossCutValue, coinAvailbleValue, marketAvailbleValue})
        label->setTextAlignment(platform::NSTextAlignment::right);
    // Each button keeps its handler and the panel keeps the buttons, so the handlers hold the
    // panel weakly to avoid a cycle.
    std::weak_ptr<EXLeverDropDownPanel> weak = std::static_pointer_cast<EXLeverDropDownPanel>(shared_from_this());
    const auto button = [&](const char* key) {
        auto made = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
        made->setTitle(Keelbase::localized(key), platform::UIControlStateNormal);
        made->titleLabel()->setFont(Keelbase::ThemeFont::BodyRegular());
        // The highlight yellow frames the entry; as text it is too faint, its text tone reads.
        made->setTitleColor(Keelbase::themeColor("main4"), platform::UIControlStateNormal);
        made->layer()->setCornerRadius(4);
        made->layer()->setBorderWidth(0.5);
        made->layer()->setBorderColor(Keelbase::ThemeView::highlight());
        made->addTarget(
            [weak](platform::UIControl& sender, const platform::UIEvent*) {
                if (auto panel = weak.lock()) panel->panelBtnAction(static_cast<platform::UIButton&>(sender));
            },
            platform::UIControlEventTouchUpInside);
        return made;
    };
    borrowBtn = button("leverage_borrow");
    returnBtn = button("leverage_return");
    transferBtn = button("assets_action_transfer");
    handlerIcon = platform::UIImageView::create(Keelbase::UIImageTheme::themeImageNamed("coins_menu"));
    for (const auto& part : std::initializer_list<std::shared_ptr<platform::UIView>>{
             titleLabel, panelBg, lossCutTitle, coinAvailble, marketAvailble, lossCutValue, coinAvailbleValue,
             marketAvailbleValue, borrowBtn, returnBtn, transferBtn, handlerIcon})
        addSubview(part);
}

void EXLeverDropDownPanel::layoutSubviews() {
    platform::UIView::layoutSubviews();
    const double width = bounds().size.width;
    const double height = bounds().size.height;
    // The risk strip starts below the navigation bar's height and the title sits above the strip,
    // so the panel's frame is expected to reach up behind the bar.
    const double panelTop = EXAppUIDefines::navigationHeight();
    panelBg->setFrame({15, panelTop, width - 30, 101});
    titleLabel->sizeToFit();
    const double titleHeight = titleLabel->frame().size.height;
    // Placed upwards from the strip, so the title's bottom edge stays 16 points above it whatever
    // the font height.
    titleLabel->setFrame({15, panelTop - 16 - titleHeight, width - 30, titleHeight});
    // The 101 is the strip's height set above; the two must change together or the rows overlap
    // the strip.
    double row = panelTop + 101 + 16;
    // Rows run down from the strip while the buttons are placed up from the bottom edge, and
    // nothing keeps them apart. With rows 17 high the rows and their gaps end at panelTop + 216
    // and the buttons need 63, so the panel must be at least panelTop + 279 high.
    for (const auto& [title, value] : {std::pair{lossCutTitle, lossCutValue}, std::pair{coinAvailble, coinAvailbleValue},
                                       std::pair{marketAvailble, marketAvailbleValue}}) {
        title->sizeToFit();
        const double h = title->frame().size.height;
        title->setFrame({15, row, (width - 30) / 2, h});
        // The value takes its height from the title so that the pair lines up. At a width of 375
        // the title spans 15 to 187.5 and the value 187.5 to 360.
        value->setFrame({width / 2, row, width / 2 - 15, h});
        row += h + 16;
    }
    // Two margins of 15 and two gaps of 9 come off before the split. At a width of 375 each button
    // is 109 wide and they start at 15, 133 and 251, the last ending at 360.
    const double buttonWidth = (width - 30 - 18) / 3;
    double x = 15;
    for (const auto& b : {borrowBtn, returnBtn, transferBtn}) {
        b->setFrame({x, height - 27 - 36, buttonWidth, 36});
        x += buttonWidth + 9;
    }
    handlerIcon->setFrame({(width - 40) / 2, height - 6 - 5, 40, 5});
}

// Rewrites every text from the model, so it can be called again for each new balance. Nothing is
// kept of the model itself.
void EXLeverDropDownPanel::configure(const EXLeverFinanceBalanceModel& model) {
    titleLabel->setText(model.getSymbolCoin());
    // One colour marks both the risk rate and the liquidation price, so the two change tone
    // together.
    const auto colour = model.riskColor();
    lossCutValue->setTextColor(colour);
    panelBg->subTitleLabel->setTextColor(colour);
    panelBg->titleLabel->setText(Keelbase::localized("leverage_risk"));
    panelBg->subTitleLabel->setText(model.fmsRiskRate());
    panelBg->setDial(model.riskStep());
    // The liquidation price is labelled with the quote coin. Of the two available rows below, the
    // first is in the base coin and the second in the quote coin.
    lossCutTitle->setText(Keelbase::localized("leverage_text_blowingUp") + " (" + leverCoinName(model.quoteCoin) + ")");
    lossCutValue->setText(model.fmsburstPrice());
    coinAvailble->setText(Keelbase::localized("assets_text_available") + " (" + leverCoinName(model.baseCoin) + ")");
    coinAvailbleValue->setText(model.fmsBaseNormalBalance());
    marketAvailble->setText(Keelbase::localized("assets_text_available") + " (" + leverCoinName(model.quoteCoin) +
                            ")");
    marketAvailbleValue->setText(model.fmsQuoteNormalBalance());
    // Title and row heights come from sizeToFit on the texts just set, so the frames have to be
    // worked out again.
    setNeedsLayout();
}

// Tells the buttons apart by address, so it works only for the three this panel made; another
// sender, or a callback that was not set, is ignored.
void EXLeverDropDownPanel::panelBtnAction(const platform::UIButton& sender) {
    if (&sender == borrowBtn.get()) {
        if (borrowBlock) borrowBlock();
    } else if (&sender == returnBtn.get()) {
        if (returnBlock) returnBlock();
    } else if (&sender == transferBtn.get()) {
        if (transferBlock) transferBlock();
    }
}

}  // namespace Tradehall
