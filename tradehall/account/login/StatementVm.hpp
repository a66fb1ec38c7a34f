#pragma once

#include <functional>
#include <memory>
#include <string>

#include "libs/rx/DisposeBag.hpp"
#include "tradehall/base/core/models/EXBaseModel.hpp"

namespace Tradehall {

// The user agreement the exchange serves, as an HTML document.
struct RegisterInfo : EXBaseModel {
    std::string content;
    static RegisterInfo fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(RegisterInfo, (EXBaseModel), (content))

// The agreement page's document, asked of the exchange.
class StatementVm : public std::enable_shared_from_this<StatementVm> {
public:
    static std::shared_ptr<StatementVm> create() { return std::make_shared<StatementVm>(); }

    // The document as it came; empty until then (a refusal leaves it so).
    RegisterInfo registerInfo;
    void load();
    // The document came.
    std::function<void()> onLoaded;

private:
    rx::DisposeBag bag_;
};

}  // namespace Tradehall
