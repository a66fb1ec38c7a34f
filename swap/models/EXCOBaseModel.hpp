#pragma once

#include "platform/foundation/RecordMapper.hpp"
#include "platform/foundation/SuperEntity.hpp"

namespace Swap {

// Root of the contract records filled by key name, with the mapper's renaming
// table and after-fill hook (see the mapper).
struct EXCOBaseModel {};
BOOST_DESCRIBE_STRUCT(EXCOBaseModel, (), ())

// Root of the records that keep their dictionary and set their own declared
// fields from it as texts; no key reaches anything but those fields.
using EXSuperEntity = platform::SuperEntity;
template <typename Derived>
using EXSuperEntityOf = platform::SuperEntityOf<Derived>;

namespace mapper = platform::mapper;
using platform::exportRecord;
using platform::makeRecord;
using platform::makeRecords;

}  // namespace Swap
