// The red-packet screens' two costs. (a) Binding record rows against a
// 5,000-coin catalogue: 20 sent rows (a page) and 1,000 received rows (fifty
// pages accumulated), each row's amount with the coin's shown name as the
// row binds it, the name found through the catalogue's index; beside the
// floor of the same lookups in a hash map built beforehand, joined to the
// amount the same way (aim 2x). The whole rows (kind, date, state, fiat
// line) are timed too, for scale.
// Before timing, every name is checked against a scan of the lists (first
// match wins, `coinList` before `followCoinList`), also after the catalogue
// changes. (b) The poster: the card filled (its QR code at level H), laid
// out, drawn by Cairo and written as PNG, beside the floor of the bare
// encode of the same link by the same QR library plus a blank Cairo surface
// of the poster's pixels written as PNG (aim 2x). Peak heap is counted by
// the allocator wrappers of bench/support/HeapHooks.cpp.
#include <benchmark/benchmark.h>

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>
#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench/support/PeakHeap.hpp"
#include "bench/support/PlainPng.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/redpacket/EXRedPacketDetailView.hpp"
#include "tradehall/redpacket/EXRedPacketListCells.hpp"

namespace {

using benchheap::PeakScope;

constexpr int kCoins = 5000;
constexpr int kFollowed = 1000;

// A scan of the lists as the screens' rule reads.
std::string scannedName(const Tradehall::EXAppMarketVM& vm, const std::string& symbol) {
    if (symbol.empty()) return {};
    for (const auto* list : {&vm.coinList, &vm.followCoinList})
        for (const auto& coin : *list)
            if (coin->name == symbol) return coin->showName;
    return symbol;
}

// 4,000 listed coins and 1,000 followed, a fifth of which repeat a listed
// name under another shown name: the listed one must win.
Tradehall::EXAppMarketVM& packetCatalogue() {
    static Tradehall::EXAppMarketVM* vm = [] {
        auto* out = Tradehall::EXAppMarketManager::shared()->marketVm.get();
        out->coinList.clear();
        out->followCoinList.clear();
        for (int i = 0; i < kCoins - kFollowed; ++i) {
            auto coin = std::make_shared<Tradehall::CoinListEntity>();
            coin->name = "C" + std::to_string(100000 + i);
            coin->showName = "Coin " + std::to_string(i);
            out->coinList.push_back(coin);
        }
        for (int i = 0; i < kFollowed; ++i) {
            auto coin = std::make_shared<Tradehall::CoinListEntity>();
            coin->name = i % 5 == 0 ? "C" + std::to_string(100000 + i * 3) : "F" + std::to_string(100000 + i);
            coin->showName = "Followed " + std::to_string(i);
            out->followCoinList.push_back(coin);
        }
        out->rebuildIndexes();
        return out;
    }();
    return *vm;
}

std::string packetSymbol(int i) {
    if (i % 97 == 96) return "NOPE" + std::to_string(i);  // not in the catalogue
    if (i % 7 == 3) return "F" + std::to_string(100000 + (i * 11) % kFollowed);
    return "C" + std::to_string(100000 + (i * 13) % (kCoins - kFollowed));
}

std::vector<Tradehall::EXSendOutRedPacketListDetailEntity> sentRows(int count) {
    std::vector<Tradehall::EXSendOutRedPacketListDetailEntity> rows;
    for (int i = 0; i < count; ++i) {
        Tradehall::EXSendOutRedPacketListDetailEntity r;
        r.amount = "12.5";
        r.coinSymbol = packetSymbol(i);
        r.redPacketGetCount = std::to_string(i % 4);
        r.redPacketAllCount = "4";
        r.stime = std::to_string(1766000000 + i * 60);
        r.packetSn = "RP" + std::to_string(i);
        r.type = i % 2 ? "1" : "0";
        r.status = std::to_string(1 + i % 3);
        rows.push_back(std::move(r));
    }
    return rows;
}

std::vector<Tradehall::EXReceivedRedPacketListDetailEntity> receivedRows(int count) {
    std::vector<Tradehall::EXReceivedRedPacketListDetailEntity> rows;
    for (int i = 0; i < count; ++i) {
        Tradehall::EXReceivedRedPacketListDetailEntity r;
        r.amount = "0.0375";
        r.coinSymbol = packetSymbol(i);
        r.ctime = std::to_string(1766000000000LL + i * 60000LL);
        r.packetSn = "RP" + std::to_string(i);
        r.nickName = "friend" + std::to_string(i);
        rows.push_back(std::move(r));
    }
    return rows;
}

template <typename Row>
bool namesMatchTheScan(benchmark::State& state, const std::vector<Row>& rows) {
    auto& vm = packetCatalogue();
    for (const auto& r : rows)
        if (Tradehall::redPacketCoinName(r.coinSymbol) != scannedName(vm, r.coinSymbol)) {
            state.SkipWithError(("the index and the scan differ on " + r.coinSymbol).c_str());
            return false;
        }
    // A changed catalogue is indexed again: the followed duplicate shows once its listed coin is gone.
    auto removed = vm.coinList[15];
    vm.coinList.erase(vm.coinList.begin() + 15);
    vm.rebuildIndexes();
    const bool changed = Tradehall::redPacketCoinName(removed->name) == scannedName(vm, removed->name) &&
                         scannedName(vm, removed->name) == "Followed 5";
    vm.coinList.insert(vm.coinList.begin() + 15, removed);
    vm.rebuildIndexes();
    if (!changed) state.SkipWithError("the index was not rebuilt with the catalogue");
    return changed;
}

template <typename Row>
void bindCoinColumn(benchmark::State& state, const std::vector<Row>& rows) {
    if (!namesMatchTheScan(state, rows)) return;
    for (auto _ : state) {
        for (const auto& r : rows) {
            std::string amount = r.amount + " " + Tradehall::redPacketCoinName(r.coinSymbol);
            benchmark::DoNotOptimize(amount);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(rows.size()));
}

template <typename Row>
void bindRows(benchmark::State& state, const std::vector<Row>& rows) {
    if (!namesMatchTheScan(state, rows)) return;
    for (auto _ : state) {
        for (const auto& r : rows) {
            Tradehall::EXRedPacketRowTexts texts;
            if constexpr (std::is_same_v<Row, Tradehall::EXSendOutRedPacketListDetailEntity>)
                texts = Tradehall::EXRedPacketRowTexts::sent(r);
            else
                texts = Tradehall::EXRedPacketRowTexts::received(r);
            benchmark::DoNotOptimize(texts);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(rows.size()));
}

template <typename Row>
void floorLookups(benchmark::State& state, const std::vector<Row>& rows) {
    auto& vm = packetCatalogue();
    std::unordered_map<std::string, std::string> names;
    names.reserve(kCoins);
    for (const auto* list : {&vm.coinList, &vm.followCoinList})
        for (const auto& coin : *list) names.try_emplace(coin->name, coin->showName);
    for (auto _ : state) {
        for (const auto& r : rows) {
            const auto it = names.find(r.coinSymbol);
            std::string amount = r.amount + " " + (it == names.end() ? r.coinSymbol : it->second);
            benchmark::DoNotOptimize(amount);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(rows.size()));
}

void FloorHashLookupsOfSentPage(benchmark::State& state) {
    floorLookups(state, sentRows(20));
}
BENCHMARK(FloorHashLookupsOfSentPage)->Unit(benchmark::kMicrosecond);

void BindSentPageCoinColumn(benchmark::State& state) {
    bindCoinColumn(state, sentRows(20));
}
BENCHMARK(BindSentPageCoinColumn)->Unit(benchmark::kMicrosecond);

void BindSentPageWholeRows(benchmark::State& state) {
    bindRows(state, sentRows(20));
}
BENCHMARK(BindSentPageWholeRows)->Unit(benchmark::kMicrosecond);

void FloorHashLookupsOfThousandRows(benchmark::State& state) {
    floorLookups(state, receivedRows(1000));
}
BENCHMARK(FloorHashLookupsOfThousandRows)->Unit(benchmark::kMicrosecond);

void BindThousandRowsCoinColumn(benchmark::State& state) {
    bindCoinColumn(state, receivedRows(1000));
}
BENCHMARK(BindThousandRowsCoinColumn)->Unit(benchmark::kMicrosecond);

void BindThousandReceivedWholeRows(benchmark::State& state) {
    bindRows(state, receivedRows(1000));
}
BENCHMARK(BindThousandReceivedWholeRows)->Unit(benchmark::kMicrosecond);

// --- The poster ---

const std::string kPosterLink = "https://www.tradehall.test/redpacket/open?packetSn=RP1000000123";

Tradehall::EXCreateRedPacketEntity posterEntity() {
    Tradehall::EXCreateRedPacketEntity e;
    e.shareUrl = kPosterLink;
    e.nickName = "dana";
    e.coinSymbol = "USDT";
    return e;
}

// The poster as the flow shares it, on a 375 x 812 screen at 3x.
std::shared_ptr<Tradehall::EXRedPacketDetailView> posterView() {
    platform::UIScreen::mainScreen().setScale(3);
    auto poster = Tradehall::EXView::create<Tradehall::EXRedPacketDetailView>(platform::CGRect{0, 0, 375, 812});
    poster->backImgV->setImage(Keelbase::UIImageTheme::themeImageNamed("background_english"));
    return poster;
}

void FloorBareEncodeAndBlankPng(benchmark::State& state) {
    auto poster = posterView();
    poster->redPackView->configure(posterEntity());
    poster->layoutIfNeeded();
    const auto size = poster->backImgV->frame().size;
    const int width = static_cast<int>(size.width * 3);
    const int height = static_cast<int>(size.height * 3);
    double peak = 0;
    for (auto _ : state) {
        PeakScope scope;
        auto matrix = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode)
                          .setEncoding(ZXing::CharacterSet::UTF8)
                          .setEccLevel(7)
                          .setMargin(1)
                          .encode(kPosterLink, 0, 0);
        benchmark::DoNotOptimize(matrix);
        benchmark::DoNotOptimize(benchpng::whitePng(width, height));
        peak = scope.mebibytes();
    }
    state.counters["peak_MiB"] = peak;
    state.counters["pixels"] = width * height;
}
BENCHMARK(FloorBareEncodeAndBlankPng)->Unit(benchmark::kMillisecond);

void PosterFilledLaidOutDrawnToPng(benchmark::State& state) {
    auto poster = posterView();
    double peak = 0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        PeakScope scope;
        poster->redPackView->configure(posterEntity());
        poster->setNeedsLayout();
        auto image = poster->snapshot();
        if (!image) {
            state.SkipWithError("the poster drew nothing");
            return;
        }
        bytes = image->pngData().size();
        peak = scope.mebibytes();
    }
    state.counters["peak_MiB"] = peak;
    state.counters["png_KiB"] = static_cast<double>(bytes) / 1024.0;
}
BENCHMARK(PosterFilledLaidOutDrawnToPng)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
