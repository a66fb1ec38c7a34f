#include "swap/markets/EXSHomePageTC.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "keelbase/foundation/DecimalPlain.hpp"
#include "keelbase/foundation/PlainProduct.hpp"
#include "keelbase/foundation/ReadableColor.hpp"
#include "keelbase/foundation/RiseFallColor.hpp"
#include "keelbase/foundation/ShortText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/core/EXSThemeImage.hpp"
#include "swap/core/EXSwapPlatformSDK.hpp"
#include "swap/formula/EXSwapItemFormats.hpp"
#include "swap/maths/EXSDecimalText.hpp"
#include "swap/models/EXStoreData.hpp"
#include "swap/models/EXSwapPrivateConfig.hpp"
#include "swap/ui/EXPopMenuView.hpp"
#include "swap/ui/EXSGeometry.hpp"

namespace Swap {

using constraints::ConstraintMaker;
using constraints::of;

// --- header ---

std::shared_ptr<EXSHomePageHV> EXSHomePageHV::create(const platform::CGRect& frame) {
    auto header = std::make_shared<EXSHomePageHV>(frame);
    header->build();
    return header;
}

EXSHomePageHV::EXSHomePageHV(const platform::CGRect& frame) : platform::UIView(frame) {}

void EXSHomePageHV::build() {
    setBackgroundColor(Keelbase::ThemeView::bg());
    const std::pair<std::shared_ptr<EXCODoubleArrorwIconButton>*, const char*> columns[] = {
        {&nameBtn, "home_action_coinNameTitle"},
        {&newpriceBtn, "home_text_dealLatestPrice"},
        {&amplitudeBtn, "common_text_priceLimit"}};
    std::weak_ptr<EXSHomePageHV> weak = std::static_pointer_cast<EXSHomePageHV>(shared_from_this());
    for (const auto& [slot, key] : columns) {
        auto button = EXCODoubleArrorwIconButton::create();
        button->titleLabel->setText(EXLanguageTools::getString(key));
        button->titleLabel->setTextColor(Keelbase::ThemeLabel::colorDark());
        button->addTarget(
            [weak](platform::UIControl& control, const platform::UIEvent*) {
                if (auto self = weak.lock()) self->clickBtn(static_cast<EXCODoubleArrorwIconButton&>(control));
            },
            platform::UIControlEventTouchUpInside);
        addSubview(button);
        *slot = button;
        btnArr.push_back(button);
    }
    amplitudeBtn->setAlighment(EXSHorizontalMargin::marginRight);
    constraints::makeConstraints(nameBtn, [&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(exs_fitted(16));
        make.right().equalTo(of(newpriceBtn).left()).offset(-exs_fitted(10));
        make.centerY().equalToSuperview();
        make.height().equalToSuperview();
    });
    constraints::makeConstraints(newpriceBtn, [&](ConstraintMaker& make) {
        make.right().equalTo(of(amplitudeBtn).left()).offset(-exs_fitted(28));
        make.height().equalToSuperview();
        make.centerY().equalTo(nameBtn);
        make.width().equalTo(nameBtn);
    });
    constraints::makeConstraints(amplitudeBtn, [&](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-exs_fitted(16));
        // The rows' change column; a longer title widens it into the price column's room.
        make.width().greaterThanOrEqualTo(exs_fitted(72));
        make.width().equalTo(exs_fitted(72)).priority(platform::UILayoutPriorityDefaultLow - 1);
        make.height().equalToSuperview();
        make.centerY().equalTo(nameBtn);
    });
}

std::optional<EXCOSortColumn> EXSHomePageHV::columnOf(const EXCODoubleArrorwIconButton& button) const {
    if (&button == nameBtn.get()) return EXCOSortColumn::name;
    if (&button == newpriceBtn.get()) return EXCOSortColumn::price;
    if (&button == amplitudeBtn.get()) return EXCOSortColumn::change;
    return std::nullopt;
}

void EXSHomePageHV::clickBtn(EXCODoubleArrorwIconButton& sender) {
    for (const auto& button : btnArr)
        if (button.get() != &sender) button->reset();
    if (clickBtnBlock) clickBtnBlock(sender);
}

// --- row texts ---

int exsSignificantDigits(std::uint64_t value) {
    return value == 0 ? 0 : Keelbase::decimalDigitCount(value);
}

namespace {

// The badge of a plain decimal fraction ("-0.0123", at most 15 digits), as
// the decimal path makes it: times 100, rounded half away from zero to three
// places, the third then cut. Worked in whole numbers, as a list pass makes
// a badge per row on screen; a zero or any other form is left to that path.
bool plainRowChange(std::string_view text, EXSRowChange& change) {
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    const auto point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    // Thousandths of at most 18 digits: 13 whole digits, 15 in all.
    if (whole.empty() || (point != std::string_view::npos && fraction.empty()) || whole.size() > 13 ||
        whole.size() + fraction.size() > 15)
        return false;
    std::int64_t digits = 0;
    for (const std::string_view part : {whole, fraction})
        for (const char c : part) {
            if (c < '0' || c > '9') return false;
            digits = digits * 10 + (c - '0');
        }
    if (digits == 0) return false;
    // The percentage in thousandths: digits / 10^decimals * 100 * 1000.
    std::int64_t thousandths = digits;
    if (fraction.size() <= 5) {
        for (std::size_t i = fraction.size(); i < 5; ++i) thousandths *= 10;
    } else {
        std::int64_t unit = 1;
        for (std::size_t i = 5; i < fraction.size(); ++i) unit *= 10;
        thousandths = digits / unit + (digits % unit * 2 >= unit ? 1 : 0);
        // Rounded to nothing: the decimal path drops a minus then.
        if (thousandths == 0) return false;
    }
    const std::int64_t hundredths = thousandths / 10;
    char shown[32];
    char* end = shown;
    *end++ = negative ? '-' : '+';
    end = std::to_chars(end, shown + sizeof shown, hundredths / 100).ptr;
    *end++ = '.';
    *end++ = static_cast<char>('0' + hundredths % 100 / 10);
    *end++ = static_cast<char>('0' + hundredths % 10);
    *end++ = '%';
    change.direction = negative ? -1 : 1;
    change.text.assign(shown, end);
    return true;
}

// The volume of a plain positive quantity and face value, worked in whole
// numbers where the product is exact within 12 decimals: the figure in
// billions, millions or thousands cut to two decimals and four characters,
// as the decimal path makes it, written over `text` (kept by a row, so a
// pass allocates nothing). False, with `text` left alone, for anything
// else: that is left to the decimal path.
bool plainRowVolume(std::string& text, std::string_view qty24, const std::optional<EXSPlainDigits>& face,
                    std::string_view coin) {
    const auto quantity = exsPlainDigits(qty24);
    if (!quantity || !face || quantity->digits == 0 || face->digits == 0 || quantity->count + face->count > 18)
        return false;
    const int decimals = quantity->decimals + face->decimals;
    if (decimals > 12) return false;
    const std::uint64_t product = quantity->digits * face->digits;
    // Made in a buffer and copied out once, then the coin after it.
    char shown[64];
    char* end = shown;
    static constexpr std::pair<int, char> kSteps[] = {{9, 'B'}, {6, 'M'}, {3, 'K'}};
    for (const auto& [power, suffix] : kSteps) {
        const int scale = decimals + power;
        if (scale > 18 || product < Keelbase::powerOf10(scale)) continue;
        end = std::min(Keelbase::writePlainFigure(shown, product / Keelbase::powerOf10(scale - 2), 2), shown + 4);
        if (end[-1] == '.') --end;
        *end++ = suffix;
        break;
    }
    if (end == shown) end = Keelbase::writePlainFigure(shown, product, decimals);
    *end++ = ' ';
    text.assign(shown, end);
    text += coin;
    return true;
}

// The fiat value of a plain positive price at a plain rate, worked in the
// kit's whole numbers where the product is exact, cut to two decimals as the
// decimal path cuts a positive amount, written over `text` (made per row on
// screen). False for anything else: that is left to the decimal path.
bool plainRatePrice(std::string& text, std::string_view price, const Keelbase::PlainDecimal& rate,
                    std::string_view sign) {
    const auto plainPrice = Keelbase::plainDecimal(price);
    if (!plainPrice) return false;
    constexpr int kCents = 2;
    const auto cents = Keelbase::plainProductCut(*plainPrice, rate, kCents);
    if (!cents) return false;
    Keelbase::writePlainUnits(text, *cents, kCents, {.lead = "≈", .sign = sign, .keepZeros = false});
    return true;
}

void writeRowVolume(std::string& text, const std::string& qty24, const EXContractsModel* contract,
                    const std::optional<EXSPlainDigits>& face) {
    if (!contract || !plainRowVolume(text, qty24, face, contract->base_coin))
        text = EXSwapItemFormats::qty24BaseCoinUnit(qty24, contract);
}

}  // namespace

std::optional<EXSPlainDigits> exsPlainDigits(std::string_view text) {
    const auto plain = Keelbase::plainDecimal(text);
    if (!plain || plain->negative || plain->count > 18) return std::nullopt;
    return EXSPlainDigits{plain->digits, exsSignificantDigits(plain->digits), plain->places};
}

std::string exsRowVolume(const std::string& qty24, const EXContractsModel* contract) {
    std::string text;
    writeRowVolume(text, qty24, contract, contract ? exsPlainDigits(contract->face_value) : std::nullopt);
    return text;
}

EXSRowChange exsRowChange(const std::string& change_rate) {
    // Made in place and handed back whole, not moved out of a wrapper.
    EXSRowChange change;
    if (plainRowChange(change_rate, change)) return change;
    return exsDecimalRowChange(change_rate);
}

EXSRowChange exsDecimalRowChange(const std::string& change_rate) {
    EXSRowChange change;
    change.text = change_rate.empty() ? "--" : toPercentString(change_rate, 2, false);
    const auto value = exsStrictDouble(change_rate);
    if (!value) return change;
    if (*value < 0) {
        change.direction = -1;
    } else if (*value > 0) {
        change.direction = 1;
        change.text = "+" + change.text;
    } else {
        change.text = "0.00%";
    }
    return change;
}

std::string exsRowRatePrice(const EXSwapItemModel& item, const EXContractsModel* contract) {
    auto& sdk = EXSwapPlatformSDK::shared();
    if (sdk.hasHost()) sdk.getFiatCoinSymbolBack();
    const auto& config = EXSwapPrivateConfig::shared();
    return EXSwapItemFormats::showRatePrice(item.last_px, contract, config.fiatCoinSymbol, std::get<0>(config.coinInfo),
                                            EXSwapPublicInfo::shared().symboRate);
}

// --- row ---

namespace {

std::shared_ptr<platform::UILabel> exsRowLabel(platform::UIFontPtr font, std::shared_ptr<platform::UIColor> colour,
                                               platform::NSTextAlignment alignment) {
    auto label = platform::UILabel::create();
    label->setFont(std::move(font));
    label->setTextColor(std::move(colour));
    label->setTextAlignment(alignment);
    label->setText("--");
    return label;
}

}  // namespace

EXSHomePageTC::EXSHomePageTC(platform::UITableViewCellStyle style, const std::string& reuseIdentifier)
    : platform::UITableViewCell(style, reuseIdentifier) {
    using Alignment = platform::NSTextAlignment;
    nameLabel = exsRowLabel(Keelbase::themeHNMediumFont(16), Keelbase::ThemeLabel::colorLite(), Alignment::left);
    starImg = platform::UIImageView::create();
    starImg->setContentMode(platform::UIViewContentMode::scaleAspectFit);
    starImg->setImage(svg_themeImageNamed("public_favorites_small"));
    dealLabel = exsRowLabel(Keelbase::themeHNFont(12), Keelbase::ThemeLabel::colorMedium(), Alignment::left);
    priceLabel = exsRowLabel(Keelbase::themeHNBoldFont(16), Keelbase::ThemeLabel::colorLite(), Alignment::right);
    rmbLabel = exsRowLabel(Keelbase::themeHNFont(12), Keelbase::ThemeLabel::colorMedium(), Alignment::right);
    amplitudeLabel = exsRowLabel(Keelbase::themeHNBoldFont(14), platform::UIColor::whiteColor(), Alignment::center);
    amplitudeLabel->layer()->setCornerRadius(4);
    amplitudeLabel->setClipsToBounds(true);
    amplitudeLabel->setBackgroundColor(Keelbase::ThemekLine::labcolorDark());
    amplitudeLabel->setTextColor(Keelbase::titleColorOn(amplitudeLabel->backgroundColor()));
    const auto& content = contentView();
    for (const auto& view : std::vector<std::shared_ptr<platform::UIView>>{nameLabel, starImg, dealLabel, priceLabel,
                                                                           rmbLabel, amplitudeLabel})
        content->addSubview(view);
    content->setBackgroundColor(Keelbase::UIColorEx().named("bBg1"));
    setBackgroundColor(Keelbase::UIColorEx().named("bBg1"));
    selectionStyle = platform::UITableViewCellSelectionStyle::none;
    addConstraint();
    auto press = std::make_shared<platform::UILongPressGestureRecognizer>([this](platform::UIGestureRecognizer&) {
        // The recogniser lives in the row's own content view, so the row outlives it.
        longCell();
    });
    press->minimumPressDuration = 0.6;
    content->addGestureRecognizer(press);
}

void EXSHomePageTC::addConstraint() {
    placeDealLabel(0);
}

void EXSHomePageTC::placeDealLabel(platform::CGFloat offset) {
    if (offset == dealOffset_) return;
    dealOffset_ = offset;
    setNeedsLayout();
}

// Frames, not constraints: a live price changes a label's width many times a
// second, and each change would otherwise go through the layout solver.
void EXSHomePageTC::layoutSubviews() {
    platform::UITableViewCell::layoutSubviews();
    const auto bounds = contentView()->bounds();
    const platform::CGFloat width = bounds.width();
    const platform::CGFloat height = bounds.height();
    const platform::CGRect badge{width - 16 - 72, (height - 32) / 2, 72, 32};
    amplitudeLabel->setFrame(badge);
    const platform::CGFloat priceRight = badge.origin.x - 28;
    const platform::CGFloat priceLeft = std::max<platform::CGFloat>(16, std::floor(width * 0.4));
    const platform::CGRect price{priceLeft, 10, std::max<platform::CGFloat>(0, priceRight - priceLeft), 20};
    priceLabel->setFrame(price);
    nameLabel->setFrame({16, 10, std::max<platform::CGFloat>(0, price.origin.x - 10 - 16), 20});
    const platform::CGFloat dealTop = height - 10 - 16;
    const platform::CGFloat dealLeft = 16 + dealOffset_;
    dealLabel->setFrame({dealLeft, dealTop, std::max<platform::CGFloat>(0, price.origin.x - 10 - dealLeft), 16});
    rmbLabel->setFrame({price.origin.x, dealTop, price.size.width, 16});
    starImg->setFrame({16, dealTop + (16 - 10) / 2, 10, 10});
}

EXSRowPass::EXSRowPass() : EXSRowPass(EXLanguageTools::getString("common_text_dayVolume")) {}

EXSRowPass::EXSRowPass(std::string title)
    : volumeTitle(std::move(title)),
      neutral(Keelbase::ThemekLine::labcolorDark()),
      rise(Keelbase::RiseFallColor::color(true)),
      fall(Keelbase::RiseFallColor::color(false)) {
    // The host is asked once a pass, and the rate list read once, not per row.
    auto& sdk = EXSwapPlatformSDK::shared();
    if (sdk.hasHost()) sdk.getFiatCoinSymbolBack();
    const auto& config = EXSwapPrivateConfig::shared();
    const auto& rates = EXSwapPublicInfo::shared().symboRate;
    fiatRate = EXSwapItemFormats::getCurRate(config.fiatCoinSymbol, rates);
    if (!fiatRate) return;
    fiatSign = std::get<0>(config.coinInfo);
    usdtToUsdRate = rates.usdtToUsdRate;
}

std::string EXSRowPass::ratePrice(const EXSwapItemModel& item, const EXContractsModel* contract) const {
    return ratePrice(item, contract, contract && contract->quote_coin == "usd");
}

std::string EXSRowPass::ratePrice(const EXSwapItemModel& item, const EXContractsModel* contract, bool usdQuote) const {
    if (!fiatRate) return std::string();
    // A USD-quoted price goes through the USDT rate first: the decimal path does both.
    if (!usdQuote) {
        if (rateRead_ != fiatRate) {
            rateRead_ = fiatRate;
            rateDigits_ = Keelbase::plainDecimal(*fiatRate);
        }
        std::string text;
        if (rateDigits_ && plainRatePrice(text, item.last_px, *rateDigits_, fiatSign)) return text;
    }
    return EXSwapItemFormats::showRatePriceAt(item.last_px, contract, fiatSign, *fiatRate, usdtToUsdRate);
}

void EXSHomePageTC::bindSwapModel(const EXSwapItemModel& model) {
    swapItem = model;
    auto& item = *swapItem;
    upateStarState();
    const auto contract = item.ex_contractInfo();
    nameLabel->setText(contract ? contract->showName() : std::string());
    if (item.last_px.empty()) EXSwapItemFormats::setDefaultTicerData(item);
    showTicker(item, contract ? &*contract : nullptr, EXSRowPass(), kAllFigures);
}

void EXSHomePageTC::bindTicker(const EXSwapItemModel& model, const EXSRowPass& pass) {
    if (!swapItem || swapItem->instrument_id != model.instrument_id) {
        bindSwapModel(model);
        return;
    }
    // The bound item is what the row shows: a figure equal to it is neither
    // copied nor formatted again.
    unsigned changed = 0;
    const auto take = [&](std::string& shown, const std::string& heard, unsigned figure) {
        if (Keelbase::sameShortText(shown, heard)) return;
        Keelbase::writeShortText(shown, heard);
        changed |= figure;
    };
    take(swapItem->last_px, model.last_px, kPriceFigure);
    take(swapItem->change_rate, model.change_rate, kChangeFigure);
    take(swapItem->qty24, model.qty24, kVolumeFigure);
    // The stored contract read in place: a copy is many strings and tables.
    showTicker(*swapItem, EXSwapPublicInfo::shared().getSwapInfo(model.instrument_id), pass, changed);
}

void EXSHomePageTC::showTicker(EXSwapItemModel& item, const EXContractsModel* contract, const EXSRowPass& pass,
                               unsigned changed) {
    // The volume is made anew only when its figure, its contract's face
    // value or coin, or its caption changed.
    const std::string_view face = contract ? std::string_view(contract->face_value) : std::string_view();
    const std::string_view coin = contract ? std::string_view(contract->base_coin) : std::string_view();
    const bool sameContract = Keelbase::sameShortText(shownFace_, face) && Keelbase::sameShortText(shownCoin_, coin);
    const bool sameTitle = Keelbase::sameShortText(shownVolumeTitle_, pass.volumeTitle);
    if ((changed & kVolumeFigure) || !sameContract || !sameTitle) {
        if (!sameContract) {
            shownFace_ = face;
            shownCoin_ = coin;
            shownFaceDigits_ = exsPlainDigits(face);
        }
        writeRowVolume(shownVolume_, item.qty24, contract, shownFaceDigits_);
        if (!sameTitle) shownVolumeTitle_ = pass.volumeTitle;
        // Made at its size at once: "caption volume".
        std::string deal(pass.volumeTitle.size() + 1 + shownVolume_.size(), ' ');
        std::copy(shownVolume_.begin(), shownVolume_.end(),
                  std::copy(pass.volumeTitle.begin(), pass.volumeTitle.end(), deal.begin()) + 1);
        dealLabel->setText(std::move(deal));
    }
    if (changed & kPriceFigure) priceLabel->setText(item.last_px);
    if (changed & kChangeFigure) {
        auto change = exsRowChange(item.change_rate);
        amplitudeLabel->setText(std::move(change.text));
        shownDirection_ = change.direction;
    }
    // Looked at each pass, as the palette may have changed since the text
    // did; a colour already shown is not handed over again.
    const auto& badge = shownDirection_ == 0 ? pass.neutral : shownDirection_ > 0 ? pass.rise : pass.fall;
    if (amplitudeLabel->backgroundColor() != badge) {
        amplitudeLabel->setBackgroundColor(badge);
        amplitudeLabel->setTextColor(Keelbase::titleColorOn(badge));
    }
    // The fiat value is multiplied anew only when its price, its rate or its
    // contract's quote changed: most prices stand still between passes.
    const bool usdQuote = contract && contract->quote_coin == std::string_view("usd");
    bool fiatChanged = (changed & kPriceFigure) != 0;
    const auto keep = [&](std::string& shown, const std::string& now) {
        if (Keelbase::sameShortText(shown, now)) return;
        shown = now;
        fiatChanged = true;
    };
    if (shownFiatRate_.has_value() != pass.fiatRate.has_value()) {
        shownFiatRate_ = pass.fiatRate;
        fiatChanged = true;
    } else if (pass.fiatRate) {
        keep(*shownFiatRate_, *pass.fiatRate);
    }
    keep(shownFiatSign_, pass.fiatSign);
    if (shownUsdQuote_ != usdQuote) {
        shownUsdQuote_ = usdQuote;
        fiatChanged = true;
    }
    if (usdQuote) keep(shownUsdtRate_, pass.usdtToUsdRate);
    if (fiatChanged) rmbLabel->setText(pass.ratePrice(item, contract, usdQuote));
}

void EXSHomePageTC::upateStarState() {
    const bool starred = swapItem && EXStoreData::whetherCollectionCoinMap(std::to_string(swapItem->instrument_id));
    starImg->setHidden(!starred);
    placeDealLabel(starred ? kStarShift : 0);
}

void EXSHomePageTC::longCell() {
    if (!swapItem) return;
    const bool starred = EXStoreData::whetherCollectionCoinMap(std::to_string(swapItem->instrument_id));
    contentView()->setBackgroundColor(Keelbase::ThemeView::card2());
    PopMenuItem item;
    item.name = EXLanguageTools::getString(starred ? "market_str_1" : "market_str_2");
    item.tilteFont = Keelbase::ThemeFont::BodyMedium();
    item.type = PopMenuType::add;
    const auto& menu = EXPopMenuView::memuView();
    std::weak_ptr<EXSHomePageTC> weak = std::static_pointer_cast<EXSHomePageTC>(shared_from_this());
    menu->pop(shared_from_this(), {item}, [weak, starred](const PopMenuItem&) {
        if (auto self = weak.lock()) self->updataCollection(starred, true, nullptr);
    });
    menu->dismissend = [weak] {
        if (auto self = weak.lock()) self->contentView()->setBackgroundColor(Keelbase::ThemeView::card1());
    };
}

void EXSHomePageTC::updataCollection(bool isCollecion, bool, std::function<void()> callBack) {
    if (!swapItem) return;
    std::weak_ptr<EXSHomePageTC> weak = std::static_pointer_cast<EXSHomePageTC>(shared_from_this());
    covm->handleCoFavorite(
        isCollecion ? EXContractFavoritesActionType::singleDelete : EXContractFavoritesActionType::singleAdd,
        {std::to_string(swapItem->instrument_id)}, [weak, callBack](bool done) {
            auto self = weak.lock();
            if (!done || !self) return;
            self->upateStarState();
            if (callBack) callBack();
        });
}

bool EXSHomePageTC::isEmptyUI() const {
    const auto& price = priceLabel->text();
    const auto& change = amplitudeLabel->text();
    if (price.empty() || change.empty()) return true;
    return price == "--" && change == "--";
}

bool EXSHomePageTC::isEmptyData() const {
    return swapItem && swapItem->close == "--";
}

EXSFavoriteTC::EXSFavoriteTC(platform::UITableViewCellStyle style, const std::string& reuseIdentifier)
    : EXSHomePageTC(style, reuseIdentifier) {
    starImg->setHidden(true);
}

void EXSFavoriteTC::longCell() {
    if (longCellBlock) longCellBlock();
}

}  // namespace Swap
