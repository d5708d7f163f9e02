#pragma once
// The main of a benchmark that runs on a notebook of a generated base.

#include <QString>

#include <functional>

namespace PlumoBench {

// Points PLUMO_HOME at the base named by `envVar`, or at a base of `notes` generated notes,
// checks that the notebook `notebookDir()` names exists there, then runs the registered
// benchmarks. The process's exit code.
int RunOnBase(int& argc, char** argv, const char* envVar, int notes, const QString& notebookName,
              const std::function<QString()>& notebookDir);

} // namespace PlumoBench
