#pragma once

#include <memory>
#include <string>

#include "tradehall/base/screens/NavCustomVC.hpp"

namespace Tradehall {

// A pushed screen of a feature that is not built yet: the translated title of
// `titleKey` in the bar every pushed screen has, whose back button returns to
// where the user came from.
class EXStandInVC : public NavCustomVC {
public:
    explicit EXStandInVC(std::string titleKey);
    const std::string& titleKey() const { return titleKey_; }
    void setNavCustomV() override;

private:
    std::string titleKey_;
};

}  // namespace Tradehall
