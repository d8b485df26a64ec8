// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
#include "designfonts.h"

#include <QFontDatabase>
#include <QHash>
#include <QWidget>

namespace {

struct StandIn {
    const char *design, *installed;
};
constexpr StandIn kStandIns[] = {{"MS Sans Serif", "Liberation Sans"},
                                 {"Arial", "Liberation Sans"}};

// Asking the font database is not free: once a family.
bool Installed(const QString &family) {
    // Answers last until the program ends, misses included, so a font installed meanwhile goes
    // unnoticed. No lock guards the hash: keep calls on one thread.
    static QHash<QString, bool> installed;
    const auto known = installed.constFind(family);
    if (known != installed.cend()) return *known;
    return installed[family] = QFontDatabase::hasFamily(family);
}

}  // namespace

bool UseInstalledDesignFont(QWidget *widget) {
    // A widget without a font of its own inherits one, so it is left to follow its parent.
    if (!widget->testAttribute(Qt::WA_SetFont)) return false;
    QFont font = widget->font();
    const QString family = font.family();
    for (const StandIn &s : kStandIns) {
        if (family != QLatin1String(s.design)) continue;
        if (Installed(family)) return false;
        // Only the family changes; size and weight stay. The new name matches no design font, so a
        // second call returns false.
        font.setFamilies({QLatin1String(s.installed)});
        widget->setFont(font);
        return true;
    }
    return false;
}
