#pragma once

#include "platform/foundation/CredentialStore.hpp"
#include "platform/foundation/Folders.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "tests/support/TestSupport.hpp"
#include "tradehall/stores/EXAppCache.hpp"
#include "tradehall/stores/UserInfoEntity.hpp"

namespace storetest {

// Gives each test empty settings, credentials and current user in a folder of its own.
inline void freshDataFolder(const char* name) {
    platform::Folders::setDataDirectory(testsupport::makeTempDir(name));
    platform::UserDefaults::resetStandard();
    platform::CredentialStore::resetStandard();
    Tradehall::UserInfoEntity::removeAllData();
    // The cache lives in the data folder: a new folder starts with none.
    Tradehall::EXAppCache::resetShared();
}

}  // namespace storetest
