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

TEST(DesignFonts, AMissingDesignFamilyGivesWayToItsStandIn) {
    ASSERT_FALSE(QFontDatabase::hasFamily(QStringLiteral("MS Sans Serif")));
    QWidget window;
    auto *child = new QLabel(&window);
    EXPECT_FALSE(UseInstalledDesignFont(&window));  // no font of its own yet
    window.setFont(Font("MS Sans Serif", 8));
    EXPECT_TRUE(UseInstalledDesignFont(&window));
    EXPECT_EQ(window.font().family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(window.font().pointSize(), 8);
    EXPECT_EQ(child->font().family(), QStringLiteral("Liberation Sans"));
    EXPECT_FALSE(UseInstalledDesignFont(&window));  // done once

    window.setFont(Font("DejaVu Sans", 9));  // not a design font: left alone
    EXPECT_FALSE(UseInstalledDesignFont(&window));
    EXPECT_EQ(window.font().family(), QStringLiteral("DejaVu Sans"));
}

TEST(DesignFonts, ACaptionMeasuresItselfInTheStandIn) {
    ASSERT_FALSE(QFontDatabase::hasFamily(QStringLiteral("Arial")));
    AutoSizeLabel label;
    label.setText(QStringLiteral("Ом"));
    QFont readout = Font("Arial", 24);
    readout.setUnderline(true);
    label.setFont(readout);
    EXPECT_EQ(label.font().family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(label.font().pointSize(), 24);
    EXPECT_TRUE(label.font().underline());
    EXPECT_EQ(QFontInfo(label.font()).family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(label.width(), QFontMetrics(label.font()).horizontalAdvance(label.text()));
}

}  // namespace
