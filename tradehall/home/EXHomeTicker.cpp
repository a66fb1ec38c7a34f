#include "tradehall/home/EXHomeTicker.hpp"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/NumberHandler.hpp"
#include "keelbase/foundation/RiseFallColor.hpp"
#include "keelbase/foundation/TextMeasure.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/text/NSStringDrawing.hpp"
#include "tradehall/models/EXMarketWsModel.hpp"
#include "tradehall/stores/EXAppMarketManager.hpp"
#include "tradehall/views/format/EXDecimalHandler.hpp"

namespace Tradehall {

namespace {

std::optional<float> floatText(std::string_view text) {
    if (text.empty()) return std::nullopt;
    float out = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    if (ec != std::errc() || p != text.data() + text.size()) return std::nullopt;
    return out;
}

// The price in the user's fiat, with the sign and thousands separators, as the
// shared formatter writes every fiat value.
std::string fiatText(const std::string& coin, const std::string& amount) {
    return EXDecimalHandler::fiatValueText(coin, true, true, amount);
}

std::string contractPrice(const std::string& price, std::int64_t contractId) {
    return EXHomeTickerPrecision::shared().toPricePrecision(price, contractId);
}

}  // namespace

EXHomeTicker::EXHomeTicker() : color(Keelbase::ThemeLabel::colorMedium()) {}

namespace {

platform::SeamSlot<EXHomeTickerPrecision, UnchangedTickerPrecision>& tickerPrecisionSlot() {
    return platform::AppContext::current().get<platform::SeamSlot<EXHomeTickerPrecision, UnchangedTickerPrecision>>();
}

}  // namespace

EXHomeTickerPrecision& EXHomeTickerPrecision::shared() {
    return tickerPrecisionSlot().get();
}

std::shared_ptr<EXHomeTickerPrecision> EXHomeTickerPrecision::install(std::shared_ptr<EXHomeTickerPrecision> impl) {
    return tickerPrecisionSlot().install(std::move(impl));
}

void EXHomeTicker::setItemModel(std::optional<EXSwapItemModel> item) {
    if (item) symbol = item->symbol;
    itemModel = std::move(item);
}

void EXHomeTicker::applyChange(const std::string& raw, bool padded) {
    if (raw.empty()) {
        rose = "--";
        return;
    }
    auto times100 = [padded](const std::string& r) {
        return padded ? Keelbase::stringByMultiplyingBy(r, "100", 2, true)
                      : Keelbase::stringByMultiplyingBy(r, "100", 2);
    };
    std::string text;
    if (raw.find('-') != std::string::npos) {
        std::string unsigned_;
        for (char c : raw) {
            if (c != '-') unsigned_ += c;
        }
        text = "-" + times100(unsigned_);
    } else {
        text = times100(raw);
    }
    const auto value = floatText(text);
    if (!value) {
        rose = text;
        return;
    }
    if (*value == 0) {
        rose = "0.00%";
    } else if (*value < 0) {
        rose = text + "%";
    } else {
        rose = "+" + text + "%";
    }
    backColor = color =
        Keelbase::RiseFallColor::color(Keelbase::RiseFallColor::ofSign(*value), Keelbase::ThemeLabel::colorDark());
    rose1 = *value;
}

void EXHomeTicker::afterFill() {
    formattedKnown_ = false;
    pending_ = false;
    auto store = EXAppMarketManager::shared();
    const auto& vm = *store->marketVm;
    const CoinMapPtr* found = vm.namedPairWithSymbol(symbol);
    const CoinMapPtr entry = found ? *found : nullptr;
    if (entry) {
        if (auto p = entry->pricePrecision()) precision = *p;
        if (auto p = entry->volumePrecision()) volprecision = *p;
    }
    doubleClose = doubleText(close).value_or(0);
    vol = vol.empty() ? "--" : Keelbase::NumberHandler::dealDataFormate(Keelbase::DecimalString(vol, volprecision));
    if (!volume.empty()) volume = Keelbase::DecimalString1(volume, volprecision);

    bool closeWasEmpty = false;
    if (entry) {
        const auto parts = splitText(entry->name, '/');
        if (parts.size() >= 2) {
            if (close.empty()) {
                closeWasEmpty = true;
                close = rmb = "--";
            }
            const std::string& base = parts[0];
            marketTag.clear();
            bool found = false;
            for (const auto* list : {&vm.followCoinList, &vm.coinList}) {
                for (const auto& coin : *list) {
                    if (coin->name == base) {
                        marketTag = coin->coinTag;
                        found = true;
                        break;
                    }
                }
                if (found) break;
            }
            const auto size = Keelbase::textSizeWithFont(marketTag, Keelbase::ThemeFont::TagRegular(),
                                                         std::numeric_limits<double>::max(),
                                                         platform::NSStringDrawingUsesLineFragmentOrigin);
            marketTagWidth = std::ceil(static_cast<float>(size.width + 4));
        }
    }
    applyChange(rose, false);

    if (contract_id != 0) {
        close = contractPrice(close, contract_id);
        handleRmbDisplay(splitText(name, '-'));
        return;
    }
    // A symbol the catalogue does not list keeps the names, tag and fiat
    // value the server sent rather than losing them to empty texts.
    if (!entry) return;
    name = entry->name;
    showName = entry->showName;
    coinName = entry->coinName;
    if (!closeWasEmpty) handleRmbDisplay(splitText(name, '/'));
}

void EXHomeTicker::updateModelWithTicker(const EXTickerModel& t) {
    takeTicker(t);
    settle();
}

void EXHomeTicker::takeTicker(const EXTickerModel& t) {
    // Assigned into the same strings each cycle, so a price of the same length allocates nothing.
    taken_.amount = t.amount;
    taken_.high = t.high;
    taken_.low = t.low;
    taken_.open = t.open;
    taken_.rose = t.rose;
    taken_.vol = t.vol;
    taken_.close = t.close;
    pending_ = true;
}

void EXHomeTicker::settle() {
    if (!pending_) return;
    pending_ = false;
    taken_.precision = precision;
    taken_.volprecision = volprecision;
    const auto& t = taken_;
    const bool known =
        formattedKnown_ && formatted_.precision == precision && formatted_.volprecision == volprecision;
    const auto changed = [known](const std::string& raw, const std::string& rawBefore, const std::string& text,
                                 const std::string& made) { return !known || raw != rawBefore || text != made; };
    const auto& was = formatted_;
    if (changed(t.amount, was.amount, amount, made_.amount)) amount = Keelbase::DecimalString(t.amount, volprecision);
    if (changed(t.high, was.high, high, made_.high)) high = Keelbase::DecimalString(t.high, precision);
    if (changed(t.low, was.low, low, made_.low)) low = Keelbase::DecimalString(t.low, precision);
    if (changed(t.open, was.open, open, made_.open)) open = Keelbase::DecimalString(t.open, precision);
    if (changed(t.rose, was.rose, rose, made_.rose)) applyChange(t.rose, true);
    if (changed(t.vol, was.vol, vol, made_.vol)) {
        vol = t.vol.empty() ? "--"
                            : Keelbase::NumberHandler::dealDataFormate(Keelbase::DecimalString(t.vol, volprecision));
    }
    // The contract framework's precision may change under the same price.
    const bool closeChanged = contract_id != 0 || changed(t.close, was.close, close, made_.close);
    formatted_ = t;
    formattedKnown_ = true;
    // The fiat value follows the rate too, so it is worked out every time.
    if (closeChanged) {
        if (contract_id != 0) {
            close = contractPrice(t.close, contract_id);
        } else {
            close = Keelbase::DecimalString1(t.close, precision);
            doubleClose = doubleText(close).value_or(0);
        }
    }
    // Before the fiat value, which writes "--" into an empty close.
    made_.amount = amount;
    made_.high = high;
    made_.low = low;
    made_.open = open;
    made_.rose = rose;
    made_.vol = vol;
    made_.close = close;
    handleRmbDisplay(splitText(name, contract_id != 0 ? '-' : '/'));
}

void EXHomeTicker::handleRmbDisplay(const std::vector<std::string>& parts) {
    if (parts.size() < 2) return;
    if (close.empty()) {
        rmb = close = "--";
        return;
    }
    rmb = fiatText(parts[1], close);
}

void EXHomeTicker::handleDataCommonWay() {
    handleRmbDisplay(splitText(name, '/'));
}

void EXHomeTicker::handleDataNewContractWay() {
    if (contract_id != 0) handleRmbDisplay(splitText(name, '-'));
}

void EXHomeTicker::handleDataContractWay() {
    if (contract_id != 0) handleRmbDisplay(splitText(symbol, '/'));
}

std::string EXHomeTicker::dealRose(std::string text) {
    while (text.size() > 6 && text.find('.') != std::string::npos) {
        text.pop_back();
        if (!text.empty() && text.back() == '.') text.pop_back();
    }
    return text;
}

}  // namespace Tradehall
