#pragma once

#include <memory>

namespace Tradehall {

class EXAppMarketManager;

// What a screen asks of the coin catalogue every list reads: its load
// again (a retry of a failed load), only while it has no pairs yet, or
// when the exchange's data changed.
class EXMarketCatalogueVm {
public:
    explicit EXMarketCatalogueVm(std::shared_ptr<EXAppMarketManager> store = nullptr);

    // Asks for the catalogue again.
    void reload() const;
    // The configuration and the catalogue again (another line was chosen).
    void reloadWithConfiguration() const;
    // Asks for it when it has no pairs; true when it has them.
    bool loadIfMissing() const;
    // It holds no pair, and its load failed, was refused or never came: a
    // list read from it shows its failed load, never "No records".
    bool lost() const;
    // Its latest load failed or was refused, whatever it still holds.
    bool latestLoadFailed() const;
    // Asks whether the exchange's market data changed since the catalogue
    // was saved, and reloads it if so.
    static void checkDataVersion();

private:
    std::shared_ptr<EXAppMarketManager> store_;
};

}  // namespace Tradehall
