#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "libs/rx/DisposeBag.hpp"
#include "tradehall/staking/EXPosHomeModels.hpp"

namespace Tradehall {

// The staking home's two requests: the configuration, then every project.
class EXPosHomeVM : public std::enable_shared_from_this<EXPosHomeVM> {
public:
    static std::shared_ptr<EXPosHomeVM> create() { return std::make_shared<EXPosHomeVM>(); }
    rx::DisposeBag disposBag;
    void loadHomeIndex(std::function<void(const EXPosHomeTypesEntity&)> success);
    void loadProjectList(std::function<void(const std::vector<EXPosHomeProjectEntity>&)> success);
};

}  // namespace Tradehall
