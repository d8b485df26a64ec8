// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// Thousands of random user actions on the real main window, each followed by
// a comparison with the reference model. A mismatch reports the seed and the
// shortest action list found that still shows it.
//
// OHMTRAIL_MODEL_SEED and OHMTRAIL_MODEL_STEPS override the defaults, for a
// soak run or to replay a reported seed.
#include <QAction>
#include <QButtonGroup>
#include <QClipboard>

#include <random>
#include <sstream>

#include "formfixture.h"
#include "shapewidget.h"
#include "tform2.h"
#include "ui_tform2.h"
#include "windowmodel.h"

namespace {

enum class Act {
    PopupPick,  // open the list and click an entry (also the one shown)
    KeyDown,    // arrow keys, Home and End on the closed list
    KeyUp,
    KeyHome,
    KeyEnd,
    Blank,  // the change event of a list that shows nothing
    RadioClick,
    RadioArrow,  // an arrow key on the checked choice, towards `index`
    About,       // "About", then Ok
    Copy,        // Ctrl+C where the focus is
    Value,       // Ctrl+L, and Ok on a value: `index` seeds the bands it makes
    New,         // Ctrl+N (`index` 0) or Ctrl+Т (1), where the focus is
};

struct Action {
    Act act;
    int band = 0;   // list 0..4, for the list actions
    int index = 0;  // entry for PopupPick; choice 0/1 for the radio actions
};

std::string Describe(const Action &a) {
    static const char *const names[] = {"pick",  "down",  "up",    "home", "end",  "blank",
                                        "radio", "arrow", "about", "copy", "value", "new"};
    std::ostringstream out;
    out << names[static_cast<int>(a.act)];
    if (a.act <= Act::Blank) out << " ComboBox" << a.band + 1;
    if (a.act == Act::PopupPick || a.act == Act::RadioClick || a.act == Act::RadioArrow ||
        a.act == Act::Value || a.act == Act::New)
        out << ' ' << a.index;
    return out.str();
}

std::string Describe(const std::vector<Action> &actions) {
    std::string text;
    for (const Action &a : actions) text += (text.empty() ? "" : ", ") + Describe(a);
    return text;
}

// Where a list action goes for the list as the model has it; none where it
// does nothing a user could see.
std::optional<int> Target(const model::Window &m, const Action &a) {
    const int count = static_cast<int>(m.Entries(a.band).size());
    const int at = m.ShownIndex(a.band);
    switch (a.act) {
    case Act::PopupPick: return a.index < count ? std::optional(a.index) : std::nullopt;
    case Act::KeyDown: return at + 1 < count ? std::optional(at + 1) : std::nullopt;
    case Act::KeyUp: return at > 0 ? std::optional(at - 1) : std::nullopt;
    case Act::KeyHome: return at != 0 ? std::optional(0) : std::nullopt;
    case Act::KeyEnd: return at != count - 1 ? std::optional(count - 1) : std::nullopt;
    case Act::Blank: return at == -1 ? std::optional(-1) : std::nullopt;
    default: return std::nullopt;
    }
}

// The bands a value dialog's Ok hands over, drawn from `seed`: a band count,
// each value band a colour its role offers, the tolerance one or none.
colorcode::Reading ValueBands(int seed) {
    std::mt19937 random(static_cast<std::uint32_t>(seed));
    const bool five = random() % 2;
    model::Window roles;
    roles.five = five;
    colorcode::Reading reading{five ? colorcode::BandCount::Five : colorcode::BandCount::Four, {}};
    const int count = five ? 5 : 4;
    for (int band = 0; band < count; ++band) {
        const std::vector<model::Colour> offered = roles.Entries(band);
        const std::size_t pick = random() % (offered.size() + (band == count - 1 ? 1 : 0));
        if (pick < offered.size()) reading.bands[band] = offered[pick];
    }
    return reading;
}

class ModelRun : public FormTest {
public:
    ModelRun() {
        form->SetAboutDialog(&about);
        // The value dialog's Ok, without the dialog: the bands it hands over.
        form->SetValueDialog([this](const colorcode::Reading &, const QString &,
                                    std::optional<colorcode::Marking>) {
            return std::optional(valueBands);
        });
        for (QAction *action : form->actions())
            if (action->text() == QStringLiteral("Копировать номинал")) copyAction = action;
    }
    void TestBody() override {}

    // Applies the action to window and model; false where it does not apply
    // (a hidden list, an entry past the end), which changes nothing.
    bool Apply(const Action &a) {
        if (a.act <= Act::Blank) {
            if (!m.ListVisible(a.band)) return false;
            const std::optional<int> target = Target(m, a);
            const bool moves = target.has_value();
            if (a.act == Act::PopupPick || a.act == Act::Blank) {
                if (!moves) return false;
            }
            QComboBox *list = Lists()[a.band];
            switch (a.act) {
            case Act::PopupPick: Pick(list, a.index); break;
            case Act::Blank: emit list->activated(-1); break;
            default: {
                constexpr Qt::Key keys[] = {Qt::Key_Down, Qt::Key_Up, Qt::Key_Home, Qt::Key_End};
                list->setFocus();
                QTest::keyClick(list, keys[static_cast<int>(a.act) - 1]);
            }
            }
            if (moves) m.Pick(a.band, *target);
            return true;
        }
        switch (a.act) {
        case Act::RadioClick:
            ClickRadio(a.index);
            ModelSwitch(a);
            return true;
        case Act::RadioArrow: {
            QRadioButton *checked = m.five ? ui().RadioGroup1Item1 : ui().RadioGroup1Item0;
            checked->setFocus();
            QTest::keyClick(checked, a.index == 1 ? Qt::Key_Down : Qt::Key_Up);
            ModelSwitch(a);
            return true;
        }
        case Act::About: {
            const int showings = watch.showings;
            watch.WhileOpen([this] { QTest::mouseClick(about.Controls().Button1, Qt::LeftButton); });
            QTest::mouseClick(ui().Button2, Qt::LeftButton);
            aboutFailed = aboutFailed || watch.showings != showings + 1 || watch.stuck;
            // The window manager hands the activation back; offscreen has none.
            QApplication::setActiveWindow(form.get());
            EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
            return true;
        }
        case Act::Value: {
            // The user of the model: the band count where it differs, then
            // every band's entry, or none.
            valueBands = ValueBands(a.index);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::ControlModifier);
            const bool five = valueBands.count == colorcode::BandCount::Five;
            m.Switch(five);
            for (int band = 0; band < (five ? 5 : 4); ++band) {
                const std::vector<model::Colour> entries = m.Entries(band);
                const auto at = std::find(entries.begin(), entries.end(), valueBands.bands[band]);
                m.Pick(band, valueBands.bands[band] && at != entries.end()
                                 ? static_cast<int>(at - entries.begin())
                                 : -1);
            }
            return true;
        }
        case Act::New:
            // (keyClick takes ASCII only: Т goes as its key and text.)
            QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(),
                                a.index == 0 ? Qt::Key_N : Qt::Key(0x0422),
                                a.index == 0 ? QStringLiteral("n") : QStringLiteral("т"),
                                Qt::ControlModifier);
            m.NewResistor();
            return true;
        case Act::Copy:
            QGuiApplication::clipboard()->setText(QStringLiteral("before"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
            copied = QGuiApplication::clipboard()->text();
            expectedCopy = m.ReadingLine().isEmpty() ? QStringLiteral("before") : m.ReadingLine();
            return true;
        default: return false;
        }
    }

    virtual void ModelSwitch(const Action &a) { m.Switch(a.index == 1); }

    // The first difference between window and model, or empty.
    std::string Compare() const {
        std::ostringstream out;
        auto check = [&](bool same, const std::string &what) {
            if (!same && out.tellp() == 0) out << what;
        };
        const Ui::TForm1 &w = ui();
        const std::array<ShapeWidget *, 5> shapes = {w.Shape2, w.Shape3, w.Shape4, w.Shape5,
                                                     w.Shape6};
        for (int band = 0; band < 5; ++band) {
            const std::string name = "band " + std::to_string(band + 1);
            const colorcode::TColor fill =
                m.painted[band] ? colorcode::Describe(*m.painted[band]).drawing : colorcode::clWhite;
            check(shapes[band]->fillColor() == fill, name + " fill");
            QStringList entries;
            for (const model::Colour c : m.Entries(band))
                entries << EntryText(c);
            check(Entries(Lists()[band]) == entries, name + " list entries");
            check(Lists()[band]->currentIndex() == m.ShownIndex(band),
                  name + " list selection " + std::to_string(Lists()[band]->currentIndex()));
        }
        check(w.RadioGroup1Item1->isChecked() == m.five && w.RadioGroup1Item0->isChecked() != m.five,
              "band count");
        check(Digit1 == m.digit1 && Digit2 == m.digit2, "digits");
        check(Band3Code == m.band3Code, "Band3Code " + std::to_string(Band3Code));
        check(Band4Code == m.band4Code, "Band4Code " + std::to_string(Band4Code));
        check(Tolerance4Text == m.tolerance4, "Tolerance4Text " + Tolerance4Text);
        check(Tolerance5Text == m.tolerance5, "Tolerance5Text " + Tolerance5Text);
        check(w.Label12->text() == m.value, "value readout " + w.Label12->text().toStdString());
        check(w.Label13->text() == m.tolerance,
              "tolerance readout " + w.Label13->text().toStdString());
        const QString checkText = m.CheckText();
        check(w.Label12->toolTip() == checkText && w.Label13->toolTip() == checkText,
              "check tooltip " + w.Label12->toolTip().toStdString());
        check(w.Label12->accessibleDescription() == checkText, "check accessible description");
        check(copied == expectedCopy, "copied " + copied.toStdString());
        // Copy is offered exactly while there is a reading to copy.
        check(copyAction && copyAction->isEnabled() == !m.ReadingLine().isEmpty(),
              "Копировать номинал greyed out wrongly");

        const QString multiplier = QStringLiteral("Множитель");
        const QString thirdDigit = QStringLiteral("Третья цифра");
        const QString tolerance = QStringLiteral("Допускаемое отклонение");
        check(w.Label5->text() == (m.five ? thirdDigit : multiplier), "Label5 caption");
        check(w.Label3->text() == (m.five ? multiplier : tolerance), "Label3 caption");
        check(w.Label8->text() == (m.five ? thirdDigit : multiplier), "Label8 caption");
        check(w.Label9->text() == multiplier, "Label9 caption");
        check(w.Label4->text() == tolerance, "Label4 caption");
        // The controls the switch shows and hides, and those it leaves shown.
        const std::pair<QWidget *, bool> visible[] = {
            {w.Label4, m.five},    {w.Shape6, m.five},     {w.Shape11, m.five},
            {w.ComboBox5, m.five}, {w.Label10, m.five},    {w.Label11, !m.five},
            {w.Label5, true},      {w.Label3, true},       {w.Label8, true},
            {w.Label9, true},      {w.ComboBox3, true},    {w.ComboBox4, true},
            {w.Shape4, true},      {w.Shape5, true},       {w.Label12, true},
            {w.Label13, true}};
        for (const auto &[widget, shown] : visible)
            check(widget->isVisible() == shown, widget->objectName().toStdString() + " visibility");
        check(!about.isVisible(), "About still open");
        check(!aboutFailed, "About did not open, or did not close with Ok");
        return out.str();
    }

    // Runs the actions from a fresh start; the failure at the first step
    // where window and model part, with that step's number.
    std::pair<std::string, std::size_t> Run(const std::vector<Action> &actions) {
        std::string difference = Compare();
        if (!difference.empty()) return {difference, 0};
        for (std::size_t i = 0; i < actions.size(); ++i) {
            if (!Apply(actions[i])) continue;
            difference = Compare();
            if (!difference.empty()) return {difference, i + 1};
        }
        return {};
    }

    std::array<QComboBox *, 5> Lists() const {
        return {ui().ComboBox1, ui().ComboBox2, ui().ComboBox3, ui().ComboBox4, ui().ComboBox5};
    }

    TForm2 about{nullptr};
    ModalWatch watch{&about};
    colorcode::Reading valueBands;
    QAction *copyAction = nullptr;
    QString copied, expectedCopy;  // by the last Copy action
    bool aboutFailed = false;
    model::Window m;
};

std::vector<Action> RandomActions(std::uint32_t seed, int steps) {
    std::mt19937 random(seed);
    auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    std::vector<Action> actions;
    for (int i = 0; i < steps; ++i) {
        const int roll = below(100);
        Action a{Act::PopupPick, below(5), 0};
        if (roll < 20) {
            a.index = below(12);  // past the end of some lists: not applied there
        } else if (roll < 60) {
            a.act = static_cast<Act>(1 + below(4));
        } else if (roll < 66) {
            a.act = Act::Blank;
        } else if (roll < 81) {
            a = {Act::RadioClick, 0, below(2)};  // half of them re-click the checked one
        } else if (roll < 91) {
            a = {Act::RadioArrow, 0, below(2)};
        } else if (roll < 94) {
            a = {Act::Value, 0, below(1'000'000)};
        } else if (roll < 96) {
            a = {Act::New, 0, below(2)};
        } else if (roll < 98) {
            a = {Act::Copy, 0, 0};
        } else {
            a = {Act::About, 0, 0};
        }
        actions.push_back(a);
    }
    return actions;
}

// The failure of these actions from a fresh window, or empty.
template <class Run = ModelRun>
std::string Failure(const std::vector<Action> &actions) {
    Run run;
    return run.Run(actions).first;
}

// Removes actions, halves then single ones, while the failure remains.
template <class Run = ModelRun>
std::vector<Action> Shrink(std::vector<Action> actions) {
    for (std::size_t chunk = actions.size() / 2; chunk >= 1; chunk /= 2) {
        for (std::size_t start = 0; start + chunk <= actions.size();) {
            std::vector<Action> fewer = actions;
            fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(start),
                        fewer.begin() + static_cast<std::ptrdiff_t>(start + chunk));
            if (!Failure<Run>(fewer).empty())
                actions = std::move(fewer);
            else
                start += chunk;
        }
    }
    return actions;
}

std::uint32_t EnvNumber(const char *name, std::uint32_t fallback) {
    bool ok = false;
    const std::uint32_t value = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? value : fallback;
}

TEST(ModelTest, RandomUserActionsKeepWindowAndModelAlike) {
    const std::uint32_t seed = EnvNumber("OHMTRAIL_MODEL_SEED", 20261219);
    const int steps = static_cast<int>(EnvNumber("OHMTRAIL_MODEL_STEPS", 5000));
    const std::vector<Action> actions = RandomActions(seed, steps);

    std::pair<std::string, std::size_t> failure;
    {
        ModelRun run;
        failure = run.Run(actions);
    }
    if (failure.first.empty()) return;
    const std::vector<Action> prefix(actions.begin(),
                                     actions.begin() + static_cast<std::ptrdiff_t>(failure.second));
    const std::vector<Action> shortest = Shrink(prefix);
    ADD_FAILURE() << "seed " << seed << ", step " << failure.second << ": " << failure.first
                  << "\nshortest failing actions (" << shortest.size()
                  << "): " << Describe(shortest) << "\nthere: " << Failure(shortest);
}

// Many short walks, each from a fresh window: the states right after
// start-up and right after a switch, which a long walk leaves within a few
// steps, are met again and again.
TEST(ModelTest, ManyShortWalksFromAFreshWindow) {
    const std::uint32_t seed = EnvNumber("OHMTRAIL_MODEL_SEED", 20261219);
    const int walks = static_cast<int>(EnvNumber("OHMTRAIL_MODEL_WALKS", 300));
    for (int walk = 0; walk < walks; ++walk) {
        const std::vector<Action> actions = RandomActions(seed + static_cast<std::uint32_t>(walk), 15);
        std::pair<std::string, std::size_t> failure;
        {
            ModelRun run;
            failure = run.Run(actions);
        }
        if (failure.first.empty()) continue;
        const std::vector<Action> prefix(
            actions.begin(), actions.begin() + static_cast<std::ptrdiff_t>(failure.second));
        const std::vector<Action> shortest = Shrink(prefix);
        ADD_FAILURE() << "seed " << seed << " + walk " << walk << ", step " << failure.second
                      << ": " << failure.first << "\nshortest failing actions ("
                      << shortest.size() << "): " << Describe(shortest)
                      << "\nthere: " << Failure(shortest);
        return;
    }
}

// The checker itself: a model that gets one rule wrong (here: that an arrow
// key switches the band count) is caught, and the failure shrinks to the few
// actions that show it.
class ArrowBlindRun : public ModelRun {
    void ModelSwitch(const Action &a) override {
        if (a.act != Act::RadioArrow) ModelRun::ModelSwitch(a);
    }
};

TEST(ModelTest, AWrongModelIsCaughtAndShrunkToFewActions) {
    const std::vector<Action> actions = RandomActions(7, 300);
    std::pair<std::string, std::size_t> failure;
    {
        ArrowBlindRun run;
        failure = run.Run(actions);
    }
    ASSERT_NE(failure.first, "");
    const std::vector<Action> prefix(actions.begin(),
                                     actions.begin() + static_cast<std::ptrdiff_t>(failure.second));
    const std::vector<Action> shortest = Shrink<ArrowBlindRun>(prefix);
    ASSERT_FALSE(shortest.empty());
    EXPECT_LE(shortest.size(), 3u) << Describe(shortest);
    EXPECT_EQ(shortest.back().act, Act::RadioArrow) << Describe(shortest);
    EXPECT_NE(Failure<ArrowBlindRun>(shortest), "");
    // No action can go: each one left out makes the failure disappear.
    for (std::size_t i = 0; i < shortest.size(); ++i) {
        std::vector<Action> fewer = shortest;
        fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(i));
        EXPECT_EQ(Failure<ArrowBlindRun>(fewer), "") << Describe(fewer);
    }
    EXPECT_EQ(Failure<ModelRun>(shortest), "");  // and the right model agrees
}

}  // namespace
