/*
 * Keeps the process-wide end handler and reports an uncreatable component before ending the
 * program.
 */
#include "shell/CreateComponent.h"

#include "platform/ui/MsgBox.h"

#include <cstdio>
#include <cstdlib>

namespace shell {

namespace {

std::function<void(int)>& endHandler()
{
    // A function-local static exists before any caller installs a handler; empty means the real
    // end.
    static std::function<void(int)> handler;
    return handler;
}

} // namespace

void setEndProgramHandler(std::function<void(int)> handler)
{
    endHandler() = std::move(handler);
}

void EndProgram(int exitCode)
{
    if (endHandler()) {
        endHandler()(exitCode);
        return;
    }
    // quick_exit skips static destructors and atexit handlers, so pending output is flushed first.
    std::fflush(nullptr);
    std::quick_exit(exitCode);
}

void ComponentCreationFailed(const components::ComponentMissing& missing)
{
    ui::MsgBox(
        QStringLiteral("Cannot create object ") + missing.progId() + QStringLiteral(". Register this DLL."),
        ui::vbInformation | ui::vbOKOnly, QStringLiteral("Notification"));
    EndProgram(1);
    // Reached only when a test's handler returns; throwing keeps the [[noreturn]] promise.
    throw ProgramEnded { 1 };
}

} // namespace shell
