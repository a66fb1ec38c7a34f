#pragma once

#include <memory>

#include "platform/ui/UIView.hpp"
#include "tradehall/base/core/market/EXHomeIndexModel.hpp"
#include "tradehall/base/kit/views/base/EXBaseCell.hpp"

namespace platform {
class UIImageView;
class UILabel;
}  // namespace platform

namespace Tradehall {

// Opens a tile's item from the screen that shows it; an item without a
// type, or a tile on no screen, opens nothing.
void openFunctionItem(const platform::UIView& tile, const CmsAppDataItem& item);

// The large function tile: title, detail and a picture on its right.
class EXHomeFuncOneView : public platform::UIView {
public:
    static std::shared_ptr<EXHomeFuncOneView> create();

    std::shared_ptr<platform::UIView> backView;
    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::UILabel> detailTitleLabel;
    std::shared_ptr<platform::UIImageView> imgV;
    CmsAppDataItem itemModel;

    // Shows the item: its title, its subhead as the detail, its picture.
    void setItem(const CmsAppDataItem& item);
    void clickView() { openFunctionItem(*this, itemModel); }
    void layoutSubviews() override;

private:
    void build();
};

// The small function tile: an icon and a one-line title.
class EXHomeFuncOtherView : public platform::UIView {
public:
    static std::shared_ptr<EXHomeFuncOtherView> create();

    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::UIImageView> imgV;
    CmsAppDataItem itemModel;

    void setItem(const CmsAppDataItem& item);
    void clickView() { openFunctionItem(*this, itemModel); }
    void layoutSubviews() override;

private:
    void build();
};

// One large tile beside two stacked small ones above a 10-point band; the
// tiles stay hidden until a caller shows them.
class EXHomeFuncThreeAllView : public platform::UIView {
public:
    static std::shared_ptr<EXHomeFuncThreeAllView> create();

    std::shared_ptr<EXHomeFuncOneView> oneView;
    std::shared_ptr<EXHomeFuncOtherView> twoView;
    std::shared_ptr<EXHomeFuncOtherView> threeView;
    std::shared_ptr<platform::UIView> bottomLineV;
    void layoutSubviews() override;

private:
    void build();
};

// The same three tiles as a home row; the home table registers it and
// places no row of it.
class EXOneByTwoCell : public EXBaseCell {
public:
    using EXBaseCell::EXBaseCell;
    std::shared_ptr<EXHomeFuncThreeAllView> tiles;
    void layoutSubviews() override;

protected:
    void onCreate() override;
};

}  // namespace Tradehall
