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

// Whether the font database lists the family. Read from the list of
// families, which is loaded anyway: QFontDatabase::hasFamily would first run
// the family through fontconfig's substitution rules, a tenth of the
// start-up, only to look it up in the same list.
bool Installed(const QString &family) {
    static QHash<QString, bool> installed;
    const auto known = installed.constFind(family);
    if (known != installed.cend()) return *known;
    return installed[family] = QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

}  // namespace

bool UseInstalledDesignFont(QWidget *widget) {
    if (!widget->testAttribute(Qt::WA_SetFont)) return false;
    QFont font = widget->font();
    const QString family = font.family();
    for (const StandIn &s : kStandIns) {
        if (family != QLatin1String(s.design)) continue;
        if (Installed(family)) return false;
        font.setFamilies({QLatin1String(s.installed)});
        widget->setFont(font);
        return true;
    }
    return false;
}
