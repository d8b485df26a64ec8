// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// The About dialog on a screen of two device pixels per pixel (this test runs
// with QT_SCALE_FACTOR=2): the picture is its twice-sized rendering, not the
// small one stretched.
#include <QApplication>
#include <QLabel>

#include <gtest/gtest.h>

#include "tform2.h"
#include "ui_tform2.h"

namespace {

TEST(AboutAtScale2, PictureHasTwoDevicePixelsPerPixel) {
    ASSERT_EQ(qApp->devicePixelRatio(), 2.0);
    TForm2 about;
    about.show();  // the picture is read when the dialog is first shown
    const QPixmap picture = about.Controls().Image1->pixmap();
    EXPECT_EQ(picture.devicePixelRatio(), 2.0);
    EXPECT_EQ(picture.size(), QSize(174, 222));
    EXPECT_EQ(picture.deviceIndependentSize(), QSizeF(87, 111));
    EXPECT_FALSE(picture.hasAlphaChannel());
}

}  // namespace
