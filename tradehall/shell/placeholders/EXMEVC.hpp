#pragma once

#include <memory>

#include "tradehall/placeholders/EXStandInVC.hpp"

namespace platform {
class UIButton;
}  // namespace platform

namespace Tradehall {

// The profile until the profile feature builds it out: its title and one
// menu row, customer service, which opens support.
class EXMEVC : public EXStandInVC {
public:
    EXMEVC();
    static std::shared_ptr<EXMEVC> create() { return std::make_shared<EXMEVC>(); }

    std::shared_ptr<platform::UIButton> onlineServiceRow;

    void viewDidLoad() override;
};

}  // namespace Tradehall
