#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/Geometry.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/text/NSAttributedString.hpp"
#include "platform/ui/UITableView.hpp"
#include "platform/ui/UIView.hpp"

namespace platform {
class CALayer;
class CATextLayer;
class UIImageView;
}  // namespace platform

namespace Swap {

// The framework's left margin.
extern const platform::CGFloat N_MARGIN_LEFT;

class YDMenu;

struct YDMenuIndex {
    int column = 0;
    int row = 0;
    // -1: the choice is a row of the column's list.
    int item = -1;
    bool operator==(const YDMenuIndex&) const = default;
};

// The menu's columns, each a list of row titles; a column's first title is
// its heading until something is chosen.
class YDMenuDataSource {
public:
    virtual ~YDMenuDataSource() = default;
    virtual std::vector<std::vector<std::string>> menuTitles(YDMenu& menu) = 0;
    // Second-level entries under a row; none by default.
    virtual int numberOfItemsInRow(YDMenu& /*menu*/, int /*column*/, int /*row*/) { return 0; }
};

class YDMenuDelegate {
public:
    virtual ~YDMenuDelegate() = default;
    virtual void didSelectRowAtIndexPath(YDMenu& menu, const YDMenuIndex& index) = 0;
};

// A filter bar with one heading per column. Tapping a heading dims the screen
// below the bar and drops that column's choices under it; a choice becomes
// the heading, closes the list and is told to the delegate. The bar needs a
// superview before a list opens: the dimming and the list go there.
class YDMenu : public platform::UIView,
               public platform::UITableViewDataSource,
               public platform::UITableViewDelegate {
public:
    using Index = YDMenuIndex;

    static std::shared_ptr<YDMenu> create(platform::CGPoint origin, platform::CGFloat width,
                                          platform::CGFloat menuheight);
    YDMenu(platform::CGPoint origin, platform::CGFloat width, platform::CGFloat menuheight);

    std::weak_ptr<YDMenuDelegate> delegate;
    std::shared_ptr<YDMenuDataSource> dataSource() const { return dataSource_.lock(); }
    // A different, present data source builds the headings.
    void setDataSource(const std::shared_ptr<YDMenuDataSource>& dataSource);

    platform::UIColorPtr textColor;
    platform::UIColorPtr cellBgColor;
    platform::UIColorPtr selectedTextColor;
    platform::UIColorPtr detailTextColor;
    platform::UIColorPtr indicatorColor;
    platform::CGFloat detailTextFontSize = 12;
    platform::UIColorPtr separatorColor;
    platform::CGFloat titleFontSize = 14;
    platform::CGFloat fontSize = 16;
    platform::CGFloat tableViewHeight = 240;
    platform::CGFloat cellHeight = 60;
    static constexpr platform::CGFloat imageWH = 16;
    platform::NSTextAlignment textAligment = platform::NSTextAlignment::left;
    platform::NSTextAlignment menuTitleAligment = platform::NSTextAlignment::center;
    bool isSingleColumn = false;

    platform::CGPoint menuOrigin;
    platform::CGFloat menuHeight;
    int numberOfColumn() const { return numberOfColumn_; }
    bool isShow() const { return isShow_; }
    int currentSelectedColumn() const { return currentSelectedColumn_; }
    const std::vector<int>& currentSelectedRows() const { return currentSelectedRows_; }
    const std::vector<std::shared_ptr<platform::CATextLayer>>& currentTitleLayers() const {
        return currentTitleLayers_;
    }
    const std::vector<std::shared_ptr<platform::UIImageView>>& currentIndicatorLayers() const {
        return currentIndicatorLayers_;
    }

    const std::shared_ptr<platform::UIView>& selectedView();
    const std::shared_ptr<platform::UIView>& backGroundView();
    const std::shared_ptr<platform::UITableView>& leftTableView();
    const std::shared_ptr<platform::UITableView>& rightTableView();
    const std::shared_ptr<platform::UIView>& bottomLine();

    // Chooses from code. An index outside the titles, or a second-level one,
    // is a programming error and stops the program.
    void selectedAtIndex(const Index& index);
    // The bar's tap at `point` (in the bar).
    void menuTapped(platform::CGPoint point);
    // The dimmed area's tap: closes the open list.
    void backTapped();

    int numberOfRowsInSection(platform::UITableView& table, int section) override;
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath&) override {
        return cellHeight;
    }
    void didSelectRowAtIndexPath(platform::UITableView& table, const platform::NSIndexPath& indexPath) override;

    // The heading text's size: the system font of `titleFontSize` within 280
    // points, the width rounded up plus 2.
    platform::CGSize calculateStringSize(const std::string& text) const;

private:
    void build();
    void didSetDataSource(YDMenuDataSource& ds);
    void layoutTitle(std::size_t column, bool open);
    void animateIndicator(std::size_t column, bool open);
    void openColumn(int column);
    void showList();
    void closeList();
    std::vector<std::string> titlesOf(int column);
    platform::CGFloat columnWidth() const;

    std::weak_ptr<YDMenuDataSource> dataSource_;
    std::vector<std::vector<std::string>> titles_;
    int numberOfColumn_ = 0;
    bool isShow_ = false;
    int currentSelectedColumn_ = -1;
    std::vector<int> currentSelectedRows_;
    std::vector<std::shared_ptr<platform::CATextLayer>> currentTitleLayers_;
    std::vector<std::shared_ptr<platform::UIImageView>> currentIndicatorLayers_;
    std::vector<std::shared_ptr<platform::CALayer>> currentBgLayers_;
    std::shared_ptr<platform::UIView> selectedView_;
    std::shared_ptr<platform::UIView> backGroundView_;
    std::shared_ptr<platform::UITableView> leftTableView_;
    std::shared_ptr<platform::UITableView> rightTableView_;
    std::shared_ptr<platform::UIView> bottomLine_;
};

}  // namespace Swap
