/*
 * Turns server dictionaries into the staking records and gives access to the object the screens
 * share. When makeRecord yields nothing, the caller gets a default record and no sign of the
 * failure.
 */
#include "tradehall/staking/EXPosDetailModels.hpp"

#include "platform/core/AppContext.hpp"

namespace Tradehall {

EXPosDetailServer& EXPosDetailServer::shared() {
    // Looked up on each call, so the result follows whichever context is current.
    return platform::AppContext::current().get<EXPosDetailServer>();
}

EXPosDetailProtocolEnity EXPosDetailProtocolEnity::fromDictionary(const platform::Value::Object& d) {
    // A default record has activeStatus and isShowBuy at 0, so the footer drops its buttons.
    return makeRecord<EXPosDetailProtocolEnity>(d).value_or(EXPosDetailProtocolEnity{});
}

EXPosDetailPostionEnity EXPosDetailPostionEnity::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXPosDetailPostionEnity>(d).value_or(EXPosDetailPostionEnity{});
}

EXPosHistoryEnity EXPosHistoryEnity::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXPosHistoryEnity>(d).value_or(EXPosHistoryEnity{});
}

EXPosHistoryPositonEnity EXPosHistoryPositonEnity::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXPosHistoryPositonEnity>(d).value_or(EXPosHistoryPositonEnity{});
}

}  // namespace Tradehall
