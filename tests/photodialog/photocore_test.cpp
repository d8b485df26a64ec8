// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// What the photo dialog knows without a window: the camera's learned colours
// (bounded, camera by camera, forgotten, written and read back), the camera
// model a JPEG's EXIF block names, and the dialog's texts word for word.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cameracolours.h"
#include "exifmodel.h"
#include "phototexts.h"

namespace {

using colorcode::BandCount;
using colorcode::Colour;
using photo::CameraColours;
using photo::KnownColour;

KnownColour Seen(Colour colour, float L) { return {colour, {L, 1.5f, -2.25f}}; }

std::vector<float> Lightnesses(const std::vector<KnownColour> &colours, Colour colour) {
    std::vector<float> kept;
    for (const KnownColour &k : colours)
        if (k.colour == colour) kept.push_back(k.lab.L);
    return kept;
}

// The newest kKeptPerColour of a colour stay, oldest first; other colours
// keep their own count.
TEST(CameraColours, KeepsTheNewestOfEachColour) {
    CameraColours colours;
    for (int i = 0; i < 11; ++i) colours.Learn("RP_imx219", {Seen(Colour::Brown, float(i))});
    colours.Learn("RP_imx219", {Seen(Colour::Gold, 50), Seen(Colour::Gold, 51)});
    const auto known = colours.Of("RP_imx219");
    EXPECT_EQ(Lightnesses(known, Colour::Brown), (std::vector<float>{3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(Lightnesses(known, Colour::Gold), (std::vector<float>{50, 51}));
    EXPECT_EQ(known.size(), photo::kKeptPerColour + 2);
}

TEST(CameraColours, CameraByCamera) {
    CameraColours colours;
    colours.Learn("RP_imx219", {Seen(Colour::Red, 40)});
    colours.Learn("", {Seen(Colour::Red, 60)});
    EXPECT_EQ(Lightnesses(colours.Of("RP_imx219"), Colour::Red), std::vector<float>{40});
    EXPECT_EQ(Lightnesses(colours.Of(""), Colour::Red), std::vector<float>{60});
    EXPECT_TRUE(colours.Of("Pixel 7").empty());
    colours.Forget("RP_imx219");
    EXPECT_TRUE(colours.Of("RP_imx219").empty());
    EXPECT_EQ(Lightnesses(colours.Of(""), Colour::Red), std::vector<float>{60}) << "another camera's stay";
}

TEST(CameraColours, WrittenAndReadBack) {
    CameraColours colours;
    colours.Learn("Canon EOS\t5D", {Seen(Colour::Violet, 33.125f), Seen(Colour::White, 91)});
    colours.Learn("", {Seen(Colour::Silver, 70)});
    const CameraColours read = CameraColours::FromText(colours.Text());
    EXPECT_EQ(read.Text(), colours.Text());
    const auto known = read.Of("Canon EOS 5D");  // a tab in the name would split the line
    ASSERT_EQ(known.size(), 2u);
    EXPECT_EQ(known[0].colour, Colour::Violet);
    EXPECT_EQ(known[0].lab.L, 33.125f);
    EXPECT_EQ(known[0].lab.a, 1.5f);
    EXPECT_EQ(known[0].lab.b, -2.25f);
    EXPECT_EQ(read.Of("").size(), 1u);
}

// A damaged file loses its damaged lines only.
TEST(CameraColours, LinesThatDoNotReadAreLeftOut) {
    const CameraColours read = CameraColours::FromText(
        "cam\tbrown\t1\t2\t3\n"
        "cam\tpurple\t1\t2\t3\n"       // no such colour
        "cam\tred\t1\tx\t3\n"          // not a number
        "cam\tred\t1\t2\n"             // a field short
        "cam\tred\t1\t2\t3\textra\n"   // a field over
        "\n"
        "cam\tgold\t4\t5\t6");         // no line end
    const auto known = read.Of("cam");
    ASSERT_EQ(known.size(), 2u);
    EXPECT_EQ(known[0].colour, Colour::Brown);
    EXPECT_EQ(known[1].colour, Colour::Gold);
}

// What Ok teaches: each band of the reading accepted, with the colour it was
// given there (a correction included), as measured on the band it came from
// (a reading from the far end runs them backwards).
TEST(CameraColours, TaughtByTheReadingAccepted) {
    photo::Result result;
    for (float L : {10.f, 20.f, 30.f, 40.f}) result.bands.push_back({{}, {L, 0, 0}, {}, true});
    photo::Candidate candidate;
    candidate.reading = {BandCount::Four, {Colour::Yellow, Colour::Violet, Colour::Red, Colour::Gold}};
    candidate.bandIndex = {3, 2, 1, 0};
    auto accepted = candidate.reading;
    accepted.bands[2] = Colour::Brown;
    const auto taught = photo::TaughtBy(result, candidate, accepted);
    ASSERT_EQ(taught.size(), 4u);
    const std::vector<std::pair<Colour, float>> expected = {
        {Colour::Yellow, 40}, {Colour::Violet, 30}, {Colour::Brown, 20}, {Colour::Gold, 10}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(taught[i].colour, expected[i].first) << i;
        EXPECT_EQ(taught[i].lab.L, expected[i].second) << i;
    }
}

// --- The EXIF model -------------------------------------------------------

using Bytes = std::vector<std::uint8_t>;

void Append(Bytes &bytes, std::initializer_list<int> more) {
    for (int b : more) bytes.push_back(static_cast<std::uint8_t>(b));
}
void Append(Bytes &bytes, const std::string &text) { bytes.insert(bytes.end(), text.begin(), text.end()); }

// A TIFF block with one IFD of the given entries (tag, type, text), in either
// byte order; texts over four bytes stored after the IFD.
Bytes Tiff(bool little, const std::vector<std::tuple<int, int, std::string>> &entries) {
    Bytes tiff;
    const auto u16 = [&](Bytes &b, int v) {
        little ? Append(b, {v & 0xFF, v >> 8 & 0xFF}) : Append(b, {v >> 8 & 0xFF, v & 0xFF});
    };
    const auto u32 = [&](Bytes &b, std::uint32_t v) {
        if (little) { u16(b, int(v & 0xFFFF)); u16(b, int(v >> 16)); }
        else { u16(b, int(v >> 16)); u16(b, int(v & 0xFFFF)); }
    };
    Append(tiff, little ? "II" : "MM");
    u16(tiff, 42);
    u32(tiff, 8);
    u16(tiff, int(entries.size()));
    std::uint32_t extra = 8 + 2 + 12 * std::uint32_t(entries.size()) + 4;
    Bytes after;
    for (const auto &[tag, type, text] : entries) {
        u16(tiff, tag);
        u16(tiff, type);
        u32(tiff, std::uint32_t(text.size()));
        if (text.size() <= 4) {
            std::string inline_ = text;
            inline_.resize(4, '\0');
            Append(tiff, inline_);
        } else {
            u32(tiff, extra + std::uint32_t(after.size()));
            Append(after, text);
        }
    }
    u32(tiff, 0);  // no next IFD
    tiff.insert(tiff.end(), after.begin(), after.end());
    return tiff;
}

Bytes Segment(int marker, const Bytes &body) {
    Bytes segment;
    const int length = int(body.size()) + 2;
    Append(segment, {0xFF, marker, length >> 8, length & 0xFF});
    segment.insert(segment.end(), body.begin(), body.end());
    return segment;
}

Bytes Exif(const Bytes &tiff) {
    Bytes body;
    Append(body, std::string("Exif\0\0", 6));
    body.insert(body.end(), tiff.begin(), tiff.end());
    return Segment(0xE1, body);
}

Bytes Jpeg(std::initializer_list<Bytes> segments) {
    Bytes jpeg;
    Append(jpeg, {0xFF, 0xD8});
    for (const Bytes &s : segments) jpeg.insert(jpeg.end(), s.begin(), s.end());
    Append(jpeg, {0xFF, 0xDA, 0x00, 0x02, 0x12, 0x34, 0xFF, 0xD9});
    return jpeg;
}

const std::string kModel = std::string("RP_imx219\0", 10);
const Bytes kJfif = Segment(0xE0, {'J', 'F', 'I', 'F', 0, 1, 2, 0, 0, 1, 0, 1, 0, 0});
const Bytes kXmp = [] {
    Bytes b;
    Append(b, std::string("http://ns.adobe.com/xap/1.0/\0<x:xmpmeta/>", 42));
    return Segment(0xE1, b);
}();

struct ModelCase {
    const char *name;
    Bytes bytes;
    std::optional<std::string> model;
};

class ExifModel : public testing::TestWithParam<ModelCase> {};

TEST_P(ExifModel, Reads) { EXPECT_EQ(photo::CameraModel(GetParam().bytes), GetParam().model); }

const Bytes kLittle = Jpeg({kJfif, Exif(Tiff(true, {{0x010F, 2, std::string("RaspberryPi\0", 12)},
                                                     {0x0110, 2, kModel}}))});

INSTANTIATE_TEST_SUITE_P(
    Cases, ExifModel,
    testing::Values(
        ModelCase{"LittleEndianAfterMake", kLittle, "RP_imx219"},
        ModelCase{"BigEndian", Jpeg({Exif(Tiff(false, {{0x0110, 2, std::string("Pixel 7 \0", 9)}}))}),
                  "Pixel 7"},
        ModelCase{"FourBytesInTheEntry", Jpeg({Exif(Tiff(true, {{0x0110, 2, std::string("D70\0", 4)}}))}),
                  "D70"},
        ModelCase{"AfterAnXmpBlock", Jpeg({kXmp, Exif(Tiff(false, {{0x0110, 2, kModel}}))}),
                  "RP_imx219"},
        ModelCase{"NoModelTag", Jpeg({Exif(Tiff(true, {{0x010F, 2, std::string("Canon\0", 6)}}))}),
                  std::nullopt},
        ModelCase{"ModelNotText", Jpeg({Exif(Tiff(true, {{0x0110, 3, std::string("ab", 2)}}))}),
                  std::nullopt},
        ModelCase{"OnlyBlanks", Jpeg({Exif(Tiff(true, {{0x0110, 2, std::string("     \0", 6)}}))}),
                  std::nullopt},
        ModelCase{"NoExif", Jpeg({kJfif}), std::nullopt},
        ModelCase{"NoJpeg", Bytes{0x89, 'P', 'N', 'G', 13, 10, 26, 10}, std::nullopt},
        ModelCase{"Empty", Bytes{}, std::nullopt},
        ModelCase{"CutInTheText", Bytes(kLittle.begin(), kLittle.end() - 18), std::nullopt},
        ModelCase{"CutInTheSegment", Bytes(kLittle.begin(), kLittle.begin() + 40), std::nullopt},
        ModelCase{"CountPastTheBlock",
                  [] {
                      Bytes tiff = Tiff(true, {{0x0110, 2, kModel}});
                      tiff[8 + 2 + 4] = 200;  // the text's length, past the end
                      return Jpeg({Exif(tiff)});
                  }(),
                  std::nullopt},
        ModelCase{"TextPastTheBlock",
                  [] {
                      Bytes tiff = Tiff(true, {{0x0110, 2, kModel}});
                      tiff[8 + 2 + 8] = 0xF0;  // the text's offset, far past the end
                      return Jpeg({Exif(tiff)});
                  }(),
                  std::nullopt}),
    [](const testing::TestParamInfo<ModelCase> &info) { return std::string(info.param.name); });

// --- The texts ------------------------------------------------------------

TEST(PhotoTexts, Failures) {
    EXPECT_EQ(photo::FailureText(photo::Failure::NoBody),
              "Резистор на фото не найден: проведите мышью вдоль его корпуса.");
    EXPECT_EQ(photo::FailureText(photo::Failure::NoBands),
              "Полосы на резисторе не найдены: проведите мышью вдоль его корпуса, от конца до конца.");
    EXPECT_EQ(photo::FailureText(photo::Failure::Blank), "На фото ничего нет: весь кадр одного цвета.");
    EXPECT_EQ(photo::FailureText(photo::Failure::TooSmall),
              "Фото слишком мало: на нём не разобрать полос. Снимите резистор ближе.");
    EXPECT_EQ(photo::FailureText(photo::Failure::None), "");
}

photo::Band BandOf(std::vector<photo::ColourChance> colours, bool familiar = true) {
    return {{}, {}, std::move(colours), familiar};
}

// 4,7 кОм ±5% from four bands, read from the far end, with the second band's
// colour in doubt between red and brown... as the cases below change it.
photo::Result Yellow47(bool sure) {
    photo::Result result;
    result.sure = sure;
    result.bands = {BandOf({{Colour::Gold, 0.9f}}), BandOf({{Colour::Red, 0.8f}}),
                    BandOf({{Colour::Violet, 0.55f}, {Colour::Blue, 0.4f}}),
                    BandOf({{Colour::Yellow, 0.95f}})};
    photo::Candidate best;
    best.reading = {BandCount::Four, {Colour::Yellow, Colour::Violet, Colour::Red, Colour::Gold}};
    best.bandIndex = {3, 2, 1, 0};
    best.chance = 0.6;
    photo::Candidate other = best;
    other.reading.bands[1] = Colour::Blue;
    other.chance = 0.3;
    result.readings = {best, other};
    return result;
}

TEST(PhotoTexts, SureShowsNoDoubt) { EXPECT_EQ(photo::DoubtLine(Yellow47(true), 0), std::nullopt); }

TEST(PhotoTexts, TheBandsInDoubtByTheirPlaceInTheReading) {
    EXPECT_EQ(photo::DoubtLine(Yellow47(false), 0),
              "Не уверен: полоса 2 — фиолетовая или голубая?");
    // The other reading is in doubt even where the best is sure; its colour first.
    EXPECT_EQ(photo::DoubtLine(Yellow47(true), 1), "Не уверен: полоса 2 — голубая или фиолетовая?");
}

TEST(PhotoTexts, SeveralBandsAndAColourTheSeriesChose) {
    photo::Result result = Yellow47(false);
    // The third band's likeliest colour is brown; the reading took red.
    result.bands[1] = BandOf({{Colour::Brown, 0.7f}, {Colour::Orange, 0.2f}});
    EXPECT_EQ(photo::DoubtLine(result, 0),
              "Не уверен: полоса 2 — фиолетовая или голубая? "
              "Полоса 3 — красная, коричневая или оранжевая?");
}

TEST(PhotoTexts, UnfamiliarColours) {
    photo::Result result = Yellow47(false);
    result.bands[2] = BandOf({{Colour::Violet, 0.9f}}, false);
    EXPECT_EQ(photo::DoubtLine(result, 0),
              "Не уверен: цвета на этом фото не похожи на знакомые. Проверьте полосы: щелчок по "
              "номеру полосы поправит её цвет, Ok запомнит цвета этой камеры.");
}

// A run the reading leaves out (a shade at a cap) is unlike any colour
// known: it says nothing of the reading's colours. One the reading is read
// from does.
TEST(PhotoTexts, UnfamiliarOnlyOfTheBandsReadFrom) {
    photo::Result result = Yellow47(false);
    result.bands[2] = BandOf({{Colour::Violet, 0.9f}});
    result.bands.push_back(BandOf({{Colour::Silver, 0.3f}}, false));
    EXPECT_EQ(photo::DoubtLine(result, 0), "Не уверен: другие прочтения почти так же вероятны.");
    result.readings[0].bandIndex = {4, 2, 1, 0};
    EXPECT_EQ(photo::DoubtLine(result, 0),
              "Не уверен: цвета на этом фото не похожи на знакомые. Проверьте полосы: щелчок по "
              "номеру полосы поправит её цвет, Ok запомнит цвета этой камеры. "
              "Полоса 1 — желтая или серебристая?");
}

TEST(PhotoTexts, UnsureWithoutABandInDoubt) {
    photo::Result result = Yellow47(false);
    result.bands[2] = BandOf({{Colour::Violet, 0.9f}});
    EXPECT_EQ(photo::DoubtLine(result, 0), "Не уверен: другие прочтения почти так же вероятны.");
}

TEST(PhotoTexts, ReadingWords) {
    EXPECT_EQ(photo::ReadingWords(Yellow47(true).readings[0].reading),
              "Желтый Фиолетовый Красный Золотистый — 4,7 кОм ±5%");
    EXPECT_EQ(photo::ReadingWords({BandCount::Five, {Colour::Brown, Colour::Black, Colour::Black,
                                                     Colour::Red, Colour::Brown}}),
              "Коричневый Черный Черный Красный Коричневый — 10,0 кОм ±1%");
    // Without a tolerance band, as the dialogs' band line writes it.
    EXPECT_EQ(photo::ReadingWords({BandCount::Four, {Colour::Brown, Colour::Red, Colour::Brown}}),
              "Коричневый Красный Коричневый — 120 Ом, без допуска");
}

TEST(PhotoTexts, TheSixthBand) {
    photo::Candidate candidate;
    EXPECT_EQ(photo::TemperatureLine(candidate), std::nullopt);
    const std::vector<std::pair<Colour, std::optional<std::string>>> cases = {
        {Colour::Red, "Шестая полоса — ТКС 50 ppm/K"},
        {Colour::Brown, "Шестая полоса — ТКС 100 ppm/K"},
        {Colour::Yellow, "Шестая полоса — ТКС 25 ppm/K"},
        {Colour::Gold, std::nullopt}};
    for (const auto &[colour, line] : cases) {
        candidate.temperatureBand = colour;
        EXPECT_EQ(photo::TemperatureLine(candidate), line) << static_cast<int>(colour);
    }
}

}  // namespace
