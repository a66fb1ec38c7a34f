#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace ExchangeSim {

// The rows every list of a poisoned reply is grown to.
inline constexpr std::size_t kPoisonRows = 100'000;

// How a poisoned reply is rewritten.
struct PoisonOptions {
    // Rows each list grows to; 0 leaves the lists as they are.
    std::size_t rows = kPoisonRows;
    // Chooses which hostile value each figure gets, so runs repeat.
    std::uint64_t seed = 1;
    // Every figure becomes this JSON value ("\"1e400\"", "-1e400",
    // "\"NaN\""), in place of the mix the seed chooses from; empty keeps the mix.
    std::string figure;
    // Figures stay as they came: only the counts change (`precision`).
    bool keepFigures = false;
    // Every precision or decimals count becomes this JSON value ("50",
    // "\"1e400\"", "2.5"); empty keeps the mix.
    std::string precision;
    // Every value takes a type it never has: a text that is no number
    // becomes the number 12345, a figure or a count the object {"a": 1}, a
    // flag the text "yes". Ids and the code stay, so rows stay apart, and so
    // do the addresses of pictures and pages (keys naming a url, image,
    // icon, logo, link or banner).
    bool wrongTypes = false;
};

// A reply as a hostile proxy would rewrite it: every number of the JSON body
// (JSON numbers and texts that read as numbers), the envelope's "code" and
// the ids aside, becomes one of "NaN", "inf", -1, "1e400", "abc" or
// {"a": 1} (or the one value the options give); every precision or
// decimals count becomes 50 or -3 (or the options' count); and every
// outermost list, and every set of rows by key (objects of one shape, as a
// balance's coins), grows to `rows` rows, copies of its own rows whose ids,
// keys and texts of scalar lists get a distinct "-N" suffix. Which value a
// figure gets depends only on the seed, the path and the figure's place in
// the reply. A body that is not a JSON object comes back unchanged.
std::string poisonReply(std::string_view path, const std::string& body, const PoisonOptions& options);

// What a broken proxy or server sends in place of a JSON reply: an HTML
// error page, the JSON cut off halfway, or lists nested 100,000 deep.
enum class SpoiledBody { html, truncated, deep };

// How deep the lists of a `SpoiledBody::deep` reply nest.
inline constexpr std::size_t kSpoiledDepth = 100'000;

// The body that stands for `body` (the reply's own, for `truncated`), and
// the content type it goes with.
struct Spoiled {
    std::string contentType;
    std::string body;
};
Spoiled spoiledReply(SpoiledBody kind, const std::string& body);

}  // namespace ExchangeSim
