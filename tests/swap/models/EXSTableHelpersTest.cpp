/*
 * Checks two table helpers: one registers cell classes under reuse identifiers, the other sets a
 * table's delegate, data source, background colour and separator style. Classes and identifiers
 * are paired by position, and an extra on either side is ignored. A helper object that doesn't
 * implement a table role leaves that role empty.
 */
#include "swap/models/EXSTableHelpers.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "platform/graphics/UIColor.hpp"
#include "platform/ui/UITableViewCell.hpp"

namespace {

using namespace platform;

// Two otherwise equal cell types, kept distinct so that a dynamic cast can tell which class an
// identifier produced.
class FirstCell : public UITableViewCell {
public:
    using UITableViewCell::UITableViewCell;
};
class SecondCell : public UITableViewCell {
public:
    using UITableViewCell::UITableViewCell;
};

struct Both : UITableViewDelegate, UITableViewDataSource {
    int numberOfRowsInSection(UITableView&, int) override { return 0; }
    UITableViewCellPtr cellForRowAtIndexPath(UITableView&, const NSIndexPath&) override { return nullptr; }
};
// The virtual destructor makes the type polymorphic, which a dynamic cast from it requires.
struct NotATableHelper {
    virtual ~NotATableHelper() = default;
};

TEST(EXSTableHelpers, RegistersEachClassUnderItsIdentifier) {
    auto table = UITableView::create({0, 0, 100, 100});
    // "unused" is the third identifier for two classes, so dequeuing it gives null.
    Swap::ext_RegistCell<FirstCell, SecondCell>(*table, {"first", "second", "unused"});
    EXPECT_TRUE(std::dynamic_pointer_cast<FirstCell>(table->dequeueReusableCell("first", NSIndexPath{0, 0})));
    EXPECT_TRUE(std::dynamic_pointer_cast<SecondCell>(table->dequeueReusableCell("second", NSIndexPath{1, 0})));
    EXPECT_FALSE(table->dequeueReusableCell("unused", NSIndexPath{2, 0}));
    // Fewer identifiers than classes: the class without one stays unregistered.
    auto other = UITableView::create({0, 0, 100, 100});
    Swap::ext_RegistCell<FirstCell, SecondCell>(*other, {"only"});
    EXPECT_TRUE(std::dynamic_pointer_cast<FirstCell>(other->dequeueReusableCell("only", NSIndexPath{0, 0})));
}

TEST(EXSTableHelpers, SetsOnlyWhatIsATablesDelegateOrSource) {
    auto table = UITableView::create({0, 0, 100, 100});
    auto both = std::make_shared<Both>();
    Swap::ext_SetTableView(*table, both, both, UIColor::redColor(), UITableViewCellSeparatorStyle::none);
    // The object has two bases at possibly different addresses, so each pointer is cast to its own
    // role before comparing.
    EXPECT_EQ(table->delegate().get(), static_cast<UITableViewDelegate*>(both.get()));
    EXPECT_EQ(table->dataSource().get(), static_cast<UITableViewDataSource*>(both.get()));
    EXPECT_EQ(*table->backgroundColor(), *UIColor::redColor());
    EXPECT_EQ(table->separatorStyle, UITableViewCellSeparatorStyle::none);
    auto stranger = std::make_shared<NotATableHelper>();
    // The table still holds the first helper here, so this call must clear both roles and not
    // merely skip them. The style is applied all the same.
    Swap::ext_SetTableView(*table, stranger, stranger, UIColor::whiteColor(),
                           UITableViewCellSeparatorStyle::singleLine);
    EXPECT_FALSE(table->delegate());
    EXPECT_FALSE(table->dataSource());
    EXPECT_EQ(table->separatorStyle, UITableViewCellSeparatorStyle::singleLine);
}

}  // namespace
