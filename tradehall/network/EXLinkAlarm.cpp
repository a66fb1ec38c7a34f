#include "tradehall/network/EXLinkAlarm.hpp"

#include "keelbase/foundation/StringValidation.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/NoDestructor.hpp"
#include "tradehall/network/EXNetworkDoctor.hpp"

namespace Tradehall {

namespace {

std::string lineInUse(const std::optional<std::vector<std::string>>& lines, int index, const std::string& fallback) {
    if (lines && !lines->empty() && index >= 0 && static_cast<std::size_t>(index) < lines->size()) {
        return (*lines)[static_cast<std::size_t>(index)];
    }
    return Keelbase::hostStr(fallback);
}

}  // namespace

EXLinkAlarm& EXLinkAlarm::shared() {
    static platform::NoDestructor<EXLinkAlarm> alarm;
    return *alarm;
}

void EXLinkAlarm::startWatching() {
    if (isWorking) return;
    isWorking = true;
    auto doctor = EXNetworkDoctor::shared();
    logged_ = lineInUse(doctor->hosts, linkIdx, doctor->appApihost);
    platform::log(platform::LogLevel::Info, "====," + logged_);
}

void EXLinkAlarm::resetForTesting() {
    isWorking = false;
    logged_.clear();
}

EXWsAlarm& EXWsAlarm::shared() {
    static platform::NoDestructor<EXWsAlarm> alarm;
    return *alarm;
}

void EXWsAlarm::startWatching() {
    if (isWorking) return;
    isWorking = true;
    auto doctor = EXNetworkDoctor::shared();
    logged_ = lineInUse(doctor->wshosts, linkIdx, doctor->currentWs);
    platform::log(platform::LogLevel::Info, "==ws===," + logged_);
}

void EXWsAlarm::resetForTesting() {
    isWorking = false;
    logged_.clear();
}

}  // namespace Tradehall
