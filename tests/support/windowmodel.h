// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// A reference model of the main window, written from what the user should
// see rather than from the window's code: which list offers which colours,
// what a pick stores and paints, what the band-count switch shows and keeps.
// The colour facts and the readout texts come from the colour-code core,
// which has tests of its own.
#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "bandtables.h"
#include "reading.h"
#include "readout.h"
#include "utf8.h"

namespace model {

using colorcode::Colour;

enum class Kind { FirstDigit, SecondDigit, Multiplier, Tolerance };

inline QString Text(std::string_view text) { return Utf8(text); }

inline constexpr Colour kAllColours[] = {
    Colour::Silver, Colour::Gold,   Colour::Black, Colour::Brown, Colour::Red,  Colour::Orange,
    Colour::Yellow, Colour::Green,  Colour::Blue,  Colour::Violet, Colour::Grey, Colour::White};

// Whether a list of this kind offers the colour: a digit list offers the
// colours that are digits (the first digit is never zero; the others may be), the multiplier
// list every colour, the tolerance list the colours that have a tolerance.
inline bool Offers(Kind kind, Colour colour) {
    const colorcode::ColourInfo &info = colorcode::Describe(colour);
    switch (kind) {
    case Kind::FirstDigit: return info.digit >= 1;
    case Kind::SecondDigit: return info.digit >= 0;
    case Kind::Multiplier: return true;
    case Kind::Tolerance: return info.toleranceCode > 0;
    }
    return false;
}

inline std::vector<Colour> Offered(Kind kind) {
    std::vector<Colour> colours;
    for (const Colour colour : kAllColours)
        if (Offers(kind, colour)) colours.push_back(colour);
    return colours;
}

struct Window {
    bool five = false;
    std::int32_t digit1 = 0, digit2 = 0, band3Code = 0, band4Code = 0;
    std::string tolerance4, tolerance5;
    std::array<std::optional<Colour>, 5> painted{};  // none: the design's white
    std::array<std::optional<Colour>, 5> shown{};    // the entry each list shows
    QString value = QStringLiteral("Ом");
    QString tolerance;

    Kind KindOf(int band) const {
        constexpr Kind kinds[5][2] = {{Kind::FirstDigit, Kind::FirstDigit},
                                      {Kind::SecondDigit, Kind::SecondDigit},
                                      {Kind::Multiplier, Kind::SecondDigit},
                                      {Kind::Tolerance, Kind::Multiplier},
                                      {Kind::Tolerance, Kind::Tolerance}};
        return kinds[band][five ? 1 : 0];
    }
    std::vector<Colour> Entries(int band) const { return Offered(KindOf(band)); }
    bool ListVisible(int band) const { return band < 4 || five; }

    int ShownIndex(int band) const {
        const std::vector<Colour> entries = Entries(band);
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (shown[band] == entries[i]) return static_cast<int>(i);
        return -1;
    }

    // The band state is what the lists show: each of the first four bands'
    // code in its list's kind (0 where the list shows nothing), and the
    // tolerance text of the current band count's tolerance band; the other
    // count's text stays as it was.
    void StoreShown() {
        const auto code = [this](int band) -> std::int32_t {
            if (!shown[band]) return 0;
            const colorcode::ColourInfo &info = colorcode::Describe(*shown[band]);
            switch (KindOf(band)) {
            case Kind::Multiplier: return info.multiplierCode;
            case Kind::Tolerance: return info.toleranceCode;
            default: return info.digit;
            }
        };
        digit1 = code(0);
        digit2 = code(1);
        band3Code = code(2);
        band4Code = code(3);
        const int toleranceBand = five ? 4 : 3;
        (five ? tolerance5 : tolerance4) =
            shown[toleranceBand] ? colorcode::Describe(*shown[toleranceBand]).toleranceText : "";
    }

    // The value readout shows the value once the multiplier band shows a
    // colour, digits not shown counting as 0; until then it keeps what it
    // showed (after a switch: the bare unit). The tolerance readout shows
    // the current count's tolerance text.
    void Refresh(bool bareUnitWhenNoValue) {
        StoreShown();
        const colorcode::Readout readout =
            colorcode::ComposeNominal(five ? colorcode::BandCount::Five : colorcode::BandCount::Four,
                                      digit1, digit2, band3Code, band4Code, tolerance4, tolerance5);
        if (readout.value)
            value = Text(*readout.value);
        else if (bareUnitWhenNoValue)
            value = QStringLiteral("Ом");
        tolerance = Text(readout.tolerance);
    }

    // The reading check of what the lists show, and the line Ctrl+C copies;
    // empty until the value bands are picked.
    colorcode::Reading ShownReading() const {
        colorcode::Reading reading{five ? colorcode::BandCount::Five : colorcode::BandCount::Four,
                                   {}};
        for (int band = 0; band < (five ? 5 : 4); ++band) reading.bands[band] = shown[band];
        return reading;
    }
    QString CheckText() const {
        const auto text = colorcode::CheckText(ShownReading());
        return text ? Text(*text) : QString();
    }
    QString ReadingLine() const {
        const auto line = colorcode::ReadingLine(ShownReading());
        return line ? Text(*line) : QString();
    }

    // The user chose entry `index` of the band's list (−1: the list's change
    // event while it shows nothing, as bands applied without that band send
    // it: the band is then the design's white, as the list shows).
    void Pick(int band, int index) {
        const std::vector<Colour> entries = Entries(band);
        std::optional<Colour> colour;
        if (index >= 0 && index < static_cast<int>(entries.size())) colour = entries[index];
        shown[band] = colour;
        painted[band] = colour;
        Refresh(false);
    }

    // "Новый резистор": every list shows nothing and every band is the
    // design's white again; the readout is as at start (the bare unit). The
    // band count stays, and so does the other count's tolerance text, as a
    // pick leaves it.
    void NewResistor() {
        shown = {};
        painted = {};
        Refresh(true);
    }

    // The user changed the band count. The third and fourth lists now offer
    // what their bands mean and show the band's painted colour where they
    // can.
    void Switch(bool toFive) {
        if (toFive == five) return;
        five = toFive;
        for (const int band : {2, 3}) {
            const bool offered = painted[band] && Offers(KindOf(band), *painted[band]);
            shown[band] = offered ? painted[band] : std::nullopt;
        }
        Refresh(true);
    }
};

}  // namespace model
