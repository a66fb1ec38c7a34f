#include "tests/journeys/crawl/CrawlRules.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "exchange-sim/account/AccountEndpoints.hpp"
#include "keelbase/foundation/TextMeasure.hpp"
#include "keelbase/ui/lists/EXRichTextLabel.hpp"
#include "platform/foundation/SipHash.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/ui/LayoutEngine.hpp"
#include "platform/ui/PagerView.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UICollectionView.hpp"
#include "platform/ui/UIControl.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITableView.hpp"
#include "platform/ui/UITableViewCell.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tests/journeys/ScreenViews.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"

namespace journey::crawl {

using platform::CGPoint;
using platform::CGRect;
using platform::UIView;

std::string Control::signature() const {
    char place[32];
    std::snprintf(place, sizeof place, "@%d,%d", int(frame.origin.x) / 8, int(frame.origin.y) / 8);
    return owner + "|" + kind + "|" + words + place;
}

std::string Control::loose() const {
    return owner + "|" + kind + "|" + words;
}

std::string withoutFigures(const std::string& text, std::size_t longest) {
    std::string out;
    bool inFigure = false;
    for (const char c : text) {
        const bool digit = std::isdigit(static_cast<unsigned char>(c)) != 0;
        if (digit || (inFigure && (c == '.' || c == ','))) {
            if (!inFigure) out += '#';
            inFigure = true;
            continue;
        }
        inFigure = false;
        out += c;
    }
    return out.size() > longest ? out.substr(0, longest) : out;
}

std::string ownerOf(const UIView& view) {
    for (auto v = const_cast<UIView&>(view).shared_from_this(); v; v = v->superview())
        if (auto controller = v->viewController()) return controllerTypeName(*controller);
    return "window";
}

// The first words a view shows: its own, or those of the first text inside it.
std::string wordsOf(const UIView& view) {
    if (auto* label = dynamic_cast<const platform::UILabel*>(&view)) return label->text();
    if (auto* field = dynamic_cast<const platform::UITextField*>(&view)) return field->placeholder();
    if (auto* button = dynamic_cast<const platform::UIButton*>(&view); button && button->currentTitle())
        return *button->currentTitle();
    for (const auto& sub : view.subviews()) {
        if (sub->isHidden()) continue;
        if (auto words = wordsOf(*sub); !words.empty()) return words;
    }
    return {};
}

namespace {

// An icon's own mark, the same on every run: a hash of its pixels.
std::string markOf(const std::shared_ptr<platform::UIImage>& image) {
    // The crawl marks the pictures of every screen it reads, the same few
    // hundred over and over: each is hashed once while it lives, by the
    // platform's optimised hash, where a loop here would run unoptimised in
    // debug builds.
    struct Marked {
        std::weak_ptr<platform::UIImage> image;
        const platform::CGBitmap* bitmap;
        std::string mark;
    };
    static std::map<const platform::UIImage*, Marked> marked;
    auto& known = marked[image.get()];
    if (known.image.lock() == image && known.bitmap == &image->bitmap()) return known.mark;
    const auto& data = image->bitmap().data;
    const auto hash = platform::sipHash24({}, {reinterpret_cast<const char*>(data.data()), data.size()});
    char text[24];
    std::snprintf(text, sizeof text, "img:%016llx", static_cast<unsigned long long>(hash));
    known = {image, &image->bitmap(), text};
    return text;
}

}  // namespace

// What tells a control without words from the others: its first picture.
std::string pictureOf(const UIView& view) {
    if (auto* button = dynamic_cast<const platform::UIButton*>(&view)) {
        if (auto image = button->currentImage()) return markOf(image);
        if (auto image = button->currentBackgroundImage()) return markOf(image);
    }
    if (auto* image = dynamic_cast<const platform::UIImageView*>(&view); image && image->image())
        return markOf(image->image());
    for (const auto& sub : view.subviews()) {
        if (sub->isHidden()) continue;
        if (auto mark = pictureOf(*sub); !mark.empty()) return mark;
    }
    return {};
}

namespace {

// Whether any text a view shows holds a figure: a record, not a menu's item.
bool showsFigures(const UIView& view) {
    if (view.isHidden()) return false;
    if (auto* label = dynamic_cast<const platform::UILabel*>(&view))
        return label->text().find_first_of("0123456789") != std::string::npos;
    return std::any_of(view.subviews().begin(), view.subviews().end(),
                       [](const auto& sub) { return showsFigures(*sub); });
}

// How far the nearest pane holding the view has been swiped sideways: a row
// or a button a swipe brought to a place is another than the one there before.
std::string sideMark(const UIView& view) {
    for (auto v = const_cast<UIView&>(view).superview(); v; v = v->superview())
        if (auto pane = std::dynamic_pointer_cast<platform::UIScrollView>(v); pane && pane->contentOffset().x > 4)
            return "~" + std::to_string(static_cast<int>(pane->contentOffset().x) / 8);
    return {};
}

bool hasTapRecogniser(const UIView& view) {
    for (const auto& recogniser : view.gestureRecognizers())
        if (recogniser->enabled && dynamic_cast<const platform::UITapGestureRecognizer*>(recogniser.get())) return true;
    return false;
}

// Where each tappable run of words of a rich label shows, in screen points:
// a person touches the words drawn as a link, not the middle of the line.
std::vector<CGRect> linksOf(const Keelbase::EXRichTextLabel& label, const CGRect& shownAt) {
    std::vector<CGRect> out;
    const auto text = label.attributedText();
    if (!text) return out;
    const CGRect b = label.bounds();
    const CGRect seen = label.convertRectToView(b, nullptr);
    // Each point asks the label to lay its text out: the runs are found once
    // for a label's text, size and place.
    struct Found {
        std::weak_ptr<const UIView> label;
        std::string key;
        std::vector<CGRect> links;
    };
    static std::map<const UIView*, Found> found;
    char place[96];
    std::snprintf(place, sizeof place, "|%.1f,%.1f,%.1f,%.1f|%.1f,%.1f,%.1f,%.1f", seen.origin.x, seen.origin.y,
                  seen.size.width, seen.size.height, shownAt.origin.x, shownAt.origin.y, shownAt.size.width,
                  shownAt.size.height);
    const std::string key = text->string() + place;
    auto& known = found[&label];
    if (known.label.lock().get() == &label && known.key == key) return known.links;
    std::vector<std::pair<const Keelbase::EXTextHighlight*, CGRect>> runs;
    for (double y = 2; y < b.size.height; y += 4)
        for (double x = 1; x < b.size.width; x += 3) {
            const auto index = label.characterIndexAtPoint({b.origin.x + x, b.origin.y + y});
            const auto highlight = index ? Keelbase::EXTextHighlight::at(*text, *index) : nullptr;
            if (!highlight || !highlight->tapAction) continue;
            const CGRect dot{seen.origin.x + x - 1, seen.origin.y + y - 2, 2, 4};
            auto run = std::find_if(runs.begin(), runs.end(), [&](const auto& r) { return r.first == highlight.get(); });
            if (run == runs.end())
                runs.push_back({highlight.get(), dot});
            else if (run->second.origin.y == dot.origin.y)
                // The run's first line: a link broken over two lines is touched on its first part.
                run->second = run->second.unionWith(dot);
        }
    for (const auto& [highlight, rect] : runs) {
        const CGRect shown = rect.intersection(shownAt);
        if (shown.size.width >= 4 && shown.size.height >= 4) out.push_back(shown);
    }
    known = {label.weak_from_this(), key, out};
    return out;
}

}  // namespace

std::vector<Control> controlsOnScreen() {
    // Every view shown that a touch can act on, with where it shows.
    std::vector<std::pair<std::shared_ptr<UIView>, CGRect>> candidates;
    std::set<const UIView*> otherRows;
    std::function<void(const std::shared_ptr<UIView>&)> walk = [&](const std::shared_ptr<UIView>& view) {
        if (view->isHidden() || view->alpha() < 0.01) return;
        // A list of records is tried by the first row of each kind it shows
        // (rows told apart by their class and height: a record, a header, a
        // fiat coin among the chain's); a menu (a few rows of words alone), a
        // strip of tabs or a page of sections row by row.
        std::vector<std::shared_ptr<UIView>> cells;
        bool inOneLine = false;
        if (auto table = std::dynamic_pointer_cast<platform::UITableView>(view)) {
            for (const auto& cell : table->visibleCells()) cells.push_back(cell);
        } else if (auto collection = std::dynamic_pointer_cast<platform::UICollectionView>(view)) {
            for (const auto& cell : collection->visibleCells()) cells.push_back(cell);
            inOneLine = true;
        }
        if (!cells.empty()) {
            std::sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) {
                return a->frame().origin.y < b->frame().origin.y ||
                       (a->frame().origin.y == b->frame().origin.y && a->frame().origin.x < b->frame().origin.x);
            });
            inOneLine = inOneLine && std::all_of(cells.begin(), cells.end(), [&](const auto& c) {
                            return std::abs(c->frame().origin.y - cells.front()->frame().origin.y) < 1;
                        });
            // A menu's row may show a figure beside its words (a version, a
            // cache's size); a list of records shows them on nearly every row.
            const auto withFigures =
                std::count_if(cells.begin(), cells.end(), [](const auto& c) { return showsFigures(*c); });
            const bool menu = cells.size() <= 15 && withFigures * 3 < static_cast<long>(cells.size());
            const std::string firstKind = platform::viewTypeName(cells.front().get());
            const bool sections = std::any_of(cells.begin(), cells.end(), [&](const auto& c) {
                return platform::viewTypeName(c.get()) != firstKind;
            });
            std::set<std::string> kinds;
            for (const auto& cell : cells) {
                const std::string kind = platform::viewTypeName(cell.get()) + "/" +
                                         std::to_string(static_cast<int>(cell->frame().size.height) / 8) + "/" +
                                         (showsFigures(*cell) ? "#" : "");
                if (!inOneLine && !menu && !sections && !kinds.insert(kind).second) otherRows.insert(cell.get());
            }
        }
        const bool row = dynamic_cast<platform::UITableViewCell*>(view.get()) ||
                         dynamic_cast<platform::UICollectionViewCell*>(view.get());
        // The other rows of a list are not tried, nor anything in them; a
        // section's header, drawn as a row but no row of the list, is a control.
        if (row && otherRows.contains(view.get())) return;
        // A list or a scrolling pane is not one control: what it holds is.
        const bool pane = dynamic_cast<platform::UIScrollView*>(view.get()) != nullptr;
        // A strip of titles takes the touch on its pane and picks the title
        // under it: each title is a control of its own.
        const auto holder = view->superview();
        const bool title = holder && dynamic_cast<platform::UIScrollView*>(holder.get()) && hasTapRecogniser(*holder) &&
                           !wordsOf(*view).empty();
        const bool touchable =
            !pane && (row || title || hasTapRecogniser(*view) || dynamic_cast<platform::UIControl*>(view.get()));
        if (touchable && view->isUserInteractionEnabled()) {
            const CGRect f = shownFrame(*view);
            if (f.size.width >= 4 && f.size.height >= 4) candidates.push_back({view, f});
        }
        for (const auto& sub : view->subviews()) walk(sub);
    };
    for (const auto& window : platform::UIApplication::shared().windows()) walk(window);

    std::vector<Control> out;
    for (auto [view, f] : candidates) {
        // A rich label is touched on its link's words, each link a control of its own.
        const auto* rich = dynamic_cast<const Keelbase::EXRichTextLabel*>(view.get());
        if (const auto links = rich ? linksOf(*rich, f) : std::vector<CGRect>{}; !links.empty()) {
            for (const CGRect& link : links) {
                auto hit = viewTouchedAt({link.midX(), link.midY()});
                if (!hit || !related(hit.get(), view.get())) continue;
                Control c{view, ownerOf(*view), platform::viewTypeName(view.get()), withoutFigures(wordsOf(*view)), link};
                c.link = true;
                out.push_back(std::move(c));
            }
            continue;
        }
        // A touch at its middle must reach it: nothing covers it there.
        auto hit = viewTouchedAt({f.origin.x + f.size.width / 2, f.origin.y + f.size.height / 2});
        if (!hit || !related(hit.get(), view.get())) continue;
        if (auto control = std::dynamic_pointer_cast<platform::UIControl>(view); control && !control->isEnabled())
            continue;
        const bool row = dynamic_cast<platform::UITableViewCell*>(view.get()) ||
                         dynamic_cast<platform::UICollectionViewCell*>(view.get());
        // A row whose middle is a button of its own (a section's header that
        // opens and closes) is that button: touched twice, it would close again.
        if (row && hit.get() != view.get() && dynamic_cast<platform::UIControl*>(hit.get()) &&
            candidates.end() != std::find_if(candidates.begin(), candidates.end(),
                                             [&](const auto& c) { return c.first == hit; }))
            continue;
        std::string words = row ? std::string("row") : withoutFigures(wordsOf(*view));
        if (words.empty()) words = pictureOf(*view);
        words += sideMark(*view);
        Control c{view, ownerOf(*view), platform::viewTypeName(view.get()), std::move(words), f};
        c.field = std::dynamic_pointer_cast<platform::UITextField>(view) != nullptr;
        out.push_back(std::move(c));
    }
    // In reading order: a form's fields come before its button.
    std::stable_sort(out.begin(), out.end(), [](const Control& a, const Control& b) {
        if (std::abs(a.frame.origin.y - b.frame.origin.y) > 4) return a.frame.origin.y < b.frame.origin.y;
        return a.frame.origin.x < b.frame.origin.x;
    });
    return out;
}

std::string valueFor(const platform::UITextField& field, bool demo, const std::function<std::string()>& payeeAddress) {
    using K = platform::UIKeyboardType;
    const std::string hint = field.placeholder();
    const auto says = [&](const char* key) {
        const std::string text = Tradehall::LanguageTools::getString(key);
        return !text.empty() && hint.find(text) != std::string::npos;
    };
    if (field.isSecureTextEntry()) return std::string(ExchangeSim::AccountEndpoints::kDemoPassword);
    if (field.keyboardType() == K::emailAddress || hint.find('@') != std::string::npos || says("login_text_email") ||
        says("toast_no_email"))
        // Logged out, an address the exchange does not know: the crawl must not log in.
        return demo ? std::string(ExchangeSim::AccountEndpoints::kDemoEmail) : "visitor@trovane.example";
    if (field.keyboardType() == K::webSearch || says("common_text_search")) return "BTC";
    // An address the exchange takes, as a person pastes one: another holder's deposit address.
    if (says("withdraw_tip_addressEmpty") || says("withdraw_text_address")) return payeeAddress();
    return "1";
}

std::shared_ptr<platform::UIScrollView> paneToScroll() {
    std::shared_ptr<platform::UIScrollView> best;
    double bestArea = 0;
    std::function<void(const std::shared_ptr<UIView>&)> walk = [&](const std::shared_ptr<UIView>& view) {
        if (view->isHidden() || view->alpha() < 0.01) return;
        if (auto pane = std::dynamic_pointer_cast<platform::UIScrollView>(view)) {
            const CGRect f = shownFrame(*pane);
            const double more = pane->contentSize().height - pane->contentOffset().y - pane->bounds().size.height;
            auto hit = viewTouchedAt({f.origin.x + f.size.width / 2, f.origin.y + f.size.height / 2});
            if (more > 40 && f.size.height > 200 && hit && related(hit.get(), pane.get()) &&
                f.size.width * f.size.height > bestArea) {
                best = pane;
                bestArea = f.size.width * f.size.height;
            }
        }
        for (const auto& sub : view->subviews()) walk(sub);
    };
    auto windows = platform::UIApplication::shared().windows();
    if (!windows.empty()) walk(windows.back());
    return best;
}

int wayCost(const std::vector<std::string>& way) {
    return static_cast<int>(way.size()) +
           static_cast<int>(std::count_if(
               way.begin(), way.end(),
               [](const std::string& step) { return step.find("|platform::PagerView|") != std::string::npos; })) *
               kPagerRound / 2;
}

bool movesOnly(const std::string& step) {
    return step.starts_with(kScrollStep) || step.starts_with(kSwipeStep);
}

std::vector<SideStrip> sideStrips() {
    std::vector<SideStrip> out;
    std::function<void(const std::shared_ptr<UIView>&)> walk = [&](const std::shared_ptr<UIView>& view) {
        if (view->isHidden() || view->alpha() < 0.01) return;
        int pagesLeft = 0;
        if (auto pane = std::dynamic_pointer_cast<platform::UIScrollView>(view); pane && pane->isScrollEnabled()) {
            const double width = pane->bounds().size.width;
            const double more = pane->contentSize().width - pane->contentOffset().x - width;
            if (more > 20 && width > 0) pagesLeft = static_cast<int>(std::ceil(more / (width * 0.6)));
        } else if (auto pager = std::dynamic_pointer_cast<platform::PagerView>(view);
                   pager && pager->isScrollEnabled &&
                   pager->scrollDirection == platform::PagerView::ScrollDirection::horizontal) {
            pagesLeft = pager->numberOfItems() - 1;
        }
        const CGRect f = shownFrame(*view);
        if (pagesLeft > 0 && f.size.width >= 150 && f.size.height >= 20) {
            auto hit = viewTouchedAt({f.origin.x + f.size.width / 2, f.origin.y + f.size.height / 2});
            if (hit && related(hit.get(), view.get())) {
                char place[32];
                std::snprintf(place, sizeof place, "@%d,%d", int(f.origin.x) / 8, int(f.origin.y) / 8);
                out.push_back(
                    {view, std::string(kSwipeStep) + ownerOf(*view) + "|" + platform::viewTypeName(view.get()) + place,
                     pagesLeft});
            }
        }
        for (const auto& sub : view->subviews()) walk(sub);
    };
    auto windows = platform::UIApplication::shared().windows();
    if (!windows.empty()) walk(windows.back());
    return out;
}

}  // namespace journey::crawl
