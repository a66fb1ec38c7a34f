#pragma once

#include <memory>
#include <string>

#include "platform/ui/UIView.hpp"

namespace platform {
class UIButton;
class UILabel;
}  // namespace platform

namespace Tradehall {

// The home ranking sizes: tab bar, column header, row, more footer.
struct EXHomeRankSizes {
    static constexpr double kTabBar = 72;
    static constexpr double kHeader = 22;
    static constexpr double kRow = 56;
    static constexpr double kFooter = 40;
};

// The three column titles over a ranking list.
struct EXHomeSectionEntity {
    std::string leftname;
    std::string rightname;
    std::string middlename;
};

// The column header of a ranking list: pair, last price, change.
class EXHomeSectionView : public platform::UIView {
public:
    static constexpr double kHeight = 22;
    static std::shared_ptr<EXHomeSectionView> create();

    std::shared_ptr<platform::UILabel> leftLabel;
    std::shared_ptr<platform::UILabel> middleLabel;
    std::shared_ptr<platform::UILabel> rightLabel;

    void setTitles(const EXHomeSectionEntity& entity);
    // The ranking pages' titles, from the text tables.
    static EXHomeSectionEntity rankingTitles();
    // The turnover page's: the coin, its price in the user's fiat currency and
    // its day's turnover in BTC.
    static EXHomeSectionEntity dealTitles();
    void layoutSubviews() override;

private:
    void build();
};

// The footer under a ranking list with its "see more" button; 40 high while
// visible, 0 (and nothing shown) while not.
class EXHomeRankMoreFooterView : public platform::UIView {
public:
    static constexpr const char* didClickedNotification = "EXHomeRankMoreFooterView.didClickedNotification";
    static constexpr double kHeight = 40;
    static std::shared_ptr<EXHomeRankMoreFooterView> create();

    bool isVisible = false;
    // The key of the list the footer closes.
    std::string key;
    std::shared_ptr<platform::UIButton> moreBtn;

    platform::CGSize intrinsicContentSize() const override;
    void layoutSubviews() override;

private:
    void build();
};

}  // namespace Tradehall
