/*
 * Turns the texts collected from a screen into lines that say what is wrong with them.
 * problemOfText judges a string by itself; the public checks add what a string cannot tell, such
 * as its colour, its cell or the caption above it, by walking up the superviews or comparing
 * frames. They hold no findings between calls. screenFigureProblems chains three of them, while
 * zeroFigureProblems is left out because a zero is wrong just when the replies held no numbers.
 */
#include "tests/journeys/FigureChecks.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <regex>
#include <string_view>

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/ui/LayoutEngine.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UICollectionView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITableViewCell.hpp"
#include "platform/ui/UITextField.hpp"

namespace journey {

namespace {

// problemOfText spells this limit out in its message, as it does the one below, so number and
// wording have to change together.
constexpr std::size_t kLongestDigitRun = 40;
// No coin has more places than 18: a figure of 20 or more was drawn at a
// precision no reply may set.
constexpr std::size_t kMostDecimals = 19;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isLatinLetter(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

// "inf" or "Infinity" standing as a word of its own ("Amount inf USDT", "inf%"), not inside "info".
bool hasInfinity(const std::string& text) {
    for (std::size_t at = 0; (at = text.find("nf", at)) != std::string::npos; ++at) {
        if (at == 0 || (text[at - 1] != 'i' && text[at - 1] != 'I')) continue;
        const std::size_t start = at - 1;
        std::size_t end = at + 2;
        // Moves the end past the long word; otherwise the letter after "Inf" would make "Infinity"
        // look like part of some other word.
        if (text.compare(start, 8, "Infinity") == 0 || text.compare(start, 8, "infinity") == 0) end = start + 8;
        const bool before = start == 0 || !isLatinLetter(text[start - 1]);
        const bool after = end >= text.size() || !isLatinLetter(text[end]);
        if (before && after) return true;
    }
    return false;
}

// A digit, an "e" or "E", an optional sign and a digit: a figure in exponent notation.
bool hasExponent(const std::string& text) {
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        if ((text[i] != 'e' && text[i] != 'E') || !isDigit(text[i - 1])) continue;
        // In "1.2e+08" the "e" is at 3 with a 2 before it; j steps over the plus to 5 and finds
        // the 0. "12 each" drops out because a space comes before its "e".
        std::size_t j = i + 1;
        if (text[j] == '+' || text[j] == '-') ++j;
        if (j < text.size() && isDigit(text[j])) return true;
    }
    return false;
}

// The most digits in a run of digits, points and group separators.
std::size_t longestDigitRun(const std::string& text) {
    std::size_t longest = 0;
    std::size_t run = 0;
    for (const char c : text) {
        // Points and commas neither count nor end the run, so "1,234.50" gives 6, while a space or
        // a letter starts again from zero.
        if (isDigit(c)) {
            longest = std::max(longest, ++run);
        } else if (c != '.' && c != ',') {
            run = 0;
        }
    }
    return longest;
}

// A "-" right before a digit that is not a range's or a date's dash.
bool hasMinusBeforeFigure(const std::string& text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '-' || !isDigit(text[i + 1])) continue;
        // The dash in "2024-05" or "BTC-5" follows a digit or letter and is passed over; in "-5"
        // or "$-5" it counts as a minus.
        if (i > 0 && (isDigit(text[i - 1]) || isLatinLetter(text[i - 1]))) continue;
        return true;
    }
    return false;
}

bool sameColour(const platform::UIColor* a, const platform::UIColor* b) {
    // A missing colour never matches, nor does one that cannot be given as red, green and blue.
    // Alpha is not compared, so a faint tint of the same shade still matches.
    if (!a || !b) return false;
    platform::CGFloat r1, g1, b1, a1, r2, g2, b2, a2;
    if (!a->getRed(&r1, &g1, &b1, &a1) || !b->getRed(&r2, &g2, &b2, &a2)) return false;
    return std::abs(r1 - r2) < 0.01 && std::abs(g1 - g2) < 0.01 && std::abs(b1 - b2) < 0.01;
}

bool isRiseOrFall(const platform::UIColor* colour) {
    for (const auto& shade : {Keelbase::ThemekLine::up(), Keelbase::ThemekLine::down()})
        if (sameColour(colour, shade.get())) return true;
    return false;
}

// Drawn in the rise or the fall colour, or on a badge of it: a figure that
// points up or down.
bool drawnAsRiseOrFall(const platform::UIView& view) {
    const auto* label = dynamic_cast<const platform::UILabel*>(&view);
    if (label && isRiseOrFall(label->textColor().get())) return true;
    const platform::UIView* v = &view;
    // Looks at the view, its parent and its grandparent, so a figure inside a coloured badge
    // counts even when it has no background itself.
    for (int depth = 0; v && depth < 3; ++depth, v = v->superview().get())
        if (isRiseOrFall(v->backgroundColor().get())) return true;
    return false;
}

// The most digits after a point that follows a digit.
std::size_t longestFraction(const std::string& text) {
    std::size_t longest = 0;
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        if (text[i] != '.' || !isDigit(text[i - 1])) continue;
        std::size_t j = i + 1;
        while (j < text.size() && isDigit(text[j])) ++j;
        longest = std::max(longest, j - i - 1);
    }
    return longest;
}

// The first problem found is the one named, and an empty string means the text passed. A minus is
// not judged here, since that takes the view as well.
std::string problemOfText(const std::string& text) {
    if (text.find("NaN") != std::string::npos) return "no number (NaN)";
    if (hasInfinity(text)) return "an infinity";
    if (hasExponent(text)) return "an exponent";
    if (longestDigitRun(text) > kLongestDigitRun) return "a run of more than 40 digits";
    if (longestFraction(text) > kMostDecimals) return "20 or more decimals";
    return {};
}

// Where a text is drawn: the nearest view of the program's own around it.
std::string placeOf(const platform::UIView& view) {
    for (const platform::UIView* v = &view; v; v = v->superview().get()) {
        const auto name = platform::viewTypeName(v);
        if (!name.starts_with("platform::")) return name;
    }
    return platform::viewTypeName(&view);
}

std::shared_ptr<platform::UIView> cellOf(const std::shared_ptr<platform::UIView>& view) {
    for (auto v = view; v; v = v->superview())
        if (std::dynamic_pointer_cast<platform::UITableViewCell>(v) ||
            std::dynamic_pointer_cast<platform::UICollectionViewCell>(v))
            return v;
    return nullptr;
}

void enabledButtonsTitled(const std::shared_ptr<platform::UIView>& view, const std::vector<std::string>& titles,
                          std::vector<std::string>& found) {
    // Leaving here skips the whole subtree, so a button inside a hidden container is not counted
    // as offered.
    if (view->isHidden()) return;
    if (auto button = std::dynamic_pointer_cast<platform::UIButton>(view)) {
        const auto title = button->currentTitle();
        if (button->isEnabled() && button->isUserInteractionEnabled() && title &&
            std::find(titles.begin(), titles.end(), *title) != titles.end())
            found.push_back(*title);
    }
    for (const auto& sub : view->subviews()) enabledButtonsTitled(sub, titles, found);
}

}  // namespace

std::vector<std::string> figureProblems(const std::vector<Shown>& shown, const SignedFigure& isSigned) {
    std::vector<std::string> problems;
    for (const auto& s : shown) {
        std::string problem = problemOfText(s.text);
        // The minus is looked at when the text has no other problem, so a text gives at most one
        // line. isSigned may be an empty function, its default, and calling that would throw,
        // hence the test before the call.
        if (problem.empty() && hasMinusBeforeFigure(s.text) && !drawnAsRiseOrFall(*s.view) &&
            !(isSigned && isSigned(*s.view)))
            problem = "a minus on an amount";
        if (!problem.empty()) problems.push_back("\"" + s.text + "\" shows " + problem + " (" + placeOf(*s.view) + ")");
    }
    return problems;
}

// Rows whose figures the market streams bring, over what a reply brought.
constexpr std::string_view kStreamFed[] = {
    "Tradehall::HomePageTC",
    "Tradehall::EXReferralCoinPagerViewCell",
    "Tradehall::EXHomeRankNewCell",
    "Swap::EXSwapMarketPriceTC",
};

std::vector<std::string> zeroFigureProblems(const std::vector<Shown>& shown) {
    // An approximation sign, a currency sign, the zero, a unit or a percent.
    static const std::regex zero(R"(^(≈|~)?\s*[$¥€£]?\s*[-+]?0+([.,]0+)?\s*(%|[A-Z]{2,6})?$)");
    // The same zero after words of its own ("Available 0 USDT", "Total: ≈$0.00").
    static const std::regex zeroAfterWords(R"(\s(≈|~)?[$¥€£]?[-+]?0+([.,]0+)?(\s[A-Z0-9]{2,10}|%)?$)");
    std::vector<std::string> problems;
    for (const auto& s : shown) {
        bool inField = false;
        for (auto* v = s.view.get(); v && !inField; v = v->superview().get())
            inField = dynamic_cast<const platform::UITextField*>(v) != nullptr;
        // "0.00%" and "Available 0 USDT" are caught, while "10.00" and "0.05" are not, as neither
        // pattern lets a digit other than 0 into the figure.
        if (inField || !(std::regex_match(s.text, zero) || std::regex_search(s.text, zeroAfterWords))) continue;
        // The names are compared whole with what placeOf gives, so renaming one of these views
        // brings its zeros back into the report.
        if (std::find(std::begin(kStreamFed), std::end(kStreamFed), placeOf(*s.view)) != std::end(kStreamFed)) continue;
        problems.push_back("\"" + s.text + "\" is a zero read from a figure that was none (" + placeOf(*s.view) + ")");
    }
    return problems;
}

std::vector<std::string> tradeOfferProblems(const std::vector<Shown>& shown, const std::vector<std::string>& titles) {
    const std::vector<std::string> trade =
        titles.empty()
            ? std::vector<std::string>{Keelbase::localized("otc_action_buy"), Keelbase::localized("otc_action_sell")}
            : titles;
    std::vector<std::string> problems;
    std::vector<const platform::UIView*> seen;
    for (const auto& s : shown) {
        if (s.text.find("--") == std::string::npos && problemOfText(s.text).empty()) continue;
        const auto cell = cellOf(s.view);
        if (!cell || std::find(seen.begin(), seen.end(), cell.get()) != seen.end()) continue;
        // Marked before the buttons are looked up, so a row with several unknown figures is
        // searched once and reported under the first of them. The pointers are compared and not
        // followed.
        seen.push_back(cell.get());
        std::vector<std::string> offered;
        enabledButtonsTitled(cell, trade, offered);
        for (const auto& title : offered)
            problems.push_back("a row showing \"" + s.text + "\" still offers \"" + title + "\"");
    }
    return problems;
}

std::vector<std::string> captionUnitProblems(const std::vector<Shown>& shown) {
    // The unit in a caption's closing brackets, and the unit a figure is written with.
    static const std::regex caption(R"(^.*[(（]\s*([^()（）\s]+)\s*[)）]$)");
    // A magnitude letter is dropped when a space follows it, so "1.5K BTC" gives "BTC".
    // Percentages and bare numbers leave no unit to capture and do not match.
    static const std::regex figure(R"(^[≈~]?\s*[-+]?[0-9][0-9.,]*(?:[KMB万亿](?=\s))?\s*([^\s0-9.,%]+)$)");
    std::vector<std::string> problems;
    for (const auto& top : shown) {
        std::smatch named;
        if (!std::regex_match(top.text, named, caption)) continue;
        const std::string unit = named[1];
        for (const auto& under : shown) {
            if (&under == &top) continue;
            // Directly under the caption, in its column.
            const double gap = under.frame.minY() - top.frame.maxY();
            const double overlap =
                std::min(top.frame.maxX(), under.frame.maxX()) - std::max(top.frame.minX(), under.frame.minX());
            const double narrower = std::min(top.frame.size.width, under.frame.size.width);
            // A caption from x 16 to 96 and a figure from 16 to 56 share 40, more than half the
            // narrower width of 40, and pair up; a figure from 80 to 120 shares 16 and does not.
            // Zero widths are refused first, since an overlap of 0 is not below half of 0.
            if (gap < -2 || gap > 12 || narrower <= 0 || overlap < narrower / 2) continue;
            std::smatch written;
            if (!std::regex_match(under.text, written, figure)) continue;
            if (written[1] == unit) continue;
            problems.push_back("\"" + top.text + "\" over \"" + under.text + "\" (" + placeOf(*under.view) + ")");
        }
    }
    return problems;
}

std::vector<std::string> screenFigureProblems(const std::vector<Shown>& shown, const SignedFigure& isSigned) {
    auto problems = figureProblems(shown, isSigned);
    for (auto& problem : tradeOfferProblems(shown)) problems.push_back(std::move(problem));
    for (auto& problem : captionUnitProblems(shown)) problems.push_back(std::move(problem));
    return problems;
}

}  // namespace journey
