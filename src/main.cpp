// The Recovery Room nursing-station program.
//
// The main window is the start-up object: loading it runs the whole start-up
// (login included); the program runs while it is open.
//
//   recovery-room [--fresh]    --fresh: start the embedded demo database afresh
#include "components/ComponentRegistry.h"
#include "shell/ProgramInfo.h"
#include "shell/mdiOrMenu.h"

#include "platform/ui/Guard.h"

int main(int argc, char** argv)
{
    ui::Application app(argc, argv);
    app.setApplicationName(shell::ApplicationName());
    app.setApplicationVersion(shell::VersionText());

    components::ComponentContext& context = components::defaultRegistry().context();
    context.programFolder = QCoreApplication::applicationDirPath();
    context.freshDatabase = app.arguments().contains(QStringLiteral("--fresh"));

    mdiOrMenu& main = ui::forms().get<mdiOrMenu>();
    if (!ui::forms().isLoaded<mdiOrMenu>())
        return 0; // a second copy, or the login failed
    QObject::connect(&main, &QObject::destroyed, &app, &QCoreApplication::quit);
    main.Show();
    return app.exec();
}
