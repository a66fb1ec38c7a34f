#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/QuietSeams.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"

namespace toolstest {

// Records what the tools ask of the screens and answers as the test sets.
class FakeBusinessToolsUI final : public Tradehall::QuietBusinessToolsUI {
public:
    // Login forms asked for, in order; while `holdPresentation` the last
    // one's completion waits in `pending`, else it runs at once.
    std::vector<Tradehall::EXLoginForm> forms;
    bool holdPresentation = false;
    std::function<void()> pending;
    std::string biometry = "0";
    std::optional<bool> onAssets;
    std::vector<int> selected;
    int progressShows = 0, progressHides = 0, dismissals = 0, pops = 0, rootResets = 0;

    void showProgress() override { ++progressShows; }
    void hideProgress() override { ++progressHides; }
    void presentLoginForm(Tradehall::EXLoginForm form, std::function<void()> presented) override {
        forms.push_back(form);
        if (holdPresentation) {
            pending = std::move(presented);
        } else {
            presented();
        }
    }
    std::string biometryType() override { return biometry; }
    void dismissInnermostPresented() override { ++dismissals; }
    std::optional<bool> selectedTabIsAssets() override { return onAssets; }
    void selectTab(int index) override { selected.push_back(index); }
    void popRootToRoot() override { ++pops; }
    void resetRootViewController() override { ++rootResets; }
};

// Hands a fake in for as long as it lives.
struct ScopedFakeTools {
    std::shared_ptr<FakeBusinessToolsUI> ui = std::make_shared<FakeBusinessToolsUI>();
    Tradehall::ScopedBusinessToolsUI scope{ui};
};

}  // namespace toolstest
