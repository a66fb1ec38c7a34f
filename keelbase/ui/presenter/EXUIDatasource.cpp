/*
 * Ties the dark flag and date words to the storage of the theme and the date helpers, and hands
 * out the instance held by the application context.
 */
#include "keelbase/ui/presenter/EXUIDatasource.hpp"

#include "keelbase/foundation/DateTools.hpp"
#include "keelbase/foundation/EXTheme.hpp"
#include "platform/core/AppContext.hpp"

namespace Keelbase {

EXUIDatasource::EXUIDatasource()
    : isDarkConfig(EXTheme::isDarkConfig()),
      noun_date_day(DateTools::dateWords().day),
      noun_date_hour(DateTools::dateWords().hour),
      noun_date_minute(DateTools::dateWords().minute) {}

EXUIDatasource& EXUIDatasource::shared() {
    // The constructor is private, so the instance is created through this factory.
    return platform::AppContext::current().get<EXUIDatasource>(
        [] { return std::shared_ptr<EXUIDatasource>(new EXUIDatasource); });
}

}  // namespace Keelbase
