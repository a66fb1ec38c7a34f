#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "keelbase/foundation/ThemeFont.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/ui/UIWindow.hpp"
#include "swap/ui/EXSwapView.hpp"
#include "swap/ui/EXPopMenuView.hpp"

namespace {

struct HookProbe : Swap::EXSwapView {
    using EXSwapView::EXSwapView;
    std::vector<std::string> calls;

protected:
    void setupView() override { calls.push_back("setupView"); }
    void bindViewModel() override { calls.push_back("bindViewModel"); }
};

TEST(EXSwapViewTest, BuildsThenBindsOnceAtCreation) {
    auto view = Swap::EXSwapView::create<HookProbe>(platform::CGRect{0, 0, 10, 10});
    EXPECT_EQ(view->calls, (std::vector<std::string>{"setupView", "bindViewModel"}));
}

TEST(EXTableViewTest, AnUnextendedListIsEmptyClearAndWithoutSeparators) {
    auto window = platform::UIWindow::create({0, 0, 375, 812});
    auto list = Swap::EXSwapView::create<Swap::EXTableView>(platform::CGRect{0, 0, 375, 300});
    window->addSubview(list);
    window->layoutIfNeeded();
    auto& table = *list->tableView();
    EXPECT_EQ(table.superview().get(), list.get());
    EXPECT_EQ(table.frame(), (platform::CGRect{0, 0, 375, 300}));
    EXPECT_EQ(table.numberOfRowsInSection(0), 0);
    EXPECT_EQ(table.separatorStyle, platform::UITableViewCellSeparatorStyle::none);
    EXPECT_EQ(table.estimatedRowHeight, 0);
    EXPECT_EQ(table.backgroundColor()->alpha(), 0);

    // Every scroll is reported, also one made by the program.
    int scrolls = 0;
    list->scrollCallback = [&](platform::UIScrollView& scroll) {
        EXPECT_EQ(&scroll, &table);
        ++scrolls;
    };
    table.setContentOffset({0, 10});
    table.setContentOffset({0, 0});
    EXPECT_EQ(scrolls, 2);
}

TEST(PopMenuItemTest, ANewEntryIsAnEmptyAddWithTheBodyFont) {
    Swap::PopMenuItem item;
    EXPECT_TRUE(item.name.empty());
    EXPECT_EQ(item.type, Swap::PopMenuType::add);
    const auto body = Keelbase::ThemeFont::BodyMedium();
    EXPECT_EQ(item.tilteFont->pointSize(), body->pointSize());
    EXPECT_EQ(item.tilteFont->fontName(), body->fontName());
    EXPECT_DOUBLE_EQ(Swap::ArrowScale, 1.1666666666666667);
}

}  // namespace

#include "swap/ui/EXTitltleLabelCenterDataSoure.hpp"

namespace {

TEST(EXTitleCollectionViewCellTest, TheTitleIs25HighInTheMiddle) {
    auto cell = segmentedtitle::SegmentedTitleCell::make<Swap::EXTitleCollectionViewCell>();
    cell->titleLabel()->setText("Positions");
    cell->setFrame({0, 0, 80, 44});
    cell->layoutIfNeeded();
    EXPECT_EQ(cell->titleLabel()->frame().minY(), 9.5);
    EXPECT_EQ(cell->titleLabel()->frame().height(), 25);

    auto bar = segmentedtitle::SegmentedTitleView::create({0, 0, 375, 44});
    auto source = std::make_shared<Swap::EXTitltleLabelCenterDataSoure>();
    source->titles = {"One", "Two"};
    bar->setDataSource(source);
    bar->reloadData();
    ASSERT_EQ(bar->cells().size(), 2u);
    EXPECT_TRUE(std::dynamic_pointer_cast<Swap::EXTitleCollectionViewCell>(bar->cells()[0]));
}

}  // namespace

#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/ui/presenter/EXUIDatasource.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "swap/info/EXSTransactionEmptyTC.hpp"
#include "tests/support/ColorCompare.hpp"

namespace {

TEST(EXSTransactionEmptyTCTest, TheLineSitsCentredTenPointsUnderThePicture) {
    auto cell = std::make_shared<Swap::EXSTransactionEmptyTC>(platform::UITableViewCellStyle::defaultStyle,
                                                              "EXTransactionEmptyTC");
    cell->setFrame({0, 0, 375, 300});
    cell->layoutIfNeeded();
    EXPECT_EQ(cell->imgV()->image(), Keelbase::EXUIDatasource::shared().emptyImage);
    EXPECT_EQ(cell->imgV()->frame().midX(), 187.5);
    EXPECT_EQ(cell->label()->frame(), (platform::CGRect{0, cell->imgV()->frame().maxY() + 10, 375, 17}));
    EXPECT_EQ(cell->label()->textAlignment(), platform::NSTextAlignment::center);
    EXPECT_EQ(cell->selectionStyle, platform::UITableViewCellSelectionStyle::none);
    EXPECT_TRUE(testsupport::sameColor(cell->backgroundColor(), Keelbase::UIColorEx().bBg1()));
    cell->clickLabel();
}

}  // namespace
