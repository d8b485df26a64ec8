// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a resistor from a photo: an image (and, optionally, a line the user
// drew along the body) in, ranked readings with their colour evidence out.
// Plain structs only: the image work behind it (OpenCV) stays inside the
// photo module, which the program loads on first use. No toolkit.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "reading.h"

namespace photo {

struct Point {
    float x = 0, y = 0;  // image pixels, x to the right, y down
};

// An 8-bit RGB image in memory, rows top to bottom, `stride` bytes apart.
struct Image {
    const std::uint8_t *rgb = nullptr;
    int width = 0;
    int height = 0;
    std::size_t stride = 0;
};

// A colour as measured on a photo, in CIE L*a*b* (D65), after the photo's
// light has been balanced out.
struct Lab {
    float L = 0, a = 0, b = 0;
};

// One colour a camera has shown for a band colour (learned from a photo the
// user accepted).
struct KnownColour {
    colorcode::Colour colour;
    Lab lab;
};

struct Request {
    Image image;
    // The user's line along the body, end to end: read along it instead of
    // looking for the body.
    std::optional<std::array<Point, 2>> line;
    // The camera's own colours, learned so far; empty at first.
    std::vector<KnownColour> known;
};

// Why nothing was read.
enum class Failure {
    None,
    TooSmall,  // too few pixels to hold a resistor
    Blank,     // one colour all over (a black or white frame)
    NoBody,    // no resistor body found (or none along the line)
    NoBands,   // a body, but too few bands on it
};

// A colour a band may be, with its likelihood (0..1; a band's add up to 1 or less).
struct ColourChance {
    colorcode::Colour colour;
    float chance = 0;
};

struct Band {
    Point centre;                       // in the image
    Lab measured;                       // its colour, balanced
    std::vector<ColourChance> colours;  // at most three, likeliest first
    // Close to a colour known for its likeliest colour (a reference or a
    // learned colour): false makes every reading unsure.
    bool familiar = false;
};

// One whole reading of the bands found.
struct Candidate {
    colorcode::Reading reading;
    // For each band of the reading, left to right, its index in Result::bands
    // (a reading from the far end runs them backwards).
    std::vector<int> bandIndex;
    // 0..1, over all the candidates: the chance of its value and tolerance,
    // summed over every way of reading them (one candidate a value and
    // tolerance; a reading without its tolerance band is one of its own).
    double chance = 0;
    // A sixth band read as the temperature coefficient, if any.
    std::optional<colorcode::Colour> temperatureBand;
};

struct Result {
    Failure failure = Failure::None;
    std::vector<Point> outline;       // the body found, a closed polygon
    std::array<Point, 2> axis{};      // its ends, as read from
    // Every band found along the axis, first end first. Where the bands
    // could be read more ways than one (a faint band, a run too many), a
    // reading uses some of them: mark a reading's own, by its bandIndex.
    std::vector<Band> bands;
    std::vector<Candidate> readings;  // likeliest first; empty on a failure
    // The best reading's value holds at least 0.9 of the chance and each of
    // its bands is close to a known colour of the colour it is read as; a
    // reading without a tolerance band, only where no other band was found
    // at all: no doubt to show. Where false, the dialog says "Не уверен…".
    bool sure = false;
};

// Reads the photo. Never throws; any image, however large (scaled down
// first) or small, gives a result.
Result ReadPhoto(const Request &request);

}  // namespace photo

namespace photo {
// The photo module's one entry point, an extern "C" function of this type
// found by this name when the module is loaded: it runs ReadPhoto.
// Where the module is: OHMTRAIL_PHOTO_MODULE (a compile definition of the
// CMake target ohmtrail_photo_location) is its path relative to the
// program's folder, "../lib/x86_64-linux-gnu/ohmtrail/libohmtrail_photo.so"
// (/usr/bin/ohmtrail loads /usr/lib/x86_64-linux-gnu/ohmtrail/…); the build
// tree puts the module in the same place relative to its app/ and tests/
// folders, so applicationDirPath() + "/" + OHMTRAIL_PHOTO_MODULE finds it
// in both.
using ReadPhotoFunction = void (*)(const Request *request, Result *result);
inline constexpr char kReadPhotoSymbol[] = "ohmtrail_read_photo";
}  // namespace photo
