#pragma once

// The OTC order chat's messages as the benchmarks feed them: texts mixing
// words, digits and Chinese, and the stream frames the other party's client
// writes for them (the program's own frame builder, so the bytes are the
// wire's).
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "tradehall/otc/OTCTalkVC.hpp"

namespace benchchat {

inline constexpr const char* kOrder = "O-59001";
inline constexpr const char* kUser = "10001";
inline constexpr const char* kOther = "10002";
inline constexpr std::int64_t kFirstMs = 1766102400000LL;

// `count` texts of 1 to `most` characters each.
inline std::vector<std::string> texts(std::size_t count, std::size_t most, unsigned seed) {
    const char* pieces[] = {"paid ", "请确认收款 ", "order ", "12345 ", "谢谢 ", "bank transfer ", "已付款 ", "ok "};
    std::mt19937 random(seed);
    std::vector<std::string> out;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t characters = 1 + random() % most;
        std::string text;
        std::size_t counted = 0;
        while (counted < characters) {
            const std::string piece = pieces[random() % 8];
            text += piece;
            for (unsigned char c : piece) counted += (c & 0xC0) != 0x80;
        }
        out.push_back(std::move(text));
    }
    return out;
}

// One frame per text from the other party to the user, a second apart.
inline std::vector<std::string> frames(const std::vector<std::string>& texts) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < texts.size(); ++i)
        out.push_back(Tradehall::otcChatFrame(std::to_string(7001), kOther, kUser, texts[i],
                                              static_cast<double>(kFirstMs + static_cast<std::int64_t>(i) * 1000),
                                              kOrder));
    return out;
}

}  // namespace benchchat
