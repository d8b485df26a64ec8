// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// What each entry of an open list stands for: shown beside the name and given
// as the entry's description, by the list's role, after switches both ways;
// the drop-down wide enough for it.
#include <QAbstractItemView>
#include <QtMath>

#include "colourlist.h"
#include "formfixture.h"

namespace {

using colorcode::Colour;

// What a colour stands for in each kind of list, as a chart reads.
QString Meaning(colorcode::Table table, Colour c) {
    static const char *const multipliers[] = {"×0,01", "×0,1",  "×1",    "×10",
                                              "×100",  "×1 к",  "×10 к", "×100 к",
                                              "×1 М",  "×10 М", "×100 М", "×1 Г"};
    const colorcode::ColourInfo &info = colorcode::Describe(c);
    switch (table) {
    case colorcode::Table::FirstDigit:
    case colorcode::Table::SecondDigit: return QString::number(info.digit);
    case colorcode::Table::Multiplier: return QString::fromUtf8(multipliers[static_cast<int>(c)]);
    case colorcode::Table::Tolerance: return Utf8(info.toleranceText);
    }
    return {};
}

// The columns of a row, left to right, that hold anything but the row's
// background, merged into clusters where less than `gap` columns lie between.
std::vector<std::pair<int, int>> InkClusters(const QImage &image, const QRect &row,
                                             const QColor &background, int gap) {
    std::vector<std::pair<int, int>> clusters;
    for (int x = row.left(); x <= row.right(); ++x) {
        bool ink = false;
        for (int y = row.top(); y <= row.bottom() && !ink; ++y) {
            const QColor c = image.pixelColor(x, y);
            ink = std::abs(c.red() - background.red()) > 24 ||
                  std::abs(c.green() - background.green()) > 24 ||
                  std::abs(c.blue() - background.blue()) > 24;
        }
        if (!ink) continue;
        if (!clusters.empty() && x - clusters.back().second <= gap)
            clusters.back().second = x;
        else
            clusters.emplace_back(x, x);
    }
    return clusters;
}

// Read off the drop-down's pixels: each row ends with its meaning, standing
// apart from the name (a space's width or more between them), no wider than
// the meaning's text, and not cut off at the right.
void ExpectMeaningsApart(QComboBox *list) {
    QAbstractItemView *view = list->view();
    const qreal scale = view->devicePixelRatioF();
    // No row highlighted or framed as the current one: each on the list's
    // own background.
    view->setCurrentIndex(QModelIndex());
    const QImage image = view->viewport()->grab().toImage();
    const QFontMetrics metrics = view->fontMetrics();
    for (int row = 0; row < list->count(); ++row) {
        const QRect logical =
            view->visualRect(view->model()->index(row, 0)) & view->viewport()->rect();
        const QRect rect = QRectF(QPointF(logical.topLeft()) * scale, QSizeF(logical.size()) * scale)
                               .toRect();
        const QString meaning = list->itemData(row, Qt::AccessibleDescriptionRole).toString();
        const int space = qCeil(metrics.horizontalAdvance(QLatin1Char(' ')) * scale * 1.5);
        // (The row under the pointer is highlighted: its own background.)
        const QColor background = image.pixelColor(rect.left(), rect.center().y());
        const auto clusters = InkClusters(image, rect.adjusted(0, 1, 0, -1), background, space);
        ASSERT_GE(clusters.size(), 2u) << list->itemText(row).toStdString();
        const auto [left, right] = clusters.back();
        EXPECT_LE(right - left + 1, qCeil((metrics.horizontalAdvance(meaning) + 2) * scale))
            << list->itemText(row).toStdString() << ": the meaning runs into the name";
        EXPECT_LT(right, rect.right() - qFloor(scale)) << list->itemText(row).toStdString()
                                                       << ": the meaning is cut off";
    }
}

class MeaningsTest : public FormTest {
protected:
    // Opens the list and reads each entry's name and description; closes it.
    std::vector<std::pair<QString, QString>> Open(QComboBox *list) {
        list->showPopup();
        QAbstractItemView *view = list->view();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view->window()));
        std::vector<std::pair<QString, QString>> entries;
        for (int row = 0; row < list->count(); ++row)
            entries.emplace_back(list->itemText(row),
                                 list->itemData(row, Qt::AccessibleDescriptionRole).toString());
        ExpectMeaningsApart(list);
        list->hidePopup();
        return entries;
    }

    void ExpectMeanings(const char *when) {
        const std::array<QComboBox *, 5> lists = {ui().ComboBox1, ui().ComboBox2, ui().ComboBox3,
                                                  ui().ComboBox4, ui().ComboBox5};
        const auto roles = colorcode::BandRoles(form->CurrentBandCount());
        for (std::size_t band = 0; band < lists.size(); ++band) {
            if (!lists[band]->isVisible()) continue;
            const colorcode::Table role = roles[band];
            std::vector<std::pair<QString, QString>> expected;
            for (const Colour c : colorcode::Entries(role))
                expected.emplace_back(EntryText(c), Meaning(role, c));
            EXPECT_EQ(Open(lists[band]), expected) << when << ", ComboBox" << band + 1;
        }
    }
};

TEST_F(MeaningsTest, EachListByItsRoleAfterSwitchesBothWays) {
    ExpectMeanings("four bands");
    ClickRadio(1);
    ExpectMeanings("five bands");
    ClickRadio(0);
    ExpectMeanings("four bands again");
}

// The closed list shows the colour's name alone, and a pick stores what it
// did: the meanings are no part of the entries.
TEST_F(MeaningsTest, TheClosedListShowsTheNameAlone) {
    ui().ComboBox3->showPopup();
    ui().ComboBox3->hidePopup();
    Pick(ui().ComboBox3, "Красный");
    EXPECT_EQ(ui().ComboBox3->currentText(), QStringLiteral("Красный"));
    EXPECT_EQ(Band3Code, 5);
    EXPECT_EQ(ui().ComboBox3->itemData(4, Qt::AccessibleDescriptionRole).toString(),
              QStringLiteral("×100"));
}

}  // namespace
