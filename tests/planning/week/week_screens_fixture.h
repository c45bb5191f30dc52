/*
 * Builds a small planning in memory, opens the week canvas on it and plays the user with synthetic
 * mouse events. A test first fills week(), then calls openCanvas(), and after that clicks or drags
 * by slot tag; the mouse helpers work through the canvas pointer, so they need that call first.
 * Results are read back from week() or from the windows found on screen. The AppState owns the
 * data and the dialogs, and the windows are destroyed before it.
 */
#pragma once
// A planning on show in the week canvas, offscreen, with scripted dialogs and no animations:
// athlete "Ana" with the 2026 season, the canvas on week 12 (Monday 23 March 2026, the week of
// the change to summer time in Berlin).
#include <gtest/gtest.h>
#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>

#include "app/app_state.h"
#include "planning/ui/planningVC.h"
#include "planning/week/canvas_geometry.h"
#include "planning/week/microcreatorVC.h"
#include "planning/week/newsessionVC.h"
#include "planning/week/week_sessions.h"
#include "planning_fixture.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

namespace gt::test {

// The hour is taken in the machine's zone, whatever the zone name stored beside it. The date lists
// are filled after trainingtime, from which they are worked out. A negative environmentFlag sets
// no flag; others must stay below the 42 entries of data.
inline sessioninmicro_v5 plannedSession(const QDate& day, int hour, int position, const std::string& title,
                                        int environmentFlag = 11) {
    sessioninmicro_v5 s{};
    s.trainingtime = planning::secondsSince2001(QDateTime(day, QTime(hour, 0)));
    planning::setSessionDateLists(s);
    s.trainingtimezones = "Europe/Berlin";
    s.titleanddes = {title, "Notes", ""};
    s.data.assign(42, 0.0);
    if (environmentFlag >= 0) s.data[static_cast<std::size_t>(environmentFlag)] = 1;
    s.data[28] = 1;
    s.dayPosition = position;
    return s;
}

class WeekScreens : public TempDirTest {
protected:
    static constexpr int shownWeek = 11;
    void SetUp() override {
        newsessionVC::animate = false;
        state = std::make_unique<AppState>();
        installAppState(state.get());
        auto scripted = std::make_unique<ScriptedDialogs>();
        // The raw pointer is kept for scripting answers while the state takes ownership, so it is
        // valid until TearDown.
        dialogs = scripted.get();
        state->setDialogs(std::move(scripted));
        registerPlanningScreens();
        state->curPlanning.athletes.push_back(plannedAthlete("Ana", {2026}));
        state->curPlanning.athletes.push_back(plannedAthlete("Jan", {2025, 2026}));
        state->planningSelectedMicro = shownWeek;
        state->planningSelectedAthlete = 0;
        state->planningSelectedYear = 0;
        monday = QDate(2026, 3, 23);
        week().testdata = {};
    }
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets()) w->deleteLater();
        // No event loop runs here, so the deferred deletes are forced through now, while the
        // windows can still reach the state. The global pointer is then cleared before the state
        // is freed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        installAppState(nullptr);
        state.reset();
    }
    microsplanning_v5& week(int index = shownWeek) {
        return state->curPlanning.athletes[0].year[0].micros[static_cast<std::size_t>(index)];
    }
    microcreatorVC* openCanvas() {
        auto made = instantiateController(QStringLiteral("microcreatorID"));
        canvas = qobject_cast<microcreatorVC*>(made.get());
        state->screens.curMicrocreatorVC = canvas;
        made.release()->presentInNewWindow();
        QApplication::processEvents();
        return canvas;
    }
    // The centre of a week-grid slot in the canvas widget's own (top-down) coordinates, as the
    // canvas is drawn at the window's width.
    QPoint slotCentre(int tag) const {
        // The tag must belong to the grid, as the optional is dereferenced unchecked. Tag 76 is
        // position 41: day 6, slot 5, Sunday's last.
        const int position = *planning::positionOfTag(tag);
        return planning::toQt(planning::slotFrame(position / 6, position % 6), planning::canvasHeight,
                              canvas->canvasX())
            .center()
            .toPoint();
    }
    void mouse(QEvent::Type type, QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        // As in Qt's own events, a move names no button of its own but still lists the left one as
        // held.
        QMouseEvent event(type, QPointF(at), canvas->submainV->mapToGlobal(QPointF(at)),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, modifiers);
        QApplication::sendEvent(canvas->submainV, &event);
    }
    void drag(int fromTag, int toTag, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        mouse(QEvent::MouseMove, slotCentre(fromTag));
        mouse(QEvent::MouseButtonPress, slotCentre(fromTag));
        // The stop halfway gives the canvas a move under way before the one onto the target.
        // Modifiers apply from here on, not to the press.
        mouse(QEvent::MouseMove, (slotCentre(fromTag) + slotCentre(toTag)) / 2, modifiers);
        mouse(QEvent::MouseMove, slotCentre(toTag), modifiers);
        mouse(QEvent::MouseButtonRelease, slotCentre(toTag), modifiers);
    }
    void doubleClick(int tag) {
        mouse(QEvent::MouseMove, slotCentre(tag));
        mouse(QEvent::MouseButtonPress, slotCentre(tag));
        mouse(QEvent::MouseButtonRelease, slotCentre(tag));
        // Qt replaces the second press of a double click with this event, so the order is press,
        // release, double click, release.
        mouse(QEvent::MouseButtonDblClick, slotCentre(tag));
        mouse(QEvent::MouseButtonRelease, slotCentre(tag));
    }
    template <class T>
    static std::vector<T*> windows() {
        std::vector<T*> found;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* t = qobject_cast<T*>(w); t && t->isVisible()) found.push_back(t);
        return found;
    }
    template <class T>
    static T* child(QWidget* parent, const char* name) {
        return parent->findChild<T*>(QString::fromLatin1(name));
    }

    std::unique_ptr<AppState> state;
    ScriptedDialogs* dialogs = nullptr;
    microcreatorVC* canvas = nullptr;
    QDate monday;
};

}  // namespace gt::test
