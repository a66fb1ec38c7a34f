#pragma once

#include <string>

namespace Tradehall {

// Notes the first serious failure of the API link in a run and logs the line
// in use. Raised from the main thread only.
class EXLinkAlarm {
public:
    static EXLinkAlarm& shared();
    void startWatching();
    // The last line logged (tests).
    const std::string& lastLoggedLine() const { return logged_; }

    bool isWorking = false;
    int linkIdx = 0;

private:
    std::string logged_;
};

// The same for the market-stream link.
class EXWsAlarm {
public:
    static EXWsAlarm& shared();
    void startWatching();
    const std::string& lastLoggedLine() const { return logged_; }

    bool isWorking = false;
    int linkIdx = 0;

private:
    std::string logged_;
};

}  // namespace Tradehall
