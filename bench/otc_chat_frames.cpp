// The OTC order chat under a burst: 1,000 stream frames (pretty-printed, as
// the parties send them) parsed and measured one by one, and a 1,000-entry
// history reply replacing the list, beside the floor of the bare parse of
// the same bytes plus one fixed-width measurement per message. A frame of
// the screen is 16.7 ms; the path's time per frame is its share of it.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "keelbase/foundation/TextMeasure.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/foundation/Value.hpp"
#include "tradehall/security/OTCTalkEntity.hpp"

namespace {

constexpr std::size_t kFrames = 1000;

// Texts of 1 to 300 characters mixing words, digits and Chinese, as the chat allows.
std::vector<std::string> frameTexts() {
    const char* pieces[] = {"paid ", "请确认收款 ", "order ", "12345 ", "谢谢 ", "bank transfer ", "已付款 ", "ok "};
    std::mt19937 random(59);
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < kFrames; ++i) {
        const std::size_t characters = 1 + random() % 300;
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

std::string quoted(const std::string& text) {
    return platform::json::serialize(platform::Value(text));
}

// One stream frame as the other party's client writes it, pretty-printed.
std::vector<std::string> streamFrames(const std::vector<std::string>& texts) {
    std::vector<std::string> frames;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const auto time = std::to_string(1766102400000LL + static_cast<long long>(i) * 1000);
        frames.push_back("{\n  \"type\" : \"message\",\n  \"chatId\" : \"" + std::to_string(i) +
                         "\",\n  \"message\" : {\n    \"from\" : \"10002\",\n    \"to\" : \"10001\",\n"
                         "    \"content\" : " +
                         quoted(texts[i]) + ",\n    \"time\" : " + time +
                         ",\n    \"orderId\" : \"O-59001\"\n  }\n}");
    }
    return frames;
}

// The history reply's list: [{fromId, toId, content, ctime, orderId, chatId}].
std::string historyReply(const std::vector<std::string>& texts) {
    std::string out = "[";
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i) out += ",";
        out += "{\"fromId\":\"" + std::string(i % 2 ? "10001" : "10002") + "\",\"toId\":\"" +
               std::string(i % 2 ? "10002" : "10001") + "\",\"content\":" + quoted(texts[i]) +
               ",\"ctime\":" + std::to_string(1766102400000LL + static_cast<long long>(i) * 1000) +
               ",\"orderId\":\"O-59001\",\"chatId\":" + std::to_string(i) + "}";
    }
    return out + "]";
}

void ChatFramesAndHistoryParsedAndMeasured(benchmark::State& state) {
    const auto texts = frameTexts();
    const auto frames = streamFrames(texts);
    const auto history = historyReply(texts);
    std::vector<Tradehall::OTCTalkEntity> list;
    for (auto _ : state) {
        // The live frames, one by one as they arrive.
        for (const auto& frame : frames) {
            const auto value = platform::json::parse(frame);
            if (!value || !value->object()) continue;
            Tradehall::OTCTalkEntity row;
            row.setEntityWithDict(*value->object());
            list.push_back(std::move(row));
        }
        // The history replaces the list.
        const auto reply = platform::json::parse(history);
        std::vector<Tradehall::OTCTalkEntity> replaced;
        if (reply && reply->array()) {
            replaced.reserve(reply->array()->size());
            for (const auto& item : *reply->array())
                if (const auto* object = item.object()) {
                    Tradehall::OTCTalkEntity row;
                    row.setUserTalkEntity(*object);
                    replaced.push_back(std::move(row));
                }
        }
        list = std::move(replaced);
        benchmark::DoNotOptimize(list.back().cellHeight);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kFrames * 2));
}
BENCHMARK(ChatFramesAndHistoryParsedAndMeasured)->Unit(benchmark::kMillisecond);

void FloorBareParseAndOneMeasurePerMessage(benchmark::State& state) {
    const auto texts = frameTexts();
    const auto frames = streamFrames(texts);
    const auto history = historyReply(texts);
    const auto font = Keelbase::ThemeFont::BodyRegular();
    const double width = Tradehall::OTCChatRows::textWidth();
    for (auto _ : state) {
        double total = 0;
        for (std::size_t i = 0; i < frames.size(); ++i) {
            const auto value = platform::json::parse(frames[i]);
            benchmark::DoNotOptimize(value);
            total += Keelbase::textSizeWithFont(texts[i], font, width, 0).height;
        }
        const auto reply = platform::json::parse(history);
        benchmark::DoNotOptimize(reply);
        for (const auto& text : texts) total += Keelbase::textSizeWithFont(text, font, width, 0).height;
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kFrames * 2));
}
BENCHMARK(FloorBareParseAndOneMeasurePerMessage)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
