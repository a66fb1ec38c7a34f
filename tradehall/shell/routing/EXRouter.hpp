#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/UIViewController.hpp"

namespace Tradehall {

// A navigation request. The application has one kind: a contract's K-line
// detail, carrying the contract id.
struct Navigation {
    enum class Kind { slContractDetail };
    Kind kind = Kind::slContractDetail;
    std::string contractId;
};

// The navigation table: makes the screen for a request and shows it.
class AppNavigation {
public:
    virtual ~AppNavigation() = default;
    virtual std::shared_ptr<platform::UIViewController> makeScreen(const Navigation& request) = 0;
    virtual void showScreen(const Navigation& request, platform::UIViewController& from,
                            const std::shared_ptr<platform::UIViewController>& to) = 0;
};

// The application's table: the contract detail is pushed on the origin's
// navigation controller.
class EXPushAppNavigation : public AppNavigation {
public:
    std::shared_ptr<platform::UIViewController> makeScreen(const Navigation& request) override;
    void showScreen(const Navigation& request, platform::UIViewController& from,
                    const std::shared_ptr<platform::UIViewController>& to) override;
};

// The one router of the run.
class DefaultRouter {
public:
    void setupAppNavigation(std::shared_ptr<AppNavigation> table) { appNavigation_ = std::move(table); }
    // Without a table nothing happens and no observer is told.
    void navigate(const Navigation& request, platform::UIViewController& from);
    void didNavigate(std::function<void(const Navigation&)> block) { didNavigateBlocks_.push_back(std::move(block)); }
    const std::shared_ptr<AppNavigation>& appNavigation() const { return appNavigation_; }

private:
    std::shared_ptr<AppNavigation> appNavigation_;
    std::vector<std::function<void(const Navigation&)>> didNavigateBlocks_;
};

DefaultRouter& router();

// Internal links "trovane://home/<path>?<query>": the market tab, the
// contract tab or a contract's detail. Anything else is ignored.
class EXRouterHandler {
public:
    static EXRouterHandler& shared();
    // The top screen when the previous accepted link finished.
    std::shared_ptr<platform::UIViewController> lastVc;
    void route(const std::string& link);
};

}  // namespace Tradehall
