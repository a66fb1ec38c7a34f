#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/graphics/Geometry.hpp"
#include "tests/journeys/ScreenAudit.hpp"

namespace tesseract {
class TessBaseAPI;
}  // namespace tesseract

namespace journey {

// A word the engine read in a picture, where it stands (screen points) and
// how sure the engine was of it (0 to 100).
struct ReadWord {
    std::string text;
    float confidence = 0;
    platform::CGRect box;
};

// A line of ink found in a picture, as a box of its pixels (half open).
struct InkLine {
    int x0, y0, x1, y1;
};

// A line of ink in a picture, in screen points, and the words read in it.
struct ReadLine {
    platform::CGRect box;
    InkLine pixels;
    std::vector<ReadWord> words;
    // The words joined by spaces.
    std::string text() const;
};

// The engine's trained models: English, or simplified Chinese (which reads
// Latin letters as well, but runs words together).
enum class ReaderModel { english, chinese };

// A second reader of the screen: an OCR engine (Tesseract) that knows
// nothing of the views. It finds the lines of ink of a picture from its
// pixels alone, reads each line it has not read before (by the hash of its
// pixels, so a screen met again costs nothing) and judges what it read:
// English on a screen of another script, wherever it came from (a picture
// included); a token shaped like a lookup key in any language; a web page
// whose picture is blank, does not show the text its engine laid out, or is
// drawn white under a dark bar.
class SecondReader {
public:
    // One reader for the process: its engines take a fair part of a second to load.
    static SecondReader& shared();
    ~SecondReader();
    SecondReader(const SecondReader&) = delete;
    SecondReader& operator=(const SecondReader&) = delete;

    // The lines of ink inside `region` (screen points) and what `model` reads
    // in each wide enough to hold a word of four letters; with `keysOnly`,
    // in each that shows a mark shaped like "_" (the others are found, not read).
    std::vector<ReadLine> read(const ScreenPicture& picture, const platform::CGRect& region, ReaderModel model,
                               bool keysOnly = false);

    // Every line read so far forgotten, so the next reading pays afresh (a benchmark's).
    void forgetReadings();

    // What the reader finds wrong with a look: in the whole picture when
    // `whole`, else in its web pages only. On a screen in a Latin script only
    // a key can be wrong outside a page: its lines are read where they show
    // a mark shaped like "_", which every key has between its words.
    std::vector<ScreenFault> judge(const ShownScreen& screen, const ScreenPicture& picture, bool whole);

    // What a run by hand asks the journeys' reader to read: JOURNEY_READER=every
    // (each distinct picture whole), screens (each screen's first), pages, or off.
    static std::optional<ReaderReach> reachAsked();

    // What reading has cost so far in this process (JOURNEY_READER_COSTS=<file>
    // appends it to the file as the process ends).
    struct Cost {
        long looks = 0;
        long distinctPictures = 0;
        long lines = 0;
        long linesRead = 0;
        double seconds = 0;  // CPU, segmenting and reading, engines' loading included
    };
    Cost cost() const;

    // The lines of ink of a rectangle of the picture (screen points), from
    // its pixels alone: strong edges joined across the gaps of a word and
    // its neighbours, each line a box of pixels.
    static std::vector<InkLine> inkLines(const ScreenPicture& picture, const platform::CGRect& region);
    // Whether a line of ink shows a mark shaped like "_": a flat stroke of
    // its own, about a letter wide or more, low in the line. An underline
    // or a sign such as "±" passes too, and is read for nothing.
    static bool marksUnderscore(const ScreenPicture& picture, const InkLine& line);

private:
    SecondReader();
    struct Engine;
    Engine& engine(ReaderModel model);
    // The words of one line of ink, read once for each distinct picture of
    // it, at `enlarge` times its size.
    std::vector<ReadWord> readLine(const ScreenPicture& picture, const InkLine& line, ReaderModel model,
                                   int enlarge = 1);
    void judgeWords(const ShownScreen& screen, const ScreenPicture& picture, const std::vector<ReadLine>& lines,
                    std::vector<ScreenFault>& out);
    void judgePages(const ShownScreen& screen, const ScreenPicture& picture, std::vector<ScreenFault>& out);

    mutable std::recursive_mutex mutex_;
    std::unique_ptr<Engine> english_, chinese_;
    // What each distinct line picture read, by its hash and model.
    std::unordered_map<std::uint64_t, std::vector<ReadWord>> readings_;
    std::unordered_set<std::uint64_t> pictures_;
    std::unordered_set<std::string> dictionary_;
    Cost cost_;
};

}  // namespace journey
