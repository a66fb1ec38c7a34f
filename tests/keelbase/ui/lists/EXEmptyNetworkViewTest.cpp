#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/TextMeasure.hpp"
#include "keelbase/foundation/UIColorHex.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "keelbase/ui/lists/EXEmptyNetworkCell.hpp"
#include "keelbase/ui/lists/EXEmptyNetworkView.hpp"
#include "keelbase/ui/lists/EXRichTextLabel.hpp"
#include "keelbase/ui/presenter/EXUIDatasource.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/services/DeviceServices.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIWindow.hpp"

using namespace platform;
using Keelbase::EXEmptyNetworkCell;
using Keelbase::EXEmptyNetworkView;
using Keelbase::EXUIDatasource;

namespace {

struct NetworkViewFixture : testing::Test {
    std::shared_ptr<UIWindow> window = UIWindow::create({0, 0, 375, 812});

    void SetUp() override {
        DeviceStandIns::reset();
        auto& texts = EXUIDatasource::shared();
        texts.networkError = "Network unavailable";
        texts.check_network_settings = "Please check your network settings and retry";
        texts.check_network = "network settings";
        texts.check_refresh_more = "Refresh";
        texts.netFailImage = UIImage::imageWithColor(UIColor::grayColor(), {100, 80});
        window->makeKeyAndVisible();
    }
    void TearDown() override { DeviceStandIns::reset(); }
    static std::size_t opened() { return DeviceStandIns::shared().openedURLs.size(); }
    static std::optional<CGPoint> pointOver(const Keelbase::EXRichTextLabel& label, std::size_t index) {
        const CGRect b = label.bounds();
        for (CGFloat y = 1; y < b.size.height; y += 2)
            for (CGFloat x = 1; x < b.size.width; x += 2)
                if (label.characterIndexAtPoint({x, y}) == index) return CGPoint{x, y};
        return std::nullopt;
    }
};

}  // namespace

TEST_F(NetworkViewFixture, BannerOpensTheSettingsWhereverItIsTapped) {
    auto banner = EXEmptyNetworkCell::create();
    window->addSubview(banner);
    window->layoutIfNeeded();
    EXPECT_EQ(banner->frame(), (CGRect{0, 0, Keelbase::Device_W(), 44}));
    EXPECT_EQ(*banner->backgroundColor(), *Keelbase::extColorWithHex("FA6474", 1));
    EXPECT_EQ(banner->titleLable->text(), "Network unavailable");
    EXPECT_EQ(banner->subviews().back(), std::static_pointer_cast<UIView>(banner->bgbutton));
    EXPECT_EQ(banner->image1->frame(), (CGRect{16, 15, 14, 14}));
    EXPECT_EQ(banner->image2->frame(), (CGRect{Keelbase::Device_W() - 28, 17, 6, 10}));

    const std::vector<std::shared_ptr<UIView>> spots = {banner->image1, banner->titleLable, banner->image2};
    for (const auto& spot : spots) {
        const CGRect f = spot->frame();
        window->tap({f.origin.x + f.size.width / 2, f.origin.y + f.size.height / 2});
    }
    window->tap({300, 40});
    EXPECT_EQ(opened(), 4u);
    EXPECT_EQ(DeviceStandIns::shared().openedURLs.front(), UIApplicationURLs::openSettingsURLString);

    DeviceStandIns::shared().urlsOpen = false;  // settings cannot be opened: nothing happens
    window->tap({100, 20});
    EXPECT_EQ(opened(), 4u);
}

TEST_F(NetworkViewFixture, PageHighlightsTheSettingsPartOrTheWholeHint) {
    struct Case {
        const char* name;
        std::string checkNetwork;
        std::size_t from, length;  // highlighted UTF-16 range
    };
    const std::vector<Case> cases = {
        {"part found", "network settings", 18, 16},
        {"part missing", "proxy", 0, 44},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXUIDatasource::shared().check_network = c.checkNetwork;
        auto page = EXEmptyNetworkView::create({0, 0, 375, 700});
        auto text = page->chechNetLableTop->attributedText();
        ASSERT_TRUE(text);
        ASSERT_EQ(text->length(), 44u);
        for (std::size_t i = 0; i < text->length(); ++i) {
            const bool inside = i >= c.from && i < c.from + c.length;
            EXPECT_EQ(Keelbase::EXTextHighlight::at(*text, i) != nullptr, inside) << i;
            const auto colour = text->attributesAtIndex(i).foregroundColor;
            EXPECT_EQ(*colour, *Keelbase::themeColor(inside ? "label.colorHighlight" : "label.colorMedium")) << i;
        }
    }
}

TEST_F(NetworkViewFixture, PageLaysOutImageHintAndButtonAndTheHintOpensTheSettings) {
    auto page = EXEmptyNetworkView::create({0, 0, 375, 700});
    window->addSubview(page);
    window->layoutIfNeeded();
    const CGRect image = page->noDataImageView->frame();
    const CGRect hint = page->chechNetLableTop->frame();
    const CGRect button = page->refreshBtn->frame();
    EXPECT_EQ(image, (CGRect{(375 - 100) / 2.0, 150, 100, 80}));
    EXPECT_DOUBLE_EQ(hint.origin.y, image.maxY() + 20);
    EXPECT_DOUBLE_EQ(hint.origin.x, 15);
    EXPECT_DOUBLE_EQ(hint.size.width, 375 - 30);
    EXPECT_EQ(button, (CGRect{(375 - 108) / 2.0, hint.maxY() + 20, 108, 38}));
    EXPECT_EQ(page->refreshBtn->titleForState(UIControlStateNormal), "Refresh");
    EXPECT_DOUBLE_EQ(page->refreshBtn->layer()->borderWidth(), 1);
    EXPECT_DOUBLE_EQ(page->refreshBtn->layer()->cornerRadius(), 4);
    EXPECT_TRUE(page->refreshBtn->clipsToBounds());
    EXPECT_TRUE(page->refreshBtn->backgroundImageForState(UIControlStateNormal));

    const auto& label = *page->chechNetLableTop;
    const auto onPart = pointOver(label, 20);
    const auto offPart = pointOver(label, 2);
    ASSERT_TRUE(onPart && offPart);
    window->tap(label.convertPointToView(*offPart, nullptr));
    RunLoop::advance(1);
    EXPECT_EQ(opened(), 0u);
    window->tap(label.convertPointToView(*onPart, nullptr));
    RunLoop::advance(1);
    EXPECT_EQ(opened(), 1u);

    // The refresh button does nothing until the owner wires it.
    window->tap({button.origin.x + 50, button.origin.y + 19});
    EXPECT_EQ(opened(), 1u);
}
