#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/UIView.hpp"
#include "tradehall/base/config/RegionEntity.hpp"
#include "tradehall/base/models/EXAccountType.hpp"
#include "tradehall/base/models/EXAppMarketModel.hpp"
#include "tradehall/base/navigation/EXTradeCmdProtocal.hpp"
#include "tradehall/base/placeholders/EXStandInVC.hpp"
#include "tradehall/base/safety/EXOTCSafetyCheckVm.hpp"

namespace Tradehall {

// Screens of features that are not built yet: each an empty screen of the
// class the shell opens, under its translated title and a back button,
// holding only the fields its callers set, so that where a jump landed can be
// seen and left. Those made "from a storyboard" are plain constructions.

#define TRADEHALL_PLACEHOLDER(Name, TitleKey, Fields)                              \
    class Name : public EXStandInVC {                                              \
    public:                                                                        \
        Name() : EXStandInVC(TitleKey) {}                                          \
        static std::shared_ptr<Name> create() { return std::make_shared<Name>(); } \
        Fields                                                                     \
    };

#define TRADEHALL_NO_FIELDS

// The deposit and withdrawal history; `historyScene` is a journal scene key.

// The region currently chosen for phone numbers.
class RegionManager {
public:
    static RegionManager& shared();
    std::optional<RegionEntity> regionEntity;
};

#undef TRADEHALL_NO_FIELDS
#undef TRADEHALL_PLACEHOLDER

}  // namespace Tradehall
