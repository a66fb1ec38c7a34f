#pragma once

#include <memory>
#include <utility>

#include "keelbase/ui/screens/ScreenBase.hpp"

namespace Swap {

// The root of the contract screens: the kit's screen base with a data hook.
class EXSBaseVC : public Keelbase::ScreenBase {
public:
    template <typename Screen = EXSBaseVC, typename... Args>
    static std::shared_ptr<Screen> create(Args&&... args) {
        return std::make_shared<Screen>(std::forward<Args>(args)...);
    }
    ~EXSBaseVC() override;

    virtual void setDatas() {}
};

}  // namespace Swap
