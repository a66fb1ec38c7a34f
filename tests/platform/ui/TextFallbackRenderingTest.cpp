#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "platform/graphics/UIGraphics.hpp"
#include "platform/host/ScreenRenderer.hpp"
#include "platform/text/NSStringDrawing.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITextField.hpp"
#include "tests/support/GoldenImage.hpp"

using namespace platform;

namespace {

std::shared_ptr<UIImage> snapshotOf(UIView& view) {
    return UIImage::imageWithData(ScreenRenderer::snapshotPNG(view, 2));
}

// Ink of one line of text: the count of pixels that are not background.
int inkOf(const std::string& text) {
    const auto image = UIGraphicsImageRenderer({120, 40}, {.scale = 1, .opaque = true}).image([&](CGContext& ctx) {
        ctx.setFillColor(UIColor::whiteColor());
        ctx.fill({0, 0, 120, 40});
        NSTextAttributes a;
        a.font = UIFont::systemFontOfSize(24);
        drawAtPoint(NSAttributedString(text, a), ctx, {4, 4});
    });
    int ink = 0;
    for (int y = 0; y < image->pixelHeight(); ++y)
        for (int x = 0; x < image->pixelWidth(); ++x)
            if (image->pixelAt(x, y).r < 200) ++ink;
    return ink;
}

}  // namespace

// Characters no face covers draw as the same hollow box; real glyphs differ
// from it and from each other.
TEST(TextFallbackRendering, CjkAndEmojiDrawRealGlyphsNotMissingBoxes) {
    const int box = inkOf("\U000F0000");  // a private-use character: no face has it
    for (const char* text : {"中", "日", "한", "\U0001F600"}) {
        SCOPED_TRACE(text);
        EXPECT_NE(inkOf(text), box);
    }
    EXPECT_NE(inkOf("中"), inkOf("国"));
}

TEST(TextFallbackRendering, LabelsAndFieldsShowChineseJapaneseKoreanAndEmoji) {
    auto root = UIView::create({0, 0, 260, 150});
    root->setBackgroundColor(UIColor::whiteColor());
    auto chinese = UILabel::create({10, 10, 240, 24});
    chinese->setText("比特币 行情 买入 卖出");
    chinese->setFont(UIFont::systemFontOfSize(18));
    auto mixed = UILabel::create({10, 40, 240, 24});
    mixed->setText("取引所 거래소 BTC/USDT");
    mixed->setFont(UIFont::boldSystemFontOfSize(16));
    auto emoji = UILabel::create({10, 70, 240, 30});
    emoji->setText("\U0001F680 \U0001F4B0 \U0001F525 +12.5%");
    emoji->setFont(UIFont::systemFontOfSize(20));
    auto field = UITextField::create({10, 108, 240, 34});
    field->setBorderStyle(UITextBorderStyle::line);
    field->setText("数量 \U0001F44D");
    for (const auto& v : std::initializer_list<std::shared_ptr<UIView>>{chinese, mixed, emoji, field})
        root->addSubview(v);
    testsupport::expectMatchesGolden(snapshotOf(*root), std::filesystem::path(__FILE__).parent_path() / "golden",
                                     "cjk_and_emoji_text");
}
