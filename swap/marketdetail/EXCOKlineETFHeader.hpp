#pragma once

#include <memory>

#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIView.hpp"

namespace Swap {

// The 28-point funding bar under the contract ticker: a rounded box with an
// icon and a title and value on the left, and a title and value anchored to
// the right edge. The screen writes the texts.
class EXCOKlineETFHeader : public platform::UIView {
public:
    static constexpr double kHeight = 28;
    static std::shared_ptr<EXCOKlineETFHeader> create(const platform::CGRect& frame = {});
    explicit EXCOKlineETFHeader(const platform::CGRect& frame);

    std::shared_ptr<platform::UIView> bg;
    std::shared_ptr<platform::UIImageView> iconImg;
    std::shared_ptr<platform::UILabel> fundingTitle, fundingRate, netValueTitle, netValue;

private:
    void build();
};

}  // namespace Swap
