/*
 * Builds what both trade headers share: the explanation footer, the margin risk bar, the
 * leveraged-token bar and the link from the book's prices to the forms. The height is worked out
 * from pair, order type and layout alone, so the numbers in headerHeight must agree with the
 * offsets the headers lay out with. The bars and the footer are made on first use. A pair switch
 * stores the pair first, since footer, height and token bar all read it from the header.
 */
#include "tradehall/trade/EXTradeHeaderBase.hpp"

#include "keelbase/foundation/Decimal.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/text/NSAttributedString.hpp"
#include "platform/text/NSStringDrawing.hpp"
#include "platform/ui/CALayer.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UITextField.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/kit/fields/EXStepField.hpp"
#include "tradehall/trade/EXLeverTradeTopBar.hpp"
#include "tradehall/trade/EXRecommendETFBar.hpp"
#include "tradehall/trade/TradeCommonOrderArea.hpp"

namespace Tradehall {

using constraints::ConstraintMaker;

std::shared_ptr<EXTradeHeaderFooter> EXTradeHeaderFooter::create() {
    auto footer = std::make_shared<EXTradeHeaderFooter>();
    footer->setBackgroundColor(Keelbase::ThemeView::highlight15());
    footer->layer()->setCornerRadius(4);
    footer->notesLabel = platform::UILabel::create();
    footer->notesLabel->setNumberOfLines(0);
    footer->notesLabel->setFont(Keelbase::ThemeFont::SecondaryMedium());
    footer->notesLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    footer->addSubview(footer->notesLabel);
    constraints::makeConstraints(footer->notesLabel,
                                 [](ConstraintMaker& make) { make.edges().equalToSuperview().inset(10); });
    return footer;
}

// The base view's frame is initialised before the members, so headerHeight still sees pair whole;
// only after that is it moved into entity.
EXTradeHeaderBase::EXTradeHeaderBase(CoinMapEntity pair, EXTradeOrderType orderType, EXTradeHeaderLayout layout)
    : platform::UIView(platform::CGRect{0, 0, platform::UIScreen::mainScreen().bounds().size.width,
                                        headerHeight(orderType, layout, pair)}),
      entity(std::move(pair)),
      orderType(orderType),
      headerLayout(layout) {}

const std::shared_ptr<EXTradeHeaderFooter>& EXTradeHeaderBase::cmFooter() {
    if (!cmFooter_) cmFooter_ = EXTradeHeaderFooter::create();
    return cmFooter_;
}

// Portrait and landscape start from 362 and 510; margin adds its bar's 53 to each, giving 415 and
// 563. The jump of 48 is the token bar's 38 plus the gap of 10 below it. A portrait spot ETF pair
// with tokens and 60 points of notes gets 376 + (60 + 45) + 48 = 529.
platform::CGFloat EXTradeHeaderBase::headerHeight(EXTradeOrderType orderType, EXTradeHeaderLayout layout,
                                                  const CoinMapEntity& pair) {
    const bool etf = pair.etfOpen == "1";
    const platform::CGFloat jump = pair.etfUpAndDown.empty() ? 0 : 48;
    auto notes = [&] {
        const auto text = getETFNotesAttributes(pair, "etf_notes_explain_tips");
        if (!text) return platform::CGFloat{45};
        // The text is measured at the width it gets on screen: 15 outside the footer and 10 inside
        // it on each side make 50, so a 390-point screen leaves 340. A change to the footer's
        // offsets or inset has to be made here too.
        const auto width = platform::UIScreen::mainScreen().bounds().size.width - 50;
        const auto rect = platform::boundingRectWithSize(
            *text, {width, 1e9},
            platform::NSStringDrawingUsesLineFragmentOrigin | platform::NSStringDrawingUsesFontLeading);
        return rect.size.height + 45;
    };
    if (layout == EXTradeHeaderLayout::vertical) {
        if (orderType == EXTradeOrderType::leverage) return etf ? 429 : 415;
        return etf ? 376 + notes() + jump : 362 + jump;
    }
    if (orderType == EXTradeOrderType::leverage) return 563;
    return etf ? 510 + notes() + jump : 510 + jump;
}

void EXTradeHeaderBase::addEtfNotesFooter() {
    const auto& footer = cmFooter();
    addSubview(footer);
    constraints::makeConstraints(footer, [](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(15);
        make.right().equalToSuperview().offset(-15);
        make.bottom().equalToSuperview().offset(-15);
    });
    applyFooter();
}

void EXTradeHeaderBase::applyFooter() {
    cmFooter()->setHidden(entity.etfOpen == "0");
    cmFooter()->notesLabel->setAttributedText(getETFNotesAttributes(entity, "etf_notes_explain_tips"));
}

void EXTradeHeaderBase::updateEtfNotesFooter(const CoinMapEntity& pair) {
    // The pair is stored first because applyFooter and headerHeight both read entity; stored
    // later, the old pair's notes and height would be used.
    entity = pair;
    applyFooter();
    setFrame(
        {0, 0, platform::UIScreen::mainScreen().bounds().size.width, headerHeight(orderType, headerLayout, entity)});
}

void EXTradeHeaderBase::onLeverActionTapped() {
    if (onLeverPanelCallback) onLeverPanelCallback();
}

void EXTradeHeaderBase::bindBookSuggestions(EXTradeAreaBase& book, const EXTradeHeaderOrderEntry& entry) {
    std::weak_ptr<TradeCommonOrderArea> buyForm = entry.buyForm;
    std::weak_ptr<TradeCommonOrderArea> sellForm = entry.sellForm;
    book.suggestBuy
        .subscribe([buyForm](const std::string& price) {
            auto form = buyForm.lock();
            // A non-empty suggestion means this side has had its price. If the book sends 100 and
            // then 101, the field keeps 100 until suggestBuyStr is cleared.
            if (!form || !form->suggestBuyStr.empty()) return;
            form->suggestBuyStr = price;
            writeBookPrice(*form, price);
        })
        .disposed(disposeBag_);
    book.suggestSell
        .subscribe([sellForm](const std::string& price) {
            auto form = sellForm.lock();
            if (!form || !form->suggestSellStr.empty()) return;
            form->suggestSellStr = price;
            writeBookPrice(*form, price);
        })
        .disposed(disposeBag_);
}

// The field's visible text and its inputText are set separately, so both are written here, and the
// minus button and fiat value are then brought up to the same price.
void writeBookPrice(TradeCommonOrderArea& form, const std::string& price) {
    form.priceField->input()->setText(price);
    form.priceField->inputText = price;
    form.priceField->updateMinusButton(price);
    form.updateFiatValue(price);
}

void applyRiskRate(EXLeverTradeTopBar& bar, const EXLeverFinanceBalanceModel& balance) {
    bar.riskRateV->titleLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    bar.riskRateV->valueLabel->setTextColor(balance.riskColor());
    bar.riskRateV->valueLabel->setText(balance.fmsRiskRate());
    bar.loseCutV->valueLabel->setText(balance.fmsburstPrice());
}

void resetRiskRate(EXLeverTradeTopBar& bar) {
    bar.riskRateV->titleLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    bar.riskRateV->valueLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    bar.riskRateV->valueLabel->setText("--");
    bar.loseCutV->valueLabel->setText("--");
}

std::shared_ptr<platform::UIColor> EXTradeHeaderBase::barBackground() const {
    return headerLayout == EXTradeHeaderLayout::horizontal ? Keelbase::ThemeView::bg()
                                                           : platform::UIColor::clearColor();
}

// The first call must come after construction, because shared_from_this needs a header that is
// already owned. The header owns the bar, which is why the bar's callback keeps only a weak
// pointer back.
const std::shared_ptr<EXLeverTradeTopBar>& EXTradeHeaderBase::topBar() {
    if (!topBar_) {
        topBar_ = EXLeverTradeTopBar::create();
        topBar_->setBackgroundColor(barBackground());
        std::weak_ptr<EXTradeHeaderBase> weak = std::static_pointer_cast<EXTradeHeaderBase>(shared_from_this());
        topBar_->tappedCallback = [weak] {
            if (auto header = weak.lock()) header->onLeverActionTapped();
        };
    }
    return topBar_;
}

const std::shared_ptr<EXRecommendETFBar>& EXTradeHeaderBase::etfJumpBar() {
    if (!etfJumpBar_) {
        etfJumpBar_ = EXRecommendETFBar::create();
        etfJumpBar_->setBackgroundColor(barBackground());
    }
    return etfJumpBar_;
}

// Makes the bar if there is none yet but does not add it to the header; placing it is left to the
// subclass.
void EXTradeHeaderBase::setRiskRate(const EXLeverFinanceBalanceModel& balance) {
    applyRiskRate(*topBar(), balance);
}

void EXTradeHeaderBase::resetRiskRate() {
    // The qualifier is needed: inside the class the plain name finds the member, which takes no
    // argument.
    Tradehall::resetRiskRate(*topBar());
}

std::vector<std::string> knownEtfTokens(const CoinMapEntity& pair) {
    std::vector<std::string> symbols;
    const auto& vm = EXAppMarketManager::shared()->marketVm;
    for (const auto& symbol : pair.etfUpAndDown) {
        // A symbol the market does not list gives a null pointer or an empty entry and is skipped:
        // with two tokens named and one known, one symbol comes back.
        const auto* token = vm->namedPairWithSymbol(symbol);
        if (token && *token && !(*token)->symbol.empty()) symbols.push_back((*token)->symbol);
    }
    return symbols;
}

bool EXTradeHeaderBase::placeEtfJumpBar() {
    const auto width = platform::UIScreen::mainScreen().bounds().size.width;
    const bool shown = !knownEtfTokens(entity).empty();
    if (shown) {
        // Calling etfJumpBar() makes the bar, so etfJumpBar_ is set from here on. It has to be in
        // the header before it is constrained against it.
        if (!etfJumpBar()->superview()) addSubview(etfJumpBar_);
        etfJumpBar_->setHidden(false);
        // Remade because this runs again on a pair switch, when the bar may already have its
        // constraints.
        constraints::remakeConstraints(etfJumpBar_, [&](constraints::ConstraintMaker& make) {
            make.top().equalToSuperview();
            make.left().equalToSuperview().offset(15);
            make.width().equalTo(width - 30);
            make.height().equalTo(38);
        });
        etfJumpBar_->configure(entity);
    } else if (etfJumpBar_) {
        // The hidden bar stays a subview; the false result tells callers to pin their areas to the
        // top instead.
        etfJumpBar_->setHidden(true);
    }
    return shown;
}

}  // namespace Tradehall
