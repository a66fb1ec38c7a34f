#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/lists/EXEmptyDataSet.hpp"
#include "keelbase/ui/presenter/EXUIDatasource.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/ui/UITableView.hpp"
#include "platform/ui/UIViewController.hpp"
#include "platform/ui/UIWindow.hpp"

using namespace platform;
using Keelbase::EXEmptyDataSetAttributes;
using Keelbase::EXUIDatasource;
using Key = Keelbase::EXEmptyDataSetAttributeKeyType;

namespace {

// A list screen that takes the kit's answers as they are.
class ListScreen : public UIViewController, public UITableViewDataSource, public Keelbase::EXEmptyDataSetable {
public:
    int rows = 0;
    int numberOfRowsInSection(UITableView&, int) override { return rows; }
    UITableViewCellPtr cellForRowAtIndexPath(UITableView&, const NSIndexPath&) override {
        return UITableViewCell::create();
    }
};

// A screen that answers the offset itself.
class OwnOffsetScreen : public ListScreen {
public:
    CGFloat verticalOffsetForEmptyDataSet(UIScrollView&) override { return 40; }
};

struct EmptyDataFixture : testing::Test {
    std::shared_ptr<UIWindow> window = UIWindow::create({0, 0, 375, 812});
    std::shared_ptr<UITableView> table = UITableView::create({0, 0, 375, 600});
    std::shared_ptr<UIImage> emptyImage = UIImage::imageWithColor(UIColor::grayColor(), {80, 80});

    void SetUp() override {
        EXUIDatasource::shared().common_tip_nodata = "No records";
        EXUIDatasource::shared().emptyImage = emptyImage;
        window->addSubview(table);
        window->makeKeyAndVisible();
    }

    template <typename Screen = ListScreen>
    std::shared_ptr<Screen> attach(Keelbase::EXEmptyDataSetable::AttributeBlock block = {}) {
        auto screen = std::make_shared<Screen>();
        table->setDataSource(std::static_pointer_cast<UITableViewDataSource>(screen));
        screen->exEmptyDataSet(*table, std::move(block));
        return screen;
    }
};

}  // namespace

// Each override and its fallback when absent or of another type.
TEST_F(EmptyDataFixture, AnswersTakeTheListsOverridesKeyByKey) {
    auto customFont = UIFont::systemFontOfSize(20);
    auto customImage = UIImage::imageWithColor(UIColor::redColor(), {10, 10});
    struct Case {
        const char* name;
        EXEmptyDataSetAttributes attributes;
        bool fromKline;
        std::string text;
        std::shared_ptr<UIFont> font;  // null: the theme's secondary regular
        std::string colorKey;          // empty: the given colour (green)
        std::shared_ptr<UIImage> image;
        CGFloat offset;
        bool allowScroll;
    };
    const std::vector<Case> cases = {
        {"no attributes", {}, false, "No records", nullptr, "label.colorDark", emptyImage, -135, true},
        {"a K-line list", {}, true, "No records", nullptr, "kline.labelcolorDark", emptyImage, -135, true},
        {"every key given",
         {{Key::tipStr, std::string("Empty")},
          {Key::tipFont, customFont},
          {Key::tipColor, UIColor::greenColor()},
          {Key::tipImage, customImage},
          {Key::verticalOffset, CGFloat{0}},
          {Key::allowScroll, false}},
         true,
         "Empty",
         customFont,
         "",
         customImage,
         0,
         false},
        {"wrong types fall back",
         {{Key::tipStr, 42},
          {Key::tipFont, std::string("font")},
          {Key::tipColor, 1.0},
          {Key::tipImage, std::string("image")},
          {Key::verticalOffset, std::string("10")},
          {Key::allowScroll, 0}},
         false,
         "No records",
         nullptr,
         "label.colorDark",
         emptyImage,
         -135,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto screen = attach([&] { return c.attributes; });
        Keelbase::setFromKline(*table, c.fromKline);
        auto description = screen->descriptionForEmptyDataSet(*table);
        ASSERT_TRUE(description);
        EXPECT_EQ(description->string(), c.text);
        const auto attributes = description->attributesAtIndex(0);
        const auto font = c.font ? c.font : Keelbase::ThemeFont::SecondaryRegular();
        EXPECT_EQ(*attributes.font, *font);
        const auto color = c.colorKey.empty() ? UIColor::greenColor() : Keelbase::themeColor(c.colorKey);
        EXPECT_EQ(*attributes.foregroundColor, *color);
        EXPECT_EQ(screen->imageForEmptyDataSet(*table), c.image);
        EXPECT_DOUBLE_EQ(screen->verticalOffsetForEmptyDataSet(*table), c.offset);
        EXPECT_EQ(screen->emptyDataSetShouldAllowScroll(*table), c.allowScroll);
    }
}

TEST_F(EmptyDataFixture, DescriptionStylesTheWholeTextIncludingCharactersOutsideTheBasicPlane) {
    auto screen = attach([] { return EXEmptyDataSetAttributes{{Key::tipStr, std::string("No data 🚀🚀 yet")}}; });
    auto description = screen->descriptionForEmptyDataSet(*table);
    NSRange run{};
    const auto attributes = description->attributesAtIndex(description->length() - 1, &run);
    EXPECT_EQ(run.location, 0u);
    EXPECT_EQ(run.length, description->length());
    EXPECT_EQ(description->length(), 16u);  // two surrogate pairs
    EXPECT_TRUE(attributes.font);
    EXPECT_TRUE(attributes.foregroundColor);
}

TEST_F(EmptyDataFixture, EmptyListShowsThePlaceholderAboveCentreAndStillScrolls) {
    auto screen = attach();
    table->reloadData();
    auto placeholder = emptydata::emptyDataSetView(*table);
    ASSERT_TRUE(placeholder);
    EXPECT_EQ(placeholder->imageView()->image(), emptyImage);
    EXPECT_EQ(placeholder->detailLabel()->text(), "No records");
    const CGRect content = placeholder->contentView()->frame();
    EXPECT_DOUBLE_EQ(content.origin.y + content.size.height / 2, 300 - 135);
    EXPECT_TRUE(table->isScrollEnabled());
    // The kit answers no title and no button: the package leaves them out.
    EXPECT_EQ(placeholder->contentView()->subviews().size(), 2u);

    // The list holds its screen weakly: once the screen is gone, nothing answers.
    screen.reset();
    table->reloadData();
    EXPECT_FALSE(emptydata::isEmptyDataSetVisible(*table));
}

TEST_F(EmptyDataFixture, LaterChangesToTheDictionaryReachTheNextQuestion) {
    auto screen = attach([] { return EXEmptyDataSetAttributes{{Key::allowScroll, false}}; });
    table->reloadData();
    EXPECT_FALSE(table->isScrollEnabled());
    auto dict = Keelbase::exemptyAttributeDict(*table);
    ASSERT_TRUE(dict);
    (*dict)[Key::allowScroll] = true;
    (*dict)[Key::verticalOffset] = CGFloat{0};
    Keelbase::setExemptyAttributeDict(*table, dict);
    table->reloadData();
    EXPECT_TRUE(table->isScrollEnabled());
    const CGRect content = emptydata::emptyDataSetView(*table)->contentView()->frame();
    EXPECT_DOUBLE_EQ(content.origin.y + content.size.height / 2, 300);

    // Without a block the list's dictionary goes.
    screen->exEmptyDataSet(*table);
    EXPECT_FALSE(Keelbase::exemptyAttributeDict(*table));
}

TEST_F(EmptyDataFixture, ScreensOverrideSingleAnswersAndKeepTheRest) {
    auto screen = attach<OwnOffsetScreen>();
    table->reloadData();
    const CGRect content = emptydata::emptyDataSetView(*table)->contentView()->frame();
    EXPECT_DOUBLE_EQ(content.origin.y + content.size.height / 2, 300 + 40);
    EXPECT_EQ(emptydata::emptyDataSetView(*table)->detailLabel()->text(), "No records");
    screen->rows = 1;
    table->reloadData();
    EXPECT_FALSE(emptydata::isEmptyDataSetVisible(*table));
}

TEST_F(EmptyDataFixture, StoredValuesOfAnotherKindReadAsAbsent) {
    table->associatedObject("Keelbase.exemptyAttributeDict") = std::string("not a dictionary");
    EXPECT_FALSE(Keelbase::exemptyAttributeDict(*table));
    table->associatedObject("Keelbase.fromKline") = 1;
    EXPECT_FALSE(Keelbase::fromKline(*table));
    Keelbase::setFromKline(*table, true);
    EXPECT_TRUE(Keelbase::fromKline(*table));
}

namespace {

// A list's rows with no screen answering for its placeholder.
class BareRows : public UITableViewDataSource {
public:
    int numberOfRowsInSection(UITableView&, int) override { return 0; }
    UITableViewCellPtr cellForRowAtIndexPath(UITableView&, const NSIndexPath&) override {
        return UITableViewCell::create();
    }
};

}  // namespace

// A list told its load says it though no screen answers for its placeholder:
// a failed load with its retry, "No records" once answered, nothing while
// awaited.
TEST_F(EmptyDataFixture, AListToldItsLoadSaysItWithNoScreenAnsweringForIt) {
    auto rows = std::make_shared<BareRows>();
    table->setDataSource(std::static_pointer_cast<UITableViewDataSource>(rows));
    int retries = 0;
    Keelbase::setListLoad(*table, Keelbase::EXListLoad::failed, [&] { ++retries; });
    table->reloadData();
    auto placeholder = emptydata::emptyDataSetView(*table);
    ASSERT_TRUE(placeholder) << "a failed load is said";
    EXPECT_NE(placeholder->detailLabel()->text(), "No records");
    EXPECT_TRUE(Keelbase::retryListLoad(*table));
    EXPECT_EQ(retries, 1);

    Keelbase::setListLoad(*table, Keelbase::EXListLoad::answered);
    table->reloadData();
    placeholder = emptydata::emptyDataSetView(*table);
    ASSERT_TRUE(placeholder);
    EXPECT_EQ(placeholder->detailLabel()->text(), "No records");

    Keelbase::setListLoad(*table, Keelbase::EXListLoad::awaited);
    table->reloadData();
    EXPECT_FALSE(emptydata::isEmptyDataSetVisible(*table));
}
