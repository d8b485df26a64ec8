// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// A parts list of 5,000 lines pasted into "Список номиналов": the time from
// the paste to the table shown with its rows painted (the field's pause
// before it is read included), and the reading alone, without Qt. The
// figures are the median of several runs. Runs on Qt's offscreen platform.
//   partslist_bench [LINES] [RUNS]
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "paintcounter.h"
#include "partslist.h"
#include "tform5.h"
#include "ui_tform5.h"

namespace {

// A BOM's lines: designators and values written the ways parts lists write
// them, a few that are no values.
QString Bom(int lines) {
    const char *const values[] = {"10k",    "4k7", "220R", "1M",   "100 Ом ±1%",   "2,2 кОм 5%",
                                  "47K 1%", "68R", "330",  "1.5k", "4,99 кОм ±1%", "n/a"};
    QStringList text;
    for (int i = 0; i < lines; ++i)
        text << QStringLiteral("R%1, R%2\t%3")
                    .arg(2 * i + 1)
                    .arg(2 * i + 2)
                    .arg(QString::fromUtf8(values[i % std::size(values)]));
    return text.join(QLatin1Char('\n'));
}

double Median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int lines = argc > 1 ? std::atoi(argv[1]) : 5000;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 7;
    const QString bom = Bom(lines);
    const QByteArray utf8 = bom.toUtf8();

    std::vector<double> reading, shown;
    std::size_t rows = 0;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        rows = partslist::ReadList(std::string_view(utf8.data(), utf8.size()),
                                   colorcode::BandCount::Four)
                   .size();
        reading.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());

        TForm5 form;
        form.Open(colorcode::BandCount::Four, [](const colorcode::Reading &) {});
        if (!QTest::qWaitForWindowExposed(&form)) {
            std::fprintf(stderr, "the window did not show\n");
            return 1;
        }
        const Ui::TForm5 &ui = form.Controls();
        PaintCounter counter;
        ui.Grid1->viewport()->installEventFilter(&counter);
        QGuiApplication::clipboard()->setText(bom);
        ui.Edit1->setFocus();
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(ui.Edit1, Qt::Key_V, Qt::ControlModifier);  // the paste
        // Until the table holds the rows and has painted them.
        while (ui.Grid1->model()->rowCount() == 0 || counter.paints == 0) {
            if (ui.Grid1->model()->rowCount() == 0) counter.paints = 0;
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        }
        shown.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::printf("lines: %d, rows: %zu, runs: %d\n", lines, rows, runs);
    std::printf("reading alone (ReadList):               %8.1f ms\n", Median(reading));
    std::printf("paste to the table painted (with %d ms): %8.1f ms\n", TForm5::kRereadMs,
                Median(shown));
    return 0;
}
