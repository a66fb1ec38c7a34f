#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/Geometry.hpp"
#include "platform/ui/UIScrollView.hpp"
#include "platform/ui/UITextField.hpp"
#include "platform/ui/UIView.hpp"

// What the crawl takes for something a person can touch, and which of them it
// tries: the rules of its reach, apart from the driving.
namespace journey::crawl {

// Something on a screen a person can touch, and how the crawler finds it
// again: the screen that owns it, its kind, its words and its place.
struct Control {
    std::shared_ptr<platform::UIView> view;
    std::string owner;
    std::string kind;
    std::string words;
    platform::CGRect frame;
    bool field = false;
    // Touched at `frame` rather than the middle of its view: a link's words in a line.
    bool link = false;
    std::string signature() const;
    std::string loose() const;
};

// Figures change from one look to the next; a control is the same with other figures.
std::string withoutFigures(const std::string& text, std::size_t longest = 40);
// The screen that owns a view, by its type's name ("window" for none).
std::string ownerOf(const platform::UIView& view);
// The first words a view shows: its own, or those of the first text inside it.
std::string wordsOf(const platform::UIView& view);
// What tells a control without words from the others: its first picture.
std::string pictureOf(const platform::UIView& view);

// Every control shown that a touch reaches, in reading order. A list of
// records is tried by the first row of each kind it shows; a menu, a strip of
// tabs or a page of sections row by row.
std::vector<Control> controlsOnScreen();

// A value a person types into the field: `payeeAddress` gives an address the
// exchange takes for a withdrawal; `demo` whether the run is the demo account's.
std::string valueFor(const platform::UITextField& field, bool demo, const std::function<std::string()>& payeeAddress);

// Steps of a way that move a pane rather than touch a control.
inline constexpr std::string_view kScrollStep = "scroll|";
inline constexpr std::string_view kSwipeStep = "swipe|";
// Swipes one strip takes in a visit: a pager's pages, a strip's screenfuls.
inline constexpr int kMaxSwipes = 4;
// Seconds a pager that turns by itself takes to come round to a page again.
inline constexpr int kPagerRound = 40;

bool movesOnly(const std::string& step);
// About how long a way takes to follow, in touches: a page of a pager that
// turns by itself is waited for, half its round on the whole.
int wayCost(const std::vector<std::string>& way);

// The tallest pane of the screen in front that can scroll further down.
std::shared_ptr<platform::UIScrollView> paneToScroll();

// A view of the screen in front that runs off its side and a sideways swipe
// moves on: a scrolling strip with more to the right, or a pager of more than
// one page; `step` names it in a way.
struct SideStrip {
    std::shared_ptr<platform::UIView> view;
    std::string step;
    int pagesLeft;
};
std::vector<SideStrip> sideStrips();

}  // namespace journey::crawl
