#pragma once

#include <string>

#include "platform/foundation/RecordMapper.hpp"

namespace Tradehall {

// Root of the records filled by key name (see the mapper for the hooks).
struct EXBaseModel {};
BOOST_DESCRIBE_STRUCT(EXBaseModel, (), ())

// Records of the second mapper family fill the same way; the kind is kept for
// the callers that name it.
struct EXBaseHanyJsonModel {};
BOOST_DESCRIBE_STRUCT(EXBaseHanyJsonModel, (), ())

namespace mapper = platform::mapper;
using platform::exportJson;
using platform::exportRecord;
using platform::makeRecord;
using platform::makeRecordFromJson;
using platform::makeRecords;

// The record of replies whose data is a bare string, wrapped as {"msg": data}.
struct CommonStringModel {
    std::string msg;
    static CommonStringModel fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(CommonStringModel, (), (msg))

struct EXCommonPublicModel : EXBaseModel {
    std::string coAgentStatus;
};
BOOST_DESCRIBE_STRUCT(EXCommonPublicModel, (EXBaseModel), (coAgentStatus))

struct EXPostAppayModel : EXBaseModel {
    std::string code;
    std::string msg;
};
BOOST_DESCRIBE_STRUCT(EXPostAppayModel, (EXBaseModel), (code, msg))

}  // namespace Tradehall
