#pragma once

#include <cstdint>
#include <vector>

#include "platform/text/TextDrawRecorder.hpp"
#include "tests/journeys/ScreenAudit.hpp"

namespace journey {

// How much of the ink a text lays down alone the painted picture shows,
// judged cell by cell: a cell of its ink is seen where the picture holds
// (most of) the contrast the ink would make against what lies around it
// there, so a veil laid over the text (a dimming) leaves it seen and a view
// laid over it, or a clip, leaves it missing.
struct InkSeen {
    // A square of the ink, in picture pixels, half open, and the pixels of
    // its core (where the ink is laid down nearly whole).
    struct Cell {
        int x0, y0, x1, y1;
        int core;
    };
    int core = 0;  // pixels of the whole ink's core
    int seen = 0;  // of those, in cells the picture shows
    // Cells whose ink and background are too alike to tell (a faint text): neither.
    int unknown = 0;
    std::vector<Cell> missing;
    // The commonest colour just around the ink (0xRRGGBB), what the text is drawn on.
    std::uint32_t background = 0;
    bool backgroundKnown = false;

    // Judged once for each ink, place and picture under it, and kept.
    static InkSeen of(const platform::DrawnText& text, const ScreenPicture& picture);
    // Every judgement kept forgotten, so the next pays afresh (a benchmark's).
    static void forgetAll();
};

}  // namespace journey
