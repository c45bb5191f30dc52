// Opens the course designer with a small design on "Tacen", for a look at the screen
// (courserdesigner_preview [--extreme] [--export FOLDER]: with --export both pages are written
// into FOLDER and the program ends; --draw FILE.png writes a sample course drawing and ends).
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>

#include "app/app_state.h"
#include "app/qt_dialogs.h"
#include "course/course_images.h"
#include "course/designer/courserdesignerVC.h"
#include "kit/course/course_drawing.h"
#include "support/scripted_dialogs.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    // indexOf gives -1 for an absent option and index 0 is the program's own name, so a value
    // above 0 means the option was given.
    const int exportAt = int(args.indexOf(QStringLiteral("--export")));
    const int drawAt = int(args.indexOf(QStringLiteral("--draw")));
    // The file name must follow the option. A bare --draw falls through to the window.
    if (drawAt > 0 && drawAt + 1 < args.size()) {
        gt::courseDataStruct c{};
        auto picture = [](const char* kind) {
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            gt::course::courseImage(QString::fromLatin1(kind), QSize(30, 30)).save(&buffer, "PNG");
            return gt::Bytes(bytes.begin(), bytes.end());
        };
        // Each row is x, y and direction, where 1 is downstream and 0 upstream.
        const double points[][3] = {{300, 60, 1},  {360, 150, 1}, {250, 240, 0}, {330, 330, 1},
                                    {420, 420, 0}, {300, 520, 1}, {200, 610, 1}, {280, 700, 0}};
        for (const auto& p : points) {
            gt::gateStructToSave g{};
            g.gatePoint = {p[0], p[1]};
            g.numPoint = {p[0] - 50, p[1]};
            g.gateDirection = std::int64_t(p[2]);
            g.gateScaledWidth = 30;
            g.imageData = picture(p[2] == 1 ? "down" : "up");
            c.gates.push_back(g);
        }
        // The outcome of the write becomes the exit code, and the designer is never built.
        return gt::course::renderCourseToPNG(args[drawAt + 1].toStdString(), c) ? 0 : 1;
    }
    gt::AppState state;
    // The state is installed by address and declared before the controller, so it is destroyed
    // after it.
    gt::installAppState(&state);
    auto scripted = std::make_unique<gt::test::ScriptedDialogs>();
    // Taken before the move below; the dialogs stay alive because the state then owns them.
    auto* dialogs = scripted.get();
    if (exportAt > 0)
        state.setDialogs(std::move(scripted));
    else
        state.setDialogs(std::make_unique<gt::QtDialogs>());
    gt::courserdesignerVC vc;
    vc.resize(900, 900);
    vc.show();
    // Lets the layout settle, because the design below is scaled by the area's size.
    app.processEvents();
    vc.findChild<QComboBox*>(QStringLiteral("coursenameCB"))->setCurrentText(QStringLiteral("Tacen"));
    vc.findChild<QComboBox*>(QStringLiteral("eventCB"))
        ->setCurrentText(QStringLiteral("World Championships"));
    const bool extreme = args.contains(QStringLiteral("--extreme"));
    // The phase is set before any tool is picked, since it decides which gate tools are available.
    vc.findChild<QComboBox*>(QStringLiteral("phasePUB"))
        ->setCurrentText(extreme ? QStringLiteral("Extreme Slalom") : QStringLiteral("Heats"));
    vc.findChild<QLineEdit*>(QStringLiteral("designer1TF"))->setText(QStringLiteral("Ann Example"));
    auto& m = vc.model();
    const double w = m.areaSize().width();
    const double h = m.areaSize().height();
    // Positions are fractions of the area, so the design fits a window of any size: on an area of
    // 706 x 1024, (0.45, 0.92) becomes about (317.7, 942.1).
    const struct {
        gt::course::Tool tool;
        double x, y;
    } design[] = {
        {gt::course::Tool::down, 0.45, 0.92},       {gt::course::Tool::down, 0.60, 0.84},
        {gt::course::Tool::up, 0.62, 0.74},         {gt::course::Tool::down, 0.40, 0.66},
        {gt::course::Tool::down, 0.50, 0.58},       {gt::course::Tool::up, 0.36, 0.50},
        {gt::course::Tool::down, 0.55, 0.40},       {gt::course::Tool::down, 0.45, 0.28},
        {gt::course::Tool::finishLine, 0.40, 0.06},
    };
    for (const auto& d : design) {
        // The extreme phase has its own gate tools, so up and down are exchanged for them. The
        // finish line is the same tool in both cases and goes through the last branch.
        if (extreme && (d.tool == gt::course::Tool::up || d.tool == gt::course::Tool::down))
            m.selectTool(d.tool == gt::course::Tool::up ? gt::course::Tool::extremeUp
                                                        : gt::course::Tool::extremeDown);
        else if (d.tool == gt::course::Tool::up)
            vc.selectUpTool();
        else if (d.tool == gt::course::Tool::down)
            vc.selectDownTool();
        else
            m.selectTool(d.tool);
        vc.placeOrGrab({d.x * w, d.y * h});
        // Ending the drag where it began places the element without moving it, and finishes the
        // gesture before the next one starts.
        vc.endDrag({d.x * w, d.y * h});
    }
    // The rotation acts on the selection, so an element has to be selected first.
    m.selectFromList(2);
    m.rotateSelection(20);
    if (exportAt > 0 && exportAt + 1 < args.size()) {
        dialogs->answerOpenPanel({args[exportAt + 1]});
        dialogs->answerAlert(0);
        dialogs->answerOpenPanel({args[exportAt + 1]});
        dialogs->answerAlert(0);
        // The PDF is tried once the picture has succeeded; a failure of either gives exit code 1.
        const bool ok = vc.exportCoursePNG() && vc.exportCoursePDF();
        return ok ? 0 : 1;
    }
    return app.exec();
}
