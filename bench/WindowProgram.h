#pragma once

// What the window-mode benchmarks share: the program's window mode run with
// app, as "Configurator -f PROJECT" would start it.

#include "Platform/Gui/Application.h"

#include <string>
#include <vector>

inline void RunWindowProgramOn(CWinApp& app, const char* project) {
    std::vector<std::string> arguments = {"Configurator", "-f", project};
    std::vector<char*> pointers;
    for (std::string& argument : arguments)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    int count = static_cast<int>(arguments.size());
    Platform::RunApplication(app, count, pointers.data(), Platform::WindowMode::Window);
}
