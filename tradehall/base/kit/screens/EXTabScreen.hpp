#pragma once

#include <string>
#include <utility>

#include "tradehall/base/kit/screens/BaseVC.hpp"

namespace Tradehall {

// A tab's screen until its feature builds it out: the tab's title over the
// themed background. Each tab has its own class, so that tabs are told apart
// by what they hold, never by position.
class EXTabScreen : public BaseVC {
public:
    explicit EXTabScreen(std::string title) { setTitle(std::move(title)); }
    void viewDidLoad() override;
};

}  // namespace Tradehall
