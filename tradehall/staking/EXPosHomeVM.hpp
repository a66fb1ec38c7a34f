#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "libs/rx/DisposeBag.hpp"
#include "tradehall/staking/EXPosHomeModels.hpp"

namespace Tradehall {

// The staking home's two requests: the configuration, then every project;
// `failed` follows one that brought no answer.
class EXPosHomeVM : public std::enable_shared_from_this<EXPosHomeVM> {
public:
    static std::shared_ptr<EXPosHomeVM> create() { return std::make_shared<EXPosHomeVM>(); }
    rx::DisposeBag disposBag;
    void loadHomeIndex(std::function<void(const EXPosHomeTypesEntity&)> success, std::function<void()> failed = {});
    void loadProjectList(std::function<void(const std::vector<EXPosHomeProjectEntity>&)> success,
                         std::function<void()> failed = {});
};

}  // namespace Tradehall
