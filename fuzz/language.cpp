// The language pack as the server hands it: a code from the configuration
// (the first line) and the downloaded pack file (the rest). A code judged
// valid names a file and a setting, so it holds no path characters; a pack
// read keeps only texts.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "fuzz/FuzzSupport.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"

namespace {

// One scratch file for the whole run, removed when the run ends.
struct PackFile {
    std::filesystem::path path;
    PackFile() {
        std::string name = (std::filesystem::temp_directory_path() / "fuzz-language-XXXXXX").string();
        const int fd = mkstemp(name.data());
        if (fd >= 0) close(fd);
        path = name;
    }
    ~PackFile() {
        std::error_code ec;
        std::filesystem::remove(path, ec);
    }
};

const std::filesystem::path& packFile() {
    static const PackFile file;
    return file.path;
}

bool namesAFile(std::string_view key) {
    for (const char c : key)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-'))
            return false;
    return !key.empty();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzzsupport::text(data, size);
    const std::size_t cut = input.find('\n');
    const std::string_view code = input.substr(0, cut);
    const std::string_view pack = cut == std::string_view::npos ? std::string_view() : input.substr(cut + 1);

    const std::string key = Tradehall::LanguageTools::packKey(code);
    if (Tradehall::LanguageTools::isValidLanguageCode(key)) {
        FUZZ_CHECK(namesAFile(key));
        FUZZ_CHECK(Tradehall::LanguageTools::packKey(Tradehall::LanguageTools::hyphenForm(key)) == key);
    }

    {
        std::ofstream out(packFile(), std::ios::binary | std::ios::trunc);
        out.write(pack.data(), static_cast<std::streamsize>(pack.size()));
    }
    if (const auto texts = Tradehall::LanguageTools::readPackFile(packFile(), key))
        for (const auto& [name, value] : *texts) FUZZ_CHECK(value.isString());
    return 0;
}
