// exchange-sim --port N [--port-file F] [--seed N]
// Serves the local exchange on 127.0.0.1 until interrupted. Port 0 picks a
// free port, which is printed and, when asked, written to the port file.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "exchange-sim/ApiEndpoints.hpp"
#include "exchange-sim/ContractEndpoints.hpp"
#include "exchange-sim/LineEndpoints.hpp"
#include "exchange-sim/Server.hpp"
#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/assets/AssetBalances.hpp"
#include "exchange-sim/assets/HotCoins.hpp"
#include "exchange-sim/assets/Journals.hpp"
#include "exchange-sim/assets/Transfers.hpp"
#include "exchange-sim/assets/Wallet.hpp"
#include "exchange-sim/catalogue/Catalogue.hpp"
#include "exchange-sim/contract/ContractApi.hpp"
#include "exchange-sim/contract/ContractLanguageFile.hpp"
#include "exchange-sim/contract/ContractMarketData.hpp"
#include "exchange-sim/contract/ContractMarketInfo.hpp"
#include "exchange-sim/contract/ContractPublicEndpoints.hpp"
#include "exchange-sim/contract/ContractStream.hpp"
#include "exchange-sim/contract/ContractUserState.hpp"
#include "exchange-sim/market/FavouriteEndpoints.hpp"
#include "exchange-sim/market/MarketStream.hpp"
#include "exchange-sim/market/PairInfoEndpoints.hpp"
#include "exchange-sim/shell/ShellEndpoints.hpp"
#include "exchange-sim/trade/SpotExchange.hpp"

namespace {

std::optional<unsigned long long> parseNumber(std::string_view text, unsigned long long max) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos || text.size() > 19)
        return std::nullopt;
    const unsigned long long value = std::stoull(std::string(text));
    if (value > max) return std::nullopt;
    return value;
}

int usage() {
    std::cerr << "usage: exchange-sim --port N [--port-file F] [--seed N]\n";
    return 2;
}

// Written beside the target and renamed, so a reader never sees half a port.
bool writePortFile(const std::filesystem::path& path, std::uint16_t port) {
    const auto temp = path.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::trunc);
        if (!(out << port << '\n')) return false;
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    return !ec;
}

}  // namespace

int main(int argc, char** argv) {
    ExchangeSim::ServerOptions options;
    std::optional<std::filesystem::path> portFile;
    bool havePort = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (i + 1 >= argc) return usage();
        const std::string_view value = argv[++i];
        if (arg == "--port") {
            auto port = parseNumber(value, 65535);
            if (!port) return usage();
            options.port = static_cast<std::uint16_t>(*port);
            havePort = true;
        } else if (arg == "--port-file") {
            portFile = std::filesystem::path(value);
        } else if (arg == "--seed") {
            auto seed = parseNumber(value, ~0ULL);
            if (!seed) return usage();
            options.seed = *seed;
        } else {
            return usage();
        }
    }
    if (!havePort) return usage();

    // The server's thread inherits the mask, so only this thread takes signals.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    ExchangeSim::Server server(options);
    auto api = ExchangeSim::ApiEndpoints::create();
    api->install(server);
    auto catalogue = ExchangeSim::Catalogue::install(server, *api, {.seed = options.seed});
    ExchangeSim::FavouriteEndpoints::install(server, *api);
    ExchangeSim::PairInfoEndpoints::install(server, *api);
    ExchangeSim::LineEndpoints::install(server);
    ExchangeSim::ContractEndpoints::install(server, *api);
    auto shell = ExchangeSim::ShellEndpoints::install(server, *api);
    // Codes go to the console for a person trying the flows by hand.
    auto accounts = ExchangeSim::AccountEndpoints::install(
        server, *api, {.console = [](const std::string& line) { std::cout << line << std::endl; }});
    std::string error;
    if (!server.start(&error)) {
        std::cerr << "exchange-sim: cannot listen on port " << options.port << ": " << error << "\n";
        return 1;
    }
    auto market = ExchangeSim::MarketStream::install(server, {.seed = options.seed}, catalogue->pairQuotes());
    market->serveDepthMap(server, *api);
    auto spot = ExchangeSim::SpotExchange::install(server, *api, catalogue->pairQuotes(), market);
    spot->tradeForAccounts(accounts);
    auto journals = ExchangeSim::Journals::install(server, *api, {});
    journals->setAccountOf(ExchangeSim::accountOfSession(accounts));
    // The contract framework's host: its own signature check, language file and stream.
    auto contractApi = ExchangeSim::ContractApi::create();
    contractApi->install(server);
    ExchangeSim::ContractLanguageFile::install(server);
    ExchangeSim::ContractPublicEndpoints::install(server, *contractApi);
    auto contractMarket = ExchangeSim::ContractMarketData::install(server, *contractApi, options.seed);
    auto contractUsers = ExchangeSim::ContractUserState::install(server, *contractApi);
    auto assets = ExchangeSim::AssetBalances::install(server, *api, *catalogue, spot,
                                                      ExchangeSim::ContractBalances::of(contractUsers), accounts);
    ExchangeSim::Transfers::install(server, *api, *contractApi, assets, journals, accounts);
    ExchangeSim::Wallet::install(server, *api, *catalogue, assets, journals, accounts);
    ExchangeSim::HotCoins::install(server, *api);
    ExchangeSim::ContractMarketInfo::install(server, *contractApi, contractMarket, contractUsers);
    // The contracts trade at the stream's walks, which start from the contracts' own prices.
    auto contractStream = ExchangeSim::ContractStream::install(server, {.seed = options.seed},
                                                               ExchangeSim::ContractPublicEndpoints::streamPrices());
    contractUsers->follow(*contractStream, *contractMarket);
    // The file first: whoever reads the printed line may look for it at once.
    if (portFile && !writePortFile(*portFile, server.port())) {
        std::cerr << "exchange-sim: cannot write " << portFile->string() << "\n";
        return 1;
    }
    std::cout << "listening on 127.0.0.1:" << server.port() << std::endl;

    int received = 0;
    sigwait(&signals, &received);
    contractStream->stop();
    market->stop();
    server.stop();
    return 0;
}
