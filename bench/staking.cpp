// Staking, each path beside its floor in the same run:
// (a) a thousand projects filtered into twenty category pages, beside
//     bucketing the same projects by their already split serial lists;
// (b) 20 KB of project rules read as rich text, beside a bare libxml2 HTML
//     parse of the same bytes;
// (c) a record's two double-to-text forms, beside std::to_chars making the
//     same two texts.
#include <benchmark/benchmark.h>

#include <libxml/HTMLparser.h>
#include <libxml/tree.h>

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "tradehall/staking/EXPosAmounts.hpp"
#include "tradehall/staking/EXPosHomeModels.hpp"
#include "tradehall/staking/EXPosRulesText.hpp"

namespace {

using Tradehall::EXPosHomeProjectEntity;

constexpr int kProjects = 1000;
// Serials run from 1 to this number, and the floor uses serial - 1 as an index into a vector of
// this size, so a serial outside that range would write past its pages.
constexpr int kCategories = 20;

// `projects` and `serials` run in parallel: entry i of both describes the same project, once as
// the comma text in `configTypes` and once as numbers. Both benchmarks read the one catalogue, so
// they sort the same projects into the same twenty categories.
struct Catalogue {
    std::vector<EXPosHomeProjectEntity> projects;
    std::vector<std::vector<int>> serials;  // each project's categories, already split
    std::vector<std::string> typeSns;
    Catalogue() {
        for (int c = 1; c <= kCategories; ++c) typeSns.push_back(std::to_string(c));
        for (int i = 0; i < kProjects; ++i) {
            EXPosHomeProjectEntity p;
            p.id = i;
            p.name = "Project number " + std::to_string(i) + " lock";
            p.baseCoin = i % 2 ? "USDT" : "BTC";
            p.projectType = i % 3 == 0 ? 1 : 3;
            p.status = i % 7;
            p.gainRate = 5.5;
            p.progress = "45.00%";
            // One to three categories a project, "12" and "2" among them.
            const int a = i % kCategories + 1;
            // The factors 7 and 13 share no divisor with 20, so `b` and `c` still reach every
            // category. For i = 2 the three are 3, 15 and 7; for i = 0 all are 1, and the checks
            // below keep just one.
            const int b = (i * 7) % kCategories + 1;
            const int c = (i * 13) % kCategories + 1;
            std::vector<int> mine{a};
            if (b != a) mine.push_back(b);
            // Only even projects can get a third category. Leaving out repeats matters to the
            // floor, which would otherwise put one project on the same page twice.
            if (i % 2 == 0 && c != a && c != b) mine.push_back(c);
            std::string types;
            // The comma goes before every entry but the first, so i = 2 gives "3,15,7".
            for (std::size_t k = 0; k < mine.size(); ++k) types += (k ? "," : "") + std::to_string(mine[k]);
            p.configTypes = types;
            projects.push_back(std::move(p));
            serials.push_back(std::move(mine));
        }
    }
};

// Built on the first call. The benchmarks call it ahead of their loops, which keeps the building
// out of the measured time.
const Catalogue& catalogue() {
    static const Catalogue c;
    return c;
}

void BM_FloorBucketPreSplitSerials(benchmark::State& state) {
    const auto& c = catalogue();
    for (auto _ : state) {
        // The pages are made anew in each iteration, so their growth, the copied projects and the
        // freeing all count in the floor.
        std::vector<std::vector<EXPosHomeProjectEntity>> pages(kCategories);
        for (std::size_t i = 0; i < c.projects.size(); ++i)
            for (int serial : c.serials[i]) pages[static_cast<std::size_t>(serial - 1)].push_back(c.projects[i]);
        benchmark::DoNotOptimize(pages.data());
    }
}
BENCHMARK(BM_FloorBucketPreSplitSerials);

void BM_FilterProjectsIntoCategories(benchmark::State& state) {
    const auto& c = catalogue();
    for (auto _ : state) {
        std::vector<std::vector<EXPosHomeProjectEntity>> pages;
        pages.reserve(kCategories);
        // Each call is handed the whole project list, twenty calls an iteration, where the floor
        // goes through the projects once.
        for (const auto& sn : c.typeSns) pages.push_back(Tradehall::projectsOfCategory(c.projects, sn));
        benchmark::DoNotOptimize(pages.data());
    }
}
BENCHMARK(BM_FilterProjectsIntoCategories);

// About 20 KB of rules: headings, paragraphs with bold and underlined words, lists.
std::string rulesHtml() {
    std::string html = "<html><body>";
    // The size is checked only between sections, so the text ends a little past 20,480 bytes with
    // its last section whole.
    for (int section = 0; html.size() < 20 * 1024; ++section) {
        html += "<h3>Section " + std::to_string(section) + "</h3><p>Applications are accepted while the project is ";
        html += "<b>buying</b>. The least per application and the <u>most per user</u> are shown above; an ";
        html += "application locks the amount from your spot account at once.</p><ul><li>Income is rounded down ";
        html += "to eight decimals.</li><li>Rates are yearly and may change.</li></ul><p>Interest is paid daily<br>";
        html += "to your spot account.</p>";
    }
    html += "</body></html>";
    return html;
}

const std::string& rules() {
    static const std::string text = rulesHtml();
    return text;
}

void BM_FloorBareHtmlParse(benchmark::State& state) {
    const auto& html = rules();
    const int options = HTML_PARSE_NONET | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NOBLANKS;
    for (auto _ : state) {
        htmlDocPtr document = htmlReadMemory(html.data(), static_cast<int>(html.size()), nullptr, "UTF-8", options);
        benchmark::DoNotOptimize(document);
        // The tree is the caller's to free; freeing it inside the loop keeps memory level and
        // counts the teardown in the floor.
        xmlFreeDoc(document);
    }
    // Both rules benchmarks count the HTML's input bytes, so their rates compare directly.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * html.size()));
}
BENCHMARK(BM_FloorBareHtmlParse);

void BM_RulesHtmlToRichText(benchmark::State& state) {
    const auto& html = rules();
    for (auto _ : state) {
        auto text = Tradehall::EXPosRulesText::attributedRulesText(html);
        benchmark::DoNotOptimize(text.get());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * html.size()));
}
BENCHMARK(BM_RulesHtmlToRichText);

// Amounts, rates and limits as staking records carry them.
const std::vector<double>& doubles() {
    static const std::vector<double> values = [] {
        std::vector<double> out;
        for (int i = 0; i < 256; ++i) {
            out.push_back(i * 12.5);
            out.push_back(0.1 * i + 0.2);
            out.push_back(1000.0 + i);
            // Small values, exact in binary: i = 0 gives 2^-20, about 0.00000095, and i = 255
            // gives 2^-12, or 0.000244140625.
            out.push_back(std::ldexp(1.0 + i, -20));
        }
        return out;
    }();
    return values;
}

void BM_FloorToCharsBothTexts(benchmark::State& state) {
    const auto& values = doubles();
    std::size_t i = 0;
    for (auto _ : state) {
        char buffer[64];
        const double v = values[i];
        auto shortest = std::to_chars(buffer, buffer + sizeof buffer, v);
        // std::to_chars writes no closing null, so the end comes from `ptr`. The text is copied
        // out here because the next call writes over the same buffer.
        std::string first(buffer, shortest.ptr);
        auto general = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::general);
        std::string second(buffer, general.ptr);
        benchmark::DoNotOptimize(first.data());
        benchmark::DoNotOptimize(second.data());
        if (++i == values.size()) i = 0;
    }
}
BENCHMARK(BM_FloorToCharsBothTexts);

void BM_RecordDoubleTexts(benchmark::State& state) {
    const auto& values = doubles();
    std::size_t i = 0;
    for (auto _ : state) {
        auto first = Tradehall::defaultDoubleText(values[i]);
        auto second = Tradehall::numberObjectText(values[i]);
        benchmark::DoNotOptimize(first.data());
        benchmark::DoNotOptimize(second.data());
        // One value an iteration, wrapping after 1,024, in the same order as the floor, so both
        // average over the same mix.
        if (++i == values.size()) i = 0;
    }
}
BENCHMARK(BM_RecordDoubleTexts);

}  // namespace

BENCHMARK_MAIN();
