// Filling the OTC chat's message records page by page (50 of 2,000 messages
// of mixed Chinese and Latin text up to 500 characters: the fields, the
// display time and the row height each), beside the floor of one bare text
// measurement per message of the page.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "keelbase/foundation/TextMeasure.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "platform/foundation/Value.hpp"
#include "tradehall/security/OTCTalkEntity.hpp"

namespace {

constexpr std::size_t kMessages = 2000;
constexpr std::size_t kPage = 50;

// Messages of 1 to 500 characters mixing words, digits and Chinese.
std::vector<std::string> chatTexts() {
    const char* pieces[] = {"paid ", "请确认收款 ", "order ", "12345 ", "谢谢 ", "bank transfer ", "已付款 ", "ok "};
    std::mt19937 random(51);
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < kMessages; ++i) {
        const std::size_t characters = 1 + random() % 500;
        std::string text;
        std::size_t counted = 0;
        while (counted < characters) {
            const std::string piece = pieces[random() % 8];
            text += piece;
            for (unsigned char c : piece) counted += (c & 0xC0) != 0x80;
        }
        texts.push_back(text);
    }
    return texts;
}

std::vector<platform::Value::Object> chatItems(const std::vector<std::string>& texts) {
    std::vector<platform::Value::Object> items;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        platform::Value::Object message;
        message.set("from", platform::Value("10001"));
        message.set("to", platform::Value("10002"));
        message.set("content", platform::Value(texts[i]));
        message.set("time", platform::Value(std::to_string(1766102400000LL + static_cast<long long>(i) * 1000)));
        message.set("orderId", platform::Value("o-77"));
        platform::Value::Object item;
        item.set("message", platform::Value(std::move(message)));
        item.set("type", platform::Value("1"));
        item.set("chatId", platform::Value(std::to_string(i)));
        items.push_back(std::move(item));
    }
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
            total += Keelbase::textSizeWithFont(texts[page * kPage + i], font, width, 0).height;
        benchmark::DoNotOptimize(total);
        page = (page + 1) % (kMessages / kPage);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kPage));
}
BENCHMARK(FloorOneMeasurementPerMessage);

}  // namespace

BENCHMARK_MAIN();
