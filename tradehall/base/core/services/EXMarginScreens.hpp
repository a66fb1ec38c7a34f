#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Seam.hpp"

namespace platform {
class UIViewController;
}  // namespace platform

namespace Tradehall {

class EXAssetBaseVc;
struct EXCommonAssetModel;

// What the asset screens open of the margin screens, which build on them.
// The shell hands in the margin feature's; a call before it does stops the run.
class EXMarginScreens {
public:
    virtual ~EXMarginScreens() = default;
    // The assets tab's margin page.
    virtual std::shared_ptr<EXAssetBaseVc> makeAssetsPage(const EXCommonAssetModel& model) = 0;
    // One pair's transfers of one coin; none where they are not offered.
    virtual std::shared_ptr<platform::UIViewController> makeTransferRecords(const std::string& symbol,
                                                                            const std::string& coinName) = 0;
    // The pair search whose chosen pair goes on to a transfer; none where margin is not offered.
    virtual std::shared_ptr<platform::UIViewController> makeTransferPairSearch() = 0;
    // Whether money may move into margin only once its agreement, still
    // unanswered, is accepted.
    virtual bool marginAgreementDue() = 0;
    // Asks for the margin agreement while it is due: `accepted` runs after
    // its confirm, `declined` after its cancel.
    virtual void askMarginAgreement(std::function<void()> accepted, std::function<void()> declined) = 0;

    static EXMarginScreens& shared();
    // Hands in the implementation (null: none); returns the one it replaces.
    static std::shared_ptr<EXMarginScreens> install(std::shared_ptr<EXMarginScreens> screens);
};

using ScopedMarginScreens = platform::ScopedSeam<EXMarginScreens>;

}  // namespace Tradehall
