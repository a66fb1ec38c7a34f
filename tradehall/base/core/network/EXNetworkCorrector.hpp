#pragma once

#include <map>
#include <string>
#include <vector>

#include "libs/rx/Disposable.hpp"
#include "libs/rx/DisposeBag.hpp"

namespace Tradehall {

// The automatic line corrector's state. It has no operations of its own; the
// line switching screen stops it (`aborting`) while the user chooses lines.
struct EXNetworkCorrector {
    int retryCount = 0;
    int retryInterval = 0;
    int differance = 0;
    std::vector<std::string> lines;
    std::vector<std::string> wslines;
    std::vector<std::string> currentResponds;
    std::vector<std::string> tmpResponds;
    int countTimes = 0;
    std::map<std::string, std::vector<std::string>> gatherInfo;
    std::map<std::string, std::string> averageInfo;
    rx::Disposable timerDisposable;
    rx::Disposable subscription;
    rx::DisposeBag disposeBag;
    bool aborting = false;

    ~EXNetworkCorrector() {
        timerDisposable.dispose();
        subscription.dispose();
    }
};

}  // namespace Tradehall
