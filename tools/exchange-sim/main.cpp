// exchange-sim --port N [--port-file F] [--seed N] [--no-FEATURE ...]
// Serves the local exchange on 127.0.0.1 until interrupted. Port 0 picks a
// free port, which is printed and, when asked, written to the port file.
// Every feature is on; each --no-FEATURE switches one off.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "exchange-sim/Exchange.hpp"

namespace {

std::optional<unsigned long long> parseNumber(std::string_view text, unsigned long long max) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos || text.size() > 19)
        return std::nullopt;
    const unsigned long long value = std::stoull(std::string(text));
    if (value > max) return std::nullopt;
    return value;
}

int usage() {
    std::cerr << "usage: exchange-sim --port N [--port-file F] [--seed N] [--no-FEATURE ...]\n"
                 "features:";
    for (const auto name : ExchangeSim::Features::names()) std::cerr << " " << name;
    std::cerr << "\n";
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
    ExchangeSim::Features features;
    std::optional<std::filesystem::path> portFile;
    bool havePort = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.starts_with("--no-")) {
            bool* feature = features.named(arg.substr(5));
            if (!feature) return usage();
            *feature = false;
            continue;
        }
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

    // Codes go to the console for a person trying the flows by hand.
    ExchangeSim::Exchange exchange({.port = options.port,
                                    .seed = options.seed,
                                    .console = [](const std::string& line) { std::cout << line << std::endl; },
                                    .features = features});
    std::string error;
    if (!exchange.start(&error)) {
        std::cerr << "exchange-sim: cannot listen on port " << options.port << ": " << error << "\n";
        return 1;
    }
    // The file first: whoever reads the printed line may look for it at once.
    if (portFile && !writePortFile(*portFile, exchange.port())) {
        std::cerr << "exchange-sim: cannot write " << portFile->string() << "\n";
        return 1;
    }
    std::cout << "listening on 127.0.0.1:" << exchange.port() << std::endl;

    int received = 0;
    sigwait(&signals, &received);
    exchange.stop();
    return 0;
}
