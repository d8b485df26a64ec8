// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// The colour swatches: gold and silver drawn as metal, told apart from yellow
// and grey at a glance; every other swatch as it always was on a light
// palette; an edge that shows on a dark one.
#include <QPainter>

#include <set>

#include "darkpalette.h"
#include "formfixture.h"
#include "readablecolours.h"
#include "swatch.h"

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
    // The value dialog's line takes the same edge: drawn on a dark palette.
    SwatchLook look = LookOf(Colour::Black, SwatchEdge(DarkDesktopPalette()));
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    PaintSwatch(painter, QRect(2, 2, 12, 12), look);
    painter.end();
    EXPECT_GE(ContrastRatio(image.pixelColor(2, 8), DarkDesktopPalette().color(QPalette::Base)), 3.0);
    EXPECT_EQ(SwatchEdge(light), QColor(Qt::black));
}

}  // namespace
