/*
 * Builds the cells for journal entries, asset rows and record details, along with the header above
 * a detail. Each cell makes its subviews and constraints in `onCreate`, and the configure methods
 * then only fill in text, colours and heights, so `onCreate` must have run first. Cells get
 * reused, which is why a configure method also has to clear or overwrite what the previous record
 * left behind. The two journal cells share one rule for the title, and the grid cell passes its
 * lines through `fillGrid` and then sizes the grid to the same number of lines.
 */
#include "tradehall/assets/journal/EXJournalViews.hpp"

#include "keelbase/foundation/AmountText.hpp"
#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/StringValidation.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/extensions/UIButtonEx.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIPasteboard.hpp"
#include "tradehall/assets/EXAssetsAttectionAlert.hpp"
#include "tradehall/base/core/network/NetworkUI.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/kit/views/EXKlineDetailStyle.hpp"
#include "tradehall/base/kit/views/layout/EXTwoByTwoContainer.hpp"

namespace Tradehall {

namespace {

using constraints::ConstraintMaker;

// A fixed length, so the mask gives no hint of how large the hidden figure is.
constexpr const char* kHidden = "*****";

// Fonts and colours stay as the new model has them. A caller that wants others sets them before
// `fillGrid`, which reads the fonts.
std::shared_ptr<EXTwoByTwoItemModel> gridLine(const std::string& ltitle, const std::string& lcontent,
                                              const std::string& rtitle, const std::string& rcontent) {
    auto line = EXTwoByTwoItemModel::create();
    line->ltitle = ltitle;
    line->lcontent = lcontent;
    line->rtitle = rtitle;
    line->rcontent = rcontent;
    return line;
}

// The title of a journal row: the scene for spot and fiat, the state for
// OTC, and none for the other accounts (a reused cell must not keep one).
std::string journalTitle(const FinanceItem& item, EXAccountType type, const std::optional<std::string>& scene) {
    // A new account type falls to the default branch and shows no title until it gets a case here.
    switch (type) {
        case EXAccountType::coin:
        case EXAccountType::b2c:
            // A scene that is present wins even when its text is empty; only an absent one falls
            // back to the record's own scene.
            return scene ? *scene : item.transactionScene;
        case EXAccountType::otc:
            return item.status_text;
        default:
            return {};
    }
}

// The grid takes the lines; their value fonts are the row's to apply.
void fillGrid(EXTwoByTwoContainer& grid, const std::vector<std::shared_ptr<EXTwoByTwoItemModel>>& lines) {
    // The items go in first, since the loop below reaches into the row views that the grid holds
    // for them.
    grid.setItems(lines, false);
    // Bounded by both sizes, so a grid with fewer row views than lines is never indexed past its
    // end.
    for (std::size_t i = 0; i < lines.size() && i < grid.containers.size(); ++i) {
        const auto& row = grid.containers[i];
        // A line without a font of its own leaves the label's font alone, as happens with the
        // contract rows.
        if (lines[i]->lcontentFont && row->leftBottomLabel) row->leftBottomLabel->setFont(lines[i]->lcontentFont);
        if (lines[i]->rcontentFont && row->rightBottomLabel) row->rightBottomLabel->setFont(lines[i]->rcontentFont);
    }
}

int displayPrecision(const std::string& coin) {
    return EXAppMarketManager::shared()->coinShowPrecision(coin);
}

std::shared_ptr<platform::UILabel> makeLabel(std::shared_ptr<platform::UIFont> font,
                                             std::shared_ptr<platform::UIColor> color) {
    auto label = platform::UILabel::create();
    label->setFont(std::move(font));
    label->setTextColor(std::move(color));
    return label;
}

}  // namespace

void EXJournalAccountListCell::onCreate() {
    titleLabel = makeLabel(Keelbase::ThemeFont::HeadMedium(), Keelbase::ThemeLabel::colorLite());
    containerView = EXTwoByTwoContainer::create();
    containerView->setBackgroundColor(Keelbase::ThemeView::bg());
    attentionButton = platform::UIButton::create();
    attentionButton->setImage(Keelbase::UIImageTheme::themeImageNamed("public_hint"), platform::UIControlStateNormal);
    // The icon is only 12 by 12. With 30 more on each side, the area that takes a touch becomes 72
    // by 72.
    Keelbase::setEnlargeEdgeWithTop(*attentionButton, 30, 30, 30, 30);
    // Starts hidden, and only `configureAsset` reveals it, when the coin has a message to show.
    attentionButton->setHidden(true);
    auto content = contentView();
    content->addSubview(titleLabel);
    content->addSubview(attentionButton);
    content->addSubview(containerView);
    // Title 12 + 22, a gap of 10, then the grid: two lines fit the 152 of a
    // coin row, three its 203, with the bottom inset giving way by a point or two.
    constraints::makeConstraints(titleLabel, [&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(15);
        make.top().equalToSuperview().offset(12);
        make.height().equalTo(22);
    });
    constraints::makeConstraints(attentionButton, [&](ConstraintMaker& make) {
        make.left().equalTo(constraints::of(titleLabel).right()).offset(6);
        make.centerY().equalTo(titleLabel);
        make.width().height().equalTo(12);
    });
    // The bottom inset has priority 750, below the required level, so it yields when the row
    // height and the grid height disagree. With two lines the content ends at 12 + 22 + 10 + 91 =
    // 135, which leaves 17 of a 152 row instead of 15. As a required constraint it would conflict
    // with the fixed grid height.
    constraints::makeConstraints(containerView, [&](ConstraintMaker& make) {
        make.top().equalTo(constraints::of(titleLabel).bottom()).offset(10);
        make.left().equalToSuperview().offset(15);
        make.right().equalToSuperview().offset(-15);
        make.bottom().equalToSuperview().offset(-15).priority(750);
    });
    // Made in a call of its own so that `front()` is certain to be the height constraint, which is
    // kept for later updates.
    gridHeight_ = constraints::makeConstraints(containerView, [&](ConstraintMaker& make) {
                      // The offset is the whole height: `setGridLines` sets it.
                      make.height().equalTo(0);
                  }).front();
    // The cell owns the button and the button owns this closure, so a strong pointer would form a
    // cycle and the cell would never be freed. `shared_from_this` also needs a shared_ptr that
    // already owns the cell, which rules out doing this in the constructor.
    std::weak_ptr<EXJournalAccountListCell> weak =
        std::static_pointer_cast<EXJournalAccountListCell>(shared_from_this());
    attentionButton->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->onAttectionAction();
        },
        platform::UIControlEventTouchUpInside);
}

void EXJournalAccountListCell::setGridLines(std::size_t lines) {
    lines_ = lines;
    const double n = static_cast<double>(lines);
    if (gridHeight_) gridHeight_->updateOffset(lines == 0 ? 0 : 38 * n + 15 * (n - 1));
}

// The handler is empty for a coin without a message and for journal rows that never set one;
// calling an empty std::function would throw.
void EXJournalAccountListCell::onAttectionAction() {
    if (handleAttentionAction) handleAttentionAction();
}

// Fills a single grid line with the date and the volume. The amount is printed exactly as the
// record holds it, with no rounding to the coin's precision, unlike in
// `EXAssetsHistoryCell::configure`. The fonts are set on the line before `fillGrid` because that
// is where they reach the labels.
void EXJournalAccountListCell::configure(const FinanceItem& item, EXAccountType type,
                                         const std::optional<std::string>& scene) {
    titleLabel->setText(journalTitle(item, type, scene));
    auto line =
        gridLine(Keelbase::localized("charge_text_date"), item.createdAtTime, Keelbase::localized("charge_text_volume"),
                 item.amount + " " + coinDisplayName(item.coinSymbol));
    line->lcontentFont = Keelbase::themeHNFont(14);
    line->lcontentColor = Keelbase::ThemeLabel::colorMedium();
    line->rcontentFont = Keelbase::themeHNMediumFont(14);
    line->rcontentColor = Keelbase::ThemeLabel::colorLite();
    fillGrid(*containerView, {line});
    setGridLines(1);
}

// Uses two grid lines, so the grid is 91 high. The amount and the balance are formatted by the
// record itself, at the precision it carries, and both are followed by the quote symbol. No fonts
// are set here, so the labels keep those they have.
void EXJournalAccountListCell::configureContract(const ContractTransactionItem& item) {
    titleLabel->setText(item.sceneStr);
    auto first =
        gridLine(Keelbase::localized("charge_text_date"), Keelbase::fmtTimeStr(item.ctimeL, "yyyy-MM-dd HH:mm:ss"),
                 Keelbase::localized("charge_text_volume"), item.fmtAmountStr() + " " + item.quoteSymbol);
    first->rcontentColor = Keelbase::ThemeLabel::colorLite();
    auto second = gridLine(Keelbase::localized("journalAccount_text_contract"), item.address,
                           Keelbase::localized("journalAccount_text_contractBalance"),
                           item.fmtAccountBalance() + " " + item.quoteSymbol);
    fillGrid(*containerView, {first, second});
    setGridLines(2);
}

// Fills the row for one coin of an asset list, with two or three grid lines depending on the coin.
// The list's row height has to follow the same choice, as the grid's height is fixed by the number
// of lines.
void EXJournalAccountListCell::configureAsset(const EXAccountCoinMapItem& item, const std::string& valuationCoin) {
    titleLabel->setTextColor(Keelbase::UIColorEx().named("main4"));
    titleLabel->setText(coinDisplayName(item.coinName));
    const auto message = EXAssetsAttectionAlert::messageForCoin(item);
    attentionButton->setHidden(message.empty());
    if (message.empty()) {
        // Clears the handler along with hiding the button, so a reused cell does not hold on to
        // the message of the coin it showed before.
        handleAttentionAction = nullptr;
    } else {
        // The message is captured by value, because the handler may run long after this call has
        // returned.
        handleAttentionAction = [message] { EXAssetsAttectionAlert::show(message); };
    }

    const bool hidden = XUserDefault::isAssetsHidden();
    const int places = displayPrecision(item.coinName);
    auto balance = [&](const std::string& value) {
        // The mask is tested before the empty check, so while assets are hidden a missing balance
        // looks the same as any other.
        if (hidden) return std::string(kHidden);
        // A balance the reply leaves out, or holds as no text, is no figure: not a zero.
        if (value.empty()) return std::string(Keelbase::kNoAmount);
        return formatCoinAmount(item.coinName, true, false, places, false, value, Keelbase::AmountSign::nonNegative);
    };
    std::string fiat;
    // The lookup may find nothing, or a value that is not text; both are checked before the
    // dereference, and `fiat` then stays empty.
    if (const auto* code = EXAppMarketManager::shared()->marketVm->currentRateMap.find("lang_coin");
        code && code->string())
        fiat = *code->string();
    const auto equivalenceTitle = Keelbase::localized("assets_text_equivalence") + "(" + fiat + ")";
    std::string equivalence = kHidden;
    if (!hidden) {
        equivalence = fiatValueText(valuationCoin, false, item.allBtcValuatin, Keelbase::AmountSign::nonNegative);
        // A valuation that yields no text gets the same no-amount mark as a missing balance,
        // rather than a blank.
        if (equivalence.empty()) equivalence = std::string(Keelbase::kNoAmount);
    }
    // The coin may be unknown to the market data, or its entry may lack details. Either way it
    // counts as a coin without a limited balance and gets the two-line layout.
    const auto* entry = EXAppMarketManager::shared()->marketVm->coinNamed(item.coinName);
    const bool limitCoin = entry && entry->coin && entry->coin->isOvercharge == "1";
    std::vector<std::shared_ptr<EXTwoByTwoItemModel>> lines;
    // A limited coin has five figures instead of four, so it needs a third line, whose right half
    // is filled with empty strings. That makes the grid 144 high instead of 91.
    if (limitCoin) {
        lines = {gridLine(Keelbase::localized("assets_text_available"), balance(item.normal_balance),
                          Keelbase::localized("common_text_limitAvailable"), balance(item.overcharge_balance)),
                 gridLine(Keelbase::localized("assets_text_freeze"), balance(item.lock_balance),
                          Keelbase::localized("assets_text_lockup"), balance(item.lock_grant_divided_balance)),
                 gridLine(equivalenceTitle, equivalence, "", "")};
    } else {
        lines = {gridLine(Keelbase::localized("assets_text_available"), balance(item.normal_balance),
                          Keelbase::localized("assets_text_freeze"), balance(item.lock_balance)),
                 gridLine(Keelbase::localized("assets_text_lockup"), balance(item.lock_grant_divided_balance),
                          equivalenceTitle, equivalence)};
    }
    // Styling is applied after the branch so that both layouts look alike, and before `fillGrid`
    // so that the fonts take effect.
    for (const auto& line : lines) {
        line->lcontentColor = Keelbase::ThemeLabel::colorLite();
        line->rcontentColor = Keelbase::ThemeLabel::colorLite();
        line->lcontentFont = Keelbase::themeHNMediumFont(14);
        line->rcontentFont = Keelbase::themeHNMediumFont(14);
    }
    fillGrid(*containerView, lines);
    // Taken from the vector itself, so the height follows if a layout gains or loses a line.
    setGridLines(lines.size());
}

void EXAssetsHistoryCell::onCreate() {
    titleLabel = makeLabel(Keelbase::ThemeFont::HeadMedium(), Keelbase::ThemeLabel::colorLite());
    leftTitleLabel = makeLabel(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorMedium());
    middleTitleLabel = makeLabel(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorMedium());
    rightTitleLabel = makeLabel(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorMedium());
    leftValueLabel = makeLabel(Keelbase::ThemeFont::BodyRegular(), Keelbase::ThemeLabel::colorLite());
    middleValueLabel = makeLabel(Keelbase::ThemeFont::BodyRegular(), Keelbase::ThemeLabel::colorLite());
    rightValueLabel = makeLabel(Keelbase::ThemeFont::BodyRegular(), Keelbase::ThemeLabel::colorLite());
    middleTitleLabel->setTextAlignment(platform::NSTextAlignment::center);
    middleValueLabel->setTextAlignment(platform::NSTextAlignment::center);
    rightTitleLabel->setTextAlignment(platform::NSTextAlignment::right);
    rightValueLabel->setTextAlignment(platform::NSTextAlignment::right);
    lineView = platform::UIView::create();
    lineView->setBackgroundColor(Keelbase::ThemeView::seperator());
    auto content = contentView();
    // The views join the content view before any constraint is made, since constraints to a
    // superview or between siblings need a common ancestor.
    for (const auto& view :
         std::vector<std::shared_ptr<platform::UIView>>{titleLabel, leftTitleLabel, middleTitleLabel, rightTitleLabel,
                                                        leftValueLabel, middleValueLabel, rightValueLabel, lineView})
        content->addSubview(view);
    constraints::makeConstraints(titleLabel, [&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(15);
        make.right().equalToSuperview().offset(-15);
        make.top().equalToSuperview().offset(15);
    });
    const std::vector<std::pair<std::shared_ptr<platform::UILabel>, std::shared_ptr<platform::UILabel>>> columns{
        {leftTitleLabel, leftValueLabel}, {middleTitleLabel, middleValueLabel}, {rightTitleLabel, rightValueLabel}};
    // The index picks the horizontal anchor: 0 sits at the left edge, 1 in the centre and 2 at the
    // right edge. The order of `columns` is therefore the order on screen.
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const auto& title = columns[i].first;
        const auto& value = columns[i].second;
        constraints::makeConstraints(title, [&](ConstraintMaker& make) {
            make.top().equalTo(constraints::of(titleLabel).bottom()).offset(12);
            if (i == 0) make.left().equalToSuperview().offset(15);
            if (i == 1) make.centerX().equalToSuperview();
            if (i == 2) make.right().equalToSuperview().offset(-15);
        });
        constraints::makeConstraints(value, [&](ConstraintMaker& make) {
            make.top().equalTo(constraints::of(title).bottom()).offset(6);
            if (i == 0) make.left().equalToSuperview().offset(15);
            if (i == 1) make.centerX().equalToSuperview();
            if (i == 2) make.right().equalToSuperview().offset(-15);
            // Tying each value to the hairline lines up the bottoms of the three columns and
            // closes the vertical chain.
            make.bottom().equalTo(constraints::of(lineView).top()).offset(-15);
        });
    }
    constraints::makeConstraints(lineView, [&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(15);
        make.right().equalToSuperview().offset(-15);
        make.bottom().equalToSuperview();
        make.height().equalTo(0.5);
    });
}

// Sets the captions that do not depend on the record. The middle one is also written by
// `configure`, which adds the coin's name to it.
void EXAssetsHistoryCell::onBind() {
    leftTitleLabel->setText(Keelbase::localized("charge_text_date"));
    middleTitleLabel->setText(Keelbase::localized("charge_text_volume"));
    rightTitleLabel->setText(Keelbase::localized("charge_text_state"));
}

// Unlike the balances of an asset row, the amount is formatted as a signed value, at the display
// precision of its coin. For an OTC record the state appears twice, since `journalTitle` returns
// it as the title as well.
void EXAssetsHistoryCell::configure(const FinanceItem& item, EXAccountType type,
                                    const std::optional<std::string>& scene) {
    titleLabel->setText(journalTitle(item, type, scene));
    leftValueLabel->setText(item.createdAtTime);
    middleTitleLabel->setText(Keelbase::localized("charge_text_volume") + " (" + coinDisplayName(item.coinSymbol) +
                              ")");
    middleValueLabel->setText(formatCoinAmount(item.coinSymbol, false, false, displayPrecision(item.coinSymbol), false,
                                               item.amount, Keelbase::AmountSign::signedValue));
    rightValueLabel->setText(item.status_text);
}

void EXJournalDetailCell::onCreate() {
    descTitle = makeLabel(Keelbase::ThemeFont::BodyRegular(), Keelbase::ThemeLabel::colorMedium());
    descConent = makeLabel(Keelbase::ThemeFont::BodyRegular(), Keelbase::ThemeLabel::colorLite());
    descConent->setTextAlignment(platform::NSTextAlignment::right);
    // Zero lifts the limit on lines, so a long value wraps and, through the insets of 14 above and
    // below, makes the row taller. With the minimum height of 20, a row is at least 14 + 20 + 14 =
    // 48 high.
    descConent->setNumberOfLines(0);
    actionBtn = platform::UIButton::create();
    actionBtn->setImage(Keelbase::UIImageTheme::themeImageNamed("trade_compared"), platform::UIControlStateNormal);
    auto content = contentView();
    content->addSubview(descTitle);
    content->addSubview(descConent);
    content->addSubview(actionBtn);
    constraints::makeConstraints(descTitle, [&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(15);
        make.top().equalToSuperview().offset(14);
        // At least the column's width, wider for a caption that needs it: the value beside it wraps.
        make.width().greaterThanOrEqualTo(120);
    });
    constraints::makeConstraints(descConent, [&](ConstraintMaker& make) {
        make.left().equalTo(constraints::of(descTitle).right()).offset(10);
        make.top().equalToSuperview().offset(14);
        make.bottom().equalToSuperview().offset(-14);
        // An empty value keeps the line as tall as one with text.
        make.height().greaterThanOrEqualTo(20);
    });
    // Kept apart from the other constraints of this label so that `front()` is the right edge,
    // which `configure` moves to make room for the button.
    rightConstaint = constraints::makeConstraints(descConent, [&](ConstraintMaker& make) {
                         make.right().equalToSuperview().offset(-15);
                     }).front();
    constraints::makeConstraints(actionBtn, [&](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-12);
        make.centerY().equalTo(descConent);
        make.width().height().equalTo(24);
    });
    // Weak for the same reason as in the list cell: the closure lives in a button that this cell
    // owns.
    std::weak_ptr<EXJournalDetailCell> weak = std::static_pointer_cast<EXJournalDetailCell>(shared_from_this());
    actionBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->copyed();
        },
        platform::UIControlEventTouchUpInside);
}

void EXJournalDetailCell::configure(const std::string& title, const std::string& content, bool copyable) {
    descTitle->setText(title);
    descConent->setText(content);
    actionBtn->setHidden(!copyable);
    // The button is 24 wide and ends 12 from the edge, so it takes up 36; an offset of -44 leaves
    // a gap of 8 before it. Without the button the value goes back to the usual margin of 15. Both
    // cases set the offset, because a reused cell may come from the other one.
    rightConstaint->updateOffset(copyable ? -44 : -15);
}

void EXJournalDetailCell::copyed() {
    // Reads the label rather than a stored copy, so a reused cell copies the value from its latest
    // `configure`.
    const auto text = descConent->text();
    if (text.empty()) return;
    platform::UIPasteboard::general().setString(text);
    NetworkUI::shared().showSuccess(Keelbase::localized("common_tip_copySuccess"));
}

// The title is attached here and not in the constructor, where no shared_ptr owns the header yet.
// A header built by calling the constructor directly has its title label, but not in the view tree
// and without constraints.
std::shared_ptr<EXJournalDetailHeader> EXJournalDetailHeader::create(const platform::CGRect& frame) {
    auto header = std::make_shared<EXJournalDetailHeader>(frame);
    header->addSubview(header->headerTitle);
    constraints::makeConstraints(header->headerTitle, [&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(15);
        make.right().equalToSuperview().offset(-15);
        make.centerY().equalToSuperview();
    });
    return header;
}

// Makes the label and the background only; `create` does the rest.
EXJournalDetailHeader::EXJournalDetailHeader(const platform::CGRect& frame)
    : platform::UIView(frame),
      headerTitle(makeLabel(Keelbase::ThemeFont::HeadBold(), Keelbase::ThemeLabel::colorLite())) {
    setBackgroundColor(Keelbase::ThemeView::bg());
}

}  // namespace Tradehall
