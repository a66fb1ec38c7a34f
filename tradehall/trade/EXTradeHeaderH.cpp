/*
 * Stacks the landscape header from the top: margin bar or token bar, then the book, then the two
 * forms, with the footer at the bottom. Construction and layout are two steps in create(), because
 * the layout step needs shared_from_this. Prices reach the forms in two ways: a tapped level
 * overwrites both, while the book's suggestions fill a side only as long as it has none. A pair
 * switch runs through the base, the layout, the forms and the book, and ends by reopening the
 * suggestions.
 */
#include "tradehall/trade/EXTradeHeaderH.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/trade/EXLeverTradeTopBar.hpp"
#include "tradehall/trade/EXRecommendETFBar.hpp"
#include "tradehall/trade/EXTradeHeaderV.hpp"
#include "tradehall/trade/TradeCommonOrderArea.hpp"
#include "tradehall/trade/TradeDepthAreaH.hpp"

namespace Tradehall {

using constraints::ConstraintMaker;
using constraints::of;

namespace {

// A buy form and a sell form side by side, for a header given no layout.
EXTradeHeaderOrderEntry plainLandscapeEntry(const CoinMapEntity& pair, EXTradeOrderType orderType) {
    auto area = EXTradeAreaBase::create(pair, orderType, EXTradeHeaderLayout::horizontal, EXTradeOrderAction::buy);
    auto buy = TradeCommonOrderArea::create(pair, orderType, EXTradeHeaderLayout::horizontal, EXTradeOrderAction::buy);
    auto sell =
        TradeCommonOrderArea::create(pair, orderType, EXTradeHeaderLayout::horizontal, EXTradeOrderAction::sell);
    area->addSubview(buy);
    area->addSubview(sell);
    // Each form's constraints name the other, so both must be in area by now. Equal widths share
    // what the gap leaves: in an area 360 wide, (360 - 15) / 2 = 172.5 each.
    constraints::makeConstraints(buy, [&](ConstraintMaker& make) {
        make.top().left().bottom().equalToSuperview();
        make.width().equalTo(of(sell).width());
    });
    constraints::makeConstraints(sell, [&](ConstraintMaker& make) {
        make.top().right().bottom().equalToSuperview();
        make.left().equalTo(of(buy).right()).offset(15);
    });
    return {area, buy, sell};
}

}  // namespace

std::shared_ptr<EXTradeHeaderH> EXTradeHeaderH::create(const CoinMapEntity& pair, EXTradeOrderType orderType,
                                                       EXTradeHeaderOrderEntry entry) {
    auto header = std::make_shared<EXTradeHeaderH>(pair, orderType, std::move(entry));
    header->addEtfNotesFooter();
    return header;
}

EXTradeHeaderH::EXTradeHeaderH(const CoinMapEntity& pair, EXTradeOrderType orderType, EXTradeHeaderOrderEntry entry)
    : EXTradeHeaderBase(pair, orderType, EXTradeHeaderLayout::horizontal), entry_(std::move(entry)) {
    // Only a missing area brings in the plain forms. An entry handed in with an area must carry
    // both forms, as they are used later without a check.
    if (!entry_.area) entry_ = plainLandscapeEntry(entity, orderType);
    entry_.area->setBackgroundColor(Keelbase::ThemeView::bg());
    depthArea_ = TradeDepthAreaH::create(entity, orderType);
    depthArea_->setBackgroundColor(Keelbase::ThemeView::bg());
}

void EXTradeHeaderH::addEtfNotesFooter() {
    addSubview(entry_.area);
    addSubview(depthArea_);
    bindBookSuggestions(*depthArea_, entry_);
    // The header owns the book and the book owns this block, so a strong pointer here would keep
    // both alive for good.
    std::weak_ptr<EXTradeHeaderH> weak = std::static_pointer_cast<EXTradeHeaderH>(shared_from_this());
    depthArea_->clickDepthBlock = [weak](const std::shared_ptr<EXDepthEntity>& row) {
        auto header = weak.lock();
        if (!header || !row) return;
        writeBookPrice(*header->entry_.buyForm, row->price);
        // One form may serve both sides; it is then written just once.
        if (header->entry_.sellForm != header->entry_.buyForm) writeBookPrice(*header->entry_.sellForm, row->price);
    };
    if (orderType == EXTradeOrderType::leverage) {
        const auto width = platform::UIScreen::mainScreen().bounds().size.width;
        addSubview(topBar());
        constraints::makeConstraints(topBar_, [&](ConstraintMaker& make) {
            make.top().equalToSuperview();
            make.left().equalToSuperview().offset(15);
            make.width().equalTo(width - 30);
            make.height().equalTo(53);
        });
        constraints::remakeConstraints(depthArea_, [&](ConstraintMaker& make) {
            // The three parts hang from each other in a chain, bar, book, forms, so a change to
            // one height moves what lies below it.
            make.top().equalTo(of(topBar_).bottom());
            make.left().right().equalToSuperview();
            make.height().equalTo(TradeDepthAreaH::kHeight);
        });
        constraints::remakeConstraints(entry_.area, [&](ConstraintMaker& make) {
            make.top().equalTo(of(depthArea_).bottom()).offset(12);
            make.left().equalToSuperview().offset(15);
            make.right().equalToSuperview().offset(-15);
            make.height().equalTo(316);
        });
    } else {
        layoutEtfJumpBar();
    }
    EXTradeHeaderBase::addEtfNotesFooter();
}

void EXTradeHeaderH::layoutEtfJumpBar() {
    // The margin header hangs the book under topBar_; going on would replace those constraints.
    if (orderType == EXTradeOrderType::leverage) return;
    const bool shown = placeEtfJumpBar();
    constraints::remakeConstraints(depthArea_, [&](ConstraintMaker& make) {
        if (shown) {
            // The bar's 38 and this 10 start the book at 48, the same jump that headerHeight adds.
            make.top().equalTo(of(etfJumpBar_).bottom()).offset(10);
        } else {
            make.top().equalToSuperview();
        }
        make.left().right().equalToSuperview();
        make.height().equalTo(TradeDepthAreaH::kHeight);
    });
    constraints::remakeConstraints(entry_.area, [&](ConstraintMaker& make) {
        make.top().equalTo(of(depthArea_).bottom()).offset(12);
        make.left().equalToSuperview().offset(15);
        make.right().equalToSuperview().offset(-15);
        make.height().equalTo(316);
    });
}

void EXTradeHeaderH::updateEtfNotesFooter(const CoinMapEntity& pair) {
    // The base stores the new pair, which the token bar's placement on the next line reads.
    EXTradeHeaderBase::updateEtfNotesFooter(pair);
    layoutEtfJumpBar();
    entry_.area->entity = pair;
    entry_.buyForm->setEntity(pair);
    if (entry_.sellForm != entry_.buyForm) entry_.sellForm->setEntity(pair);
    depthArea_->setEntity(pair);
    // While these texts are set, bindBookSuggestions turns the book's prices away, so the new pair
    // could not pre-fill the forms.
    entry_.sellForm->suggestSellStr.clear();
    entry_.buyForm->suggestBuyStr.clear();
}

}  // namespace Tradehall
