// The Recovery Room nursing-station program.
//
// The main window is the start-up object: loading it runs the whole start-up
// (login included); the program runs while it is open.
//
//   recovery-room [--fresh]    --fresh: start the embedded demo database afresh
#include "components/ComponentRegistry.h"
#include "platform/data/SuiteDatabase.h"
#include "shell/ProgramInfo.h"
#include "shell/frmSplash.h"
#include "shell/mdiOrMenu.h"

#include "platform/ui/Guard.h"

namespace {

// While the embedded suite database is created (at the login of its first
// start, or of a start afresh) the splash shows a progress bar.
class CreationSplashShown
{
public:
    CreationSplashShown()
    {
        suite::setCreationProgress([splash = m_splash](int done, int total) { splash->report(done, total); });
    }
    ~CreationSplashShown() { suite::setCreationProgress({}); } // before the application ends
    CreationSplashShown(const CreationSplashShown&) = delete;
    CreationSplashShown& operator=(const CreationSplashShown&) = delete;

private:
    std::shared_ptr<SuiteCreationSplash> m_splash = std::make_shared<SuiteCreationSplash>();
};

} // namespace

int main(int argc, char** argv)
{
    ui::Application app(argc, argv);
    app.setApplicationName(shell::ApplicationName());
    app.setApplicationVersion(shell::VersionText());
    const CreationSplashShown creationSplash;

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
