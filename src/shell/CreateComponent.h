// Creating the outside components by ProgID, and ending the program at once
// when one cannot be created.
#pragma once

#include "components/ComponentRegistry.h"

#include <QString>
#include <functional>
#include <memory>

namespace shell {

// Thrown after EndProgram() returned (only a test's end handler returns): the
// start-up unwinds and stops where it was.
struct ProgramEnded
{
    int exitCode = 0;
};

// Ends the process at once, without the shutdown and without unloading any
// window. Tests install a handler that records the call and returns.
void EndProgram(int exitCode);
void setEndProgramHandler(std::function<void(int exitCode)> handler); // empty: the real end

// Shows "Cannot create object " + ProgID + ". Register this DLL."
// (information icon, title "Notification") and ends the program.
[[noreturn]] void ComponentCreationFailed(const components::ComponentMissing& missing);

// The component registered under `progId`, as its interface T. A ProgID that
// cannot be created ends the program (ComponentCreationFailed).
template <class T> std::unique_ptr<T> CreateComponent(const QString& progId)
{
    try {
        return components::createAs<T>(progId);
    } catch (const components::ComponentMissing& missing) {
        ComponentCreationFailed(missing);
    }
}

} // namespace shell
