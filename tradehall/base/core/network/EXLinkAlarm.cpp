#include "tradehall/base/core/network/EXLinkAlarm.hpp"

#include "keelbase/foundation/StringValidation.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/core/Log.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"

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
    return platform::AppContext::current().get<EXLinkAlarm>();
}

void EXLinkAlarm::startWatching() {
    if (isWorking) return;
    isWorking = true;
    auto doctor = EXNetworkDoctor::shared();
    logged_ = lineInUse(doctor->hosts, linkIdx, doctor->appApihost);
    platform::log(platform::LogLevel::Info, "====," + logged_);
}

EXWsAlarm& EXWsAlarm::shared() {
    return platform::AppContext::current().get<EXWsAlarm>();
}

void EXWsAlarm::startWatching() {
    if (isWorking) return;
    isWorking = true;
    auto doctor = EXNetworkDoctor::shared();
    logged_ = lineInUse(doctor->wshosts, linkIdx, doctor->currentWs);
    platform::log(platform::LogLevel::Info, "==ws===," + logged_);
}

}  // namespace Tradehall
