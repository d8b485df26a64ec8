// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// Why a text gives no bands: the cause, the part of the text it concerns,
// and the sentence the user reads, made from one table. Toolkit-free.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace colorcode {

enum class Cause {
    Empty,                // nothing typed
    EmptyCode,            // nothing typed, the box checked
    TooLong,              // more characters than are read
    Unreadable,           // a part not read («field»)
    UnreadableCode,       // a part not read as a code («field»)
    TwoValues,            // two values («first», «field»)
    LooksLikeEia96,       // unchecked, a text that can only be an EIA-96 code
    Eia96Range,           // an EIA-96 number beyond 01 … 96
    Eia96Letter,          // a letter EIA-96 lacks
    Negative,
    Zero,                 // 0 Ом: a jumper, marked with one black band
    TooManyDigits,
    TooSmall,
    ThreeDigitsBelowOne,
    TooLarge,
    Milli,
    Micro,
    EnglishThousands,     // "1,000" where the text is written the English way
    NotResistance,        // a unit of capacitance or inductance
    NoToleranceBand,      // ±20%
    NoSuchTolerance,
    NoValue,              // parts, none of them a value
    NoCode,               // parts, none of them a code
    NotFitted,            // DNP, NC, —: no part is fitted («field»)
    Network,              // a resistor network or array, which has no colours
    ColourWord,           // bands written as words, one not read («word»)
};

struct Refusal {
    std::string reason;         // one line, Russian
    Cause cause = Cause::Unreadable;
    std::string field;          // the part of the text it concerns, as typed; may be empty
};

// The refusal for `cause`, its sentence made with `details` in the places
// its text leaves for them ({0}, {1} …: the parts quoted, the values named).
Refusal Refuse(Cause cause, std::string_view field = {},
               std::initializer_list<std::string_view> details = {});

// «…»: a part of the text quoted, cut to its first 24 characters so that a
// pasted line can't push the dialog wider.
std::string Quoted(std::string_view part);

}  // namespace colorcode
