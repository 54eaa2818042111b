#pragma once

#include "Configurator/Compiler.h"
#include "Configurator/FolderMacros.h"
#include "Platform/MessageBox.h"
#include "Platform/Types.h"

#include <functional>
#include <string>

// What the project side of the host takes from the program that makes it:
// the installation's folders and path macros, the compiler chosen for
// generation, the user's UI language and where messages go. The program
// fills it once at start-up; a test fills it with a folder of its own.
struct HostEnvironment {
    CFolderMacros macros;
    // The compiler chosen for generation, which a project may change to its
    // own; none: a project names no compiler.
    CCompilerSelection* compilers = nullptr;
    // The UI language the options name now (the user may change them while
    // a project is open); none: Japanese.
    std::function<LANGID()> uiLanguage;
    // Where the project side reports what went wrong and asks its questions;
    // none: the process's sink (the installed box service).
    Platform::MessageSink* messages = nullptr;

    std::string CompilerName() const { return compilers ? compilers->GetCompilerName() : std::string(); }
    LANGID UiLanguage() const { return uiLanguage ? uiLanguage() : LANGID(1041); }
    Platform::MessageSink& Messages() const { return messages ? *messages : Platform::ProcessMessageSink(); }
};
