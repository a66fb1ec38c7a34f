// The record mapper: any JSON fills the records the replies feed, or makes
// none, and a filled record exports and fills back to the same record.
#include "fuzz/FuzzSupport.hpp"
#include "tradehall/base/core/models/CoinMapEntity.hpp"
#include "tradehall/base/core/models/EXAppConfigModel.hpp"
#include "tradehall/base/core/models/EXAppMarketModel.hpp"
#include "tradehall/base/core/models/EXMarketWsModel.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"

namespace {

// Fills a T from the value, exports it, fills a second T from that export and requires the second
// export to equal the first. The comparison is made on exported JSON, so T needs no equality of
// its own, and input the first fill drops or changes is not held against it.
template <typename T>
void fillAndRoundTrip(const platform::Value& value) {
    auto record = Tradehall::makeRecord<T>(value);
    // A value that makes no record is an accepted outcome, so it ends the check here.
    if (!record) return;
    const auto exported = Tradehall::exportJson(*record);
    auto again = Tradehall::makeRecordFromJson<T>(exported);
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(Tradehall::exportJson(*again) == exported);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto value = platform::json::parse(fuzzsupport::text(data, size));
    if (!value) return 0;
    fillAndRoundTrip<Tradehall::CoinMapEntity>(*value);
    fillAndRoundTrip<Tradehall::CoinListEntity>(*value);
    fillAndRoundTrip<Tradehall::CoinRateEntity>(*value);
    fillAndRoundTrip<Tradehall::EXAppMarketModel>(*value);
    // The dictionary readers take an object, so arrays and scalars skip them.
    if (const auto* object = value->object()) {
        (void)Tradehall::EXAppConfigModel::fromDictionary(*object);
        (void)Tradehall::UserInfoEntity::fromDictionary(*object);
        (void)Tradehall::EXMarketWsModel::fromDictionary(*object);
    }
    (void)Tradehall::makeRecords<Tradehall::CoinMapEntity>(*value);
    return 0;
}
