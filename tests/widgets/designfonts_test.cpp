// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// Design fonts that are not installed are shown in their stand-in, with
// everything else about them kept.
#include <QFontDatabase>
#include <QLabel>

#include <gtest/gtest.h>

#include "autosizelabel.h"
#include "designfonts.h"

namespace {

QFont Font(const char *family, int pointSize) {
    QFont font{QLatin1String(family)};
    font.setPointSize(pointSize);
    return font;
}

// Where the design family is installed (the Microsoft core fonts, say) it is
// used as it is; where it is missing, its stand-in takes its place.
class DesignFamilyTest : public testing::TestWithParam<const char *> {};

TEST_P(DesignFamilyTest, IsUsedWhereInstalledAndGivesWayWhereMissing) {
    const QString design = QLatin1String(GetParam());
    const bool installed = QFontDatabase::hasFamily(design);
    QWidget window;
    auto *child = new QLabel(&window);
    EXPECT_FALSE(UseInstalledDesignFont(&window));  // no font of its own yet
    window.setFont(Font(GetParam(), 8));
    EXPECT_EQ(UseInstalledDesignFont(&window), !installed);
    const QString shown = installed ? design : QStringLiteral("Liberation Sans");
    EXPECT_EQ(window.font().family(), shown);
    EXPECT_EQ(window.font().pointSize(), 8);
    EXPECT_EQ(child->font().family(), shown);
    EXPECT_FALSE(UseInstalledDesignFont(&window));  // done once

    window.setFont(Font("DejaVu Sans", 9));  // not a design font: left alone
    EXPECT_FALSE(UseInstalledDesignFont(&window));
    EXPECT_EQ(window.font().family(), QStringLiteral("DejaVu Sans"));
}

INSTANTIATE_TEST_SUITE_P(DesignFonts, DesignFamilyTest, testing::Values("MS Sans Serif", "Arial"),
                         [](const auto &info) {
                             return std::string(info.param[0] == 'A' ? "Arial" : "MsSansSerif");
                         });

// A caption measures itself in the font it is shown in, the stand-in where
// the design family is missing, with everything else about the font kept.
TEST(DesignFonts, ACaptionMeasuresItselfInTheFontShown) {
    const bool installed = QFontDatabase::hasFamily(QStringLiteral("Arial"));
    AutoSizeLabel label;
    label.SetCaption(QStringLiteral("Ом"));
    QFont readout = Font("Arial", 24);
    readout.setUnderline(true);
    label.setFont(readout);
    const QString shown = installed ? QStringLiteral("Arial") : QStringLiteral("Liberation Sans");
    EXPECT_EQ(label.font().family(), shown);
    EXPECT_EQ(label.font().pointSize(), 24);
    EXPECT_TRUE(label.font().underline());
    EXPECT_EQ(QFontInfo(label.font()).family(), shown);
    // Fitted to the new font: nothing clipped, and no wider than a pixel
    // over the text (the width it had in the default font is far off).
    const int advance = QFontMetrics(label.font()).horizontalAdvance(label.text());
    EXPECT_GE(label.width(), advance);
    EXPECT_LE(label.width(), advance + 1);
}

}  // namespace
