// Filling the OTC chat's message records page by page (50 of 2,000 messages
// of mixed Chinese and Latin text up to 500 characters: the fields, the
// display time and the row height each), beside the floor of one bare text
// measurement per message of the page.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/support/OtcChatTexts.hpp"
#include "keelbase/foundation/TextMeasure.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/foundation/Value.hpp"
#include "platform/text/NSStringDrawing.hpp"
#include "tradehall/otc/OTCTalkEntity.hpp"

namespace {

constexpr std::size_t kMessages = 2000;
constexpr std::size_t kPage = 50;

std::vector<std::string> chatTexts() {
    return benchchat::texts(kMessages, 500, 51);
}

// The stream frames as the rows fill from them.
std::vector<platform::Value::Object> chatItems(const std::vector<std::string>& texts) {
    std::vector<platform::Value::Object> items;
    for (const auto& frame : benchchat::frames(texts)) items.push_back(*platform::json::parse(frame)->object());
    return items;
}

void ChatPageFilledAndMeasured(benchmark::State& state) {
    const auto items = chatItems(chatTexts());
    std::size_t page = 0;
    for (auto _ : state) {
        std::vector<Tradehall::OTCTalkEntity> rows(kPage);
        for (std::size_t i = 0; i < kPage; ++i) rows[i].setEntityWithDict(items[page * kPage + i]);
        benchmark::DoNotOptimize(rows.back().cellHeight);
        page = (page + 1) % (kMessages / kPage);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kPage));
}
BENCHMARK(ChatPageFilledAndMeasured);

void FloorOneMeasurementPerMessage(benchmark::State& state) {
    const auto texts = chatTexts();
    const auto font = Keelbase::ThemeFont::BodyRegular();
    const double width = Tradehall::OTCChatRows::textWidth();
    std::size_t page = 0;
    for (auto _ : state) {
        double total = 0;
        for (std::size_t i = 0; i < kPage; ++i)
            total += Keelbase::textSizeWithFont(texts[page * kPage + i], font, width,
                                                platform::NSStringDrawingUsesLineFragmentOrigin)
                         .height;
        benchmark::DoNotOptimize(total);
        page = (page + 1) % (kMessages / kPage);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kPage));
}
BENCHMARK(FloorOneMeasurementPerMessage);

}  // namespace

BENCHMARK_MAIN();
