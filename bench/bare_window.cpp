// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// The reference for the start-up benchmark: a bare Qt window with one label,
// built with the same compiler, flags and Qt as the program.
#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    QLabel label(QStringLiteral("Ом"));
    label.resize(536, 301);
    label.show();
    return QApplication::exec();
}
