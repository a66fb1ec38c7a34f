#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "keelbase/foundation/EXTheme.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/graphics/UIGraphics.hpp"
#include "tests/keelbase/foundation/ThemeTestSupport.hpp"
#include "tests/support/GoldenImage.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"
#include "tradehall/base/kit/views/buttons/EXFlatBtn.hpp"

using namespace Tradehall;
using platform::CGRect;

namespace {

constexpr double kScale = 2;

class EXButtonGoldenTest : public themetest::ThemeFixture {
protected:
    void SetUp() override {
        ThemeFixture::SetUp();
        Keelbase::EXTheme::KLineTrend::defaultTrend() = Keelbase::EXTheme::KLineTrend::normal;
    }
};

struct ButtonSample {
    const char* title;
    std::shared_ptr<EXButton> button;
};

// Every style in a three-column grid, then a flat button and a disabled and
// a selected one, on the page colour of the current mode.
std::vector<ButtonSample> layOut(platform::UIView& canvas) {
    std::vector<ButtonSample> samples;
    const std::vector<std::pair<const char*, EXButtonStyles>> styles = {
        {"defultColor", EXButtonStyles::defultColor},
        {"up", EXButtonStyles::up},
        {"down", EXButtonStyles::down},
        {"blueColor", EXButtonStyles::blueColor},
        {"BlueLine", EXButtonStyles::defultColorBlueLine},
        {"lightColor", EXButtonStyles::lightColor},
        {"lightBlue", EXButtonStyles::lightBlueColor},
        {"clearBlue", EXButtonStyles::clearBlueColor},
        {"blueText", EXButtonStyles::blueTextColor},
    };
    for (const auto& [title, style] : styles) {
        auto button = EXButton::create();
        button->setSelectStyle(style);
        samples.push_back({title, button});
    }
    samples.push_back({"Flat", EXFlatBtn::create()});
    auto disabled = EXButton::create();
    disabled->setSelectStyle(EXButtonStyles::blueColor);
    disabled->setEnabled(false);
    samples.push_back({"Disabled", disabled});
    auto selected = EXButton::create();
    selected->setSelectStyle(EXButtonStyles::lightBlueColor);
    selected->setSelected(true);
    samples.push_back({"Selected", selected});

    for (std::size_t i = 0; i < samples.size(); ++i) {
        auto& button = samples[i].button;
        button->setTitle(samples[i].title, platform::UIControlStateNormal);
        button->setTitle(samples[i].title, platform::UIControlStateSelected);
        button->setFrame({10 + double(i % 3) * 120, 10 + double(i / 3) * 46, 110, 36});
        canvas.addSubview(button);
    }
    canvas.layoutIfNeeded();
    return samples;
}

std::shared_ptr<platform::UIImage> renderButton(platform::UIView& view) {
    const CGRect b = view.bounds();
    platform::UIGraphicsImageRenderer renderer(b.size, {kScale, false});
    return renderer.image([&](platform::CGContext&) { view.drawViewHierarchyInRect(b, true); });
}

struct Ink {
    int pixels = 0;
    // The title colour stands out from the background, so a drawn title must show.
    bool legible = false;
};

// Pixels of the title's rectangle that stand out from the button's own
// background: a title that drew nothing has none. Some styles put a title
// in its background's colour in some modes; those cannot be checked.
Ink inkOf(const platform::UIImage& image, platform::UIView& canvas, const EXButton& button) {
    const auto title = button.titleLabel()->convertRectToView(button.titleLabel()->bounds(), &canvas);
    const auto frame = button.frame();
    const auto paper = image.pixelAt(int((frame.origin.x + 3) * kScale), int((frame.origin.y + 18) * kScale));
    auto far = [&](int r, int g, int b) {
        return std::abs(r - paper.r) + std::abs(g - paper.g) + std::abs(b - paper.b) > 60;
    };
    Ink ink;
    const auto text = themetest::rgba(button.titleLabel()->textColor());
    ink.legible = far(int(text[0] * 255), int(text[1] * 255), int(text[2] * 255));
    for (int y = int(title.origin.y * kScale); y < int((title.origin.y + title.size.height) * kScale); ++y) {
        for (int x = int(title.origin.x * kScale); x < int((title.origin.x + title.size.width) * kScale); ++x) {
            const auto p = image.pixelAt(x, y);
            if (far(p.r, p.g, p.b)) ++ink.pixels;
        }
    }
    return ink;
}

TEST_F(EXButtonGoldenTest, ButtonStylesMatchTheirGoldenImagesInDayAndNight) {
    struct Case {
        const char* name;
        const Keelbase::EXTheme& theme;
    };
    for (const auto& c : {Case{"button_styles_day", Keelbase::EXTheme::light()},
                          Case{"button_styles_night", Keelbase::EXTheme::dark()}}) {
        SCOPED_TRACE(c.name);
        c.theme.active();
        auto canvas = platform::UIView::create({0, 0, 370, 194});
        canvas->setBackgroundColor(Keelbase::ThemeView::bg());
        const auto samples = layOut(*canvas);
        const auto image = renderButton(*canvas);
        ASSERT_TRUE(image);
        int checked = 0;
        for (const auto& sample : samples) {
            const auto ink = inkOf(*image, *canvas, *sample.button);
            if (!ink.legible) continue;
            ++checked;
            EXPECT_GT(ink.pixels, 40) << sample.title << " shows its title";
        }
        EXPECT_GE(checked, 6) << "most titles stand out from their buttons";
        testsupport::expectMatchesGolden(image, std::filesystem::path(__FILE__).parent_path() / "golden", c.name);
    }
}

}  // namespace
