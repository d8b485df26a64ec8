// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// The colour swatches: gold and silver drawn as metal, told apart from yellow
// and grey at a glance; every other swatch as it always was on a light
// palette; an edge that shows on a dark one: in the lists and in the value
// dialog's band line, each grabbed as drawn.
#include <QLineEdit>

#include <set>
#include <vector>

#include "bandline.h"
#include "darkpalette.h"
#include "formfixture.h"
#include "readablecolours.h"
#include "swatch.h"
#include "tform3.h"
#include "ui_tform3.h"

namespace {

using colorcode::Colour;

QImage SwatchImage(const QIcon &icon, int scale) {
    return icon.pixmap(QSize(16, 16), qreal(scale)).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The swatch as it was drawn before metals: a 12 × 12 square, its edge one
// pixel (at scale 1) of black, its inside one flat colour.
QImage FlatSwatch(const QColor &fill, int scale) {
    QImage image(16 * scale, 16 * scale, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 2 * scale; y < 14 * scale; ++y)
        for (int x = 2 * scale; x < 14 * scale; ++x) {
            const bool edge = x < 3 * scale || x >= 13 * scale || y < 3 * scale || y >= 13 * scale;
            image.setPixelColor(x, y, edge ? QColor(Qt::black) : fill);
        }
    return image;
}

std::set<QRgb> Inside(const QImage &image, int scale) {
    std::set<QRgb> colours;
    for (int y = 3 * scale; y < 13 * scale; ++y)
        for (int x = 3 * scale; x < 13 * scale; ++x) colours.insert(image.pixel(x, y));
    return colours;
}

TEST(Swatch, MetalsAreGradientsAndTheRestAsEver) {
    for (int c = 0; c < 12; ++c) {
        const auto colour = static_cast<Colour>(c);
        const QColor fill = DrawingColour(colorcode::Describe(colour).drawing);
        const bool metal = colour == Colour::Gold || colour == Colour::Silver;
        for (const int scale : {1, 2}) {
            const QImage image = SwatchImage(SwatchIcon(LookOf(colour)), scale);
            if (!metal) {
                EXPECT_EQ(image, FlatSwatch(fill, scale)) << c << " at " << scale;
                continue;
            }
            EXPECT_NE(image, FlatSwatch(fill, scale)) << c;
            EXPECT_GE(Inside(image, scale).size(), 6u) << "a gradient, not a fill";
            EXPECT_EQ(image.pixelColor(2 * scale, 8 * scale), QColor(Qt::black));
        }
    }
    // Gold beside yellow, silver beside grey: hardly a pixel inside the metal
    // near the plain colour (each channel within 8), which is flat.
    const auto apart = [](Colour metal, Colour plain) {
        const QImage image = SwatchImage(SwatchIcon(LookOf(metal)), 1);
        const QColor flat = DrawingColour(colorcode::Describe(plain).drawing);
        int near = 0;
        for (int y = 3; y < 13; ++y)
            for (int x = 3; x < 13; ++x) {
                const QColor c = image.pixelColor(x, y);
                near += std::abs(c.red() - flat.red()) <= 8 && std::abs(c.green() - flat.green()) <= 8 &&
                        std::abs(c.blue() - flat.blue()) <= 8;
            }
        return near <= 10;  // of 100
    };
    EXPECT_TRUE(apart(Colour::Gold, Colour::Yellow));
    EXPECT_TRUE(apart(Colour::Silver, Colour::Grey));
}

// On a dark palette the lists' swatches have an edge that shows against the
// list (black's edge at 3:1 or more); back on a light one, black again.
class SwatchOnDark : public testing::Test {
protected:
    ~SwatchOnDark() override { QApplication::setPalette(light); }
    const QPalette light = QApplication::palette();
};

TEST_F(SwatchOnDark, TheEdgeShowsOnTheList) {
    QApplication::setPalette(DarkDesktopPalette());
    {
        TForm1 form;
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        QComboBox *list = form.Controls().ComboBox2;
        const int black = list->findText(EntryText(Colour::Black));
        ASSERT_GE(black, 0);
        const QImage image = SwatchImage(list->itemIcon(black), 1);
        const QColor background = list->palette().color(QPalette::Base);
        EXPECT_GE(ContrastRatio(image.pixelColor(2, 8), background), 3.0);
        EXPECT_EQ(image.pixelColor(8, 8), QColor(Qt::black)) << "the fill stays black";
        QApplication::setPalette(light);
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return SwatchImage(list->itemIcon(black), 1).pixelColor(2, 8) == QColor(Qt::black);
        }));
        EXPECT_EQ(SwatchImage(list->itemIcon(black), 1), FlatSwatch(Qt::black, 1));
    }
    EXPECT_EQ(SwatchEdge(light), QColor(Qt::black));
}

// A swatch as the value dialog's band line draws it, found in a grab of the
// line: a square of the line's swatch size whose outline is one colour other
// than the background's, left to right.
struct DrawnSwatch {
    QColor edge;
    std::set<QRgb> inside;
};

std::vector<DrawnSwatch> SwatchesIn(const QImage &image, const QColor &background) {
    const int side = qRound(11 * image.devicePixelRatio());  // BandLine's kSwatch
    std::vector<DrawnSwatch> found;
    for (int y = 0; y + side <= image.height(); ++y)
        for (int x = 0; x + side <= image.width(); ++x) {
            const QRgb edge = image.pixel(x, y);
            if (edge == background.rgb()) continue;
            bool outlined = true;
            for (int i = 0; i < side && outlined; ++i)
                outlined = image.pixel(x + i, y) == edge && image.pixel(x + i, y + side - 1) == edge &&
                           image.pixel(x, y + i) == edge && image.pixel(x + side - 1, y + i) == edge;
            if (!outlined) continue;
            DrawnSwatch swatch{QColor(edge), {}};
            const int outline = side / 11;
            for (int v = y + outline; v < y + side - outline; ++v)
                for (int u = x + outline; u < x + side - outline; ++u)
                    swatch.inside.insert(image.pixel(u, v));
            found.push_back(swatch);
            x += side - 1;
        }
    return found;
}

// The value dialog's own line, grabbed on a light and on a dark palette:
// gold and silver as metal, the rest flat, and the edge the lists take.
struct LineCase {
    const char *name;
    bool dark;
};
void PrintTo(const LineCase &c, std::ostream *os) { *os << c.name; }

class BandLineSwatches : public testing::TestWithParam<LineCase> {
protected:
    ~BandLineSwatches() override { QApplication::setPalette(light); }
    const QPalette light = QApplication::palette();
};

TEST_P(BandLineSwatches, MetalsAndTheListsEdge) {
    if (GetParam().dark) QApplication::setPalette(DarkDesktopPalette());
    TForm3 dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.Controls().Edit1->setText(QStringLiteral("1,0 Ом ±10%"));
    BandLine *line = dialog.Controls().BandLine1;
    const QImage image = line->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QColor background = line->palette().color(QPalette::Window);
    const std::vector<DrawnSwatch> swatches = SwatchesIn(image, background);
    const Colour bands[] = {Colour::Brown, Colour::Black, Colour::Gold, Colour::Silver};
    ASSERT_EQ(swatches.size(), std::size(bands)) << line->Text().toStdString();
    const QColor edge = SwatchEdge(line->palette());
    EXPECT_EQ(edge, GetParam().dark ? DarkDesktopPalette().color(QPalette::Text) : QColor(Qt::black));
    for (std::size_t i = 0; i < swatches.size(); ++i) {
        const DrawnSwatch &swatch = swatches[i];
        EXPECT_EQ(swatch.edge, edge) << i;
        EXPECT_GE(ContrastRatio(swatch.edge, background), 3.0) << i;
        const QRgb fill = DrawingColour(colorcode::Describe(bands[i]).drawing).rgb();
        if (LookOf(bands[i]).metal) {
            EXPECT_GE(swatch.inside.size(), 6u) << i << ": a gradient, not a fill";
        } else {
            EXPECT_EQ(swatch.inside, std::set<QRgb>{fill}) << i;
        }
    }
}

const LineCase kLines[] = {{"Light", false}, {"Dark", true}};
INSTANTIATE_TEST_SUITE_P(Palettes, BandLineSwatches, testing::ValuesIn(kLines),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace
