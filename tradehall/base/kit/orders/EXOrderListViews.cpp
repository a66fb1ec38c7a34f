/*
 * Builds the fixed pieces around an order table: the cell shown when there are no rows, the note
 * under a list, and the bar above the open orders. The cell sets itself up in its constructor,
 * while the note and the bar come from `create()`, which adds and constrains their subviews. Taps
 * end in callbacks: the cell runs the retry that `showLoad` left with it or else checks the market
 * catalogue, and the bar runs `clickAllEntrustBlock`. `placeOrderListNote` can be called again
 * whenever a list's layout changes, once table and note are both in the list.
 */
#include "tradehall/base/kit/orders/EXOrderListViews.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/ui/extensions/UITableViewEx.hpp"
#include "keelbase/ui/extensions/UIViewGeometry.hpp"
#include "keelbase/ui/presenter/EXUIDatasource.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/base/core/market/EXMarketCatalogueVm.hpp"
#include "tradehall/base/kit/fields/SvgIconImage.hpp"

namespace Tradehall {

namespace {

// Returns a finished label, so the constructors below can use it in their member initialiser
// lists.
std::shared_ptr<platform::UILabel> orderListLabel(const platform::UIFontPtr& font, const Keelbase::ThemeColor& color,
                                                  const std::string& text) {
    auto label = platform::UILabel::create();
    label->setFont(font);
    label->setTextColor(color);
    label->setText(text);
    return label;
}

}  // namespace

// Starts with the same icon and text that `showLoad` passes on, so a cell that was never told of a
// load already reads as an empty list.
EXTradeEmptyCell::EXTradeEmptyCell(platform::UITableViewCellStyle style, const std::string& identifier)
    : platform::UITableViewCell(style, identifier),
      imgV(platform::UIImageView::create(svgIconImage("public_nocontentyet", true))),
      label(orderListLabel(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorDark(),
                           Keelbase::localized("common_tip_nodata"))) {
    Keelbase::extSetCell(*this, Keelbase::UIColorEx().bBg1(), platform::UITableViewCellSelectionStyle::none);
    label->setTextAlignment(platform::NSTextAlignment::center);
    // Labels ignore touches by default; without this the tap recogniser added below would never
    // fire.
    label->setUserInteractionEnabled(true);
    const auto& content = contentView();
    Keelbase::addSubViews(*content, {imgV, label});
    // Drawn at 60 points high, so that on a trading screen the text under it
    // stays clear of the tab bar's raised centre button.
    imgV->setContentMode(platform::UIViewContentMode::scaleAspectFit);
    constraints::makeConstraints(imgV, [&](constraints::ConstraintMaker& make) {
        make.top().equalTo(content).offset(48);
        make.centerX().equalTo(content);
        make.height().equalTo(kIconHeight);
        // 60 * 1.2 gives a box 72 points wide; aspect fit keeps the picture's own proportions
        // inside it.
        make.width().equalTo(kIconHeight * 1.2);
    });
    constraints::makeConstraints(label, [&](constraints::ConstraintMaker& make) {
        // The text ends 138 points down: 48 above the icon, 60 for it, 13 between and 17 of text.
        // Nothing is tied to the content's bottom, so the row height has to come from the table
        // and leave at least that much.
        make.top().equalTo(constraints::of(imgV).bottom()).offset(13);
        make.left().right().equalTo(content);
        make.height().equalTo(17);
    });
    // The label lives no longer than the cell that owns it.
    label->addGestureRecognizer(
        std::make_shared<platform::UITapGestureRecognizer>([this](platform::UIGestureRecognizer&) { clickLabel(); }));
}

void EXTradeEmptyCell::showLoad(Keelbase::EXListLoad load, std::function<void()> retry) {
    // Only a failed load keeps its retry. Any other state clears the one before, so a tap after a
    // later success cannot repeat an old request. A failure given no retry leaves `retry_` empty
    // too, and the tap then goes to the catalogue check.
    retry_ = load == Keelbase::EXListLoad::failed ? std::move(retry) : std::function<void()>{};
    Keelbase::showPlaceholderLoad(*imgV, *label, load, svgIconImage("public_nocontentyet", true),
                                  Keelbase::localized("common_tip_nodata"));
}

void EXTradeEmptyCell::clickLabel() {
    if (retry_) {
        // Runs a copy, because the retry may lead back to `showLoad`, which assigns `retry_` and
        // would destroy the function while it is still running.
        const auto retry = retry_;
        retry();
        return;
    }
    EXMarketCatalogueVm::checkDataVersion();
}

// Only creates and styles the parts. A view made without `create()` has none of them as subviews
// and no layout.
EXEntrustFooterView::EXEntrustFooterView()
    : line(std::make_shared<platform::UIView>()),
      titleLabel(orderListLabel(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorDark(),
                                Keelbase::localized("common_text_tip"))),
      infoLabel(orderListLabel(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorMedium(),
                               Keelbase::localized("common_text_entrustListLimit"))) {
    setBackgroundColor(Keelbase::ThemeView::bg());
    line->setBackgroundColor(Keelbase::ThemeView::seperator());
    // Zero lifts the line limit, so the note wraps within the view's width less 30 points of
    // margin.
    infoLabel->setNumberOfLines(0);
    // The note keeps its own height; the list above takes the rest.
    titleLabel->setContentHuggingPriority(999, platform::UILayoutConstraintAxis::vertical);
    // 999 is just below a required constraint and far above the 250 with which the table asks for
    // height in `placeOrderListNote`, so the table gives way and the labels are not stretched.
    infoLabel->setContentHuggingPriority(999, platform::UILayoutConstraintAxis::vertical);
}

std::shared_ptr<EXEntrustFooterView> EXEntrustFooterView::create() {
    auto view = std::make_shared<EXEntrustFooterView>();
    // Added once the view is shared, so that they know it as their superview.
    view->addSubview(view->line);
    view->addSubview(view->titleLabel);
    view->addSubview(view->infoLabel);
    constraints::makeConstraints(view->line, [&](constraints::ConstraintMaker& make) {
        make.top().left().right().equalTo(view);
        make.height().equalTo(0.5);
    });
    constraints::makeConstraints(view->titleLabel, [&](constraints::ConstraintMaker& make) {
        make.top().equalTo(view).offset(20);
        make.left().equalTo(view).offset(15);
    });
    // Closes the chain from top to bottom that gives the view its height: 20 + title + 5 + text +
    // 20. With a title of 17 and a text of 34 points that is 96. Without the bottom link the
    // height would be undefined.
    constraints::makeConstraints(view->infoLabel, [&](constraints::ConstraintMaker& make) {
        make.top().equalTo(constraints::of(view->titleLabel).bottom()).offset(5);
        make.left().equalTo(view).offset(15);
        make.right().equalTo(view).offset(-15);
        make.bottom().equalTo(view).offset(-20);
    });
    return view;
}

// Both views must already be inside `list`, since constraints need a common ancestor.
void placeOrderListNote(const std::shared_ptr<platform::UIView>& list, const std::shared_ptr<platform::UIView>& table,
                        const std::shared_ptr<platform::UIView>& note) {
    constraints::remakeConstraints(table, [&](constraints::ConstraintMaker& make) {
        make.top().left().right().equalTo(list);
        // As tall as the note under it leaves room for.
        make.height().equalTo(list).priority(250);
    });
    // The note hangs from the table's bottom and ends at the list's, so the two share the full
    // height: in a list of 600 points a note of 96 leaves the table 504.
    constraints::remakeConstraints(note, [&](constraints::ConstraintMaker& make) {
        make.top().equalTo(constraints::of(table).bottom());
        make.left().right().bottom().equalTo(list);
    });
}

std::shared_ptr<EXTransactionEntrustView> EXTransactionEntrustView::create() {
    auto view = std::make_shared<EXTransactionEntrustView>();
    Keelbase::UIColorEx colors;
    view->setBackgroundColor(colors.bBg1());
    view->gap = std::make_shared<platform::UIView>();
    view->gap->setBackgroundColor(colors.bSeperator());
    // A hidden view still takes part in layout, so its 10 points stay above the bar, which then
    // ends 58 points down.
    view->gap->setHidden(true);
    auto bar = std::make_shared<platform::UIView>();
    bar->setBackgroundColor(colors.bBg1());
    view->nameLabel = orderListLabel(Keelbase::ThemeFont::HeadBold(), Keelbase::ThemeLabel::colorLite(),
                                     Keelbase::localized("contract_text_currentEntrust"));
    view->indictorView = std::make_shared<platform::UIView>();
    view->indictorView->setBackgroundColor(colors.main1());
    view->allEntrustBtn = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    view->allEntrustBtn->setImage(svgIconImage("exchange_order", true), platform::UIControlStateNormal);
    view->line = std::make_shared<platform::UIView>();
    view->line->setBackgroundColor(colors.bSeperator());
    // Parents are filled before any constraint is made, as the bar's contents are pinned to the
    // bar and the bar to the gap.
    Keelbase::addSubViews(*view, {view->gap, bar});
    Keelbase::addSubViews(*bar, {view->nameLabel, view->indictorView, view->allEntrustBtn, view->line});
    constraints::makeConstraints(view->gap, [&](constraints::ConstraintMaker& make) {
        make.top().left().right().equalTo(view);
        make.height().equalTo(10);
    });
    constraints::makeConstraints(bar, [&](constraints::ConstraintMaker& make) {
        make.top().equalTo(constraints::of(view->gap).bottom());
        make.left().right().equalTo(view);
        make.height().equalTo(48);
    });
    constraints::makeConstraints(view->nameLabel, [&](constraints::ConstraintMaker& make) {
        make.left().equalTo(bar).offset(15);
        make.centerY().equalTo(bar);
        make.height().equalTo(20);
        // A long translation is cut at 200 points instead of pushing towards the button.
        make.width().lessThanOrEqualTo(200);
    });
    constraints::makeConstraints(view->indictorView, [&](constraints::ConstraintMaker& make) {
        make.left().equalTo(view->nameLabel);
        // The name, 20 points high and centred in 48, spans 14 to 34; the indicator therefore lies
        // at 38 to 40, inside the bar.
        make.top().equalTo(constraints::of(view->nameLabel).bottom()).offset(4);
        make.size().equalTo(platform::CGSize{30, 2});
    });
    constraints::makeConstraints(view->allEntrustBtn, [&](constraints::ConstraintMaker& make) {
        make.right().equalTo(bar).offset(-15);
        make.centerY().equalTo(bar);
        make.size().equalTo(platform::CGSize{20, 20});
    });
    constraints::makeConstraints(view->line, [&](constraints::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(bar);
        make.height().equalTo(0.5);
    });
    // The view owns the button and the button owns this handler; a strong capture would close the
    // circle and the view would never be freed.
    std::weak_ptr<EXTransactionEntrustView> weak = view;
    view->allEntrustBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto header = weak.lock()) header->clickBtn();
        },
        platform::UIControlEventTouchUpInside);
    return view;
}

// The block is optional: until a screen sets it, a tap does nothing.
void EXTransactionEntrustView::clickBtn() {
    if (clickAllEntrustBlock) clickAllEntrustBlock();
}

}  // namespace Tradehall
