#include <gtest/gtest.h>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "swap/ui/EXSTwoByTwoView.hpp"
#include "tests/support/ColorCompare.hpp"

namespace {

using platform::NSTextAlignment;
using testsupport::sameColor;

TEST(EXSTwoByTwoViewTest, AFreshModelBindsEmptyTextsInTheThemeColours) {
    auto view = Swap::EXSTwoByTwoView::create({0, 0, 345, 40});
    ASSERT_TRUE(view->leftTopLabel && view->leftBottomLabel && view->rightTopLabel && view->rightBottomLabel);
    EXPECT_FALSE(view->leftView.expired());
    view->leftTopLabel->setText("stale");
    Swap::EXSTwoByTwoItemModel model;
    view->bindModel(model);
    EXPECT_EQ(view->leftTopLabel->text(), "");
    EXPECT_TRUE(sameColor(view->leftTopLabel->textColor(), Keelbase::ThemeLabel::colorDark()));
    EXPECT_TRUE(sameColor(view->rightTopLabel->textColor(), Keelbase::ThemeLabel::colorDark()));
    EXPECT_TRUE(sameColor(view->leftBottomLabel->textColor(), Keelbase::ThemeLabel::colorMedium()));
    EXPECT_TRUE(sameColor(view->rightBottomLabel->textColor(), Keelbase::ThemeLabel::colorMedium()));
    EXPECT_EQ(view->rightTopLabel->textAlignment(), NSTextAlignment::right);
    EXPECT_EQ(view->rightBottomLabel->textAlignment(), NSTextAlignment::right);
    EXPECT_EQ(model.lcontentFont->pointSize(), Keelbase::ThemeFont::BodyBold()->pointSize());
}

TEST(EXSTwoByTwoViewTest, AlignmentMovesOnlyTheRightColumnAndFontsStay) {
    auto view = Swap::EXSTwoByTwoView::create({0, 0, 345, 40});
    const auto font = Keelbase::themeHNFont(12);
    view->rightBottomLabel->setFont(font);
    const auto leftAlignment = view->leftTopLabel->textAlignment();
    for (auto alignment : {NSTextAlignment::left, NSTextAlignment::center}) {
        Swap::EXSTwoByTwoItemModel model;
        model.ltitle = "Time";
        model.lcontent = "12-17 21:00";
        model.rtitle = "Amount";
        model.rcontent = "-0.5";
        model.rightAlignment = alignment;
        view->bindModel(model);
        EXPECT_EQ(view->rightTopLabel->textAlignment(), alignment);
        EXPECT_EQ(view->rightBottomLabel->textAlignment(), alignment);
        EXPECT_EQ(view->leftTopLabel->textAlignment(), leftAlignment);
        EXPECT_EQ(view->rightBottomLabel->text(), "-0.5");
        EXPECT_EQ(view->rightBottomLabel->font(), font);
    }
    view->layoutIfNeeded();
    EXPECT_EQ(view->rightTopLabel->superview()->frame().minX(), 172.5);
}

}  // namespace
