/*
 * Places the entry area and the book side by side, under the margin bar for a margin account or
 * under the token bar for a spot pair with listed tokens. One form takes the prices for buying and
 * selling, so a tapped level is written once, and a change of side reopens the suggestions and
 * asks the book for that side's price. The layout step follows construction, because its callbacks
 * need shared_from_this. A pair switch updates the base, the layout, the form and the book in that
 * order.
 */
#include "tradehall/trade/EXTradeHeaderV.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/trade/EXLeverTradeTopBar.hpp"
#include "tradehall/trade/EXRecommendETFBar.hpp"
#include "tradehall/trade/TradeCommonOrderArea.hpp"
#include "tradehall/trade/TradeDepthArea.hpp"

namespace Tradehall {

using constraints::ConstraintMaker;
using constraints::of;

std::shared_ptr<EXTradeHeaderV> EXTradeHeaderV::create(const CoinMapEntity& pair, EXTradeOrderType orderType,
                                                       EXTradeHeaderOrderEntry entry) {
    auto header = std::make_shared<EXTradeHeaderV>(pair, orderType, std::move(entry));
    header->addEtfNotesFooter();
    return header;
}

EXTradeHeaderV::EXTradeHeaderV(const CoinMapEntity& pair, EXTradeOrderType orderType, EXTradeHeaderOrderEntry entry)
    : EXTradeHeaderBase(pair, orderType, EXTradeHeaderLayout::vertical), entry_(std::move(entry)) {
    if (!entry_.area) {
        auto form =
            TradeCommonOrderArea::create(entity, orderType, EXTradeHeaderLayout::vertical, EXTradeOrderAction::buy);
        // The form is itself the area, so it is placed, fed by the book and switched to a new pair
        // as one view.
        entry_ = {form, form, form};
    }
    // An entry may name just one form, which then serves both sides. An entry with an area must
    // name at least one, since nothing is made for it here.
    if (!entry_.buyForm) entry_.buyForm = entry_.sellForm;
    if (!entry_.sellForm) entry_.sellForm = entry_.buyForm;
    entry_.area->setBackgroundColor(platform::UIColor::clearColor());
    depthArea_ = TradeDepthArea::create(entity, orderType);
}

void EXTradeHeaderV::addEtfNotesFooter() {
    addAreas();
    std::weak_ptr<EXTradeHeaderV> weak = std::static_pointer_cast<EXTradeHeaderV>(shared_from_this());
    depthArea_->clickDepthBlock = [weak](const std::shared_ptr<EXDepthEntity>& row) {
        auto header = weak.lock();
        if (header && row) writeBookPrice(*header->orderCommonArea(), row->price);
    };
    entry_.area->clickOrderActionBlock = [weak](EXTradeOrderAction action) {
        auto header = weak.lock();
        if (!header) return;
        // Both texts are cleared before the book is asked, as a suggestion still set would make
        // bindBookSuggestions drop the price for the chosen side.
        header->orderCommonArea()->suggestSellStr.clear();
        header->orderCommonArea()->suggestBuyStr.clear();
        if (action == EXTradeOrderAction::sell) {
            header->depthArea_->suggestSellPrice();
        } else {
            header->depthArea_->suggestBuyFromFirstSell();
        }
    };
    bindBookSuggestions(*depthArea_, entry_);
    EXTradeHeaderBase::addEtfNotesFooter();
}

void EXTradeHeaderV::addAreas() {
    addSubview(entry_.area);
    addSubview(depthArea_);
    if (orderType == EXTradeOrderType::exchange) {
        layoutEtfJumpBar();
        // A spot header stops here: the constraints below pin to topBar_, which is made for
        // margin.
        return;
    }
    const auto width = platform::UIScreen::mainScreen().bounds().size.width;
    addSubview(topBar());
    constraints::makeConstraints(topBar_, [&](ConstraintMaker& make) {
        make.top().equalToSuperview();
        make.left().equalToSuperview().offset(15);
        make.width().equalTo(width - 30);
        make.height().equalTo(53);
    });
    constraints::remakeConstraints(entry_.area, [&](ConstraintMaker& make) {
        make.top().equalTo(of(topBar_).bottom());
        make.left().equalToSuperview().offset(15);
        // On a 375-point screen the entry is about 205 wide; the book starts at 15 + 205 + 15 =
        // 235 and gets the remaining 140.
        make.width().equalTo(width * 0.54667);
        make.bottom().equalToSuperview();
    });
    constraints::remakeConstraints(depthArea_, [&](ConstraintMaker& make) {
        make.top().equalTo(of(topBar_).bottom());
        make.left().equalTo(of(entry_.area).right()).offset(15);
        make.right().bottom().equalToSuperview();
    });
}

void EXTradeHeaderV::layoutEtfJumpBar() {
    // A pair switch calls this for margin too, whose areas must stay pinned under topBar_.
    if (orderType == EXTradeOrderType::leverage) return;
    const bool shown = placeEtfJumpBar();
    const auto width = platform::UIScreen::mainScreen().bounds().size.width;
    constraints::remakeConstraints(entry_.area, [&](ConstraintMaker& make) {
        if (shown) {
            make.top().equalTo(of(etfJumpBar_).bottom()).offset(10);
        } else {
            make.top().equalToSuperview();
        }
        make.left().equalToSuperview().offset(15);
        make.width().equalTo(width * 0.54667);
        make.bottom().equalToSuperview();
    });
    constraints::remakeConstraints(depthArea_, [&](ConstraintMaker& make) {
        // The book follows the entry's top, so only the entry has to know whether the token bar
        // shows.
        make.top().equalTo(of(entry_.area).top());
        make.left().equalTo(of(entry_.area).right()).offset(15);
        make.right().bottom().equalToSuperview();
    });
}

void EXTradeHeaderV::updateEtfNotesFooter(const CoinMapEntity& pair) {
    EXTradeHeaderBase::updateEtfNotesFooter(pair);
    layoutEtfJumpBar();
    entry_.area->entity = pair;
    orderCommonArea()->setEntity(pair);
    depthArea_->setEntity(pair);
    // With the old suggestions gone, the new pair's first prices can fill the field again.
    orderCommonArea()->suggestSellStr.clear();
    orderCommonArea()->suggestBuyStr.clear();
}

}  // namespace Tradehall
