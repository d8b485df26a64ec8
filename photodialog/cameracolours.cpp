// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cameracolours.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

namespace photo {
namespace {

using colorcode::Colour;

// The colours' names in the file, in the order of Colour: plain ASCII words
// that stay the same whatever the lists call the colours.
constexpr std::array<std::string_view, 12> kFileNames = {
    "silver", "gold", "black", "brown", "red", "orange",
    "yellow", "green", "blue", "violet", "grey", "white"};
// A colour's number is its place in the array, both when writing and when reading. This checks the
// count only; the order has to be kept by hand.
static_assert(kFileNames.size() == static_cast<std::size_t>(Colour::White) + 1);

std::optional<Colour> ColourNamed(std::string_view name) {
    const auto found = std::find(kFileNames.begin(), kFileNames.end(), name);
    if (found == kFileNames.end()) return std::nullopt;
    return static_cast<Colour>(found - kFileNames.begin());
}

// The whole field must be a number: "1.5x" is refused because reading stops before its end, and an
// empty field because nothing is read.
std::optional<float> Number(std::string_view text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A camera's name as it stands in one field of a line.
std::string FieldOf(std::string name) {
    std::replace_if(name.begin(), name.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; },
                    ' ');
    return name;
}

// Empty fields are kept, so "a\t\tb" gives three and an empty line gives one. The views point into
// `line`, which must outlive them.
std::vector<std::string_view> Split(std::string_view line, char at) {
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t end = line.find(at, start);
        // On the last field `end` is npos, and the oversized length is cut by substr to what
        // remains.
        fields.push_back(line.substr(start, end - start));
        if (end == std::string_view::npos) return fields;
        start = end + 1;
    }
}

}  // namespace

// Pairs the colours the user's reading holds with the measurements of the same bands, reached
// through the candidate's indexes; the candidate's own idea of the colours is not used.
std::vector<KnownColour> TaughtBy(const Result &result, const Candidate &candidate,
                                  const colorcode::Reading &accepted) {
    std::vector<KnownColour> taught;
    for (std::size_t band = 0; band < candidate.bandIndex.size() && band < accepted.bands.size();
         ++band) {
        const int index = candidate.bandIndex[band];
        // The sign is tested before the cast, which would turn a negative index into a huge one.
        // Bands without a measurement teach nothing.
        if (index < 0 || static_cast<std::size_t>(index) >= result.bands.size()) continue;
        if (const auto colour = accepted.bands[band])
            taught.push_back({*colour, result.bands[static_cast<std::size_t>(index)].measured});
    }
    return taught;
}

// An unknown camera gives an empty list, and asking adds no entry for it.
std::vector<KnownColour> CameraColours::Of(const std::string &camera) const {
    const auto found = cameras_.find(camera);
    return found == cameras_.end() ? std::vector<KnownColour>{} : found->second;
}

// New samples go at the end, so the first one found of a colour is its oldest. Once a colour has
// more than kKeptPerColour that one goes, and other colours' samples are untouched.
void CameraColours::Learn(const std::string &camera, const std::vector<KnownColour> &seen) {
    std::vector<KnownColour> &kept = cameras_[FieldOf(camera)];
    for (const KnownColour &colour : seen) {
        kept.push_back(colour);
        const auto same = [&](const KnownColour &k) { return k.colour == colour.colour; };
        if (static_cast<std::size_t>(std::count_if(kept.begin(), kept.end(), same)) >
            kKeptPerColour)
            kept.erase(std::find_if(kept.begin(), kept.end(), same));
    }
}

void CameraColours::Forget(const std::string &camera) { cameras_.erase(FieldOf(camera)); }

// Writes one line a sample: camera, colour and three numbers, parted by tabs. Samples are written
// oldest first, which FromText needs to restore their age.
std::string CameraColours::Text() const {
    std::string text;
    for (const auto &[camera, colours] : cameras_)
        for (const KnownColour &c : colours) {
            text += camera;
            text += '\t';
            text += kFileNames[static_cast<std::size_t>(c.colour)];
            for (const float value : {c.lab.L, c.lab.a, c.lab.b}) {
                std::array<char, 32> number{};
                // Without a precision, to_chars writes the shortest text that reads back as the
                // same float, with a point whatever the locale, so saving and loading doesn't
                // shift the colours.
                const auto end = std::to_chars(number.data(), number.data() + number.size(), value).ptr;
                text += '\t';
                text.append(number.data(), end);
            }
            text += '\n';
        }
    return text;
}

CameraColours CameraColours::FromText(std::string_view text) {
    CameraColours read;
    for (const std::string_view line : Split(text, '\n')) {
        const auto fields = Split(line, '\t');
        // Also passes over the empty piece after the final line break. A line that doesn't fit is
        // skipped by itself, and the rest are still read.
        if (fields.size() != 5) continue;
        const auto colour = ColourNamed(fields[1]);
        const auto L = Number(fields[2]), a = Number(fields[3]), b = Number(fields[4]);
        if (!colour || !L || !a || !b) continue;
        // Going through Learn applies the limit per colour to the text as well: of too many
        // samples, the later lines stay.
        read.Learn(std::string(fields[0]), {{*colour, {*L, *a, *b}}});
    }
    return read;
}

}  // namespace photo
