#include <gtest/gtest.h>

#include <string>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/ui/UILabel.hpp"
#include "tests/support/ColorCompare.hpp"
#include "tradehall/base/kit/views/base/EXCustomBaseView.hpp"
#include "tradehall/base/kit/views/hud/EXCustomToast.hpp"

using namespace Tradehall;

namespace {

using testsupport::sameColor;

class PlainView : public EXCustomBaseView {
public:
    using EXCustomBaseView::EXCustomBaseView;
};

// Records what it finds when its content is built.
class TitledView : public EXCustomBaseView {
public:
    using EXCustomBaseView::EXCustomBaseView;

    std::string caption = "Deposit";
    std::shared_ptr<platform::UILabel> label = platform::UILabel::create();
    std::string captionSeen;
    platform::UIColorPtr backgroundSeen;
    int builds = 0;

protected:
    void setSubViews() override {
        ++builds;
        captionSeen = caption;
        backgroundSeen = backgroundColor();
        label->setText(caption);
        addSubview(label);
        // Composite views may paint over the theme background; nothing may repaint after them.
        setBackgroundColor(platform::UIColor::clearColor());
    }
};

TEST(EXCustomBaseView, WithoutContentIsAnEmptyViewOnTheThemeBackground) {
    auto view = EXView::create<PlainView>(platform::CGRect{0, 0, 100, 40});
    EXPECT_TRUE(view->subviews().empty());
    EXPECT_TRUE(sameColor(view->backgroundColor(), Keelbase::ThemeView::bg()));
    EXPECT_EQ(view->frame(), (platform::CGRect{0, 0, 100, 40}));
}

TEST(EXCustomBaseView, ContentIsBuiltOnceWithFieldsSetAndBackgroundAlreadyThemed) {
    auto view = EXView::create<TitledView>(platform::CGRect{0, 0, 100, 40});
    EXPECT_EQ(view->builds, 1);
    EXPECT_EQ(view->captionSeen, "Deposit");
    EXPECT_TRUE(sameColor(view->backgroundSeen, Keelbase::ThemeView::bg()));
    ASSERT_EQ(view->subviews().size(), 1u);
    EXPECT_EQ(view->subviews().front(), view->label);
    EXPECT_EQ(view->label->text(), "Deposit");
    // The base sets nothing after the subclass's content.
    EXPECT_TRUE(sameColor(view->backgroundColor(), platform::UIColor::clearColor()));
}

TEST(EXCustomBaseView, ToastBuiltThroughTheHookIsTransparentAroundItsBox) {
    std::shared_ptr<EXCustomBaseView> toast = EXView::create<EXCustomToast>(platform::CGRect{});
    EXPECT_TRUE(sameColor(toast->backgroundColor(), platform::UIColor::clearColor()));
    auto typed = std::static_pointer_cast<EXCustomToast>(toast);
    EXPECT_EQ(typed->container()->superview(), toast);
    EXPECT_EQ(typed->content()->superview(), typed->container());
}

}  // namespace
