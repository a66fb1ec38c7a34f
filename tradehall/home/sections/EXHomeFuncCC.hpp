#pragma once

#include <memory>

#include "platform/ui/UICollectionView.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/base/core/market/EXHomeIndexModel.hpp"

namespace Tradehall {

// One quick entry: a round icon with its name under it. An item without a
// type is a blank slot. Its collection handles the taps.
class EXHomeFuncCC : public platform::UICollectionViewCell {
public:
    static constexpr const char* kIdentifier = "EXHomeFuncCC";
    static constexpr const char* kPlaceholder = "home_icon_quickentry_occupationmap";

    explicit EXHomeFuncCC(const platform::CGRect& frame = platform::CGRect{});

    std::shared_ptr<platform::UIView> imgBgV;
    std::shared_ptr<platform::UIImageView> imgV;
    std::shared_ptr<platform::UILabel> nameLabel;

    void configure(const CmsAppDataItem& item);
};

}  // namespace Tradehall
