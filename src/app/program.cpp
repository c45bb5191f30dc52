/*
 * Registers the tools module's loader, then runs the application; the path waits for the loader's
 * call because applicationDirPath needs an application object.
 */
#include "app/program.h"

#include <QCoreApplication>

#include "app/application.h"
#include "app/tools_module.h"

namespace gt {

int runProgram(int argc, char** argv) {
    setToolScreensLoader([] {
        return openToolScreensModule(QCoreApplication::applicationDirPath() +
                                     QStringLiteral("/" GT_TOOLS_MODULE));
    });
    return runApplication(argc, argv);
}

}  // namespace gt
