/*
 * Draws the parts of an order book: price rows with a volume bar, the titles above, the display
 * controls below, and a middle last-price row with an explanatory dialog. Figures come in through
 * setCell, updatePriceData and setAlertFigures, and a chosen display mode goes out through
 * clickPankouBlock. The price row and its bar compare new values with the old ones and ask for
 * layout or drawing only when something visible changes, as a busy book updates them often. The
 * middle row builds its dialog on first use and keeps it; figures that arrive earlier are stored
 * and written then.
 */
#include "swap/trading/EXSwapMarketPriceCells.hpp"

#include "keelbase/foundation/RiseFallColor.hpp"
#include "platform/graphics/CGContext.hpp"
#include "platform/graphics/UIGraphics.hpp"

#include <algorithm>

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/extensions/UIButtonEx.hpp"
#include "keelbase/ui/extensions/UIViewDashLine.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/text/NSAttributedString.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "platform/ui/UIStackView.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/formula/EXSAmountUnits.hpp"
#include "swap/maths/EXSDecimalText.hpp"
#include "swap/models/EXSTools.hpp"
#include "swap/models/EXSwapPublicInfo.hpp"
#include "swap/ui/EXAlert.hpp"
#include "swap/ui/EXSActionSheetView.hpp"
#include "swap/ui/EXSButton.hpp"
#include "swap/ui/EXSDirectionButton.hpp"
#include "swap/ui/EXSGeometry.hpp"
#include "swap/ui/EXSOrderColors.hpp"

namespace Swap {

using platform::CGFloat;

// The bar's full width, 36% of the screen's: 135 points on a 375-point screen. setCell scales
// fills to it and layoutSubviews sizes the bar by it, so the two must go on using the same value.
platform::CGFloat exs_proportion_width1() {
    return EXSCREEN_WIDTH() * 0.36;
}

namespace {

std::shared_ptr<platform::UILabel> makeLabel(const Keelbase::FontPtr& font, const std::shared_ptr<platform::UIColor>& color,
                                             platform::NSTextAlignment alignment = platform::NSTextAlignment::left) {
    auto label = platform::UILabel::create();
    label->setFont(font);
    // A null colour leaves the label's default; the price row relies on that, since setCell
    // colours its price on each call.
    if (color) label->setTextColor(color);
    label->setTextAlignment(alignment);
    return label;
}

}  // namespace

// --- Price row ---

EXSwapMarketPriceTC::EXSwapMarketPriceTC(platform::UITableViewCellStyle style, const std::string& reuseIdentifier)
    : platform::UITableViewCell(style, reuseIdentifier) {
    const auto bg = Keelbase::themeColor("bBg1");
    setBackgroundColor(bg);
    contentView()->setBackgroundColor(bg);
    priceLabel = makeLabel(Keelbase::ThemeFont::SecondaryRegular(), nullptr);
    tipView = platform::UIView::create();
    tipView->layer()->setCornerRadius(2);
    tipView->setHidden(true);
    volumLabel = makeLabel(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorLite(),
                           platform::NSTextAlignment::right);
    progressView = EXSwapDepthBarView::create();
    const auto& content = contentView();
    content->addSubview(priceLabel);
    content->addSubview(volumLabel);
    content->addSubview(tipView);
    // Added last, the bar lies over the labels; they stay readable because setCell gives it a fill
    // of 10% opacity.
    content->addSubview(progressView);
}

void EXSwapMarketPriceTC::layoutSubviews() {
    platform::UITableViewCell::layoutSubviews();
    // Placed by hand: a row is laid out on every frame of a busy book.
    const auto b = contentView()->bounds();
    // The texts are 14 high, so a 20-point row puts them at y = 3.
    const CGFloat y = (b.size.height - 14) / 2;
    // The labels keep their frames whatever they show: a new figure then
    // repaints its own row, where a frame fitted to the text moved each tick.
    progressView->setFrame({b.size.width - exs_proportion_width1(), 0, exs_proportion_width1(), 20});
    // On a 135-wide row half is 67, so the volume spans 66 to 133 and the price gets 135 - 2 - 67
    // - 6 = 60 points.
    const CGFloat half = std::floor(b.size.width / 2);
    volumLabel->setFrame({b.size.width - 2 - half, y, half, 14});
    const CGFloat priceRoom = std::max<CGFloat>(0, b.size.width - 2 - half - 6);
    priceLabel->setFrame({0, y, priceRoom, 14});
    if (!tipView->isHidden()) {
        // The dot follows the text, not the label, whose frame may be wider. Capping the text at
        // priceRoom keeps a long price from pushing the dot over the volume: on a 135-wide row it
        // spans 62 to 66 at most, and the volume's frame begins at 66.
        const CGFloat priceWidth = std::min(priceLabel->intrinsicContentSize().width, priceRoom);
        tipView->setFrame({priceWidth + 2, (b.size.height - 4) / 2, 4, 4});
    }
}

// Rows are reused, so price, bar, volume and dot are all written on each call, and an empty figure
// shows the placeholder instead of the previous row's text. One colour, chosen by whether way is
// "1", serves price, bar and dot.
void EXSwapMarketPriceTC::setCell(const EXOrderBookModel& m, int pricePrecision) {
    const std::shared_ptr<platform::UIColor> color = Keelbase::RiseFallColor::color(m.way == "1");
    priceLabel->setTextColor(color);
    std::string price = m.px.empty() ? std::string(kNoValue)
                                     : exs_formatAmountUseDecimal(m.px, std::to_string(pricePrecision), true);
    // Compared before setText, which overwrites the old price.
    const bool priceMoved = price != priceLabel->text();
    priceLabel->setText(std::move(price));
    const CGFloat full = exs_proportion_width1();
    CGFloat w = 0;
    if (m.max_volume != "0" && !m.qty.empty()) {
        // A quantity of 25 against a maximum of 100 fills 0.25 * 135 = 33.75 points. A figure that
        // does not parse leaves the bar empty. The test for a positive maximum also keeps a zero
        // spelt "0.00", which passes the text check above, from becoming the divisor.
        const auto max = exsStrictDouble(m.max_volume);
        const auto qty = exsStrictDouble(m.qty);
        if (max && qty && *max > 0) w = *qty / *max * full;
    }
    // A fill wider than the bar shows nothing, as a bar moved past its row's edge would.
    progressView->setFill(w > full ? 0 : w, color->withAlphaComponent(0.1));
    volumLabel->setText(m.qty.empty() ? std::string(kNoValue) : EXSTools::dealDataFormate(m.qty));
    // The frames follow the row's size alone, save the dot after the price:
    // only a dot that comes, goes or follows a new price lays the row out again.
    const bool dotMoved = tipView->isHidden() == m.shouldTip || (m.shouldTip && priceMoved);
    // dotMoved is worked out from the old hidden flag, so the flag may change only after it. A
    // hidden dot with shouldTip true, or a shown one with it false, counts as moved; a dot that
    // stays hidden does not, even when the price changes.
    tipView->setHidden(!m.shouldTip);
    tipView->setBackgroundColor(color);
    if (dotMoved) setNeedsLayout();
}

// --- Volume bar ---

std::shared_ptr<EXSwapDepthBarView> EXSwapDepthBarView::create() {
    return std::make_shared<EXSwapDepthBarView>();
}

// An opaque background would cover the labels beneath the bar, and with interaction on the bar
// would take touches meant for the row.
EXSwapDepthBarView::EXSwapDepthBarView() {
    setBackgroundColor(platform::UIColor::clearColor());
    setOpaque(false);
    setUserInteractionEnabled(false);
}

// Colours are compared by value as well as by pointer: setCell derives its colour afresh on each
// call, so an equal colour may be another object, and a pointer test alone could redraw on every
// tick.
void EXSwapDepthBarView::setFill(platform::CGFloat width, const std::shared_ptr<platform::UIColor>& color) {
    const bool sameColor = color_ == color || (color_ && color && *color_ == *color);
    if (width == width_ && sameColor) return;
    width_ = width;
    color_ = color;
    setNeedsDisplay();
}

// The fill is anchored to the right edge and grows leftwards: 33.75 points in a 135-wide bar start
// at x = 101.25. Until setFill has given a colour and a positive width, nothing is drawn.
void EXSwapDepthBarView::draw(const platform::CGRect&) {
    auto context = platform::UIGraphicsGetCurrentContext();
    if (!context || !color_ || width_ <= 0) return;
    const auto b = bounds();
    context->setFillColor(color_);
    context->fill({b.size.width - width_, 0, width_, b.size.height});
}

// --- Header ---

std::shared_ptr<EXSwapMarketPriceHeaderView> EXSwapMarketPriceHeaderView::create(const platform::CGRect& frame) {
    auto view = std::make_shared<EXSwapMarketPriceHeaderView>(frame);
    view->build();
    return view;
}

EXSwapMarketPriceHeaderView::EXSwapMarketPriceHeaderView(const platform::CGRect& frame) : platform::UIView(frame) {
    setBackgroundColor(Keelbase::ThemeView::card1());
}

// Writes the quantity title only; the price title gets no text here. Neither label has a fixed
// width, so each follows its text until the two would meet.
void EXSwapMarketPriceHeaderView::build() {
    priceLabel = makeLabel(Keelbase::ThemeFont::MinimumRegular(), Keelbase::ThemeLabel::colorMedium());
    volumLabel = makeLabel(Keelbase::ThemeFont::MinimumRegular(), Keelbase::ThemeLabel::colorMedium(),
                           platform::NSTextAlignment::right);
    volumLabel->setText(EXLanguageTools::getString("cp_overview_text8") + "(" +
                        EXLanguageTools::getString("cp_overview_text9") + ")");
    addSubview(priceLabel);
    addSubview(volumLabel);
    // Long units ("Quantity(Contracts)") would run into the price title: the
    // quantity title gives way, first by a smaller font, then by its end.
    volumLabel->setAdjustsFontSizeToFitWidth(true);
    volumLabel->setMinimumScaleFactor(0.75);
    volumLabel->setLineBreakMode(platform::NSLineBreakMode::byTruncatingTail);
    volumLabel->setContentCompressionResistancePriority(platform::UILayoutPriorityDefaultLow,
                                                        platform::UILayoutConstraintAxis::horizontal);
    constraints::makeConstraints(priceLabel, [](constraints::ConstraintMaker& make) {
        make.left().top().equalToSuperview();
        make.height().equalTo(14);
    });
    auto price = priceLabel;
    constraints::makeConstraints(volumLabel, [&](constraints::ConstraintMaker& make) {
        make.right().top().equalToSuperview();
        make.left().greaterThanOrEqualTo(constraints::of(price).right()).offset(4);
        make.height().equalTo(14);
    });
}

// --- Footer ---

std::shared_ptr<EXSwapMarketPriceFooterView> EXSwapMarketPriceFooterView::create(const platform::CGRect& frame) {
    // Creation takes two steps because build calls shared_from_this, which needs a shared_ptr that
    // already owns the view; called from the constructor it would throw.
    auto view = std::make_shared<EXSwapMarketPriceFooterView>(frame);
    view->build();
    return view;
}

EXSwapMarketPriceFooterView::EXSwapMarketPriceFooterView(const platform::CGRect& frame) : platform::UIView(frame) {
    setBackgroundColor(Keelbase::ThemeView::card1());
}

void EXSwapMarketPriceFooterView::build() {
    const auto control = orderInputBoxColor();
    dishBtn = platform::UIButton::create();
    dishBtn->setBackgroundColor(control);
    dishBtn->layer()->setBorderColor(control);
    dishBtn->layer()->setBorderWidth(0.5);
    dishBtn->layer()->setCornerRadius(4);
    dishBtn->setImage(exs_themeImageNamed("public_icon_buyandsell"), platform::UIControlStateNormal);
    dishBtn->imageView()->setContentMode(platform::UIViewContentMode::scaleAspectFit);
    Keelbase::setEnlargeEdgeWithTop(*dishBtn, 10, 20, 10, 20);
    std::weak_ptr<EXSwapMarketPriceFooterView> weak =
        std::static_pointer_cast<EXSwapMarketPriceFooterView>(shared_from_this());
    // The view owns the button and the button keeps this closure, so a strong pointer here would
    // keep the view alive for good.
    dishBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->clickDishBtn();
        },
        platform::UIControlEventTouchUpInside);

    precisionBtn = EXSDirectionButton::create();
    precisionBtn->setBackgroundColor(control);
    precisionBtn->container->setBackgroundColor(control);
    precisionBtn->layer()->setBorderColor(control);
    precisionBtn->layer()->setBorderWidth(0.5);
    precisionBtn->layer()->setCornerRadius(4);
    precisionBtn->layer()->setMasksToBounds(true);
    precisionBtn->titleLabel->setFont(Keelbase::ThemeFont::SecondaryRegular());
    precisionBtn->titleLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());

    addSubview(dishBtn);
    addSubview(precisionBtn);
    constraints::makeConstraints(dishBtn, [](constraints::ConstraintMaker& make) {
        make.right().bottom().equalToSuperview();
        make.width().equalTo(30);
        make.height().equalTo(20);
    });
    constraints::makeConstraints(precisionBtn, [this](constraints::ConstraintMaker& make) {
        make.left().equalToSuperview();
        make.right().equalTo(constraints::of(dishBtn).left()).offset(-10);
        make.centerY().equalTo(dishBtn);
        make.height().equalTo(20);
    });
}

void EXSwapMarketPriceFooterView::clickDishBtn() {
    auto sheet = EXSActionSheetView::create();
    // The order of the titles must match the values 0, 1 and 2 of EXSwapMarketPriceShowType: the
    // current type goes in as an index, and the tapped index comes back to chooseMode as the new
    // type.
    sheet->configButtonTitles(std::nullopt,
                              {EXLanguageTools::getString("cp_content_text16"), EXLanguageTools::getString("cp_extra_text50"),
                               EXLanguageTools::getString("cp_extra_text51")},
                              static_cast<int>(type));
    std::weak_ptr<EXSwapMarketPriceFooterView> weak =
        std::static_pointer_cast<EXSwapMarketPriceFooterView>(shared_from_this());
    sheet->actionIdxCallback = [weak](int index) {
        if (auto self = weak.lock()) self->chooseMode(index);
    };
    EXAlert::showSheet(sheet, true, true, false);
}

void EXSwapMarketPriceFooterView::chooseMode(int index) {
    // An index outside 0 to 2 keeps the current type, so no unknown value is cast to the enum. The
    // callback runs all the same: index 3 while type is 1 reports 1 again, as does picking the
    // same mode twice.
    if (index >= 0 && index <= 2) type = static_cast<EXSwapMarketPriceShowType>(index);
    if (clickPankouBlock) clickPankouBlock(type);
}

// --- Last-price label ---

std::shared_ptr<TopLabel> TopLabel::create(platform::CGFloat topMargin) {
    return std::make_shared<TopLabel>(topMargin);
}

// The base class measures the text; only the top is then moved, so a margin of 0 puts the text at
// the very top of the bounds and 4 puts it 4 points lower. drawTextInRect draws into this same
// rect, which keeps measuring and drawing in agreement.
platform::CGRect TopLabel::textRectForBounds(const platform::CGRect& bounds, int lines) const {
    platform::CGRect rect = platform::UILabel::textRectForBounds(bounds, lines);
    rect.origin.y = bounds.origin.y + topMargin;
    return rect;
}

void TopLabel::drawTextInRect(const platform::CGRect& rect) {
    // A rect as tall as the text: the label's centring leaves it at the top.
    platform::UILabel::drawTextInRect(textRectForBounds(rect, numberOfLines()));
}

// --- Fair-price dialog ---

void EXSwapFairPriceAlert::setSubView() {
    // The views hang in one vertical chain, each from the one above, and the dialog's height
    // follows from it: the fixed parts add up to 228 points, and the two paragraphs add their own
    // heights.
    setBackgroundColor(Keelbase::ThemeView::alertBg());
    container = platform::UIStackView::create();
    container->setAxis(platform::UILayoutConstraintAxis::vertical);
    container->setDistribution(platform::UIStackViewDistribution::fill);
    container->setBackgroundColor(Keelbase::ThemeView::alertBg());
    auto content = platform::UIView::create();
    container->addArrangedSubview(content);
    addSubview(container);
    constraints::makeConstraints(container, [](constraints::ConstraintMaker& make) { make.edges().equalToSuperview(); });

    topTitleLabel = makeLabel(Keelbase::ThemeFont::HeadBold(), Keelbase::ThemeLabel::colorLite());
    topTitleLabel->setText(EXLanguageTools::getString("cp_overview_text20"));
    titleLabel = makeLabel(Keelbase::ThemeFont::BodyBold(), Keelbase::ThemeLabel::colorLite());
    msgLabel = makeLabel(Keelbase::ThemeFont::SecondaryMedium(), Keelbase::ThemeLabel::colorMedium());
    msgLabel->setNumberOfLines(0);
    line = platform::UIView::create();
    line->setBackgroundColor(Keelbase::ThemeView::seperator());
    secondTitle = makeLabel(Keelbase::ThemeFont::BodyBold(), Keelbase::ThemeLabel::colorLite());
    secondMessageLabel = makeLabel(Keelbase::ThemeFont::SecondaryMedium(), Keelbase::ThemeLabel::colorMedium());
    secondMessageLabel->setNumberOfLines(0);
    secondline = platform::UIView::create();
    secondline->setBackgroundColor(Keelbase::ThemeView::seperator());
    positiveBtn = EXSButton::create();
    positiveBtn->layer()->setCornerRadius(4);
    // The brand face with the theme's text on it: white reads at 1.8:1 there.
    positiveBtn->setBackgroundColor(Keelbase::ThemeBtn::highlight());
    positiveBtn->setTitleColor(Keelbase::UIColorEx().bText4(), platform::UIControlStateNormal);
    positiveBtn->titleLabel()->setFont(Keelbase::ThemeFont::BodyMedium());
    positiveBtn->setTitle(std::string(), platform::UIControlStateNormal);
    std::weak_ptr<EXSwapFairPriceAlert> weak = std::static_pointer_cast<EXSwapFairPriceAlert>(shared_from_this());
    positiveBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->passtiveAction();
        },
        platform::UIControlEventTouchUpInside);
    // All the views join content before they are constrained, since constraints between views need
    // a common ancestor.
    for (const auto& v : std::initializer_list<std::shared_ptr<platform::UIView>>{
             topTitleLabel, titleLabel, msgLabel, line, secondTitle, secondMessageLabel, secondline, positiveBtn})
        content->addSubview(v);

    auto titled = [](const std::shared_ptr<platform::UIView>& view, const constraints::ConstraintItem& above,
                     CGFloat gap, CGFloat height) {
        constraints::makeConstraints(view, [&](constraints::ConstraintMaker& make) {
            make.top().equalTo(above).offset(gap);
            make.left().equalToSuperview().offset(20);
            make.height().equalTo(height);
        });
    };
    // Both side edges are pinned and the height is left open, so the text wraps to the width and a
    // longer paragraph pushes down all that hangs below it.
    auto paragraph = [](const std::shared_ptr<platform::UIView>& view, const constraints::ConstraintItem& above) {
        constraints::makeConstraints(view, [&](constraints::ConstraintMaker& make) {
            make.top().equalTo(above).offset(8);
            make.left().equalToSuperview().offset(20);
            make.right().equalToSuperview().offset(-20);
        });
    };
    // Both separators take their left edge and width from msgLabel, so a change to its insets
    // moves them too.
    auto separator = [this](const std::shared_ptr<platform::UIView>& view, const constraints::ConstraintItem& above) {
        constraints::makeConstraints(view, [&](constraints::ConstraintMaker& make) {
            make.top().equalTo(above).offset(12);
            make.height().equalTo(1);
            make.left().width().equalTo(msgLabel);
        });
    };
    // The top title spans 20 to 42, the next heading starts at 42 + 16 = 58 and ends at 76, and
    // the message begins at 84.
    titled(topTitleLabel, constraints::of(content).top(), 20, 22);
    titled(titleLabel, constraints::of(topTitleLabel).bottom(), 16, 18);
    paragraph(msgLabel, constraints::of(titleLabel).bottom());
    separator(line, constraints::of(msgLabel).bottom());
    titled(secondTitle, constraints::of(line).bottom(), 12, 18);
    paragraph(secondMessageLabel, constraints::of(secondTitle).bottom());
    separator(secondline, constraints::of(secondMessageLabel).bottom());
    constraints::makeConstraints(positiveBtn, [this](constraints::ConstraintMaker& make) {
        make.top().equalTo(constraints::of(secondline).bottom()).offset(16);
        make.left().equalToSuperview().offset(20);
        make.right().equalToSuperview().offset(-20);
        make.height().equalTo(44);
        // This bottom edge closes the chain; without it the views would not give content its
        // height.
        make.bottom().equalToSuperview().offset(-20);
    });
}

// A null or empty title keeps the text already in titleLabel, while the message and the button
// title are replaced on every call, even by empty texts. The top title and the second section are
// not touched.
void EXSwapFairPriceAlert::configSigleAlert(const std::optional<std::string>& title, const std::string& message,
                                            const std::string& sigleBtnTitle,
                                            std::optional<platform::CGFloat> lineHeight) {
    if (title && !title->empty()) titleLabel->setText(*title);
    if (!lineHeight) {
        msgLabel->setText(message);
    } else {
        platform::NSTextAttributes attributes;
        attributes.font = msgLabel->font();
        attributes.foregroundColor = msgLabel->textColor();
        platform::NSParagraphStyle paragraph;
        paragraph.lineSpacing = *lineHeight;
        attributes.paragraphStyle = paragraph;
        msgLabel->setAttributedText(platform::NSAttributedString::create(message, attributes));
    }
    positiveBtn->setTitle(sigleBtnTitle, platform::UIControlStateNormal);
}

// Only takes the dialog off the screen; the cell that built it still holds the object and shows
// the same one on the next tap.
void EXSwapFairPriceAlert::passtiveAction() {
    EXAlert::dismiss();
}

void EXSwapFairPriceAlert::layoutSubviews() {
    EXCOCustomBaseView::layoutSubviews();
    layer()->setCornerRadius(12);
    layer()->setMasksToBounds(true);
}

// --- Middle row ---

EXSwapMarketPriceMiddleTC::EXSwapMarketPriceMiddleTC(platform::UITableViewCellStyle style,
                                                     const std::string& reuseIdentifier)
    : platform::UITableViewCell(style, reuseIdentifier) {
    contentView()->setBackgroundColor(Keelbase::themeColor("bBg1"));
    selectionStyle = platform::UITableViewCellSelectionStyle::none;
    setUserInteractionEnabled(true);
    containerView = platform::UIView::create();
    containerView->setBackgroundColor(Keelbase::themeColor("bBg1"));
    priceLabel = TopLabel::create(0);
    priceLabel->setFont(Keelbase::ThemeFont::HeadMedium());
    priceLabel->setText(std::string(kNoValue));
    priceLabel->setTextColor(Keelbase::ThemekLine::up());
    line = platform::UIView::create();
    markPricetitleLabel = makeLabel(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorMedium());
    markPricetitleLabel->setText(EXLanguageTools::getString("cp_extra_text136"));
    markPriceValueLabel = makeLabel(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorMedium(),
                                    platform::NSTextAlignment::right);
    contentView()->addSubview(containerView);
    containerView->addSubview(priceLabel);
    containerView->addSubview(markPricetitleLabel);
    containerView->addSubview(markPriceValueLabel);
    containerView->addSubview(line);
    // No height is given: the price label, the mark-price title under it and that title's pinned
    // bottom define it, and the whole block is centred in the row.
    constraints::makeConstraints(containerView, [](constraints::ConstraintMaker& make) {
        make.left().right().centerY().equalToSuperview();
    });
    constraints::makeConstraints(priceLabel, [](constraints::ConstraintMaker& make) {
        make.left().right().top().equalToSuperview();
    });
    constraints::makeConstraints(markPricetitleLabel, [this](constraints::ConstraintMaker& make) {
        make.top().equalTo(constraints::of(priceLabel).bottom());
        make.left().bottom().equalToSuperview();
    });
    constraints::makeConstraints(markPriceValueLabel, [this](constraints::ConstraintMaker& make) {
        make.left().equalTo(constraints::of(markPricetitleLabel).right()).offset(3);
        make.top().equalTo(constraints::of(priceLabel).bottom());
        make.bottom().equalToSuperview();
    });
    // The title's bottom is also the container's bottom, so the underline lies 2 points outside
    // the container and would vanish if containerView clipped its content.
    constraints::makeConstraints(line, [this](constraints::ConstraintMaker& make) {
        make.top().equalTo(constraints::of(markPricetitleLabel).bottom()).offset(2);
        make.left().equalToSuperview();
        make.right().equalTo(constraints::of(markPricetitleLabel).right()).offset(2);
        make.height().equalTo(0.5);
    });
    // The tap reaches the cell even where no label lies.
    auto alive = std::weak_ptr<bool>(alive_);
    // No shared_ptr owns the cell while its constructor runs, so a weak pointer to it cannot be
    // taken here. The closures keep a bare this and first check alive_, which goes away with the
    // cell; without that check the delayed block below could run on a destroyed cell.
    addGestureRecognizer(std::make_shared<platform::UITapGestureRecognizer>([this, alive](platform::UIGestureRecognizer&) {
        if (alive.lock()) clickMarketPriceBtn();
    }));
    // The underline needs the title's final width.
    platform::DispatchQueue::main().asyncAfter(kLineDelay, [this, alive] {
        if (!alive.lock()) return;
        // A layout pass may still be pending, so it is forced first; otherwise the line could have
        // an outdated width when the dashes are drawn.
        layoutIfNeeded();
        Keelbase::drawDashLine(*line, 4, 2, Keelbase::ThemeLabel::colorMedium());
        lineFished = true;
    });
}

EXSwapMarketPriceMiddleTC::~EXSwapMarketPriceMiddleTC() = default;

// The price's colour is worked out from rateText, so price and rate must belong to the same
// update. An empty price shows the placeholder but is still coloured by the rate.
void EXSwapMarketPriceMiddleTC::updatePriceData(const std::string& priceText, const std::string& rateText,
                                                const std::shared_ptr<platform::UIColor>&) {
    priceLabel->setTextColor(Keelbase::RiseFallColor::color(riseFallOf(rateText), Keelbase::ThemeLabel::colorMedium()));
    priceLabel->setText(priceText.empty() ? std::string(kNoValue) : priceText);
}

// Resets the two figures on the row alone: the price keeps its colour, and the lines stored for
// the dialog stay until setAlertFigures replaces them.
void EXSwapMarketPriceMiddleTC::clear() {
    priceLabel->setText(std::string(kNoValue));
    markPriceValueLabel->setText(std::string(kNoValue));
}

// The order of the steps matters: configSigleAlert puts a general heading into titleLabel, and
// writeAlertFigures then replaces it with the mark line if one has arrived. The other way round,
// the heading would overwrite the figure.
const std::shared_ptr<EXSwapFairPriceAlert>& EXSwapMarketPriceMiddleTC::priceAlert() {
    if (!priceAlert_) {
        priceAlert_ = EXSwapFairPriceAlert::create();
        priceAlert_->configSigleAlert(EXLanguageTools::getString("cp_overview_text20"),
                                      EXLanguageTools::getString("cp_stoporder_text8"),
                                      EXLanguageTools::getString("cp_extra_text28"), std::nullopt);
        priceAlert_->secondMessageLabel->setText(EXLanguageTools::getString("cp_stoporder_text7"));
        writeAlertFigures();
    }
    return priceAlert_;
}

// The mark line is replaced on every call, while a null index line keeps the last one known.
// Before the dialog exists the lines are only stored; afterwards they are written at once, so an
// open dialog follows the figures.
void EXSwapMarketPriceMiddleTC::setAlertFigures(std::string markLine, std::optional<std::string> indexLine) {
    // Built with the first figures, the explanation cost the poll's reply a frame.
    markLine_ = std::move(markLine);
    if (indexLine) indexLine_ = std::move(indexLine);
    if (priceAlert_) writeAlertFigures();
}

// Needs priceAlert_ to exist, which both callers ensure. A line that was never set leaves its
// label as it is.
void EXSwapMarketPriceMiddleTC::writeAlertFigures() {
    if (markLine_) priceAlert_->titleLabel->setText(*markLine_);
    if (indexLine_) priceAlert_->secondTitle->setText(*indexLine_);
}

void EXSwapMarketPriceMiddleTC::clickMarketPriceBtn() {
    EXAlert::showAlert(priceAlert(), 20, false);
}

}  // namespace Swap
