// The OTC order chat under a burst, through the chat screen's own steps:
// 1,000 stream frames (pretty-printed, as the parties send them) parsed,
// filled, measured and checked against the order one by one, and a
// 1,000-entry history reply read the same way and merged with them, beside
// the floor of the bare parse of the same bytes plus one fixed-width
// measurement per message. A frame of the screen is 16.7 ms; the path's time
// per frame is its share of it.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/support/OtcChatTexts.hpp"
#include "keelbase/foundation/TextMeasure.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/foundation/Value.hpp"
#include "platform/text/NSStringDrawing.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/otc/OTCTalkEntity.hpp"
#include "tradehall/otc/OTCTalkVC.hpp"

namespace {

constexpr std::size_t kFrames = 1000;

std::string quoted(const std::string& text) {
    return platform::json::serialize(platform::Value(text));
}

// The history reply as the exchange writes it: {"data": [{fromId, toId, content, ctime, orderId, chatId}]}.
std::string historyReply(const std::vector<std::string>& texts) {
    std::string out = R"({"code":"0","msg":"","data":[)";
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i) out += ",";
        const bool mine = i % 2;
        out += R"({"fromId":")" + std::string(mine ? benchchat::kUser : benchchat::kOther) + R"(","toId":")" +
               std::string(mine ? benchchat::kOther : benchchat::kUser) + R"(","content":)" + quoted(texts[i]) +
               R"(,"ctime":")" + std::to_string(benchchat::kFirstMs + static_cast<long long>(i) * 1000) +
               R"(","orderId":")" + benchchat::kOrder + R"(","chatId":"7001"})";
    }
    return out + "]}";
}

// The chat of the order between the user (the buyer) and the other party.
std::shared_ptr<Tradehall::OTCTalkVC> chatOfTheOrder() {
    Tradehall::UserInfoEntity::entity() = std::make_shared<Tradehall::UserInfoEntity>();
    Tradehall::UserInfoEntity::entity()->uid = benchchat::kUser;
    Tradehall::EXOTCOrderDetailModel order;
    order.sequence = benchchat::kOrder;
    order.buyer = Tradehall::OTCUserModel{};
    order.buyer->uid = benchchat::kUser;
    order.seller = Tradehall::OTCUserModel{};
    order.seller->uid = benchchat::kOther;
    auto talk = Tradehall::OTCTalkVC::create();
    talk->setDetailEntity(order);
    return talk;
}

void ChatFramesAndHistoryParsedAndMeasured(benchmark::State& state) {
    const auto texts = benchchat::texts(kFrames, 300, 59);
    const auto frames = benchchat::frames(texts);
    const auto history = historyReply(texts);
    const auto talk = chatOfTheOrder();
    for (auto _ : state) {
        // The live frames, one by one as they arrive.
        std::vector<Tradehall::OTCTalkEntity> live;
        for (const auto& frame : frames)
            if (auto row = talk->receivedMessage(Tradehall::OTCTalkVC::dealContent(frame)))
                live.push_back(std::move(*row));
        // The history arrives and is merged with them.
        const auto reply = platform::json::parse(history);
        auto rows = reply ? talk->historyRows(*reply) : std::nullopt;
        // The screen hands its live rows over, as the program does.
        auto list = Tradehall::OTCTalkVC::mergedHistory(rows ? std::move(*rows) : decltype(live){}, std::move(live));
        benchmark::DoNotOptimize(list.back().cellHeight);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kFrames * 2));
}
BENCHMARK(ChatFramesAndHistoryParsedAndMeasured)->Unit(benchmark::kMillisecond);

void FloorBareParseAndOneMeasurePerMessage(benchmark::State& state) {
    const auto texts = benchchat::texts(kFrames, 300, 59);
    const auto frames = benchchat::frames(texts);
    const auto history = historyReply(texts);
    const auto font = Keelbase::ThemeFont::BodyRegular();
    const double width = Tradehall::OTCChatRows::textWidth();
    for (auto _ : state) {
        double total = 0;
        for (std::size_t i = 0; i < frames.size(); ++i) {
            const auto value = platform::json::parse(frames[i]);
            benchmark::DoNotOptimize(value);
            total += Keelbase::textSizeWithFont(texts[i], font, width, platform::NSStringDrawingUsesLineFragmentOrigin)
                         .height;
        }
        const auto reply = platform::json::parse(history);
        benchmark::DoNotOptimize(reply);
        for (const auto& text : texts)
            total +=
                Keelbase::textSizeWithFont(text, font, width, platform::NSStringDrawingUsesLineFragmentOrigin).height;
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kFrames * 2));
}
BENCHMARK(FloorBareParseAndOneMeasurePerMessage)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
