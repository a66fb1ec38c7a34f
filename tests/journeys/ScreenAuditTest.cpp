#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/extensions/UILabelEx.hpp"
#include "keelbase/ui/base/FloatingOverList.hpp"
#include "keelbase/ui/lists/EXLoadFailedView.hpp"
#include "libs/progresshud/ProgressHUD.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/graphics/CGContext.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/graphics/UIGraphics.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/text/NSStringDrawing.hpp"
#include "platform/text/TextDrawRecorder.hpp"
#include "platform/ui/UIActivityIndicatorView.hpp"
#include "platform/ui/CATextLayer.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIScrollView.hpp"
#include "platform/ui/UISwitch.hpp"
#include "platform/ui/UITextField.hpp"
#include "platform/ui/UIView.hpp"
#include "tests/journeys/KnownScreenFaults.hpp"
#include "tests/journeys/LanguageCheck.hpp"
#include "tests/journeys/ScreenAudit.hpp"
#include "tests/journeys/ScreenViews.hpp"
#include "tests/journeys/SecondReader.hpp"
#include "tests/swap/chart/ChartViewFixture.hpp"
#include "tests/support/TestSupport.hpp"

namespace journey {
namespace {

using platform::CGRect;
using platform::UIColor;

// A chart that draws its own texts: a tool-tip over a candle, where the
// finger rests, however near the chart's edge that is.
class TipChart : public platform::UIView {
public:
    explicit TipChart(const CGRect& frame) : UIView(frame) {}
    double tipX = 10;
    void draw(const CGRect&) override {
        platform::NSTextAttributes drawn;
        drawn.font = platform::UIFont::systemFontOfSize(12);
        drawn.foregroundColor = UIColor::blackColor();
        platform::drawAtPoint("Close 43125.37", {tipX, 20}, drawn);
    }
};

// A strip of screen built by hand: the rules see its views where they are
// drawn and its pixels as painted.
class ScreenAuditTest : public ::testing::Test {
protected:
    // The rules of the views and pixels, each alone: the second reader, which
    // would read the same texts again, has a test of its own.
    ScreenAuditTest() {
        root->setBackgroundColor(UIColor::whiteColor());
        rules.setReaderReach(ReaderReach::off);
    }

    std::shared_ptr<platform::UILabel> label(const std::string& text, const CGRect& frame,
                                             std::shared_ptr<UIColor> colour = UIColor::blackColor()) {
        auto l = platform::UILabel::create(frame);
        l->setText(text);
        l->setFont(platform::UIFont::systemFontOfSize(14));
        l->setTextColor(std::move(colour));
        root->addSubview(l);
        return l;
    }

    // A picture holding `text`, as a banner or a poster the program shows:
    // drawn, so the views hold no text the language rule would read.
    void textPicture(const std::string& text, const CGRect& frame) {
        platform::NSTextAttributes drawn;
        drawn.font = platform::UIFont::boldSystemFontOfSize(18);
        drawn.foregroundColor = UIColor::colorWithWhite(0.15);
        auto image = platform::UIGraphicsImageRenderer({240, 40}, {.scale = 2}).image([&](platform::CGContext& c) {
            c.setFillColor(0.93, 0.95, 0.98, 1);
            c.fill({0, 0, 240, 40});
            platform::drawAtPoint(text, {12, 8}, drawn);
        });
        auto view = platform::UIImageView::create(image);
        view->setFrame(frame);
        root->addSubview(view);
    }

    // The rules' findings on the strip as it paints now, as "rule: text".
    std::vector<std::string> audit(const std::string& language = "en", double now = 0,
                                   std::vector<ShownPage> pages = {}) {
        std::vector<std::string> out;
        for (const auto& fault : faults(language, now, std::move(pages))) out.push_back(fault.rule + ": " + fault.text);
        return out;
    }

    // The strip as it paints now.
    ScreenPicture painted() {
        root->layoutIfNeeded();
        ScreenPicture picture;
        picture.scale = 2;
        picture.width = 750;
        picture.height = 400;
        picture.pixels.assign(static_cast<std::size_t>(picture.width) * picture.height, 0);
        auto context = platform::CGContext::createWithData(reinterpret_cast<std::uint8_t*>(picture.pixels.data()),
                                                           picture.width, picture.height, picture.width * 4, 2);
        root->layer()->renderInContext(context);
        return picture;
    }

    std::vector<ScreenFault> faults(const std::string& language = "en", double now = 0,
                                    std::vector<ShownPage> pages = {}) {
        root->layoutIfNeeded();
        ScreenPicture picture;
        picture.scale = 2;
        picture.width = 750;
        picture.height = 400;
        picture.pixels.assign(static_cast<std::size_t>(picture.width) * picture.height, 0);
        auto context = platform::CGContext::createWithData(reinterpret_cast<std::uint8_t*>(picture.pixels.data()),
                                                           picture.width, picture.height, picture.width * 4, 2);
        recorder.start(picture.pixels.data());
        root->layer()->renderInContext(context);
        ShownScreen screen = gatherViews({root});
        screen.drawn = recorder.stop();
        screen.name = "Strip";
        screen.language = language;
        screen.now = now;
        screen.pages = std::move(pages);
        return rules.run(screen, picture);
    }

    static bool has(const std::vector<std::string>& found, const std::string& line) {
        return std::find(found.begin(), found.end(), line) != found.end();
    }

    ScreenAudit rules;
    platform::TextDrawRecorder recorder;
    std::shared_ptr<platform::UIView> root = platform::UIView::create({0, 0, 375, 200});
};

TEST_F(ScreenAuditTest, ATextCutInItsLabelIsAFaultUnlessTheCutIsMeant) {
    auto narrow = label("Position profit(USDT)", {10, 10, 60, 20});
    label("Fits well", {10, 60, 200, 20});
    auto found = audit();
    EXPECT_EQ(found, std::vector<std::string>{"cut: Position profit(USDT)"});
    narrow->setCutIntended(true);
    EXPECT_TRUE(audit().empty());
}

// A row's title with its value tied after it by a gap: a title that does
// not hold its width over the value is squeezed by the first long value, so
// the row is judged as laid out, whatever the value says today. The long
// value shows what a person would meet.
TEST_F(ScreenAuditTest, ARowsTitleThatALongValueWouldSqueezeIsAFault) {
    using A = platform::NSLayoutAttribute;
    using R = platform::NSLayoutRelation;
    struct Case {
        const char* name;
        std::function<void(platform::UILabel& title, platform::UILabel& value)> setUp;
        bool tiedFromTitle;  // the gap written as the title's right edge against the value
        bool fault;
        bool whole;  // the title shows whole beside the long value
    };
    const std::vector<Case> cases{
        {"as made", [](auto&, auto&) {}, false, true, false},
        {"as made, tied from the title", [](auto&, auto&) {}, true, true, false},
        {"the value resisting more",
         [](auto&, auto& v) {
             v.setContentCompressionResistancePriority(900, platform::UILayoutConstraintAxis::horizontal);
         },
         false, true, false},
        {"the title held", [](auto& t, auto& v) { Keelbase::holdTitleBesideValue(t, v); }, false, false, true},
        {"the title's cut meant", [](auto& t, auto&) { t.setCutIntended(true); }, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& v : std::vector(root->subviews())) v->removeFromSuperview();
        auto title = label("Network", {});
        auto value = label("Ethereum mainnet, the token standard network of the chain", {});
        value->setNumberOfLines(0);
        value->setTextAlignment(platform::NSTextAlignment::right);
        // Its lines planned for a wider row than the one it stands in.
        value->setPreferredMaxLayoutWidth(300);
        c.setUp(*title, *value);
        for (const auto& l : {title, value}) l->setTranslatesAutoresizingMaskIntoConstraints(false);
        using C = platform::NSLayoutConstraint;
        C::activateConstraints({
            C::create(title, A::left, R::equal, root, A::left, 1, 16),
            C::create(title, A::top, R::equal, root, A::top, 1, 10),
            C::create(value, A::right, R::equal, root, A::right, 1, -16),
            C::create(value, A::top, R::equal, root, A::top, 1, 10),
            c.tiedFromTitle ? C::create(title, A::right, R::lessThanOrEqual, value, A::left, 1, -45)
                            : C::create(value, A::left, R::greaterThanOrEqual, title, A::right, 1, 45),
        });
        const auto found = audit();
        EXPECT_EQ(has(found, "squeezed title: Network"), c.fault) << testing::PrintToString(found);
        const auto need = title->sizeThatFits({0, 0}).width;
        if (c.whole) {
            EXPECT_GE(title->frame().size.width + 0.5, need);
        }
        // What the rule foresees is what the row shows.
        if (c.fault) {
            EXPECT_LT(title->frame().size.width + 0.5, need);
        }
    }
}

// A spinner laid on a screen's root turns over whatever lies under it.
TEST_F(ScreenAuditTest, ASpinnerTurningOverATextIsAFault) {
    label("Choose a line", {10, 10, 200, 20});
    auto spinner = platform::UIActivityIndicatorView::create();
    root->addSubview(spinner);
    struct Case {
        const char* name;
        CGRect frame;
        bool turning;
        bool fault;
    };
    const std::vector<Case> cases{
        {"over the words", {30, 0, 40, 40}, true, true},
        {"beside them", {260, 0, 40, 40}, true, false},
        {"stopped over them", {30, 0, 40, 40}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        spinner->setFrame(c.frame);
        if (c.turning)
            spinner->startAnimating();
        else
            spinner->stopAnimating();
        const auto found = audit();
        EXPECT_EQ(has(found, "spinner over text: Choose a line"), c.fault) << testing::PrintToString(found);
    }
}

TEST_F(ScreenAuditTest, TextsOnTopOfEachOtherOrGluedSideBySideAreFaults) {
    label("10000.000", {10, 10, 120, 20});
    label("98699.99", {14, 12, 120, 20});
    EXPECT_TRUE(has(audit(), "overlap: 10000.000")) << testing::PrintToString(audit());

    root->subviews()[1]->removeFromSuperview();
    root->subviews()[0]->removeFromSuperview();
    // A unit placed right where its figure's text ends.
    auto figure = label("1000", {10, 60, 100, 20});
    figure->sizeToFit();
    label("USDT", {figure->frame().maxX(), 60, 60, 20})->sizeToFit();
    EXPECT_TRUE(has(audit(), "touching: 1000")) << testing::PrintToString(audit());

    root->subviews()[1]->setFrame({figure->frame().maxX() + 6, 60, 60, 20});
    EXPECT_TRUE(audit().empty()) << testing::PrintToString(audit());
}

TEST_F(ScreenAuditTest, ATextAcrossAControlOfAnotherIsAFault) {
    auto toggle = platform::UISwitch::create();
    toggle->setFrame({100, 10, 51, 31});
    root->addSubview(toggle);
    label("Notifications", {60, 15, 120, 20});
    EXPECT_TRUE(has(audit(), "over control: Notifications")) << testing::PrintToString(audit());
}

TEST_F(ScreenAuditTest, FaintTextIsAFaultAndLargeTextNeedsLess) {
    label("Faint caption", {10, 10, 200, 20}, UIColor::colorWithRed(0.75, 0.75, 0.75, 1));
    EXPECT_EQ(audit(), std::vector<std::string>{"faint: Faint caption"});
    // #8a8a8a on white is 3.5:1: too faint for 14 points, enough from 18.
    auto grey = UIColor::colorWithRed(0x8a / 255.0, 0x8a / 255.0, 0x8a / 255.0, 1);
    root->subviews()[0]->removeFromSuperview();
    label("Title", {10, 10, 200, 30}, grey)->setFont(platform::UIFont::systemFontOfSize(20));
    EXPECT_TRUE(audit().empty()) << testing::PrintToString(audit());
}

TEST_F(ScreenAuditTest, AnEmptyFieldsPlaceholderMustReadAsItsTextWould) {
    auto field = platform::UITextField::create();
    field->setFrame({10, 60, 200, 30});
    field->setFont(platform::UIFont::systemFontOfSize(14));
    root->addSubview(field);
    const auto placeholderIn = [&](std::shared_ptr<UIColor> colour) {
        platform::NSTextAttributes drawn;
        drawn.foregroundColor = std::move(colour);
        field->setAttributedPlaceholder(platform::NSAttributedString::create("Enter amount", drawn));
    };
    placeholderIn(UIColor::colorWithWhite(0.7));
    EXPECT_EQ(audit(), std::vector<std::string>{"faint: Enter amount"});
    placeholderIn(UIColor::colorWithWhite(0.4));
    EXPECT_TRUE(audit().empty()) << testing::PrintToString(audit());
    // Once something is typed the placeholder is not drawn: only the text counts.
    placeholderIn(UIColor::colorWithWhite(0.7));
    field->setText("12.5");
    EXPECT_TRUE(audit().empty()) << testing::PrintToString(audit());
}

TEST_F(ScreenAuditTest, APictureFromAnAddressThatNeverCameIsAFault) {
    using State = platform::UIImageView::AddressedImage;
    auto placeholder = platform::UIImage::imageWithColor(UIColor::colorWithWhite(0.6), {20, 20});
    auto failed = platform::UIImageView::create(CGRect{10, 10, 40, 40});
    failed->setImageOfAddress("http://127.0.0.1:1/coin/btc.png", placeholder, State::failed);
    auto waiting = platform::UIImageView::create(CGRect{60, 10, 40, 40});
    platform::RunLoop::advance(1);
    waiting->setImageOfAddress("http://127.0.0.1:1/coin/eth.png", placeholder, State::waiting);
    auto shown = platform::UIImageView::create(CGRect{110, 10, 40, 40});
    shown->setImageOfAddress("http://127.0.0.1:1/coin/sol.png", placeholder, State::shown);
    for (const auto& view : {failed, waiting, shown}) root->addSubview(view);

    const double asked = waiting->waitingSince();
    EXPECT_EQ(audit("en", asked + 1).size(), 1u) << "a picture on its way is not late yet";
    EXPECT_EQ(audit("en", asked + ScreenAudit::kPictureWait + 1).size(), 2u);
    // Any other image set ends the wait.
    waiting->setImage(placeholder);
    EXPECT_EQ(waiting->addressedImage(), State::none);
}

TEST_F(ScreenAuditTest, ATextOfTheEnglishTableOnAChineseScreenIsAFault) {
    label("Cancel", {10, 10, 200, 20});
    label("BTC/USDT", {10, 40, 200, 20});
    EXPECT_TRUE(audit("en").empty());
    EXPECT_EQ(audit("zh-Hans"), std::vector<std::string>{"language: Cancel"});
}

// An English text on a Chinese screen is a fault wherever it came from:
// here the Chinese table itself holds it, as a value left untranslated.
TEST_F(ScreenAuditTest, AnEnglishValueOfTheChineseTableIsCaughtOnScreenAndInTheTable) {
    const auto folder = testsupport::makeTempDir("zh-table");
    const auto table = folder / "Localizable.json";
    std::ofstream(table) << R"({"common_action_cancel": "Cancel", "common_action_confirm": "确认",
                               "charge_text_tagAddress": "标签（Memo）"})";
    const LanguageCheck check("zh-Hans", {table});
    EXPECT_EQ(check.foreignTexts(table), std::vector<std::string>{"common_action_cancel = Cancel"});
    EXPECT_EQ(check.foreignRun("Cancel"), "Cancel") << "a value of the chosen table is no excuse";

    label("Cancel", {10, 10, 200, 20});
    EXPECT_EQ(audit("zh-Hans"), std::vector<std::string>{"language: Cancel"});
}

// One fault of each kind laid into a strip that is sound without it: the
// audit must find it, under its rule, and nothing else.
TEST_F(ScreenAuditTest, EachInjectedFaultIsCaughtByItsRule) {
    using Build = std::function<void()>;
    struct Case {
        const char* fault;
        const char* rule;
        const char* language;
        Build build;
        std::vector<ShownPage> pages = {};
    };
    const auto field = [&](const CGRect& frame) {
        auto f = platform::UITextField::create();
        f->setFrame(frame);
        f->setFont(platform::UIFont::systemFontOfSize(14));
        f->setTextColor(UIColor::blackColor());
        root->addSubview(f);
        return f;
    };
    const auto placeholder = [](platform::UITextField& f, const std::string& text) {
        platform::NSTextAttributes drawn;
        drawn.foregroundColor = UIColor::colorWithWhite(0.4);
        f.setAttributedPlaceholder(platform::NSAttributedString::create(text, drawn));
    };
    const auto blue = UIColor::colorWithRed(0x2a / 255.0, 0x6d / 255.0, 0xf4 / 255.0, 1);
    const std::vector<Case> cases = {
        {"a text clipped by its container", "cut", "en",
         [&] {
             auto strip = platform::UIView::create({10, 10, 90, 24});
             strip->setClipsToBounds(true);
             root->addSubview(strip);
             auto l = platform::UILabel::create({0, 2, 200, 20});
             l->setText("Position profit (USDT)");
             l->setFont(platform::UIFont::systemFontOfSize(14));
             strip->addSubview(l);
         }},
        {"a text under a sibling laid over it", "cut", "en",
         [&] {
             label("Available balance", {10, 10, 200, 20});
             auto badge = platform::UIView::create({60, 8, 60, 24});
             badge->setBackgroundColor(UIColor::whiteColor());
             root->addSubview(badge);
         }},
        {"a text run past the screen's edge", "cut", "en",
         [&] {
             label("Funding rate countdown", {300, 10, 200, 20});
         }},
        {"a title squeezed under its figure", "cut", "en",
         [&] {
             label("Position/Closable (BTC)", {10, 10, 200, 7})->setFont(platform::UIFont::systemFontOfSize(10));
             label("0.002/0.002", {10, 20, 200, 20});
         }},
        {"a placeholder cut by its field", "cut", "en",
         [&] {
             placeholder(*field({10, 10, 90, 30}), "Enter the amount to withdraw");
         }},
        {"a glyph button in its background's colour", "faint icon", "en",
         [&] {
             auto header = platform::UIView::create({0, 0, 375, 44});
             header->setBackgroundColor(blue);
             root->addSubview(header);
             auto back = platform::UIButton::create(CGRect{12, 12, 20, 20});
             back->setImage(platform::UIImage::imageWithColor(UIColor::blackColor(), {20, 20})->withTintColor(blue),
                            platform::UIControlStateNormal);
             header->addSubview(back);
         }},
        {"a reveal control on a plain field", "meaningless control", "en",
         [&] {
             auto row = platform::UIView::create({0, 0, 375, 44});
             root->addSubview(row);
             auto f = platform::UITextField::create();
             f->setFrame({10, 7, 300, 30});
             f->setFont(platform::UIFont::systemFontOfSize(14));
             f->setText("Savings");
             row->addSubview(f);
             auto eye = platform::UIButton::create();
             eye->setFrame({330, 12, 20, 20});
             eye->setImage(Keelbase::UIImageTheme::themeImageNamed("login_eyeoff"), platform::UIControlStateNormal);
             row->addSubview(eye);
         }},
        {"an English value in the Chinese table", "language", "zh-Hans",
         [&] {
             label("Cancel", {10, 10, 200, 20});
         }},
        {"faint typed text", "faint", "en",
         [&] {
             auto f = field({10, 10, 200, 30});
             f->setTextColor(UIColor::colorWithWhite(0.78));
             f->setText("12.5");
         }},
        {"a date glued to its time", "glued figure", "en",
         [&] {
             label("2026-12-3012:30:05", {10, 10, 200, 20});
         }},
        {"a word glued to its range", "glued figure", "en",
         [&] {
             placeholder(*field({10, 10, 300, 30}), "Enter amount10-1000");
         }},
        {"a figure glued to its word", "glued figure", "en",
         [&] {
             label("1Tether/USD", {10, 10, 200, 20});
         }},
        {"an English badge in capitals on a Chinese screen", "language", "zh-Hans",
         [&] {
             label("NEW", {10, 10, 60, 20});
         }},
        {"a key in capitals inside a sentence", "lookup key", "en",
         [&] {
             label("Finish KYC_LEVEL_TWO first", {10, 10, 300, 20});
         }},
        {"a one-digit figure glued to its unit", "glued figure", "en",
         [&] {
             label("Fee 5USDT", {10, 10, 200, 20});
         }},
        {"a cover from outside the scroll row", "cut", "en",
         [&] {
             auto list = platform::UIScrollView::create(CGRect{0, 0, 375, 180});
             list->setContentSize({375, 600});
             root->addSubview(list);
             auto row = platform::UIView::create({0, 40, 375, 44});
             list->addSubview(row);
             auto l = platform::UILabel::create({10, 12, 200, 20});
             l->setText("Available balance");
             l->setFont(platform::UIFont::systemFontOfSize(14));
             row->addSubview(l);
             // A button floating over the list, away from its edges.
             auto floating = platform::UIView::create({90, 48, 40, 30});
             floating->setBackgroundColor(UIColor::colorWithRed(0.9, 0.2, 0.2, 1));
             root->addSubview(floating);
         }},
        {"a strip's edge beside a fixed control", "cut", "en",
         [&] {
             auto strip = platform::UIScrollView::create(CGRect{0, 10, 300, 30});
             strip->setContentSize({700, 30});
             root->addSubview(strip);
             for (const auto& [title, x] : std::vector<std::pair<const char*, double>>{
                      {"Spot", 10}, {"Futures", 110}, {"Margin trading", 220}}) {
                 auto l = platform::UILabel::create({x, 5, 150, 20});
                 l->setText(title);
                 l->setFont(platform::UIFont::systemFontOfSize(14));
                 strip->addSubview(l);
             }
             auto cancel = platform::UIButton::create(CGRect{305, 10, 60, 30});
             cancel->setTitle("Done", platform::UIControlStateNormal);
             cancel->setTitleColor(UIColor::blackColor(), platform::UIControlStateNormal);
             root->addSubview(cancel);
         }},
        {"a label wholly under a non-modal view", "hidden", "en",
         [&] {
             label("Order history", {10, 60, 200, 20});
             auto panel = platform::UIView::create({0, 50, 375, 40});
             panel->setBackgroundColor(UIColor::whiteColor());
             root->addSubview(panel);
         }},
        {"a text layer cut", "cut", "en",
         [&] {
             auto menu = platform::UIView::create({10, 10, 120, 30});
             root->addSubview(menu);
             auto title = platform::CATextLayer::layer();
             title->setFrame({0, 5, 80, 20});
             title->setString("Contract information");
             title->setFontSize(14);
             title->setForegroundColor(UIColor::blackColor());
             menu->layer()->addSublayer(title);
         }},
        {"a chart's tool-tip cut on its left", "cut", "en",
         [&] {
             auto chart = std::make_shared<TipChart>(CGRect{40, 10, 300, 60});
             chart->tipX = -30;
             chart->setClipsToBounds(true);
             root->addSubview(chart);
         }},
        {"an English toast on a Chinese screen", "language", "zh-Hans",
         [&] {
             auto toast = progresshud::ProgressHUD::showHUDAddedTo(root, false);
             toast->setMode(progresshud::ProgressHUDMode::text);
             toast->label()->setText("Copied");
         }},
        {"an empty icon", "empty picture", "en",
         [&] {
             auto row = platform::UIView::create({0, 10, 375, 44});
             root->addSubview(row);
             auto icon = platform::UIImageView::create(CGRect{10, 10, 24, 24});
             icon->setImage(platform::UIImage::create());
             row->addSubview(icon);
         }},
        {"a back button with no image", "empty picture", "en",
         [&] {
             auto back = platform::UIButton::create(CGRect{10, 10, 30, 30});
             back->setImage(platform::UIImage::create(), platform::UIControlStateNormal);
             root->addSubview(back);
         }},
        {"a value a line below its title", "alignment", "en",
         [&] {
             auto row = platform::UIView::create({0, 10, 375, 60});
             root->addSubview(row);
             auto title = platform::UILabel::create({15, 5, 120, 20});
             title->setText("Available");
             auto value = platform::UILabel::create({200, 27, 160, 20});
             value->setText("1000 USDT");
             value->setTextAlignment(platform::NSTextAlignment::right);
             for (const auto& l : {title, value}) {
                 l->setFont(platform::UIFont::systemFontOfSize(14));
                 row->addSubview(l);
             }
         }},
        {"a page left blank",
         "blank page",
         "en",
         [] {},
         {ShownPage{nullptr, "http://127.0.0.1:1/web/agreement", true, true}}},
    };
    std::string report = "\n  injected fault                          rule                 caught\n";
    for (const auto& c : cases) {
        for (const auto& view : std::vector(root->subviews())) view->removeFromSuperview();
        EXPECT_TRUE(audit(c.language).empty()) << "the strip is sound before " << c.fault;
        c.build();
        const auto found = faults(c.language, 0, c.pages);
        const bool caught = found.size() == 1 && found[0].rule == c.rule;
        char line[160];
        std::snprintf(line, sizeof line, "  %-40s%-21s%s\n", c.fault, c.rule, caught ? "yes" : "NO");
        report += line;
        EXPECT_TRUE(caught) << c.fault << ": " << testing::PrintToString(audit(c.language, 0, c.pages));
        if (!found.empty()) report += "      " + found[0].line() + "\n";
    }
    std::printf("%s", report.c_str());
}

// A small entry floating over a page's list covers a row a person can
// accept only where the list scrolls that row, its last too, clear of it.
TEST_F(ScreenAuditTest, AFloatingEntryCutsWhatCannotScrollClearOfIt) {
    auto list = platform::UIScrollView::create(CGRect{0, 0, 375, 180});
    list->setContentSize({375, 600});
    root->addSubview(list);
    auto row = platform::UILabel::create({10, 130, 200, 20});
    row->setText("Available balance");
    row->setFont(platform::UIFont::systemFontOfSize(14));
    list->addSubview(row);
    // Over the row, 20 above the list's bottom; the room is the list's as the case sets it.
    struct RoomAsSet : Keelbase::FloatingOverList {
        using FloatingOverList::FloatingOverList;
        void layoutSubviews() override {}
    };
    auto entry = std::make_shared<RoomAsSet>(CGRect{60, 120, 64, 40});
    auto face = platform::UIView::create({0, 0, 64, 40});
    face->setBackgroundColor(UIColor::colorWithRed(0.9, 0.2, 0.2, 1));
    entry->addSubview(face);
    root->addSubview(entry);
    struct Room {
        const char* what;
        double bottom;
        bool scrolls;
        std::vector<std::string> found;
    };
    // It reaches 60 from its top to the list's bottom.
    const std::vector<Room> rooms = {
        {"no room at the list's end: the last rows stay under it", 0, true, {"cut: Available balance"}},
        {"room short of its reach", 59, true, {"cut: Available balance"}},
        {"room past its reach", 60, true, {}},
        {"a list that does not scroll, room or not", 60, false, {"cut: Available balance"}},
    };
    for (const auto& r : rooms) {
        list->setContentInset({0, 0, r.bottom, 0});
        list->setScrollEnabled(r.scrolls);
        EXPECT_EQ(audit(), r.found) << r.what;
    }
    // Over a text that does not scroll it cuts whatever room a list beside it has.
    list->setScrollEnabled(true);
    label("Funding rate", {230, 160, 120, 20});
    entry->setFrame({250, 150, 64, 40});
    root->bringSubviewToFront(entry);
    EXPECT_EQ(audit(), std::vector<std::string>{"cut: Funding rate"});
}

// Laid on a page, the entry gives the lists under it the room that lets
// every row scroll clear of it while it shows, and gives it back once closed.
TEST_F(ScreenAuditTest, AFloatingEntryGivesTheListUnderItRoomWhileItShows) {
    auto list = platform::UIScrollView::create(CGRect{0, 0, 375, 180});
    list->setContentSize({375, 600});
    list->setContentInset({0, 0, 10, 0});
    root->addSubview(list);
    auto row = platform::UILabel::create({10, 130, 200, 20});
    row->setText("Available balance");
    row->setFont(platform::UIFont::systemFontOfSize(14));
    list->addSubview(row);
    // A strip of tabs beside each other under it gets no room: it scrolls across.
    auto strip = platform::UIScrollView::create(CGRect{0, 150, 375, 30});
    strip->setContentSize({700, 30});
    root->addSubview(strip);
    auto entry = std::make_shared<Keelbase::FloatingOverList>(CGRect{60, 120, 64, 40});
    auto face = platform::UIView::create({0, 0, 64, 40});
    face->setBackgroundColor(UIColor::colorWithRed(0.9, 0.2, 0.2, 1));
    entry->addSubview(face);
    root->addSubview(entry);
    EXPECT_TRUE(audit().empty()) << testing::PrintToString(audit());
    EXPECT_EQ(list->contentInset().bottom, 60);
    EXPECT_EQ(strip->contentInset().bottom, 0);
    entry->setShownOverLists(false);
    EXPECT_EQ(list->contentInset().bottom, 10) << "its own room back once the entry is closed";
    entry->setShownOverLists(true);
    EXPECT_EQ(list->contentInset().bottom, 60);
    entry->removeFromSuperview();
    EXPECT_EQ(list->contentInset().bottom, 10) << "and once the entry leaves the page";
}

// What looks like a fault and is none: a row a list scrolls into view, a
// text a toast passes over, a secret field's reveal control.
TEST_F(ScreenAuditTest, WhatAPersonCanScrollToOrWaitForIsNoFault) {
    auto list = platform::UIScrollView::create(CGRect{0, 0, 375, 100});
    list->setContentSize({375, 400});
    root->addSubview(list);
    auto row = platform::UILabel::create({10, 90, 200, 20});
    row->setText("Order history");
    row->setFont(platform::UIFont::systemFontOfSize(14));
    list->addSubview(row);
    auto bar = platform::UIView::create({0, 95, 375, 40});
    bar->setBackgroundColor(UIColor::whiteColor());
    root->addSubview(bar);
    EXPECT_TRUE(audit().empty()) << testing::PrintToString(audit());
    // A box a point or two short of its line: the ink spills onto the margin around it.
    label("Funding rate", {220, 120, 140, 14});
    EXPECT_TRUE(audit().empty()) << testing::PrintToString(audit());

    auto secret = platform::UITextField::create();
    secret->setFrame({10, 150, 300, 30});
    secret->setFont(platform::UIFont::systemFontOfSize(14));
    secret->setSecureTextEntry(true);
    secret->setText("hunter22");
    root->addSubview(secret);
    auto eye = platform::UIButton::create();
    eye->setFrame({330, 155, 20, 20});
    eye->setImage(Keelbase::UIImageTheme::themeImageNamed("login_eyeoff"), platform::UIControlStateNormal);
    root->addSubview(eye);
    EXPECT_TRUE(audit().empty()) << testing::PrintToString(audit());
    // Revealed, it still hides a secret: its control means something.
    secret->setSecureTextEntry(false);
    EXPECT_TRUE(audit().empty()) << testing::PrintToString(audit());

    // A list running to the screen's bottom, or ending above it, shows its
    // next row cut at its end, wherever that falls in the row's ink; the same
    // row in a list that does not scroll is cut.
    for (const double listTop : {100.0, 60.0})
    for (const double top : {86.0, 87.5, 88.25, 89.5, 90.75, 91.25, 91.75, 91.875}) {
        for (const auto& view : std::vector(root->subviews())) view->removeFromSuperview();
        auto tall = platform::UIScrollView::create(CGRect{0, listTop, 375, 100});
        tall->setContentSize({375, 400});
        root->addSubview(tall);
        auto next = platform::UILabel::create({10, top, 200, 20});
        next->setText("Funding rate history");
        next->setFont(platform::UIFont::systemFontOfSize(14));
        tall->addSubview(next);
        EXPECT_TRUE(audit().empty()) << listTop << ", " << top << ": " << testing::PrintToString(audit());
        tall->setScrollEnabled(false);
        EXPECT_EQ(audit(), std::vector<std::string>{"cut: Funding rate history"}) << listTop << ", " << top;
    }

    // A strip that scrolls on shows its next title cut at its edge, where no
    // fixed control stands beside it.
    for (const auto& view : std::vector(root->subviews())) view->removeFromSuperview();
    auto strip = platform::UIScrollView::create(CGRect{0, 10, 375, 30});
    strip->setContentSize({700, 30});
    root->addSubview(strip);
    for (const auto& [title, x] :
         std::vector<std::pair<const char*, double>>{{"Spot", 10}, {"Futures", 150}, {"Margin trading", 300}}) {
        auto l = platform::UILabel::create({x, 5, 150, 20});
        l->setText(title);
        l->setFont(platform::UIFont::systemFontOfSize(14));
        strip->addSubview(l);
    }
    EXPECT_TRUE(audit().empty()) << testing::PrintToString(audit());
    // Where it cannot scroll on far enough to show its last title, that title is cut.
    strip->setContentSize({380, 30});
    EXPECT_EQ(audit(), std::vector<std::string>{"cut: Margin trading"});

    // A sheet's dimming over the screen and the sheet over part of it: what
    // lies beneath is read, not held to showing whole.
    for (const auto& view : std::vector(root->subviews())) view->removeFromSuperview();
    label("Available 1000 USDT", {10, 20, 200, 20});
    label("Order history", {10, 150, 200, 20});
    auto dimming = platform::UIView::create({0, 0, 375, 200});
    dimming->setBackgroundColor(UIColor::colorWithWhite(0, 0.4));
    root->addSubview(dimming);
    auto sheet = platform::UIView::create({0, 120, 375, 80});
    sheet->setBackgroundColor(UIColor::whiteColor());
    dimming->addSubview(sheet);
    auto choice = platform::UILabel::create({20, 20, 200, 20});
    choice->setText("Limit order");
    choice->setFont(platform::UIFont::systemFontOfSize(14));
    sheet->addSubview(choice);
    EXPECT_TRUE(audit().empty()) << testing::PrintToString(audit());
    EXPECT_EQ(audit("zh-Hans"), (std::vector<std::string>{"language: Available 1000 USDT", "language: Limit order"}))
        << "what the dimming lets through is read, and what the sheet hides is not";

    // What a person typed is theirs in any language, and scrolls inside its
    // field to the caret however long it is.
    for (const auto& view : std::vector(root->subviews())) view->removeFromSuperview();
    auto typed = platform::UITextField::create();
    typed->setFrame({10, 10, 120, 30});
    typed->setFont(platform::UIFont::systemFontOfSize(14));
    typed->setText("my savings for the holidays");
    root->addSubview(typed);
    label("USDT", {10, 60, 100, 20});
    EXPECT_TRUE(audit("zh-Hans").empty()) << testing::PrintToString(audit("zh-Hans"));

    // A toast's translucent face over a text dims it for a moment: the text
    // is read once the toast has gone, the toast's own text now.
    for (const auto& view : std::vector(root->subviews())) view->removeFromSuperview();
    label("Available 1000 USDT", {100, 90, 200, 20});
    auto toast = progresshud::ProgressHUD::showHUDAddedTo(root, false);
    toast->setMode(progresshud::ProgressHUDMode::text);
    toast->label()->setText("Copied");
    EXPECT_TRUE(audit().empty()) << testing::PrintToString(audit());
    // Fading out it has let go of its alpha while the picture still shows it:
    // it still passes over what lies beneath.
    toast->hideAnimated(true);
    EXPECT_TRUE(audit().empty()) << testing::PrintToString(audit());

    // A strip of the whole program laid over whichever screen is in front (a
    // network down) passes over it as a toast does; a screen's own covers.
    for (const auto& view : std::vector(root->subviews())) view->removeFromSuperview();
    label("BTC-USDT", {10, 10, 200, 20});
    auto banner = platform::UIView::create({0, 0, 375, 44});
    banner->setBackgroundColor(UIColor::colorWithRed(0.98, 0.39, 0.45, 1));
    banner->setWindowWide(true);
    root->addSubview(banner);
    EXPECT_TRUE(audit().empty()) << testing::PrintToString(audit());
    banner->setWindowWide(false);
    EXPECT_EQ(audit(), std::vector<std::string>{"hidden: BTC-USDT"});

    // The page a failed load lays over a tab's content stands for that
    // content: what lies wholly under it is not hidden.
    for (const auto& view : std::vector(root->subviews())) view->removeFromSuperview();
    label("Deposit", {10, 60, 200, 20});
    auto failed = Keelbase::EXLoadFailedView::create([] {});
    failed->place(*root, {0, 0, 375, 200}, true);
    EXPECT_FALSE(has(audit(), "hidden: Deposit")) << testing::PrintToString(audit());
}

// A row's title and its value share a line; what stands right of the title
// a line below it and takes a touch (a tapped "All", a "Resend" under its
// button) is an action of the row, not its value.
TEST_F(ScreenAuditTest, AnActionALineBelowATitleIsNoValue) {
    auto row = platform::UIView::create({0, 10, 375, 60});
    root->addSubview(row);
    auto title = platform::UILabel::create({15, 5, 120, 20});
    title->setText("Amount");
    auto other = platform::UILabel::create({200, 27, 160, 20});
    other->setTextAlignment(platform::NSTextAlignment::right);
    for (const auto& l : {title, other}) {
        l->setFont(platform::UIFont::systemFontOfSize(14));
        row->addSubview(l);
    }
    other->setText("1000 USDT");
    EXPECT_EQ(audit(), std::vector<std::string>{"alignment: 1000 USDT"});

    other->setText("All");
    other->setUserInteractionEnabled(true);
    other->addGestureRecognizer(std::make_shared<platform::UITapGestureRecognizer>([](platform::UIGestureRecognizer&) {}));
    EXPECT_TRUE(audit().empty()) << testing::PrintToString(audit());

    auto resend = platform::UILabel::create({200, 27, 160, 20});
    resend->setText("(59s) Resend");
    resend->setFont(platform::UIFont::systemFontOfSize(14));
    resend->setTextAlignment(platform::NSTextAlignment::right);
    other->removeFromSuperview();
    row->addSubview(resend);
    EXPECT_EQ(audit(), std::vector<std::string>{"alignment: (59s) Resend"});
    auto tap = platform::UIButton::create(CGRect{200, 20, 160, 34});
    row->addSubview(tap);
    EXPECT_TRUE(audit().empty()) << testing::PrintToString(audit());
}

// A chart a person holds shows the readouts of the point under the finger
// over its own texts (a box of the point's figures over the axis): covered
// while held, they are read once it is let go, and a cover is a cover then.
TEST_F(ScreenAuditTest, AHeldChartsReadoutsLieOverItsOwnTextsUntilItIsLetGo) {
    auto host = std::make_shared<charttest::RecordingChartHost>();
    host->items = charttest::makeWalk(60);
    auto chart = Swap::COKLineChartView::create({0, 0, 375, 200});
    chart->delegate = host;
    chart->setStyle(Swap::COKLineChartStyle::darkPreset());
    root->addSubview(chart);
    chart->reloadData(Swap::COChartViewScrollPosition::end, true);
    auto readout = platform::UIView::create({300, 0, 75, 200});
    readout->setBackgroundColor(UIColor::colorWithWhite(0.95, 1));
    root->addSubview(readout);
    const auto coveredAxis = [&] {
        int covered = 0;
        for (const auto& fault : faults())
            if ((fault.rule == "cut" || fault.rule == "hidden") && fault.view.starts_with("Swap::COKLineChartView"))
                ++covered;
        return covered;
    };
    EXPECT_GT(coveredAxis(), 0) << "a box laid over the axis of a chart nobody holds covers its figures";
    chart->setSelectedIndexByPoint({150, 100});
    ASSERT_FALSE(chart->sightView()->isHidden());
    EXPECT_EQ(coveredAxis(), 0) << testing::PrintToString(audit());
}

TEST(ScreenAuditRules, OnAChineseScreenOnlyCodesNamesAndAddressesStayInLatinLetters) {
    struct Case {
        const char* text;
        const char* foreign;
    };
    const Case cases[] = {
        {"取消", ""},
        {"BTC/USDT 永续", ""},
        {"24h涨跌", ""},
        {"10X 逐仓", ""},
        {"TRC20 充币", ""},
        {"标签（Memo）", ""},
        {"PayPal", ""},
        {"邮箱 demo@trovane.example", ""},
        {"账户 de****le", ""},
        {"https://www.trovane.example/help 帮助", ""},
        {"地址 0x3f9a2b7c11d04e5f6a7b8c9d0e1f2a3b", ""},
        {"Token Pocket", ""},
        {"邀请码 TV10001", ""},
        {"MA5: 43121.3  MA10: 43423", ""},
        {"Cancel", "Cancel"},
        {"NEW", "NEW"},
        {"HOT 热门", "HOT"},
        {"Token", "Token"},
        {"BTC Token", "BTC Token"},
        {"资金费率 Funding rate", "Funding rate"},
        {"下载App", "App"},
        {"Trading carries risk.", "Trading carries risk"},
        {"每日签到 Daily check-in", "Daily check-in"},
    };
    const LanguageCheck check("zh-Hans");
    for (const auto& c : cases) EXPECT_EQ(check.foreignRun(c.text), c.foreign) << c.text;
}

// The whole class at once: no Chinese text of the shipped tables leaves an
// English word in, on a screen the crawl reaches or not.
TEST(ScreenAuditRules, TheShippedChineseTablesHoldNoEnglishWords) {
    const LanguageCheck check("zh-Hans");
    for (const auto& table : testsupport::languageTables("zh-Hans"))
        EXPECT_EQ(check.foreignTexts(table), std::vector<std::string>{}) << table;
}

TEST_F(ScreenAuditTest, WhatAPersonTypedOrABankRegisteredMayBeInAnyLanguageButAPlaceholderMayNot) {
    auto typed = platform::UITextField::create();
    typed->setFrame({10, 10, 200, 30});
    typed->setText("my savings");
    auto empty = platform::UITextField::create();
    empty->setFrame({10, 60, 200, 30});
    platform::NSTextAttributes drawn;
    drawn.foregroundColor = UIColor::colorWithWhite(0.3);
    empty->setAttributedPlaceholder(platform::NSAttributedString::create("Enter amount", drawn));
    for (const auto& field : {typed, empty}) {
        field->setFont(platform::UIFont::systemFontOfSize(14));
        root->addSubview(field);
    }
    label("Harbour Savings Bank", {10, 110, 200, 20})->setWrittenAsIs(true);
    EXPECT_EQ(audit("zh-Hans"), std::vector<std::string>{"language: Enter amount"});
}

TEST_F(ScreenAuditTest, APageIsJudgedByTheTextItsEngineLaidOut) {
    ShownPage blank{nullptr, "http://127.0.0.1:1/web/guide", true, true};
    EXPECT_EQ(audit("en", 0, {blank}), std::vector<std::string>{"blank page: "});
    ShownPage loading{nullptr, "http://127.0.0.1:1/web/guide", false};
    EXPECT_EQ(audit("en", 0, {loading}), std::vector<std::string>{"blank page: "}) << "a person sees no page yet";
    ShownPage picture = blank;
    picture.pictures = 1;
    EXPECT_TRUE(audit("en", 0, {picture}).empty());

    ShownPage page = blank;
    page.texts = {"用户协议", "user_agreement_body", "Trading carries risk."};
    EXPECT_EQ(audit("en", 0, {page}), std::vector<std::string>{"lookup key: user_agreement_body"});
    EXPECT_EQ(audit("zh-Hans", 0, {page}),
              (std::vector<std::string>{"lookup key: user_agreement_body", "language: Trading carries risk."}));
}

// The second reader knows nothing of the views: it reads the picture alone.
// Each fault of its own is caught by its rule alone, and what a person reads
// as sound beside it passes.
TEST_F(ScreenAuditTest, TheSecondReaderJudgesTheTextThePictureShows) {
    rules.setReaderReach(ReaderReach::every);
    const auto dark = UIColor::colorWithRed(0x11 / 255.0, 0x15 / 255.0, 0x1c / 255.0, 1);
    const auto light = UIColor::colorWithWhite(0.9);
    const auto picture = [&](const std::string& text) { textPicture(text, {20, 20, 240, 40}); };
    // A web page's view, its texts laid out by its engine and those it drew.
    std::shared_ptr<platform::UIView> pageView;
    const auto page = [&](const std::shared_ptr<UIColor>& bar, const std::shared_ptr<UIColor>& background,
                          const std::vector<std::string>& drawn) {
        auto top = platform::UIView::create({0, 0, 375, 44});
        top->setBackgroundColor(bar);
        root->addSubview(top);
        pageView = platform::UIView::create({0, 44, 375, 156});
        pageView->setBackgroundColor(background);
        root->addSubview(pageView);
        double y = 16;
        for (const auto& text : drawn) {
            auto l = platform::UILabel::create({16, y, 340, 24});
            l->setText(text);
            l->setFont(platform::UIFont::systemFontOfSize(17));
            const bool night = background == dark;
            l->setTextColor(night ? UIColor::colorWithWhite(0.9) : UIColor::colorWithWhite(0.1));
            pageView->addSubview(l);
            y += 36;
        }
    };
    const std::vector<std::string> laidOut = {"Help centre", "Answers about your account"};
    struct Case {
        const char* what;
        const char* rule;  // none for a sound screen
        const char* language;
        std::function<void()> build;
        bool withPage = false;
    };
    const std::vector<Case> cases = {
        {"English inside a picture on a Chinese screen", "language", "zh-Hans", [&] { picture("Deposit bonus"); }},
        {"a key inside a picture", "lookup key", "en", [&] { picture("assets_total_title"); }},
        {"a key in capitals inside a sentence", "lookup key", "en", [&] { picture("State ORDER_FILLED"); }},
        {"a blank web page", "blank page", "en", [&] { page(light, UIColor::whiteColor(), {}); }, true},
        {"a page drawing none of its text", "blank page", "en",
         [&] {
             page(light, UIColor::whiteColor(), {"Loading", "Please wait"});
         },
         true},
        {"a white page at night", "night page", "en", [&] { page(dark, UIColor::whiteColor(), laidOut); }, true},
        {"a Chinese picture on a Chinese screen", nullptr, "zh-Hans", [&] { picture("充值奖励 USDT"); }},
        {"English inside a picture on an English screen", nullptr, "en", [&] { picture("Deposit bonus"); }},
        {"a chain's name inside a picture", nullptr, "en", [&] { picture("Send over ERC20_USDT"); }},
        {"a holder's whole name on a Chinese screen", nullptr, "zh-Hans", [&] { picture("户名 Dana Demo"); }},
        {"a mail address on a Chinese screen", nullptr, "zh-Hans", [&] { picture("visitor@trovane.example"); }},
        {"a masked mail address on a Chinese screen", nullptr, "zh-Hans", [&] { picture("dem****@trovane.example"); }},
        {"a page drawn by day", nullptr, "en", [&] { page(light, UIColor::whiteColor(), laidOut); }, true},
        {"a page drawn at night", nullptr, "en", [&] { page(dark, dark, laidOut); }, true},
    };
    for (const auto& c : cases) {
        for (const auto& view : std::vector(root->subviews())) view->removeFromSuperview();
        c.build();
        std::vector<ShownPage> pages;
        if (c.withPage) pages.push_back({pageView, "http://127.0.0.1:1/web/help", true, true, laidOut});
        const auto found = faults(c.language, 0, pages);
        if (c.rule) {
            EXPECT_TRUE(found.size() == 1 && found[0].rule == c.rule)
                << c.what << ": " << testing::PrintToString(audit(c.language, 0, pages));
        } else {
            EXPECT_TRUE(found.empty()) << c.what << ": " << testing::PrintToString(audit(c.language, 0, pages));
        }
    }
}

// On a screen in a Latin script the reader reads only the lines that show a
// mark shaped like "_": every key has one, and what has none is no key. A
// line a key could be in is never passed over; the signs and strokes of
// other lines are not taken for one.
TEST_F(ScreenAuditTest, TheLinesAKeyCouldBeInShowAnUnderscore) {
    struct Case {
        const char* text;
        bool marked;
    };
    const std::vector<Case> cases = {
        {"assets_total_title", true},  {"State ORDER_FILLED", true}, {"Send over ERC20_USDT", true},
        {"a_b", true},                 {"Total balance", false},     {"-- USDT", false},
        {"2023-11-14 12:30:05", false}, {"LEVEL L1 ZZ", false},      {"Buying pays: gjqpy", false},
        {"Rate = 5.00%", false},       {"Total — 12", false},        {"充值奖励 USDT", false},
    };
    for (const bool bold : {false, true}) {
        for (const auto& c : cases) {
            for (const auto& view : std::vector(root->subviews())) view->removeFromSuperview();
            auto l = label(c.text, {20, 40, 330, 30});
            if (bold) l->setFont(platform::UIFont::boldSystemFontOfSize(18));
            const auto picture = painted();
            const auto lines = SecondReader::inkLines(picture, {{0, 0}, {375, 200}});
            ASSERT_FALSE(lines.empty()) << c.text;
            bool marked = false;
            for (const auto& line : lines) marked = marked || SecondReader::marksUnderscore(picture, line);
            EXPECT_EQ(marked, c.marked) << c.text << (bold ? " in bold" : "");
        }
    }
}

// The second reader reads every distinct picture of a screen, not only its
// first: a state met after the first shows its own English. The same picture
// looked at again was read, and its faults said, the first time.
TEST_F(ScreenAuditTest, TheSecondReaderReadsEachDistinctPictureOnce) {
    rules.setReaderReach(ReaderReach::every);
    const auto banner = [&](const std::string& text) {
        for (const auto& view : std::vector(root->subviews())) view->removeFromSuperview();
        textPicture(text, {20, 80, 240, 40});
    };
    const auto read = [&] {
        std::vector<std::string> out;
        for (const auto& fault : faults("zh-Hans"))
            if (fault.rule == "language") out.push_back(fault.text);
        return out;
    };
    banner("充值奖励 USDT");
    EXPECT_TRUE(read().empty()) << "the first state shows no English";
    banner("Deposit bonus");
    EXPECT_EQ(read().size(), 1u) << "the screen's second state, another picture, is read too";
    EXPECT_TRUE(read().empty()) << "the same picture again is not read, nor its fault said, twice";
    banner("Welcome gift");
    EXPECT_EQ(read().size(), 1u) << "a third state is read as well";
}

// A focused field that no shown window holds keeps the keyboard up where
// nobody sees it: every sheet that rises with the keyboard floats over it.
TEST_F(ScreenAuditTest, TheKeyboardHeldByAFieldOffTheScreenIsAFault) {
    ScreenPicture picture = ScreenPicture::blank(750, 400, 2);
    ShownScreen screen;
    screen.name = "Strip";
    EXPECT_TRUE(rules.run(screen, picture).empty());
    screen.focusOffScreen = "UITextField";
    const auto found = rules.run(screen, picture);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found.front().rule, "focus off screen");
}

TEST(ScreenAuditRules, AFigureRunIntoItsWordIsGlued) {
    struct Case {
        const char* text;
        bool glued;
    };
    const Case cases[] = {
        {"USDT1000", true},
        {"Minimum0.001", true},
        {"0.00000000BTC", true},
        {"Value$24562.43", true},
        {"250.00Transferred into futures", true},
        {"996USD", true},
        {"Amount to lock: (Least: 100.0 USDT, most:5000.0 USDT)", true},
        {"Estimated loss:-0.17 USDT", true},
        {"Position:12 BTC", true},
        {"A code was sent to701****67", true},
        {"A code was sent to 701****67", false},
        {"Document number on record: D4*****79", false},
        {"70****67", false},
        {"Document number on record: D4*****79", false},
        {"Amount to lock: (Least: 100.0 USDT, most: 5000.0 USDT)", false},
        {"Estimated loss: -0.17 USDT", false},
        {"Updated 12:30:05", false},
        {"https://trovane.example:8443/help", false},
        {"1000 USDT", false},
        {"Minimum 0.001", false},
        {"BTC/USDT", false},
        {"24h Change", false},
        {"trader10001", false},
        {"1.Install the app", false},
        {"Send only over TRC20", false},
        {"0x3f9a2b7c11d04e5f6a7b8c9d0e1f2a3b", false},
        {"Cross 10X", false},
        {"1Tether/USD", true},
        {"Enter amount10-1000", true},
        {"0xseeded6", false},
        {"5 days", false},
        {"5USDT", true},
        {"BTC1", true},
        {"Pay 2BTC", true},
        {"5 USDT", false},
        {"TRC20", false},
        {"USDT-ERC20", false},
    };
    for (const auto& c : cases) EXPECT_EQ(ScreenAudit::gluesFigureToWord(c.text), c.glued) << c.text;
}

// A key reads as one whatever its case and wherever it stands; an address
// with an underscore in it is written as it is.
TEST(ScreenAuditRules, AKeyIsFoundInAnyCaseInsideASentence) {
    const ScreenAudit rules;
    struct Case {
        const char* text;
        bool key;
    };
    const Case cases[] = {
        {"common_action_cancel", true},
        {"COMMON_TEXT_OK", true},
        {"Finish KYC_LEVEL_TWO first", true},
        {"See otc_text_tips for more", true},
        {"Sent to first_last@trovane.example", false},
        {"https://trovane.example/help_centre", false},
        {"Cancel", false},
        {"BTC/USDT", false},
        {"1_000", false},
    };
    for (const auto& c : cases) EXPECT_EQ(rules.isLookupKey(c.text), c.key) << c.text;
}

TEST(ScreenAuditRules, ADateRunIntoItsTimeIsGluedAndARangeOfPricesIsNot) {
    struct Case {
        const char* text;
        bool glued;
    };
    const Case cases[] = {
        {"2026-12-3012:30:05", true},    {"12-3012:30", true},         {"12:30:052026-12-30", true},
        {"2026-12-30 12:30:05", false},  {"39569.89-46451.62", false}, {"12:30:05", false},
        {"1000.00-2000.00 USDT", false},
    };
    for (const auto& c : cases) EXPECT_EQ(ScreenAudit::gluesFigures(c.text), c.glued) << c.text;
}

TEST(ScreenAuditRules, AFigureThatIsNoNumberIsFound) {
    struct Case {
        const char* text;
        bool noNumber;
    };
    const Case cases[] = {
        {"NaN", true},         {"≈$nan", true},        {"-inf USDT", true},  {"1e+06", true},
        {"4.2E-07 BTC", true}, {"42962.15", false},    {"--", false},        {"Infinite grid", false},
        {"Financing", false},  {"Maintenance", false}, {"Send code", false}, {"1 BTC = 42962 USDT", false},
    };
    for (const auto& c : cases) EXPECT_EQ(ScreenAudit::showsNoNumber(c.text), c.noNumber) << c.text;
}

TEST(KnownScreenFaultsList, AnEntryHoldsItsTestsFaultsAndIsUnmetWhenTheFaultIsGone) {
    const auto list = KnownScreenFaults::fromText(
        "# a comment\n"
        "Suite.One | cut | Tradehall::EXMarketHubController | platform::UILabel in * | 24h Change\n"
        "Suite.* | faint | * | * | Price (*)\n"
        "* | glued figure | * | * | *USDT\n"
        "* | picture | Tradehall::WebVC |  | \n"
        "no bars on this line\n");
    ASSERT_EQ(list.entries().size(), 4u);
    EXPECT_EQ(list.malformed().size(), 1u);
    const ScreenFault cut{"cut", "Tradehall::EXMarketHubController", "platform::UILabel in Swap::Header", "24h Change"};
    const ScreenFault faint{"faint", "Tradehall::EXTradeHubController", "platform::UILabel", "Price (USDT)"};
    EXPECT_TRUE(list.holds("Suite.One", cut));
    EXPECT_FALSE(list.holds("Suite.Two", cut)) << "an entry holds only for its test";
    EXPECT_FALSE(list.holds("Suite.One", {"overlap", cut.screen, cut.view, cut.text}));
    EXPECT_TRUE(list.holds("Suite.Two", faint));

    EXPECT_TRUE(list.unmet("Suite.One", {cut, faint}).empty());
    const auto unmet = list.unmet("Suite.Two", {cut});
    ASSERT_EQ(unmet.size(), 1u);
    EXPECT_EQ(unmet[0].rule, "faint");
    EXPECT_TRUE(list.unmet("Other.Test", {}).empty()) << "an entry of every test is not each test's to meet";
    EXPECT_TRUE(list.holds("Other.Test", {"glued figure", "Swap::EXNewContractVc", "platform::UILabel", "0USDT"}));
    EXPECT_TRUE(list.holds("Other.Test", {"picture", "Tradehall::WebVC", "", ""})) << "a fault of no view";
}

}  // namespace
}  // namespace journey
