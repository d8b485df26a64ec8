// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// The judgement of a typed line as a whole: its parts read one after the
// other by the readers of lineparts.h, then the value and tolerance judged.
#include "valueentry.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "codepoints.h"
#include "linefields.h"
#include "linereading.h"
#include "smdcode.h"
#include "valuebands.h"

namespace colorcode {
namespace {

// How long the white space at `at` is, in bytes; 0 where none starts there.
std::size_t SpaceAt(std::string_view text, std::size_t at) {
    Cursor in(text.substr(at));
    in.SkipSpaces();
    return in.At();
}

// The end of text[begin, end) without the white space it ends in.
std::size_t TrimmedEnd(std::string_view text, std::size_t begin, std::size_t end) {
    std::size_t trimmed = begin;
    for (std::size_t at = begin; at < end;) {
        const std::size_t space = SpaceAt(text.substr(0, end), at);
        if (space) {
            at += space;
        } else {
            ++at;
            trimmed = at;
        }
    }
    return trimmed;
}

// The unspaced part of the field that `at` stands in.
std::string_view PartAround(std::string_view text, const Field &field, std::size_t at) {
    Cursor back(text, field.begin, field.end);
    back.Skip(at - field.begin);
    while (back.At() > field.begin && !back.AfterSpace()) {
        const std::size_t before = CodePointBefore(text, back.At());
        back = Cursor(text, field.begin, field.end);
        back.Skip(before - field.begin);
    }
    Cursor ahead(text, at, field.end);
    while (!ahead.AtEnd() && !ahead.AtSpace()) ahead.Skip(1);
    return text.substr(back.At(), ahead.At() - back.At());
}

// "Не удаётся прочесть «0.25X». Пишите так: …"; for a part that can only be
// an EIA-96 code, a word that the box is for it.
Refusal Unreadable(std::string_view part, BandCount shown, Marking marking) {
    if (marking == Marking::SmdCode) return Refuse(Cause::UnreadableCode, part, {Quoted(part)});
    if (auto hint = LooksLikeEia96(part, shown)) return *hint;
    return Refuse(Cause::Unreadable, part, {Quoted(part)});
}

// A part's text, without the white space it ends in.
std::string_view TextOf(std::string_view text, const Part &part) {
    return text.substr(part.begin, TrimmedEnd(text, part.begin, part.end) - part.begin);
}

// A point between two digits: 4.7k, 0.25W.
bool HasDecimalPoint(std::string_view text) {
    for (std::size_t at = 1; at + 1 < text.size(); ++at)
        if (text[at] == '.' && IsDigit(text[at - 1]) && IsDigit(text[at + 1])) return true;
    return false;
}

// Whether bands write the value (1210 = 1,21 кОм; not 1206).
bool BandsWrite(const Value &value) {
    return !value.refusal &&
           std::holds_alternative<Reading>(BandsOfValue(value.number.digits, value.number.exponent,
                                                        BandCount::Four, false, std::nullopt));
}

// Two values that say the same (a row's value column and its description).
bool SameValue(const Value &a, const Value &b) {
    const auto stripped = [](const Decimal &d) {
        std::string digits = d.digits;
        std::int64_t exponent = d.exponent;
        while (!digits.empty() && digits.back() == '0') {
            digits.pop_back();
            ++exponent;
        }
        return std::pair(digits, digits.empty() ? 0 : exponent);
    };
    return stripped(a.number) == stripped(b.number);
}

// The parts of the line, field by field, each read by the table of readers;
// what none of them reads is an unknown part, up to the next white space.
std::vector<Part> PartsOf(std::string_view text, const Fields &split, Marking marking) {
    std::vector<Part> parts;
    const bool row = split.columns >= 3;
    bool valueSeen = false;
    for (std::size_t index = 0; index < split.fields.size(); ++index) {
        const Field &field = split.fields[index];
        Cursor in(text, field.begin, field.end);
        for (bool first = true;; first = false) {
            in.SkipSpaces();
            if (in.AtEnd()) break;
            // (After a size code too, which may be the value: 2220 K.)
            const bool letter = !parts.empty() && parts.back().value &&
                                parts.back().value->marked &&
                                parts.back().kind != PartKind::Unknown;
            const PartPlace place{letter, first || in.AfterSpace(), row,
                                  marking == Marking::SmdCode, valueSeen};
            auto part = TakePart(in, place);
            if (part && part->kind != PartKind::Unknown) {
                part->field = index;
                valueSeen = valueSeen || part->kind == PartKind::Value;
                parts.push_back(std::move(*part));
                continue;
            }
            if (part) in.Skip(part->begin - in.At());
            const std::string_view around = PartAround(text, field, in.At());
            Part unknown = PartOf(PartKind::Unknown);
            unknown.begin = static_cast<std::size_t>(around.data() - text.data());
            unknown.end = unknown.begin + around.size();
            unknown.named = std::string(around);
            unknown.field = index;
            parts.push_back(std::move(unknown));
            while (!in.AtEnd() && !in.AtSpace()) in.Skip(1);
        }
    }
    return parts;
}

// The value and what the line says besides it.
struct LineParts {
    const Part *value = nullptr;
    const Part *tolerance = nullptr;
    bool power = false;
    std::vector<std::string> setAside, designators;
};

// The parts judged as a whole: exactly one value (in a row, the same value
// twice is once; a designator, a quantity or a size code is a value only
// where there is no other), each other kind once; the first part that
// breaks this is the refusal's.
std::variant<LineParts, Refusal> Sorted(std::string_view text, const std::vector<Part> &parts,
                                        bool row, BandCount shown, Marking marking) {
    // A row's other columns: fields of names and numbers (a maker, a part
    // number) with nothing read in them.
    const auto otherColumn = [&](const Part &unknown) {
        const bool read = std::any_of(parts.begin(), parts.end(), [&](const Part &p) {
            return p.field == unknown.field && p.kind != PartKind::Unknown;
        });
        // (~: KiCad's empty field.)
        const bool named = unknown.named == "~" ||
                           std::any_of(unknown.named.begin(), unknown.named.end(), [](char c) {
                               return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                                      static_cast<unsigned char>(c) >= 0x80;
                           });
        return row && !read && named;
    };
    for (const Part &part : parts) {
        if (part.kind == PartKind::NotFitted)  // a dash (—) is named as DNP
            return Refuse(Cause::NotFitted, part.named,
                          {IsDash(part.named) ? std::string_view("DNP") : part.named});
        if (part.kind == PartKind::Network) return Refuse(Cause::Network, part.named);
    }
    LineParts line;
    const Part *power = nullptr;
    // Parts that are a value only where the line has no other: a row's bare
    // numbers (quantities) first, then a row's designators (R47), then size
    // codes (1210).
    std::vector<const Part *> bare, designators, sizeCodes;
    const auto setAside = [&](const Part &part) {
        if (std::find(line.setAside.begin(), line.setAside.end(), part.named) ==
            line.setAside.end())
            line.setAside.push_back(part.named);
    };
    for (const Part &part : parts) {
        switch (part.kind) {
            case PartKind::Unknown:
                if (!otherColumn(part)) return Unreadable(part.named, shown, marking);
                break;
            case PartKind::Value: {
                const Value &value = *part.value;
                if (value.refusal) return *value.refusal;
                if (part.negative) return Refuse(Cause::Negative, TextOf(text, part));
                if (row && IsBare(value)) {
                    bare.push_back(&part);
                } else if (!line.value) {
                    line.value = &part;
                } else if (!(row && SameValue(*line.value->value, value))) {
                    const std::string_view first = TextOf(text, *line.value),
                                           next = TextOf(text, part);
                    return Refuse(Cause::TwoValues, next, {Quoted(first), Quoted(next)});
                }
                break;
            }
            case PartKind::Tolerance:
                if (!line.tolerance) {
                    line.tolerance = &part;
                } else if (!(row &&
                             line.tolerance->tolerance.hundredths == part.tolerance.hundredths)) {
                    return Unreadable(PartAround(text, {part.begin, part.end}, part.begin), shown,
                                      marking);
                }
                break;
            case PartKind::Power:
                // The same rating twice is once: 0.125W(1/8W).
                if (power && std::abs(power->watts - part.watts) > 1e-9 * part.watts)
                    return Unreadable(PartAround(text, {part.begin, part.end}, part.begin), shown,
                                      marking);
                if (!power) setAside(part);
                power = &part;
                line.power = true;
                break;
            case PartKind::Package:
            case PartKind::Designator:
                // (A size code no bands write, 1206, is only a package.)
                if (part.value && (part.kind == PartKind::Designator || BandsWrite(*part.value)))
                    (part.kind == PartKind::Designator ? designators : sizeCodes).push_back(&part);
                if (part.kind == PartKind::Designator)
                    line.designators.push_back(part.named);
                else
                    setAside(part);
                break;
            default: setAside(part);
        }
    }
    if (!line.value) {
        const auto &candidates = !bare.empty()          ? bare
                                 : !designators.empty() ? designators
                                                        : sizeCodes;
        if (candidates.size() > 1) {
            const std::string_view first = TextOf(text, *candidates[0]),
                                   next = TextOf(text, *candidates[1]);
            return Refuse(Cause::TwoValues, next, {Quoted(first), Quoted(next)});
        }
        // A size code alone is the value it says, written or not (1206: too
        // many digits).
        const bool alone = parts.size() == 1 && parts.front().value;
        if (candidates.empty() && !alone)
            return Refuse(marking == Marking::SmdCode ? Cause::NoCode : Cause::NoValue);
        const Part &chosen = alone ? parts.front() : *candidates.front();
        if (chosen.value->refusal) return *chosen.value->refusal;
        line.value = &chosen;
        std::erase(line.setAside, chosen.named);
        std::erase(line.designators, chosen.named);
    }
    return line;
}

// The value and tolerance judged: the bands, or why there are none.
std::variant<Entry, Refusal> JudgeLine(const LineParts &line, BandCount shown) {
    const Value &value = *line.value->value;
    const std::optional<Tolerance> typed =
        line.tolerance ? std::optional(line.tolerance->tolerance) : std::nullopt;
    // A code may mark a tolerance of its own (EIA-96: ±1%) unless one is typed.
    const auto implied = value.code ? ToleranceOfCode(*value.code) : std::nullopt;
    const bool withTolerance = typed || implied;
    const auto tolerance = typed ? typed->hundredths : implied;
    // "1,000 Ohm": a thousand to an English writer, one ohm to a Russian one.
    // Where both readings are refused alike, that is the reason.
    auto judged =
        BandsOfValue(value.number.digits, value.number.exponent, shown, withTolerance, tolerance);
    const bool english = value.word == OhmWord::English || (typed && typed->english);
    if (value.number.englishThousands && english) {
        const auto thousands = BandsOfValue(value.number.digits, value.number.exponent + 3, shown,
                                            withTolerance, tolerance);
        const auto *a = std::get_if<Refusal>(&judged);
        const auto *b = std::get_if<Refusal>(&thousands);
        if (!a || !b || a->reason != b->reason)
            return AmbiguousComma(*value.number.englishThousands);
    }
    if (const auto *refusal = std::get_if<Refusal>(&judged)) return *refusal;
    Entry entry{std::get<Reading>(judged), std::nullopt, line.power, std::nullopt, line.setAside,
                line.designators};
    if (value.code) {
        entry.code = CodeLine(*value.code, typed.has_value());
        if (!typed) entry.series = SeriesOfCode(*value.code);
    }
    return entry;
}

}  // namespace

LineRead ReadLine(std::string_view text, BandCount shown, Marking marking) {
    const Fields split = SplitFields(text);
    const std::vector<Part> parts = PartsOf(text, split, marking);
    if (parts.empty())
        return {Refuse(marking == Marking::SmdCode ? Cause::EmptyCode : Cause::Empty), {}};
    auto sorted = Sorted(text, parts, split.columns >= 3, shown, marking);
    if (const auto *refusal = std::get_if<Refusal>(&sorted)) return {*refusal, {}};
    const LineParts &line = std::get<LineParts>(sorted);
    const Value &value = *line.value->value;
    const bool english = value.word == OhmWord::English ||
                         (line.tolerance && line.tolerance->tolerance.english) ||
                         HasDecimalPoint(text);
    return {JudgeLine(line, shown), value.written,
            TrimmedEnd(text, line.value->begin, line.value->end), english};
}

std::optional<std::string> SetAsideLine(const Entry &entry) {
    if (entry.setAside.empty()) return std::nullopt;
    // At most one line of the dialog's: the rest counted.
    constexpr std::size_t kLongest = 64;
    std::string line = "Не влияет на цвета: ";
    std::size_t named = 0;
    for (; named < entry.setAside.size(); ++named) {
        const std::string next = (named ? ", " : "") + entry.setAside[named];
        if (named && CodePointCount(line + next) > kLongest) break;
        line += next;
    }
    if (named < entry.setAside.size())
        line += " и ещё " + std::to_string(entry.setAside.size() - named);
    return line + ".";
}

std::variant<Entry, Refusal> ReadEntry(std::string_view typed, BandCount shown, Marking marking) {
    if (CodePointCount(typed) > kLongestValueText) return Refuse(Cause::TooLong);
    // Bands written as colour words ("brown-black-red-gold") before a value.
    if (const auto words = ReadColourWords(typed)) {
        if (const auto *read = std::get_if<ColourWords>(&*words)) {
            Entry entry;
            entry.reading = read->reading;
            entry.words = *read;
            return entry;
        }
        const WordRefusal &refusal = std::get<WordRefusal>(*words);
        return Refuse(Cause::ColourWord, refusal.word, {WordRefusalText(refusal)});
    }
    return ReadLine(WithoutFormatCharacters(typed), shown, marking).result;
}

std::variant<Reading, Refusal> BandsForValue(std::string_view typed, BandCount shown) {
    auto read = ReadEntry(typed, shown, Marking::Value);
    if (auto *entry = std::get_if<Entry>(&read)) return entry->reading;
    return std::get<Refusal>(read);
}

}  // namespace colorcode
