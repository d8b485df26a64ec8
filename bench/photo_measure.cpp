// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// The photo reader measured on a folder of labelled photos (values.csv:
// file,ohms[,tolerance %[,bands]]; without them a 4-band ±5% part): per
// photo right, wrong as sure, unsure or not found, the whole reading
// scored (its value, its tolerance and its band count), with
// the references alone and as a user would meet it from a fresh start
// (each right reading accepted, its colours kept as the camera's own; each
// wrong one cancelled).
//   photo_measure FOLDER [--debug OUTDIR] [--references]
#include <cmath>
#include <cstdio>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <QColor>
#include <QGuiApplication>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPen>
#include <QTextStream>

#include "photoreading.h"

namespace {

using colorcode::Colour;

// As many learned colours a colour as the program keeps.
constexpr std::size_t kLearnedPerColour = 20;

// What a photo shows: most parts are 4-band ±5% (gold).
struct Part {
    double ohms = 0;
    // Held in hundredths of a percent, so the default 500 is ±5%.
    std::optional<std::int32_t> toleranceHundredths = 500;  // none: a 3-band part
    colorcode::BandCount count = colorcode::BandCount::Four;
};

// One labelled photo, loaded once and read by both passes of main. ReadOne hands the image's bytes
// over as they are, so the image must already be RGB888 when it is stored here.
struct Photo {
    QString file;
    Part part;
    QImage image;  // RGB888
};

// values.csv's fields after the file: ohms, then optionally the tolerance
// in percent ("none" for a 3-band part) and the band count.
std::optional<Part> PartOf(const QStringList &fields)
{
    // Starts from the 4-band ±5% defaults, so a line that stops after the ohms keeps them.
    Part part;
    bool ok = false;
    // value(1) gives an empty text where the field is missing; that fails to convert just as a
    // malformed number does, and both end in nullopt.
    part.ohms = fields.value(1).toDouble(&ok);
    if (!ok)
        return std::nullopt;
    if (fields.size() > 2) {
        // Percent become hundredths by rounding, not truncation: 0.29 × 100 comes out a hair under
        // 29 in floating point and would be cut to 28.
        const QString tolerance = fields[2].trimmed();
        if (tolerance == "none")
            part.toleranceHundredths.reset();
        else
            part.toleranceHundredths = static_cast<std::int32_t>(std::lround(tolerance.toDouble() * 100));
    }
    // Just the text "5" selects five bands. A 3-band part therefore stays at BandCount::Four and
    // is told apart by its empty tolerance.
    if (fields.size() > 3 && fields[3].trimmed() == "5")
        part.count = colorcode::BandCount::Five;
    return part;
}

QString PartText(const Part &part)
{
    // Back from hundredths to percent: 4700 ohms with 500 gives "4700 Ω ±5%".
    const QString tolerance = part.toleranceHundredths
                                  ? QString("±%1%").arg(*part.toleranceHundredths / 100.0)
                                  : QString("none");
    return QString("%1 Ω %2").arg(part.ohms).arg(tolerance);
}

double Ohms(const colorcode::Reading &reading)
{
    // The value is significand × 10^exponent, so 47 with exponent 2 is 4700. A reading without a
    // value gives -1, which cannot match a positive labelled resistance.
    const auto value = colorcode::ValueOf(reading);
    return value ? static_cast<double>(value->significand) * std::pow(10.0, value->exponent) : -1;
}

bool Same(double a, double b)
{
    // The margin is relative, a millionth of the larger value, because resistances span many
    // powers of ten: at 4700 ohms it is 0.0047. It absorbs the rounding of pow and of the parsed
    // label, and two zeros still compare equal.
    return std::abs(a - b) <= 1e-6 * std::max(std::abs(a), std::abs(b));
}

std::string Names(const photo::Candidate &c)
{
    std::string text;
    for (const auto &band : c.reading.bands)
        if (band)
            text += std::string(colorcode::Describe(*band).entry) + " ";
    return text;
}

// The order matters twice: kOutcomeNames is indexed by these values, and PrintTotals counts from 0
// up to NotFound, so NotFound must stay last and the names must follow any change.
enum class Outcome { Right, RightUnsure, WrongUnsure, WrongSure, NotFound };
constexpr const char *kOutcomeNames[] = {"right", "right, unsure", "unsure (wrong first)", "WRONG AS SURE",
                                         "not found"};

// The whole reading: its value, and its tolerance band (or none, for a
// 3-band part) in the part's band count.
bool Matches(const colorcode::Reading &reading, const Part &part)
{
    // The same resistance read with another band count is not a match.
    if (!Same(Ohms(reading), part.ohms) || reading.count != part.count)
        return false;
    const auto band = reading.bands[colorcode::ToleranceBand(reading.count)];
    // With either side lacking a tolerance, the two agree only if both lack it; this also keeps
    // the dereferences below from touching an empty optional.
    if (!band || !part.toleranceHundredths)
        return !band && !part.toleranceHundredths;
    return colorcode::Describe(*band).toleranceHundredths == *part.toleranceHundredths;
}

// Judges the first reading alone: the right value in second place still counts as wrong. The
// reader's own "sure" flag then splits right and wrong into two outcomes each.
Outcome Judge(const photo::Result &result, const Part &part)
{
    if (result.failure != photo::Failure::None || result.readings.empty())
        return Outcome::NotFound;
    const bool right = Matches(result.readings.front().reading, part);
    if (right)
        return result.sure ? Outcome::Right : Outcome::RightUnsure;
    return result.sure ? Outcome::WrongSure : Outcome::WrongUnsure;
}

void SaveDebug(const QString &folder, const Photo &photo, const photo::Result &result)
{
    // Draws on a converted copy, since the learning pass reads the same photo again and must not
    // see these marks.
    QImage canvas = photo.image.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    QPolygonF outline;
    for (const auto &p : result.outline)
        outline << QPointF(p.x, p.y);
    painter.setPen(QPen(Qt::green, 2));
    painter.drawPolygon(outline);
    painter.setPen(QPen(Qt::blue, 1));
    painter.drawLine(QPointF(result.axis[0].x, result.axis[0].y), QPointF(result.axis[1].x, result.axis[1].y));
    // Positions in result.bands that the best reading uses; those bands are circled in magenta and
    // the rest in gray.
    std::vector<int> used;
    if (!result.readings.empty())
        used = result.readings.front().bandIndex;
    for (std::size_t i = 0; i < result.bands.size(); ++i) {
        const auto &band = result.bands[i];
        const bool inBest = std::find(used.begin(), used.end(), static_cast<int>(i)) != used.end();
        painter.setPen(QPen(inBest ? Qt::magenta : Qt::gray, 1));
        painter.drawEllipse(QPointF(band.centre.x, band.centre.y), 4, 4);
        // Odd-numbered labels sit 12 pixels higher than even ones (42 above the centre instead of
        // 30), so that the numbers of close bands do not overlap.
        painter.drawText(QPointF(band.centre.x - 4, band.centre.y - 30 - 12 * (i % 2)), QString::number(i));
    }
    painter.setPen(Qt::black);
    // The pale strip is 16 pixels high per text line: the title and up to three readings. Two
    // readings make three lines, 48 pixels.
    painter.fillRect(0, 0, canvas.width(), 16 * std::min<int>(4, result.readings.size() + 1), QColor(255, 255, 255, 200));
    // Indexed by the numeric value of result.failure, so the texts must keep the order of
    // photo::Failure.
    constexpr const char *kFailures[] = {"", "too small", "blank", "no body", "no bands"};
    painter.drawText(4, 12, QString("%1: %2 %3").arg(PartText(photo.part)).arg(result.sure ? "sure" : "unsure")
                                .arg(kFailures[static_cast<int>(result.failure)]));
    for (std::size_t i = 0; i < result.readings.size() && i < 3; ++i)
        painter.drawText(4, 28 + 16 * static_cast<int>(i),
                         QString("%1  %2 (%3)").arg(Ohms(result.readings[i].reading))
                             .arg(QString::fromStdString(Names(result.readings[i])))
                             .arg(result.readings[i].chance, 0, 'f', 2));
    painter.end();
    // The replacement works on a copy of the name, and the new extension makes Qt write a PNG,
    // which keeps the thin lines sharp.
    canvas.save(folder + "/" + QString(photo.file).replace(".jpg", ".png"));
}

photo::Result ReadOne(const Photo &photo, const std::vector<photo::KnownColour> &known)
{
    photo::Request request;
    // The row length is passed separately because QImage pads each row to a multiple of 4 bytes:
    // 641 pixels of 3 bytes are 1923, stored as 1924. The request points into the photo's own
    // pixels, so the photo must outlive the call.
    request.image = {photo.image.constBits(), photo.image.width(), photo.image.height(),
                     static_cast<std::size_t>(photo.image.bytesPerLine())};
    request.known = known;
    return photo::ReadPhoto(request);
}

void PrintTotals(const char *title, const std::map<Outcome, int> &totals, std::size_t photos)
{
    std::printf("%s:", title);
    for (int o = 0; o <= static_cast<int>(Outcome::NotFound); ++o) {
        const auto at = totals.find(static_cast<Outcome>(o));
        // An outcome that never occurred has no entry in the map and is printed as 0.
        const int n = at == totals.end() ? 0 : at->second;
        std::printf("  %s %d", kOutcomeNames[o], n);
    }
    const auto count = [&](Outcome o) { return totals.count(o) ? totals.at(o) : 0; };
    // Sure and unsure right readings count together: 6 and 1 out of 10 photos print as 70%.
    std::printf("  — right %.0f%%, wrong as sure %d of %zu\n",
                100.0 * (count(Outcome::Right) + count(Outcome::RightUnsure)) / photos,
                count(Outcome::WrongSure), photos);
}
// One photo's line: its file, its part, the outcome and the best reading.
void PrintOutcome(const Photo &p, Outcome outcome, const photo::Result &result) {
    std::printf("%-10s %-14s %-22s", qPrintable(p.file), qPrintable(PartText(p.part)),
                kOutcomeNames[static_cast<int>(outcome)]);
    if (!result.readings.empty())
        std::printf("  read %g (%.2f) %s", Ohms(result.readings.front().reading),
                    result.readings.front().chance, Names(result.readings.front()).c_str());
    std::printf("\n");
}


}  // namespace

int main(int argc, char **argv)
{
    // (The debug drawing's texts need the fonts; the offscreen platform has them.)
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: photo_measure FOLDER [--debug OUTDIR] [--references]\n");
        return 2;
    }
    const QString folder = argv[1];
    QString debug;
    bool references = false;
    for (int i = 2; i < argc; ++i) {
        // --debug takes the next argument as its folder and steps past it; as the last argument it
        // has no folder and is ignored.
        if (std::string(argv[i]) == "--debug" && i + 1 < argc)
            debug = argv[++i];
        else if (std::string(argv[i]) == "--references")
            references = true;
    }
    QFile list(folder + "/values.csv");
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "photo_measure: no %s/values.csv\n", qPrintable(folder));
        return 2;
    }
    std::vector<Photo> photos;
    QTextStream lines(&list);
    while (!lines.atEnd()) {
        const QStringList fields = lines.readLine().trimmed().split(',');
        // Skips blank lines, which split into a single field.
        if (fields.size() < 2)
            continue;
        QImageReader reader(folder + "/" + fields[0]);
        // Applies the orientation stored in the photo's metadata, so that a phone photo is read
        // upright.
        reader.setAutoTransform(true);
        const QImage image = reader.read();
        if (image.isNull()) {
            std::fprintf(stderr, "photo_measure: cannot read %s\n", qPrintable(fields[0]));
            continue;
        }
        const auto part = PartOf(fields);
        if (!part) {
            std::fprintf(stderr, "photo_measure: no value for %s\n", qPrintable(fields[0]));
            continue;
        }
        photos.push_back({fields[0], *part, image.convertToFormat(QImage::Format_RGB888)});
    }

    // The references alone.
    std::map<Outcome, int> fixed;
    // Measured colours by the band colour they turned out to be, gathered for the means printed
    // with --references.
    std::map<Colour, std::vector<photo::Lab>> seen;
    std::printf("== the references alone\n");
    for (const Photo &p : photos) {
        const photo::Result result = ReadOne(p, {});
        const Outcome outcome = Judge(result, p.part);
        ++fixed[outcome];
        PrintOutcome(p, outcome, result);
        if (references)
            for (std::size_t i = 1; i < result.readings.size() && i < 4; ++i)
                std::printf("      or %g (%.2f) %s\n", Ohms(result.readings[i].reading), result.readings[i].chance,
                            Names(result.readings[i]).c_str());
        if (references)
            for (std::size_t i = 0; i < result.bands.size(); ++i)
                std::printf("      band %zu: L %5.1f a %5.1f b %5.1f  %s%s\n", i, result.bands[i].measured.L,
                            result.bands[i].measured.a, result.bands[i].measured.b,
                            std::string(colorcode::Describe(result.bands[i].colours[0].colour).entry).c_str(),
                            result.bands[i].familiar ? "" : " (unfamiliar)");
        // Takes the first matching reading at any rank, not just the best, so photos judged wrong
        // can still contribute. Entry k of bandIndex says which measured band stands for band k of
        // the reading; the break keeps a photo from being counted twice.
        for (const auto &c : result.readings)
            if (Matches(c.reading, p.part)) {
                for (std::size_t k = 0; k < c.bandIndex.size() && k < 5; ++k)
                    if (c.reading.bands[k])
                        seen[*c.reading.bands[k]].push_back(result.bands[c.bandIndex[k]].measured);
                break;
            }
        if (!debug.isEmpty())
            SaveDebug(debug, p, result);
    }
    PrintTotals("references alone", fixed, photos.size());
    if (references) {
        std::printf("== balanced colours of the bands of the right readings\n");
        for (const auto &[colour, labs] : seen) {
            photo::Lab mean;
            for (const auto &lab : labs) {
                // Each share is divided before adding: L of 40 and 60 add 20 and 30 to give 50. A
                // list here is never empty, as its entry is created by the push_back that fills
                // it.
                mean.L += lab.L / labs.size();
                mean.a += lab.a / labs.size();
                mean.b += lab.b / labs.size();
            }
            std::printf("%-12s n=%2zu  L %5.1f  a %5.1f  b %5.1f\n",
                        std::string(colorcode::Describe(colour).entry).c_str(), labs.size(), mean.L, mean.a, mean.b);
        }
    }

    // A user from a fresh start: right readings accepted, wrong ones cancelled.
    std::map<Outcome, int> learning;
    // A deque, because the oldest colour leaves at the front as new ones arrive at the back.
    std::map<Colour, std::deque<photo::Lab>> learned;
    std::printf("== learning, from a fresh start\n");
    // Each photo is read with just the colours learned from those before it, so the result depends
    // on the order of values.csv, and the first photo is read exactly as in the pass above.
    for (const Photo &p : photos) {
        std::vector<photo::KnownColour> known;
        for (const auto &[colour, labs] : learned)
            for (const auto &lab : labs)
                known.push_back({colour, lab});
        const photo::Result result = ReadOne(p, known);
        const Outcome outcome = Judge(result, p.part);
        ++learning[outcome];
        PrintOutcome(p, outcome, result);
        if (outcome == Outcome::Right || outcome == Outcome::RightUnsure) {
            // Unlike the gathering in the first pass, this learns from the best reading alone, the
            // one that was judged right.
            const auto &best = result.readings.front();
            for (std::size_t k = 0; k < best.bandIndex.size() && k < 5; ++k)
                if (best.reading.bands[k]) {
                    auto &labs = learned[*best.reading.bands[k]];
                    labs.push_back(result.bands[best.bandIndex[k]].measured);
                    // The 21st colour pushes out the oldest, which holds the list at 20.
                    if (labs.size() > kLearnedPerColour)
                        labs.pop_front();
                }
        }
    }
    PrintTotals("learning", learning, photos.size());
    // The status tells that the measurement ran, not how well the photos were read.
    return 0;
}
