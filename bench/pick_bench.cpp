// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// One pick, as the user makes it on a closed list (Down or Up), through the
// list's change handler and the readout, to the repainted window: the
// figure is the time per pick. Runs on Qt's offscreen platform.
#include <QApplication>
#include <QComboBox>
#include <QTest>

#include <benchmark/benchmark.h>

#include "paintcounter.h"
#include "shapewidget.h"
#include "tform1.h"
#include "ui_tform1.h"

namespace {

// Alternates between two neighbouring entries, so every key is a real pick
// that repaints a band and changes the readout.
void Pick(benchmark::State &state, int list) {
    TForm1 form;
    form.show();
    QApplication::setActiveWindow(&form);
    if (!QTest::qWaitForWindowActive(&form)) {
        state.SkipWithError("the window did not become active");
        return;
    }
    const Ui::TForm1 &ui = form.Controls();
    QComboBox *lists[] = {ui.ComboBox1, ui.ComboBox2, ui.ComboBox3, ui.ComboBox4};
    for (QComboBox *other : lists) other->setCurrentIndex(-1);
    QComboBox *target = lists[list];
    target->setFocus();
    QTest::keyClick(target, Qt::Key_Down);  // the first entry
    // A multiplier, so that the value readout is recomposed on each pick.
    QTest::keyClick(ui.ComboBox3, Qt::Key_Down);
    QApplication::processEvents();
    ShapeWidget *bands[] = {ui.Shape2, ui.Shape3, ui.Shape4, ui.Shape5};
    PaintCounter counter;
    bands[list]->installEventFilter(&counter);
    bool down = true;
    for (auto _ : state) {
        QTest::keyClick(target, down ? Qt::Key_Down : Qt::Key_Up);
        // The repaint the pick asked for, of what it changed, as the event
        // loop would run it next.
        QApplication::processEvents();
        down = !down;
    }
    state.SetLabel(target->objectName().toStdString());
    // Proof that each pick was painted: one paint of its band per pick.
    state.counters["band_paints_per_pick"] =
        static_cast<double>(counter.paints) / static_cast<double>(state.iterations());
}

BENCHMARK_CAPTURE(Pick, first_digit, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Pick, multiplier, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Pick, tolerance, 3)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
