#pragma once

#include "platform/foundation/CredentialStore.hpp"
#include "platform/foundation/Folders.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "tests/support/TestSupport.hpp"
#include "tradehall/base/core/stores/EXAppCache.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"

namespace storetest {

// Gives the test empty settings and credentials in a folder of its own; the
// test's own context starts with no current user and opens the disk cache
// in the folder on first use.
inline void freshDataFolder(const char* name) {
    platform::Folders::setDataDirectory(testsupport::makeTempDir(name));
    platform::UserDefaults::resetStandard();
    platform::CredentialStore::resetStandard();
}

}  // namespace storetest
