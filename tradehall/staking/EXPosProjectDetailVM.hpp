#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "libs/rx/DisposeBag.hpp"
#include "libs/rx/Error.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/staking/EXPosDetailModels.hpp"

namespace Tradehall {

// One row of a staking detail table; "cellKey" names its kind.
using EXPosRow = std::map<std::string, std::string>;

// The requests of both staking details and the rows they show.
class EXPosProjectDetailVM : public std::enable_shared_from_this<EXPosProjectDetailVM> {
public:
    static std::shared_ptr<EXPosProjectDetailVM> create() { return std::make_shared<EXPosProjectDetailVM>(); }

    rx::DisposeBag disposBag;

    // Fetches a project's record (the protocol or the position record); the
    // failure closure is optional, the network layer reports the failure.
    template <typename Record>
    // `quiet`: behind a shown page, with no loading cover.
    void loadProjectInfo(const std::string& projectId, std::function<void(const Record&)> success,
                         std::function<void(const rx::Error&)> failure = {}, bool quiet = false) {
        if (quiet) NetWorkService<AppAPIEndPoint>::shared()->plugin->needLoading = false;
        disposBag.insert(mapModel<Record>(NetWorkService<AppAPIEndPoint>::shared()->request(
                                              AppAPIEndPoint::freeStaking_projectInfo(projectId)))
                             .subscribe([success = std::move(success)](const Record& record) { success(record); },
                                        [failure = std::move(failure)](const rx::Error& error) {
                                            if (failure) failure(error);
                                        }));
    }

    // The application to a project with the amount exactly as typed, to be
    // run by the screen's money action. The amount and project are the
    // caller's own, never a holder shared between screens.
    static rx::Single<CommonStringModel> applyProject(const std::string& amount, const std::string& projectId);
    // The row the application is sent by, and its action's concern taken from.
    static const Keelbase::ApiRow& applyRow();

    static std::vector<EXPosRow> projectRows(const EXPosDetailProtocolEnity& enity);
    static std::vector<EXPosRow> positionRows(const EXPosDetailPostionEnity& enity);
    // The rows' fixed heights by kind, shared by both tables.
    static double heightOf(const EXPosRow& row);
    static std::string cellKeyOf(const EXPosRow& row);
};

}  // namespace Tradehall
