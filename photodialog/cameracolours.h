// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// The colours each camera has shown for each band colour, learned from the
// readings the user accepted: kept camera by camera (by the model its photos
// name), a few of the newest per colour, and written to and read from a
// small text file. Toolkit-free.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "photoreading.h"

namespace photo {

// How many colours are kept per camera and band colour: the newest; an older
// one goes when a newer comes.
inline constexpr std::size_t kKeptPerColour = 8;

// The colours a reading gives the bands it was read from, as their measured
// colours: what accepting `accepted` teaches about the camera. `accepted` is
// `candidate`'s reading, or the same bands with colours the user changed.
std::vector<KnownColour> TaughtBy(const Result &result, const Candidate &candidate,
                                  const colorcode::Reading &accepted);

class CameraColours {
public:
    // What `camera` has shown so far (an empty name: photos that name no
    // camera), oldest first; empty for a camera not seen.
    std::vector<KnownColour> Of(const std::string &camera) const;

    // Keeps `seen` as the camera's, dropping the oldest of a colour beyond
    // kKeptPerColour.
    void Learn(const std::string &camera, const std::vector<KnownColour> &seen);

    // Forgets all that `camera` has shown.
    void Forget(const std::string &camera);

    // As text, a line a colour: the camera, the colour's name, L*, a*, b*,
    // separated by tabs.
    std::string Text() const;
    // Read back from Text(); a line that does not read is left out.
    static CameraColours FromText(std::string_view text);

private:
    std::map<std::string, std::vector<KnownColour>> cameras_;
};

}  // namespace photo
